// The page as a web app, on its own server (host/web/serve.py, which this test stops and starts): the first
// visit's bytes before the menu shows (DevTools Network events), PLAY waiting with its share while the rest
// of the game is held back, a game fetching its own music track alone and playing it, the manifest, the icons and the service worker as the browser sees them, the
// server's caching headers and 304s, a second visit's bytes from the HTTP cache alone and with the worker,
// and the game played from the worker's cache once the server has stopped, to a stage with its picture and
// its music, heard before; a track never heard leaves the game silent offline. Then a new build on the
// server: the next visit runs it alone.
//   node offline_test.js SITE_DIR SHOTS_DIR
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, sleep } = require('./cdp.js');
const { check, probeUntil, consoleCheck, finish, tracksFetched, trackCheck } = require('./game.js');

const [site, shots] = process.argv.slice(2);
const W = 1280, H = 720;
const PLAY = [980, 245], STAGE_1 = [405, 259]; // page pixels at 1280 x 720
const MENU_LAYER_MAIN = 0, MENU_LAYER_SELECT_STAGE = 1, PLAYING = 1;
const FIRST_LOAD_LIMIT = 8e6, SECOND_VISIT_LIMIT = 50e3, WHOLE_GAME_LIMIT = 20e6;
const LATER = '*/later.*.data';

// serve.py on `port` (0: any); resolves to {url, port, stop()}.
async function serve(root, port = 0) {
  const server = spawn('python3', [path.join(__dirname, '../../host/web/serve.py'), root, '--port', String(port)],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec((text += chunk));
      if (m) resolve(m[0]);
    });
    server.on('exit', (code) => reject(new Error('serve.py exited (' + code + '): ' + text)));
  });
  const stop = () => new Promise((resolve) => {
    if (server.exitCode !== null) return resolve();
    server.on('exit', resolve);
    server.kill();
  });
  return { url, port: +/:(\d+)\/$/.exec(url)[1], stop };
}

// Bytes each request brought over the network (headers and body as sent, nothing the service worker
// answered itself), for the pages and for the worker, with when each was asked for (ms since the epoch).
// The worker is watched from its start: what it fetches is part of a visit.
class Traffic {
  constructor(connection) {
    this.connection = connection;
    this.requests = [];
    this.byId = new Map();
    this.sessions = new Set();
    connection.listeners.push((m) => this.record(m));
  }

  record(m) {
    if (m.method === 'Target.attachedToTarget' && m.params.targetInfo.type === 'service_worker') {
      const sessionId = m.params.sessionId;
      this.sessions.add(sessionId);
      this.connection.send('Network.enable', {}, sessionId)
        .then(() => this.connection.send('Runtime.runIfWaitingForDebugger', {}, sessionId)).catch(() => {});
      return;
    }
    if (!this.sessions.has(m.sessionId)) return;
    const key = m.sessionId + ' ' + (m.params && m.params.requestId);
    const request = this.byId.get(key);
    if (m.method === 'Network.requestWillBeSent') {
      const r = { url: m.params.request.url, at: m.params.wallTime * 1000, bytes: 0, sessionId: m.sessionId };
      this.byId.set(key, r);
      this.requests.push(r);
    } else if (m.method === 'Network.responseReceived' && request) {
      request.status = m.params.response.status;
      request.fromWorker = !!m.params.response.fromServiceWorker;
    } else if (m.method === 'Network.loadingFinished' && request && !request.fromWorker) {
      request.bytes = m.params.encodedDataLength;
    }
  }

  async watchWorkers() {
    await this.connection.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true,
                                                         filter: [{ type: 'service_worker', exclude: false }] });
  }

  async watch(page) {
    this.sessions.add(page.sessionId);
    await page.send('Network.enable');
  }

  mark() {
    return this.requests.length;
  }

  since(mark, test = () => true) {
    return this.requests.slice(mark).filter(test);
  }
}

const sum = (requests) => requests.reduce((total, r) => total + r.bytes, 0);

async function openGame(browser, url, traffic) {
  const page = await browser.newPage();
  if (traffic) await traffic.watch(page);
  await page.send('Page.navigate', { url });
  await page.waitFor("window.gfPage && gfPage.state === 'ready'", 180000, 'the download and "click to start"');
  await page.click(W / 2, H / 2);
  await probeUntil(page, (p) => p.scene === 'menu' && p.menu && p.menu.layer === MENU_LAYER_MAIN, 60000, 'the main menu');
  return page;
}

async function closePage(browser, page) {
  await browser.connection.send('Target.closeTarget', { targetId: page.targetId });
}

const kept = (file) => `caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n).then((c) =>
  c.match(${JSON.stringify(file)}))))).then((found) => found.some(Boolean))`;
const laterKept = `caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n).then((c) =>
  c.match(gfBuild.later.file))))).then((found) => found.some(Boolean))`;

// The rest of the game held at the network until PLAY has been pressed: the menu stays, saying how much has
// come, and goes on to the stage select by itself once it is in.
async function firstVisit(browser, url, traffic) {
  await browser.connection.send('Fetch.enable', { patterns: [{ urlPattern: LATER }] });
  const held = new Promise((resolve) => browser.connection.listeners.push((m) => {
    if (m.method === 'Fetch.requestPaused') resolve(m);
  }));
  const page = await openGame(browser, url, traffic);
  const menuAt = await page.waitFor('Module.gfLater.menuShownAt', 10000, 'the menu to ask for the rest');
  const before = traffic.since(0, (r) => r.at < menuAt);
  const toMenu = sum(before);
  check('the first visit brings at most 8 MB before the menu shows', toMenu <= FIRST_LOAD_LIMIT && toMenu > 0,
        (toMenu / 1e6).toFixed(2) + ' MB in ' + before.length + ' requests');
  check('what the menu does not need comes after it, and no game music', before.every((r) => !/later\.|music_game/.test(r.url)));

  const paused = await held;
  await sleep(1500); // the menu's entrance
  await page.click(...PLAY);
  const waiting = await probeUntil(page, (p) => p.menu.waiting, 5000, 'PLAY to wait for the rest');
  await page.screenshot(path.join(shots, 'offline-play-waits.png'));
  check('PLAY waits on the main menu with its share', waiting.menu.layer === MENU_LAYER_MAIN &&
        /^LOADING THE STAGES \d+%$/.test(waiting.menu.waiting), JSON.stringify(waiting.menu.waiting));
  await browser.connection.send('Fetch.continueRequest', { requestId: paused.params.requestId });
  await browser.connection.send('Fetch.disable');
  const on = await probeUntil(page, (p) => p.menu.layer === MENU_LAYER_SELECT_STAGE, 30000, 'the stage select');
  check('PLAY goes on once the rest is in', !on.menu.waiting && on.missingAssets.length === 0,
        JSON.stringify(on.missingAssets));
  await page.waitFor('navigator.serviceWorker.controller && ' + laterKept, 30000, 'the worker to keep the rest');
  const untouched = await tracksFetched(page);
  check('the stage select fetches no game music', untouched.length === 0, JSON.stringify(untouched));
  await sleep(1000);
  await page.click(...STAGE_1);
  await probeUntil(page, (p) => p.scene === 'game' && p.play, 30000, 'stage 1');
  const stem = await trackCheck(page, check);
  const file = await page.evaluate(`gfBuild.tracks[${JSON.stringify(stem)}].file`);
  await page.waitFor(kept(file), 30000, 'the worker to keep the track');
  await sleep(1000); // anything the worker still asks of the network
  // The tracks not heard yet count as the server sends them (OGG goes as it is).
  const whole = traffic.since(0);
  const tracks = fs.readdirSync(site).filter((n) => /^music_game\d+\.[0-9a-f]{16}\.ogg$/.test(n));
  const unheard = tracks.filter((n) => !whole.some((r) => r.url.endsWith('/' + n)));
  const bytes = sum(whole) + unheard.reduce((total, n) => total + fs.statSync(path.join(site, n)).size, 0);
  const once = whole.filter((r) => r.bytes > 1000);
  check('the whole game comes in at most 20 MB, each file once', bytes <= WHOLE_GAME_LIMIT && unheard.length === tracks.length - 1 &&
        new Set(once.map((r) => r.url)).size === once.length,
        (bytes / 1e6).toFixed(2) + ' MB, ' + unheard.length + ' tracks of ' + tracks.length + ' not heard yet: ' +
        whole.map((r) => r.url.replace(url, '') + ' ' + r.bytes).join(', '));
  console.log('web: first load ' + (toMenu / 1e6).toFixed(2) + ' MB, whole game ' + (bytes / 1e6).toFixed(2) +
              ' MB; tracks ' + tracks.map((n) => n.replace(/\..*/, '') + ' ' + (fs.statSync(path.join(site, n)).size / 1e6).toFixed(2))
                .join(', ') + ' MB');
  return page;
}

// As the browser sees the page: a manifest without errors, nothing against installing it, its icons and
// the favicon served as pictures.
async function manifestCheck(page) {
  const manifest = await page.send('Page.getAppManifest');
  const data = JSON.parse(manifest.data || '{}');
  check('the web app manifest', manifest.errors.length === 0 && data.name === 'Grave Field' &&
        ['fullscreen', 'standalone'].includes(data.display) && data.orientation === 'landscape' &&
        /^#[0-9a-f]{6}$/i.test(data.theme_color) && data.icons.length > 0,
        JSON.stringify(manifest.errors) + ' ' + JSON.stringify(data));
  const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
  check('the browser may install it', installabilityErrors.length === 0, JSON.stringify(installabilityErrors));
  const pictures = await page.evaluate(`Promise.all([...${JSON.stringify(data.icons.map((i) => i.src))},
      document.querySelector('link[rel=icon]').href].map((src) => fetch(src).then(async (r) =>
      src + ' ' + r.status + ' ' + r.headers.get('content-type') + ' ' + (await r.arrayBuffer()).byteLength)))`);
  check('the icons and the favicon are pictures', pictures.every((p) => / 200 image\/\S+ [1-9]/.test(p)), pictures.join('; '));
}

// What the server says of each kind of file, and its answer to a request for what the browser holds.
async function headersCheck(url) {
  const names = fs.readdirSync(site);
  const cases = [['index.html', 'no-cache'], ['sw.js', 'no-cache'], ['manifest.webmanifest', 'no-cache'],
                 ...names.filter((n) => /\.[0-9a-f]{16}\./.test(n)).map((n) => [n, 'public, max-age=31536000, immutable'])];
  const wrong = [];
  for (const [name, caching] of cases) {
    const first = await fetch(url + name);
    await first.arrayBuffer();
    const etag = first.headers.get('etag');
    const again = await fetch(url + name, { headers: { 'If-None-Match': etag } });
    const other = await fetch(url + name, { headers: { 'If-None-Match': '"not-this-one"' } });
    await Promise.all([again.arrayBuffer(), other.arrayBuffer()]);
    const got = [first.status, first.headers.get('cache-control'), /^"[^"]+"$/.test(etag || ''), again.status, other.status];
    if (JSON.stringify(got) !== JSON.stringify([200, caching, true, 304, 200])) wrong.push(name + ' ' + JSON.stringify(got));
  }
  check('the server names how long each file keeps and answers 304 for what the browser holds', wrong.length === 0,
        wrong.join('; ') || cases.length + ' files');
}

// The browser's HTTP cache alone (the worker bypassed): the content-named files are not asked for again,
// the rest answered 304.
async function cachedVisit(browser, url, traffic) {
  const mark = traffic.mark();
  const page = await browser.newPage();
  await traffic.watch(page);
  await page.send('Network.setBypassServiceWorker', { bypass: true });
  await page.send('Page.navigate', { url });
  await page.waitFor("window.gfPage && gfPage.state === 'ready'", 60000, '"click to start" from the HTTP cache');
  await sleep(500);
  const seen = traffic.since(mark, (r) => r.sessionId === page.sessionId);
  const bytes = sum(seen);
  check('a second visit from the HTTP cache alone brings at most 50 KB', bytes <= SECOND_VISIT_LIMIT,
        bytes + ' bytes: ' + seen.map((r) => r.url.replace(url, '') + ' ' + r.bytes).join(', '));
  await closePage(browser, page);
  return page;
}

async function secondVisit(browser, url, traffic) {
  const mark = traffic.mark();
  const page = await openGame(browser, url, traffic);
  await page.waitFor('Module.gfLater.arrived', 30000, 'the rest of the game from the cache');
  await sleep(1000); // anything the worker still asks of the network
  const bytes = sum(traffic.since(mark));
  const network = traffic.since(mark, (r) => r.bytes > 0).map((r) => r.url.replace(url, '') + ' ' + r.status + ' ' + r.bytes);
  check('a second visit brings at most 50 KB', bytes <= SECOND_VISIT_LIMIT, bytes + ' bytes: ' + network.join(', '));
  return page;
}

// With the server stopped: the page, the menu and a game on stage 1 from the worker's cache.
async function offlineVisit(browser, url) {
  const page = await openGame(browser, url);
  await sleep(1500);
  await page.click(...PLAY);
  await probeUntil(page, (p) => p.menu.layer === MENU_LAYER_SELECT_STAGE, 30000, 'the stage select offline');
  await sleep(1000);
  await page.click(...STAGE_1);
  const game = await probeUntil(page, (p) => p.scene === 'game' && p.play && p.play.state === PLAYING, 30000,
                                'stage 1 offline');
  await page.screenshot(path.join(shots, 'offline-stage-1.png'));
  const picture = await page.evaluate("FS.analyzePath('/resources/desktop/graphics/playscreen1.png').exists");
  const music = await probeUntil(page, (p) => p.musicHeard && /music_game\d+\.ogg$/.test(p.musicFile), 10000,
                                 'the track heard before').catch(() => game);
  check('the game plays offline, with its stage picture and the music heard before', game.missingAssets.length === 0 &&
        picture && music.musicHeard, JSON.stringify({ missing: game.missingAssets, music: music.musicFile }));
  return page;
}

// Offline, a track the browser never kept (the worker's and the HTTP cache emptied of it): the game plays in
// silence, and asks again next time.
async function unheardVisit(browser, url) {
  const page = await openGame(browser, url);
  const files = await page.evaluate('Object.values(gfBuild.tracks).map((t) => t.file)');
  await page.evaluate(`caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n).then((c) =>
    Promise.all(${JSON.stringify(files)}.map((f) => c.delete(f)))))))`);
  await page.send('Network.clearBrowserCache');
  await sleep(1500);
  await page.click(...PLAY);
  await probeUntil(page, (p) => p.menu.layer === MENU_LAYER_SELECT_STAGE, 30000, 'the stage select offline');
  await sleep(1000);
  await page.click(...STAGE_1);
  await probeUntil(page, (p) => p.scene === 'game' && p.play, 30000, 'stage 1 offline');
  await page.waitFor("Object.keys(Module.gfTracks).length === 0 && performance.getEntriesByType('resource')" +
                     ".some((e) => /music_game/.test(e.name))", 10000, 'the track to be asked for and not come');
  await sleep(1000);
  const game = await probeUntil(page, (p) => p.play.state === PLAYING || p.play.tutorial, 30000, 'the game to go on');
  check('offline, a track never heard leaves the game silent', /^music_game\d+\.wav$/.test(game.music) &&
        !game.musicHeard && game.musicFile === game.music && game.missingAssets.length === 0,
        JSON.stringify({ music: game.music, file: game.musicFile, heard: game.musicHeard, missing: game.missingAssets }));
  return page;
}

// A copy of the site as another build would serve it: the same game under a new build id.
function newBuild(from) {
  const to = fs.mkdtempSync(path.join(os.tmpdir(), 'gravefield-site-'));
  for (const f of fs.readdirSync(from)) fs.copyFileSync(path.join(from, f), path.join(to, f));
  const id = JSON.parse(/self\.gfBuild = (.*);/.exec(fs.readFileSync(path.join(to, 'sw.js'), 'utf8'))[1]).id;
  const next = id.split('').reverse().join('');
  for (const f of ['sw.js', 'index.html'])
    fs.writeFileSync(path.join(to, f), fs.readFileSync(path.join(to, f), 'utf8').split(id).join(next));
  return { root: to, id: next };
}

// The next visit after a new build was served runs that build, and the worker keeps only its files.
async function updateVisit(browser, url, build) {
  const page = await openGame(browser, url);
  const seen = await page.evaluate('gfBuild.id');
  await page.waitFor(`caches.keys().then((k) => k.length === 1 && k[0] === 'gravefield-${build.id}')`, 30000,
                     'the new build alone in the cache').catch(() => null);
  const kept = await page.evaluate('caches.keys()');
  check('a new build is played on the next visit, alone in the cache', seen === build.id &&
        kept.length === 1 && kept[0] === 'gravefield-' + build.id, seen + ' ' + JSON.stringify(kept));
  return page;
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const browser = await launch({ width: W, height: H });
  let server = await serve(site);
  const pages = [];
  let copy = null;
  const traffic = new Traffic(browser.connection);
  try {
    await traffic.watchWorkers();
    const first = await firstVisit(browser, server.url, traffic);
    pages.push(first);
    await manifestCheck(first);
    await headersCheck(server.url);
    await closePage(browser, first);
    pages.push(await cachedVisit(browser, server.url, traffic));
    const second = await secondVisit(browser, server.url, traffic);
    pages.push(second);
    await closePage(browser, second);
    await server.stop();
    const offline = await offlineVisit(browser, server.url);
    pages.push(offline);
    await closePage(browser, offline);
    const unheard = await unheardVisit(browser, server.url);
    pages.push(unheard);
    await closePage(browser, unheard);
    copy = newBuild(site);
    server = await serve(copy.root, server.port);
    pages.push(await updateVisit(browser, server.url, copy));
    consoleCheck(pages);
  } finally {
    await server.stop();
    await browser.close();
    if (copy) fs.rmSync(copy.root, { recursive: true, force: true });
  }
}

finish(main(), 'offline_test');
