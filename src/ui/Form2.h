#pragma once

class QWidget;

// The problem statements window: created on the first request, shown again and brought
// forward on later ones, until the user closes it. Modeless and without owner.
// Returns the window, for tests.
QWidget* ShowProblems();
