// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The picture's pixels while the lesson moves. Every frame the browser hands a copy of the
// whole canvas to its compositor, at the device's pixel ratio 4 megapixels on a 4K screen: a
// slow device cannot do that every 16 ms. While the core's timer runs (a flight, the
// celebration, a demonstration's waits) the frames are watched; when they come late the
// picture's pixel ratio drops to one pixel per CSS pixel, as games scale their resolution. A
// change of ratio is a costly frame of its own (the whole picture painted again on a canvas of
// a new size, whose first copy the browser then makes: 60 to 100 ms with the processor slowed
// 4 times), so the ratio drops at once rather than step by step, and it never climbs while the
// lesson moves: a climb that does not hold would cost a second such frame. The canvas keeps
// its CSS size, so the picture only looks softer on a dense screen. Once the lesson stands
// still the picture gets the device's pixels back; the next movement starts at the ratio the
// last one ended at, or a step higher when the frames kept up at that ratio for a while.

// A frame this much later than the one before it is late: at 60 Hz two frames or more were
// missed (one missed frame now and then is how a busy tablet keeps up; a 30 Hz screen shows
// every frame 33 ms apart).
const LateFrameMs = 40;
// Among the last FrameWindow frames, this many late ones lower the ratio to the fewest pixels.
const FrameWindow = 8;
const LateFrames = 3;
// Frames in time (at most one late among them) at a lowered ratio before the next movement
// starts a step higher; each step up that had to come down again doubles the wait, up to the
// most.
const KeepUpFrames = 60;
const MostKeepUpFrames = 480;
// Still this long after the last wake-up, the lesson stands: the device's pixels come back.
const StillMs = 400;
// The steps climbed from one pixel per CSS pixel are this far apart (at 2: 1, 1.5, 2).
const RatioStep = 0.5;

const frames = {
  level: 0, // the step in use: 0 is the device's ratio
  movingLevel: 0, // the step the next movement starts at
  watching: false,
  last: 0, // the time of the last frame seen
  recent: [], // the last frames' lateness (true when late), newest last
  kept: 0, // frames since the last change of step, or since the second late one among them
  lateKept: 0, // the late ones among those
  patience: KeepUpFrames,
  raised: false, // this movement started a step higher than the last one ended
  still: null, // the timer that gives the device's pixels back
};

// The pixel ratios from the device's down to one pixel per CSS pixel.
function pictureRatios() {
  const device = window.devicePixelRatio || 1;
  const ratios = [device];
  while (ratios.at(-1) > 1) ratios.push(Math.max(1, ratios.at(-1) - RatioStep));
  return ratios;
}

// The pixel ratio the picture is painted at now.
function pictureRatio() {
  const ratios = pictureRatios();
  return ratios[Math.min(frames.level, ratios.length - 1)];
}

// The canvas at the size of its box and the ratio of the step in use, painted again only when
// one of them changed.
function sizePicture() {
  const box = $('Picture1Box');
  const ratio = pictureRatio();
  const size = [box.offsetWidth, box.offsetHeight, ratio].join(' ');
  if (core && size !== canvasSize) call('bowshot_resize', box.offsetWidth, box.offsetHeight, ratio);
  canvasSize = size;
}
let canvasSize = '';

// To the step given, after the call into the module that is running now has returned.
function pictureLevel(level) {
  const top = pictureRatios().length - 1;
  level = Math.max(0, Math.min(level, top));
  if (level === frames.level) return;
  frames.level = level;
  frames.recent = [];
  frames.kept = frames.lateKept = 0;
  queueMicrotask(sizePicture);
}

// The core armed its timer: the lesson moves. The browser's frames are watched from now on,
// unless watch is false (a test tells the frames itself).
function framesMoving(watch = true) {
  if (frames.still !== null) {
    clearTimeout(frames.still);
    frames.still = null;
  }
  if (watch) frames.still = setTimeout(framesStill, StillMs);
  if (frames.watching) return;
  frames.watching = true;
  frames.last = 0;
  frames.recent = [];
  frames.kept = frames.lateKept = 0;
  if (frames.movingLevel > frames.level) pictureLevel(frames.movingLevel);
  if (watch) requestAnimationFrame(frameSeen);
}

function frameSeen(now) {
  if (!frames.watching) return;
  frameAt(now);
  requestAnimationFrame(frameSeen);
}

// A frame shown at now (ms): three late ones among the last few lower the picture.
function frameAt(now) {
  if (frames.last > 0) {
    const late = now - frames.last > LateFrameMs;
    frames.recent.push(late);
    if (frames.recent.length > FrameWindow) frames.recent.shift();
    frames.kept += 1;
    frames.lateKept += late;
    if (frames.lateKept > 1) frames.kept = frames.lateKept = 0;
    const top = pictureRatios().length - 1;
    if (frames.level < top && frames.recent.filter((l) => l).length >= LateFrames) {
      // A step up that came down again waits longer next time.
      if (frames.raised) frames.patience = Math.min(MostKeepUpFrames, frames.patience * 2);
      frames.raised = false;
      pictureLevel(top);
    }
  }
  frames.last = now;
}

// The timer has not been armed for StillMs: the lesson stands, the picture is sharp again. The
// next movement starts where this one ended, or a step higher if its frames kept up there.
function framesStill() {
  if (frames.still !== null) clearTimeout(frames.still);
  frames.still = null;
  frames.watching = false;
  frames.raised = frames.level > 0 && frames.kept >= frames.patience;
  frames.movingLevel = frames.level - (frames.raised ? 1 : 0);
  if (frames.level > 0) pictureLevel(0);
}
