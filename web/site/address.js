// The address keeps the N and the mode on screen, as #n=8479&mode=10, so that a link or a bookmark
// opens the same wiring. It is replaced, not added to, so Back still leaves the page. A language it
// names, as #lang=en, is kept with them.
const readableN = /^[0-9]+$/;
const readableLanguage = /^[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*$/;

function addressParts() {
  return new URLSearchParams(location.hash.slice(1));
}

// The address for `n` in `mode`; an N that is no number is left out.
export function keepAddress(n, mode) {
  const kept = new URLSearchParams();
  if (readableN.test(n)) {
    kept.set('n', n);
  }
  kept.set('mode', mode);
  const language = askedLanguage();
  if (language !== null) {
    kept.set('lang', language);
  }
  const address = `#${kept}`;
  if (location.hash !== address) {
    history.replaceState(null, '', address);
  }
}

// What the address asks for: `n` where it is a number, `mode` where it is one of `modes`; null for
// a part that is neither, which is left out.
export function askedByAddress(modes) {
  const asked = addressParts();
  const n = asked.get('n');
  const mode = asked.get('mode');
  return {
    n: n !== null && readableN.test(n) ? n : null,
    mode: modes.includes(mode) ? mode : null,
  };
}

// The language the address asks the page's texts in, such as `it` or `en`; null when it names none.
export function askedLanguage() {
  const language = addressParts().get('lang');
  return language !== null && readableLanguage.test(language) ? language : null;
}
