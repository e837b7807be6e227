// Measures the web version in headless chromium: time from navigation to the first game frame,
// and frames per second on the main scene over ten seconds. Usage: node measure.mjs SITE_FOLDER
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2]);
const server = await serve(site);
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
                                          args: ['--no-sandbox', '--enable-unsafe-swiftshader'] });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: Number(process.env.DPR || 3), isMobile: true, hasTouch: true });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.Module && Module.gameStarted, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => performance.now());
  const probe = () => page.evaluate(() => JSON.parse(Module.ccall('herofold_probe', 'string')));
  const click = async ([x, y]) => {
    const [width, height] = await page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight]);
    const scale = Math.min(width / 720, height / 1280);
    await page.mouse.click((width - 720 * scale) / 2 + x * scale, (height - 1280 * scale) / 2 + y * scale);
  };
  // Into the main scene the way a player goes: Start, then the help's Close.
  for (let i = 0; i < 40; ++i) {
    const state = await probe();
    if (state.scene === 'MainScene') break;
    const button = state.helpClose || state.start;
    if (button) await click(button);
    await new Promise((resolve) => setTimeout(resolve, 300));
  }
  // A full field: heroes spawn until the field holds as many as it may (five at the start).
  for (let i = 0; i < 600; ++i) {
    const state = await probe();
    if (state.newHeroClose) await click(state.newHeroClose);
    if (state.heroes.length >= 5) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const heroes = (await probe()).heroes.length;
  const fps = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = () => { ++frames; if (performance.now() - start < 10000) requestAnimationFrame(count); else resolve(frames / 10); };
    requestAnimationFrame(count);
  }));
  console.log(`first frame ${Math.round(firstFrame)} ms after navigation; ${fps.toFixed(1)} frames per second with ${heroes} heroes on the field`);
} finally {
  await browser.close();
  server.close();
}
