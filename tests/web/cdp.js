// Headless Chromium driven through the DevTools protocol, with Debian's chromium and node-ws: a page to
// navigate, evaluate in, click and tap on, and take screenshots of; everything the page logs is kept.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const WebSocket = require('ws');

class Connection {
  constructor(ws) {
    this.ws = ws;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    ws.on('message', (data) => {
      const message = JSON.parse(data);
      if (message.id && this.pending.has(message.id)) {
        const { resolve, reject, method } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) reject(new Error(method + ': ' + message.error.message));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message);
      }
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.ws.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  close() {
    this.ws.close();
  }
}

class Page {
  constructor(connection, sessionId) {
    this.connection = connection;
    this.sessionId = sessionId;
    this.console = []; // {level, text}
    connection.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
        this.console.push({ level: m.params.type, text });
      } else if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        this.console.push({ level: 'exception', text: (d.exception && d.exception.description) || d.text });
      } else if (m.method === 'Log.entryAdded') {
        this.console.push({ level: m.params.entry.level, text: m.params.entry.text, source: m.params.entry.source });
      }
    });
  }

  send(method, params) {
    return this.connection.send(method, params, this.sessionId);
  }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error('in the page: ' + (r.exceptionDetails.exception || {}).description);
    return r.result.value;
  }

  // Polls `expression` until it is truthy; its value, or an error naming `what` after `timeoutMs`.
  async waitFor(expression, timeoutMs, what) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression).catch(() => undefined);
      if (value) return value;
      if (Date.now() > end) throw new Error('timed out after ' + timeoutMs / 1000 + ' s waiting for ' + what);
      await sleep(100);
    }
  }

  async waitForConsole(pattern, timeoutMs, what) {
    const end = Date.now() + timeoutMs;
    while (!this.console.some((c) => pattern.test(c.text))) {
      if (Date.now() > end) throw new Error('timed out after ' + timeoutMs / 1000 + ' s waiting for ' + what);
      await sleep(50);
    }
    return this.console.find((c) => pattern.test(c.text)).text;
  }

  async click(x, y, button = 'left') {
    const base = { x, y, button, clickCount: 1 };
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await this.send('Input.dispatchMouseEvent', { ...base, type: 'mousePressed' });
    await sleep(30);
    await this.send('Input.dispatchMouseEvent', { ...base, type: 'mouseReleased' });
  }

  async key(key, code, keyCode) {
    const base = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    await this.send('Input.dispatchKeyEvent', { ...base, type: 'rawKeyDown' });
    await sleep(30);
    await this.send('Input.dispatchKeyEvent', { ...base, type: 'keyUp' });
  }

  // The page's size in CSS pixels and its device pixels to each (the screen's high-DPI factor).
  viewport(width, height, scale = 1) {
    return this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: false });
  }

  // A phone's screen in CSS pixels, `scale` device pixels to each, held as `orientation` says
  // ('landscapePrimary', 'portraitPrimary'), played by touch.
  async phone(width, height, orientation, scale = 3) {
    const angle = orientation.startsWith('landscape') ? 90 : 0;
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true,
                                                            screenOrientation: { type: orientation, angle } });
  }

  async tap(x, y) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
    await sleep(30);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // The page as shown, as PNG bytes (also written to `file` when given).
  async screenshot(file) {
    const r = await this.send('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(r.data, 'base64');
    if (file) fs.writeFileSync(file, png);
    return png;
  }
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Starts Chromium headless with a fresh profile; resolves to {connection, newPage(), close()}.
async function launch({ width, height }) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gravefield-chromium-'));
  const args = [
    '--headless=new', '--no-first-run', '--no-default-browser-check', '--disable-gpu-sandbox',
    // WebGL in software: there is no GPU here.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--remote-debugging-port=0', '--user-data-dir=' + profile, '--window-size=' + width + ',' + height,
    'about:blank',
  ];
  // Chromium refuses its sandbox to root, which is who CI is.
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  const chrome = spawn('chromium', args, { stdio: ['ignore', 'ignore', 'pipe'] });
  const endpoint = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('chromium did not start:\n' + text)), 30000);
    chrome.stderr.on('data', (chunk) => {
      text += chunk;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
    chrome.on('exit', (code) => reject(new Error('chromium exited (' + code + '):\n' + text)));
  });
  const ws = new WebSocket(endpoint, { perMessageDeflate: false, maxPayload: 256 * 1024 * 1024 });
  await new Promise((resolve, reject) => {
    ws.on('open', resolve);
    ws.on('error', reject);
  });
  const connection = new Connection(ws);
  return {
    connection,
    async newPage() {
      const { targetId } = await connection.send('Target.createTarget', { url: 'about:blank' });
      const { sessionId } = await connection.send('Target.attachToTarget', { targetId, flatten: true });
      const page = new Page(connection, sessionId);
      page.targetId = targetId;
      await page.send('Runtime.enable');
      await page.send('Log.enable');
      await page.send('Page.enable');
      await page.viewport(width, height);
      return page;
    },
    async close() {
      try {
        await connection.send('Browser.close');
      } catch (e) {
        chrome.kill();
      }
      connection.close();
      await new Promise((resolve) => (chrome.exitCode !== null ? resolve() : chrome.on('exit', resolve)));
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

module.exports = { launch, sleep };
