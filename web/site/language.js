// The texts a user reads, in the user's language, from the window's own translations: the language
// the address asks for, else the browser's first. The window's rules say which translations that
// language looks for; a text none of them translates stays as designed.
import { askedLanguage } from './address.js';
import strings from './strings.js';

export function translator(corvell) {
  return (context, text) => {
    const language = askedLanguage() ?? navigator.languages[0] ?? navigator.language;
    const tries = JSON.parse(corvell.translationsToTry(language));
    const translation = tries.map((tried) => strings[tried]).find(Boolean) ?? {};
    return translation[context]?.[text] ?? text;
  };
}
