#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The version is written once, in project(VERSION) with the release's date beside it
(BOWSHOT_RELEASE_DATE); everything else agrees with it: the newest release in CHANGELOG.md (its
"## VERSION — DATE" heading) and in the metainfo, the newest entry of debian/changelog (VERSION-N,
or a snapshot VERSION+...), the manual page's header, and the program's --version, which is
VERSION, or VERSION+gitYYYYMMDD.HASH built from a commit after the release."""

import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

problems = []


def expect(condition, message):
    if not condition:
        problems.append(message)


def read(*path):
    with open(os.path.join(*path), encoding="utf-8") as text:
        return text.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--version", required=True, help="project(VERSION)")
    parser.add_argument("--full-version", required=True, help="what the program says")
    parser.add_argument("--release-date", required=True)
    parser.add_argument("--man", required=True, help="the manual page as built")
    parser.add_argument("--bowshot", required=True)
    args = parser.parse_args()
    version, date = args.version, args.release_date

    heading = re.search(r"^## (\d[^ ]*) \S (\d{4}-\d\d-\d\d)$", read(args.source, "CHANGELOG.md"),
                        re.M)
    expect(heading and heading.groups() == (version, date),
           f"CHANGELOG.md's newest release is {heading and heading.groups()}, not {version} {date}")

    metainfo = ET.parse(os.path.join(args.source, "data", "io.github.bowshot.metainfo.xml"))
    release = metainfo.find("releases/release")
    said = release is not None and (release.get("version"), release.get("date"))
    expect(said == (version, date), f"the metainfo's newest release is {said}, not {version} {date}")

    first = read(args.source, "debian", "changelog").splitlines()[0]
    entry = re.match(r"bowshot \(([^)-]+)-[^)]+\)", first)
    upstream = entry and entry.group(1)
    expect(upstream == version or (upstream or "").startswith(version + "+"),
           f"debian/changelog's newest entry is {first!r}, not {version}-N")

    header = re.search(r'^\.TH BOWSHOT 1 "([^"]*)" "bowshot ([^"]*)"', read(args.man), re.M)
    expect(header and header.groups() == (date, args.full_version),
           f"the manual page's header says {header and header.groups()}")

    expect(re.fullmatch(re.escape(version) + r"(\+git\d{8}\.[0-9a-f]{7,})?", args.full_version),
           f"the program's version {args.full_version} is not {version} nor a snapshot of it")
    answer = subprocess.run([args.bowshot, "--version"], capture_output=True, text=True,
                            timeout=30).stdout
    expect(answer == f"bowshot {args.full_version}\n", f"bowshot --version says {answer!r}")

    if problems:
        sys.exit("\n".join(problems))
    print(f"version {args.full_version} ({version} of {date}) everywhere")


if __name__ == "__main__":
    main()
