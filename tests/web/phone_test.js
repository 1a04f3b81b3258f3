// The page on a phone (touch alone, three device pixels to each CSS pixel). Held upright it asks to be
// turned and the game does not start; turned sideways "Tap to start" stands where the loading picture has
// its own LOADING..., and the game starts in the phone's shape and says nothing of a right button. Turned
// upright in the menus and in play the game waits behind "turn your phone", in play paused; turned back it
// goes on in the frame it started with, the picture reaching every edge. In play the fullscreen button is
// gone, so a tap in its corner reaches the game. Fullscreen asks for landscape (a refusal changes nothing),
// and there (F11 in play) P pauses with a hint saying so. Nothing on the page opens a context menu. A second server on a
// port in use says so and names --port.
//   node phone_test.js URL SHOTS_DIR
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, sleep } = require('./cdp.js');
const { check, probe, probeUntil, pageMapper, consoleCheck, finish } = require('./game.js');

const [url, shots] = process.argv.slice(2);
const SIDEWAYS = { width: 844, height: 390, orientation: 'landscapePrimary' };
const UPRIGHT = { width: 390, height: 844, orientation: 'portraitPrimary' };
const SCALE = 3;
const MENU_LAYER_MAIN = 0, MENU_LAYER_SELECT_STAGE = 1, PLAYING = 1, PLAYER_IDLE = 1;
// The loading picture (1792 x 768) and the band of it where LOADING... is drawn, centred 500 down.
const PICTURE = { width: 1792, height: 768, wordTop: 470, wordBottom: 530 };

const turn = (page, shape) => page.phone(shape.width, shape.height, shape.orientation, SCALE);
const centreOf = (b, map) => map((b.left + b.right) / 2, (b.bottom + b.top) / 2);
const display = (page, id) => page.evaluate(`getComputedStyle(document.getElementById('${id}')).display`);

// The colours at `points` (CSS pixels) of a screenshot taken at SCALE.
async function pixels(page, png, points) {
  return page.evaluate(`(async () => {
    const bytes = Uint8Array.from(atob('${png.toString('base64')}'), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    g.drawImage(bitmap, 0, 0);
    return ${JSON.stringify(points)}.map(([x, y]) =>
      Array.from(g.getImageData(Math.round(x * ${SCALE}), Math.round(y * ${SCALE}), 1, 1).data.slice(0, 3)));
  })()`);
}

const isRed = ([r, g, b]) => r > 150 && g < 80 && b < 80; // the phone's screen on the cover (#b3261e)
const isBlack = ([r, g, b]) => r + g + b === 0;

// Points along the edges, two pixels in.
function edgePoints(shape) {
  const points = [];
  for (let i = 0; i <= 16; ++i) {
    const x = 2 + ((shape.width - 5) * i) / 16, y = 2 + ((shape.height - 5) * i) / 16;
    points.push([x, 2], [x, shape.height - 3], [2, y], [shape.width - 3, y]);
  }
  return points;
}

// Upright: the cover's drawn phone is on screen, red in the middle, with no black edge of an empty page.
async function checkTurnCover(page, name) {
  const shown = await display(page, 'turn');
  const icon = await page.evaluate(`(() => { const r = document.querySelector('#turn svg').getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  const png = await page.screenshot(path.join(shots, name + '.png'));
  const [middle, ...edges] = await pixels(page, png, [icon, ...edgePoints(UPRIGHT)]);
  check('upright, ' + name + ' shows "turn your phone"', shown === 'flex' && isRed(middle) && !edges.some(isBlack),
        'cover ' + shown + ', phone ' + middle.join(',') + ', black edge points ' + edges.filter(isBlack).length);
}

// Sideways again: the game's picture, not the cover, reaching every edge.
async function checkGameShown(page, name) {
  const hidden = await display(page, 'turn');
  const png = await page.screenshot(path.join(shots, name + '.png'));
  const edges = await pixels(page, png, edgePoints(SIDEWAYS));
  check('sideways again, ' + name + ' reaches every edge', hidden === 'none' && !edges.some(isBlack),
        'cover ' + hidden + ', black edge points ' + edges.filter(isBlack).length);
}

// The picture's own word, found in the loading picture the cover shows (named by its content) and placed
// as the cover places it (its height the page's, centred), lies under the status, whose patch is opaque.
async function checkOneLoadingWord(page) {
  const seen = await page.evaluate(`(async () => {
    const shown = /url\\("?([^")]+)"?\\)/.exec(getComputedStyle(document.getElementById('cover')).backgroundImage)[1];
    const bitmap = await createImageBitmap(await (await fetch(shown)).blob());
    const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const top = ${PICTURE.wordTop}, rows = ${PICTURE.wordBottom - PICTURE.wordTop};
    const data = g.getImageData(0, top, bitmap.width, rows).data;
    let left = bitmap.width, right = -1, high = rows, low = -1;
    for (let y = 0; y < rows; ++y)
      for (let x = 0; x < bitmap.width; ++x) {
        const i = (y * bitmap.width + x) * 4;
        if (data[i] > 180 && data[i + 1] > 170 && data[i + 2] > 130)
          left = Math.min(left, x), right = Math.max(right, x), high = Math.min(high, y), low = Math.max(low, y);
      }
    const scale = innerHeight / bitmap.height, offset = (innerWidth - bitmap.width * scale) / 2;
    const status = document.getElementById('status');
    const r = status.getBoundingClientRect();
    return { word: right < 0 ? null : { left: offset + left * scale, right: offset + (right + 1) * scale,
                                        top: (top + high) * scale, bottom: (top + low + 1) * scale },
             status: { left: r.left, right: r.right, top: r.top, bottom: r.bottom, text: status.textContent },
             patch: getComputedStyle(status).backgroundColor };
  })()`);
  const { word, status, patch } = seen;
  const covered = word && word.left >= status.left && word.right <= status.right && word.top >= status.top &&
                  word.bottom <= status.bottom;
  check('"' + status.text + '" hides the picture\'s own LOADING...', !!covered && /^rgb\(/.test(patch),
        JSON.stringify(seen));
}

// Nowhere on the page does a right click or a long press open the browser's menu.
async function checkNoContextMenu(page) {
  const open = await page.evaluate(`['cover', 'status', 'fullscreen', 'turn', 'canvas', 'game'].filter((id) =>
    document.getElementById(id).dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true })))`);
  check('no part of the page opens a context menu', open.length === 0, open.join(', '));
}

async function upright(page, name) {
  await turn(page, UPRIGHT);
  return probeUntil(page, (p) => p.background, 5000, name + ' in the background when upright');
}

async function sideways(page, name) {
  await turn(page, SIDEWAYS);
  return probeUntil(page, (p) => !p.background, 5000, name + ' back from the background when sideways');
}

// Launched upright, the page waits for the phone to turn; a tap there starts nothing.
async function launchUpright(page) {
  await turn(page, UPRIGHT);
  await page.send('Page.navigate', { url });
  await page.waitFor("window.gfPage && gfPage.state === 'ready'", 180000, 'the download');
  await checkTurnCover(page, 'phone-upright-start');
  await page.tap(UPRIGHT.width / 2, UPRIGHT.height / 2);
  await sleep(1500);
  const state = await page.evaluate('gfPage.state');
  check('upright, a tap does not start the game', state === 'ready', 'page ' + state);

  await turn(page, SIDEWAYS);
  await page.waitFor("!gfPage.upright && getComputedStyle(document.getElementById('turn')).display === 'none'", 5000,
                     'the cover to go when sideways');
  await page.screenshot(path.join(shots, 'phone-ready.png'));
  await checkOneLoadingWord(page);
  await page.tap(SIDEWAYS.width / 2, SIDEWAYS.height / 2);
  const menu = await probeUntil(page, (p) => p.scene === 'menu' && p.menu && p.menu.layer === MENU_LAYER_MAIN,
                                60000, 'the main menu');
  check('turned sideways, the game starts in the phone\'s shape',
        menu.frameSize[0] === SIDEWAYS.width && menu.frameSize[1] === SIDEWAYS.height,
        'frame ' + menu.frameSize.join('x'));
  check('the game knows it is played by touch alone', menu.touchScreen === true, 'touchScreen ' + menu.touchScreen);
}

// In the menus: upright waits, sideways again shows the same menu, its corner button inside the page.
async function turnInMenus(page) {
  await sleep(1500); // the menu's entrance
  await upright(page, 'the menus');
  await checkTurnCover(page, 'phone-menu-upright');
  const back = await sideways(page, 'the menus');
  await sleep(500);
  await checkGameShown(page, 'phone-menu-sideways');
  const [x, y] = centreOf(back.menu.options, pageMapper(back.view));
  check('turned back in the menus, the menu is there in the frame it started with, its corner button on screen',
        back.scene === 'menu' && back.menu.layer === MENU_LAYER_MAIN && back.frameSize[0] === SIDEWAYS.width &&
        back.frameSize[1] === SIDEWAYS.height && x > 0 && y > 0 && x < SIDEWAYS.width && y < SIDEWAYS.height,
        'frame ' + back.frameSize.join('x') + ', options at ' + x + ',' + y);
}

// The fullscreen button in the menus: fullscreen, and landscape asked for. This browser's lock is replaced
// by one that records and refuses, as most browsers refuse outside an installed app.
async function fullscreen(page) {
  await page.evaluate("window.gfLocks = []; screen.orientation.lock = (o) => (gfLocks.push(o), Promise.reject(new DOMException('refused', 'NotSupportedError')))");
  const button = await page.evaluate(`(() => { const r = document.getElementById('fullscreen').getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  await page.tap(...button);
  const locks = await page.waitFor('document.fullscreenElement && gfLocks.length && gfLocks', 5000, 'fullscreen')
    .catch(() => null);
  const before = await probe(page);
  await sleep(300);
  const after = await probe(page);
  check('the fullscreen button goes fullscreen and asks for landscape; a refusal changes nothing',
        JSON.stringify(locks) === '["landscape"]' && after.frames > before.frames,
        'locks ' + JSON.stringify(locks) + ', frames ' + before.frames + ' -> ' + after.frames);
  await leaveFullscreen(page);
}

// Headless Chromium's emulated phone takes touches at the right of a fullscreen page as it scrolls (and
// says so on the console), which a real phone's fullscreen does not: touches come outside it.
async function leaveFullscreen(page) {
  await page.evaluate('document.exitFullscreen()');
  await page.waitFor('!document.fullscreenElement', 5000, 'fullscreen to end');
}

// The keys, as on a phone with a keyboard: Tab, Enter on PLAY, Enter on stage 1; the tutorial goes with a tap.
async function toStageOne(page) {
  await page.key('Tab', 'Tab', 9);
  await probeUntil(page, (q) => q.menu.focusShown, 3000, 'Tab to show the choice');
  await page.key('Enter', 'Enter', 13);
  await probeUntil(page, (q) => q.menu.layer === MENU_LAYER_SELECT_STAGE, 10000, 'the stage select after Enter');
  await sleep(1000);
  await page.key('Enter', 'Enter', 13);
  await probeUntil(page, (p) => p.scene === 'game' && p.play && p.play.state === PLAYING, 20000, 'stage 1');
  await probeUntil(page, (p) => p.play.tutorial && p.play.tutorialDelay <= 0, 60000, 'the tutorial to take a tap');
  await page.screenshot(path.join(shots, 'phone-tutorial.png'));
  await page.tap(SIDEWAYS.width / 2, SIDEWAYS.height / 2);
  return probeUntil(page, (p) => !p.play.tutorial && !p.play.paused, 10000, 'the tutorial to go with a tap');
}

// In play no button is over the field: a tap in its corner moves the crosshair there.
async function tapInTheCorner(page) {
  const corner = [SIDEWAYS.width - 32, SIDEWAYS.height - 32];
  const onTop = await page.evaluate(`document.elementFromPoint(${corner[0]}, ${corner[1]}).id`);
  const button = await display(page, 'fullscreen');
  await probeUntil(page, (q) => q.play.player.state === PLAYER_IDLE, 5000, 'the player idle');
  await page.tap(...corner);
  const aimed = await probeUntil(page, (q) => {
    const [x, y] = pageMapper(q.view)(q.play.crosshair.x, q.play.crosshair.y);
    return Math.abs(x - corner[0]) < 4 && Math.abs(y - corner[1]) < 4;
  }, 3000, 'the crosshair at the corner').catch(() => null);
  const switched = await page.evaluate('!!document.fullscreenElement');
  check('in play the fullscreen button is gone and a tap in its corner reaches the game',
        button === 'none' && onTop === 'canvas' && !!aimed && !switched,
        'button ' + button + ', on top ' + onTop + ', crosshair there ' + !!aimed + ', fullscreen ' + switched);
}

// F11 in play goes fullscreen; there a hint says P pauses, and P does; Enter on RESUME plays on.
async function pauseInFullscreen(page) {
  await page.key('F11', 'F11', 122);
  await page.waitFor('document.fullscreenElement', 5000, 'F11 to go fullscreen');
  // The hint follows the page's fullscreen event, which may come a moment after the element is set.
  const shownWhen = (display) => `getComputedStyle(document.getElementById('hint')).display === '${display}'`;
  await page.waitFor(shownWhen('block'), 5000, 'the hint').catch(() => null);
  const hint = await page.evaluate(`(() => { const h = document.getElementById('hint');
    return { shown: getComputedStyle(h).display, text: h.textContent, through: getComputedStyle(h).pointerEvents }; })()`);
  await page.key('p', 'KeyP', 80);
  const paused = await probeUntil(page, (q) => q.play.paused, 5000, 'P to pause').catch(() => null);
  await page.waitFor(shownWhen('none'), 5000, 'the hint to go').catch(() => null);
  const hintPaused = await display(page, 'hint');
  check('in fullscreen a hint says P pauses, and P does', hint.shown === 'block' && /P: pause/.test(hint.text) &&
        hint.through === 'none' && !!paused && hintPaused === 'none' && (await page.evaluate('!!document.fullscreenElement')),
        JSON.stringify(hint) + ', paused ' + !!paused + ', hint when paused ' + hintPaused);
  await page.key('Enter', 'Enter', 13);
  await probeUntil(page, (q) => !q.play.paused, 5000, 'Enter on RESUME');
  await leaveFullscreen(page);
}

// Upright in play: paused behind the cover; sideways again, the pause menu waits in the game's own frame.
async function turnInPlay(page) {
  const before = await probe(page);
  const away = await upright(page, 'the game');
  check('turned upright in play, the game pauses', away.play.paused && !before.play.paused,
        'paused ' + before.play.paused + ' -> ' + away.play.paused);
  await checkTurnCover(page, 'phone-play-upright');
  await sleep(500);
  const back = await sideways(page, 'the game');
  await sleep(500);
  await checkGameShown(page, 'phone-play-sideways');
  check('turned back in play, the game waits paused in its frame', back.play.paused &&
        back.frameSize[0] === SIDEWAYS.width && back.frameSize[1] === SIDEWAYS.height &&
        back.play.wave === before.play.wave, 'paused ' + back.play.paused + ', frame ' + back.frameSize.join('x'));
  await page.key('Escape', 'Escape', 27);
  const resumed = await probeUntil(page, (q) => !q.play.paused, 5000, 'Escape to resume').catch(() => null);
  check('Escape resumes after the turn', !!resumed);
}

// A server already on the port: the second says so, names --port and leaves no traceback.
function checkBusyPort() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'gravefield-site-'));
  try {
    fs.writeFileSync(path.join(site, 'index.html'), '');
    const port = new URL(url).port;
    const serve = path.join(__dirname, '..', '..', 'host', 'web', 'serve.py');
    const r = spawnSync('python3', [serve, site, '--port', port], { encoding: 'utf8', timeout: 10000 });
    const said = (r.stdout + r.stderr).trim();
    check('a busy port is said plainly, with --port', r.status === 1 && /already in use/.test(said) &&
          /--port/.test(said) && !/Traceback/.test(said), 'status ' + r.status + ': ' + said);
  } finally {
    fs.rmSync(site, { recursive: true, force: true });
  }
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  checkBusyPort();
  const browser = await launch({ width: 1280, height: 720 });
  let page;
  try {
    page = await browser.newPage();
    await launchUpright(page);
    await checkNoContextMenu(page);
    await turnInMenus(page);
    await fullscreen(page);
    await toStageOne(page);
    await tapInTheCorner(page);
    await pauseInFullscreen(page);
    await turnInPlay(page);
    const missing = (await probe(page)).missingAssets;
    check('every asset was found', missing.length === 0, missing.join(', '));
  } finally {
    if (page) consoleCheck([page]);
    await browser.close();
  }
}

finish(main(), 'phone');
