#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The program in the pupil's language: under a German session every button, menu and status
sentence is German and every number has a decimal comma (the default shot reads 3,54 s and
61,11 m); --lang fr gives French whatever the session says; a session in a language without
a catalogue gets English without a word of complaint."""

import os

import e2e_atspi as atspi
from e2e_session import expect, prepare, run_session

GERMAN_BUTTONS = ("NEU", "ZIELEN", "SCHIESSEN", "BEENDEN")
GERMAN_MENUS = ("Aufgaben", "Lösungen", "Geschwindigkeitsdiagramm")


def status(session):
    """The status line, as the focused control describes it to a screen reader."""
    owner = atspi.focus_owner(session.app)
    return owner.description if owner is not None else ""


def german(session):
    for caption in GERMAN_BUTTONS:
        session.control(role_name="push button", name=caption)
    names = {atspi.fresh(n).name.strip() for n in atspi.find_all(session.app, role_name="menu item")}
    for caption in GERMAN_MENUS:
        expect(caption in names, f"the menu bar has no {caption!r}: {sorted(names)}")
    head = session.label_text("Position der Pfeilspitze in Metern")
    expect(head == "11,05   11,25", f"the arrow-head read-out reads {head!r}")
    session.press_button("NEU")
    session.press_button("ZIELEN")
    session.wait_until("SCHIESSEN to take the focus", lambda: session.focus_name() == "SCHIESSEN")
    session.input.key("space")
    session.wait_until("the German sentence of the default shot",
                       lambda: "3,54 s" in status(session), timeout=20)
    sentence = status(session)
    expect(sentence.startswith("Daneben: Der Pfeil ") and "61,11 m" in sentence,
           f"the default shot's sentence reads {sentence!r}")
    expect(sentence.endswith("Drücke NEU, um weiterzumachen."), f"no next step in {sentence!r}")
    session.save_screen("german")


def french(session):
    session.control(role_name="push button", name="RÉINITIALISER")
    session.control(role_name="push button", name="TIRER")


def unknown_language(session):
    session.control(role_name="push button", name="RESET")
    log = os.path.join(session.artifacts, f"{session.name}.log")
    with open(log, encoding="utf-8") as output:
        said = output.read()
    expect("ja" not in said and "language" not in said.lower(),
           f"the program complained about the language: {said!r}")


if __name__ == "__main__":
    args = prepare()
    run_session(args, german, "languages_german", language=None, locale="de_DE.UTF-8",
                scene_name="Szene")
    run_session(args, french, "languages_french", language="de", locale="es_ES.UTF-8",
                arguments=("--lang", "fr"), scene_name="Scène")
    run_session(args, unknown_language, "languages_unknown", language=None,
                locale="ja_JP.UTF-8")
