// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The web page's budgets in headless Chromium: its size, the load to the first drawn scene
// against a floor page of the same size, a flight step and a drag move on a 4K screen (1920 x
// 1080 CSS pixels at device scale 2, so 3840 x 2160 device pixels), a flight's wall time
// against its physical time, and the work done while idle. Prints a table of the figures;
// exits with status 1 when one is past its budget.
//
// With the processor slowed 4 and 6 times (the DevTools protocol's throttling), as on a cheap
// laptop, the default flight's wall time against its physical time and its longest frame, and
// from a trace of a flight where the main thread's time went, frame by frame. --frames
// measures only these.
//
//   node bench/web-page.mjs path/to/bowshot.html [repetitions] [--frames]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage } from '../tests/web/browser.mjs';

const args = process.argv.slice(2);
const framesOnly = args.includes('--frames');
const positional = args.filter((a) => a !== '--frames');
const file = path.resolve(positional[0] ?? '');
const repetitions = Number(positional[1] ?? 9);
if (!fs.existsSync(file)) {
  console.error('usage: node bench/web-page.mjs path/to/bowshot.html [repetitions] [--frames]');
  process.exit(2);
}

const StepMs = 15;
const budgets = {
  sizeBytes: 3_000_000,
  loadRatio: 1.5,
  stepMs: StepMs / 4,
  moveMs: StepMs / 4,
  wallError: 0.01,
  idleScriptMs: 1,
  // A frame's work on the main thread leaves half a step for the rest of the machine.
  frameWorkMs: StepMs / 2,
  slow4Error: 0.03,
  // Three frames at 60 Hz. Frames come on the screen's beat, so a gap between them is a whole
  // number of 16.7 ms periods, give or take the timestamps' jitter of a fraction of a
  // millisecond: 50.1 ms is three periods, the next longer gap 66.7 ms.
  slow4FrameMs: 50,
  frameJitterMs: 1,
  slow6Error: 0.05,
};

const median = (values) => {
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const quantile = (values, q) => {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))];
};

// The floor: a page of the same size with a canvas filling the window in the sky's gradient,
// two buttons and a field, its first frame timed as the page's is.
function floorPage(size) {
  let html = `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>floor</title>
<style>html,body{margin:0;height:100%;overflow:hidden}canvas{position:absolute;inset:0;width:100%;height:100%}
.c{position:absolute;left:1em;top:1em;display:flex;gap:.5em}</style></head><body>
<canvas id="c"></canvas><div class="c"><button>RESET</button><input value="45"><button>SHOOT</button></div>
<script>
const c = document.getElementById('c');
const r = devicePixelRatio || 1;
c.width = Math.ceil(innerWidth * r);
c.height = Math.ceil(innerHeight * r);
const ctx = c.getContext('2d', { alpha: false });
const g = ctx.createLinearGradient(0, 0, 0, c.height);
g.addColorStop(0, 'rgb(100,100,255)');
g.addColorStop(1, 'rgb(255,255,255)');
ctx.fillStyle = g;
ctx.fillRect(0, 0, c.width, c.height);
requestAnimationFrame(() => { window.bowshotFirstFrame = performance.now(); });
</script>`;
  const tail = '</body></html>\n';
  const padding = size - Buffer.byteLength(html) - Buffer.byteLength(tail) - '<!---->'.length;
  html += `<!--${'x'.repeat(Math.max(0, padding))}-->` + tail;
  return html;
}

async function firstFrame(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 2 });
  await page.goto(url);
  await page.waitForFunction(() => window.bowshotFirstFrame !== undefined, { polling: 10 });
  const at = await page.evaluate(() => window.bowshotFirstFrame);
  await page.close();
  return at;
}

// Times each call into the module of this name, the picture laid down included (a read of one
// pixel makes the canvas paint what it holds back). The module replaces an export with its raw
// function at its first call, so the timing wrapper puts itself back after each.
async function timeCalls(page, name, filter) {
  await page.evaluate((name, filter) => {
    const core = window.bowshot.core();
    const ctx = document.getElementById('Picture1').getContext('2d');
    const original = core[name];
    const keep = filter ? new Function('args', `return ${filter};`) : () => true;
    window.bowshotTimes = window.bowshotTimes || {};
    const times = (window.bowshotTimes[name] = []);
    const timed = (...args) => {
      const start = performance.now();
      original(...args);
      core[name] = timed;
      ctx.getImageData(0, 0, 1, 1);
      if (keep(args)) times.push(performance.now() - start);
    };
    core[name] = timed;
  }, name, filter);
}

// A default flight, with the CPU slowed throttle times (the DevTools protocol's emulation of a
// slower device, from the click on RESET on): its wall time, its physical time, each wake-up's
// call into the module, the longest gap between two animation frames while it flew, and the
// work done while idle after it.
async function flight(browser, throttle = 1) {
  const page = await openPage(browser, file, { width: 1920, height: 1080, scale: 2 });
  await timeCalls(page, '_bowshot_wake');
  await page.evaluate(() => {
    const status = document.getElementById('StatusLine');
    window.bowshotLanded = null;
    window.bowshotFrames = [];
    new MutationObserver(() => {
      if (/^(Missed|Hit)/.test(status.textContent) && window.bowshotLanded === null)
        window.bowshotLanded = performance.now();
    }).observe(status, { childList: true, characterData: true, subtree: true });
    const frame = (at) => {
      window.bowshotFrames.push(at);
      if (window.bowshotLanded === null) requestAnimationFrame(frame);
    };
    document.getElementById('Command2').addEventListener('click', () => {
      window.bowshotShot = performance.now();
      requestAnimationFrame(frame);
    }, { capture: true });
  });
  const session = await page.createCDPSession();
  if (throttle !== 1) await session.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await page.click('#Command1');
  await page.click('#Command4');
  await page.click('#Command2');
  await page.waitForFunction(() => window.bowshotLanded !== null, { timeout: 30000, polling: 50 });
  const r = await page.evaluate(() => ({
    steps: window.bowshotTimes._bowshot_wake,
    wall: (window.bowshotLanded - window.bowshotShot) / 1000,
    sentence: document.getElementById('StatusLine').textContent,
    longestFrame: Math.max(...window.bowshotFrames.slice(1).map((at, i) => at - window.bowshotFrames[i])),
  }));
  if (throttle !== 1) await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  // The flight ends with its last step, which stands for one step's time after the one drawn
  // at the start: the physical time is the sentence's, less that first step.
  const physical = Number(r.sentence.match(/after ([0-9.]+) s/)[1]);
  const idle = await idleWork(page);
  await page.close();
  return { steps: r.steps, wall: r.wall, physical, idle, longestFrame: r.longestFrame };
}

async function drag(browser) {
  const page = await openPage(browser, file, { width: 1920, height: 1080, scale: 2 });
  await timeCalls(page, '_bowshot_pointer', 'args[0] === 1');
  const r = await page.$eval('#Picture1', (c) => c.getBoundingClientRect().toJSON());
  const from = { x: r.left + (6000 / 9615) * r.width, y: r.top + (1 - 2200 / 8175) * r.height };
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 120; ++i)
    await page.mouse.move(from.x - i * 4, from.y - (i % 40) * 3);
  await page.mouse.up();
  const moves = await page.evaluate(() => window.bowshotTimes._bowshot_pointer);
  await page.close();
  return moves;
}

// The trace's categories for the frame's breakdown.
const TraceCategories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink',
  'cc', 'toplevel', 'v8.execute', 'disabled-by-default-devtools.timeline.frame'];

// Where the main thread's time goes, by the names of the trace's events (their own time,
// without the events inside them): producing the canvas's image for the compositor, the 2D
// context's own work, the page's script (the module's and the page's, their canvas calls
// included), style and layout (the hit tests of the pointer resting on the page included),
// and paint and commit.
const Buckets = [
  ['produce', /ProduceCanvasResource/],
  ['canvas', /Canvas|Skia|Raster|DisplayItemList|Image/i],
  ['script', /FunctionCall|TimerFire|FireAnimationFrame|v8\.|V8\.|EvaluateScript|EventDispatch|RunMicrotasks|AsyncTask/],
  ['layout', /Layout|Style|HitTest|UpdateLayoutTree|RecalcStyle|InlineNode|MouseMove/],
  ['paint', /Paint|Layerize|Commit|UpdateLayers|CompositingInputs|BeginMainFrame|Lifecycle|Animate/],
];

// The renderer's main thread in a trace taken from `from` to `to` (trace microseconds): the
// own time per bucket (wall and thread time, in ms), and each frame's work: the tasks from
// one frame's start (BeginMainFrame) to the next, summed.
function breakdown(events, from, to) {
  const names = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  const main = new Set([...names].filter(([, n]) => n === 'CrRendererMain').map(([k]) => k));
  const xs = events.filter((e) => e.ph === 'X' && e.dur >= 0 && main.has(`${e.pid}:${e.tid}`)
    && e.ts >= from && e.ts + e.dur <= to)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const own = Object.fromEntries(Buckets.map(([b]) => [b, { wall: 0, cpu: 0 }]).concat([['other', { wall: 0, cpu: 0 }]]));
  const open = [];
  const tops = [];
  const bucketOf = (e) => (Buckets.find(([, re]) => re.test(e.name)) ?? ['other'])[0];
  const inBucket = new Map();
  for (const e of xs) {
    while (open.length && open.at(-1).ts + open.at(-1).dur <= e.ts) open.pop();
    const parent = open.at(-1);
    // Everything inside ProduceCanvasResource counts as producing.
    const bucket = parent && inBucket.get(parent) === 'produce' ? 'produce' : bucketOf(e);
    inBucket.set(e, bucket);
    if (parent) {
      own[inBucket.get(parent)].wall -= e.dur;
      own[inBucket.get(parent)].cpu -= e.tdur ?? 0;
    } else {
      tops.push(e);
    }
    own[bucket].wall += e.dur;
    own[bucket].cpu += e.tdur ?? 0;
    open.push(e);
  }
  for (const b of Object.values(own)) {
    b.wall /= 1000;
    b.cpu /= 1000;
  }
  const frameWork = [];
  const starts = xs.filter((x) => x.name === 'ProxyMain::BeginMainFrame').map((x) => x.ts);
  let work = 0, cpu = 0, next = 0;
  for (const e of tops) {
    while (next < starts.length && starts[next] < e.ts) ++next;
    const isFrame = next < starts.length && starts[next] < e.ts + e.dur;
    work += e.dur / 1000;
    cpu += (e.tdur ?? 0) / 1000;
    if (isFrame) {
      frameWork.push({ wall: work, cpu });
      work = cpu = 0;
    }
  }
  return { own, frameWork };
}

// The default shot on a 4K screen with the processor slowed rate times (1: as it is): its
// wall time against its physical time, and the gaps between the frames the page was given
// (requestAnimationFrame) from SHOOT to the sentence of the landing; traced, where the main
// thread's time went.
async function slowFlight(browser, rate, { trace = false } = {}) {
  const page = await openPage(browser, file, { width: 1920, height: 1080, scale: 2 });
  const session = await page.createCDPSession();
  await page.evaluate(() => {
    const status = document.getElementById('StatusLine');
    const canvas = document.getElementById('Picture1');
    window.bowshotLanded = null;
    window.bowshotFrames = [];
    window.bowshotWidths = [];
    new MutationObserver(() => {
      if (/^(Missed|Hit)/.test(status.textContent) && window.bowshotLanded === null)
        window.bowshotLanded = performance.now();
    }).observe(status, { childList: true, characterData: true, subtree: true });
    document.getElementById('Command2').addEventListener('click', () => {
      window.bowshotShot = performance.now();
      const seen = (t) => {
        window.bowshotFrames.push(t);
        if (window.bowshotWidths.at(-1) !== canvas.width) window.bowshotWidths.push(canvas.width);
        if (window.bowshotLanded === null) requestAnimationFrame(seen);
      };
      requestAnimationFrame(seen);
    }, { capture: true });
  });
  await page.click('#Command1');
  await page.click('#Command4');
  await session.send('Emulation.setCPUThrottlingRate', { rate });
  let traced = null;
  if (trace) {
    await page.tracing.start({ categories: TraceCategories });
    await page.click('#Command2');
    await page.waitForFunction(() => window.bowshotLanded !== null, { timeout: 120000, polling: 50 });
    traced = JSON.parse(Buffer.from(await page.tracing.stop()).toString()).traceEvents;
  } else {
    await page.click('#Command2');
    await page.waitForFunction(() => window.bowshotLanded !== null, { timeout: 120000, polling: 50 });
  }
  await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const r = await page.evaluate(() => ({
    frames: window.bowshotFrames,
    widths: window.bowshotWidths,
    wall: (window.bowshotLanded - window.bowshotShot) / 1000,
    sentence: document.getElementById('StatusLine').textContent,
  }));
  await page.close();
  const physical = Number(r.sentence.match(/after ([0-9.]+) s/)[1]);
  const gaps = r.frames.slice(1).map((t, i) => t - r.frames[i]);
  let parts = null;
  if (traced) {
    // From the click's dispatch to the last frame of the flight.
    const clicks = traced.filter((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'click');
    const frameStarts = traced.filter((e) => e.name === 'ProxyMain::BeginMainFrame');
    const from = clicks.length ? clicks.at(-1).ts : Math.min(...frameStarts.map((e) => e.ts));
    const to = Math.max(...traced.filter((e) => e.ph === 'X').map((e) => e.ts + e.dur));
    parts = breakdown(traced, from, to);
  }
  return { wall: r.wall, physical, gaps, widths: r.widths, frames: r.frames.length, parts };
}

// The main thread's script and task time over three seconds with nothing to do.
async function idleWork(page) {
  await new Promise((r) => setTimeout(r, 500));
  const before = await page.metrics();
  await new Promise((r) => setTimeout(r, 3000));
  const after = await page.metrics();
  return {
    scriptMs: (after.ScriptDuration - before.ScriptDuration) * 1000,
    taskMs: (after.TaskDuration - before.TaskDuration) * 1000,
  };
}

const browser = await launch();
const rows = [];
let failed = false;
const row = (figure, value, floor, budget, pass) => {
  rows.push({ figure, value, floor, budget, pass });
  if (!pass) failed = true;
};

if (!framesOnly) {
  const size = fs.statSync(file).size;
  row('page size', `${(size / 1e6).toFixed(2)} MB`, '-', '3 MB', size <= budgets.sizeBytes);

  const floorFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'bowshot-floor-')), 'floor.html');
  fs.writeFileSync(floorFile, floorPage(size));
  const pageUrl = pathToFileURL(file).href, floorUrl = pathToFileURL(floorFile).href;
  await firstFrame(browser, pageUrl); // a first load of each warms the browser's caches
  await firstFrame(browser, floorUrl);
  const loads = [], floors = [];
  for (let i = 0; i < repetitions; ++i) {
    // Interleaved, in an order that changes, so that a drift of the machine hits both.
    const pair = i % 2 ? [[floors, floorUrl], [loads, pageUrl]] : [[loads, pageUrl], [floors, floorUrl]];
    for (const [list, url] of pair) list.push(await firstFrame(browser, url));
  }
  fs.rmSync(path.dirname(floorFile), { recursive: true, force: true });
  const loadRatio = median(loads) / median(floors);
  row('load to the first drawn scene, 1920x1080 at scale 2', `${median(loads).toFixed(1)} ms`,
    `${median(floors).toFixed(1)} ms`, `x ${budgets.loadRatio}`, loadRatio <= budgets.loadRatio);
  rows.at(-1).ratio = loadRatio;

  const flights = [];
  for (let i = 0; i < Math.max(1, Math.round(repetitions / 3)); ++i) flights.push(await flight(browser));
  const steps = flights.flatMap((f) => f.steps);
  row('flight step (default shot), the call into the module, 3840x2160 device pixels', `${median(steps).toFixed(2)} ms (90%: ${quantile(steps, 0.9).toFixed(2)})`,
    '-', `${budgets.stepMs} ms`, median(steps) <= budgets.stepMs);
  const moves = [];
  for (let i = 0; i < Math.max(1, Math.round(repetitions / 3)); ++i) moves.push(...(await drag(browser)));
  row('drag move, 3840x2160 device pixels', `${median(moves).toFixed(2)} ms (90%: ${quantile(moves, 0.9).toFixed(2)})`,
    '-', `${budgets.moveMs} ms`, median(moves) <= budgets.moveMs);
  // Each flight is one measurement; as for the other figures, the median of them is held to the
  // budget (a machine shared with other work stalls a flight now and then), and every one shown.
  const errors = flights.map((f) => f.wall / f.physical - 1);
  row('flight wall time against physical time (each flight)', `${(median(errors) * 100).toFixed(2)} % (${flights.map((f) => `${f.wall.toFixed(3)} s / ${f.physical} s`).join(', ')})`,
    '-', '1 %', Math.abs(median(errors)) <= budgets.wallError);
  const idle = flights.map((f) => f.idle);
  const idleScript = Math.max(...idle.map((w) => w.scriptMs));
  row('script time over 3 s idle after a flight', `${idleScript.toFixed(2)} ms (tasks ${Math.max(...idle.map((w) => w.taskMs)).toFixed(2)} ms)`,
    '-', `${budgets.idleScriptMs} ms`, idleScript <= budgets.idleScriptMs);
}

// The frames of a flight. Traced unthrottled: each frame's work on the main thread (the wake-ups
// of the flight's steps, with their calls into the module, and the browser's frame: style,
// layout, paint, the canvas's image handed to the compositor). Slowed 4 and 6 times: the
// flights' times and the longest gap between frames.
const fmt = (v) => v.toFixed(1);
const slowRuns = Math.max(1, Math.round(repetitions / 3));
const traced = await slowFlight(browser, 1, { trace: true });
const work = traced.parts.frameWork.map((f) => f.wall);
row('flight frame, its work on the main thread (browser\'s frame included), traced, 3840x2160 device pixels',
  `${median(work).toFixed(2)} ms (90%: ${quantile(work, 0.9).toFixed(2)}; thread time ${median(traced.parts.frameWork.map((f) => f.cpu)).toFixed(2)})`,
  '-', `${budgets.frameWorkMs} ms`, median(work) <= budgets.frameWorkMs);
const parts = [];
for (const rate of [1, 4, 6]) {
  const t = rate === 1 ? traced : await slowFlight(browser, rate, { trace: true });
  const n = t.parts.frameWork.length;
  parts.push(`${rate}x: ${n} frames, per frame ` + Object.entries(t.parts.own)
    .map(([b, v]) => `${b} ${(v.wall / n).toFixed(2)} (${(v.cpu / n).toFixed(2)})`).join(', ')
    + `; canvas widths ${t.widths.join(' > ')}`);
}
for (const [rate, budget] of [[4, budgets.slow4Error], [6, budgets.slow6Error]]) {
  const runs = [];
  for (let i = 0; i < slowRuns; ++i) runs.push(await slowFlight(browser, rate));
  const errors = runs.map((f) => f.wall / f.physical - 1);
  row(`flight wall time against physical time, CPU slowed ${rate}x, 1920x1080 at scale 2`,
    `${(median(errors) * 100).toFixed(1)} % (${runs.map((f) => `${f.wall.toFixed(2)} s`).join(', ')} / ${runs[0].physical} s)`,
    '-', `${budget * 100} %`, Math.abs(median(errors)) <= budget);
  const longest = runs.map((f) => Math.max(...f.gaps));
  const gaps = runs.flatMap((f) => f.gaps);
  row(`longest frame of a flight, CPU slowed ${rate}x`,
    `${fmt(median(longest))} ms (each flight: ${longest.map(fmt).join(', ')}; median gap ${fmt(median(gaps))}, canvas widths ${runs.map((f) => f.widths.join('>')).join(', ')})`,
    '-', rate === 4 ? `${budgets.slow4FrameMs} ms` : '-', rate !== 4 || median(longest) <= budgets.slow4FrameMs + budgets.frameJitterMs);
}
await browser.close();

console.log(`Chromium headless, ${os.cpus().length} cores (${os.cpus()[0].model}); ${new Date().toISOString()}; `
  + `load ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}; ${repetitions} repetitions`);
console.log('| figure | measured | floor | budget | within |');
console.log('|---|---|---|---|---|');
for (const r of rows) {
  const value = r.ratio !== undefined ? `${r.value} (ratio ${r.ratio.toFixed(2)})` : r.value;
  console.log(`| ${r.figure} | ${value} | ${r.floor} | ${r.budget} | ${r.pass ? 'yes' : '**no**'} |`);
}
console.log('\nWhere a flight\'s main thread went, ms a frame, wall (thread time in brackets):');
for (const p of parts) console.log(`- ${p}`);
process.exit(failed ? 1 : 0);
