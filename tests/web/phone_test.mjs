// The web build as a phone plays it, in Debian's headless Chromium: a 390 x 844 page at a pixel
// ratio of 3 with touch, under a notch and above a home bar; the manifest and its icons; the
// compressed copies the server sends; offline visits from the service worker's cache, and a new
// build taking over from the cached one.
// Needs `scripts/web --build-only` first; CI runs it after that.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { get } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, output, root, serve } from './page_support.mjs';

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
// The page draws at most two canvas pixels a page pixel.
const pixelRatio = 2;
// Page pixels a notch and a home bar cover.
const insets = { top: 47, right: 0, bottom: 34, left: 0 };
// As far left, in page widths, as the desktop test's drag that steers through map 0's +5 gate.
const steer = { y: 0.73, dx: -60 / 540 };
const firstVisitLimit = 1.5e6;
// A step that hangs fails its test instead of holding up the run.
const limit = { timeout: 180_000 };

let served;
let browser;

before(async () => {
  served = await serve();
  browser = await launch();
  mkdirSync(output, { recursive: true });
});

after(async () => {
  await browser?.close();
  served?.server.kill();
});

// A phone's page in a fresh context, under the insets; resolves once the game has drawn.
async function openPhone(url, context = undefined) {
  context ??= await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (line) => {
    if (line.type() === 'error' && !line.text().startsWith('Failed to load resource')) problems.push(line.text());
  });
  await page.goto(url);
  await drawn(page);
  return { context, page, cdp, problems };
}

const drawn = (page) => page.waitForFunction(() => Module.skyvane.firstFrameMs || Module.skyvane.problem, null,
  { timeout: 60_000 });

const eventSeen = (page, pattern, timeout = 30_000) => page.waitForFunction(
  (source) => Module.skyvane.events.some((line) => new RegExp(source).test(line)), pattern.source, { timeout });

// The buttons on the screen now, in page pixels.
const buttons = (page) => page.evaluate(() => {
  Module._skyvane_list_buttons();
  return Module.skyvane.buttons;
});

async function tap(page, name) {
  await page.waitForFunction((wanted) => {
    Module._skyvane_list_buttons();
    return Module.skyvane.buttons.some((b) => b.name === wanted);
  }, name);
  const b = (await buttons(page)).find((candidate) => candidate.name === name);
  await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
}

// Touches the HUD's start until the run begins: it takes a press once its buttons have slid in.
async function startRun(page) {
  for (let tries = 0; ; ++tries) {
    await tap(page, 'btn_start');
    try {
      await eventSeen(page, /mission_begin/, 1000);
      return;
    } catch (error) {
      if (tries === 20) throw error;
    }
  }
}

// A finger held down and dragged sideways: Chromium's own touch events.
async function drag(cdp, from, dx) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
  for (let step = 1; step <= 10; ++step)
    await cdp.send('Input.dispatchTouchEvent',
      { type: 'touchMove', touchPoints: [{ x: from.x + (dx * step) / 10, y: from.y }] });
  await new Promise((resolve) => setTimeout(resolve, 300));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Whether a button overlaps a strip an inset covers.
function underAnInset(b) {
  const { width, height } = phone.viewport;
  const strips = [
    { x: 0, y: 0, width, height: insets.top },
    { x: 0, y: height - insets.bottom, width, height: insets.bottom },
    { x: 0, y: 0, width: insets.left, height },
    { x: width - insets.right, y: 0, width: insets.right, height },
  ];
  return strips.some((s) => s.width > 0 && s.height > 0 && b.x < s.x + s.width && s.x < b.x + b.width &&
    b.y < s.y + s.height && s.y < b.y + b.height);
}

// The insets shaded over the page for a picture to look at, then taken away again.
async function pictureWithInsets(page, path) {
  await page.evaluate((edges) => {
    for (const [edge, size] of Object.entries(edges)) {
      if (!size) continue;
      const shade = document.createElement('div');
      shade.className = 'inset-shade';
      const across = edge === 'top' || edge === 'bottom' ? 'left: 0; right: 0; height' : 'top: 0; bottom: 0; width';
      shade.style.cssText = `position: fixed; ${edge}: 0; ${across}: ${size}px; background: rgba(255, 0, 80, 0.35);`;
      document.body.append(shade);
    }
  }, insets);
  await page.screenshot({ path });
  await page.evaluate(() => document.querySelectorAll('.inset-shade').forEach((shade) => shade.remove()));
}

test('on a phone the page plays a level by touch, sharp at the capped ratio, no button under an inset', limit, async () => {
  const { context, page, cdp, problems } = await openPhone(served.url);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });
  assert.deepEqual([canvas.cssWidth, canvas.cssHeight], [390, 844], 'the canvas fills the screen behind the insets');
  assert.deepEqual([canvas.width, canvas.height], [390 * pixelRatio, 844 * pixelRatio]);

  assert.deepEqual((await buttons(page)).filter(underAnInset), [], 'the entry screen');
  await tap(page, 'login_start');
  await eventSeen(page, /"Map_0"/);
  // The HUD's buttons slide in.
  await page.waitForTimeout(1500);
  const hud = await buttons(page);
  assert.ok(hud.some((b) => b.name === 'set'), hud.map((b) => b.name).join(', '));
  assert.deepEqual(hud.filter(underAnInset), [], 'the HUD');
  await pictureWithInsets(page, join(output, 'phone_hud.png'));
  // The panels the HUD opens, while they are up.
  for (const [open, close] of [['set', 'set_close'], ['shop', 'shop_close']]) {
    await tap(page, open);
    await page.waitForTimeout(1000);
    const panel = await buttons(page);
    assert.ok(panel.some((b) => b.name === close), panel.map((b) => b.name).join(', '));
    assert.deepEqual(panel.filter(underAnInset), [], `the panel ${open} opens`);
    await tap(page, close);
    await page.waitForTimeout(1000);
  }

  await startRun(page);
  const { width, height } = phone.viewport;
  await drag(cdp, { x: width / 2, y: height * steer.y }, width * steer.dx);
  await eventSeen(page, /mission_(completed|failed)/, 90_000);
  // A win is celebrated first; then the result screen slides in and its buttons pop.
  await page.waitForFunction(() => {
    Module._skyvane_list_buttons();
    return Module.skyvane.buttons.some((b) => b.name === 'def' || b.name === 'btn_restart');
  }, null, { timeout: 10_000 });
  await page.waitForTimeout(1000);
  assert.deepEqual((await buttons(page)).filter(underAnInset), [], 'the result screen');
  await pictureWithInsets(page, join(output, 'phone_result.png'));
  const kinds = (await page.evaluate(() => Module.skyvane.events.map((line) => JSON.parse(line).kind)));
  assert.ok(kinds.includes('mission_completed'), `the swarm steered left wins map 0; events: ${kinds.join(', ')}`);
  assert.deepEqual(problems, []);
  await context.close();
});

// A response's headers and size as the server sends them, asking for `encoding`.
function fetchRaw(url, encoding) {
  return new Promise((resolve, reject) => {
    get(url, { headers: { 'Accept-Encoding': encoding } }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('the manifest parses and names icons that exist at their sizes, and large files go compressed', limit, async () => {
  const manifest = JSON.parse((await fetchRaw(`${served.url}manifest.webmanifest`, '')).body);
  assert.equal(manifest.name, 'Skyvane');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  for (const colour of ['theme_color', 'background_color']) assert.match(manifest[colour], /^#[0-9a-f]{6}$/, colour);
  const sizes = [];
  for (const icon of manifest.icons) {
    const { headers, body } = await fetchRaw(new URL(icon.src, served.url).href, '');
    assert.equal(headers['content-type'], 'image/png', icon.src);
    // A PNG's header chunk holds its width and height.
    assert.equal(`${body.readUInt32BE(16)}x${body.readUInt32BE(20)}`, icon.sizes, icon.src);
    sizes.push(icon.sizes);
  }
  for (const usual of ['192x192', '512x512']) assert.ok(sizes.includes(usual), `an icon of ${usual}`);

  for (const name of ['index.wasm', 'index.data', 'index.js']) {
    const plain = await fetchRaw(served.url + name, '');
    for (const encoding of ['gzip', 'br']) {
      const { headers, body } = await fetchRaw(served.url + name, `${encoding}, identity`);
      assert.equal(headers['content-encoding'], encoding, name);
      assert.equal(headers.vary, 'Accept-Encoding', name);
      assert.ok(body.length < plain.body.length / 2,
        `${name} as ${encoding}: ${body.length} of ${plain.body.length} bytes`);
    }
  }
});

test('after one visit the page starts and plays offline; the first visit sends at most 1.5 MB', limit, async () => {
  const context = await browser.newContext(phone);
  // The page's requests and its service worker's. The browser's own fetch of the worker's script
  // does not always report its sizes: that one is asked for again below.
  const worker = `${served.url}sw.js`;
  const sizes = [];
  context.on('requestfinished', (request) => {
    if (request.url() !== worker) sizes.push(request.sizes());
  });
  const { page, problems } = await openPhone(served.url, context);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const script = await fetchRaw(worker, 'br, gzip');
  const sent = (await Promise.all(sizes)).reduce((bytes, s) => bytes + s.responseHeadersSize + s.responseBodySize,
    script.body.length + JSON.stringify(script.headers).length);
  console.log(`web: a first visit sends ${sent} bytes`);
  assert.ok(sent <= firstVisitLimit, `${sent} bytes`);

  await context.setOffline(true);
  await page.reload();
  await drawn(page);
  await tap(page, 'login_start');
  await eventSeen(page, /"Map_0"/);
  await startRun(page);
  assert.deepEqual(problems, []);
  await context.close();
});

// The build a page runs, as its script's address names it.
const buildOf = (page) => page.evaluate(
  () => new URL(document.querySelector('script[src^="index.js"]').src).searchParams.get('v'));

test('a new build on the server replaces the cached one on the next visit, never mixed with it', limit, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'skyvane-builds-'));
  const site = join(folder, 'site');
  const second = join(folder, 'page');
  const makeSite = (page) => execFileSync('python3', [join(root, 'app', 'web', 'make_site.py'), page, site]);
  // The same game under a page that differs by a comment: another build to the worker.
  cpSync(join(root, 'build', 'web', 'page'), second, { recursive: true, preserveTimestamps: true });
  writeFileSync(join(second, 'index.html'), `${readFileSync(join(second, 'index.html'))}<!-- the second build -->\n`);
  makeSite(join(root, 'build', 'web', 'page'));
  const { url, server } = await serve(site);
  try {
    const { context, page, problems } = await openPhone(url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const first = await buildOf(page);

    makeSite(second);
    // This visit still plays the cached build, and the browser finds the new one meanwhile.
    await page.reload();
    await drawn(page);
    assert.equal(await buildOf(page), first);
    await page.evaluate(async (old) => {
      for (const end = Date.now() + 30_000; Date.now() < end;) {
        const names = await caches.keys();
        if (names.length === 1 && names[0] !== `skyvane-${old}`) return;
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
      throw new Error('the new build was not cached in 30 s');
    }, first);
    // The page still open asks for a file of its build, which is gone: it is refused, not given
    // the new build's.
    const refused = await page.evaluate((old) => fetch(`index.data?v=${old}`).then(() => false, () => true), first);
    assert.ok(refused, 'a file of the old build is refused');

    await page.reload();
    await drawn(page);
    const next = await buildOf(page);
    assert.notEqual(next, first);
    const asked = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name)
      .filter((name) => name.includes('?v=')));
    assert.ok(asked.length >= 3 && asked.every((name) => name.endsWith(`?v=${next}`)), asked.join('\n'));
    assert.deepEqual(problems, []);
    await context.close();
  } finally {
    server.kill();
    rmSync(folder, { recursive: true, force: true });
  }
});
