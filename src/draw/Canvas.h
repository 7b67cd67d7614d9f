#pragma once

#include <cstdint>

// A colour as red, green and blue, each 0..255.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class Dash { Solid, Dashed };
enum class Fill { Solid, Transparent };

// The drawing surface the program paints on. Coordinates are user coordinates set by
// SetUserScale (the program uses scene units, y up). What is drawn stays until ClearCanvas.
// The settings below persist between calls: every drawing procedure sets what it needs right
// before the call that needs it.
class Canvas {
public:
    virtual ~Canvas() = default;

    int PenWidth = 1; // whole pixels
    Dash DashStyle = Dash::Solid;
    Fill FillMode = Fill::Solid;
    Rgb FillColor { 255, 0, 0 };

    // User coordinates for all later calls: (left, top) is the upper-left corner of the
    // surface, (right, bottom) the lower-right one.
    virtual void SetUserScale(float left, float top, float right, float bottom) = 0;
    // Erases the whole surface to white.
    virtual void ClearCanvas() = 0;
    // A straight line in PenWidth and DashStyle.
    virtual void DrawLine(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // The axis-parallel rectangle with these corners, outlined in colour; its inside is
    // filled with FillColor when FillMode is solid.
    virtual void DrawBox(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // That rectangle filled solid in colour, whatever FillMode and FillColor say.
    virtual void FillBox(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // An ellipse around (x, y) outlined in colour, filled like DrawBox. aspect 1 draws a
    // circle of radius r; aspect >= 1 makes r the vertical radius and r / aspect the
    // horizontal one.
    virtual void DrawEllipse(float x, float y, float r, Rgb colour, float aspect) = 0;
    // The arc of the circle of radius r around (x, y), counter-clockwise from start to end,
    // radians from the +x axis. A negative angle is taken by its absolute value, and a
    // radius is then drawn from the centre to the arc's point at that angle.
    virtual void DrawArc(float x, float y, float r, Rgb colour, float start, float end) = 0;
    // A dot whose size follows PenWidth.
    virtual void SetPoint(float x, float y, Rgb colour) = 0;

    // A circle: DrawEllipse with aspect 1.
    void DrawCircle(float x, float y, float r, Rgb colour) { DrawEllipse(x, y, r, colour, 1.0f); }
};
