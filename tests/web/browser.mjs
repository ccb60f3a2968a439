// What the browser tests and measures share: a local server for out/web, Debian's chromium
// driven by puppeteer-core, the three set-ups, and reading the game through its probe.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export const setups = {
  phone: { viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  landscape: { viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  desktop: { viewport: { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false } },
};

// Serves `folder` on 127.0.0.1 at a port the system picks, with `python3 -m http.server`; keeps
// the path and status of every request it answers.
export async function serve(folder) {
  const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", folder, "0"],
    { stdio: ["ignore", "pipe", "pipe"] });
  const port = await new Promise((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error("the server did not start: " + seen)), 10000);
    server.stdout.on("data", (chunk) => {
      seen += chunk;
      const match = /port (\d+)/.exec(seen);
      if (match) {
        clearTimeout(timer);
        resolve(Number(match[1]));
      }
    });
    server.on("exit", (code) => reject(new Error(`the server stopped (${code}): ${seen}`)));
  });
  // Its log: one line a request, '"GET /path HTTP/1.1" 200 -'.
  const requests = [];
  let partial = "";
  server.stderr.on("data", (chunk) => {
    const lines = (partial + chunk).split("\n");
    partial = lines.pop();
    for (const line of lines) {
      const match = /"GET ([^ ?]*)\S* HTTP\/[\d.]+" (\d+)/.exec(line);
      if (match) requests.push({ path: match[1], status: Number(match[2]) });
    }
  });
  return { url: `http://127.0.0.1:${port}/`, requests, close: () => server.kill() };
}

// A browser with a profile of its own, removed on close. Extra arguments after the usual ones.
export async function launch(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), "stackfall-chromium-"));
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--no-default-browser-check", "--enable-unsafe-swiftshader", ...extraArgs];
  // Chromium's sandbox cannot start as root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.STACKFALL_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page in `setup` (of a browser or one of its contexts), keeping every console line and page error it makes. The time of the first
// WebGL draw (from navigation, in ms) is kept in window.stackfallFirstDraw.
export async function openPage(browserOrContext, setup) {
  const page = await browserOrContext.newPage();
  await page.emulate({ viewport: setup.viewport, userAgent: await page.browser().userAgent() });
  const log = { lines: [], errors: [] };
  page.on("console", (message) => log.lines.push(message.text()));
  page.on("pageerror", (error) => log.errors.push(String(error)));
  await page.evaluateOnNewDocument(() => {
    for (const kind of ["WebGLRenderingContext", "WebGL2RenderingContext"]) {
      const prototype = window[kind] && window[kind].prototype;
      if (!prototype) continue;
      for (const call of ["drawArrays", "drawElements"]) {
        const original = prototype[call];
        prototype[call] = function (...args) {
          if (window.stackfallFirstDraw === undefined) window.stackfallFirstDraw = performance.now();
          return original.apply(this, args);
        };
      }
    }
  });
  return { page, log };
}

// The game's state as its probe reports it, once the program runs.
export async function probe(page) {
  await page.waitForFunction(() => window.Module && typeof window.Module._stackfall_probe === "function" &&
    window.Module.calledRun, { timeout: 30000 });
  return JSON.parse(await page.evaluate(() => {
    window.Module._stackfall_probe();
    return window.Module.probe;
  }));
}

// Waits until `test(state)` holds for the probe's state, and returns that state.
export async function probeUntil(page, test, what, timeout = 5000) {
  const end = Date.now() + timeout;
  let state;
  for (;;) {
    state = await probe(page);
    if (test(state)) return state;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(state)}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A control's rectangle in CSS pixels of the page, from its window-pixel rectangle.
export async function boxOf(page, control) {
  return page.evaluate(([x, y, w, h]) => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    return { x: box.left + x * scale, y: box.top + y * scale, w: w * scale, h: h * scale };
  }, control.rect);
}

// The centre of a control in CSS pixels of the page.
export async function centreOf(page, control) {
  const box = await boxOf(page, control);
  return { x: box.x + box.w / 2, y: box.y + box.h / 2 };
}

// The first control named `name` (and whose label reads `text`, when given).
export function control(state, name, text) {
  const found = (state.controls || []).find((c) => c.name === name && (text === undefined || text.test(c.text)));
  if (!found) throw new Error(`no control ${name}${text ? " " + text : ""} in ${JSON.stringify(state.controls)}`);
  return found;
}

// Two animation frames: the game has had a frame of its own since. Puppeteer's clicks come
// far faster than a hand's, and two of them within one frame read as one.
function framesLater(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// A tap on a touch screen, a click with the mouse elsewhere.
export async function press(page, setup, where) {
  if (setup.viewport.hasTouch) await page.touchscreen.tap(where.x, where.y);
  else await page.mouse.click(where.x, where.y);
  await framesLater(page);
}

// A finger (or the mouse, held) drawn from `from` by (dx, dy) CSS pixels in `steps` moves, a
// few frames apart, then lifted.
export async function drag(page, setup, from, dx, dy, steps = 8) {
  const pause = () => new Promise((resolve) => setTimeout(resolve, 40));
  const at = (i) => ({ x: from.x + (dx * i) / steps, y: from.y + (dy * i) / steps });
  if (setup.viewport.hasTouch) await page.touchscreen.touchStart(from.x, from.y);
  else {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
  }
  for (let i = 1; i <= steps; i++) {
    await pause();
    const { x, y } = at(i);
    if (setup.viewport.hasTouch) await page.touchscreen.touchMove(x, y);
    else await page.mouse.move(x, y);
  }
  await pause();
  if (setup.viewport.hasTouch) await page.touchscreen.touchEnd();
  else await page.mouse.up();
  await framesLater(page);
}

// The summary line the program writes when it stops after ?frames=N.
export async function summary(page, log, timeout = 60000) {
  const pattern = /^score=(\d+) lines=(\d+) level=(\d+) games=(\d+) frames=(\d+) lives=(\d+)/;
  await page.waitForFunction(() => true); // the page is alive
  const end = Date.now() + timeout;
  for (;;) {
    const line = log.lines.find((l) => pattern.test(l));
    if (line) {
      const [, score, lines, level, games, frames, lives] = pattern.exec(line).map(Number);
      return { score, lines, level, games, frames, lives };
    }
    if (Date.now() > end) throw new Error("no summary line; the console said:\n" + log.lines.join("\n"));
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
