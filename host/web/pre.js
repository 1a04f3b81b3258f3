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

// One sync at a time: a request during one runs once it is done, with everything written since. `saved`
// counts the requests whose writes are in IndexedDB; it equals `requested` when nothing is waiting.
Module['gfSync'] = { requested: 0, saved: 0, failed: 0, running: false };
Module['gfSyncStore'] = function () {
  var sync = Module['gfSync'];
  sync.requested++;
  if (!sync.running) gfRunSync(sync);
};
function gfRunSync(sync) {
  var covers = sync.requested;
  sync.running = true;
  FS.syncfs(false, function (error) {
    sync.running = false;
    if (error) {
      sync.failed++;
      console.warn('gravefield: saving in the browser failed (' + error + ')');
    } else {
      sync.saved = covers;
    }
    if (sync.requested > covers) gfRunSync(sync);
  });
}
