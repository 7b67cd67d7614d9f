// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The flight as an instrument: the picture saved and copied, and the Shots window with every
// shot of the session, copied as text or saved as CSV.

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
  fitShots();
}

// The table across the window without scrolling sideways: its headings break between their
// words (page.css), and where that is not enough its text is drawn smaller, down to three
// quarters of the menu bar's size.
const LeastShotsShare = 3 / 4;
function fitShots() {
  const box = $('ShotsWindow');
  if (!box.open) return;
  const full = MenuFontPx * zoom;
  const scroll = box.querySelector('.shots-scroll');
  let size = full;
  box.style.fontSize = size + 'px';
  while (scroll.scrollWidth > scroll.clientWidth && size - 0.25 >= full * LeastShotsShare) {
    size -= 0.25;
    box.style.fontSize = size + 'px';
  }
}

function showShots() {
  fillShots();
  showWindow($('ShotsWindow'), $('ShotTable'));
  fitShots();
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
  // The byte-order mark that spreadsheets need; reading the core's text as a string drops it.
  download('shots.csv', 'data:text/csv;charset=utf-8,' + encodeURIComponent('\ufeff' + csv.replace(/^\ufeff/, '')));
}

// The Graphs window: its picture painted by the core on a PictureCanvas of its own, at most
// once a frame however many steps a frame takes.
let graphsPicture = null;
let graphsOwed = false;

function drawGraphs() {
  graphsOwed = false;
  const sheet = $('GraphsSheet');
  if (!$('GraphsWindow').open || !core) return;
  if (!graphsPicture) graphsPicture = new PictureCanvas(sheet, families);
  const box = sheet.getBoundingClientRect();
  const width = Math.max(1, Math.round(box.width));
  const height = Math.max(1, Math.round(box.height));
  const textPx = parseFloat(getComputedStyle($('GraphsWindow')).fontSize) || 13;
  // The core paints on whichever PictureCanvas the module's picture is, for this call the
  // graphs'.
  const scene = core.picture;
  core.picture = graphsPicture;
  let drawn = 0;
  try {
    drawn = core.ccall('bowshot_draw_graphs', 'number', ['number', 'number', 'number', 'number'],
      [width, height, window.devicePixelRatio || 1, textPx]);
  } finally {
    core.picture = scene;
  }
  $('NoGraphsHint').hidden = drawn === 1;
}

function graphsChanged() {
  if (!$('GraphsWindow').open || graphsOwed) return;
  graphsOwed = true;
  requestAnimationFrame(drawGraphs);
}

function showGraphs() {
  $('GraphsWindow').style.fontSize = MenuFontPx * zoom + 'px';
  showWindow($('GraphsWindow'), $('GraphsSheet'));
  drawGraphs();
}

function copySteps() {
  const steps = core ? core.ccall('bowshot_steps', 'string', ['number'], [0]) : '';
  if (steps) copyText(steps);
}

function saveStepsCsv() {
  const csv = core.ccall('bowshot_steps', 'string', ['number'], [1]);
  download('steps.csv', 'data:text/csv;charset=utf-8,' + encodeURIComponent('\ufeff' + csv.replace(/^\ufeff/, '')));
}

function saveGraphsPng() {
  download('graphs.png', $('GraphsSheet').toDataURL('image/png'));
}

function wireGraphs() {
  $('GraphsTitle').textContent = texts.graphsTitle;
  $('GraphsSheet').setAttribute('aria-label', texts.graphsDescription);
  $('NoGraphsHint').textContent = texts.graphsNone;
  $('CopySteps').textContent = texts.graphsCopy;
  $('SaveStepsCsv').textContent = texts.graphsSaveCsv;
  $('SaveGraphsPng').textContent = texts.graphsSavePng;
  wireWindow($('GraphsWindow'), $('GraphsClose'));
  $('CopySteps').addEventListener('click', copySteps);
  $('SaveStepsCsv').addEventListener('click', saveStepsCsv);
  $('SaveGraphsPng').addEventListener('click', saveGraphsPng);
  $('GraphsWindow').addEventListener('keydown', (event) => {
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'c') {
      event.preventDefault();
      event.stopPropagation();
      copySteps();
    }
  });
  // A new size of the page's window gives the graphs a new size.
  window.addEventListener('resize', graphsChanged);
}

function wireInstrument() {
  wireGraphs();
  document.addEventListener('copy', (event) => {
    if (copying === null) return;
    event.clipboardData.setData('text/plain', copying);
    event.preventDefault();
  });
  $('ShotsTitle').textContent = texts.shotsTitle;
  $('CopyShots').textContent = texts.copyRows;
  $('SaveShotsCsv').textContent = texts.saveCsv;
  $('NoShotsHint').textContent = texts.noShots;
  wireWindow($('ShotsWindow'), $('ShotsClose'));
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
    }
  });
}
