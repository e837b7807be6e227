// Measures the web version in headless chromium: frames per second on the main scene, and the
// time from navigation to the first game frame. Usage: node measure.mjs SITE_FOLDER [STORE_FILE]
// STORE_FILE (a store.sqlite3, as tools/web/measure.sh prepares one) is put in the page's storage
// first, so the game starts from it. Settings (environment): DPR (device pixels per CSS pixel,
// default 3), SECONDS_PER_RUN (default 10).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [site, store] = [path.resolve(process.argv[2]), process.argv[3]];
const seconds = Number(process.env.SECONDS_PER_RUN || 10);
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://localhost').pathname;
  if (name === '/blank') { response.writeHead(200, { 'Content-Type': 'text/html' }).end('<!doctype html>'); return; }
  const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(site) || !fs.existsSync(file)) { response.writeHead(404).end(); return; }
  response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
                                          args: ['--no-sandbox', '--enable-unsafe-swiftshader'] });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: Number(process.env.DPR || 3), isMobile: true, hasTouch: true });
  if (store) {
    // Where the page's file system (IDBFS, mounted at /save) keeps its files: a database named
    // after the mount point, one record a file. Written from another page of the same origin.
    await page.goto(`${origin}/blank`);
    await page.evaluate((bytes) => new Promise((resolve, reject) => {
      const open = indexedDB.open('/save', 21);
      open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const transaction = open.result.transaction('FILE_DATA', 'readwrite');
        transaction.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(bytes) },
                                                 '/save/store.sqlite3');
        transaction.oncomplete = () => { open.result.close(); resolve(); };
        transaction.onerror = () => reject(transaction.error);
      };
    }), [...fs.readFileSync(store)]);
  }
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => window.Module && Module.gameStarted, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => performance.now());
  const probe = () => page.evaluate(() => JSON.parse(Module.ccall('herofold_probe', 'string')));
  const click = async ([x, y]) => {
    const [width, height] = await page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight]);
    const scale = Math.min(width / 720, height / 1280);
    await page.mouse.click((width - 720 * scale) / 2 + x * scale, (height - 1280 * scale) / 2 + y * scale);
  };
  // Into the main scene the way a player goes: Start, then the help's Close (on a first start).
  for (let i = 0; i < 60; ++i) {
    const state = await probe();
    if (state.scene === 'MainScene' && state.heroes.length) break;
    const button = state.helpClose || state.start;
    if (button) await click(button);
    await new Promise((resolve) => setTimeout(resolve, 300));
  }
  // Without a prepared store, heroes spawn until the first field is full (five).
  for (let i = 0; i < 600 && !store; ++i) {
    const state = await probe();
    if (state.newHeroClose) await click(state.newHeroClose);
    if (state.heroes.length >= 5) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const heroes = (await probe()).heroes.length;
  const fps = await page.evaluate((seconds) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = () => { ++frames; if (performance.now() - start < seconds * 1000) requestAnimationFrame(count); else resolve(frames / seconds); };
    requestAnimationFrame(count);
  }), seconds);
  const canvas = await page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
  if (process.env.SCREENSHOT) await page.screenshot({ path: process.env.SCREENSHOT });
  console.log(`${fps.toFixed(1)} fps with ${heroes} heroes on the field, a ${canvas} canvas; ` +
              `first frame ${Math.round(firstFrame)} ms after navigation`);
} finally {
  await browser.close();
  server.close();
}
