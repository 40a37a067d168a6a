// The settings in headless Chromium: settings.ini's keys are items of the page's localStorage, named
// SECTION.KEY, which the game reads as it starts. The music's level set there holds over reloads, and
// a value the game cannot take gives the defaults, as a damaged settings.ini does.
// Usage: node settings_test.cjs SITE_DIR REFERENCE_DIR OUT_DIR
"use strict";
const { expectPicture, startGame, listen, newPage, runParts } = require("./browser_test.cjs");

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

runParts([settingsLiveInLocalStorage])
  .then(() => console.log("settings test passed"), (e) => { console.error("FAILED: " + e.message); process.exit(1); });
