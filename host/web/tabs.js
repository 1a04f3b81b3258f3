// One tab plays per save, as the desktop's lock gives one program per data folder. The tab holding the Web
// Lock "gravefield-save" reads and writes the save, and it reads it only once it holds the lock, so no tab
// starts from a copy another tab has changed since. Another tab says the game is open elsewhere and offers
// to play here: that asks the holder, over a BroadcastChannel, to save, stop and let go. Without Web Locks
// (an older browser, a page served neither over https nor from this machine) every tab plays, as before.
// The page shows each state (Module.gfShowTab, shell.html).
Module['gfTabs'] = (function () {
  var NAME = 'gravefield-save';
  var locks = typeof navigator == 'object' ? navigator.locks : undefined;
  var channel = typeof BroadcastChannel == 'function' ? new BroadcastChannel(NAME) : null;
  var tabs = { state: 'asking' };
  var held = false, letGo = null, waiters = [];

  function show(state, action) {
    tabs.state = state;
    Module['gfShowTab'](state, action);
  }

  function holdSave() {
    held = true;
    show('holding');
    waiters.splice(0).forEach(function (callback) { callback(); });
  }

  tabs.whenHeld = function (callback) {
    if (held) callback();
    else waiters.push(callback);
  };

  // Held for the page's life, or until another tab asks for it.
  function hold(lock) {
    if (!lock) {
      show('elsewhere', playHere);
      return undefined;
    }
    holdSave();
    return new Promise(function (release) { letGo = release; });
  }

  // Queued first, then asked for: the holder lets go once its save is in IndexedDB, and this request is next.
  function playHere() {
    show('waiting');
    locks.request(NAME, hold);
    if (channel) channel.postMessage('let go');
  }

  // The game saves as closing the tab does and stops (WebHost); the lock goes once that save is written.
  function handOver() {
    if (!held || !letGo) return;
    held = false;
    show('moving');
    if (runtimeInitialized) Module['_gf_hand_over']();
    Module['gfSync'].stopped = true;
    Module['gfWhenSynced'](function () {
      letGo();
      show('moved', takeBack);
    });
  }

  // This page's game has stopped: a fresh page takes the save back as "play here" does.
  function takeBack() {
    try {
      sessionStorage.setItem(NAME, 'play here');
    } catch (e) {}
    location.reload();
  }

  function takingBack() {
    try {
      var asked = sessionStorage.getItem(NAME) !== null;
      sessionStorage.removeItem(NAME);
      return asked;
    } catch (e) {
      return false;
    }
  }

  if (channel)
    channel.onmessage = function (event) {
      if (event.data === 'let go') handOver();
    };
  if (!locks)
    holdSave();
  else if (takingBack())
    playHere();
  else
    locks.request(NAME, { ifAvailable: true }, hold).catch(function (error) {
      console.warn('gravefield: this page cannot tell whether another tab plays (' + error + ')');
      if (!held) holdSave();
    });
  return tabs;
})();
