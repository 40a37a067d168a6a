// The browser edition reads itself aloud through the page's speech synthesis: in the game Ctrl+S
// turns speech on, Tab moves the focus over the title's bands, and each utterance reaches
// speechSynthesis.speak in the game's language (cs-CZ on the Czech page, en-GB on ?lang=en), the
// one before it cut where the focus moved.
// Usage: node speech_test.cjs SITE_DIR
"use strict";
const path = require("path");
const { launch } = require("./chromium.cjs");
const { serveSite } = require("./site_server.cjs");
const { until: untilTrue } = require("./picture.cjs");

const [siteDir] = process.argv.slice(2);
let heard = null;  // what the page has said so far, for a failure's message
// The Czech page, and the English one that ?lang=en asks for: the words Ctrl+S says, the title's
// bands, the voice's language.
const editions = [
  { query: "", lang: "cs-CZ", on: "Předčítání zapnuto.", bands: ["Nová hra", "Nahrát hru", "Informace", "Konec"] },
  { query: "?lang=en", lang: "en-GB", on: "Speech on.", bands: ["New game", "Load game", "About", "Quit"] },
];

// Waits until test() gives something true, and says what was heard when it does not.
async function until(what, test, timeoutMs = 30000) {
  try {
    await untilTrue(what, test, timeoutMs);
  } catch (e) {
    throw new Error(e.message + (heard ? "; heard " + JSON.stringify(await heard()) : ""));
  }
}

async function main() {
  const site = await serveSite(path.resolve(siteDir));
  try {
    // Each edition in a browser of its own, so that the speech the first one turned on and kept
    // does not start the second one already on.
    for (const edition of editions) {
      const browser = await launch({ width: 1400, height: 1000 });
      try {
        const page = await browser.newPage();
        // Each call that reaches the browser's voice is noted on its way there.
        await page.evaluateOnNewDocument(() => {
          window.spoken = [];
          const speak = speechSynthesis.speak.bind(speechSynthesis), cancel = speechSynthesis.cancel.bind(speechSynthesis);
          speechSynthesis.speak = (u) => { window.spoken.push({ text: u.text, lang: u.lang }); speak(u); };
          speechSynthesis.cancel = () => { window.spoken.push({ cancel: true }); cancel(); };
        });
        await page.goto(site.url + edition.query, { waitUntil: "load" });
        await page.waitForSelector("#play:not([hidden])", { timeout: 60000 });
        await page.click("#play");
        await until("the game has drawn its title", () => page.evaluate(() => !!(window.Module && window.Module.picture)));
        const spoken = () => page.evaluate(() => window.spoken);
        heard = spoken;
        const said = async (text) => (await spoken()).some((s) => s.text === text);

        await page.keyboard.down("Control");
        await page.keyboard.press("KeyS");
        await page.keyboard.up("Control");
        await until("Ctrl+S has turned speech on", () => said(edition.on));
        // The first Tab shows the focus where it stands, the second moves it on: each is said.
        for (let tab = 1; tab <= 2; ++tab) {
          const before = (await spoken()).length;
          await page.keyboard.press("Tab");
          await until(`Tab ${tab} has been said`, async () => (await spoken()).slice(before).some((s) => edition.bands.includes(s.text)));
        }

        const all = await spoken();
        const texts = all.filter((s) => !s.cancel);
        const wrong = texts.filter((s) => s.lang !== edition.lang);
        if (wrong.length) throw new Error(`said in another language than ${edition.lang}: ` + JSON.stringify(wrong));
        if (!all[all.length - 2].cancel) throw new Error("the focus move did not cut what was said: " + JSON.stringify(all));
        console.log("ok: speechSynthesis.speak heard " + JSON.stringify(texts.map((s) => s.text)) + " in " + edition.lang);
      } finally {
        await browser.close();
      }
    }
  } finally {
    await site.close();
  }
}

main().then(() => console.log("speech test passed"), (e) => { console.error("FAILED: " + e.message); process.exit(1); });
