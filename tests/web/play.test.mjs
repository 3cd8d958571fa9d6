// A player's session in the page: touches (not the harness) take the game from the launch to
// activity 1, and the settings the game wrote are there after a reload.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {Browser} from './browser.mjs';
import {sceneReady, sendPromotionOut, servePage} from './fixture.mjs';

let server, browser;
before(async () => {
  server = await servePage();
  browser = await Browser.launch();
});
after(async () => {
  await browser.close();
  server.stop();
});

// Design points (origin bottom left) to the page's CSS pixels: the page is 960 x 640.
const at = (x, y) => ({x, y: 640 - y});
const shots = process.env.TB_WEB_SHOTS;
// The scene-touch flag set again: the map holds touches while its dialog may come.
const touchesAllowed = (page) => page.waitForConsole(
    (t) => t.includes('"key":"touchState"') && t.includes('"value":true'), 15000);
async function keep(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, {recursive: true});
  fs.writeFileSync(path.join(shots, `${name}.png`), await page.screenshot());
}

test('touches take the game from the launch to activity 1', async () => {
  const page = await browser.newPage({touch: true});
  await page.goto(`${server.url}?trace`);
  await sceneReady(page, 'MainMenu', 30000);
  await page.waitFor("document.getElementById('loading').hidden", 30000);
  await new Promise((r) => setTimeout(r, 1500));
  await keep(page, 'page-main-menu-promotion');
  await sendPromotionOut(page);
  await new Promise((r) => setTimeout(r, 500));
  await keep(page, 'page-main-menu');
  const play = at(480, 330);
  await page.tap(play.x, play.y);
  await sceneReady(page, 'GamePlaySceneSelection', 10000);
  await touchesAllowed(page);
  await keep(page, 'page-map');
  const first = at(112, 154);
  await page.tap(first.x, first.y);
  await sceneReady(page, 'GamePlaySceneFirstDaySchool', 10000);
  await new Promise((r) => setTimeout(r, 1500));
  await keep(page, 'page-activity1');
  assert.deepEqual(page.errors, []);
});

test('the first pack holds everything up to the main menu', async () => {
  const page = await browser.newPage();
  await page.goto(`${server.url}?trace&first-pack-only`);
  await sceneReady(page, 'MainMenu', 30000);
  await new Promise((r) => setTimeout(r, 2000));  // the menu's own animations and sounds
  const missing = page.console.filter((c) => c.text.includes('"kind":"asset-error"'));
  assert.deepEqual(missing.map((c) => c.text), []);
  // The menu's panel with the sample server's promotion is part of the menu.
  assert.ok(page.console.some((c) => c.text.includes('"file":"mainAd.csb"') && c.text.includes('"clip":"adIncoming"')),
            'the main menu\'s promotion never came in');
  assert.deepEqual(page.errors, []);
});

// Into the map by touch, where the exit dialog shows the promotion's apps.
async function toTheMap(page) {
  await page.goto(`${server.url}?trace`);
  await sceneReady(page, 'MainMenu', 30000);
  await page.waitFor("document.getElementById('loading').hidden", 30000);
  await sendPromotionOut(page);
  const play = at(480, 330);
  await page.tap(play.x, play.y);
  await sceneReady(page, 'GamePlaySceneSelection', 10000);
  await touchesAllowed(page);
}

async function openExitDialog(page) {
  const shown = page.waitForConsole((t) => t.includes('"file":"exitMenuLand.csb"') && t.includes('"clip":"exitIn"'), 5000);
  await page.evaluate('history.back()');  // the browser's back button is the back key
  await shown;
  await new Promise((r) => setTimeout(r, 800));  // the dialog slides in
}

// Taps (x, y) until `expression` holds: the dialog takes touches only once it is in place and
// its first seconds are over, which on a busy machine may come later than the clock says.
async function tapUntil(page, x, y, expression, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    await page.tap(x, y);
    try {
      return await page.waitFor(expression, 1500);
    } catch (e) {
      if (Date.now() > end) throw e;
    }
  }
}

test('the back button opens the exit dialog, whose app opens its store page in a new tab', async () => {
  const page = await browser.newPage({touch: true});
  await toTheMap(page);
  // The tab is not opened for real (it would leave this machine): the page's window.open
  // records what it was asked.
  await page.evaluate('window.open = function(url, target) { window.tbOpened = [url, target]; return {}; }');
  await openExitDialog(page);
  await keep(page, 'page-exit-dialog');
  const app = at(310, 387);
  const opened = await tapUntil(page, app.x, app.y, 'window.tbOpened');
  assert.match(opened[0], /^https:\/\/play\.google\.com\/store\/apps\/details\?id=net\.qorlin\.[A-Za-z]+$/);
  assert.equal(opened[1], '_blank');
  assert.ok(page.console.some((c) => c.text.includes('"kind":"url"') && c.text.includes('"result":"opened"')));
  assert.deepEqual(page.errors, []);
});

test('yes in the exit dialog ends the game and the page says goodbye', async () => {
  const page = await browser.newPage({touch: true});
  await toTheMap(page);
  await openExitDialog(page);
  const yes = at(350, 229);
  await tapUntil(page, yes.x, yes.y, "!document.getElementById('message').hidden");
  assert.equal(await page.evaluate("document.getElementById('message-text').textContent"), 'See you soon!');
  assert.deepEqual(page.errors, []);
});

// What the page's writable folder holds in IndexedDB for `path`, read from a same-origin page
// without the game (which would start writing at once), as text, or null.
const storedFile = (path) => `new Promise((resolve) => {
  const open = indexedDB.open('/data');
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(${JSON.stringify(path)});
    get.onsuccess = () => resolve(get.result && get.result.contents ?
                                  new TextDecoder().decode(get.result.contents) : null);
    get.onerror = () => resolve(null);
  };
})`;

test('the settings survive a reload', async () => {
  const page = await browser.newPage({touch: true});
  await page.goto(`${server.url}?trace`);
  await sceneReady(page, 'MainMenu', 30000);
  await page.waitFor("document.getElementById('loading').hidden", 30000);
  await sendPromotionOut(page);
  // The sound button turns the music off and stores that; the launch had stored the promotion.
  const written = page.waitForConsole((t) => t.includes('"key":"soundState"') && t.includes('"value":false'), 10000);
  const sound = at(480, 50);
  await page.tap(sound.x, sound.y);
  await written;
  await new Promise((r) => setTimeout(r, 1000));  // the write-back to IndexedDB
  assert.deepEqual(page.errors, []);

  await page.goto(`${server.url}config.js`);
  await page.waitFor('document.readyState === "complete"', 5000);
  const text = await page.evaluate(storedFile('/data/settings.json'));
  assert.ok(text, 'no settings in IndexedDB');
  const stored = JSON.parse(text);
  assert.equal(stored.soundState, false);
  assert.match(stored.rulesMetaResponce, /promotionApp=net\.qorlin\./);

  // The next session reads them back: the pictures the promotion downloaded are there.
  page.console.length = 0;
  await page.goto(`${server.url}?trace`);
  await sceneReady(page, 'MainMenu', 30000);
  const exitImage = await page.evaluate("Module.tbReadFile('/data/exitImage.png') !== null");
  assert.equal(exitImage, true);
  assert.deepEqual(page.errors, []);
});
