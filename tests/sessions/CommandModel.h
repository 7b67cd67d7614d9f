#pragma once

#include "ui/Form1.h"

#include <QAction>
#include <QPushButton>

#include <string>

// What the enabled states of the commands must be after the events a session has given so
// far, kept apart from the program. RESET, QUIT and Problem are always enabled; the others
// follow the table of the commands:
//
//   after                 ADJUST  SHOOT  Geometry  Motion/BestAngle/Angle  VelocityDiagram
//   start-up              off     off    off       off                     on
//   RESET                 on      off    off       off                     on
//   ADJUST                -       on     on        on if GeometryOn        -
//   SHOOT                 off     off    off       off                     off
//   edit of an input      -       off    -         -                       -
//   menu Geometry         -       -      -         on                      -
//   target dropped        -       off    off       off                     -
//
// SHOOT changes the states when it begins, before its flight handles any event; when the
// flight returns it disables SHOOT once more, whatever the events handled meanwhile did.
struct CommandModel {
    bool Adjust = false;
    bool Shoot = false;
    bool Geometry = false;
    bool Problems = false; // Motion, BestAngle and Angle together
    bool Diagram = true;
    bool GeometryOn = false; // the construction follows every ADJUST

    void Reset()
    {
        Adjust = true;
        Diagram = true;
        LockSolutions();
        GeometryOn = false;
    }
    void AdjustDone()
    {
        Geometry = true;
        Shoot = true;
        if (GeometryOn)
            Problems = true;
    }
    void ShootBegins()
    {
        Adjust = false;
        Diagram = false;
        LockSolutions();
    }
    void ShootEnds() { Shoot = false; }
    void Edited() { Shoot = false; }
    void GeometryChosen()
    {
        GeometryOn = true;
        Problems = true;
    }
    void Dropped() { LockSolutions(); }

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
        compare("RESET", true, ui.Command1->isEnabled());
        compare("QUIT", true, ui.Command3->isEnabled());
        compare("Problem", true, ui.Problem->isEnabled());
        compare("ADJUST", Adjust, ui.Command4->isEnabled());
        compare("SHOOT", Shoot, ui.Command2->isEnabled());
        compare("Geometry", Geometry, ui.Geometry->isEnabled());
        compare("Motion", Problems, ui.Motion->isEnabled());
        compare("BestAngle", Problems, ui.BestAngle->isEnabled());
        compare("Angle", Problems, ui.Angle->isEnabled());
        compare("VelocityDiagram", Diagram, ui.VelocityDiagram->isEnabled());
        compare("GeometryOn", GeometryOn, f.S.GeometryOn);
        return found;
    }

private:
    void LockSolutions()
    {
        Shoot = false;
        Geometry = false;
        Problems = false;
    }
};
