// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Catalogue.h"

#include <span>

// Every text of the program, with its identifier and its English source. A translator sees the
// identifier as the entry's context; {1}, {2}, ... are filled in when the text is shown, and a
// translation may put them in another order. Each sentence is whole, never put together from
// clauses, so that a translation can order it freely; the program joins sentences with a blank.
// A few texts stand in another's placeholder as items of a list or as values (the reasons of
// display.none, the problems of settings.defaults, the lengths of status.construction).
// The comment right before a row, opening with TRANSLATORS and a colon, says where the text is
// shown and what each placeholder holds, with an example; xgettext gives it to the translator.
// scripts/update-po.sh extracts po/bowshot.pot from this list with xgettext.
#define BOWSHOT_MESSAGES(X)                                                                        \
    /* TRANSLATORS: Not shown as it is: the one character the language writes between the */       \
    /* whole and the decimal part of a number, as its teachers write it in physics ("," in */      \
    /* German). */                                                                                 \
    X(DecimalSign, "number.decimal-sign", ".")                                                     \
    /* the main window's controls */                                                               \
    /* TRANSLATORS: A button of the main window, beside the picture; in capitals as the other */   \
    /* buttons. */                                                                                 \
    X(CaptionReset, "button.reset", "RESET")                                                       \
    /* TRANSLATORS: A button of the main window: takes the angle and the speed typed in the */     \
    /* fields. */                                                                                  \
    X(CaptionAdjust, "button.adjust", "ADJUST")                                                    \
    /* TRANSLATORS: A button of the main window: fires the arrow. */                               \
    X(CaptionShoot, "button.shoot", "SHOOT")                                                       \
    /* TRANSLATORS: A button of the main window: ends the program. */                              \
    X(CaptionQuit, "button.quit", "QUIT")                                                          \
    /* TRANSLATORS: The caption before the angle field (in degrees); the trailing space keeps */   \
    /* a gap. */                                                                                   \
    X(CaptionAngle, "label.angle", "Angle ")                                                       \
    /* TRANSLATORS: The caption before the speed field: V for the speed, in metres per */          \
    /* second. */                                                                                  \
    X(CaptionSpeed, "label.speed", "V [m/s]")                                                      \
    /* TRANSLATORS: The caption of the frame holding the two position read-outs below it. */       \
    X(CaptionCoordinates, "frame.coordinates", "Coordinates [m]")                                  \
    /* TRANSLATORS: The caption above the read-out of the arrow head's position, in the */         \
    /* Coordinates frame. */                                                                       \
    X(CaptionArrowHead, "label.arrow-head", "Arrow-Head")                                          \
    /* TRANSLATORS: The caption above the read-out of the target's position, in the */             \
    /* Coordinates frame. */                                                                       \
    X(CaptionTarget, "label.target", "Target")                                                     \
    /* TRANSLATORS: The menu bar; & marks the letter of Alt+letter. The trailing spaces keep */    \
    /* the gaps of the menu bar. */                                                                \
    X(MenuProblems, "menu.problems", "&Problems   ")                                               \
    /* TRANSLATORS: The menu bar; & marks the letter of Alt+letter. The trailing spaces keep */    \
    /* the gaps of the menu bar. */                                                                \
    X(MenuSolutions, "menu.solutions", "&Solutions   ")                                            \
    /* TRANSLATORS: An item of the Solutions menu: draws the construction of the aim. */           \
    X(MenuGeometry, "menu.geometry", "Geometry")                                                   \
    X(MenuMotion, "menu.initial-velocity", "Initial Velocity (Problem 1)")                         \
    X(MenuBestAngle, "menu.best-angle", "Best Angle (Problem 2)")                                  \
    X(MenuAngles, "menu.possible-angles", "Possible Angles (Problem 3)")                           \
    /* TRANSLATORS: The menu bar; & marks the letter of Alt+letter. The trailing spaces keep */    \
    /* the gaps of the menu bar. */                                                                \
    X(MenuVelocityDiagram, "menu.velocity-diagram", "&Velocity Diagram   ")                        \
    /* the status line */                                                                          \
    X(NextShoot, "status.next-shoot", "Press SHOOT to fire.")                                      \
    X(NextAdjust, "status.next-adjust", "Press ADJUST to aim.")                                    \
    X(NextResetGoOn, "status.next-reset-go-on", "Press RESET to go on.")                           \
    X(NextResetBegin, "status.next-reset-begin", "Press RESET to begin.")                          \
    X(AfterReset, "status.after-reset", "Type an angle and a speed, then press ADJUST.")           \
    /* TRANSLATORS: The status line under the picture after ADJUST, when the angle field */        \
    /* holds more than a number. {1}: the field's text as typed ("45x"); {2}: the angle read */    \
    /* from it, in degrees ("45"). */                                                              \
    X(AngleReadAs, "status.angle-read-as", "The angle field reads \"{1}\" as {2} degrees.")        \
    /* TRANSLATORS: The status line after ADJUST. {1}: the angle field's text as typed */          \
    /* ("1e999"). */                                                                               \
    X(AngleReadTooLarge, "status.angle-read-too-large",                                            \
        "The angle field reads \"{1}\" as a number too large to use.")                             \
    /* TRANSLATORS: The status line after ADJUST, when the speed field holds more than a */        \
    /* number. {1}: the field's text as typed ("20 m/s"); {2}: the speed read from it, in m/s */   \
    /* ("20"). */                                                                                  \
    X(SpeedReadAs, "status.speed-read-as", "The speed field reads \"{1}\" as {2} m/s.")            \
    /* TRANSLATORS: The status line after ADJUST. {1}: the speed field's text as typed */          \
    /* ("1e999"). */                                                                               \
    X(SpeedReadTooLarge, "status.speed-read-too-large",                                            \
        "The speed field reads \"{1}\" as a number too large to use.")                             \
    X(AfterAdjust, "status.after-adjust", "Press SHOOT to fire, or open Solutions.")               \
    X(AfterAdjustGeometryFirst, "status.after-adjust-geometry-first",                              \
        "Press SHOOT to fire, or open Solutions and choose Geometry first.")                       \
    X(AfterEdit, "status.after-edit", "Press ADJUST to aim with the new value.")                   \
    X(DroppedAdjust, "status.dropped-adjust", "The target has moved: press ADJUST to aim again.")  \
    X(DroppedReset, "status.dropped-reset", "The target has moved: press RESET to aim again.")     \
    /* TRANSLATORS: The status line during a flight; P, S and . (period) are the keys. */          \
    X(InFlightSlow, "status.in-flight-slow",                                                       \
        "The arrow is in flight in slow motion: P pauses it, S brings back real time.")            \
    /* TRANSLATORS: The status line during a flight; P and S are the keys. */                      \
    X(InFlight, "status.in-flight", "The arrow is in flight: P pauses it, S slows it down.")       \
    /* TRANSLATORS: The status line; P and . (period) are the keys. */                             \
    X(PausedSlow, "status.paused-slow", "Paused in slow motion: P resumes, . steps.")              \
    /* TRANSLATORS: The status line; P and . (period) are the keys. */                             \
    X(Paused, "status.paused", "Paused: P resumes, . steps.")                                      \
    X(PaceSlow, "status.pace-slow", "Slow motion: flights run at a quarter of real time.")         \
    X(PaceReal, "status.pace-real", "Real time: flights run at their own pace.")                   \
    /* TRANSLATORS: The status line after a shot that hit. {1}: the time of flight in seconds */   \
    /* ("3.17"). */                                                                                \
    X(Hit, "status.hit", "Hit after {1} s.")                                                       \
    /* TRANSLATORS: The status line after a shot that hit. {1}: the time of flight in seconds */   \
    /* ("3.17"); {2}: the height of the highest point of the flight in metres ("29.74"). */        \
    X(HitHighest, "status.hit-highest", "Hit after {1} s, highest point {2} m.")                   \
    /* TRANSLATORS: The status line after a missed shot. {1}: the time of flight in seconds */     \
    /* ("8.20"). */                                                                                \
    X(MissOutOfReach, "status.miss-out-of-reach",                                                  \
        "Missed: the arrow flew out of reach after {1} s.")                                        \
    /* TRANSLATORS: The status line after a missed shot that came down before reaching the */      \
    /* target. {1}: how far short, in metres ("17.61"); {2}: where it came down, x in metres */    \
    /* ("42.39"); {3}: the time of flight in seconds ("2.90"). "Highest point: ..." may */         \
    /* follow. */                                                                                  \
    X(MissShort, "status.miss-short",                                                              \
        "Missed: the arrow came down {1} m short of the target, at {2} m after {3} s.")            \
    /* TRANSLATORS: The status line after a missed shot that came down. {1}: x where, in */        \
    /* metres ("61.11"); {2}: the time of flight in seconds ("3.54"). "Highest point: ..." */      \
    /* may follow. */                                                                              \
    X(MissCameDown, "status.miss-came-down", "Missed: the arrow came down at {1} m after {2} s.")  \
    /* TRANSLATORS: The status line after a missed shot that came down. It passed the */           \
    /* target's distance at its height. {1}: x where it ended, in metres; {2}: the time of */      \
    /* flight in seconds. "Highest point: ..." may follow. */                                      \
    X(MissCameDownLevel, "status.miss-came-down.passed-level",                                     \
        "Missed: the arrow passed at the target's height and came down at {1} m after {2} s.")     \
    /* TRANSLATORS: The status line after a missed shot that came down. {1}: how far under */      \
    /* the target it passed, in metres ("20.50"); {2}: x where it ended, in metres ("61.11"); */   \
    /* {3}: the time of flight in seconds ("3.54"). "Highest point: ..." may follow. */            \
    X(MissCameDownBelow, "status.miss-came-down.passed-below",                                     \
        "Missed: the arrow passed {1} m below the target and came down at {2} m after {3} s.")     \
    /* TRANSLATORS: The status line after a missed shot that came down. {1}: how far over the */   \
    /* target it passed, in metres ("12.22"); {2}: x where it ended, in metres; {3}: the time */   \
    /* of flight in seconds. "Highest point: ..." may follow. */                                   \
    X(MissCameDownAbove, "status.miss-came-down.passed-above",                                     \
        "Missed: the arrow passed {1} m above the target and came down at {2} m after {3} s.")     \
    /* TRANSLATORS: The status line after a missed shot that came down. It set out away from */    \
    /* the target, which stood behind the arrow head. {1}: x where it ended, in metres; {2}: */    \
    /* the time of flight in seconds. "Highest point: ..." may follow. */                          \
    X(MissCameDownAway, "status.miss-came-down.flew-away",                                         \
        "Missed: the arrow flew away from the target and came down at {1} m after {2} s.")         \
    /* TRANSLATORS: The status line after a missed shot that left the field. {1}: x where, in */   \
    /* metres ("61.11"); {2}: the time of flight in seconds ("3.54"). "Highest point: ..." */      \
    /* may follow. */                                                                              \
    X(MissLeftField, "status.miss-left-field",                                                     \
        "Missed: the arrow left the field at {1} m after {2} s.")                                  \
    /* TRANSLATORS: The status line after a missed shot that left the field. It passed the */      \
    /* target's distance at its height. {1}: x where it ended, in metres; {2}: the time of */      \
    /* flight in seconds. "Highest point: ..." may follow. */                                      \
    X(MissLeftFieldLevel, "status.miss-left-field.passed-level",                                   \
        "Missed: the arrow passed at the target's height and left the field at {1} m "             \
        "after {2} s.")                                                                            \
    /* TRANSLATORS: The status line after a missed shot that left the field. {1}: how far */       \
    /* under the target it passed, in metres ("20.50"); {2}: x where it ended, in metres */        \
    /* ("61.11"); {3}: the time of flight in seconds ("3.54"). "Highest point: ..." may */         \
    /* follow. */                                                                                  \
    X(MissLeftFieldBelow, "status.miss-left-field.passed-below",                                   \
        "Missed: the arrow passed {1} m below the target and left the field at {2} m "             \
        "after {3} s.")                                                                            \
    /* TRANSLATORS: The status line after a missed shot that left the field. {1}: how far */       \
    /* over the target it passed, in metres ("12.22"); {2}: x where it ended, in metres; {3}: */   \
    /* the time of flight in seconds. "Highest point: ..." may follow. */                          \
    X(MissLeftFieldAbove, "status.miss-left-field.passed-above",                                   \
        "Missed: the arrow passed {1} m above the target and left the field at {2} m "             \
        "after {3} s.")                                                                            \
    /* TRANSLATORS: The status line after a missed shot that left the field. It set out away */    \
    /* from the target, which stood behind the arrow head. {1}: x where it ended, in metres; */    \
    /* {2}: the time of flight in seconds. "Highest point: ..." may follow. */                     \
    X(MissLeftFieldAway, "status.miss-left-field.flew-away",                                       \
        "Missed: the arrow flew away from the target and left the field at {1} m after {2} s.")    \
    /* TRANSLATORS: The status line after a missed shot that was still in the air when its */      \
    /* flight ended. {1}: x where, in metres ("61.11"); {2}: the time of flight in seconds */      \
    /* ("3.54"). "Highest point: ..." may follow. */                                               \
    X(MissStillFlying, "status.miss-still-flying",                                                 \
        "Missed: the arrow was still flying at {1} m after {2} s.")                                \
    /* TRANSLATORS: The status line after a missed shot that was still in the air when its */      \
    /* flight ended. It passed the target's distance at its height. {1}: x where it ended, in */   \
    /* metres; {2}: the time of flight in seconds. "Highest point: ..." may follow. */             \
    X(MissStillFlyingLevel, "status.miss-still-flying.passed-level",                               \
        "Missed: the arrow passed at the target's height and was still flying at {1} m "           \
        "after {2} s.")                                                                            \
    /* TRANSLATORS: The status line after a missed shot that was still in the air when its */      \
    /* flight ended. {1}: how far under the target it passed, in metres ("20.50"); {2}: x */       \
    /* where it ended, in metres ("61.11"); {3}: the time of flight in seconds ("3.54"). */        \
    /* "Highest point: ..." may follow. */                                                         \
    X(MissStillFlyingBelow, "status.miss-still-flying.passed-below",                               \
        "Missed: the arrow passed {1} m below the target and was still flying at {2} m "           \
        "after {3} s.")                                                                            \
    /* TRANSLATORS: The status line after a missed shot that was still in the air when its */      \
    /* flight ended. {1}: how far over the target it passed, in metres ("12.22"); {2}: x */        \
    /* where it ended, in metres; {3}: the time of flight in seconds. "Highest point: ..." */      \
    /* may follow. */                                                                              \
    X(MissStillFlyingAbove, "status.miss-still-flying.passed-above",                               \
        "Missed: the arrow passed {1} m above the target and was still flying at {2} m "           \
        "after {3} s.")                                                                            \
    /* TRANSLATORS: The status line after a missed shot that was still in the air when its */      \
    /* flight ended. It set out away from the target, which stood behind the arrow head. {1}: */   \
    /* x where it ended, in metres; {2}: the time of flight in seconds. "Highest point: ..." */    \
    /* may follow. */                                                                              \
    X(MissStillFlyingAway, "status.miss-still-flying.flew-away",                                   \
        "Missed: the arrow flew away from the target and was still flying at {1} m after {2} s.")  \
    /* TRANSLATORS: The status line, after the sentence of a missed shot. {1}: the height of */    \
    /* the highest point of the flight in metres ("21.45"). */                                     \
    X(HighestPoint, "status.highest-point", "Highest point: {1} m.")                               \
    /* TRANSLATORS: The status line when Solutions > Geometry draws the construction; each */      \
    /* placeholder is "12.50 m" (status.length-metres) or "out of reach" */                        \
    /* (status.out-of-reach): {1} the horizontal distance, {2} the vertical one, {3} the */        \
    /* drop, {4} the aim line, {5} the direct distance from the arrow head to the target. */       \
    X(Construction, "status.construction",                                                         \
        "Construction: horizontal {1}, vertical {2}, drop {3}, aim line {4}, direct {5}.")         \
    /* TRANSLATORS: A length in the Geometry sentence (status.construction). {1}: metres */        \
    /* ("12.50"). */                                                                               \
    X(LengthMetres, "status.length-metres", "{1} m")                                               \
    /* TRANSLATORS: Put in the Geometry sentence (status.construction) in place of a length */     \
    /* too large to write. */                                                                      \
    X(OutOfReach, "status.out-of-reach", "out of reach")                                           \
    X(Demonstration, "status.demonstration",                                                       \
        "Problem 1 is worked out step by step at the top of the picture.")                         \
    X(AfterDemonstration, "status.after-demonstration",                                            \
        "To try the speed V, type it in the speed field and press ADJUST.")                        \
    /* the read-outs */                                                                            \
    /* TRANSLATORS: A red read-out under Arrow-Head or Target when the position is too far */      \
    /* out to write. */                                                                            \
    X(ReadoutOutOfReach, "readout.out-of-reach", "out of reach")                                   \
    /* the problem statements */                                                                   \
    X(Problem1Title, "problems.1.title", "Problem 1 (general problem)")                            \
    /* TRANSLATORS: The Problems window. The Tobrin is the archer of the picture, a made-up */     \
    /* name. */                                                                                    \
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
    /* TRANSLATORS: The Problems window: the heading before the hint that follows it. */           \
    X(InfoTitle, "problems.info.title", "Info : ")                                                 \
    X(InfoText, "problems.info.text",                                                              \
        "It is possible to move the target with the mouse and to look up the coordinates.")        \
    /* TRANSLATORS: The title of the Problems window. The Tobrin is the archer of the */           \
    /* picture, a made-up name. */                                                                 \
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
    /* TRANSLATORS: The worked solutions' message line (Solutions > Initial Velocity). {1}: */     \
    /* the drop in metres ("18.24"); {2}: the fall time in seconds ("1.93"); {3}: the gravity */   \
    /* in m/s² ("9.8"). Keep the formula as it is. */                                             \
    X(MotionFallTime, "solution.motion.fall-time",                                                 \
        "Free fall time :  t = (2 * {1} / {3}) ^ 0.5 = {2} s")                                     \
    /* TRANSLATORS: The worked solutions' message line. {1}: the fall time in seconds */           \
    /* ("1.93"); {2}: the aim line's length in metres ("38.57"); {3}: the speed in m/s */          \
    /* ("20.00"). Keep the formula as it is. */                                                    \
    X(MotionSpeed, "solution.motion.speed",                                                        \
        "With the free fall time of t = {1} s, compute V = ( {2} / t ) = {3} m/s")                 \
    /* TRANSLATORS: The worked solutions' message line (Solutions > Best Angle). {1}: the */       \
    /* direct distance in metres; {2}: the height of the target over the arrow head in */          \
    /* metres; {3}: the horizontal distance in metres; {4}: the angle in degrees ("51.19"); */     \
    /* {5}: blanks that part the formula from the request after it. Keep the formula as it */      \
    /* is. */                                                                                      \
    X(BestAngle, "solution.best-angle",                                                            \
        "Best angle: alpha = arctan (  ({1} + {2} ) / {3} ) = {4}{5}  Compute the corresponding "  \
        "velocity!")                                                                               \
    /* TRANSLATORS: As solution.best-angle, for a target below the arrow head: {2} is how far */   \
    /* below, in metres. */                                                                        \
    X(BestAngleBelow, "solution.best-angle-below",                                                 \
        "Best angle: alpha = arctan (  ({1} - {2} ) / {3} ) = {4}{5}  Compute the corresponding "  \
        "velocity!")                                                                               \
    /* TRANSLATORS: The worked solutions' message line (Solutions > Possible Angles). {1}: */      \
    /* the least speed in m/s ("19.42"). */                                                        \
    X(SpeedTooLow, "solution.speed-too-low", "The initial velocity must be at least {1} m/s.")     \
    /* TRANSLATORS: The worked solutions' message line (Solutions > Possible Angles). {1} and */   \
    /* {2}: the two angles in degrees ("24.43", "70.12"). */                                       \
    X(PossibleAngles, "solution.possible-angles", "Possible angles: {1}  and  {2}  degrees")       \
    /* TRANSLATORS: A caption on the picture, at the tip of an arrow of the velocity diagram. */   \
    /* {1}: the initial speed in m/s ("20.0"). */                                                  \
    X(ViCaption, "diagram.vi", "Vi = {1} m/s")                                                     \
    /* TRANSLATORS: A caption on the picture, in the velocity diagram. {1}: the change of */       \
    /* speed in m/s ("18.9"). */                                                                   \
    X(DvCaption, "diagram.dv", "dv = {1} m/s")                                                     \
    /* TRANSLATORS: A caption on the picture, in the velocity diagram. {1}: the final speed */     \
    /* in m/s ("14.9"); {2}: the fall time in seconds ("1.93"). */                                 \
    X(VfCaption, "diagram.vf", "Vf = {1} m/s at t = {2} s")                                        \
    /* TRANSLATORS: A caption on the picture, in the velocity diagram. {1}: the mean speed in */   \
    /* m/s ("16.2"). */                                                                            \
    X(VmCaption, "diagram.vm", "Vm = {1} m/s")                                                     \
    /* TRANSLATORS: The worked solutions' message line (Velocity Diagram). {1}: the initial */     \
    /* speed in m/s; {2}: its angle in degrees; {3}: the fall time in seconds; {4}: the */         \
    /* change of speed in m/s; {5}: the final speed in m/s; {6}: the mean speed in m/s; {7}: */    \
    /* the gravity in m/s² ("9.8"). */                                                            \
    X(DiagramSentence, "diagram.sentence",                                                         \
        "Velocity diagram at t = {3} s, the free-fall time of Problem 1: Vi = {1} m/s at {2} "     \
        "degrees, dv = {7} * {3} = {4} m/s, Vf = Vi + dv = {5} m/s, mean velocity "                \
        "Vm = Vi + dv / 2 = {6} m/s.")                                                             \
    /* the screen reader's description of the scene */                                             \
    /* TRANSLATORS: Read by a screen reader as part of the picture's description. {1}: x and */    \
    /* {2}: y of the arrow head, in metres ("11.05", "11.25"). */                                  \
    X(DescribeHead, "describe.arrow-head", "Arrow head at {1} m, {2} m.")                          \
    /* TRANSLATORS: Read by a screen reader as part of the picture's description. {1}: x and */    \
    /* {2}: y of the target, in metres ("60.00", "22.00"). */                                      \
    X(DescribeTarget, "describe.target", "Target at {1} m, {2} m.")                                \
    X(DescribeInFlight, "describe.in-flight", "The arrow is in flight.")                           \
    X(DescribeOnBowHit, "describe.on-bow-hit",                                                     \
        "The arrow is on the bow. The last shot hit the target.")                                  \
    X(DescribeOnBow, "describe.on-bow", "The arrow is on the bow.")                                \
    X(DescribeHit, "describe.hit", "The last shot hit the target.")                                \
    X(DescribeNotHit, "describe.not-hit", "The shot has not hit the target.")                      \
    /* TRANSLATORS: Read by a screen reader at the end of the picture's description. {1}: the */   \
    /* worked solutions' message, a sentence of its own. */                                        \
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
    /* TRANSLATORS: Read by a screen reader in place of a velocity diagram's value not yet */      \
    /* drawn. */                                                                                   \
    X(NameNotShown, "access.not-shown", "not yet shown")                                           \
    /* TRANSLATORS: Read by a screen reader: the name of the picture. */                           \
    X(NameScene, "access.scene", "Scene")                                                          \
    /* the command line */                                                                         \
    /* TRANSLATORS: The command line's --help, first lines; \n is a line break. */                 \
    X(HelpSummary, "cli.summary",                                                                  \
        "Aim an arrow at a target and learn the physics of projectile motion.\n"                   \
        "The toolkit's own options (-platform, -style, ...) are accepted.")                        \
    X(HelpHelp, "cli.help", "Displays this help and exits.")                                       \
    X(HelpVersion, "cli.version", "Displays the name and version and exits.")                      \
    /* TRANSLATORS: The command line's --help, beside --zoom; FACTOR is the value's name */        \
    /* (cli.zoom-value), keep it as that is translated. {1} and {2}: the least and the */          \
    /* largest factor ("0.5", "4"). */                                                             \
    X(HelpZoom, "cli.zoom",                                                                        \
        "Lays the window out at FACTOR ({1} to {2}) for this run instead of fitting the "          \
        "screen; a factor larger than the screen allows is lowered to the fitted one.")            \
    /* TRANSLATORS: The command line's --help: the name of --zoom's value, in capitals. */         \
    X(HelpZoomValue, "cli.zoom-value", "FACTOR")                                                   \
    /* TRANSLATORS: The command line's --help, beside --lang; CODE is the value's name */          \
    /* (cli.lang-value), keep it as that is translated. {1}: the codes there are ("de, es, */      \
    /* fr"). */                                                                                    \
    X(HelpLang, "cli.lang",                                                                        \
        "Speaks the language CODE ({1}) whatever the locale says; another code speaks English.")   \
    /* TRANSLATORS: The command line's --help: the name of --lang's value, in capitals. */         \
    X(HelpLangValue, "cli.lang-value", "CODE")                                                     \
    /* TRANSLATORS: The command line's --help: the name of a value of the toolkit's own */         \
    /* options. */                                                                                 \
    X(HelpToolkitValue, "cli.toolkit-value", "value")                                              \
    /* TRANSLATORS: The command line's --help, first line. {1}: the program's name */              \
    /* ("bowshot"). */                                                                             \
    X(HelpUsage, "cli.usage", "Usage: {1} [options]")                                              \
    /* TRANSLATORS: The command line's --help: the heading of the list of options. */              \
    X(HelpOptions, "cli.options", "Options:")                                                      \
    /* TRANSLATORS: An error on the terminal. {1}: the argument as given ("foo"). */               \
    X(UnexpectedArgument, "cli.unexpected-argument", "Unexpected argument '{1}'.")                 \
    /* TRANSLATORS: An error on the terminal. {1}: the option as given ("--foo"). */               \
    X(UnknownOption, "cli.unknown-option", "Unknown option '{1}'.")                                \
    /* TRANSLATORS: An error on the terminal. {1}: the option that wants a value ("--zoom"). */    \
    X(MissingValue, "cli.missing-value", "Missing value after '{1}'.")                             \
    /* TRANSLATORS: An error on the terminal. {1} and {2}: the least and the largest factor */     \
    /* ("0.5", "4"); {3}: the value as given ("big"). */                                           \
    X(ZoomWanted, "cli.zoom-wanted", "--zoom wants a number from {1} to {2}, not '{3}'.")          \
    /* TRANSLATORS: A note on the terminal. {1}: the factor asked for ("3"); {2} x {3}: the */     \
    /* screen's width and height in pixels ("1920", "1080"); {4}: the factor used ("1.75"). */     \
    X(ZoomLowered, "cli.zoom-lowered",                                                             \
        "--zoom {1} does not fit this {2} x {3} screen; using {4}.")                               \
    X(HelpWindow, "cli.window",                                                                    \
        "Starts in a window with a frame instead of on the whole screen, for this run; F11 "       \
        "switches between them, and that choice is remembered.")                                   \
    X(HelpResetSettings, "cli.reset-settings",                                                     \
        "Forgets the settings remembered from earlier runs, then starts.")                         \
    /* TRANSLATORS: An error on the terminal; -platform is an option: keep it as it is. */         \
    X(PlatformWanted, "cli.platform-wanted",                                                       \
        "-platform wants the name of a platform, such as xcb or wayland.")                         \
    /* TRANSLATORS: An error on the terminal. {1}: the platform asked for ("xcbb"); {2}: the */    \
    /* platforms there are ("xcb, wayland, offscreen"). */                                         \
    X(PlatformNotInstalled, "display.platform-not-installed",                                      \
        "-platform names no platform that is installed: '{1}' (there are: {2}).")                  \
    /* TRANSLATORS: A reason in display.none. {1}: the platform asked for ("xcbb"). */             \
    X(NoSuchPlatform, "display.no-such-platform", "there is no platform '{1}'")                    \
    /* TRANSLATORS: A problem put in settings.defaults. {1}: the settings file's path. */          \
    X(SettingsUnreadable, "settings.unreadable", "{1} cannot be read")                             \
    /* TRANSLATORS: A problem put in settings.defaults. {1}: the settings file's path. */          \
    X(SettingsMalformed, "settings.malformed", "{1} is malformed")                                 \
    /* TRANSLATORS: A problem put in settings.defaults. {1}: the settings file's path; {2}: */     \
    /* the names of the wrong values ("zoom, fullScreen"). */                                      \
    X(SettingsWrongValues, "settings.wrong-values", "{1} has wrong values ({2})")                  \
    /* TRANSLATORS: A warning on the terminal at start. {1}: one or more problems */               \
    /* (settings.unreadable, ...), joined by display.separator. */                                 \
    X(SettingsDefaults, "settings.defaults", "settings: {1}; the defaults are used instead.")      \
    /* TRANSLATORS: A problem put in settings.defaults. {1}: the lab's settings file's path; */    \
    /* {2}: the names in its Locked value that name no setting ("Window/Colour"): keep them */     \
    /* as they are. */                                                                             \
    X(SettingsUnknownLocks, "settings.unknown-locks", "{1} locks settings there are not ({2})")    \
    /* TRANSLATORS: The tip of a greyed menu item, whose setting the administrator has fixed */    \
    /* for everyone on this computer. */                                                           \
    X(SettingLocked, "settings.locked",                                                            \
        "This computer's settings fix this; it cannot be changed here.")                           \
    /* TRANSLATORS: A problem on the terminal. {1}: the settings file's path. */                   \
    X(SettingsNotRemoved, "settings.not-removed", "{1} could not be removed")                      \
    /* TRANSLATORS: A warning on the terminal. {1}: the settings file's path; {2}: the path */     \
    /* it was moved to. */                                                                         \
    X(SettingsSetAside, "settings.set-aside",                                                      \
        "settings: {1} could not be used, so it is kept as {2} and a new one holds your "          \
        "settings.")                                                                               \
    /* the View and Help menus and their windows */                                                \
    /* TRANSLATORS: The menu bar; & marks the letter of Alt+letter. */                             \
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
    /* TRANSLATORS: The status line, before the sentence of a shot when the Lab's gravity is */    \
    /* not the Earth's. {1}: the world as lab.moon and the others name it, without & ("Moon */     \
    /* (1.62 m/s²)"). */                                                                          \
    X(LabGravityIs, "status.lab.gravity", "Gravity: {1}.")                                         \
    /* TRANSLATORS: The status line, before the sentence of a shot made with air resistance. */    \
    X(LabShotInAir, "status.lab.shot-in-air", "With air resistance.")                              \
    X(LabVectors, "lab.menu.vectors", "&Vectors")                                                  \
    /* TRANSLATORS: A caption on the picture, beside an arrow of the Lab's vectors. {1}: the */    \
    /* speed in m/s ("18.3"). */                                                                   \
    X(VectorV, "lab.vector.v", "v = {1} m/s")                                                      \
    /* TRANSLATORS: A caption on the picture, beside an arrow of the Lab's vectors. {1}: the */    \
    /* horizontal speed in m/s ("14.1"). */                                                        \
    X(VectorVx, "lab.vector.vx", "vx = {1} m/s")                                                   \
    /* TRANSLATORS: A caption on the picture, beside an arrow of the Lab's vectors. {1}: the */    \
    /* vertical speed in m/s ("-3.2"). */                                                          \
    X(VectorVy, "lab.vector.vy", "vy = {1} m/s")                                                   \
    /* TRANSLATORS: A caption on the picture, beside an arrow of the Lab's vectors. {1}: the */    \
    /* gravity in m/s² ("9.8"). */                                                                \
    X(VectorG, "lab.vector.g", "g = {1} m/s²")                                                     \
    /* TRANSLATORS: A caption on the picture, beside an arrow of the Lab's vectors. {1}: the */    \
    /* air's force in newtons ("0.21"). */                                                         \
    X(VectorDrag, "lab.vector.drag", "F air = {1} N")                                              \
    /* TRANSLATORS: The status line of a paused flight with the Lab's vectors shown. {1}: the */   \
    /* time in s; {2}, {3}: x and y in m; {4}: the speed in m/s; {5}: its direction in */          \
    /* degrees; {6}, {7}: its horizontal and vertical parts in m/s. P and . (period) are the */    \
    /* keys. */                                                                                    \
    X(LabPaused, "lab.paused",                                                                     \
        "Paused at t = {1} s, x = {2} m, y = {3} m, v = {4} m/s at {5}°, vx = {6} m/s, "          \
        "vy = {7} m/s: P resumes, . steps.")                                                       \
    /* TRANSLATORS: As lab.paused, in slow motion. */                                              \
    X(LabPausedSlow, "lab.paused-slow",                                                            \
        "Paused in slow motion at t = {1} s, x = {2} m, y = {3} m, v = {4} m/s at {5}°, "         \
        "vx = {6} m/s, vy = {7} m/s: P resumes, . steps.")                                         \
    X(KeyLab, "keys.lab.key", "Alt+L")                                                             \
    X(KeyLabDoes, "keys.lab.does",                                                                 \
        "Opens the Lab menu: gravity, air resistance, vectors and graphs.")                        \
    X(LabNoFormula, "solution.lab.no-formula",                                                     \
        "With air resistance these formulas do not hold: they give the flight in a vacuum.")       \
    /* TRANSLATORS: The worked solutions' message line (Possible Angles, with air */               \
    /* resistance). {1}, {2}: the two angles found, in degrees; {3}, {4}: the two angles in a */   \
    /* vacuum, in degrees. */                                                                      \
    X(LabAnglesByTrying, "solution.lab.angles",                                                    \
        "With air resistance no formula gives them; found by trying: {1}  and  {2}  degrees "      \
        "(in a vacuum: {3}  and  {4}  degrees)")                                                   \
    /* TRANSLATORS: The worked solutions' message line. {1}, {2}: the two angles found, in */      \
    /* degrees ("22.10", "74.35"). */                                                              \
    X(LabAnglesVacuumNone, "solution.lab.angles-vacuum-none",                                      \
        "With air resistance no formula gives them; found by trying: {1}  and  {2}  degrees")      \
    /* TRANSLATORS: The worked solutions' message line. {1}: the least speed found, in m/s; */     \
    /* {2}: the least speed in a vacuum, in m/s ("19.42"). */                                      \
    X(LabTooSlow, "solution.lab.too-slow",                                                         \
        "With air resistance no formula gives it; found by trying, the initial velocity must "     \
        "be at least {1} m/s (in a vacuum: {2} m/s).")                                             \
    /* TRANSLATORS: The worked solutions' message line (Best Angle, with air resistance). */       \
    /* {1}: the best angle found, in degrees; {2}: its speed in m/s; {3}: the best angle in a */   \
    /* vacuum, in degrees; {4}: its speed in m/s. */                                               \
    X(LabBestByTrying, "solution.lab.best-angle",                                                  \
        "With air resistance no formula gives it; found by trying, the best angle is {1} "         \
        "degrees, with at least {2} m/s (in a vacuum: {3} degrees with {4} m/s).")                 \
    X(LabTargetBehind, "solution.lab.target-behind",                                               \
        "With air resistance the answer is found by trying only for a target ahead of the arrow "  \
        "head: move the target to the right of it.")                                               \
    X(LabUnreachable, "solution.lab.unreachable",                                                  \
        "With air resistance no shot up to 2000 m/s reaches the target.")                          \
    /* TRANSLATORS: A column heading of the Shots table: the gravity g, in m/s². */               \
    X(ColumnGravity, "instrument.column.gravity", "g (m/s²)")                                      \
    X(ColumnAir, "instrument.column.air", "Air resistance")                                        \
    /* TRANSLATORS: A cell of the Shots table's column Air resistance. */                          \
    X(AirOn, "instrument.air.on", "on")                                                            \
    /* TRANSLATORS: A cell of the Shots table's column Air resistance. */                          \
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
    /* TRANSLATORS: The Keys window (Help > Keys): the heading of the column of keys. */           \
    X(KeyHeading, "keys.heading-key", "Key")                                                       \
    /* TRANSLATORS: The Keys window (Help > Keys): the heading of the column of what they do. */   \
    X(DoesHeading, "keys.heading-does", "What it does")                                            \
    X(AboutDescription, "about.description",                                                       \
        "A teaching program about projectile motion: aim an arrow at a target and learn the "      \
        "physics of its flight.")                                                                  \
    X(AboutLicence, "about.licence",                                                               \
        "This program is free software: you can redistribute it and/or modify it under the terms " \
        "of the GNU General Public License as published by the Free Software Foundation, either "  \
        "version 3 of the License, or (at your option) any later version "                         \
        "(GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.")                               \
    /* TRANSLATORS: The About window. {1}: the Qt version built with, {2}: the one running */      \
    /* ("6.4.2"). */                                                                               \
    X(AboutQtVersions, "about.qt-versions", "Built with Qt {1}, running on Qt {2}.")               \
    X(AboutCopyright, "about.copyright", "Copyright (C) 2026 The bowshot developers")              \
    /* TRANSLATORS: The Keys window (Help > Keys), left column: the keys, as the keyboard */       \
    /* names them. */                                                                              \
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
    /* TRANSLATORS: The Keys window (Help > Keys), left column: the key "." and its name. */       \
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
    /* TRANSLATORS: The name of the Ctrl key as the menus write it beside an item ("Ctrl+S"). */   \
    X(ModifierCtrl, "keys.modifier.ctrl", "Ctrl")                                                  \
    /* TRANSLATORS: The name of the Shift key as the menus write it beside an item. */             \
    X(ModifierShift, "keys.modifier.shift", "Shift")                                               \
    /* the measuring instrument: kept trails, the grid, the shot table, saved pictures */          \
    /* TRANSLATORS: The View menu's heading of the measuring instrument's items. */                \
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
    /* TRANSLATORS: The read-out of a dot of a trail, the one pointed at. {1}: the time in s; */   \
    /* {2}, {3}: x and y in m; {4}: the speed in m/s; {5}: its direction in degrees ("45.0"). */   \
    X(InstrumentDot, "instrument.dot", "t = {1} s   x = {2} m   y = {3} m   v = {4} m/s at {5}°")  \
    /* TRANSLATORS: The read-out of a dot of a kept trail. {1}: the shot's number ("2"); {2}: */   \
    /* the read-out of the dot (instrument.dot). */                                                \
    X(InstrumentDotOfShot, "instrument.dot-of-shot", "Shot {1}:   {2}")                            \
    /* TRANSLATORS: The status line of a paused flight. {1}: the time in s; {2}, {3}: x and y */   \
    /* in m; {4}: the speed in m/s; {5}: its direction in degrees. P and . (period) are the */     \
    /* keys. */                                                                                    \
    X(InstrumentPaused, "instrument.paused",                                                       \
        "Paused at t = {1} s, x = {2} m, y = {3} m, v = {4} m/s at {5}°: P resumes, . steps.")     \
    /* TRANSLATORS: As instrument.paused, in slow motion. */                                       \
    X(InstrumentPausedSlow, "instrument.paused-slow",                                              \
        "Paused in slow motion at t = {1} s, x = {2} m, y = {3} m, v = {4} m/s at {5}°: P "       \
        "resumes, . steps.")                                                                       \
    /* TRANSLATORS: The status line while a cursor walks the dots of a trail. {1}: the dot's */    \
    /* number, {2}: how many dots there are; {3}: the time in s; {4}, {5}: x and y in m; {6}: */   \
    /* the speed in m/s; {7}: its direction in degrees. */                                         \
    X(InstrumentCursor, "instrument.cursor",                                                       \
        "Dot {1} of {2}: t = {3} s, x = {4} m, y = {5} m, v = {6} m/s at {7}°.")                   \
    /* TRANSLATORS: As instrument.cursor, on a kept trail. {1}: the shot's number; {2}: the */     \
    /* dot's number, {3}: how many dots; {4}: the time in s; {5}, {6}: x and y in m; {7}: the */   \
    /* speed in m/s; {8}: its direction in degrees. */                                             \
    X(InstrumentCursorOfShot, "instrument.cursor-of-shot",                                         \
        "Shot {1}, dot {2} of {3}: t = {4} s, x = {5} m, y = {6} m, v = {7} m/s at {8}°.")         \
    /* TRANSLATORS: A mark on the picture at a trail's highest point and at its end. {1}: the */   \
    /* height or the distance in metres ("21.45"). */                                              \
    X(InstrumentMarkerMetres, "instrument.marker-metres", "{1} m")                                 \
    /* TRANSLATORS: A cell of the Shots table's column Outcome. */                                 \
    X(OutcomeHit, "instrument.outcome.hit", "hit")                                                 \
    /* TRANSLATORS: A cell of the Shots table's column Outcome. */                                 \
    X(OutcomePassedLevel, "instrument.outcome.passed-level", "passed at the target's height")      \
    /* TRANSLATORS: A cell of the Shots table's column Outcome. {1}: by how much, in metres */     \
    /* ("12.22"). */                                                                               \
    X(OutcomePassedAbove, "instrument.outcome.passed-above", "passed {1} m above the target")      \
    /* TRANSLATORS: A cell of the Shots table's column Outcome. {1}: by how much, in metres */     \
    /* ("20.50"). */                                                                               \
    X(OutcomePassedBelow, "instrument.outcome.passed-below", "passed {1} m below the target")      \
    /* TRANSLATORS: A cell of the Shots table's column Outcome. {1}: by how much, in metres */     \
    /* ("17.61"). */                                                                               \
    X(OutcomeShort, "instrument.outcome.short", "short by {1} m")                                  \
    /* TRANSLATORS: A cell of the Shots table's column Outcome. */                                 \
    X(OutcomeFlewAway, "instrument.outcome.flew-away", "flew away from the target")                \
    /* TRANSLATORS: A cell of the Shots table's column Outcome. */                                 \
    X(OutcomeLeftField, "instrument.outcome.left-field", "left the field")                         \
    /* TRANSLATORS: A column heading of the Shots table, and of the CSV file saved from it. */     \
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
    /* TRANSLATORS: A message box after saving failed. {1}: the file's name ("shots.csv"). */      \
    X(SaveFailedNoRoom, "instrument.save-failed.no-room", "{1} was not saved: the disk is full.")  \
    /* TRANSLATORS: A message box after saving failed. {1}: the file's name ("shots.csv"). */      \
    X(SaveFailedNoPermission, "instrument.save-failed.no-permission",                              \
        "{1} was not saved: you may not write in that folder.")                                    \
    /* TRANSLATORS: A message box after saving failed. {1}: the file's name ("shots.csv"). */      \
    X(SaveFailedNoFolder, "instrument.save-failed.no-folder",                                      \
        "{1} was not saved: its folder no longer exists.")                                         \
    /* TRANSLATORS: A message box after saving failed. {1}: the file's name ("shots.csv"). */      \
    X(SaveFailedOther, "instrument.save-failed.other",                                             \
        "{1} was not saved: it could not be written.")                                             \
    /* TRANSLATORS: A message box after saving over a file failed. {1}, twice: the file's */       \
    /* name ("shots.csv"). */                                                                      \
    X(SaveFailedNoRoomKept, "instrument.save-failed.no-room-kept",                                 \
        "{1} was not saved: the disk is full; the old {1} is kept as it was.")                     \
    /* TRANSLATORS: A message box after saving over a file failed. {1}, twice: the file's */       \
    /* name ("shots.csv"). */                                                                      \
    X(SaveFailedNoPermissionKept, "instrument.save-failed.no-permission-kept",                     \
        "{1} was not saved: you may not write in that folder; the old {1} is kept as it was.")     \
    /* TRANSLATORS: A message box after saving over a file failed. {1}, twice: the file's */       \
    /* name ("shots.csv"). */                                                                      \
    X(SaveFailedReadOnly, "instrument.save-failed.read-only",                                      \
        "{1} was not saved: the old {1} is read-only and is kept as it was.")                      \
    /* TRANSLATORS: A message box after saving over a file failed. {1}, twice: the file's */       \
    /* name ("shots.csv"). */                                                                      \
    X(SaveFailedOtherKept, "instrument.save-failed.other-kept",                                    \
        "{1} was not saved: it could not be written; the old {1} is kept as it was.")              \
    X(NameDotReadout, "access.dot-readout", "Time, place and velocity at a dot of a trail")        \
    /* TRANSLATORS: The Keys window (Help > Keys), left column: the keys, as the keyboard */       \
    /* names them. */                                                                              \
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
    /* TRANSLATORS: A file type in the Save dialog; keep the pattern in brackets as it is. */      \
    X(InstrumentFilePng, "instrument.file-png", "PNG (*.png)")                                     \
    /* TRANSLATORS: A file type in the Save dialog; keep the pattern in brackets as it is. */      \
    X(InstrumentFileCsv, "instrument.file-csv", "CSV (*.csv)")                                     \
    /* the browser page's own texts */                                                             \
    /* TRANSLATORS: The web page's title, in the browser's tab: the program's name. */             \
    X(PageTitle, "page.title", "bowshot")                                                          \
    /* TRANSLATORS: The web page: read by a screen reader as the name of the menu bar. */          \
    X(PageMenuBar, "page.menu-bar", "Menu bar")                                                    \
    X(PageClose, "page.close", "Close")                                                            \
    X(PageOk, "page.ok", "OK")                                                                     \
    /* TRANSLATORS: The web page, in place of the program after QUIT. */                           \
    X(PageEnded, "page.ended", "bowshot has ended.")                                               \
    X(PageStartAgain, "page.start-again", "Start again")                                           \
    /* TRANSLATORS: An error on the terminal when the program starts without a screen; */          \
    /* DISPLAY and WAYLAND_DISPLAY are names: keep them. */                                        \
    X(NoDisplayNeither, "display.neither",                                                         \
        "no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set")                  \
    /* TRANSLATORS: An error on the terminal when the program starts. {1}: the reasons */          \
    /* (display.unset, ...), joined by display.separator. */                                       \
    X(NoDisplay, "display.none", "no display could be opened: {1}")                                \
    /* TRANSLATORS: Joins two reasons in display.none and settings.defaults. */                    \
    X(NoDisplaySeparator, "display.separator", "; ")                                               \
    /* TRANSLATORS: A reason in display.none; DISPLAY is a name: keep it. */                       \
    X(DisplayUnset, "display.unset", "DISPLAY is not set")                                         \
    /* TRANSLATORS: A reason in display.none. {1}: the display's name (":0"); {2}: where that */   \
    /* came from ("DISPLAY" or "-display"). */                                                     \
    X(DisplayNoAnswer, "display.no-answer", "the X display '{1}' named by {2} does not answer")    \
    /* TRANSLATORS: A reason in display.none; WAYLAND_DISPLAY is a name: keep it. */               \
    X(WaylandUnset, "display.wayland-unset", "WAYLAND_DISPLAY is not set")                         \
    /* TRANSLATORS: A reason in display.none. {1}: the display's name ("wayland-0"). */            \
    X(WaylandMissing, "display.wayland-missing",                                                   \
        "the Wayland display '{1}' named by WAYLAND_DISPLAY is not there")

namespace Msg {
#define BOWSHOT_DECLARE_MESSAGE(name, id, english) inline constexpr Message name { id, english };
BOWSHOT_MESSAGES(BOWSHOT_DECLARE_MESSAGE)
#undef BOWSHOT_DECLARE_MESSAGE
} // namespace Msg

// Every message, in the order of the list.
std::span<const Message> AllMessages();
