// tools/web-pack's rules: which pack an asset goes into.
import assert from 'node:assert/strict';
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

test('manifest:FILE.h stands for the files the manifest names, as exact paths', () => {
  const manifests = {
    'Shell.h': 'inline constexpr const char* kMusic = "sounds/bg.mp3";',
    'A1.h': '{"scenes/First.csb", "Girl"}, "sounds/alarm.mp3", "sounds/bg.mp3", "sounds/x*.mp3"',
  };
  const {rules} = readRules('start manifest:Shell.h\na1 manifest:A1.h\n', (name) => manifests[name]);
  const cases = [
    ['sounds/bg.mp3', 'start'],  // the shell's, though activity 1 names it too
    ['sounds/alarm.mp3', 'a1'],
    ['scenes/First.csb', 'a1'],
    ['scenes/FirstAgain.csb', 'start'],  // a name, not a prefix
    ['sounds/xyz.mp3', 'start'],  // a manifest's text is no pattern
  ];
  for (const [path, pack] of cases) assert.equal(packOf(rules, path), pack, path);
});

test('a line that is not "name pattern..." is refused with its number', () => {
  for (const text of ['Map scenes/x', 'map', 'harness scenes/x']) {
    assert.throws(() => readRules(`\n${text}\n`), /packs\.txt:2:/, text);
  }
});
