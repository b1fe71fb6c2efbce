// The settings window in a browser. The controls come from the layout table and every user action
// goes to the window rules, both compiled from the window's own C++; this file only turns events
// into the rules' calls and carries out the effects they answer with, in their order.
import { askedByAddress, keepAddress } from './address.js';
import loadCorvell from './corvell.js';
import { buildForm, byName, layOut, place, setText } from './form.js';
import { formAsRead, languageOf, pageLanguage, translator } from './language.js';

const corvell = await loadCorvell();
const table = formAsRead(corvell, corvell.layoutTable());
const rules = new corvell.WindowRules();
const surface = byName(table.name);
const dialog = byName('message');
const sheet = byName('sheet');
const wiringBlock = byName('wiring');
const translated = translator(corvell);
const textLanguage = languageOf(corvell);
document.documentElement.lang = pageLanguage(corvell);

// A phone, or any screen the window does not fit at 100%, gets the window's narrow form: one
// column, texts a reader can read and controls a finger can take. Any other screen gets the window
// as designed.
const coarsePointer = matchMedia('(pointer: coarse)');
buildForm(surface, table, false);

// The room the window and the row below it take at 100% with the page's margins, measured once as
// first built, for every screen to come.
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
// Before the dialog's own, so that it follows the window's form.
addEventListener('resize', arrange);
coarsePointer.addEventListener('change', arrange);
document.title = table.title;
surface.setAttribute('aria-label', table.title);

const entry = byName('txtDivideByN');
const { arrays } = table;
const options = new Map(arrays.modeOptions.map(({ mode, name }) => [mode, byName(name)]));
const modes = [...options.values()];
const kBoxes = arrays.kBoxes.map(byName);
const jams = arrays.jamBoxes.map(byName);
const wiringOutputs = arrays.wiringOutputs.map((name) => byName(name).closest('.control'));
surface.style.setProperty('--marked', table.markedColour);

// Effects are carried out in order; a message is modal, so the effects after it wait until it is
// closed, and effects answered meanwhile wait behind them.
const pending = [];
let carryingOut = false;

// Work the page has taken on and not yet finished, such as effects waiting behind a message, whose
// close comes a task after its OK. Once none is left the page says so with html[data-settled]:
// until then what it shows may still change without any further action.
let unfinished = 0;

function begin() {
  unfinished += 1;
  delete document.documentElement.dataset.settled;
}

function finish() {
  unfinished -= 1;
  if (unfinished === 0) {
    document.documentElement.dataset.settled = '';
  }
}

// What follows the window without being part of it, the Copy wiring button and block and the
// address, is brought up to date a task after the effects, once for a burst of them, so that a
// key's own handling stays short. The page is settled only once it is done.
let following = false;

function follow() {
  if (following) {
    return;
  }
  following = true;
  const withAddress = keepingAddress;
  begin();
  setTimeout(() => {
    following = false;
    showWiring();
    if (withAddress) {
      keepShownAddress();
    }
    finish();
  });
}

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
    const { left, top } = narrow ? inCell(at) : at;
    place(jams[j].parentElement, left, top);
  });
}

// What follows the window's mode, such as an open channel plan, called with each new mode.
const modeWatchers = [];
let shownMode = null;

function showView(view) {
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
    jams[j].checked = high;
  });
  sharedJams = view.sharedJams;
  placeSharedJams();
  markOutputs(view.marked);
  for (const [name, label] of Object.entries(view.accessibleNames)) {
    setLabel(name, label);
  }
}

// A click beside the OK button leaves the keyboard with it, as in the window's message boxes.
dialog.addEventListener('mousedown', (event) => {
  if (event.target.tagName !== 'BUTTON') {
    event.preventDefault();
  }
});

// The page's message box, with OK; given `answers`, a question whose OK and second button take their
// two captions. It answers, once closed, whether OK closed it (Escape answers the second button).
const okButton = byName('messageOk');
const cancelButton = document.createElement('button');
cancelButton.value = 'cancel';

// Its texts are in the page's language unless `lang` says which they are in.
function showBox(title, text, answers = null, lang = document.documentElement.lang) {
  dialog.lang = lang;
  byName('messageTitle').textContent = title;
  byName('messageText').textContent = text;
  okButton.textContent = answers?.[0] ?? 'OK';
  if (answers === null) {
    cancelButton.remove();
  } else {
    cancelButton.textContent = answers[1];
    okButton.after(cancelButton);
  }
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok'), { once: true });
    dialog.showModal();
  });
}

function showMessage(effect) {
  return showBox(translated(effect.context, effect.title), translated(effect.context, effect.text), null,
    textLanguage(effect.context, effect.text));
}

// Work a dialog of the page's takes on, such as a file read or a box waiting for its answer: the
// page is not settled until `work` (a promise) is done.
function settle(work) {
  begin();
  return Promise.resolve(work).finally(finish);
}

const carryOut = {
  redraw: (effect) => showView(effect.view),
  setEntry: (effect) => {
    entry.value = effect.text;
  },
  focusEntry: () => entry.focus(),
};

async function carryOutPending() {
  carryingOut = true;
  begin();
  while (pending.length > 0) {
    const effect = pending.shift();
    if (effect.kind === 'message') {
      await showMessage(effect);
    } else {
      carryOut[effect.kind](effect);
    }
  }
  carryingOut = false;
  follow();
  finish();
}

// Each of the rules' calls answers with its effects as JSON.
function perform(effects) {
  pending.push(...JSON.parse(effects));
  if (!carryingOut) {
    carryOutPending();
  }
}

// Whether the text goes into the entry as it stands, as the rules count its characters.
const fits = (text) => corvell.fitsEntry(text) !== 0;

// What a paste or a drop brings goes in as typing would, so Undo takes it back; a text too long
// for the entry is calculated whole and never put in cut short.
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

// The whole entry becomes `text`, calculated as if it had been typed (or pasted, when too long).
function enterN(text) {
  if (fits(text)) {
    entry.value = text;
  }
  perform(rules.entryEdited(text));
}

// "Copy wiring": the block `corvell-jam` prints for the N and mode on screen, offered only while
// the outputs are the wiring of the entry's N. The block also goes on paper with the window.
function showWiring() {
  const text = rules.wiringOnScreen();
  copyButton.disabled = text === '';
  if (wiringBlock.textContent !== text) {
    wiringBlock.textContent = text;
  }
}

// Asks the rules afresh: a copy right after a key does not wait for the button to follow.
function copyWiring() {
  const text = rules.wiringOnScreen();
  if (text === '') {
    return;
  }
  begin();
  // A browser that keeps its clipboard from the page leaves it as it was.
  navigator.clipboard.writeText(text).catch(() => {}).finally(finish);
}

// A plain visit leaves the address bare until N or the mode changes.
let keepingAddress = false;

function keepShownAddress() {
  keepAddress(entry.value, modes.find((option) => option.checked).value);
}

// An address opens its N in its mode as typing N in that mode would, a refusal's message
// included: N is put in as it stands and the click on the mode calculates it, so the N on screen
// before never meets the new mode.
function openAddress() {
  const { n, mode } = askedByAddress(modes.map((option) => option.value));
  if (mode !== null) {
    if (n !== null) {
      entry.value = n;
      rules.entrySet(n);
    }
    options.get(Number(mode)).checked = true;
    perform(rules.optionClicked(Number(mode)));
  } else if (n !== null) {
    enterN(n);
  }
}

// Browsers repeat a held key with presses alone; the rules expect the window's pairs of an
// automatic release and a press.
entry.addEventListener('keydown', (event) => {
  if (event.isComposing) {
    return;
  }
  if (event.repeat) {
    perform(rules.keyReleased(event.keyCode, true));
  }
  perform(rules.keyPressed(event.keyCode));
});
entry.addEventListener('keyup', (event) => perform(rules.keyReleased(event.keyCode, false)));
entry.addEventListener('input', () => perform(rules.entryEdited(entry.value)));
entry.addEventListener('blur', () => perform(rules.entryLostFocus()));
// A paste stays the browser's own paste; only its text goes in by the rules above.
entry.addEventListener('beforeinput', (event) => {
  if (event.inputType === 'insertFromPaste') {
    event.preventDefault();
    insertText(event.data ?? event.dataTransfer?.getData('text/plain') ?? '');
  }
});
// A drag from the entry itself only moves its characters, natively; text from elsewhere is a paste
// at the drop point.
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

for (const [mode, option] of options) {
  option.value = String(mode);
  option.addEventListener('click', () => perform(rules.optionClicked(mode)));
}
kBoxes.forEach((box, i) => {
  box.addEventListener('click', () => perform(rules.kBoxReleased(i, box.checked)));
});

// The jam boxes only show results: a click changes nothing and the focus stays in the entry.
for (const jam of jams) {
  jam.tabIndex = -1;
  jam.addEventListener('mousedown', (event) => event.preventDefault());
  jam.addEventListener('click', (event) => event.preventDefault());
}

// A shortcut as the layout writes it, as "Ctrl+Shift+C": the key last, after the modifiers held.
function pressed(event, shortcut) {
  const keys = shortcut.split('+');
  return event.key.toUpperCase() === keys.at(-1) && event.ctrlKey === keys.includes('Ctrl')
    && event.shiftKey === keys.includes('Shift') && event.altKey === keys.includes('Alt');
}

// The entry's own actions, offered as buttons below the window in the layout's order, each with its
// shortcut. A mouse click or a tap leaves the keyboard in the entry, as the entry's menu does in the
// window, until a dialog takes it; Tab still reaches the buttons.
function offerActions(handlers) {
  const row = document.querySelector('.actions');
  for (const action of table.entryMenu) {
    if (!(action.name in handlers)) {
      throw new Error(`nothing carries out the menu action ${action.name}`);
    }
    const button = document.createElement('button');
    button.id = action.name;
    button.type = 'button';
    // A button underlines no letter: the & that marks one in a menu goes.
    button.textContent = action.caption.replace(/&(.)/g, '$1');
    button.setAttribute('aria-keyshortcuts', action.shortcut.replace('Ctrl', 'Control'));
    button.title = action.shortcut;
    if (action.opensDialog) {
      button.setAttribute('aria-haspopup', 'dialog');
    }
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', handlers[action.name]);
    row.append(button);
  }
  document.addEventListener('keydown', (event) => {
    const action = table.entryMenu.find(({ shortcut }) => pressed(event, shortcut));
    if (action) {
      event.preventDefault();
      handlers[action.name]();
    }
  });
}

// "N from frequency": the dialog's module is loaded, and the dialog built, when it is first opened;
// a first visit does without them. The page is not settled until it is open.
let frequencyDialog = null;

async function nFromFrequency() {
  begin();
  try {
    frequencyDialog ??= import('./frequency.js').then((module) => module.frequencyDialog({
      corvell, rules, perform, entry, narrow: () => narrow,
    }));
    (await frequencyDialog)();
  } finally {
    finish();
  }
}

// "Channel plan": the same, for the plan's module and its wasm. The plan stands beside the window,
// which stays usable, and follows its mode.
let planDialog = null;

async function channelPlan() {
  begin();
  try {
    const onMode = (watcher) => modeWatchers.push(watcher);
    planDialog ??= import('./plan.js')
      .then((module) => module.planDialog({
        corvell, rules, perform, entry, narrow: () => narrow, onMode, showBox, settle,
      }));
    (await planDialog)();
  } finally {
    finish();
  }
}

offerActions({ copyWiring, nFromFrequency, channelPlan });
const copyButton = byName('copyWiring');
showWiring();

// The window as designed or its narrow form, whichever the screen takes. A screen narrower still
// than the narrow form shows it smaller, as one picture with the row below it, pinch zoom left on.
function arrange() {
  const wanted = coarsePointer.matches || !windowFits();
  if (wanted !== narrow) {
    narrow = wanted;
    document.documentElement.classList.toggle('phone', narrow);
    layOut(surface, table, narrow);
    placeSharedJams();
  }
  const { paddingLeft } = getComputedStyle(document.body);
  const room = document.documentElement.clientWidth - 2 * parseFloat(paddingLeft);
  const fit = String(narrow ? Math.min(1, room / table.phone.width) : 1);
  if (sheet.style.getPropertyValue('--fit') !== fit) {
    sheet.style.setProperty('--fit', fit);
  }
}
arrange();

perform(rules.startUp());
// The window takes the keys in its entry from the moment it is shown, and gets them back after a
// message the address raises.
entry.focus();
openAddress();
// From here on the address follows the window; one it was opened with says what it now shows.
keepingAddress = true;
if (location.hash !== '') {
  keepShownAddress();
}
addEventListener('hashchange', openAddress);
document.documentElement.dataset.ready = 'true';

// Only offline use needs the service worker; the page works without one. It starts once the page
// has everything it shows, and keeps the copies the browser has just fetched.
const loaded = document.readyState === 'complete'
  ? Promise.resolve() : new Promise((resolve) => addEventListener('load', resolve, { once: true }));
loaded.then(() => document.fonts.ready)
  .then(() => navigator.serviceWorker?.register('sw.js'))
  .catch(() => {});
