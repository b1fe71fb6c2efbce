// Work the page has taken on and not yet finished, such as effects waiting behind a message, whose
// close comes a task after its OK. Once none is left the page says so with html[data-settled]:
// until then what it shows may still change without any further action.
let unfinished = 0;

export function begin() {
  unfinished += 1;
  delete document.documentElement.dataset.settled;
}

export function finish() {
  unfinished -= 1;
  if (unfinished === 0) {
    document.documentElement.dataset.settled = '';
  }
}

// Work a dialog of the page's takes on, such as a file read or a box waiting for its answer: the
// page is not settled until `work` (a promise) is done.
export function settle(work) {
  begin();
  return Promise.resolve(work).finally(finish);
}
