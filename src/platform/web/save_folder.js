// The save folder lives in IndexedDB, so that save.ulo survives a reload and a closed browser. It is
// read before the game starts. Without IndexedDB (some private windows) the folder is an ordinary
// one that the reload forgets: the game still runs, and every save reports that it failed.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir("/save");
  if (typeof indexedDB == "undefined" || !indexedDB) {
    console.warn("KRALOVANKA: this browser keeps no IndexedDB: saves cannot be kept");
    return;
  }
  FS.mount(IDBFS, {}, "/save");
  Module.saveFolderInIndexedDB = true;
  addRunDependency("save folder");
  Module.readSaveFolder(() => removeRunDependency("save folder"));
});

// The folder's helpers, and what they remember between two calls.
(() => {
  const saveFolderNames = () => FS.readdir("/save").filter((name) => name !== "." && name !== "..");

  // When each file was last written, as IndexedDB holds it as far as this page knows: read with the
  // folder, and written by each copy. A copy puts only what the game has written since, so that a tab
  // hidden or closed never puts its old save back over one that another tab has made meanwhile.
  let keptFiles = new Map();

  // The folder read again as IndexedDB has it now (another tab may have saved since); then done(error).
  Module.readSaveFolder = (done) => FS.syncfs(true, (error) => {
    if (error) console.warn("KRALOVANKA: the save folder cannot be read", error);
    keptFiles = new Map();
    for (const name of saveFolderNames()) {
      const stat = FS.stat("/save/" + name);
      if (FS.isFile(stat.mode)) keptFiles.set(name, stat.mtime.getTime());
    }
    done(error);
  });

  // The files the game has written or removed, copied into IndexedDB in one transaction on the
  // connection the folder holds open, asked for at once: a page that is being left gets no reply, but
  // what it has asked for is done. Resolves to 1 once the copy is there, 0 when it failed.
  Module.copySaveFolder = () => new Promise((resolve) => {
    const db = IDBFS.dbs["/save"];
    if (!db) {
      FS.syncfs(false, (error) => resolve(error ? 0 : 1));
      return;
    }
    try {
      const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      const here = new Set(saveFolderNames());
      const changes = new Map();  // name: when it was written, or null for a file removed
      for (const name of keptFiles.keys()) {
        if (here.has(name)) continue;
        store.delete("/save/" + name);
        changes.set(name, null);
      }
      for (const name of here) {
        const path = "/save/" + name;
        const stat = FS.stat(path);
        if (!FS.isFile(stat.mode) || keptFiles.get(name) === stat.mtime.getTime()) continue;
        store.put({ timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) }, path);
        changes.set(name, stat.mtime.getTime());
      }
      transaction.oncomplete = () => {
        // (The build's optimizer of the page's code breaks a destructuring for-of.)
        changes.forEach((written, name) => {
          if (written === null) keptFiles.delete(name);
          else keptFiles.set(name, written);
        });
        resolve(1);
      };
      transaction.onerror = transaction.onabort = () => resolve(0);
      if (transaction.commit) transaction.commit();
    } catch (error) {
      console.warn("KRALOVANKA: the save folder cannot be copied into IndexedDB", error);
      resolve(0);
    }
  });
})();
