// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"

#include <string>
#include <vector>

// A canvas that draws nothing and records every call with the settings in force, so a test
// can check the sequence of primitives, colours and settings, and the strings of the texts.
class RecordingCanvas : public Canvas {
public:
    std::vector<DrawCall> calls;

    void Draw(const DrawCall& call) override { calls.push_back(call); }

    // The calls of one kind, in order.
    std::vector<DrawCall> Only(DrawCall::Op what) const
    {
        std::vector<DrawCall> out;
        for (const DrawCall& c : calls) {
            if (c.What == what)
                out.push_back(c);
        }
        return out;
    }
    // The strings of the text calls, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const DrawCall& c : calls) {
            if (c.What == DrawCall::Op::Text)
                out.push_back(c.Words.Text());
        }
        return out;
    }
};

// How many of its arguments a call of this kind uses.
inline std::size_t ArgumentCount(DrawCall::Op what)
{
    switch (what) {
    case DrawCall::Op::Clear:
        return 0;
    case DrawCall::Op::Point:
        return 2;
    case DrawCall::Op::Text:
        return 3;
    case DrawCall::Op::Scale:
    case DrawCall::Op::Line:
    case DrawCall::Op::Box:
    case DrawCall::Op::FillBox:
    case DrawCall::Op::Ellipse:
        return 4;
    case DrawCall::Op::Arc:
        return 5;
    }
    return 0;
}

// The arguments the call uses, in the order of the canvas's method.
inline std::vector<float> Arguments(const DrawCall& c)
{
    return { c.Args.begin(), c.Args.begin() + ArgumentCount(c.What) };
}

// The name of the canvas's method that makes calls of this kind.
inline const char* MethodName(DrawCall::Op what)
{
    switch (what) {
    case DrawCall::Op::Scale:
        return "SetUserScale";
    case DrawCall::Op::Clear:
        return "ClearCanvas";
    case DrawCall::Op::Line:
        return "DrawLine";
    case DrawCall::Op::Box:
        return "DrawBox";
    case DrawCall::Op::FillBox:
        return "FillBox";
    case DrawCall::Op::Ellipse:
        return "DrawEllipse";
    case DrawCall::Op::Arc:
        return "DrawArc";
    case DrawCall::Op::Point:
        return "SetPoint";
    case DrawCall::Op::Text:
        return "DrawText";
    }
    return "?";
}
