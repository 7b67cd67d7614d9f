// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The page's lesson in Firefox ESR and in WebKitGTK, as page.test.mjs checks it in Chromium: the
// default shot's sentence, a hit, the View menu's kept trails and grid, a drag of the target,
// the keyboard alone, German with its decimal comma and its guide, and axe-core's audit of the start. The checks of one engine share one
// page load in English and one in German, in the order a lesson goes.
//
//   BOWSHOT_PAGE=path/to/bowshot.html node --test engines.test.mjs
// An engine whose browser is missing is skipped, and says what is missing.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { launchFirefox, launchWebKit, missing } from './engines.mjs';

const file = process.env.BOWSHOT_PAGE;
assert.ok(file, 'BOWSHOT_PAGE names the page to test');

// The scene is 9615 x 8175 units of 0.01 m across the canvas, y up from its bottom edge.
const SceneWidth = 9615, SceneHeight = 8175;
const FlightTimeout = 20000;

const Missed = 'Missed: the arrow passed 20.50 m below the target and came down at 61.11 m '
  + 'after 3.54 s. Highest point: 21.45 m. Press RESET to go on.';
const Hit = 'Hit after 3.17 s, highest point 29.74 m. Press RESET to go on.';

const text = (tab, id) => tab.run((id) => document.getElementById(id).textContent, id);
const focused = (tab) => tab.run(() => document.activeElement?.id ?? '');
const checked = (tab, id) => tab.run((id) => document.getElementById(id).getAttribute('aria-checked'), id);

async function waitText(tab, id, wanted, timeout = FlightTimeout) {
  const matches = (s) => (wanted instanceof RegExp ? wanted.test(s) : s === wanted);
  let now = '';
  for (const end = Date.now() + timeout; Date.now() < end; await new Promise((r) => setTimeout(r, 50))) {
    now = await text(tab, id);
    if (matches(now)) return;
  }
  assert.fail(`${id} reads ${JSON.stringify(now)}, not ${wanted}`);
}

// The field's text chosen whole by keys and typed over.
async function typeOver(tab, value) {
  await tab.keys('End', 'Shift+Home');
  await tab.type(value);
}

async function setField(tab, id, value) {
  await tab.click(id);
  await typeOver(tab, value);
}

// A scene place in metres as a point of the page, through the canvas's place and size.
async function pagePoint(tab, xMetres, yMetres) {
  const r = await tab.run(() => {
    const b = document.getElementById('Picture1').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return {
    x: r.left + (xMetres * 100 / SceneWidth) * r.width,
    y: r.top + (1 - yMetres * 100 / SceneHeight) * r.height,
  };
}

// The colour of the canvas at a scene place in metres, read back from its pixels by the page.
const colourAt = (tab, xMetres, yMetres) => tab.run((fx, fy) => {
  const c = document.getElementById('Picture1');
  const x = Math.floor(fx * c.width), y = Math.floor(fy * c.height);
  return [...c.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)];
}, xMetres * 100 / SceneWidth, 1 - yMetres * 100 / SceneHeight);

// The grey of kept trails, counted on the canvas.
const keptTrailPixels = (tab) => tab.run(() => {
  const c = document.getElementById('Picture1');
  const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let n = 0;
  for (let i = 0; i < data.length; i += 4) n += data[i] === 120 && data[i + 1] === 120 && data[i + 2] === 120;
  return n;
});

// The canvas's pixels kept by the page, then how many differ from them now.
const keepPicture = (tab) => tab.run(() => {
  const c = document.getElementById('Picture1');
  window.keptPicture = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
});
const changedPixels = (tab) => tab.run(() => {
  const c = document.getElementById('Picture1');
  const now = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let n = 0;
  for (let i = 0; i < now.length; i += 4) {
    n += [0, 1, 2].some((k) => Math.abs(now[i + k] - window.keptPicture[i + k]) > 8);
  }
  return n;
});

const metres = (readout) => readout.trim().split(/\s+/).map(Number);

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const engines = [
  { engine: 'firefox', launch: launchFirefox },
  { engine: 'webkit', launch: launchWebKit },
];

for (const { engine, launch } of engines) {
  const why = missing(engine);
  describe(`${engine}`, { skip: why || false }, () => {
    let browser, tab;
    before(async () => {
      browser = await launch();
      // In English whatever the machine's locale says (the sanitizer run's is German), as the
      // checks below read English sentences.
      tab = await browser.open(file, { query: '?lang=en' });
    });
    after(async () => {
      await tab?.close();
      await browser?.close();
    });

    test('the start scene, RESET focused', async (t) => {
      t.diagnostic(`${browser.name} ${browser.version}`);
      assert.equal(await text(tab, 'StatusLine'), 'Press RESET to begin.');
      assert.equal(await text(tab, 'Label2'), '11.05   11.25');
      assert.equal(await focused(tab), 'Command1');
      assert.deepEqual(await colourAt(tab, 60, 22), [255, 0, 0], 'the target');
      assert.deepEqual(await colourAt(tab, 80, 5), [0, 255, 155], 'the meadow');
    });

    // axe-core's rules as page.test.mjs runs them, on this engine's layout and fonts.
    test('axe-core finds nothing serious or critical at start', async () => {
      await tab.addScript(axeSource);
      const found = await tab.run(async () => {
        const result = await window.axe.run(document);
        return result.violations.filter((rule) => ['serious', 'critical'].includes(rule.impact))
          .flatMap((rule) => rule.nodes.map((n) => `${rule.impact} ${rule.id} ${n.target.join(' ')}`));
      });
      assert.deepEqual(found, []);
    });

    test('by the keyboard alone: Enter on RESET, Tab through the fields to ADJUST, Space on SHOOT, the default shot\'s sentence', async () => {
      await tab.keys('Enter');
      await waitText(tab, 'StatusLine', /^Type an angle and a speed/, 2000);
      await tab.keys('Tab');
      assert.equal(await focused(tab), 'Text1(0)');
      await typeOver(tab, '45');
      await tab.keys('Tab');
      assert.equal(await focused(tab), 'Text1(1)');
      await typeOver(tab, '20');
      await tab.keys('Tab');
      assert.equal(await focused(tab), 'Command4', 'Tab from the speed goes to ADJUST');
      await tab.keys('Enter');
      await waitText(tab, 'StatusLine', /^Press SHOOT to fire/, 2000);
      assert.equal(await focused(tab), 'Command2', 'ADJUST gives the focus to SHOOT');
      await tab.keys('Space');
      await waitText(tab, 'StatusLine', /flight/i, 2000);
      await waitText(tab, 'StatusLine', Missed);
      assert.equal(await focused(tab), 'Command1', 'the focus goes to RESET after a shot');
    });

    test('View > Keep Earlier Trails keeps the next shot\'s trail, a hit, through RESET', async () => {
      await tab.click('Command1');
      assert.equal(await keptTrailPixels(tab), 0, 'without keeping, RESET leaves a trail');
      await tab.click('View');
      await tab.click('KeepTrails');
      assert.equal(await checked(tab, 'KeepTrails'), 'true');
      await setField(tab, 'Text1(0)', '51.19');
      await setField(tab, 'Text1(1)', '24.43');
      await tab.click('Command4');
      await waitText(tab, 'StatusLine', /^Press SHOOT to fire/, 2000);
      await tab.click('Command2');
      await waitText(tab, 'StatusLine', Hit);
      await new Promise((r) => setTimeout(r, 800)); // the celebration ends
      await tab.click('Command1');
      // One shot's trail keeps some fifty pixels of its dots.
      const grey = await keptTrailPixels(tab);
      assert.ok(grey >= 40, `only ${grey} pixels of kept trails after RESET`);
    });

    test('View > Grid draws the grid over the scene and takes it away', async () => {
      await keepPicture(tab);
      await tab.click('View');
      await tab.click('Grid');
      assert.equal(await checked(tab, 'Grid'), 'true');
      const lines = await changedPixels(tab);
      assert.ok(lines > 2000, `the grid changed ${lines} pixels`);
      await tab.click('View');
      await tab.click('Grid');
      assert.equal(await checked(tab, 'Grid'), 'false');
      assert.equal(await changedPixels(tab), 0, 'pixels left of the grid');
    });

    test('the target dragged with the mouse', async () => {
      const from = await pagePoint(tab, 60, 22);
      const to = await pagePoint(tab, 40, 30);
      await tab.drag(from, to, 8);
      assert.ok(await tab.run(() => document.getElementById('Label8').getClientRects().length > 0),
        'the read-out beside the dragged target');
      // The target follows the mouse while it is held.
      let under = [];
      for (const end = Date.now() + 2000; Date.now() < end; await new Promise((r) => setTimeout(r, 50))) {
        under = await colourAt(tab, 40, 30);
        if (under.join() === '255,0,0') break;
      }
      assert.deepEqual(under, [255, 0, 0], 'the target under the held mouse');
      await tab.release();
      await waitText(tab, 'StatusLine', /^The target has moved/, 2000);
      const [x, y] = metres(await text(tab, 'Label4'));
      assert.ok(Math.abs(x - 40) < 0.2 && Math.abs(y - 30) < 0.2, `the target at ${x}, ${y}`);
      assert.deepEqual(await colourAt(tab, 40, 30), [255, 0, 0], 'the target drawn at its new place');
    });

    test('?lang=de: German captions and sentences, a period typed becomes a comma, the German guide opens', async () => {
      await tab.close();
      tab = await browser.open(file, { query: '?lang=de' });
      assert.equal(await tab.run(() => document.documentElement.lang), 'de');
      assert.equal(await text(tab, 'Command1'), 'NEU');
      assert.equal(await text(tab, 'Label2'), '11,05   11,25');
      assert.equal(await text(tab, 'StatusLine'), 'Drücke NEU, um zu beginnen.');
      await tab.click('Command1');
      await setField(tab, 'Text1(0)', '45');
      await setField(tab, 'Text1(1)', '20.0');
      assert.equal(await tab.run(() => document.getElementById('Text1(1)').value), '20,0');
      await tab.click('Command4');
      await waitText(tab, 'StatusLine', /^Drücke SCHIESSEN/, 2000);
      await tab.click('Command2');
      await waitText(tab, 'StatusLine', /^Daneben: .*61,11 m nach 3,54 s/);
      // The guide travels compressed in the page: the engine unpacks it when it is opened.
      await tab.click('Help');
      await tab.click('Guide');
      for (const end = Date.now() + 5000; !(await tab.run(() => document.getElementById('GuideWindow').open)) && Date.now() < end;)
        await new Promise((r) => setTimeout(r, 50));
      assert.match(await tab.run(() => document.querySelector('#GuideText h1')?.textContent ?? ''), /^bowshot: eine Anleitung/);
    });
  });
}
