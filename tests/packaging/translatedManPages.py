#!/usr/bin/env python3
"""A translated manual page describes what its English page does: the same options in its
synopsis and the same terms in its tagged paragraphs (options, exit statuses, variables,
files), so that a page changed in English alone fails here, naming what the other lacks.
Usage: translatedManPages.py ENGLISH_PAGE TRANSLATED_PAGE"""
import re
import shlex
import sys

ALTERNATING_FROM_BOLD = {".BI", ".BR"}  # every other argument bold, from the first


def bold_words(line):
    """The bold words of a font macro line: '.BR DISPLAY ", " WAYLAND_DISPLAY' gives both names."""
    macro, _, rest = line.partition(" ")
    if macro != ".B" and macro not in ALTERNATING_FROM_BOLD:
        return []
    arguments = shlex.split(rest.replace("\\", "\\\\"))
    bold = arguments[0::2] if macro in ALTERNATING_FROM_BOLD else arguments
    return [word.replace("\\-", "-") for argument in bold for word in argument.split() if word.strip(",.()")]


def terms(path):
    """The options named in the synopsis, and the bold words of every paragraph tag."""
    lines = open(path, encoding="utf-8").read().splitlines()
    found = set()
    for number, line in enumerate(lines):
        if line.startswith(".TP") and number + 1 < len(lines):
            found.update(bold_words(lines[number + 1]))
    headings = [number for number, line in enumerate(lines) if line.startswith(".SH")]
    synopsis = lines[headings[1] + 1:headings[2]]  # after the name
    found.update(option.replace("\\-", "-") for option in re.findall(r"\\-\\-[a-z]+", "\n".join(synopsis)))
    return found


english, translated = terms(sys.argv[1]), terms(sys.argv[2])
missing, extra = sorted(english - translated), sorted(translated - english)
for word in missing:
    print(f"{sys.argv[2]} lacks {word}, which {sys.argv[1]} describes")
for word in extra:
    print(f"{sys.argv[2]} describes {word}, which {sys.argv[1]} does not")
sys.exit(1 if missing or extra else 0)
