// The window and its address: an address opens its N in its mode, and once the page is open the
// address keeps up with the window.
import { askedByAddress, keepAddress } from './address.js';

// `page` gives the window `rules`, their effect runner (`perform`), the `entry`, its `options` by
// mode and as a list (`modes`), and what puts a whole N in the entry (`enterN`).
export function windowAddress({ rules, perform, entry, options, modes, enterN }) {
  // A plain visit leaves the address bare until N or the mode changes.
  let keeping = false;

  function keepShown() {
    keepAddress(entry.value, modes.find((option) => option.checked).value);
  }

  // As typing N in that mode would, a refusal's message included: N is put in as it stands and the
  // click on the mode calculates it, so the N on screen before never meets the new mode.
  function open() {
    const { n, mode } = askedByAddress(modes.map((option) => option.value));
    if (mode !== null) {
      if (n !== null) {
        entry.value = n;
        rules.entrySet(n);
      }
      options.get(Number(mode)).checked = true;
      perform(rules.optionClicked(Number(mode)));
    } else if (n !== null) {
      enterN(n);
    }
  }

  // From here on the address follows the window; one it was opened with says what it now shows.
  function startKeeping() {
    keeping = true;
    if (location.hash !== '') {
      keepShown();
    }
  }

  return { open, keepShown, startKeeping, keeping: () => keeping };
}
