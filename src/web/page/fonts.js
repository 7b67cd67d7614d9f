// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The layout's fonts: the families that stand for the names of the control table (the page's
// own faces first, which make_page.py adds) and a control's font at the form's zoom.

// The layout's font families in the fonts the page carries; the core's canvas writes its
// text in them too.
const families = {
  'Bookman Old Style': '"Bowshot Bookman", "Bowshot Arabic", "Bowshot CJK", "URW Bookman", "Bookman Old Style", serif',
  'Arial': '"Bowshot Sans", "Bowshot Arabic", "Bowshot CJK", "Liberation Sans", Arial, sans-serif',
  'MS Sans Serif': '"Bowshot Sans", "Bowshot Arabic", "Bowshot CJK", "Liberation Sans", Arial, sans-serif',
};

function fontOf(row) {
  for (let r = row; r; r = rows.get(r.parent)) {
    if (r.font) return r.font;
  }
  return layout.formFont;
}

function applyFont(element, font) {
  element.style.fontFamily = families[font.name] || font.name;
  element.style.fontSize = (font.points * 4 / 3) * zoom + 'px';
  element.style.fontWeight = font.bold ? '700' : '400';
}
