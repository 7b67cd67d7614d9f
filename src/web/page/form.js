// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The form built from the control table and fitted to the window: its size follows the
// window, and a caption or number longer than its box is drawn smaller, whole.

const TwipsPerPixel = 15;
// The form's measures, as the core gives them (takeFormRules): the designed form in CSS pixels
// at zoom 1; the status line this far under the form (twips at zoom 1), so many lines high.
let FormWidth = 0;
let FormHeight = 0;
let StatusGap = 0;
let StatusLines = 0;
// A label's caption ends this far (twips) before the field beside it.
let CaptionGap = 0;
// The menu bar's font at zoom 1, in CSS pixels; it follows the zoom as the form does.
const MenuFontPx = 13;
// The form fills the window but for a hundredth around it.
let Margin = 1;
// The Problems window's measures (twips) and its font size.
let Form2Size = [0, 0];
let Form2Margins = [0, 0, 0, 0];
let Form2Points = 0;
let SkyInset = 0;
// The fixed zooms there are.
let ZoomRange = [1, 1];

function takeFormRules(rules) {
  FormWidth = rules.formWidth / TwipsPerPixel;
  FormHeight = rules.formHeight / TwipsPerPixel;
  StatusGap = rules.statusGap;
  StatusLines = rules.statusLines;
  CaptionGap = rules.captionGap;
  Margin = rules.fitMargin;
  Form2Size = [rules.problems.width, rules.problems.height];
  Form2Margins = rules.problems.margins;
  Form2Points = rules.problems.points;
  SkyInset = rules.problems.skyInset;
  ZoomRange = [rules.minZoom, rules.maxZoom];
}

function px(twips) {
  return Math.round((twips / TwipsPerPixel) * zoom);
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
      el.dir = 'ltr'; // a number, left to right in every language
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
  // The read-outs' numbers read left to right; the message line on the canvas (which keeps
  // left to right) runs in its sentence's own direction.
  if (row.red && row.kind === 'label') el.dir = 'ltr';
  if (row.name === 'Label9') el.dir = 'auto';
  return el;
}

function buildForm() {
  const form = $('Form1');
  rightToLeft = document.documentElement.dir === 'rtl';
  for (const row of layout.controls) {
    const el = makeElement(row);
    if (!el) continue;
    const parent = row.parent ? $(row.parent) : form;
    if (row.kind === 'picture') {
      const canvas = document.createElement('canvas');
      canvas.id = 'Picture1';
      canvas.tabIndex = 0;
      canvas.setAttribute('role', 'img');
      canvas.setAttribute('aria-describedby', 'SceneDescription');
      el.id = 'Picture1Box';
      el.append(canvas);
    }
    (row.kind === 'canvasLabel' ? $('Picture1Box') : parent).append(el);
  }
  // Named and described as the desktop names and describes them for a screen reader.
  for (const row of layout.controls) {
    const el = $(row.name);
    if (!el) continue;
    if (row.accessName) el.setAttribute('aria-label', row.accessName);
    if (row.description) el.title = row.description;
  }
  $('Label9').setAttribute('aria-live', 'polite');
  // The read-out of a dot of a trail, beside it on the canvas.
  const dot = document.createElement('div');
  dot.id = 'DotReadout';
  dot.className = 'canvas-label dot-readout';
  dot.title = text('access.dot-readout');
  dot.hidden = true;
  $('Picture1Box').append(dot);
}

// ---- the form's two arrangements -------------------------------------------------------------

// Beside, as designed: the controls left of the canvas. Stacked, for a window taller than wide
// (a tablet held upright): the canvas across the top, the controls in a band under it, two
// lines of three, and the coordinates at its right end. Where a finger is the pointer, every
// button and field is at least TouchPx each way and the lines move apart to make room.
const TouchPx = 44;
const coarse = window.matchMedia('(pointer: coarse)');
let stacked = false;
let rightToLeft = false; // the form mirrored, for a language written right to left
let stretch = 0; // CSS pixels the stacked band is taller than it needs, to fill the window
// The places (twips) of the arrangement in use where they are not the control table's.
let places = new Map();
const placeOf = (row) => places.get(row.name) || row.place;

// The lines of Frame1 from top to bottom, and the same controls in the stacked band's two lines.
const Frame1Lines = [['Command1'], ['Label5', 'Text1(0)'], ['Label6', 'Text1(1)'], ['Command4'],
  ['Command2'], ['Command3']];
const BandLines = [[['Command1'], ['Label5', 'Text1(0)'], ['Label6', 'Text1(1)']],
  [['Command4'], ['Command2'], ['Command3']]];
// Between two lines of controls, at least (twips).
const LineGap = 120;

// A button's or field's size with room for a finger (least twips each way; 0 for none).
function sized(row, least) {
  const [, , w, h] = row.place;
  return row.kind === 'button' || row.kind === 'input' ? [Math.max(w, least), Math.max(h, least)] : [w, h];
}

// The designed arrangement; with a finger's room, Frame1's lines are pushed apart downwards,
// each control centred on its line, a field grown to the left from its right edge. Frame1 ends
// above the coordinates' title: on a window too small for the whole room there is less of it.
// Returns the form's size (twips).
function arrangeBeside(least) {
  const formSize = [FormWidth * TwipsPerPixel, FormHeight * TwipsPerPixel];
  const frame = rows.get('Frame1').place;
  const below = rows.get('Frame2').place[1] - 2 * frame[0];
  for (let room = least; ; room = Math.max(0, room - TwipsPerPixel)) {
    places = new Map();
    if (!room) return formSize;
    let bottom = null; // of the line above as designed, and as arranged
    let arrangedBottom = null;
    for (const line of Frame1Lines) {
      const members = line.map((name) => rows.get(name));
      const top = Math.min(...members.map((r) => r.place[1]));
      const designedBottom = Math.max(...members.map((r) => r.place[1] + r.place[3]));
      const tall = Math.max(...members.map((r) => sized(r, room)[1]));
      const at = bottom === null ? top : arrangedBottom + Math.max(LineGap, top - bottom);
      for (const r of members) {
        const [left, , w] = r.place;
        const [wide, high] = sized(r, room);
        places.set(r.name, [r.kind === 'input' ? left + w - wide : left, at + (tall - high) / 2, wide, high]);
      }
      bottom = designedBottom;
      arrangedBottom = at + tall;
    }
    const tall = arrangedBottom + frame[3] - bottom;
    places.set('Frame1', [frame[0], frame[1], frame[2], tall]);
    if (frame[1] + tall <= below) return formSize;
  }
}

// The stacked arrangement; stretchTwips more height for the band. Returns the form's size (twips).
function arrangeStacked(least, stretchTwips = 0) {
  places = new Map();
  const frame3 = rows.get('Frame3').place;
  const frame1 = rows.get('Frame1').place;
  const frame2 = rows.get('Frame2').place;
  const [, , pictureWide, pictureTall] = rows.get('Picture1').place;
  const edge = frame1[0];
  const wide = pictureWide + 2 * edge;
  places.set('Picture1', [edge, edge, pictureWide, pictureTall]);
  // The coordinates' title stands on the band's top line: room for its upper half.
  const bandTop = pictureTall + 2.5 * edge;
  // Three columns, each a button or a caption with its field at the right.
  const bandWide = wide - 3 * edge - frame2[2];
  const columnGap = 2 * edge;
  const column = (bandWide - 2 * edge - 2 * columnGap) / 3;
  const leastLine = Math.max(...Frame1Lines.flat().map((name) => sized(rows.get(name), least)[1]));
  const bandTall = Math.max(frame2[3], 2 * leastLine + 2 * LineGap + 2 * edge) + stretchTwips;
  // A taller band makes its buttons and fields somewhat taller too; the rest is space between
  // the lines, as much above, between and below them.
  const lineTall = Math.min(1.25 * leastLine, Math.max(leastLine, (bandTall - 2 * edge - 3 * LineGap) / 2));
  const gap = (bandTall - 2 * lineTall) / 3;
  BandLines.forEach((line, i) => {
    const top = gap + i * (lineTall + gap);
    line.forEach((cell, j) => {
      const left = edge + j * (column + columnGap);
      const members = cell.map((name) => rows.get(name));
      const field = members.find((r) => r.kind === 'input');
      const fieldWide = field ? sized(field, least)[0] : 0;
      for (const r of members) {
        const [w, h] = sized(r, least);
        if (r.kind === 'label') places.set(r.name, [left, top + (lineTall - h) / 2, column - fieldWide, h]);
        else if (r.kind === 'input') places.set(r.name, [left + column - w, top, w, lineTall]);
        else places.set(r.name, [left, top, column, lineTall]);
      }
    });
  });
  places.set('Frame1', [edge, bandTop, bandWide, bandTall]);
  places.set('Frame2', [wide - edge - frame2[2], bandTop, frame2[2], bandTall]);
  const tall = bandTop + bandTall + edge;
  places.set('Frame3', [0, 0, wide, tall]);
  // The form is as much larger than Frame3 as designed.
  return [wide + FormWidth * TwipsPerPixel - frame3[2], tall + FormHeight * TwipsPerPixel - frame3[3]];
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
    const [left, top, w, h] = placeOf(row).map(px);
    let room = row.kind === 'button' ? el.clientWidth - 2 * Math.ceil(px(60))
      : row.kind === 'frame' ? w - 2 * Math.ceil(px(60)) : w;
    if (row.kind === 'label') {
      const frame = $(row.parent);
      room = Math.min(room, frame.clientWidth - left - 2);
      for (const field of fields) {
        if (field.parentElement !== frame) continue;
        const fl = field.offsetLeft, ft = field.offsetTop;
        if (fl > left && ft < top + h && ft + field.offsetHeight > top) room = Math.min(room, fl - left - Math.max(2, px(CaptionGap)));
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
  const zoomFor = ([formWide, formTall]) => Math.max(0.1, Margin * Math.min(width / (formWide / TwipsPerPixel),
    height / (menuAtOne + (formTall + StatusGap) / TwipsPerPixel + StatusLines * lineAtOne)));
  // The arrangement that shows the form larger: beside for a wide window, stacked for a tall one.
  stretch = 0;
  const besideZoom = zoomFor([FormWidth * TwipsPerPixel, FormHeight * TwipsPerPixel]);
  const stackedZoom = zoomFor(arrangeStacked(0));
  stacked = stackedZoom > besideZoom;
  zoom = stacked ? stackedZoom : besideZoom;
  // A zoom chosen in the View menu, never larger than the window holds.
  if (fixedZoom) zoom = Math.min(zoom, fixedZoom);
  layOut();
  // The fonts' own line heights decide at last: smaller until the whole fits.
  const used = () => $('MenuBar').offsetHeight + $('Form1').offsetHeight
    + px(StatusGap) + $('StatusLine').offsetHeight;
  for (let pass = 0; pass < 4; ++pass) {
    if (used() <= height || zoom <= 0.1) break;
    zoom = Math.max(0.1, zoom * height / used() * Margin);
    layOut();
  }
  // Stacked at the width of the window, the band of controls takes the height left over.
  if (stacked && !fixedZoom) {
    const spare = Math.floor(height * Margin - used());
    if (spare > 0) {
      stretch = spare;
      layOut();
    }
  }
  placeForm(width, height);
  sizePicture();
  watchRatio();
}

function layOut() {
  const bar = $('MenuBar');
  bar.style.fontSize = MenuFontPx * zoom + 'px';
  const least = coarse.matches ? Math.ceil((TouchPx + 0.5) * TwipsPerPixel / zoom) : 0;
  const [formWide, formTall] = stacked ? arrangeStacked(least, stretch * TwipsPerPixel / zoom)
    : arrangeBeside(least);
  const form = $('Form1');
  form.style.width = px(formWide) + 'px';
  form.style.height = px(formTall) + 'px';
  applyFont(form, layout.formFont);
  for (const row of layout.controls) {
    const el = row.kind === 'picture' ? $('Picture1Box') : $(row.name);
    if (!el || row.kind === 'menuItem' || row.kind === 'menu' || row.kind === 'menuEntry') continue;
    const [left, top, w, h] = placeOf(row);
    applyFont(el, fontOf(row));
    if (row.kind !== 'canvasLabel') {
      // Right to left, as far from the parent's right edge as designed from its left one; a
      // label that its text widens grows to the left.
      el.style.left = rightToLeft ? '' : px(left) + 'px';
      el.style.right = rightToLeft ? px(left) + 'px' : '';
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
  status.style.width = px(placeOf(rows.get('Frame3'))[2]) + 'px';
  const form2 = $('Form2');
  if (form2.open) zoomProblems();
  zoomHelp();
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

// ---- the zoom of the View menu, kept between visits -------------------------------------

let fixedZoom = null; // none: the form fits the window

// What the pupil chose in the View menu, in the browser's storage for this page; a browser
// that keeps none (a private window, a file it will not give storage) forgets it.
function keep(name, value) {
  try {
    if (value === null) localStorage.removeItem('bowshot.' + name);
    else localStorage.setItem('bowshot.' + name, JSON.stringify(value));
  } catch (e) { /* nothing kept: the page works as before */ }
}
function kept(name) {
  try {
    return JSON.parse(localStorage.getItem('bowshot.' + name));
  } catch (e) {
    return null;
  }
}

// The zoom steps (1 in, -1 out) away from the one shown, by the core's rule.
function zoomBy(steps) {
  fixedZoom = core._bowshot_stepped_zoom(zoom, steps);
  fit();
  fixedZoom = zoom;
  keep('zoom', fixedZoom);
}

function zoomToFit() {
  fixedZoom = null;
  fit();
  keep('zoom', null);
}

// The zoom and the instrument's switches as the last visit left them, the Lab's as this session
// left them.
function takeKeptView() {
  const z = kept('zoom');
  if (typeof z === 'number' && z >= ZoomRange[0] && z <= ZoomRange[1]) fixedZoom = z;
}
function applyKeptSwitches() {
  for (const [name, id, item] of [['keepTrails', 'KeepTrails', 0], ['grid', 'Grid', 2]]) {
    if (kept(name) !== true) continue;
    $(id).setAttribute('aria-checked', 'true');
    call('bowshot_view_item', item, 1);
  }
  if (keptForSession('vectors') === true) {
    $('Vectors').setAttribute('aria-checked', 'true');
    call('bowshot_lab_vectors', 1);
  }
}
