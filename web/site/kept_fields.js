// The dialogs' fields kept for the next visit in this browser's own storage on the user's machine
// (localStorage): nothing leaves it. Each dialog keeps its controls' values by control name; a
// browser that refuses storage keeps nothing, and the page works as before.
const STORE = 'corvell-settings.fields';

function everyKept() {
  try {
    return JSON.parse(localStorage.getItem(STORE)) ?? {};
  } catch {
    return {};
  }
}

// What `dialog` kept at an earlier visit, by control name.
export function keptFields(dialog) {
  return everyKept()[dialog] ?? {};
}

// `dialog`'s control `name` holds `value` (a text, a chosen item's number or a box's state).
export function keepField(dialog, name, value) {
  const kept = everyKept();
  kept[dialog] = { ...kept[dialog], [name]: value };
  try {
    localStorage.setItem(STORE, JSON.stringify(kept));
  } catch {
    // Storage full or refused: the field is kept while the page is open only.
  }
}

// Every dialog's kept fields forgotten; what the dialogs show stays until the page closes.
export function forgetFields() {
  try {
    localStorage.removeItem(STORE);
  } catch {
    // Nothing was kept.
  }
}
