// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/EnabledStates.h"
#include "ui/Form1.h"

#include <QAction>
#include <QPushButton>

#include <string>

// What the enabled states of the controls must be after the events a session has given so
// far. The session tells the model which event it gave and when: SHOOT changes the states
// when it begins, before its flight handles any event, and when the flight returns it
// disables SHOOT once more, whatever the events handled meanwhile did. Each event's change is
// the one the commands' table gives (tested against the table of the commands on its own);
// what the sessions check is that the window, nested however deep, shows the states that
// those events in that order leave.
struct CommandModel {
    EnabledStates States = AtStartUp();
    bool GeometryOn = false; // the construction follows every ADJUST

    void Reset()
    {
        States = AfterReset(States);
        GeometryOn = false;
    }
    void AdjustDone() { States = AfterAdjust(States, GeometryOn); }
    void ShootBegins() { States = AtShoot(States); }
    void ShootEnds() { States = AfterFlight(States); }
    void Edited() { States = AfterEdit(States); }
    void GeometryChosen()
    {
        GeometryOn = true;
        States = AfterGeometry(States);
    }
    void Dropped() { States = AfterDrop(States); }

    // Empty when the window agrees with the model, else what differs.
    std::string Mismatch(const Form1& f) const
    {
        std::string found;
        auto compare = [&found](const char* name, bool expected, bool actual) {
            if (expected != actual) {
                found += found.empty() ? "" : ", ";
                found += std::string(name) + (expected ? " should be on" : " should be off");
            }
        };
        const Form1Controls& ui = f.Ui;
        for (Control c : AllControls) {
            const QPushButton* button = ui.Button(c);
            const QAction* item = ui.MenuItem(c);
            const bool shown = button ? button->isEnabled() : item->isEnabled();
            const QString name = button ? button->text() : item->objectName();
            compare(qPrintable(name), States.Of(c), shown);
        }
        compare("GeometryOn", GeometryOn, f.S.GeometryOn);
        return found;
    }
};
