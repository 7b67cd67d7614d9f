// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Catalogue.h"

#include <span>

// Every text of the program, with its identifier and its English source. A translator sees the
// identifier as the entry's context; {1}, {2}, ... are filled in when the text is shown, and a
// translation may put them in another order. A clause ("clause" in the identifier) is a part
// of a sentence given to the sentence through a placeholder; its translation must fit there.
// po/bowshot.pot is written from this list (scripts/update-po.sh).
#define BOWSHOT_MESSAGES(X)                                                                        \
    X(DecimalSign, "number.decimal-sign", ".")                                                     \
    /* the main window's controls */                                                               \
    X(CaptionReset, "button.reset", "RESET")                                                       \
    X(CaptionAdjust, "button.adjust", "ADJUST")                                                    \
    X(CaptionShoot, "button.shoot", "SHOOT")                                                       \
    X(CaptionQuit, "button.quit", "QUIT")                                                          \
    X(CaptionAngle, "label.angle", "Angle ")                                                       \
    X(CaptionSpeed, "label.speed", "V [m/s]")                                                      \
    X(CaptionCoordinates, "frame.coordinates", "Coordinates [m]")                                  \
    X(CaptionArrowHead, "label.arrow-head", "Arrow-Head")                                          \
    X(CaptionTarget, "label.target", "Target")                                                     \
    X(MenuProblems, "menu.problems", "&Problems   ")                                               \
    X(MenuSolutions, "menu.solutions", "&Solutions   ")                                            \
    X(MenuGeometry, "menu.geometry", "Geometry")                                                   \
    X(MenuMotion, "menu.initial-velocity", "Initial Velocity (Problem 1)")                         \
    X(MenuBestAngle, "menu.best-angle", "Best Angle (Problem 2)")                                  \
    X(MenuAngles, "menu.possible-angles", "Possible Angles (Problem 3)")                           \
    X(MenuVelocityDiagram, "menu.velocity-diagram", "&Velocity Diagram   ")                        \
    /* the status line */                                                                          \
    X(NextShoot, "status.next-shoot", "Press SHOOT to fire.")                                      \
    X(NextAdjust, "status.next-adjust", "Press ADJUST to aim.")                                    \
    X(NextResetGoOn, "status.next-reset-go-on", "Press RESET to go on.")                           \
    X(NextResetBegin, "status.next-reset-begin", "Press RESET to begin.")                          \
    X(AfterReset, "status.after-reset", "Type an angle and a speed, then press ADJUST.")           \
    X(AngleReadAs, "status.angle-read-as", "The angle field reads \"{1}\" as {2} degrees.")        \
    X(AngleReadTooLarge, "status.angle-read-too-large",                                            \
        "The angle field reads \"{1}\" as a number too large to use.")                             \
    X(SpeedReadAs, "status.speed-read-as", "The speed field reads \"{1}\" as {2} m/s.")            \
    X(SpeedReadTooLarge, "status.speed-read-too-large",                                            \
        "The speed field reads \"{1}\" as a number too large to use.")                             \
    X(AfterAdjust, "status.after-adjust", "Press SHOOT to fire, or open Solutions.")               \
    X(AfterAdjustGeometryFirst, "status.after-adjust-geometry-first",                              \
        "Press SHOOT to fire, or open Solutions and choose Geometry first.")                       \
    X(AfterEdit, "status.after-edit", "Press ADJUST to aim with the new value.")                   \
    X(DroppedAdjust, "status.dropped-adjust", "The target has moved: press ADJUST to aim again.")  \
    X(DroppedReset, "status.dropped-reset", "The target has moved: press RESET to aim again.")     \
    X(InFlightSlow, "status.in-flight-slow",                                                       \
        "The arrow is in flight in slow motion: P pauses it, S brings back real time.")            \
    X(InFlight, "status.in-flight", "The arrow is in flight: P pauses it, S slows it down.")       \
    X(PausedSlow, "status.paused-slow", "Paused in slow motion: P resumes, . steps.")              \
    X(Paused, "status.paused", "Paused: P resumes, . steps.")                                      \
    X(PaceSlow, "status.pace-slow", "Slow motion: flights run at a quarter of real time.")         \
    X(PaceReal, "status.pace-real", "Real time: flights run at their own pace.")                   \
    X(Hit, "status.hit", "Hit after {1} s.")                                                       \
    X(HitHighest, "status.hit-highest", "Hit after {1} s, highest point {2} m.")                   \
    X(MissOutOfReach, "status.miss-out-of-reach",                                                  \
        "Missed: the arrow flew out of reach after {1} s.")                                        \
    X(MissShort, "status.miss-short",                                                              \
        "Missed: the arrow came down {1} m short of the target, at {2} m after {3} s{4}.")         \
    X(MissCameDown, "status.miss-came-down",                                                       \
        "Missed: the arrow {1}came down at {2} m after {3} s{4}.")                                 \
    X(MissLeftField, "status.miss-left-field",                                                     \
        "Missed: the arrow {1}left the field at {2} m after {3} s{4}.")                            \
    X(MissStillFlying, "status.miss-still-flying",                                                 \
        "Missed: the arrow {1}was still flying at {2} m after {3} s{4}.")                          \
    X(ClausePassedLevel, "status.clause.passed-level", "passed at the target's height and ")       \
    X(ClausePassedBelow, "status.clause.passed-below", "passed {1} m below the target and ")       \
    X(ClausePassedAbove, "status.clause.passed-above", "passed {1} m above the target and ")       \
    X(ClauseFlewAway, "status.clause.flew-away", "flew away from the target and ")                 \
    X(ClauseHighest, "status.clause.highest-point", ", highest point {1} m")                       \
    X(Construction, "status.construction",                                                         \
        "Construction: horizontal {1}, vertical {2}, drop {3}, aim line {4}, direct {5}.")         \
    X(LengthMetres, "status.length-metres", "{1} m")                                               \
    X(OutOfReach, "status.out-of-reach", "out of reach")                                           \
    X(Demonstration, "status.demonstration",                                                       \
        "Problem 1 is worked out step by step at the top of the picture.")                         \
    X(AfterDemonstration, "status.after-demonstration",                                            \
        "To try the speed V, type it in the speed field and press ADJUST.")                        \
    /* the read-outs */                                                                            \
    X(ReadoutOutOfReach, "readout.out-of-reach", "out of reach")                                   \
    /* the problem statements */                                                                   \
    X(Problem1Title, "problems.1.title", "Problem 1 (general problem)")                            \
    X(Problem1Text, "problems.1.text",                                                             \
        "The Tobrin has to adjust the initial velocity (angle and speed v) of his arrow in order " \
        "to hit the target.")                                                                      \
    X(Problem2Title, "problems.2.title", "Problem 2")                                              \
    X(Problem2Text, "problems.2.text",                                                             \
        "The Tobrin has to optimize his bowshot, that means, he has to find the angle for which "  \
        "the initial speed v is minimal.")                                                         \
    X(Problem3Title, "problems.3.title", "Problem 3")                                              \
    X(Problem3Text, "problems.3.text",                                                             \
        "The Tobrin draws the bow to its maximum, so that the initial speed v is fixed. Adjust "   \
        "the angle! ")                                                                             \
    X(InfoTitle, "problems.info.title", "Info : ")                                                 \
    X(InfoText, "problems.info.text",                                                              \
        "It is possible to move the target with the mouse and to look up the coordinates.")        \
    X(ProblemsTitle, "problems.window-title", "The Tobrin's Problems")                             \
    /* the worked solutions */                                                                     \
    X(NoAnswerTargetAboveHead, "solution.no-answer.target-above-head",                             \
        "The target stands straight above or below the arrow head, so there is no elevation "      \
        "angle to work out: move the target to one side.")                                         \
    X(NoAnswerAimBelowTarget, "solution.no-answer.aim-below-target",                               \
        "The aim line passes below the target: choose a steeper angle.")                           \
    X(NoAnswerAimThroughTarget, "solution.no-answer.aim-through-target",                           \
        "The aim line runs straight through the target, so the arrow has no height to fall: "      \
        "choose a steeper angle.")                                                                 \
    X(NoAnswerSpeedZero, "solution.no-answer.speed-zero",                                          \
        "An arrow with a speed of 0 has no velocity to draw: enter a speed above 0.")              \
    X(NoAnswerAngleTooLarge, "solution.no-answer.angle-too-large",                                 \
        "The angle is too large a number to aim with: enter an angle between -90 and 90 degrees.") \
    X(NoAnswerSpeedTooLarge, "solution.no-answer.speed-too-large",                                 \
        "The speed is too large a number to work with: enter a smaller speed.")                    \
    X(NoAnswerSpeedTooSmall, "solution.no-answer.speed-too-small",                                 \
        "The speed is too small a number to work with: enter a larger speed.")                     \
    X(NoAnswerOutOfReach, "solution.no-answer.out-of-reach",                                       \
        "The arrow or the target lies too far out to work this out: press RESET and aim again.")   \
    X(MotionGravityOff, "solution.motion.gravity-off",                                             \
        "Turn gravity off: uniform motion to the point over the target.")                          \
    X(MotionStopArrow, "solution.motion.stop-arrow", "Now, stop the arrow and turn gravity on.")   \
    X(MotionFreeFall, "solution.motion.free-fall", "Free fall to the target.")                     \
    X(MotionFallTime, "solution.motion.fall-time",                                                 \
        "Free fall time :  t = (2 * {1} / {3}) ^ 0.5 = {2} s")                                     \
    X(MotionSpeed, "solution.motion.speed",                                                        \
        "With the free fall time of t = {1} s, compute V = ( {2} / t ) = {3} m/s")                 \
    X(BestAngle, "solution.best-angle",                                                            \
        "Best angle: alpha = arctan (  ({1} + {2} ) / {3} ) = {4}{5}  Compute the corresponding "  \
        "velocity!")                                                                               \
    X(BestAngleBelow, "solution.best-angle-below",                                                 \
        "Best angle: alpha = arctan (  ({1} - {2} ) / {3} ) = {4}{5}  Compute the corresponding "  \
        "velocity!")                                                                               \
    X(SpeedTooLow, "solution.speed-too-low", "The initial velocity must be at least {1} m/s.")     \
    X(PossibleAngles, "solution.possible-angles", "Possible angles: {1}  and  {2}  degrees")       \
    X(ViCaption, "diagram.vi", "Vi = {1} m/s")                                                     \
    X(DvCaption, "diagram.dv", "dv = {1} m/s")                                                     \
    X(VfCaption, "diagram.vf", "Vf = {1} m/s at t = {2} s")                                        \
    X(VmCaption, "diagram.vm", "Vm = {1} m/s")                                                     \
    X(DiagramSentence, "diagram.sentence",                                                         \
        "Velocity diagram at t = {3} s, the free-fall time of Problem 1: Vi = {1} m/s at {2} "     \
        "degrees, dv = {7} * {3} = {4} m/s, Vf = Vi + dv = {5} m/s, mean velocity "                \
        "Vm = Vi + dv / 2 = {6} m/s.")                                                             \
    /* the screen reader's description of the scene */                                             \
    X(DescribeHead, "describe.arrow-head", "Arrow head at {1} m, {2} m.")                          \
    X(DescribeTarget, "describe.target", "Target at {1} m, {2} m.")                                \
    X(DescribeInFlight, "describe.in-flight", "The arrow is in flight.")                           \
    X(DescribeOnBowHit, "describe.on-bow-hit",                                                     \
        "The arrow is on the bow. The last shot hit the target.")                                  \
    X(DescribeOnBow, "describe.on-bow", "The arrow is on the bow.")                                \
    X(DescribeHit, "describe.hit", "The last shot hit the target.")                                \
    X(DescribeNotHit, "describe.not-hit", "The shot has not hit the target.")                      \
    X(DescribeMessage, "describe.message", "Message: {1}")                                         \
    X(NameAngle, "access.angle", "Angle in degrees")                                               \
    X(NameSpeed, "access.speed", "Speed in metres per second")                                     \
    X(NameHeadReadout, "access.head-readout", "Arrow-head position in metres")                     \
    X(NameTargetReadout, "access.target-readout", "Target position in metres")                     \
    X(NameMessage, "access.message", "Message of the worked solution")                             \
    X(NameDragReadout, "access.drag-readout", "Target position while dragged, in metres")          \
    X(NamePointer, "access.pointer", "Pointer position in metres")                                 \
    X(NameHorizontal, "access.horizontal",                                                         \
        "Horizontal distance from the arrow head to the target in metres")                         \
    X(NameVertical, "access.vertical",                                                             \
        "Vertical distance from the arrow head to the target in metres")                           \
    X(NameDrop, "access.drop", "Drop from the aim point to the target in metres")                  \
    X(NameAimLine, "access.aim-line", "Length of the aim line in metres")                          \
    X(NameDirect, "access.direct", "Direct distance from the arrow head to the target in metres")  \
    X(NameVi, "access.initial-velocity", "Initial velocity")                                       \
    X(NameDv, "access.velocity-change", "Change of velocity")                                      \
    X(NameVf, "access.final-velocity", "Final velocity")                                           \
    X(NameVm, "access.mean-velocity", "Mean velocity")                                             \
    X(NameNotShown, "access.not-shown", "not yet shown")                                           \
    X(NameScene, "access.scene", "Scene")                                                          \
    /* the command line */                                                                         \
    X(HelpSummary, "cli.summary",                                                                  \
        "Aim an arrow at a target and learn the physics of projectile motion.\n"                   \
        "The toolkit's own options (-platform, -style, ...) are accepted.")                        \
    X(HelpHelp, "cli.help", "Displays this help and exits.")                                       \
    X(HelpVersion, "cli.version", "Displays the name and version and exits.")                      \
    X(HelpZoom, "cli.zoom",                                                                        \
        "Lays the window out at FACTOR ({1} to {2}) for this run instead of fitting the "          \
        "screen; a factor larger than the screen allows is lowered to the fitted one.")            \
    X(HelpZoomValue, "cli.zoom-value", "FACTOR")                                                   \
    X(HelpLang, "cli.lang",                                                                        \
        "Speaks the language CODE ({1}) whatever the locale says; another code speaks English.")   \
    X(HelpLangValue, "cli.lang-value", "CODE")                                                     \
    X(HelpToolkitValue, "cli.toolkit-value", "value")                                              \
    X(HelpUsage, "cli.usage", "Usage: {1} [options]")                                              \
    X(HelpOptions, "cli.options", "Options:")                                                      \
    X(UnexpectedArgument, "cli.unexpected-argument", "Unexpected argument '{1}'.")                 \
    X(UnknownOption, "cli.unknown-option", "Unknown option '{1}'.")                                \
    X(MissingValue, "cli.missing-value", "Missing value after '{1}'.")                             \
    X(ZoomWanted, "cli.zoom-wanted", "--zoom wants a number from {1} to {2}, not '{3}'.")          \
    X(ZoomLowered, "cli.zoom-lowered",                                                             \
        "--zoom {1} does not fit this {2} x {3} screen; using {4}.")                               \
    X(HelpWindow, "cli.window",                                                                    \
        "Starts in a window with a frame instead of on the whole screen, for this run; F11 "       \
        "switches between them, and that choice is remembered.")                                   \
    X(HelpResetSettings, "cli.reset-settings",                                                     \
        "Forgets the settings remembered from earlier runs, then starts.")                         \
    X(PlatformWanted, "cli.platform-wanted",                                                       \
        "-platform wants the name of a platform, such as xcb or wayland.")                         \
    X(PlatformNotInstalled, "display.platform-not-installed",                                      \
        "-platform names no platform that is installed: '{1}' (there are: {2}).")                  \
    X(NoSuchPlatform, "display.no-such-platform", "there is no platform '{1}'")                    \
    X(SettingsUnreadable, "settings.unreadable", "{1} cannot be read")                             \
    X(SettingsMalformed, "settings.malformed", "{1} is malformed")                                 \
    X(SettingsWrongValues, "settings.wrong-values", "{1} has wrong values ({2})")                  \
    X(SettingsDefaults, "settings.defaults", "settings: {1}; the defaults are used instead.")      \
    X(SettingsNotRemoved, "settings.not-removed", "{1} could not be removed")                      \
    X(SettingsSetAside, "settings.set-aside",                                                      \
        "settings: {1} could not be used, so it is kept as {2} and a new one holds your "          \
        "settings.")                                                                               \
    /* the View and Help menus and their windows */                                                \
    X(MenuView, "menu.view", "Vie&w")                                                              \
    X(MenuFullScreen, "menu.full-screen", "&Full Screen")                                          \
    X(MenuZoomIn, "menu.zoom-in", "Zoom &In")                                                      \
    X(MenuZoomOut, "menu.zoom-out", "Zoom &Out")                                                   \
    X(MenuFitToScreen, "menu.fit-to-screen", "Fi&t to Screen")                                     \
    /* the Lab menu */                                                                             \
    X(MenuLab, "menu.lab", "&Lab")                                                                 \
    X(LabGravityHeading, "lab.gravity", "Gravity")                                                 \
    X(LabEarth, "lab.earth", "&Earth (9.8 m/s²)")                                                  \
    X(LabMoon, "lab.moon", "&Moon (1.62 m/s²)")                                                    \
    X(LabMars, "lab.mars", "M&ars (3.71 m/s²)")                                                    \
    X(LabJupiter, "lab.jupiter", "&Jupiter (24.79 m/s²)")                                          \
    X(LabAirResistance, "lab.air-resistance", "Air &Resistance")                                   \
    X(LabAirTip, "lab.air-resistance.tip",                                                         \
        "Quadratic drag on the arrow, F = ½ ρ Cd A v²: an arrow of 25 g, an 8 mm shaft "        \
        "(A = π d²/4), Cd = 1.5, air of 1.2 kg/m³.")                                               \
    X(LabAirOn, "status.lab.air-on",                                                               \
        "Air resistance is on: F = ½ ρ Cd A v² with an arrow of 25 g, an 8 mm shaft "           \
        "(A = π d²/4), Cd = 1.5 and air of 1.2 kg/m³.")                                            \
    X(LabAirOff, "status.lab.air-off", "Air resistance is off: the arrow flies as in a vacuum.")   \
    X(LabGravityIs, "status.lab.gravity", "Gravity: {1}.")                                         \
    X(LabShotInAir, "status.lab.shot-in-air", "With air resistance.")                              \
    X(LabVectors, "lab.menu.vectors", "&Vectors")                                                  \
    X(VectorV, "lab.vector.v", "v = {1} m/s")                                                      \
    X(VectorVx, "lab.vector.vx", "vx = {1} m/s")                                                   \
    X(VectorVy, "lab.vector.vy", "vy = {1} m/s")                                                   \
    X(VectorG, "lab.vector.g", "g = {1} m/s²")                                                     \
    X(VectorDrag, "lab.vector.drag", "F air = {1} N")                                              \
    X(LabPaused, "lab.paused",                                                                     \
        "Paused at t = {1} s, x = {2} m, y = {3} m, v = {4} m/s at {5}°, vx = {6} m/s, "          \
        "vy = {7} m/s: P resumes, . steps.")                                                       \
    X(LabPausedSlow, "lab.paused-slow",                                                            \
        "Paused in slow motion at t = {1} s, x = {2} m, y = {3} m, v = {4} m/s at {5}°, "         \
        "vx = {6} m/s, vy = {7} m/s: P resumes, . steps.")                                         \
    X(KeyLab, "keys.lab.key", "Alt+L")                                                             \
    X(KeyLabDoes, "keys.lab.does",                                                                 \
        "Opens the Lab menu: gravity, air resistance, vectors and graphs.")                        \
    X(LabNoFormula, "solution.lab.no-formula",                                                     \
        "With air resistance these formulas do not hold: they give the flight in a vacuum.")       \
    X(LabAnglesByTrying, "solution.lab.angles",                                                    \
        "With air resistance no formula gives them; found by trying: {1}  and  {2}  degrees "      \
        "(in a vacuum: {3}  and  {4}  degrees)")                                                   \
    X(LabAnglesVacuumNone, "solution.lab.angles-vacuum-none",                                      \
        "With air resistance no formula gives them; found by trying: {1}  and  {2}  degrees")      \
    X(LabTooSlow, "solution.lab.too-slow",                                                         \
        "With air resistance no formula gives it; found by trying, the initial velocity must "     \
        "be at least {1} m/s (in a vacuum: {2} m/s).")                                             \
    X(LabBestByTrying, "solution.lab.best-angle",                                                  \
        "With air resistance no formula gives it; found by trying, the best angle is {1} "         \
        "degrees, with at least {2} m/s (in a vacuum: {3} degrees with {4} m/s).")                 \
    X(LabTargetBehind, "solution.lab.target-behind",                                               \
        "With air resistance the answer is found by trying only for a target ahead of the arrow "  \
        "head: move the target to the right of it.")                                               \
    X(LabUnreachable, "solution.lab.unreachable",                                                  \
        "With air resistance no shot up to 2000 m/s reaches the target.")                          \
    X(ColumnGravity, "instrument.column.gravity", "g (m/s²)")                                      \
    X(ColumnAir, "instrument.column.air", "Air resistance")                                        \
    X(AirOn, "instrument.air.on", "on")                                                            \
    X(AirOff, "instrument.air.off", "off")                                                         \
    /* the Lab's Graphs window */                                                                  \
    X(LabGraphs, "lab.menu.graphs", "&Graphs")                                                     \
    X(GraphsTitle, "graphs.title", "Graphs")                                                       \
    X(GraphsNone, "graphs.none",                                                                   \
        "No flight on the canvas yet: shoot, and its x, y, vx and vy are drawn here against "      \
        "the time t.")                                                                             \
    X(GraphsDescription, "graphs.description",                                                     \
        "Graphs of x, y, vx and vy against the time t for the trails on the canvas.")              \
    X(GraphsSavePng, "graphs.save-png", "Save as PNG…")                                            \
    X(GraphsSaveCsv, "graphs.save-csv", "Save Steps as CSV…")                                      \
    X(GraphsCopy, "graphs.copy", "Copy Steps")                                                     \
    X(GraphT, "graphs.axis.t", "t (s)")                                                            \
    X(GraphX, "graphs.axis.x", "x (m)")                                                            \
    X(GraphY, "graphs.axis.y", "y (m)")                                                            \
    X(GraphVx, "graphs.axis.vx", "vx (m/s)")                                                       \
    X(GraphVy, "graphs.axis.vy", "vy (m/s)")                                                       \
    X(KeyCopySteps, "keys.copy-steps.key", "Ctrl+C in the Graphs window")                          \
    X(KeyCopyStepsDoes, "keys.copy-steps.does",                                                    \
        "Copies the latest flight's steps (t, x, y, vx and vy) as tab-separated text.")            \
    X(MenuHelp, "menu.help", "&Help")                                                              \
    X(MenuKeys, "menu.keys", "&Keys")                                                              \
    X(MenuGuide, "menu.guide", "&Guide")                                                           \
    X(MenuAbout, "menu.about", "&About bowshot")                                                   \
    X(KeysTitle, "keys.window-title", "bowshot: Keys")                                             \
    X(GuideTitle, "guide.window-title", "bowshot: Guide")                                          \
    X(AboutTitle, "about.window-title", "About bowshot")                                           \
    X(KeyHeading, "keys.heading-key", "Key")                                                       \
    X(DoesHeading, "keys.heading-does", "What it does")                                            \
    X(AboutDescription, "about.description",                                                       \
        "A teaching program about projectile motion: aim an arrow at a target and learn the "      \
        "physics of its flight.")                                                                  \
    X(AboutLicence, "about.licence",                                                               \
        "This program is free software: you can redistribute it and/or modify it under the terms " \
        "of the GNU General Public License as published by the Free Software Foundation, either "  \
        "version 3 of the License, or (at your option) any later version "                         \
        "(GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.")                               \
    X(AboutQtVersions, "about.qt-versions", "Built with Qt {1}, running on Qt {2}.")               \
    X(AboutCopyright, "about.copyright", "Copyright (C) 2026 The bowshot developers")              \
    X(KeyTab, "keys.tab.key", "Tab, Shift+Tab")                                                    \
    X(KeyTabDoes, "keys.tab.does",                                                                 \
        "Moves between the buttons and fields in the order of the layout, then to the picture.")   \
    X(KeySpace, "keys.space.key", "Space, Enter")                                                  \
    X(KeySpaceDoes, "keys.space.does",                                                             \
        "Presses the button that has the focus; Enter in a field presses ADJUST.")                 \
    X(KeyAlt, "keys.alt.key", "Alt, F10")                                                          \
    X(KeyAltDoes, "keys.alt.does", "Reaches the menu bar; the arrow keys walk it.")                \
    X(KeyMenus, "keys.menus.key", "Alt+P, Alt+S, Alt+V")                                           \
    X(KeyMenusDoes, "keys.menus.does", "Opens Problems, Solutions and Velocity Diagram.")          \
    X(KeyViewHelp, "keys.view-help.key", "Alt+W, Alt+H")                                           \
    X(KeyViewHelpDoes, "keys.view-help.does", "Opens the View and Help menus.")                    \
    X(KeyArrows, "keys.arrows.key", "Arrow keys on the picture")                                   \
    X(KeyArrowsDoes, "keys.arrows.does",                                                           \
        "Move the target by 0.5 m, with Shift by 0.05 m, as a drag and a drop do.")                \
    X(KeyP, "keys.p.key", "P")                                                                     \
    X(KeyPDoes, "keys.p.does", "Pauses a flight and resumes it.")                                  \
    X(KeyPeriod, "keys.period.key", ". (period)")                                                  \
    X(KeyPeriodDoes, "keys.period.does", "Lets a paused flight take one step.")                    \
    X(KeyS, "keys.s.key", "S")                                                                     \
    X(KeySDoes, "keys.s.does", "Switches flights between real time and a quarter of it.")          \
    X(KeyF11, "keys.f11.key", "F11")                                                               \
    X(KeyF11Does, "keys.f11.does", "Switches between the whole screen and a window.")              \
    X(KeyZoom, "keys.zoom.key", "Ctrl++, Ctrl+-, Ctrl+0")                                          \
    X(KeyZoomDoes, "keys.zoom.does",                                                               \
        "Makes the form larger or smaller, or fits it to the screen again.")                       \
    X(KeyF1, "keys.f1.key", "F1")                                                                  \
    X(KeyF1Does, "keys.f1.does", "Opens the guide.")                                               \
    X(KeyEscape, "keys.escape.key", "Escape in the Problems window")                               \
    X(KeyEscapeDoes, "keys.escape.does", "Closes it.")                                             \
    /* the modifiers as the menus write them beside an item ("Ctrl+S"), as the keys list does */   \
    X(ModifierCtrl, "keys.modifier.ctrl", "Ctrl")                                                  \
    X(ModifierShift, "keys.modifier.shift", "Shift")                                               \
    /* the measuring instrument: kept trails, the grid, the shot table, saved pictures */          \
    X(InstrumentView, "instrument.menu.view", "View")                                              \
    X(InstrumentKeepTrails, "instrument.menu.keep-trails", "Keep Earlier Trails")                  \
    X(InstrumentClearTrails, "instrument.menu.clear-trails", "Clear Trails")                       \
    X(InstrumentShots, "instrument.menu.shots", "Shots")                                           \
    X(InstrumentGrid, "instrument.menu.grid", "Grid")                                              \
    X(InstrumentSavePicture, "instrument.menu.save-picture", "Save Picture…")                      \
    X(InstrumentCopyPicture, "instrument.menu.copy-picture", "Copy Picture")                       \
    X(InstrumentShotsTitle, "instrument.shots.title", "Shots")                                     \
    X(InstrumentSaveCsv, "instrument.shots.save-csv", "Save as CSV…")                              \
    X(InstrumentCopyRows, "instrument.shots.copy", "Copy")                                         \
    X(InstrumentNoShots, "instrument.shots.none",                                                  \
        "No shots yet: every shot of the session is listed here.")                                 \
    X(InstrumentDot, "instrument.dot", "t = {1} s   x = {2} m   y = {3} m   v = {4} m/s at {5}°")  \
    X(InstrumentDotOfShot, "instrument.dot-of-shot", "Shot {1}:   {2}")                            \
    X(InstrumentPaused, "instrument.paused",                                                       \
        "Paused at t = {1} s, x = {2} m, y = {3} m, v = {4} m/s at {5}°: P resumes, . steps.")     \
    X(InstrumentPausedSlow, "instrument.paused-slow",                                              \
        "Paused in slow motion at t = {1} s, x = {2} m, y = {3} m, v = {4} m/s at {5}°: P "       \
        "resumes, . steps.")                                                                       \
    X(InstrumentCursor, "instrument.cursor",                                                       \
        "Dot {1} of {2}: t = {3} s, x = {4} m, y = {5} m, v = {6} m/s at {7}°.")                   \
    X(InstrumentCursorOfShot, "instrument.cursor-of-shot",                                         \
        "Shot {1}, dot {2} of {3}: t = {4} s, x = {5} m, y = {6} m, v = {7} m/s at {8}°.")         \
    X(InstrumentMarkerMetres, "instrument.marker-metres", "{1} m")                                 \
    X(OutcomeHit, "instrument.outcome.hit", "hit")                                                 \
    X(OutcomePassedLevel, "instrument.outcome.passed-level", "passed at the target's height")      \
    X(OutcomePassedAbove, "instrument.outcome.passed-above", "passed {1} m above the target")      \
    X(OutcomePassedBelow, "instrument.outcome.passed-below", "passed {1} m below the target")      \
    X(OutcomeShort, "instrument.outcome.short", "short by {1} m")                                  \
    X(OutcomeFlewAway, "instrument.outcome.flew-away", "flew away from the target")                \
    X(OutcomeLeftField, "instrument.outcome.left-field", "left the field")                         \
    X(ColumnShot, "instrument.column.shot", "Shot")                                                \
    X(ColumnAngle, "instrument.column.angle", "Angle (°)")                                         \
    X(ColumnSpeed, "instrument.column.speed", "Speed (m/s)")                                       \
    X(ColumnTargetX, "instrument.column.target-x", "Target x (m)")                                 \
    X(ColumnTargetY, "instrument.column.target-y", "Target y (m)")                                 \
    X(ColumnTime, "instrument.column.time", "Time of flight (s)")                                  \
    X(ColumnHighest, "instrument.column.highest", "Highest point (m)")                             \
    X(ColumnOutcome, "instrument.column.outcome", "Outcome")                                       \
    X(ColumnEndX, "instrument.column.end-x", "End x (m)")                                          \
    X(ColumnEndY, "instrument.column.end-y", "End y (m)")                                          \
    X(SaveFailedNoRoom, "instrument.save-failed.no-room", "{1} was not saved: the disk is full.")  \
    X(SaveFailedNoPermission, "instrument.save-failed.no-permission",                              \
        "{1} was not saved: you may not write in that folder.")                                    \
    X(SaveFailedNoFolder, "instrument.save-failed.no-folder",                                      \
        "{1} was not saved: its folder no longer exists.")                                         \
    X(SaveFailedOther, "instrument.save-failed.other",                                             \
        "{1} was not saved: it could not be written.")                                             \
    X(SaveFailedNoRoomKept, "instrument.save-failed.no-room-kept",                                 \
        "{1} was not saved: the disk is full; the old {1} is kept as it was.")                     \
    X(SaveFailedNoPermissionKept, "instrument.save-failed.no-permission-kept",                     \
        "{1} was not saved: you may not write in that folder; the old {1} is kept as it was.")     \
    X(SaveFailedReadOnly, "instrument.save-failed.read-only",                                      \
        "{1} was not saved: the old {1} is read-only and is kept as it was.")                      \
    X(SaveFailedOtherKept, "instrument.save-failed.other-kept",                                    \
        "{1} was not saved: it could not be written; the old {1} is kept as it was.")              \
    X(NameDotReadout, "access.dot-readout", "Time, place and velocity at a dot of a trail")        \
    X(KeyCursor, "keys.cursor.key", "Home, End, comma, period on the picture")                     \
    X(KeyCursorDoes, "keys.cursor.does",                                                           \
        "Walk a cursor along the dots of a paused or finished flight and read out each dot's "     \
        "time, place and velocity; a period on the last dot of a paused flight steps it.")         \
    X(KeySave, "keys.save.key", "Ctrl+S, Ctrl+Shift+C")                                            \
    X(KeySaveDoes, "keys.save.does",                                                               \
        "Saves the picture as a PNG file; copies it to the clipboard.")                            \
    X(KeyCopyShots, "keys.copy-shots.key", "Ctrl+C in the Shots window")                           \
    X(KeyCopyShotsDoes, "keys.copy-shots.does",                                                    \
        "Copies the selected shots, or all of them, as tab-separated text.")                       \
    X(InstrumentFilePng, "instrument.file-png", "PNG (*.png)")                                     \
    X(InstrumentFileCsv, "instrument.file-csv", "CSV (*.csv)")                                     \
    /* the browser page's own texts */                                                             \
    X(PageTitle, "page.title", "bowshot")                                                          \
    X(PageMenuBar, "page.menu-bar", "Menu bar")                                                    \
    X(PageClose, "page.close", "Close")                                                            \
    X(PageOk, "page.ok", "OK")                                                                     \
    X(PageEnded, "page.ended", "bowshot has ended.")                                               \
    X(PageStartAgain, "page.start-again", "Start again")                                           \
    X(NoDisplayNeither, "display.neither",                                                         \
        "no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set")                  \
    X(NoDisplay, "display.none", "no display could be opened: {1}")                                \
    X(NoDisplaySeparator, "display.separator", "; ")                                               \
    X(DisplayUnset, "display.unset", "DISPLAY is not set")                                         \
    X(DisplayNoAnswer, "display.no-answer", "the X display '{1}' named by {2} does not answer")    \
    X(WaylandUnset, "display.wayland-unset", "WAYLAND_DISPLAY is not set")                         \
    X(WaylandMissing, "display.wayland-missing",                                                   \
        "the Wayland display '{1}' named by WAYLAND_DISPLAY is not there")

namespace Msg {
#define BOWSHOT_DECLARE_MESSAGE(name, id, english) inline constexpr Message name { id, english };
BOWSHOT_MESSAGES(BOWSHOT_DECLARE_MESSAGE)
#undef BOWSHOT_DECLARE_MESSAGE
} // namespace Msg

// Every message, in the order of the list.
std::span<const Message> AllMessages();
