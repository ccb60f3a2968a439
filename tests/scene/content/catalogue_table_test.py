#!/usr/bin/env python3
"""The catalogue compiler reads what gettext's tools write: wrapped strings, escapes, notes and
flags; it leaves out what the game must show in English, and stops at what it cannot read."""

import importlib.machinery
import os
import sys
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "..", "scene", "content", "catalogue-table.py")
# The compiler's file name has a hyphen, so it is loaded from its path rather than imported.
loader = importlib.machinery.SourceFileLoader("catalogue_table", SCRIPT)
table = types.ModuleType(loader.name)
loader.exec_module(table)

HEADER = 'msgid ""\nmsgstr ""\n"Language: xx\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'


class CatalogueTableTest(unittest.TestCase):
    def read(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".po", encoding="utf-8", delete=False) as f:
            f.write(text)
        self.addCleanup(os.unlink, f.name)
        return table.read_catalogue(f.name)

    def test_reads_entries_as_gettext_writes_them(self):
        entries = self.read(
            HEADER
            + "#. A note for the translator.\n"
            + '#: where it is\nmsgctxt "ad-four-rows-how"\nmsgid ""\n"Four rows in one drop "\n'
            + '"score 800 points."\nmsgstr ""\n"Cuatro filas "\n"dan 800 puntos."\n\n'
            + 'msgctxt "quote"\nmsgid "Say \\"hi\\"\\\\"\nmsgstr "Di \\"hola\\"\\\\"\n'
            + '#, fuzzy, c-format\nmsgctxt "stale"\nmsgid "OLD"\nmsgstr "VIEJO"\n\n'
            + 'msgctxt "untranslated"\nmsgid "NEW"\nmsgstr ""\n'
        )
        self.assertEqual(
            table.translated(entries),
            [
                ("ad-four-rows-how", "Four rows in one drop score 800 points.",
                 "Cuatro filas dan 800 puntos."),
                ("quote", 'Say "hi"\\', 'Di "hola"\\'),
            ],
        )
        self.assertEqual([e[0] for e in entries], ["ad-four-rows-how", "quote", "stale",
                                                    "untranslated"])

    def test_stops_at_what_it_cannot_read(self):
        cases = {
            "no identifier": 'msgid "NEXT"\nmsgstr "SIGUIENTE"\n',
            "twice": 'msgctxt "a"\nmsgid "A"\nmsgstr "1"\n\nmsgctxt "a"\nmsgid "A"\nmsgstr "2"\n',
            "plural forms": 'msgctxt "a"\nmsgid "A"\nmsgid_plural "As"\nmsgstr[0] "1"\n',
            "bad escape": 'msgctxt "a"\nmsgid "A"\nmsgstr "\\q"\n',
            "no translation": 'msgctxt "a"\nmsgid "A"\n\nmsgctxt "b"\nmsgid "B"\nmsgstr "2"\n',
        }
        for name, body in cases.items():
            with self.subTest(name), self.assertRaises(table.CatalogueError):
                self.read(HEADER + body)

    def test_writes_a_table_the_compiler_reads_as_the_texts(self):
        with tempfile.TemporaryDirectory() as folder:
            pot = os.path.join(folder, "stackfall.pot")
            po = os.path.join(folder, "pt_BR.po")
            with open(pot, "w", encoding="utf-8") as f:
                f.write(HEADER + 'msgctxt "a"\nmsgid "A \\"{0}\\""\nmsgstr ""\n')
            with open(po, "w", encoding="utf-8") as f:
                f.write(HEADER + 'msgctxt "a"\nmsgid "A \\"{0}\\""\nmsgstr "Ã \\"{0}\\""\n')
            out = os.path.join(folder, "Table.cpp")
            self.assertEqual(table.main([out, pot, po]), 0)
            with open(out, encoding="utf-8") as f:
                cpp = f.read()
        self.assertIn('{"a", "A \\"{0}\\"", "Ã \\"{0}\\""}', cpp)
        self.assertIn('{"pt_BR", {Entries0, 1}}', cpp)


if __name__ == "__main__":
    unittest.main()
