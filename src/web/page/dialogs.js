// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The page's windows: the message box of an error and the problem statements over the
// canvas.

// The problem statements window, twips: its size and the label's margins.
const Form2Size = [9300, 6360];
const Form2Margins = [240, 240, 285, 225];
const SkyInset = 120;

const errors = [];
function nextError() {
  const box = $('MessageBox');
  if (box.open || errors.length === 0) return;
  $('MessageText').textContent = errors.shift();
  box.showModal();
  $('MessageOk').focus();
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
