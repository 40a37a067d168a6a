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
    removeRunDependency("save folder");
  });
});
