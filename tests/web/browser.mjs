// A headless Chromium driven through its DevTools protocol over a pipe (no WebSocket, no
// npm package): enough for the web tests to open pages, listen to their console, touch
// them, run script in them and take screenshots.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// Chromium on PATH or where TB_CHROMIUM says.
export function findChromium() {
  if (process.env.TB_CHROMIUM) return process.env.TB_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  return null;
}

export class Browser {
  static async launch({width = 960, height = 640} = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tb-chromium-'));
    const args = [
      '--headless', '--remote-debugging-pipe', '--no-first-run', '--no-default-browser-check',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-extensions', '--disable-features=Translate,MediaRouter', '--mute-audio',
      '--disable-breakpad', '--disable-crash-reporter',
      '--autoplay-policy=no-user-gesture-required', '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', `--window-size=${width},${height}`,
      `--user-data-dir=${profile}`, 'about:blank',
    ];
    // Chromium will not start as root with its sandbox; users' runs keep it.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const chromium = findChromium();
    if (!chromium) throw new Error('no chromium on PATH (scripts/install-deps installs it)');
    const child = spawn(chromium, args, {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    process.once('exit', () => child.kill('SIGKILL'));
    let log = '';
    child.stderr.on('data', (d) => { log = (log + d).slice(-20000); });
    const b = new Browser(child, profile, () => log);
    return b;
  }

  constructor(child, profile, log) {
    this.child = child;
    this.profile = profile;
    this.log = log;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let buffer = '';
    child.stdio[4].on('data', (chunk) => {
      buffer += chunk.toString();
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        this.receive(message);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
  }

  receive(m) {
    if (m.id && this.waiting.has(m.id)) {
      const {resolve, reject, method} = this.waiting.get(m.id);
      this.waiting.delete(m.id);
      if (m.error) reject(new Error(`${method}: ${m.error.message}`));
      else resolve(m.result);
      return;
    }
    for (const l of this.listeners) l(m);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, {resolve, reject, method});
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  async newPage({width = 960, height = 640, scale = 1, touch = false} = {}) {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, sessionId, targetId);
    this.listeners.push((m) => { if (m.sessionId === sessionId) page.receive(m); });
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride',
                    {width, height, deviceScaleFactor: scale, mobile: touch});
    if (touch) await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 2000))]);
    } catch (e) { /* already gone */ }
    this.child.kill('SIGKILL');
    await this.exited;
    // Chromium's helpers may still be letting go of the profile.
    for (let i = 0; i < 20; ++i) {
      try {
        fs.rmSync(this.profile, {recursive: true, force: true});
        return;
      } catch (e) {
        await new Promise((r) => setTimeout(r, 100));
      }
    }
  }
}

export class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];  // {type, text}
    this.errors = [];   // uncaught exceptions and console errors
    this.consoleWaiters = [];
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  receive(m) {
    if (m.method === 'Runtime.consoleAPICalled') {
      const text = m.params.args.map((a) => a.value !== undefined ? String(a.value) : (a.description || '')).join(' ');
      const entry = {type: m.params.type, text};
      this.console.push(entry);
      if (m.params.type === 'error') this.errors.push(text);
      this.consoleWaiters = this.consoleWaiters.filter((w) => !w(entry));
    } else if (m.method === 'Runtime.exceptionThrown') {
      const d = m.params.exceptionDetails;
      this.errors.push(`uncaught: ${d.exception ? d.exception.description : d.text}`);
    } else if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') {
      this.errors.push(`browser: ${m.params.entry.text}${m.params.entry.url ? ` (${m.params.entry.url})` : ''}`);
    }
  }

  // Resolves with the first console line (from now on) for which test(text) is true.
  waitForConsole(test, timeoutMs = 60000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no such console line within ${timeoutMs} ms`)), timeoutMs);
      this.consoleWaiters.push((entry) => {
        if (!test(entry.text)) return false;
        clearTimeout(timer);
        resolve(entry.text);
        return true;
      });
    });
  }

  async goto(url) {
    await this.send('Log.enable');
    await this.send('Page.navigate', {url});
  }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (r.exceptionDetails) throw new Error(`evaluate: ${r.exceptionDetails.text} ${expression}`);
    return r.result.value;
  }

  async waitFor(expression, timeoutMs = 60000, everyMs = 100) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const v = await this.evaluate(expression);
      if (v) return v;
      if (Date.now() > end) throw new Error(`timed out waiting for ${expression}`);
      await new Promise((r) => setTimeout(r, everyMs));
    }
  }

  // One finger (id) down, moved or up at (x, y) CSS pixels of the page.
  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', {type, touchPoints: points.map((p) => ({x: p.x, y: p.y, id: p.id || 0}))});
  }

  async tap(x, y) {
    await this.touch('touchStart', [{x, y}]);
    await new Promise((r) => setTimeout(r, 80));
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  async key(key, code) {
    await this.send('Input.dispatchKeyEvent', {type: 'keyDown', key, code, windowsVirtualKeyCode: key === 'Escape' ? 27 : 0});
    await this.send('Input.dispatchKeyEvent', {type: 'keyUp', key, code, windowsVirtualKeyCode: key === 'Escape' ? 27 : 0});
  }

  async screenshot() {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }
}
