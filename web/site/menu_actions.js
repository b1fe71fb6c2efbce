// The entry's own actions, offered as buttons below the window in the layout's order, each with its
// shortcut. A mouse click or a tap leaves the keyboard in the entry, as the entry's menu does in the
// window, until a dialog takes it; Tab still reaches the buttons.
import { ariaShortcut, pressed } from './shortcut.js';

// `menu`: the layout table's entry menu; `handlers`: what carries out each of its actions, by name.
export function offerActions(menu, handlers) {
  const row = document.querySelector('.actions');
  for (const action of menu) {
    if (!(action.name in handlers)) {
      throw new Error(`nothing carries out the menu action ${action.name}`);
    }
    const button = document.createElement('button');
    button.id = action.name;
    button.type = 'button';
    // A button underlines no letter: the & that marks one in a menu goes.
    button.textContent = action.caption.replace(/&(.)/g, '$1');
    button.setAttribute('aria-keyshortcuts', ariaShortcut(action.shortcut));
    button.title = action.shortcut;
    if (action.opensDialog) {
      button.setAttribute('aria-haspopup', 'dialog');
    }
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', handlers[action.name]);
    row.append(button);
  }
  document.addEventListener('keydown', (event) => {
    const action = menu.find(({ shortcut }) => pressed(event, shortcut));
    if (action) {
      event.preventDefault();
      handlers[action.name]();
    }
  });
}
