// Keeps one version of the site for the page to start from, also offline. A new build changes this
// file (its version), so the browser installs the new worker when the page next opens; it keeps
// the new files and drops the old, and the start after that opens the new version.
"use strict";
const version = "@SITE_VERSION@";
const files = @SITE_FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(version);
    // Past the browser's HTTP cache, so that the files are those of this version.
    await cache.addAll(files.map((f) => new Request(f, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) if (key !== version) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(version);
    return (await cache.match(request, { ignoreSearch: true })) || fetch(request);
  })());
});
