// What the page's tests and its benchmark share: the built page served on 127.0.0.1 by a server
// they start and stop themselves, and Debian's chromium driven by playwright-core.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { chromium } from 'playwright-core';

const STARTUP_MS = 10000;

// python3's http.server on a free port; it says which one on its first line.
export async function serve(folder) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let said = '';
  const port = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no HTTP server after ${STARTUP_MS} ms: ${said}`)), STARTUP_MS);
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const found = /port (\d+)/.exec(said);
      if (found) {
        clearTimeout(timer);
        resolve(Number(found[1]));
      }
    });
    server.stderr.on('data', (chunk) => {
      said += chunk;
    });
    server.once('exit', (code) => reject(new Error(`the HTTP server stopped (exit ${code}): ${said}`)));
  });
  return {
    url: `http://127.0.0.1:${port}/`,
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

export function launchChromium() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    // Root may not use chromium's sandbox.
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
  });
}
