// What the page's tests and its benchmark share: the built page served on 127.0.0.1 by a server
// they start and stop themselves, and Debian's chromium driven by playwright-core.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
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
