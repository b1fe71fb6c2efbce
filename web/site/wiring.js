// "Copy wiring": the block `corvell-jam` prints for the N and mode on screen, offered only while
// the outputs are the wiring of the entry's N. The block also goes on paper with the window.
import { byName } from './form.js';
import { begin, finish } from './settling.js';

// What brings the Copy wiring button (once offered) and the block up to date with the `rules`.
export function wiringShower(rules) {
  const copyButton = byName('copyWiring');
  const wiringBlock = byName('wiring');
  return function showWiring() {
    const text = rules.wiringOnScreen();
    copyButton.disabled = text === '';
    if (wiringBlock.textContent !== text) {
      wiringBlock.textContent = text;
    }
  };
}

// Asks the rules afresh: a copy right after a key does not wait for the button to follow.
export function wiringCopier(rules) {
  return function copyWiring() {
    const text = rules.wiringOnScreen();
    if (text === '') {
      return;
    }
    begin();
    // A browser that keeps its clipboard from the page leaves it as it was.
    navigator.clipboard.writeText(text).catch(() => {}).finally(finish);
  };
}
