// What the browser tests see of the game's picture: where it must lie in the canvas, and whether the
// page shows a reference shot of the headless game there. Shared by browser_test.cjs and
// touch_test.cjs.
"use strict";
const fs = require("fs");
const path = require("path");

const W = 640, H = 480;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until test() gives something true, checking every 100 ms; returns it.
async function until(what, test, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    let v = false;
    try {
      // A page busy elsewhere may not answer at all: it is asked again.
      v = await Promise.race([test(), sleep(Math.max(1000, deadline - Date.now())).then(() => false)]);
    } catch {
      // a page in the middle of a navigation answers nothing yet
    }
    if (v) return v;
    if (Date.now() > deadline) throw new Error("timed out waiting until " + what);
    await sleep(100);
  }
}

// Where the game must draw its picture in the canvas, in device pixels: the largest whole scale on
// a page of 640x480 CSS pixels or more, else fitted; centred.
function expectedPicture(canvasW, canvasH, cssW, cssH) {
  let w, h;
  if (cssW >= W && cssH >= H) {
    const s = Math.max(1, Math.floor(Math.min(canvasW / W, canvasH / H)));
    w = W * s; h = H * s;
  } else {
    const fit = Math.min(canvasW / W, canvasH / H);
    w = Math.floor(W * fit); h = Math.floor(H * fit);
  }
  return { x: Math.floor((canvasW - w) / 2), y: Math.floor((canvasH - h) / 2), w, h };
}

async function canvasLayout(page) {
  return page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, cssW: c.clientWidth, cssH: c.clientHeight, dpr: devicePixelRatio,
      innerW: innerWidth, innerH: innerHeight };
  });
}

// The reference shots are read from referenceDir; each page seen is kept in outDir.
function pictureChecks(referenceDir, outDir) {
  // Compares the page with a reference shot. Each game pixel whose neighbours all have its colour
  // must show that colour at its centre, wherever the layout puts it (exact at a whole scale, and
  // sharp between); pointers are left out (17x17 from one pixel above-left of where each stands),
  // and the page around the picture must be black.
  async function compare(page, reference, pointers) {
    const layout = await canvasLayout(page);
    const pic = expectedPicture(layout.width, layout.height, layout.cssW, layout.cssH);
    const shot = await page.screenshot({ type: "png", encoding: "base64" });
    const ref = fs.readFileSync(path.join(referenceDir, reference)).toString("base64");
    const result = await page.evaluate(async (shot, ref, W, H, pic, pointers) => {
      const pixels = async (b64) => {
        const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + b64)).blob());
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = c.getContext("2d");
        g.drawImage(bitmap, 0, 0);
        return { w: bitmap.width, h: bitmap.height, data: g.getImageData(0, 0, bitmap.width, bitmap.height).data };
      };
      const s = await pixels(shot), r = await pixels(ref);
      const at = (img, x, y) => { const i = 4 * (y * img.w + x); return [img.data[i], img.data[i + 1], img.data[i + 2]]; };
      const same = (a, b, tolerance) => Math.abs(a[0] - b[0]) <= tolerance && Math.abs(a[1] - b[1]) <= tolerance &&
        Math.abs(a[2] - b[2]) <= tolerance;
      let differ = 0, compared = 0, first = null;
      for (let y = 0; y < H; ++y)
        for (let x = 0; x < W; ++x) {
          if (pointers.some(([px, py]) => x >= px - 1 && x < px + 16 && y >= py - 1 && y < py + 16)) continue;
          const b = at(r, x, y);
          let uniform = true;
          for (let dy = -1; dy <= 1 && uniform; ++dy)
            for (let dx = -1; dx <= 1 && uniform; ++dx) {
              const nx = Math.min(W - 1, Math.max(0, x + dx)), ny = Math.min(H - 1, Math.max(0, y + dy));
              uniform = same(at(r, nx, ny), b, 0);
            }
          if (!uniform) continue;
          ++compared;
          const a = at(s, Math.floor(pic.x + ((x + 0.5) * pic.w) / W), Math.floor(pic.y + ((y + 0.5) * pic.h) / H));
          if (!same(a, b, 3)) {
            ++differ;
            if (!first) first = { x, y, page: a, reference: b };
          }
        }
      let border = 0;
      const around = [[2, 2], [pic.x - 2, pic.y + pic.h / 2], [pic.x + pic.w / 2, pic.y - 2],
        [pic.x + pic.w / 2, pic.y + pic.h + 1], [s.w - 3, s.h - 3], [2, s.h - 3]];
      for (const [x, y] of around) {
        if (x < 0 || y < 0 || x >= s.w || y >= s.h) continue;
        const c = at(s, Math.floor(x), Math.floor(y));
        if (c[0] + c[1] + c[2] > 0) ++border;
      }
      return { differ, compared, first, border };
    }, shot, ref, W, H, pic, pointers);
    return { ...result, shot, pic };
  }

  // Waits until the page shows the reference picture; on a timeout the last screenshot is kept.
  async function expectPicture(page, reference, pointers, name, timeoutMs = 20000) {
    const deadline = Date.now() + timeoutMs;
    let last;
    for (;;) {
      last = await compare(page, reference, pointers);
      if (last.differ === 0 && last.border === 0 && last.compared > 0) break;
      if (Date.now() > deadline) {
        fs.writeFileSync(path.join(outDir, name + ".failed.png"), Buffer.from(last.shot, "base64"));
        throw new Error(`${name}: the page does not show ${reference}: ${last.differ} of ${last.compared} pixels differ` +
          ` (first ${JSON.stringify(last.first)}), ${last.border} samples around the picture not black`);
      }
      await sleep(200);
    }
    fs.writeFileSync(path.join(outDir, name + ".png"), Buffer.from(last.shot, "base64"));
    console.log(`ok: ${name} shows ${reference}`);
    return last.pic;
  }

  return { compare, expectPicture };
}

module.exports = { until, expectedPicture, canvasLayout, pictureChecks };
