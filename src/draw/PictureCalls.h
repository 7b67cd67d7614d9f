// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/DrawCall.h"

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

// The calls that made the present picture: every call since the last clear, each with the
// user coordinates of the corners it was made in, so that the picture can be painted again
// at another size. Every call paints the same pixels in one opaque colour whenever it is
// made, so a call made again makes its earlier copy invisible: that copy is dropped, and
// redrawing the same solution over and over, or the celebration's strokes, does not make the
// list grow. Past MaxCalls different calls the list no longer holds the whole picture.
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
    // A call that painted: kept, and an equal one made before it dropped. A call with an
    // argument that is no number paints nothing, and is not kept.
    void Add(const DrawCall& call, const Corners& scale);
    // False once more calls came than the list keeps, until the next clear.
    bool Whole() const { return whole_; }
    // The calls kept, in the order they were made.
    std::vector<Made> Calls() const;

private:
    struct Hash {
        std::size_t operator()(const Made& made) const;
    };
    void Compact();

    std::vector<Made> made_;
    std::vector<bool> live_; // false where a later equal call replaced the one in made_
    std::unordered_map<Made, std::size_t, Hash> last_; // where each call was made last
    bool whole_ = true;
};
