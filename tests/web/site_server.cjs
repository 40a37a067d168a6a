// A static web server for the site as a host should serve it: each file's .br or .gz when the
// browser takes that encoding, no caching by the browser. For the tests it can also fail a file
// (a 404, or a connection dropped halfway), hold a file until released, change what it serves, and
// go offline. Used by the browser test and the browser figures.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json",
};

async function serveSite(folder) {
  const site = {
    failures: new Map(),  // name -> "404" | "drop"
    held: new Map(),      // name -> promise that ends the hold
    changes: new Map(),   // name -> function (text) -> text
    requested: new Map(), // name -> how many times it was asked for
    offline: false,
    compressed: true,
    fail(name, how) { this.failures.set(name, how); },
    // Holds the file until the returned function is called; resolves `asked` when it is requested.
    hold(name) {
      let release, asked;
      const seen = new Promise((r) => { asked = r; });
      this.held.set(name, { until: new Promise((r) => { release = r; }), asked });
      return { release: () => { this.held.delete(name); release(); }, asked: seen };
    },
    reset() {
      this.failures.clear();
      this.changes.clear();
      this.offline = false;
    },
  };
  const sockets = new Set();
  const server = http.createServer(async (req, res) => {
    if (site.offline) return req.socket.destroy();
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    site.requested.set(name, (site.requested.get(name) || 0) + 1);
    const hold = site.held.get(name);
    if (hold) {
      hold.asked();
      await hold.until;
    }
    const file = path.join(folder, name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile() ||
        site.failures.get(name) === "404") {
      res.writeHead(404, { "Content-Type": "text/plain" });
      return res.end("not found");
    }
    let body = fs.readFileSync(file), encoding = null;
    const change = site.changes.get(name);
    if (change) body = Buffer.from(change(body.toString("utf8")));
    const accepts = String(req.headers["accept-encoding"] || "");
    if (site.compressed && !change)
      for (const [enc, ext] of [["br", ".br"], ["gzip", ".gz"]])
        if (accepts.includes(enc) && fs.existsSync(file + ext)) {
          body = fs.readFileSync(file + ext);
          encoding = enc;
          break;
        }
    const headers = { "Content-Type": types[path.extname(name)] || "application/octet-stream",
      "Content-Length": body.length, "Cache-Control": "no-cache", "Vary": "Accept-Encoding" };
    if (encoding) headers["Content-Encoding"] = encoding;
    res.writeHead(200, headers);
    if (site.failures.get(name) === "drop") {
      // Half the file, then the connection is gone.
      res.write(body.subarray(0, body.length >> 1), () => req.socket.destroy());
      return;
    }
    res.end(body);
  });
  server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  site.url = `http://127.0.0.1:${server.address().port}/`;
  site.close = () => new Promise((r) => { for (const s of sockets) s.destroy(); server.close(r); });
  return site;
}

module.exports = { serveSite };
