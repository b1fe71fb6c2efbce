// The channel plan on the page: the window's dlgPlan, built from its own layout table as the
// window's forms are, beside the window and without holding it up. Every edit goes to the plan's
// rules, compiled from the window's C++ with the console tool's readers and writers, and the view
// they answer with is drawn; a row chosen puts its N in the window's entry as typing it would, and
// a save downloads the very bytes corvell-jam writes.
import { loadDialog } from './dialog_wasm.js';
import { buildDialog, layOut, namedIn, setText } from './form.js';
import { formAsRead, translator } from './language.js';
import { keepLoopField, loopFieldsToTake } from './loop_fields.js';
import { planGrid } from './plan_grid.js';

const encoder = new TextEncoder();

// A download of `bytes` as the file `name`.
function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url));
}

// `page` gives what the window's page has: `corvell`, `rules`, `perform`, `entry`, `narrow()`
// (whether the window is drawn in its narrow form, which the plan then takes too) and `onMode`,
// which calls back with the window's mode as it changes. Answers, once the plan's own compiled
// module is loaded, what opens the plan.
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
    select.addEventListener('change', () => show(JSON.parse(planRules.chosen(c,
      select.selectedIndex))));
    return select;
  });
  const channels = named('txtChannels');
  const flags = table.flags.map(named);
  const translated = translator(corvell);
  const layoutText = (text) => translated('Layout', text);
  // A line of the rules' texts in the user's language, each with what goes in it.
  const worded = (line) => line.map(({ text, args }) => layoutText(text)
    .replace(/%([1-9])/g, (mark, n) => args[n - 1] ?? '')).join('');
  const marks = table.marks.map(layoutText);
  const [saveImage, saveTable, importButton, openImageButton] = ['cmdSaveImage', 'cmdSaveTable',
    'cmdImport', 'cmdOpenImage'].map(named);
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

  function choose(row, column) {
    const chosen = JSON.parse(planRules.rowChosen(row, column >= table.firstTransmitColumn));
    if (chosen !== null) {
      page.perform(rules.nChosen(chosen.n, chosen.mode));
    }
  }
  const grid = planGrid(named('grdPlan'), table.columns, choose, marks);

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
    setText('lblResult', worded(view.result), named);
    // Each save on its own, and why it is off where it is.
    for (const [save, on, why] of [[saveImage, view.saveImage, view.imageOff],
      [saveTable, view.saveTable, view.tableOff]]) {
      save.disabled = !on;
      save.title = on ? '' : worded(why);
    }
  }

  // The field `i` holds `text` from now on, typed or put in; the rules take it as typed.
  function edit(i, text) {
    if (fields[i].value !== text) {
      fields[i].value = text;
    }
    keepLoopField(fields[i].id, text);
    show(JSON.parse(planRules.edited(i, text)));
  }
  fields.forEach((field, i) => {
    field.addEventListener('input', () => edit(i, field.value));
  });
  flags.forEach((flag, f) => {
    flag.addEventListener('change', () => show(JSON.parse(planRules.flagged(f, flag.checked))));
  });

  // A file's text becomes the list, as typing it would, and the saves are named after the file.
  async function importFile(file) {
    edit(fields.indexOf(channels), await file.text());
    planRules.listNamed(file.name);
  }
  const chooser = document.createElement('input');
  chooser.type = 'file';
  chooser.hidden = true;
  chooser.addEventListener('change', () => {
    if (chooser.files.length > 0) {
      importFile(chooser.files[0]).finally(() => {
        chooser.value = '';
      });
    }
  });
  dialog.append(chooser);
  importButton.addEventListener('click', () => chooser.click());
  channels.addEventListener('dragover', (event) => {
    if (event.dataTransfer.types.includes('Files')) {
      event.preventDefault();
    }
  });
  channels.addEventListener('drop', (event) => {
    if (event.dataTransfer.files.length > 0) {
      event.preventDefault();
      importFile(event.dataTransfer.files[0]);
    }
  });

  // Open image…: the rules' effects carried out in order, each box answered before the rest; those
  // after a question only when it is answered Replace.
  const imageChooser = document.createElement('input');
  imageChooser.type = 'file';
  imageChooser.hidden = true;
  dialog.append(imageChooser);

  // One file from the chooser, or null when the user cancels it.
  function chooseFile() {
    return new Promise((resolve) => {
      const chosen = new AbortController();
      const answer = (file) => {
        chosen.abort();
        imageChooser.value = '';
        resolve(file);
      };
      imageChooser.addEventListener('change', () => answer(imageChooser.files[0] ?? null),
        { signal: chosen.signal });
      imageChooser.addEventListener('cancel', () => answer(null), { signal: chosen.signal });
      imageChooser.click();
    });
  }

  // A file for each title, in order. A browser's chooser shows no title, so with two (the J1–J8
  // half, then the J9–J16 half) a box says which before each; nothing once one is cancelled.
  async function chooseImages(titles) {
    const files = [];
    for (const title of titles) {
      if (titles.length > 1
        && !(await page.showBox(table.title, layoutText(title), ['OK', layoutText('Cancel')]))) {
        return null;
      }
      const file = await chooseFile();
      if (file === null) {
        return null;
      }
      files.push(file);
    }
    return files;
  }

  // The files handed to the rules, each its name then its bytes as they are.
  async function imagesChosen(files) {
    for (const file of files) {
      const name = encoder.encode(file.name);
      const content = new Uint8Array(await file.arrayBuffer());
      const both = new Uint8Array(name.length + content.length);
      both.set(name);
      both.set(content, name.length);
      planRules.imageFile(name.length, both);
    }
    return JSON.parse(planRules.imagesChosen());
  }

  async function carryOut(effects) {
    for (const effect of effects) {
      const [text, ...answers] = effect.texts.map(layoutText);
      if (effect.kind === 'chooseImages') {
        const files = await chooseImages(effect.texts);
        if (files !== null) {
          await carryOut(await imagesChosen(files));
        }
      } else if (effect.kind === 'message') {
        await page.showBox(table.title, effect.detail === '' ? text : `${text}\n\n${effect.detail}`);
      } else if (effect.kind === 'ask') {
        if (!(await page.showBox(table.title, text, answers))) {
          return;
        }
      } else if (effect.kind === 'setList') {
        edit(fields.indexOf(channels), effect.detail);
      }
    }
  }
  openImageButton.addEventListener('click', () => {
    page.settle(carryOut(JSON.parse(planRules.openImage())));
  });

  // Image files dropped on the table are opened as the chooser's would be, in the order the drop
  // gives them: one image of whole words, or the J1–J8 half then the J9–J16 half.
  const gridElement = named('grdPlan');
  gridElement.addEventListener('dragover', (event) => {
    if (event.dataTransfer.types.includes('Files')) {
      event.preventDefault();
    }
  });
  gridElement.addEventListener('drop', (event) => {
    const dropped = [...event.dataTransfer.files];
    if (dropped.length === 0) {
      return;
    }
    event.preventDefault();
    const effects = JSON.parse(planRules.openImage());
    const asked = effects[0];
    page.settle(asked.kind === 'chooseImages'
      ? imagesChosen(dropped.slice(0, asked.texts.length)).then(carryOut) : carryOut(effects));
  });

  function save(output) {
    const bytes = planRules.bytes(output);
    if (bytes.length > 0) {
      download(bytes, planRules.fileName(output));
    }
  }
  saveImage.addEventListener('click', () => save(table.outputs.image));
  saveTable.addEventListener('click', () => save(table.outputs.table));

  page.onMode((mode) => {
    if (dialog.open) {
      show(JSON.parse(planRules.modeChanged(mode)));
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

  // The plan takes the form the window has. A screen narrower than the plan as designed that still
  // holds the window shows the plan smaller, as the window is: the page never scrolls sideways,
  // and its table still scrolls within itself.
  function arrange() {
    const narrow = page.narrow();
    const form = dialog.querySelector('.form');
    layOut(form, table, narrow);
    grid.rowsHigh(narrow ? table.phone.touchPixels : undefined);
    dialog.style.zoom = '';
    const room = document.documentElement.clientWidth - 2 * dialog.offsetLeft;
    // A screen wider than the plan as designed gives the table and the list its room, as the
    // window grown does.
    const extra = narrow ? 0 : Math.max(0, Math.floor(room - dialog.offsetWidth));
    if (extra > 0) {
      form.style.width = `${table.width + extra}px`;
      for (const { control, moveRight, wider } of table.growth) {
        const at = table.controls.find((c) => c.name === control);
        const box = named(control).closest('.control');
        box.style.left = `${at.left + moveRight * extra}px`;
        box.style.width = `${at.width + wider * extra}px`;
      }
    }
    dialog.style.zoom = String(Math.min(1, room / dialog.offsetWidth));
  }
  addEventListener('resize', () => dialog.open && arrange());

  // The loop as "N from frequency" last left it.
  function takeLoopFields() {
    for (const [name, text] of loopFieldsToTake((name) => named(name).value)) {
      edit(table.fields.indexOf(name), text);
    }
  }

  return function open() {
    if (!dialog.open) {
      show(JSON.parse(planRules.open(rules.windowMode())));
      takeLoopFields();
      dialog.show();
      arrange();
    }
    fields[0].focus();
  };
}
