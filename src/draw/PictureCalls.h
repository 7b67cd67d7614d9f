// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/DrawCall.h"

#include <array>
#include <cstddef>
#include <vector>

// The calls that made the present picture: every call since the last clear, each with the
// user coordinates of the corners it was made in, so that the picture can be painted again
// at another size. Every call paints the same pixels in one opaque colour whenever it is
// made, so a call made again makes its earlier copy invisible: such copies are swept out
// whenever the list has doubled, and redrawing the same solution over and over, or the
// celebration's strokes, does not make it grow. (A text's antialiased edges are the one
// exception: written twice on itself they blend a shade darker than once. The program writes
// each label once a picture, so the list paints it as it was.) Keeping a call costs no more than a
// copy: a redraw starts with a clear, and a flight redraws at every step. When a sweep finds more
// than MaxCalls different calls, the list no longer holds the whole picture; it never holds more
// than twice that many.
class PictureCalls {
public:
    using Corners = std::array<float, 4>; // left, top, right, bottom

    struct Made {
        DrawCall Call;
        Corners Scale;
        friend bool operator==(const Made&, const Made&) = default;
    };

    static constexpr std::size_t MaxCalls = 16384;

    // A clear: nothing made before it shows.
    void Clear();
    // A call that painted. A call with an argument that is no number paints nothing, and is
    // not kept.
    void Add(const DrawCall& call, const Corners& scale);
    // False once a sweep found more different calls than the list keeps, until the next
    // clear.
    bool Whole() const { return whole_; }
    // The calls that show, in the order they were made: of equal calls the last one.
    std::vector<Made> Calls() const;
    // How many calls are held at the moment, copies not yet swept out included.
    std::size_t Held() const { return made_.size(); }

private:
    static constexpr std::size_t FirstSweep = 1024;

    std::vector<Made> made_;
    std::size_t sweepAt_ = FirstSweep;
    bool whole_ = true;
};
