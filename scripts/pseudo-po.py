#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""Writes the pseudo-language of the tests from po/bowshot.pot: every letter accented, every
text 40 % longer (filled with tildes inside brackets), placeholders, keys and line breaks kept,
a comma for the decimal sign (in the numbers written into the texts too).  Usage: pseudo-po.py TEMPLATE OUTPUT"""
import math
import re
import sys

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçđéƒĝĥíĵķĺḿñóƥɋŕšťúṽŵẋýžÁƁÇĐÉƑĜĤÍĴĶĹḾÑÓƤɊŔŠŤÚṼŴẊÝŽ"))
KEPT = re.compile(r"(\{[1-9]\}|\\n|\\\")")


def pseudo(text):
    if text == ".":
        return ","
    if not text:
        return text
    # Numbers written into a text take the pseudo-language's decimal comma too.
    text = re.sub(r"(\d)\.(\d)", r"\1,\2", text)
    parts = KEPT.split(text)
    out = "".join(p if KEPT.fullmatch(p) else "".join(ACCENTED.get(c, c) for c in p)
                  for p in parts)
    visible = len(KEPT.sub("", text))
    extra = max(2, math.ceil(visible * 0.4))
    # The brackets count toward the extra length; a line-break stays at the end.
    tail = "\\n" if out.endswith("\\n") else ""
    body = out[: len(out) - len(tail)]
    lead = len(body) - len(body.lstrip(" "))
    trail = len(body) - len(body.rstrip(" "))
    core = body.strip(" ")
    filled = "[" + core + "~" * max(0, extra - 2) + "]"
    return " " * lead + filled + " " * trail + tail


def main():
    template, output = sys.argv[1], sys.argv[2]
    entries = open(template, encoding="utf-8").read().split("\n\n")
    result = []
    for entry in entries:
        lines = [l for l in entry.splitlines() if l.strip()]
        if not lines:
            continue
        if any(l.startswith('msgid ""') for l in lines) and not any(
                l.startswith("msgctxt") for l in lines) and entry is entries[0]:
            result.append('msgid ""\nmsgstr ""\n'
                          '"Project-Id-Version: bowshot\\n"\n'
                          '"PO-Revision-Date: 2026-01-01 00:00+0000\\n"\n'
                          '"Last-Translator: none\\n"\n'
                          '"Language-Team: none\\n"\n'
                          '"Language: qps\\n"\n'
                          '"MIME-Version: 1.0\\n"\n'
                          '"Content-Type: text/plain; charset=UTF-8\\n"\n'
                          '"Content-Transfer-Encoding: 8bit\\n"\n')
            continue
        keep, msgid, in_id = [], [], False
        for l in lines:
            if l.startswith("msgid "):
                in_id = True
                msgid.append(l[6:])
                keep.append(l)
            elif l.startswith("msgstr"):
                in_id = False
            elif in_id and l.startswith('"'):
                msgid.append(l)
                keep.append(l)
            elif not l.startswith("#,"):
                keep.append(l)
        text = "".join(s[1:-1] for s in msgid)
        result.append("\n".join(keep) + '\nmsgstr "' + pseudo(text) + '"\n')
    open(output, "w", encoding="utf-8").write("\n".join(result))


if __name__ == "__main__":
    main()
