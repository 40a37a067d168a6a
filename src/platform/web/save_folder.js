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
  FS.syncfs(true, (error) => {
    if (error) console.warn("KRALOVANKA: the save folder cannot be read", error);
    Module.saveFolderFiles = FS.readdir("/save").filter((name) => name !== "." && name !== "..");
    removeRunDependency("save folder");
  });
});

// The folder's files copied into IndexedDB in one transaction on the connection the folder holds open,
// asked for at once: a page that is being left gets no reply, but what it has asked for is done. A
// file the game removed (the kept game after a death) goes from IndexedDB too. Resolves to 1 once the
// copy is there, 0 when it failed.
Module.copySaveFolder = () => new Promise((resolve) => {
  const db = IDBFS.dbs["/save"];
  if (!db) {
    FS.syncfs(false, (error) => resolve(error ? 0 : 1));
    return;
  }
  try {
    const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    const names = new Set(Module.saveFolderFiles || []);
    for (const name of FS.readdir("/save")) if (name !== "." && name !== "..") names.add(name);
    for (const name of names) {
      const path = "/save/" + name;
      if (!FS.analyzePath(path).exists) {
        store.delete(path);
        continue;
      }
      const stat = FS.stat(path);
      if (FS.isFile(stat.mode)) store.put({ timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) }, path);
    }
    Module.saveFolderFiles = [...names];
    transaction.oncomplete = () => resolve(1);
    transaction.onerror = transaction.onabort = () => resolve(0);
    if (transaction.commit) transaction.commit();
  } catch (error) {
    console.warn("KRALOVANKA: the save folder cannot be copied into IndexedDB", error);
    resolve(0);
  }
});
