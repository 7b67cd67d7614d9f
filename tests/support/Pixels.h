// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "qtcanvas/ImageCanvas.h"

#include <QImage>
#include <QRect>

#include <cmath>

// The main window's canvas and reading its picture in user coordinates.

// 9615 x 8175 scene units at 15 units per logical pixel, y up.
inline ImageCanvas MainCanvas(qreal ratio = 1)
{
    ImageCanvas canvas(641, 545, ratio);
    canvas.SetUserScale(0, 8175, 9615, 0);
    return canvas;
}

inline QRgb ToQRgb(Rgb c)
{
    return qRgb(c.r, c.g, c.b);
}

// The device pixel under the user point (x, y).
inline QPoint DevicePixel(const ImageCanvas& canvas, double x, double y)
{
    const double ratio = canvas.DevicePixelRatio();
    return { static_cast<int>(std::floor(canvas.Scale().ToPixelX(x) * ratio)),
        static_cast<int>(std::floor(canvas.Scale().ToPixelY(y) * ratio)) };
}

inline QRgb ColourAt(const ImageCanvas& canvas, double x, double y)
{
    return canvas.Image().pixel(DevicePixel(canvas, x, y)) | 0xff000000u;
}

// True when a pixel of this colour lies within radius logical pixels of the user point.
inline bool ColourNear(const ImageCanvas& canvas, double x, double y, double radius, Rgb colour)
{
    const QImage& image = canvas.Image();
    const QPoint centre = DevicePixel(canvas, x, y);
    const int reach = static_cast<int>(std::ceil(radius * canvas.DevicePixelRatio()));
    for (int py = centre.y() - reach; py <= centre.y() + reach; ++py) {
        for (int px = centre.x() - reach; px <= centre.x() + reach; ++px) {
            if (image.valid(px, py) && (image.pixel(px, py) | 0xff000000u) == ToQRgb(colour))
                return true;
        }
    }
    return false;
}

inline int CountColour(const QImage& image, Rgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) | 0xff000000u) == ToQRgb(colour);
    }
    return count;
}

// The device pixels of this colour, as their bounding rectangle.
inline QRect PaintedBounds(const QImage& image, Rgb colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xff000000u) == ToQRgb(colour))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}
