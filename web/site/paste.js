// Text that comes into the entry whole, by a paste, a drop or the address, rather than typed.
// `page` gives the window's compiled module (`corvell`), its `rules`, their effect runner
// (`perform`) and the `entry`.

// What puts a text in: `insertText` goes in at the selection as typing would, so Undo takes it
// back, and `enterN` replaces the whole entry, calculated as if typed. A text too long for the entry
// is calculated whole (as when pasted) and never put in cut short.
export function entryText({ corvell, rules, entry, perform }) {
  // Whether the text goes into the entry as it stands, as the rules count its characters.
  const fits = (text) => corvell.fitsEntry(text) !== 0;

  function insertText(raw) {
    const text = corvell.pastedText(raw);
    const { selectionStart: start, selectionEnd: end, value } = entry;
    const result = value.slice(0, start) + text + value.slice(end);
    if (fits(result)) {
      document.execCommand('insertText', false, text);
    } else {
      perform(rules.entryEdited(result));
    }
  }

  function enterN(text) {
    if (fits(text)) {
      entry.value = text;
    }
    perform(rules.entryEdited(text));
  }

  return { insertText, enterN };
}

// A paste stays the browser's own paste; only its text goes in by `insertText`. A drag from the
// entry itself only moves its characters, natively; text from elsewhere is a paste at the drop
// point.
export function takePastes(entry, insertText) {
  entry.addEventListener('beforeinput', (event) => {
    if (event.inputType === 'insertFromPaste') {
      event.preventDefault();
      insertText(event.data ?? event.dataTransfer?.getData('text/plain') ?? '');
    }
  });
  let draggingFromEntry = false;
  entry.addEventListener('dragstart', () => {
    draggingFromEntry = true;
  });
  entry.addEventListener('dragend', () => {
    draggingFromEntry = false;
  });
  entry.addEventListener('drop', (event) => {
    if (draggingFromEntry) {
      return;
    }
    event.preventDefault();
    entry.focus();
    const at = document.caretPositionFromPoint?.(event.clientX, event.clientY);
    if (at?.offsetNode === entry) {
      entry.setSelectionRange(at.offset, at.offset);
    }
    insertText(event.dataTransfer.getData('text/plain'));
  });
}
