#pragma once

#include "draw/Canvas.h"

#include <string>
#include <vector>

// A canvas that draws nothing and records every call with the settings in force, so a test
// can check the sequence of primitives, colours and settings.
struct CanvasCall {
    std::string op; // "SetUserScale", "ClearCanvas", "DrawLine", "DrawBox", "FillBox",
                    // "DrawEllipse", "DrawArc", "SetPoint"
    std::vector<float> args; // coordinates in the order of the call (colour excluded)
    Rgb colour;
    int penWidth = 1;
    Dash dash = Dash::Solid;
    Fill fillMode = Fill::Solid;
    Rgb fillColor;
};

class RecordingCanvas : public Canvas {
public:
    std::vector<CanvasCall> calls;

    void SetUserScale(float left, float top, float right, float bottom) override
    {
        Record("SetUserScale", { left, top, right, bottom }, {});
    }
    void ClearCanvas() override { Record("ClearCanvas", {}, {}); }
    void DrawLine(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        Record("DrawLine", { x1, y1, x2, y2 }, colour);
    }
    void DrawBox(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        Record("DrawBox", { x1, y1, x2, y2 }, colour);
    }
    void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        Record("FillBox", { x1, y1, x2, y2 }, colour);
    }
    void DrawEllipse(float x, float y, float r, Rgb colour, float aspect) override
    {
        Record("DrawEllipse", { x, y, r, aspect }, colour);
    }
    void DrawArc(float x, float y, float r, Rgb colour, float start, float end) override
    {
        Record("DrawArc", { x, y, r, start, end }, colour);
    }
    void SetPoint(float x, float y, Rgb colour) override { Record("SetPoint", { x, y }, colour); }

    // The calls of one kind, in order.
    std::vector<CanvasCall> Only(const std::string& op) const
    {
        std::vector<CanvasCall> out;
        for (const CanvasCall& c : calls) {
            if (c.op == op)
                out.push_back(c);
        }
        return out;
    }

private:
    void Record(const char* op, std::vector<float> args, Rgb colour)
    {
        calls.push_back({ op, std::move(args), colour, PenWidth, DashStyle, FillMode, FillColor });
    }
};
