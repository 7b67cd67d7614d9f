// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The page's windows: the message box of an error, the problem statements over the canvas,
// and Help's Keys and About. A window opened from the menu bar gives the focus back to the
// item it was opened from when it closes.

// The problem statements window, twips: its size and the label's margins.

// Opens a window beside the form (or brings it forward) with the focus on what it names;
// the menu bar item it was opened from gets the focus back when it closes.
function showWindow(dialog, focus = dialog) {
  if (menuOpener && !dialog.contains(document.activeElement)) dialog.returnFocus = menuOpener;
  menuOpener = null;
  if (!dialog.open) dialog.show();
  focus.focus();
}

// The focus goes back to where the window was opened from, unless the pupil has put it
// somewhere else meanwhile.
function giveFocusBack(dialog) {
  const back = dialog.returnFocus;
  dialog.returnFocus = null;
  const lost = document.activeElement === document.body || dialog.contains(document.activeElement);
  if (back && lost && document.contains(back) && !back.disabled) back.focus();
}

// Escape and the close button close a window at once, the focus given back with it; Tab and
// Shift+Tab go round the window's own controls, as in a window of the desktop.
function wireWindow(dialog, closeButton) {
  const close = () => {
    dialog.close();
    giveFocusBack(dialog);
  };
  closeButton.addEventListener('click', close);
  dialog.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.key === 'Escape' && !event.shiftKey) {
      event.preventDefault();
      event.stopPropagation();
      close();
    } else if (event.key === 'Tab') {
      // The buttons, and the texts that scroll, in the order they stand.
      const stops = [...dialog.querySelectorAll('button, [tabindex]')]
        .filter((e) => !e.disabled && e.getClientRects().length > 0);
      if (stops.length === 0) return;
      const at = stops.indexOf(document.activeElement);
      const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : (at + 1) % stops.length;
      event.preventDefault();
      event.stopPropagation();
      stops[next].focus();
    }
  });
  // Closed some other way. The event comes a task after the close: a window opened again
  // meanwhile (close, then at once its menu item) keeps its focus.
  dialog.addEventListener('close', () => {
    if (!dialog.open) giveFocusBack(dialog);
  });
}

const errors = [];
// The message boxes in turn: a fault with the error icon, a hint with the information icon.
function nextError() {
  const box = $('MessageBox');
  if (box.open || errors.length === 0) return;
  const { text, hint } = errors.shift();
  $('MessageText').textContent = text;
  box.classList.toggle('hint', hint);
  box.showModal();
  $('MessageOk').focus();
}

// ---- the problem statements ---------------------------------------------------------------

function zoomProblems() {
  const form2 = $('Form2');
  const text = $('Form2Text');
  text.style.fontFamily = families['Bookman Old Style'];
  text.style.fontSize = Form2Points * 4 / 3 * zoom + 'px';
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
  // The text takes the focus, so that the keys scroll it where it is longer than the window.
  showWindow(form2, $('Form2Text'));
}

// Over the canvas, below the message line and right of the canvas's left edge, on the side
// of the target that shows most of the window, and no larger than that side.
function placeProblems(form2) {
  const canvas = $('Picture1').getBoundingClientRect();
  const message = rows.get('Label9').place;
  const at = core._bowshot_target() >> 3;
  const tx = canvas.left + core.HEAPF64[at], ty = canvas.top + core.HEAPF64[at + 1];
  const reach = core.HEAPF64[at + 2];
  // The rule is the core's, as on the desktop.
  const place = core._bowshot_place_clear(canvas.left + px(SkyInset), canvas.top + px(message[1] + message[3]),
    canvas.right, canvas.bottom, tx - reach, ty - reach, tx + reach, ty + reach,
    px(Form2Size[0]), px(Form2Size[1])) >> 3;
  const [left, top, width, height] = core.HEAPF64.subarray(place, place + 4);
  if (width <= 0 || height <= 0) return;
  form2.style.left = left + 'px';
  form2.style.top = top + 'px';
  form2.style.width = width + 'px';
  form2.style.height = height + 'px';
}

// ---- Help: the keys list and About ----------------------------------------------------------

// Help's windows take the menu bar's font at the form's zoom.
function zoomHelp() {
  for (const id of ['KeysWindow', 'AboutWindow', 'GuideWindow']) $(id).style.fontSize = MenuFontPx * zoom + 'px';
}

// Both windows' texts are the core's, in the page's language, written once at start-up.
function buildHelp() {
  const keys = menus.keys;
  $('KeysTitle').textContent = keys.title;
  $('KeyHeading').textContent = keys.key;
  $('DoesHeading').textContent = keys.does;
  const body = $('KeysTable').tBodies[0];
  for (const [key, does] of keys.rows) {
    const tr = body.insertRow();
    const th = document.createElement('th');
    th.scope = 'row';
    th.textContent = key;
    tr.append(th);
    tr.insertCell().textContent = does;
  }
  const about = menus.about;
  $('AboutTitle').textContent = about.title;
  $('AboutName').textContent = `${about.name} ${about.version}`;
  $('AboutDescription').textContent = about.description;
  $('AboutCopyright').textContent = about.copyright;
  $('AboutLicence').textContent = about.licence;
  for (const id of ['KeysClose', 'AboutClose', 'GuideClose']) $(id).setAttribute('aria-label', text('page.close'));
  wireWindow($('KeysWindow'), $('KeysClose'));
  wireWindow($('AboutWindow'), $('AboutClose'));
  $('GuideTitle').textContent = text('guide.window-title');
  wireWindow($('GuideWindow'), $('GuideClose'));
}

// The guide in the page's language, the English one where it has none, made into elements
// the first time it is shown. The page carries each guide compressed, in base64, as the text
// of a script it never runs: nine guides as elements, or as text in their own scripts, would
// be read at every start.
async function makeGuide() {
  const language = document.documentElement.lang;
  const guides = [...document.querySelectorAll('script.guide')];
  const guide = guides.find((t) => t.lang === language) || guides.find((t) => t.lang === 'en');
  if (!guide) return;
  const text = guide.textContent.trim();
  let bytes;
  if (Uint8Array.fromBase64) {
    bytes = Uint8Array.fromBase64(text);
  } else {
    const binary = atob(text);
    bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  }
  const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
  const made = document.createElement('template');
  made.innerHTML = await new Response(inflated).text();
  $('GuideText').lang = guide.lang;
  $('GuideText').append(made.content);
  // An example of commands or settings scrolls sideways where its lines are longer than the
  // window: it is a stop of the keys of its own, named by the sentence that leads to it.
  for (const [i, example] of [...$('GuideText').querySelectorAll('pre')].entries()) {
    example.tabIndex = 0;
    example.setAttribute('role', 'region');
    const lead = example.previousElementSibling;
    if (lead && !lead.id) lead.id = `GuideLead${i}`;
    example.setAttribute('aria-labelledby', lead ? lead.id : 'GuideTitle');
  }
}
let guideMade = null;

function showGuide() {
  const opener = menuOpener;
  // A browser that cannot unpack it shows the window with its title only, and tries again
  // next time.
  guideMade ??= makeGuide().catch(() => { guideMade = null; });
  guideMade.then(() => {
    menuOpener = opener;
    zoomHelp();
    showWindow($('GuideWindow'), $('GuideText'));
  });
}

function showKeys() {
  zoomHelp();
  showWindow($('KeysWindow'), $('KeysTable'));
}

function showAbout() {
  zoomHelp();
  showWindow($('AboutWindow'), $('AboutClose'));
}
