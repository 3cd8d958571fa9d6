#!/usr/bin/env node
// Pictures of the page itself (Chromium's screenshot: the canvas as the browser shows it),
// taken while the autoplay plays paced (one game frame a browser animation frame): the main
// menu, the map, activity 1 (past its loading card and test ad) and its dream, activity 1's level-complete overlay. Not a test:
// for looking at. About two minutes.
//
//   node tests/web/page-shots.mjs OUT_DIR
import fs from 'node:fs';
import path from 'node:path';

import {Browser} from './browser.mjs';
import {servePage} from './fixture.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: node tests/web/page-shots.mjs OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(out, {recursive: true});

// Each picture: the trace event it waits for, then how long the scene plays on first.
const shots = [
  {name: 'page-main-menu', when: ['"kind":"scene"', '"name":"MainMenu"', '"ready"'], after: 1.5},
  {name: 'page-map', when: ['"kind":"scene"', '"name":"GamePlaySceneSelection"', '"ready"'], after: 1},
  {name: 'page-activity1', when: ['"kind":"java-part"', '"event":"interstitial-closed"'], after: 1.5},
  {name: 'page-activity1-dream', when: ['"kind":"clip"', '"clip":"ScenePart2Show"'], after: 2.5},
  {name: 'page-level-complete', when: ['"file":"levelUpMenu.csb"', '"clip":"inComingSE"'], after: 0.9},
];

const server = await servePage({promo: false});  // the autoplay plays with no promotion server
const browser = await Browser.launch();
try {
  const page = await browser.newPage();
  await page.goto(`${server.url}?autoplay&paced&trace`);
  for (const shot of shots) {
    await page.waitForConsole((t) => t.startsWith('TRACE ') && shot.when.every((w) => t.includes(w)), 180000);
    await new Promise((r) => setTimeout(r, shot.after * 1000));
    const file = path.join(out, `${shot.name}.png`);
    fs.writeFileSync(file, await page.screenshot());
    console.log(`page-shots: ${file}`);
  }
  if (page.errors.length) console.log(`page-shots: console errors:\n  ${page.errors.join('\n  ')}`);
} finally {
  await browser.close();
  server.stop();
}
