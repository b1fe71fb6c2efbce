// The window's C++ as the page calls it (corvell.wasm): the layout table, the window rules and the
// dialog's rules, each call answering with a JSON text as their views read them.
import { loadWasm } from './wasm.js';

export default async function loadCorvell() {
  const wasm = await loadWasm('corvell.wasm');
  const same = (names) => Object.fromEntries(names.map((name) => [name, name]));
  return {
    layoutTable: wasm.text('layoutTable'),
    frequencyDialogTable: wasm.text('frequencyDialogTable'),
    entryLength: wasm.number('entryLength'),
    characters: wasm.number('characters'),
    pastedText: wasm.text('pastedText'),
    translationsToTry: wasm.text('translationsToTry'),
    // One per page, kept while it is open.
    WindowRules: wasm.kept('windowRules', same(['startUp', 'keyPressed', 'keyReleased', 'entryEdited',
      'entryLostFocus', 'optionClicked', 'kBoxReleased', 'nChosen', 'wiringOnScreen']),
    { entrySet: 'entrySet' }),
    // One per page, kept while it is open, so the fields are there at the next opening.
    FrequencyDialog: wasm.kept('frequencyDialog', {
      open: 'dialogOpen',
      edited: 'dialogEdited',
      useN: 'dialogUseN',
      useNInMode: 'dialogUseNInMode',
      useLower: 'dialogUseLower',
      useUpper: 'dialogUseUpper',
    }, { cancel: 'dialogCancel' }),
  };
}
