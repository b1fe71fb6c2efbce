// The page in Debian's chromium, driven as a user drives it: keys, clicks, taps, pastes, drops, the
// message boxes' OK, its address and its clipboard. The page is served from its build folder by a
// server the tests start here.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, afterEach, before, test } from 'node:test';
import { promisify } from 'node:util';

import { keptForTheDialogs as dialogFilesOf, launchChromium, serve, watchFirstVisit } from './harness.mjs';

const site = process.env.CORVELL_SITE;
const screenshot = process.env.CORVELL_SCREENSHOT;
assert.ok(site, 'CORVELL_SITE must name the built page folder');

const ENTRY = '#txtDivideByN';
// The refusals as an Italian reader sees them, the design's own texts, as a reader of a language
// with a translation does, and as every other reader does, in English.
const REFUSALS = {
  designed: {
    OVER_15999: { title: 'Overflow', text: 'Max. divisione = 15999' },
    OVER_9999: { title: 'Overflow', text: 'Max. divisione = 9999\r\ncon MODE = 5 oppure 10' },
    NO_DIVISOR: { title: 'Errore Divide-By-N', text: 'Inserire il valore del divisore' },
    MODE_ERROR: { title: 'Errore MODE', text: 'Errore dati MODE' },
  },
  english: {
    OVER_15999: { title: 'N too large', text: 'N can be 15999 at most' },
    OVER_9999: { title: 'N too large', text: 'N can be 9999 at most\r\nin mode 5 or 10' },
    NO_DIVISOR: { title: 'No divisor N', text: 'Type the divisor N' },
    MODE_ERROR: { title: 'No such mode', text: 'Set Ka, Kb and Kc to one of the chip\'s modes' },
  },
  german: {
    OVER_15999: { title: 'N zu groß', text: 'N darf höchstens 15999 sein' },
    OVER_9999: { title: 'N zu groß', text: 'N darf höchstens 9999 sein\r\nin Modus 5 oder 10' },
    NO_DIVISOR: { title: 'Kein Teiler N', text: 'Teiler N eingeben' },
    MODE_ERROR: { title: 'Kein solcher Modus', text: 'Ka, Kb und Kc auf einen der Modi des Bausteins stellen' },
  },
  french: {
    OVER_15999: { title: 'N trop grand', text: 'N vaut au plus 15999' },
    OVER_9999: { title: 'N trop grand', text: 'N vaut au plus 9999\r\nen mode 5 ou 10' },
    NO_DIVISOR: { title: 'Aucun diviseur N', text: 'Saisissez le diviseur N' },
    MODE_ERROR: { title: 'Mode inexistant', text: 'Réglez Ka, Kb et Kc sur l\'un des modes du circuit' },
  },
  spanish: {
    OVER_15999: { title: 'N demasiado grande', text: 'N puede ser como máximo 15999' },
    OVER_9999: { title: 'N demasiado grande', text: 'N puede ser como máximo 9999\r\nen modo 5 o 10' },
    NO_DIVISOR: { title: 'Falta el divisor N', text: 'Escriba el divisor N' },
    MODE_ERROR: { title: 'Modo inexistente', text: 'Ponga Ka, Kb y Kc en uno de los modos del circuito' },
  },
};
// The rest of what each reader reads: the language of the page's own texts and of its refusals, as
// their `lang` says, and a caption of the window's form.
const READS = {
  designed: { page: 'en', refusals: 'it', caption: 'Reminder value (1st sec.):' },
  english: { page: 'en', refusals: 'en', caption: 'Reminder value (1st sec.):' },
  german: { page: 'de', refusals: 'de', caption: 'Restwert (1. Stufe):' },
  french: { page: 'fr', refusals: 'fr', caption: 'Reste (1er étage)\u00a0:' },
  spanish: { page: 'es', refusals: 'es', caption: 'Resto (1.ª etapa):' },
};
// The browser's language every page opens in, unless a test says otherwise: the suite runs once in
// Italian and once in English.
const LOCALE = process.env.CORVELL_PAGE_LOCALE ?? 'it-IT';
const { OVER_15999, OVER_9999, NO_DIVISOR, MODE_ERROR } =
  REFUSALS[LOCALE.startsWith('it') ? 'designed' : 'english'];
const CLIPBOARD = { permissions: ['clipboard-read', 'clipboard-write'] };

let server;
let browser;
const requested = [];
// What the pages of the test under way said on their consoles, printed when it fails.
const consoleLines = [];
// Lines of console kept back for a failing test's evidence.
const CONSOLE_LINES = 60;

before(async () => {
  server = await serve(site);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

// A failing test (or one of its cases) shows why, before its page closes: the page's console and
// the server's last requests.
afterEach((t) => {
  if (!t.passed) {
    console.log([`Evidence for "${t.name}": the page's console`, ...consoleLines.slice(-CONSOLE_LINES),
      'The HTTP server\'s log', server.log()].join('\n'));
  }
});

// A fresh page in its own context, opened at the address `hash` gives: `options` for the context,
// `inBrowser` when not the tests' browser, `prepare` to watch the context before the page opens.
// It fails the test on any script error but those `expected` matches, as a load refused offline.
// Every request any page or its service worker makes is kept for the last test.
async function openPage(t, { options = {}, inBrowser = browser, hash = '', prepare, expected = null } = {}) {
  const context = await inBrowser.newContext({ serviceWorkers: 'block', locale: LOCALE, ...options });
  context.on('request', (request) => requested.push(request.url()));
  context.setDefaultTimeout(15000);
  await prepare?.(context);
  // Counts every message box the page raises, from its start, to prove none comes back after its OK.
  await context.addInitScript(() => {
    window.messagesShown = 0;
    new MutationObserver((changes) => {
      const opened = changes.filter((change) => change.target.id === 'message' && change.target.open);
      window.messagesShown += opened.length;
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['open'] });
  });
  const page = await context.newPage();
  const errors = [];
  consoleLines.length = 0;
  page.on('pageerror', (error) => {
    errors.push(error.message);
    consoleLines.push(`pageerror: ${error.message}`);
  });
  page.on('console', (message) => {
    consoleLines.push(`${message.type()}: ${message.text()}`);
    if (message.type() === 'error' && !expected?.test(message.text())) {
      errors.push(message.text());
    }
  });
  t.after(async () => {
    await context.close();
    assert.deepEqual(errors, [], 'the page reported errors');
  });
  await page.goto(server.url + hash);
  await page.waitForSelector('html[data-ready]');
  return page;
}

// Waits until the page has carried out every effect of the last action, or shows a message that
// holds the rest back: the effects after a message come with its close event, a task after its OK.
function settled(page) {
  return page.waitForFunction(() => document.documentElement.hasAttribute('data-settled')
    || document.getElementById('message').open);
}

async function outputs(page) {
  await settled(page);
  return page.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    return {
      entry: byId('txtDivideByN').value,
      mode: document.querySelector('input[type=radio]:checked')?.id,
      mode1: byId('lblMode1').textContent,
      k: [1, 2, 3].map((i) => byId(`ckK_${i}`).checked),
      kLabels: [1, 2, 3].map((i) => byId(`lblK_${i}`).textContent),
      preset: byId('txtPreset').value,
      remainder: byId('txtReminder').value,
      digits: [1, 2, 3, 4, 5].map((s) => byId(`lblSec${s}`).textContent),
      high: Array.from({ length: 16 }, (_, j) => j + 1)
        .filter((j) => byId(`ckJ_${j}`).getAttribute('aria-checked') === 'true'),
      focus: document.activeElement.id,
    };
  });
}

// Selected without a key: every key released in the entry calculates, and an empty entry would
// answer Control+A with a message.
async function typeN(page, text) {
  await page.locator(ENTRY).selectText();
  if (text === '') {
    await page.keyboard.press('Backspace');
  } else {
    await page.keyboard.type(text);
  }
}

// Answers the message box on screen with Return, after checking what it says.
async function answerMessage(page, expected) {
  await page.waitForSelector('dialog#message[open]');
  const shown = await page.evaluate(() => {
    const dialog = document.getElementById('message');
    return {
      modal: dialog.matches(':modal'),
      title: dialog.querySelector('h1').textContent,
      text: dialog.querySelector('p').textContent,
      lines: Math.round(dialog.querySelector('p').getBoundingClientRect().height
        / parseFloat(getComputedStyle(dialog.querySelector('p')).lineHeight)),
      buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent),
      focus: document.activeElement.textContent,
    };
  });
  assert.deepEqual(shown, {
    modal: true, ...expected, lines: expected.text.split('\r\n').length, buttons: ['OK'], focus: 'OK',
  });
  const shownBefore = await page.evaluate(() => window.messagesShown);
  await page.keyboard.press('Enter');
  // Closed, or already showing the next message; what follows the box comes with its close event.
  await page.waitForFunction((count) => !document.getElementById('message').open
    || window.messagesShown > count, shownBefore);
  await settled(page);
}

// The Return's release has reached the page by the time its press is done, so a message it raised
// again would be open by now.
async function messagesShown(page) {
  await settled(page);
  return page.evaluate(() => window.messagesShown);
}

// Every control Tab reaches shows where the keyboard is with a ring of its own (or its caption's,
// for the check boxes and options drawn as pictures), two pixels wide at least.
test('every control the keyboard reaches shows a focus ring', async (t) => {
  const page = await openPage(t);
  await settled(page);
  const ringOf = () => page.evaluate(() => {
    const focused = document.activeElement;
    const drawn = focused.matches('.checkbox input, .option input') ? focused.nextElementSibling : focused;
    const style = getComputedStyle(drawn);
    return { id: focused.id, kind: focused.className || focused.tagName,
      ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
  });
  const seen = [];
  for (let i = 0; i < 40; ++i) {
    const at = await ringOf();
    if (at.kind === 'BODY' || seen.some((s) => s.id === at.id)) {
      break;
    }
    seen.push(at);
    await page.keyboard.press('Tab');
  }
  const kinds = new Set(seen.map((s) => s.kind.split(' ')[0]));
  assert.ok(kinds.size >= 3, `the controls Tab reached: ${JSON.stringify(seen)}`);
  assert.deepEqual(seen.filter((s) => !s.ring), [], 'without a ring');
});

test('start-up shows the wiring of 1000 in mode 2, focus in the entry', async (t) => {
  const page = await openPage(t);
  assert.equal(await page.title(), 'Corvell settings v. 1.0');
  assert.deepEqual(await outputs(page), {
    entry: '1000',
    mode: 'Opt_2',
    mode1: '2',
    k: [true, true, true],
    kLabels: ['1', '1', '1'],
    preset: '500',
    remainder: '0',
    digits: ['0', '0', '0', '5', '0'],
    high: [13, 15],
    focus: 'txtDivideByN',
  });
  const names = await page.evaluate(() => ['txtPreset', 'lblSec1', 'ckJ_13', 'txtDivideByN', 'Opt_10']
    .map((id) => document.getElementById(id).getAttribute('aria-label')));
  assert.deepEqual(names, ['Preset value: 500', '1st section digit: 0',
    'J13, pin 10, 4th section bit 0: high level', 'Divide by N', 'Mode 10']);
  // The entry's own actions, below the window, each with its shortcut.
  const actions = await page.evaluate(() => [...document.querySelectorAll('.actions > *')].map((b) => ({
    id: b.id, caption: b.textContent, disabled: b.disabled, keys: b.getAttribute('aria-keyshortcuts'),
    title: b.title, popup: b.getAttribute('aria-haspopup'),
  })));
  assert.deepEqual(actions, [
    { id: 'copyWiring', caption: 'Copy wiring', disabled: false, keys: 'Control+Shift+C', title: 'Ctrl+Shift+C',
      popup: null },
    { id: 'nFromFrequency', caption: 'N from frequency…', disabled: false, keys: 'Control+Shift+F',
      title: 'Ctrl+Shift+F', popup: 'dialog' },
    { id: 'channelPlan', caption: 'Channel plan…', disabled: false, keys: 'Control+Shift+L',
      title: 'Ctrl+Shift+L', popup: 'dialog' },
  ]);
  if (screenshot) {
    await page.evaluate(() => document.fonts.ready);
    await page.locator('#sheet').screenshot({ path: screenshot });
  }
});

test('8479 in mode 10 gives preset 847 and remainder 9', async (t) => {
  const page = await openPage(t);
  await page.click('#Opt_10');
  await typeN(page, '8479');
  const shown = await outputs(page);
  assert.deepEqual([shown.mode1, shown.k, shown.preset, shown.remainder, shown.digits, shown.focus],
    ['10', [true, true, false], '847', '9', ['9', '7', '4', '8', '0'], 'txtDivideByN']);
});

test('refusals: their messages, in order, and the entry cut back', async (t) => {
  const cases = [
    { mode: 2, typed: '', messages: [NO_DIVISOR], entry: '' },
    { mode: 2, typed: '12a', messages: [NO_DIVISOR], entry: '12a' },
    { mode: 2, typed: '16000', messages: [OVER_15999], entry: '15999', preset: '7999' },
    { mode: 4, typed: '99999', messages: [OVER_15999], entry: '15999', preset: '3999' },
    { mode: 5, typed: '10000', messages: [OVER_9999], entry: '9999', preset: '1999' },
    { mode: 5, typed: '20000', messages: [OVER_15999, OVER_9999], entry: '9999', preset: '1999' },
    { mode: 10, typed: '20000', messages: [OVER_15999, OVER_9999], entry: '9999', preset: '999' },
  ];
  const page = await openPage(t);
  for (const c of cases) {
    await t.test(`${JSON.stringify(c.typed)} in mode ${c.mode}`, async () => {
      await typeN(page, '1000');
      await page.click(`#Opt_${c.mode}`);
      const before = await page.evaluate(() => window.messagesShown);
      await typeN(page, c.typed);
      for (const message of c.messages) {
        await answerMessage(page, message);
      }
      assert.equal(await messagesShown(page) - before, c.messages.length);
      const shown = await outputs(page);
      assert.equal(shown.entry, c.entry);
      assert.equal(shown.focus, 'txtDivideByN');
      if (c.preset) {
        assert.equal(shown.preset, c.preset);
      }
    });
  }
});

test('refusals and captions in the browser\'s language, or in the one the address names, which it keeps', async (t) => {
  const cases = [
    { locale: 'it-IT', hash: '', reads: 'designed' },
    { locale: 'en-US', hash: '', reads: 'english' },
    { locale: 'de-DE', hash: '', reads: 'german' },
    { locale: 'fr-FR', hash: '', reads: 'french' },
    { locale: 'es-ES', hash: '', reads: 'spanish' },
    { locale: 'pt-BR', hash: '', reads: 'english' },
    { locale: 'de-DE', hash: '#lang=it', reads: 'designed' },
    { locale: 'it-IT', hash: '#lang=en', reads: 'english' },
    { locale: 'en-US', hash: '#n=100&mode=10&lang=it', reads: 'designed' },
    { locale: 'it-IT', hash: '#lang=de', reads: 'german' },
    { locale: 'en-US', hash: '#lang=fr', reads: 'french' },
    { locale: 'de-DE', hash: '#n=100&mode=10&lang=es', reads: 'spanish' },
  ];
  for (const c of cases) {
    await t.test(`${c.locale} ${c.hash}`, async (t2) => {
      const page = await openPage(t2, { options: { locale: c.locale }, hash: c.hash });
      const refusals = REFUSALS[c.reads];
      const reads = READS[c.reads];
      assert.equal(await page.textContent('#lblReminder'), reads.caption);
      await typeN(page, '');
      // The page's captions are in its language, as designed or translated; a refusal says which
      // language it is in.
      await page.waitForSelector('dialog#message[open]');
      assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.getElementById('message').lang]),
        [reads.page, reads.refusals]);
      await answerMessage(page, refusals.NO_DIVISOR);
      await typeN(page, '1000');
      await page.click('#Opt_8');
      await page.click('#ckK_3');
      await answerMessage(page, refusals.MODE_ERROR);
      await page.click('#Opt_5');
      await typeN(page, '20000');
      await answerMessage(page, refusals.OVER_15999);
      await answerMessage(page, refusals.OVER_9999);
      const language = new URLSearchParams(c.hash.slice(1)).get('lang');
      const kept = new URLSearchParams((await page.evaluate(() => location.hash)).slice(1));
      assert.equal(kept.get('lang'), language, `the address ${kept} keeps the language it named`);
    });
  }
});

// A module served in place of a built one, answering `value`.
const serveModule = (value) => (route) => route.fulfill({
  contentType: 'text/javascript', body: `export default ${JSON.stringify(value)};`,
});

test('a translation of the captions changes them on the page, for its own language only', async (t) => {
  // A German translation served in place of the built one: the captions of the window, its title,
  // a name a screen reader gives, a menu action, the dialog's title and buttons, and the plan's
  // list items and column titles; and the sentences the window's and the dialog's C++ compose.
  const german = {
    Layout: {
      'Corvell settings v. 1.0': 'Corvell-Einstellungen',
      'Divide by N:': 'Teilen durch N:',
      'Mode 2': 'Modus 2',
      'N from &frequency…': 'N aus &Frequenz…',
      'N from frequency': 'N aus Frequenz',
      Cancel: 'Abbrechen',
      Binary: 'Binärdatei',
      'RX N': 'EM-N',
    },
    // The addressing's "Binary" is not the image format's.
    Addressing: { Binary: 'Binär' },
    ReadOut: { 'Preset value: %1': '%1 voreingestellt' },
  };
  // The dialogs' sentences, fetched when a dialog first opens.
  const germanWording = { Wording: { 'Type the channel frequency': 'Kanalfrequenz eingeben' } };
  const serveGerman = (context) => Promise.all([context.route('**/strings.js', serveModule(['de'])),
    context.route('**/strings_de.js', serveModule(german)),
    context.route('**/wording_de.js', serveModule(germanWording))]);
  const cases = [
    { locale: 'de-DE', shown: ['Corvell-Einstellungen', 'Teilen durch N:', 'Modus 2', 'N aus Frequenz…',
      'N aus Frequenz', 'Abbrechen', 'Binärdatei', 'Binär', 'EM-N', '500 voreingestellt',
      'Kanalfrequenz eingeben'] },
    { locale: 'it-IT', shown: ['Corvell settings v. 1.0', 'Divide by N:', 'Mode 2', 'N from frequency…',
      'N from frequency', 'Cancel', 'Binary', 'Binary', 'RX N', 'Preset value: 500',
      'Type the channel frequency'] },
  ];
  for (const c of cases) {
    await t.test(c.locale, async (t2) => {
      const page = await openPage(t2, { options: { locale: c.locale }, prepare: serveGerman });
      // The dialog is built when it is first opened.
      await openFrequencyDialog(page, 'button');
      const result = await page.textContent('#dlgFrequency #lblResult');
      await page.click('#cmdCancel');
      await openPlan(page, 'button');
      const shown = await page.evaluate(() => {
        const byId = (id) => document.getElementById(id);
        const plan = (selector) => document.querySelector(`#dlgPlan ${selector}`).textContent;
        return [document.title, byId('lblDivideBy').textContent, byId('Opt_2').getAttribute('aria-label'),
          byId('nFromFrequency').textContent, byId('dlgFrequencyTitle').textContent, byId('cmdCancel').textContent,
          plan('#cboFormat option:nth-child(3)'), plan('#cboAddress option:nth-child(1)'), plan('#grdPlan th:nth-child(4)'),
          byId('txtPreset').getAttribute('aria-label')];
      });
      assert.deepEqual([...shown, result], c.shown);
    });
  }
});

// The plan's result line is said by its rules: when the address names another language they are
// asked again, and the open plan says it in that one, the plan's own words and the dialogs'
// sentences alike.
test('the open plan says its result line again in the language the address names', async (t) => {
  const serveGerman = (context) => Promise.all([context.route('**/strings.js', serveModule(['de'])),
    context.route('**/strings_de.js', serveModule({
      Layout: { 'Type, paste or import the channel list': 'Kanalliste eingeben, einfügen oder importieren' },
    })),
    context.route('**/wording_de.js', serveModule({
      Wording: { 'Type the reference, the frequency the loop compares at': 'Referenz eingeben' },
    }))]);
  const page = await openPage(t, { options: { locale: 'it-IT' }, prepare: serveGerman });
  const resultReads = (text) => page.waitForFunction((expected) => document
    .querySelector('#dlgPlan #lblResult').textContent === expected, text);
  await openPlan(page, 'button');
  await resultReads('Type the reference, the frequency the loop compares at');
  await page.evaluate(() => { location.hash = '#lang=de'; });
  await resultReads('Referenz eingeben');
  await fillPlan(page, { txtReference: '12.5k' });
  await resultReads('Kanalliste eingeben, einfügen oder importieren');
  await page.evaluate(() => { location.hash = '#lang=it'; });
  await resultReads('Type, paste or import the channel list');
});

test('a K box click: a mode the chip has is taken, a code it lacks is refused', async (t) => {
  const cases = [
    { mode: 2, box: 3, messages: [], k: [true, true, false], option: 'Opt_10' },
    { mode: 10, box: 1, messages: [MODE_ERROR], k: [true, true, false], option: 'Opt_10' },
    { mode: 2, box: 1, messages: [], k: [false, true, true], option: 'Opt_4' },
  ];
  const page = await openPage(t);
  for (const c of cases) {
    await t.test(`K${'abc'[c.box - 1]} in mode ${c.mode}`, async () => {
      await page.click(`#Opt_${c.mode}`);
      await page.click(`#ckK_${c.box}`);
      for (const message of c.messages) {
        await answerMessage(page, message);
      }
      const shown = await outputs(page);
      assert.deepEqual([shown.k, shown.kLabels, shown.mode, shown.focus],
        [c.k, c.k.map((high) => (high ? '1' : '0')), c.option, 'txtDivideByN']);
    });
  }
});

test('Return closes a message for good, and keys reach the entry again', async (t) => {
  const page = await openPage(t);
  await typeN(page, '');
  await answerMessage(page, NO_DIVISOR);
  assert.equal(await messagesShown(page), 1);
  await page.keyboard.type('5');
  const shown = await outputs(page);
  assert.deepEqual([shown.entry, shown.preset, shown.remainder], ['5', '2', '1']);
});

// However a message closes, the keyboard is back in the entry and the next key types there: the
// same box does not come back. A tap needs a touch screen.
test('a message closed in any way gives the next key to the entry', async (t) => {
  const ways = [
    { name: 'a click on OK', close: (page) => page.click('#messageOk') },
    { name: 'a tap on OK', touch: true, close: (page) => page.tap('#messageOk') },
    { name: 'Enter', close: (page) => page.keyboard.press('Enter') },
    { name: 'Space', close: (page) => page.keyboard.press('Space') },
    { name: 'Escape', close: (page) => page.keyboard.press('Escape') },
  ];
  for (const way of ways) {
    await t.test(way.name, async (t) => {
      const page = await openPage(t, { options: { hasTouch: way.touch === true } });
      await typeN(page, '');
      await page.waitForSelector('dialog#message[open]');
      await way.close(page);
      await page.waitForFunction(() => !document.getElementById('message').open);
      await settled(page);
      await page.keyboard.type('5');
      const shown = await outputs(page);
      assert.deepEqual([shown.entry, shown.preset, shown.remainder, shown.focus], ['5', '2', '1', 'txtDivideByN']);
      assert.equal(await messagesShown(page), 1);
    });
  }
});

test('while a message is open the page takes no input', async (t) => {
  const page = await openPage(t);
  await typeN(page, '16000');
  await page.waitForSelector('dialog#message[open]');
  await page.keyboard.type('7');
  await page.mouse.click(5, 5);
  assert.equal(await page.inputValue(ENTRY), '16000');
  await answerMessage(page, OVER_15999);
  assert.equal(await page.inputValue(ENTRY), '15999');
});

test('J1 to J4 stand in the section and bit row each mode gives them', async (t) => {
  // [section, bit] of J1 .. J4 by mode.
  const places = {
    2: [[1, 0], [5, 0], [5, 1], [5, 2]],
    4: [[1, 0], [1, 1], [5, 0], [5, 1]],
    5: [[1, 0], [1, 1], [1, 2], [5, 0]],
    8: [[1, 0], [1, 1], [1, 2], [5, 0]],
    10: [[1, 0], [1, 1], [1, 2], [1, 3]],
  };
  const ordinals = ['1st', '2nd', '3rd', '4th', '5th'];
  const page = await openPage(t);
  for (const [mode, jams] of Object.entries(places)) {
    await t.test(`mode ${mode}`, async () => {
      await page.click(`#Opt_${mode}`);
      await settled(page);
      // A section's column is its digit's; a bit's row is that of the second section's jam
      // boxes, which never move.
      const seen = await page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        return {
          columns: [1, 2, 3, 4, 5].map((s) => box(`lblSec${s}`).left),
          rows: [5, 6, 7, 8].map((j) => box(`ckJ_${j}`).top),
          jams: [1, 2, 3, 4].map((j) => ({
            left: box(`ckJ_${j}`).left,
            top: box(`ckJ_${j}`).top,
            name: document.getElementById(`ckJ_${j}`).getAttribute('aria-label'),
          })),
        };
      });
      jams.forEach(([section, bit], j) => {
        assert.equal(seen.jams[j].left, seen.columns[section - 1], `J${j + 1} column`);
        assert.equal(seen.jams[j].top, seen.rows[bit], `J${j + 1} row`);
        assert.match(seen.jams[j].name, new RegExp(`^J${j + 1}, pin \\d+, ${ordinals[section - 1]} section bit ${bit}: `));
      });
    });
  }
});

test('a paste or a drop goes in trimmed, or is calculated whole when it does not fit', async (t) => {
  const cases = [
    { how: 'paste', text: ' 1234\n', entry: '1234', preset: '617', messages: [] },
    { how: 'paste', text: '123456', entry: '15999', preset: '7999', messages: [OVER_15999] },
    { how: 'drop', text: '\t4242 ', entry: '4242', preset: '2121', messages: [] },
    { how: 'drop', text: '99999 ', entry: '15999', preset: '7999', messages: [OVER_15999] },
  ];
  const page = await openPage(t, { options: CLIPBOARD });
  for (const c of cases) {
    await t.test(`${c.how} ${JSON.stringify(c.text)}`, async () => {
      await typeN(page, '1000');
      await page.keyboard.press('Control+A');
      if (c.how === 'paste') {
        await page.evaluate((text) => navigator.clipboard.writeText(text), c.text);
        await page.keyboard.press('Control+V');
      } else {
        const data = await page.evaluateHandle((text) => {
          const transfer = new DataTransfer();
          transfer.setData('text/plain', text);
          return transfer;
        }, c.text);
        await page.dispatchEvent(ENTRY, 'drop', { dataTransfer: data });
      }
      for (const message of c.messages) {
        await answerMessage(page, message);
      }
      const shown = await outputs(page);
      assert.deepEqual([shown.entry, shown.preset, shown.focus], [c.entry, c.preset, 'txtDivideByN']);
    });
  }
  await t.test('Undo takes a paste back and calculates again', async () => {
    await typeN(page, '1000');
    await page.keyboard.press('Control+A');
    await page.evaluate(() => navigator.clipboard.writeText('36'));
    await page.keyboard.press('Control+V');
    assert.equal((await outputs(page)).preset, '18');
    await page.keyboard.press('Control+Z');
    const shown = await outputs(page);
    assert.deepEqual([shown.entry, shown.preset], ['1000', '500']);
  });
});

// The controls that do not stand where the layout table puts them, in its pixels, within 1 px, once
// the form's own scale (1 but on a screen too small for it) is taken out; and that scale. With
// `narrow`, the places of the table's narrow form. The window's by default; a dialog's form from its
// own compiled `module`, loaded by its export `load[0]` given the rest of `load`, whose call `table`
// gives its layout table, drawn in `form`.
function misplacedControls(page, narrow = false,
  { module = './corvell.js', load = ['default'], table = 'layoutTable', form = '#frmSettings' } = {}) {
  return page.evaluate(async ({ narrow, module, load: [loader, ...args], table, form }) => {
    const compiled = await (await import(module))[loader](...args);
    const layout = JSON.parse(compiled[table]());
    const root = document.querySelector(form);
    // A control's box: a table's is the box it scrolls in.
    const rect = (id) => (id === null ? root : root.querySelector(`[id="${id}"]`).closest('.control'))
      .getBoundingClientRect();
    const scale = rect(null).width / (narrow ? layout.phone : layout).width;
    const wrong = [];
    for (const c of layout.controls) {
      // J1 to J4 move with the mode; their own test checks where.
      if (/^ckJ_[1-4]$/.test(c.name)) {
        continue;
      }
      const origin = rect(c.container);
      const box = rect(c.name);
      const seen = [box.left - origin.left, box.top - origin.top, box.width, box.height].map((v) => v / scale);
      const at = narrow ? layout.phone.places[c.name] : c;
      const wanted = [at.left, at.top, at.width, at.height];
      if (seen.some((v, i) => Math.abs(v - wanted[i]) > 1)) {
        wrong.push({ name: c.name, seen, wanted });
      }
    }
    return { scale, wrong };
  }, { narrow, module, load, table, form });
}

test('every control stands within 1 px of its place in the layout table', async (t) => {
  const page = await openPage(t);
  assert.deepEqual(await misplacedControls(page), { scale: 1, wrong: [] });
});

test('the page opens offline once it has been visited, and is installable', async (t) => {
  const page = await openPage(t, { options: { serviceWorkers: 'allow' } });
  const manifest = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const link = document.querySelector('link[rel=manifest]');
    const body = await (await fetch(link.href)).json();
    const icons = await Promise.all(body.icons.map(async (icon) => (await fetch(icon.src)).ok));
    return { name: body.name, display: body.display, icons };
  });
  assert.deepEqual(manifest, { name: 'Corvell settings', display: 'standalone', icons: Array(6).fill(true) });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.context().setOffline(true);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  const shown = await outputs(page);
  assert.deepEqual([shown.entry, shown.preset], ['1000', '500']);
  assert.ok(await page.evaluate(() => document.fonts.check('bold 32px Calibri')));
});

// N read back off the wiring on screen alone, as the counter would count it: each checked jam box
// adds its bit (its row among J5 to J8's) to the digit of its section (its column among the
// section digits'), and N = mode * (1000 D5 + 100 D4 + 10 D3 + D2) + D1. Runs in the page.
function readN() {
  const box = (id) => document.getElementById(id).getBoundingClientRect();
  const columns = [1, 2, 3, 4, 5].map((s) => box(`lblSec${s}`).left);
  const rows = [5, 6, 7, 8].map((j) => box(`ckJ_${j}`).top);
  const digits = [0, 0, 0, 0, 0];
  for (let j = 1; j <= 16; ++j) {
    if (document.getElementById(`ckJ_${j}`).getAttribute('aria-checked') === 'true') {
      const { left, top } = box(`ckJ_${j}`);
      digits[columns.indexOf(left)] += 2 ** rows.indexOf(top);
    }
  }
  const mode = Number(document.querySelector('input[type=radio]:checked').value);
  return mode * (1000 * digits[4] + 100 * digits[3] + 10 * digits[2] + digits[1]) + digits[0];
}

async function nFromScreen(page) {
  await settled(page);
  return page.evaluate(readN);
}

const address = (page) => page.evaluate(() => location.hash);

test('an address with N and a mode opens to their wiring, or to what typing N there raises', async (t) => {
  const cases = [
    { hash: '#n=1&mode=2', entry: '1' },
    { hash: '#mode=5&n=9999', entry: '9999' },
    { hash: '#n=15999&mode=8', entry: '15999' },
    { hash: '#n=8479&mode=10', entry: '8479' },
    { hash: '#n=00042&mode=10', entry: '00042' },
    { hash: '#n=12000&mode=5', entry: '9999', messages: [OVER_9999] },
    { hash: '#n=20000&mode=10', entry: '9999', messages: [OVER_15999, OVER_9999] },
    { hash: '#n=123456&mode=4', entry: '15999', messages: [OVER_15999] },
    { hash: '#n=0&mode=8', entry: '0', messages: [NO_DIVISOR], wiring: false },
  ];
  for (const c of cases) {
    await t.test(c.hash, async (s) => {
      const page = await openPage(s, { hash: c.hash });
      for (const message of c.messages ?? []) {
        await answerMessage(page, message);
      }
      const mode = new URLSearchParams(c.hash.slice(1)).get('mode');
      const shown = await outputs(page);
      assert.deepEqual([shown.entry, shown.mode, shown.focus, await messagesShown(page), await address(page)],
        [c.entry, `Opt_${mode}`, 'txtDivideByN', (c.messages ?? []).length, `#n=${c.entry}&mode=${mode}`]);
      if (c.wiring !== false) {
        assert.equal(await nFromScreen(page), Number(c.entry));
      }
    });
  }
  await t.test('a sweep of N in every mode, the address changed in place', async (s) => {
    const page = await openPage(s);
    // Every 211th N of each mode and its largest, in turns through the modes, so that each address
    // comes to a page showing another mode. The page's own listener hears of the change first.
    const largest = { 2: 15999, 4: 15999, 5: 9999, 8: 15999, 10: 9999 };
    const addresses = [];
    for (let n = 1; n <= 15999; n = n === 15999 ? 16000 : Math.min(n + 211, 15999)) {
      for (const [mode, top] of Object.entries(largest)) {
        addresses.push({ n: Math.min(n, top), mode });
      }
    }
    const wrong = await page.evaluate(async ({ cases, read }) => {
      const readOff = eval(`(${read})`);
      const message = document.getElementById('message');
      // As settled() does, in the page: every effect carried out, or a message holding them back.
      const done = () => document.documentElement.hasAttribute('data-settled') || message.open;
      const settledOrMessage = () => new Promise((resolve) => {
        const watch = new MutationObserver(() => done() && (watch.disconnect(), resolve()));
        watch.observe(document, { subtree: true, attributes: true, attributeFilter: ['data-settled', 'open'] });
        if (done()) {
          watch.disconnect();
          resolve();
        }
      });
      const seen = [];
      for (const { n, mode } of cases) {
        await new Promise((resolve) => {
          addEventListener('hashchange', resolve, { once: true });
          location.hash = `#n=${n}&mode=${mode}`;
        });
        await settledOrMessage();
        const got = readOff();
        if (message.open || got !== n) {
          seen.push({ n, mode, got, message: message.open });
        }
      }
      return seen;
    }, { cases: addresses, read: readN.toString() });
    assert.deepEqual(wrong, []);
    assert.equal(await messagesShown(page), 0);
  });
});

test('an address that cannot be read is left out, part by part, with no message', async (t) => {
  const cases = [
    { hash: '#n=abc&mode=10', entry: '1000', mode: '10' },
    { hash: '#n=500&mode=3', entry: '500', mode: '2' },
    { hash: '#n=1e3&mode=ten', entry: '1000', mode: '2' },
    { hash: '#n=+77&mode=010', entry: '1000', mode: '2' },
    { hash: '#%E0%A4%A&&=&n&mode', entry: '1000', mode: '2' },
    { hash: '#wiring', entry: '1000', mode: '2' },
  ];
  for (const c of cases) {
    await t.test(c.hash, async (s) => {
      const page = await openPage(s, { hash: c.hash });
      const shown = await outputs(page);
      assert.deepEqual([shown.entry, shown.mode, await messagesShown(page), await address(page)],
        [c.entry, `Opt_${c.mode}`, 0, `#n=${c.entry}&mode=${c.mode}`]);
    });
  }
});

test('the address follows N and the mode as they change, without adding to the history', async (t) => {
  const page = await openPage(t);
  const history = await page.evaluate(() => history.length);
  const steps = [
    { name: 'N typed', act: () => typeN(page, '4242'), hash: '#n=4242&mode=2' },
    { name: 'a mode clicked', act: () => page.click('#Opt_10'), hash: '#n=4242&mode=10' },
    { name: 'a K box clicked', act: () => page.click('#ckK_3'), hash: '#n=4242&mode=2' },
    { name: 'the page opened again', act: () => page.reload(), hash: '#n=4242&mode=2' },
    { name: 'N that is no number', act: () => typeN(page, '12a'), hash: '#mode=2', messages: [NO_DIVISOR] },
  ];
  for (const step of steps) {
    await t.test(step.name, async () => {
      await step.act();
      for (const message of step.messages ?? []) {
        await answerMessage(page, message);
      }
      await settled(page);
      assert.equal(await address(page), step.hash);
    });
  }
  assert.equal(await page.evaluate(() => history.length), history);
});

test('Copy wiring copies what corvell-jam prints, and only while the outputs are the entry\'s N', async (t) => {
  const jam = process.env.CORVELL_JAM;
  assert.ok(jam && existsSync(jam),
    `CORVELL_JAM (${jam}) must name the native corvell-jam: build the native tree first, as the test command does`);
  const page = await openPage(t, { options: CLIPBOARD });
  const copy = async (how) => {
    await page.evaluate(() => navigator.clipboard.writeText('(nothing copied)'));
    await (how === 'button' ? page.click('#copyWiring') : page.keyboard.press('Control+Shift+C'));
    await settled(page);
    return page.evaluate(() => navigator.clipboard.readText());
  };
  // In an order where the N on screen fits the next mode, so a click on it raises no message.
  const cases = [
    { n: '1000', mode: 2, how: 'button' },
    { n: '8479', mode: 10, how: 'shortcut' },
    { n: '9999', mode: 5, how: 'shortcut' },
    { n: '1', mode: 4, how: 'button' },
    { n: '15999', mode: 8, how: 'button' },
  ];
  for (const c of cases) {
    await t.test(`${c.n} in mode ${c.mode} by the ${c.how}`, async () => {
      await page.click(`#Opt_${c.mode}`);
      await typeN(page, c.n);
      const copied = await copy(c.how);
      const { stdout } = await promisify(execFile)(jam, ['--mode', String(c.mode), c.n]);
      assert.equal(copied, stdout);
      assert.equal((await outputs(page)).focus, 'txtDivideByN');
    });
  }
  await t.test('a refused N: nothing to copy', async () => {
    await typeN(page, '12a');
    await answerMessage(page, NO_DIVISOR);
    assert.ok(await page.isDisabled('#copyWiring'));
    // The shortcut's keys are released in the entry, which calculates again, as in the window.
    assert.equal(await copy('shortcut'), '(nothing copied)');
    await answerMessage(page, NO_DIVISOR);
  });
});

const WIRING_OUTPUTS = ['txtPreset', 'txtReminder', ...[1, 2, 3, 4, 5].map((s) => `lblSec${s}`),
  ...Array.from({ length: 16 }, (_, j) => `ckJ_${j + 1}`)];

// Contrast as accessibility guidelines measure it, between two computed colours ('rgb(r, g, b)').
// Runs in the page: measure(page) gives it the page as window.contrastOn.
function contrastOn(a, b) {
  const luminance = (colour) => {
    const [r, g, bl] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [la, lb] = [luminance(a), luminance(b)];
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

const measure = (page) => page.evaluate(`window.contrastOn = ${contrastOn}`);

// How the wiring's outputs look: 'marked' (slanted, in the layout's marked grey or in a colour of its
// own that is lighter still, read out as not the entry's wiring), 'normal', or 'odd NAME' for each
// output that is neither.
async function wiringLook(page) {
  await measure(page);
  return page.evaluate((names) => {
    const { contrastOn } = window;
    const looks = names.map((name) => {
      const node = document.getElementById(name);
      const box = node.closest('.control');
      const text = box.querySelector('label') ?? node;
      const { color, fontStyle } = getComputedStyle(text);
      const grey = color === 'rgb(106, 106, 106)';
      // The grey, or a colour of its own no darker: never more prominent marked.
      const face = 'rgb(239, 239, 239)';
      const muted = contrastOn(color, face) <= contrastOn('rgb(106, 106, 106)', face);
      const told = node.getAttribute('aria-label').endsWith('not of the entry');
      if (muted && fontStyle === 'italic' && told) {
        return 'marked';
      }
      return !grey && fontStyle === 'normal' && !told ? 'normal' : `odd ${name}`;
    });
    return [...new Set(looks)].join(' ');
  }, WIRING_OUTPUTS);
}

test('outputs a refusal leaves as they were look marked, and Copy wiring is off, until the next accepted N', async (t) => {
  const page = await openPage(t);
  // `steps`: N typed, '#control' clicked, each followed by the message it raises.
  const cases = [
    { name: 'no divisor', steps: [['x', NO_DIVISOR]], look: 'marked' },
    { name: 'an emptied entry', steps: [['', NO_DIVISOR]], look: 'marked' },
    { name: 'a mode click with no divisor', steps: [['x', NO_DIVISOR], ['#Opt_10', NO_DIVISOR]], look: 'marked' },
    { name: 'a mode error after no divisor',
      steps: [['x', NO_DIVISOR], ['#Opt_10', NO_DIVISOR], ['#ckK_1', MODE_ERROR]], look: 'marked' },
    { name: 'a mode error leaves the entry\'s wiring', steps: [['#Opt_10'], ['#ckK_1', MODE_ERROR]],
      look: 'normal' },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      await page.click('#Opt_2');
      await typeN(page, '1000');
      const before = await outputs(page);
      assert.equal(await wiringLook(page), 'normal');
      for (const [step, message] of c.steps) {
        await (step.startsWith('#') ? page.click(step) : typeN(page, step));
        if (message) {
          await answerMessage(page, message);
        }
      }
      await settled(page);
      assert.equal(await wiringLook(page), c.look);
      assert.equal(await page.isDisabled('#copyWiring'), c.look === 'marked');
      if (c.look === 'marked') {
        const { preset, remainder, digits, high } = await outputs(page);
        assert.deepEqual({ preset, remainder, digits, high },
          { preset: before.preset, remainder: before.remainder, digits: before.digits, high: before.high });
      }
      await typeN(page, '8479');
      await settled(page);
      assert.equal(await wiringLook(page), 'normal');
      assert.ok(!(await page.isDisabled('#copyWiring')));
      assert.equal(await nFromScreen(page), 8479);
    });
  }
});

test('on paper: the window and its wiring on one sheet', async (t) => {
  const page = await openPage(t);
  await typeN(page, '8479');
  await settled(page);
  await page.emulateMedia({ media: 'print' });
  const printed = await page.evaluate(() => ({
    window: document.getElementById('frmSettings').checkVisibility(),
    button: document.getElementById('copyWiring').checkVisibility(),
    wiring: document.getElementById('wiring').checkVisibility() && document.getElementById('wiring').textContent,
  }));
  assert.deepEqual([printed.window, printed.button], [true, false]);
  assert.match(printed.wiring, /^N: +8479\n/);
  for (const format of ['A4', 'Letter']) {
    const pdf = await page.pdf({ format });
    assert.equal(pdf.toString('latin1').match(/\/Type\s*\/Page\b(?!s)/g).length, 1, `sheets of ${format}`);
  }
});

test('a screen reader reads the lines as separators and the legend band as the group of its boxes', async (t) => {
  const page = await openPage(t);
  const tree = await page.locator('#frmSettings').ariaSnapshot();
  for (const name of ['Separator between the K inputs and the modes',
    'Top of the jam inputs, least significant bit', 'Bottom of the jam inputs, most significant bit']) {
    assert.ok(tree.includes(`- separator "${name}"`), name);
  }
  assert.equal(await page.locator('#lblcolor').ariaSnapshot(), ['- group "Legend":',
    '  - checkbox "Checked = To HIGH level" [checked] [disabled]',
    '  - checkbox "Unchecked = To LOW level" [disabled]'].join('\n'));
});

test('a first visit sends at most 150 KB for the page, the service worker\'s copies included, and the dialogs\' files once',
  { timeout: 60000 }, async (t) => {
    let firstVisit;
    const page = await openPage(t, {
      options: { serviceWorkers: 'allow' },
      prepare: (context) => {
        firstVisit = watchFirstVisit(context);
      },
    });
    const sizes = await firstVisit(page);
    const keptForTheDialogs = await dialogFilesOf(site);
    const listed = (requests) => requests.map((r) => `${r.bytes} ${r.url}`).join('\n');
    const forThePage = sizes.filter((r) => !keptForTheDialogs(r.url));
    const total = forThePage.reduce((sum, r) => sum + r.bytes, 0);
    assert.ok(total <= 150 * 1024, `${total} bytes:\n${listed(forThePage)}`);
    const forTheDialogs = sizes.filter((r) => keptForTheDialogs(r.url));
    assert.ok(forTheDialogs.every((r) => r.worker), listed(forTheDialogs));
    assert.equal(new Set(forTheDialogs.map((r) => r.url)).size, forTheDialogs.length, listed(forTheDialogs));
  });

// The design's faces as they are named where they are installed, and the PostScript name of the
// stand-in the page serves in the place of each.
const DESIGN_FACES = [
  { family: 'MS Sans Serif', style: 'Regular', full: 'MS Sans Serif', postscript: 'MSSansSerif',
    standInPostscript: 'LiberationSans' },
  { family: 'MS Sans Serif', style: 'Bold', full: 'MS Sans Serif Bold', postscript: 'MSSansSerif-Bold',
    standInPostscript: 'LiberationSans-Bold' },
  { family: 'Verdana', style: 'Bold', full: 'Verdana Bold', postscript: 'Verdana-Bold',
    standInPostscript: 'DejaVuSans-Bold' },
  { family: 'Calibri', style: 'Bold', full: 'Calibri Bold', postscript: 'Calibri-Bold',
    standInPostscript: 'Carlito-Bold' },
];

// Fonts of the design's names, made from Debian's stand-ins with fontTools, in a private folder that
// a fonts.conf of its own adds to the machine's; answers that file, for FONTCONFIG_FILE.
async function installDesignFonts(t) {
  const folder = await mkdtemp(path.join(tmpdir(), 'corvell-fonts-'));
  t.after(() => rm(folder, { recursive: true, force: true }));
  // Debian's python has fontTools; another python3 on PATH may not.
  await promisify(execFile)('/usr/bin/python3',
    [path.join(import.meta.dirname, '..', 'support', 'with_design_fonts.py'), '--into', folder]);
  return path.join(folder, 'fonts.conf');
}

// Every visible text on the page, a message box's included, with the face its style asks for and
// the platform fonts chromium says it is drawn in.
async function drawnTexts(page) {
  const texts = await page.evaluate(() => {
    const ownText = (node) => [...node.childNodes].some((child) => child.nodeType === Node.TEXT_NODE
      && child.textContent.trim() !== '');
    const holdsText = (node) => (node.tagName === 'INPUT' ? node.type === 'text' && node.value !== '' : ownText(node));
    return [...document.querySelectorAll('body *')]
      .filter((node) => node.checkVisibility({ visibilityProperty: true }) && holdsText(node))
      .map((node, i) => {
        node.dataset.probe = i;
        const style = getComputedStyle(node);
        return {
          text: node.value || node.textContent,
          family: style.fontFamily.split(',')[0].replaceAll('"', '').trim(),
          bold: Number(style.fontWeight) >= 700,
        };
      });
  });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  for (const [i, text] of texts.entries()) {
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `[data-probe="${i}"]` });
    text.fonts = (await cdp.send('CSS.getPlatformFontsForNode', { nodeId })).fonts;
  }
  return texts;
}

test('every text is drawn in the design\'s font where it is installed, else in the served stand-in', async (t) => {
  const cases = [
    { name: 'the design\'s fonts installed', installed: true },
    { name: 'only Debian\'s fonts', installed: false },
  ];
  for (const c of cases) {
    await t.test(c.name, async (s) => {
      let inBrowser = browser;
      if (c.installed) {
        inBrowser = await launchChromium({ FONTCONFIG_FILE: await installDesignFonts(s) });
        s.after(() => inBrowser.close());
      }
      const page = await openPage(s, { inBrowser });
      // Refused, so the entry keeps a letter and a message box is open.
      await typeN(page, '12a');
      await page.waitForSelector('dialog#message[open]');
      await page.evaluate(() => document.fonts.ready);
      const texts = await drawnTexts(page);
      const wrong = [];
      const facesSeen = new Set();
      for (const text of texts) {
        const face = DESIGN_FACES.find((f) => f.family === text.family && (f.style === 'Bold') === text.bold);
        facesSeen.add(face?.postscript);
        const wanted = [{ postScriptName: c.installed ? face?.postscript : face?.standInPostscript,
          isCustomFont: !c.installed }];
        const drawn = text.fonts.map((f) => ({ postScriptName: f.postScriptName, isCustomFont: f.isCustomFont }));
        if (JSON.stringify(drawn) !== JSON.stringify(wanted)) {
          wrong.push({ text: text.text, drawn, wanted });
        }
      }
      assert.deepEqual(wrong, []);
      assert.deepEqual([...facesSeen].sort(), DESIGN_FACES.map((f) => f.postscript).sort(),
        'every face the page names is drawn somewhere');
    });
  }
});

// "N from frequency": its fields in the order the rules number them and Tab visits them, and what
// it shows.
const FREQUENCY_FIELDS = ['txtChannel', 'txtReference', 'txtPrescaler', 'txtOffset'];
const FREQUENCY_LABELS = ['lblVco', 'lblN', 'lblAchieved', 'lblError', 'lblLower', 'lblUpper', 'lblResult',
  'lblChannelOfN'];
const FREQUENCY_BUTTONS = ['cmdUseN', 'cmdUseNInMode', 'cmdUseLower', 'cmdUseUpper', 'cmdCancel'];

async function openFrequencyDialog(page, how) {
  await (how === 'button' ? page.click('#nFromFrequency') : page.keyboard.press('Control+Shift+F'));
  await page.waitForSelector('dialog#dlgFrequency[open]');
}

// Each field selected and typed over, as a user would.
async function typeFields(page, fields) {
  for (const [i, text] of fields.entries()) {
    await page.locator(`#dlgFrequency #${FREQUENCY_FIELDS[i]}`).selectText();
    await (text === '' ? page.keyboard.press('Backspace') : page.keyboard.type(text));
  }
}

// What the dialog shows: the fields, the labels' texts, the buttons that can be pressed.
function dialogShown(page) {
  return page.evaluate(({ fields, labels, buttons }) => {
    const byId = (id) => document.getElementById(id);
    return {
      open: byId('dlgFrequency').open && byId('dlgFrequency').matches(':modal'),
      fields: fields.map((id) => byId(id).value),
      ...Object.fromEntries(labels.map((id) => [id, byId(id).textContent])),
      enabled: buttons.filter((id) => !byId(id).disabled && getComputedStyle(byId(id)).visibility !== 'hidden'),
      inMode: getComputedStyle(byId('cmdUseNInMode')).visibility === 'hidden' ? '' : byId('cmdUseNInMode').textContent,
      neighbourCaptions: [byId('cmdUseLower').textContent, byId('cmdUseUpper').textContent],
      focus: document.activeElement.id,
    };
  }, { fields: FREQUENCY_FIELDS, labels: FREQUENCY_LABELS, buttons: FREQUENCY_BUTTONS });
}

const RADIO = ['100M', '50k', '1', '10.7M'];

// The dialog's code: its module, the module that calls its C++, and that C++.
const DIALOG_CODE = ['/frequency.js', '/dialog_wasm.js', '/frequency_dialog.wasm'];

test('the dialog\'s code loads only when the dialog is first opened', async (t) => {
  const fetched = [];
  const page = await openPage(t, {
    prepare: (context) => context.on('request', (request) => fetched.push(new URL(request.url()).pathname)),
  });
  await settled(page);
  const dialogCodeFetched = () => DIALOG_CODE.filter((file) => fetched.includes(file));
  assert.deepEqual(dialogCodeFetched(), [], `the first visit fetched:\n${fetched.join('\n')}`);
  await openFrequencyDialog(page, 'button');
  assert.deepEqual(dialogCodeFetched(), DIALOG_CODE, `fetched:\n${fetched.join('\n')}`);
});

test('the dialog opens offline once the page has been visited twice', async (t) => {
  const page = await openPage(t, { options: { serviceWorkers: 'allow' } });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // The worker answers the second visit, and keeps then the code the first did without.
  await page.reload();
  await page.waitForFunction(async (files) => {
    const cache = await caches.open((await caches.keys())[0]);
    const kept = await Promise.all(files.map((file) => cache.match(file)));
    return kept.every((response) => response !== undefined);
  }, DIALOG_CODE);
  await page.context().setOffline(true);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  await openFrequencyDialog(page, 'button');
  await typeFields(page, RADIO);
  assert.equal((await dialogShown(page)).lblN, '2214');
});

// Every reader's first visit in a fresh profile, then offline on the same page: both dialogs open,
// their code and sentences in the reader's language kept by the service worker as it started.
test('both dialogs open offline from the first visit, in every language', { timeout: 120000 }, async (t) => {
  for (const locale of ['it-IT', 'en-US', 'de-DE', 'fr-FR', 'es-ES']) {
    await t.test(locale, async (t) => {
      const page = await openPage(t, { options: { serviceWorkers: 'allow', locale } });
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await page.context().setOffline(true);
      await openFrequencyDialog(page, 'button');
      await typeFields(page, RADIO);
      assert.equal((await dialogShown(page)).lblN, '2214');
      await page.keyboard.press('Escape');
      await openPlan(page, 'button');
      await fillPlan(page, { txtReference: '12.5k', txtChannels: TWO_METRES });
      assert.equal((await planShown(page)).rowCount, 5);
      assert.equal(await page.locator('#dialogNotLoaded').isVisible(), false);
    });
  }
});

// Offline before anything was kept: the dialog stays closed and a line says why, in the page's
// language, until the dialog opens once the network is back.
test('a dialog that cannot load says so on the page, and loads at the next try', async (t) => {
  const page = await openPage(t, { expected: /ERR_INTERNET_DISCONNECTED|dynamically imported module/ });
  await page.context().setOffline(true);
  for (const button of ['#nFromFrequency', '#channelPlan']) {
    await page.click(button);
    await settled(page);
    assert.equal(await page.locator('#dialogNotLoaded').innerText(),
      'The dialog could not be loaded. Check the connection and try again.');
    assert.equal(await page.locator('dialog[open]').count(), 0);
  }
  await page.context().setOffline(false);
  await openFrequencyDialog(page, 'button');
  assert.equal(await page.locator('#dialogNotLoaded').isVisible(), false);
});

test('N from frequency: its N goes in as typing it would, Escape and Cancel change nothing', async (t) => {
  // `answer`: keys pressed and buttons clicked in the dialog, in order; only the last closes it.
  const cases = [
    { name: 'the button, a receiver\'s channel, Return', how: 'button', mode: 2, fields: RADIO,
      answer: ['Enter'], shown: { lblN: '2214', lblResult: 'N 2214 gives 100 MHz exactly' }, useN: true, n: 2214 },
    { name: 'the shortcut, a prescaler in mode 10, Use N', how: 'shortcut', mode: 10,
      fields: ['146.2M', '12.5kHz', '2', '0'], answer: ['#cmdUseN'],
      shown: { lblVco: '146.2 MHz', lblN: '5848', lblAchieved: '146.2 MHz', lblError: '0 Hz (0 ppm)' },
      useN: true, n: 5848 },
    { name: 'between two N, the upper one', how: 'shortcut', mode: 4, fields: ['100.01M', '50k', '1', '10.7M'],
      answer: ['#cmdUseUpper'], shown: {
        lblN: 'between 2214 and 2215', lblAchieved: '', lblLower: 'N 2214: 100 MHz, error -10 kHz (-99.99 ppm)',
        lblUpper: 'N 2215: 100.05 MHz, error 40 kHz (399.96 ppm)',
        lblResult: 'No whole N gives 100.01 MHz: use the N below or above',
      }, useN: false, n: 2215 },
    { name: 'Escape changes nothing', how: 'shortcut', mode: 2, fields: RADIO, answer: ['Escape'],
      shown: { lblN: '2214' }, useN: true, n: null },
    { name: 'out of the mode\'s range: Return does nothing, Cancel closes', how: 'button', mode: 10,
      fields: ['600M', '50k', '1', '0'], answer: ['Enter', '#cmdCancel'],
      shown: { lblN: '12000', lblResult: 'N 12000: mode 10 takes N up to 9999; modes 2, 4 and 8 take N 12000',
        inMode: 'Use N in mode 8' }, useN: false, n: null },
    { name: 'out of the mode\'s range: Use N in mode 8 takes it there', how: 'shortcut', mode: 10,
      fields: ['539.2M', '50k', '1', '0'], answer: ['#cmdUseNInMode'],
      shown: { lblN: '10784', lblResult: 'N 10784: mode 10 takes N up to 9999; modes 2, 4 and 8 take N 10784',
        inMode: 'Use N in mode 8' }, useN: false, n: 10784, inMode: 8 },
    { name: 'no neighbour in the mode\'s range: why, and which modes take them', how: 'button', mode: 10,
      fields: ['145.51M', '12.5k', '1', '0'], answer: ['Escape'],
      shown: { lblN: 'between 11640 and 11641', inMode: '',
        lblResult: 'No whole N gives 145.51 MHz, and mode 10 takes N up to 9999: modes 2, 4 and 8 take N 11640 and 11641',
        neighbourCaptions: ['Use lower N in mode 8', 'Use upper N in mode 8'] },
      useN: false, n: null },
    { name: 'no neighbour in the mode\'s range: Use lower N in mode 8 takes it there', how: 'shortcut', mode: 10,
      fields: ['145.51M', '12.5k', '1', '0'], answer: ['#cmdUseLower'],
      shown: { neighbourCaptions: ['Use lower N in mode 8', 'Use upper N in mode 8'] }, useN: false, n: 11640,
      inMode: 8 },
    { name: 'a neighbour the mode takes keeps the button\'s own caption', how: 'button', mode: 4,
      fields: ['100.01M', '50k', '1', '10.7M'], answer: ['Escape'],
      shown: { neighbourCaptions: ['Use lower N', 'Use upper N'] }, useN: false, n: null },
    { name: 'text that is no frequency: its reason in one line, no message', how: 'button', mode: 2,
      fields: ['145.5m', '50k', '1', '0'], answer: ['Enter', 'Escape'], shown: {
        lblVco: '', lblN: '',
        lblResult: 'Channel: "145.5m" is no frequency: m is milli to some tools and mega to others; write M for mega',
      }, useN: false, n: null },
    { name: 'text still being typed is no refusal', how: 'shortcut', mode: 2, fields: ['145.', '0', 'x', '-'],
      answer: ['#cmdCancel'], shown: {
        lblN: '', lblResult: 'Channel: "145." is no frequency: write a digit after the point, or no point',
      }, useN: false, n: null },
  ];
  const page = await openPage(t);
  for (const c of cases) {
    await t.test(c.name, async () => {
      await typeN(page, '1000');
      await page.click(`#Opt_${c.mode}`);
      // Whichever way it closes, the dialog leaves the keyboard in the entry.
      await page.locator(ENTRY).focus();
      const before = await outputs(page);
      const messagesBefore = await messagesShown(page);
      await openFrequencyDialog(page, c.how);
      assert.equal((await dialogShown(page)).focus, 'txtChannel');
      await typeFields(page, c.fields);
      const shown = await dialogShown(page);
      assert.deepEqual(Object.fromEntries(Object.keys(c.shown).map((label) => [label, shown[label]])), c.shown);
      assert.equal(shown.enabled.includes('cmdUseN'), c.useN);
      for (const [i, step] of c.answer.entries()) {
        await (step.startsWith('#') ? page.click(step) : page.keyboard.press(step));
        assert.equal((await dialogShown(page)).open, i < c.answer.length - 1, `open after ${step}`);
      }
      const after = await outputs(page);
      assert.equal(await messagesShown(page), messagesBefore);
      if (c.n === null) {
        assert.deepEqual(after, before);
        return;
      }
      assert.deepEqual([after.entry, after.mode, after.focus, await nFromScreen(page)],
        [String(c.n), `Opt_${c.inMode ?? c.mode}`, 'txtDivideByN', c.n]);
      await typeN(page, String(c.n));
      assert.deepEqual(await outputs(page), after);
    });
  }
});

test('N from frequency keeps its fields for the next opening, by Tab order, with names to read', async (t) => {
  const page = await openPage(t);
  const tabs = async (key, count) => {
    const visited = [];
    for (let i = 0; i < count; ++i) {
      await page.keyboard.press(key);
      visited.push((await dialogShown(page)).focus);
    }
    return visited;
  };
  await t.test('the first opening: a prescaler of 1, no offset, the N on screen', async () => {
    await openFrequencyDialog(page, 'shortcut');
    const shown = await dialogShown(page);
    assert.deepEqual([shown.fields, shown.lblResult, shown.lblChannelOfN, shown.enabled],
      [['', '', '1', '0'], 'Type the channel frequency', 'N 1000 on screen', ['cmdCancel']]);
  });
  await t.test('Tab visits the fields, then the buttons that can be pressed', async () => {
    await typeFields(page, RADIO);
    await page.locator('#txtChannel').focus();
    assert.deepEqual(await tabs('Tab', 5), ['txtReference', 'txtPrescaler', 'txtOffset', 'cmdUseN', 'cmdCancel']);
    assert.deepEqual(await tabs('Shift+Tab', 4), ['cmdUseN', 'txtOffset', 'txtPrescaler', 'txtReference']);
    await typeFields(page, ['100.01M']);
    assert.deepEqual(await tabs('Tab', 6),
      ['txtReference', 'txtPrescaler', 'txtOffset', 'cmdUseLower', 'cmdUseUpper', 'cmdCancel']);
  });
  await t.test('every field, the dialog and its result line have what a screen reader says', async () => {
    const read = await page.evaluate((fields) => ({
      fields: fields.map((id) => document.getElementById(id).getAttribute('aria-label')),
      live: document.getElementById('lblResult').getAttribute('aria-live'),
    }), FREQUENCY_FIELDS);
    assert.deepEqual(read, { fields: ['Channel frequency', 'Reference frequency', 'Prescaler',
      'Offset from the channel to the VCO'], live: 'polite' });
    assert.equal(await page.getByRole('dialog', { name: 'N from frequency' }).count(), 1);
    assert.equal(await page.getByRole('textbox', { name: 'Channel frequency' }).getAttribute('id'), 'txtChannel');
  });
  await t.test('Use lower N, then the next opening shows the same fields', async () => {
    await page.click('#cmdUseLower');
    assert.equal(await nFromScreen(page), 2214);
    await openFrequencyDialog(page, 'button');
    const shown = await dialogShown(page);
    assert.deepEqual([shown.fields, shown.focus, shown.lblChannelOfN],
      [['100.01M', '50k', '1', '10.7M'], 'txtChannel', 'N 2214 on screen gives 100 MHz (VCO 110.7 MHz)']);
  });
  await t.test('Escape takes back the channel typed since the opening and keeps the loop', async () => {
    await typeFields(page, ['145M', '12.5k']);
    await page.keyboard.press('Escape');
    await openFrequencyDialog(page, 'shortcut');
    assert.deepEqual((await dialogShown(page)).fields, ['100.01M', '12.5k', '1', '10.7M']);
    await page.keyboard.press('Escape');
    const shown = await outputs(page);
    assert.deepEqual([shown.entry, shown.focus, await messagesShown(page)], ['2214', 'txtDivideByN', 0]);
  });
});

// The phones the narrow form is drawn for: upright, on its side, and a small one upright.
const PHONES = [{ width: 390, height: 844 }, { width: 844, height: 390 }, { width: 360, height: 740 }];
const onPhone = (viewport) => ({ viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
// The README's pictures of the narrow form, beside the page's, taken as the phone shows it.
const PHONE_PICTURES = { '390 x 844': 'phone.png', '844 x 390': 'phone-landscape.png' };
// The least a phone's reader and finger get, in CSS pixels.
const LEAST_TEXT = 12;
const LEAST_TARGET = 24;

// What a phone's user would meet on the screen as it stands, each named: a text drawn smaller than
// LEAST_TEXT, a control a finger takes smaller than LEAST_TARGET either way, a control whose text
// runs past its edge, anything of it outside the screen's width, and the page scrolling sideways.
function phoneFaults(page) {
  return page.evaluate(({ leastText, leastTarget }) => {
    const faults = [];
    const shown = (node) => node.checkVisibility({ visibilityProperty: true })
      && node.getClientRects().length > 0 && !node.closest('dialog:not([open])');
    const name = (node) => node.id || node.closest('[id]')?.id || node.tagName;
    // The scale every transform from the node up to the page draws it at, exactly: a box's width
    // against its layout width would count the rounding of the latter as a scale.
    const transformed = (node) => {
      let scale = 1;
      for (let at = node; at instanceof Element; at = at.parentElement) {
        const { transform } = getComputedStyle(at);
        if (transform !== 'none') {
          const matrix = new DOMMatrix(transform);
          scale *= Math.min(Math.hypot(matrix.a, matrix.b), Math.hypot(matrix.c, matrix.d));
        }
      }
      return scale;
    };
    for (const node of document.body.querySelectorAll('*')) {
      const texts = [...node.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
      if (texts.length > 0 && shown(node)) {
        const drawn = parseFloat(getComputedStyle(node).fontSize) * (node.currentCSSZoom ?? 1) * transformed(node);
        if (drawn < leastText) {
          faults.push(`${name(node)}: text drawn at ${drawn} px`);
        }
      }
    }
    // A table's cells are taken too, though Tab reaches only one of them.
    const taken = [...document.querySelectorAll('input, button, select, textarea, td')]
      .filter((node) => shown(node) && !node.disabled && !node.readOnly
        && (node.tabIndex >= 0 || node.matches('td')));
    for (const node of taken) {
      const { width, height } = node.getBoundingClientRect();
      if (width < leastTarget || height < leastTarget) {
        faults.push(`${name(node)}: a finger's target of ${width} x ${height} px`);
      }
    }
    for (const node of document.querySelectorAll('.control, dialog[open]')) {
      // A list or a table scrolls within itself by design.
      if (node.scrollWidth > node.clientWidth + 1 && !node.matches('.frame, .grid, .textarea')) {
        faults.push(`${name(node)}: its text runs ${node.scrollWidth - node.clientWidth} px past its edge`);
      }
      const { left, right } = node.getBoundingClientRect();
      if (shown(node) && (left < 0 || right > innerWidth)) {
        faults.push(`${name(node)}: from ${left} to ${right} px on a screen ${innerWidth} px wide`);
      }
    }
    const { scrollWidth, clientWidth } = document.scrollingElement;
    if (scrollWidth > clientWidth) {
      faults.push(`the page scrolls sideways: ${scrollWidth} px in ${clientWidth}`);
    }
    return faults;
  }, { leastText: LEAST_TEXT, leastTarget: LEAST_TARGET });
}

// The dialog on screen lies within it.
async function withinScreen(page, id) {
  const box = await page.evaluate((id) => document.getElementById(id).getBoundingClientRect().toJSON(), id);
  const { width, height } = page.viewportSize();
  assert.ok(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height,
    `${id} at ${JSON.stringify(box)} on a screen of ${width} x ${height}`);
}

const isNarrow = (page) => page.evaluate(() => document.documentElement.classList.contains('phone'));

test('the narrow form on a coarse pointer or a screen the window does not fit, else the window', async (t) => {
  const cases = [
    { name: 'a desktop screen', options: { viewport: { width: 1280, height: 720 } }, narrow: false },
    { name: 'a desktop window narrower than the window', options: { viewport: { width: 700, height: 900 } },
      narrow: true },
    { name: 'a desktop window lower than the window', options: { viewport: { width: 1280, height: 400 } },
      narrow: true },
    { name: 'a large touch screen', options: { viewport: { width: 1280, height: 800 }, hasTouch: true },
      narrow: true },
    ...PHONES.map((viewport) => ({ name: `a phone, ${viewport.width} x ${viewport.height}`,
      options: onPhone(viewport), narrow: true })),
  ];
  for (const c of cases) {
    await t.test(c.name, async (s) => {
      const page = await openPage(s, { options: c.options });
      assert.equal(await isNarrow(page), c.narrow);
      assert.deepEqual(await misplacedControls(page, c.narrow), { scale: 1, wrong: [] });
    });
  }
  await t.test('a desktop window made narrower and wide again', async (s) => {
    const page = await openPage(s, { options: { viewport: { width: 1280, height: 720 } } });
    await page.setViewportSize({ width: 700, height: 720 });
    await page.waitForFunction(() => document.documentElement.classList.contains('phone'));
    assert.deepEqual(await misplacedControls(page, true), { scale: 1, wrong: [] });
    await page.setViewportSize({ width: 1280, height: 720 });
    await page.waitForFunction(() => !document.documentElement.classList.contains('phone'));
    assert.deepEqual(await misplacedControls(page), { scale: 1, wrong: [] });
  });
});

test('on a phone every text is readable and every control a finger takes is large enough', async (t) => {
  for (const viewport of PHONES) {
    await t.test(`${viewport.width} x ${viewport.height}`, async (s) => {
      const page = await openPage(s, { options: onPhone(viewport) });
      assert.deepEqual(await phoneFaults(page), [], 'the window');
      const picture = PHONE_PICTURES[s.name];
      if (screenshot && picture) {
        await page.evaluate(() => document.fonts.ready);
        await page.screenshot({ path: path.join(path.dirname(screenshot), picture), scale: 'css' });
      }
      // The modes whose fifth section divides otherwise show its divider too.
      await page.evaluate(() => document.querySelectorAll('[style*="hidden"]')
        .forEach((node) => { node.style.visibility = ''; }));
      assert.deepEqual(await phoneFaults(page), [], 'with the controls the layout hides shown');
      await page.reload();
      await page.waitForSelector('html[data-ready]');

      await page.tap('#Opt_10');
      await page.tap('#ckK_1');
      await page.waitForSelector('dialog#message[open]');
      await withinScreen(page, 'message');
      assert.deepEqual(await phoneFaults(page), [], 'a message box');
      await page.tap('#messageOk');
      await settled(page);

      await page.tap('#nFromFrequency');
      await page.waitForSelector('dialog#dlgFrequency[open]');
      await withinScreen(page, 'dlgFrequency');
      assert.deepEqual(await phoneFaults(page), [], 'N from frequency');
      await page.tap('#cmdCancel');

      await page.tap('#channelPlan');
      await page.waitForSelector('dialog#dlgPlan[open]');
      await fillPlan(page, { txtReference: '12.5k', txtOffset: '-10.7M', txtChannels: REPEATERS });
      assert.deepEqual(await phoneFaults(page), [], 'the channel plan');
    });
  }
});

test('on a phone taps act as clicks, N is typed on the numeric keypad, and J1 to J4 move in the grid', async (t) => {
  for (const viewport of PHONES) {
    await t.test(`${viewport.width} x ${viewport.height}`, async (s) => {
      const page = await openPage(s, { options: onPhone(viewport) });
      const entry = page.locator(ENTRY);
      assert.equal(await entry.getAttribute('inputmode'), 'numeric');
      await page.tap('#Opt_10');
      await entry.tap();
      assert.equal((await outputs(page)).focus, 'txtDivideByN');
      await entry.selectText();
      await page.keyboard.type('8479');
      let shown = await outputs(page);
      assert.deepEqual([shown.entry, shown.mode, shown.preset, shown.remainder], ['8479', 'Opt_10', '847', '9']);

      // J1 to J4 stand in the cells of the grid that stand for their places in the window.
      for (const mode of [2, 4, 5, 8, 10]) {
        await page.tap(`#Opt_${mode}`);
        await settled(page);
        const places = await page.evaluate(async () => {
          const corvell = await (await import('./corvell.js')).default();
          const { phone } = JSON.parse(corvell.layoutTable());
          const origin = document.getElementById('fraJAM').getBoundingClientRect();
          return [1, 2, 3, 4].map((j) => {
            const box = document.getElementById(`ckJ_${j}`).getBoundingClientRect();
            const cell = phone.cells.find(({ place }) => place.left === box.left - origin.left
              && place.top === box.top - origin.top);
            return cell ? 'in a cell' : `ckJ_${j} at ${box.left - origin.left}, ${box.top - origin.top}`;
          });
        });
        assert.deepEqual(places, Array(4).fill('in a cell'), `mode ${mode}`);
      }
      await page.tap('#Opt_10');

      // A refusal's box, answered by a tap.
      await page.tap('#ckK_1');
      await page.waitForSelector('dialog#message[open]');
      await page.tap('#messageOk');
      await settled(page);
      await page.tap('#ckK_3');
      shown = await outputs(page);
      assert.deepEqual([shown.mode, shown.k], ['Opt_2', [true, true, true]]);
      assert.equal(await messagesShown(page), 1);

      // N from frequency, opened, filled and answered by taps; its fields take the full keyboard.
      await page.tap('#nFromFrequency');
      await page.waitForSelector('dialog#dlgFrequency[open]');
      for (const [i, text] of RADIO.entries()) {
        const field = page.locator(`#${FREQUENCY_FIELDS[i]}`);
        assert.equal(await field.getAttribute('inputmode'), null);
        await field.tap();
        await field.selectText();
        await page.keyboard.type(text);
      }
      assert.equal((await dialogShown(page)).lblN, '2214');
      await page.tap('#cmdUseN');
      shown = await outputs(page);
      assert.deepEqual([shown.entry, shown.focus, await nFromScreen(page)], ['2214', 'txtDivideByN', 2214]);

      // Two fingers spread apart enlarge the page: pinch zoom is left on.
      const cdp = await page.context().newCDPSession(page);
      const fingers = (apart) => [{ x: viewport.width / 2 - apart, y: viewport.height / 2, id: 0 },
        { x: viewport.width / 2 + apart, y: viewport.height / 2, id: 1 }];
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
      for (let apart = 30; apart <= 150; apart += 10) {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await page.waitForFunction(() => visualViewport.scale > 1);
    });
  }
});


// The channel plan: its code, the plan's modules, the module that calls its C++, and that C++.
const PLAN_CODE = ['/plan.js', '/plan_grid.js', '/plan_import.js', '/plan_image.js', '/plan_saves.js',
  '/plan_layout.js', '/file_drop.js', '/dialog_wasm.js', '/plan_dialog.wasm'];
const PLAN_FIELDS = ['txtReference', 'txtPrescaler', 'txtOffset', 'txtTxOffset', 'txtShift', 'txtChannels',
  'txtTxLine', 'txtFill', 'txtSize', 'txtFirstChannel'];
// A 2 m repeater list as a club's file would hold it.
const TWO_METRES = '145.600M,GB3AB\n145.6125M,GB3CD\n145.625M,GB3EF\n145.6375M,GB3GH\n145.650M,GB3IJ\n';

async function openPlan(page, how) {
  await (how === 'button' ? page.click('#channelPlan') : page.keyboard.press('Control+Shift+L'));
  await page.waitForSelector('dialog#dlgPlan[open]');
  await settled(page);
}

// Each of the plan's fields (by control name) typed over, as a user would; an input event at once
// for the list, as a paste gives.
async function fillPlan(page, fields) {
  for (const [name, text] of Object.entries(fields)) {
    await page.locator(`#dlgPlan #${name}`).fill(text);
  }
}

// What the plan shows: its rows' cells (those drawn), the result line, whether it can be saved.
function planShown(page) {
  return page.evaluate(() => {
    const plan = document.getElementById('dlgPlan');
    const grid = plan.querySelector('#grdPlan');
    return {
      rows: [...grid.querySelectorAll('tbody tr:not(.spacer)')].map((tr) => [...tr.cells].map((td) => td.textContent)),
      rowCount: Number(grid.getAttribute('aria-rowcount')) - 1,
      result: plan.querySelector('#lblResult').textContent,
      save: !plan.querySelector('#cmdSaveImage').disabled && !plan.querySelector('#cmdSaveTable').disabled,
      focus: document.activeElement.id,
      modal: plan.matches(':modal'),
    };
  });
}

// A list of `count` channels 12.5 kHz apart from 145 MHz, each named.
const channelList = (count) => Array.from({ length: count }, (_, i) => `${145000 + 12.5 * i}k,CH${i + 1}\n`).join('');

// On paper the open plan is its table whole: every row, nothing cut at the sheet's right edge or
// hidden below the table's own scrolling, its fields left to the screen.
test('on paper: the open plan prints its table whole', async (t) => {
  for (const viewport of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
    await t.test(`${viewport.width}×${viewport.height}`, async (t) => {
      const page = await openPage(t, { options: { viewport, hasTouch: viewport.width < 600 } });
      await openPlan(page, 'button');
      await fillPlan(page, { txtReference: '12.5k', txtChannels: channelList(60) });
      await settled(page);
      await page.emulateMedia({ media: 'print' });
      await page.waitForFunction(() => document.querySelectorAll('#grdPlan tr[data-row]').length === 60);
      const printed = await page.evaluate(() => {
        const grid = document.getElementById('grdPlan');
        const box = grid.parentElement;
        const right = document.documentElement.clientWidth;
        return {
          rows: grid.querySelectorAll('tr[data-row]').length,
          last: grid.querySelector('tr[data-row="59"] td').textContent,
          clipped: box.scrollHeight > box.clientHeight + 1 || box.scrollWidth > box.clientWidth + 1,
          beyondTheRight: [...grid.querySelectorAll('td, th')].filter((c) => c.getBoundingClientRect().right > right).length,
          result: document.getElementById('lblResult').checkVisibility(),
          list: document.getElementById('txtChannels').checkVisibility(),
        };
      });
      assert.deepEqual(printed, { rows: 60, last: '59', clipped: false, beyondTheRight: 0, result: true, list: false });
      const pdf = await page.pdf({ format: 'A4' });
      assert.ok(pdf.toString('latin1').match(/\/Type\s*\/Page\b(?!s)/g).length >= 2, 'the plan after the window');
      // Back on screen, the table draws the rows in view again.
      await page.emulateMedia({ media: 'screen' });
      await page.waitForFunction(() => document.querySelectorAll('#grdPlan tr[data-row]').length < 60);
    });
  }
});

// "Channel plan…" brings the plan into view wherever the page stands: its top on the screen, and
// all of it where the screen holds it; the page scrolls back to the window.
test('the plan opens in view on a laptop and on phones', async (t) => {
  const screens = [
    { viewport: { width: 1280, height: 800 } },
    { viewport: { width: 360, height: 740 }, phone: true },
    { viewport: { width: 390, height: 844 }, phone: true },
  ];
  for (const { viewport, phone } of screens) {
    await t.test(`${viewport.width}×${viewport.height}`, async (t) => {
      const page = await openPage(t, { options: phone ? onPhone(viewport) : { viewport } });
      await (phone ? page.tap('#channelPlan') : page.click('#channelPlan'));
      await page.waitForSelector('dialog#dlgPlan[open]');
      await settled(page);
      const seen = await page.evaluate(() => {
        const plan = document.getElementById('dlgPlan').getBoundingClientRect();
        return { top: plan.top, bottom: plan.bottom, height: plan.height, screen: innerHeight, focus: document.activeElement.id };
      });
      assert.ok(seen.top >= 0 && seen.top < seen.screen, JSON.stringify(seen));
      assert.ok(seen.height > seen.screen || seen.bottom <= seen.screen + 1, JSON.stringify(seen));
      assert.equal(seen.focus, 'txtReference');
    });
  }
});

// The plan's fields, choices and boxes and N from frequency's fields come back at the next visit
// in the same browser, from its own storage; the plan's button forgets them all.
test('the dialogs\' fields are kept for the next visit, until forgotten', async (t) => {
  const page = await openPage(t);
  await openFrequencyDialog(page, 'button');
  await typeFields(page, RADIO);
  await page.keyboard.press('Enter');
  await openPlan(page, 'button');
  await fillPlan(page, { txtShift: '-600k', txtChannels: TWO_METRES });
  await page.selectOption('#dlgPlan #cboFormat', { index: 1 });
  await page.check('#dlgPlan #chkSkipUnfit');
  await settled(page);
  const planFields = () => page.evaluate(() => [...document.querySelectorAll('#dlgPlan input, #dlgPlan select, #dlgPlan textarea')]
    .map((control) => [control.id, control.type === 'checkbox' ? control.checked : control.value]));
  const frequencyFields = async () => {
    await openFrequencyDialog(page, 'button');
    const shown = (await dialogShown(page)).fields;
    await page.keyboard.press('Escape');
    return shown;
  };
  const before = await planFields();
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  assert.deepEqual(await frequencyFields(), RADIO);
  await openPlan(page, 'button');
  assert.deepEqual(await planFields(), before);
  const stored = await page.evaluate(() => Object.keys(localStorage));
  await page.click('#dlgPlan #forgetFields');
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), []);
  assert.equal(stored.length, 1);
  await openPlan(page, 'button');
  assert.equal(await page.inputValue('#dlgPlan #txtChannels'), '');
  assert.equal(await page.locator('#dlgPlan #forgetFields').innerText(), 'Forget the fields kept on this computer');
});

// Ctrl+End and Ctrl+Home reach the last and the first row, Page Down and Page Up move a page, with a
// short list and a long one; the cell the keyboard is on is always in view.
test('keys in the plan\'s table: Ctrl+End, Ctrl+Home, Page Down and Page Up', async (t) => {
  const page = await openPage(t);
  await openPlan(page, 'button');
  // The row and column of the cell the keyboard is on, and whether it is wholly in the table's view.
  const onCell = () => page.evaluate(() => {
    const cell = document.activeElement;
    const box = document.getElementById('grdPlan').parentElement.getBoundingClientRect();
    const head = document.querySelector('#grdPlan thead').getBoundingClientRect();
    const at = cell.getBoundingClientRect();
    return {
      row: Number(cell.parentElement.dataset.row),
      column: Number(cell.dataset.column),
      inView: at.top >= head.bottom - 1 && at.bottom <= box.bottom + 1,
    };
  });
  for (const count of [60, 10000]) {
    await t.test(`${count} rows`, async () => {
      await fillPlan(page, { txtReference: '12.5k' });
      // A long list put in at once, as a paste puts it.
      await page.evaluate((list) => {
        const channels = document.querySelector('#dlgPlan #txtChannels');
        channels.value = list;
        channels.dispatchEvent(new Event('input', { bubbles: true }));
      }, channelList(count));
      await settled(page);
      const lastColumn = await page.locator('#grdPlan thead th').count() - 1;
      await page.focus('#dlgPlan #grdPlan td[tabindex="0"]');
      await page.keyboard.press('Control+Home');
      assert.deepEqual(await onCell(), { row: 0, column: 0, inView: true });
      await page.keyboard.press('Control+End');
      assert.deepEqual(await onCell(), { row: count - 1, column: lastColumn, inView: true });
      await page.keyboard.press('Control+Home');
      assert.deepEqual(await onCell(), { row: 0, column: 0, inView: true });
      await page.keyboard.press('PageDown');
      const down = await onCell();
      assert.ok(down.row > 5 && down.inView, JSON.stringify(down));
      await page.keyboard.press('PageDown');
      const further = await onCell();
      assert.ok(further.row > down.row + 5 && further.column === 0 && further.inView, JSON.stringify(further));
      // A page is the rows the table shows, one fewer where a sideways scroll bar takes a row's
      // height: two pages up from the first page down reach the top.
      await page.keyboard.press('Control+Home');
      await page.keyboard.press('PageDown');
      await page.keyboard.press('PageUp');
      await page.keyboard.press('PageUp');
      assert.deepEqual(await onCell(), { row: 0, column: 0, inView: true });
      await page.keyboard.press('Control+End');
      await page.keyboard.press('PageUp');
      const up = await onCell();
      assert.ok(up.row < count - 6 && up.inView, JSON.stringify(up));
    });
  }
});

// corvell-jam's bytes for the plan's own command line, the list on its standard input; `status` is
// the exit status it ends with (4 when --skip-unfit left channels out).
function jamBytes(args, list, status = 0) {
  const jam = process.env.CORVELL_JAM;
  assert.ok(jam && existsSync(jam),
    `CORVELL_JAM (${jam}) must name the native corvell-jam: build the native tree first, as the test command does`);
  return new Promise((resolve, reject) => {
    const child = execFile(jam, args, { encoding: 'buffer' }, (error, stdout, stderr) => {
      if ((error?.code ?? 0) !== status) {
        reject(new Error(`corvell-jam ${args.join(' ')} failed: ${stderr}`));
      } else {
        resolve(stdout);
      }
    });
    child.stdin.end(list);
  });
}

async function downloaded(page, button) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(`#dlgPlan #${button}`)]);
  const file = await download.path();
  return { name: download.suggestedFilename(), bytes: await readFile(file) };
}

test('the plan\'s code loads only when it is first opened, by its button or its shortcut', async (t) => {
  for (const how of ['button', 'shortcut']) {
    await t.test(`by the ${how}`, async (tt) => {
      const fetched = [];
      const page = await openPage(tt, {
        prepare: (context) => context.on('request', (request) => fetched.push(new URL(request.url()).pathname)),
      });
      await settled(page);
      const planCodeFetched = () => PLAN_CODE.filter((file) => fetched.includes(file));
      assert.deepEqual(planCodeFetched(), [], `the first visit fetched:\n${fetched.join('\n')}`);
      await openPlan(page, how);
      assert.deepEqual(planCodeFetched(), PLAN_CODE, `fetched:\n${fetched.join('\n')}`);
      const shown = await planShown(page);
      assert.deepEqual([shown.focus, shown.modal, shown.save], ['txtReference', false, false]);
      assert.equal(await page.getByRole('grid', { name: 'Channel plan' }).count(), 1);
    });
  }
});

test('the plan: import by chooser or drop, names as text, a row chosen puts its N in the window', async (t) => {
  const page = await openPage(t);
  await openPlan(page, 'button');
  await fillPlan(page, { txtReference: '12.5k' });
  await t.test('the file chooser puts the file\'s text in the list', async () => {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#dlgPlan #cmdImport')]);
    await chooser.setFiles({ name: 'repeaters.csv', mimeType: 'text/plain', buffer: Buffer.from(TWO_METRES) });
    await page.waitForFunction(() => document.querySelector('#dlgPlan #grdPlan').getAttribute('aria-rowcount') === '6');
    const shown = await planShown(page);
    assert.equal(await page.inputValue('#dlgPlan #txtChannels'), TWO_METRES);
    assert.deepEqual(shown.rows[0].slice(0, 4), ['0', 'GB3AB', '145.6 MHz', '11648']);
    assert.ok(shown.save, shown.result);
  });
  await t.test('a name that looks like markup shows as its characters and runs nothing', async () => {
    const list = '145.5M,<img src=x onerror="window.ran=1">\n145.55M,<b>bold</b>\n';
    const dataTransfer = await page.evaluateHandle((text) => {
      const data = new DataTransfer();
      data.items.add(new File([text], 'names.txt', { type: 'text/plain' }));
      return data;
    }, list);
    await page.dispatchEvent('#dlgPlan #txtChannels', 'drop', { dataTransfer });
    await page.waitForFunction(() => document.querySelector('#dlgPlan #grdPlan').getAttribute('aria-rowcount') === '3');
    const shown = await planShown(page);
    assert.deepEqual(shown.rows.map((row) => row[1]), ['<img src=x onerror="window.ran=1">', '<b>bold</b>']);
    assert.equal(await page.evaluate(() => window.ran), undefined);
    assert.equal(await page.locator('#dlgPlan #grdPlan img, #dlgPlan #grdPlan b').count(), 0);
  });
  await t.test('a bad line shows as a row naming its line and why', async () => {
    await fillPlan(page, { txtChannels: '145.5M\nnot a frequency\n' });
    const shown = await planShown(page);
    assert.equal(shown.rows.length, 2);
    assert.equal(shown.rows[1][0], 'Line 2');
    assert.ok(shown.rows[1][1].startsWith('⚠ Does not read: "not" is no frequency'), shown.rows[1][1]);
    assert.ok(!shown.save);
  });
  await t.test('Return on a row takes its receive N, on a transmit cell its transmit N; the wiring shows', async () => {
    await fillPlan(page, { txtShift: '-600k', txtChannels: TWO_METRES });
    await page.focus('#dlgPlan #grdPlan td[tabindex="0"]');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    let shown = await outputs(page);
    assert.equal(shown.entry, '11649');
    assert.equal(shown.preset, '5824');
    // The choice leaves the keyboard in the entry, as typing N would; back to the row chosen.
    assert.equal(shown.focus, 'txtDivideByN');
    await page.focus('#dlgPlan #grdPlan td[tabindex="0"]');
    for (let i = 0; i < 6; i += 1) {
      await page.keyboard.press('ArrowRight');
    }
    await page.keyboard.press('Enter');
    shown = await outputs(page);
    assert.equal(shown.entry, String(11649 - 48));
  });
  await t.test('a double click on a row takes its receive N, and the window stays usable', async () => {
    await page.dblclick('#dlgPlan #grdPlan tbody tr[aria-rowindex="6"] td[aria-colindex="2"]');
    assert.equal((await outputs(page)).entry, '11652');
    await typeN(page, '8479');
    assert.equal((await outputs(page)).preset, '4239');
    assert.ok((await planShown(page)).rows.length > 0);
  });
});

test('the loop typed in the plan is there in N from frequency, and back', async (t) => {
  const page = await openPage(t);
  await openPlan(page, 'shortcut');
  await fillPlan(page, { txtReference: '25k', txtOffset: '-10.7M' });
  await page.keyboard.press('Escape');
  await openFrequencyDialog(page, 'shortcut');
  assert.deepEqual((await dialogShown(page)).fields.slice(1), ['25k', '1', '-10.7M']);
  await typeFields(page, ['145M', '12.5k']);
  await page.click('#cmdUseN');
  await openPlan(page, 'button');
  assert.equal(await page.inputValue('#dlgPlan #txtReference'), '12.5k');
  // Cancel takes back only the channel: the loop typed in the dialog is the plan's too.
  await page.keyboard.press('Escape');
  await openFrequencyDialog(page, 'button');
  await typeFields(page, ['145M', '50k']);
  await page.click('#cmdCancel');
  await openPlan(page, 'shortcut');
  assert.equal(await page.inputValue('#dlgPlan #txtReference'), '50k');
});

test('the plan saves byte for byte what corvell-jam writes', async (t) => {
  const page = await openPage(t, { options: { acceptsDownloads: true } });
  await openPlan(page, 'button');
  const list = `${TWO_METRES}145.6625M,GB3KL\n`;
  await fillPlan(page, { txtReference: '12.5k', txtChannels: list });
  // Each case: the fields and choices set, and corvell-jam's options for the same.
  const cases = [
    { name: 'Intel HEX, the defaults', set: {}, format: 'Intel HEX', args: ['--format=ihex', '--address=binary', '--fill=0xFF'] },
    { name: 'S-record, low byte, BCD, inverted', set: {}, format: 'S-record', byte: 'Low', address: 'BCD', invert: true,
      args: ['--format=srec', '--byte=low', '--address=bcd', '--invert', '--fill=0xFF'] },
    { name: 'binary, high byte, fill and size', set: { txtFill: '0x00', txtSize: '64' }, format: 'Binary', byte: 'High',
      address: 'Binary', invert: false, args: ['--format=bin', '--byte=high', '--address=binary', '--fill=0x00', '--size=64'] },
    { name: 'binary with a shift and a transmit line', set: { txtShift: '-600k', txtTxLine: '4', txtFill: '0xFF', txtSize: '' },
      format: 'Binary', byte: 'Word', args: ['--shift=-600k', '--format=bin', '--address=binary', '--tx-line=4', '--fill=0xFF'] },
  ];
  const loop = ['--mode=2', '--ref=12.5k', '--prescaler=1', '--offset=0', '--tx-offset=0'];
  for (const c of cases) {
    await t.test(c.name, async () => {
      await fillPlan(page, c.set);
      for (const [select, label] of [['cboFormat', c.format], ['cboByte', c.byte], ['cboAddress', c.address]]) {
        if (label) {
          await page.selectOption(`#dlgPlan #${select}`, { label });
        }
      }
      if (c.invert !== undefined) {
        await page.setChecked('#dlgPlan #chkInvert', c.invert);
      }
      const shown = await planShown(page);
      assert.ok(shown.save, shown.result);
      const shift = c.args.filter((a) => a.startsWith('--shift'));
      const image = await downloaded(page, 'cmdSaveImage');
      const expected = await jamBytes([...loop, ...shift, '--channels=-', ...c.args.filter((a) => !a.startsWith('--shift'))], list);
      assert.ok(image.bytes.equals(expected), `${image.name}: ${image.bytes.length} bytes, corvell-jam ${expected.length}`);
      const table = await downloaded(page, 'cmdSaveTable');
      assert.ok(table.name.endsWith('.csv'));
      assert.equal(table.bytes.toString(), (await jamBytes([...loop, ...shift, '--channels=-', '--format=csv'], list)).toString());
    });
  }
  await t.test('a plan the chip cannot take: no save, and one line says why', async () => {
    await fillPlan(page, { txtChannels: '1000M\n' });
    const shown = await planShown(page);
    assert.ok(!shown.save);
    assert.equal(shown.result, '1 channel, 1 cannot be planned. Nothing can be saved: Line 1: channel 0 (1 GHz) '
      + 'refused: N 80000: mode 2 takes N up to 15999; no mode takes every channel; Prescaler 8 takes it');
  });
});

// A list with a channel over mode 2's limit and one between two N, imported from marine.csv: each
// row says what becomes of it in text a screen reader reads, the result line counts them, and Skip
// the channels that do not fit and Nearest save what corvell-jam --skip-unfit and --nearest write,
// named after the list.
test('the plan: every row\'s fate, and Skip and Nearest through its downloads', async (t) => {
  const page = await openPage(t, { options: { acceptsDownloads: true } });
  await openPlan(page, 'button');
  await fillPlan(page, { txtReference: '12.5k' });
  const list = `${TWO_METRES}210M,Too high\n145.6062M,Between\n`;
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#dlgPlan #cmdImport')]);
  await chooser.setFiles({ name: 'marine.csv', mimeType: 'text/plain', buffer: Buffer.from(list) });
  await page.waitForFunction(() => document.querySelector('#dlgPlan #grdPlan').getAttribute('aria-rowcount') === '8');
  await t.test('each refused row is marked, its reason whole in its last cell and its tooltip', async () => {
    const rows = await page.evaluate(() => [...document.querySelectorAll('#dlgPlan #grdPlan tbody tr:not(.spacer)')]
      .map((tr) => ({ last: tr.cells[tr.cells.length - 1].textContent, title: tr.title,
        header: tr.cells[0].getAttribute('role') })));
    assert.deepEqual(rows.slice(0, 5).map((row) => row.last), ['', '', '', '', '']);
    assert.equal(rows[5].last, '⚠ Cannot be planned: N 16800: mode 2 takes N up to 15999');
    assert.ok(rows[6].last.startsWith('⚠ Cannot be planned: no whole N gives it: N 11648 gives 145.6 MHz'), rows[6].last);
    assert.deepEqual(rows.slice(5).map((row) => row.title), rows.slice(5).map((row) => row.last));
    assert.ok(rows.every((row) => row.header === 'rowheader'), JSON.stringify(rows));
    const shown = await planShown(page);
    assert.ok(shown.result.startsWith('7 channels, 2 cannot be planned. Nothing can be saved: Line 6: channel 5 (210 MHz) refused'),
      shown.result);
    const why = await page.getAttribute('#dlgPlan #cmdSaveImage', 'title');
    assert.ok(why.startsWith('Nothing can be saved: Line 6: '), why);
    assert.ok(!shown.save);
  });
  const loop = ['--mode=2', '--ref=12.5k', '--prescaler=1', '--offset=0', '--tx-offset=0', '--channels=-'];
  const image = ['--format=ihex', '--address=binary', '--fill=0xFF'];
  for (const c of [{ name: 'Skip the channels that do not fit', check: '#chkSkipUnfit', args: ['--skip-unfit'], status: 4 },
    { name: 'and Nearest', check: '#chkNearest', args: ['--skip-unfit', '--nearest'], status: 4 }]) {
    await t.test(c.name, async () => {
      await page.setChecked(`#dlgPlan ${c.check}`, true);
      const shown = await planShown(page);
      assert.ok(shown.save, shown.result);
      const saved = await downloaded(page, 'cmdSaveImage');
      assert.equal(saved.name, 'marine.hex');
      const expected = await jamBytes([...loop, ...c.args, ...image], list, c.status);
      assert.ok(saved.bytes.equals(expected), `${saved.bytes.length} bytes, corvell-jam ${expected.length}`);
      const table = await downloaded(page, 'cmdSaveTable');
      assert.equal(table.name, 'marine-plan.csv');
      assert.equal(table.bytes.toString(), (await jamBytes([...loop, ...c.args, '--format=csv'], list, c.status)).toString());
    });
  }
  await t.test('a drop-down set without the mouse changes the plan', async () => {
    await page.evaluate(() => {
      const select = document.querySelector('#dlgPlan #cboFormat');
      select.selectedIndex = 2;
      select.dispatchEvent(new Event('change'));
    });
    const saved = await downloaded(page, 'cmdSaveImage');
    assert.equal(saved.name, 'marine.bin');
  });
});

// Open image… through the file chooser, over the list the image was saved from: the page asks
// first, then the list is the one corvell-jam --from-image reads from the same image, and the table
// shows the same channels, without their names.
test('the plan: Open image… by the chooser gives back the list of an image it saved', async (t) => {
  const page = await openPage(t, { options: { acceptsDownloads: true } });
  await openPlan(page, 'button');
  await fillPlan(page, { txtReference: '12.5k', txtOffset: '-10.7M', txtChannels: TWO_METRES });
  const before = await planShown(page);
  assert.ok(before.save, before.result);
  const saved = await downloaded(page, 'cmdSaveImage');
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#dlgPlan #cmdOpenImage')]);
  await chooser.setFiles({ name: saved.name, mimeType: 'application/octet-stream', buffer: saved.bytes });
  await page.waitForSelector('dialog#message[open]');
  const asked = await page.evaluate(() => ({
    text: document.getElementById('messageText').textContent,
    answers: [...document.querySelectorAll('#message button')].map((button) => button.textContent),
  }));
  assert.deepEqual(asked, { text: 'Replace the channel list with the channels the image holds?',
    answers: ['Replace', 'Cancel'] });
  await page.click('#message #messageOk');
  await page.waitForFunction(() => !document.getElementById('message').open);
  await settled(page);
  const expected = await jamBytes(['--from-image=-', '--ref=12.5k', '--offset=-10.7M'], saved.bytes);
  assert.equal(await page.inputValue('#dlgPlan #txtChannels'), expected.toString());
  const withoutNames = (rows) => rows.map((row) => row.map((cell, c) => (c === 1 ? '' : cell)));
  const after = await planShown(page);
  assert.deepEqual(withoutNames(after.rows), withoutNames(before.rows));
  assert.ok(after.save, after.result);

  await t.test('dropped on the table over an empty list, without a question', async () => {
    await fillPlan(page, { txtChannels: '' });
    const dataTransfer = await page.evaluateHandle(({ name, bytes }) => {
      const data = new DataTransfer();
      data.items.add(new File([new Uint8Array(bytes)], name));
      return data;
    }, { name: saved.name, bytes: [...saved.bytes] });
    await page.dispatchEvent('#dlgPlan #grdPlan', 'drop', { dataTransfer });
    await settled(page);
    assert.ok(!(await page.evaluate(() => document.getElementById('message').open)), 'no question');
    assert.equal(await page.inputValue('#dlgPlan #txtChannels'), expected.toString());
  });

  await t.test('Byte Low or High: a box names each half before its chooser, the J1–J8 half first', async () => {
    await fillPlan(page, { txtChannels: TWO_METRES });
    const halves = [];
    for (const byte of ['Low', 'High']) {
      await page.selectOption('#dlgPlan #cboByte', { label: byte });
      halves.push(await downloaded(page, 'cmdSaveImage'));
    }
    await page.click('#dlgPlan #cmdOpenImage');
    for (const [i, half] of ['J1–J8', 'J9–J16'].entries()) {
      await page.waitForSelector('dialog#message[open]');
      assert.equal(await page.textContent('#messageText'), `Open image: the ${half} half`);
      const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#message #messageOk')]);
      await chooser.setFiles({ name: `${half}.hex`, mimeType: 'application/octet-stream', buffer: halves[i].bytes });
    }
    await page.waitForFunction(() => document.getElementById('message').open
      && document.getElementById('messageText').textContent.startsWith('Replace'));
    await page.click('#message #messageOk');
    await page.waitForFunction(() => !document.getElementById('message').open);
    await settled(page);
    assert.equal(await page.inputValue('#dlgPlan #txtChannels'), expected.toString());
  });
});

// A club's 2 m list: the repeater channels, their calls as names, and the simplex calling channel.
const REPEATERS = [...Array.from({ length: 16 }, (_, i) => `${((145600000 + i * 12500) / 1e6).toFixed(4)}M,RV${48 + i}`),
  '145.5000M,S20 calling'].join('\n');

test('the plan on a desktop, and on a phone in its narrow form: its table scrolls within itself, a tap chooses', async (t) => {
  const cases = [
    { name: 'a desktop', options: { viewport: { width: 1280, height: 900 } }, narrow: false,
      picture: screenshot?.replace(/\.png$/, '-plan.png') },
    ...PHONES.map((viewport) => ({ name: `a phone, ${viewport.width} x ${viewport.height}`, options: onPhone(viewport),
      narrow: true, picture: viewport.width === 390 && screenshot && path.join(path.dirname(screenshot), 'phone-plan.png') })),
  ];
  for (const c of cases) {
    await t.test(c.name, async (tt) => {
      const page = await openPage(tt, { options: c.options });
      await (c.narrow ? page.tap('#channelPlan') : page.click('#channelPlan'));
      await page.waitForSelector('dialog#dlgPlan[open]');
      await fillPlan(page, { txtReference: '12.5k', txtOffset: '-10.7M', txtShift: '-600k', txtTxLine: '6', txtChannels: REPEATERS });
      const shown = await planShown(page);
      assert.ok(shown.save, shown.result);
      const sideways = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.equal(sideways, 0, 'the page scrolls sideways');
      const box = await page.locator('#dlgPlan #grdPlan').evaluate((table) => {
        const scroller = table.parentElement;
        return { scrolls: scroller.scrollHeight > scroller.clientHeight, rowCount: table.getAttribute('aria-rowcount') };
      });
      assert.deepEqual(box, { scrolls: true, rowCount: '18' });
      if (c.picture) {
        await page.evaluate(() => document.fonts.ready);
        // A phone's picture is its screen scrolled to the plan: a picture of the plan alone would
        // be taken on a screen made as tall as the plan, which the page draws otherwise.
        if (c.narrow) {
          await page.locator('#dlgPlan').evaluate((plan) => plan.scrollIntoView());
          await page.screenshot({ path: c.picture, scale: 'css' });
        } else {
          await page.locator('#dlgPlan').screenshot({ path: c.picture });
        }
      }
      if (c.narrow) {
        // Every control of the plan at its place on the narrow form.
        const plan = { module: './dialog_wasm.js', load: ['loadDialog', 'plan'], table: 'table', form: '#dlgPlan .form' };
        assert.deepEqual(await misplacedControls(page, true, plan), { scale: 1, wrong: [] });
        // A tap on the fourth row's transmit N takes that N, as a double click does on a desktop.
        const cell = page.locator('#dlgPlan #grdPlan tr[data-row="3"] td[data-column="6"]');
        const n = await cell.textContent();
        await cell.tap();
        await settled(page);
        const { entry, focus } = await outputs(page);
        assert.deepEqual([entry, focus], [n, 'txtDivideByN']);
      }
    });
  }
});

// The random lists come from a seed, a new one each run unless CORVELL_PAGE_SEED gives it: a
// failure names its seed, and that seed draws the same lists again.
const SEED = Number(process.env.CORVELL_PAGE_SEED ?? Math.floor(Math.random() * 2 ** 32)) >>> 0;

// Numbers in [0, 1) drawn from `seed` (mulberry32: small, and the same in every node).
function drawn(seed) {
  let state = seed;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}

test('30 random plain lists: every row\'s N is the channel over the reference, exactly', async (t) => {
  const random = drawn(SEED);
  // A random whole number in [low, high].
  const between = (low, high) => low + Math.floor(random() * (high - low + 1));
  const page = await openPage(t);
  await openPlan(page, 'button');
  for (let i = 0; i < 30; i += 1) {
    const reference = between(1, 50) * 500; // Hz
    const ns = Array.from({ length: between(1, 20) }, () => between(2, 15999));
    // Each channel a whole number of references, written in hertz.
    const list = ns.map((n) => String(BigInt(n) * BigInt(reference))).join('\n');
    await fillPlan(page, { txtReference: String(reference), txtChannels: list });
    const shown = await planShown(page);
    assert.deepEqual(shown.rows.map((row) => Number(row[3])), ns,
      `CORVELL_PAGE_SEED=${SEED}, list ${i + 1}: reference ${reference} Hz, list:\n${list}\n${shown.result}`);
  }
});

// What chromium's accessibility tree says of a control: its role, name and the states a screen
// reader announces.
async function readerViews(page, ids) {
  const cdp = await page.context().newCDPSession(page);
  const views = {};
  for (const id of ids) {
    const { result } = await cdp.send('Runtime.evaluate', { expression: `document.getElementById('${id}')` });
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { objectId: result.objectId, fetchRelatives: false });
    const node = nodes.find((n) => !n.ignored) ?? nodes[0];
    const state = (name) => node.properties?.find((p) => p.name === name)?.value.value;
    views[id] = { role: node.role.value, name: node.name?.value, focusable: state('focusable') ?? false,
      readonly: state('readonly') ?? false, checked: state('checked') ?? null };
  }
  await cdp.detach();
  return views;
}

test('a screen reader reads each result as a read-only output with its name, never as a control', async (t) => {
  const page = await openPage(t);
  await settled(page);
  const output = (name) => ({ role: 'status', name, focusable: false, readonly: false, checked: null });
  // Chromium's tree gives a check box's read-only state only as the page marks it (aria-readonly).
  const jam = (name, checked) => ({ role: 'checkbox', name, focusable: false, readonly: false, checked });
  const expected = {
    txtPreset: output('Preset value: 500'),
    txtReminder: output('Reminder value (1st section): 0'),
    lblSec1: output('1st section digit: 0'),
    lblSec4: output('4th section digit: 5'),
    lblK_1: output('Ka level: 1'),
    lblK_3: output('Kc level: 1'),
    lblMode1: output('Mode for 1st section: 2'),
    ckJ_13: jam('J13, pin 10, 4th section bit 0: high level', 'true'),
    ckJ_1: jam('J1, pin 3, 1st section bit 0: low level', 'false'),
    // The controls a user changes, as ever.
    ckK_1: { role: 'checkbox', name: 'Ka', focusable: true, readonly: false, checked: 'true' },
    txtDivideByN: { role: 'textbox', name: 'Divide by N', focusable: true, readonly: false, checked: null },
  };
  assert.deepEqual(await readerViews(page, Object.keys(expected)), expected);
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[id^="ckJ_"]')]
    .filter((box) => box.getAttribute('aria-readonly') !== 'true').map((box) => box.id)), []);
  // A click on a result changes nothing and leaves the keyboard in the entry.
  await page.click('#ckJ_13');
  await page.click('#ckJ_1');
  const after = await outputs(page);
  assert.deepEqual([after.high, after.focus], [[13, 15], 'txtDivideByN']);
});

// Every text on screen, or within `within`, with the contrast its colour makes on what it lies on
// (for a button, the darker end of its gradient), as [name, text, ratio], the faint ones first.
async function textContrasts(page, within = 'body') {
  await measure(page);
  return page.evaluate((within) => {
    const opaque = (colour) => !/rgba\(.*, 0\)$/.test(colour);
    const backgrounds = (node) => {
      for (let at = node; at; at = at.parentElement) {
        const style = getComputedStyle(at);
        const stops = style.backgroundImage.match(/rgba?\([^)]*\)/g);
        if (stops) {
          return stops;
        }
        if (opaque(style.backgroundColor)) {
          return [style.backgroundColor];
        }
      }
      return ['rgb(255, 255, 255)'];
    };
    // A caption is named by the box it captions.
    const name = (node) => node.id || node.parentElement.querySelector('[id]')?.id;
    // A text drawn see-through, as a browser greys a disabled button's, is measured as it shows.
    const over = (colour, background) => {
      const [r, g, b, a = 1] = colour.match(/[\d.]+/g).map(Number);
      const under = background.match(/[\d.]+/g).map(Number);
      return `rgb(${[r, g, b].map((v, i) => a * v + (1 - a) * under[i]).join(', ')})`;
    };
    const field = 'input:not([type=checkbox], [type=radio])';
    const measured = [];
    for (const root of document.querySelectorAll(within)) {
      for (const node of [root, ...root.querySelectorAll('*')]) {
        const text = node.matches(field) ? node.value : [...node.childNodes]
          .filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent).join('').trim();
        if (text && node.checkVisibility({ visibilityProperty: true })) {
          const { color } = getComputedStyle(node);
          const ratio = Math.min(...backgrounds(node).map((b) => window.contrastOn(over(color, b), b)));
          measured.push([name(node), text, Math.round(ratio * 100) / 100]);
        }
      }
    }
    return measured.sort((a, b) => a[2] - b[2]);
  }, within);
}

const faint = (measured) => measured.filter(([, , ratio]) => ratio < 4.5);

// Outputs a refusal leaves as they were.
async function markOutputs(page) {
  await typeN(page, 'x');
  await answerMessage(page, NO_DIVISOR);
  assert.equal(await wiringLook(page), 'marked');
}

// Each wiring output's contrast, by name.
async function outputContrasts(page) {
  const measured = await textContrasts(page, WIRING_OUTPUTS.map((id) => `.checkbox:has(> [id="${id}"]), [id="${id}"]`).join(', '));
  return Object.fromEntries(measured.map(([id, , ratio]) => [id, ratio]));
}

test('where more contrast is asked for, every text reads at 4.5:1, marked outputs too', async (t) => {
  const page = await openPage(t);
  await page.emulateMedia({ contrast: 'more' });
  await settled(page);
  assert.deepEqual(faint(await textContrasts(page)), [], 'the window');
  const current = await outputContrasts(page);
  await markOutputs(page);
  assert.deepEqual(faint(await textContrasts(page)), [], 'the window, its outputs marked');
  const marked = await outputContrasts(page);
  assert.deepEqual(Object.keys(marked).filter((id) => marked[id] > current[id]), [], 'more prominent marked');

  await openFrequencyDialog(page, 'button');
  await typeFields(page, ['145.5M', '12.5k', '', '']);
  await settled(page);
  assert.deepEqual(faint(await textContrasts(page, '#dlgFrequency')), [], 'N from frequency');
  await page.keyboard.press('Escape');
  await openPlan(page, 'button');
  await fillPlan(page, { txtReference: '12.5k', txtChannels: '145.6M\n1G\nnot a channel\n' });
  assert.deepEqual(faint(await textContrasts(page, '#dlgPlan')), [], 'the channel plan');
});

// The design draws the section digits in a light grey (1.6:1) and its marked outputs in another;
// the narrow form's outputs are answers to read, current or marked.
test('the narrow form\'s outputs read at 4.5:1, and no output marked stands out more than current', async (t) => {
  for (const c of [{ name: 'as designed', options: {}, narrowReads: false }, { name: 'on a phone', options: onPhone(PHONES[0]), narrowReads: true }]) {
    await t.test(c.name, async (s) => {
      const page = await openPage(s, { options: c.options });
      await settled(page);
      const current = await outputContrasts(page);
      await markOutputs(page);
      const marked = await outputContrasts(page);
      assert.deepEqual(Object.keys(marked).filter((id) => marked[id] > current[id]), [], 'more prominent marked');
      if (c.narrowReads) {
        assert.deepEqual(Object.entries({ ...current }).filter(([, r]) => r < 4.5), [], 'current');
        assert.deepEqual(Object.entries(marked).filter(([, r]) => r < 4.5), [], 'marked');
        assert.deepEqual(faint(await textContrasts(page, '.read-only')), [], 'every result');
      } else {
        assert.ok(current.lblSec1 < 2, `the design's light digits: ${current.lblSec1}`);
      }
    });
  }
});

test('nothing was requested from anywhere but the page\'s own folder', () => {
  assert.ok(requested.length > 0);
  assert.deepEqual(requested.filter((url) => !url.startsWith(server.url)), []);
});
