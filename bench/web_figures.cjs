// Figures of the browser edition in headless Chromium: the time from the start of a page load (with
// "#hrat", which starts the game without the button) to the title's first frame and to the whole
// title, as medians of RUNS loads, and the CPU share of all the browser's processes while the title
// waits. Usage: node web_figures.cjs URL [RUNS]   (run by bench/web_figures.sh)
"use strict";
const fs = require("fs");
const { launch } = require("../tests/web/chromium.cjs");

const [url, runsArg] = process.argv.slice(2);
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
  const browser = await launch(viewport);
  try {
    const first = [], whole = [];
    let page;
    for (let i = 0; i < runs; ++i) {
      if (page) await page.close();
      page = await browser.newPage();
      await page.goto("about:blank");
      const start = Date.now();
      await page.goto(url + "#hrat", { waitUntil: "domcontentloaded" });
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
      // The next load starts afresh: the cache would hide the download.
      const session = await page.createCDPSession();
      await session.send("Network.clearBrowserCache");
    }
    console.log(`page load to the title's first frame: median ${median(first)} ms (${first.join(", ")})`);
    console.log(`page load to the whole title: median ${median(whole)} ms (${whole.join(", ")})`);

    await sleep(3000);
    const pids = processTree(browser.process().pid);
    const hz = 100;  // USER_HZ on Linux
    const t0 = cpuTicks(pids), s0 = Date.now();
    await sleep(10000);
    const t1 = cpuTicks(pids), s1 = Date.now();
    console.log(`idle CPU on the title, all ${pids.length} browser processes: ` +
      `${((100 * (t1 - t0)) / hz / ((s1 - s0) / 1000)).toFixed(1)} % of one core over ${((s1 - s0) / 1000).toFixed(1)} s`);
  } finally {
    await browser.close();
  }
}

main().catch((e) => { console.error(e.message); process.exit(1); });
