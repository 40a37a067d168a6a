// The settings in headless Chromium: settings.ini's keys are items of the page's localStorage, named
// SECTION.KEY, which the game reads as it starts. The music's level set there holds over reloads, and
// a value the game cannot take gives the defaults, as a damaged settings.ini does; a value changed in
// the F2 popup is written as its item, the page's own items stay, and the next start has it.
// Usage: node settings_test.cjs SITE_DIR REFERENCE_DIR OUT_DIR
"use strict";
const { until, hearTrace, actUntilTraced, expectPicture, startGame, listen, newPage, runParts } = require("./browser_test.cjs");

async function settingsLiveInLocalStorage(browser, problems, site) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context, problems);
  await page.goto(site.url, { waitUntil: "load" });
  // The item as it is set before the page is loaded again ("as it was": untouched), and whether the
  // title's music is then heard.
  for (const [music, heard] of [["not set", true], ["0", false], ["as it was", false], ["55", true]]) {
    if (music === "not set") await page.evaluate(() => localStorage.removeItem("sound.music"));
    else if (music !== "as it was") await page.evaluate((v) => localStorage.setItem("sound.music", v), music);
    await page.reload({ waitUntil: "load" });
    await startGame(page);
    await expectPicture(page, "title.png", [[0, 0]], "settings_title");
    const sound = await listen(page);
    const loud = sound ? sound.loud : 0;
    if ((loud > 0) !== heard)
      throw new Error(`sound.music ${music}: the title's music is ${loud > 0 ? "heard" : "silent"} (${JSON.stringify(sound)})`);
    console.log(`ok: sound.music ${music}: the title's music is ${heard ? "heard" : "silent"}`);
  }
  await context.close();
}

async function thePopupWritesTheItems(browser, problems, site) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context, problems);
  await page.goto(site.url, { waitUntil: "load" });
  await page.evaluate(() => localStorage.setItem("page.own", "kept"));
  await hearTrace(page);
  await startGame(page);
  await expectPicture(page, "title.png", [[0, 0]], "settings_popup_title");
  // The popup opens with its first row framed; Left takes that row's value before: the music's, 100 %,
  // goes to 90 %, and the row is framed again with it.
  await actUntilTraced(page, "F2", () => page.keyboard.press("F2"), "focus 0: ");
  const changed = await actUntilTraced(page, "Left", () => page.keyboard.press("ArrowLeft"), "focus 0: ");
  if (!changed.includes(": 90 %")) throw new Error("Left in the popup shows " + changed);
  const items = await until("the popup's change is an item", () => page.evaluate(() =>
    localStorage.getItem("sound.music") === "90" && Object.fromEntries(Object.entries(localStorage))));
  if (items["page.own"] !== "kept" || items["text.speed"] !== "designed")
    throw new Error("the items after a change: " + JSON.stringify(items));
  await page.reload({ waitUntil: "load" });
  await hearTrace(page);
  await startGame(page);
  await expectPicture(page, "title.png", [[0, 0]], "settings_popup_title_again");
  const again = await actUntilTraced(page, "F2", () => page.keyboard.press("F2"), "popup ");
  if (!again.includes(": 90 %")) throw new Error("the next start's popup shows " + again);
  console.log("ok: a value changed in the popup is its localStorage item, and the next start has it");
  await context.close();
}

runParts([settingsLiveInLocalStorage, thePopupWritesTheItems])
  .then(() => console.log("settings test passed"), (e) => { console.error("FAILED: " + e.message); process.exit(1); });
