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

test('a line that is not "name pattern..." is refused with its number', () => {
  for (const text of ['Map scenes/x', 'map', 'harness scenes/x', 'start scenes/x']) {
    assert.throws(() => readRules(`\n${text}\n`), /packs\.txt:2:/, text);
  }
});
