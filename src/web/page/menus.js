// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The menu bar: the layout's menus and the View, Lab and Help menus, and how the keyboard walks
// them.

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

// What the items of the menu table do on the page, by their names; the layout's menus do
// what the control table's rows do.
const menuActions = {
  ZoomIn: () => zoomBy(1),
  ZoomOut: () => zoomBy(-1),
  FitToScreen: () => zoomToFit(),
  KeepTrails: (on) => {
    call('bowshot_view_item', 0, on ? 1 : 0);
    keep('keepTrails', on);
  },
  ClearTrails: () => call('bowshot_view_item', 1, 0),
  Grid: (on) => {
    call('bowshot_view_item', 2, on ? 1 : 0);
    keep('grid', on);
  },
  Vectors: (on) => {
    call('bowshot_lab_vectors', on ? 1 : 0);
    keepForSession('vectors', on);
  },
  Shots: () => showShots(),
  Graphs: () => showGraphs(),
  SavePicture: () => savePicture(),
  CopyPicture: () => copyPicture(),
  Earth: () => chooseWorld(0),
  Moon: () => chooseWorld(1),
  Mars: () => chooseWorld(2),
  Jupiter: () => chooseWorld(3),
  AirResistance: (on) => {
    call('bowshot_lab_item', 4, on ? 1 : 0, 0);
    keepForSession('airResistance', on);
  },
  Keys: () => showKeys(),
  About: () => showAbout(),
  Guide: () => showGuide(),
};

// The Lab's worlds in the order the core numbers them.
const Worlds = ['Earth', 'Moon', 'Mars', 'Jupiter'];

function chooseWorld(index) {
  call('bowshot_lab_item', index, 0, 0);
  keepForSession('gravity', Worlds[index]);
}

// The Lab's settings are kept for the browser tab's session only.
function keepForSession(name, value) {
  try {
    sessionStorage.setItem('bowshot.lab.' + name, JSON.stringify(value));
  } catch (e) { /* nothing kept: the page works as before */ }
}
function keptForSession(name) {
  try {
    return JSON.parse(sessionStorage.getItem('bowshot.lab.' + name));
  } catch (e) {
    return null;
  }
}

// The radio item of a choice checked, the others of its group not.
function checkRadio(entry) {
  for (const other of entry.parentElement.querySelectorAll('[role="menuitemradio"]')) {
    other.setAttribute('aria-checked', String(other === entry));
  }
}

// The Lab as the session left it, told nowhere: the menu's checks and the core's physics.
function applyKeptLab() {
  const world = Worlds.indexOf(keptForSession('gravity'));
  if (world > 0) {
    checkRadio($(Worlds[world]));
    call('bowshot_lab_item', world, 0, 1);
  }
  if (keptForSession('airResistance') === true) {
    $('AirResistance').setAttribute('aria-checked', 'true');
    call('bowshot_lab_item', 4, 1, 1);
  }
}

// The items with a shortcut: the key as the table writes it ("Ctrl+Shift+C") and the item.
const shortcuts = [];

// The menu bar item that a window was last opened from; the window gives the focus back to it.
let menuOpener = null;

// An item of the menu bar: it acts, or it opens its menu, which it returns.
function barItem(bar, name, caption, letter, act) {
  const item = document.createElement('button');
  item.type = 'button';
  item.id = name;
  item.className = 'menu-item';
  item.setAttribute('role', 'menuitem');
  item.tabIndex = -1;
  setCaption(item, caption);
  if (letter) {
    item.dataset.key = letter;
    item.setAttribute('aria-keyshortcuts', 'Alt+' + letter.toUpperCase());
  }
  if (act) {
    item.addEventListener('click', () => {
      menuOpener = item;
      act();
    });
    bar.append(item);
    return null;
  }
  item.setAttribute('aria-haspopup', 'menu');
  item.setAttribute('aria-expanded', 'false');
  const wrap = document.createElement('div');
  wrap.className = 'menu-wrap';
  wrap.setAttribute('role', 'none');
  const menu = document.createElement('div');
  menu.className = 'menu';
  menu.id = name + 'Menu';
  menu.setAttribute('role', 'menu');
  menu.hidden = true;
  item.setAttribute('aria-controls', menu.id);
  item.addEventListener('click', () => (openId !== item.id ? openMenu(true, item) : closeMenu(true)));
  wrap.append(item, menu);
  bar.append(wrap);
  return menu;
}

// An item of an open menu; a checkable one is switched and tells its action whether it is on.
function menuEntry(menu, name, caption, act,
  { checkable = false, separated = false, shortcut = '', radio = false, heading = false, tip = null } = {}) {
  if (heading) {
    // A caption over a choice: a group that names its radio items and is no item itself.
    const group = document.createElement('div');
    group.setAttribute('role', 'group');
    group.id = name;
    const label = document.createElement('div');
    label.className = 'menu-heading';
    label.id = name + 'Heading';
    label.setAttribute('role', 'presentation');
    label.textContent = caption.replace('&', '');
    group.setAttribute('aria-labelledby', label.id);
    group.append(label);
    menu.append(group);
    return;
  }
  if (separated && menu.querySelector('.menu-entry')) {
    const line = document.createElement('div');
    line.className = 'menu-separator';
    line.setAttribute('role', 'separator');
    menu.append(line);
  }
  const e = document.createElement('button');
  e.type = 'button';
  e.id = name;
  e.className = 'menu-entry';
  e.tabIndex = -1;
  setCaption(e, caption);
  const amp = caption.indexOf('&');
  if (amp >= 0) e.dataset.key = caption[amp + 1].toLowerCase();
  // The radio items of a choice go into the group of the heading before them.
  const group = radio ? menu.lastElementChild : null;
  e.setAttribute('role', radio ? 'menuitemradio' : checkable ? 'menuitemcheckbox' : 'menuitem');
  if (checkable) e.setAttribute('aria-checked', String(radio && !group.querySelector('.menu-entry')));
  if (tip) e.title = tip;
  if (shortcut) {
    e.setAttribute('aria-keyshortcuts', shortcut.replace(/Ctrl\+/g, 'Control+'));
    shortcuts.push({ keys: shortcut, item: e });
  }
  const owner = $(menu.id.replace(/Menu$/, ''));
  e.addEventListener('click', () => {
    closeMenu(false);
    menuOpener = owner;
    if (radio) {
      checkRadio(e);
      act();
    } else if (checkable) {
      const on = e.getAttribute('aria-checked') !== 'true';
      e.setAttribute('aria-checked', String(on));
      act(on);
    } else {
      act();
    }
  });
  (group || menu).append(e);
}

// The menu bar in the menu table's order: the layout's menus as the control table has them,
// then the page's own with their items.
function buildMenus() {
  const bar = $('MenuBar');
  for (const row of menus.menus) {
    if (row.layout) {
      const control = rows.get(row.name);
      controlIds.set(control.id, control.name);
      const menu = barItem(bar, control.name, control.caption, row.alt,
        control.kind === 'menu' ? null : () => click(control.id));
      for (const entry of layout.controls) {
        if (entry.kind !== 'menuEntry' || entry.parent !== control.name) continue;
        controlIds.set(entry.id, entry.name);
        menuEntry(menu, entry.name, entry.caption, () => click(entry.id));
      }
    } else if (!row.menu) {
      barItem(bar, row.name, row.caption, row.alt, null);
    } else {
      menuEntry($(row.menu + 'Menu'), row.name, row.caption, menuActions[row.name], row);
    }
  }
  bar.addEventListener('keydown', menuKeys);
  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('.menu-wrap')) closeMenu(false);
  });
}

// The item whose shortcut the key event is, if any: Ctrl stands for Command on a Mac.
function shortcutOf(event) {
  for (const { keys, item } of shortcuts) {
    // "Ctrl++" is Ctrl with the plus key: the key is what follows the last "+" of the modifiers.
    const key = keys.endsWith('++') ? '+' : keys.slice(keys.lastIndexOf('+') + 1);
    const parts = keys.slice(0, keys.length - key.length).split('+');
    const wants = (m) => parts.includes(m);
    // The plus key is shifted on many keyboards, and "=" shares it.
    const plus = key === '+' && (event.key === '+' || event.key === '=');
    if ((event.ctrlKey || event.metaKey) === wants('Ctrl') && event.altKey === wants('Alt')
      && (plus || (event.shiftKey === wants('Shift') && event.key.toLowerCase() === key.toLowerCase()))) return item;
  }
  return null;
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
    default: {
      // In an open menu, an item's underlined letter chooses it.
      const letter = event.key.length === 1 && !event.altKey && !event.ctrlKey && !event.metaKey
        ? event.key.toLowerCase() : null;
      const entry = inMenu && letter ? menuEntries(owner).find((e) => e.dataset.key === letter) : null;
      if (!entry) return;
      entry.click();
      break;
    }
  }
  event.preventDefault();
  event.stopPropagation();
}
