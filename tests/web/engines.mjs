// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The page in the browsers other than Chromium, behind one small interface: Firefox ESR driven
// by puppeteer-core over WebDriver BiDi, and WebKitGTK's MiniBrowser driven over plain
// WebDriver (HTTP) through WebKitWebDriver, on a private Xvfb screen. Each gives a tab that runs
// a function or a script in the page, clicks an element by its id, presses keys and drags the
// mouse, as a person would: the input goes through the browser's own event path, not through the page's
// handlers called from a script.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const firefoxPath = process.env.FIREFOX || '/usr/bin/firefox-esr';
export const webkitDriverPath = process.env.WEBKIT_WEBDRIVER || '/usr/bin/WebKitWebDriver';
// Debian's MiniBrowser, which WebKitWebDriver starts in its automation mode.
export const miniBrowserPath = process.env.WEBKIT_MINIBROWSER || ['x86_64-linux-gnu', 'aarch64-linux-gnu']
  .map((arch) => `/usr/lib/${arch}/webkit2gtk-4.1/MiniBrowser`).find((p) => fs.existsSync(p))
  || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const usable = (file) => {
  try {
    fs.accessSync(file, fs.constants.X_OK);
    return true;
  } catch {
    return false;
  }
};

// Why an engine cannot run here, or '' when it can.
export function missing(engine) {
  const tools = engine === 'firefox' ? [firefoxPath] : [webkitDriverPath, miniBrowserPath, '/usr/bin/Xvfb'];
  const gone = tools.filter((t) => !usable(t));
  return gone.length ? `${gone.join(', ')} missing (scripts/setup-deps.sh --test installs it)` : '';
}

const pageUrl = (file, query) => pathToFileURL(path.resolve(file)).href + query;

// ---- Firefox over WebDriver BiDi ------------------------------------------------------------

export async function launchFirefox() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: firefoxPath,
    headless: true,
    extraPrefsFirefox: { 'intl.accept_languages': 'en-US', 'intl.locale.requested': 'en-US' },
  });
  return {
    name: 'Firefox',
    version: await browser.version(),
    async open(file, { width = 1024, height = 768, query = '' } = {}) {
      const page = await browser.newPage();
      await page.setViewport({ width, height });
      await page.goto(pageUrl(file, query));
      await page.waitForSelector('body[data-ready="true"]');
      return {
        run: (fn, ...args) => page.evaluate(fn, ...args),
        addScript: (source) => page.evaluate(source),
        click: (id) => page.click(`[id="${id}"]`),
        async keys(...names) {
          for (const name of names) {
            const chord = name.split('+').map((k) => (k === 'Space' ? ' ' : k));
            for (const k of chord.slice(0, -1)) await page.keyboard.down(k);
            await page.keyboard.press(chord.at(-1));
            for (const k of chord.slice(0, -1).reverse()) await page.keyboard.up(k);
          }
        },
        type: (text) => page.keyboard.type(text),
        async drag(from, to, steps) {
          await page.mouse.move(from.x, from.y);
          await page.mouse.down();
          await page.mouse.move(to.x, to.y, { steps });
        },
        release: () => page.mouse.up(),
        async close() {
          await page.evaluate(() => localStorage.clear());
          await page.close();
        },
      };
    },
    close: () => browser.close(),
  };
}

// ---- WebKitGTK over WebDriver ---------------------------------------------------------------

// The WebDriver key codes of the keys the checks press.
const KeyCodes = { Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Space: ' ', End: '\uE010', Home: '\uE011' };
const keyCode = (name) => KeyCodes[name] ?? name;

async function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A private Xvfb screen, its display named by the server itself.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it named its display`)));
    xvfb.stdio[3].once('data', (d) => resolve(':' + String(d).trim()));
  });
  xvfb.removeAllListeners('exit');
  return { xvfb, display };
}

export async function launchWebKit() {
  const { xvfb, display } = await startXvfb();
  const port = await freePort();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bowshot-webkit-'));
  const driver = spawn(webkitDriverPath, [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display, LANG: 'en_US.UTF-8', LANGUAGE: 'en_US', XDG_CACHE_HOME: profile, XDG_DATA_HOME: profile },
    stdio: 'ignore',
    // A process group of its own, with the browser and its helper processes that it starts.
    detached: true,
  });
  // The driver with the browser, then the screen, ended and waited for; the browser's caches
  // go with them.
  const ended = (child) => (child.exitCode !== null || child.signalCode !== null
    ? Promise.resolve() : new Promise((resolve) => child.once('exit', resolve)));
  const stop = async () => {
    try {
      process.kill(-driver.pid, 'SIGTERM');
    } catch { /* the group has ended */ }
    await ended(driver);
    xvfb.kill();
    await ended(xvfb);
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  const base = `http://127.0.0.1:${port}`;
  const send = async (method, where, body) => {
    const response = await fetch(base + where, {
      method,
      headers: { 'content-type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${where}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  // The driver listens once it has started.
  let session;
  for (let tries = 0; ; ++tries) {
    try {
      session = await send('POST', '/session', {
        capabilities: { alwaysMatch: {
          // Leaving a page after a shot asks first; the checks leave it without a word.
          unhandledPromptBehavior: 'accept',
          'webkitgtk:browserOptions': { binary: miniBrowserPath, args: ['--automation'] },
        } },
      });
      break;
    } catch (error) {
      if (tries >= 50 || !/fetch failed|ECONNREFUSED/.test(String(error.cause ?? error))) {
        await stop();
        throw error;
      }
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  const at = `/session/${session.sessionId}`;
  const script = (fn) => `return (${fn}).apply(null, arguments);`;
  const run = async (fn, ...args) => send('POST', `${at}/execute/sync`, { script: script(fn), args });
  const actions = (list) => send('POST', `${at}/actions`, { actions: list });
  const keyActions = (events) => actions([{ type: 'key', id: 'keyboard', actions: events }]);
  const mouse = (events) => actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: events }]);
  return {
    name: 'WebKitGTK',
    version: session.capabilities.browserVersion,
    async open(file, { width = 1024, height = 768, query = '' } = {}) {
      // The window is as large as the page's view should be, plus the window's own frame.
      await send('POST', `${at}/window/rect`, { width, height });
      const frame = await run(() => [outerWidth - innerWidth, outerHeight - innerHeight]);
      await send('POST', `${at}/window/rect`, { width: width + frame[0], height: height + frame[1] });
      // A session starts with nothing kept (MiniBrowser's automation mode keeps no data), and
      // each tab clears what the page kept when it closes.
      await send('POST', `${at}/url`, { url: pageUrl(file, query) });
      for (let t = 0; !(await run(() => document.body?.dataset.ready === 'true')); t += 50) {
        if (t > 20000) throw new Error('the page did not get ready');
        await new Promise((r) => setTimeout(r, 50));
      }
      return {
        run,
        addScript: (source) => send('POST', `${at}/execute/sync`, { script: `${source};\nreturn null;`, args: [] }),
        async click(id) {
          const element = await send('POST', `${at}/element`, { using: 'css selector', value: `[id="${id}"]` });
          await send('POST', `${at}/element/${Object.values(element)[0]}/click`, {});
        },
        async keys(...names) {
          const events = [];
          for (const name of names) {
            const chord = name.split('+').map(keyCode);
            for (const k of chord) events.push({ type: 'keyDown', value: k });
            for (const k of chord.reverse()) events.push({ type: 'keyUp', value: k });
          }
          await keyActions(events);
        },
        type: (text) => keyActions([...text].flatMap((c) => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }])),
        async drag(from, to, steps) {
          const point = (p) => ({ type: 'pointerMove', origin: 'viewport', x: Math.round(p.x), y: Math.round(p.y), duration: 20 });
          const moves = [];
          for (let i = 1; i <= steps; ++i) {
            moves.push(point({ x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps }));
          }
          await mouse([point(from), { type: 'pointerDown', button: 0 }, ...moves]);
        },
        release: () => mouse([{ type: 'pointerUp', button: 0 }]),
        close: () => run(() => localStorage.clear()),
      };
    },
    async close() {
      await send('DELETE', at).catch(() => {});
      await stop();
    },
  };
}
