#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The program in the pupil's language: under a German session the buttons, menus, status
sentences, shot table, problem statements and keys window are German, with no English word, and every
number has a decimal comma (the default shot reads 3,54 s and 61,11 m); --lang fr gives French
whatever the session says; a session in a language without a catalogue gets English without a
word of complaint. In the pseudo-language of the tests (every letter accented, every text 40 %
longer) no plain word and no number with a period is left anywhere, through shots and worked
solutions, and no caption is cut at the edge of its box."""

import importlib.util
import os
import re

import e2e_atspi as atspi
from e2e_session import expect, prepare, run_session

GERMAN_BUTTONS = ("NEU", "ZIELEN", "SCHIESSEN", "BEENDEN")
GERMAN_MENUS = ("Aufgaben", "Lösungen", "Geschwindigkeitsdiagramm", "Ansicht", "Hilfe")
PLAIN_WORD = re.compile(r"[A-Za-z]{2}")
PERIOD_NUMBER = re.compile(r"\d\.\d")
POT = os.path.join(os.path.dirname(__file__), "..", "..", "po", "bowshot.pot")
PO_DE = os.path.join(os.path.dirname(__file__), "..", "..", "po", "de.po")
# The pseudo-language's texts, as the script that writes its catalogue makes them.
_spec = importlib.util.spec_from_file_location(
    "pseudo_po", os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "pseudo-po.py"))
pseudo_po = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pseudo_po)


def in_pseudo(caption):
    """A caption as the pseudo-language writes it, without its key mark, as it is named."""
    return pseudo_po.pseudo(caption).replace("&", "")


def status(session):
    """The status line, as the focused control describes it to a screen reader."""
    owner = atspi.focus_owner(session.app)
    return owner.description if owner is not None else ""


def german(session):
    for caption in GERMAN_BUTTONS:
        session.control(role_name="push button", name=caption)
    names = {atspi.fresh(n).name.strip()
             for n in atspi.find_all(session.app, role_name="menu item")}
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
    english = english_words(session)
    expect(not english, f"English words after the shot: {english}")
    session.press_button("NEU")
    session.press_button("ZIELEN")
    session.menu("Lösungen   ", "Geometrie")
    session.wait_until("the construction's sentence", lambda: "Konstruktion" in status(session))
    english = english_words(session)
    expect(not english, f"English words with the construction: {english}")
    session.menu("Aufgaben   ")
    session.wait_until("the problem statements", lambda: any(
        "Tobrin" in atspi.text(n) for n in atspi.find_all(session.app, role_name="label")))
    english = english_words(session)
    expect(not english, f"English words with the problem statements: {english}")
    session.input.key("Escape")
    session.menu("Hilfe", "Tasten")
    session.control(role_name="table", only_showing=True)
    english = english_words(session)
    expect(not english, f"English words with the keys: {english}")
    session.menu("Ansicht", "Schüsse")
    session.wait_until("the shot table", lambda: any(
        "Ergebnis" in (n.name or "") for n in atspi.walk(atspi.fresh(session.app))))
    english = english_words(session)
    expect(not english, f"English words with the shot table: {english}")
    session.save_screen("german")


def words_of(path, field):
    """The words of every msgid or msgstr of a gettext file."""
    words, inside = set(), False
    with open(path, encoding="utf-8") as po:
        for line in po:
            if line.startswith(field + " "):
                inside, line = True, line[len(field) + 1:]
            elif not line.startswith('"'):
                inside = False
            if inside:
                words.update(re.findall(r"[^\W\d_]{3,}", line))
    return words


def english_words(session):
    """Words of the English texts that the German catalogue does not use itself (the archer's
    name, units and symbols are the same in both), found in what the program shows."""
    english = words_of(POT, "msgid") - words_of(PO_DE, "msgstr")
    found = set()
    for node in atspi.walk(atspi.fresh(session.app)):
        if atspi.role(node) in ("application", "frame", "window") or not atspi.showing(node):
            continue
        for said in (atspi.text(node), node.description):
            found.update(w for w in re.findall(r"[^\W\d_]{3,}", said or "") if w in english)
    return sorted(found)


def plain_words(session):
    """What the program shows or says that did not come through the catalogue, and numbers
    written with a period."""
    found = []
    for node in atspi.walk(atspi.fresh(session.app)):
        if atspi.role(node) in ("application", "frame", "window") or not atspi.showing(node):
            continue
        for said in (atspi.text(node), node.description):
            if said and (PLAIN_WORD.search(said) or PERIOD_NUMBER.search(said)):
                found.append(f"{atspi.role(node)}: {said!r}")
    return found


def cut_captions(session, frame):
    """The buttons and one-line labels of the form whose text reaches the edge of the box it is
    drawn in: ink in the outermost columns of the room the caption has (a label's room ends
    where a field beside it begins)."""
    nodes = [n for n in atspi.walk(atspi.fresh(session.app)) if atspi.showing(n)]
    fields = [session.extents(n) for n in nodes if atspi.role(n) == "text"]
    cx, cy, cw, ch = session.extents(session.canvas)
    cut = []
    for node in nodes:
        role = atspi.role(node)
        if role not in ("push button", "label") or not node.name.strip():
            continue
        x, y, w, h = (int(v) for v in session.extents(node))
        if role == "label":
            # The message and status lines wrap; the labels on the canvas widen to their text.
            if h > 40 or (cx <= x < cx + cw and cy <= y < cy + ch):
                continue
            right = min([x + w] + [int(f[0]) for f in fields
                                   if f[0] > x and f[1] < y + h and f[1] + f[3] > y])
            background = frame.pixel(x, y)
            columns, rows = (right - 1,), range(y, y + h)
        else:
            right = x + w
            background = frame.pixel(x + w // 2, y + 3)
            columns, rows = (x + 4, right - 5), range(y + h // 4, y + 3 * h // 4)
        for column in columns:
            if any(sum(abs(a - b) for a, b in zip(frame.pixel(column, row), background)) > 150
                   for row in rows):
                cut.append(f"{role} {node.name!r} at {(x, y, w, h)}")
                break
    return cut


def check_pseudo(session, when):
    words = plain_words(session)
    expect(not words, f"{when}: texts that are not in the pseudo-language: {words}")
    cut = cut_captions(session, session.shot())
    expect(not cut, f"{when}: captions cut at their edge: {cut}")


def pseudo(session):
    check_pseudo(session, "at start-up")
    session.press_button(in_pseudo("RESET"))
    session.press_button(in_pseudo("ADJUST"))
    check_pseudo(session, "after aiming")
    session.press_button(in_pseudo("SHOOT"))
    session.wait_until("the shot to end", lambda: "3,54" in status(session), timeout=20)
    check_pseudo(session, "after the shot")
    session.press_button(in_pseudo("RESET"))
    session.press_button(in_pseudo("ADJUST"))
    session.menu(in_pseudo("&Solutions   "), in_pseudo("Geometry"))
    check_pseudo(session, "after the construction")
    session.menu(in_pseudo("&Velocity Diagram   "))
    check_pseudo(session, "with the velocity diagram")
    session.menu(in_pseudo("Vie&w"), in_pseudo("Shots"))
    session.wait_until("the shot table", lambda: any(
        in_pseudo("Outcome") in (n.name or "") for n in atspi.walk(atspi.fresh(session.app))))
    words = plain_words(session)
    expect(not words, f"with the shot table: texts that are not in the pseudo-language: {words}")
    session.save_screen("pseudo")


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
    run_session(args, pseudo, "languages_pseudo", language="qps", scene_name="[Šçéñé]")
