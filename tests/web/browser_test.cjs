// The browser edition in headless Chromium, served as a host should serve it (compressed):
// - the game: the page loads, "Hrát" starts the game and its music, the title, a new game, a move
//   and a Take show what the headless game shows at the same clicks (browser.replay's shots),
//   Uložit keeps the save across a reload, and a second tab's "Nahrát hru" reads it; "Nahrát hru"
//   brings the game back, Konec ends on the closing page whose button plays again; a hidden tab
//   rests (no music, no loop) and goes on when it shows again;
// - loading: the three files are fetched at once under one bar that never goes back, and any file
//   that fails (a 404, a dropped connection) says so and offers to try again;
// - phones and tablets: the picture undistorted and sharp in the canvas's device pixels, the texts
//   inside a 320 px page, the fullscreen control seen and reached by a tap;
// - offline: once loaded, the page plays without the server, and a new version on the server is
//   what the start after the next one opens;
// - a browser without IndexedDB: a save there is a failed one;
// - ?lang=en: the page, its description and manifest, and the game in English (the browser itself
//   asks for Czech).
// Usage: node browser_test.cjs SITE_DIR REFERENCE_DIR OUT_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const { KnownDevices } = require("puppeteer-core");
const { launch } = require("./chromium.cjs");
const { serveSite } = require("./site_server.cjs");
const { until, expectedPicture, canvasLayout, pictureChecks } = require("./picture.cjs");
const { hearTrace, actUntilSeen, actUntilTraced } = require("./game_trace.cjs");

const [siteDir, referenceDir, outDir] = process.argv.slice(2);
const { compare, expectPicture } = pictureChecks(referenceDir, outDir);
const W = 640, H = 480;
// The desktop viewport fits the picture twice with room to spare: it must stand at 2x, centred.
const viewport = { width: 1400, height: 1000 };
const desktop = { scale: 2, left: (viewport.width - W * 2) / 2, top: (viewport.height - H * 2) / 2 };

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let site;

// A click as a player makes it on the game pixel (x, y): a move, a press, 0.2 s, a release.
async function click(page, x, y) {
  await page.mouse.move(desktop.left + x * desktop.scale + 1, desktop.top + y * desktop.scale + 1);
  await sleep(50);
  await page.mouse.down();
  await sleep(200);
  await page.mouse.up();
  await sleep(100);
}

const clickUntilTraced = (page, x, y, want) => actUntilTraced(page, `a click at ${x},${y}`, () => click(page, x, y), want);

// Clicks until the page shows the reference: a screen that takes no click in its first moments
// (the quit question, the title) is clicked again until it has taken one.
async function clickUntil(page, x, y, reference, pointers, name) {
  const deadline = Date.now() + 20000;
  for (;;) {
    await click(page, x, y);
    try {
      return await expectPicture(page, reference, pointers, name, 3000);
    } catch (e) {
      if (Date.now() > deadline) throw e;
    }
  }
}

async function startGame(page, shot) {
  await page.waitForSelector("#play:not([hidden])", { timeout: 30000 });
  if (shot) await page.screenshot({ path: path.join(outDir, shot) });
  await page.click("#play");
  await page.mouse.move(desktop.left + 1, desktop.top + 1);  // the pointer at the game's (0, 0), where it starts
}

// Listens to what SDL hands the browser's audio over a second and a half.
async function listen(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const sdl = window.Module.SDL2;
    if (!sdl || !sdl.audioContext || !sdl.audio || !sdl.audio.scriptProcessorNode) return resolve(null);
    const node = sdl.audio.scriptProcessorNode, feed = node.onaudioprocess;
    let blocks = 0, loud = 0;
    node.onaudioprocess = (e) => {
      feed(e);
      ++blocks;
      if (e.outputBuffer.getChannelData(0).some((v) => Math.abs(v) > 0.01)) ++loud;
    };
    (window.uncountedTimeout || setTimeout)(() => {
      node.onaudioprocess = feed;
      resolve({ state: sdl.audioContext.state, blocks, loud });
    }, 1500);
  }));
}

async function musicPlays(page, what) {
  const heard = await listen(page);
  if (!heard) throw new Error("the game opened no audio device");
  if (heard.state !== "running" || heard.loud === 0) throw new Error("no music is heard: " + JSON.stringify(heard));
  console.log(`ok: ${what} (${heard.loud} of ${heard.blocks} audio blocks with sound)`);
}

// The size of /save/NAME in IndexedDB; -1 when it is not there.
async function savedInIndexedDB(page, name = "save.ulo") {
  return page.evaluate((name) => new Promise((resolve) => {
    const open = indexedDB.open("/save");
    open.onerror = () => resolve(-1);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) { db.close(); resolve(-1); return; }
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/save/" + name);
      get.onsuccess = () => { db.close(); resolve(get.result && get.result.contents ? get.result.contents.length : -1); };
      get.onerror = () => { db.close(); resolve(-1); };
    };
  }), name);
}

// Counts the page's timers from its start: the game's loop sleeps on them.
function countTimers() {
  const original = window.setTimeout;
  window.uncountedTimeout = original;
  window.timersStarted = 0;
  window.setTimeout = function (...args) {
    ++window.timersStarted;
    return original.apply(this, args);
  };
}

async function newPage(context, problems) {
  const page = await context.newPage();
  page.on("pageerror", (e) => problems.push("page error: " + e.message));
  page.on("console", (m) => {
    if (process.env.VERBOSE) console.log("page: " + m.text());
    if (m.type() === "error") problems.push("console: " + m.text());
  });
  await page.evaluateOnNewDocument(countTimers);
  return page;
}

// Nahrát hru on the title offers the kept game beside the save, and its row loads it. The shots of the
// title and of the rest are named titleShot and with the suffix given.
async function loadTheKeptGame(page, titleShot, suffix) {
  await startGame(page);
  await expectPicture(page, "title.png", [[0, 0]], titleShot);
  await click(page, 320, 305);
  await expectPicture(page, "load_choice.png", [[320, 305], [255, 225]], "load_choice" + suffix);
  await click(page, 250, 247);
  await expectPicture(page, "loaded.png", [[250, 247]], "loaded" + suffix);
}

// The game through its main path, with a second tab that loads what the first saved, and a rest
// while the tab is hidden.
async function playTheGame(browser, problems) {
  const page = await newPage(browser.defaultBrowserContext(), problems);
  await page.goto(site.url, { waitUntil: "load" });
  if ((await page.title()) !== "KRALOVANKA") throw new Error("page title is " + (await page.title()));
  const description = await page.$eval('meta[name="description"]', (m) => m.content).catch(() => "");
  if (description.length < 50) throw new Error("the page has no description for search engines");

  await hearTrace(page);
  await startGame(page, "start_page.png");
  await expectPicture(page, "title.png", [[0, 0]], "title");
  await musicPlays(page, "the intro's music plays");
  const corner = await page.evaluate(() => {
    const r = document.getElementById("corner").getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height, opacity: getComputedStyle(document.getElementById("corner")).opacity };
  });
  const pic = expectedPicture(viewport.width, viewport.height, viewport.width, viewport.height);
  if (Number(corner.opacity) < 0.5 || overlaps(corner, pic))
    throw new Error("the fullscreen control is hidden or on the picture: " + JSON.stringify(corner));
  console.log("ok: the fullscreen control shows beside the picture");

  // Hidden behind another tab, the game rests: no sound, no timer; in front again, the music goes on.
  const other = await newPage(browser.defaultBrowserContext(), problems);
  await other.goto(site.url, { waitUntil: "load" });
  await other.waitForSelector("#play:not([hidden])", { timeout: 30000 });
  await other.bringToFront();
  await until("the hidden tab's music stops", () =>
    page.evaluate(() => document.hidden && window.Module.SDL2.audioContext.state === "suspended"));
  const timersBefore = await page.evaluate(() => window.timersStarted);
  const hidden = await listen(page);
  const timersAfter = await page.evaluate(() => window.timersStarted);
  if (hidden.blocks !== 0 || timersAfter !== timersBefore)
    throw new Error(`a hidden tab goes on: ${hidden.blocks} audio blocks, ${timersAfter - timersBefore} timers in 1.5 s`);
  console.log("ok: a hidden tab plays nothing and runs no loop");
  await page.bringToFront();
  await until("the music goes on", () => page.evaluate(() => window.Module.SDL2.audioContext.state === "running"));
  await musicPlays(page, "the music goes on when the tab shows again");
  await expectPicture(page, "title.png", [[0, 0]], "title_after_hiding");

  await click(page, 320, 268);
  await expectPicture(page, "new_game.png", [[320, 268]], "new_game");
  await clickUntilTraced(page, 45, 36, "popup ");
  await click(page, 250, 262);
  await expectPicture(page, "moved.png", [[250, 262]], "moved");
  await clickUntilTraced(page, 117, 36, "popup ");
  await click(page, 250, 250);
  await expectPicture(page, "taken.png", [[250, 250]], "game");

  if ((await savedInIndexedDB(page)) !== -1) throw new Error("a save is there before Uložit");
  await click(page, 258, 455);
  const size = await until("Uložit writes a 768-byte save.ulo into IndexedDB",
    async () => ((await savedInIndexedDB(page)) === 768 ? 768 : 0), 10000);
  console.log(`ok: Uložit wrote save.ulo (${size} bytes) into IndexedDB`);
  // The game in progress is kept beside it, there too, so that closing the tab loses nothing.
  await until("the game in progress is kept in IndexedDB",
    async () => (await savedInIndexedDB(page, "autosave.ulo")) === 768, 10000);
  console.log("ok: the game in progress is kept in IndexedDB");

  // The other tab started before the save; its Nahrát hru reads the save and the kept game all the
  // same, and offers both.
  await other.bringToFront();
  await loadTheKeptGame(other, "title_in_the_other_tab", "_in_the_other_tab");
  await other.close();
  await page.bringToFront();

  // The page opened again: Nahrát hru offers the kept game beside the save.
  await page.reload({ waitUntil: "load" });
  await loadTheKeptGame(page, "title_after_reload", "");

  // Konec, Ano, Konec on the title: the closing page, and its button starts a new run at once.
  // The game puts the pointer into the question (204, 270); a browser cannot move the player's
  // pointer, so the release of the click brings it back as near as the question allows.
  await click(page, 430, 455);
  await expectPicture(page, "quit.png", [[204, 270], [319, 277]], "quit");
  await clickUntil(page, 200, 262, "title.png", [[0, 0], [200, 262]], "title_after_quit");
  // The title, too, takes no click in its first moments.
  for (let tries = 0; ; ++tries) {
    if (tries === 10) throw new Error("Konec on the title does not end the game");
    await click(page, 320, 377);
    if (await page.waitForSelector("#end:not([hidden])", { timeout: 2000 }).catch(() => null)) break;
  }
  const farewell = await page.$eval("#farewell", (e) => e.textContent);
  if (farewell !== "Děkujeme za hru.") throw new Error("closing page says: " + farewell);
  console.log("ok: Konec shows the closing page");
  await page.screenshot({ path: path.join(outDir, "closing_page.png") });
  // The button sets the hash and then reloads: a wait for "a navigation" would end at the hash, while
  // the old page is still going. The new page is the one without the old one's mark.
  await page.evaluate(() => { window.beforeAgain = true; });
  await page.click("#again");
  await until("Hrát znovu has loaded the page again", () =>
    page.evaluate(() => !window.beforeAgain && document.readyState === "complete"));
  await page.mouse.move(desktop.left + 1, desktop.top + 1);
  await expectPicture(page, "title.png", [[0, 0]], "title_again");
  if (!(await page.$eval("#start", (e) => e.hidden))) throw new Error("Hrát znovu did not start the game");
  await page.close();
}

// One bar over the three files, fetched at once: the server holds each until all three are asked
// for, and the last one's bytes are needed for the bar's end.
async function loadingTellsTheTruth(browser, problems) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context, problems);
  await page.evaluateOnNewDocument(() => {
    window.barWidths = [];
    new MutationObserver(() => {
      const fill = document.querySelector("#bar div");
      if (fill) window.barWidths.push(parseFloat(fill.style.width) || 0);
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["style"] });
  });
  const names = ["kralovanka.wasm", "kralovanka.js", "kralovanka.data"];
  const holds = names.map((n) => site.hold(n));
  await page.goto(site.url, { waitUntil: "domcontentloaded" });
  await Promise.race([Promise.all(holds.map((h) => h.asked)),
    sleep(20000).then(() => { throw new Error("the page does not ask for its three files at once"); })]);
  holds[0].release();
  holds[1].release();
  const sizes = names.map((n) => fs.statSync(path.join(siteDir, n)).size);
  const part = (100 * (sizes[0] + sizes[1])) / (sizes[0] + sizes[1] + sizes[2]);
  await until("the bar shows the program's share", () =>
    page.evaluate((part) => Math.abs(window.barWidths[window.barWidths.length - 1] - part) < 0.1, part));
  const waiting = await page.evaluate(() => ({ status: document.getElementById("status").textContent,
    play: !document.getElementById("play").hidden }));
  if (waiting.play || waiting.status !== "Načítám hru…") throw new Error("ready before its data: " + JSON.stringify(waiting));
  holds[2].release();
  await page.waitForSelector("#play:not([hidden])", { timeout: 30000 });
  const widths = await page.evaluate(() => window.barWidths);
  if (widths.some((w, i) => i > 0 && w < widths[i - 1]) || widths[widths.length - 1] !== 100)
    throw new Error("the bar goes back or does not end full: " + widths.join(" "));
  console.log(`ok: the three files load at once under one bar (${widths.length} steps, compressed)`);
  await context.close();
}

// Any file that fails says so, and "Zkusit znovu" loads the game once the file is there.
async function failedFilesSaySo(browser, problems) {
  for (const [name, how] of [["kralovanka.data", "404"], ["kralovanka.data", "drop"], ["kralovanka.wasm", "drop"],
    ["kralovanka.js", "404"]]) {
    const context = await browser.createBrowserContext();
    const page = await newPage(context, []);  // the failed request is a console error here
    site.fail(name, how);
    await page.goto(site.url, { waitUntil: "domcontentloaded" });
    await page.waitForSelector("#retry:not([hidden])", { timeout: 30000 });
    const status = await page.$eval("#status", (e) => e.textContent);
    if (status !== "Hru se nepodařilo načíst.") throw new Error(`${name} (${how}): the page says ${status}`);
    site.reset();
    await Promise.all([page.waitForNavigation({ waitUntil: "domcontentloaded" }), page.click("#retry")]);
    await page.waitForSelector("#play:not([hidden])", { timeout: 30000 });
    console.log(`ok: ${name} failing (${how}) says so, and trying again loads the game`);
    await context.close();
  }
}

function overlaps(a, b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Phones and tablets, both ways up: the picture undistorted in device pixels, the start page's texts
// inside the screen, the fullscreen control seen and a tap on it going fullscreen.
async function fitsEveryScreen(browser, problems) {
  for (const [device, name] of [["iPhone 13", "phone_portrait"], ["iPhone 13 landscape", "phone_landscape"],
    ["iPhone SE", "phone_320"], ["iPad Mini", "tablet_portrait"], ["iPad Mini landscape", "tablet_landscape"]]) {
    const context = await browser.createBrowserContext();
    const page = await newPage(context, problems);
    await page.emulate(KnownDevices[device]);
    await page.goto(site.url, { waitUntil: "load" });
    await page.waitForSelector("#play:not([hidden])", { timeout: 30000 });
    const outside = await page.evaluate(() => {
      const out = [];
      if (document.documentElement.scrollWidth > innerWidth) out.push("the page scrolls sideways");
      const heading = document.querySelector("#start h1");
      if (heading.offsetHeight > 2 * parseFloat(getComputedStyle(heading).fontSize)) out.push("the heading takes two lines");
      for (const e of document.querySelectorAll("#start *")) {
        const r = e.getBoundingClientRect();
        if (r.width > 0 && (r.left < -0.5 || r.right > innerWidth + 0.5 || e.scrollWidth > e.clientWidth + 1))
          out.push(`${e.tagName} "${e.textContent.trim().slice(0, 20)}" (${r.left.toFixed(0)}..${r.right.toFixed(0)})`);
      }
      return out;
    });
    await page.screenshot({ path: path.join(outDir, name + "_start.png") });
    if (outside.length) throw new Error(`${device}: the start page does not fit: ${outside.join(", ")}`);
    await page.tap("#play");
    const pic = await expectPicture(page, "title.png", [[0, 0]], name);
    const layout = await canvasLayout(page);
    if (Math.abs(layout.width - layout.cssW * layout.dpr) > 1 || Math.abs(layout.height - layout.cssH * layout.dpr) > 1)
      throw new Error(`${device}: the canvas draws ${layout.width}x${layout.height} for ${layout.cssW}x${layout.cssH} CSS px at ${layout.dpr}x`);
    const corner = await page.evaluate(() => {
      const e = document.getElementById("corner"), r = e.getBoundingClientRect();
      const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
      return { x: r.x, y: r.y, w: r.width, h: r.height, opacity: Number(getComputedStyle(e).opacity),
        reached: e.contains(hit) };
    });
    const picInCss = { x: pic.x / layout.dpr, y: pic.y / layout.dpr, w: pic.w / layout.dpr, h: pic.h / layout.dpr };
    if (corner.opacity < 0.5 || !corner.reached || corner.w < 40 || (overlaps(corner, picInCss) && corner.opacity === 1))
      throw new Error(`${device}: the fullscreen control cannot be seen or reached: ${JSON.stringify(corner)}`);
    if (device === "iPhone 13") {
      // Turned during the game: the canvas and the picture follow.
      await page.setViewport(KnownDevices["iPhone 13 landscape"].viewport);
      const turned = await expectPicture(page, "title.png", [[0, 0]], name + "_turned");
      const after = await canvasLayout(page);
      if (after.width !== Math.round(after.cssW * after.dpr) || turned.w <= turned.h)
        throw new Error(`${device} turned: the canvas draws ${after.width}x${after.height} for ${after.cssW}x${after.cssH}`);
    }
    await page.tap("#corner");
    await until(device + " going fullscreen", () => page.evaluate(() => document.fullscreenElement !== null), 5000);
    console.log(`ok: ${device}: picture ${pic.w}x${pic.h} in a ${layout.width}x${layout.height} canvas, texts fit,` +
      ` the fullscreen control works (${corner.w}x${corner.h} px${overlaps(corner, picInCss) ? ", over the picture" : ""})`);
    await context.close();
  }
}

// Once loaded the page plays without its server; a new version on the server is picked up by the
// start after the one that found it.
async function playsOffline(browser, problems) {
  const context = await browser.createBrowserContext();
  const seen = [];
  const page = await newPage(context, seen);
  await page.goto(site.url, { waitUntil: "load" });
  await until("the service worker keeps the site", () => page.evaluate(() => navigator.serviceWorker.controller !== null));
  const version = await page.evaluate(async () => (await caches.keys()).join(" "));
  site.offline = true;
  await page.reload({ waitUntil: "load" });
  await startGame(page);
  await expectPicture(page, "title.png", [[0, 0]], "title_offline");
  site.offline = false;

  const newVersion = version + "-new";
  site.changes.set("sw.js", (text) => text.replace(version, newVersion));
  site.changes.set("index.html", (text) => text.replace("<title>", '<meta name="test-version" content="new"><title>'));
  await page.reload({ waitUntil: "load" });
  await until("the new version is kept", () =>
    page.evaluate(async (v) => (await caches.keys()).join(" ") === v, newVersion), 30000);
  await page.reload({ waitUntil: "load" });
  if (!(await page.$('meta[name="test-version"]'))) throw new Error("the next start still opens the old version");
  await startGame(page);
  await expectPicture(page, "title.png", [[0, 0]], "title_new_version");
  // Offline, the browser's own look for a new worker fails, as it should.
  problems.push(...seen.filter((p) => !/Failed to load resource|fetching the script|ServiceWorker/.test(p)));
  console.log("ok: the page plays offline, and the next start opens a new version");
  site.reset();
  await context.close();
}

// A browser without IndexedDB (or one that refuses to store): the game runs, and Uložit says the
// save failed.
async function saveWithoutIndexedDB(browser, problems) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context, problems);
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, "indexedDB", { get: () => undefined }));
  await page.goto(site.url, { waitUntil: "load" });
  await startGame(page);
  await expectPicture(page, "title.png", [[0, 0]], "title_without_indexeddb");
  await click(page, 320, 268);
  await expectPicture(page, "new_game.png", [[320, 268]], "new_game_without_indexeddb");
  await click(page, 258, 455);
  // The popup puts the pointer on its button (204, 270); the release brings it back into the range.
  await expectPicture(page, "save_error.png", [[204, 270], [258, 277]], "save_error");
  await context.close();
}

// ?lang=en wins over the browser's language: the page's words and the game's pictures are English.
async function speaksEnglish(browser, problems) {
  const page = await newPage(browser.defaultBrowserContext(), problems);
  await page.goto(site.url + "?lang=en", { waitUntil: "load" });
  await page.waitForSelector("#play:not([hidden])", { timeout: 30000 });
  const words = await page.evaluate(() => ({ lang: document.documentElement.lang, play: document.getElementById("play").textContent }));
  if (words.lang !== "en" || words.play !== "Play") throw new Error("the English page says " + JSON.stringify(words));
  // What a search engine and an installing browser read: the description and the manifest, in English.
  const head = await page.evaluate(async () => ({
    description: document.querySelector('meta[name="description"]').content,
    manifest: await (await fetch(document.querySelector('link[rel="manifest"]').href)).json(),
  }));
  const english = JSON.parse(fs.readFileSync(path.join(__dirname, "../../src/platform/web/texts.en.json"), "utf8"));
  if (head.description !== english.description || head.manifest.lang !== "en" ||
      head.manifest.description !== english.tagline || !head.manifest.start_url.includes("lang=en"))
    throw new Error("the English page's head says " + JSON.stringify(head));
  await startGame(page);
  await expectPicture(page, "title_en.png", [[0, 0]], "title_en");
  await click(page, 320, 268);
  await expectPicture(page, "new_game_en.png", [[320, 268]], "new_game_en");
  console.log("ok: ?lang=en shows the page and plays the game in English");
  await page.close();
}

// Runs the parts given (PARTS=name,name runs only those) in one browser on one server, and keeps a
// screenshot of each page when a part fails; shared with the other browser tests.
async function runParts(parts) {
  fs.mkdirSync(outDir, { recursive: true });
  site = await serveSite(path.resolve(siteDir));
  const browser = await launch(viewport);
  const problems = [];
  try {
    const only = (process.env.PARTS || "").split(",").filter(Boolean);
    for (const part of parts) {
      if (only.length && !only.includes(part.name)) continue;
      try {
        await part(browser, problems, site);
      } catch (e) {
        // A tab in the background may never answer for its picture: the failure is reported all the same.
        for (const p of await browser.pages())
          await Promise.race([p.screenshot({ path: path.join(outDir, "failure.png") }).catch(() => {}), sleep(10000)]);
        throw e;
      }
    }
  } finally {
    await browser.close();
    await site.close();
  }
  const serious = problems.filter((p) => !/ScriptProcessorNode|AudioContext/.test(p));
  if (serious.length) throw new Error(serious.join("\n"));
}

module.exports = { until, click, hearTrace, actUntilSeen, actUntilTraced, clickUntilTraced, compare, expectPicture,
  startGame, listen, newPage, runParts, desktop };
if (require.main === module)
  runParts([playTheGame, loadingTellsTheTruth, failedFilesSaySo, fitsEveryScreen, playsOffline, saveWithoutIndexedDB,
    speaksEnglish])
    .then(() => console.log("browser test passed"), (e) => { console.error("FAILED: " + e.message); process.exit(1); });
