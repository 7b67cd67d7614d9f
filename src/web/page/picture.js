// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The canvas Picture1 as the core's WebCanvas paints it: one object that holds its 2D context
// and the kept copy of its picture, and draws what the core asks for in whole device pixels.
// Colours come as 0xRRGGBB numbers, points and rectangles as typed arrays.

class PictureCanvas {
  // Painting on canvas (a <canvas>), the layout's families written in the page's fonts.
  constructor(canvas, families) {
    this.families = families;
    this.colours = new Map();
    this.shown = canvas.getContext('2d', { alpha: false });
    this.ctx = this.shown; // where the calls paint: the picture, or the copy while it is painted
    this.kept = null; // the kept copy, a canvas of the page's own that is never shown
  }

  // The picture is this <canvas> from now on.
  attach(canvas) {
    this.shown = this.ctx = canvas.getContext('2d', { alpha: false });
  }

  colour(rgb) {
    let c = this.colours.get(rgb);
    if (!c) {
      c = '#' + rgb.toString(16).padStart(6, '0');
      this.colours.set(rgb, c);
    }
    return c;
  }

  // A picture of width by height device pixels, white.
  size(width, height) {
    this.shown.canvas.width = width;
    this.shown.canvas.height = height;
    this.clear();
  }

  clear() {
    const ctx = this.ctx;
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
  }

  // Rectangles as x, y, width, height after each other, in one colour.
  rects(rects, rgb) {
    const ctx = this.ctx;
    ctx.fillStyle = this.colour(rgb);
    for (let k = 0; k < rects.length; k += 4) ctx.fillRect(rects[k], rects[k + 1], rects[k + 2], rects[k + 3]);
  }

  // The outline in stroke, the inside in fill unless fill is -1.
  ellipse(cx, cy, rx, ry, width, stroke, fill) {
    const ctx = this.ctx;
    ctx.beginPath();
    ctx.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
    this.finish(width, stroke, fill);
  }

  // A closed shape through the points (x, y after each other), painted as an ellipse is.
  polygon(points, width, stroke, fill) {
    this.path(points);
    this.ctx.closePath();
    this.finish(width, stroke, fill);
  }

  polyline(points, width, rgb) {
    this.path(points);
    this.finish(width, rgb, -1);
  }

  path(points) {
    const ctx = this.ctx;
    ctx.beginPath();
    ctx.moveTo(points[0], points[1]);
    for (let k = 2; k < points.length; k += 2) ctx.lineTo(points[k], points[k + 1]);
  }

  finish(width, stroke, fill) {
    const ctx = this.ctx;
    if (fill >= 0) {
      ctx.fillStyle = this.colour(fill);
      ctx.fill();
    }
    ctx.lineWidth = width;
    ctx.lineCap = 'round';
    ctx.lineJoin = 'round';
    ctx.strokeStyle = this.colour(stroke);
    ctx.stroke();
  }

  // One line of text with its anchor at (x, y) on the baseline, in the family as the layout
  // names it; align 0 left, 1 centre, 2 right. The bounds of its ink go to bounds (left, top,
  // right, bottom).
  text(line, family, x, y, pixels, align, rgb, bounds) {
    const ctx = this.ctx;
    ctx.font = pixels + 'px ' + (this.families[family] || JSON.stringify(family));
    ctx.textAlign = ['left', 'center', 'right'][align];
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = this.colour(rgb);
    ctx.fillText(line, x, y);
    const m = ctx.measureText(line);
    bounds[0] = x - m.actualBoundingBoxLeft;
    bounds[1] = y - m.actualBoundingBoxAscent;
    bounds[2] = x + m.actualBoundingBoxRight;
    bounds[3] = y + m.actualBoundingBoxDescent;
  }

  // The copy at the picture's size, made when first needed.
  keptSized() {
    const picture = this.shown.canvas;
    if (!this.kept) this.kept = document.createElement('canvas').getContext('2d', { alpha: false });
    const kept = this.kept.canvas;
    if (kept.width !== picture.width || kept.height !== picture.height) {
      kept.width = picture.width;
      kept.height = picture.height;
    }
    return this.kept;
  }

  // The picture copied into the copy.
  keep() {
    this.keptSized().drawImage(this.shown.canvas, 0, 0);
  }

  // The calls from now on paint the copy, white at first, not the picture; paintShown turns
  // them back to the picture.
  paintKept() {
    this.ctx = this.keptSized();
    this.clear();
  }

  paintShown() {
    this.ctx = this.shown;
  }

  // The copy laid back over a rectangle of the picture.
  restore(x, y, w, h) {
    if (w > 0 && h > 0) this.shown.drawImage(this.kept.canvas, x, y, w, h, x, y, w, h);
  }
}
