// The game's trace lines as the page hears them, and presses repeated until the game traces what they
// should do: shared by the browser tests that play the game by clicks and by keys.
"use strict";
const { until } = require("./picture.cjs");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Hands the game's trace lines to the page before the game starts, for actUntilTraced.
async function hearTrace(page) {
  await page.waitForSelector("#play:not([hidden])", { timeout: 30000 });
  await page.evaluate(() => {
    window.traced = [];
    window.Module.gameTrace = (line) => window.traced.push(line);
  });
}

// Does act() until test() gives something true within 3 s of it, and returns that: a screen that has
// just been built, and a place just arrived at, drop the presses made while they come up.
async function actUntilSeen(what, act, test) {
  return until(what, async () => {
    await act();
    for (const deadline = Date.now() + 3000; Date.now() < deadline; await sleep(50)) {
      const seen = await test();
      if (seen) return seen;
    }
    return null;
  });
}

// Does act() until the game traces a line that starts with WANT after it, and returns that line.
async function actUntilTraced(page, what, act, want) {
  await page.evaluate(() => window.traced.splice(0));
  return actUntilSeen(`${what} traces "${want}"`, act, async () =>
    (await page.evaluate(() => window.traced.splice(0))).find((l) => l.startsWith(want)));
}

module.exports = { hearTrace, actUntilSeen, actUntilTraced };
