// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// What every part of the page's script shares: the module of the core, the language, the
// control table, and the calls that hand the page's events to the core. make_page.py puts the
// parts in one closure in the order src/web/CMakeLists.txt lists them; this one comes first.

const $ = (id) => document.getElementById(id);
let core = null; // the WebAssembly module
let picture = null; // the canvas Picture1 as the module paints it (PictureCanvas)
let catalogue = null; // the same module, for the texts of the catalogue at any time
let language = 'en'; // the language the page speaks
let decimalSign = '.'; // the language's
let layout = null; // the control table and the form's font
const rows = new Map(); // layout name -> row of the table
const controlIds = new Map(); // Control value -> layout name
let texts = null; // the instrument's texts, from the core
let menus = null; // the menu table's rows that the page has, the keys list, the About box
let zoom = 1;
let timer = null;
let described = null;
let ended = false;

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

// A text of the core's catalogue by its identifier, in the page's language.
function text(id) {
  return catalogue.ccall('bowshot_text', 'string', ['string'], [id]);
}
