#!/usr/bin/env node
// Frame times of the page, as Chromium measures them, on the busiest stage there is
// (scripts/dream-frames.script: activity 1's dream). Not a test: it prints figures.
//
//   node tests/web/measure-frames.mjs [--seconds 4]
//
// The script plays paced (?paced: one game frame a browser animation frame, drawn), under
// Chromium's tracing. Printed: for the last SECONDS of the run, the main thread's time in
// each animation frame (the trace's FireAnimationFrame and the microtasks our resumed frame
// runs in), the intervals between the frames Chromium drew, and the CPU time of all of
// Chromium's processes and threads a frame (the page, its GPU process rasterising with
// SwiftShader, the browser; the tracing too), read from /proc, beside bench_frame's
// dream_cpu_ms on the desktop.
import fs from 'node:fs';

import {Browser} from './browser.mjs';
import {scriptEnd, servePage} from './fixture.mjs';

const seconds = Number(process.argv[process.argv.indexOf('--seconds') + 1]) || 4;
// CPU seconds of a process and all its descendants (utime + stime, at 100 ticks a second).
function treeCpuSeconds(root) {
  const stats = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const text = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const f = text.slice(text.lastIndexOf(')') + 2).split(' ');
      stats.set(Number(pid), {ppid: Number(f[1]), cpu: (Number(f[11]) + Number(f[12])) / 100});
    } catch (e) { /* gone meanwhile */ }
  }
  let total = 0;
  const todo = [root];
  while (todo.length) {
    const pid = todo.pop();
    total += stats.get(pid)?.cpu ?? 0;
    for (const [child, s] of stats) if (s.ppid === pid) todo.push(child);
  }
  return total;
}

const server = await servePage({promo: false});  // as the autoplay plays: no promotion over the menu
const browser = await Browser.launch();
try {
  const page = await browser.newPage();
  const events = [];
  browser.listeners.push((m) => {
    if (m.method === 'Tracing.dataCollected') events.push(...m.params.value);
  });
  const complete = new Promise((resolve) => browser.listeners.push((m) => {
    if (m.method === 'Tracing.tracingComplete') resolve();
  }));
  await page.send('Tracing.start', {
    traceConfig: {includedCategories: ['devtools.timeline', 'disabled-by-default-devtools.timeline.frame', 'v8.execute']},
    transferMode: 'ReportEvents',
  });
  const cpu = [];  // {at (ms), seconds}
  const sampler = setInterval(() => cpu.push({at: Date.now(), seconds: treeCpuSeconds(browser.child.pid)}), 100);
  await page.goto(`${server.url}?script=dream-frames.script&paced`);
  const status = await scriptEnd(page, 180000);
  clearInterval(sampler);
  await page.send('Tracing.end');
  await complete;
  if (status !== 0) throw new Error(`the script ended with ${status}`);

  const end = Math.max(...events.filter((e) => e.name === 'FireAnimationFrame').map((e) => e.ts));
  const from = end - seconds * 1e6;
  const inWindow = (e) => e.ts >= from && e.ts <= end;
  const stats = (name, values) => {
    values.sort((a, b) => a - b);
    const pick = (q) => values[Math.min(values.length - 1, Math.floor(q * values.length))];
    const mean = values.reduce((a, b) => a + b, 0) / values.length;
    console.log(`${name}: ${values.length} frames, mean ${mean.toFixed(2)} ms, median ${pick(0.5).toFixed(2)}, ` +
                `95th ${pick(0.95).toFixed(2)}, max ${values[values.length - 1].toFixed(2)}`);
  };
  // The game's frame runs in the microtasks of the animation frame that resolves its wait,
  // which FireAnimationFrame takes in.
  const fire = events.filter((e) => e.name === 'FireAnimationFrame' && e.ph === 'X' && inWindow(e));
  const micro = events.filter((e) => e.name === 'RunMicrotasks' && e.ph === 'X' && inWindow(e));
  stats('FireAnimationFrame, main thread (update and GL calls)', fire.map((e) => e.dur / 1000));
  stats('RunMicrotasks in it (the game frame resumed)', micro.map((e) => e.dur / 1000));
  const drawn = events.filter((e) => (e.name === 'DrawFrame' || e.name === 'Graphics.Pipeline') && inWindow(e))
      .map((e) => e.ts).sort((a, b) => a - b);
  const intervals = drawn.slice(1).map((t, i) => (t - drawn[i]) / 1000).filter((d) => d > 0.5);
  if (intervals.length) stats('between frames Chromium drew (SwiftShader, in its GPU process)', intervals);
  // The CPU over the last seconds, leaving out the script's end (a fifth of a second).
  const last = cpu[cpu.length - 3];
  const first = cpu.find((c) => c.at >= last.at - (seconds - 0.5) * 1000);
  const perFrame = (1000 * (last.seconds - first.seconds)) / Math.max(1, ((last.at - first.at) / 1000) * 60);
  console.log(`all of Chromium's CPU a frame: ${perFrame.toFixed(2)} ms (${((last.at - first.at) / 1000).toFixed(1)} s at 60 frames a second)`);
} finally {
  await browser.close();
  server.stop();
}
