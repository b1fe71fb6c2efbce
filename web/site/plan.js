// The channel plan on the page: the window's dlgPlan, built from its own layout table as the
// window's forms are, beside the window and without holding it up. Every edit goes to the plan's
// rules, compiled from the window's C++ with the console tool's readers and writers, and the view
// they answer with, said in the user's language, is drawn; a row chosen puts its N in the window's
// entry as typing it would. This file builds the plan and draws its view; the modules it imports
// import a list, open an image, save and lay the plan out.
import { loadDialog } from './dialog_wasm.js';
import { buildDialog, namedIn, setText } from './form.js';
import { forgetFields, keepField, keptFields } from './kept_fields.js';
import { formAsRead, speaksTheTranslation, translator } from './language.js';
import { keepLoopField, loopFieldsToTake } from './loop_fields.js';
import { planGrid } from './plan_grid.js';
import { offerImages } from './plan_image.js';
import { offerImport } from './plan_import.js';
import { planLayout } from './plan_layout.js';
import { offerSaves } from './plan_saves.js';

// `page` gives what the window's page has: `corvell`, `rules`, `perform`, `entry`, `narrow()`
// (whether the window is drawn in its narrow form, which the plan then takes too), `showBox`,
// `settle` and `onMode`, which calls back with the window's mode as it changes. Answers, once the
// plan's own compiled module is loaded, what opens the plan.
export async function planDialog(page) {
  const { corvell, rules, entry } = page;
  const compiled = await loadDialog('plan');
  const table = formAsRead(corvell, compiled.table());
  const planRules = new compiled.Dialog();

  // Below the window on the page, at its own scale.
  const dialog = buildDialog(table, document.body, page.narrow());
  const named = namedIn(dialog);

  // In the order the rules number them.
  const fields = table.fields.map(named);
  const choices = Object.entries(table.choices).map(([name, items], c) => {
    const select = named(name);
    select.append(...items.map((caption) => new Option(caption)));
    select.addEventListener('change', () => choose(c, select.selectedIndex));
    return select;
  });
  const channels = named('txtChannels');
  const flags = table.flags.map(named);
  const translated = translator(corvell);
  const layoutText = (text) => translated('Layout', text);
  const [saveImage, saveTable] = ['cmdSaveImage', 'cmdSaveTable'].map(named);
  // Frequencies take a point, a unit and a sign: a phone offers its full keyboard.
  fields.forEach((field) => field.removeAttribute('inputmode'));
  // A screen reader says the result line after each edit.
  named('lblResult').setAttribute('aria-live', 'polite');
  // Each setting's control holds the console tool's option it stands for, out of its caption's
  // way: in its tooltip (a check box's over its caption too), and after its name for a screen
  // reader.
  Object.entries(table.options).forEach(([name, option]) => {
    const control = named(name);
    (control.type === 'checkbox' ? control.parentElement : control).title = option;
    control.setAttribute('aria-description', option);
  });

  // Each choice, box and field as the user sets it, kept for the next visit.
  function choose(c, item) {
    choices[c].selectedIndex = item;
    keepField('plan', choices[c].id, item);
    show(JSON.parse(planRules.chosen(c, item)));
  }
  function flag(f, on) {
    flags[f].checked = on;
    keepField('plan', flags[f].id, on);
    show(JSON.parse(planRules.flagged(f, on)));
  }

  function chooseRow(row, column) {
    const chosen = JSON.parse(planRules.rowChosen(row, column >= table.firstTransmitColumn));
    if (chosen !== null) {
      page.perform(rules.nChosen(chosen.n, chosen.mode));
    }
  }
  const grid = planGrid(named('grdPlan'), table.columns, chooseRow,
    { fates: table.fates, marks: table.marks.map(layoutText) });

  // A field's text comes only when the field does not hold it already (null otherwise): a long
  // list is not sent back at every edit of it.
  function show(view) {
    view.fields.forEach((text, i) => {
      if (text !== null && fields[i].value !== text) {
        fields[i].value = text;
      }
    });
    view.choices.forEach((item, c) => {
      choices[c].selectedIndex = item;
    });
    view.flags.forEach((on, f) => {
      flags[f].checked = on;
    });
    grid.show(view.rowCount, (first, last) => JSON.parse(planRules.rows(first, last)));
    setText('lblResult', view.result, named);
    // Each save on its own, and why it is off where it is.
    for (const [save, on, why] of [[saveImage, view.saveImage, view.imageOff],
      [saveTable, view.saveTable, view.tableOff]]) {
      save.disabled = !on;
      save.title = on ? '' : why;
    }
  }

  // The field `i` holds `text` from now on, typed or put in; the rules take it as typed.
  function edit(i, text) {
    if (fields[i].value !== text) {
      fields[i].value = text;
    }
    keepLoopField(fields[i].id, text);
    keepField('plan', fields[i].id, text);
    show(JSON.parse(planRules.edited(i, text)));
  }
  fields.forEach((field, i) => {
    field.addEventListener('input', () => edit(i, field.value));
  });
  flags.forEach((box, f) => {
    box.addEventListener('change', () => flag(f, box.checked));
  });
  const setList = (text) => edit(fields.indexOf(channels), text);

  offerImport({
    page, dialog, title: table.title, rules: planRules, channels, button: named('cmdImport'), setList,
  });
  offerImages({
    page, dialog, title: table.title, rules: planRules, button: named('cmdOpenImage'),
    grid: named('grdPlan'), setList, cancel: () => layoutText('Cancel'),
  });
  offerSaves(planRules, [[saveImage, table.outputs.image], [saveTable, table.outputs.table]]);
  const arrange = planLayout({ page, dialog, table, named, grid });

  // Below the plan, the page's own way to forget every dialog's kept fields.
  const forget = document.createElement('button');
  forget.type = 'button';
  forget.id = 'forgetFields';
  forget.className = 'forget';
  forget.addEventListener('click', forgetFields);
  dialog.append(forget);

  page.onMode((mode) => {
    if (dialog.open) {
      show(JSON.parse(planRules.modeChanged(mode)));
    }
  });
  // Another language: the rules say what the plan shows again, in it, once its wasm has it.
  speaksTheTranslation(() => {
    forget.textContent = layoutText(page.forgetKeptFields);
    if (dialog.open) {
      show(JSON.parse(planRules.languageChanged()));
    }
  });

  // Escape closes the plan and gives the keyboard back to the entry.
  dialog.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      dialog.close();
      entry.focus();
    }
  });

  // What the plan held at the last visit, as the user set it then.
  function takeKeptFields() {
    for (const [name, value] of Object.entries(keptFields('plan'))) {
      if (table.fields.includes(name)) {
        edit(table.fields.indexOf(name), value);
      } else if (name in table.choices) {
        choose(Object.keys(table.choices).indexOf(name), value);
      } else if (table.flags.includes(name)) {
        flag(table.flags.indexOf(name), value);
      }
    }
  }
  // The loop as "N from frequency" last left it.
  function takeLoopFields() {
    for (const [name, text] of loopFieldsToTake((name) => named(name).value)) {
      edit(table.fields.indexOf(name), text);
    }
  }

  let firstOpening = true;
  return function open() {
    if (!dialog.open) {
      show(JSON.parse(planRules.open(rules.windowMode())));
      if (firstOpening) {
        takeKeptFields();
        firstOpening = false;
      }
      takeLoopFields();
      dialog.show();
      arrange();
    }
    // The plan stands below the window on the page: it comes into view, as little scrolled as
    // that takes (its top first where it is taller than the screen); the window is a scroll back.
    dialog.scrollIntoView({ block: 'nearest' });
    fields[0].focus({ preventScroll: true });
  };
}
