// The browser game in Debian's chromium, as a phone, the phone turned to landscape and a
// desktop: it draws, its on-screen buttons move and turn the piece, the pause menu opens by a
// tap and by Escape, a setting and the saved game survive a reload (also one in the middle of
// a game), a second visit starts with the network off, the gestures and centre turning options
// work once switched on, and nothing raises a page error.
// STACKFALL_WEB_DIR is the built page.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { boxOf, centreOf, control, drag, launch, openPage, press, probeUntil, serve, setups, summary } from "./browser.mjs";

const folder = process.env.STACKFALL_WEB_DIR;
assert.ok(folder, "STACKFALL_WEB_DIR names the built page (out/web)");
const game = "?seed=7&ads=none";

const columns = (state) => state.piece.map(([, column]) => column);
// The piece's cells relative to its lowest row and leftmost column: what a turn changes.
const shape = (state) => {
  const rows = state.piece.map(([row]) => row), cols = columns(state);
  const r0 = Math.min(...rows), c0 = Math.min(...cols);
  return JSON.stringify(state.piece.map(([row, column]) => [row - r0, column - c0]).sort());
};
// The middle column of the piece's bounding box.
const middleColumn = (state) => (Math.min(...columns(state)) + Math.max(...columns(state))) / 2;

for (const [name, setup] of Object.entries(setups)) {
  describe(name, () => {
    let server, browser, page, log;

    before(async () => {
      server = await serve(folder);
      browser = await launch();
    });
    after(async () => {
      if (browser) await browser.close();
      if (server) server.close();
    });

    // Every step opens the page anew in the same browser, so what one leaves stays for the next.
    async function load(query) {
      if (page) await page.close();
      ({ page, log } = await openPage(browser, setup));
      await page.goto(server.url + query);
    }
    async function open(query = game) {
      await load(query);
      return probeUntil(page, (s) => s.piece && s.piece.length === 4, "the first piece", 30000);
    }
    async function pressControl(state, controlName, text) {
      await press(page, setup, await centreOf(page, control(state, controlName, text)));
    }
    function noPageErrors() {
      assert.deepEqual(log.errors, [], "page errors");
    }

    test("the page draws the game", async () => {
      await open();
      await page.waitForFunction(() => window.stackfallFirstDraw !== undefined, { timeout: 10000 });
      // Let a few frames through, then count the colours: a blank or one-colour canvas has few.
      await new Promise((resolve) => setTimeout(resolve, 500));
      // Read in an animation frame after the game's own, before the browser clears the canvas.
      const colours = await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
        const canvas = document.getElementById("canvas");
        const copy = document.createElement("canvas");
        copy.width = canvas.width;
        copy.height = canvas.height;
        const context = copy.getContext("2d");
        context.drawImage(canvas, 0, 0);
        const pixels = context.getImageData(0, 0, copy.width, copy.height).data;
        const seen = new Set();
        for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
        resolve(seen.size);
      })));
      assert.ok(colours > 200, `only ${colours} colours on the canvas`);
      noPageErrors();
    });

    test("the on-screen buttons move and turn the piece", async () => {
      let state = await open();
      const start = Math.min(...columns(state));
      await pressControl(state, "ButtonLeft");
      state = await probeUntil(page, (s) => Math.min(...columns(s)) === start - 1, "a move to the left");
      await pressControl(state, "ButtonRight");
      await pressControl(state, "ButtonRight");
      state = await probeUntil(page, (s) => Math.min(...columns(s)) === start + 1, "two moves to the right");
      const before = shape(state);
      await pressControl(state, "ButtonRotate");
      state = await probeUntil(page, (s) => shape(s) !== before, "a turn");
      if (!setup.viewport.hasTouch) {
        const now = Math.min(...columns(state));
        await page.keyboard.press("ArrowLeft");
        await probeUntil(page, (s) => Math.min(...columns(s)) === now - 1, "a move by the arrow key");
      }
      noPageErrors();
    });

    test("the pause menu opens by a tap and by Escape", async () => {
      let state = await open();
      assert.equal(state.paused, false);
      await pressControl(state, "PauseButton");
      state = await probeUntil(page, (s) => s.paused && s.panelOpen, "the pause menu by a tap");
      await page.keyboard.press("Escape");
      state = await probeUntil(page, (s) => !s.paused && !s.panelOpen, "the menu closed by Escape");
      await page.keyboard.press("Escape");
      await probeUntil(page, (s) => s.paused && s.panelOpen, "the pause menu by Escape");
      noPageErrors();
    });

    test("a setting changed by a tap survives a reload", async () => {
      let state = await open();
      const music = state.settings.music;
      await pressControl(state, "PauseButton");
      state = await probeUntil(page, (s) => s.panelOpen, "the pause menu");
      await pressControl(state, "AlertButton", /settings/i);
      state = await probeUntil(page, (s) => s.controls.some((c) => c.name === "MusicToggle"), "the settings");
      await pressControl(state, "MusicToggle");
      await probeUntil(page, (s) => s.settings.music === !music, "the music switched");
      state = await open();
      assert.equal(state.settings.music, !music, "the music setting after a reload");
      noPageErrors();
    });

    test("the saved game is restored after a reload", async () => {
      // With frames=N the page stops after N frames as if it were closed, saving the game.
      await load(game + "&autoplay&frames=400");
      const played = await summary(page, log, 180000);
      assert.ok(played.score > 0, `the built-in player scored nothing: ${JSON.stringify(played)}`);
      await load(game + "&frames=3");
      const restored = await summary(page, log);
      assert.equal(restored.score, played.score, "score after the reload");
      assert.equal(restored.lines, played.lines, "lines after the reload");
      assert.equal(restored.lives, played.lives, "lives after the reload");
      noPageErrors();
    });

    test("a reload in the middle of a game loses nothing", async () => {
      // Each row moved down by the button is a point; the reload leaves the page as a closed
      // tab does. The game goes on falling meanwhile, so the score may only have grown.
      let state = await open();
      const start = state.score;
      for (let i = 0; i < 8; i++) await pressControl(state, "ButtonDown");
      state = await probeUntil(page, (s) => s.score >= start + 8, "points from the down button");
      const score = state.score;
      await page.reload();
      state = await probeUntil(page, (s) => s.piece && s.piece.length === 4, "the game after the reload", 30000);
      assert.ok(state.score >= score, `score ${state.score} after the reload, ${score} before it`);
      noPageErrors();
    });

    test("with the network off, a second visit still starts", async () => {
      await open();
      await page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration && registration.active && registration.active.state === "activated";
      }, { timeout: 20000 });
      await page.setOfflineMode(true);
      try {
        await page.reload();
        await probeUntil(page, (s) => s.piece && s.piece.length === 4, "the game, offline", 30000);
        await page.waitForFunction(() => window.stackfallFirstDraw !== undefined, { timeout: 10000 });
      } finally {
        await page.setOfflineMode(false);
      }
      noPageErrors();
    });

    test("the gestures and centre turning options, switched on by taps, work on the board", async () => {
      // A storage of its own: a new game on an empty board, whatever the steps before left.
      const context = await browser.createBrowserContext();
      try {
        await page.close();
        ({ page, log } = await openPage(context, setup));
        await page.goto(server.url + game);
        await gesturesAndCentreTurning();
      } finally {
        page = null;
        await context.close();
      }
    });

    async function gesturesAndCentreTurning() {
      let state = await probeUntil(page, (s) => s.piece && s.piece.length === 4, "the first piece", 30000);
      await pressControl(state, "PauseButton");
      state = await probeUntil(page, (s) => s.panelOpen, "the pause menu");
      await pressControl(state, "AlertButton", /settings/i);
      state = await probeUntil(page, (s) => s.controls.some((c) => c.name === "MoreButton"), "the settings");
      await pressControl(state, "MoreButton");
      state = await probeUntil(page, (s) => s.controls.some((c) => c.name === "GesturesToggle"), "more options");
      if (!state.settings.gestures) await pressControl(state, "GesturesToggle");
      state = await probeUntil(page, (s) => s.settings.gestures, "gestures on");
      if (!state.settings.centreTurning) await pressControl(state, "CentreTurningToggle");
      state = await probeUntil(page, (s) => s.settings.centreTurning, "centre turning on");
      await pressControl(state, "BackButton");
      state = await probeUntil(page, (s) => s.controls.some((c) => c.name === "CloseButton"), "the settings again");
      await pressControl(state, "CloseButton");
      state = await probeUntil(page, (s) => s.controls.some((c) => /resume/i.test(c.text)), "the pause menu again");
      await pressControl(state, "AlertButton", /resume/i);
      state = await probeUntil(page, (s) => !s.paused && !s.panelOpen, "play");

      const board = await boxOf(page, control(state, "Board"));
      const start = Math.min(...columns(state));
      // Two and a half block widths: two steps, however the frames fall.
      await drag(page, setup, { x: board.x + board.w / 2, y: board.y + board.h / 2 }, (-2.5 * board.w) / 10, 0);
      state = await probeUntil(page, (s) => Math.min(...columns(s)) === start - 2, "two columns to the left by a drag");
      // Turned about its middle, a piece keeps its middle column within half a block (gravity
      // may take a row meanwhile); about its first block, the bar goes one and a half over.
      // Upright, the bar needs the row below the top one.
      state = await probeUntil(page, (s) => Math.max(...s.piece.map(([row]) => row)) < 19, "a row fallen", 3000);
      const before = middleColumn(state);
      await pressControl(state, "ButtonRotate");
      state = await probeUntil(page, (s) => shape(s) !== shape(state), "a turn");
      const after = middleColumn(state);
      assert.ok(Math.abs(after - before) <= 0.5, `the middle moved from column ${before} to ${after}`);
      noPageErrors();
    }
  });
}
