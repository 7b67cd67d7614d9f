// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <cstddef>
#include <span>

// The compiled catalogues (.mo files made by msgfmt from po/), built into the program by the
// build: one for each language, named by its code.
struct EmbeddedCatalogue {
    const char* Language;
    const unsigned char* Data;
    std::size_t Size;
};

std::span<const EmbeddedCatalogue> EmbeddedCatalogues();
