// The browser half of tools/web/side-by-side.sh: puts a prepared data folder into the page's
// saved game (IndexedDB, in the form the page's file system wrote there itself), plays it in
// headless chromium up to the main scene, and measures its frames after a warm-up.
// Prints one line of JSON: the frame intervals (ms), the renderer's main-thread busy time and
// script time (ms), and the CPU time of every chromium process (s) over the measured frames.
// Usage: node side-by-side.mjs SITE DATA_FOLDER WIDTHxHEIGHT@DPR WARMUP_SECONDS SECONDS HEROES SCREENSHOT
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const [siteArgument, dataFolder, screen, warmupArgument, secondsArgument, heroesArgument, screenshot] = process.argv.slice(2);
const site = path.resolve(siteArgument);
const [, width, height, dpr] = /^(\d+)x(\d+)@(\d+(?:\.\d+)?)$/.exec(screen).map(Number);
const [warmup, seconds, heroes] = [warmupArgument, secondsArgument, heroesArgument].map(Number);

const server = await serve(site);
const origin = `http://127.0.0.1:${server.address().port}`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// CPU seconds of a process and all its descendants, from /proc.
function treeCpuSeconds(root) {
  const children = new Map();
  const ticks = new Map();
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let stat;
    try { stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8'); } catch { continue; }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(pid));
    ticks.set(Number(pid), Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  for (const pending = [root]; pending.length;) {
    const pid = pending.pop();
    total += ticks.get(pid) || 0;
    pending.push(...(children.get(pid) || []));
  }
  return total / 100;  // USER_HZ
}

const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
                                          args: ['--no-sandbox', '--enable-unsafe-swiftshader'] });
try {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: dpr, isMobile: true, hasTouch: true });
  // A first visit makes the saved game's database and hands the data folder to it.
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => window.Module && Module.gameStarted, { timeout: 120000 });
  await page.evaluate(() => new Promise((resolve) => Module.FS.syncfs(false, resolve)));

  // Away from the game, its saved files are replaced by the prepared folder's.
  await page.goto(`${origin}/FONTS-LICENSE.txt`);
  const files = {};
  for (const name of fs.readdirSync(dataFolder)) {
    if (fs.statSync(path.join(dataFolder, name)).isFile()) files[name] = fs.readFileSync(path.join(dataFolder, name)).toString('base64');
  }
  await page.evaluate((files) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/save');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const database = opening.result;
      const store = database.transaction(database.objectStoreNames[0], 'readwrite').objectStore(database.objectStoreNames[0]);
      const listing = store.openCursor();
      let template = null;
      listing.onsuccess = () => {
        const cursor = listing.result;
        if (cursor) {
          if (cursor.value.contents) { template = template || cursor.value; cursor.delete(); }
          cursor.continue();
          return;
        }
        if (!template) { reject(new Error('the first visit saved no file')); return; }
        for (const [name, base64] of Object.entries(files)) {
          const contents = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
          store.put({ ...template, timestamp: new Date(), contents }, `/save/${name}`);
        }
        store.transaction.oncomplete = () => { database.close(); resolve(); };
        store.transaction.onerror = () => reject(store.transaction.error);
      };
    };
  }), files);

  await page.goto(`${origin}/`);
  await page.waitForFunction(() => window.Module && Module.gameStarted, { timeout: 120000 });
  const probe = () => page.evaluate(() => JSON.parse(Module.ccall('herofold_probe', 'string')));
  const click = async ([x, y]) => {
    const scale = Math.min(width / 720, height / 1280);
    await page.mouse.click((width - 720 * scale) / 2 + x * scale, (height - 1280 * scale) / 2 + y * scale);
  };
  let state = await probe();
  for (let i = 0; i < 100 && !(state.scene === 'MainScene' && state.heroes.length >= heroes); ++i) {
    const button = state.helpClose || state.newHeroClose || state.start;
    if (button) await click(button);
    await sleep(300);
    state = await probe();
  }
  if (state.heroes.length < heroes) throw new Error(`the main scene shows ${state.heroes.length} heroes, not ${heroes}`);

  await sleep(warmup * 1000);
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const metrics = async () => Object.fromEntries((await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const before = await metrics();
  const cpuBefore = treeCpuSeconds(browser.process().pid);
  const intervals = await page.evaluate((seconds) => new Promise((resolve) => {
    const times = [];
    const frame = (now) => {
      times.push(now);
      if (now - times[0] < seconds * 1000) requestAnimationFrame(frame);
      else resolve(times.slice(1).map((time, i) => time - times[i]));
    };
    requestAnimationFrame(frame);
  }), seconds);
  const cpuAfter = treeCpuSeconds(browser.process().pid);
  const after = await metrics();
  await page.screenshot({ path: screenshot });
  console.log(JSON.stringify({
    heroes: state.heroes.length,
    intervals,
    taskMs: (after.TaskDuration - before.TaskDuration) * 1000,
    scriptMs: (after.ScriptDuration - before.ScriptDuration) * 1000,
    cpuSeconds: cpuAfter - cpuBefore,
  }));
} finally {
  await browser.close();
  server.close();
}
