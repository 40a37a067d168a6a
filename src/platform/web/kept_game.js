// The game in progress is kept in the save folder, and each of its writes is copied into IndexedDB.
// A page that is hidden or left may be dropped without a word: either wakes the game, which finds
// the page out of sight and keeps the game at once, whatever it was doing (window_host.cpp), then
// rests until the page is shown again. A page left into the browser's page cache is not hidden, so
// pagehide tells the game itself.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const wake = () => {
    if (Module.wakeGame) Module.wakeGame();
  };
  addEventListener("pagehide", () => {
    Module.pageLeft = true;
    wake();
  });
  addEventListener("pageshow", () => {
    Module.pageLeft = false;
  });
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) wake();
  });
});
