// The browser edition in headless Chromium: the page loads, "Hrát" starts the game and its music,
// the title, a new game, a move and a Take show what the headless game shows at the same clicks
// (browser.replay's shots), Uložit keeps the save across a reload, "Nahrát hru" brings the game
// back, Konec ends on the closing page whose button plays again, and a save that cannot reach
// IndexedDB is a failed one.
// Usage: node browser_test.cjs URL REFERENCE_DIR OUT_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const { launch } = require("./chromium.cjs");

const [url, referenceDir, outDir] = process.argv.slice(2);
const W = 640, H = 480;
// The viewport fits the picture twice with room to spare: it must stand at 2x, centred, black around.
const viewport = { width: 1400, height: 1000 };
const scale = 2, left = (viewport.width - W * scale) / 2, top = (viewport.height - H * scale) / 2;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A click as a player makes it on the game pixel (x, y): a move, a press, 0.2 s, a release.
async function click(page, x, y) {
  await page.mouse.move(left + x * scale + 1, top + y * scale + 1);
  await sleep(50);
  await page.mouse.down();
  await sleep(200);
  await page.mouse.up();
  await sleep(100);
}

// Compares the page with a reference shot, pixel for pixel at the picture's scale, leaving out the
// pointers (17x17 from one pixel above-left of where each stands) and checking that the border is black.
async function compare(page, reference, pointers) {
  const shot = await page.screenshot({ type: "png", encoding: "base64" });
  const ref = fs.readFileSync(path.join(referenceDir, reference)).toString("base64");
  const result = await page.evaluate(
    async (shot, ref, W, H, scale, left, top, pointers) => {
      const pixels = async (b64) => {
        const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + b64)).blob());
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = c.getContext("2d");
        g.drawImage(bitmap, 0, 0);
        return { w: bitmap.width, data: g.getImageData(0, 0, bitmap.width, bitmap.height).data };
      };
      const s = await pixels(shot), r = await pixels(ref);
      const at = (img, x, y) => { const i = 4 * (y * img.w + x); return [img.data[i], img.data[i + 1], img.data[i + 2]]; };
      let differ = 0, first = null;
      for (let y = 0; y < H; ++y)
        for (let x = 0; x < W; ++x) {
          if (pointers.some(([px, py]) => x >= px - 1 && x < px + 16 && y >= py - 1 && y < py + 16)) continue;
          const a = at(s, left + x * scale, top + y * scale), b = at(r, x, y);
          if (Math.abs(a[0] - b[0]) > 2 || Math.abs(a[1] - b[1]) > 2 || Math.abs(a[2] - b[2]) > 2) {
            ++differ;
            if (!first) first = { x, y, page: a, reference: b };
          }
        }
      let border = 0;
      for (const [x, y] of [[5, 5], [left - 2, 500], [s.w - 5, 995], [700, top - 2], [700, top + H * scale + 1]]) {
        const c = at(s, x, y);
        if (c[0] + c[1] + c[2] > 0) ++border;
      }
      return { differ, first, border };
    },
    shot, ref, W, H, scale, left, top, pointers);
  return { ...result, shot };
}

// Waits until the page shows the reference picture; on a timeout the last screenshot is kept.
async function expectPicture(page, reference, pointers, name, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await compare(page, reference, pointers);
    if (last.differ === 0 && last.border === 0) break;
    if (Date.now() > deadline) {
      fs.writeFileSync(path.join(outDir, name + ".failed.png"), Buffer.from(last.shot, "base64"));
      throw new Error(`${name}: the page does not show ${reference}: ${last.differ} pixels differ` +
        ` (first ${JSON.stringify(last.first)}), ${last.border} border samples not black`);
    }
    await sleep(200);
  }
  fs.writeFileSync(path.join(outDir, name + ".png"), Buffer.from(last.shot, "base64"));
  console.log(`ok: ${name} shows ${reference}`);
}

async function startGame(page, shot) {
  await page.waitForSelector("#play:not([hidden])", { timeout: 30000 });
  if (shot) await page.screenshot({ path: path.join(outDir, shot) });
  await page.click("#play");
  await page.mouse.move(left + 1, top + 1);  // the pointer at the game's (0, 0), where it starts
}

// Listens to what SDL hands the browser's audio for a while: the intro's music must be heard.
async function musicPlays(page) {
  const heard = await page.evaluate(() => new Promise((resolve) => {
    const sdl = window.Module.SDL2;
    if (!sdl || !sdl.audioContext || !sdl.audio || !sdl.audio.scriptProcessorNode) return resolve(null);
    const node = sdl.audio.scriptProcessorNode, feed = node.onaudioprocess;
    let blocks = 0, loud = 0;
    node.onaudioprocess = (e) => {
      feed(e);
      ++blocks;
      if (e.outputBuffer.getChannelData(0).some((v) => Math.abs(v) > 0.01)) ++loud;
    };
    setTimeout(() => {
      node.onaudioprocess = feed;
      resolve({ state: sdl.audioContext.state, blocks, loud });
    }, 1500);
  }));
  if (!heard) throw new Error("the game opened no audio device");
  if (heard.state !== "running" || heard.loud === 0)
    throw new Error("no music is heard: " + JSON.stringify(heard));
  console.log(`ok: the intro's music plays (${heard.loud} of ${heard.blocks} audio blocks with sound)`);
}

async function savedInIndexedDB(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open("/save");
    open.onerror = () => resolve(-1);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) { db.close(); resolve(-1); return; }
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/save/save.ulo");
      get.onsuccess = () => { db.close(); resolve(get.result && get.result.contents ? get.result.contents.length : -1); };
      get.onerror = () => { db.close(); resolve(-1); };
    };
  }));
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const browser = await launch(viewport);
  const problems = [];
  let page;
  try {
    page = await browser.newPage();
    page.on("pageerror", (e) => problems.push("page error: " + e.message));
    page.on("console", (m) => {
      if (process.env.VERBOSE) console.log("page: " + m.text());
      if (m.type() === "error") problems.push("console: " + m.text());
    });
    await page.goto(url, { waitUntil: "load" });
    if ((await page.title()) !== "KRALOVANKA") throw new Error("page title is " + (await page.title()));

    await startGame(page, "start_page.png");
    await expectPicture(page, "title.png", [[0, 0]], "title");
    await musicPlays(page);
    await click(page, 320, 268);
    await expectPicture(page, "new_game.png", [[320, 268]], "new_game");
    await click(page, 45, 36);
    await click(page, 250, 262);
    await expectPicture(page, "moved.png", [[250, 262]], "moved");
    await click(page, 117, 36);
    await click(page, 250, 250);
    await expectPicture(page, "taken.png", [[250, 250]], "game");

    if ((await savedInIndexedDB(page)) !== -1) throw new Error("a save is there before Uložit");
    await click(page, 258, 455);
    const deadline = Date.now() + 10000;
    let size;
    while ((size = await savedInIndexedDB(page)) !== 768 && Date.now() < deadline) await sleep(100);
    if (size !== 768) throw new Error("Uložit left no 768-byte save.ulo in IndexedDB (found " + size + ")");
    console.log("ok: Uložit wrote save.ulo into IndexedDB");

    await page.reload({ waitUntil: "load" });
    await startGame(page);
    await expectPicture(page, "title.png", [[0, 0]], "title_after_reload");
    await click(page, 320, 305);
    await expectPicture(page, "loaded.png", [[320, 305]], "loaded");

    // Konec, Ano, Konec on the title: the closing page, and its button starts a new run at once.
    // The game puts the pointer into the question (204, 270); a browser cannot move the player's
    // pointer, so the release of the click brings it back as near as the question allows.
    await click(page, 430, 455);
    await expectPicture(page, "quit.png", [[204, 270], [319, 277]], "quit");
    await sleep(600);  // the question takes no answer in its first half second
    await click(page, 200, 262);
    await expectPicture(page, "title.png", [[0, 0], [200, 262]], "title_after_quit");
    await sleep(700);
    await click(page, 320, 377);
    await page.waitForSelector("#end:not([hidden])", { timeout: 15000 });
    const farewell = await page.$eval("#farewell", (e) => e.textContent);
    if (farewell !== "Děkujeme za hru.") throw new Error("closing page says: " + farewell);
    console.log("ok: Konec shows the closing page");
    await page.screenshot({ path: path.join(outDir, "closing_page.png") });
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click("#again")]);
    await page.mouse.move(left + 1, top + 1);
    await expectPicture(page, "title.png", [[0, 0]], "title_again");
    if (!(await page.$eval("#start", (e) => e.hidden))) throw new Error("Hrát znovu did not start the game");
    await page.close();

    // A browser without IndexedDB (or one that refuses to store): the game runs, and Uložit says
    // the save failed.
    page = await browser.newPage();
    await page.evaluateOnNewDocument(() => Object.defineProperty(window, "indexedDB", { get: () => undefined }));
    await page.goto(url, { waitUntil: "load" });
    await startGame(page);
    await expectPicture(page, "title.png", [[0, 0]], "title_without_indexeddb");
    await click(page, 320, 268);
    await expectPicture(page, "new_game.png", [[320, 268]], "new_game_without_indexeddb");
    await click(page, 258, 455);
    // The popup puts the pointer on its button (204, 270); the release brings it back into the range.
    await expectPicture(page, "save_error.png", [[204, 270], [258, 277]], "save_error");
  } catch (e) {
    if (page) await page.screenshot({ path: path.join(outDir, "failure.png") }).catch(() => {});
    throw e;
  } finally {
    await browser.close();
  }
  const serious = problems.filter((p) => !/ScriptProcessorNode|AudioContext/.test(p));
  if (serious.length) throw new Error(serious.join("\n"));
}

main().then(() => console.log("browser test passed"), (e) => { console.error("FAILED: " + e.message); process.exit(1); });
