// Runs inside the game's module before it starts. The save folder lives on IndexedDB, as IDBFS keeps it:
// read in before main() runs, once this tab holds the save (tabs.js), and written out after every flush of
// the store (WebHost asks for it through Module.gfSyncStore).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  addRunDependency('gravefield-save');
  Module['gfTabs'].whenHeld(function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    FS.syncfs(true, function (error) {
      if (error) console.warn('gravefield: the saved game cannot be read here (' + error + '); playing without one');
      try {
        gfLocalPaths().forEach(function (path) { gfStoredPaths[path] = true; });
      } catch (e) {} // then only what this tab writes is known
      removeRunDependency('gravefield-save');
    });
  });
});

// Each sync is one IndexedDB transaction with the whole save folder as it is, issued and committed in the
// turn that asks for it: IndexedDB runs them in order, the last one holds the latest, and none waits on a
// callback that a closing page may never get (IDBFS's own sync first reads what IndexedDB holds, a turn
// later). `saved` counts the requests whose writes are in IndexedDB; it equals `requested` when nothing is
// waiting. Once `stopped` (another tab took the save) nothing is written any more: `refused` counts what
// was asked.
Module['gfSync'] = { requested: 0, saved: 0, failed: 0, refused: 0, running: false, stopped: false };
var gfSyncPending = 0, gfSyncWaiters = [];
// Every path this tab has seen in IndexedDB or put there: the ones gone from the folder are deleted. The tab
// holding the save is the only one writing it.
var gfStoredPaths = {};

Module['gfSyncStore'] = function () {
  var sync = Module['gfSync'];
  if (sync.stopped) {
    sync.refused++;
    return;
  }
  sync.requested++;
  gfWrite(sync, sync.requested);
};

// Calls back once every sync asked for is through (at once when none is).
Module['gfWhenSynced'] = function (callback) {
  if (gfSyncPending) gfSyncWaiters.push(callback);
  else callback();
};

// The folder's paths, or an error (no write then: an empty list would delete the save).
function gfLocalPaths() {
  var paths = null;
  IDBFS.getLocalSet(FS.lookupPath('/save').node.mount, function (error, local) {
    if (error) throw error;
    paths = Object.keys(local.entries).sort(); // a folder before what is in it
  });
  return paths;
}

// Everything read from the folder first, so that the transaction holds all of it or nothing.
function gfWrite(sync, covers) {
  var transaction = null;
  try {
    var db = IDBFS.dbs['/save'];
    if (!db) throw new Error('IndexedDB did not open');
    var paths = gfLocalPaths();
    var entries = paths.map(function (path) {
      var read = null;
      IDBFS.loadLocalEntry(path, function (error, entry) {
        if (error) throw error;
        read = entry;
      });
      return read;
    });
    transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    paths.forEach(function (path, i) {
      store.put(entries[i], path);
      gfStoredPaths[path] = true;
    });
    Object.keys(gfStoredPaths).forEach(function (path) {
      if (paths.indexOf(path) < 0) store.delete(path);
    });
  } catch (error) {
    if (transaction) transaction.abort();
    return gfSynced(sync, error, false);
  }
  gfSyncPending++;
  sync.running = true;
  transaction.oncomplete = function () {
    sync.saved = Math.max(sync.saved, covers);
    gfSynced(sync, null, true);
  };
  transaction.onabort = function () { gfSynced(sync, transaction.error || 'aborted', true); };
  if (transaction.commit) transaction.commit();
}

function gfSynced(sync, error, pending) {
  if (error) {
    sync.failed++;
    console.warn('gravefield: saving in the browser failed (' + error + ')');
  }
  if (pending) gfSyncPending--;
  sync.running = gfSyncPending > 0;
  if (!sync.running) gfSyncWaiters.splice(0).forEach(function (callback) { callback(); });
}
