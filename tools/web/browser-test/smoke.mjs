// Plays the web version in Debian's chromium as a phone would: loads the page, taps Start, drags a
// hero onto one of its own number, reloads and checks that the merged hero was kept, then saves a
// screenshot. Usage: node smoke.mjs SITE_FOLDER SCREENSHOT.png
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [site, screenshot] = process.argv.slice(2);
const REFERENCE = { width: 720, height: 1280 };
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json', '.txt': 'text/plain', '.data': 'application/octet-stream' };

function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(folder) || !fs.existsSync(file)) { response.writeHead(404).end(); return; }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function fail(message) { throw new Error(message); }

async function until(what, seconds, check) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const found = await check();
    if (found) return found;
    if (Date.now() > end) fail(`gave up after ${seconds} s waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const server = await serve(path.resolve(site));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
});
const problems = [];
const page = await browser.newPage();
try {
  // A phone's screen: 360×740 CSS pixels at three device pixels each, touch only.
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  // The title's version check fails offline, by design; every other error counts.
  page.on('console', (message) => {
    if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
      problems.push(`console: ${message.text()}`);
    }
  });

  const probe = () => page.evaluate(() => JSON.parse(Module.ccall('herofold_probe', 'string')));
  // Reference coordinates to CSS pixels: the game's frame is letterboxed into the canvas.
  const onPage = async ([x, y]) => {
    const box = await page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight]);
    const scale = Math.min(box[0] / REFERENCE.width, box[1] / REFERENCE.height);
    return { x: (box[0] - REFERENCE.width * scale) / 2 + x * scale, y: (box[1] - REFERENCE.height * scale) / 2 + y * scale };
  };
  const tap = async (point) => { const at = await onPage(point); await page.touchscreen.tap(at.x, at.y); };
  // Heroes run to the monster to strike and back: the finger follows the target where it is now.
  const drag = async (dragged, target) => {
    const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    const find = async (hero) => (await probe()).heroes.find((other) => other.id === hero.id) || hero;
    const start = await onPage((await find(dragged)).grip);
    // By mouse, while the taps are by touch: a touch drag reaches the game as well, but in headless
    // chromium it missed its merge now and then, and a flaky test would block every change.
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    await pause(150);  // a finger rests a moment on the hero before it moves
    for (let step = 1; step <= 20; ++step) {
      const end = await onPage((await find(target)).drop);
      await page.mouse.move(start.x + (end.x - start.x) * step / 20, start.y + (end.y - start.y) * step / 20);
      await pause(25);
    }
    // Let go only over a target standing on the field (not off striking), where it is now.
    for (let wait = 0; wait < 40; ++wait) {
      const now = await find(target);
      const at = await onPage(now.drop);
      await page.mouse.move(at.x, at.y);
      if (now.idle) break;
      await pause(50);
    }
    await pause(150);
    await page.mouse.up();
  };
  const load = async () => {
    await page.waitForFunction(() => window.Module && Module.gameStarted, { timeout: 60000 });
  };
  const enterField = async () => {
    await until('the main scene', 60, async () => {
      const state = await probe();
      if (state.scene === 'MainScene') return true;
      if (state.helpClose) await tap(state.helpClose);
      else if (state.start) await tap(state.start);
      await new Promise((resolve) => setTimeout(resolve, 400));
      return false;
    });
  };

  page.on('console', (message) => { if (process.env.SHOW_CONSOLE) console.log(message.text()); });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await load();
  await enterField();

  // A newly found hero is shown in a panel over the field: it is closed as a player would.
  const closeNewHero = async () => {
    const state = await probe();
    if (state.newHeroClose) await tap(state.newHeroClose);
    return state;
  };
  const findPair = () => until('two idle heroes of one number', 90, async () => {
    const heroes = (await closeNewHero()).heroes.filter((hero) => hero.idle);
    for (const first of heroes) {
      const second = heroes.find((hero) => hero !== first && hero.number === first.number);
      if (second) return [first, second];
    }
    return null;
  });
  // A hero that sets off to strike just as the finger comes down is not picked up; a player tries
  // again, and so does the test, a few times.
  let pair, merged, after = 0;
  const countMerged = async () => (await probe()).heroes.filter((hero) => hero.number === merged).length;
  for (let attempt = 1; !after; ++attempt) {
    pair = await findPair();
    merged = pair[0].number + 1;
    const before = await countMerged();
    await drag(pair[0], pair[1]);
    try {
      after = await until(`one more hero of number ${merged} after the drag`, 3,
                          async () => { const count = await countMerged(); return count > before && count; });
    } catch (error) {
      if (attempt === 5) throw error;
    }
  }
  // The copy under way when the merge showed may hold the field from before it; the one after it
  // began later.
  const syncs = () => page.evaluate(() => Module.storageSyncs || 0);
  const syncsAtMerge = await syncs();
  await until('the save to reach the browser storage', 10, async () => (await syncs()) >= syncsAtMerge + 2);

  await page.reload();
  await load();
  await enterField();
  await until(`the merged hero (number ${merged}) back after the reload`, 10,
              async () => (await countMerged()) >= after);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await page.screenshot({ path: screenshot });
  if (problems.length) fail(problems.join('\n'));
  console.log(`Browser test: merged two heroes of number ${pair[0].number}, kept across a reload; ${screenshot}`);
} catch (error) {
  // What the page showed when it went wrong, to look at beside the message.
  await page.screenshot({ path: screenshot }).catch(() => {});
  console.error(`Browser test failed (screenshot ${screenshot}):\n${[error.message, ...problems].join('\n')}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
