// Debian's chromium, headless, in a fresh profile that is removed on close; shared by the browser
// test and the browser figures (bench/web_figures.cjs). CHROMIUM=path overrides chromium on PATH.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    const p = path.join(dir, "chromium");
    if (fs.existsSync(p)) return p;
  }
  throw new Error("chromium is not on PATH (or set CHROMIUM)");
}

async function launch(viewport) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kralovanka-chromium-"));
  // The page and the game follow the browser's language: the pictures compared are the Czech ones.
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--lang=cs", "--accept-lang=cs",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`, `--window-size=${viewport.width},${viewport.height}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
    defaultViewport: { ...viewport, deviceScaleFactor: 1 } });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

module.exports = { launch };
