// Widths of lines of text from advances kept per font and following character.

#include "platform/graphics/TextAdvances.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vk {

namespace {

// What the advances know of a character: its place among the served ones (-1: not served) and
// whether it is a Latin letter, which makes its line Latin.
struct Character {
    int16_t place = -1;
    bool latin = false;
};

// Places run from 0 in character order: the space gets 0, 'A' (0x41) gets 33, 0xA0 gets 95 and
// 0xFF gets 189. They index the arrays of Served entries in Script, so a change to the served
// ranges must change Served with it.
const std::array<Character, 256>& characters()
{
    static const std::array<Character, 256> table = [] {
        std::array<Character, 256> t {};
        int16_t place = 0;
        for (char16_t c = 0; c < 256; ++c) {
            if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c != 0xAD))
                t[c] = { place++, QChar(c).script() == QChar::Script_Latin };
        }
        return t;
    }();
    return table;
}

// The Latin letter the Latin pairs are measured after.
constexpr char16_t LatinAnchor = u'x';

} // namespace

TextAdvances::TextAdvances(const QFont& font)
    : mFont(font)
    , mThread(QThread::currentThreadId())
    , mGeneration(generation())
{
}

uint64_t& TextAdvances::generation()
{
    static uint64_t count = 0;
    return count;
}

namespace {

// An entry is found by font and resolution together, since one font can have other advances at
// another resolution.
struct Kept {
    QFont font;
    int dpiX;
    int dpiY;
    std::shared_ptr<TextAdvances> advances;
};

std::vector<Kept>& keptAdvances()
{
    // Never destroyed: a font must not outlive the application's font cache at exit.
    static auto* const kept = new std::vector<Kept>();
    return *kept;
}

} // namespace

bool TextAdvances::watchFonts()
{
    static const bool watched = [] {
        if (!qGuiApp)
            return false;
        // Clearing drops the table's own references only. Whoever still holds a shared pointer
        // keeps working advances, and the raised count makes their Stale() answer true.
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] {
            ++generation();
            keptAdvances().clear();
        });
        return true;
    }();
    return watched;
}

std::optional<uint64_t> TextAdvances::FontsGeneration()
{
    if (!watchFonts())
        return std::nullopt;
    return generation();
}

std::shared_ptr<TextAdvances> TextAdvances::Of(const QFont& font, const QPaintDevice* device)
{
    watchFonts();
    std::vector<Kept>* const kept = &keptAdvances();
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    for (const Kept& k : *kept) {
        if (k.dpiX == dpiX && k.dpiY == dpiY && k.font == font)
            return k.advances;
    }
    // The fonts a run measures in are few; a zoom that makes every size a font starts over.
    if (kept->size() >= 64)
        kept->clear();
    // The caller shares ownership, so a later clearing of the table leaves its advances alive.
    kept->push_back({ font, dpiX, dpiY, std::make_shared<TextAdvances>(font) });
    return kept->back().advances;
}

// Lays out a line of one to three characters and takes the distance from where `first` starts to
// where the next glyph starts, kerning included. Any doubt answers Shaped, which walk keeps, so a
// refused pair is not laid out again.
TextAdvances::Advance TextAdvances::measure(
    Script& script, bool latin, char16_t first, char16_t second, QPaintDevice* device) const
{
    QString line;
    if (latin)
        line += QChar(LatinAnchor);
    line += QChar(first);
    if (second != 0)
        line += QChar(second);
    QTextLayout layout(line, mFont, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine laid = layout.createLine();
    layout.endLayout();
    const Advance shaped { 0, State::Shaped };
    if (!laid.isValid())
        return shaped;
    const QList<QGlyphRun> runs = laid.glyphRuns();
    if (runs.size() != 1)
        return shaped;
    // One glyph a character, each the font's own for it: nothing substituted.
    const QRawFont font = runs.front().rawFont();
    const QList<quint32> glyphs = runs.front().glyphIndexes();
    // A ligature or a substituted glyph differs from the font's plain character mapping and is
    // refused here.
    if (glyphs != font.glyphIndexesForString(line))
        return shaped;
    const QList<QPointF> at = runs.front().positions();
    // Skips the anchor: for the pair "AV" the line is "xAV" and 'A' stands at index 1.
    const qsizetype place = latin ? 1 : 0;
    if (at.size() != line.size())
        return shaped;
    // With nothing following, the end of the whole line stands in for the next glyph's start. The
    // anchor's width falls out in the subtraction below: starts at 7.5 and 15.25 give 7.75, kept
    // as 496.
    const double next
        = second != 0 ? at[place + 1].x() : QFontMetricsF(mFont, device).horizontalAdvance(line);
    const double sixtyFourths = (next - at[place].x()) * 64;
    // Written as a negation so that NaN is refused too. The bound keeps the cast to int32_t in
    // range, and a value that is not whole would make the sums inexact.
    if (!(std::abs(sixtyFourths) < 1e9) || sixtyFourths != std::round(sixtyFourths))
        return shaped;
    if (!script.font.isValid())
        script.font = font;
    // Noted for `first` alone. Every character of a line, the last included, is measured as a
    // first one, so a kept advance implies a noted glyph.
    script.glyphs[static_cast<size_t>(characters()[first].place)] = { glyphs[place], font == script.font };
    return { static_cast<int32_t>(sixtyFourths), State::Kept };
}

// `each` is called as the walk goes, before later pairs are known to be served, so on nullptr the
// caller must discard what it gathered.
template <class Each>
TextAdvances::Script* TextAdvances::walk(const QString& text, QPaintDevice* device, Each each)
{
    // Another thread than the one that made the advances shapes its lines itself.
    if (QThread::currentThreadId() != mThread)
        return nullptr;
    const std::array<Character, 256>& known = characters();
    const char16_t* const chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype count = text.size();
    bool latin = false;
    for (qsizetype i = 0; i < count; ++i) {
        if (chars[i] >= known.size() || known[chars[i]].place < 0)
            return nullptr;
        latin = latin || known[chars[i]].latin;
    }
    // Chosen after the whole text is read: in "12 m" the final letter makes the digits take Latin
    // advances as well.
    Script& script = latin ? mLatin : mCommon;
    for (qsizetype i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        const auto place = static_cast<size_t>(known[chars[i]].place);
        std::unique_ptr<Row>& row = script.rows[place];
        if (!row)
            row = std::make_unique<Row>();
        // The reference stays good across measure, which writes the script's font and glyphs but
        // not its rows.
        Advance& advance = (*row)[static_cast<size_t>(last ? End : known[chars[i + 1]].place)];
        if (advance.state == State::Unknown)
            advance = measure(script, latin, chars[i], last ? 0 : chars[i + 1], device);
        if (advance.state == State::Shaped)
            return nullptr;
        each(script, place, advance.width);
    }
    return &script;
}

std::optional<double> TextAdvances::Width(const QString& text, QPaintDevice* device)
{
    int64_t width = 0;
    if (!walk(text, device, [&](const Script&, size_t, int32_t advance) { width += advance; }))
        return std::nullopt;
    return static_cast<double>(width) / 64;
}

// An empty text answers nothing here, though Width gives 0 for it. On failure `glyphs` and
// `places` may be partly written, while `font` is untouched.
std::optional<double> TextAdvances::Glyphs(
    const QString& text, QPaintDevice* device, quint32* glyphs, double* places, QRawFont& font)
{
    // The layout draws no glyph for a line of spaces alone: they trail it.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; }))
        return std::nullopt;
    int64_t width = 0;
    size_t k = 0;
    bool inFont = true;
    const Script* script = walk(text, device, [&](const Script& in, size_t place, int32_t advance) {
        const Glyph& glyph = in.glyphs[place];
        inFont = inFont && glyph.inFont;
        glyphs[k] = glyph.index;
        // Stored before the advance is added: advances of 496 and 448 put the glyphs at 0 and
        // 7.75, with a width of 14.75.
        places[k] = static_cast<double>(width) / 64;
        width += advance;
        ++k;
    });
    if (!script || !inFont)
        return std::nullopt;
    font = script->font;
    return static_cast<double>(width) / 64;
}

} // namespace vk
