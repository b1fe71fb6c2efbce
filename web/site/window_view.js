// The window drawn as the rules' view says. Only what changed is written, so a key that changes one
// digit costs one digit's redraw.
import { byName, place, setText } from './form.js';

function setValue(name, value) {
  const node = byName(name);
  if (node.value !== value) {
    node.value = value;
  }
}

function setLabel(name, label) {
  const node = byName(name);
  if (node.getAttribute('aria-label') !== label) {
    node.setAttribute('aria-label', label);
  }
}

// The window built on `surface` from its layout `table`, with its `options` by mode, `kBoxes` and
// `jams`; `narrow()` says whether it is drawn in its narrow form. Answers what draws a view
// (`show`), what places J1 to J4 again once the form changes (`placeSharedJams`) and what takes a
// watcher of the mode (`onMode`).
export function windowView(surface, table, { options, kBoxes, jams }, narrow) {
  const { arrays } = table;
  const wiringOutputs = arrays.wiringOutputs.map((name) => byName(name).closest('.control'));

  // Outputs that are not the wiring of the entry's text look muted until the next accepted N.
  let outputsMarked = false;

  function markOutputs(marked) {
    if (marked !== outputsMarked) {
      outputsMarked = marked;
      wiringOutputs.forEach((output) => output.classList.toggle('marked', marked));
    }
  }

  // Where J1 to J4 stand, as the rules last placed them in the window; on the narrow form, in the
  // cell of its grid that stands for that place.
  let sharedJams = [];

  function placeSharedJams() {
    const inCell = (at) => table.phone.cells.find((cell) => cell.windowLeft === at.left
      && cell.windowTop === at.top).place;
    sharedJams.forEach((at, j) => {
      const { left, top } = narrow() ? inCell(at) : at;
      place(jams[j].parentElement, left, top);
    });
  }

  // What follows the window's mode, such as an open channel plan, called with each new mode.
  const modeWatchers = [];
  let shownMode = null;

  function show(view) {
    if (view.mode !== shownMode) {
      shownMode = view.mode;
      modeWatchers.forEach((watcher) => watcher(view.mode));
    }
    for (const [mode, option] of options) {
      option.checked = mode === view.mode;
    }
    view.k.forEach((high, i) => {
      kBoxes[i].checked = high;
      setText(arrays.kLevels[i], view.kLabels[i]);
    });
    setText('lblMode1', view.mode1);
    setText('lblMode5', view.mode5);
    setValue('txtPreset', view.preset);
    setValue('txtReminder', view.remainder);
    view.digits.forEach((digit, s) => setText(arrays.sectionDigits[s], digit));
    view.jams.forEach((high, j) => {
      jams[j].setAttribute('aria-checked', String(high));
    });
    sharedJams = view.sharedJams;
    placeSharedJams();
    markOutputs(view.marked);
    for (const [name, label] of Object.entries(view.accessibleNames)) {
      setLabel(name, label);
    }
  }

  return { show, placeSharedJams, onMode: (watcher) => modeWatchers.push(watcher) };
}
