// Runs inside the game's module before it starts. The save folder lives on IndexedDB: read in before main()
// runs, written out after every flush of the store (WebHost asks for it through Module.gfSyncStore).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('gravefield-save');
  FS.syncfs(true, function (error) {
    if (error) console.warn('gravefield: the saved game cannot be read here (' + error + '); playing without one');
    removeRunDependency('gravefield-save');
  });
});

// One sync at a time: a request during one runs once it is done, with everything written since.
Module['gfSync'] = { running: false, again: false, done: 0, failed: 0 };
Module['gfSyncStore'] = function () {
  var sync = Module['gfSync'];
  if (sync.running) {
    sync.again = true;
    return;
  }
  sync.running = true;
  FS.syncfs(false, function (error) {
    sync.running = false;
    if (error) {
      sync.failed++;
      console.warn('gravefield: saving in the browser failed (' + error + ')');
    } else {
      sync.done++;
    }
    if (sync.again) {
      sync.again = false;
      Module['gfSyncStore']();
    }
  });
};
