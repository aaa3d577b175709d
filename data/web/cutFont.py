"""Cuts a font down to the characters of a text file (fontTools' subsetter, as pyftsubset) and
fails, naming them, if the font lacks any of them: the page would draw nothing in their place.
Hinting, kerning and the other layout features stay, so that the kept letters are drawn as
the whole font draws them.

    cutFont.py FONT CHARACTERS OUTPUT
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main():
    font_file, characters_file, output = sys.argv[1:]
    with open(characters_file, encoding="utf-8") as f:
        characters = sorted(set(f.read()) - {"\n"})
    options = subset.Options()
    options.drop_tables.append("FFTM")  # FontForge's time stamps, which nothing reads
    font = subset.load_font(font_file, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    subset.save_font(font, output, options)
    kept = TTFont(output).getBestCmap()
    missing = [c for c in characters if ord(c) not in kept]
    if missing:
        sys.exit("%s lacks %s" % (font_file, " ".join("%s (U+%04X)" % (c, ord(c)) for c in missing)))


if __name__ == "__main__":
    main()
