// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The page: builds the form from the core's control table, fits it to the window, wires every
// event of its elements to the core's commands and carries out what the core's view asks of
// the elements. It holds no rules of its own.
'use strict';

(function () {
  const TwipsPerPixel = 15;
  // The designed form in CSS pixels at zoom 1.
  const FormWidth = 11880 / TwipsPerPixel;
  const FormHeight = 8580 / TwipsPerPixel;
  // The status line stands this far under the form (twips at zoom 1), two lines high.
  const StatusGap = 60;
  const StatusLines = 2;
  // The menu bar's font at zoom 1, in CSS pixels; it follows the zoom as the form does.
  const MenuFontPx = 13;
  // The form fills the window but for a hundredth around it.
  const Margin = 0.99;
  // A screen reader hears the scene's description at most this often while it changes.
  const DescriptionDelayMs = 100;
  // The problem statements window, twips: its size and the label's margins.
  const Form2Size = [9300, 6360];
  const Form2Margins = [240, 240, 285, 225];
  const SkyInset = 120;
  // Arrow keys on the canvas move the target by 0.5 m, with Shift by 0.05 m (scene units).
  const KeyStep = 50;
  const FineKeyStep = 5;

  // The layout's font families in the fonts the page carries; the core's canvas writes its
  // text in them too.
  const families = {
    'Bookman Old Style': '"Bowshot Bookman", "URW Bookman", "Bookman Old Style", serif',
    'Arial': '"Bowshot Sans", "Liberation Sans", Arial, sans-serif',
    'MS Sans Serif': '"Bowshot Sans", "Liberation Sans", Arial, sans-serif',
  };

  const $ = (id) => document.getElementById(id);
  let core = null; // the WebAssembly module
  let catalogue = null; // the same module, for the texts of the catalogue at any time
  let language = 'en'; // the language the page speaks
  let decimalSign = '.'; // the language's
  let layout = null; // the control table and the form's font
  const rows = new Map(); // layout name -> row of the table
  const controlIds = new Map(); // Control value -> layout name
  let texts = null; // the instrument's texts, from the core
  let zoom = 1;
  let timer = null;
  let described = null;
  let ended = false;

  function fontOf(row) {
    for (let r = row; r; r = rows.get(r.parent)) {
      if (r.font) return r.font;
    }
    return layout.formFont;
  }

  function px(twips) {
    return Math.round((twips / TwipsPerPixel) * zoom);
  }

  function applyFont(element, font) {
    element.style.fontFamily = families[font.name] || font.name;
    element.style.fontSize = (font.points * 4 / 3) * zoom + 'px';
    element.style.fontWeight = font.bold ? '700' : '400';
  }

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

  // ---- building the page from the table --------------------------------------------------

  function makeElement(row) {
    let el;
    switch (row.kind) {
      case 'frame':
        el = document.createElement('div');
        el.className = 'frame';
        el.setAttribute('role', 'group');
        if (row.caption) {
          const title = document.createElement('span');
          title.className = 'frame-title';
          title.id = row.name + 'Title';
          title.textContent = row.caption;
          el.append(title);
          el.setAttribute('aria-labelledby', title.id);
        }
        break;
      case 'button':
        el = document.createElement('button');
        el.type = 'button';
        el.className = 'command';
        el.textContent = row.caption;
        el.addEventListener('click', () => click(row.id));
        break;
      case 'input':
        el = document.createElement('input');
        el.type = 'text';
        el.className = 'field';
        el.value = row.caption;
        el.autocomplete = 'off';
        el.spellcheck = false;
        el.setAttribute('inputmode', 'decimal');
        el.addEventListener('input', () => {
          // One decimal sign, the language's: the other one, typed or pasted, becomes it.
          const other = decimalSign === ',' ? '.' : ',';
          if (el.value.includes(other)) {
            const at = el.selectionStart;
            el.value = el.value.split(other).join(decimalSign);
            el.setSelectionRange(at, at);
          }
          fitField(el);
          edit(row.name, el.value);
        });
        // Left alone, a number too long for the field shows its first characters.
        el.addEventListener('blur', () => {
          el.scrollLeft = 0;
        });
        el.addEventListener('keydown', (event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            call('bowshot_enter');
          }
        });
        break;
      case 'label':
        el = document.createElement('div');
        el.className = 'label';
        el.textContent = row.caption;
        break;
      case 'picture':
        el = document.createElement('div');
        el.className = 'picture-box';
        break;
      case 'canvasLabel':
        el = document.createElement('div');
        el.className = 'canvas-label';
        el.hidden = true;
        break;
      default:
        return null;
    }
    el.id = row.name;
    if (row.red) el.classList.add('red');
    return el;
  }

  function buildForm() {
    const form = $('Form1');
    for (const row of layout.controls) {
      const el = makeElement(row);
      if (!el) continue;
      const parent = row.parent ? $(row.parent) : form;
      if (row.kind === 'picture') {
        const canvas = document.createElement('canvas');
        canvas.id = 'Picture1';
        canvas.tabIndex = 0;
        canvas.setAttribute('role', 'img');
        canvas.setAttribute('aria-label', text('access.scene'));
        canvas.setAttribute('aria-describedby', 'SceneDescription');
        el.id = 'Picture1Box';
        el.append(canvas);
      }
      (row.kind === 'canvasLabel' ? $('Picture1Box') : parent).append(el);
    }
    // Named as the desktop names them for a screen reader.
    $('Text1(0)').setAttribute('aria-label', text('access.angle'));
    $('Text1(1)').setAttribute('aria-label', text('access.speed'));
    const descriptions = {
      'Label2': 'access.head-readout',
      'Label4': 'access.target-readout',
      'Label9': 'access.message',
      'Label8': 'access.drag-readout',
      'Label10': 'access.pointer',
      'Label7(0)': 'access.horizontal',
      'Label7(1)': 'access.vertical',
      'Label7(2)': 'access.drop',
      'Label7(3)': 'access.aim-line',
      'Label7(4)': 'access.direct',
      'Label7(5)': 'access.initial-velocity',
      'Label7(6)': 'access.velocity-change',
      'Label7(7)': 'access.final-velocity',
    };
    for (const [id, message] of Object.entries(descriptions)) $(id).title = text(message);
    $('Label9').setAttribute('aria-live', 'polite');
    // The read-out of a dot of a trail, beside it on the canvas.
    const dot = document.createElement('div');
    dot.id = 'DotReadout';
    dot.className = 'canvas-label dot-readout';
    dot.title = text('access.dot-readout');
    dot.hidden = true;
    $('Picture1Box').append(dot);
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

  // ---- fitting the form to the window ------------------------------------------------------

  // A field keeps its box and its font; a number too long for the box is drawn in a smaller
  // size of that font, just small enough to show whole, down to two thirds of the size.
  const measuring = document.createElement('canvas').getContext('2d');
  const LeastShare = 2 / 3;
  function fitField(el) {
    const full = parseFloat(el.dataset.fullSize);
    if (!(full > 0)) return;
    const style = getComputedStyle(el);
    const room = el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 2;
    measuring.font = `${style.fontWeight} ${full}px ${style.fontFamily}`;
    const width = measuring.measureText(el.value).width;
    const size = width > room && room > 0 ? Math.max(full * LeastShare, Math.floor(full * room / width * 4) / 4) : full;
    el.style.fontSize = size + 'px';
  }

  // A caption longer than its box (a translation's) is drawn in a smaller size of its font,
  // just small enough to show whole, as the fields do: a button's inside its border, a frame's
  // title inside the frame, a label's up to the field beside it or its frame's edge.
  function fitCaptions() {
    const fields = [...document.querySelectorAll('#Form1 .field')];
    for (const row of layout.controls) {
      if (!row.translated) continue;
      const el = row.kind === 'frame' ? $(row.name + 'Title') : $(row.name);
      if (!el) continue;
      const style = getComputedStyle(el);
      const full = parseFloat(style.fontSize);
      const [left, top, w, h] = row.place.map(px);
      let room = row.kind === 'button' ? el.clientWidth - 2 * Math.ceil(px(60))
        : row.kind === 'frame' ? w - 2 * Math.ceil(px(60)) : w;
      if (row.kind === 'label') {
        const frame = $(row.parent);
        room = Math.min(room, frame.clientWidth - left - 2);
        for (const field of fields) {
          if (field.parentElement !== frame) continue;
          const fl = field.offsetLeft, ft = field.offsetTop;
          if (fl > left && ft < top + h && ft + field.offsetHeight > top) room = Math.min(room, fl - left - 2);
        }
      }
      const caption = el.textContent.trim();
      measuring.font = `${style.fontWeight} ${full}px ${style.fontFamily}`;
      const width = measuring.measureText(caption).width;
      if (caption && room > 0 && width > room) {
        let size = Math.floor(full * room / width * 4) / 4;
        for (; size > 1; size -= 0.25) {
          measuring.font = `${style.fontWeight} ${size}px ${style.fontFamily}`;
          if (measuring.measureText(caption).width <= room) break;
        }
        el.style.fontSize = size + 'px';
      }
    }
  }

  function fit() {
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const statusFont = fontOf(rows.get('Frame3'));
    const lineAtOne = statusFont.points * 4 / 3 * 1.25;
    const menuAtOne = MenuFontPx * 1.7;
    const tallAtOne = menuAtOne + FormHeight + StatusGap / TwipsPerPixel + StatusLines * lineAtOne;
    zoom = Math.max(0.1, Margin * Math.min(width / FormWidth, height / tallAtOne));
    layOut();
    // The fonts' own line heights decide at last: smaller until the whole fits.
    for (let pass = 0; pass < 4; ++pass) {
      const used = $('MenuBar').offsetHeight + $('Form1').offsetHeight
        + px(StatusGap) + $('StatusLine').offsetHeight;
      if (used <= height || zoom <= 0.1) break;
      zoom = Math.max(0.1, zoom * height / used * Margin);
      layOut();
    }
    placeForm(width, height);
    const box = $('Picture1Box');
    const ratio = window.devicePixelRatio || 1;
    const size = [box.offsetWidth, box.offsetHeight, ratio].join(' ');
    // The picture is painted again only at a new size or pixel ratio.
    if (core && size !== canvasSize) call('bowshot_resize', box.offsetWidth, box.offsetHeight, ratio);
    canvasSize = size;
    watchRatio();
  }
  let canvasSize = '';

  function layOut() {
    const bar = $('MenuBar');
    bar.style.fontSize = MenuFontPx * zoom + 'px';
    const form = $('Form1');
    form.style.width = px(11880) + 'px';
    form.style.height = px(8580) + 'px';
    applyFont(form, layout.formFont);
    for (const row of layout.controls) {
      const el = row.kind === 'picture' ? $('Picture1Box') : $(row.name);
      if (!el || row.kind === 'menuItem' || row.kind === 'menu' || row.kind === 'menuEntry') continue;
      const [left, top, w, h] = row.place;
      applyFont(el, fontOf(row));
      if (row.kind !== 'canvasLabel') {
        el.style.left = px(left) + 'px';
        el.style.top = px(top) + 'px';
      }
      if (row.kind === 'canvasLabel' || row.kind === 'label') {
        // At least its designed size, wider for a longer one-line text, taller to show
        // its line whole; the message line wraps at its width.
        el.style.minWidth = px(w) + 'px';
        el.style.minHeight = px(h) + 'px';
        if (row.name === 'Label9') el.style.width = px(w) + 'px';
      } else {
        el.style.width = px(w) + 'px';
        el.style.height = px(h) + 'px';
      }
    }
    for (const field of document.querySelectorAll('#Form1 .field')) {
      field.dataset.fullSize = parseFloat(field.style.fontSize);
      fitField(field);
    }
    applyFont($('DotReadout'), fontOf(rows.get('Label10')));
    fitCaptions();
    const picture = $('Picture1');
    picture.style.width = $('Picture1Box').style.width;
    picture.style.height = $('Picture1Box').style.height;
    const status = $('StatusLine');
    applyFont(status, fontOf(rows.get('Frame3')));
    status.style.width = px(11775) + 'px';
    const form2 = $('Form2');
    if (form2.open) zoomProblems();
  }

  function placeForm(width, height) {
    // Centred across, one third of the spare height down; the status line under it.
    const form = $('Form1');
    const status = $('StatusLine');
    const bar = $('MenuBar').offsetHeight;
    const gap = px(StatusGap);
    const tall = form.offsetHeight + gap + status.offsetHeight;
    const left = Math.max(0, Math.floor((width - form.offsetWidth) / 2));
    const top = bar + Math.max(0, Math.floor((height - bar - tall) / 3));
    form.style.left = left + 'px';
    form.style.top = top + 'px';
    status.style.left = left + 'px';
    status.style.top = top + form.offsetHeight + gap + 'px';
  }

  let ratioQuery = null;
  function watchRatio() {
    const ratio = window.devicePixelRatio || 1;
    if (ratioQuery && ratioQuery.ratio === ratio) return;
    if (ratioQuery) ratioQuery.list.removeEventListener('change', fit);
    const list = window.matchMedia(`(resolution: ${ratio}dppx)`);
    list.addEventListener('change', fit);
    ratioQuery = { ratio, list };
  }

  // ---- events to the core ------------------------------------------------------------------

  function call(name, ...args) {
    if (!core || ended) return;
    core['_' + name](...args);
    describeSoon();
  }

  function click(control) {
    if (control === null || control === undefined) return;
    if (controlIds.get(control) === 'Problem') {
      showProblems();
      return;
    }
    call('bowshot_click', control);
  }

  function edit(name, text) {
    if (!core || ended) return;
    core.ccall('bowshot_edit', null, ['number', 'string'], [name === 'Text1(0)' ? 0 : 1, text]);
    describeSoon();
  }

  function wirePicture() {
    const canvas = $('Picture1');
    let held = null; // the pointer that pressed, until its release
    const at = (event) => {
      const r = canvas.getBoundingClientRect();
      return [event.clientX - r.left, event.clientY - r.top];
    };
    canvas.addEventListener('pointerdown', (event) => {
      if (held !== null) return;
      held = event.pointerId;
      canvas.setPointerCapture(event.pointerId);
      event.preventDefault();
      call('bowshot_pointer', 0, ...at(event));
    });
    canvas.addEventListener('pointermove', (event) => {
      // A mouse at rest over a dot, or a finger held on one, reads it.
      if ((held === null && event.pointerType === 'mouse') || (held === event.pointerId && event.pointerType === 'touch')) {
        call('bowshot_hover', ...at(event));
      }
      if (held !== null && event.pointerId !== held) return;
      if (held !== null && event.buttons === 0 && event.pointerType === 'mouse') {
        // The release went elsewhere: the drag ends as a drop.
        held = null;
        call('bowshot_pointer', 3, 0, 0);
      }
      call('bowshot_pointer', 1, ...at(event));
    });
    const release = (event) => {
      if (event.pointerId !== held) return;
      held = null;
      call('bowshot_pointer', 2, ...at(event));
    };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointerleave', () => call('bowshot_hover_end'));
    canvas.addEventListener('pointercancel', (event) => {
      if (event.pointerId !== held) return;
      held = null;
      call('bowshot_pointer', 3, 0, 0);
    });
    canvas.addEventListener('lostpointercapture', (event) => {
      if (event.pointerId !== held) return;
      held = null;
      call('bowshot_pointer', 3, 0, 0);
    });
    canvas.addEventListener('keydown', (event) => {
      // Home, End, comma and period walk a cursor along the dots of a paused or ended flight;
      // a period the cursor does not take goes on to step a paused flight.
      const cursor = { Home: 0, End: 1, ',': 2, '.': 3 }[event.key];
      if (cursor !== undefined && core && !ended && !event.altKey && !event.ctrlKey && !event.metaKey) {
        const taken = core._bowshot_cursor_key(cursor);
        describeSoon();
        if (taken) {
          event.preventDefault();
          event.stopPropagation();
          return;
        }
      }
      const step = event.shiftKey ? FineKeyStep : KeyStep;
      const moves = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, step], ArrowDown: [0, -step] };
      const move = moves[event.key];
      if (!move || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      call('bowshot_key_move', move[0], move[1]);
    });
  }

  function wireKeys() {
    let altAlone = false;
    document.addEventListener('keydown', (event) => {
      if ($('MessageBox').open) return;
      altAlone = event.key === 'Alt';
      if (event.key === 'F10' && !event.altKey && !event.ctrlKey) {
        event.preventDefault();
        enterMenuBar();
        return;
      }
      if (event.altKey && !event.ctrlKey && !event.metaKey) {
        const item = barItems().find((i) => i.dataset.key === event.key.toLowerCase());
        if (item) {
          event.preventDefault();
          if (!$('MenuBar').contains(document.activeElement)) focusBeforeMenu = document.activeElement;
          item.focus();
          if (item.getAttribute('aria-haspopup')) openMenu(true, item);
          else item.click();
          return;
        }
      }
      if (event.key === 'Escape' && $('Form2').open && $('Form2').contains(document.activeElement)) {
        event.preventDefault();
        $('Form2').close();
        return;
      }
      // The focus goes round the form as on the desktop: from the canvas back to RESET.
      if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
        const first = $('Command1'), last = $('Picture1');
        if (!event.shiftKey && event.target === last) {
          event.preventDefault();
          first.focus();
        } else if (event.shiftKey && event.target === first) {
          event.preventDefault();
          last.focus();
        }
        return;
      }
      // The picture saved and copied, wherever the focus is in the form.
      if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 's' && !event.shiftKey) {
        event.preventDefault();
        savePicture();
        return;
      }
      if ((event.ctrlKey || event.metaKey) && event.shiftKey && !event.altKey && event.key.toLowerCase() === 'c') {
        event.preventDefault();
        copyPicture();
        return;
      }
      // Keys that no control takes: those that pace a flight.
      const target = event.target;
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      if (target instanceof HTMLInputElement || $('MenuBar').contains(target) || $('Form2').contains(target) || $('ShotsWindow').contains(target)) return;
      const pace = { p: 'P', P: 'P', '.': '.', s: 'S', S: 'S' }[event.key];
      if (pace) {
        event.preventDefault();
        call('bowshot_pace_key', pace.charCodeAt(0));
      }
    });
    document.addEventListener('keyup', (event) => {
      if (event.key === 'Alt' && altAlone) {
        event.preventDefault();
        if ($('MenuBar').contains(document.activeElement)) leaveMenuBar();
        else enterMenuBar();
      }
      altAlone = false;
    });
  }

  // ---- what the core's view asks of the page ------------------------------------------------

  const colours = new Map();
  function cssColour(rgb) {
    let c = colours.get(rgb);
    if (!c) {
      c = '#' + rgb.toString(16).padStart(6, '0');
      colours.set(rgb, c);
    }
    return c;
  }

  const errors = [];
  function nextError() {
    const box = $('MessageBox');
    if (box.open || errors.length === 0) return;
    $('MessageText').textContent = errors.shift();
    box.showModal();
    $('MessageOk').focus();
  }

  const page = {
    setText(id, text) {
      const el = $(id);
      if (el) el.textContent = text.replace(/\r\n?/g, '\n');
    },
    show(id, visible) {
      const el = $(id);
      if (el) el.hidden = !visible;
    },
    move(id, left, top) {
      const el = $(id);
      if (!el) return;
      el.style.left = left + 'px';
      el.style.top = top + 'px';
    },
    // A label's size in CSS pixels; a hidden one is measured as it would be shown.
    width(id) {
      return measure($(id)).width;
    },
    height(id) {
      return measure($(id)).height;
    },
    enable(id, enabled) {
      const el = $(id);
      if (el) el.disabled = !enabled;
    },
    focus(id) {
      const el = $(id);
      if (el) el.focus();
    },
    hasFocus(id) {
      return document.activeElement === $(id);
    },
    status(text) {
      $('StatusLine').textContent = text.replace(/\r\n?/g, '\n');
    },
    error(text) {
      errors.push(text.replace(/\r\n?/g, '\n'));
      nextError();
    },
    busy(on) {
      document.body.classList.toggle('busy', on);
    },
    armTimer(ms) {
      if (timer !== null) clearTimeout(timer);
      timer = setTimeout(() => {
        timer = null;
        call('bowshot_wake');
      }, ms);
    },
    stopTimer() {
      if (timer !== null) clearTimeout(timer);
      timer = null;
    },
    shotsChanged() {
      if ($('ShotsWindow').open) fillShots();
    },
    end() {
      ended = true;
      document.body.classList.add('ended');
      $('Ended').hidden = false;
      $('StartAgain').focus();
    },
  };

  function measure(el) {
    if (!el) return { width: 0, height: 0 };
    const hidden = el.hidden;
    if (hidden) {
      el.style.visibility = 'hidden';
      el.hidden = false;
    }
    const r = el.getBoundingClientRect();
    if (hidden) {
      el.hidden = true;
      el.style.visibility = '';
    }
    return { width: r.width, height: r.height };
  }

  // The canvas's description for a screen reader, brought up to date after a change.
  function describeSoon() {
    if (described !== null || !core) return;
    described = setTimeout(() => {
      described = null;
      const message = $('Label9').hidden ? '' : $('Label9').textContent;
      const text = core.ccall('bowshot_describe', 'string', ['string'], [message]);
      const el = $('SceneDescription');
      if (el.textContent !== text) el.textContent = text;
    }, DescriptionDelayMs);
  }

  // ---- the problem statements ---------------------------------------------------------------

  function zoomProblems() {
    const form2 = $('Form2');
    const text = $('Form2Text');
    text.style.fontFamily = families['Bookman Old Style'];
    text.style.fontSize = 12 * 4 / 3 * zoom + 'px';
    const [l, t, r, b] = Form2Margins.map(px);
    form2.style.padding = `${t}px ${r}px ${b}px ${l}px`;
    form2.querySelector('.title').style.fontSize = MenuFontPx * zoom + 'px';
  }

  function showProblems() {
    const form2 = $('Form2');
    $('Form2Text').textContent = core.ccall('bowshot_problems', 'string', [], []).replace(/\r/g, '\n');
    zoomProblems();
    if (!form2.open) {
      form2.show();
      placeProblems(form2);
    }
    form2.focus();
  }

  // Over the canvas, below the message line and right of the canvas's left edge, on the side
  // of the target that shows most of the window, and no larger than that side.
  function placeProblems(form2) {
    const canvas = $('Picture1').getBoundingClientRect();
    const room = { left: canvas.left + px(SkyInset), top: canvas.top + px(120 + 615),
      right: canvas.right, bottom: canvas.bottom };
    const at = core._bowshot_target() >> 3;
    const tx = canvas.left + core.HEAPF64[at], ty = canvas.top + core.HEAPF64[at + 1];
    const reach = core.HEAPF64[at + 2];
    const clear = { left: tx - reach, top: ty - reach, right: tx + reach, bottom: ty + reach };
    const wanted = [px(Form2Size[0]), px(Form2Size[1])];
    const parts = [
      { ...room, bottom: Math.min(room.bottom, clear.top) },
      { ...room, top: Math.max(room.top, clear.bottom) },
      { ...room, right: Math.min(room.right, clear.left) },
      { ...room, left: Math.max(room.left, clear.right) },
    ];
    const shown = (p) => Math.max(0, Math.min(p.right - p.left, wanted[0]))
      * Math.max(0, Math.min(p.bottom - p.top, wanted[1]));
    const best = parts.reduce((a, b) => (shown(b) > shown(a) ? b : a));
    form2.style.left = best.left + 'px';
    form2.style.top = best.top + 'px';
    form2.style.width = Math.min(wanted[0], best.right - best.left) + 'px';
    form2.style.height = Math.min(wanted[1], best.bottom - best.top) + 'px';
  }

  // ---- the flight as an instrument ---------------------------------------------------------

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
  // beyond itself).
  function download(name, address) {
    const a = document.createElement('a');
    a.download = name;
    a.href = address;
    a.click();
  }

  // The picture as PNG at the canvas's own pixels: its size and the screen's pixel ratio.
  function savePicture() {
    download('bowshot.png', $('Picture1').toDataURL('image/png'));
  }

  function copyPicture() {
    $('Picture1').toBlob((blob) => {
      if (!blob || !navigator.clipboard || typeof ClipboardItem === 'undefined') return;
      navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]).catch(() => {});
    }, 'image/png');
  }

  // Text put on the clipboard by the page's own copy event.
  let copying = null;
  function copyText(text) {
    copying = text;
    document.execCommand('copy');
    copying = null;
  }

  function shotLines() {
    return core.ccall('bowshot_shots', 'string', ['number', 'number', 'number'], [0, 0, -1])
      .split('\n').filter((line) => line.length > 0);
  }

  const escapeHtml = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');

  // The table of every shot, the rows built as one piece of markup.
  function fillShots() {
    const lines = shotLines();
    const head = lines[0].split('\t').map((c) => `<th scope="col">${escapeHtml(c)}</th>`).join('');
    const body = lines.slice(1).map((line, i) => `<tr data-row="${i}" aria-selected="false">`
      + line.split('\t').map((c, k) => `<td${k === 7 ? ' class="text"' : ''}>${escapeHtml(c)}</td>`).join('')
      + '</tr>').join('');
    $('ShotTable').innerHTML = `<thead><tr>${head}</tr></thead><tbody>${body}</tbody>`;
    $('NoShotsHint').hidden = lines.length > 1;
  }

  function showShots() {
    fillShots();
    const dialog = $('ShotsWindow');
    if (!dialog.open) dialog.show();
    $('ShotTable').focus();
  }

  // Ctrl+C and Copy: the selected rows, or all of them, with the header row.
  function copyShots() {
    const lines = shotLines();
    const chosen = [...document.querySelectorAll('#ShotTable tr[aria-selected="true"]')]
      .map((tr) => Number(tr.dataset.row) + 1);
    const rows = chosen.length ? chosen.map((i) => lines[i]) : lines.slice(1);
    copyText([lines[0], ...rows].join('\n') + '\n');
  }

  function saveShotsCsv() {
    const csv = core.ccall('bowshot_shots', 'string', ['number', 'number', 'number'], [1, 0, -1]);
    download('shots.csv', 'data:text/csv;charset=utf-8,' + encodeURIComponent(csv));
  }

  function wireInstrument() {
    document.addEventListener('copy', (event) => {
      if (copying === null) return;
      event.clipboardData.setData('text/plain', copying);
      event.preventDefault();
    });
    $('ShotsTitle').textContent = texts.shotsTitle;
    $('CopyShots').textContent = texts.copyRows;
    $('SaveShotsCsv').textContent = texts.saveCsv;
    $('NoShotsHint').textContent = texts.noShots;
    $('ShotsClose').addEventListener('click', () => $('ShotsWindow').close());
    $('CopyShots').addEventListener('click', copyShots);
    $('SaveShotsCsv').addEventListener('click', saveShotsCsv);
    $('ShotTable').addEventListener('click', (event) => {
      const tr = event.target.closest('tbody tr');
      if (!tr) return;
      if (!event.ctrlKey && !event.metaKey) {
        for (const other of $('ShotTable').querySelectorAll('tr[aria-selected="true"]')) {
          if (other !== tr) other.setAttribute('aria-selected', 'false');
        }
      }
      tr.setAttribute('aria-selected', String(tr.getAttribute('aria-selected') !== 'true'));
    });
    $('ShotsWindow').addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'c') {
        event.preventDefault();
        event.stopPropagation();
        copyShots();
      } else if (event.key === 'Escape') {
        event.preventDefault();
        $('ShotsWindow').close();
      }
    });
  }

  // ---- start-up -----------------------------------------------------------------------------

  // A text of the core's catalogue by its identifier, in the page's language.
  function text(id) {
    return catalogue.ccall('bowshot_text', 'string', ['string'], [id]);
  }

  // The page's own texts, from the core's catalogue.
  function speak() {
    document.documentElement.lang = language;
    document.title = text('page.title');
    $('MenuBar').setAttribute('aria-label', text('page.menu-bar'));
    $('Form2Title').textContent = text('problems.window-title');
    $('Form2Close').setAttribute('aria-label', text('page.close'));
    $('ShotsClose').setAttribute('aria-label', text('page.close'));
    $('MessageOk').textContent = text('page.ok');
    $('EndedText').textContent = text('page.ended');
    $('StartAgain').textContent = text('page.start-again');
  }

  async function start() {
    const picture = document.createElement('canvas').getContext('2d');
    core = await createBowshot({ picture, page, cssColour, families });
    catalogue = core;
    // The language: ?lang= names it, else the first of the browser's languages that the
    // catalogue has; English for any other.
    const asked = new URLSearchParams(location.search).get('lang') || '';
    const browser = (navigator.languages && navigator.languages.length ? navigator.languages
      : [navigator.language || '']).join(':');
    language = core.ccall('bowshot_language', 'string', ['string', 'string'], [asked, browser]);
    decimalSign = text('number.decimal-sign');
    speak();
    layout = JSON.parse(core.UTF8ToString(core._bowshot_layout()));
    for (const row of layout.controls) rows.set(row.name, row);
    texts = JSON.parse(core.UTF8ToString(core._bowshot_instrument_texts()));
    buildMenus();
    buildForm();
    core.picture = $('Picture1').getContext('2d', { alpha: false });
    const ready = core;
    core = null; // no events until the scene stands
    fit();
    core = ready;
    const box = $('Picture1Box');
    core._bowshot_start(box.offsetWidth, box.offsetHeight, window.devicePixelRatio || 1);
    wirePicture();
    wireKeys();
    wireInstrument();
    $('MessageOk').addEventListener('click', () => $('MessageBox').close());
    $('MessageBox').addEventListener('close', () => setTimeout(nextError, 0));
    $('Form2Close').addEventListener('click', () => $('Form2').close());
    $('StartAgain').addEventListener('click', () => location.reload());
    window.addEventListener('resize', fit);
    // The lesson lives only in the page: leaving it while it holds shots (a swipe, a stray
    // key, a closed tab) asks first, with the browser's own question. After QUIT it goes.
    window.addEventListener('beforeunload', (event) => {
      if (ended || !core || shotLines().length < 2) return;
      event.preventDefault();
      event.returnValue = '';
    });
    // The layout's fonts are ready as the page starts; should one still be loading, the form
    // is laid out again once it is ready: until then its text was measured in a stand-in.
    if ([...document.fonts].some((face) => face.status !== 'loaded')) document.fonts.ready.then(fit);
    $('Command1').focus();
    describeSoon();
    document.body.dataset.ready = 'true';
    // The moment the first frame with the scene is made, for the page's benchmark; the frame
    // cache's copy of the picture is taken once that frame is out.
    requestAnimationFrame(() => {
      window.bowshotFirstFrame = performance.now();
      setTimeout(() => call('bowshot_shown'), 0);
    });
  }

  // The module, for the page's benchmark, which times the calls into it.
  window.bowshot = { core: () => core };

  start();
})();
