// The channel plan's C++ as the page calls it (plan_dialog.wasm, loaded when the plan first opens):
// its layout and its rules, each call answering with a JSON text, and the bytes a save writes.
import { loadWasm } from './wasm.js';

export default async function loadPlanDialog() {
  const wasm = await loadWasm('plan_dialog.wasm');
  return {
    planTable: wasm.text('planTable'),
    // One per page, kept while it is open, so the list is there at the next opening. It opens for
    // the window's mode; a save is 0 for the image, 1 for the table, named by fileName after the
    // file listNamed names. Open image… hands each file in with imageFile (its name's byte count,
    // then its name and bytes as one), then imagesChosen.
    PlanDialog: wasm.kept('planDialog', {
      open: 'planOpen',
      modeChanged: 'planModeChanged',
      edited: 'planEdited',
      chosen: 'planChosen',
      flagged: 'planFlagged',
      rows: 'planRows',
      rowChosen: 'planRowChosen',
      suffix: 'planSuffix',
      fileName: 'planFileName',
      openImage: 'planOpenImage',
      imagesChosen: 'planImagesChosen',
    }, { imageFile: 'planImageFile', listNamed: 'planListNamed' }, { bytes: 'planBytes' }),
  };
}
