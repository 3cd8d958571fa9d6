// The whole autoplay in the page gives the desktop's trace, event for event, and the main
// menu's picture is the desktop's within a few levels a channel.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {Browser} from './browser.mjs';
import {pageTrace, runDesktop, scriptEnd, servePage} from './fixture.mjs';
import {compareRgb, readPng} from './png.mjs';

let server, plain, browser;
before(async () => {
  server = await servePage();
  plain = await servePage({promo: false});  // the desktop's autoplay plays with no server
  browser = await Browser.launch();
});
after(async () => {
  await browser.close();
  server.stop();
  plain.stop();
});

test('the autoplay in the page traces what the desktop traces', async () => {
  const desktop = runDesktop(['--autoplay'], plain.promoUrl);
  assert.equal(desktop.status, 0, desktop.stderr);
  const page = await browser.newPage();
  await page.goto(`${plain.url}?autoplay&trace`);
  assert.equal(await scriptEnd(page, 300000), 0);
  const web = pageTrace(page);
  assert.ok(web.length > 100, `only ${web.length} events`);
  const first = web.findIndex((line, i) => line !== desktop.trace[i]);
  assert.equal(first === -1 && web.length === desktop.trace.length, true,
               `the traces part at event ${first}:\n  desktop: ${desktop.trace[first]}\n  page:    ${web[first]}`);
  assert.deepEqual(page.errors, []);
  desktop.cleanup();
});

// tests/web/measure-frames.mjs plays it paced; here at full speed, so that a change to the
// scripts it copies is seen.
test('the frame-measuring script plays to activity 1\'s dream', async () => {
  const page = await browser.newPage();
  await page.goto(`${plain.url}?script=dream-frames.script`);
  assert.equal(await scriptEnd(page, 120000), 0);
  assert.deepEqual(page.errors, []);
});

test('the main menu looks as it does on the desktop', async () => {
  const desktop = runDesktop(['--script', path.join(path.dirname(new URL(import.meta.url).pathname), '../scripts/launch.script')],
                             server.promoUrl);
  assert.equal(desktop.status, 0, desktop.stderr);
  const page = await browser.newPage();
  await page.goto(`${server.url}?script=launch.script&screenshots`);
  assert.equal(await scriptEnd(page, 120000), 0);
  const base64 = await page.evaluate("Module.tbReadFile('/screenshots/main-menu.png')");
  assert.ok(base64, 'the page wrote no main-menu.png');
  const web = readPng(Buffer.from(base64, 'base64'));
  const ours = readPng(fs.readFileSync(path.join(desktop.shots, 'main-menu.png')));
  // SwiftShader and llvmpipe round a little differently: a few levels, no more.
  const {max, over} = compareRgb(ours, web, 8);
  assert.ok(over === 0, `${over} pixels differ by more than 8 levels (the most: ${max})`);
  if (process.env.TB_WEB_SHOTS) {
    fs.mkdirSync(process.env.TB_WEB_SHOTS, {recursive: true});
    fs.writeFileSync(path.join(process.env.TB_WEB_SHOTS, 'web-main-menu.png'), Buffer.from(base64, 'base64'));
  }
  assert.deepEqual(page.errors, []);
  desktop.cleanup();
});
