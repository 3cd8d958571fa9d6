// tools/web-pack's rules: which pack an asset goes into.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {test} from 'node:test';

import {packOf, readRules} from '../../tools/web-pack/web-pack.mjs';

test('the first matching line names the pack, and what none names is in start', () => {
  const {rules, order} = readRules(`
# comment
map       scenes/Selection** Armatures/Map/**
a1        scenes/First*
          sounds/first/**   # more patterns for a1
skip      promotion/sample-server/**
a1        scenes/FirstAgain.csb
`);
  assert.deepEqual(order, ['start', 'map', 'a1']);
  const cases = [
    ['scenes/SelectionScene.csb', 'map'],
    ['scenes/Selection/button1.png', 'map'],
    ['Armatures/Map/Boy/Face.png', 'map'],
    ['scenes/FirstSchool.csb', 'a1'],
    ['scenes/FirstSchool/bed.png', 'start'],  // * stops at a folder
    ['sounds/first/alarm.mp3', 'a1'],
    ['promotion/sample-server/promotion.png', 'skip'],
    ['sounds/bg.mp3', 'start'],
    ['scenesXSelection.csb', 'start'],  // a dot or a letter is itself, not a wildcard
  ];
  for (const [path, pack] of cases) assert.equal(packOf(rules, path), pack, path);
});

test('manifest:FILE.h stands for the files the manifest names, found as the game finds them', () => {
  const manifests = {
    'Shell.h': 'kMusic = "sounds/bg.mp3"; {"MainMenu.csb", "Play"}, "allPubSounds/logo.mp3"',
    'A1.h': '{"First.csb", "Girl"}, "sounds/alarm.mp3", "sounds/bg.mp3", "sounds/x*.mp3", "bed.png"',
  };
  const files = new Set(['scenes/MainMenu.csb', 'scenes/First.csb', 'scenes/FirstAgain.csb',
                         'sounds/bg.mp3', 'sounds/alarm.mp3', 'sounds/allPubSounds/logo.mp3',
                         'sounds/xyz.mp3', 'Armatures/First.csb']);
  const {rules} = readRules('search scenes sounds Armatures\nstart manifest:Shell.h\na1 manifest:A1.h\n',
                            {readManifest: (name) => manifests[name], files});
  const cases = [
    ['sounds/bg.mp3', 'start'],  // the shell's, though activity 1 names it too
    ['scenes/MainMenu.csb', 'start'],
    ['sounds/allPubSounds/logo.mp3', 'start'],
    ['sounds/alarm.mp3', 'a1'],
    ['scenes/First.csb', 'a1'],  // a bare layout name, under the first search folder that has it
    ['Armatures/First.csb', 'start'],  // not the one the game would read
    ['scenes/FirstAgain.csb', 'start'],  // a name, not a prefix
    ['sounds/xyz.mp3', 'start'],  // a manifest's text is no pattern
  ];
  for (const [path, pack] of cases) assert.equal(packOf(rules, path), pack, path);
});

test('packs.txt searches the folders the game searches, in its order', () => {
  const root = new URL('../../', import.meta.url);
  const header = fs.readFileSync(new URL('app/TumbleberryApp.h', root), 'utf8');
  const game = /kSearchPaths\[\]\s*=\s*\{([^}]*)\}/.exec(header);
  assert.ok(game, 'no kSearchPaths in app/TumbleberryApp.h');
  const rules = fs.readFileSync(new URL('tools/web-pack/packs.txt', root), 'utf8');
  const ours = /^search\s+(.*)$/m.exec(rules);
  assert.ok(ours, 'no search line in packs.txt');
  assert.deepEqual(ours[1].trim().split(/\s+/), [...game[1].matchAll(/"([^"]+)"/g)].map((m) => m[1]));
});

test('a line that is not "name pattern..." is refused with its number', () => {
  for (const text of ['Map scenes/x', 'map', 'harness scenes/x']) {
    assert.throws(() => readRules(`\n${text}\n`), /packs\.txt:2:/, text);
  }
});
