#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""make_page.py's reader of the gettext files, whose letters the page's fonts hold: on a
catalogue with every form a translator may write, it finds the texts msgfmt compiles, no
more and no fewer; a folder's new language brings its letters; a broken line stops the build.
MSGFMT in the environment names msgfmt."""
import os
import sys
import tempfile
import textwrap
import unittest

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../../src/web'))
sys.path.insert(0, here)
import make_page  # noqa: E402
from page_fonts import msgfmt_texts  # noqa: E402

MSGFMT = os.environ.get('MSGFMT', 'msgfmt')

# Letters that only a comment, the header, a context or an obsolete entry writes: none of them
# is shown, so none belongs in the fonts.
UNSHOWN = 'ΩΨÞçψЖ'
CATALOGUE = textwrap.dedent(r'''
    # Translator's comment Ω
    #. Extracted comment Ψ
    #: src/scene/Texts.cpp:12
    msgid ""
    msgstr ""
    "Project-Id-Version: bowshot\n"
    "Last-Translator: Þóra\n"
    "Content-Type: text/plain; charset=UTF-8\n"
    "Plural-Forms: nplurals=2; plural=(n != 1);\n"

    msgctxt "label.ç"
    msgid "Angle "
    msgstr "Winkel °"

    #| msgid "Old ψ"
    msgid ""
    "Two lines,\n"
    "joined"
    msgstr ""
    "Zwei „Zeilen“,\n"
    "verbunden"

    msgid "Say \"hi\"\tand back\\slash"
    msgstr "«\"salut\"»\t\\ é"

    msgid "Octal \101, hex \x42, bell \a"
    msgstr "Oktal \101, hex \x42, Glocke \a"

    msgid "One shot"
    msgid_plural "Shots … in all"
    msgstr[0] "Ein Schuss ß"
    msgstr[1] ""
    "Schüsse "
    "insgesamt"

    #~ msgid "Obsolete Ж"
    #~ msgstr "Veraltet Ж"
''')


def write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
    return path


class CatalogueCharacters(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def test_texts_are_those_msgfmt_compiles(self):
        path = write(self.folder.name, 'de.po', CATALOGUE)
        texts = [t for t in make_page.catalogue_texts(path) if t]
        self.assertEqual(sorted(texts), sorted(t for t in msgfmt_texts(path, MSGFMT) if t))
        self.assertFalse(set(UNSHOWN) & set(''.join(texts)))

    def test_folder_brings_each_language_and_the_template(self):
        write(self.folder.name, 'de.po', CATALOGUE)
        write(self.folder.name, 'el.po', 'msgid "Angle "\nmsgstr "Γωνία "\n')
        write(self.folder.name, 'bowshot.pot', 'msgid "Speed → "\nmsgstr ""\n')
        write(self.folder.name, 'LINGUAS', 'de\nel\n# Ж\n')
        found = make_page.characters(self.folder.name)
        self.assertEqual(found, ''.join(sorted(set(found))), 'sorted, each once')
        for wanted in make_page.PAGE_CHARACTERS + 'ßé…“„Γωνί→':
            self.assertIn(wanted, found)
        for unwanted in UNSHOWN:
            self.assertNotIn(unwanted, found)

    def test_broken_lines_stop_with_their_place(self):
        cases = {
            'a keyword without quotes': 'msgid Angle\nmsgstr "Winkel"\n',
            'an unknown escape': 'msgid "Angle"\nmsgstr "Win\\qkel"\n',
            "an escape msgfmt refuses": 'msgid "Angle"\nmsgstr "Win\\?kel"\n',
            'an unclosed string': 'msgid "Angle"\nmsgstr "Winkel\n',
            'a string before any keyword': '"Angle"\nmsgid "Angle"\nmsgstr "Winkel"\n',
            'an unknown keyword': 'msgid "Angle"\nmsgtxt "Winkel"\n',
        }
        for name, text in cases.items():
            with self.subTest(name):
                path = write(self.folder.name, 'broken.po', text)
                with self.assertRaisesRegex(make_page.CatalogueError, r'broken\.po:[12]: '):
                    make_page.catalogue_texts(path)


if __name__ == '__main__':
    unittest.main()
