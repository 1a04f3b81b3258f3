// The web build in headless Chromium, driven as a person would through the DevTools protocol: the page loads
// with its progress bar, a click starts the game, the main menu leads to stage 1 (its music track fetched
// then, alone, and played once it has come), the tutorial goes with a tap, a zombie walks in and is shot at;
// a screenshot shows the stage, the HUD and the zombie where the game says they are. The keys play as on the desktop, by their place on the keyboard; the system arrow is hidden
// in play and shown in the pause menu. The browser window turns 21:9 and the picture reaches its edges. Then
// QUIT from the pause menu, a reload on a 21:9 high-DPI screen, and the store is there as it was flushed:
// HIGHSCORES opens the game's own panel; the keys lead to the next game, which comes without the tutorial,
// and a gamepad plays it. No error may reach the console on the way.
//   node browser_test.js URL SHOTS_DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { launch, sleep } = require('./cdp.js');
const { check, probe, probeUntil, pageMapper, consoleCheck, finish, tracksFetched, trackCheck } = require('./game.js');

const [url, shots] = process.argv.slice(2);
const W = 1280, H = 720; // the desktop's default frame: the menus' places are the desktop tests' places
const PLAY = [980, 245], STAGE_1 = [405, 259], TUTORIAL = [768, 251];
const QUIT = [640, 149]; // in frame pixels, y up
// A 21:9 monitor, and a window of that shape on a screen of twice the pixels (in CSS pixels; in device
// pixels 1920 x 810).
const WIDE = { width: 2560, height: 1080, scale: 1 }, WIDE_HIGH_DPI = { width: 960, height: 405, scale: 2 };
const MENU_LAYER_MAIN = 0, MENU_LAYER_SELECT_STAGE = 1, PANEL_MAIN = 0, PANEL_OPTIONS = 1, PANEL_HIGHSCORES = 4;
const PLAYING = 1, PLAYER_IDLE = 1;

// Frame pixels (y up) to the page's (y down); the frame fills the page here.
const toPage = (x, y) => [Math.round(x), Math.round(H - y)];

const centreOf = (b, map) => map((b.left + b.right) / 2, (b.bottom + b.top) / 2);

// The colours of `points` (page pixels) in a screenshot, and of the same points in the stage's picture as the
// game places it (its left edge at the frame's, its height the frame's), both decoded by the page itself.
async function colours(page, png, points, stageFile) {
  return page.evaluate(`(async () => {
    const decode = async (bytes) => {
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      return bitmap;
    };
    const read = (bitmap, width, height) => {
      const canvas = new OffscreenCanvas(${W}, ${H});
      const g = canvas.getContext('2d');
      g.drawImage(bitmap, 0, 0, width, height);
      const data = g.getImageData(0, 0, ${W}, ${H}).data;
      return ${JSON.stringify(points)}.map(([x, y]) => Array.from(data.slice((y * ${W} + x) * 4, (y * ${W} + x) * 4 + 3)));
    };
    const shot = await decode(Uint8Array.from(atob('${png.toString('base64')}'), (c) => c.charCodeAt(0)));
    const stage = await decode(FS.readFile('${stageFile}'));
    const scale = ${H} / stage.height;
    return { shot: read(shot, shot.width, shot.height), stage: read(stage, stage.width * scale, ${H}) };
  })()`);
}

const difference = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]);

function grid(box, n) {
  const points = [];
  for (let i = 0; i < n; ++i)
    for (let j = 0; j < n; ++j) {
      const x = box.left + ((i + 0.5) * (box.right - box.left)) / n;
      const y = box.bottom + ((j + 0.5) * (box.top - box.bottom)) / n;
      points.push(toPage(x, y));
    }
  return points.filter(([x, y]) => x >= 0 && y >= 0 && x < W && y < H);
}

const inside = (box, [x, y], margin) =>
  box && x >= box.left - margin && x <= box.right + margin && H - y >= box.bottom - margin && H - y <= box.top + margin;

// Share of `points` where the screenshot differs from the bare stage by more than `threshold`.
async function coverage(page, png, points) {
  const c = await colours(page, png, points, '/resources/desktop/graphics/playscreen1.png');
  return c.shot.filter((s, i) => difference(s, c.stage[i]) > 60).length / Math.max(1, points.length);
}

function intersect(a, b) {
  const box = { left: Math.max(a.left, b.left), right: Math.min(a.right, b.right),
                bottom: Math.max(a.bottom, b.bottom), top: Math.min(a.top, b.top) };
  return box.left < box.right && box.bottom < box.top ? box : null;
}

// The progress hash as the game makes it (SQLite's SHA-1 in the page) against node's (OpenSSL's), across the
// 64-byte block boundaries and up to the game's buffer.
async function checkHash(page) {
  const cases = [['', ''], ['abc', ''], ['Stage1Unlocked', 'salt'], ['x'.repeat(55), 'y'], ['x'.repeat(56), ''],
                 ['z'.repeat(63), 'q'], ['0123456789'.repeat(90), 'q7Vd2mKx9RpL4wZt8NcE']];
  const wrong = [];
  for (const [text, salt] of cases) {
    const got = await page.evaluate(`Module.ccall('gf_hash_string', 'string', ['string', 'string'], ` +
                                    `[${JSON.stringify(text)}, ${JSON.stringify(salt)}])`);
    const want = crypto.createHash('sha1').update(text + salt).digest('hex');
    if (got !== want) wrong.push(text.length + '+' + salt.length + ': ' + got + ' != ' + want);
  }
  check('the progress hash is SHA-1', wrong.length === 0, wrong.join('; ') || cases.length + ' texts');
}

async function startGame(page, shotName, size = { width: W, height: H }) {
  await page.send('Page.navigate', { url });
  const started = Date.now();
  await page.waitFor("window.gfPage && gfPage.state === 'ready'", 180000, 'the download and "click to start"');
  const readyMs = Date.now() - started;
  const early = await page.evaluate("Module.SDL2 && Module.SDL2.audioContext ? 'made' : 'none'");
  if (early !== 'none') check('no sound before the click', false, 'audio context ' + early);
  await page.screenshot(path.join(shots, shotName));
  await page.click(size.width / 2, size.height / 2);
  const menu = await probeUntil(page, (p) => p.scene === 'menu' && p.menu && p.menu.layer === MENU_LAYER_MAIN,
                                60000, 'the main menu');
  return { readyMs, menu };
}

async function toStageOne(page, tutorial = true) {
  await sleep(1500); // the menu's entrance
  await page.click(...PLAY);
  await probeUntil(page, (p) => p.menu.layer === MENU_LAYER_SELECT_STAGE, 10000, 'the stage select after PLAY');
  await sleep(1000);
  await page.click(...STAGE_1);
  const game = await probeUntil(page, (p) => p.scene === 'game' && p.play && p.play.state === PLAYING, 20000,
                                'stage 1 after its button');
  if (tutorial) check('the main menu leads to stage 1', game.play.stage === 0, 'stage ' + game.play.stage);
  // A first game comes with its tutorial (soon, in game time: later by the clock on a slow machine).
  if (tutorial && (await probeUntil(page, (p) => p.play.tutorial, 30000, 'the tutorial').catch(() => null))) {
    // It stays a while (game time: slower than the clock on a slow machine) before a tap takes it away.
    await probeUntil(page, (p) => p.play.tutorialDelay <= 0, 60000, 'the tutorial to take a tap');
    await page.tap(...TUTORIAL); // a touch, as a phone would
    await probeUntil(page, (p) => !p.play.tutorial && !p.play.paused, 10000, 'the tutorial to go with a tap');
  }
}

async function zombieInView(page) {
  // Walking (state 1), mostly on the screen and clear of the shotgunner; soon, for thrown ones come too.
  const onScreen = (z) => z.state === 1 && z.box && z.box.left > 350 && z.box.left < W - 160 && z.box.bottom >= 0 && z.box.top <= H;
  return probeUntil(page, (p) => p.play.zombies.some(onScreen), 45000, 'a zombie on the field').then((p) => ({
    p, zombie: p.play.zombies.find(onScreen) }));
}

async function checkPicture(page) {
  await sleep(2000); // the wave's banner leaves the middle
  const seen = await zombieInView(page);
  const png = await page.screenshot(path.join(shots, 'stage1.png'));
  const after = await probe(page);
  const zombieAfter = after.play.zombies.find((z) => z.x === seen.zombie.x || Math.abs(z.x - seen.zombie.x) < 60);
  const hud = [after.play.pauseButton, after.play.grenadeIcon];

  // The stage: where nothing stands, the picture is the stage's own.
  const field = [];
  for (let x = 380; x < W - 20; x += 45)
    for (let y = 140; y < 560; y += 40) {
      const point = [x, y];
      if (!after.play.zombies.some((z) => inside(z.box, point, 40)) && !hud.some((b) => inside(b, point, 20)))
        field.push(point);
    }
  const c = await colours(page, png, field, '/resources/desktop/graphics/playscreen1.png');
  const same = c.shot.filter((s, i) => difference(s, c.stage[i]) <= 45).length / field.length;
  check('the stage picture fills the field', field.length > 30 && same >= 0.7,
        Math.round(same * 100) + '% of ' + field.length + ' field points as in playscreen1');

  for (const [name, box] of [['pause button', after.play.pauseButton], ['grenade icon', after.play.grenadeIcon]]) {
    const share = box ? await coverage(page, png, grid(box, 7)) : 0;
    check('the HUD shows its ' + name, share >= 0.3, Math.round(share * 100) + '% of its box drawn over the stage');
  }
  // The middle half across, where the body is, over the time the screenshot took.
  const both = zombieAfter && intersect(seen.zombie.box, zombieAfter.box);
  const quarter = both && (both.right - both.left) / 4;
  const box = both && { ...both, left: both.left + quarter, right: both.right - quarter };
  // Its box is the frame's untrimmed size: the figure covers a part of it, the bare stage none.
  const share = box ? await coverage(page, png, grid(box, 12)) : 0;
  check('a zombie is drawn where the game has it', share >= 0.1,
        Math.round(share * 100) + '% of its box drawn over the stage');
  return after;
}

async function fire(page) {
  const { p, zombie } = await zombieInView(page);
  const shells = p.play.player.shells;
  const shotsFired = (q) => Object.entries(q.played || {}).filter(([k]) => /shotgun_shot/.test(k)).reduce((n, [, v]) => n + v, 0);
  const fired = shotsFired(p);
  const [x, y] = toPage((zombie.box.left + zombie.box.right) / 2, (zombie.box.bottom + zombie.box.top) / 2);
  await page.click(x, y);
  const after = await probeUntil(page, (q) => shotsFired(q) > fired, 5000, 'the shot');
  check('a click fires the shotgun', after.play.player.shells === shells - 1,
        'shells ' + shells + ' -> ' + after.play.player.shells + ', score ' + after.play.score);
  await sleep(400);
  await page.screenshot(path.join(shots, 'fired.png'));
  // The gun reloads once the shot's pump is over (game time: slower than the clock on a slow machine).
  await probeUntil(page, (q) => q.play.player.state === PLAYER_IDLE, 5000, 'the pump after the shot');
  await page.click(640, 400, 'right');
  const reloaded = await probeUntil(page, (q) => q.play.player.shells > after.play.player.shells, 5000,
                                    'shells after the right button').catch(() => null);
  check('the right button reloads', !!reloaded, reloaded ? 'shells ' + reloaded.play.player.shells : '');
}

// Another tab in front: the game pauses in its pause menu; back, it waits there for the player.
async function switchTabs(browser, page) {
  const other = await browser.newPage();
  await browser.connection.send('Target.activateTarget', { targetId: other.targetId });
  const hidden = await page.waitFor("document.visibilityState === 'hidden'", 5000, 'the page to be hidden')
    .catch(() => false);
  const paused = hidden && (await probeUntil(page, (q) => q.play.paused, 5000, 'the pause').catch(() => null));
  await browser.connection.send('Target.activateTarget', { targetId: page.targetId });
  await browser.connection.send('Target.closeTarget', { targetId: other.targetId });
  await page.waitFor("document.visibilityState === 'visible'", 5000, 'the page to be shown again');
  await sleep(500);
  const back = await probe(page);
  check('another tab pauses the game', !!paused && back.play.paused,
        hidden ? 'paused ' + !!paused + ', still paused when back ' + back.play.paused : 'the page was never hidden');
  await page.key('Escape', 'Escape', 27);
  const resumed = await probeUntil(page, (q) => !q.play.paused, 5000, 'Escape to resume').catch(() => null);
  check('Escape resumes from the pause menu', !!resumed);
}

// MORE GAMES in the options opens its link in a new tab. The page's window.open is replaced first, so no
// tab goes anywhere: this machine talks to nobody.
async function moreGames(page) {
  await page.evaluate("window.open = (u, target, features) => { window.gfOpened = [u, target, features]; return null; }");
  await sleep(1500); // the menu's entrance
  const shown = await probe(page);
  await page.click(...centreOf(shown.menu.options, pageMapper(shown.view)));
  const options = await probeUntil(page, (p) => p.menu.panel === PANEL_OPTIONS && p.menu.moreGames, 5000,
                                   'the options');
  await sleep(800);
  await page.click(...centreOf(options.menu.moreGames, pageMapper(options.view)));
  const opened = await page.waitFor('window.gfOpened', 5000, 'a link to open').catch(() => null);
  check('MORE GAMES opens its link in a new tab', !!opened && /^https:\/\//.test(opened[0]) && opened[1] === '_blank',
        JSON.stringify(opened));
  await page.key('Escape', 'Escape', 27);
  await probeUntil(page, (p) => p.menu.panel === PANEL_MAIN, 5000, 'Escape back to the main menu');
}

// HIGHSCORES in the options opens the game's own panel (the browser's game services have no views of their
// own) with the services' record of it; Escape goes back to the options and on to the main menu.
async function highscores(page) {
  await sleep(800);
  const shown = await probeUntil(page, (p) => p.menu.panel === PANEL_MAIN, 5000, 'the main menu');
  await page.click(...centreOf(shown.menu.options, pageMapper(shown.view)));
  const options = await probeUntil(page, (p) => p.menu.panel === PANEL_OPTIONS && p.menu.highscores, 5000,
                                   'the options with HIGHSCORES');
  await sleep(800);
  await page.click(...centreOf(options.menu.highscores, pageMapper(options.view)));
  const panel = await probeUntil(page, (p) => p.menu.panel === PANEL_HIGHSCORES, 5000, 'the high scores')
    .catch(() => null);
  check('HIGHSCORES opens the game\'s own panel', !!panel && panel.gameServices.viewsShown.includes('leaderboards'),
        panel ? JSON.stringify(panel.gameServices) : 'still on panel ' + (await probe(page)).menu.panel);
  await page.screenshot(path.join(shots, 'highscores.png'));
  await page.key('Escape', 'Escape', 27);
  const back = await probeUntil(page, (p) => p.menu.panel === PANEL_OPTIONS, 5000, 'Escape').catch(() => null);
  check('Escape closes the high scores, back to the options', !!back);
  await page.key('Escape', 'Escape', 27);
  await probeUntil(page, (p) => p.menu.panel === PANEL_MAIN, 5000, 'Escape back to the main menu');
}

const cursorStyle = (page) => page.evaluate("getComputedStyle(document.getElementById('canvas')).cursor");

// Keys by their place, as on the desktop. The one pressed for R is where a Dvorak layout has its "p": the
// place reloads, and the letter does not pause. P pauses with the system arrow over the pause menu, the
// arrows walk it and Enter presses RESUME; M switches the music off (kept to the reload), S the sounds
// off and on.
async function playKeys(page) {
  const running = await probe(page);
  const hidden = await cursorStyle(page);
  check('the system arrow is hidden in play', !running.cursor.visible && hidden === 'none',
        'cursor ' + hidden + ', crosshair shown ' + running.play.crosshair.visible);
  await page.click(640, 300); // a shot into the sky
  const fired = await probeUntil(page, (q) => q.play.player.shells < running.play.player.shells, 5000, 'the shot');
  await probeUntil(page, (q) => q.play.player.state === PLAYER_IDLE, 5000, 'the pump after the shot');
  await page.key('p', 'KeyR', 80);
  const reloaded = await probeUntil(page, (q) => q.play.player.shells > fired.play.player.shells, 5000,
                                    'shells after R').catch(() => null);
  check('R reloads, by its place on the keyboard', !!reloaded && !reloaded.play.paused,
        reloaded ? 'shells ' + fired.play.player.shells + ' -> ' + reloaded.play.player.shells : 'no shells back');

  await page.key('p', 'KeyP', 80);
  const paused = await probeUntil(page, (q) => q.play.paused && q.cursor.visible, 5000, 'P to pause').catch(() => null);
  const arrow = await cursorStyle(page);
  check('P pauses, with the system arrow over the pause menu', !!paused && paused.cursor.visible && arrow === 'default',
        'paused ' + !!paused + ', cursor ' + arrow);
  const first = (await probe(page)).play.pauseFocus;
  await page.key('ArrowDown', 'ArrowDown', 40);
  const down = await probeUntil(page, (q) => q.play.pauseFocus !== first, 3000, 'Down to walk').catch(() => null);
  await page.key('ArrowUp', 'ArrowUp', 38);
  const up = await probeUntil(page, (q) => q.play.pauseFocus === first, 3000, 'Up to walk back').catch(() => null);
  await page.key('Enter', 'Enter', 13);
  const resumed = await probeUntil(page, (q) => !q.play.paused && !q.cursor.visible, 5000, 'Enter on RESUME')
    .catch(() => null);
  const again = await cursorStyle(page);
  check('the arrows walk the pause menu and Enter presses RESUME', !!down && !!up && !!resumed && again === 'none',
        'focus ' + first + ' -> ' + (down && down.play.pauseFocus) + ' -> ' + (up && up.play.pauseFocus) +
        ', resumed ' + !!resumed + ', cursor ' + again);

  await page.key('s', 'KeyS', 83);
  const silent = await probeUntil(page, (q) => q.store.SoundsOn === 'false', 3000, 'S').catch(() => null);
  await page.key('s', 'KeyS', 83);
  const loud = await probeUntil(page, (q) => q.store.SoundsOn === 'true', 3000, 'S again').catch(() => null);
  await page.key('m', 'KeyM', 77);
  const quiet = await probeUntil(page, (q) => q.store.MusicOn === 'false' && !q.music, 3000, 'M').catch(() => null);
  check('S switches the sounds off and on, M the music off', !!silent && !!loud && !!quiet,
        'SoundsOn ' + !!silent + '/' + !!loud + ', music off ' + !!quiet);
}

// Pixels along each edge, two in from it, that are the pure black of an empty output (as the desktop's
// screen shape tests look).
async function blackEdges(page, png) {
  return page.evaluate(`(async () => {
    const bytes = Uint8Array.from(atob('${png.toString('base64')}'), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const w = bitmap.width, h = bitmap.height;
    const g = new OffscreenCanvas(w, h).getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const data = g.getImageData(0, 0, w, h).data;
    const black = [];
    const at = (x, y) => { const i = (y * w + x) * 4; if (!data[i] && !data[i + 1] && !data[i + 2]) black.push(x + ',' + y); };
    for (let i = 0; i <= 32; ++i) {
      const x = Math.min(w - 3, 2 + Math.floor((i * (w - 4)) / 32)), y = Math.min(h - 3, 2 + Math.floor((i * (h - 4)) / 32));
      at(x, 2), at(x, h - 3), at(2, y), at(w - 3, y);
    }
    return { width: w, height: h, black };
  })()`);
}

async function checkEdges(page, name, size) {
  const png = await page.screenshot(path.join(shots, name + '.png'));
  const edges = await blackEdges(page, png);
  const want = [size.width * size.scale, size.height * size.scale];
  check('the picture reaches every edge of ' + name, edges.width === want[0] && edges.height === want[1] &&
        edges.black.length === 0, edges.width + 'x' + edges.height + (edges.black.length ? ', ' +
        edges.black.length + ' black edge pixels, the first at ' + edges.black[0] : ''));
}

// The browser window turns 21:9 in a game: the output follows, the frame stays as launched, and the field
// shows more of the stage rather than black bars.
async function widen(page) {
  await page.viewport(WIDE.width, WIDE.height, WIDE.scale);
  const p = await probeUntil(page, (q) => q.view.output.width === WIDE.width, 5000, 'the wider output')
    .catch(() => null);
  check('a wider window widens the output, not the frame', !!p && p.view.frame.width === W && p.view.frame.height === H &&
        p.view.output.height === WIDE.height, p ? JSON.stringify(p.view) : 'the output stayed');
  await sleep(500);
  await checkEdges(page, 'stage1-21x9', WIDE);
}

// A page launched at a 21:9 shape on a high-DPI screen: the frame is that shape in CSS pixels and the
// canvas has every device pixel.
async function checkHighDpi(page) {
  const p = await probe(page);
  const canvas = await page.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]");
  const size = WIDE_HIGH_DPI;
  check('on a high-DPI screen the game draws every device pixel',
        p.view.frame.width === size.width && p.view.frame.height === size.height &&
        canvas[0] === size.width * size.scale && canvas[1] === size.height * size.scale &&
        p.view.output.width === canvas[0] && p.view.output.height === canvas[1],
        'frame ' + p.view.frame.width + 'x' + p.view.frame.height + ', canvas ' + canvas.join('x') + ', output ' +
        p.view.output.width + 'x' + p.view.output.height);
}

// From the main menu to stage 1 with the keys alone: Tab shows the choice (on PLAY), Right and Left walk to
// the options' cog and back, Enter presses PLAY and then stage 1, chosen at once.
async function keysToStageOne(page) {
  await page.key('Tab', 'Tab', 9);
  const shown = await probeUntil(page, (q) => q.menu.focusShown, 3000, 'Tab to show the choice').catch(() => null);
  await page.key('ArrowRight', 'ArrowRight', 39);
  const right = await probeUntil(page, (q) => shown && q.menu.focus !== shown.menu.focus, 3000, 'Right to walk')
    .catch(() => null);
  await page.key('ArrowLeft', 'ArrowLeft', 37);
  const left = await probeUntil(page, (q) => q.menu.focus === 0, 3000, 'Left back to PLAY').catch(() => null);
  check('Tab shows the choice and the arrows walk the main menu', !!shown && !!right && !!left,
        shown ? 'focus ' + shown.menu.focus + ' -> ' + (right && right.menu.focus) + ' -> ' + (left && left.menu.focus)
              : 'not shown');
  await page.key('Enter', 'Enter', 13);
  await probeUntil(page, (q) => q.menu.layer === MENU_LAYER_SELECT_STAGE, 10000, 'the stage select after Enter');
  await sleep(1000);
  await page.key('Enter', 'Enter', 13);
  const game = await probeUntil(page, (p) => p.scene === 'game' && p.play && p.play.state === PLAYING, 20000,
                                'stage 1 after Enter');
  check('Enter leads through the menus to stage 1', game.play.stage === 0, 'stage ' + game.play.stage);
}

// A pad in the browser's Gamepad API, as Chromium gives one with the standard layout: plugged in, its
// buttons and sticks moved by the test. Only the page's navigator.getGamepads is replaced.
const FAKE_PAD = `(() => {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = { id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
                timestamp: performance.now(), axes: [0, 0, 0, 0], buttons };
  Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: () => [pad] });
  window.gfPad = {
    button(i, down) { buttons[i] = { pressed: down, touched: down, value: down ? 1 : 0 }; pad.timestamp = performance.now(); },
    axis(i, value) { pad.axes[i] = value; pad.timestamp = performance.now(); },
  };
  const plugged = new Event('gamepadconnected');
  plugged.gamepad = pad;
  window.dispatchEvent(plugged);
  return true;
})()`;
const PAD_B = 1, PAD_START = 9;

// Held until the game has seen it: the page samples the pad once a frame, as browsers do.
async function padButton(page, button, seen, what) {
  await page.evaluate(`gfPad.button(${button}, true)`);
  const p = await probeUntil(page, seen, 5000, what).catch(() => null);
  await page.evaluate(`gfPad.button(${button}, false)`);
  return p;
}

// Start pauses and B resumes; the left stick moves the crosshair.
async function gamepad(page) {
  await page.evaluate(FAKE_PAD);
  const plugged = await probeUntil(page, (q) => q.gamepads === 1, 3000, 'the pad').catch(() => null);
  check('a gamepad plugged in is opened as a game controller', !!plugged, plugged ? '' : 'no controller');
  const paused = await padButton(page, PAD_START, (q) => q.play.paused, 'Start to pause');
  const resumed = paused && (await padButton(page, PAD_B, (q) => !q.play.paused, 'B to resume'));
  check('the pad\'s Start pauses and B resumes', !!paused && !!resumed, 'paused ' + !!paused + ', resumed ' + !!resumed);
  const before = (await probe(page)).play.crosshair;
  await page.evaluate('gfPad.axis(0, 1)');
  const moved = await probeUntil(page, (q) => q.play.crosshair.x > before.x + 50, 3000, 'the crosshair to move')
    .catch(() => null);
  await page.evaluate('gfPad.axis(0, 0)');
  check('the left stick moves the crosshair', !!moved && moved.play.crosshair.visible,
        'x ' + Math.round(before.x) + ' -> ' + (moved ? Math.round(moved.play.crosshair.x) : 'unmoved'));
}

// Through the letterbox of whatever shape the page has: the pause button, then QUIT.
async function quitToMenu(page) {
  const p = await probe(page);
  await page.click(...centreOf(p.play.pauseButton, pageMapper(p.view)));
  const paused = await probeUntil(page, (q) => q.play.paused, 5000, 'the pause menu after its button');
  await sleep(800);
  await page.click(...pageMapper(paused.view)(...QUIT));
  await probeUntil(page, (q) => q.scene === 'menu', 10000, 'the main menu after QUIT');
  const synced = await page.waitFor(
    "Module.gfSync.requested > 0 && Module.gfSync.saved === Module.gfSync.requested && !Module.gfSync.running" +
    " && Module.gfSync.failed === 0 && JSON.stringify(Module.gfSync)", 10000, 'the store synced to IndexedDB');
  return { store: (await probe(page)).store, synced: JSON.parse(synced) };
}

async function main() {
  const began = Date.now();
  fs.mkdirSync(shots, { recursive: true });
  const browser = await launch({ width: W, height: H });
  let page;
  try {
    page = await browser.newPage();
    const first = await startGame(page, 'start.png');
    const clock = { frames: first.menu.frames, at: Date.now() };
    console.log('web: the page was ready to start ' + first.readyMs + ' ms after it was opened');
    check('a click starts the game at its main menu', first.menu.frameSize[0] === W && first.menu.frameSize[1] === H,
          'frame ' + first.menu.frameSize.join('x'));
    // The click that started the game made the sound's context, so the browser lets it play.
    const sound = await page.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");
    check('the click starts the sound', sound === 'running', 'audio context ' + sound);
    check('the music plays from the start', /music_menu/.test(first.menu.music), first.menu.music);
    await checkHash(page);
    const early = await tracksFetched(page);
    check('the menu fetches no game music', early.length === 0, JSON.stringify(early));
    await toStageOne(page);
    await trackCheck(page, check);
    await checkPicture(page);
    await fire(page);
    await playKeys(page);
    await switchTabs(browser, page);
    const played = await probe(page);
    console.log('web: ' + Math.round(((played.frames - clock.frames) * 1000) / (Date.now() - clock.at)) +
                ' frames a second in this browser');
    await widen(page);
    const before = await quitToMenu(page);
    check('QUIT saves the game and the save reaches IndexedDB', Object.keys(before.store).length > 5,
          Object.keys(before.store).length + ' keys, syncs ' + JSON.stringify(before.synced));

    await page.viewport(WIDE_HIGH_DPI.width, WIDE_HIGH_DPI.height, WIDE_HIGH_DPI.scale);
    const again = await startGame(page, 'reloaded.png', WIDE_HIGH_DPI);
    const store = (await probe(page)).store;
    const lost = Object.keys(before.store).filter((k) => store[k] !== before.store[k]);
    check('the store survives a reload', lost.length === 0, lost.length ? 'changed: ' + lost.join(', ') : '');
    check('the music stays off after the reload, as M left it', store.MusicOn === 'false' && !again.menu.music,
          'MusicOn ' + store.MusicOn + ', music ' + JSON.stringify(again.menu.music));
    await page.key('m', 'KeyM', 77);
    const music = await probeUntil(page, (q) => /music_menu/.test(q.music), 3000, 'M for the music').catch(() => null);
    check('M switches the music on again', !!music && music.store.MusicOn === 'true', music ? music.music : '');
    await checkHighDpi(page);
    await moreGames(page);
    await highscores(page);
    // What it means to a player: the tutorial, done once, stays done.
    await keysToStageOne(page);
    await sleep(1000); // a tutorial would be there from the game's start
    const replay = await probe(page);
    check('the next game starts without the tutorial', !replay.play.tutorial && !replay.play.paused,
          'tutorial ' + replay.play.tutorial + ', TutorialDone ' + store.TutorialDone);
    await gamepad(page);
    await checkEdges(page, 'reloaded-game', WIDE_HIGH_DPI);
    const missing = replay.missingAssets;
    check('every asset was found', missing.length === 0, missing.join(', '));
    const amiss = replay.platformMethodsAmiss;
    check('the page serves the platform methods the table gives the web', amiss && amiss.length === 0,
          JSON.stringify(amiss));
  } finally {
    if (page) consoleCheck([page]);
    await browser.close();
    console.log('web: the browser part took ' + Math.round((Date.now() - began) / 1000) + ' s');
  }
}

finish(main(), 'web');
