// The page's message box, with OK; given `answers`, a question whose OK and second button take their
// two captions. It answers, once closed, whether OK closed it (Escape answers the second button).
import { byName } from './form.js';
import { refusalLanguage } from './language.js';

const dialog = byName('message');
const okButton = byName('messageOk');
const cancelButton = document.createElement('button');
cancelButton.value = 'cancel';

// A click in the box, on a button or beside it, leaves the keyboard where it is, as in the window's
// message boxes: the box's focus, and once it closes the entry's, whose typing then goes on there.
// A pressed button would otherwise hold the page's text selection, and the entry, focused again as
// the box closes, would not take the next key.
dialog.addEventListener('mousedown', (event) => event.preventDefault());

// Its texts are in the page's language unless `lang` says which they are in.
export function showBox(title, text, answers = null, lang = document.documentElement.lang) {
  dialog.lang = lang;
  byName('messageTitle').textContent = title;
  byName('messageText').textContent = text;
  okButton.textContent = answers?.[0] ?? 'OK';
  if (answers === null) {
    cancelButton.remove();
  } else {
    cancelButton.textContent = answers[1];
    okButton.after(cancelButton);
  }
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok'), { once: true });
    dialog.showModal();
  });
}

// What shows a message effect of the window rules', said in the user's language, marked with the
// language it is in.
export function messageShower(corvell) {
  return (effect) => showBox(effect.title, effect.text, null,
    refusalLanguage(corvell, effect.designed));
}
