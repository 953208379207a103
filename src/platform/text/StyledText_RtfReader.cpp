// The RTF reader of StyledText.
//
// A small RTF tokenizer with a group stack. What it understands:
// - groups { } with the character and paragraph state pushed and popped; groups that do not
//   close (or a closing brace without its group) raise UnsupportedFormatException;
// - the font table (entries \fN ... NAME; with or without a group each; raw spaces around NAME
//   dropped) and \deffN;
// - the colour table (\redN \greenN \blueN per entry, entries ended by ';', an entry without
//   components is "auto", black);
// - character formatting: \fN, \fsN (half points, a decimal fraction accepted: \fs7.5 is 3.75),
//   \cfN (auto entries, usually entry 0, and unknown entries black), \b \i \ul with 0 to turn
//   off, \ulnone, the underline kinds \uld \uldb \ulw ... as underline, \plain (default font,
//   size 12, black, no bold/italic/underline);
// - paragraphs: \par, \line, \sect, \page, \row and a backslash before a raw CR or LF give a line
//   feed; \pard sets the default alignment, \ql left, \qc centre, \qr right, \qj and \qd the
//   default (justified text is not supported). A paragraph takes the alignment in effect at its
//   line break; the last paragraph the one in effect where the document's group closes;
// - characters: raw text (raw CR and LF ignored), \uN (negative N counts from 65536) followed
//   by \ucN skipped characters, \'hh bytes in the code page of \ansi (Windows-1252, the
//   default), \ansicpgN (1252, 10000 Mac Roman, others by name when Qt knows them), \mac
//   (Mac Roman), \tab, \cell (tab), \~ \- \_ and the typographic words \emdash \endash
//   \bullet \lquote \rquote \ldblquote \rdblquote \emspace \enspace \zwj \zwnj;
// - destinations skipped whole: every {\* ...} group, \info, \stylesheet, \pict, headers and
//   footers, \footnote, \fldinst, \listtable and the other tables of document data; \binN data
//   skipped; every other control word ignored.

#include "platform/text/StyledText.h"

#include "platform/base/Exceptions.h"
#include "platform/text/Encodings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace vk {

namespace {

const std::unordered_set<std::string_view>& skippedDestinations()
{
    static const std::unordered_set<std::string_view> names { "info", "stylesheet", "pict", "header",
        "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation",
        "fldinst", "object", "nonshppict", "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl",
        "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "generator", "author",
        "operator", "title", "subject", "keywords", "comment", "doccomm", "company", "txe", "xe", "tc",
        "bkmkstart", "bkmkend", "atnid", "atnauthor", "private", "expandedcolortbl", "pgdsctbl", "mmathPr",
        "userprops", "template", "docvar", "field_inst" };
    return names;
}

const std::unordered_set<std::string_view>& underlineKinds()
{
    static const std::unordered_set<std::string_view> names { "ul", "uld", "uldash", "uldashd", "uldashdd",
        "uldb", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
        "ululdbwave", "ulw", "ulwave" };
    return names;
}

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9';
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

class RtfReader {
public:
    explicit RtfReader(const QString& rtf)
        : mIn(rtf)
    {
    }

    StyledText read();

private:
    using CharStyle = StyledText::CharStyle;
    // StyledText.h names the class (its friend), which thus has linkage beyond this file: the types
    // of its members are its own, not file-local ones.
    enum class Destination { Text, FontTable, ColorTable, Skip };
    // What a group pushes and its end pops.
    struct State {
        int font = -1; // -1: the \deff font, or the default font
        double size = StyledText::DefaultSize;
        int color = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        TextAlignment alignment = TextAlignment::Default;
        int unicodeSkip = 1;
        Destination destination = Destination::Text;
    };

    void controlWord();
    void controlSymbol(QChar c);
    void handleWord(std::string_view name, std::optional<int64_t> param, double fraction);
    void openGroup();
    void closeGroup();

    // Text of the current destination. `literal` tells a raw character from an escaped one
    // (a raw ';' ends a font-table or colour-table entry).
    void put(char16_t c, bool literal = false);
    void flushBytes();
    // One character of input that \uc may swallow after a \u; true when it was swallowed.
    bool skipping()
    {
        if (mPendingSkip > 0) {
            --mPendingSkip;
            return true;
        }
        return false;
    }
    void setCodePage(int64_t page);
    // Stores the name read for the current font entry: at its ';' (`ended`, even an empty
    // name), or at a \f or the end of its group when a name was read.
    void finishFontEntry(bool ended = false);
    void noteParagraphState();
    CharStyle currentStyle() const;

    const QString& mIn;
    qsizetype mPos = 0;
    std::vector<State> mStack;
    State mState;
    bool mEnded = false;

    TextCodec mCodec { "windows-1252" };
    QByteArray mBytes;
    int64_t mPendingSkip = 0;

    int mDefaultFont = -1;
    std::map<int, QString> mFonts;
    int mFontEntry = -1;
    QString mFontName;
    bool mFontNamePending = false;
    qsizetype mFontNameRawSpaces = 0; // raw spaces at the end of mFontName

    std::vector<std::optional<Color>> mColors;
    int mRed = 0, mGreen = 0, mBlue = 0;
    bool mColorGiven = false;

    QString mText;
    StyledText::Runs mRuns;
    std::vector<TextAlignment> mCharAlignments;
    TextAlignment mLastAlignment = TextAlignment::Default;
};

void RtfReader::setCodePage(int64_t page)
{
    if (page == 1252) {
        mCodec = TextCodec("windows-1252");
        return;
    }
    if (page == 10000) {
        mCodec = TextCodec("macintosh");
        return;
    }
    if (page == 65001) {
        mCodec = TextCodec("UTF-8");
        return;
    }
    try {
        mCodec = TextCodec(QByteArray("windows-").append(QByteArray::number(page)));
    } catch (const UnsupportedFormatException&) {
        try {
            mCodec = TextCodec(QByteArray("CP").append(QByteArray::number(page)));
        } catch (const UnsupportedFormatException&) {
            mCodec = TextCodec("windows-1252");
        }
    }
}

StyledText::CharStyle RtfReader::currentStyle() const
{
    CharStyle style;
    int font = mState.font >= 0 ? mState.font : mDefaultFont;
    if (const auto it = mFonts.find(font); it != mFonts.end())
        style.font = it->second;
    style.size = mState.size;
    if (static_cast<size_t>(mState.color) < mColors.size() && mColors[mState.color])
        style.color = *mColors[mState.color];
    style.bold = mState.bold;
    style.italic = mState.italic;
    style.underline = mState.underline;
    return style;
}

void RtfReader::finishFontEntry(bool ended)
{
    if (mFontEntry >= 0 && (ended || mFontNamePending))
        mFonts[mFontEntry] = mFontName.chopped(mFontNameRawSpaces);
    mFontName.clear();
    mFontNamePending = false;
    mFontNameRawSpaces = 0;
}

void RtfReader::noteParagraphState()
{
    if (mState.destination == Destination::Text)
        mLastAlignment = mState.alignment;
}

void RtfReader::put(char16_t c, bool literal)
{
    switch (mState.destination) {
    case Destination::Text:
        if (CharStyle style = currentStyle(); mRuns.empty() || !(mRuns.back().style == style))
            mRuns.push_back({ mText.size(), std::move(style) });
        mText.append(QChar(c));
        mCharAlignments.push_back(mState.alignment);
        mLastAlignment = mState.alignment;
        break;
    case Destination::FontTable:
        if (literal && c == u';') {
            finishFontEntry(true);
        } else {
            const bool rawSpace = literal && c == u' ';
            if (rawSpace && mFontName.isEmpty())
                break;
            mFontName.append(QChar(c));
            mFontNamePending = true;
            mFontNameRawSpaces = rawSpace ? mFontNameRawSpaces + 1 : 0;
        }
        break;
    case Destination::ColorTable:
        if (literal && c == u';') {
            mColors.push_back(mColorGiven ? std::optional<Color>(Color(mRed, mGreen, mBlue)) : std::nullopt);
            mRed = mGreen = mBlue = 0;
            mColorGiven = false;
        }
        break;
    case Destination::Skip:
        break;
    }
}

void RtfReader::flushBytes()
{
    if (mBytes.isEmpty())
        return;
    const QString decoded = mCodec.decode(mBytes);
    mBytes.clear();
    for (QChar c : decoded)
        put(c.unicode());
}

void RtfReader::openGroup()
{
    flushBytes();
    mPendingSkip = 0;
    mStack.push_back(mState);
}

void RtfReader::closeGroup()
{
    flushBytes();
    mPendingSkip = 0;
    if (mStack.empty())
        throw UnsupportedFormatException(QStringLiteral("RTF: a group closes that was not opened"));
    if (mState.destination == Destination::FontTable)
        finishFontEntry();
    if (mStack.size() == 1)
        noteParagraphState();
    mState = mStack.back();
    mStack.pop_back();
    if (mStack.empty())
        mEnded = true;
}

void RtfReader::controlSymbol(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'*') { // an ignorable destination: none is known
        mState.destination = Destination::Skip;
        return;
    }
    if (u == u'\'') {
        const int high = mPos < mIn.size() ? hexValue(mIn.at(mPos)) : -1;
        const int low = mPos + 1 < mIn.size() ? hexValue(mIn.at(mPos + 1)) : -1;
        if (high < 0 || low < 0)
            return;
        mPos += 2;
        if (skipping())
            return;
        mBytes.append(static_cast<char>(high * 16 + low));
        return;
    }
    flushBytes();
    if (skipping())
        return;
    switch (u) {
    case u'\\':
    case u'{':
    case u'}':
        put(u);
        break;
    case u'~':
        put(0x00A0);
        break;
    case u'-':
        put(0x00AD);
        break;
    case u'_':
        put(0x2011);
        break;
    case u'\r':
    case u'\n':
        if (mState.destination == Destination::Text)
            put(u'\n');
        break;
    default:
        break;
    }
}

void RtfReader::controlWord()
{
    // Control words and their numbers are ASCII: they are taken character by character,
    // without a text made for each.
    std::string name;
    while (mPos < mIn.size() && isLetter(mIn.at(mPos)))
        name.push_back(static_cast<char>(mIn.at(mPos++).unicode()));

    std::optional<int64_t> param;
    double fraction = 0;
    bool negative = false;
    if (mPos + 1 < mIn.size() && mIn.at(mPos) == QLatin1Char('-') && isDigit(mIn.at(mPos + 1))) {
        negative = true;
        ++mPos;
    }
    if (mPos < mIn.size() && isDigit(mIn.at(mPos))) {
        const qsizetype digits = mPos;
        while (mPos < mIn.size() && isDigit(mIn.at(mPos)))
            ++mPos;
        // A fraction only for \fs, as RTFData writes sizes such as \fs7.5.
        if (name == "fs" && mPos + 1 < mIn.size() && mIn.at(mPos) == QLatin1Char('.')
            && isDigit(mIn.at(mPos + 1))) {
            ++mPos;
            while (mPos < mIn.size() && isDigit(mIn.at(mPos)))
                ++mPos;
        }
        std::string number;
        number.reserve(static_cast<size_t>(mPos - digits));
        for (qsizetype i = digits; i < mPos; ++i)
            number.push_back(static_cast<char>(mIn.at(i).unicode()));
        double value = 0;
        std::from_chars(number.data(), number.data() + number.size(), value);
        if (negative)
            value = -value;
        const double limit = 2e9;
        param = static_cast<int64_t>(std::clamp(std::trunc(value), -limit, limit));
        fraction = value;
    }
    if (mPos < mIn.size() && mIn.at(mPos) == QLatin1Char(' '))
        ++mPos;
    handleWord(name, param, fraction);
}

// The name is a view: each comparison with a word tests the lengths first.
void RtfReader::handleWord(std::string_view name, std::optional<int64_t> param, double value)
{
    if (name == "bin") {
        flushBytes();
        const int64_t count = std::max<int64_t>(param.value_or(0), 0);
        mPos = std::min<qsizetype>(mIn.size(), mPos + static_cast<qsizetype>(count));
        return;
    }
    flushBytes();
    if (mState.destination == Destination::Skip)
        return;
    if (skipping())
        return;

    const int64_t n = param.value_or(-1);
    const bool on = !param || *param != 0;
    const auto emitText = [&](char16_t c) {
        if (mState.destination == Destination::Text)
            put(c);
    };

    // Destinations.
    if (name == "fonttbl") {
        mState.destination = Destination::FontTable;
        mFontEntry = -1;
        mFontName.clear();
        mFontNamePending = false;
        mFontNameRawSpaces = 0;
    } else if (name == "colortbl") {
        mState.destination = Destination::ColorTable;
        mColors.clear();
        mRed = mGreen = mBlue = 0;
        mColorGiven = false;
    } else if (skippedDestinations().count(name)) {
        mState.destination = Destination::Skip;
    }
    // Document.
    else if (name == "ansi") {
        setCodePage(1252);
    } else if (name == "mac") {
        setCodePage(10000);
    } else if (name == "pc") {
        setCodePage(437);
    } else if (name == "pca") {
        setCodePage(850);
    } else if (name == "ansicpg") {
        if (param)
            setCodePage(*param);
    } else if (name == "deff") {
        mDefaultFont = static_cast<int>(std::max<int64_t>(n, -1));
    }
    // Characters.
    else if (name == "u") {
        if (param) {
            int64_t code = *param;
            if (code < 0)
                code += 65536;
            if (code >= 0 && code <= 0xFFFF) {
                put(static_cast<char16_t>(code));
            } else if (code > 0xFFFF && code <= 0x10FFFF) {
                const char32_t ucs4 = static_cast<char32_t>(code);
                put(QChar::highSurrogate(ucs4));
                put(QChar::lowSurrogate(ucs4));
            }
            mPendingSkip = mState.unicodeSkip;
        }
    } else if (name == "uc") {
        mState.unicodeSkip = static_cast<int>(std::max<int64_t>(param.value_or(1), 0));
    } else if (name == "par" || name == "line" || name == "sect" || name == "page" || name == "row") {
        emitText(u'\n');
    } else if (name == "tab" || name == "cell") {
        emitText(u'\t');
    } else if (name == "emdash") {
        emitText(0x2014);
    } else if (name == "endash") {
        emitText(0x2013);
    } else if (name == "bullet") {
        emitText(0x2022);
    } else if (name == "lquote") {
        emitText(0x2018);
    } else if (name == "rquote") {
        emitText(0x2019);
    } else if (name == "ldblquote") {
        emitText(0x201C);
    } else if (name == "rdblquote") {
        emitText(0x201D);
    } else if (name == "emspace") {
        emitText(0x2003);
    } else if (name == "enspace") {
        emitText(0x2002);
    } else if (name == "zwj") {
        emitText(0x200D);
    } else if (name == "zwnj") {
        emitText(0x200C);
    }
    // Fonts and colours.
    else if (name == "f") {
        if (mState.destination == Destination::FontTable) {
            finishFontEntry();
            mFontEntry = static_cast<int>(std::max<int64_t>(n, -1));
        } else if (param) {
            mState.font = static_cast<int>(std::max<int64_t>(n, -1));
        }
    } else if (name == "fs") {
        mState.size = param ? value / 2 : StyledText::DefaultSize;
    } else if (name == "cf") {
        mState.color = static_cast<int>(std::max<int64_t>(param.value_or(0), 0));
    } else if (name == "red" || name == "green" || name == "blue") {
        if (mState.destination == Destination::ColorTable) {
            const int component = static_cast<int>(std::clamp<int64_t>(param.value_or(0), 0, 255));
            (name == "red" ? mRed : name == "green" ? mGreen : mBlue) = component;
            mColorGiven = true;
        }
    }
    // Character formatting.
    else if (name == "b") {
        mState.bold = on;
    } else if (name == "i") {
        mState.italic = on;
    } else if (name == "ulnone") {
        mState.underline = false;
    } else if (underlineKinds().count(name)) {
        mState.underline = on;
    } else if (name == "plain") {
        mState.font = -1;
        mState.size = StyledText::DefaultSize;
        mState.color = 0;
        mState.bold = mState.italic = mState.underline = false;
    }
    // Paragraph formatting.
    else if (name == "pard") {
        mState.alignment = TextAlignment::Default;
        noteParagraphState();
    } else if (name == "ql") {
        mState.alignment = TextAlignment::Left;
        noteParagraphState();
    } else if (name == "qc") {
        mState.alignment = TextAlignment::Center;
        noteParagraphState();
    } else if (name == "qr") {
        mState.alignment = TextAlignment::Right;
        noteParagraphState();
    } else if (name == "qj" || name == "qd") {
        mState.alignment = TextAlignment::Default;
        noteParagraphState();
    }
}

StyledText RtfReader::read()
{
    while (mPos < mIn.size() && !mEnded) {
        const QChar c = mIn.at(mPos++);
        switch (c.unicode()) {
        case u'{':
            openGroup();
            break;
        case u'}':
            closeGroup();
            break;
        case u'\\':
            if (mPos >= mIn.size())
                break;
            if (isLetter(mIn.at(mPos))) {
                controlWord();
            } else {
                const QChar symbol = mIn.at(mPos++);
                controlSymbol(symbol);
            }
            break;
        case u'\r':
        case u'\n':
        case u'\0':
            break; // raw line ends are not text
        default:
            flushBytes();
            if (!skipping())
                put(c.unicode(), true);
            break;
        }
    }
    if (!mEnded)
        throw UnsupportedFormatException(QStringLiteral("RTF: %1 group(s) not closed").arg(mStack.size()));
    // After the document's group only white space may follow; another closing brace is a group
    // that was never opened.
    for (qsizetype i = mPos; i < mIn.size(); ++i)
        if (mIn.at(i) == QLatin1Char('}'))
            throw UnsupportedFormatException(QStringLiteral("RTF: a group closes that was not opened"));

    StyledText result;
    result.mText = mText;
    result.mRuns = std::move(mRuns);
    result.mAlignments.clear();
    const qsizetype n = mText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = mText.at(i);
        if (c == QLatin1Char('\r') && i + 1 < n && mText.at(i + 1) == QLatin1Char('\n'))
            continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            result.mAlignments.push_back(mCharAlignments[static_cast<size_t>(i)]);
    }
    result.mAlignments.push_back(mLastAlignment);
    result.syncParagraphs();
    // Read character by character: a styled text kept by a drawn text keeps no spare room.
    result.mRuns.shrink_to_fit();
    result.mText.squeeze();
    return result;
}

void StyledText::SetRTFData(const QString& rtf)
{
    if (!rtf.startsWith(QLatin1String("{\\rtf"))) {
        SetText(rtf);
        return;
    }
    *this = RtfReader(rtf).read();
}

StyledText StyledText::ReadUniform(const QString& text, const StyleRun& style, TextAlignment alignment)
{
    const auto read = [](const QString& rtf) {
        StyledText styled;
        styled.SetRTFData(rtf);
        return styled;
    };
    const char16_t* const characters = reinterpret_cast<const char16_t*>(text.constData());
    const bool plain = !text.isEmpty() && std::all_of(characters, characters + text.size(), [](char16_t u) {
        return u >= 0x20 && u < 0x7F && u != u'\\' && u != u'{' && u != u'}';
    });
    if (!plain)
        return read(UniformRTFData(text, style, alignment));
    // The style and alignment last read, and those they were written from.
    struct Lu {
        CharStyle written;
        TextAlignment writtenAlignment = TextAlignment::Default;
        CharStyle style;
        TextAlignment alignment = TextAlignment::Default;
    };
    thread_local std::optional<Lu> last;
    const CharStyle written = styleOf(style);
    if (!last || !(last->written == written) || last->writtenAlignment != alignment) {
        const StyledText one = read(UniformRTFData(QStringLiteral("x"), style, alignment));
        if (one.mRuns.size() != 1 || one.mAlignments.size() != 1 || one.mText != QLatin1String("x"))
            return read(UniformRTFData(text, style, alignment));
        last = Lu { written, alignment, one.mRuns.front().style, one.mAlignments.front() };
    }
    StyledText styled;
    styled.mText = text;
    styled.mRuns.push_back(CharRun { 0, last->style });
    styled.mAlignments = { last->alignment };
    styled.syncParagraphs();
    return styled;
}

} // namespace vk
