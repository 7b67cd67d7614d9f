// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The default flight's wall time in the browsers other than Chromium: WebKitGTK (Safari's
// engine, as on an iPad) and Firefox ESR, each driven as tests/web/engines.test.mjs drives it.
// For each flight, the time from the click on SHOOT to the sentence of the landing, taken in the
// page, against the physical time the sentence gives, and the gaps between the page's animation
// frames while the arrow flew. Prints a table; ends with status 1 when a flight's median is off
// by more than its budget. An engine whose browser is missing is skipped with a note.
//
//   node bench/web-engines.mjs path/to/bowshot.html [flights]
import { launchFirefox, launchWebKit, missing } from '../tests/web/engines.mjs';

const file = process.argv[2];
const flights = Number(process.argv[3] ?? 5);
if (!file) {
  console.error('usage: node bench/web-engines.mjs path/to/bowshot.html [flights]');
  process.exit(2);
}
// Within 3 % of the physical time, as in Chromium on a slowed processor.
const Budget = 0.03;

const median = (values) => {
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};

// Watches the status line for the landing's sentence and the frames from the click on SHOOT on.
function watch() {
  const status = document.getElementById('StatusLine');
  window.benchLanded = null;
  window.benchShot = null;
  window.benchFrames = [];
  new MutationObserver(() => {
    if (/^(Missed|Hit)/.test(status.textContent) && window.benchLanded === null) window.benchLanded = performance.now();
  }).observe(status, { childList: true, characterData: true, subtree: true });
  document.getElementById('Command2').addEventListener('click', () => {
    window.benchShot = performance.now();
    const seen = (t) => {
      window.benchFrames.push(t);
      if (window.benchLanded === null) requestAnimationFrame(seen);
    };
    requestAnimationFrame(seen);
  }, { capture: true });
}

async function flight(tab) {
  await tab.run(watch);
  await tab.click('Command1');
  await tab.click('Command4');
  await tab.click('Command2');
  for (const end = Date.now() + 60000; Date.now() < end; await new Promise((r) => setTimeout(r, 100))) {
    if (await tab.run(() => window.benchLanded !== null)) break;
  }
  const r = await tab.run(() => ({
    wall: (window.benchLanded - window.benchShot) / 1000,
    frames: window.benchFrames,
    sentence: document.getElementById('StatusLine').textContent,
  }));
  const physical = Number(r.sentence.match(/after ([0-9.]+) s/)[1]);
  const gaps = r.frames.slice(1).map((t, i) => t - r.frames[i]);
  return { wall: r.wall, physical, gaps };
}

const rows = [];
let failed = false;
for (const [engine, launch] of [['webkit', launchWebKit], ['firefox', launchFirefox]]) {
  const why = missing(engine);
  if (why) {
    rows.push(`| ${engine} | skipped: ${why} | | | |`);
    continue;
  }
  const browser = await launch();
  try {
    const runs = [];
    for (let i = 0; i < flights; ++i) {
      // A fresh page for each flight: the trails of the last one are not drawn again.
      const tab = await browser.open(file, { width: 1024, height: 768, query: '?lang=en' });
      runs.push(await flight(tab));
      await tab.close();
    }
    const errors = runs.map((f) => f.wall / f.physical - 1);
    const error = median(errors);
    const gaps = runs.flatMap((f) => f.gaps);
    const pass = Math.abs(error) <= Budget;
    failed ||= !pass;
    rows.push(`| ${engine} | ${(error * 100).toFixed(2)} % (${runs.map((f) => f.wall.toFixed(3)).join(', ')} s / ${runs[0].physical} s) `
      + `| median ${median(gaps).toFixed(1)} ms, longest ${Math.max(...gaps).toFixed(1)} ms | ${Budget * 100} % | ${pass ? 'yes' : '**no**'} |`);
  } finally {
    await browser.close();
  }
}
console.log(`The default flight, ${flights} flights each, 1024 x 768; ${new Date().toISOString()}`);
console.log('| engine | wall time against physical time, median (each flight) | gaps between frames | budget | within |');
console.log('|---|---|---|---|---|');
for (const r of rows) console.log(r);
process.exit(failed ? 1 : 0);
