// The saves and the page, in headless Chromium:
// - the start page's "Stáhnout uloženou hru" gives save.ulo's bytes as IndexedDB holds them;
// - "Nahrát uloženou hru ze souboru" with a damaged file shows the load-error popup over the title and
//   keeps the old save; with a good file, that file is the save, and Load puts the hero where it says;
// - the game in progress outlives the page: a tab hidden, or closed, while the game has not yet
//   copied its last action into IndexedDB has that action there; opened again, it goes on with it.
// The pictures are those of the headless game at the same clicks (browser.replay, load_error.replay,
// hint_kept.replay).
// Usage: node saves_test.cjs SITE_DIR REFERENCE_DIR OUT_DIR
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { until, click, hearTrace, actUntilSeen, clickUntilTraced, expectPicture, startGame, newPage, runParts, desktop } =
  require("./browser_test.cjs");

const [, referenceDir] = process.argv.slice(2);
const good = path.join(referenceDir, "good.ulo");  // the reference's own save: at the chalupa, 2 actions

// /save/NAME as IndexedDB holds it, or null.
function fileInIndexedDB(page, name) {
  return page.evaluate((name) => new Promise((resolve) => {
    const open = indexedDB.open("/save");
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) { db.close(); resolve(null); return; }
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/save/" + name);
      get.onsuccess = () => {
        db.close();
        // The file system keeps them as signed or unsigned bytes, whichever it was handed.
        resolve(get.result && get.result.contents ? Array.from(get.result.contents, (v) => v & 255) : null);
      };
      get.onerror = () => { db.close(); resolve(null); };
    };
  }), name);
}

// /save/NAME put into IndexedDB as a page's copy of its folder puts it: what another tab's Uložit does.
function putInIndexedDB(page, name, bytes) {
  return page.evaluate((name, bytes) => new Promise((resolve, reject) => {
    const open = indexedDB.open("/save");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const transaction = db.transaction("FILE_DATA", "readwrite");
      transaction.objectStore("FILE_DATA").put({ timestamp: new Date(), mode: 33206, contents: new Uint8Array(bytes) },
        "/save/" + name);
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => { db.close(); reject(transaction.error); };
    };
  }), name, bytes);
}

const same = (a, b) => a !== null && b !== null && a.length === b.length && a.every((v, i) => v === b[i]);
// The action counter of a save image.
const actions = (image) => (image ? image[10] + 256 * image[11] : -1);

// The start page, ready to start the game, whose trace the page hears.
async function openStartPage(page, site) {
  await page.goto(site.url, { waitUntil: "load" });
  await hearTrace(page);
  return page.evaluate(() => ({ download: !document.getElementById("download").hidden,
    upload: !document.getElementById("upload").hidden }));
}

// The upload button, the file chosen, and the game started by it with the pointer at the game's (0, 0).
async function upload(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), page.click("#upload")]);
  await chooser.accept([file]);
  await page.mouse.move(desktop.left + 1, desktop.top + 1);
}

async function saveLeavesAndEntersThePage(browser, problems, site) {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "kralovanka-downloads-"));
  const context = await browser.createBrowserContext();
  try {
    const page = await newPage(context, problems);
    const cdp = await browser.target().createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads,
      browserContextId: context.id });

    // No save yet: nothing to download. A new game saved at once.
    let offered = await openStartPage(page, site);
    if (offered.download || !offered.upload) throw new Error("with no save the start page offers " + JSON.stringify(offered));
    await startGame(page);
    await expectPicture(page, "title.png", [[0, 0]], "transfer_title");
    await clickUntilTraced(page, 320, 268, "screen game");
    await expectPicture(page, "new_game.png", [[320, 268]], "transfer_new_game");
    const saved = await actUntilSeen("Uložit writes save.ulo into IndexedDB", () => click(page, 258, 455), async () => {
      const b = await fileInIndexedDB(page, "save.ulo");
      return b && b.length === 768 ? b : null;
    });

    offered = await openStartPage(page, site);
    if (!offered.download) throw new Error("with a save the start page offers no download");
    await page.click("#download");
    const downloaded = path.join(downloads, "save.ulo");
    await until("the download arrives", () => fs.existsSync(downloaded) && fs.statSync(downloaded).size === 768, 10000);
    const got = Array.from(fs.readFileSync(downloaded));
    if (!same(got, saved)) throw new Error(`the download is not save.ulo's bytes (${got.length} bytes, first difference at ${got.findIndex((v, i) => v !== saved[i])})`);
    console.log("ok: the start page downloads save.ulo as it is");

    // Damaged files: the load-error popup over the title, and the save stays as it was.
    const goodBytes = fs.readFileSync(good);
    const flipped = Buffer.from(goodBytes);
    flipped[300] ^= 0x40;
    const damaged = [["with one byte changed", flipped], ["cut short", goodBytes.subarray(0, 700)],
      ["that is empty", Buffer.alloc(0)], ["of another kind", fs.readFileSync(path.join(referenceDir, "title.png"))]];
    for (const [what, bytes] of damaged) {
      const file = path.join(downloads, "damaged.ulo");
      fs.writeFileSync(file, bytes);
      await openStartPage(page, site);
      await upload(page, file);
      await expectPicture(page, "load_error.png", [[0, 0], [249, 253], [270, 270], [320, 305]], "upload_refused");
      const kept = await fileInIndexedDB(page, "save.ulo");
      if (!same(kept, saved)) throw new Error(`a file ${what} changed the save`);
      console.log(`ok: a file ${what} is refused with the load-error popup, and the save stays`);
    }
  } finally {
    await context.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  }

  // A good file in a browser with no game of its own: it is the save, and Load brings its game.
  const fresh = await browser.createBrowserContext();
  const page = await newPage(fresh, problems);
  await openStartPage(page, site);
  await upload(page, good);
  await expectPicture(page, "title.png", [[0, 0]], "uploaded_title");
  const goodBytes = Array.from(fs.readFileSync(good));
  await until("the uploaded file is the save in IndexedDB", async () => same(await fileInIndexedDB(page, "save.ulo"), goodBytes), 10000);
  await clickUntilTraced(page, 320, 305, "screen game");
  await expectPicture(page, "loaded.png", [[320, 305], [250, 247]], "uploaded_loaded");
  console.log("ok: an uploaded save is the save, and Load puts the hero at its place and counter");
  await fresh.close();
}

// A new game, which the game keeps at its first pass, and a Hint: one action, which the game writes
// only once the Hint's text has been typed unless the page makes it keep the game sooner. The text is
// being typed when this returns.
async function newGameAndHint(page) {
  await hearTrace(page);
  await startGame(page);
  await expectPicture(page, "title.png", [[0, 0]], "keeping_title");
  await clickUntilTraced(page, 320, 268, "screen game");
  await expectPicture(page, "new_game.png", [[320, 268]], "keeping_new_game");
  await clickUntilTraced(page, 325, 66, "text: ");
}

// Each IndexedDB write of the kept game, with whether the page was hidden then.
function watchKeptWrites() {
  window.keptWrites = [];
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (value, key) {
    if (key === "/save/autosave.ulo" && value && value.contents)
      window.keptWrites.push({ actions: (value.contents[10] & 255) + 256 * (value.contents[11] & 255), hidden: document.hidden });
    return put.apply(this, arguments);
  };
}

// The Hint must not have been kept before the page is hidden or closed, or the round shows nothing:
// on a machine slow enough for that (the text typed before the page went), it is played again.
async function rounds(what, round) {
  for (let tries = 1; ; ++tries) {
    if (await round()) return;
    if (tries === 3) throw new Error(what + ": the game kept the Hint by itself before the page went, three times");
    console.log(`${what}: the game kept the Hint before the page went; again`);
  }
}

async function hiddenTabKeepsTheGame(browser, problems, site) {
  await rounds("hidden", async () => {
    const context = await browser.createBrowserContext();
    const page = await newPage(context, problems);
    await page.evaluateOnNewDocument(watchKeptWrites);
    await page.goto(site.url, { waitUntil: "load" });
    await newGameAndHint(page);
    const other = await newPage(context, problems);
    await other.goto("about:blank");
    await other.bringToFront();
    await until("the tab is hidden", () => page.evaluate(() => document.hidden));
    if ((await page.evaluate(() => window.keptWrites)).some((w) => w.actions === 1 && !w.hidden)) {
      await context.close();
      return false;
    }
    await until("the hidden tab's game, Hint included, is in IndexedDB",
      async () => actions(await fileInIndexedDB(page, "autosave.ulo")) === 1, 10000);
    console.log("ok: a hidden tab keeps the game with its last action");
    await context.close();
    return true;
  });
}

// Closed while the Hint's text is being typed, before the game has copied the Hint into IndexedDB
// itself: the page copies it as it goes, and opened again the game goes on with the Hint.
async function closedTabKeepsTheGame(browser, problems, site) {
  await rounds("closed", async () => {
    const context = await browser.createBrowserContext();
    const page = await newPage(context, problems);
    await page.goto(site.url, { waitUntil: "load" });
    await newGameAndHint(page);
    if (actions(await fileInIndexedDB(page, "autosave.ulo")) === 1) {
      await context.close();
      return false;
    }
    await page.close();
    // Opened again: with no save, Load takes the kept game at once.
    const again = await newPage(context, problems);
    await again.goto(site.url, { waitUntil: "load" });
    const kept = actions(await fileInIndexedDB(again, "autosave.ulo"));
    if (kept !== 1) throw new Error(`the tab closed during the Hint left a kept game of ${kept} actions, not 1`);
    await hearTrace(again);
    await startGame(again);
    await expectPicture(again, "title.png", [[0, 0]], "reopened_title");
    await clickUntilTraced(again, 320, 305, "screen game");
    await expectPicture(again, "hint_kept.png", [[320, 305]], "reopened_loaded");
    console.log("ok: a tab closed right after an action and opened again goes on with that action");
    await context.close();
    return true;
  });
}

// A tab that read the save, hidden after another tab has saved: its copy of the folder leaves the
// other tab's save as it is.
async function aHiddenTabLeavesAnotherTabsSave(browser, problems, site) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context, problems);
  const older = Array.from(fs.readFileSync(good)), newer = older.map((v, i) => (i === 300 ? v ^ 0x40 : v));
  await page.goto(site.url, { waitUntil: "load" });
  await page.waitForSelector("#play:not([hidden])", { timeout: 30000 });  // the page has made its database
  await putInIndexedDB(page, "save.ulo", older);
  await page.reload({ waitUntil: "load" });
  await hearTrace(page);
  await startGame(page);
  await expectPicture(page, "title.png", [[0, 0]], "two_tabs_title");
  // The player goes to another tab, saves there, comes back, and goes to the other tab again.
  const other = await newPage(context, problems);
  await other.goto(site.url, { waitUntil: "load" });
  await other.waitForSelector("#play:not([hidden])", { timeout: 30000 });
  await putInIndexedDB(other, "save.ulo", newer);
  await page.bringToFront();
  await until("the first tab shows again", () => page.evaluate(() => !document.hidden));
  await other.bringToFront();
  await until("the first tab is hidden again", () => page.evaluate(() => document.hidden));
  // Read after the hidden tab's copy, which was asked for first.
  const there = await fileInIndexedDB(page, "save.ulo");
  if (!same(there, newer)) throw new Error("a hidden tab put back the save it had read over the one saved since");
  console.log("ok: a hidden tab leaves the save another tab has made since it read its own");
  await context.close();
}

runParts([saveLeavesAndEntersThePage, hiddenTabKeepsTheGame, closedTabKeepsTheGame, aHiddenTabLeavesAnotherTabsSave])
  .then(() => console.log("saves test passed"), (e) => { console.error("FAILED: " + e.message); process.exit(1); });
