#!/usr/bin/env node
// web-pack: packs the game's asset folder for the web page, by scene, so the first scene
// starts without waiting for the whole game (docs/web.md).
//
//   node web-pack.mjs --assets DIR --rules packs.txt --page DIR --out DIR
//                     [--manifests DIR] [--scripts DIR]... [--font FILE] [--stamp FILE]
//
// Every file goes into the first pack whose pattern matches its path under the asset folder
// (packs.txt); what no pattern names goes into "start", which the page loads before the game
// starts, and what "skip" names into none. Scripts go into "harness", loaded only for scripted runs. Writes OUT/packs/NAME.pack
// (the files one after another), OUT/packs/index.json (which file lies where, in loading
// order) and copies the page's own files into OUT.
import fs from 'node:fs';
import path from 'node:path';

function usage(message) {
  console.error(`web-pack: ${message}`);
  console.error('usage: web-pack --assets DIR --rules FILE --page DIR --out DIR ' +
                '[--scripts DIR]... [--font FILE] [--stamp FILE]');
  process.exit(2);
}

function parseArgs(argv) {
  const o = {scripts: [], fonts: []};
  for (let i = 0; i < argv.length; i += 2) {
    const [key, value] = [argv[i], argv[i + 1]];
    if (value === undefined) usage(`${key} needs a value`);
    if (key === '--scripts') o.scripts.push(value);
    else if (key === '--font') o.fonts.push(value);
    else if (['--assets', '--rules', '--page', '--out', '--stamp', '--manifests'].includes(key)) o[key.slice(2)] = value;
    else usage(`unknown option ${key}`);
  }
  for (const k of ['assets', 'rules', 'page', 'out']) if (!o[k]) usage(`--${k} is missing`);
  return o;
}

// A pattern of packs.txt as a regular expression: ** any folders, * any name part.
export function patternToRegExp(pattern) {
  let re = '';
  for (let i = 0; i < pattern.length; ++i) {
    const c = pattern[i];
    if (c === '*' && pattern[i + 1] === '*') {
      re += '.*';
      ++i;
    } else if (c === '*') {
      re += '[^/]*';
    } else {
      re += c.replace(/[.+?^${}()|[\]\\]/g, '\\$&');
    }
  }
  return new RegExp(`^${re}$`);
}

// The file names a manifest header of assets/manifest names (its string literals that look
// like files): layouts bare ("SpaGirl.csb"), sounds under sounds/ or not, particles with
// their folder, and pictures that now live on atlas pages (which no file matches).
export function manifestNames(text) {
  const names = [];
  for (const m of text.matchAll(/"([A-Za-z0-9_/.+-]+\.(?:mp3|wav|png|csb|plist))"/g)) names.push(m[1]);
  return names;
}

// The asset a name stands for, found as the game finds it: under the root, then under each
// search folder in turn; null when no file has it.
export function resolveName(name, files, search) {
  for (const dir of ['', ...search]) {
    const candidate = dir ? `${dir}/${name}` : name;
    if (files.has(candidate)) return candidate;
  }
  return null;
}

// packs.txt: "NAME PATTERN..." a line (a line starting with white space has more patterns for
// the name before), # comments; the order of names is the loading order. "search FOLDER..."
// names the folders the game tries a file name under after the root. A pattern
// manifest:FILE.h stands for the files that manifest names, each found in `files` (the asset
// paths) as the game finds it; `readManifest(FILE.h)` gives the header's text.
export function readRules(text, {readManifest = () => '', files = new Set()} = {}) {
  const lines = [];
  const search = [];
  let last = null;
  text.split('\n').forEach((raw, n) => {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) return;
    const continued = /^\s/.test(raw) && last !== null;
    const [name, ...patterns] = continued ? [last, ...line.split(/\s+/)] : line.split(/\s+/);
    last = name;
    if (!/^[a-z0-9-]+$/.test(name) || patterns.length === 0 || name === 'harness') {
      throw new Error(`packs.txt:${n + 1}: expected "name pattern..." with a lower-case name`);
    }
    if (name === 'search') search.push(...patterns);
    else lines.push({name, patterns});
  });
  const rules = [];
  const order = ['start'];
  for (const {name, patterns} of lines) {
    if (!order.includes(name) && name !== 'skip') order.push(name);
    for (const p of patterns) {
      if (!p.startsWith('manifest:')) {
        rules.push({name, re: patternToRegExp(p)});
        continue;
      }
      for (const file of manifestNames(readManifest(p.slice('manifest:'.length)))) {
        const found = resolveName(file, files, search);
        if (found) rules.push({name, re: patternToRegExp(found)});
      }
    }
  }
  return {rules, order};
}

export function packOf(rules, relative) {
  const rule = rules.find((r) => r.re.test(relative));
  return rule ? rule.name : 'start';
}

function walk(dir, base = dir, out = []) {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(full, base, out);
    else if (entry.isFile()) out.push(path.relative(base, full).split(path.sep).join('/'));
  }
  return out.sort();
}

function main() {
  const o = parseArgs(process.argv.slice(2));
  const assets = walk(o.assets);
  const readManifest = (name) => {
    if (!o.manifests) throw new Error(`packs.txt names manifest:${name} but no --manifests DIR was given`);
    return fs.readFileSync(path.join(o.manifests, path.basename(name)), 'utf8');
  };
  const {rules, order} = readRules(fs.readFileSync(o.rules, 'utf8'), {readManifest, files: new Set(assets)});
  order.push('harness');
  const members = new Map(order.map((name) => [name, []]));
  for (const rel of assets) {
    const pack = packOf(rules, rel);
    if (pack !== 'skip') members.get(pack).push({source: path.join(o.assets, rel), path: `/assets/${rel}`});
  }
  for (const font of o.fonts) members.get('start').push({source: font, path: font});
  for (const dir of o.scripts) {
    if (!fs.existsSync(dir)) continue;
    for (const rel of walk(dir)) {
      if (rel.includes('/')) continue;
      members.get('harness').push({source: path.join(dir, rel), path: `/harness/scripts/${rel}`});
    }
  }

  const packDir = path.join(o.out, 'packs');
  fs.rmSync(packDir, {recursive: true, force: true});
  fs.mkdirSync(packDir, {recursive: true});
  const index = {packs: []};
  for (const name of order) {
    const files = members.get(name);
    if (files.length === 0) continue;
    const parts = [];
    const entries = [];
    let offset = 0;
    for (const f of files) {
      const bytes = fs.readFileSync(f.source);
      entries.push({path: f.path, offset, size: bytes.length});
      parts.push(bytes);
      offset += bytes.length;
    }
    const file = `${name}.pack`;
    fs.writeFileSync(path.join(packDir, file), Buffer.concat(parts));
    index.packs.push({name, file, bytes: offset, files: entries});
    console.log(`web-pack: ${name}: ${files.length} files, ${(offset / 1024).toFixed(0)} KiB`);
  }
  fs.writeFileSync(path.join(packDir, 'index.json'), JSON.stringify(index));
  for (const f of fs.readdirSync(o.page)) fs.copyFileSync(path.join(o.page, f), path.join(o.out, f));
  if (o.stamp) fs.writeFileSync(o.stamp, `${new Date().toISOString()}\n`);
}

if (import.meta.url === `file://${process.argv[1]}`) main();
