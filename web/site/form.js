// A form of the window, the window itself or one of its dialogs, built on the page from its layout
// table as the window builds it: every control named as the table names it, placed and sized in the
// table's pixels, with its caption, colours and font, the names a screen reader gives it, and the
// table's Tab order. On a narrow screen the same controls stand at the places of the table's narrow
// form, one column, with no text smaller than it says.

export const byName = (name) => document.getElementById(name);

// A dialog's controls by name: two dialogs may name a control alike (both have a txtReference and a
// lblResult), so a dialog looks its own up within itself.
export const namedIn = (root) => (name) => root.querySelector(`[id="${name}"]`);

// `least`: the fewest pixels a text is drawn at.
function cssFont(font, least) {
  return `${font.bold ? 'bold' : 'normal'} ${Math.max(font.pixels, least)}px "${font.family}"`;
}

export function place(element, left, top) {
  element.style.left = `${left}px`;
  element.style.top = `${top}px`;
}

// A box or an option: the real input, named as the control, with its caption over it. A box that
// shows a result is a read-only check box no key or click reaches, its caption left out of what a
// screen reader reads: the name the rules give it says more.
function toggle(control, type) {
  const holder = document.createElement('div');
  const caption = document.createElement('label');
  caption.textContent = control.caption;
  if (control.readOnly) {
    const box = document.createElement('span');
    box.id = control.name;
    box.setAttribute('role', 'checkbox');
    box.setAttribute('aria-readonly', 'true');
    box.setAttribute('aria-checked', String(control.checked));
    caption.setAttribute('aria-hidden', 'true');
    holder.append(box, caption);
    return holder;
  }
  const input = document.createElement('input');
  input.type = type;
  input.id = control.name;
  input.checked = control.checked;
  input.disabled = control.disabled;
  if (type === 'radio') {
    input.name = control.container;
  }
  caption.htmlFor = control.name;
  holder.append(input, caption);
  return holder;
}

// A result: an output, named by the rules, that takes no focus. Its changes are not announced as
// they come, a key at a time: the reader reads them when the user goes to them.
function output(control) {
  const shown = document.createElement('output');
  shown.id = control.name;
  shown.textContent = control.caption;
  shown.setAttribute('aria-live', 'off');
  return shown;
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

// Many lines of text, such as a channel list: typed as written, with no spelling marks.
function textArea(control) {
  const area = document.createElement('textarea');
  area.id = control.name;
  area.value = control.caption;
  area.spellcheck = false;
  area.autocomplete = 'off';
  area.wrap = 'off';
  return area;
}

// A drop-down list; its items are the dialog's to give.
function choice(control) {
  const select = document.createElement('select');
  select.id = control.name;
  select.disabled = control.disabled;
  return select;
}

// A table the dialog fills: a box that scrolls, holding the table.
function grid(control) {
  const box = document.createElement('div');
  const table = document.createElement('table');
  table.id = control.name;
  box.append(table);
  return box;
}

function element(control, names) {
  switch (control.kind) {
    case 'textarea':
      return textArea(control);
    case 'choice':
      return choice(control);
    case 'grid':
      return grid(control);
    case 'entry':
      return field(control);
    case 'output':
      return output(control);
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
      if (control.readOnly) {
        return output(control);
      }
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
function ownLying(band, controls, named) {
  const within = (c) => c !== band && c.container === band.container
    && c.left >= band.left && c.top >= band.top
    && c.left + c.width <= band.left + band.width && c.top + c.height <= band.top + band.height;
  const members = controls.filter(within).map((c) => c.name);
  if (members.length > 0) {
    named(band.name).setAttribute('aria-owns', members.join(' '));
  }
}

function style(box, control) {
  box.classList.add('control', control.kind);
  box.classList.toggle('border', control.border);
  box.classList.toggle('wrap', control.wrap);
  // A button centres its caption, as the window's do.
  if (control.kind !== 'button') {
    box.style.textAlign = control.align;
  }
  if (control.background) {
    box.style.backgroundColor = control.background;
  }
  box.classList.toggle('read-only', control.readOnly);
  // The colours the style sheet picks from, as the user and the screen ask (page.css).
  if (control.color) {
    box.classList.add('coloured');
    box.style.color = control.color;
    box.style.setProperty('--marked', control.markedColor);
    box.style.setProperty('--readable', control.readableColor);
    box.style.setProperty('--readable-marked', control.readableMarkedColor);
  }
  // A table's rows that cannot be planned (page.css).
  if (control.unplannedColor) {
    box.style.setProperty('--unplanned', control.unplannedColor);
  }
  if (control.hidden) {
    box.style.visibility = 'hidden';
  }
}

// Absolutely placed, the controls are visited in the order they stand in the document: a control
// that stands before the one Tab visits ahead of it moves to just after that one.
function keepTabOrder(order, named) {
  const box = (name) => named(name).closest('.control');
  order.map(box).reduce((previous, stop) => {
    if (previous.compareDocumentPosition(stop) & Node.DOCUMENT_POSITION_PRECEDING) {
      previous.after(stop);
    }
    return stop;
  });
}

function size(box, { width, height }) {
  box.style.width = `${width}px`;
  box.style.height = `${height}px`;
}

// Every control of the form at its place in the table, or on its narrow form; there a label's one
// line of text stands in the middle of its height, beside the field it names.
export function layOut(form, formTable, narrow) {
  const phone = narrow ? formTable.phone : null;
  const least = phone?.textPixels ?? 0;
  size(form, phone ?? formTable);
  form.style.font = cssFont(formTable.windowFont, least);
  const named = namedIn(form);
  for (const control of formTable.controls) {
    const box = named(control.name).closest('.control');
    const at = phone?.places[control.name] ?? control;
    place(box, at.left, at.top);
    size(box, at);
    box.style.font = cssFont(control.font, least);
    if (control.kind === 'label' && !control.wrap) {
      box.style.lineHeight = phone ? `${at.height}px` : '';
    }
  }
}

// The window, or one of its dialogs, on `form` from its layout table, laid out for a narrow screen
// or not.
export function buildForm(form, formTable, narrow) {
  const names = formTable.accessibleNames;
  const named = namedIn(form);
  for (const control of formTable.controls) {
    const box = element(control, names);
    style(box, control);
    (control.container ? named(control.container) : form).append(box);
  }
  layOut(form, formTable, narrow);
  for (const [name, label] of Object.entries(names)) {
    named(name).setAttribute('aria-label', label);
  }
  formTable.controls.filter((c) => c.kind === 'label' && c.name in names)
    .forEach((band) => ownLying(band, formTable.controls, named));
  keepTabOrder(formTable.tabOrder, named);
}

// A dialog of the window's, built from its layout table with its title above the controls, put in
// `place`, laid out for a narrow screen or not, and answered with; it opens when its module says.
export function buildDialog(formTable, place, narrow) {
  const dialog = document.createElement('dialog');
  dialog.id = formTable.name;
  const title = document.createElement('h1');
  title.id = `${formTable.name}Title`;
  title.textContent = formTable.title;
  dialog.setAttribute('aria-labelledby', title.id);
  const form = document.createElement('div');
  form.className = 'form';
  dialog.append(title, form);
  place.append(dialog);
  buildForm(form, formTable, narrow);
  return dialog;
}

// Only what changed is written, so a key that changes one digit costs one digit's redraw. A dialog
// names its controls within itself (`named`).
export function setText(name, text, named = byName) {
  const node = named(name);
  if (node.textContent !== text) {
    node.textContent = text;
  }
}
