// The settings window in a browser. The controls come from the layout table and every user action
// goes to the window rules, both compiled from the window's own C++; this file builds the window,
// turns events into the rules' calls and starts the page, and the modules it imports carry out the
// effects the rules answer with, in their order.
import loadCorvell from './corvell.js';
import { dialogOpeners } from './dialog_loading.js';
import { effectQueue } from './effects.js';
import { buildForm, byName } from './form.js';
import { fetchTranslation, formAsRead, pageLanguage } from './language.js';
import { offerActions } from './menu_actions.js';
import { messageShower, showBox } from './message_box.js';
import { narrowForm } from './narrow_form.js';
import { entryText, takePastes } from './paste.js';
import { begin, finish, settle } from './settling.js';
import { windowAddress } from './window_address.js';
import { windowView } from './window_view.js';
import { wiringCopier, wiringShower } from './wiring.js';

const corvell = await loadCorvell();
await fetchTranslation(corvell);
const table = formAsRead(corvell, corvell.layoutTable());
const rules = new corvell.WindowRules();
const surface = byName(table.name);
document.documentElement.lang = pageLanguage(corvell);

buildForm(surface, table, false);
// Before the dialog's own listeners, so that it follows the window's form.
const form = narrowForm(table, surface, byName('sheet'), () => view.placeSharedJams());
document.title = table.title;
surface.setAttribute('aria-label', table.title);

const entry = byName('txtDivideByN');
const { arrays } = table;
const options = new Map(arrays.modeOptions.map(({ mode, name }) => [mode, byName(name)]));
const modes = [...options.values()];
const kBoxes = arrays.kBoxes.map(byName);
const jams = arrays.jamBoxes.map(byName);
const view = windowView(surface, table, { options, kBoxes, jams }, form.narrow);

const perform = effectQueue({
  redraw: (effect) => view.show(effect.view),
  setEntry: (effect) => {
    entry.value = effect.text;
  },
  focusEntry: () => entry.focus(),
}, messageShower(corvell), follow);
const { insertText, enterN } = entryText({ corvell, rules, entry, perform });
const address = windowAddress({ rules, perform, entry, options, modes, enterN });

// What follows the window without being part of it, the Copy wiring button and block and the
// address, is brought up to date a task after the effects, once for a burst of them, so that a
// key's own handling stays short. The page is settled only once it is done.
let following = false;

function follow() {
  if (following) {
    return;
  }
  following = true;
  const withAddress = address.keeping();
  begin();
  setTimeout(() => {
    following = false;
    showWiring();
    if (withAddress) {
      address.keepShown();
    }
    finish();
  });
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
takePastes(entry, insertText);

for (const [mode, option] of options) {
  option.value = String(mode);
  option.addEventListener('click', () => perform(rules.optionClicked(mode)));
}
kBoxes.forEach((box, i) => {
  box.addEventListener('click', () => perform(rules.kBoxReleased(i, box.checked)));
});

// The jam boxes only show results: a click leaves the focus in the entry.
for (const jam of jams) {
  jam.addEventListener('mousedown', (event) => event.preventDefault());
}

const { nFromFrequency, channelPlan } = dialogOpeners({
  corvell, rules, perform, entry, narrow: form.narrow, onMode: view.onMode, showBox, settle,
  notLoaded: table.dialogNotLoaded, forgetKeptFields: table.forgetKeptFields,
});
offerActions(table.entryMenu, { copyWiring: wiringCopier(rules), nFromFrequency, channelPlan });
const showWiring = wiringShower(rules);
showWiring();
form.arrange();

perform(rules.startUp());
// The window takes the keys in its entry from the moment it is shown, and gets them back after a
// message the address raises.
entry.focus();
address.open();
address.startKeeping();
// An address that names another language has its translation fetched before what it opens is shown.
addEventListener('hashchange', () => settle(fetchTranslation(corvell).then(address.open)));
document.documentElement.dataset.ready = 'true';

// Only offline use needs the service worker; the page works without one. It starts once the page
// has everything it shows, and keeps the copies the browser has just fetched.
const loaded = document.readyState === 'complete'
  ? Promise.resolve() : new Promise((resolve) => addEventListener('load', resolve, { once: true }));
loaded.then(() => document.fonts.ready)
  .then(() => navigator.serviceWorker?.register('sw.js'))
  .catch(() => {});
