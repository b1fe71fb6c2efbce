// The window's dialogs on the page: a dialog's modules and its wasm are loaded, and the dialog built,
// when it is first opened; a first visit does without them. The page is not settled until it is
// open.
import { fetchTranslation } from './language.js';
import { begin, finish } from './settling.js';

// What opens the dialog that `load` (called once) answers the opener of.
function openedOnceLoaded(load) {
  let dialog = null;
  return async function open() {
    begin();
    try {
      dialog ??= load();
      (await dialog)();
    } finally {
      finish();
    }
  };
}

// `page` gives what the window's page has, as frequency.js and plan.js take it. The plan stands
// beside the window, which stays usable, and follows its mode (`onMode`).
export function dialogOpeners(page) {
  const { corvell, rules, perform, entry, narrow } = page;
  // A dialog is built in the language the address asks for when it first opens.
  const translatedFirst = (load) => () => fetchTranslation(corvell, { sentences: true }).then(load);
  return {
    nFromFrequency: openedOnceLoaded(translatedFirst(() => import('./frequency.js')
      .then((module) => module.frequencyDialog({ corvell, rules, perform, entry, narrow })))),
    channelPlan: openedOnceLoaded(translatedFirst(() => import('./plan.js')
      .then((module) => module.planDialog(page)))),
  };
}
