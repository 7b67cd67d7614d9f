#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The program that is installed has no pseudo-language: `bowshot --lang qps --help` says what
`--lang en --help` says, and its list of languages leaves qps out. The tests' build of the same
program (bowshot_pseudo) does speak it, so that the comparison is known to see a difference."""

import argparse
import os
import subprocess
import sys


def help_text(program, language):
    done = subprocess.run([program, "--lang", language, "--help"], capture_output=True,
                          text=True, timeout=30, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if done.returncode != 0:
        sys.exit(f"{program} --lang {language} --help failed:\n{done.stdout}{done.stderr}")
    return done.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bowshot", required=True, help="the program that is installed")
    parser.add_argument("--pseudo", required=True, help="the tests' build of it")
    args = parser.parse_args()
    english = help_text(args.bowshot, "en")
    if help_text(args.bowshot, "qps") != english:
        sys.exit("bowshot --lang qps does not speak English: the pseudo-language is built in")
    if "qps" in english:
        sys.exit(f"bowshot lists the pseudo-language among its languages:\n{english}")
    if help_text(args.pseudo, "qps") == english:
        sys.exit("the tests' build speaks English for --lang qps: the comparison sees nothing")
    print("bowshot --lang qps speaks English; the tests' build speaks the pseudo-language")


if __name__ == "__main__":
    main()
