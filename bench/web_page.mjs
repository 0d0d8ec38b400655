// The page in headless Chromium (WebGL 2 in software): the time from opening the page to the game's first
// drawing of the machine (its first indexed draw call, on the main canvas), and the frames the game draws
// in the following seconds of attract mode, told apart by its clears of the page's canvas.
//   node web_page.mjs NODE_MODULES_FOLDER URL RUNS
// Prints "first frame N ms" for each run with when the files were downloaded and the loading picture shown,
// then "frames N per second" from the last run.
import { createRequire } from 'node:module';
import path from 'node:path';

const [modules, url, runs] = process.argv.slice(2);
const puppeteer = createRequire(path.join(modules, 'modules.js'))('puppeteer-core');
const countSeconds = 10;

for (let run = 1; run <= Number(runs); run++) {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 640, height: 480 });
  await page.evaluateOnNewDocument(() => {
    const gl = WebGL2RenderingContext.prototype, drawElements = gl.drawElements, bindFramebuffer = gl.bindFramebuffer;
    window.pageFrames = 0;
    // The loading picture: the game's main has started and opened its loading window.
    const putImageData = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      window.loadingPicture ??= performance.now();
      return putImageData.apply(this, args);
    };
    gl.drawElements = function (...args) {
      window.firstDraw ??= performance.now();
      return drawElements.apply(this, args);
    };
    // Each frame ends with the picture copied to the page's canvas (framebuffer 0).
    gl.bindFramebuffer = function (target, framebuffer) {
      if (framebuffer === null && window.firstDraw !== undefined) window.pageFrames++;
      return bindFramebuffer.call(this, target, framebuffer);
    };
  });
  await page.goto(url);
  await page.waitForFunction(() => window.firstDraw !== undefined, { timeout: 120000, polling: 50 });
  const times = await page.evaluate(() => ({
    firstDraw: window.firstDraw,
    loadingPicture: window.loadingPicture,
    // The end of each file's download.
    ...Object.fromEntries(performance.getEntriesByType('resource').map(entry =>
      [entry.name.split('/').pop(), entry.responseEnd])),
  }));
  console.log(`first frame ${times.firstDraw.toFixed(0)} ms`);
  console.log(`  downloaded: lumdrv.js ${times['lumdrv.js']?.toFixed(0)} ms, lumdrv.wasm ${times['lumdrv.wasm']?.toFixed(0)} ms, ` +
              `lumdrv.data ${times['lumdrv.data']?.toFixed(0)} ms; loading picture ${times.loadingPicture?.toFixed(0)} ms`);
  if (run === Number(runs)) {
    const before = await page.evaluate(() => window.pageFrames);
    await new Promise(resolve => setTimeout(resolve, countSeconds * 1000));
    const after = await page.evaluate(() => window.pageFrames);
    console.log(`frames ${((after - before) / countSeconds).toFixed(1)} per second`);
  }
  await browser.close();
}
