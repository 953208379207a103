#include "platform/text/StyledText.h"

#include "platform/base/Exceptions.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/DesktopTextArea.h"

#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace vk;

namespace {

QString readFixture(const QString& name)
{
    QFile file(vktest::dataPath(QStringLiteral("rtf/") + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromLatin1(file.readAll());
}

struct ExpectedRun {
    QString text;
    QString font;
    double size;
    Color color;
    bool bold, italic, underline;
};

void expectRuns(const StyledText& st, const std::vector<ExpectedRun>& runs)
{
    ASSERT_EQ(st.StyleRunCount(), static_cast<int64_t>(runs.size()));
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        const StyleRun r = st.StyleRunAt(static_cast<int64_t>(i));
        EXPECT_EQ(r.Text, runs[i].text);
        EXPECT_EQ(r.Font, runs[i].font);
        EXPECT_EQ(r.Size, runs[i].size);
        EXPECT_EQ(r.TextColor, runs[i].color);
        EXPECT_EQ(r.Bold, runs[i].bold);
        EXPECT_EQ(r.Italic, runs[i].italic);
        EXPECT_EQ(r.Underline, runs[i].underline);
    }
}

std::vector<TextAlignment> alignments(const StyledText& st)
{
    std::vector<TextAlignment> out;
    for (int64_t i = 0; i < st.ParagraphCount(); ++i)
        out.push_back(st.ParagraphAt(i).Alignment);
    return out;
}

constexpr Color Black;
constexpr Color Red(255, 0, 0);
constexpr Color Blue(0, 0, 255);
using A = TextAlignment;

} // namespace

TEST(StyledText, ParagraphsCountCrLfAndLoneCrAsOneBreak)
{
    StyledText st;
    st.SetText(QStringLiteral("ab\r\ncd\ref\n"));
    struct Case {
        int64_t start, length, end;
    };
    const Case cases[] = { { 0, 4, 3 }, { 4, 3, 6 }, { 7, 3, 9 }, { 10, 0, 9 } };
    ASSERT_EQ(st.ParagraphCount(), 4);
    for (int64_t i = 0; i < 4; ++i) {
        const Paragraph p = st.ParagraphAt(i);
        EXPECT_EQ(p.StartPosition, cases[i].start) << i;
        EXPECT_EQ(p.Length, cases[i].length) << i;
        EXPECT_EQ(p.EndPosition, cases[i].end) << i;
        EXPECT_EQ(p.Alignment, A::Default) << i;
    }
    EXPECT_THROW(st.ParagraphAt(4), OutOfBoundsException);
    EXPECT_THROW(st.ParagraphAt(-1), OutOfBoundsException);

    StyledText empty;
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty.ParagraphCount(), 1);
    EXPECT_EQ(empty.ParagraphAt(0).EndPosition, -1);
    EXPECT_EQ(empty.StyleRunCount(), 0);
    EXPECT_EQ(empty.StyleAt(5).Font, "System");
    EXPECT_THROW(empty.StyleRunAt(0), OutOfBoundsException);
}

TEST(StyledText, SettersChangeClippedRangesAndRunsMerge)
{
    StyledText st;
    st.SetText(QStringLiteral("abcdef\nxy"));
    st.SetParagraphAlignment(1, A::Right);
    EXPECT_THROW(st.SetParagraphAlignment(2, A::Left), OutOfBoundsException);
    ASSERT_EQ(st.StyleRunCount(), 1);
    EXPECT_EQ(st.StyleRunAt(0).Font, "System");
    EXPECT_EQ(st.StyleRunAt(0).Size, 12.0);

    st.SetBold(1, 2, true); // bc
    st.SetFont(-2, 4, QStringLiteral("Courier")); // clipped to ab
    st.SetSize(7, 100, 20); // clipped to xy
    st.SetItalic(20, 3, true); // outside: nothing
    st.SetUnderline(0, 0, true); // empty: nothing
    st.SetTextColor(2, 1, Red); // c
    st.SetBold(3, 1, true);
    st.SetBold(3, 1, false); // d back as it was: merges with ef
    expectRuns(st,
        {
            { "a", "Courier", 12, Black, false, false, false },
            { "b", "Courier", 12, Black, true, false, false },
            { "c", "System", 12, Red, true, false, false },
            { "def\n", "System", 12, Black, false, false, false },
            { "xy", "System", 20, Black, false, false, false },
        });
    const TextRange r = st.StyleRunRange(3);
    EXPECT_EQ(r.StartPos, 3);
    EXPECT_EQ(r.EndPosition(), 7);
    EXPECT_EQ(st.StyleAt(100).Size, 20.0);
    EXPECT_EQ(st.StyleAt(-1).Font, "Courier");
    EXPECT_EQ(alignments(st), (std::vector<A> { A::Default, A::Right }));

    st.SetText(QStringLiteral("new\ntext"));
    EXPECT_EQ(alignments(st), (std::vector<A> { A::Default, A::Default }));
    EXPECT_EQ(st.StyleRunCount(), 1);
}

// A replacement as typing over a selection: the new characters in the style of the first one
// replaced (of the one before when nothing is, of the one after at the start), every style after
// the range moved with its characters, every paragraph's alignment kept with its paragraph (the
// paragraphs that line breaks typed over remove are joined to the first, whose alignment new
// line breaks carry on).
TEST(StyledText, ReplaceMovesTheStylesAfterIt)
{
    // "ab cd\nef": "ab" bold, " cd\n" red, "ef" size 20; the second paragraph right-aligned.
    const auto base = [] {
        StyledText st;
        st.SetText(QStringLiteral("ab cd\nef"));
        st.SetBold(0, 2, true);
        st.SetTextColor(2, 4, Red);
        st.SetSize(6, 2, 20);
        st.SetParagraphAlignment(1, A::Right);
        return st;
    };
    const ExpectedRun bold { {}, "System", 12, Black, true, false, false };
    const ExpectedRun red { {}, "System", 12, Red, false, false, false };
    const ExpectedRun big { {}, "System", 20, Black, false, false, false };
    const auto run = [](ExpectedRun r, const char* text) {
        r.text = QString::fromLatin1(text);
        return r;
    };
    const struct Case {
        int64_t start, length;
        const char* by;
        std::vector<ExpectedRun> runs;
        std::vector<A> paragraphs;
    } cases[] = {
        { 3, 2, "longer", { run(bold, "ab"), run(red, " longer\n"), run(big, "ef") },
            { A::Default, A::Right } },
        { 0, 2, "X", { run(bold, "X"), run(red, " cd\n"), run(big, "ef") }, { A::Default, A::Right } },
        { 1, 3, "-", { run(bold, "a-"), run(red, "d\n"), run(big, "ef") }, { A::Default, A::Right } },
        { 2, 0, "+", { run(bold, "ab+"), run(red, " cd\n"), run(big, "ef") }, { A::Default, A::Right } },
        { 0, 0, "+", { run(bold, "+ab"), run(red, " cd\n"), run(big, "ef") }, { A::Default, A::Right } },
        { 4, 3, "x\ny\n", { run(bold, "ab"), run(red, " cx\ny\n"), run(big, "f") },
            { A::Default, A::Default, A::Default } },
        { 7, 50, "", { run(bold, "ab"), run(red, " cd\n"), run(big, "e") }, { A::Default, A::Right } },
        { 2, 4, "", { run(bold, "ab"), run(big, "ef") }, { A::Default } },
        { 0, 8, "Z", { run(bold, "Z") }, { A::Default } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        StyledText st = base();
        st.Replace(c.start, c.length, QString::fromLatin1(c.by));
        expectRuns(st, c.runs);
        EXPECT_EQ(alignments(st), c.paragraphs);
    }
    StyledText empty;
    empty.Replace(0, 0, QStringLiteral("new"));
    expectRuns(empty, { { "new", "System", 12, Black, false, false, false } });
    // Runs alike that the removal brings together are one run.
    StyledText joined;
    joined.SetText(QStringLiteral("aXb"));
    joined.SetBold(0, 1, true);
    joined.SetBold(2, 1, true);
    joined.Replace(1, 1, QString());
    expectRuns(joined, { run(bold, "ab") });
    EXPECT_EQ(joined, [] {
        StyledText st;
        st.SetText(QStringLiteral("ab"));
        st.SetBold(0, 2, true);
        return st;
    }());
}

TEST(StyledText, WriterOutputReadsBackEqual)
{
    StyledText st;
    st.SetText(QString::fromUtf8("Plain é € \U0001D11E\tx{y}\\z;\nSecond\r\nThird\rlast"));
    st.SetFont(0, 5, QString::fromUtf8("Ünï;{Font}"));
    st.SetSize(2, 4, 3.5);
    st.SetSize(6, 3, 0.25);
    st.SetTextColor(3, 10, Color(1, 2, 3));
    st.SetTextColor(20, 8, Red);
    st.SetBold(8, 8, true);
    st.SetItalic(10, 12, true);
    st.SetUnderline(23, 9, true);
    st.SetParagraphAlignment(0, A::Center);
    st.SetParagraphAlignment(1, A::Right);
    st.SetParagraphAlignment(2, A::Left);

    const QString rtf = st.RTFData();
    EXPECT_EQ(rtf, st.RTFData());
    EXPECT_TRUE(rtf.startsWith(QLatin1String("{\\rtf1\\ansi\\ansicpg1252\\uc0{\\fonttbl")));
    EXPECT_TRUE(rtf.contains(QLatin1String("\\fs7 ")) || rtf.contains(QLatin1String("\\fs7\\")));
    EXPECT_TRUE(rtf.contains(QLatin1String("\\fs0.5\\")));
    EXPECT_TRUE(rtf.contains(QLatin1String("\\u-10188\\u-8930"))); // U+1D11E as surrogates
    for (QChar c : rtf)
        ASSERT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7F) << rtf.toStdString();

    StyledText back;
    back.SetRTFData(rtf);
    EXPECT_EQ(back.Text(), st.Text());
    EXPECT_EQ(alignments(back), alignments(st));
    EXPECT_TRUE(back == st) << rtf.toStdString();

    // An empty text; a last paragraph that is empty but aligned; font names that are empty or
    // start and end with spaces.
    for (const QString& text : { QString(), QStringLiteral("a\n"), QStringLiteral("abc") }) {
        StyledText s;
        s.SetText(text);
        s.SetParagraphAlignment(s.ParagraphCount() - 1, A::Right);
        s.SetFont(0, 1, QString());
        s.SetFont(1, 1, QStringLiteral(" a b "));
        StyledText r;
        r.SetText(QStringLiteral("old"));
        r.SetRTFData(s.RTFData());
        EXPECT_TRUE(r == s) << s.RTFData().toStdString();
    }
}

// The RTF of a uniformly styled text written straight from its style is the very text the writer
// gives for the same text styled character by character: line breaks of every kind, characters
// the writer escapes, any alignment, font names the font table escapes, black and other colours.
TEST(StyledText, UniformRtfIsTheWritersForTheSameStyle)
{
    struct Case {
        QString text;
        QString font;
        double size;
        Color color;
        bool bold, italic, underline;
        A alignment;
    };
    const std::vector<Case> cases {
        { QStringLiteral("L = 35.28 mm"), QStringLiteral("Helvetica"), 10, Black, false, false, false,
            A::Center },
        { QStringLiteral("x"), QStringLiteral("DejaVu Sans"), 14.5, Red, true, false, false, A::Left },
        { QStringLiteral("ab\r\ncd\rline\nlast\n"), QStringLiteral("System"), 0.25, Color(1, 2, 3), false,
            true, true, A::Right },
        { QStringLiteral("\n\r\n\r"), QStringLiteral(" a;b "), 12, Blue, true, true, true, A::Default },
        { QString::fromUtf8("é € \U0001D11E\tx{y}\\z;"), QString::fromUtf8("Ünï;{F}"), 3.5,
            Color(255, 255, 255), false, false, true, A::Center },
        { QString(), QStringLiteral("Helvetica"), 10, Red, false, false, false, A::Right },
        { QStringLiteral("no font"), QString(), 1e-3, Color(0, 0, 0, 128), true, false, false, A::Left },
        // The ends of printable ASCII, and the first character past them.
        { QStringLiteral(" ~ "), QStringLiteral("Helvetica"), 10, Black, false, false, false, A::Left },
        { QStringLiteral(" ~") + QChar(0x7F), QStringLiteral("Helvetica"), 10, Black, false, false, false,
            A::Left },
    };
    // Twice over: the second time every style's opening is one kept from the first, among others.
    std::vector<Case> twice(std::begin(cases), std::end(cases));
    twice.insert(twice.end(), std::begin(cases), std::end(cases));
    for (const Case& c : twice) {
        SCOPED_TRACE(c.text.toStdString());
        StyledText st;
        st.SetText(c.text);
        st.SetFont(0, st.Length(), c.font);
        st.SetSize(0, st.Length(), c.size);
        st.SetTextColor(0, st.Length(), c.color);
        st.SetBold(0, st.Length(), c.bold);
        st.SetItalic(0, st.Length(), c.italic);
        st.SetUnderline(0, st.Length(), c.underline);
        for (int64_t i = 0; i < st.ParagraphCount(); ++i)
            st.SetParagraphAlignment(i, c.alignment);
        StyleRun style;
        style.Font = c.font;
        style.Size = c.size;
        style.TextColor = c.color;
        style.Bold = c.bold;
        style.Italic = c.italic;
        style.Underline = c.underline;
        EXPECT_EQ(StyledText::UniformRTFData(c.text, style, c.alignment), st.RTFData());
    }
}

// The openings kept for the styles written (the RTF up to a text's first character) may be let go
// at any time, the one used last too: the RTF of a text is the same after as before.
TEST(StyledText, TheUniformRtfIsTheSameOnceTheKeptOpeningsAreLetGo)
{
    StyleRun style;
    style.Font = QStringLiteral("Helvetica");
    style.Size = 10;
    style.TextColor = Red;
    const QString text = QStringLiteral("L = 35.28 mm");
    const QString before = StyledText::UniformRTFData(text, style, A::Center);
    StyledText::ForgetKeptOpenings();
    EXPECT_EQ(StyledText::UniformRTFData(text, style, A::Center), before);
    StyledText st;
    st.SetText(text);
    st.SetFont(0, st.Length(), style.Font);
    st.SetSize(0, st.Length(), style.Size);
    st.SetTextColor(0, st.Length(), style.TextColor);
    st.SetParagraphAlignment(0, A::Center);
    EXPECT_EQ(before, st.RTFData());
}

// Whether an RTF is the one a text in one style writes is told without writing it, with the
// answer of the comparison with the written RTF: for the RTF itself, for it with any one
// character changed, one more or one less at either end, and for the RTF of the text in
// another style or of another text, on plain ASCII texts and on texts that need escapes.
TEST(StyledText, IsUniformRtfAnswersAsTheComparisonWithTheWrittenRtf)
{
    StyleRun style;
    style.Font = QStringLiteral("Helvetica");
    style.Size = 10;
    style.TextColor = Red;
    StyleRun bold = style;
    bold.Bold = true;
    StyleRun larger = style;
    larger.Size = 10.5;
    const std::vector<QString> texts { QStringLiteral("L = 35.28 mm"), QStringLiteral("x"),
        QStringLiteral("ab\r\ncd\rline\n"), QString::fromUtf8("é {y}\\z"), QString() };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString rtf = StyledText::UniformRTFData(text, style, A::Center);
        std::vector<QString> others { rtf, rtf + QStringLiteral("}"), rtf.chopped(1),
            QStringLiteral(" ") + rtf, rtf.sliced(1), StyledText::UniformRTFData(text, bold, A::Center),
            StyledText::UniformRTFData(text, larger, A::Center),
            StyledText::UniformRTFData(text, style, A::Left),
            StyledText::UniformRTFData(text + QStringLiteral("x"), style, A::Center),
            StyledText::UniformRTFData(
                QStringLiteral("y") + text.sliced(std::min<qsizetype>(1, text.size())), style, A::Center) };
        for (qsizetype i = 0; i < rtf.size(); ++i) {
            QString changed = rtf;
            changed[i] = rtf[i] == u'a' ? u'b' : u'a';
            others.push_back(changed);
        }
        for (const QString& other : others)
            EXPECT_EQ(StyledText::IsUniformRTFData(other, text, style, A::Center), other == rtf)
                << other.toStdString();
    }
}

// A text in one style reads from the RTF written for it what ReadUniform gives, on either of its
// roads: texts of printable ASCII, and texts with the characters the writer escapes, line breaks,
// tabs and others beyond ASCII; in styles that read back otherwise than they were given (no font,
// a colour's alpha, tiny sizes), each met again after others.
TEST(StyledText, ReadUniformIsWhatTheWrittenRtfReads)
{
    struct Style {
        StyleRun run;
        A alignment;
    };
    const Style styles[] = {
        { { QStringLiteral("Helvetica"), 10, Black, false, false, false, {} }, A::Center },
        { { QString(), 1e-3, Color(0, 0, 0, 128), true, false, false, {} }, A::Left },
        { { QStringLiteral("DejaVu Sans"), 14.5, Red, true, true, false, {} }, A::Default },
        { { QStringLiteral("System"), 0.25, Color(1, 2, 3), false, true, true, {} }, A::Right },
        { { QString::fromUtf8("Ünï;{F}"), 3.5, Color(255, 255, 255, 7), false, false, true, {} }, A::Center },
        { { QStringLiteral(" a;b "), 0, Blue, true, true, true, {} }, A::Default },
    };
    std::vector<QString> texts { QStringLiteral("x"), QStringLiteral(" "),
        QStringLiteral("  lead and trail  "), QStringLiteral(" ~"), QStringLiteral("Room 12"),
        QStringLiteral("a\\b"), QStringLiteral("{}"), QStringLiteral("ab\ncd"), QStringLiteral("ab\r\n"),
        QStringLiteral("\t"), QString::fromUtf8("café"), QString(QChar(0x7F)), QString(QChar(0x1F)),
        QString() };
    const QString alphabet = QString::fromUtf8("aZ09 .+-;~\\{}\n\r\té€") + QChar(0x7F);
    std::mt19937 random(20261229);
    for (int i = 0; i < 400; ++i) {
        QString text;
        const int length = 1 + static_cast<int>(random() % 12);
        // Most texts plain, as labels are.
        const qsizetype letters = i % 3 == 0 ? alphabet.size() : 9;
        for (int k = 0; k < length; ++k)
            text += alphabet.at(static_cast<qsizetype>(random() % static_cast<unsigned>(letters)));
        texts.push_back(text);
    }
    int n = 0;
    for (const QString& text : texts) {
        // Runs of texts in one style, and styles met again.
        const Style& s = styles[(n++ / 3) % std::size(styles)];
        SCOPED_TRACE(text.toStdString());
        StyledText written;
        written.SetRTFData(StyledText::UniformRTFData(text, s.run, s.alignment));
        const StyledText read = StyledText::ReadUniform(text, s.run, s.alignment);
        EXPECT_EQ(read, written);
        EXPECT_EQ(read.Text(), written.Text());
        EXPECT_EQ(read.ParagraphCount(), written.ParagraphCount());
    }
}

// Read from RTF, a text shares the characters and the font name equal to those it is given,
// and keeps its own of any other; it stays the same text.
TEST(StyledText, SharesTheStringsEqualToItsOwners)
{
    // Strings of their own storage, as a drawing's are (literals share none).
    const QString font = QString::fromLatin1("Helvetica");
    StyledText written;
    written.SetText(QStringLiteral("ab cd"));
    written.SetFont(0, 2, font);
    written.SetFont(2, 3, QStringLiteral("DejaVu Sans"));
    const QString rtf = written.RTFData();
    const struct {
        QString text;
        bool shared;
    } cases[] = { { QString::fromLatin1("ab cd"), true }, { QString::fromLatin1("ab cx"), false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        StyledText st;
        st.SetRTFData(rtf);
        st.ShareStrings(c.text, font);
        EXPECT_EQ(st, written);
        EXPECT_EQ(st.Text().isSharedWith(c.text), c.shared);
        EXPECT_TRUE(st.StyleRunAt(0).Font.isSharedWith(font));
        EXPECT_FALSE(st.StyleRunAt(1).Font.isSharedWith(font));
    }
}

TEST(StyledText, ReadsDesktopWriterRtf)
{
    StyledText st;
    st.SetRTFData(readFixture(QStringLiteral("desktop.rtf")));
    EXPECT_EQ(st.Text(), QString::fromUtf8("café\ncd €"));
    expectRuns(st,
        {
            { QString::fromUtf8("café\n"), "Helvetica", 12, Black, false, false, false },
            { QString::fromUtf8("cd €"), "DejaVuSans-Bold", 12, Red, true, false, false },
        });
    EXPECT_EQ(alignments(st), (std::vector<A> { A::Center, A::Center }));
}

TEST(StyledText, ReadsWordProcessorRtf)
{
    StyledText st;
    st.SetRTFData(readFixture(QStringLiteral("wordprocessor.rtf")));
    EXPECT_EQ(st.Text(), QString::fromUtf8("Hello\nworld€\n"));
    expectRuns(st,
        {
            { "Hello", "Calibri", 11, Blue, false, true, false },
            { QString::fromUtf8("\nworld€\n"), "Calibri", 11, Blue, false, false, false },
        });
    EXPECT_EQ(alignments(st), (std::vector<A> { A::Right, A::Right, A::Right }));
}

TEST(StyledText, ReadsGroupsSkippedDestinationsAndMacRoman)
{
    StyledText st;
    st.SetRTFData(readFixture(QStringLiteral("misc.rtf")));
    EXPECT_EQ(st.Text(), QString::fromUtf8("Abcé\nd\u00A0{}\te\nf"));
    expectRuns(st,
        {
            { "A", "Geneva", 10, Black, false, false, false },
            { "b", "Geneva", 10, Black, true, false, true },
            { "c", "Geneva", 10, Black, true, false, false },
            { QString::fromUtf8("é\nd\u00A0{}\t"), "Geneva", 10, Black, false, false, false },
            { "e\nf", "Times", 12, Black, false, false, false },
        });
    EXPECT_EQ(alignments(st), (std::vector<A> { A::Default, A::Default, A::Left }));
}

TEST(StyledText, UnbalancedRtfRaisesAndKeepsTheText)
{
    for (const char* rtf : { R"({\rtf1 {\b x})", R"({\rtf1 x}})", R"({\rtf1\ansi x)" }) {
        StyledText st;
        st.SetText(QStringLiteral("kept"));
        st.SetBold(0, 2, true);
        const StyledText before = st;
        EXPECT_THROW(st.SetRTFData(QString::fromLatin1(rtf)), UnsupportedFormatException) << rtf;
        EXPECT_TRUE(st == before) << rtf;
    }
}

TEST(StyledText, TextThatIsNotRtfIsPlainText)
{
    StyledText st;
    st.SetRTFData(QStringLiteral("{not rtf}\nsecond"));
    EXPECT_EQ(st.Text(), "{not rtf}\nsecond");
    EXPECT_EQ(st.StyleRunCount(), 1);
    EXPECT_EQ(st.ParagraphCount(), 2);
}

TEST(DesktopTextArea, LinePitchIsTheGraphicsTextHeight)
{
    struct Case {
        const char* font;
        double size;
        bool bold, italic;
    };
    for (const Case& c : { Case { "System", 12, false, false }, Case { "System", 30, true, true },
             Case { "DejaVu Sans", 9.5, false, true } }) {
        Picture picture(10, 10);
        Graphics& g = picture.Graphics();
        g.SetFontName(QString::fromLatin1(c.font));
        g.SetFontSize(c.size);
        g.SetBold(c.bold);
        g.SetItalic(c.italic);
        const double pitch
            = DesktopTextArea::LinePitch(QString::fromLatin1(c.font), c.size, c.bold, c.italic);
        EXPECT_GT(pitch, 0) << c.font;
        EXPECT_EQ(pitch, g.TextHeight()) << c.font << " " << c.size;
        EXPECT_EQ(pitch, DesktopTextArea::LinePitch(QString::fromLatin1(c.font), c.size, c.bold, c.italic));
    }
}
