// A finger on a phone or a tablet. SDL turns a tap on the canvas into the mouse's move and press
// there, and cancels the touch, so the page neither scrolls, zooms nor opens a menu under the game;
// around it the page keeps still too. The fullscreen control over the picture shows only near a
// pointer, which a finger is not: on a screen without a pointer that hovers, and once a finger has
// touched the page, it shows ("touched"), until the mouse moves; a finger's tap on it while it
// cannot be seen only shows it.
(() => {
  const root = document.documentElement;
  if (matchMedia("(hover: none)").matches) root.classList.add("touched");
  let unseenTap = false;
  addEventListener("pointerdown", (e) => {
    if (e.pointerType === "mouse") {
      root.classList.remove("touched");
      return;
    }
    const corner = document.getElementById("corner");
    unseenTap = !!corner && corner.contains(e.target) && Number(getComputedStyle(corner).opacity) === 0;
    root.classList.add("touched");
  }, true);
  addEventListener("click", (e) => {
    if (!unseenTap) return;
    unseenTap = false;
    e.preventDefault();
    e.stopImmediatePropagation();
  }, true);
  addEventListener("pointermove", (e) => {
    if (e.pointerType === "mouse") root.classList.remove("touched");
  }, true);
  // A finger's long press asks for a menu; nothing on this page has one to give it.
  addEventListener("contextmenu", (e) => {
    if (root.classList.contains("touched")) e.preventDefault();
  });
})();
