// What every web test stands on: the built page served with the sample promotion server, the
// desktop game for comparisons, and a headless Chromium.
import {spawn, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageDir = path.join(root, 'build-web/page');
export const desktopGame = path.join(root, 'build/app/tumbleberry');
export const promoServer = path.join(root, 'build/tools/promo-server/promo-server');

// Starts tools/web-pack/serve.mjs on a free port, with the sample promotion server or
// (promo: false) with none, as the desktop's autoplay plays; resolves with {url, promoUrl, stop}.
export function servePage({promo = true} = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(root, 'tools/web-pack/serve.mjs'),
                                           '--root', pageDir, ...(promo ? ['--promo-server', promoServer] : [])],
                        {stdio: ['ignore', 'pipe', 'inherit']});
    // A test run that ends early still stops the server (which stops the promotion server).
    process.once('exit', () => child.kill('SIGTERM'));
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /the game is at (\S+)( \(promotion server (\S+)\))?\n/.exec(out);
      if (m) {
        resolve({url: m[1], promoUrl: m[3] || '', stop: () => child.kill('SIGTERM')});
      }
    });
    child.on('exit', (code) => reject(new Error(`serve.mjs ended (${code}): ${out}`)));
  });
}

// The desktop game headless with these options; its trace (events as text lines) with the
// writable folder's path written as the page's (/data), and its screenshots folder.
export function runDesktop(options, promoUrl) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tb-desktop-'));
  const data = path.join(work, 'data');
  const shots = path.join(work, 'shots');
  const trace = path.join(work, 'trace.jsonl');
  const r = spawnSync(desktopGame, ['--headless', '--data-dir', data, '--trace', trace,
                                    '--screenshots', shots, ...(promoUrl ? ['--promo-url', promoUrl] : []),
                                    ...options],
                      {encoding: 'utf8', timeout: 600000});
  const lines = fs.existsSync(trace) ? fs.readFileSync(trace, 'utf8').split('\n').filter(Boolean) : [];
  return {
    status: r.status, stderr: r.stderr, shots,
    trace: lines.map((l) => l.split(`${data}/`).join('/data/')),
    cleanup: () => fs.rmSync(work, {recursive: true, force: true}),
  };
}

// The trace lines a page printed (TRACE ...), in order.
export function pageTrace(page) {
  return page.console.filter((c) => c.text.startsWith('TRACE ')).map((c) => c.text.slice(6));
}

// Resolves with the status of a scripted run once the page says it ended.
export async function scriptEnd(page, timeoutMs) {
  const line = await page.waitForConsole((t) => t.startsWith('tumbleberry: exit '), timeoutMs);
  return Number(line.slice('tumbleberry: exit '.length));
}

export function sceneReady(page, name, timeoutMs = 30000) {
  return page.waitForConsole((t) => t.startsWith('TRACE ') && t.includes('"kind":"scene"') &&
                                    t.includes(`"name":"${name}"`) && t.includes('"ready"'),
                             timeoutMs);
}

// The main menu's panel brings the sample server's full-screen promotion in over the menu
// once the packs are in; the back key (Escape) sends it out, as a player would.
export async function sendPromotionOut(page) {
  const came = (t) => t.includes('"file":"mainAd.csb"') && t.includes('"clip":"adIncoming"');
  if (!page.console.some((c) => came(c.text))) await page.waitForConsole(came, 15000);
  await new Promise((r) => setTimeout(r, 1000));  // it slides in
  const gone = page.waitForConsole((t) => t.includes('"key":"isAdShowing"') && t.includes('"value":false'), 5000);
  await page.key('Escape', 'Escape');
  await gone;
}
