// The game's keys in the browser edition, pressed as a player presses them (real key events in
// headless Chromium): they play the title into the game, open Jdi and choose a row by its digit,
// F5 saves and does not reload the page, F1 shows the key screen; each of the game's keys reaches the
// game and nothing else on the page, the canvas keeps the focus, and the browser keeps its own keys.
// The page hands the game's trace lines to the test, which waits for them.
// Usage: node keys_test.cjs SITE_DIR OUT_DIR
"use strict";
const path = require("path");
const { launch } = require("./chromium.cjs");
const { serveSite } = require("./site_server.cjs");

const [siteDir, outDir] = process.argv.slice(2);
const { until } = require("./picture.cjs");
const { hearTrace, actUntilTraced } = require("./game_trace.cjs");

// The trace lines since the last call.
async function traced(page) {
  return page.evaluate(() => window.traced.splice(0));
}

// Presses KEY until the game traces a line that starts with WANT, and returns that line.
const pressUntil = (page, key, want) => actUntilTraced(page, key, () => page.keyboard.press(key), want);

// How many pixels of the picture's top strip (the game screen's stone wall) are not black.
async function litAtTheTop(page) {
  const pic = await page.evaluate(() => window.Module.picture);
  const shot = await page.screenshot({ encoding: "base64",
    clip: { x: pic.x, y: pic.y, width: pic.w, height: (pic.h * 12) / 480 } });
  return page.evaluate(async (b64) => {
    const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + b64)).blob());
    const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
    g.drawImage(bitmap, 0, 0);
    const d = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let lit = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] > 30) ++lit;
    return lit;
  }, shot);
}

async function saveSize(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open("/save");
    open.onerror = () => resolve(-1);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) return resolve(-1);
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/save/save.ulo");
      get.onsuccess = () => resolve(get.result && get.result.contents ? get.result.contents.length : -1);
      get.onerror = () => resolve(-1);
    };
  }));
}

async function main() {
  const site = await serveSite(path.resolve(siteDir));
  const browser = await launch({ width: 1400, height: 1000 });
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on("pageerror", (e) => problems.push("page error: " + e.message));
    // Each key pressed on the page, asked what became of it once all listeners have had it.
    await page.evaluateOnNewDocument(() => {
      window.keyEvents = [];
      addEventListener("keydown", (e) => window.keyEvents.push(e), true);
    });
    await page.goto(site.url, { waitUntil: "load" });
    await hearTrace(page);

    // The start page's own button takes Enter; from then on the keys are the game's.
    if (!(await page.evaluate(() => document.activeElement.id === "play"))) throw new Error("Hrát has no focus");
    await page.keyboard.press("Enter");
    await until("the title is shown", async () => (await page.evaluate(() => window.traced)).includes("screen title"));
    await page.evaluate(() => window.traced.splice(0));
    if (!(await page.evaluate(() => document.activeElement.id === "canvas"))) throw new Error("the canvas has no focus");
    await pressUntil(page, "Enter", "screen game");
    console.log("ok: Enter on the title starts a new game");

    const popup = await pressUntil(page, "KeyJ", "popup ");
    await page.keyboard.press("Digit2");
    const moved = await until("2 chooses the second row", async () => (await traced(page)).find((l) => l.startsWith("location ")));
    if (!popup.includes("Před rodnou chalupu") || !moved.startsWith("location 3:"))
      throw new Error(`J and 2 do not go before the cottage: ${popup} / ${moved}`);
    console.log("ok: J opens Jdi, 2 chooses its second row: " + moved);

    // Tab, Space and the arrows move the game's focus and open its popups, never the page's: the
    // canvas keeps the focus, the page does not scroll. Esc closes the popup that Space opened.
    await page.keyboard.press("Tab");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    // Space goes to the game even where a control of the page has the focus, and the focus goes back
    // to the canvas: the fullscreen button is not pressed.
    await page.focus("#corner");
    await pressUntil(page, "Space", "popup ");
    if (await page.evaluate(() => document.fullscreenElement !== null)) throw new Error("Space pressed the fullscreen button");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("PageDown");
    await page.keyboard.press("Escape");
    const where = await page.evaluate(() => ({ focus: document.activeElement.id, x: scrollX, y: scrollY }));
    if (where.focus !== "canvas" || where.x !== 0 || where.y !== 0) throw new Error("the page moved: " + JSON.stringify(where));

    if ((await saveSize(page)) !== -1) throw new Error("a save is there before F5");
    await page.keyboard.press("F5");
    await until("F5 writes the save", async () => (await saveSize(page)) > 0, 10000);
    // Headless Chromium does not reload on a key sent to the page: the browser is kept from it by
    // the key's default being prevented.
    if (!(await page.evaluate(() => window.keyEvents.some((e) => e.code === "F5" && e.defaultPrevented))))
      throw new Error("F5 would reload the page");
    console.log("ok: F5 saves, and the page is kept from reloading");

    const before = await litAtTheTop(page);
    if (before === 0) throw new Error("the game screen shows no wall at its top");
    await page.keyboard.press("F1");
    await until("F1 shows the key screen (black above its heading)", async () => (await litAtTheTop(page)) === 0);
    await page.screenshot({ path: path.join(outDir, "keys_screen.png") });
    await page.keyboard.press("Enter");
    await until("a key goes back to the game", async () => (await litAtTheTop(page)) === before);
    console.log("ok: F1 shows the key screen, a key goes back");

    // The browser's own keys that the game does not take are left to the browser. (The page is not
    // asked to reload or close: only whether the game took the key from the browser.)
    for (const [modifier, key] of [["Control", "KeyR"], ["Control", "KeyW"], ["Control", "KeyL"], ["Control", "KeyT"], ["Alt", "ArrowLeft"],
      ["Control", "Digit1"], [null, "F12"], [null, "F3"], [null, "Backspace"], [null, "Slash"]]) {
      if (modifier) await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      if (modifier) await page.keyboard.up(modifier);
    }
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyM");  // the game's: music off
    await page.keyboard.press("KeyM");  // and on again
    await page.keyboard.press("KeyS");  // the game's: reading aloud on
    await page.keyboard.press("KeyS");  // and off again
    await page.keyboard.up("Control");
    const seen = await page.evaluate(() => window.keyEvents.map((e) => [e.code, e.ctrlKey || e.altKey, e.defaultPrevented]));
    const gameKeys = ["Enter", "KeyJ", "Digit2", "Tab", "Space", "ArrowDown", "PageDown", "Escape", "F5", "F1"];
    const wrong = seen.filter(([code, modified, prevented]) => !/^(Shift|Control|Alt)Left$/.test(code) &&
      prevented !== ((gameKeys.includes(code) && !modified) || (modified && /^Key[MS]$/.test(code))));
    // The first Enter is the start page's, pressed on its button.
    if (wrong.length !== 1 || wrong[0][0] !== "Enter" || seen.length < 30)
      throw new Error("keys taken from the browser or left to it wrongly: " + JSON.stringify(wrong));
    console.log("ok: the game's keys do nothing else on the page; the browser keeps Ctrl+R, Ctrl+W, Ctrl+L, Ctrl+T, Ctrl+1," +
      " Alt+Left, F3, F12, Backspace and /");
    if (problems.length) throw new Error(problems.join("\n"));
  } finally {
    await browser.close();
    await site.close();
  }
}

main().then(() => console.log("keys_test: all passed"), (e) => {
  console.error("keys_test: " + (e.stack || e));
  process.exit(1);
});
