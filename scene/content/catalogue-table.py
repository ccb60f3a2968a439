#!/usr/bin/env python3
"""Compiles the translation catalogues (gettext .po files) into a C++ table.

Usage: catalogue-table.py OUTPUT.cpp TEMPLATE.pot LANG.po...

Each message is keyed by its context (msgctxt, the text's identifier); msgid is the English
text and msgstr the translation. Entries marked fuzzy and empty translations are left out, so
the game shows the English text for them. The language of a catalogue is its file name
("pt_BR.po" is pt_BR). Only the little of the format the catalogues use is read: comments,
msgctxt, msgid, msgstr and continued strings; anything else is an error with its line.
"""

import os
import re
import sys

KEYWORD = re.compile(r'^(msgctxt|msgid|msgstr)\s+(".*")\s*$')
STRING = re.compile(r'^(".*")\s*$')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


class CatalogueError(Exception):
    pass


def unquote(quoted, where):
    body = quoted[1:-1]
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == "\\":
            if i + 1 >= len(body) or body[i + 1] not in ESCAPES:
                raise CatalogueError(f"{where}: unknown escape in {quoted}")
            out.append(ESCAPES[body[i + 1]])
            i += 2
        elif c == '"':
            raise CatalogueError(f"{where}: unescaped quote in {quoted}")
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_catalogue(path):
    """Every entry of a catalogue as (identifier, English, translation, fuzzy), in file order;
    the header (the entry without an identifier) is left out."""
    entries, seen = [], set()
    current, fuzzy, last = {}, False, None

    def finish(where):
        nonlocal current, fuzzy, last
        if current:
            if "msgid" not in current or "msgstr" not in current:
                raise CatalogueError(f"{where}: an entry needs msgid and msgstr")
            ident = current.get("msgctxt")
            if ident is None and current["msgid"] != "":
                raise CatalogueError(f"{where}: an entry needs msgctxt, its identifier")
            if ident is not None:
                if ident in seen:
                    raise CatalogueError(f"{where}: identifier {ident!r} appears twice")
                seen.add(ident)
                entries.append((ident, current["msgid"], current["msgstr"], fuzzy))
        current, fuzzy, last = {}, False, None

    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        stripped = line.strip()
        if not stripped:
            finish(where)
        elif stripped.startswith("#"):
            if "msgstr" in current:
                finish(where)
            if stripped.startswith("#,"):
                fuzzy = fuzzy or "fuzzy" in [flag.strip() for flag in stripped[2:].split(",")]
        elif m := KEYWORD.match(stripped):
            keyword = m.group(1)
            if "msgstr" in current and keyword != "msgstr":
                finish(where)
            if keyword in current:
                raise CatalogueError(f"{where}: {keyword} twice in one entry")
            current[keyword] = unquote(m.group(2), where)
            last = keyword
        elif m := STRING.match(stripped):
            if last is None:
                raise CatalogueError(f"{where}: a string continues nothing")
            current[last] += unquote(m.group(1), where)
        else:
            raise CatalogueError(f"{where}: not understood: {stripped}")
    finish(f"{path}:{len(lines)}")
    return entries


def translated(entries):
    """The entries the game uses: neither fuzzy nor untranslated."""
    return [(i, e, t) for i, e, t, fuzzy in entries if t and not fuzzy]


def cpp_string(text):
    out = ['"']
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif ord(c) < 0x20:
            raise CatalogueError(f"control character in {text!r}")
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


def table(name, entries):
    rows = "".join(
        f"    {{{cpp_string(i)}, {cpp_string(e)}, {cpp_string(t)}}},\n" for i, e, t in entries
    )
    # An empty array is not allowed, so an empty catalogue keeps one unused row.
    rows = rows or '    {"", "", ""},\n'
    return f"constexpr Catalogue::Entry {name}[] = {{\n{rows}}};\n"


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    output, template, catalogues = argv[0], argv[1], sorted(argv[2:])
    try:
        parts = [table("TemplateEntries", [(i, e, e) for i, e, _, _ in read_catalogue(template)])]
        languages = []
        for index, path in enumerate(catalogues):
            language = os.path.splitext(os.path.basename(path))[0]
            entries = translated(read_catalogue(path))
            parts.append(table(f"Entries{index}", entries))
            count = len(entries)
            languages.append(f"    {{{cpp_string(language)}, {{Entries{index}, {count}}}}},\n")
    except (CatalogueError, OSError, UnicodeDecodeError) as error:
        print(f"catalogue-table: {error}", file=sys.stderr)
        return 1
    text = (
        "// Made by scene/content/catalogue-table.py from the catalogues in po/: edit those.\n"
        '#include "scene/content/Catalogue.h"\n\n'
        "namespace Stackfall::Content {\nnamespace {\n\n"
        + "\n".join(parts)
        + "\nconstexpr Catalogue Languages[] = {\n"
        + ("".join(languages) or '    {"", {}},\n')
        + "};\n\n} // namespace\n\n"
        "std::span<const Catalogue> Catalogue::Translations() {\n"
        f"    return {'Languages' if languages else '{}'};\n}}\n\n"
        "const Catalogue& Catalogue::Template() {\n"
        '    static constexpr Catalogue catalogue{"", TemplateEntries};\n'
        "    return catalogue;\n}\n\n"
        "} // namespace Stackfall::Content\n"
    )
    # Written only when it changes, so that a touched catalogue with the same texts rebuilds
    # nothing.
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    os.makedirs(os.path.dirname(output) or ".", exist_ok=True)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
