#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""Assembles the one file of the page: the HTML shell with its style, the layout's fonts
(subset to the characters the program writes in any of its languages, as WOFF2, inlined in a
script that adds them), the core compiled to WebAssembly (emscripten's script, the module
inlined) and the page's script, whose parts (one file for each of its jobs) are put in one
closure in the order they are given.

Run it with Debian's python3, which has fontTools:
  make_page.py --shell bowshot.html --style page.css --script common.js --script fonts.js ...
      --core bowshot_core.js --catalogues po/ --out bowshot.html
"""
import argparse
import base64
import glob
import io
import os
import re
import sys
import unicodedata
import zlib

# The program's own texts are ASCII; the page's add a no-break space and the close button's
# cross. The translations add their letters (characters()).
PAGE_CHARACTERS = ''.join(chr(c) for c in range(0x20, 0x7F)) + '\u00a0\u00d7'

FONTS = [
    # family on the page, weight, Debian's file, the font's number in a collection
    ('Bowshot Bookman', 400, '/usr/share/fonts/opentype/urw-base35/URWBookman-Light.otf', 0),
    ('Bowshot Bookman', 700, '/usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf', 0),
    ('Bowshot Sans', 400, '/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf', 0),
    ('Bowshot Sans', 700, '/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf', 0),
    # The letters the layout's fonts lack, for the Arabic and Chinese translations: Noto's
    # (fonts-noto-core, fonts-noto-cjk); of the CJK collection, its Simplified Chinese face.
    ('Bowshot Arabic', 400, '/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf', 0),
    ('Bowshot Arabic', 700, '/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf', 0),
    # One weight of the Chinese face: the browser makes its bold from it, and a second weight
    # would add 170 kB to the page.
    ('Bowshot CJK', 400, '/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc', 2),
]
# The faces that stand behind the layout's: they hold only what the layout's faces lack.
FALLBACKS = ('Bowshot Arabic', 'Bowshot CJK')


def layout_characters():
    """The characters the layout's own faces (the first of FONTS, not the fallbacks) draw."""
    from fontTools.ttLib import TTFont
    drawn = set()
    for family, _, path, number in FONTS:
        if family not in FALLBACKS and os.path.exists(path):
            drawn.update(chr(c) for c in TTFont(path, fontNumber=number).getBestCmap())
    return drawn


# A gettext file's line: a keyword and its first string, or a string that continues it.
PO_KEYWORD = re.compile(r'(msgctxt|msgid|msgid_plural|msgstr|msgstr\[\d+\])\s+(".*")$')
PO_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"$')
# The escapes msgfmt reads (it refuses \' and \?, and so does this).
PO_ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', 'a': '\a', 'b': '\b', 'f': '\f', 'v': '\v',
              '"': '"', '\\': '\\'}
PO_ESCAPE = re.compile(r'\\(?:([0-7]{1,3})|x([0-9A-Fa-f]+)|(.))')


class CatalogueError(Exception):
    pass


def po_unescape(text, where):
    def one(match):
        octal, hexa, char = match.groups()
        if octal:
            return chr(int(octal, 8))
        if hexa:
            return chr(int(hexa, 16))
        if char not in PO_ESCAPES:
            raise CatalogueError(f'{where}: unknown escape \\{char}')
        return PO_ESCAPES[char]
    return PO_ESCAPE.sub(one, text)


def catalogue_texts(path):
    """The texts of a gettext file the program may show: each entry's msgid, msgid_plural and
    msgstr (every plural form), its continued strings joined and its escapes read. Comments
    (and so the obsolete entries, #~) are left out, and so is the header entry's msgstr, which
    describes the file. A line that is none of these stops the build with its place."""
    entries = []  # each a dict: keyword -> text
    entry, keyword = None, None
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            where = f'{path}:{number}'
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            found = PO_KEYWORD.match(line)
            if found:
                keyword, string = found.group(1), found.group(2)
                # msgctxt or msgid after a translation begins the next entry.
                if (entry is None or keyword in entry
                        or (keyword in ('msgctxt', 'msgid')
                            and any(k.startswith('msgstr') for k in entry))):
                    entry = {}
                    entries.append(entry)
                entry[keyword] = ''
            elif line.startswith('"') and keyword is not None:
                string = line
            else:
                raise CatalogueError(f'{where}: not a line of a gettext file: {line}')
            text = PO_STRING.match(string)
            if not text:
                raise CatalogueError(f'{where}: not a quoted string: {string}')
            entry[keyword] += po_unescape(text.group(1), where)
    texts = []
    for entry in entries:
        header = entry.get('msgid') == '' and 'msgctxt' not in entry
        for keyword, text in entry.items():
            if keyword == 'msgctxt' or (header and keyword.startswith('msgstr')):
                continue
            texts.append(text)
    return texts


def catalogue_files(folder):
    """The translations (*.po) and the template (*.pot) in the folder, in name order."""
    return sorted(glob.glob(os.path.join(folder, '*.po')) +
                  glob.glob(os.path.join(folder, '*.pot')))


def characters(folder):
    """The characters the page's fonts hold: the page's own and every one the catalogues
    write, sorted so the same catalogues make the same page. A character a font lacks is not
    in its subset; the device's fonts stand in for it."""
    found = set(PAGE_CHARACTERS)
    if folder is not None:
        for path in catalogue_files(folder):
            for text in catalogue_texts(path):
                found.update(text)
    return ''.join(sorted(found))


def subset(path, number, text, shaping=False):
    from fontTools import subset as fts
    from fontTools.ttLib import TTFont

    options = fts.Options()
    options.flavor = 'woff2'
    # The Latin faces need only their kerning; Arabic letters are joined by the face's own
    # shaping (initial, medial, final forms, ligatures), which the Arabic face keeps whole.
    options.layout_features = ['*'] if shaping else ['kern']
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]  # names and the copyright notice
    options.notdef_outline = True
    options.drop_tables += ['FFTM']  # the font editor's timestamps
    # The source's own date, not the build's: the same fonts make the same page.
    font = TTFont(path, recalcTimestamp=False, fontNumber=number)
    subsetter = fts.Subsetter(options=options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    out = io.BytesIO()
    font.flavor = 'woff2'
    font.save(out)
    return out.getvalue()


def code_pages(letters):
    """A regular expression's character class of the blocks of 256 code points that hold the
    letters: short, and it says whether a text needs the faces made for them."""
    # Marks of direction and spaces, which a text of any script may hold, say nothing.
    pages = sorted({ord(c) >> 8 for c in letters
                    if unicodedata.category(c) not in ('Cf', 'Zs', 'Zl', 'Zp', 'Cc')})
    ranges = []
    for page in pages:
        if ranges and ranges[-1][1] == page - 1:
            ranges[-1][1] = page
        else:
            ranges.append([page, page])
    def point(c):
        return '\\u{%x}' % c
    return '[' + ''.join(point(lo << 8) + '-' + point((hi << 8) | 0xff) for lo, hi in ranges) + ']'


def font_faces(text):
    """A script that adds the fonts to the document as faces made from their bytes: such a
    face is ready as soon as it is made, so the page is fitted in its own fonts the first time
    (a face from a style sheet's data URL would load only after the page's script has run).
    The faces of the letters the layout's own faces lack (Arabic, Chinese) are made only when
    the page asks with the event bowshot-fonts, whose detail is the text of its built form,
    and that text has such letters: a page in another language does not decode them."""
    faces = {False: [], True: []}
    lacking = ''.join(c for c in text if c not in layout_characters())
    needed = {}  # the fallback's family -> the letters of lacking it draws
    for family, weight, path, number in FONTS:
        if not os.path.exists(path):
            print(f'make_page.py: {path} is missing; the page falls back to the system fonts',
                  file=sys.stderr)
            continue
        fallback = family in FALLBACKS
        letters = lacking if fallback else text
        if not letters:
            continue  # no translation needs the face
        data = base64.b64encode(subset(path, number, letters, family == 'Bowshot Arabic')).decode('ascii')
        faces[fallback].append('["%s", "%d", "%s"]' % (family, weight, data))
        if fallback:
            from fontTools.ttLib import TTFont
            drawn = TTFont(path, fontNumber=number).getBestCmap()
            needed[family] = ''.join(c for c in letters if ord(c) in drawn)
    return """(function () {
  const add = (faces) => {
    for (const [family, weight, data] of faces) {
      let bytes;
      if (Uint8Array.fromBase64) {
        bytes = Uint8Array.fromBase64(data);
      } else {
        const text = atob(data);
        bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      }
      const face = new FontFace(family, bytes, { weight, style: 'normal' });
      if (face.status === 'loaded') document.fonts.add(face);
    }
  };
  add([%s
  ]);
  const fallbacks = [%s
  ];
  // The letters each of them is for, by the blocks of code points they stand in.
  const lacking = {%s
  };
  document.addEventListener('bowshot-fonts', (event) => {
    for (const [family, letters] of Object.entries(lacking)) {
      if (!letters.test(event.detail)) continue;
      add(fallbacks.filter((face) => face[0] === family));
      delete lacking[family];
    }
  });
})();""" % (''.join('\n    %s,' % f for f in faces[False]),
             ''.join('\n    %s,' % f for f in faces[True]),
             ''.join("\n    '%s': /%s/u," % (family, code_pages(letters))
                     for family, letters in needed.items() if letters))


def native_base64(core):
    """The module with its WebAssembly decoded by the browser's own base64 reader where it has
    one (Uint8Array.fromBase64): the module's reader goes through a string a byte at a time,
    5 to 8 ms of every start for its 700 kB. A module without that reader is left as it is."""
    head = 'function intArrayFromBase64(s){'
    if core.count(head) != 1:
        print('make_page.py: the module decodes its WebAssembly in its own way; left alone',
              file=sys.stderr)
        return core
    return core.replace(head, head + 'if(Uint8Array.fromBase64)return Uint8Array.fromBase64(s);')


def page_script(parts):
    """The page's script: its parts, in the order given, in one closure, so that they share its
    names and nothing of them reaches the document's global names."""
    return ("// The page: builds the form from the core's control table, fits it to the window, wires\n"
            "// every event of its elements to the core's commands and carries out what the core's\n"
            "// view asks of the elements. It holds no rules of its own.\n"
            "'use strict';\n\n(function () {\n" + '\n'.join(parts) + '})();\n')


def guides(pairs):
    """Each guide as HTML, compressed, for Help > Guide. Its pictures show the
    desktop's window and would make the one file far larger: the page leaves them out."""
    import markdown  # Debian's python3-markdown
    picture = re.compile(r'^\s*!\[[^\]]*\]\([^)]*\)\s*$', re.M)
    out = []
    for pair in pairs:
        language, _, path = pair.partition('=')
        if not re.fullmatch(r'[a-z]{2,3}(_[A-Z]{2})?', language):
            sys.exit(f'make_page.py: {language!r} is not a language code')
        with open(path, encoding='utf-8') as f:
            source = picture.sub('', f.read())
        html = markdown.markdown(source, extensions=['tables', 'fenced_code'])
        if '</script' in html.lower() or '<script' in html.lower():
            sys.exit(f'make_page.py: {path} holds markup the page does not take')
        # Compressed (zlib's format, which the browser's DecompressionStream reads as
        # 'deflate'), in base64, as the text of a script the browser does not run: made into
        # elements only when the guide is opened. Nine guides as elements, or as text, would
        # be read at every start.
        data = base64.b64encode(zlib.compress(html.encode('utf-8'), 9)).decode('ascii')
        out.append(f'<script type="application/octet-stream" class="guide" lang="{language}">{data}</script>')
    return '\n'.join(out)


def main():
    parser = argparse.ArgumentParser()
    for name in ('shell', 'style', 'core', 'out'):
        parser.add_argument('--' + name, required=True)
    parser.add_argument('--script', action='append', required=True,
                        help="a part of the page's script; given once for each, in order")
    parser.add_argument('--catalogues', metavar='DIR',
                        help="the translations' folder (po/), whose letters the fonts hold")
    parser.add_argument('--guide', action='append', default=[], metavar='LANG=FILE',
                        help="the guide in a language, Markdown; given once for each")
    args = parser.parse_args()
    try:
        text = characters(args.catalogues)
    except (CatalogueError, OSError, UnicodeDecodeError) as error:
        sys.exit(f'make_page.py: {error}')
    read = lambda p: open(p, encoding='utf-8').read()
    page = read(args.shell)
    core = read(args.core)
    scripts = [read(p) for p in args.script]
    # Nothing of the scripts may end the <script> element early.
    for script in [core] + scripts:
        if '</script' in script.lower():
            sys.exit('make_page.py: a script holds "</script"')
    core = native_base64(core)
    parts = {
        '/*@FONTS@*/': font_faces(text),
        '/*@STYLE@*/': read(args.style),
        '/*@CORE@*/': core,
        '/*@PAGE@*/': page_script(scripts),
        '<!--@GUIDES@-->': guides(args.guide),
    }
    for mark, text in parts.items():
        if mark not in page:
            sys.exit(f'make_page.py: {mark} is not in the shell')
        page = page.replace(mark, text, 1)
    with open(args.out, 'w', encoding='utf-8') as f:
        f.write(page)


if __name__ == '__main__':
    main()
