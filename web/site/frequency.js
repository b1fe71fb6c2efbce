// "N from frequency" on the page: the window's dialog, built from its own layout table by the
// window's builder. Every edit of its fields goes to the dialog's rules, compiled from the window's
// C++, and the view they answer with is drawn; the N it gives goes to the window rules as typing N
// would, and their effects are carried out as any others.

// The fields in the order the rules number them, which is also the order Tab visits them.
const FIELDS = ['txtChannel', 'txtReference', 'txtPrescaler', 'txtOffset'];
// After the fields, Tab visits the buttons in this order: the choices first, Cancel last.
const BUTTONS = ['cmdUseN', 'cmdUseLower', 'cmdUseUpper', 'cmdCancel'];

const byName = (name) => document.getElementById(name);

// `page` gives what the window's page has: `corvell` (the compiled module), `rules` (the window
// rules), `buildForm`, `perform` (its effect runner), `setText` and `entry`. The dialog opens by the
// button below the window and by Ctrl+Shift+F.
export function frequencyDialog(page) {
  const { corvell, rules, entry } = page;
  const table = JSON.parse(corvell.frequencyDialogTable());
  const dialogRules = new corvell.FrequencyDialog();

  const dialog = document.createElement('dialog');
  dialog.id = table.name;
  const title = document.createElement('h1');
  title.id = `${table.name}Title`;
  title.textContent = table.title;
  dialog.setAttribute('aria-labelledby', title.id);
  const form = document.createElement('div');
  form.className = 'form';
  dialog.append(title, form);
  // With the window, so that a screen smaller than the window shows it at the window's scale.
  byName('sheet').append(dialog);
  page.buildForm(form, table);
  // Absolutely placed, the controls are visited in the order they stand in the document.
  form.append(...BUTTONS.map(byName));

  const fields = FIELDS.map(byName);
  const [useN, useLower, useUpper, cancel] = BUTTONS.map(byName);
  // Frequencies take a point, a unit and (the offset) a sign: a phone offers its full keyboard.
  fields.forEach((field) => field.removeAttribute('inputmode'));
  // A screen reader says the result line after each edit.
  byName('lblResult').setAttribute('aria-live', 'polite');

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
      page.setText(name, text);
    }
    useN.disabled = !view.useN;
    useLower.disabled = !view.lower.usable;
    useUpper.disabled = !view.upper.usable;
  }

  fields.forEach((field, i) => {
    field.addEventListener('input', () => show(JSON.parse(dialogRules.edited(i, field.value))));
  });

  // The keyboard goes back to the entry whichever way the dialog closes.
  function close() {
    dialog.close();
    entry.focus();
  }

  // An N the rules let the user take closes the dialog and goes in as typed; 0 is none.
  function take(n) {
    if (n !== 0) {
      close();
      page.perform(rules.nChosen(n));
    }
  }

  useN.addEventListener('click', () => take(dialogRules.useN()));
  useLower.addEventListener('click', () => take(dialogRules.useLower()));
  useUpper.addEventListener('click', () => take(dialogRules.useUpper()));
  cancel.addEventListener('click', () => {
    dialogRules.cancel();
    close();
  });
  // Escape, closed here so that the keyboard can go back to the entry at once.
  dialog.addEventListener('cancel', (event) => {
    event.preventDefault();
    dialogRules.cancel();
    close();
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

  function open() {
    if (document.querySelector('dialog[open]')) {
      return;
    }
    show(JSON.parse(dialogRules.open(rules)));
    dialog.showModal();
    fields[0].focus();
    fields[0].select();
  }

  // The button below the window: a mouse click or a tap leaves the keyboard in the entry until the
  // dialog takes it, as the entry's context menu does in the window.
  const button = byName('nFromFrequency');
  button.addEventListener('mousedown', (event) => event.preventDefault());
  button.addEventListener('click', open);
  // The shortcut's keys never reach the entry, as a window's shortcut's do not.
  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey && event.shiftKey && !event.altKey && event.key.toUpperCase() === 'F') {
      event.preventDefault();
      event.stopPropagation();
      open();
    }
  }, { capture: true });
}
