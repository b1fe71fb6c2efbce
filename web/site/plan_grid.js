// The channel plan's table on the page: an HTML table with one row per channel, read by a screen
// reader as a grid and worked from the keyboard. Only the rows in view are in the document, so ten
// thousand channels draw as fast as ten; aria-rowcount and each row's aria-rowindex keep the
// table's whole size and every row's place for a screen reader.
// A row's height on the window as designed; the narrow form gives its rows a finger's height.
const designedRowHeight = 18;
// Rows drawn beyond the view on either side, so that a short scroll shows no gap.
const margin = 8;

function cell(kind, text) {
  const node = document.createElement(kind);
  // A name from a file is only ever text.
  node.textContent = text;
  return node;
}

// A spacer that stands for the rows not drawn, out of a screen reader's way.
function spacer() {
  const row = document.createElement('tr');
  row.setAttribute('aria-hidden', 'true');
  row.className = 'spacer';
  return row;
}

// `table` is the layout's grid, inside the box that scrolls; `columns` its titles. `choose(row,
// column)` is called for a row chosen by Return, a double click or a tap. `fates` number what
// becomes of a row as the rules do (planned, refused, a line that does not read), and `marks` are
// the texts a row's problem starts with, by that number, in the user's language.
export function planGrid(table, columns, choose, { fates, marks }) {
  const { refused, unread } = fates;
  const box = table.parentElement;
  let rowHeight = designedRowHeight;
  table.style.setProperty('--row', `${rowHeight}px`);
  table.setAttribute('role', 'grid');
  table.setAttribute('aria-colcount', String(columns.length));
  const head = document.createElement('thead');
  const titles = document.createElement('tr');
  titles.setAttribute('aria-rowindex', '1');
  titles.append(...columns.map((title) => {
    const th = cell('th', title);
    th.scope = 'col';
    return th;
  }));
  head.append(titles);
  const body = document.createElement('tbody');
  const [before, after] = [spacer(), spacer()];
  table.append(head, body);

  // How many rows the plan has, and how to get those from `first` up to `last` (not included).
  let rowCount = 0;
  let rowsAt = () => [];
  // The cell the keyboard is on, which alone Tab reaches (a roving tabindex).
  const current = { row: 0, column: 0 };
  // On paper every row is drawn, as the print style lays the table out whole.
  let printing = false;

  function rowNode(row, r) {
    const tr = document.createElement('tr');
    tr.setAttribute('aria-rowindex', String(r + 2));
    tr.dataset.row = String(r);
    // A row that cannot be planned says so in its last cell, with a mark a screen reader says too,
    // and why, whole (also as its tooltip); a line that does not read says it across its row.
    const problem = row.fate === refused || row.fate === unread;
    const cells = [...row.cells];
    if (problem) {
      cells[cells.length - 1] = `${marks[row.fate]} ${cells[cells.length - 1]}`;
      tr.title = cells[cells.length - 1];
    }
    tr.classList.toggle('problem', problem);
    if (row.fate === unread) {
      cells.splice(1, cells.length - 2);
    }
    cells.forEach((text, c) => {
      const td = cell('td', text);
      td.setAttribute('aria-colindex', String(c + 1));
      // Each row is labelled by its channel, or its line.
      if (c === 0) {
        td.setAttribute('role', 'rowheader');
      }
      td.dataset.column = String(c);
      td.tabIndex = -1;
      tr.append(td);
    });
    if (row.fate === unread) {
      tr.lastChild.colSpan = columns.length - 1;
      tr.lastChild.dataset.column = String(columns.length - 1);
      tr.lastChild.setAttribute('aria-colindex', '2');
    }
    return tr;
  }

  function cellAt(row, column) {
    const tr = body.querySelector(`tr[data-row="${row}"]`);
    return tr && (tr.querySelector(`td[data-column="${column}"]`) ?? tr.lastChild);
  }

  // The rows in view and a margin, between spacers as tall as the rows left out.
  function draw() {
    const headHeight = head.offsetHeight;
    const first = printing ? 0 : Math.max(0, Math.floor((box.scrollTop - headHeight) / rowHeight) - margin);
    const last = printing ? rowCount
      : Math.min(rowCount, first + Math.ceil(box.clientHeight / rowHeight) + 2 * margin);
    before.style.height = `${first * rowHeight}px`;
    after.style.height = `${(rowCount - last) * rowHeight}px`;
    const hadFocus = table.contains(document.activeElement);
    const drawn = rowsAt(first, last).map((row, i) => rowNode(row, first + i));
    // The rows replaced, chromium moves the scroll by what the spacers changed: the view stays
    // where it was asked to be, a jump far down (Ctrl+End, a drag of the scroll bar) included.
    const scrolled = box.scrollTop;
    body.replaceChildren(before, ...drawn, after);
    box.scrollTop = scrolled;
    // Tab reaches the current cell, or the first drawn one while it is scrolled away.
    const stop = cellAt(current.row, current.column) ?? body.querySelector('td');
    if (stop) {
      stop.tabIndex = 0;
      if (hadFocus) {
        stop.focus({ preventScroll: true });
      }
    }
  }

  function moveTo(row, column) {
    current.row = Math.max(0, Math.min(rowCount - 1, row));
    current.column = Math.max(0, Math.min(columns.length - 1, column));
    const top = head.offsetHeight + current.row * rowHeight;
    if (top < box.scrollTop + head.offsetHeight) {
      box.scrollTop = top - head.offsetHeight;
    } else if (top + rowHeight > box.scrollTop + box.clientHeight) {
      box.scrollTop = top + rowHeight - box.clientHeight;
    }
    draw();
    cellAt(current.row, current.column)?.focus({ preventScroll: true });
  }

  const page = () => Math.max(1, Math.floor(box.clientHeight / rowHeight) - 1);
  const moves = {
    ArrowUp: () => [current.row - 1, current.column],
    ArrowDown: () => [current.row + 1, current.column],
    ArrowLeft: () => [current.row, current.column - 1],
    ArrowRight: () => [current.row, current.column + 1],
    PageUp: () => [current.row - page(), current.column],
    PageDown: () => [current.row + page(), current.column],
    Home: (event) => [event.ctrlKey ? 0 : current.row, 0],
    End: (event) => [event.ctrlKey ? rowCount - 1 : current.row, columns.length - 1],
  };

  function chosenCell(target) {
    const td = target.closest('td');
    return td && { row: Number(td.parentElement.dataset.row), column: Number(td.dataset.column) };
  }

  table.addEventListener('keydown', (event) => {
    if (event.key in moves) {
      event.preventDefault();
      moveTo(...moves[event.key](event));
    } else if (event.key === 'Enter' && rowCount > 0) {
      event.preventDefault();
      choose(current.row, current.column);
    }
  });
  table.addEventListener('focusin', (event) => {
    const at = chosenCell(event.target);
    if (at && (at.row !== current.row || at.column !== current.column)) {
      body.querySelectorAll('td[tabindex="0"]').forEach((td) => { td.tabIndex = -1; });
      event.target.tabIndex = 0;
      Object.assign(current, at);
    }
  });
  const chooseAt = (event) => {
    const at = chosenCell(event.target);
    if (at) {
      choose(at.row, at.column);
    }
  };
  table.addEventListener('dblclick', chooseAt);
  // A finger has no double click: a tap chooses.
  table.addEventListener('click', (event) => {
    if (event.pointerType === 'touch') {
      chooseAt(event);
    }
  });
  box.addEventListener('scroll', draw, { passive: true });
  // A print from the browser's menu says so with beforeprint; a page asked for paper by other
  // means (a print preview's media) with the print media query alone.
  const paper = matchMedia('print');
  const drawFor = (onPaper) => {
    if (printing !== onPaper) {
      printing = onPaper;
      draw();
    }
  };
  paper.addEventListener('change', () => drawFor(paper.matches));
  addEventListener('beforeprint', () => drawFor(true));
  addEventListener('afterprint', () => drawFor(paper.matches));

  return {
    // The plan's `count` rows, as the rules give them: `at(first, last)` answers with those
    // from `first` up to `last` (not included), and only those in view are asked for.
    show(count, at) {
      rowCount = count;
      rowsAt = at;
      table.setAttribute('aria-rowcount', String(rowCount + 1));
      current.row = Math.min(current.row, Math.max(0, rowCount - 1));
      draw();
    },
    // Rows `height` pixels high, or as designed.
    rowsHigh(height = designedRowHeight) {
      if (height !== rowHeight) {
        rowHeight = height;
        table.style.setProperty('--row', `${rowHeight}px`);
        draw();
      }
    },
  };
}
