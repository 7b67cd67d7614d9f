// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
//
// The main of the core's GoogleTest suites. It takes the locale of the environment, as the
// program does when it starts, so that a run under a decimal-comma locale (the sanitizer
// preset's de_DE.UTF-8) shows whether anything the core writes or reads follows the locale.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
