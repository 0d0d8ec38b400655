// The page in headless Chromium, played with the default keys: attract mode shows (pixels read back from
// the page), the sound starts with the coin key and the game feeds it, start begins a ride that ends on a
// still result view, and the picture the page shows there is the one the game saves as its screenshot
// (F12). A machine chosen by the address (?machine=) with a file the game cannot load shows the platform's
// error report in the page.
//   node browser_test.mjs NODE_MODULES_FOLDER URL SHOTS_FOLDER
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [modules, url, shots] = process.argv.slice(2);
const require = createRequire(path.join(modules, 'modules.js'));
const puppeteer = require('puppeteer-core');
const { PNG } = require('pngjs');

const width = 640, height = 480;  // the game's window, shown one to one
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
function fail(text) { throw new Error(text); }

const console_ = [];
let browser;
// Each page in a browser of its own, as a person opening the address would have.
async function openPage(query) {
  await browser?.close();
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    // WebGL 2 in software; the sound waits for a key as it would for a person.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  page.on('console', message => { console_.push(message.text()); });
  page.on('pageerror', error => { console_.push('page error: ' + error.message); });
  await page.goto(url + query);
  return page;
}

async function shot(page, name) {
  const file = path.join(shots, name + '.png');
  await page.screenshot({ path: file });
  return PNG.sync.read(fs.readFileSync(file));
}
// Pixels whose colour differs by more than a little in a channel, inside the rows [top, bottom).
function differing(a, b, top = 0, bottom = height) {
  let count = 0;
  for (let i = top * width * 4; i < bottom * width * 4; i += 4)
    if (Math.abs(a.data[i] - b.data[i]) > 24 || Math.abs(a.data[i + 1] - b.data[i + 1]) > 24 ||
        Math.abs(a.data[i + 2] - b.data[i + 2]) > 24) count++;
  return count;
}
function lit(image) {
  let count = 0;
  for (let i = 0; i < image.data.length; i += 4)
    if (image.data[i] + image.data[i + 1] + image.data[i + 2] > 60) count++;
  return count;
}
async function waitFor(what, seconds, test) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(500))
    if (await test()) return;
  fail(`${what} within ${seconds} s; console: ${console_.slice(-20).join(' | ')}`);
}

try {
  // Attract mode: a picture, and the cabinet turning in it (the loading picture before it stands still).
  const page = await openPage('');
  let attract, attract2;
  await waitFor('no turning cabinet', 120, async () => {
    attract = await shot(page, 'web-attract-1');
    await sleep(1000);
    attract2 = await shot(page, 'web-attract-2');
    return lit(attract) > width * height / 4 && differing(attract, attract2) > 2000;
  });

  // The sound: held back by the browser until the first key, the coin key; then fed by the game's mixer.
  const before = await page.evaluate(() => Module.SDL2?.audioContext?.state);
  if (before !== 'suspended') fail(`the sound before any key is "${before}", not held back`);
  await page.evaluate(() => {
    const node = Module.SDL2.audio.scriptProcessorNode, feed = node.onaudioprocess;
    window.soundPeak = 0;
    node.onaudioprocess = event => {
      feed(event);
      for (let c = 0; c < event.outputBuffer.numberOfChannels; c++)
        for (const sample of event.outputBuffer.getChannelData(c))
          window.soundPeak = Math.max(window.soundPeak, Math.abs(sample));
    };
  });
  await page.keyboard.press('5');
  await waitFor('no sound after the coin key', 10, () => page.evaluate(() =>
    Module.SDL2.audioContext.state === 'running' && window.soundPeak > 0.01));

  // The coin swings the camera to the card, where it holds still (the prompt below it blinks); start
  // glides to the seat and the ride begins.
  let card = attract2;
  await waitFor('the glide to the card did not end', 30, async () => {
    const before = card;
    card = await shot(page, 'web-card');
    return differing(before, card, 0, 440) < 200;
  });
  if (differing(attract2, card) < 20000) fail('no card view after the coin');
  await page.keyboard.press('1');

  // The ride (five seconds): seen from the seat, the backglass (top rows) jumps while the panel below stays.
  // Then the camera moves away to the result view, slowing to a stop there (lamps blink) a few seconds
  // before the machine returns to attract mode (14 s after the ride); the result view has no logos.
  let previous = await shot(page, 'web-ride'), changes = 0, movedAway = false;
  await waitFor('no still result view after the ride', 60, async () => {
    if (changes < 15) { await page.keyboard.press('ArrowLeft'); await page.keyboard.press('ArrowRight'); }
    const now = await shot(page, 'web-ride');
    const glass = differing(previous, now, 0, 150), panel = differing(previous, now, 420, 480);
    if (glass > 30 && panel < 150) fs.copyFileSync(path.join(shots, 'web-ride.png'), path.join(shots, `web-ride-${++changes}.png`));
    if (changes >= 2 && differing(previous, now) > 20000) movedAway = true;
    const still = differing(previous, now) < 6000;
    previous = now;
    return movedAway && still && differing(attract, now, 0, 96) > 2000;
  });
  fs.copyFileSync(path.join(shots, 'web-ride.png'), path.join(shots, 'web-result.png'));
  const result = previous;

  // The frame the game reports: its screenshot of the presented picture, read from the page's files.
  const reports = console_.length;
  await page.keyboard.press('F12');
  await waitFor('no screenshot reported', 10, () => console_.slice(reports).some(line => line.startsWith('Screenshot: ')));
  const saved = console_.slice(reports).find(line => line.startsWith('Screenshot: ')).slice('Screenshot: '.length);
  const bytes = Buffer.from(await page.evaluate(file => Array.from(FS.readFile(file)), saved));
  fs.writeFileSync(path.join(shots, 'web-result-game.png'), bytes);
  const game = PNG.sync.read(bytes);
  if (game.width !== width || game.height !== height) fail(`the game's picture is ${game.width}x${game.height}`);
  const apart = differing(result, game);
  if (apart > width * height * 3 / 100) fail(`the page shows another picture than the game's: ${apart} pixels differ`);

  // A machine with a texture that is not a picture: the error report in the page, naming the file.
  const broken = await openPage('?machine=brokenpic');
  let text = '';
  await waitFor('no error report in the page', 120, async () =>
    /Run-time error '\d+':/.test(text = await broken.$eval('#status', element => element.textContent)));
  await shot(broken, 'web-broken');
  if (!text.includes('models/brokenpic/cabinet/lmdrx-side.png')) fail(`the report does not name the file: ${text}`);
  console.log('browser: ok');
} catch (error) {
  console.log('browser: FAILED: ' + error.message);
  process.exitCode = 1;
} finally {
  await browser?.close();
}
