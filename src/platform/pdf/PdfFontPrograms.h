#pragma once

// The characters of the glyphs of a font program embedded in a PDF (TrueType, or OpenType), for
// the texts of a composite font that come without a ToUnicode map: such a text is a run of glyph
// ids, and the font's own character map, read backwards, says which character each glyph draws.
// Shared by the sources of PdfPages only.
//
// The map read backwards: where several characters share a glyph, the glyph stands for the
// lowest of them outside the private use areas (the space rather than the no-break space); a
// control character, a surrogate or a non-character is never the character of a glyph, nor is
// anything the .notdef glyph (0) draws. The Unicode subtables of the map serve first; a glyph
// that none of them names takes its character from a Mac Roman subtable. A symbol subtable
// (Windows platform, encoding 0) names no characters, and its glyphs stay without one.
//
// A damaged or hostile program gives fewer characters or none, never a crash or a long wait: the
// program is loaded by the font engine (QRawFont) and refused when it is no font; every offset of
// the character map is checked against its length, and at most MaxCharacterMapPairs pairs of a
// character and a glyph are read from it.

#include <QByteArray>

#include <unordered_map>

namespace vk {

// Glyph id to character.
using GlyphCharacters = std::unordered_map<unsigned, char32_t>;

constexpr long MaxCharacterMapPairs = 1L << 21;

// The characters of the glyphs of the program; empty when it cannot be loaded or has no
// character map that names characters.
GlyphCharacters ReadGlyphCharacters(const QByteArray& program);

} // namespace vk
