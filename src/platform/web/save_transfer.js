// The start page takes save.ulo out of the browser into a file, and brings a file in: a player moves a
// save between browsers and machines so. A file brought in is judged by the game itself, as it judges
// any save: the page puts it where the game looks for an offered save (/nahrana.ulo, outside the save
// folder) and starts the game, whose title makes it the save or refuses it with the load-error popup.
Module.postRun = Module.postRun || [];
Module.postRun.push(() => {
  const $ = (id) => document.getElementById(id);
  const download = $("download"), upload = $("upload"), chooser = $("upload-file");
  if (!download || !upload || !chooser) return;
  const saved = () => FS.analyzePath("/save/save.ulo").exists;

  download.hidden = !saved();
  upload.hidden = false;
  download.addEventListener("click", () => {
    // Read as IndexedDB has it now: another tab may have saved since this page started.
    const give = () => {
      download.hidden = !saved();
      if (download.hidden) return;
      const url = URL.createObjectURL(new Blob([FS.readFile("/save/save.ulo")], { type: "application/octet-stream" }));
      const link = document.createElement("a");
      link.href = url;
      link.download = "save.ulo";
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
    };
    if (Module.saveFolderInIndexedDB) Module.readSaveFolder(give);
    else give();
  });
  upload.addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", async () => {
    const file = chooser.files[0];
    chooser.value = "";
    if (!file) return;
    // The game reads no more than a save's size of it: a large file is not read whole.
    FS.writeFile("/nahrana.ulo", new Uint8Array(await file.slice(0, 65536).arrayBuffer()));
    $("play").click();
  });
});
