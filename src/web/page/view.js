// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// What the core's view asks of the page's elements (the page object the module is given),
// and the canvas's description for a screen reader.

// A screen reader hears the scene's description at most this often while it changes.
const DescriptionDelayMs = 100;

// ---- what the core's view asks of the page ------------------------------------------------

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
    errors.push({ text: text.replace(/\r\n?/g, '\n'), hint: false });
    nextError();
  },
  info(text) {
    errors.push({ text: text.replace(/\r\n?/g, '\n'), hint: true });
    nextError();
  },
  busy(on) {
    document.body.classList.toggle('busy', on);
  },
  armTimer(ms) {
    framesMoving();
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
  graphsChanged() {
    graphsChanged();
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
