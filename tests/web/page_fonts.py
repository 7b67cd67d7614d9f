#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The page's fonts against the translations: every character a catalogue's texts write that
the source font has (Debian's file, the one make_page.py subsets) must be in the cmap of the
same face embedded in the built page, else the device's fonts would stand in for it; and every
character written must be drawn by one of the page's faces. The
catalogues are read as msgfmt compiles them, not by make_page.py's own reader, so a
fault in that reader shows here.

Run it with Debian's python3, which has fontTools:
  page_fonts.py PAGE PO_DIR [--msgfmt PATH]
"""
import argparse
import base64
import glob
import io
import os
import re
import struct
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../src/web'))
import make_page  # noqa: E402  (the faces' families, weights and source files)

FACE = re.compile(r'\["([^"]+)", "(\d+)", "([A-Za-z0-9+/=]+)"\]')


def msgfmt_texts(path, msgfmt='msgfmt'):
    """Each msgid, msgid_plural and msgstr (every plural form) of a translated entry, as msgfmt
    compiles them: no header, no context, no comments, no obsolete entries."""
    with tempfile.TemporaryDirectory() as folder:
        mo = os.path.join(folder, 'catalogue.mo')
        subprocess.run([msgfmt, '-o', mo, path], check=True)
        with open(mo, 'rb') as f:
            data = f.read()
    # A compiled catalogue: a count, then two tables of (length, offset), the originals'
    # (context EOT msgid NUL msgid_plural) and the translations' (msgstr[0] NUL msgstr[1] ...).
    order = '<' if struct.unpack('<I', data[:4])[0] == 0x950412de else '>'
    count, originals, translations = struct.unpack(order + 'III', data[8:20])

    def strings(table):
        for i in range(count):
            length, offset = struct.unpack(order + 'II', data[table + 8 * i:table + 8 * i + 8])
            yield data[offset:offset + length].decode('utf-8')

    texts = []
    for original, translation in zip(strings(originals), strings(translations)):
        if original == '':
            continue  # the header
        texts += original.split('\x04')[-1].split('\0') + translation.split('\0')
    return texts


def faces(page):
    with open(page, encoding='utf-8') as f:
        text = f.read()
    return {(family, int(weight)): TTFont(io.BytesIO(base64.b64decode(data)))
            for family, weight, data in FACE.findall(text)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('catalogues')
    parser.add_argument('--msgfmt', default='msgfmt')
    args = parser.parse_args()

    files = sorted(glob.glob(os.path.join(args.catalogues, '*.po')))
    if not files:
        sys.exit(f'no catalogue in {args.catalogues}')
    written = set()
    for path in files:
        written.update(''.join(msgfmt_texts(path, args.msgfmt)))
    embedded = faces(args.page)
    failures = []
    for family, weight, source, number in make_page.FONTS:
        if not os.path.exists(source):
            print(f'{source} is missing: the page has no face for it, nothing to check')
            continue
        have = TTFont(source, fontNumber=number).getBestCmap()
        # A fallback face holds only what the layout's faces lack, and is left out when no
        # translation needs it.
        lacking = written - make_page.layout_characters() if family in make_page.FALLBACKS \
            else written
        wanted = sorted(c for c in lacking if ord(c) in have)
        face = embedded.get((family, weight))
        if face is None:
            if wanted:
                failures.append(f'{family} {weight}: not in the page')
            continue
        kept = face.getBestCmap() or {}
        missing = [c for c in wanted if ord(c) not in kept]
        print(f'{family} {weight}: {len(wanted)} of the catalogues\' {len(written)} characters '
              f'in {os.path.basename(source)}, {len(missing)} missing from the page')
        if missing:
            failures.append(f'{family} {weight} lacks ' +
                            ' '.join(f'U+{ord(c):04X} {c!r}' for c in missing))
    # Every character a catalogue writes has a face of the page that draws it: the layout's
    # families first, then the Arabic and Chinese ones behind them. Blanks and line breaks
    # need none.
    drawn = set()
    for face in embedded.values():
        drawn.update(face.getBestCmap() or {})
    nowhere = sorted(c for c in written if not c.isspace() and ord(c) not in drawn)
    print(f'{len(written)} characters written, {len(nowhere)} in no face of the page')
    if nowhere:
        failures.append('no face of the page draws ' +
                        ' '.join(f'U+{ord(c):04X} {c!r}' for c in nowhere[:40]))
    for failure in failures:
        print('FAIL: ' + failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
