// Plays the web version in Debian's chromium as a phone would, by touch: loads the page, taps Start,
// drags a hero onto one of its own number and closes the tab at once; opens the game again in a new
// tab and checks the merged hero was kept; merges again and reloads at once, checks that merge was
// kept too, then saves a screenshot. Usage: node smoke.mjs SITE_FOLDER SCREENSHOT.png
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const [site, screenshot] = process.argv.slice(2);
const REFERENCE = { width: 720, height: 1280 };
// A hero about to set off to strike cannot be picked up: the finger goes to one with this long left.
const SECONDS_TO_PICK_UP = 0.8;
const ATTEMPTS = 5;
const STEPS = 20;      // moves of a drag
const FIRST_MOVE = 12;  // CSS pixels: well past the game's drag threshold (4 CSS pixels on this screen)

function fail(message) { throw new Error(message); }
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, seconds, check) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const found = await check();
    if (found) return found;
    if (Date.now() > end) fail(`gave up after ${seconds} s waiting for ${what}`);
    await pause(100);
  }
}

// One tab of the game, played by touch.
class Tab {
  constructor(page) { this.page = page; }

  probe() { return this.page.evaluate(() => JSON.parse(Module.ccall('herofold_probe', 'string'))); }

  // Reference coordinates to CSS pixels: the game's frame is letterboxed into the canvas.
  async onPage([x, y]) {
    const box = await this.page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight]);
    const scale = Math.min(box[0] / REFERENCE.width, box[1] / REFERENCE.height);
    return { x: (box[0] - REFERENCE.width * scale) / 2 + x * scale, y: (box[1] - REFERENCE.height * scale) / 2 + y * scale };
  }

  async tap(point) { const at = await this.onPage(point); await this.page.touchscreen.tap(at.x, at.y); }

  async open(url) {
    if (url) await this.page.goto(url);
    await this.page.waitForFunction(() => window.Module && Module.gameStarted, { timeout: 60000 });
    // Nothing of the page (the faded loading bar, say) lies over the game to take a finger.
    const covered = await this.page.evaluate(() => {
      const covered = [];
      for (let x = 2; x < innerWidth; x += 5) {
        for (let y = 2; y < innerHeight; y += 5) {
          if (document.elementFromPoint(x, y) !== Module.canvas) covered.push([x, y]);
        }
      }
      return covered;
    });
    if (covered.length) fail(`the page covers the game at ${covered.length} points, ${JSON.stringify(covered.slice(0, 3))}… (CSS pixels)`);
    await until('the main scene', 60, async () => {
      const state = await this.probe();
      if (state.scene === 'MainScene') return true;
      if (state.helpClose) await this.tap(state.helpClose);
      else if (state.start) await this.tap(state.start);
      await pause(400);
      return false;
    });
  }

  async find(hero) { return (await this.probe()).heroes.find((other) => other.id === hero.id); }

  // Two standing heroes of one number, the first with time to be picked up before it strikes. A newly
  // found hero is shown in a panel over the field: it is closed as a player would.
  findPair() {
    return until('two standing heroes of one number', 90, async () => {
      const state = await this.probe();
      if (state.newHeroClose) { await this.tap(state.newHeroClose); return null; }
      const standing = state.heroes.filter((hero) => hero.standing);
      for (const first of standing.filter((hero) => hero.strikeIn >= SECONDS_TO_PICK_UP)) {
        const second = standing.find((hero) => hero !== first && hero.number === first.number);
        if (second) return [first, second];
      }
      return null;
    });
  }

  // A finger picks the hero up, carries it to the target (which may run off to strike and back: the
  // finger follows it) and lets go over it once it stands. Returns what went wrong, if anything: the
  // hero was not picked up (another stood in front of it, or it set off to strike first), or the
  // target left the field.
  async drag(dragged, target) {
    const start = await this.onPage(dragged.grip);
    const finger = await this.page.touchscreen.touchStart(start.x, start.y);
    try {
      // Moves the finger that part of the way to where the target is now.
      const towards = async (part) => {
        const now = await this.find(target);
        if (!now) return null;
        const end = await this.onPage(now.drop);
        await finger.move(start.x + (end.x - start.x) * part, start.y + (end.y - start.y) * part);
        return now;
      };
      // The first move passes the drag threshold at once, so the hero is held before it may strike.
      const end = await this.onPage((await this.find(target) || target).drop);
      const first = Math.min(1, Math.max(1 / STEPS, FIRST_MOVE / Math.hypot(end.x - start.x, end.y - start.y)));
      await towards(first);
      const held = await until('the hero to be picked up', 2, async () => {
        const now = await this.find(dragged);
        return now && (now.held ? 'held' : !now.standing && 'not held');
      }).catch(() => 'not held');
      if (held !== 'held') return `the hero was not picked up (it is now ${JSON.stringify(await this.find(dragged))})`;
      for (let step = 1; step <= STEPS; ++step) {
        if (!await towards(first + (1 - first) * step / STEPS)) return 'the target left the field';
        await pause(25);
      }
      // Let go over the target only while it stands, with time before it sets off again.
      for (let wait = 0; wait < 60; ++wait) {
        const now = await towards(1);
        if (!now) return 'the target left the field';
        if (now.standing && now.strikeIn >= SECONDS_TO_PICK_UP) break;
        await pause(50);
      }
      await pause(100);
      return null;
    } finally {
      await finger.end();
    }
  }

  async countOf(number) { return (await this.probe()).heroes.filter((hero) => hero.number === number).length; }

  // Merges two heroes by touch; returns the merged hero's number, how many of it stand now and what
  // went wrong with the drags before the one that merged.
  async merge() {
    const misses = [];
    for (let attempt = 1; ; ++attempt) {
      const [dragged, target] = await this.findPair();
      const merged = dragged.number + 1;
      const before = await this.countOf(merged);
      const miss = await this.drag(dragged, target);
      const count = !miss && await until(`one more hero of number ${merged} after the drag`, 3, async () => {
        const now = await this.countOf(merged);
        return now > before && now;
      }).catch(() => 0);
      if (count) return { number: merged, count, misses };
      misses.push(miss || `no merge after letting go over ${JSON.stringify(await this.find(target))}`);
      if (attempt === ATTEMPTS) fail(`${ATTEMPTS} drags in a row merged nothing:\n  ${misses.join('\n  ')}`);
    }
  }

  async expectKept(merge, after) {
    await until(`the merged hero (number ${merge.number}) back ${after}`, 10,
                async () => (await this.countOf(merge.number)) >= merge.count);
  }
}

const server = await serve(path.resolve(site));
const origin = `http://127.0.0.1:${server.address().port}/`;
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
});
const problems = [];
let tab;
const newTab = async () => {
  const page = await browser.newPage();
  // A phone's screen: 360×740 CSS pixels at three device pixels each, touch only.
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  // The title's version check fails offline, by design; every other error counts.
  page.on('console', (message) => {
    if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
      problems.push(`console: ${message.text()}`);
    }
    if (process.env.SHOW_CONSOLE) console.log(message.text());
  });
  return new Tab(page);
};
try {
  tab = await newTab();
  await tab.open(origin);
  // The tab closes as soon as the merge shows: what the game saved must already be on its way to
  // the browser's storage.
  const first = await tab.merge();
  await tab.page.close();
  tab = await newTab();
  await tab.open(origin);
  await tab.expectKept(first, 'in a new tab');
  const second = await tab.merge();
  await tab.page.reload();
  await tab.open();
  await tab.expectKept(second, 'after a reload');
  await pause(1000);
  await tab.page.screenshot({ path: screenshot });
  if (problems.length) fail(problems.join('\n'));
  const tries = (merge) => `${merge.misses.length + 1} drag(s)${merge.misses.map((miss) => `\n  missed: ${miss}`).join('')}`;
  console.log(`Browser test: two merges by touch (heroes of number ${first.number - 1} in ${tries(first)}, ` +
              `then ${second.number - 1} in ${tries(second)}), kept across closing the tab and across a reload; ${screenshot}`);
} catch (error) {
  // What the page showed when it went wrong, to look at beside the message.
  if (tab && !tab.page.isClosed()) await tab.page.screenshot({ path: screenshot }).catch(() => {});
  console.error(`Browser test failed (screenshot ${screenshot}):\n${[error.message, ...problems].join('\n')}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
