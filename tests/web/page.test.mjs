// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The page in headless Chromium, opened from its file: a lesson's steps with the desktop's
// numbers, dragging by mouse and by touch, the worked solutions, the keyboard alone, no request
// beyond the file, the layout at several window sizes by mouse and by touch, and axe-core's
// checks of contrast, landmarks and targets.
//
//   BOWSHOT_PAGE=path/to/bowshot.html node --test page.test.mjs
// BOWSHOT_SCREENSHOTS=dir also keeps a screenshot of each layout.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage } from './browser.mjs';

const file = process.env.BOWSHOT_PAGE;
assert.ok(file, 'BOWSHOT_PAGE names the page to test');

// The scene is 9615 x 8175 units of 0.01 m across the canvas, y up from its bottom edge.
const SceneWidth = 9615, SceneHeight = 8175;
const FlightTimeout = 20000;

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

const text = (page, id) => page.$eval(`[id="${id}"]`, (e) => e.textContent);
const shown = (page, id) => page.$eval(`[id="${id}"]`, (e) => e.getClientRects().length > 0);
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

async function waitText(page, id, wanted, timeout = FlightTimeout) {
  const test = wanted instanceof RegExp ? { source: wanted.source } : { exact: wanted };
  try {
    await page.waitForFunction((id, t) => {
      const s = document.getElementById(id)?.textContent ?? '';
      return t.exact !== undefined ? s === t.exact : new RegExp(t.source).test(s);
    }, { timeout, polling: 50 }, id, test);
  } catch (error) {
    assert.fail(`${id} reads ${JSON.stringify(await text(page, id))}, not ${wanted}`);
  }
}

async function press(page, id) {
  await page.click(`[id="${id}"]`);
}

async function setField(page, id, value) {
  await page.click(`[id="${id}"]`, { clickCount: 3 });
  await page.keyboard.press('End');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Home');
  await page.keyboard.up('Shift');
  await page.keyboard.type(value);
}

async function aim(page, angle, speed) {
  await press(page, 'Command1');
  await setField(page, 'Text1(0)', angle);
  await setField(page, 'Text1(1)', speed);
  await press(page, 'Command4');
  await waitText(page, 'StatusLine', /^Press SHOOT to fire/);
}

// A scene place in metres as a point of the page, through the canvas's place and size.
async function pagePoint(page, xMetres, yMetres) {
  const r = await page.$eval('#Picture1', (c) => {
    const b = c.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return {
    x: r.left + (xMetres * 100 / SceneWidth) * r.width,
    y: r.top + (1 - yMetres * 100 / SceneHeight) * r.height,
  };
}

// The colour of the canvas at a scene place in metres, read back from its pixels.
async function colourAt(page, xMetres, yMetres) {
  return page.$eval('#Picture1', (c, fx, fy) => {
    const x = Math.floor(fx * c.width), y = Math.floor(fy * c.height);
    return [...c.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)];
  }, xMetres * 100 / SceneWidth, 1 - yMetres * 100 / SceneHeight);
}

const metres = (readout) => readout.trim().split(/\s+/).map(Number);

describe('start and shot', () => {
  test('the page opens from its file with the start scene drawn and RESET focused', async () => {
    const page = await openPage(browser, file);
    assert.match(page.url(), /^file:\/\//);
    assert.equal(await text(page, 'StatusLine'), 'Press RESET to begin.');
    assert.equal(await text(page, 'Label2'), '11.05   11.25');
    assert.equal(await focused(page), 'Command1');
    const [r, g, b] = await colourAt(page, 80, 78);
    assert.ok(r === g && r < 120 && b === 255, `the sky at the top is ${[r, g, b]}`);
    assert.deepEqual(await colourAt(page, 80, 5), [0, 255, 155], 'the meadow');
    assert.deepEqual(await colourAt(page, 60, 22), [255, 0, 0], 'the target');
    for (const id of ['Command4', 'Command2', 'Geometry', 'Motion', 'BestAngle', 'Angle'])
      assert.ok(await page.$eval(`#${id}`, (e) => e.disabled), `${id} is enabled at start`);
    // A screen reader reads the scene from the canvas's description.
    const described = await page.$eval('#Picture1', (c) => c.getAttribute('aria-describedby'));
    await waitText(page, described, /^Arrow head at 11\.05 m, 11\.25 m\. .*The arrow is on the bow\./, 2000);
    await page.close();
  });

  test('QUIT ends the page at once, even during a flight', async () => {
    const page = await openPage(browser, file);
    await aim(page, '45', '20');
    await press(page, 'Command2');
    await waitText(page, 'StatusLine', /flight/i, 2000);
    await press(page, 'Command3');
    assert.ok(await shown(page, 'Ended'), 'the page says that the program has ended');
    const head = await text(page, 'Label2');
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await text(page, 'Label2'), head, 'the flight went on after QUIT');
    await page.close();
  });

  const shots = [
    { name: 'the default shot misses as the desktop tells it', angle: '45', speed: '20',
      sentence: 'Missed: the arrow passed 20.50 m below the target and came down at 61.11 m '
        + 'after 3.54 s. Highest point: 21.45 m. Press RESET to go on.' },
    { name: 'the best aim hits', angle: '51.19', speed: '24.43',
      sentence: 'Hit after 3.17 s, highest point 29.74 m. Press RESET to go on.' },
  ];
  for (const shot of shots) {
    test(shot.name, async () => {
      const page = await openPage(browser, file);
      await aim(page, shot.angle, shot.speed);
      await press(page, 'Command2');
      await waitText(page, 'StatusLine', shot.sentence);
      assert.equal(await focused(page), 'Command1', 'the focus goes to RESET after a shot');
      assert.ok(await page.$eval('#Command2', (e) => e.disabled), 'SHOOT stays enabled');
      await page.close();
    });
  }
});

test('a comma typed in a field becomes a period, and a long number shows whole', async () => {
  const page = await openPage(browser, file);
  await press(page, 'Command1');
  await setField(page, 'Text1(1)', '24,43');
  assert.equal(await page.$eval('[id="Text1(1)"]', (e) => e.value), '24.43');
  const fits = await page.$eval('[id="Text1(1)"]', (e) => e.scrollWidth <= e.clientWidth);
  assert.ok(fits, 'the speed field cuts 24.43');
  await press(page, 'Command4');
  await waitText(page, 'StatusLine', /^Press SHOOT to fire/, 2000);
  await page.close();
});

describe('dragging the target', () => {
  const drags = [
    { name: 'with the mouse', touch: false },
    { name: 'with a finger', touch: true },
  ];
  for (const drag of drags) {
    test(drag.name, async () => {
      const page = await openPage(browser, file, { touch: drag.touch });
      const from = await pagePoint(page, 60, 22);
      const to = await pagePoint(page, 40, 30);
      const steps = 8;
      if (drag.touch) {
        await page.touchscreen.touchStart(from.x, from.y);
        for (let i = 1; i <= steps; ++i)
          await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        assert.ok(await shown(page, 'Label8'), 'the read-out beside the dragged target');
        await page.touchscreen.touchEnd();
      } else {
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        await page.mouse.move(to.x, to.y, { steps });
        assert.ok(await shown(page, 'Label8'), 'the read-out beside the dragged target');
        await page.mouse.up();
      }
      await waitText(page, 'StatusLine', /^The target has moved/, 2000);
      const [x, y] = metres(await text(page, 'Label4'));
      assert.ok(Math.abs(x - 40) < 0.2 && Math.abs(y - 30) < 0.2, `the target at ${x}, ${y}`);
      assert.equal(await shown(page, 'Label8'), false, 'the read-out stays after the drop');
      assert.deepEqual(await colourAt(page, 40, 30), [255, 0, 0], 'the target drawn at its new place');
      await page.close();
    });
  }

  test('a press away from the target shows the pointer\'s place while held', async () => {
    const page = await openPage(browser, file);
    const at = await pagePoint(page, 30, 50);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    assert.ok(await shown(page, 'Label10'));
    const [x, y] = (await text(page, 'Label10')).match(/-?[0-9.]+/g).map(Number);
    assert.ok(Math.abs(x - 30) < 0.2 && Math.abs(y - 50) < 0.2, `the pointer read as ${x}, ${y}`);
    await page.mouse.up();
    assert.equal(await shown(page, 'Label10'), false);
    assert.deepEqual(await colourAt(page, 60, 22), [255, 0, 0], 'the target stayed');
    await page.close();
  });
});

// The canvas lays most of a redraw down from a kept copy of the one before; painting every
// call anew (as at a new size) must give the same pixels at each moment of a lesson. The
// browser may smooth the edge of an ellipse by a level or two differently when its drawing
// is flushed at another point; anything left over from an earlier picture differs by far more.
const Smoothing = 8;
// The picture now against the picture painted anew from every call of its frame.
const sameAsPaintedAnew = async (page, moment) => {
  const differing = await page.evaluate((smoothing) => {
    const canvas = document.getElementById('Picture1');
    const ctx = canvas.getContext('2d');
    const before = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
    const box = document.getElementById('Picture1Box');
    window.bowshot.core()._bowshot_resize(box.offsetWidth, box.offsetHeight, window.bowshot.pictureRatio());
    const after = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
    // Painted anew at the ratio in use, which late frames may have lowered for a while.
    if (after.length !== before.length) return `a canvas of ${before.length / 4} pixels became ${after.length / 4}`;
    let n = 0;
    for (let i = 0; i < before.length; ++i) n += Math.abs(before[i] - after[i]) > smoothing;
    return n;
  }, Smoothing);
  assert.equal(differing, 0, `${moment}: colour values that differ`);
};

describe('the picture', () => {
  test('laid down from its kept copy, it is the picture painted anew', async () => {
    const page = await openPage(browser, file, { width: 900, height: 700, scale: 2 });
    const same = (moment) => sameAsPaintedAnew(page, moment);
    await same('start');
    await aim(page, '51.19', '24.43');
    await same('aimed');
    await press(page, 'Command2');
    await page.waitForFunction(() => document.getElementById('Label2').textContent.startsWith('3'), { polling: 20 });
    await same('in flight');
    await waitText(page, 'StatusLine', /^Hit after/);
    await new Promise((r) => setTimeout(r, 800)); // the celebration ends
    await same('after the celebration');
    const from = await pagePoint(page, 60, 22), to = await pagePoint(page, 45, 35);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 5 });
    await same('during a drag');
    await page.mouse.up();
    await aim(page, '45', '30');
    await press(page, 'Solution');
    await press(page, 'Geometry');
    await same('the construction');
    await press(page, 'VelocityDiagram');
    await same('the velocity diagram');
    await page.close();
  });
  // The frame cache's first copy is painted from the calls it holds once the first frame is out:
  // the sky and the meadow as the picture shows them, without the archer, the target and the
  // arrow painted after them.
  test('the copy made after the first frame is the picture\'s background', async () => {
    const page = await openPage(browser, file, { width: 900, height: 700, scale: 2 });
    await page.waitForFunction(() => window.bowshot.picture().kept !== null);
    const { differing, pixels } = await page.evaluate((smoothing) => {
      const canvas = document.getElementById('Picture1');
      const read = (ctx) => ctx.getImageData(0, 0, canvas.width, canvas.height).data;
      const kept = read(window.bowshot.picture().kept), shown = read(canvas.getContext('2d'));
      let n = 0;
      for (let i = 0; i < shown.length; i += 4) {
        n += [0, 1, 2].some((c) => Math.abs(kept[i + c] - shown[i + c]) > smoothing);
      }
      return { differing: n, pixels: shown.length / 4 };
    }, Smoothing);
    assert.ok(differing > 0, 'the figures are not in the copy');
    assert.ok(differing < pixels / 20, `${differing} of ${pixels} pixels differ from the picture`);
    await page.close();
  });
});

describe('worked solutions', () => {
  test('each solution gives its message on the aimed default scene', async () => {
    const page = await openPage(browser, file);
    await aim(page, '45', '20');
    const menu = async (id) => {
      await press(page, 'Solution');
      await press(page, id);
    };
    await menu('Geometry');
    await waitText(page, 'StatusLine', 'Construction: horizontal 48.95 m, vertical 10.75 m, '
      + 'drop 38.20 m, aim line 69.23 m, direct 50.12 m.', 2000);
    assert.deepEqual(
      await Promise.all([0, 1, 2, 3, 4].map((i) => text(page, `Label7(${i})`))),
      ['48.95', '10.75', '38.20', '69.23', '50.12']);

    await menu('BestAngle');
    await waitText(page, 'Label9', 'Best angle: alpha = arctan (  (50.12 + 10.75 ) / 48.95 ) = 51.19'
      + ' '.repeat(50) + '  Compute the corresponding velocity!', 2000);
    assert.ok(await shown(page, 'Label9'));

    await menu('Motion');
    await waitText(page, 'Label9',
      'With the free fall time of t = 2.79 s, compute V = ( 69.23 / t ) = 24.81 m/s');

    // Too slow for any angle: the message box, answered with OK.
    await menu('Angle');
    await page.waitForSelector('#MessageBox[open]', { timeout: 2000 });
    assert.match(await text(page, 'MessageText'), /^The initial velocity must be at least 24\.43 m\/s\./);
    // A hint for the pupil, not a fault: the information icon, not the error's.
    assert.deepEqual(await page.$eval('#MessageBox', (b) => [b.querySelector('.info-icon'), b.querySelector('.error-icon')]
      .map((icon) => getComputedStyle(icon).display !== 'none')), [true, false]);
    await press(page, 'MessageOk');
    await page.waitForSelector('#MessageBox:not([open])', { timeout: 2000 });

    await aim(page, '45', '30');
    await menu('Geometry');
    await menu('Angle');
    await waitText(page, 'Label9', 'Possible angles: 29.85  and  72.54  degrees', 2000);

    await press(page, 'VelocityDiagram');
    await waitText(page, 'Label7(6)', 'dv = 27.3 m/s', 2000);
    await page.close();
  });

  test('the problem statements open over the canvas and close with Escape', async () => {
    const page = await openPage(browser, file);
    await press(page, 'Problem');
    await page.waitForSelector('#Form2[open]');
    assert.match(await text(page, 'Form2Text'), /^Problem 1 \(general problem\)\n/);
    const [box, canvas] = await Promise.all(['#Form2', '#Picture1'].map((s) =>
      page.$eval(s, (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; })));
    assert.ok(box[0] >= canvas[0] && box[1] >= canvas[1] && box[2] <= canvas[2] + 1 && box[3] <= canvas[3] + 1,
      `the problems at ${box} lie over the canvas at ${canvas}`);
    await page.keyboard.press('Escape');
    await page.waitForSelector('#Form2:not([open])');
    await page.close();
  });
});

describe('the keyboard alone', () => {
  test('a lesson by keys: aim, shoot, pause, move the target, solve, read the problems', async () => {
    const page = await openPage(browser, file);
    const key = async (...keys) => {
      for (const k of keys) await page.keyboard.press(k);
    };
    const selectAllAndType = async (value) => {
      await key('End');
      await page.keyboard.down('Shift');
      await key('Home');
      await page.keyboard.up('Shift');
      await page.keyboard.type(value);
    };
    assert.equal(await focused(page), 'Command1');
    await key('Enter');
    await waitText(page, 'StatusLine', /^Type an angle and a speed/, 2000);
    await key('Tab');
    assert.equal(await focused(page), 'Text1(0)');
    await selectAllAndType('45');
    await key('Tab');
    await selectAllAndType('20');
    await key('Enter');
    assert.equal(await focused(page), 'Command2', 'Enter in a field presses ADJUST, SHOOT next');
    await waitText(page, 'StatusLine', /^Press SHOOT to fire/, 2000);

    // Space shoots; P pauses and resumes, the period steps a paused flight.
    await key('Space');
    await waitText(page, 'StatusLine', /flight/i, 2000);
    await key('p');
    const paused = await text(page, 'StatusLine');
    assert.match(paused, /paus/i);
    const head = await text(page, 'Label2');
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await text(page, 'Label2'), head, 'the arrow moved while paused');
    await key('.');
    await page.waitForFunction((h) => document.getElementById('Label2').textContent !== h, {}, head);
    await key('p');
    await waitText(page, 'StatusLine', /^Missed: the arrow passed 20\.50 m below the target/);
    assert.equal(await focused(page), 'Command1');

    // Tab past QUIT reaches the canvas; the arrow keys move the target by 0.5 m.
    await key('Space');
    await waitText(page, 'StatusLine', /^Type an angle and a speed/, 2000);
    await key('Tab', 'Tab', 'Tab', 'Tab', 'Tab');
    assert.equal(await focused(page), 'Picture1');
    await key(...Array(40).fill('ArrowRight'), ...Array(56).fill('ArrowUp'));
    await waitText(page, 'Label4', '80.00  50.00', 2000);
    await waitText(page, 'StatusLine', /^The target has moved/, 2000);

    // RESET, ADJUST at 40 m/s, the construction and Problem 3 from the menu bar.
    await key('Tab');
    assert.equal(await focused(page), 'Command1');
    await key('Enter', 'Tab');
    await selectAllAndType('45');
    await key('Tab');
    await selectAllAndType('40');
    await key('Enter');
    assert.equal(await focused(page), 'Command2');
    await page.keyboard.down('Alt');
    await key('s');
    await page.keyboard.up('Alt');
    assert.equal(await focused(page), 'Geometry', 'Alt+S opens Solutions at its first item');
    await key('Enter');
    await waitText(page, 'StatusLine', /^Construction:/, 2000);
    await key('F10', 'ArrowRight', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown');
    assert.equal(await focused(page), 'Angle');
    await key('Enter');
    await waitText(page, 'Label9', /^Possible angles: [0-9.]+ /, 2000);
    const angle = (await text(page, 'Label9')).match(/Possible angles: ([0-9.]+)/)[1];

    // The angle found hits.
    await page.focus('#Command1');
    await key('Enter', 'Tab');
    await selectAllAndType(angle);
    await key('Tab');
    await selectAllAndType('40');
    await key('Enter', 'Space');
    await waitText(page, 'StatusLine', /^Hit after/);

    // The problem statements with Alt+P, closed with Escape.
    await page.keyboard.down('Alt');
    await key('p');
    await page.keyboard.up('Alt');
    await page.waitForSelector('#Form2[open]', { timeout: 2000 });
    await key('Escape');
    await page.waitForSelector('#Form2:not([open])', { timeout: 2000 });
    await page.close();
  });

  test('S switches flights to a quarter of real time and back, told on the status line', async () => {
    const page = await openPage(browser, file);
    await page.keyboard.press('s');
    const slow = await text(page, 'StatusLine');
    await page.keyboard.press('s');
    const real = await text(page, 'StatusLine');
    assert.notEqual(slow, real);
    assert.notEqual(slow, 'Press RESET to begin.');
    await page.close();
  });
});

test('no request leaves the file', async () => {
  const page = await browser.newPage();
  const requests = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    requests.push(request.url());
    if (request.url().startsWith('file:') || request.url().startsWith('data:')) request.continue();
    else request.abort();
  });
  const url = pathToFileURL(path.resolve(file)).href;
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  await aim(page, '51.19', '24.43');
  await press(page, 'Command2');
  await press(page, 'Problem');
  await waitText(page, 'StatusLine', /^Hit after/);
  const beyond = requests.filter((u) => u !== url && !u.startsWith('data:'));
  assert.deepEqual(beyond, [], 'requests beyond the file');
  // The fonts come with the page: every face it uses is loaded from it.
  const faces = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].filter((f) => f.status === 'loaded').map((f) => `${f.family} ${f.weight}`);
  });
  for (const face of ['Bowshot Bookman 400', 'Bowshot Bookman 700', 'Bowshot Sans 400'])
    assert.ok(faces.includes(face), `${face} among the loaded faces ${faces}`);
  await page.close();
});

test('the page keeps its lesson: no form leaves it, no swipe scrolls it, leaving asks once shots were fired', async () => {
  const page = await openPage(browser, file);
  const url = page.url();
  // A form posted by a script stays on the page.
  const blocked = await page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (e) => resolve(e.effectiveDirective), { once: true });
    const form = document.createElement('form');
    form.method = 'post';
    form.action = 'https://example.invalid/';
    document.body.append(form);
    form.submit();
    setTimeout(() => resolve('none'), 2000);
  }));
  assert.equal(blocked, 'form-action');
  assert.equal(page.url(), url);
  for (const element of ['html', 'body']) {
    assert.equal(await page.$eval(element, (e) => getComputedStyle(e).overscrollBehaviorX), 'none',
      `a swipe past the edge of ${element} goes back in the history`);
  }
  const dialogs = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.type());
    dialog.dismiss();
  });
  const leave = () => page.evaluate(() => { location.href = 'about:blank#left'; });
  // Before any shot there is nothing to lose: no question. The page is opened again for the shot.
  await page.click('#Command1');
  await Promise.all([page.waitForNavigation(), leave()]);
  assert.deepEqual(dialogs, []);
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  await aim(page, '45', '20');
  await press(page, 'Command2');
  await waitText(page, 'StatusLine', /Press RESET to go on/);
  await leave();
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.deepEqual(dialogs, ['beforeunload']);
  assert.equal(page.url(), url, 'the page was left');
  assert.equal(await page.$eval('body', (b) => b.dataset.ready), 'true');
  await page.close();
});

test('View > Zoom Out, Zoom In and Fit to Screen by their keys, kept with the instrument\'s switches for the next visit', async () => {
  const page = await openPage(browser, file, { width: 1280, height: 900, keepStorage: true });
  await page.evaluate(() => localStorage.clear());
  const width = () => page.$eval('#Picture1', (c) => c.getBoundingClientRect().width);
  const fitted = await width();
  await page.focus('#Command1');
  await page.keyboard.down('Control');
  await page.keyboard.press('-');
  await page.keyboard.up('Control');
  await page.waitForFunction((w) => document.getElementById('Picture1').getBoundingClientRect().width < w * 0.9, {}, fitted);
  const smaller = await width();
  // In again: never larger than the window holds.
  await page.keyboard.down('Control');
  await page.keyboard.press('Equal');
  await page.keyboard.press('Equal');
  await page.keyboard.up('Control');
  const grown = await width();
  assert.ok(grown > smaller && grown <= fitted + 1, `${smaller} ${grown} ${fitted}`);
  await page.keyboard.down('Control');
  await page.keyboard.press('-');
  await page.keyboard.up('Control');
  await press(page, 'View');
  await press(page, 'Grid');
  const zoomed = await width();
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.ok(Math.abs(await width() - zoomed) < 1, 'the zoom was not kept');
  assert.equal(await page.$eval('#Grid', (e) => e.getAttribute('aria-checked')), 'true');
  await page.focus('#Command1');
  await page.keyboard.down('Control');
  await page.keyboard.press('0');
  await page.keyboard.up('Control');
  assert.ok(Math.abs(await width() - fitted) < 1, 'Fit to Screen does not fit');
  assert.equal(await page.evaluate(() => localStorage.getItem('bowshot.zoom')), null);
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

test('Lab by the keyboard: Alt+L, a world chosen as a radio item, air resistance with its numbers, both named after a shot and kept through a reload', async () => {
  const page = await openPage(browser, file);
  const checked = (id) => page.$eval(`[id="${id}"]`, (e) => e.getAttribute('aria-checked'));
  const role = (id) => page.$eval(`[id="${id}"]`, (e) => e.getAttribute('role'));
  const openLab = async () => {
    await page.keyboard.down('Alt');
    await page.keyboard.press('l');
    await page.keyboard.up('Alt');
  };
  await page.focus('#Command1');
  await openLab();
  assert.equal(await page.$eval('#Lab', (e) => e.getAttribute('aria-expanded')), 'true');
  assert.equal(await focused(page), 'Earth', 'the menu opens at its first world, past the caption');
  for (const world of ['Earth', 'Moon', 'Mars', 'Jupiter']) assert.equal(await role(world), 'menuitemradio');
  assert.equal(await page.$eval('#Gravity', (e) => e.getAttribute('role')), 'group');
  // The group is named by its caption, which is no item of the menu.
  assert.equal(await page.$eval('#Gravity', (e) => document.getElementById(e.getAttribute('aria-labelledby')).textContent), 'Gravity');
  assert.equal(await page.$$eval('#Gravity .menu-entry', (es) => es.length), 4);
  assert.equal(await checked('Earth'), 'true');
  assert.equal(await role('AirResistance'), 'menuitemcheckbox');
  assert.match(await page.$eval('#AirResistance', (e) => e.title), /25 g.*8 mm.*Cd = 1\.5.*1\.2 kg\/m³/);
  // Mars by its letter: the only world checked, told on the status line.
  await page.keyboard.press('a');
  await waitText(page, 'StatusLine', 'Gravity: Mars (3.71 m/s²).');
  assert.deepEqual(await Promise.all(['Earth', 'Moon', 'Mars', 'Jupiter'].map(checked)), ['false', 'false', 'true', 'false']);
  await openLab();
  await page.keyboard.press('r');
  await waitText(page, 'StatusLine', /^Air resistance is on: F = ½ ρ Cd A v² with an arrow of 25 g/);
  assert.equal(await checked('AirResistance'), 'true');
  await aim(page, '45', '20');
  await press(page, 'Command2');
  await waitText(page, 'StatusLine', /^Gravity: Mars \(3\.71 m\/s²\)\. With air resistance\. /);
  // The shot's row gives g and the air.
  await press(page, 'View');
  await press(page, 'Shots');
  const row = await page.$$eval('#ShotTable tbody tr:last-child td', (cells) => cells.map((c) => c.textContent));
  assert.deepEqual(row.slice(-2), ['3.71', 'on']);
  await page.keyboard.press('Escape');
  // The session keeps the Lab: after a reload (the shot fired, leaving asks first) the flight
  // is still on Mars, in the air.
  page.once('dialog', (dialog) => dialog.accept());
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await checked('Mars'), 'true');
  assert.equal(await checked('Earth'), 'false');
  assert.equal(await checked('AirResistance'), 'true');
  assert.doesNotMatch(await text(page, 'StatusLine'), /Gravity/, 'the kept settings are told nowhere at start');
  await aim(page, '45', '20');
  await press(page, 'Command2');
  await waitText(page, 'StatusLine', /^Gravity: Mars \(3\.71 m\/s²\)\. With air resistance\. /);
  await page.close();
});

test('the form is fitted again when the window changes size', async () => {
  const page = await openPage(browser, file, { width: 1024, height: 768 });
  const canvasWidth = () => page.$eval('#Picture1', (c) => c.getBoundingClientRect().width);
  const before = await canvasWidth();
  await page.setViewport({ width: 1600, height: 1000, deviceScaleFactor: 1 });
  await page.waitForFunction((w) => document.getElementById('Picture1').getBoundingClientRect().width > w * 1.2, {}, before);
  assert.deepEqual(await colourAt(page, 60, 22), [255, 0, 0], 'the scene drawn at the new size');
  const canvas = await page.$eval('#Picture1', (c) => [c.width, c.getBoundingClientRect().width]);
  assert.equal(canvas[0], Math.ceil(canvas[1]));
  await page.close();
});

describe('the menus\' letters and Help', () => {
  const altKey = async (page, letter) => {
    await page.keyboard.down('Alt');
    await page.keyboard.press(letter);
    await page.keyboard.up('Alt');
  };
  const expanded = (page, id) => page.$eval(`#${id}`, (e) => e.getAttribute('aria-expanded'));

  // Each menu of the bar by its letter in the page's language: a menu opens at its first item
  // that can be chosen, Problems opens its window, Velocity Diagram draws.
  const languages = [
    { name: 'English', query: '', letters: { Problem: 'p', Solution: 's', VelocityDiagram: 'v', View: 'w', Help: 'h' }, vi: 'Vi = 20.0 m/s' },
    { name: 'German', query: '?lang=de', letters: { Problem: 'a', Solution: 'l', VelocityDiagram: 'g', View: 'n', Help: 'h' }, vi: 'Vi = 20,0 m/s' },
  ];
  for (const language of languages) {
    test(`Alt and a letter opens each menu of the bar, in ${language.name}`, async () => {
      const page = await openPage(browser, file, { query: language.query });
      const { letters } = language;
      // Solutions' items are all withdrawn before ADJUST: the menu opens on its title.
      for (const [menu, first] of [['Solution', 'Solution'], ['View', 'ZoomIn'], ['Help', 'Keys']]) {
        await altKey(page, letters[menu]);
        assert.equal(await expanded(page, menu), 'true', `Alt+${letters[menu]} opens ${menu}`);
        assert.equal(await focused(page), first, `${menu} opens at ${first}`);
        await page.keyboard.press('Escape');
        if (first !== menu) {
          assert.equal(await focused(page), menu, 'Escape closes the menu onto its title');
          await page.keyboard.press('Escape');
        }
        assert.equal(await expanded(page, menu), 'false');
        assert.equal(await focused(page), 'Command1', 'Escape on the menu bar leaves it');
      }
      await altKey(page, letters.Problem);
      await page.waitForSelector('#Form2[open]', { timeout: 2000 });
      await page.keyboard.press('Escape');
      await page.waitForSelector('#Form2:not([open])', { timeout: 2000 });
      assert.equal(await focused(page), 'Problem', 'the problems give the focus back to their item');
      await altKey(page, letters.VelocityDiagram);
      await waitText(page, 'Label7(5)', language.vi, 2000);
      await page.close();
    });
  }

  test('Help > Keys lists the keys in German under ?lang=de, and Escape gives the focus back', async () => {
    const page = await openPage(browser, file, { query: '?lang=de' });
    await page.focus('[id="Text1(0)"]');
    await altKey(page, 'h');
    await page.keyboard.press('t'); // &Tasten
    await page.waitForSelector('#KeysWindow[open]', { timeout: 2000 });
    assert.equal(await focused(page), 'KeysTable');
    assert.equal(await text(page, 'KeysTitle'), 'bowshot: Tasten');
    const rows = await page.$$eval('#KeysTable tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
    assert.deepEqual(rows[0], ['Taste', 'Was sie tut']);
    const keys = rows.slice(1).map(([key]) => key);
    assert.equal(keys[0], 'Tab, Umschalt+Tab');
    // The page's own letters, as its menus have them; the desktop's F11 is not the page's.
    assert.ok(keys.includes('Alt+A, Alt+L, Alt+G') && keys.includes('Alt+N, Alt+H'), keys.join(' | '));
    assert.ok(keys.includes('Strg+S, Strg+Umschalt+C'), keys.join(' | '));
    assert.ok(!keys.includes('F11') && keys.includes('F1'), keys.join(' | '));
    assert.equal(keys.at(-1), 'Escape im Aufgabenfenster');
    assert.ok(rows.slice(1).every(([, does]) => does.length > 0));
    // Tab goes round the window's own controls and does not leave it for the page behind.
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'KeysClose');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'KeysTable');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#KeysWindow:not([open])', { timeout: 2000 });
    assert.equal(await focused(page), 'Help', 'Escape gives the focus back to Help');
    await page.keyboard.press('Escape');
    assert.equal(await focused(page), 'Text1(0)', 'and leaving the menu bar, to the field it came from');
    await page.close();
  });

  for (const { query, lang, heading, reset } of [
    { query: '?lang=de', lang: 'de', heading: /Anleitung/, reset: 'NEU' },
    { query: '?lang=es', lang: 'es', heading: /guía/i, reset: 'REINICIAR' },
    { query: '', lang: 'en', heading: /a guide for teachers and pupils/, reset: 'RESET' },
  ]) {
    test(`F1 opens the guide in the page's language (${lang}), and Escape gives the focus back`, async () => {
      const page = await openPage(browser, file, { query });
      await page.focus('[id="Text1(0)"]');
      await page.keyboard.press('F1');
      await page.waitForSelector('#GuideWindow[open]', { timeout: 2000 });
      assert.equal(await focused(page), 'GuideText');
      const guide = await page.$eval('#GuideText', (e) => ({ lang: e.lang, text: e.textContent, pictures: e.querySelectorAll('img').length }));
      assert.equal(guide.lang, lang);
      assert.match(guide.text, heading);
      // It names the buttons as the page shows them.
      assert.ok(guide.text.includes(reset), `the guide names ${reset}`);
      assert.equal(guide.pictures, 0, "the desktop's pictures are left out");
      await page.keyboard.press('Escape');
      await page.waitForSelector('#GuideWindow:not([open])', { timeout: 2000 });
      assert.equal(await focused(page), 'Text1(0)');
      await page.close();
    });
  }

  test('Help > About names the program, its version and its licence; its close button gives the focus back', async () => {
    const page = await openPage(browser, file);
    await press(page, 'Help');
    await press(page, 'About');
    await page.waitForSelector('#AboutWindow[open]', { timeout: 2000 });
    assert.equal(await text(page, 'AboutTitle'), 'About bowshot');
    assert.match(await text(page, 'AboutName'), /^bowshot \d+\.\d+/);
    const about = await text(page, 'AboutText');
    for (const part of ['GPL-3.0-or-later', 'Copyright (C) 2026 The bowshot developers', 'projectile motion'])
      assert.ok(about.includes(part), part);
    await press(page, 'AboutClose');
    await page.waitForSelector('#AboutWindow:not([open])', { timeout: 2000 });
    assert.equal(await focused(page), 'Help');
    // By keys: the letter of About in the open menu.
    await altKey(page, 'h');
    await page.keyboard.press('a');
    await page.waitForSelector('#AboutWindow[open]', { timeout: 2000 });
    assert.equal(await focused(page), 'AboutClose');
    // Closed and opened again before the closing's event comes: the window keeps the focus.
    const again = await page.evaluate(async () => {
      for (const id of ['AboutClose', 'Help', 'About']) document.getElementById(id).click();
      await new Promise((r) => setTimeout(r, 50));
      return [document.getElementById('AboutWindow').open, document.activeElement.id];
    });
    assert.deepEqual(again, [true, 'AboutClose']);
    await page.close();
  });
});

describe('layout', () => {
  // fills: the form and the status line span the whole width and the whole height (a window
  // taller than wide stacks the canvas over the controls), or either one.
  const sizes = [
    { name: 'laptop 1024x768', width: 1024, height: 768, scale: 1 },
    { name: 'full HD 1920x1080 at device scale 2', width: 1920, height: 1080, scale: 2 },
    { name: 'portrait tablet 768x1024', width: 768, height: 1024, scale: 1, fills: 'both' },
    { name: 'portrait tablet 768x1024 by touch', width: 768, height: 1024, scale: 2, touch: true, fills: 'both' },
    { name: 'landscape tablet 1024x768 by touch', width: 1024, height: 768, scale: 2, touch: true },
    { name: 'small screen 800x600 by touch', width: 800, height: 600, scale: 1, touch: true },
  ];
  for (const size of sizes) {
    test(size.name, async () => {
      const page = await openPage(browser, file, size);
      const shot = process.env.BOWSHOT_SCREENSHOTS;
      if (shot) await page.screenshot({ path: path.join(shot, `page-${size.width}x${size.height}@${size.scale}${size.touch ? '-touch' : ''}.png`) });
      const m = await page.evaluate(() => {
        // A label by its text, which may be narrower than its box: the layout lets boxes overlap.
        const box = (e) => {
          const r = e.classList.contains('label') || e.classList.contains('frame-title')
            ? (() => { const range = document.createRange(); range.selectNodeContents(e); return range.getBoundingClientRect(); })()
            : e.getBoundingClientRect();
          return { id: e.id || e.textContent, l: r.left, t: r.top, r: r.right, b: r.bottom };
        };
        const visible = [...document.querySelectorAll('#MenuBar .menu-item, #Form1 .command, #Form1 .field, #Form1 .label, .frame-title, #Picture1, #StatusLine')]
          .filter((e) => e.offsetParent !== null);
        const cut = visible.filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
          .filter((e) => e.tagName !== 'CANVAS').map((e) => e.id || e.textContent);
        const canvas = document.getElementById('Picture1');
        // The menus' entries measured as they are when their menu is open.
        const menus = [...document.querySelectorAll('#MenuBar .menu')];
        for (const menu of menus) menu.hidden = false;
        const targets = [...document.querySelectorAll('#MenuBar button, #Form1 button, #Form1 input')]
          .map((e) => { const r = e.getBoundingClientRect(); return { id: e.id, w: r.width, h: r.height }; });
        for (const menu of menus) menu.hidden = true;
        return {
          targets,
          boxes: visible.map(box),
          cut,
          form: box(document.getElementById('Form1')),
          status: box(document.getElementById('StatusLine')),
          bar: box(document.getElementById('MenuBar')),
          canvas: { ...box(canvas), width: canvas.width, height: canvas.height, ratio: devicePixelRatio },
          view: { w: document.documentElement.clientWidth, h: document.documentElement.clientHeight },
        };
      });
      for (const b of m.boxes) {
        assert.ok(b.l >= 0 && b.t >= 0 && b.r <= m.view.w + 0.5 && b.b <= m.view.h + 0.5,
          `${b.id} at ${[b.l, b.t, b.r, b.b]} leaves the ${m.view.w}x${m.view.h} window`);
      }
      assert.deepEqual(m.cut, [], 'controls whose text is cut');
      const overlap = (a, b) => a.l < b.r - 0.5 && b.l < a.r - 0.5 && a.t < b.b - 0.5 && b.t < a.b - 0.5;
      for (let i = 0; i < m.boxes.length; ++i) {
        for (let j = i + 1; j < m.boxes.length; ++j) {
          assert.ok(!overlap(m.boxes[i], m.boxes[j]),
            `${m.boxes[i].id} and ${m.boxes[j].id} overlap`);
        }
      }
      // As large as it can be: the form and the status line fill the width or the height.
      const usedWidth = (m.form.r - m.form.l) / m.view.w;
      const usedHeight = (m.status.b - m.bar.t) / m.view.h;
      const fills = size.fills === 'both' ? usedWidth > 0.96 && usedHeight > 0.96 : usedWidth > 0.96 || usedHeight > 0.96;
      assert.ok(fills, `the form uses ${usedWidth} of the width, ${usedHeight} of the height`);
      // Every button, field and menu item has room for a finger where one points, and no more
      // than the designed room where a mouse does.
      const small = m.targets.filter((t) => t.w < 44 || t.h < 44).map((t) => `${t.id} ${t.w}x${t.h}`);
      if (size.touch) assert.deepEqual(small, [], 'targets smaller than 44x44 CSS px');
      else assert.ok(m.bar.b - m.bar.t < 44, `the menu bar is ${m.bar.b - m.bar.t} px high for a mouse`);
      // The picture has a device pixel for each of the screen's.
      assert.equal(m.canvas.width, Math.ceil((m.canvas.r - m.canvas.l) * m.canvas.ratio));
      assert.equal(m.canvas.height, Math.ceil((m.canvas.b - m.canvas.t) * m.canvas.ratio));
      await page.close();
    });
  }
  for (const lang of ['de', 'es', 'fr', 'it', 'pt_BR']) {
    test(`?lang=${lang} at 1024x768: each caption clear of its field, the frame's title on its line`, async () => {
      const page = await openPage(browser, file, { width: 1024, height: 768, query: `?lang=${lang}` });
      const m = await page.evaluate(() => {
        // The caption's letters, without the blank some captions end with.
        const textBox = (e) => {
          const r = document.createRange();
          const node = e.firstChild;
          r.setStart(node, 0);
          r.setEnd(node, node.textContent.trimEnd().length);
          return r.getBoundingClientRect();
        };
        const field = (id) => document.getElementById(id).getBoundingClientRect();
        const frame = document.getElementById('Frame2').getBoundingClientRect();
        const title = textBox(document.getElementById('Frame2Title'));
        return {
          angleGap: field('Text1(0)').left - textBox(document.getElementById('Label5')).right,
          speedGap: field('Text1(1)').left - textBox(document.getElementById('Label6')).right,
          frameTop: frame.top, titleTop: title.top, titleBottom: title.bottom,
        };
      });
      // 60 twips at the fitted zoom of about 0.95: some 4 pixels.
      assert.ok(m.angleGap >= 3, `the angle's caption ends ${m.angleGap} px before its field`);
      assert.ok(m.speedGap >= 3, `the speed's caption ends ${m.speedGap} px before its field`);
      assert.ok(m.titleTop < m.frameTop && m.frameTop < m.titleBottom,
        `the title from ${m.titleTop} to ${m.titleBottom} stands on the frame's line at ${m.frameTop}`);
      await page.close();
    });
  }
});

describe('readable and reachable', () => {
  // axe-core's checks of the texts' contrast, the landmarks and the targets' size.
  const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  const Rules = ['color-contrast', 'region', 'target-size'];
  async function audit(page) {
    if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
    return page.evaluate(async (rules) => {
      const result = await window.axe.run(document, { runOnly: { type: 'rule', values: rules } });
      const list = (kind) => result[kind].flatMap((rule) => rule.nodes.map((n) => `${rule.id} ${n.target.join(' ')}`));
      return {
        violations: result.violations.flatMap((rule) => rule.nodes.map((n) => `${rule.id} ${n.target.join(' ')}: ${n.failureSummary}`)),
        passes: list('passes'),
      };
    }, Rules);
  }

  const sizes = [
    { name: 'portrait tablet 768x1024 by touch', width: 768, height: 1024, touch: true },
    { name: 'small screen 800x600', width: 800, height: 600 },
    { name: 'full HD 1920x1080', width: 1920, height: 1080 },
  ];
  for (const size of sizes) {
    test(`${size.name}: every text readable, everything in a landmark, every target large enough, a menu open too`, async () => {
      const page = await openPage(browser, file, size);
      const start = await audit(page);
      assert.deepEqual(start.violations, []);
      // The red read-outs and the status line were measured, not passed over (a button's
      // gradient leaves axe unsure of the ground behind its caption).
      for (const id of ['#Label2', '#StatusLine']) assert.ok(start.passes.includes(`color-contrast ${id}`), `${id} unmeasured`);
      // A menu opened by the keys: its item on the bar and its first entry in the highlight.
      await page.focus('#View');
      await page.keyboard.press('ArrowDown');
      const entry = await focused(page);
      assert.equal(entry, 'ZoomIn');
      const open = await audit(page);
      assert.deepEqual(open.violations, []);
      for (const id of ['#View', '#ZoomIn']) assert.ok(open.passes.includes(`color-contrast ${id}`), `${id} unmeasured`);
      await page.close();
    });
  }

  // The widest headings are the German ones.
  for (const lang of ['en', 'de']) {
    test(`?lang=${lang}: the Shots window fits across a 768 px tablet, its table without sideways scrolling`, async () => {
      const page = await openPage(browser, file, { width: 768, height: 1024, touch: true, query: `?lang=${lang}` });
      await press(page, 'Command1');
      await press(page, 'Command4');
      await press(page, 'Command2');
      await waitText(page, 'StatusLine', /3[.,]54 s/);
      await press(page, 'View');
      await press(page, 'Shots');
      const m = await page.evaluate(() => {
        const scroll = document.querySelector('#ShotsWindow .shots-scroll');
        const r = document.getElementById('ShotsWindow').getBoundingClientRect();
        return {
          rows: document.querySelectorAll('#ShotTable tbody tr').length,
          scrollWidth: scroll.scrollWidth, clientWidth: scroll.clientWidth,
          left: r.left, right: r.right, view: document.documentElement.clientWidth,
          font: parseFloat(getComputedStyle(scroll).fontSize),
        };
      });
      assert.equal(m.rows, 1, 'the shot is in the table');
      assert.ok(m.scrollWidth <= m.clientWidth, `the table is ${m.scrollWidth} px wide in ${m.clientWidth} px`);
      assert.ok(m.left >= 0 && m.right <= m.view, `the window spans ${m.left} to ${m.right} of ${m.view} px`);
      assert.ok(m.font >= 11, `the table's text is ${m.font} px`);
      const { violations } = await audit(page);
      assert.deepEqual(violations, []);
      await page.close();
    });
  }
});

// Every rule axe-core runs by default, not only the three above (off by default are only its
// experimental rules and the 7:1 contrast of level AAA): the start and each window of the page
// open in turn, on a laptop and on a tablet held upright. Findings of minor or moderate impact
// are left to judgement; a serious or critical one fails.
describe('axe-core on every window', () => {
  const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  async function findings(page, where) {
    if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
    return page.evaluate(async (where) => {
      const result = await window.axe.run(document);
      return result.violations.filter((rule) => ['serious', 'critical'].includes(rule.impact))
        .flatMap((rule) => rule.nodes.map((n) => `${where}: ${rule.impact} ${rule.id} ${n.target.join(' ')}`));
    }, where);
  }
  // The windows by the menus that open them.
  const windows = [
    { menu: ['Problem'], dialog: 'Form2' },
    { menu: ['View', 'Shots'], dialog: 'ShotsWindow' },
    { menu: ['Lab', 'Graphs'], dialog: 'GraphsWindow' },
    { menu: ['Help', 'Keys'], dialog: 'KeysWindow' },
    { menu: ['Help', 'Guide'], dialog: 'GuideWindow' },
    { menu: ['Help', 'About'], dialog: 'AboutWindow' },
  ];
  // Each window also stands inside the page's window, mirrored too (Arabic on a tablet).
  for (const [width, height, query] of [[1024, 768, ''], [768, 1024, ''], [768, 1024, '?lang=ar']]) {
    test(`${width}x${height}${query}: at start, with each window open and with a worked solution's message box`, async () => {
      const page = await openPage(browser, file, { width, height, query, touch: query !== '' });
      const found = await findings(page, 'start');
      for (const { menu, dialog } of windows) {
        for (const id of menu) await press(page, id);
        await page.waitForSelector(`#${dialog}[open]`, { timeout: 2000 });
        const box = await page.$eval(`#${dialog}`, (e) => {
          const r = e.getBoundingClientRect();
          return [r.left, r.top, r.right, r.bottom].map(Math.round);
        });
        assert.ok(box[0] >= 0 && box[1] >= 0 && box[2] <= width && box[3] <= height, `${dialog} at ${box}`);
        found.push(...await findings(page, dialog));
        await page.keyboard.press('Escape');
        await page.waitForSelector(`#${dialog}:not([open])`, { timeout: 2000 });
      }
      // Too slow for any angle: the hint of Solutions > Angle (aimed, in any language, once
      // SHOOT can be pressed).
      await press(page, 'Command1');
      await setField(page, 'Text1(0)', '45');
      await setField(page, 'Text1(1)', '20');
      await press(page, 'Command4');
      await page.waitForSelector('[id="Command2"]:not([disabled])', { timeout: 2000 });
      await press(page, 'Solution');
      await press(page, 'Geometry');
      await press(page, 'Solution');
      await press(page, 'Angle');
      await page.waitForSelector('#MessageBox[open]', { timeout: 2000 });
      found.push(...await findings(page, 'MessageBox'));
      assert.deepEqual(found, []);
      await page.close();
    });
  }

  // What scrolls is reached by the keys, so that the keys can scroll it: the problem statements
  // take the focus, the guide's examples of commands (the first wider than the window) are
  // stops of Tab after the guide's text, each named.
  test('the problem statements and the guide\'s examples are stops of Tab, named', async () => {
    const page = await openPage(browser, file, { width: 768, height: 1024 });
    await press(page, 'Problem');
    await page.waitForSelector('#Form2[open]', { timeout: 2000 });
    assert.equal(await focused(page), 'Form2Text');
    assert.equal(await page.$eval('#Form2Text', (e) => document.getElementById(e.getAttribute('aria-labelledby')).textContent),
      await text(page, 'Form2Title'));
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'Form2Close');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'Form2Text', 'Tab goes round the window');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#Form2:not([open])', { timeout: 2000 });

    await press(page, 'Help');
    await press(page, 'Guide');
    await page.waitForSelector('#GuideWindow[open]', { timeout: 2000 });
    const examples = await page.$$eval('#GuideText pre', (pres) => pres.map((e) => ({
      wider: e.scrollWidth > e.clientWidth,
      name: document.getElementById(e.getAttribute('aria-labelledby'))?.textContent ?? '',
    })));
    assert.ok(examples.length >= 2 && examples[0].wider, JSON.stringify(examples));
    for (const { name } of examples) assert.match(name, /\S/, 'an example without a name');
    assert.equal(await focused(page), 'GuideText');
    const reached = [];
    for (let i = 0; i < examples.length; ++i) {
      await page.keyboard.press('Tab');
      reached.push(await page.evaluate(() => document.activeElement.tagName));
    }
    assert.deepEqual(reached, examples.map(() => 'PRE'), 'Tab from the guide\'s text goes through its examples');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'GuideClose', 'and round to the close button');
    await page.close();
  });
});

describe('languages', () => {
  test('?lang=de: German captions, menus and sentences, every number with a comma', async () => {
    const page = await openPage(browser, file, { query: '?lang=de' });
    assert.equal(await page.$eval('html', (e) => e.lang), 'de');
    assert.equal(await text(page, 'Command1'), 'NEU');
    assert.equal(await text(page, 'Solution'), 'Lösungen   ');
    assert.equal(await text(page, 'Label2'), '11,05   11,25');
    assert.equal(await text(page, 'StatusLine'), 'Drücke NEU, um zu beginnen.');
    assert.equal(await page.$eval('#Picture1', (c) => c.getAttribute('aria-label')), 'Szene');
    await press(page, 'Command1');
    await setField(page, 'Text1(0)', '45');
    await setField(page, 'Text1(1)', '20.0');
    assert.equal(await page.$eval('[id="Text1(1)"]', (e) => e.value), '20,0',
      'a period typed in a German field becomes a comma');
    await press(page, 'Command4');
    await waitText(page, 'StatusLine', /^Drücke SCHIESSEN/, 2000);
    await press(page, 'Command2');
    await waitText(page, 'StatusLine', /^Daneben: .*61,11 m nach 3,54 s/);
    await page.close();
  });

  test('?lang=ar: the form mirrored, the canvas and the numbers left to right, Arabic-Indic digits read', async () => {
    const page = await openPage(browser, file, { query: '?lang=ar', width: 1280, height: 800 });
    assert.equal(await page.$eval('html', (e) => e.dir), 'rtl');
    const box = (id) => page.$eval(`[id="${id}"]`, (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, right: r.right };
    });
    const reset = await box('Command1'), canvas = await box('Picture1');
    assert.ok(reset.left > canvas.right, `RESET at ${reset.left}, the canvas ends at ${canvas.right}`);
    // The menu bar begins at the right.
    const problems = await box('Problem'), help = await box('Help');
    assert.ok(problems.left > help.left, 'Problems stands right of Help');
    assert.equal(await text(page, 'Label2'), '11.05   11.25');
    assert.equal(await page.$eval('#Label2', (e) => getComputedStyle(e).direction), 'ltr');
    // The default shot, its angle and speed typed in Arabic-Indic digits.
    await press(page, 'Command1');
    await setField(page, 'Text1(0)', '\u0664\u0665');
    await setField(page, 'Text1(1)', '\u0662\u0660');
    await press(page, 'Command4');
    await press(page, 'Command2');
    await waitText(page, 'StatusLine', /^أخطأ السهم: .*61\.11 m بعد 3\.54 s/);
    await page.close();
  });

  // The faces of the letters the layout's own faces lack are decoded only for a page that
  // writes such letters: English starts without them.
  const fallbackFaces = [
    { query: '?lang=en', faces: [] },
    { query: '?lang=ar', faces: ['Bowshot Arabic 400', 'Bowshot Arabic 700'] },
    { query: '?lang=zh_CN', faces: ['Bowshot CJK 400'] },
  ];
  for (const row of fallbackFaces) {
    test(`${row.query}: the page's faces of Arabic and Chinese letters: ${row.faces.join(', ') || 'none'}`, async () => {
      const page = await openPage(browser, file, { query: row.query });
      const faces = await page.evaluate(() => [...document.fonts]
        .filter((f) => /Arabic|CJK/.test(f.family) && f.status === 'loaded').map((f) => `${f.family} ${f.weight}`));
      assert.deepEqual(faces.sort(), row.faces);
      await page.close();
    });
  }

  test('a caption that fits beside its field keeps the size of its font', async () => {
    const page = await openPage(browser, file, { width: 1024, height: 768 });
    const size = (id) => page.$eval(`#${id}`, (e) => parseFloat(getComputedStyle(e).fontSize));
    // The read-out under "Arrow-Head" is never fitted and has the same font as the captions.
    const full = await size('Label2');
    for (const id of ['Label1', 'Label3'])
      assert.equal(await size(id), full, `${id} is drawn smaller than its font`);
    // Beside a field, a caption keeps a gap before it: "V [m/s]" gives up a hair for it, no more.
    for (const id of ['Label5', 'Label6'])
      assert.ok(await size(id) >= 0.95 * full, `${id} is drawn at ${await size(id)}, not about ${full}`);
    await page.close();
  });

  test('the browser\'s language when no ?lang= names one; English for one without a catalogue', async () => {
    const page = await openPage(browser, file, { language: 'fr-FR,fr' });
    assert.equal(await text(page, 'Command1'), 'RÉINITIALISER');
    assert.equal(await text(page, 'StatusLine'), 'Appuie sur RÉINITIALISER pour commencer.');
    // Longer than its button, the caption is drawn smaller, whole.
    assert.ok(await page.$eval('#Command1', (e) => e.scrollWidth <= e.clientWidth),
      'RÉINITIALISER is cut');
    await page.close();
    const asked = await openPage(browser, file, { language: 'fr-FR', query: '?lang=es' });
    assert.equal(await text(asked, 'Command1'), 'REINICIAR', '?lang= comes before the browser');
    await asked.close();
    const capitals = await openPage(browser, file, { query: '?lang=DE' });
    assert.equal(await text(capitals, 'Command1'), 'NEU', '?lang=DE is German as de is');
    await capitals.close();
    for (const [language, query] of [['fr-FR', '?lang=xx'], ['ja-JP', '']]) {
      const english = await openPage(browser, file, { language, query });
      assert.equal(await text(english, 'Command1'), 'RESET', `${language} ${query}`);
      await english.close();
    }
  });
});

describe('the flight as an instrument', () => {
  const kept = async (page) => page.$eval('#Picture1', (c) => {
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < data.length; i += 4) n += data[i] === 120 && data[i + 1] === 120 && data[i + 2] === 120;
    return n;
  });
  const shoot = async (page, angle, speed, sentence) => {
    await aim(page, angle, speed);
    await press(page, 'Command2');
    await waitText(page, 'StatusLine', sentence);
  };

  test('kept trails stay through RESET, and the table copies back to the same numbers', async () => {
    const page = await openPage(browser, file);
    await shoot(page, '45', '20', /^Missed/);
    await press(page, 'Command1');
    assert.equal(await kept(page), 0, 'without keeping, RESET leaves a trail');
    await press(page, 'View');
    await press(page, 'KeepTrails');
    assert.equal(await page.$eval('#KeepTrails', (e) => e.getAttribute('aria-checked')), 'true');
    await shoot(page, '45', '20', /^Missed/);
    await shoot(page, '51.19', '24.43', /^Hit after/);
    await new Promise((r) => setTimeout(r, 800)); // the celebration ends
    await press(page, 'Command1');
    const grey = await kept(page);
    assert.ok(grey > 80, `only ${grey} pixels of kept trails after RESET`);

    await press(page, 'View');
    await press(page, 'Shots');
    assert.ok(await shown(page, 'ShotsWindow'), 'the Shots window opens');
    // In the page's own fonts, as wide in every engine.
    assert.match(await page.$eval('#ShotTable', (e) => getComputedStyle(e).fontFamily), /^"Bowshot Sans"/);
    assert.equal(await page.$$eval('#ShotTable tbody tr', (rows) => rows.length), 3);
    await page.evaluate(() => document.addEventListener('copy', (e) => {
      window.lastCopy = e.clipboardData.getData('text/plain');
    }));
    await press(page, 'CopyShots');
    await page.waitForFunction(() => window.lastCopy !== undefined, { timeout: 2000 });
    const copied = await page.evaluate(() => window.lastCopy);
    const lines = copied.trim().split('\n').map((l) => l.split('\t'));
    assert.equal(lines.length, 4);
    assert.equal(lines[0][0], 'Shot');
    assert.deepEqual(lines[2].slice(0, 3).map(Number), [2, 45, 20]);
    assert.equal(lines[3][7], 'hit');
    const cells = await page.$$eval('#ShotTable tbody tr:nth-child(2) td', (tds) => tds.map((t) => t.textContent));
    assert.deepEqual(lines[2], cells, 'the copy is the table as shown');

    // The CSV download: the same table, quoted nowhere, CR LF line ends.
    const csv = await page.evaluate(() => new Promise((resolve) => {
      const click = HTMLAnchorElement.prototype.click;
      HTMLAnchorElement.prototype.click = function () {
        HTMLAnchorElement.prototype.click = click;
        resolve({ name: this.download, href: this.href });
      };
      document.getElementById('SaveShotsCsv').click();
    }));
    assert.equal(csv.name, 'shots.csv');
    const body = decodeURIComponent(csv.href.replace(/^data:text\/csv;charset=utf-8,/, ''));
    assert.ok(body.startsWith('\ufeffShot,Angle (°),Speed (m/s),'), body.slice(0, 60));
    assert.equal(body.split('\r\n').filter((l) => l).length, 4);
    assert.ok(!body.includes('"'));
    await page.close();
  });

  test('in German the marks are written with commas, in the page\'s sans serif, whole on the canvas', async () => {
    const page = await openPage(browser, file, { query: '?lang=de' });
    // Every text the canvas writes, with its font and the bounds of its ink in device pixels.
    await page.evaluate(() => {
      window.written = [];
      const fillText = CanvasRenderingContext2D.prototype.fillText;
      CanvasRenderingContext2D.prototype.fillText = function (line, x, y) {
        const m = this.measureText(line);
        window.written.push({
          line, font: this.font, width: this.canvas.width, height: this.canvas.height,
          left: x - m.actualBoundingBoxLeft, right: x + m.actualBoundingBoxRight,
          top: y - m.actualBoundingBoxAscent, bottom: y + m.actualBoundingBoxDescent,
        });
        return fillText.apply(this, arguments);
      };
    });
    await press(page, 'View');
    await press(page, 'KeepTrails');
    // The default shot, then one that leaves the field at the right edge.
    for (const [angle, speed] of [['45', '20'], ['20', '35']]) {
      await press(page, 'Command1');
      await setField(page, 'Text1(0)', angle);
      await setField(page, 'Text1(1)', speed);
      await press(page, 'Command4');
      await waitText(page, 'StatusLine', /^Drücke SCHIESSEN/, 2000);
      await press(page, 'Command2');
      await waitText(page, 'StatusLine', /^Daneben: /);
    }
    const written = await page.evaluate(() => window.written);
    const lines = new Set(written.map((w) => w.line));
    for (const mark of ['21,45 m', '61,11 m', '18,56 m', '115,64 m'])
      assert.ok(lines.has(mark), `${mark} is not written: ${[...lines].join(' | ')}`);
    for (const w of written) {
      assert.match(w.font, /"Bowshot Sans"/, `${w.line} in ${w.font}`);
      assert.ok(w.left >= 0 && w.right <= w.width && w.top >= 0 && w.bottom <= w.height,
        `${w.line} leaves the canvas: ${JSON.stringify(w)}`);
    }
    await page.close();
  });

  test('a finger held on a dot reads it in place of its own coordinates', async () => {
    const page = await openPage(browser, file, { touch: true });
    await shoot(page, '45', '20', /^Missed/);
    const t = 51 * 0.015, vx = 20 * Math.cos(3.14159 / 4), vy = 20 * Math.sin(3.14159 / 4);
    const at = await pagePoint(page, 11.05 + vx * t, 11.25 + vy * t - 4.9 * t * t);
    const hidden = (id) => page.$eval(`[id="${id}"]`, (e) => e.hidden);
    await page.touchscreen.touchStart(at.x + 5, at.y + 5);
    await page.waitForFunction(() => !document.getElementById('DotReadout').hidden, { timeout: 2000 });
    assert.match(await text(page, 'DotReadout'), /^Shot 1: {3}t = 0\.77 s {3}x = 21\.87 m {3}y = /);
    assert.ok(await hidden('Label10'), 'the finger\'s coordinates stand beside the dot\'s read-out');
    // Slid off the trail, the finger reads its own place again.
    await page.touchscreen.touchMove(at.x + 150, at.y - 150);
    await page.waitForFunction(() => document.getElementById('DotReadout').hidden, { timeout: 2000 });
    assert.ok(!(await hidden('Label10')), 'no coordinates under the finger');
    await page.touchscreen.touchEnd();
    await page.close();
  });

  test('pointing at a dot reads it, and Ctrl+S saves the canvas as it is', async () => {
    const page = await openPage(browser, file);
    await shoot(page, '45', '20', /^Missed/);
    // The eleventh dot, after 51 steps of 0.015 s.
    const t = 51 * 0.015, vx = 20 * Math.cos(3.14159 / 4), vy = 20 * Math.sin(3.14159 / 4);
    const at = await pagePoint(page, 11.05 + vx * t, 11.25 + vy * t - 4.9 * t * t);
    await page.mouse.move(at.x + 2, at.y - 2);
    await page.waitForFunction(() => !document.getElementById('DotReadout').hidden, { timeout: 2000 });
    assert.match(await text(page, 'DotReadout'), /^Shot 1: {3}t = 0\.77 s {3}x = 21\.87 m {3}y = /);
    const box = await page.$eval('#Picture1Box', (b) => b.getBoundingClientRect().toJSON());
    const label = await page.$eval('#DotReadout', (b) => b.getBoundingClientRect().toJSON());
    assert.ok(label.left >= box.left && label.right <= box.right + 1, 'the read-out leaves the canvas');
    await page.mouse.move(at.x + 200, at.y - 200);
    await page.waitForFunction(() => document.getElementById('DotReadout').hidden, { timeout: 2000 });

    await page.evaluate(() => {
      const click = HTMLAnchorElement.prototype.click;
      HTMLAnchorElement.prototype.click = function () {
        HTMLAnchorElement.prototype.click = click;
        window.saved = { name: this.download, href: this.href,
          canvas: document.getElementById('Picture1').toDataURL('image/png') };
      };
    });
    await page.focus('#Command1');
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => window.saved !== undefined, { timeout: 2000 });
    const saved = await page.evaluate(() => window.saved);
    assert.equal(saved.name, 'bowshot.png');
    assert.ok(saved.href === saved.canvas, 'the PNG is not the canvas');
    await page.close();
  });
});

describe('the Lab', () => {
  // Whether the canvas shows a colour near wanted within a few centimetres above or below a
  // scene place (the arrows are two pixels wide, and the browser smooths their edges).
  async function colourNear(page, xMetres, yMetres, wanted) {
    for (const dy of [-0.2, -0.1, 0, 0.1, 0.2]) {
      const [r, g, b] = await colourAt(page, xMetres, yMetres + dy);
      if (Math.abs(r - wanted[0]) + Math.abs(g - wanted[1]) + Math.abs(b - wanted[2]) < 60) return true;
    }
    return false;
  }

  test('a chosen or switched item carries its mark clear of its caption', async () => {
    const page = await openPage(browser, file, { query: '?lang=de' });
    await press(page, 'Lab');
    await press(page, 'Vectors');
    await press(page, 'Lab');
    const m = await page.evaluate(() => ['Earth', 'Vectors'].map((id) => {
      const e = document.getElementById(id);
      const mark = getComputedStyle(e, '::before');
      const probe = document.createElement('span');
      probe.style.font = getComputedStyle(e).font;
      probe.textContent = mark.content.replace(/"/g, '');
      document.body.append(probe);
      const width = probe.getBoundingClientRect().width;
      probe.remove();
      return { id, checked: e.getAttribute('aria-checked'), markEnd: parseFloat(mark.left) + width, captionStart: parseFloat(getComputedStyle(e).paddingLeft) };
    }));
    for (const { id, checked, markEnd, captionStart } of m) {
      assert.equal(checked, 'true', id);
      assert.ok(markEnd <= captionStart, `${id}: the mark ends at ${markEnd} px, the caption starts at ${captionStart} px`);
    }
    await page.close();
  });

  test('Lab > Vectors, kept for the session: vx\'s arrow and vx, vy on a paused flight, gone when it ends', async () => {
    const page = await openPage(browser, file, { width: 1280, height: 900 });
    const bar = await page.$$eval('#MenuBar .menu-item', (items) => items.map((e) => e.id));
    assert.equal(bar.indexOf('Lab'), bar.indexOf('View') + 1, bar.join());
    assert.equal(bar.indexOf('Help'), bar.indexOf('Lab') + 1, bar.join());
    assert.equal(await page.$eval('#Lab', (e) => e.getAttribute('aria-keyshortcuts')), 'Alt+L');
    assert.equal(await page.$eval('#Vectors', (e) => e.getAttribute('aria-checked')), 'false');
    await press(page, 'Lab');
    await press(page, 'Vectors');
    assert.equal(await page.$eval('#Vectors', (e) => e.getAttribute('aria-checked')), 'true');
    // Kept for the session, in the tab's storage only.
    assert.equal(await page.evaluate(() => sessionStorage.getItem('bowshot.lab.vectors')), 'true');
    assert.equal(await page.evaluate(() => localStorage.getItem('bowshot.lab.vectors')), null);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await page.$eval('#Vectors', (e) => e.getAttribute('aria-checked')), 'true');

    await aim(page, '45', '20');
    await press(page, 'Command2');
    await waitText(page, 'StatusLine', /flight/i, 2000);
    await page.keyboard.press('p');
    await waitText(page, 'StatusLine', /^Paused at t = .*, vx = 14\.14 m\/s, vy = -?\d+\.\d\d m\/s: P resumes/, 2000);
    // The middle of vx's arrow: half of 14.14 m/s at 0.5 m of arrow per m/s, right of the head.
    const [hx, hy] = metres(await text(page, 'Label2'));
    const vx = [200, 0, 0];
    assert.ok(await colourNear(page, hx + 3.5, hy, vx), `no vx arrow at the head: ${await text(page, 'StatusLine')}`);
    await page.keyboard.press('p');
    await waitText(page, 'StatusLine', /^Missed/);
    assert.ok(!(await colourNear(page, hx + 3.5, hy, vx)), 'the vx arrow was left behind');
    await page.close();
  });

  test('Lab > Graphs draws the flight as it goes, in German with commas, and copies its steps', async () => {
    const page = await openPage(browser, file, { width: 1280, height: 900, query: '?lang=de' });
    await press(page, 'Lab');
    await press(page, 'Graphs');
    assert.ok(await shown(page, 'GraphsWindow'), 'the Graphs window opens');
    assert.equal(await page.$eval('#GraphsTitle', (e) => e.textContent), 'Graphen');
    assert.ok(await shown(page, 'NoGraphsHint'), 'the hint stands before the first flight');
    // The black of the latest flight's curve, counted on the graphs' own canvas.
    const black = async () => page.$eval('#GraphsSheet', (c) => {
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let n = 0;
      for (let i = 0; i < data.length; i += 4) n += data[i] < 40 && data[i + 1] < 40 && data[i + 2] < 40;
      return n;
    });
    const empty = await black();
    await page.keyboard.press('Escape');
    await press(page, 'Command1');
    await press(page, 'Command4');
    await waitText(page, 'StatusLine', /^Drücke SCHIESSEN/);
    await press(page, 'Command2');
    await press(page, 'Lab');
    await press(page, 'Graphs');
    await waitText(page, 'StatusLine', /^Der Pfeil fliegt/, 2000);
    const during = await black();
    await waitText(page, 'StatusLine', /^Daneben/, 8000);
    await new Promise((r) => setTimeout(r, 100));
    const after = await black();
    assert.ok(during > empty && after > during, `black pixels: ${empty} before, ${during} during, ${after} after`);
    assert.ok(!(await shown(page, 'NoGraphsHint')), 'the hint goes once a flight is drawn');

    await page.evaluate(() => document.addEventListener('copy', (e) => {
      window.lastCopy = e.clipboardData.getData('text/plain');
    }));
    await page.focus('#GraphsSheet');
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => window.lastCopy !== undefined, { timeout: 2000 });
    const lines = (await page.evaluate(() => window.lastCopy)).trim().split('\n').map((l) => l.split('\t'));
    assert.deepEqual(lines[0], ['t (s)', 'x (m)', 'y (m)', 'vx (m/s)', 'vy (m/s)']);
    assert.deepEqual(lines[1], ['0,000', '11,050', '11,250', '14,142', '14,142']);
    // The header, the launch and 3.54 s of flight in 236 steps of 0.015 s.
    assert.equal(lines.length, 1 + 1 + 236, `${lines.length} lines`);
    assert.equal(lines.at(-1)[0], '3,540');
    await page.close();
  });
});

describe('the picture\'s pixels while frames come late', () => {
  // The frames the page is told of, as the browser's would tell it while the lesson moves: gap
  // milliseconds apart (50: late, 16: in time; 33, one frame missed, is borne). The canvas's width in device pixels after them.
  const frames = (page, gap, count) => page.evaluate(async (gap, count) => {
    let t = window.bowshotFrameClock ?? 1000;
    for (let i = 0; i < count; ++i) window.bowshot.frameAt(t += gap);
    window.bowshotFrameClock = t;
    await null; // the canvas is resized once the frame's own work is done
    return document.getElementById('Picture1').width;
  }, gap, count);
  const read = (page) => page.evaluate(() => {
    const c = document.getElementById('Picture1');
    return { width: c.width, height: c.height, data: [...c.getContext('2d').getImageData(0, 0, c.width, c.height).data] };
  });

  test('late frames lower the picture to one pixel per CSS pixel, still showing the scene; a lesson standing still brings the device\'s pixels back, and movements that keep up climb a step at a time', async () => {
    const page = await openPage(browser, file, { width: 900, height: 700, scale: 2 });
    const css = await page.$eval('#Picture1Box', (b) => b.offsetWidth);
    const at = (ratio) => Math.ceil(css * ratio);
    const sharp = await read(page);
    assert.equal(sharp.width, at(2));

    assert.equal(await frames(page, 16, 30), at(2), 'frames in time keep the device\'s pixels');
    assert.equal(await frames(page, 33, 30), at(2), 'and so do frames one missed frame apart');
    assert.equal(await frames(page, 50, 2), at(2), 'two late frames are borne');
    assert.equal(await frames(page, 50, 1), at(1), 'a third: one pixel per CSS pixel');
    assert.equal(await frames(page, 50, 20), at(1), 'never fewer');

    // Each pixel of the lowered picture against the sharp one's at the same place: the same
    // scene, apart from the edges of its shapes.
    const soft = await read(page);
    let same = 0;
    for (let y = 0; y < soft.height; ++y) {
      for (let x = 0; x < soft.width; ++x) {
        const i = 4 * (y * soft.width + x), j = 4 * (2 * y * sharp.width + 2 * x);
        same += [0, 1, 2].every((c) => Math.abs(soft.data[i + c] - sharp.data[j + c]) <= 48);
      }
    }
    assert.ok(same >= 0.97 * soft.width * soft.height, `${same} of ${soft.width * soft.height} pixels show the scene`);

    // No climb while the lesson moves; once it stands, the device's pixels; the next movement
    // starts where the last ended, a step higher after a second of frames in time there.
    const tell = (name, ...args) => page.evaluate(async (name, args) => {
      window.bowshot[name](...args);
      await null;
      return document.getElementById('Picture1').width;
    }, name, args);
    const moving = () => tell('framesMoving', false);
    const still = () => tell('framesStill');
    assert.equal(await frames(page, 16, 59), at(1), 'frames in time do not climb during a movement');
    assert.equal(await still(), at(2), 'standing, the device\'s pixels');
    assert.equal(await moving(), at(1), 'less than a second in time: the next movement starts lowered');
    // A movement's first frame only starts its clock: 61 frames are 60 in time.
    assert.equal(await frames(page, 16, 61), at(1));
    assert.equal(await still(), at(2));
    assert.equal(await moving(), at(1.5), 'a second in time: a step higher');
    assert.equal(await frames(page, 50, 4), at(1), 'a step up that does not hold comes down');
    assert.equal(await frames(page, 16, 60), at(1));
    await still();
    assert.equal(await moving(), at(1), 'and waits twice as long before the next try');
    assert.equal(await frames(page, 16, 121), at(1));
    await still();
    assert.equal(await moving(), at(1.5));
    assert.equal(await frames(page, 16, 121), at(1.5));
    await still();
    assert.equal(await moving(), at(2), 'back to the device\'s pixels');
    await still();

    // A shot at the lowered pixels: what the canvas lays down from its kept copy is what
    // painting every call anew gives at that ratio; once the lesson stands, the device's pixels.
    assert.equal(await frames(page, 50, 4), at(1));
    await press(page, 'Command1');
    await press(page, 'Command4');
    await waitText(page, 'StatusLine', /^Press SHOOT to fire/);
    await press(page, 'Command2');
    await waitText(page, 'StatusLine', /^(Hit|Missed)/);
    await sameAsPaintedAnew(page, 'a shot at the lowered pixels');
    await page.waitForFunction((w) => document.getElementById('Picture1').width === w, { timeout: FlightTimeout }, at(2));
    await page.close();
  });
});
