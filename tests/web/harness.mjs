// What the page's tests and its benchmark share: the built page served on 127.0.0.1 by a server
// they start and stop themselves, Debian's chromium driven by playwright-core, and what a first
// visit fetches.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { chromium } from 'playwright-core';

const STARTUP_MS = 10000;
// The server's log is kept this many lines back, for the evidence of a failing test.
const LOG_LINES = 40;

// python3's http.server on a free port; it says which one on its first line, and logs each request
// on its standard error.
export async function serve(folder) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  const lines = [];
  const keep = (chunk) => {
    lines.push(...String(chunk).trimEnd().split('\n'));
    lines.splice(0, Math.max(0, lines.length - LOG_LINES));
  };
  server.stdout.on('data', keep);
  server.stderr.on('data', keep);
  const port = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no HTTP server after ${STARTUP_MS} ms: ${lines.join('\n')}`)),
      STARTUP_MS);
    server.stdout.on('data', () => {
      const found = /port (\d+)/.exec(lines.join('\n'));
      if (found) {
        clearTimeout(timer);
        resolve(Number(found[1]));
      }
    });
    server.once('exit', (code) => reject(new Error(`the HTTP server stopped (exit ${code}): ${lines.join('\n')}`)));
  });
  return {
    url: `http://127.0.0.1:${port}/`,
    log: () => lines.join('\n'),
    async stop() {
      server.stdout.removeAllListeners();
      server.stderr.removeAllListeners();
      if (server.exitCode === null) {
        process.kill(server.pid);
        await once(server, 'exit');
      }
    },
  };
}

// `env` is added to the browser's environment, such as FONTCONFIG_FILE for other installed fonts.
export function launchChromium(env = {}) {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    // Root may not use chromium's sandbox.
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
    env: { ...process.env, ...env },
  });
}

// Everything a first visit makes the browser fetch, the service worker's copies included. Called on
// a context before its page opens (with service workers allowed); the function it answers with
// takes the opened page and, once the worker has kept every file and the news of each of its
// requests has come, answers with every request: its address, its bytes (headers and body) and
// whether the worker made it.
export function watchFirstVisit(context) {
  const sent = [];
  const fromWorker = new Set();
  let heard = () => {};
  context.on('requestfinished', (request) => {
    const worker = request.serviceWorker() !== null;
    sent.push(request.sizes().then((sizes) => ({
      url: request.url(), bytes: sizes.responseHeadersSize + sizes.responseBodySize, worker,
    })));
    if (worker) {
      fromWorker.add(request.url());
    }
    heard();
  });
  return async (page) => {
    const kept = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const cache = await caches.open((await caches.keys())[0]);
      return (await cache.keys()).map((request) => request.url);
    });
    await new Promise((resolve) => {
      heard = () => kept.every((url) => fromWorker.has(url)) && resolve();
      heard();
    });
    return Promise.all(sent);
  };
}

// The files the built page's service worker keeps for the dialogs (their code and every language's
// sentences), as its own list names them: a first visit fetches them once, apart from the page's.
// Answers whether a request's address is one of them.
export async function keptForTheDialogs(site) {
  const worker = await readFile(path.join(site, 'sw.js'), 'utf8');
  const listed = /const LATER = \[([^\]]*)\]/.exec(worker)[1];
  const files = new Set([...listed.matchAll(/"([^"]+)"/g)].map(([, file]) => `/${file}`));
  return (url) => files.has(new URL(url).pathname);
}
