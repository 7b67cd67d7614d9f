// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The menu bar: the layout's menus and the View menu, and how the keyboard walks them.

// Captions: '&' marks the key of a menu item, a carriage return starts a new line.
function setCaption(element, caption) {
  const amp = caption.indexOf('&');
  if (amp < 0) {
    element.textContent = caption.replace(/\r\n?/g, '\n');
    return;
  }
  element.textContent = '';
  element.append(caption.slice(0, amp));
  const key = document.createElement('u');
  key.textContent = caption[amp + 1];
  element.append(key, caption.slice(amp + 2));
}

function buildMenus() {
  const bar = $('MenuBar');
  let menu = null;
  for (const row of layout.controls) {
    if (row.kind !== 'menuItem' && row.kind !== 'menu' && row.kind !== 'menuEntry') continue;
    const item = document.createElement('button');
    item.type = 'button';
    item.id = row.name;
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    setCaption(item, row.caption);
    controlIds.set(row.id, row.name);
    if (row.kind === 'menuEntry') {
      item.className = 'menu-entry';
      item.addEventListener('click', () => {
        closeMenu(false);
        click(row.id);
      });
      menu.append(item);
      continue;
    }
    item.className = 'menu-item';
    const amp = row.caption.indexOf('&');
    if (amp >= 0) item.dataset.key = row.caption[amp + 1].toLowerCase();
    if (row.kind === 'menu') {
      item.setAttribute('aria-haspopup', 'menu');
      item.setAttribute('aria-expanded', 'false');
      const wrap = document.createElement('div');
      wrap.className = 'menu-wrap';
      wrap.setAttribute('role', 'none');
      menu = document.createElement('div');
      menu.className = 'menu';
      menu.id = row.name + 'Menu';
      menu.setAttribute('role', 'menu');
      menu.hidden = true;
      item.setAttribute('aria-controls', menu.id);
      item.addEventListener('click', () => (openId !== item.id ? openMenu(true, item) : closeMenu(true)));
      wrap.append(item, menu);
      bar.append(wrap);
    } else {
      item.addEventListener('click', () => click(row.id));
      bar.append(item);
    }
  }
  buildViewMenu(bar);
  bar.addEventListener('keydown', menuKeys);
  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('.menu-wrap')) closeMenu(false);
  });
}

// ---- the menu bar by keyboard ------------------------------------------------------------

// The items of the menu bar that can take the focus (a withdrawn one cannot).
function barItems() {
  return [...document.querySelectorAll('#MenuBar .menu-item')].filter((e) => !e.disabled);
}

// The entries of the menu under a menu bar item that can be chosen now.
function menuEntries(item) {
  const menu = item ? $(item.id + 'Menu') : null;
  return menu ? [...menu.querySelectorAll('.menu-entry')].filter((e) => !e.disabled) : [];
}
let openId = null; // the menu bar item whose menu is open

let focusBeforeMenu = null;

function enterMenuBar() {
  if (!$('MenuBar').contains(document.activeElement)) focusBeforeMenu = document.activeElement;
  barItems()[0].focus();
}

function leaveMenuBar() {
  closeMenu(false);
  const back = focusBeforeMenu && document.contains(focusBeforeMenu) ? focusBeforeMenu : $('Command1');
  focusBeforeMenu = null;
  back.focus();
}

function openMenu(focusFirst, item = $('Solution')) {
  closeMenu(false);
  $(item.id + 'Menu').hidden = false;
  item.setAttribute('aria-expanded', 'true');
  openId = item.id;
  if (focusFirst) (menuEntries(item)[0] || item).focus();
}

function closeMenu(refocus) {
  if (openId === null) return;
  const item = $(openId);
  openId = null;
  $(item.id + 'Menu').hidden = true;
  item.setAttribute('aria-expanded', 'false');
  if (refocus) item.focus();
}

function menuKeys(event) {
  const items = barItems();
  const inMenu = event.target.classList.contains('menu-entry');
  const owner = inMenu ? $(event.target.closest('.menu').id.replace(/Menu$/, '')) : event.target;
  const at = items.indexOf(owner);
  const walk = (step) => {
    closeMenu(false);
    items[(at + step + items.length) % items.length].focus();
  };
  switch (event.key) {
    case 'ArrowRight':
      walk(1);
      break;
    case 'ArrowLeft':
      walk(-1);
      break;
    case 'ArrowDown':
    case 'ArrowUp': {
      if (!inMenu) {
        if (owner.getAttribute('aria-haspopup')) openMenu(true, owner);
        break;
      }
      const entries = menuEntries(owner);
      const i = entries.indexOf(event.target);
      const step = event.key === 'ArrowDown' ? 1 : -1;
      entries[(i + step + entries.length) % entries.length].focus();
      break;
    }
    case 'Escape':
      if (inMenu) closeMenu(true);
      else leaveMenuBar();
      break;
    case 'Tab':
      leaveMenuBar();
      break;
    default:
      return;
  }
  event.preventDefault();
  event.stopPropagation();
}

// The View menu after the layout's menus: keeping and clearing trails, the grid, the shot
// table, the picture saved and copied.
function buildViewMenu(bar) {
  const item = document.createElement('button');
  item.type = 'button';
  item.id = 'View';
  item.className = 'menu-item';
  item.setAttribute('role', 'menuitem');
  item.setAttribute('aria-haspopup', 'menu');
  item.setAttribute('aria-expanded', 'false');
  item.tabIndex = -1;
  item.textContent = texts.view;
  const wrap = document.createElement('div');
  wrap.className = 'menu-wrap';
  wrap.setAttribute('role', 'none');
  const menu = document.createElement('div');
  menu.className = 'menu';
  menu.id = 'ViewMenu';
  menu.setAttribute('role', 'menu');
  menu.hidden = true;
  item.setAttribute('aria-controls', menu.id);
  item.addEventListener('click', () => (openId !== item.id ? openMenu(true, item) : closeMenu(true)));
  const entry = (id, caption, act, checkable) => {
    const e = document.createElement('button');
    e.type = 'button';
    e.id = id;
    e.className = 'menu-entry';
    e.tabIndex = -1;
    e.textContent = caption;
    e.setAttribute('role', checkable ? 'menuitemcheckbox' : 'menuitem');
    if (checkable) e.setAttribute('aria-checked', 'false');
    e.addEventListener('click', () => {
      closeMenu(false);
      if (checkable) {
        const on = e.getAttribute('aria-checked') !== 'true';
        e.setAttribute('aria-checked', String(on));
        act(on);
      } else {
        act();
      }
    });
    menu.append(e);
  };
  entry('KeepTrails', texts.keepTrails, (on) => call('bowshot_view_item', 0, on ? 1 : 0), true);
  entry('ClearTrails', texts.clearTrails, () => call('bowshot_view_item', 1, 0));
  entry('Grid', texts.grid, (on) => call('bowshot_view_item', 2, on ? 1 : 0), true);
  entry('Shots', texts.shots, showShots);
  entry('SavePicture', texts.savePicture, savePicture);
  entry('CopyPicture', texts.copyPicture, copyPicture);
  wrap.append(item, menu);
  bar.append(wrap);
}

// A file handed to the browser's downloads, from a data: address (the page asks for nothing
