// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// Start-up: the module made, the language chosen, the page built from the core's tables and
// fitted, every event wired, the first scene drawn.

// The page's own texts, from the core's catalogue.
function speak() {
  document.documentElement.lang = language;
  document.documentElement.dir = core.ccall('bowshot_right_to_left', 'number', [], []) ? 'rtl' : 'ltr';
  document.title = text('page.title');
  $('MenuBarNav').setAttribute('aria-label', text('page.menu-bar'));
  $('Form2Title').textContent = text('problems.window-title');
  $('Form2Close').setAttribute('aria-label', text('page.close'));
  $('ShotsClose').setAttribute('aria-label', text('page.close'));
  $('GraphsClose').setAttribute('aria-label', text('page.close'));
  $('MessageOk').textContent = text('page.ok');
  $('EndedText').textContent = text('page.ended');
  $('StartAgain').textContent = text('page.start-again');
}

async function start() {
  picture = new PictureCanvas(document.createElement('canvas'), families);
  core = await createBowshot({ picture, page });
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
  takeFormRules(JSON.parse(core.UTF8ToString(core._bowshot_form_rules())));
  for (const row of layout.controls) rows.set(row.name, row);
  texts = JSON.parse(core.UTF8ToString(core._bowshot_instrument_texts()));
  menus = JSON.parse(core.UTF8ToString(core._bowshot_menus()));
  buildMenus();
  buildForm();
  // The faces of Arabic or Chinese letters, made only when the form's texts have them.
  document.dispatchEvent(new CustomEvent('bowshot-fonts', { detail: $('MenuBar').textContent + $('Form1').textContent }));
  picture.attach($('Picture1'));
  const ready = core;
  core = null; // no events until the scene stands
  takeKeptView();
  fit();
  core = ready;
  const box = $('Picture1Box');
  core._bowshot_start(box.offsetWidth, box.offsetHeight, pictureRatio());
  wirePicture();
  wireKeys();
  wireInstrument();
  applyKeptSwitches();
  applyKeptLab();
  buildHelp();
  $('MessageOk').addEventListener('click', () => $('MessageBox').close());
  $('MessageBox').addEventListener('close', () => setTimeout(nextError, 0));
  wireWindow($('Form2'), $('Form2Close'));
  $('StartAgain').addEventListener('click', () => location.reload());
  window.addEventListener('resize', fit);
  // A finger's room comes and goes with the pointer (a keyboard cover clipped on or off).
  coarse.addEventListener('change', fit);
  // The lesson lives only in the page: leaving it while it holds shots (a swipe, a stray
  // key, a closed tab) asks first, with the browser's own question. After QUIT it goes.
  window.addEventListener('beforeunload', (event) => {
    if (ended || !core || core._bowshot_shot_count() === 0) return;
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

// The module and the canvas's object, for the page's benchmark, which times the calls into the
// module, and its tests; the frames seen, for the tests of the picture's pixel ratio.
window.bowshot = { core: () => core, picture: () => picture, framesMoving, frameAt, framesStill, pictureRatio };

start();
