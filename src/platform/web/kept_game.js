// The game in progress is kept in the save folder: the game writes it there before each of its
// sleeps when it has changed, and copies it into IndexedDB at most once a second. A closed tab runs
// none of the game again (it would go on only after the page is gone), and a hidden page may be
// dropped without a word: either copies the folder into IndexedDB there and then, as the game's last
// sleep left it, in one transaction asked for at once (save_folder.js). The game is woken too, to
// rest while the page is away; a page left into the browser's page cache is not hidden, so pagehide
// tells the game itself.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const away = () => {
    if (Module.saveFolderInIndexedDB) Module.copySaveFolder();
    if (Module.wakeGame) Module.wakeGame();
  };
  addEventListener("pagehide", () => {
    Module.pageLeft = true;
    away();
  });
  addEventListener("pageshow", () => {
    Module.pageLeft = false;
  });
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) away();
  });
});
