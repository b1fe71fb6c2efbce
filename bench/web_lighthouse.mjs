// Runs Lighthouse on the built page, served as the tests serve it, and prints its scores and the
// audits it did not pass. Usage: node web_lighthouse.mjs SITE_FOLDER [RUNS [PRESET]]: RUNS runs of
// each preset (1 by default), or of PRESET alone (desktop or phone).
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

import { serve } from '../tests/web/harness.mjs';

const LIGHTHOUSE = path.join(import.meta.dirname, '../tests/web/node_modules/.bin/lighthouse');
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const METRICS = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
  'cumulative-layout-shift', 'speed-index', 'total-byte-weight'];
// What each run must reach, as the page's goals set them.
const TARGETS = {
  desktop: { performance: 0.95, accessibility: 0.9, 'best-practices': 0.95 },
  phone: { performance: 0.9, accessibility: 0.95 },
};

async function audit(url, folder, name, extra) {
  const report = path.join(folder, `${name}.json`);
  const chromeFlags = ['--headless=new', '--disable-gpu', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
  await promisify(execFile)(LIGHTHOUSE, [url, '--quiet', '--output=json', `--output-path=${report}`,
    `--only-categories=${CATEGORIES.join(',')}`, `--chrome-flags=${chromeFlags.join(' ')}`, ...extra],
  { env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' }, maxBuffer: 1 << 24 });
  return JSON.parse(await readFile(report, 'utf8'));
}

function print(name, result) {
  console.log(`== ${name}`);
  for (const category of CATEGORIES) {
    const { score } = result.categories[category];
    const target = TARGETS[name][category];
    console.log(`${category.padEnd(15)} ${score.toFixed(2)}${target ? ` (target ${target.toFixed(2)})` : ''}`);
  }
  for (const metric of METRICS) {
    console.log(`  ${result.audits[metric].title}: ${result.audits[metric].displayValue}`);
  }
  const failed = Object.values(result.categories).flatMap((c) => c.auditRefs)
    .map((ref) => result.audits[ref.id])
    .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== 'informative');
  for (const a of new Set(failed)) {
    console.log(`  not passed: ${a.id} (${a.score})`);
  }
}

// The desktop preset, and the default: a phone on a throttled connection.
const PRESETS = { desktop: ['--preset=desktop'], phone: [] };

const [site, runs = '1', only] = process.argv.slice(2);
const presets = only ? [only] : Object.keys(PRESETS);
const folder = await mkdtemp(path.join(tmpdir(), 'corvell-lighthouse-'));
const server = await serve(site);
try {
  for (let run = 1; run <= Number(runs); ++run) {
    for (const name of presets) {
      print(name, await audit(server.url, folder, name, PRESETS[name]));
    }
  }
} finally {
  await server.stop();
  await rm(folder, { recursive: true });
}
