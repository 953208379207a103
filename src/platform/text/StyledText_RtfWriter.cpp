// The RTF writer of StyledText.
//
// The output is one line of ASCII without any carriage return or line feed (a drawing-file
// record escapes only line feeds):
//   {\rtf1\ansi\ansicpg1252\uc0{\fonttbl{\f0\fnil NAME;}...}{\colortbl;\redR\greenG\blueB;...}
//   \pard[\ql|\qc|\qr] <runs> [\par \pard ...] }
// Fonts and colours are numbered in the order of first use; black is \cf0 (the "auto" entry).
// A run starts with all of \fN \fsN \cfN \b|\b0 \i|\i0 \ul|\ulnone, written again whenever any
// attribute changes (also across paragraphs). \fs counts half points, a fraction written as a
// shortest decimal ("\fs7" for 3.5, "\fs0.5" for 0.25). Characters: \\ \{ \} escaped, printable
// ASCII as is, tab as \tab, line feed as \par, carriage return as \u13, everything else \uN
// (a signed 16-bit N; a character outside the BMP as its two surrogates).

#include "platform/text/StyledText.h"

#include <QHashFunctions>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

namespace vk {

class RtfWriter {
public:
    explicit RtfWriter(const StyledText& text)
        : mText(text)
    {
    }

    using CharStyle = StyledText::CharStyle;

    QString write();
    // Lets the openings kept by style go.
    static void forgetOpenings();
    QString writeUniform(const QString& text, const CharStyle& style, TextAlignment alignment);
    template <class View>
    bool writesUniform(View rtf, const QString& text, const CharStyle& style, TextAlignment alignment);

private:
    void word(const char* name)
    {
        mOut += QLatin1Char('\\') + QLatin1String(name);
        mAfterWord = true;
    }
    void word(const char* name, const QString& param)
    {
        mOut += QLatin1Char('\\') + QLatin1String(name) + param;
        mAfterWord = true;
    }
    void literal(QChar c)
    {
        if (mAfterWord)
            mOut += QLatin1Char(' ');
        mOut += c;
        mAfterWord = false;
    }
    void symbol(QChar c)
    {
        mOut += QLatin1Char('\\');
        mOut += c;
        mAfterWord = false;
    }
    void brace(char c)
    {
        mOut += QLatin1Char(c);
        mAfterWord = false;
    }
    void character(QChar c, bool inFontTable);
    void styleWords(const CharStyle& style);
    void tables(const std::vector<QString>& fonts, const std::vector<Color>& colors);
    void paragraphStart(TextAlignment alignment);
    struct Debut;
    struct Openings;
    static Openings& openings();
    static const Debut& debutOf(const CharStyle& style, TextAlignment alignment);
    static bool plain(const QString& text);
    void writeUniformRest(const QString& text, const Debut& debut, TextAlignment alignment);

    static int64_t colorKey(Color c) { return (int64_t(c.Red) << 16) | (int64_t(c.Green) << 8) | c.Blue; }
    static QString halfPoints(double size);

    const StyledText& mText;
    QString mOut;
    bool mAfterWord = false;
    std::map<QString, int> mFontIndex;
    std::map<int64_t, int> mColorIndex; // black (key 0) is the auto entry 0
};

QString RtfWriter::halfPoints(double size)
{
    double half = size * 2;
    if (!std::isfinite(half))
        half = StyledText::DefaultSize * 2;
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, half, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QStringLiteral("24");
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

void RtfWriter::character(QChar c, bool inFontTable)
{
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
        symbol(c);
    } else if (inFontTable && u == u';') {
        // A semicolon ends a font-table entry; inside a name it goes as a hex byte.
        mOut += QLatin1String("\\'3b");
        mAfterWord = false;
    } else if (u >= 0x20 && u < 0x7F) {
        literal(c);
    } else if (u == u'\t' && !inFontTable) {
        word("tab");
    } else if (u == u'\n' && !inFontTable) {
        word("par");
    } else {
        word("u", QString::number(static_cast<int16_t>(u)));
    }
}

void RtfWriter::styleWords(const CharStyle& style)
{
    word("f", QString::number(mFontIndex.at(style.font)));
    word("fs", halfPoints(style.size));
    word("cf", QString::number(mColorIndex.at(colorKey(style.color))));
    word(style.bold ? "b" : "b0");
    word(style.italic ? "i" : "i0");
    word(style.underline ? "ul" : "ulnone");
}

void RtfWriter::tables(const std::vector<QString>& fonts, const std::vector<Color>& colors)
{
    mOut += QLatin1String("{\\rtf1\\ansi\\ansicpg1252\\uc0");
    mAfterWord = true;
    brace('{');
    word("fonttbl");
    for (size_t i = 0; i < fonts.size(); ++i) {
        brace('{');
        word("f", QString::number(i));
        word("fnil");
        mOut += QLatin1Char(' ');
        mAfterWord = false;
        const QString& name = fonts[i];
        for (qsizetype k = 0; k < name.size(); ++k) {
            // The reader drops raw spaces around a name: those of the name itself go as \u32.
            if (name.at(k) == QLatin1Char(' ') && (k == 0 || k == name.size() - 1))
                word("u", QStringLiteral("32"));
            else
                character(name.at(k), true);
        }
        mOut += QLatin1Char(';');
        brace('}');
    }
    brace('}');
    brace('{');
    word("colortbl");
    mOut += QLatin1Char(';');
    mAfterWord = false;
    for (const Color& c : colors) {
        word("red", QString::number(c.Red));
        word("green", QString::number(c.Green));
        word("blue", QString::number(c.Blue));
        mOut += QLatin1Char(';');
        mAfterWord = false;
    }
    brace('}');
}

void RtfWriter::paragraphStart(TextAlignment alignment)
{
    word("pard");
    switch (alignment) {
    case TextAlignment::Left:
        word("ql");
        break;
    case TextAlignment::Center:
        word("qc");
        break;
    case TextAlignment::Right:
        word("qr");
        break;
    case TextAlignment::Default:
        break;
    }
}

QString RtfWriter::write()
{
    const QString& text = mText.mText;
    const auto& runs = mText.mRuns;

    // Fonts and colours in the order of first use.
    std::vector<QString> fonts;
    std::vector<Color> colors;
    mColorIndex.emplace(0, 0);
    for (const StyledText::CharRun& run : runs) {
        const CharStyle& s = run.style;
        if (mFontIndex.emplace(s.font, static_cast<int>(fonts.size())).second)
            fonts.push_back(s.font);
        if (mColorIndex.emplace(colorKey(s.color), static_cast<int>(colors.size()) + 1).second)
            colors.push_back(s.color);
    }

    mOut.reserve(text.size() * 2 + 200);
    tables(fonts, colors);

    const CharStyle* written = nullptr;
    size_t run = 0; // the run of character i
    const int64_t paragraphs = mText.ParagraphCount();
    for (int64_t p = 0; p < paragraphs; ++p) {
        const Paragraph para = mText.ParagraphAt(p);
        paragraphStart(para.Alignment);
        for (int64_t i = para.StartPosition; i <= para.EndPosition; ++i) {
            while (run + 1 < static_cast<size_t>(runs.size()) && runs[run + 1].start <= i)
                ++run;
            const CharStyle& style = runs[run].style;
            if (!written || !(*written == style)) {
                styleWords(style);
                written = &style;
            }
            character(text.at(i), false);
        }
    }
    brace('}');
    return mOut;
}

// Everything up to the first character of a uniform text depends on the style alone; texts
// written in the same styles (labels, dimension values, the texts of each layer) share it.
struct RtfWriter::Debut {
    CharStyle style;
    TextAlignment alignment = TextAlignment::Default;
    QString rtf;
};

// The openings kept, by a hash of the style, and the one used last, met again by a run of texts
// in one style without hashing it.
struct RtfWriter::Openings {
    std::unordered_map<size_t, Debut> debuts;
    const Debut* last = nullptr;
};

RtfWriter::Openings& RtfWriter::openings()
{
    thread_local Openings kept;
    return kept;
}

void RtfWriter::forgetOpenings()
{
    Openings& kept = openings();
    std::unordered_map<size_t, Debut>().swap(kept.debuts);
    kept.last = nullptr;
}

void StyledText::ForgetKeptOpenings()
{
    RtfWriter::forgetOpenings();
}

// The opening of a text in that style: the font and colour tables, the paragraph start and the
// style words. The openings are kept by a hash of the style; past a few thousand they start
// afresh.
const RtfWriter::Debut& RtfWriter::debutOf(const CharStyle& style, TextAlignment alignment)
{
    constexpr size_t Debuts_Gardes = 4096;
    std::unordered_map<size_t, Debut>& debuts = openings().debuts;
    const Debut*& last = openings().last;
    if (last == nullptr || !(last->style == style) || last->alignment != alignment) {
        const Color& k = style.color;
        const size_t key
            = qHashMulti(0, style.font, style.size, int(k.Red), int(k.Green), int(k.Blue), int(k.Alpha),
                int(style.bold), int(style.italic), int(style.underline), static_cast<int>(alignment));
        auto found = debuts.find(key);
        if (found == debuts.end() || !(found->second.style == style)
            || found->second.alignment != alignment) {
            static const StyledText none;
            RtfWriter first(none);
            first.mColorIndex.emplace(0, 0);
            first.mFontIndex.emplace(style.font, 0);
            std::vector<Color> colors;
            if (first.mColorIndex.emplace(colorKey(style.color), 1).second)
                colors.push_back(style.color);
            first.tables({ style.font }, colors);
            first.paragraphStart(alignment);
            first.styleWords(style);
            if (found == debuts.end() && debuts.size() >= Debuts_Gardes)
                debuts.clear();
            found = debuts.insert_or_assign(key, Debut { style, alignment, first.mOut }).first;
        }
        last = &found->second;
    }
    return *last;
}

// A text of printable ASCII with nothing to escape (most labels) goes as it is, after the blank
// that ends the style words.
bool RtfWriter::plain(const QString& text)
{
    const char16_t* const characters = reinterpret_cast<const char16_t*>(text.constData());
    return std::all_of(characters, characters + text.size(),
        [](char16_t u) { return u >= 0x20 && u < 0x7F && u != u'\\' && u != u'{' && u != u'}'; });
}

// The characters of a text that is not plain, after its opening, and the closing brace.
void RtfWriter::writeUniformRest(const QString& text, const Debut& debut, TextAlignment alignment)
{
    mOut.reserve(debut.rtf.size() + text.size() * 2 + 16);
    mOut += debut.rtf;
    // The style words end with a control word.
    mAfterWord = true;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        character(c, false);
        // A line feed, or a carriage return not followed by one, ends the paragraph.
        const bool ends = c == QLatin1Char('\n')
            || (c == QLatin1Char('\r') && !(i + 1 < n && text.at(i + 1) == QLatin1Char('\n')));
        if (ends)
            paragraphStart(alignment);
    }
    brace('}');
}

// What write() gives for the text with every character in `style` and every paragraph in
// `alignment`, without a style per character: one font, at most one colour besides black, the
// style words once before the first character, and a paragraph start after every line break.
QString RtfWriter::writeUniform(const QString& text, const CharStyle& style, TextAlignment alignment)
{
    if (text.isEmpty()) {
        mColorIndex.emplace(0, 0);
        tables({}, {});
        paragraphStart(alignment);
        brace('}');
        return mOut;
    }
    const Debut& debut = debutOf(style, alignment);
    if (plain(text)) {
        // Into a string of its very size.
        const qsizetype start = debut.rtf.size();
        const qsizetype n = text.size();
        QString out(start + 1 + n + 1, Qt::Uninitialized);
        char16_t* at = reinterpret_cast<char16_t*>(out.data());
        std::copy_n(reinterpret_cast<const char16_t*>(debut.rtf.constData()), start, at);
        at[start] = u' ';
        std::copy_n(reinterpret_cast<const char16_t*>(text.constData()), n, at + start + 1);
        at[start + 1 + n] = u'}';
        return out;
    }
    writeUniformRest(text, debut, alignment);
    return mOut;
}

// Whether writeUniform gives `rtf`; a plain text is compared piece by piece, without writing it.
template <class View>
bool RtfWriter::writesUniform(View rtf, const QString& text, const CharStyle& style, TextAlignment alignment)
{
    if (text.isEmpty())
        return writeUniform(text, style, alignment) == rtf;
    const Debut& debut = debutOf(style, alignment);
    if (!plain(text)) {
        writeUniformRest(text, debut, alignment);
        return mOut == rtf;
    }
    const qsizetype start = debut.rtf.size();
    const qsizetype n = text.size();
    return rtf.size() == start + 1 + n + 1 && rtf.first(start) == debut.rtf && QChar(rtf.at(start)) == u' '
        && rtf.sliced(start + 1, n) == text && QChar(rtf.at(start + 1 + n)) == u'}';
}

QString StyledText::RTFData() const
{
    return RtfWriter(*this).write();
}

QString StyledText::UniformRTFData(const QString& text, const StyleRun& style, TextAlignment alignment)
{
    const CharStyle uniform = styleOf(style);
    // The writer reads no characters of its own here.
    static const StyledText none;
    return RtfWriter(none).writeUniform(text, uniform, alignment);
}

bool StyledText::IsUniformRTFData(
    QStringView rtf, const QString& text, const StyleRun& style, TextAlignment alignment)
{
    static const StyledText none;
    return RtfWriter(none).writesUniform(rtf, text, styleOf(style), alignment);
}

bool StyledText::IsUniformRTFData(
    QLatin1StringView rtf, const QString& text, const StyleRun& style, TextAlignment alignment)
{
    static const StyledText none;
    return RtfWriter(none).writesUniform(rtf, text, styleOf(style), alignment);
}

} // namespace vk
