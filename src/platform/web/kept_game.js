// The game in progress is kept in the save folder, and each of its writes is copied into IndexedDB;
// a page that is hidden tells the game, which keeps the game at once. A page that is left (the tab
// closed, the browser quit) runs no more of the game: the folder is copied into IndexedDB once more
// then, so that a write just made is not lost with the page.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  addEventListener("pagehide", () => {
    if (!Module.saveFolderInIndexedDB) return;
    FS.syncfs(false, (error) => {
      if (error) console.warn("KRALOVANKA: the kept game cannot be copied into IndexedDB", error);
    });
  });
});
