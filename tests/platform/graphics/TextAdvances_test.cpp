// Widths of lines from the advances kept per font: the very widths the shaping gives, and the
// shaping wherever the kept advances cannot stand for it.

#include "platform/graphics/Graphics.h"
#include "platform/graphics/TextAdvances.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using vk::TextAdvances;

namespace {

QImage surface()
{
    return QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
}

QFont unhinted(
    const QString& family, double points, bool bold = false, bool italic = false, bool underline = false)
{
    QFont font(family);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// A line of 1 to 16 characters of the alphabet.
QString randomLine(const QString& alphabet, std::mt19937& random)
{
    QString line;
    for (auto length = 1 + random() % 16; length > 0; --length)
        line += alphabet.at(static_cast<qsizetype>(random() % alphabet.size()));
    return line;
}

} // namespace

// Random lines of kerning pairs, ligature letters, digits, signs and Latin-1 letters, in fonts,
// sizes and styles: every width served is the shaped one to the last bit, and most lines are
// served (lines of digits and signs alone take the advances of the common script).
TEST(KeptTextWidths, AreTheShapedWidthsOfRandomLines)
{
    const QString alphabets[] = {
        QStringLiteral(" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                       "abcdefghijklmnopqrstuvwxyz{|}~"),
        QStringLiteral("AVAWAYAToTaTeLTLYPAVaFarKvyfl., -0123456789"),
        QStringLiteral("0123456789.,:;+-/ ±°()%"),
        QStringLiteral("ÀÉÖÜàéèêöüßçñØø°±²³µ×÷«»¡¿ ÆæÞþ"),
    };
    const QString families[]
        = { QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono"),
              QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif") };
    std::mt19937 random(20261228);
    QImage image = surface();
    int lines = 0, served = 0;
    for (const QString& family : families) {
        for (const double points : { 2.6, 9.0, 13.03, 75.0 }) {
            for (int style = 0; style < 4; ++style) {
                const QFont font = unhinted(family, points, style & 1, style & 2, style == 2);
                const std::shared_ptr<TextAdvances> advances = TextAdvances::Of(font, &image);
                const QFontMetricsF shaped(font, &image);
                for (int n = 0; n < 120; ++n, ++lines) {
                    const QString& alphabet = alphabets[n % std::size(alphabets)];
                    const QString line = randomLine(alphabet, random);
                    const std::optional<double> width = advances->Width(line, &image);
                    if (!width)
                        continue;
                    ++served;
                    ASSERT_EQ(*width, shaped.horizontalAdvance(line))
                        << family.toStdString() << " " << points << " style " << style << " ["
                        << line.toStdString() << "]";
                }
            }
        }
    }
    EXPECT_GT(served, lines * 9 / 10);
}

// The glyphs and places of random lines (among them lines with spaces at either end) in fonts,
// sizes and styles: every line served has the glyphs of a line layout, at its places to the last
// bit, all of them in the font of its glyph runs (a line with a character its font lacks is not
// served), and most lines are served.
TEST(KeptTextGlyphs, AreTheGlyphsAndPlacesOfTheLineLayout)
{
    const QString alphabets[] = {
        QStringLiteral(" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                       "abcdefghijklmnopqrstuvwxyz{|}~"),
        QStringLiteral("AVAWAYAToTaTeLTLYPAVaFarKvy., -0123456789"),
        QStringLiteral("0123456789.,:;+-/ ±°()%"),
        QStringLiteral("ÀÉÖÜàéèêöüßçñØø°±²³µ×÷«»¡¿ ÆæÞþ\u00A0"),
    };
    // The last family lacks "²" and "³", which a fallback font draws.
    const QString families[] = { QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Math TeX Gyre") };
    ASSERT_FALSE(QRawFont::fromFont(unhinted(families[4], 12)).supportsCharacter(QChar(0xB2)));
    std::mt19937 random(20270101);
    QImage image = surface();
    int lines = 0, served = 0;
    for (const QString& family : families) {
        for (const double points : { 1.9, 7.25, 12.0, 40.5 }) {
            for (int style = 0; style < 4; ++style) {
                const QFont font = unhinted(family, points, style & 1, style & 2);
                const std::shared_ptr<TextAdvances> advances = TextAdvances::Of(font, &image);
                for (int n = 0; n < 100; ++n, ++lines) {
                    const QString& alphabet = alphabets[n % std::size(alphabets)];
                    const QString line = randomLine(alphabet, random);
                    std::vector<quint32> glyphs(static_cast<size_t>(line.size()));
                    std::vector<double> places(glyphs.size());
                    QRawFont raw;
                    const std::optional<double> width
                        = advances->Glyphs(line, &image, glyphs.data(), places.data(), raw);
                    if (!width)
                        continue;
                    ++served;
                    SCOPED_TRACE(testing::Message() << family.toStdString() << " " << points << " style "
                                                    << style << " [" << line.toStdString() << "]");
                    ASSERT_EQ(*width, QFontMetricsF(font, &image).horizontalAdvance(line));
                    QTextLayout layout(line, font, &image);
                    QTextOption option;
                    option.setWrapMode(QTextOption::NoWrap);
                    layout.setTextOption(option);
                    layout.beginLayout();
                    const QTextLine laid = layout.createLine();
                    layout.endLayout();
                    std::vector<quint32> laidGlyphs;
                    std::vector<QPointF> laidPlaces;
                    for (const QGlyphRun& run : laid.glyphRuns()) {
                        ASSERT_TRUE(run.rawFont() == raw);
                        const QList<quint32> indexes = run.glyphIndexes();
                        const QList<QPointF> positions = run.positions();
                        laidGlyphs.insert(laidGlyphs.end(), indexes.begin(), indexes.end());
                        laidPlaces.insert(laidPlaces.end(), positions.begin(), positions.end());
                    }
                    ASSERT_EQ(glyphs, laidGlyphs);
                    for (size_t k = 0; k < places.size(); ++k) {
                        ASSERT_EQ(places[k], laidPlaces[k].x()) << "glyph " << k;
                        ASSERT_EQ(laidPlaces[k].y(), laid.ascent()) << "glyph " << k;
                    }
                }
            }
        }
    }
    EXPECT_GT(served, lines * 8 / 10);
}

// A ligature, a character the advances do not serve, a mark, text in another script and line
// ends are left to the shaping; a line served has TextWidth's width.
TEST(KeptTextWidths, AreShapedWhereTheAdvancesCannotStandForTheShaping)
{
    struct Case {
        const char* name;
        QString text;
        bool served;
    };
    const Case cases[] = {
        { "a Latin line", QStringLiteral("Room 12 AVA"), true },
        { "digits and signs", QStringLiteral("12.50 ±0,5"), true },
        { "nothing", QString(), true },
        { "ligatures", QStringLiteral("office"), false },
        { "a Greek letter", QStringLiteral("Ω 5"), false },
        { "a combining mark", QStringLiteral("e\u0301t\u00E9"), false },
        { "a soft hyphen", QStringLiteral("Wand\u00ADst\u00E4rke"), false },
        { "Hebrew", QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), false },
        { "line ends", QStringLiteral("AV\r\nTo"), false },
    };
    QImage image = surface();
    vk::Graphics g(&image);
    g.SetFontName(QStringLiteral("DejaVu Sans"));
    g.SetFontSize(11.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> kept = g.KeptTextWidth(c.text);
        ASSERT_EQ(kept.has_value(), c.served);
        if (kept) {
            EXPECT_EQ(*kept, g.TextWidth(c.text));
        }
    }
}

TEST(KeptTextWidths, AreMadeAfreshWhenTheInstalledFontsChange)
{
    QImage image = surface();
    const QFont font = unhinted(QStringLiteral("DejaVu Serif"), 21);
    const std::shared_ptr<TextAdvances> before = TextAdvances::Of(font, &image);
    EXPECT_EQ(TextAdvances::Of(font, &image), before);
    EXPECT_FALSE(before->Stale());
    Q_EMIT qGuiApp->fontDatabaseChanged();
    EXPECT_TRUE(before->Stale());
    const std::shared_ptr<TextAdvances> after = TextAdvances::Of(font, &image);
    EXPECT_NE(after, before);
    EXPECT_FALSE(after->Stale());
}

// What else is kept per font (a graphics' line spacing and ascent) is taken again after a change
// of the installed fonts: the changes are counted, also where no advances were asked for.
TEST(KeptTextWidths, TheChangesOfTheInstalledFontsAreCounted)
{
    const std::optional<uint64_t> before = TextAdvances::FontsGeneration();
    ASSERT_TRUE(before.has_value());
    Q_EMIT qGuiApp->fontDatabaseChanged();
    EXPECT_EQ(TextAdvances::FontsGeneration(), *before + 1);
}
