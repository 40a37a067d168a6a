// Touch in the browser edition, in headless Chromium as a phone and a tablet, and as a screen that
// has a mouse beside its touch:
// - a tap is a press where the finger lands: Nová hra on the title, then Jdi and a row of its choice
//   show what the headless game shows at the same taps (touch.replay's shots);
// - the page keeps still under the fingers: a swipe and a pinch on the game neither scroll nor zoom
//   it, two taps in a row do not zoom it (nothing a finger reaches lets a double tap zoom), and a
//   long press opens no menu (the game cancels its touches, so the browser starts no gesture of its
//   own there, and the menu a long press asks for is refused everywhere);
// - the fullscreen control can be seen and reached by a finger, and a tap on it goes fullscreen;
//   where it lies over the picture and shows only near a mouse, a finger's first tap on it only
//   shows it.
// Usage: node touch_test.cjs SITE_DIR REFERENCE_DIR OUT_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const { launch } = require("./chromium.cjs");
const { serveSite } = require("./site_server.cjs");
const { until, expectedPicture, canvasLayout, pictureChecks } = require("./picture.cjs");

const [siteDir, referenceDir, outDir] = process.argv.slice(2);
const { expectPicture } = pictureChecks(referenceDir, outDir);
const W = 640, H = 480;

const devices = [
  { name: "phone", viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: "tablet", viewport: { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
  // A mouse that hovers beside the touch (headless Chromium hovers nowhere: the page's question is
  // answered so); the picture at 2x leaves the control no room beside it: it lies over the picture.
  { name: "touch_and_mouse", viewport: { width: 1300, height: 980, deviceScaleFactor: 1 }, mouse: true },
];

// What the page did with each touch and click, seen after its own listeners; fullscreen requests
// are counted as they are made.
function watchThePage() {
  window.seen = { touches: [], clicks: 0, fullscreenRequests: 0 };
  const request = Element.prototype.requestFullscreen;
  Element.prototype.requestFullscreen = function (...args) {
    ++window.seen.fullscreenRequests;
    return request.apply(this, args);
  };
  addEventListener("click", () => ++window.seen.clicks, true);  // first of all, before the page's own
  addEventListener("touchstart", (e) =>
    window.seen.touches.push({ on: e.target.id || e.target.tagName, cancelled: e.defaultPrevented }));
}

// Fingers as the browser reports them, in CSS pixels.
function fingers(page, session) {
  const send = (type, touchPoints) => session.send("Input.dispatchTouchEvent", { type, touchPoints });
  return {
    down: (x, y) => send("touchStart", [{ x, y }]),
    up: () => send("touchEnd", []),
    async tap(x, y) {
      await send("touchStart", [{ x, y }]);
      await send("touchEnd", []);
    },
    async swipe(x, y, dy) {
      await send("touchStart", [{ x, y }]);
      for (let i = 1; i <= 10; ++i) await send("touchMove", [{ x, y: y + (dy * i) / 10 }]);
      await send("touchEnd", []);
    },
    async pinch(x, y, spread) {
      await send("touchStart", [{ x: x - 10, y, id: 0 }, { x: x + 10, y, id: 1 }]);
      for (let i = 1; i <= 10; ++i)
        await send("touchMove", [{ x: x - 10 - (spread * i) / 10, y, id: 0 }, { x: x + 10 + (spread * i) / 10, y, id: 1 }]);
      await send("touchEnd", []);
    },
  };
}

// The CSS point a finger lands on for the game pixel (gx, gy), in whole CSS pixels as the browser
// reports a touch to the game, and the game pixel that point is.
async function onTheGame(page, gx, gy) {
  const l = await canvasLayout(page);
  const pic = expectedPicture(l.width, l.height, l.cssW, l.cssH);
  const x = Math.floor((pic.x + ((gx + 0.5) * pic.w) / W) / l.dpr);
  const y = Math.floor((pic.y + ((gy + 0.5) * pic.h) / H) / l.dpr);
  const landed = [Math.floor(((x * l.dpr - pic.x) * W) / pic.w), Math.floor(((y * l.dpr - pic.y) * H) / pic.h)];
  return { x, y, pointers: [[gx, gy], landed] };
}

// The game pixels the fullscreen control covers where it lies over the picture, as squares the
// comparison leaves out as it leaves out pointers.
async function underTheControl(page) {
  const l = await canvasLayout(page);
  const pic = expectedPicture(l.width, l.height, l.cssW, l.cssH);
  const r = await page.$eval("#corner", (e) => e.getBoundingClientRect().toJSON());
  const game = (cx, cy) => [Math.floor(((cx * l.dpr - pic.x) * W) / pic.w), Math.floor(((cy * l.dpr - pic.y) * H) / pic.h)];
  const [x1, y1] = game(r.left, r.top), [x2, y2] = game(r.right, r.bottom);
  const squares = [];
  for (let y = Math.max(0, y1); y <= Math.min(H - 1, y2); y += 15)
    for (let x = Math.max(0, x1); x <= Math.min(W - 1, x2); x += 15) squares.push([x, y]);
  return squares;
}

// Taps until the page shows the reference: the title takes no press in its first moments.
async function tapUntil(page, finger, gx, gy, reference, pointers, name) {
  const deadline = Date.now() + 20000;
  const at = await onTheGame(page, gx, gy);
  for (;;) {
    await finger.tap(at.x, at.y);
    try {
      return await expectPicture(page, reference, [...pointers, ...at.pointers, ...(await underTheControl(page))], name, 3000);
    } catch (e) {
      if (Date.now() > deadline) throw e;
    }
  }
}

// Whether a long press at (x, y) would open a menu: the menu the browser asks for there is refused.
async function menuRefusedAt(page, x, y) {
  return page.evaluate((x, y) => {
    const target = document.elementFromPoint(x, y);
    const asked = new MouseEvent("contextmenu", { bubbles: true, cancelable: true, clientX: x, clientY: y });
    return !target.dispatchEvent(asked);
  }, x, y);
}

// Points of the page where a double tap would zoom: none of the element or its ancestors takes the
// touch itself.
async function doubleTapZooms(page) {
  return page.evaluate(() => {
    const zooming = [];
    for (let y = 2; y < innerHeight; y += 37)
      for (let x = 2; x < innerWidth; x += 37) {
        let guarded = false;
        for (let e = document.elementFromPoint(x, y); e && !guarded; e = e.parentElement)
          guarded = getComputedStyle(e).touchAction !== "auto";
        if (!guarded) zooming.push(`${x},${y}`);
      }
    return zooming;
  });
}

async function pageKeptStill(page, what) {
  const view = await page.evaluate(() => ({ scale: visualViewport.scale, x: scrollX, y: scrollY,
    left: visualViewport.offsetLeft, top: visualViewport.offsetTop }));
  if (view.scale !== 1 || view.x || view.y || view.left || view.top)
    throw new Error(`${what} moved the page: ${JSON.stringify(view)}`);
}

async function corner(page) {
  return page.evaluate(() => {
    const e = document.getElementById("corner"), r = e.getBoundingClientRect();
    const x = r.x + r.width / 2, y = r.y + r.height / 2;
    return { x, y, w: r.width, h: r.height, opacity: Number(getComputedStyle(e).opacity),
      reached: e.contains(document.elementFromPoint(x, y)), overPicture: e.classList.contains("over-picture") };
  });
}

async function playByTouch(browser, site, device, problems) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on("pageerror", (e) => problems.push(`${device.name}: page error: ${e.message}`));
  page.on("console", (m) => {
    if (m.type() === "error") problems.push(`${device.name}: console: ${m.text()}`);
  });
  await page.setViewport(device.viewport);
  await page.evaluateOnNewDocument(watchThePage);
  if (device.mouse)
    await page.evaluateOnNewDocument(() => {
      const asked = window.matchMedia.bind(window);
      window.matchMedia = (query) => asked(/hover:\s*none/.test(query) ? "not all" : query);
    });
  const session = await page.createCDPSession();
  const finger = fingers(page, session);
  await page.goto(site.url, { waitUntil: "load" });
  await page.waitForSelector("#play:not([hidden])", { timeout: 30000 });

  // The start page: a double tap zooms it nowhere, a finger on its text asks for no menu, and Hrát
  // takes a tap.
  const zoomingOnTheStart = await doubleTapZooms(page);
  if (zoomingOnTheStart.length)
    throw new Error(`${device.name}: a double tap zooms the start page at ${zoomingOnTheStart.slice(0, 5).join(" ")}`);
  const text = await page.$eval("#start p", (e) => { const r = e.getBoundingClientRect(); return { x: r.x + 10, y: r.y + r.height / 2 }; });
  await finger.down(text.x, text.y);
  if (!(await menuRefusedAt(page, text.x, text.y))) throw new Error(`${device.name}: a long press on the start page opens a menu`);
  await finger.up();
  const play = await page.$eval("#play", (e) => { const r = e.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; });
  await finger.tap(play.x, play.y);
  await expectPicture(page, "touch_title.png", [[0, 0], ...(await underTheControl(page))], `touch_${device.name}_title`);

  const newGame = await tapUntil(page, finger, 320, 268, "touch_new_game.png", [[320, 268]], `touch_${device.name}_new_game`);

  // On an empty spot of the game screen (the lower text window): a long press, a swipe, a pinch and
  // two taps in a row change neither the page nor the game.
  const spot = await onTheGame(page, 250, 360);
  await finger.down(spot.x, spot.y);
  if (!(await menuRefusedAt(page, spot.x, spot.y))) throw new Error(`${device.name}: a long press on the game opens a menu`);
  await finger.up();
  await finger.swipe(spot.x, spot.y, -150);
  await pageKeptStill(page, `${device.name}: a swipe on the game`);
  await finger.pinch(spot.x, spot.y, 100);
  await pageKeptStill(page, `${device.name}: a pinch on the game`);
  await finger.tap(spot.x, spot.y);
  await finger.tap(spot.x, spot.y);
  await pageKeptStill(page, `${device.name}: a double tap on the game`);
  const zooming = await doubleTapZooms(page);
  if (zooming.length) throw new Error(`${device.name}: a double tap zooms the page at ${zooming.slice(0, 5).join(" ")}`);
  const uncancelled = await page.evaluate(() => window.seen.touches.filter((t) => t.on === "canvas" && !t.cancelled).length);
  if (uncancelled) throw new Error(`${device.name}: ${uncancelled} touches on the game were left to the browser`);
  const hidden = await underTheControl(page);
  await expectPicture(page, "touch_new_game.png", [[320, 268], ...(await onTheGame(page, 320, 268)).pointers, ...spot.pointers,
    ...hidden], `touch_${device.name}_still`);

  // A verb, then a row of its choice.
  const go = await onTheGame(page, 45, 36);
  await finger.tap(go.x, go.y);
  await expectPicture(page, "touch_go.png", [[45, 36], [255, 225], ...go.pointers, ...hidden], `touch_${device.name}_go`);
  const row = await onTheGame(page, 255, 268);
  await finger.tap(row.x, row.y);
  await expectPicture(page, "touch_moved.png", [[255, 268], ...row.pointers, ...hidden], `touch_${device.name}_moved`);

  // The fullscreen control.
  let c = await corner(page);
  if (!c.reached || c.w < 40 || c.h < 40) throw new Error(`${device.name}: a finger cannot reach the fullscreen control: ${JSON.stringify(c)}`);
  if (!(await menuRefusedAt(page, c.x, c.y))) throw new Error(`${device.name}: a long press on the fullscreen control opens a menu`);
  if (device.mouse) {
    // The mouse, moved over the picture, takes the control out of sight; a finger's tap on its spot
    // shows it and goes nowhere.
    await page.mouse.move(c.x - 300, c.y + 300);
    await page.mouse.move(c.x - 200, c.y + 200);
    c = await corner(page);
    if (!c.overPicture || c.opacity !== 0) throw new Error(`${device.name}: the control should lie unseen over the picture: ${JSON.stringify(c)}`);
    const clicks = await page.evaluate(() => window.seen.clicks);
    await finger.tap(c.x, c.y);
    await until(`${device.name}: the tap on the unseen control is handled`,
      () => page.evaluate((n) => window.seen.clicks > n, clicks), 5000);
    c = await corner(page);
    const requests = await page.evaluate(() => window.seen.fullscreenRequests);
    if (requests !== 0 || c.opacity < 0.5)
      throw new Error(`${device.name}: a tap on the unseen control: ${requests} fullscreen requests, opacity ${c.opacity}`);
  }
  if (c.opacity < 0.5) throw new Error(`${device.name}: a finger cannot see the fullscreen control: ${JSON.stringify(c)}`);
  await finger.tap(c.x, c.y);
  await until(`${device.name}: going fullscreen`, () => page.evaluate(() => document.fullscreenElement !== null), 5000);
  const requests = await page.evaluate(() => window.seen.fullscreenRequests);
  if (requests !== 1) throw new Error(`${device.name}: ${requests} fullscreen requests for one tap`);
  console.log(`ok: ${device.name}: taps play (picture ${newGame.w}x${newGame.h}), the page keeps still, no menu,` +
    ` the fullscreen control (${c.w}x${c.h} px${c.overPicture ? ", over the picture" : ""}) is seen and works`);
  await context.close();
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const site = await serveSite(path.resolve(siteDir));
  const browser = await launch({ width: 1400, height: 1000 });
  const problems = [];
  try {
    for (const device of devices) await playByTouch(browser, site, device, problems);
  } catch (e) {
    for (const p of await browser.pages()) await p.screenshot({ path: path.join(outDir, "touch_failure.png") }).catch(() => {});
    throw e;
  } finally {
    await browser.close();
    await site.close();
  }
  if (problems.length) throw new Error(problems.join("\n"));
}

main().then(() => console.log("touch test passed"), (e) => { console.error("FAILED: " + e.message); process.exit(1); });
