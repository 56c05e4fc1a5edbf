// Run before a test program under node: the native build's baked files, in the folder where the tests run,
// are laid at the root of the program's own files, where the game looks for them in a browser's page.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir("/data_mobile");
  FS.mount(NODEFS, { root: "data_mobile" }, "/data_mobile");
});
