// The web build in Debian's headless Chromium (software WebGL): a level played with the mouse
// from the entry screen to the result screen with the record in local storage, the page on bad
// stored records and on a storage that throws, and frames of the page's fixed-clock run
// compared with the desktop's reference pictures.
// Needs `scripts/web --build-only` first; CI runs it after that.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch, output, root, serve } from './page_support.mjs';

const recordKey = 'ZandrelSkyvaneZandrelSkyvane.PlayerData';
// The desktop's screenshot size, one page pixel per canvas pixel.
const viewport = { width: 540, height: 960 };
// As the desktop's screenshot test allows, for another rasteriser's edges and blends.
const tolerance = { channel: 16, outlierShare: 0.01 };
// Page pixels of the entry screen's and the HUD's start buttons, and of a drag that steers the
// swarm left through the first row's +5 gate.
const entryStart = { x: 270, y: 745 };
const hudStart = { x: 270, y: 790 };
const drag = { x: 270, y: 700, dx: -60 };

let server;
let url;
let browser;

before(async () => {
  ({ url, server } = await serve());
  browser = await launch();
  mkdirSync(output, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

// A page in a fresh context: its local storage starts empty, as a first visit's does, unless
// `prepare` (run in the page before the game, given `arg`) fills it.
async function open(query = '', prepare = undefined, arg = undefined) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 1 });
  if (prepare) await context.addInitScript(prepare, arg);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (line) => {
    if (line.type() === 'error' && !line.text().startsWith('Failed to load resource')) problems.push(line.text());
  });
  await page.goto(url + query);
  await page.waitForFunction(() => Module.skyvane.firstFrameMs || Module.skyvane.problem, null, { timeout: 60_000 });
  const state = await page.evaluate(() => ({
    ...Module.skyvane,
    downloaded: performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
      .reduce((bytes, entry) => bytes + entry.encodedBodySize, 0),
  }));
  assert.equal(state.problem, undefined);
  return { context, page, problems, firstFrameMs: state.firstFrameMs, downloaded: state.downloaded };
}

const events = (page) => page.evaluate(() => Module.skyvane.events.map((line) => JSON.parse(line)));

test('a level plays from the entry screen to the result screen, and the record is in local storage', async () => {
  const { context, page, problems, firstFrameMs, downloaded } = await open();
  await page.mouse.click(entryStart.x, entryStart.y);
  await page.waitForFunction(() => Module.skyvane.events.some((line) => line.includes('"Map_0"')));
  // The HUD's buttons slide in before they take a press.
  await page.waitForTimeout(1500);
  await page.mouse.click(hudStart.x, hudStart.y);
  await page.waitForFunction(() => Module.skyvane.events.some((line) => line.includes('mission_begin')));
  await page.mouse.move(drag.x, drag.y);
  await page.mouse.down();
  await page.mouse.move(drag.x + drag.dx, drag.y, { steps: 10 });
  await page.waitForTimeout(300);
  await page.mouse.up();

  await page.waitForFunction(
    () => Module.skyvane.events.some((line) => /mission_(completed|failed)/.test(line)), null, { timeout: 90_000 });
  // The screen slides in after the run's end.
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(output, 'result_screen.png') });
  const kinds = (await events(page)).map((event) => event.kind);
  assert.ok(kinds.includes('mission_completed'), `the swarm steered left wins map 0; events: ${kinds.join(', ')}`);

  const record = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), recordKey));
  assert.equal(record.default_model_level, 1, 'the won level is counted');
  assert.equal(record.realy_level, 1);
  assert.ok(record.coin > 150, `enemies pay coins: ${record.coin}`);
  assert.equal(record.skins.length, 12);

  // The next visit continues from the stored record: its start loads the next map.
  await page.reload();
  await page.waitForFunction(() => Module.skyvane.firstFrameMs);
  await page.mouse.click(entryStart.x, entryStart.y);
  await page.waitForFunction(() => Module.skyvane.events.some((line) => line.includes('"Map_1"')));
  assert.deepEqual(problems, []);
  console.log(`web: the page downloads ${(downloaded / 1e6).toFixed(2)} MB; its first frame is drawn ` +
    `${Math.round(firstFrameMs)} ms after the page starts loading`);
  await context.close();
});

test('a full local storage is an error line, and the game plays on from the first-time values', async () => {
  const fill = () => {
    if (sessionStorage.getItem('filled')) return;
    sessionStorage.setItem('filled', '1');
    // Ever smaller blocks, until not even one more character fits.
    let filler = 0;
    for (let size = 1 << 22; size >= 1; size >>= 1) {
      const block = 'x'.repeat(size);
      try {
        for (;;) localStorage.setItem(`filler${filler++}`, block);
      } catch {
        // This size no longer fits.
      }
    }
  };
  const { context, page, problems } = await open('', fill);
  assert.equal(await page.evaluate((key) => localStorage.getItem(key), recordKey), null);
  assert.ok(problems.some((line) => /^error: saving .*local storage: write failed: QuotaExceededError/.test(line)),
    problems.join('\n'));
  await page.mouse.click(entryStart.x, entryStart.y);
  await page.waitForFunction(() => Module.skyvane.events.some((line) => line.includes('"Map_0"')));
  await context.close();
});

// Stored records the record's reader refuses, each a JS string with one code unit that UTF-8
// text cannot hold as it is: the whole string must be kept, unchanged, under the backup key.
const unreadableRecords = [
  { name: 'a NUL after a whole record', head: '{"coin":777}', unit: 0x0000, tail: '{"coin":1}' },
  { name: 'a NUL inside a string', head: '{"coin":777,"skins":[{"unlock_type":"vi', unit: 0x0000, tail: 'deo"}]}' },
  { name: 'a lone high surrogate before a quote', head: '{"coin":777,"skins":[{"unlock_type":"video', unit: 0xd800,
    tail: '"}]}' },
  { name: 'a lone low surrogate at the end', head: '{"coin":777}', unit: 0xdc00, tail: '' },
];

for (const record of unreadableRecords) {
  test(`a stored record with ${record.name} is kept whole aside, and play starts afresh`, async () => {
    const seed = ({ key, head, unit, tail }) => {
      // Built here: a lone surrogate would not survive the trip from the test to the page.
      window.seededRecord = head + String.fromCharCode(unit) + tail;
      localStorage.setItem(key, window.seededRecord);
    };
    const { context, page, problems } = await open('', seed, { key: recordKey, ...record });
    const kept = await page.evaluate((key) => localStorage.getItem(`${key}.corrupt`) === window.seededRecord, recordKey);
    assert.ok(kept, 'the backup holds the stored string unchanged');
    const fresh = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), recordKey));
    assert.equal(fresh.coin, 150, 'play starts from the first-time record');
    assert.equal(problems.length, 1, problems.join('\n'));
    assert.match(problems[0], new RegExp(`^error: stored ${recordKey} is unreadable \\(.+\\); ` +
      `kept it as ${recordKey}\\.corrupt and started from the first-time values$`));
    // Well-formed text: a lone surrogate in it would not come back from UTF-8 unchanged.
    assert.equal(Buffer.from(problems[0]).toString(), problems[0]);
    await context.close();
  });
}

// A page whose storage throws: one line, and the game plays on without saving.
const throwingStorage = [
  {
    name: 'local storage denied to the page',
    prepare: () => Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('access denied', 'SecurityError'); },
    }),
    line: 'error: local storage: unusable: SecurityError: access denied; the game plays on without saving',
  },
  {
    name: 'a read that throws',
    prepare: (key) => {
      localStorage.setItem(key, '{"coin":777}');
      Storage.prototype.getItem = () => { throw new Error('no reading'); };
    },
    line: 'error: local storage: read failed: Error: no reading; the game plays on without saving',
    stored: '{"coin":777}',
  },
];

for (const storage of throwingStorage) {
  test(`${storage.name} is one error line, and the game plays on without saving`, async () => {
    const { context, page, problems } = await open('', storage.prepare, recordKey);
    await page.mouse.click(entryStart.x, entryStart.y);
    await page.waitForFunction(() => Module.skyvane.events.some((line) => line.includes('"Map_0"')));
    assert.deepEqual(problems, [storage.line]);
    if (storage.stored) {
      // Read past the page's broken getItem: the record it could not read is not saved over.
      assert.equal(await page.evaluate((key) => localStorage[key], recordKey), storage.stored);
    }
    await context.close();
  });
}

test('a bad option in the address is one line on the page, and the game does not start', async () => {
  const cases = [
    { query: '?seed=seven', line: "skyvane: option --seed: 'seven' is not a whole number from 0 to 4294967295" },
    { query: '?store=prefs.db',
      line: 'skyvane: a page takes only the options seed, bot, at, video, video-delay, host-screens and scene' },
  ];
  for (const { query, line } of cases) {
    const context = await browser.newContext({ viewport, deviceScaleFactor: 1 });
    const page = await context.newPage();
    await page.goto(url + query);
    await page.waitForFunction(() => Module.skyvane.problem, null, { timeout: 60_000 });
    assert.equal(await page.locator('#problem').textContent(), line);
    assert.equal(await page.evaluate(() => Module.skyvane.firstFrameMs), undefined);
    await context.close();
  }
});

// Decodes both pictures in the page and counts the pixels whose worst channel is off by more
// than the tolerance.
async function compare(page, actual, expected) {
  return page.evaluate(async ({ a, e, channel }) => {
    const pixels = async (png) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await pixels(a), await pixels(e)];
    if (x.width !== y.width || x.height !== y.height)
      return { size: `${x.width}x${x.height} against ${y.width}x${y.height}` };
    let outliers = 0;
    for (let p = 0; p < x.data.length; p += 4) {
      let worst = 0;
      for (let c = 0; c < 4; ++c) worst = Math.max(worst, Math.abs(x.data[p + c] - y.data[p + c]));
      if (worst > channel) ++outliers;
    }
    return { outliers, pixels: x.width * x.height };
  }, { a: actual.toString('base64'), e: expected.toString('base64'), channel: tolerance.channel });
}

// Moments of the desktop's screenshot test (tests/app/screenshot_test.cpp) that need no script.
const moments = [
  { name: 'entry', query: '?at=0.5' },
  { name: 'mid_run_gates_and_enemy', query: '?bot&at=10.7' },
  { name: 'podium_row', query: '?bot&at=17' },
  { name: 'success_screen', query: '?bot&at=21.8' },
];

for (const moment of moments) {
  test(`the page draws the desktop's ${moment.name} frame`, async () => {
    const { context, page, problems } = await open(moment.query);
    await page.waitForFunction(() => Module.skyvane.heldAt !== undefined, null, { timeout: 90_000 });
    const picture = await page.locator('#canvas').screenshot();
    writeFileSync(join(output, `${moment.name}.png`), picture);
    const reference = readFileSync(join(root, 'tests', 'screenshots', `${moment.name}.png`));
    const diff = await compare(page, picture, reference);
    assert.equal(diff.size, undefined, diff.size);
    const allowed = Math.floor(tolerance.outlierShare * diff.pixels);
    assert.ok(diff.outliers <= allowed,
      `${diff.outliers} of ${diff.pixels} pixels differ by more than ${tolerance.channel} (${allowed} allowed); ` +
      `the page drew ${join(output, `${moment.name}.png`)}`);
    console.log(`web: ${moment.name}: ${diff.outliers} of ${diff.pixels} pixels beyond the tolerance`);
    assert.deepEqual(problems, []);
    await context.close();
  });
}
