// The "N from frequency" dialog's C++ as the page calls it (frequency_dialog.wasm, loaded when the
// dialog first opens): its layout and its rules, each call answering with a JSON text.
import { loadWasm } from './wasm.js';

export default async function loadFrequencyDialog() {
  const wasm = await loadWasm('frequency_dialog.wasm');
  return {
    frequencyDialogTable: wasm.text('frequencyDialogTable'),
    // One per page, kept while it is open, so the fields are there at the next opening. It opens
    // over the window in its mode, with the N whose wiring it shows (-1: none).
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
