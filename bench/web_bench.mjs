// The page's figures in headless chromium: what a first visit fetches, and the code among it; time
// from navigation to the first wiring on screen, side by side with a static page holding the same
// elements, a key release to the outputs holding their new values, and a 10,000-channel list to the
// channel plan's table drawn.
// Usage: node web_bench.mjs SITE_FOLDER
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { keptForTheDialogs, launchChromium, serve, watchFirstVisit } from '../tests/web/harness.mjs';

const RUNS = Number(process.env.RUNS ?? 21);
const KEYS = Number(process.env.KEYS ?? 400);

// Notes when the first frame that shows the start-up wiring (N 1000 in mode 2) has been drawn:
// a task queued from that frame's animation callback runs once its style, layout and paint are
// done, fonts included, for the page and for its static twin alike.
const WATCH_FIRST_WIRING = () => {
  const shown = () => document.getElementById('lblSec4')?.textContent === '5'
    && document.getElementById('ckJ_13')?.getAttribute('aria-checked') === 'true';
  const look = () => {
    if (shown()) {
      setTimeout(() => {
        window.firstWiring = performance.now();
      });
    } else {
      requestAnimationFrame(look);
    }
  };
  requestAnimationFrame(look);
};

const KB = 1024;

// A first visit as the page's test counts it: every byte the browser fetches, headers included,
// the service worker's copies too. And the code the page itself loads on it (its wasm and
// JavaScript, the worker's own script aside, which starts once the page has loaded), gzipped by
// gzip -9 as a server would send it.
async function firstVisit(browser, url, folder) {
  const context = await browser.newContext({ serviceWorkers: 'allow' });
  const sizes = watchFirstVisit(context);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  const requests = await sizes(page);
  await context.close();
  const forTheDialogs = await keptForTheDialogs(folder);
  const forThePage = requests.filter((r) => !forTheDialogs(r.url));
  const dialogs = requests.filter((r) => forTheDialogs(r.url));
  const sum = (some) => some.reduce((total, r) => total + r.bytes, 0);
  console.log(`The page: ${forThePage.length} requests, ${sum(forThePage)} bytes, ${(sum(forThePage) / KB).toFixed(1)} KB `
    + '(at most 150 KB)');
  console.log(`The dialogs' files the service worker keeps for offline use: ${dialogs.length} requests, `
    + `${(sum(dialogs) / KB).toFixed(1)} KB`);
  console.log('== The code a first visit loads, gzipped (-9) as a server would send it');
  const code = [...new Set(requests.filter((r) => !r.worker).map((r) => new URL(r.url).pathname.slice(1)))]
    .filter((file) => /\.(js|wasm)$/.test(file) && file !== 'sw.js');
  let total = 0;
  for (const file of code) {
    const raw = await readFile(path.join(folder, file));
    const gzipped = execFileSync('gzip', ['-9', '-c'], { input: raw }).length;
    total += gzipped;
    console.log(`${file.padEnd(22)} ${String(gzipped).padStart(6)} bytes (${raw.length} raw)`);
  }
  console.log(`${'together'.padEnd(22)} ${String(total).padStart(6)} bytes, ${(total / KB).toFixed(1)} KB `
    + '(budget 30 KB)');
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.floor(values.length * p)];

// The page as built, frozen into plain HTML: the same elements, styles and fonts, no script.
async function writeStaticTwin(browser, url, folder) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  const html = await page.evaluate(() => {
    for (const input of document.querySelectorAll('input')) {
      input.setAttribute('value', input.value);
      input.toggleAttribute('checked', input.checked);
    }
    const scripts = 'script, link[rel=modulepreload], link[as=fetch], link[rel=manifest]';
    for (const script of document.querySelectorAll(scripts)) {
      script.remove();
    }
    delete document.documentElement.dataset.ready;
    return `<!doctype html>\n${document.documentElement.outerHTML}`;
  });
  await page.close();
  await writeFile(path.join(folder, 'static.html'), html);
}

async function firstWiring(browser, url) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  await context.addInitScript(WATCH_FIRST_WIRING);
  const page = await context.newPage();
  await page.goto(url);
  const ms = await (await page.waitForFunction(() => window.firstWiring)).jsonValue();
  await context.close();
  return ms;
}

async function keystrokes(browser, url) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  // From the release reaching the page to the page's own handler having written the outputs:
  // the first listener notes the start, one added after the page's notes the end. Also from
  // the browser taking the release, which adds its way through the browser's input pipeline.
  await page.evaluate(() => {
    window.releases = { handled: [], received: [] };
    let start = 0;
    window.addEventListener('keyup', () => {
      start = performance.now();
    }, { capture: true });
    document.getElementById('txtDivideByN').addEventListener('keyup', (event) => {
      const end = performance.now();
      window.releases.handled.push(end - start);
      window.releases.received.push(end - event.timeStamp);
    });
  });
  await page.focus('#txtDivideByN');
  for (let i = 0; i < KEYS / 2; ++i) {
    await page.keyboard.press('Backspace');
    await page.keyboard.press(String(i % 10));
  }
  const releases = await page.evaluate(() => window.releases);
  await context.close();
  return releases;
}

const CHANNELS = 10000;
const PLAN_RUNS = Number(process.env.PLAN_RUNS ?? 15);

// A list of CHANNELS channels put in the plan at once, as a paste or an import does: from its input
// event (the list's last change) to the first frame drawn after it, with the table's rows in it. A
// paste has the browser lay the text area's new text out before that event; that share, the text
// area's own, is timed apart, as the window's benchmark times its text area's.
async function planFills(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  await page.click('#channelPlan');
  await page.waitForSelector('dialog#dlgPlan[open]');
  await page.fill('#dlgPlan #txtReference', '12.5k');
  await page.evaluate(() => {
    const list = document.querySelector('#dlgPlan #txtChannels');
    list.addEventListener('input', () => {
      const changed = performance.now();
      requestAnimationFrame(() => setTimeout(() => {
        window.planDrawn = performance.now() - changed;
      }));
    }, { capture: true });
  });
  // Two lists in turn, so that each run changes every row: 12.5 kHz channels from 50 MHz, every
  // one an N that mode 2 takes.
  const lists = [0, 1].map((k) => Array.from({ length: CHANNELS },
    (_, i) => `${(50000000 + (k + i) * 12500) / 1e6}M,CH${i}`).join('\n'));
  const times = { drawn: [], taken: [] };
  for (let run = 0; run < PLAN_RUNS; ++run) {
    // Put in as a paste puts it, laid out and then one input event; the driver's own typing of
    // 150 KB is far slower than any paste and would measure the driver.
    times.taken.push(await page.evaluate((list) => {
      window.planDrawn = undefined;
      const area = document.querySelector('#dlgPlan #txtChannels');
      const start = performance.now();
      area.value = list;
      // Reading its height lays the text out.
      area.scrollHeight;
      const taken = performance.now() - start;
      area.dispatchEvent(new Event('input'));
      return taken;
    }, lists[run % 2]));
    await page.waitForFunction(() => window.planDrawn !== undefined);
    const rows = await page.getAttribute('#dlgPlan #grdPlan', 'aria-rowcount');
    if (rows !== String(CHANNELS + 1)) {
      throw new Error(`the plan's table has ${rows} rows, not ${CHANNELS + 1}`);
    }
    times.drawn.push(await page.evaluate(() => window.planDrawn));
  }
  await context.close();
  return times;
}

const site = process.argv[2];
const folder = await mkdtemp(path.join(tmpdir(), 'corvell-bench-'));
await cp(site, folder, { recursive: true });
const server = await serve(folder);
const browser = await launchChromium();
try {
  console.log('== A first visit in headless chromium, the service worker\'s copies included');
  await firstVisit(browser, server.url, folder);
  console.log('== Headless chromium');
  await writeStaticTwin(browser, server.url, folder);
  const times = { page: [], static: [] };
  // Alternating, so both see the same machine load.
  for (let run = 0; run < RUNS; ++run) {
    times.page.push(await firstWiring(browser, server.url));
    times.static.push(await firstWiring(browser, `${server.url}static.html`));
  }
  const page = median(times.page);
  const twin = median(times.static);
  // Each pair ran back to back, so its own ratio shrugs off the machine's load changing.
  const pairs = median(times.page.map((ms, run) => ms / times.static[run]));
  console.log(`First wiring on screen, median of ${RUNS}: page ${page.toFixed(1)} ms, `
    + `static twin ${twin.toFixed(1)} ms, ratio ${(page / twin).toFixed(2)}; `
    + `median ratio of a pair ${pairs.toFixed(2)} (target under 1.5)`);
  const { handled, received } = await keystrokes(browser, server.url);
  const figures = (values) => `median ${median(values).toFixed(3)} ms, `
    + `95th percentile ${percentile(values, 0.95).toFixed(3)} ms`;
  console.log(`Key release in the page to updated outputs, ${handled.length} keys: ${figures(handled)}`
    + ' (target: median under 1 ms)');
  console.log(`The same from the browser taking the key: ${figures(received)}`);
  const fills = await planFills(browser, server.url);
  console.log(`${CHANNELS} channels in the plan, the list's last change to the table drawn, `
    + `${PLAN_RUNS} runs: median ${median(fills.drawn).toFixed(1)} ms, `
    + `slowest ${Math.max(...fills.drawn).toFixed(1)} ms (target under 100 ms)`);
  console.log(`The text area taking the list before it: median ${median(fills.taken).toFixed(1)} ms, `
    + `slowest ${Math.max(...fills.taken).toFixed(1)} ms`);
} finally {
  await browser.close();
  await server.stop();
  await rm(folder, { recursive: true });
}
