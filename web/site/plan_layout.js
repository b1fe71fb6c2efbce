// How the page's channel plan is laid out: it takes the form the window has. A screen narrower than
// the plan as designed that still holds the window shows the plan smaller, as the window is: the
// page never scrolls sideways, and its table still scrolls within itself.
import { layOut } from './form.js';

// `plan` gives the page (`narrow()`), the plan's `dialog`, its layout `table`, `named(control)`
// and its `grid`. Answers what lays the plan out, which a resize of the page does again while it
// is open.
export function planLayout({ page, dialog, table, named, grid }) {
  function arrange() {
    const narrow = page.narrow();
    const form = dialog.querySelector('.form');
    layOut(form, table, narrow);
    grid.rowsHigh(narrow ? table.phone.touchPixels : undefined);
    dialog.style.zoom = '';
    const room = document.documentElement.clientWidth - 2 * dialog.offsetLeft;
    // A screen wider than the plan as designed gives the table and the list its room, as the
    // window grown does.
    const extra = narrow ? 0 : Math.max(0, Math.floor(room - dialog.offsetWidth));
    if (extra > 0) {
      form.style.width = `${table.width + extra}px`;
      for (const { control, moveRight, wider } of table.growth) {
        const at = table.controls.find((c) => c.name === control);
        const box = named(control).closest('.control');
        box.style.left = `${at.left + moveRight * extra}px`;
        box.style.width = `${at.width + wider * extra}px`;
      }
    }
    dialog.style.zoom = String(Math.min(1, room / dialog.offsetWidth));
  }
  addEventListener('resize', () => dialog.open && arrange());
  return arrange;
}
