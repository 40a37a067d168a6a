// Figures of the browser edition in headless Chromium, the site served as a host should serve it
// (tests/web/site_server.cjs: compressed, or not): the time from the start of a page load to "Hrát"
// (the game ready), on the local network and at 1.6 Mbit/s; the time to the title's first frame and
// to the whole title (with "#hrat", which starts the game without the button); each a median of
// RUNS loads in a fresh profile; the time the music's rendering takes per audio block; and the CPU
// share of all the browser's processes while the title waits: with the intro's music (a median over
// the RUNS title loads), in a hidden tab, and silent after the intro.
// Usage: node web_figures.cjs SITE_DIR [RUNS]   (run by bench/web_figures.sh)
"use strict";
const fs = require("fs");
const path = require("path");
const { launch } = require("../tests/web/chromium.cjs");
const { serveSite } = require("../tests/web/site_server.cjs");

const [siteDir, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 5);
const viewport = { width: 1400, height: 1000 };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// A few pixels of the title's sky in the middle of the picture: black until the title shows.
const probe = { x: 700, y: 300, width: 4, height: 4 };
async function probeColour(page) {
  const png = await page.screenshot({ clip: probe, encoding: "base64" });
  return page.evaluate(async (b64) => {
    const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + b64)).blob());
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = c.getContext("2d");
    g.drawImage(bitmap, 0, 0);
    const d = g.getImageData(0, 0, 1, 1).data;
    return d[0] + d[1] + d[2];
  }, png);
}

// A page in a profile of its own (no cache, no service worker), its network limited to bytesPerSecond.
async function freshPage(browser, bytesPerSecond) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (bytesPerSecond) {
    const session = await page.createCDPSession();
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", { offline: false, latency: 40,
      downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond });
  }
  return { context, page };
}

async function timeToReady(browser, site, bytesPerSecond, n) {
  const times = [];
  for (let i = 0; i < n; ++i) {
    const { context, page } = await freshPage(browser, bytesPerSecond);
    const start = Date.now();
    await page.goto(site.url, { waitUntil: "domcontentloaded" });
    await page.waitForSelector("#play:not([hidden])", { timeout: 120000 });
    times.push(Date.now() - start);
    await context.close();
  }
  return times;
}

// Descendants of pid, itself included.
function processTree(pid) {
  const children = new Map();
  for (const p of fs.readdirSync("/proc").filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${p}/stat`, "utf8");
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(p));
    } catch { /* gone meanwhile */ }
  }
  const all = [pid];
  for (let i = 0; i < all.length; ++i) all.push(...(children.get(all[i]) || []));
  return all;
}
function cpuTicks(pids) {
  let sum = 0;
  for (const p of pids) {
    try {
      const stat = fs.readFileSync(`/proc/${p}/stat`, "utf8");
      const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      sum += Number(f[11]) + Number(f[12]);  // utime, stime
    } catch { /* gone meanwhile */ }
  }
  return sum;
}

async function main() {
  const site = await serveSite(path.resolve(siteDir));
  const browser = await launch(viewport);
  try {
    const slow = 200000;  // 1.6 Mbit/s
    for (const compressed of [true, false]) {
      site.compressed = compressed;
      const how = compressed ? "compressed" : "uncompressed";
      const local = await timeToReady(browser, site, 0, runs);
      console.log(`page load to "Hrát", ${how}, local: median ${median(local)} ms (${local.join(", ")})`);
      const limited = await timeToReady(browser, site, slow, Math.min(runs, 3));
      console.log(`page load to "Hrát", ${how}, 1.6 Mbit/s: median ${median(limited)} ms (${limited.join(", ")})`);
    }
    site.compressed = true;

    // The CPU share of all the browser's processes over 10 s, 3 s after the moment it is called.
    const hz = 100;  // USER_HZ on Linux
    const cpuShare = async () => {
      await sleep(3000);
      const pids = processTree(browser.process().pid);
      const t0 = cpuTicks(pids), s0 = Date.now();
      await sleep(10000);
      const t1 = cpuTicks(pids), s1 = Date.now();
      return { share: (100 * (t1 - t0)) / hz / ((s1 - s0) / 1000), processes: pids.length, seconds: (s1 - s0) / 1000 };
    };
    const idle = async (what) => {
      const c = await cpuShare();
      console.log(`idle CPU ${what}, all ${c.processes} browser processes: ` +
        `${c.share.toFixed(1)} % of one core over ${c.seconds.toFixed(1)} s`);
    };

    const first = [], whole = [], withMusic = [];
    let context, page;
    for (let i = 0; i < runs; ++i) {
      if (context) await context.close();
      ({ context, page } = await freshPage(browser, 0));
      const start = Date.now();
      await page.goto(site.url + "#hrat", { waitUntil: "domcontentloaded" });
      let firstAt = 0, last = -1, steadySince = 0;
      for (;;) {
        const c = await probeColour(page);
        const t = Date.now() - start;
        if (c > 0 && !firstAt) firstAt = t;
        if (firstAt && c === last) {
          if (!steadySince) steadySince = t;
          if (t - steadySince > 1000) break;  // unchanged for a second: the fade has ended
        } else steadySince = 0;
        last = c;
        if (t > 60000) throw new Error("the title did not come");
      }
      first.push(firstAt);
      whole.push(steadySince);
      withMusic.push((await cpuShare()).share);
    }
    console.log(`page load to the title's first frame: median ${median(first)} ms (${first.join(", ")})`);
    console.log(`page load to the whole title: median ${median(whole)} ms (${whole.join(", ")})`);

    // The music's rendering (libxmp into SDL's audio block) while the title plays the intro.
    const render = await page.evaluate(() => new Promise((resolve) => {
      const audio = window.Module.SDL2 && window.Module.SDL2.audio;
      if (!audio || !audio.scriptProcessorNode) return resolve(null);
      const node = audio.scriptProcessorNode, feed = node.onaudioprocess, times = [];
      node.onaudioprocess = (e) => {
        const t = performance.now();
        feed(e);
        times.push(performance.now() - t);
      };
      setTimeout(() => {
        node.onaudioprocess = feed;
        times.sort((a, b) => a - b);
        resolve({ blocks: times.length, frames: node.bufferSize, median: times[times.length >> 1],
          worst: times[times.length - 1] });
      }, 5000);
    }));
    if (render)
      console.log(`music rendering: ${render.median.toFixed(2)} ms per block of ${render.frames} frames ` +
        `(median of ${render.blocks}; worst ${render.worst.toFixed(2)} ms; the block lasts ` +
        `${((1000 * render.frames) / 44100).toFixed(1)} ms)`);

    console.log(`idle CPU on the title, the intro's music playing, all browser processes: median ` +
      `${median(withMusic).toFixed(1)} % of one core (${withMusic.map((c) => c.toFixed(1)).join(", ")}; 10 s each)`);
    const other = await context.newPage();
    await other.bringToFront();
    await idle("with the title in a hidden tab");
    await page.bringToFront();
    await sleep(35000);  // the intro (a minute) is over: the title waits in silence
    await idle("on the title, silent after the intro");
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((e) => { console.error(e.message); process.exit(1); });
