// The browser game's measures, printed for a person (scripts/web-measure): what a first visit
// loads, gzipped; the time from navigation to the first drawn frame; frames per second over
// 10 s of play at scales 1, 2 and 3; the page's memory. STACKFALL_WEB_DIR is the built page.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launch, openPage, serve, setups } from "./browser.mjs";

const folder = process.env.STACKFALL_WEB_DIR;
if (!folder) throw new Error("STACKFALL_WEB_DIR names the built page (out/web)");
const game = "?seed=7&ads=none";
const kib = (bytes) => (bytes / 1024).toFixed(1) + " KiB";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Counts the game's frames: every animation-frame callback the page asks for.
function countFrames() {
  window.stackfallFrames = 0;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    window.stackfallFrames++;
    callback(time);
  });
}

// A visit with an empty cache, until the service worker has kept its copy: the files the server
// sent (status 200; a 304 sends none) and when the first frame was drawn.
async function firstVisit(browser, server) {
  const context = await browser.createBrowserContext();
  const { page } = await openPage(context, setups.phone);
  const already = server.requests.length;
  await page.goto(server.url + game);
  await page.waitForFunction(() => window.stackfallFirstDraw !== undefined, { timeout: 60000 });
  const firstDraw = await page.evaluate(() => window.stackfallFirstDraw);
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && registration.active && registration.active.state === "activated";
  }, { timeout: 60000 });
  const sent = server.requests.slice(already).filter((r) => r.status === 200).map((r) => r.path);
  await context.close();
  return { sent, firstDraw };
}

async function framesPerSecond(browser, url, scale) {
  const context = await browser.createBrowserContext();
  const setup = { viewport: { ...setups.phone.viewport, deviceScaleFactor: scale } };
  const { page } = await openPage(context, setup);
  await page.evaluateOnNewDocument(countFrames);
  await page.goto(url + game + "&autoplay");
  await page.waitForFunction(() => window.stackfallFirstDraw !== undefined, { timeout: 60000 });
  await new Promise((resolve) => setTimeout(resolve, 2000)); // past the start
  const start = await page.evaluate(() => [window.stackfallFrames, performance.now()]);
  await new Promise((resolve) => setTimeout(resolve, 10000));
  const end = await page.evaluate(() => [window.stackfallFrames, performance.now()]);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return `${c.width} x ${c.height}`;
  });
  const metrics = await page.metrics();
  const wasm = await page.evaluate(() => (window.Module && window.Module.HEAPU8 ? window.Module.HEAPU8.length : 0));
  await context.close();
  return {
    fps: ((end[0] - start[0]) * 1000) / (end[1] - start[1]),
    canvas,
    jsHeap: metrics.JSHeapUsedSize,
    wasm,
  };
}

const server = await serve(folder);
const browser = await launch();
try {
  const visits = [];
  for (let i = 0; i < 5; ++i) visits.push(await firstVisit(browser, server));
  let raw = 0, gzipped = 0;
  console.log("First visit (phone, empty cache, until the offline copy is kept), each file the server sent, gzipped -9:");
  for (const path of [...visits[0].sent].sort()) {
    const body = readFileSync(join(folder, path === "/" ? "index.html" : path));
    const size = { raw: body.length, gzipped: gzipSync(body, { level: 9 }).length };
    raw += size.raw;
    gzipped += size.gzipped;
    console.log(`  ${path.padEnd(28)} ${kib(size.raw).padStart(12)} ${kib(size.gzipped).padStart(12)}`);
  }
  console.log(`  ${"everything".padEnd(28)} ${kib(raw).padStart(12)} ${kib(gzipped).padStart(12)}  (goal: 1024 KiB)`);
  const draws = visits.map((v) => v.firstDraw);
  console.log(`First drawn frame after navigation: median ${median(draws).toFixed(0)} ms of ` +
    `${draws.map((d) => d.toFixed(0)).join(", ")} (goal: 400 ms)`);
  for (const scale of [1, 2, 3]) {
    const run = await framesPerSecond(browser, server.url, scale);
    console.log(`Scale ${scale} (390 x 844 CSS px, canvas ${run.canvas}): ${run.fps.toFixed(1)} frames/s over 10 s ` +
      `of play; JS heap ${kib(run.jsHeap)}, WebAssembly memory ${kib(run.wasm)}` + (scale === 2 ? " (goal: 60 fps)" : ""));
  }
} finally {
  await browser.close();
  server.close();
}
