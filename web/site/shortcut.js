// A shortcut as the layout writes it, as "Ctrl+Shift+C": the key last, after the modifiers held.

// Whether the key `event` is `shortcut`.
export function pressed(event, shortcut) {
  const keys = shortcut.split('+');
  return event.key.toUpperCase() === keys.at(-1) && event.ctrlKey === keys.includes('Ctrl')
    && event.shiftKey === keys.includes('Shift') && event.altKey === keys.includes('Alt');
}

// The shortcut as a screen reader is told it (aria-keyshortcuts), which spells Control out.
export const ariaShortcut = (shortcut) => shortcut.replace('Ctrl', 'Control');
