// The settings window in a browser. The controls come from the layout table and every user action
// goes to the window rules, both compiled from the window's own C++; this file only turns events
// into the rules' calls and carries out the effects they answer with, in their order.
import loadCorvell from './corvell.js';
import { frequencyDialog } from './frequency.js';

const corvell = await loadCorvell();
const table = JSON.parse(corvell.layoutTable());
const rules = new corvell.WindowRules();
const byName = (name) => document.getElementById(name);
const surface = byName('frmSettings');
const dialog = byName('message');
const sheet = byName('sheet');
const copyButton = byName('copyWiring');
const wiringBlock = byName('wiring');

const pixels = (twips) => Math.round(twips / table.twipsPerPixel);

function cssFont(font) {
  return `${font.bold ? 'bold' : 'normal'} ${font.pixels}px "${font.family}"`;
}

function place(element, left, top) {
  element.style.left = `${pixels(left)}px`;
  element.style.top = `${pixels(top)}px`;
}

// A line is one pixel thick and includes both of its end points.
function size(element, control) {
  const extra = control.kind === 'line' ? 1 : 0;
  element.style.width = `${pixels(control.width) + extra}px`;
  element.style.height = `${pixels(control.height) + extra}px`;
}

// A box or an option: the real input, named as the control, with its caption over it.
function toggle(control, type) {
  const holder = document.createElement('div');
  const input = document.createElement('input');
  input.type = type;
  input.id = control.name;
  input.checked = control.checked;
  input.disabled = control.disabled;
  if (type === 'radio') {
    input.name = control.container;
  }
  const caption = document.createElement('label');
  caption.htmlFor = control.name;
  caption.textContent = control.caption;
  holder.append(input, caption);
  return holder;
}

function field(control) {
  const input = document.createElement('input');
  input.type = 'text';
  // N is digits: a phone offers its keypad.
  input.inputMode = 'numeric';
  input.id = control.name;
  input.value = control.caption;
  input.disabled = control.disabled;
  input.spellcheck = false;
  input.autocomplete = 'off';
  if (control.maxLength > 0) {
    input.maxLength = control.maxLength;
  }
  return input;
}

function element(control, names) {
  switch (control.kind) {
    case 'entry':
    case 'output':
      return field(control);
    case 'checkbox':
      return toggle(control, 'checkbox');
    case 'option':
      return toggle(control, 'radio');
    case 'button': {
      const button = document.createElement('button');
      button.type = 'button';
      button.id = control.name;
      button.textContent = control.caption;
      return button;
    }
    case 'frame': {
      const frame = document.createElement('div');
      frame.id = control.name;
      frame.setAttribute('role', 'group');
      const caption = document.createElement('span');
      caption.className = 'caption';
      caption.id = `${control.name}Caption`;
      caption.textContent = control.caption;
      frame.setAttribute('aria-labelledby', caption.id);
      frame.append(caption);
      return frame;
    }
    default: {
      const plain = document.createElement('div');
      plain.id = control.name;
      plain.textContent = control.caption;
      if (control.name in names) {
        // A plain div may not carry a name: a named line is a separator, a named band a group.
        plain.setAttribute('role', control.kind === 'line' ? 'separator' : 'group');
      }
      return plain;
    }
  }
}

// A named band holds the controls that lie on it, so a screen reader reads them as its members.
function ownLying(band, controls) {
  const within = (c) => c !== band && c.container === band.container
    && c.left >= band.left && c.top >= band.top
    && c.left + c.width <= band.left + band.width && c.top + c.height <= band.top + band.height;
  const members = controls.filter(within).map((c) => c.name);
  if (members.length > 0) {
    byName(band.name).setAttribute('aria-owns', members.join(' '));
  }
}

function style(box, control) {
  box.classList.add('control', control.kind);
  box.classList.toggle('border', control.border);
  box.classList.toggle('wrap', control.wrap);
  place(box, control.left, control.top);
  size(box, control);
  box.style.font = cssFont(control.font);
  // A button centres its caption, as the window's do.
  if (control.kind !== 'button') {
    box.style.textAlign = control.align;
  }
  if (control.background) {
    box.style.backgroundColor = control.background;
  }
  if (control.color) {
    box.style.color = control.color;
  }
  if (control.hidden) {
    box.style.visibility = 'hidden';
  }
}

// The window, or one of its dialogs, on `form` from its layout table.
function buildForm(form, formTable) {
  form.style.width = `${pixels(formTable.width)}px`;
  form.style.height = `${pixels(formTable.height)}px`;
  form.style.font = cssFont(formTable.windowFont);
  const names = formTable.accessibleNames;
  for (const control of formTable.controls) {
    const box = element(control, names);
    style(box, control);
    (control.container ? byName(control.container) : form).append(box);
  }
  for (const [name, label] of Object.entries(names)) {
    byName(name).setAttribute('aria-label', label);
  }
  formTable.controls.filter((c) => c.kind === 'label' && c.name in names)
    .forEach((band) => ownLying(band, formTable.controls));
}

buildForm(surface, table);
surface.setAttribute('aria-label', document.title);

const entry = byName('txtDivideByN');
const modes = [...document.querySelectorAll('input[type=radio]')];
const kBoxes = [1, 2, 3].map((i) => byName(`ckK_${i}`));
const jams = Array.from({ length: 16 }, (_, j) => byName(`ckJ_${j + 1}`));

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
      keepAddress();
    }
    finish();
  });
}

// Only what changed is written, so a key that changes one digit costs one digit's redraw.
function setText(name, text) {
  const node = byName(name);
  if (node.textContent !== text) {
    node.textContent = text;
  }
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

function showView(view) {
  for (const option of modes) {
    option.checked = option.id === `Opt_${view.mode}`;
  }
  view.k.forEach((high, i) => {
    kBoxes[i].checked = high;
    setText(`lblK_${i + 1}`, view.kLabels[i]);
  });
  setText('lblMode1', view.mode1);
  setText('lblMode5', view.mode5);
  setValue('txtPreset', view.preset);
  setValue('txtReminder', view.remainder);
  view.digits.forEach((digit, s) => setText(`lblSec${s + 1}`, digit));
  view.jams.forEach((high, j) => {
    jams[j].checked = high;
  });
  view.sharedJams.forEach((at, j) => place(jams[j].parentElement, at.left, at.top));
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

function showMessage(effect) {
  byName('messageTitle').textContent = effect.title;
  byName('messageText').textContent = effect.text;
  return new Promise((resolve) => {
    dialog.addEventListener('close', resolve, { once: true });
    dialog.showModal();
  });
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

const fits = (text) => corvell.characters(text) <= corvell.entryLength();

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

// The address keeps the N and the mode on screen, as #n=8479&mode=10, so that a link or a bookmark
// opens the same wiring. It is replaced, not added to, so Back still leaves the page.
const readableN = /^[0-9]+$/;
// A plain visit leaves the address bare until N or the mode changes.
let keepingAddress = false;

function keepAddress() {
  const kept = new URLSearchParams();
  if (readableN.test(entry.value)) {
    kept.set('n', entry.value);
  }
  kept.set('mode', modes.find((option) => option.checked).value);
  const address = `#${kept}`;
  if (location.hash !== address) {
    history.replaceState(null, '', address);
  }
}

// An address opens its N in its mode as typing N in that mode would, a refusal's message
// included: N is put in as it stands and the click on the mode calculates it, so the N on screen
// before never meets the new mode. A part that is no mode of the chip, or no number, is left out.
function openAddress(hash) {
  const asked = new URLSearchParams(hash.slice(1));
  const option = modes.find((o) => o.value === asked.get('mode'));
  const n = asked.get('n');
  const readable = n !== null && readableN.test(n);
  if (option) {
    if (readable) {
      entry.value = n;
      rules.entrySet(n);
    }
    option.checked = true;
    perform(rules.optionClicked(Number(option.value)));
  } else if (readable) {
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

for (const option of modes) {
  option.addEventListener('click', () => perform(rules.optionClicked(Number(option.value))));
  option.value = option.id.slice('Opt_'.length);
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

// A mouse click or a tap copies and leaves the keyboard in the entry; Tab still reaches the button.
copyButton.addEventListener('mousedown', (event) => event.preventDefault());
copyButton.addEventListener('click', copyWiring);
document.addEventListener('keydown', (event) => {
  if (event.ctrlKey && event.shiftKey && !event.altKey && event.key.toUpperCase() === 'C') {
    event.preventDefault();
    copyWiring();
  }
});

frequencyDialog({ corvell, rules, buildForm, perform, setText, entry });

// A screen smaller than the window shows it smaller, as one picture with the row below it: the
// layout stays as the table gives it, and pinch zoom still enlarges it. The size is measured as
// drawn and the scale it was drawn at taken out, so a screen the window fits is laid out once.
function fitScreen() {
  const room = document.documentElement;
  const { paddingLeft, paddingTop } = getComputedStyle(document.body);
  const drawn = Number(sheet.style.getPropertyValue('--fit') || 1);
  const { width, height } = sheet.getBoundingClientRect();
  const fit = Math.min(1, (room.clientWidth - 2 * parseFloat(paddingLeft)) * drawn / width,
    (room.clientHeight - 2 * parseFloat(paddingTop)) * drawn / height);
  if (fit !== drawn) {
    sheet.style.setProperty('--fit', String(fit));
  }
}
fitScreen();
addEventListener('resize', fitScreen);

perform(rules.startUp());
// The window takes the keys in its entry from the moment it is shown, and gets them back after a
// message the address raises.
entry.focus();
openAddress(location.hash);
// From here on the address follows the window; one it was opened with says what it now shows.
keepingAddress = true;
if (location.hash !== '') {
  keepAddress();
}
addEventListener('hashchange', () => openAddress(location.hash));
document.documentElement.dataset.ready = 'true';

// Only offline use needs the service worker; the page works without one. It starts once the page
// has everything it shows, and keeps the copies the browser has just fetched.
const loaded = document.readyState === 'complete'
  ? Promise.resolve() : new Promise((resolve) => addEventListener('load', resolve, { once: true }));
loaded.then(() => document.fonts.ready)
  .then(() => navigator.serviceWorker?.register('sw.js'))
  .catch(() => {});
