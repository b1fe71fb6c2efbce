// "N from frequency" on the page: the window's dialog, built from its own layout table as the
// window's forms are. Every edit of its fields goes to the dialog's rules, compiled from the window's
// C++, and the view they answer with is drawn; the N it gives goes to the window rules as typing N
// would, and their effects are carried out as any others.
import { loadDialog } from './dialog_wasm.js';
import { buildDialog, byName, layOut, namedIn, setText } from './form.js';
import { keepField, keptFields } from './kept_fields.js';
import { formAsRead } from './language.js';
import { keepLoopField, loopFieldsToTake } from './loop_fields.js';

// `page` gives what the window's page has: `corvell` (the window's compiled module), `rules` (the
// window rules), `perform` (its effect runner), `entry` and `narrow()` (whether the window is drawn
// in its narrow form, which the dialog then takes too). Answers, once the dialog's own compiled
// module is loaded, what opens the dialog.
export async function frequencyDialog(page) {
  const { corvell, rules, entry } = page;
  const compiled = await loadDialog('frequency');
  const table = formAsRead(corvell, compiled.table());
  const dialogRules = new compiled.Dialog();

  // With the window, so that a screen smaller than the window shows it at the window's scale.
  const dialog = buildDialog(table, byName('sheet'), page.narrow());
  const named = namedIn(dialog);
  const arrange = () => layOut(dialog.querySelector('.form'), table, page.narrow());
  addEventListener('resize', () => dialog.open && arrange());

  // In the order the rules number them.
  const fields = table.fields.map(named);
  const [useN, useNInMode, useLower, useUpper, cancel] = ['cmdUseN', 'cmdUseNInMode', 'cmdUseLower',
    'cmdUseUpper', 'cmdCancel'].map(named);
  const [lowerCaption, upperCaption] = [useLower.textContent, useUpper.textContent];
  // Frequencies take a point, a unit and (the offset) a sign: a phone offers its full keyboard.
  fields.forEach((field) => field.removeAttribute('inputmode'));
  // A screen reader says the result line after each edit.
  named('lblResult').setAttribute('aria-live', 'polite');

  function show(view) {
    view.fields.forEach((text, i) => {
      if (fields[i].value !== text) {
        fields[i].value = text;
      }
    });
    const texts = {
      lblVco: view.vco,
      lblN: view.n,
      lblAchieved: view.achieved,
      lblError: view.error,
      lblLower: view.lower.text,
      lblUpper: view.upper.text,
      lblResult: view.result,
      lblChannelOfN: view.channelOfN,
    };
    for (const [name, text] of Object.entries(texts)) {
      setText(name, text, named);
    }
    useN.disabled = !view.useN;
    // An N the window's mode cannot take is no result to use: drawn as the window's refused outputs.
    for (const name of ['lblN', 'lblAchieved', 'lblError']) {
      named(name).classList.toggle('marked', view.nRefused);
    }
    // Shown only while another mode takes the N the window's mode cannot.
    useNInMode.textContent = view.useNInMode;
    useNInMode.style.visibility = view.useNInMode === '' ? 'hidden' : '';
    // A neighbour offered in another mode says which on its button.
    for (const [button, neighbour, caption] of [[useLower, view.lower, lowerCaption],
      [useUpper, view.upper, upperCaption]]) {
      button.disabled = !neighbour.usable;
      button.textContent = neighbour.useInMode === '' ? caption : neighbour.useInMode;
    }
  }

  const edit = (i, text) => {
    keepLoopField(fields[i].id, text);
    keepField('frequency', fields[i].id, text);
    show(JSON.parse(dialogRules.edited(i, text)));
  };
  // The fields as the last visit left them, kept for it.
  for (const [name, text] of Object.entries(keptFields('frequency'))) {
    if (table.fields.includes(name)) {
      edit(table.fields.indexOf(name), text);
    }
  }
  fields.forEach((field, i) => {
    field.addEventListener('input', () => edit(i, field.value));
  });
  // The loop as the channel plan last left it.
  function takeLoopFields() {
    for (const [name, text] of loopFieldsToTake((name) => named(name).value)) {
      edit(table.fields.indexOf(name), text);
    }
  }
  // Cancel takes back the channel typed since the opening (the rules' first field); the loop's
  // fields keep what was typed, for the plan too, as the rules keep them.
  let channelAtOpening = '';
  function cancelled() {
    dialogRules.cancel();
    keepField('frequency', table.fields[0], channelAtOpening);
    close();
  }

  // The keyboard goes back to the entry whichever way the dialog closes.
  function close() {
    dialog.close();
    entry.focus();
  }

  // An N the rules let the user take closes the dialog and goes in as typed, in the mode it is for;
  // null is none.
  function take(choice) {
    const chosen = JSON.parse(choice);
    if (chosen !== null) {
      close();
      page.perform(rules.nChosen(chosen.n, chosen.mode));
    }
  }

  useN.addEventListener('click', () => take(dialogRules.useN()));
  useNInMode.addEventListener('click', () => take(dialogRules.useNInMode()));
  useLower.addEventListener('click', () => take(dialogRules.useLower()));
  useUpper.addEventListener('click', () => take(dialogRules.useUpper()));
  cancel.addEventListener('click', cancelled);
  // Escape, closed here so that the keyboard can go back to the entry at once.
  dialog.addEventListener('cancel', (event) => {
    event.preventDefault();
    cancelled();
  });
  dialog.addEventListener('keydown', (event) => {
    // Return in a field is Use N, which does nothing while it is disabled.
    if (event.key === 'Enter' && event.target.tagName === 'INPUT') {
      event.preventDefault();
      useN.click();
    }
    // The window's own shortcuts wait until the dialog is closed.
    event.stopPropagation();
  });

  return function open() {
    if (document.querySelector('dialog:modal')) {
      return;
    }
    show(JSON.parse(dialogRules.open(rules.windowMode(), rules.wiredN())));
    arrange();
    takeLoopFields();
    channelAtOpening = fields[0].value;
    dialog.showModal();
    fields[0].focus();
    fields[0].select();
  };
}
