// One save, several tabs of one origin in one browser, and the page's last moments. A change the game keeps
// in memory (the music switch, M) reaches IndexedDB on a pagehide alone, and across reloads straight after
// it. A second tab says the game is open in another and writes nothing; "Play here" there makes the first
// save and stop, and the second starts from the save as the first left it (a switch made in the first after
// the second had loaded), which a reload of the second still shows. The first says the game moved and
// writes nothing more, whatever is pressed there; its own "Play here" takes the game back. A browser
// without Web Locks plays in every tab, as before. What IndexedDB holds is read by SQLite.
//   node tabs_test.js URL SHOTS_DIR
'use strict';
const path = require('path');
const { launch, sleep } = require('./cdp.js');
const { check, probe, probeUntil, storedRows, storedUntil, consoleCheck, finish } = require('./game.js');

const [url, shots] = process.argv.slice(2);
const W = 1280, H = 720;
const MENU_LAYER_MAIN = 0;
const RELOADS = 4; // a change, then at once a reload: the old page's flush races the new page's read

const state = (page) => page.evaluate('window.gfPage && gfPage.state');
const shown = (page) => page.evaluate(`({ text: document.getElementById('status').textContent,
  button: !document.getElementById('here').hidden && document.getElementById('here').textContent,
  cover: getComputedStyle(document.getElementById('cover')).display })`);

async function front(browser, page) {
  await browser.connection.send('Target.activateTarget', { targetId: page.targetId });
  await page.waitFor("document.visibilityState === 'visible'", 5000, 'the tab in front');
}

// Navigates and waits for the page to settle: ready to start, or told the game is elsewhere.
async function open(page) {
  await page.send('Page.navigate', { url });
  return page.waitFor("window.gfPage && ['ready', 'elsewhere'].includes(gfPage.state) && gfPage.state", 180000,
                      'the download and the page ready');
}

async function toMenu(page) {
  return probeUntil(page, (p) => p.scene === 'menu' && p.menu && p.menu.layer === MENU_LAYER_MAIN, 60000,
                    'the main menu');
}

async function startHere(browser, page) {
  await front(browser, page);
  const opened = await open(page);
  check('a tab alone starts the game', opened === 'ready', 'page ' + opened);
  await page.click(W / 2, H / 2);
  return toMenu(page);
}

// M in the game: the switch is in the game's memory, and IndexedDB keeps the last flush.
async function switchMusic(page) {
  const before = (await probe(page)).store.MusicOn;
  await page.key('m', 'KeyM', 77);
  const after = await probeUntil(page, (q) => q.store.MusicOn !== undefined && q.store.MusicOn !== before, 5000, 'M');
  return after.store.MusicOn;
}

async function clickPlayHere(page) {
  const [x, y] = await page.evaluate(`(() => { const r = document.getElementById('here').getBoundingClientRect();
    return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()`);
  await page.click(x, y);
}

// Only a pagehide: no beforeunload, no visibilitychange; the page lives on to show that the game closed.
async function pageHideFlush(browser, page, reader) {
  await startHere(browser, page);
  const music = await switchMusic(page);
  const unflushed = await storedRows(reader);
  await page.evaluate("dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false })), true");
  const stored = await storedUntil(reader, (rows) => rows.MusicOn === music, 5000);
  check('a pagehide alone saves the game into IndexedDB', unflushed.MusicOn !== music && stored.MusicOn === music,
        'MusicOn in the game ' + music + ', stored before ' + unflushed.MusicOn + ', after ' + stored.MusicOn);
  await page.waitFor("gfPage.state === 'closed'", 5000, 'the closed page').catch(() => null);
  check('the game closes as on closing the tab', (await state(page)) === 'closed');
}

// A switch, then a reload at once, again and again: the closing page's flush is in IndexedDB before the
// next page reads it.
async function reloads(browser, page) {
  await startHere(browser, page);
  const seen = [];
  for (let i = 0; i < RELOADS; ++i) {
    const music = await switchMusic(page);
    const opened = await open(page);
    await page.click(W / 2, H / 2);
    const menu = opened === 'ready' ? await toMenu(page) : null;
    seen.push(music + (menu ? '->' + menu.store.MusicOn : '->' + opened));
    if (!menu || menu.store.MusicOn !== music) break;
  }
  check('a reload straight after a switch starts from it', seen.length === RELOADS &&
        seen.every((s) => /^(\w+)->\1$/.test(s)), seen.join(', '));
}

// The first tab plays; the second only says so, whatever happens there, and touches neither the save nor
// IndexedDB.
async function secondTab(browser, first, second, reader) {
  const stored = await storedRows(reader);
  const opened = await open(second);
  const there = await shown(second);
  const untouched = await second.evaluate(`({ mounted: FS.analyzePath('/save').exists,
    syncs: Module.gfSync.requested, started: typeof runtimeInitialized !== 'undefined' && runtimeInitialized })`);
  await second.screenshot(path.join(shots, 'tabs-elsewhere.png'));
  check('a second tab says the game is open in another tab and offers to play here',
        opened === 'elsewhere' && /already open in another tab/.test(there.text) && there.button === 'Play here',
        JSON.stringify(there));
  await second.evaluate("dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false })), true");
  await front(browser, first);
  await sleep(500);
  const after = await storedRows(reader);
  check('the second tab neither loads nor writes the save', !untouched.mounted && !untouched.syncs &&
        !untouched.started && JSON.stringify(after) === JSON.stringify(stored) && (await state(second)) === 'elsewhere',
        JSON.stringify(untouched) + ', stored rows ' + (JSON.stringify(after) === JSON.stringify(stored) ? 'the same' : 'changed'));
}

// "Play here" in `to` while `from` plays: `from` saves and stops, `to` starts from that save.
async function takeOver(browser, from, to, music, reader) {
  await front(browser, to);
  await clickPlayHere(to);
  const menu = await toMenu(to);
  const sound = await to.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");
  check('"Play here" starts the game here from the save the other tab just made',
        menu.store.MusicOn === music && sound === 'running',
        'MusicOn ' + menu.store.MusicOn + ' (switched to ' + music + ' in the other tab), sound ' + sound);
  const moved = await from.waitFor("gfPage.state === 'moved'", 10000, 'the other tab to say so').catch(() => false);
  const there = await shown(from);
  await front(browser, from);
  await from.screenshot(path.join(shots, 'tabs-moved.png'));
  check('the other tab says the game moved, with a way to take it back', !!moved &&
        /moved to another tab/.test(there.text) && there.button === 'Play here' && there.cover !== 'none',
        JSON.stringify(there));
  const stored = await storedRows(reader);
  check('the save in IndexedDB is the one the game now plays from', stored.MusicOn === music, 'MusicOn ' + stored.MusicOn);
  return menu;
}

// The tab that let the game go: S there, and every event that would flush the store, change nothing stored.
async function writesNoMore(browser, page, reader) {
  const stored = await storedRows(reader);
  await front(browser, page);
  await page.key('s', 'KeyS', 83);
  await page.evaluate(`document.dispatchEvent(new Event('visibilitychange'));
    dispatchEvent(new Event('beforeunload')); dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false })), true`);
  await sleep(1000);
  const after = await storedRows(reader);
  const changed = Object.keys({ ...stored, ...after }).filter((k) => stored[k] !== after[k]);
  check('the tab that let the game go writes nothing more', changed.length === 0 && (await state(page)) === 'moved',
        changed.length ? 'changed: ' + changed.map((k) => k + ' ' + stored[k] + ' -> ' + after[k]).join(', ') :
          'SoundsOn stays ' + after.SoundsOn);
}

// Navigator.locks hidden before the page's scripts run: the game plays, as it did before tabs were told apart.
async function withoutLocks(browser) {
  const page = await browser.newPage();
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: 'delete Navigator.prototype.locks;' });
  const opened = await open(page);
  await page.click(W / 2, H / 2);
  const menu = opened === 'ready' ? await toMenu(page).catch(() => null) : null;
  check('without Web Locks every tab plays, as before', !!menu, 'page ' + opened);
  return page;
}

async function main() {
  const began = Date.now();
  const browser = await launch({ width: W, height: H });
  const pages = [];
  try {
    // A page of the origin without the game, to read IndexedDB from.
    const reader = await browser.newPage();
    await reader.send('Page.navigate', { url: url + 'loading.png' });
    const first = await browser.newPage();
    pages.push(first);
    await pageHideFlush(browser, first, reader);
    await reloads(browser, first);

    const second = await browser.newPage();
    pages.push(second);
    await secondTab(browser, first, second, reader);
    // Made after the second tab loaded, and kept in the first's memory until it lets the game go.
    const music = await switchMusic(first);
    await takeOver(browser, first, second, music, reader);
    await writesNoMore(browser, first, reader);

    await front(browser, second);
    const reopened = await open(second);
    await second.click(W / 2, H / 2);
    const menu = reopened === 'ready' ? await toMenu(second) : null;
    check('the switch survives a reload of the tab that took the game', !!menu && menu.store.MusicOn === music,
          menu ? 'MusicOn ' + menu.store.MusicOn : 'page ' + reopened);

    await front(browser, first);
    await clickPlayHere(first);
    await first.waitFor("gfPage.state === 'ready'", 60000, 'the game back in the first tab');
    await first.click(W / 2, H / 2);
    const back = await toMenu(first);
    const gone = await second.waitFor("gfPage.state === 'moved'", 10000, 'the second tab to let go').catch(() => false);
    check('"Play here" in the tab that lost the game takes it back', !!gone && back.store.MusicOn === music,
          'second ' + (await state(second)) + ', MusicOn ' + back.store.MusicOn);

    pages.push(await withoutLocks(browser));
  } finally {
    consoleCheck(pages);
    await browser.close();
    console.log('tabs: the browser part took ' + Math.round((Date.now() - began) / 1000) + ' s');
  }
}

finish(main(), 'tabs');
