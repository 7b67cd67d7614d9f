// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The canvas: a press, drag and release by mouse, pen or finger move the target; a pointer at
// rest reads the dot under it; the arrow keys move the target and Home, End, comma and
// period walk the cursor along a flight's dots.

// Arrow keys on the canvas move the target by 0.5 m, with Shift by 0.05 m (scene units).
const KeyStep = 50;
const FineKeyStep = 5;
// How far from a dot of a trail a pointer, or a finger, still reads it (CSS pixels).
const DotReachPx = 8;
const TouchReachPx = 16;

function wirePicture() {
  const canvas = $('Picture1');
  let held = null; // the pointer that pressed, until its release
  const at = (event) => {
    const r = canvas.getBoundingClientRect();
    return [event.clientX - r.left, event.clientY - r.top];
  };
  // How far from a dot of a trail a press still reads it: a finger covers more than a mouse.
  const reach = (event) => (event.pointerType === 'touch' ? TouchReachPx : DotReachPx);
  canvas.addEventListener('pointerdown', (event) => {
    if (held !== null) return;
    held = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    event.preventDefault();
    call('bowshot_pointer', 0, ...at(event), reach(event));
  });
  canvas.addEventListener('pointermove', (event) => {
    // A mouse at rest over a dot reads it; a press or a finger held on one, the core reads.
    if (held === null && event.pointerType === 'mouse') call('bowshot_hover', ...at(event));
    if (held !== null && event.pointerId !== held) return;
    if (held !== null && event.buttons === 0 && event.pointerType === 'mouse') {
      // The release went elsewhere: the drag ends as a drop.
      held = null;
      call('bowshot_pointer', 3, 0, 0, 0);
    }
    call('bowshot_pointer', 1, ...at(event), reach(event));
  });
  const release = (event) => {
    if (event.pointerId !== held) return;
    held = null;
    call('bowshot_pointer', 2, ...at(event), reach(event));
  };
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointerleave', () => call('bowshot_hover_end'));
  canvas.addEventListener('pointercancel', (event) => {
    if (event.pointerId !== held) return;
    held = null;
    call('bowshot_pointer', 3, 0, 0, 0);
  });
  canvas.addEventListener('lostpointercapture', (event) => {
    if (event.pointerId !== held) return;
    held = null;
    call('bowshot_pointer', 3, 0, 0, 0);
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
