// The window's C++ as the page calls it (corvell.wasm): the layout table and the window rules, each
// call answering with a JSON text as the page reads it.
import { loadWasm } from './wasm.js';

export default async function loadCorvell() {
  const wasm = await loadWasm('corvell.wasm');
  const same = (names) => Object.fromEntries(names.map((name) => [name, name]));
  return {
    layoutTable: wasm.text('layoutTable'),
    fitsEntry: wasm.number('fitsEntry'),
    pastedText: wasm.text('pastedText'),
    translationsToTry: wasm.text('translationsToTry'),
    // One per page, kept while it is open. What a dialog opens over: the window's mode and the N
    // whose wiring the outputs show (-1: none).
    WindowRules: wasm.kept('windowRules', same(['startUp', 'keyPressed', 'keyReleased', 'entryEdited',
      'entryLostFocus', 'optionClicked', 'kBoxReleased', 'nChosen', 'wiringOnScreen']),
    same(['entrySet', 'windowMode', 'wiredN'])),
  };
}
