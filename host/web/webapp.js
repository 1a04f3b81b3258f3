// The page as a web app. The build's large files go by their content names (window.gfBuild, written into
// the page by site.py); once the game's menu shows (WebHost calls Module.gfMenuShown) the service worker is
// registered, to keep the game for the next visit and for play offline, and the later package is fetched
// into the game's files: what only the stage select and a game show. The main menu's PLAY waits for it
// with its progress (Module.gfLater, read by WebHost). Each game music track is fetched on its own when the
// game first asks for it (Module.gfFetchTrack, from WebAudio); the game plays on without it until then.
(function () {
  var later = (Module['gfLater'] = { loaded: 0, total: 0, arrived: false, tries: 0, menuShownAt: 0 });
  // By stem: 'asked' while on its way, then 'arrived'; one that did not come is forgotten, to be asked again.
  var tracks = (Module['gfTracks'] = {});
  var asked = false;
  var served = null; // the worker's promise, once the menu has shown
  // A worker that fails to install never takes the page: the package comes without it then.
  var RETRY_MS = 3000, WORKER_WAIT_MS = 10000;

  Module['locateFile'] = function (path, prefix) {
    var build = window.gfBuild;
    return (prefix || '') + ((build && build.files[path]) || path);
  };

  // Resolves once the worker serves this page (so the later package is kept as it comes), or at once where
  // there is none: a browser without service workers, or a page not served securely.
  function workerServing() {
    var workers = navigator.serviceWorker;
    if (!workers) return Promise.resolve();
    return workers.register('sw.js').then(function () {
      if (workers.controller) return undefined;
      return new Promise(function (resolve) {
        workers.addEventListener('controllerchange', resolve);
        setTimeout(resolve, WORKER_WAIT_MS);
      });
    }).catch(function (error) {
      console.warn('gravefield: no offline copy of the game in this browser (' + error + ')');
    });
  }

  function readAll(response) {
    if (!response.ok) throw new Error('HTTP ' + response.status);
    var reader = response.body.getReader(), chunks = [];
    function next() {
      return reader.read().then(function (part) {
        if (part.done) return chunks;
        chunks.push(part.value);
        later.loaded += part.value.length;
        return next();
      });
    }
    return next();
  }

  // Every file of the package where the first package put its own, then the game is told.
  function unpack(chunks) {
    var size = chunks.reduce(function (sum, chunk) { return sum + chunk.length; }, 0);
    if (size !== later.total) throw new Error('the package is ' + size + ' bytes, not ' + later.total);
    var bytes = new Uint8Array(size), at = 0;
    chunks.forEach(function (chunk) {
      bytes.set(chunk, at);
      at += chunk.length;
    });
    at = 0;
    window.gfBuild.later.entries.forEach(function (entry) {
      FS.mkdirTree(entry[0].slice(0, entry[0].lastIndexOf('/')));
      FS.writeFile(entry[0], bytes.subarray(at, at + entry[1]));
      at += entry[1];
    });
    later.arrived = true;
    Module['_gf_later_arrived']();
  }

  function fetchLater() {
    later.loaded = 0;
    later.tries++;
    fetch(window.gfBuild.later.file).then(readAll).then(unpack).catch(function (error) {
      console.warn('gravefield: the rest of the game did not come (' + error + '); trying again');
      setTimeout(fetchLater, RETRY_MS);
    });
  }

  // After the worker serves the page, so that it keeps the track. Not to be had (offline and never heard:
  // the worker answers 204) or failed, it is asked for again the next time the game wants it.
  function fetchTrack(stem, track) {
    tracks[stem] = 'asked';
    (served || Promise.resolve()).then(function () { return fetch(track.file); }).then(function (response) {
      if (response.status === 204) throw new Error('not kept for offline play');
      return response.ok ? response.arrayBuffer() : Promise.reject(new Error('HTTP ' + response.status));
    }).then(function (data) {
      if (data.byteLength !== track.size) throw new Error(data.byteLength + ' bytes, not ' + track.size);
      FS.mkdirTree(track.path.slice(0, track.path.lastIndexOf('/')));
      FS.writeFile(track.path, new Uint8Array(data));
      tracks[stem] = 'arrived';
      Module['_gf_track_arrived']();
    }).catch(function (error) {
      delete tracks[stem];
      console.log('gravefield: ' + stem + ' is not here (' + error.message + '); the game plays on without it');
    });
  }

  // True when the build has the track as a file of its own (fetched now, unless under way or here).
  Module['gfFetchTrack'] = function (stem) {
    var all = window.gfBuild && window.gfBuild.tracks;
    var track = all && Object.prototype.hasOwnProperty.call(all, stem) ? all[stem] : null;
    if (!track) return false;
    if (!tracks[stem]) fetchTrack(stem, track);
    return true;
  };

  Module['gfMenuShown'] = function () {
    if (asked || !window.gfBuild) return;
    asked = true;
    later.menuShownAt = Date.now();
    later.total = window.gfBuild.later.size;
    served = workerServing();
    served.then(fetchLater);
  };
})();
