// The texts a user reads, in the user's language, from the window's own translations: the language
// the address asks for, else the browser's first. The window's rules say which translations that
// language looks for; a text none of them translates stays as designed.
import { askedLanguage } from './address.js';
import languages from './strings.js';

// The translations fetched so far, by language tag: a page fetches only its user's language, and
// the dialogs' sentences once a dialog is wanted.
const fetched = {};
const fetchedWording = {};
let sentencesWanted = false;

// The language tag of the translation the user's language gets now; none where it reads the
// designed texts.
function translationTag(corvell) {
  const language = askedLanguage() ?? navigator.languages[0] ?? navigator.language;
  return JSON.parse(corvell.translationsToTry(language)).find((tried) => languages.includes(tried));
}

// The page's wasm files, each of which says the sentences its C++ composes in the translation it
// was last handed: context, designed text and translation, each ended by a NUL.
const speakers = [];
let handed = '';

// Hands a wasm the user's translation now and whenever it changes.
export function speaksTheTranslation(useTranslation) {
  speakers.push(useTranslation);
  useTranslation(handed);
}

function handOver(translated) {
  handed = Object.entries(translated).flatMap(([context, texts]) => Object.entries(texts)
    .map(([text, translation]) => `${context}\0${text}\0${translation}\0`)).join('');
  for (const useTranslation of speakers) {
    useTranslation(handed);
  }
}

// Fetches the translation the user's language gets now, unless it is here already, with the
// dialogs' sentences once they are wanted (`sentences`, as a dialog first opens), and hands it to
// the wasm files; texts are looked up once it has come.
export async function fetchTranslation(corvell, { sentences = false } = {}) {
  sentencesWanted ||= sentences;
  const tag = translationTag(corvell);
  if (tag !== undefined && fetched[tag] === undefined) {
    fetched[tag] = (await import(`./strings_${tag}.js`)).default;
  }
  if (tag !== undefined && sentencesWanted && fetchedWording[tag] === undefined) {
    fetchedWording[tag] = (await import(`./wording_${tag}.js`)).default;
  }
  handOver({ ...translation(corvell), ...fetchedWording[tag] });
}

// The translations the user's language gets now, by context and designed text.
function translation(corvell) {
  return fetched[translationTag(corvell)] ?? {};
}

// The design writes its refusals in Italian.
const DESIGNED_REFUSALS = 'it';

// The language a refusal the rules said is in, for its `lang`: the design's own where no
// translation has its words (`designed`), else the user's translation's.
export function refusalLanguage(corvell, designed) {
  return designed ? DESIGNED_REFUSALS : translationTag(corvell);
}

// The language the page's own texts are in: the translation's, else the design's English.
export function pageLanguage(corvell) {
  return translationTag(corvell) ?? 'en';
}

function lookUp(translated, context, text) {
  return translated[context]?.[text] ?? text;
}

// Looks a text up in the language the address or the browser asks for at that moment.
export function translator(corvell) {
  return (context, text) => lookUp(translation(corvell), context, text);
}

// A form's layout table, from its JSON, as the user reads it: its title, captions, the names a
// screen reader gives its controls, its menu's captions, and its lists' items and its table's
// column titles where it has them.
export function formAsRead(corvell, json) {
  const translated = translation(corvell);
  const form = JSON.parse(json);
  const read = (text) => lookUp(translated, form.context, text);
  form.title = read(form.title);
  for (const item of [...form.controls, ...form.entryMenu ?? []]) {
    item.caption = read(item.caption);
  }
  for (const [control, name] of Object.entries(form.accessibleNames)) {
    form.accessibleNames[control] = read(name);
  }
  // A list's items each in their own context, where one caption means two things.
  for (const [control, items] of Object.entries(form.choices ?? {})) {
    form.choices[control] = items.map(({ caption, context }) => lookUp(translated, context, caption));
  }
  form.columns = form.columns?.map(read);
  return form;
}
