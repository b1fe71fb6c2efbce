// The window's dialogs on the page: a dialog's modules and its wasm are loaded, and the dialog built,
// when it is first opened; a first visit does without them. The page is not settled until it is
// open.
import { fetchTranslation, translator } from './language.js';
import { begin, finish } from './settling.js';

// A dialog whose code does not come stays closed, and a line below the buttons says so in the
// user's language (`notLoaded`, the layout's designed text) until a dialog opens; the next try
// fetches it again.
function loadingReport(corvell, notLoaded) {
  const line = document.createElement('p');
  line.id = 'dialogNotLoaded';
  line.setAttribute('role', 'alert');
  line.hidden = true;
  document.querySelector('.actions').after(line);
  return {
    failed(error) {
      line.textContent = translator(corvell)('Layout', notLoaded);
      line.hidden = false;
      console.error(error);
    },
    loaded() {
      line.hidden = true;
    },
  };
}

// What opens the dialog that `load` answers the opener of, loading it once it has come.
function openedOnceLoaded(load, report) {
  let dialog = null;
  return async function open() {
    begin();
    try {
      dialog ??= load();
      const opened = await dialog;
      report.loaded();
      opened();
    } catch (error) {
      dialog = null;
      report.failed(error);
    } finally {
      finish();
    }
  };
}

// `page` gives what the window's page has, as frequency.js and plan.js take it, and the layout's
// line for a dialog that does not load (`notLoaded`). The plan stands beside the window, which
// stays usable, and follows its mode (`onMode`).
export function dialogOpeners(page) {
  const { corvell, rules, perform, entry, narrow, notLoaded } = page;
  const report = loadingReport(corvell, notLoaded);
  // A dialog is built in the language the address asks for when it first opens.
  const translatedFirst = (load) => () => fetchTranslation(corvell, { sentences: true }).then(load);
  return {
    nFromFrequency: openedOnceLoaded(translatedFirst(() => import('./frequency.js')
      .then((module) => module.frequencyDialog({ corvell, rules, perform, entry, narrow }))), report),
    channelPlan: openedOnceLoaded(translatedFirst(() => import('./plan.js')
      .then((module) => module.planDialog(page))), report),
  };
}
