// What the browser tests share: the repository's folders, the page served by scripts/web and
// Debian's headless Chromium.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { delimiter, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const output = join(root, 'build', 'web', 'test');

function onPath(name) {
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(folder, name);
    if (existsSync(candidate)) return candidate;
  }
  throw new Error(`${name} is not on PATH: run scripts/setup`);
}

// scripts/web serving `site` (build/web/site unless given) at a free port: its address, and the
// server to kill.
export function serve(site = undefined) {
  const args = ['--serve-only', '--port', '0', ...(site ? ['--site', site] : [])];
  const server = spawn(join(root, 'scripts', 'web'), args, { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.on('exit', (code) => reject(new Error(`scripts/web stopped with status ${code}`)));
    server.stdout.on('data', (chunk) => {
      const address = /http:\/\/\S+\//.exec(String(chunk));
      if (address) resolve({ url: address[0], server });
    });
  });
}

export function launch() {
  return chromium.launch({
    executablePath: onPath('chromium'),
    headless: true,
    // Chromium's sandbox refuses to start as root.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
  });
}
