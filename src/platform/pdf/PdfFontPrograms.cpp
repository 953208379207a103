// Reading a font program's character map backwards (PdfFontPrograms.h). The subtables read are
// those that fonts put in PDF files carry: formats 4 and 12 (Unicode, of the BMP and beyond), 6
// and 0 (short arrays, Unicode or Mac Roman).

#include "platform/pdf/PdfFontPrograms.h"

#include <QRawFont>
#include <QStringDecoder>

#include <cstdint>
#include <functional>

namespace vk {

namespace {

// The bytes of a table, read big-endian; every read outside them answers 0.
class TableBytes {
public:
    explicit TableBytes(const QByteArray& bytes)
        : mBytes(bytes)
    {
    }
    long size() const { return static_cast<long>(mBytes.size()); }
    bool has(long offset, long length) const
    {
        return offset >= 0 && length >= 0 && offset + length <= size();
    }
    unsigned u8(long offset) const
    {
        return has(offset, 1) ? static_cast<unsigned char>(mBytes[static_cast<qsizetype>(offset)]) : 0;
    }
    // Each byte is checked by itself: a read across the end keeps the byte that exists, so a last
    // byte 0x12 gives 0x1200.
    unsigned u16(long offset) const { return (u8(offset) << 8) | u8(offset + 1); }
    uint32_t u32(long offset) const { return (static_cast<uint32_t>(u16(offset)) << 16) | u16(offset + 2); }

private:
    // A reference, not a copy, so the byte array must outlive the reader.
    const QByteArray& mBytes;
};

bool privateUse(char32_t c)
{
    return (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
}

// A character that a glyph of a text may stand for.
bool nameable(char32_t c)
{
    // The mask finds the last two code points of every plane: 0x1FFFF & 0xFFFE is 0xFFFE.
    return c >= 0x20 && !(c >= 0x7F && c <= 0x9F) && !(c >= 0xD800 && c <= 0xDFFF)
        && !(c >= 0xFDD0 && c <= 0xFDEF) && (c & 0xFFFE) != 0xFFFE && c <= 0x10FFFF;
}

// Collects the pairs of the subtables, keeping for each glyph the character the header promises.
class Collector {
public:
    explicit Collector(GlyphCharacters& out)
        : mOut(out)
    {
    }
    // False once the bound of pairs is reached: the reading stops.
    bool add(char32_t c, unsigned glyph)
    {
        // Pairs are counted before they are filtered, so a map full of useless ones still reaches
        // the bound. Once passed, it stays passed, and any later subtable stops at its first pair.
        if (++mPairs > MaxCharacterMapPairs)
            return false;
        if (glyph == 0 || glyph > 0xFFFF || !nameable(c))
            return true;
        auto found = mOut.find(glyph);
        if (found == mOut.end())
            mOut.emplace(glyph, c);
        else if (!mFallback && better(c, found->second))
            found->second = c;
        return true;
    }
    // From now on a pair only names a glyph that has no character yet.
    void fallback() { mFallback = true; }

private:
    static bool better(char32_t c, char32_t than)
    {
        // A character outside private use wins whatever its value: U+1F600 replaces U+E001
        // although it is higher.
        if (privateUse(c) != privateUse(than))
            return privateUse(than);
        return c < than;
    }

    GlyphCharacters& mOut;
    long mPairs = 0;
    bool mFallback = false;
};

using Pairs = std::function<bool(char32_t, unsigned)>;

void format0(const TableBytes& t, long at, const Pairs& pair)
{
    for (unsigned code = 0; code < 256 && t.has(at + 6 + code, 1); ++code) {
        if (!pair(code, t.u8(at + 6 + code)))
            return;
    }
}

void format4(const TableBytes& t, long at, const Pairs& pair)
{
    const long segments = t.u16(at + 6) / 2;
    const long ends = at + 14;
    const long starts = ends + 2 * segments + 2;
    const long deltas = starts + 2 * segments;
    const long rangeOffsets = deltas + 2 * segments;
    // The header, the two-byte gap after the ends and the four arrays fill 16 + 8 * segments
    // bytes. With 2 segments the arrays start at 14, 20, 24 and 28 and finish at 32. Past this
    // test only the glyph ids reached through a range offset need their own check.
    if (!t.has(at, 16 + 8 * segments))
        return;
    for (long s = 0; s < segments; ++s) {
        const unsigned first = t.u16(starts + 2 * s);
        const unsigned last = t.u16(ends + 2 * s);
        const unsigned delta = t.u16(deltas + 2 * s);
        const long rangeAt = rangeOffsets + 2 * s;
        const unsigned range = t.u16(rangeAt);
        for (unsigned c = first; c <= last && c != 0xFFFF; ++c) {
            unsigned glyph = 0;
            if (range == 0) {
                // The sum wraps at 16 bits, which lets a delta count downwards: code 0x41 with
                // delta 0xFFC2 gives glyph 3.
                glyph = (c + delta) & 0xFFFF;
            } else {
                // The offset counts from its own place in the array, then two bytes for each code
                // past the first. Places only grow, so the first one outside the table ends the
                // segment.
                const long place = rangeAt + range + 2 * static_cast<long>(c - first);
                if (!t.has(place, 2))
                    break;
                glyph = t.u16(place);
                if (glyph != 0)
                    glyph = (glyph + delta) & 0xFFFF;
            }
            if (!pair(c, glyph))
                return;
        }
    }
}

void format6(const TableBytes& t, long at, const Pairs& pair)
{
    const unsigned first = t.u16(at + 6);
    const unsigned count = t.u16(at + 8);
    for (unsigned i = 0; i < count && t.has(at + 10 + 2 * i, 2); ++i) {
        if (!pair(first + i, t.u16(at + 10 + 2 * i)))
            return;
    }
}

void format12(const TableBytes& t, long at, const Pairs& pair)
{
    const uint32_t groups = t.u32(at + 12);
    // The stated number of groups is not relied on: `has` ends the loop at the table's end,
    // however large the count.
    for (uint32_t g = 0; g < groups && t.has(at + 16 + 12 * static_cast<long>(g), 12); ++g) {
        const long group = at + 16 + 12 * static_cast<long>(g);
        const uint32_t first = t.u32(group);
        const uint32_t last = t.u32(group + 4);
        const uint32_t glyph = t.u32(group + 8);
        // A group of 0x41 to 0x43 starting at glyph 5 gives 5, 6 and 7. The glyph limit caps a
        // group at 65536 rounds, however wide its range.
        for (uint32_t c = first; c <= last && c <= 0x10FFFF && glyph + (c - first) <= 0xFFFF; ++c) {
            if (!pair(c, glyph + (c - first)))
                return;
        }
    }
}

// Reads one subtable through `pair`; false for a format this reader does not know.
bool subtable(const TableBytes& t, long at, const Pairs& pair)
{
    // An offset outside the table reads as format 0, whose loop then finds no bytes.
    switch (t.u16(at)) {
    case 0:
        format0(t, at, pair);
        return true;
    case 4:
        format4(t, at, pair);
        return true;
    case 6:
        format6(t, at, pair);
        return true;
    case 12:
        format12(t, at, pair);
        return true;
    default:
        return false;
    }
}

GlyphCharacters GlyphCharactersOfCharacterMap(const QByteArray& cmap)
{
    GlyphCharacters out;
    const TableBytes t(cmap);
    const long count = t.u16(2);
    // A directory cut short yields no characters at all, and neither does an empty table, which
    // lacks even the four bytes before the records.
    if (!t.has(4, 8 * count))
        return out;
    Collector collector(out);
    const Pairs unicode = [&collector](char32_t c, unsigned glyph) { return collector.add(c, glyph); };
    long macRoman = -1;
    for (long i = 0; i < count; ++i) {
        const unsigned platform = t.u16(4 + 8 * i);
        const unsigned encoding = t.u16(6 + 8 * i);
        const long at = static_cast<long>(t.u32(8 + 8 * i));
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
            subtable(t, at, unicode);
        else if (platform == 1 && encoding == 0 && macRoman < 0)
            macRoman = at;
    }
    // Mac Roman waits until the whole directory is read, because it may be listed ahead of a
    // Unicode subtable and must only fill gaps.
    if (macRoman >= 0) {
        collector.fallback();
        QStringDecoder mac("macintosh");
        subtable(t, macRoman, [&](char32_t code, unsigned glyph) {
            // Returning true skips the pair and reads on. A code here is a Mac Roman byte: 0x8E
            // becomes U+00E9.
            if (code > 0xFF)
                return true;
            const QString c = mac.decode(QByteArray(1, static_cast<char>(code)));
            return c.size() != 1 || collector.add(c[0].unicode(), glyph);
        });
    }
    return out;
}

} // namespace

GlyphCharacters ReadGlyphCharacters(const QByteArray& program)
{
    // The pixel size has no bearing on the character map.
    const QRawFont font(program, 12);
    if (!font.isValid())
        return {};
    return GlyphCharactersOfCharacterMap(font.fontTable("cmap"));
}

} // namespace vk
