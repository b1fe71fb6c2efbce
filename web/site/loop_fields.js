// The loop's fields that "N from frequency" and the channel plan share while the page is open: the
// reference, the prescaler and the receive offset. Each dialog is a wasm of its own with its own
// copy, so the last value typed into either is kept here, and a dialog takes it when it opens.
const loop = ['txtReference', 'txtPrescaler', 'txtOffset'];
const shared = new Map();

// A dialog's field `name` was edited to `text`; kept if it is one of the loop's.
export function keepLoopField(name, text) {
  if (loop.includes(name)) {
    shared.set(name, text);
  }
}

// The fields, by control name, whose kept value differs from what a dialog shows (`shown` by
// name): the dialog edits them in as typing would.
export function loopFieldsToTake(shown) {
  return [...shared].filter(([name, text]) => shown(name) !== text);
}
