// A phone, or any screen the window does not fit at 100%, gets the window's narrow form: one
// column, texts a reader can read and controls a finger can take. Any other screen gets the window
// as designed.
import { layOut } from './form.js';

// The window built on `surface` from its layout `table`, in `sheet` with the row below it;
// `placed()` places what the window itself moves, after each change of form. Answers what arranges
// the window for the screen now (`arrange`) and whether it is in its narrow form (`narrow()`).
export function narrowForm(table, surface, sheet, placed) {
  const coarsePointer = matchMedia('(pointer: coarse)');

  // The room the window and the row below it take at 100% with the page's margins, measured once
  // as first built, for every screen to come.
  let windowRoom = null;

  function windowFits() {
    if (windowRoom === null) {
      const { paddingLeft, paddingTop } = getComputedStyle(document.body);
      const { width, height } = sheet.getBoundingClientRect();
      windowRoom = {
        width: width + 2 * parseFloat(paddingLeft),
        height: height + 2 * parseFloat(paddingTop),
      };
    }
    const { clientWidth, clientHeight } = document.documentElement;
    return windowRoom.width <= clientWidth && windowRoom.height <= clientHeight;
  }

  let narrow = false;

  // The window as designed or its narrow form, whichever the screen takes. A screen narrower still
  // than the narrow form shows it smaller, as one picture with the row below it, pinch zoom left
  // on.
  function arrange() {
    const wanted = coarsePointer.matches || !windowFits();
    if (wanted !== narrow) {
      narrow = wanted;
      document.documentElement.classList.toggle('phone', narrow);
      layOut(surface, table, narrow);
      placed();
    }
    const { paddingLeft } = getComputedStyle(document.body);
    const room = document.documentElement.clientWidth - 2 * parseFloat(paddingLeft);
    const fit = String(narrow ? Math.min(1, room / table.phone.width) : 1);
    if (sheet.style.getPropertyValue('--fit') !== fit) {
      sheet.style.setProperty('--fit', fit);
    }
  }

  // Before the dialogs' own, so that they follow the window's form.
  addEventListener('resize', arrange);
  coarsePointer.addEventListener('change', arrange);
  return { arrange, narrow: () => narrow };
}
