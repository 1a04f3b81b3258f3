// What the web tests share: the checks and their tally, the game's probe (host/web/Probe.cpp) and where its
// frame pixels are on the page, the save as IndexedDB holds it (read by SQLite), and the end of a run with
// the console's errors.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { sleep } = require('./cdp.js');

const results = [];
function check(name, ok, detail) {
  results.push({ name, ok });
  console.log((ok ? 'ok   ' : 'FAIL ') + name + (detail ? ': ' + detail : ''));
  if (!ok) throw new Error(name + (detail ? ': ' + detail : ''));
}

async function probe(page) {
  return JSON.parse(await page.evaluate('UTF8ToString(_gf_probe())'));
}

async function probeUntil(page, test, timeoutMs, what) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const p = await probe(page).catch(() => null);
    if (p && test(p)) return p;
    if (Date.now() > end) throw new Error('timed out after ' + timeoutMs / 1000 + ' s waiting for ' + what);
    await sleep(100);
  }
}

// The game music's tracks the page has fetched (their stems, in order), by the browser's resource timing:
// each is a file of its own, named by content (gfBuild.tracks).
async function tracksFetched(page) {
  return page.evaluate(`(() => {
    const byFile = Object.fromEntries(Object.entries(gfBuild.tracks).map(([stem, t]) => [t.file, stem]));
    return performance.getEntriesByType('resource').map((e) => byFile[e.name.slice(e.name.lastIndexOf('/') + 1)])
      .filter(Boolean);
  })()`);
}

// Once a game has begun: the page fetched the one track it asked for, and it plays once it has come.
async function trackCheck(page, check) {
  const asked = await probeUntil(page, (p) => /^music_game\d+\.wav$/.test(p.music), 10000, 'the game to ask for a track');
  const stem = asked.music.replace(/\.wav$/, '');
  const heard = await probeUntil(page, (p) => p.musicHeard && p.musicFile.endsWith('/' + stem + '.ogg'), 30000,
                                 'the track to come').catch(() => null);
  const fetched = await tracksFetched(page);
  check('a game fetches its own track and plays it once it has come', !!heard && fetched.length === 1 &&
        fetched[0] === stem, stem + ', fetched ' + JSON.stringify(fetched) + (heard ? ', playing ' + heard.musicFile : ', silent'));
  return stem;
}

// Frame pixels (y up) to the page's CSS pixels on any page, through the letterbox the game draws with
// (engine Letterbox::fit, placed as the running scene asks).
function pageMapper(view) {
  const { frame, output, alignment, pixelRatio } = view;
  const scale = Math.min(output.width / frame.width, output.height / frame.height);
  const width = Math.min(output.width, Math.max(1, Math.round(frame.width * scale)));
  const height = Math.min(output.height, Math.max(1, Math.round(frame.height * scale)));
  const left = Math.trunc((output.width - width) * alignment.x);
  const top = Math.trunc((output.height - height) * (1 - alignment.y));
  return (x, y) => [Math.round((left + x * scale) / pixelRatio), Math.round((top + (frame.height - y) * scale) / pixelRatio)];
}

// The store's file as IDBFS keeps it (database "/save", store FILE_DATA, keyed by path), read in `page` (any
// page of the game's origin), as base64; null when nothing was ever written.
const READ_SAVE = `(async () => {
  const request = (r) => new Promise((ok, no) => { r.onsuccess = () => ok(r.result); r.onerror = () => no(r.error); });
  const db = await request(indexedDB.open('/save'));
  try {
    if (!db.objectStoreNames.contains('FILE_DATA')) return null;
    const entry = await request(db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/UserDefault.sqlite'));
    if (!entry) return null;
    let text = '';
    for (let i = 0; i < entry.contents.length; i += 8192)
      text += String.fromCharCode.apply(null, entry.contents.subarray(i, i + 8192));
    return btoa(text);
  } finally {
    db.close();
  }
})()`;

// The store's rows in IndexedDB, {key: value} (empty when there is no file yet), read by SQLite itself.
async function storedRows(page) {
  const data = await page.evaluate(READ_SAVE);
  if (!data) return {};
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gravefield-save-'));
  try {
    const file = path.join(dir, 'UserDefault.sqlite');
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
    const read = 'import json, sqlite3, sys\n' +
                 'rows = sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM user_default")\n' +
                 'print(json.dumps(dict(rows.fetchall())))';
    return JSON.parse(execFileSync('python3', ['-c', read, file], { encoding: 'utf8' }));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Polls the stored rows until `test` holds; the last rows read either way.
async function storedUntil(page, test, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const rows = await storedRows(page);
    if (test(rows) || Date.now() > end) return rows;
    await sleep(100);
  }
}

// Tallies the console of `pages` (no error may reach it), then the run; exits 1 on any failure.
function consoleCheck(pages) {
  const entries = pages.flatMap((page) => page.console);
  const errors = entries.filter((c) => c.level === 'error' || c.level === 'exception' || c.level === 'assert');
  for (const w of entries.filter((c) => c.level === 'warning')) console.log('     (console warning: ' + w.text + ')');
  results.push({ name: 'console', ok: errors.length === 0 });
  console.log((errors.length ? 'FAIL ' : 'ok   ') + 'no error reached the console' +
              errors.map((e) => '\n       ' + e.level + ': ' + e.text).join(''));
}

function finish(run, name) {
  run
    .catch((e) => {
      if (!results.some((r) => !r.ok)) results.push({ name: 'run', ok: false });
      console.log('FAIL ' + e.message);
    })
    .then(() => {
      const failed = results.filter((r) => !r.ok).length;
      console.log(name + ': ' + (results.length - failed) + ' passed, ' + failed + ' failed');
      process.exit(failed ? 1 : 0);
    });
}

module.exports = { check, probe, probeUntil, pageMapper, storedRows, storedUntil, consoleCheck, finish, tracksFetched,
                   trackCheck };
