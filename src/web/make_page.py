#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""Assembles the one file of the page: the HTML shell with its style, the layout's fonts
(subset to the characters the program writes, as WOFF2, inlined in a script that adds them),
the core compiled to WebAssembly (emscripten's script, the module inlined) and the page's
script.

Run it with Debian's python3, which has fontTools:
  make_page.py --shell bowshot.html --style page.css --script page.js --core bowshot_core.js
      --out bowshot.html [--fonts-cache DIR]
"""
import argparse
import base64
import io
import os
import sys

# The program's texts are ASCII; the page's own add the close button's cross.
CHARACTERS = ''.join(chr(c) for c in range(0x20, 0x7F)) + '\u00a0\u00d7'

FONTS = [
    # family on the page, weight, Debian's file
    ('Bowshot Bookman', 400, '/usr/share/fonts/opentype/urw-base35/URWBookman-Light.otf'),
    ('Bowshot Bookman', 700, '/usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf'),
    ('Bowshot Sans', 400, '/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf'),
    ('Bowshot Sans', 700, '/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf'),
]


def subset(path):
    from fontTools import subset as fts
    from fontTools.ttLib import TTFont

    options = fts.Options()
    options.flavor = 'woff2'
    options.layout_features = ['kern']
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]  # names and the copyright notice
    options.notdef_outline = True
    options.drop_tables += ['FFTM']  # the font editor's timestamps
    font = TTFont(path)
    subsetter = fts.Subsetter(options=options)
    subsetter.populate(text=CHARACTERS)
    subsetter.subset(font)
    out = io.BytesIO()
    font.flavor = 'woff2'
    font.save(out)
    return out.getvalue()


def font_faces():
    """A script that adds the fonts to the document as faces made from their bytes: such a
    face is ready as soon as it is made, so the page is fitted in its own fonts the first time
    (a face from a style sheet's data URL would load only after the page's script has run)."""
    faces = []
    for family, weight, path in FONTS:
        if not os.path.exists(path):
            print(f'make_page.py: {path} is missing; the page falls back to the system fonts',
                  file=sys.stderr)
            continue
        data = base64.b64encode(subset(path)).decode('ascii')
        faces.append('["%s", "%d", "%s"]' % (family, weight, data))
    return """(function () {
  const faces = [
    %s,
  ];
  for (const [family, weight, data] of faces) {
    const text = atob(data);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    const face = new FontFace(family, bytes, { weight, style: 'normal' });
    if (face.status === 'loaded') document.fonts.add(face);
  }
})();""" % ',\n    '.join(faces)


def main():
    parser = argparse.ArgumentParser()
    for name in ('shell', 'style', 'script', 'core', 'out'):
        parser.add_argument('--' + name, required=True)
    args = parser.parse_args()
    read = lambda p: open(p, encoding='utf-8').read()
    page = read(args.shell)
    core = read(args.core)
    # Nothing of the scripts may end the <script> element early.
    for script in (core, read(args.script)):
        if '</script' in script.lower():
            sys.exit('make_page.py: a script holds "</script"')
    parts = {
        '/*@FONTS@*/': font_faces(),
        '/*@STYLE@*/': read(args.style),
        '/*@CORE@*/': core,
        '/*@PAGE@*/': read(args.script),
    }
    for mark, text in parts.items():
        if mark not in page:
            sys.exit(f'make_page.py: {mark} is not in the shell')
        page = page.replace(mark, text, 1)
    with open(args.out, 'w', encoding='utf-8') as f:
        f.write(page)


if __name__ == '__main__':
    main()
