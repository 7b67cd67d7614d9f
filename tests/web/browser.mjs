// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// Headless Chromium for the page's tests and its benchmark: the system's browser, a fresh
// profile, nothing of its own on the network, English as its language.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bowshot-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, '--lang=en-US',
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// The page opened from its file (with a query such as '?lang=de'), at a size and device scale,
// in a browser whose language is language, ready when its scene stands.
// What the page keeps for the next visit is cleared first, unless keepStorage.
export async function openPage(browser, file, { width = 1024, height = 768, scale = 1, touch = false, query = '', language = 'en-US', keepStorage = false } = {}) {
  const page = await browser.newPage();
  if (!keepStorage) await page.evaluateOnNewDocument(() => localStorage.clear());
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride',
    { userAgent: await browser.userAgent(), acceptLanguage: language });
  await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: touch });
  await page.goto(pathToFileURL(path.resolve(file)).href + query);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}
