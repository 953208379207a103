#pragma once

// The width of a line of text from advances kept per font, without shaping the line.
//
// Shaping a line (finding its glyphs, their kerning and ligatures) costs far more than the
// characters it holds; a file read makes thousands of texts of one font, each measured for its
// box, nearly every one a different string. In the fonts we meet, a glyph's advance in a line of
// Latin text depends on the glyph and on the one that follows it (kerning), and on nothing else.
// So the advance of each character is kept per following character, as the shaper placed it in
// a line of that pair, and a line's width is their sum: what QFontMetricsF::horizontalAdvance
// gives, to the last bit (the shaper's advances are 26.6 fixed-point numbers, summed here as
// such).
//
// Only where that holds: a pair whose shaping changed its glyphs (a ligature "fi", any
// substitution), whose glyphs came from more than one font, or a character outside the
// printable ASCII and Latin-1 ones, is not served, and its line is measured by shaping. A font
// could look further than the next glyph (kerning in a context of three, a ligature of three
// letters whose pairs make none); the fonts the program ships with and names do not, which the
// tests check against the shaping on random lines. A
// line takes the advances of the script the shaper gives it: Latin when it holds a Latin letter,
// the common script (digits, signs) otherwise; the Latin pairs are measured after a Latin
// letter, so that the shaper takes them as Latin too.
//
// The same advances place a line's glyphs: each glyph starts where the advances of the ones
// before it end, as a line layout of the font places them, so a line served is drawn without a
// layout of its own (a zoom brings every text to a new size at once).

#include <QFont>
#include <QRawFont>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QPaintDevice;
class QString;

namespace vk {

class TextAdvances {
public:
    explicit TextAdvances(const QFont& font);

    // The advances kept for the font on devices of that resolution, made on first use. They are
    // made afresh when the installed fonts change. Only on the program's own thread.
    static std::shared_ptr<TextAdvances> Of(const QFont& font, const QPaintDevice* device);

    // The width of the text, of one line, as QFontMetricsF(font, device).horizontalAdvance gives
    // it, the device one of the resolution the advances were asked for; nothing when a
    // character (a line end among them) or a pair of the text is not served, or on another
    // thread than the one they were asked for on.
    std::optional<double> Width(const QString& text, QPaintDevice* device);

    // The glyphs of the text, of one line and not spaces alone, one a character, and where
    // each starts along the baseline from the start of the line, as the line layout of
    // QTextLayout(text, font, device) places them: into `glyphs` and `places`, room for
    // text.size() each, all of them glyphs of `font`. Answers the text's width as Width does;
    // nothing where Width answers nothing, or when a glyph comes from another font than the
    // line's first (a character the font lacks, found in another).
    std::optional<double> Glyphs(
        const QString& text, QPaintDevice* device, quint32* glyphs, double* places, QRawFont& font);

    // True once the installed fonts changed after the advances were made.
    bool Stale() const { return mGeneration != generation(); }

    // How many times the installed fonts have changed in this run, for what else is kept per
    // font; nothing before the application object is there to tell of the changes.
    static std::optional<uint64_t> FontsGeneration();

private:
    // Characters served: the 95 printable ASCII ones and 95 of Latin-1 (all but the soft hyphen).
    static constexpr int Served = 190;
    static constexpr int End = Served; // the pair's second place when nothing follows
    enum class State : uint8_t { Unknown, Kept, Shaped };
    // In 64ths of a unit, as the shaper places glyphs: the sum of a line's is exact.
    struct Advance {
        int32_t width = 0;
        State state = State::Unknown;
    };
    using Row = std::array<Advance, Served + 1>;
    // A character's glyph as the shaper gave it, and whether it is a glyph of the script's font.
    struct Glyph {
        quint32 index = 0;
        bool inFont = false;
    };
    struct Script {
        std::array<std::unique_ptr<Row>, Served> rows;
        std::array<Glyph, Served> glyphs {};
        QRawFont font; // of the first glyph shaped in the script
    };

    static uint64_t& generation();
    // Follows the changes of the installed fonts from the first call on, once the application
    // object is there; whether it does.
    static bool watchFonts();
    // The advance of `first` followed by `second` (0: nothing follows), noting its glyph.
    Advance measure(Script& script, bool latin, char16_t first, char16_t second, QPaintDevice* device) const;
    // The script of the text; each character's advance handed in turn to `each` with the script
    // and the character's place among the served ones. Nothing when a character or a pair is not
    // served.
    template <class Each> Script* walk(const QString& text, QPaintDevice* device, Each each);

    QFont mFont;
    Qt::HANDLE mThread; // that made them: the only one they serve
    uint64_t mGeneration;
    Script mLatin;
    Script mCommon;
};

} // namespace vk
