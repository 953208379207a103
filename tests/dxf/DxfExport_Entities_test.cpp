// The entities of each object kind: groups, values and order as a DXF reader takes them. The
// drawing's scale makes one drawing unit one file unit; y is flipped about M = DXF_MaxY.

#include "DxfExportFixture.h"

#include "model/styles/TTexture.h"
#include "platform/graphics/PdfKit.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Numbers.h"
#include "support/PdfReadBack.h"

#include <QScopeGuard>
#include <QSet>

#include <cmath>

using namespace dxftest;

namespace {

double number(const std::vector<Group>& entity, int code, int index = 0)
{
    return vk::Val(valuesOf(entity, code).value(index));
}

QStringList types(const std::vector<std::vector<Group>>& entities)
{
    QStringList names;
    for (const auto& entity : entities)
        names.append(entity[0].value);
    return names;
}

// The lines of the file's MTEXT entities as a reader lays them out, ezdxf's explosion into a
// TEXT a word, in order: each line's words (the TEXTs that follow each other on one base line,
// across the text's direction at one offset) joined by a space, and the start of its base line,
// in the file's own values (y up).
struct Exploded_Line {
    QString text;
    QPointF start;
};
std::vector<Exploded_Line> explodedLines(const QString& path)
{
    const QString report = vktest::ezdxfRun(
        QStringLiteral("import sys, ezdxf\n"
                       "from ezdxf.addons import MTextExplode\n"
                       "doc = ezdxf.readfile(sys.argv[1])\n"
                       "msp = doc.modelspace()\n"
                       "with MTextExplode(msp) as explode:\n"
                       "    for m in msp.query('MTEXT'): explode.explode(m)\n"
                       "import math\n"
                       "lines = []\n"
                       "for t in msp.query('TEXT'):\n"
                       "    a = math.radians(t.dxf.rotation)\n"
                       "    across = (round(t.dxf.rotation, 9), round(-t.dxf.insert.x * math.sin(a)"
                       " + t.dxf.insert.y * math.cos(a), 6))\n"
                       "    if lines and lines[-1][0] == across: lines[-1][2].append(t.dxf.text)\n"
                       "    else: lines.append((across, t.dxf.insert, [t.dxf.text]))\n"
                       "for _, at, words in lines:\n"
                       "    print(repr(at.x), repr(at.y), ' '.join(words))\n"),
        { path });
    std::vector<Exploded_Line> lines;
    for (const QString& line : report.trimmed().split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(' '));
        EXPECT_GE(fields.size(), 3) << report.toStdString();
        if (fields.size() >= 3)
            lines.push_back({ fields.mid(2).join(QLatin1Char(' ')),
                QPointF(fields[0].toDouble(), fields[1].toDouble()) });
    }
    return lines;
}

// A line of a text as the program draws it: its characters and the start of its base line on
// the page (y down).
struct Drawn_Line {
    QString line;
    QPointF at;
};

// The runs of glyphs of the program's own PDF page of the text, in their order, each with its
// origin on the page.
std::vector<Drawn_Line> pageRuns(Objet_String& text)
{
    const QByteArray page = vktest::PdfOfOnePage(
        600, 600, [&](vk::PdfKit& kit) { text.Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true); });
    std::vector<Drawn_Line> runs;
    for (const vktest::PdfText& shown : vktest::PdfReadBack(page).read(0).texts)
        runs.push_back({ shown.text, QPointF(shown.origin.x(), 600 - shown.origin.y()) });
    return runs;
}

// The file's MTEXT lines as a reader lays them out are the lines drawn, in their order: their
// characters, and their starts where the page has them once the file's flip is taken off.
void expectLinesAsDrawn(const QString& path, double flip, const std::vector<Drawn_Line>& drawn)
{
    const std::vector<Exploded_Line> lines = explodedLines(path);
    ASSERT_EQ(lines.size(), drawn.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(drawn[k].line.toStdString());
        EXPECT_EQ(lines[k].text, drawn[k].line);
        EXPECT_NEAR(lines[k].start.x(), drawn[k].at.x(), 0.05);
        EXPECT_NEAR(flip - lines[k].start.y(), drawn[k].at.y(), 0.05);
    }
}

} // namespace

// A LINE in its layer's colour has no group 62; in another colour it has that colour, and a
// palette colour that is no DXF colour gets the nearest one. A width that the lineweight gives
// back (3 points: 1.06 mm) has no more; any other goes beside it in the program's data.
TEST_F(DxfExport, LineColoursAndWeights)
{
    line(0, 0, 10, 0);
    const auto red = line(0, 0, 10, 0);
    red->CLine = 1;
    red->Ep_Trait = 3;
    const auto beyond = line(0, 0, 10, 0);
    beyond->CLine = 256;
    const auto entities = exportEntities();
    ASSERT_EQ(entities.size(), 3u);
    EXPECT_EQ(entities[0].size(), 17u);
    EXPECT_TRUE(valuesOf(entities[0], 62).isEmpty());
    EXPECT_EQ(valueOf(entities[0], 370), QStringLiteral("35"));
    EXPECT_EQ(valuesOf(entities[0], 1000), QStringList { QStringLiteral("WIDTH") });
    EXPECT_EQ(valueOf(entities[0], 1040), vk::Str(w().Liste_Objet(1)->Ep_Trait));
    EXPECT_EQ(valueOf(entities[1], 62), QStringLiteral("1"));
    EXPECT_EQ(valueOf(entities[1], 370), QStringLiteral("106"));
    EXPECT_TRUE(valuesOf(entities[1], 1001).isEmpty());
    const int64_t nearest = vk::Val(valueOf(entities[2], 62));
    EXPECT_GE(nearest, 1);
    EXPECT_LE(nearest, 255);
    EXPECT_EQ(valueOf(entities[0], 330), QStringLiteral("1F"));
}

// Arrow heads: Nombre copies Delta apart into the line, each its own entity, handles following
// the line's.
TEST_F(DxfExport, ArrowHeadsAreWrittenEachCopy)
{
    const auto l = line(0, 0, 10, 0);
    l->FlecheD = vk::Ref<TArrow>::make();
    l->FlecheD->Type = 3;
    l->FlecheD->Longueur1 = 1;
    l->FlecheD->Longueur2 = 1;
    l->FlecheD->Angle = 30;
    l->FlecheD->Nombre = 3;
    l->FlecheD->Delta = 2.0;
    const auto entities = exportEntities();
    ASSERT_EQ(entities.size(), 4u);
    const int64_t first = vk::Val(QStringLiteral("&h") + valueOf(entities[0], 5));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(vk::Val(QStringLiteral("&h") + valueOf(entities[k], 5)), first + k);
        // The stroke head stands across its tip: at x = 0, 2, 4.
        EXPECT_NEAR((number(entities[k], 10) + number(entities[k], 11)) / 2, 2.0 * (k - 1), 1e-9) << k;
    }
    // A head on a point list of one point has no direction: the polyline alone.
    auto single = withPoints<Objet_Polygon>({ { 5, 5 } });
    single->FlecheD = l->FlecheD;
    add(single);
    EXPECT_EQ(types(exportEntities()).last(), QStringLiteral("LWPOLYLINE"));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
}

// A text of several lines keeps its line pitch in a reader's layout of the MTEXT (ezdxf's
// explosion into a TEXT a line): its lines stand where the program draws them, the pitch the
// program's own layout gives (the laid-out box of three lines less that of one, halved).
TEST_F(DxfExport, TheLinesOfATextStandThePitchApartThatTheProgramDrawsThem)
{
    const struct {
        const char* font;
        double size;
    } cases[] = { { "DejaVu Sans", 12 }, { "DejaVu Sans Mono", 24 }, { "Liberation Serif", 9 } };
    vk::Picture surface(200, 200);
    std::vector<double> pitches;
    for (size_t i = 0; i < std::size(cases); ++i) {
        double heights[2] = {};
        for (int lines = 0; lines < 2; ++lines) {
            w().Add_String(lines == 0 ? QStringLiteral("One") : QStringLiteral("One\nTwo\nThree"), 10,
                100 + 100.0 * double(i), cases[i].size, 0, false, false, false, 7, 0,
                QLatin1String(cases[i].font), false, false, 0, 100, 100);
            Objet_Dessin& t = *w().Liste_Objet(w().Dim_Liste);
            t.Dessine(surface.Graphics(), 0, 0, 1.0, true);
            heights[lines] = t.LPointsY(1) - t.LPointsY(0);
        }
        pitches.push_back((heights[1] - heights[0]) / 2);
    }
    exportBytes();
    // Each text of three lines follows its text of one.
    const std::vector<Exploded_Line> lines = explodedLines(outPath());
    ASSERT_EQ(lines.size(), 4 * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].font);
        for (size_t k = 1; k < 3; ++k) {
            EXPECT_EQ(lines[4 * i + k + 1].text, k == 1 ? QStringLiteral("Two") : QStringLiteral("Three"));
            const double pitch = lines[4 * i + k].start.y() - lines[4 * i + k + 1].start.y();
            EXPECT_NEAR(pitch, pitches[i], pitches[i] * 0.002) << k;
        }
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
}

// A turned text goes out with its lines where the program draws them: each line's start, as a
// reader lays the MTEXT out (ezdxf's explosion into a TEXT a line), is the start of that line's
// base line on the program's own PDF page of the text. A reference line at y = 0 gives the
// file's flip.
TEST_F(DxfExport, TheLinesOfATurnedTextStartWhereTheProgramDrawsThem)
{
    const struct {
        const char* text;
        double angle;
    } cases[] = { { "Stairs", 30 }, { "North\nwing\nhall", -45 }, { "Up\nDown", 90 }, { "Lift", 150 } };
    line(0, 0, 10, 0);
    std::vector<Drawn_Line> drawn;
    for (size_t i = 0; i < std::size(cases); ++i) {
        w().Add_String(QString::fromUtf8(cases[i].text), 100, 100 + 80.0 * double(i), 12, 0, false, false,
            false, 7, 0, QStringLiteral("DejaVu Sans"), false, false, cases[i].angle, 100, 100);
        // The page shows a line in runs of glyphs, from its start on: the first run's origin.
        const QStringList shownLines = QString::fromUtf8(cases[i].text).split(QLatin1Char('\n'));
        qsizetype next = 0;
        QString sofar;
        for (const Drawn_Line& run : pageRuns(static_cast<Objet_String&>(*w().Liste_Objet(w().Dim_Liste)))) {
            if (sofar.isEmpty())
                drawn.push_back({ shownLines.value(next), run.at });
            sofar += run.line;
            if (sofar.trimmed() == shownLines.value(next)) {
                sofar.clear();
                ++next;
            }
        }
        EXPECT_EQ(next, shownLines.size()) << cases[i].text;
    }
    exportBytes();
    // The reference line comes first: its y is the file's flip.
    expectLinesAsDrawn(outPath(), vk::Val(valueOf(exportEntities().front(), 20)), drawn);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
}

// A text wrapped in a box narrower than its lines goes out in the lines the program draws: a
// reader lays the MTEXT out (ezdxf's explosion into a TEXT a line) with each line's characters
// and start where the program's PDF page of the text has them, a line break of the text and the
// breaks of the box alike. A reference line at y = 0 gives the file's flip.
TEST_F(DxfExport, AWrappedTextGoesOutInTheLinesTheProgramDraws)
{
    const struct {
        const char* text;
        double width;
    } cases[] = { { "The quick brown fox jumps over the lazy dog", 90 },
        { "North wing\nStairs up to the roof and the plant room", 110 } };
    line(0, 0, 10, 0);
    std::vector<Drawn_Line> drawn;
    for (size_t i = 0; i < std::size(cases); ++i) {
        w().Add_String(QString::fromUtf8(cases[i].text), 100, 100 + 120.0 * double(i), 12, 0, false, false,
            false, 7, 0, QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
        auto& t = static_cast<Objet_String&>(*w().Liste_Objet(w().Dim_Liste));
        // The box narrowed as its handle is dragged: the lines break at its width.
        t.LPointsX(1) = t.LPointsX(0) + cases[i].width;
        t.Min_Max();
        // The page's runs of glyphs, a line for each base line, from its first run's origin on.
        const size_t first = drawn.size();
        for (const Drawn_Line& run : pageRuns(t)) {
            if (drawn.size() == first || std::abs(drawn.back().at.y() - run.at.y()) > 0.01)
                drawn.push_back({ QString(), run.at });
            drawn.back().line += run.line;
        }
        EXPECT_GE(drawn.size() - first, 3u) << cases[i].text << ": the box breaks its lines";
        for (size_t k = first; k < drawn.size(); ++k)
            drawn[k].line = drawn[k].line.trimmed();
    }
    exportBytes();
    expectLinesAsDrawn(outPath(), vk::Val(valueOf(exportEntities().front(), 20)), drawn);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
}

// A head goes out in its object's colour, outline and fill, a custom colour as the nearest
// number the object's own outline takes, as the screen draws it.
TEST_F(DxfExport, ArrowHeadsTakeTheColourOfTheirObject)
{
    const struct {
        int64_t index;
        const char* hex;
    } cases[] = { { 5, "" }, { -1, "&h00FF8000" }, { -1, "&h00208080" } };
    for (const auto& c : cases) {
        const auto l = line(0, 0, 10, 0);
        l->CLine = c.index;
        l->Rares_Ecrits().hexColorLine = QString::fromLatin1(c.hex);
        l->FlecheF = vk::Ref<TArrow>::make();
        l->FlecheF->Affecte(2, 3, 3, 20, true, 1, 0);
    }
    const auto entities = exportEntities();
    ASSERT_EQ(types(entities),
        QStringList(
            { "LINE", "HATCH", "LWPOLYLINE", "LINE", "HATCH", "LWPOLYLINE", "LINE", "HATCH", "LWPOLYLINE" }));
    for (size_t i = 0; i < entities.size(); i += 3) {
        const QString colour = valueOf(entities[i], 62);
        EXPECT_NE(colour, QString()) << i;
        EXPECT_EQ(valueOf(entities[i + 1], 62), colour) << i;
        EXPECT_EQ(valueOf(entities[i + 2], 62), colour) << i;
    }
    EXPECT_NE(valueOf(entities[3], 62), valueOf(entities[6], 62));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
}

// Arcs: ARC angles for both senses, ELLIPSE axes and parameters, the choice between them.
TEST_F(DxfExport, ArcsAndEllipticArcs)
{
    arc(0, 0, 10, 10, 30, 90);
    arc(0, 0, 10, 10, 30, -90);
    arc(0, 0, 10, 10, -30, 60);
    arc(0, 0, 10, 10.000005, 0, 90);
    arc(0, 0, 20, 10, 0, 90);
    arc(0, 0, 10, 20, 0, 90);
    const auto entities = exportEntities();
    ASSERT_EQ(entities.size(), 6u);
    EXPECT_EQ(types(entities),
        (QStringList { QStringLiteral("ARC"), QStringLiteral("ARC"), QStringLiteral("ARC"),
            QStringLiteral("ARC"), QStringLiteral("ELLIPSE"), QStringLiteral("ELLIPSE") }));
    const double angles[][2] = { { 240, 330 }, { 330, 420 }, { 330, 390 } };
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(number(entities[k], 50), angles[k][0]) << k;
        EXPECT_DOUBLE_EQ(number(entities[k], 51), angles[k][1]) << k;
        EXPECT_EQ(valueOf(entities[k], 62), QStringLiteral("256"));
    }
    EXPECT_EQ(valueOf(entities[3], 40), QStringLiteral("10"));
    const double pi = 3.141592653589793;
    EXPECT_EQ(valueOf(entities[4], 11), QStringLiteral("20"));
    EXPECT_EQ(valueOf(entities[4], 21), QStringLiteral("0"));
    EXPECT_EQ(valueOf(entities[4], 31), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(number(entities[4], 40), 0.5);
    EXPECT_NEAR(number(entities[4], 41), 3 * pi / 2, 1e-9);
    EXPECT_NEAR(number(entities[4], 42), 2 * pi, 1e-9);
    EXPECT_EQ(valueOf(entities[5], 11), QStringLiteral("0"));
    EXPECT_EQ(valueOf(entities[5], 21), QStringLiteral("20"));
    EXPECT_NEAR(number(entities[5], 41), pi, 1e-9);
    EXPECT_NEAR(number(entities[5], 42), 3 * pi / 2, 1e-9);
    EXPECT_TRUE(valuesOf(entities[4], 30).isEmpty());
}

// Ovals: a CIRCLE when the box is square within 0.01, else an ELLIPSE; a flat one keeps the least
// ratio the format allows; a filled one writes its HATCH first.
TEST_F(DxfExport, OvalsAndCircles)
{
    add(withPoints<Objet_Oval>({ { 0, 0 }, { 200, 100 } }));
    add(withPoints<Objet_Oval>({ { 0, 0 }, { 100, 100.005 } }));
    add(withPoints<Objet_Oval>({ { 0, 0 }, { 0, 10 } }));
    const auto filled = add(withPoints<Objet_Oval>({ { 0, 0 }, { 60, 30 } }));
    filled->isRempli = true;
    filled->CFond = 7;
    const auto entities = exportEntities();
    EXPECT_EQ(types(entities),
        (QStringList { QStringLiteral("ELLIPSE"), QStringLiteral("CIRCLE"), QStringLiteral("ELLIPSE"),
            QStringLiteral("HATCH"), QStringLiteral("ELLIPSE") }));
    EXPECT_EQ(valueOf(entities[0], 11), QStringLiteral("100"));
    EXPECT_EQ(valueOf(entities[0], 21), QStringLiteral("0"));
    EXPECT_EQ(valueOf(entities[0], 40), QStringLiteral("0.5"));
    EXPECT_EQ(valueOf(entities[0], 41), QStringLiteral("0"));
    EXPECT_EQ(valueOf(entities[0], 42), QStringLiteral("6.2831853071796"));
    EXPECT_EQ(valueOf(entities[1], 40), QStringLiteral("50"));
    EXPECT_TRUE(valuesOf(entities[1], 62).isEmpty());
    EXPECT_EQ(valueOf(entities[2], 40), QStringLiteral("1e-06"));
    EXPECT_EQ(valueOf(entities[3], 62), QStringLiteral("7"));
    EXPECT_EQ(valueOf(entities[3], 93), QStringLiteral("106"));
    EXPECT_LT(vk::Val(QStringLiteral("&h") + valueOf(entities[3], 5)),
        vk::Val(QStringLiteral("&h") + valueOf(entities[4], 5)));
}

// Rectangles: five vertices from the stored corners, flipped about M; polygons as stored, an
// open filled one too, its HATCH alone closed; rotated boxes and rounded rectangles as polygons.
TEST_F(DxfExport, RectanglesAndPolygons)
{
    const auto rect = add(withPoints<Objet_Rect>({ { 10, 20 }, { 30, 5 } }));
    const auto open = add(withPoints<Objet_Polygon>({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    const auto filled = add(withPoints<Objet_Polygon>({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    filled->isRempli = true;
    const auto turned = add(withPoints<Objet_Rect>({ { 0, 0 }, { 10, 10 } }));
    turned->angle = 30;
    add(withPoints<Objet_RRect>({ { 0, 0 }, { 40, 40 } }));
    const auto entities = exportEntities();
    EXPECT_EQ(types(entities),
        (QStringList { QStringLiteral("LWPOLYLINE"), QStringLiteral("LWPOLYLINE"), QStringLiteral("HATCH"),
            QStringLiteral("LWPOLYLINE"), QStringLiteral("LWPOLYLINE"), QStringLiteral("LWPOLYLINE") }));
    EXPECT_EQ(valueOf(entities[0], 90), QStringLiteral("5"));
    const QStringList xs = valuesOf(entities[0], 10);
    EXPECT_EQ(xs,
        (QStringList { QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("30"),
            QStringLiteral("10") }));
    // y flipped about M, 1.05 times the greatest y plus the least one.
    const double least = std::min({ w().Liste_Objet(1)->Min_y, w().Liste_Objet(2)->Min_y,
        w().Liste_Objet(3)->Min_y, w().Liste_Objet(4)->Min_y, w().Liste_Objet(5)->Min_y });
    const double M = DXF_Module::DXF_MaxY + least; // the top edge after the export, plus the least y
    // The corners as the rectangle keeps them: the first, then along x0 to the second's y.
    const double y0 = rect->LPointsY(0);
    const double y1 = rect->LPointsY(1);
    EXPECT_EQ(std::min(y0, y1), 5.0);
    EXPECT_EQ(std::max(y0, y1), 20.0);
    const double ys[] = { M - y0, M - y1, M - y1, M - y0, M - y0 };
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(vk::Val(valuesOf(entities[0], 20).value(k)), ys[k], 1e-9) << k;
    EXPECT_EQ(valueOf(entities[1], 90), QStringLiteral("3"));
    EXPECT_EQ(valueOf(entities[1], 70), QStringLiteral("0"));
    EXPECT_EQ(valueOf(entities[2], 93), QStringLiteral("3"));
    EXPECT_EQ(valueOf(entities[3], 90), QStringLiteral("3"));
    EXPECT_EQ(valueOf(entities[4], 90), QStringLiteral("5"));
    EXPECT_NE(valueOf(entities[4], 10), QStringLiteral("0"));
    EXPECT_GT(vk::Val(valueOf(entities[5], 90)), 100);
    (void)open;
}

// Splines by their computed curve, a filled open one too: its HATCH alone is closed.
TEST_F(DxfExport, SplinesByTheirCurve)
{
    const auto spline = add(withPoints<Objet_Spline>({ { 0, 0 }, { 50, 20 }, { 100, 0 } }));
    spline->CalculSpline();
    const auto filled = add(withPoints<Objet_Spline>({ { 0, 0 }, { 50, 20 }, { 100, 0 } }));
    filled->CalculSpline();
    filled->isRempli = true;
    const auto entities = exportEntities();
    EXPECT_EQ(types(entities),
        (QStringList {
            QStringLiteral("LWPOLYLINE"), QStringLiteral("HATCH"), QStringLiteral("LWPOLYLINE") }));
    const int64_t curve = spline->LocalPointsX.Count();
    ASSERT_GT(curve, 3);
    EXPECT_EQ(valueOf(entities[0], 90), QString::number(curve));
    EXPECT_EQ(valuesOf(entities[0], 10).value(curve - 1), vk::Str(spline->LocalPointsX(curve - 1)));
    EXPECT_EQ(valueOf(entities[2], 90), QString::number(curve));
    EXPECT_EQ(valueOf(entities[1], 93), QString::number(curve));
}

// Texts as MTEXT: the font code, "\P" for every kind of line break, the colour code, escaped
// braces and backslashes, the attachment point, the fill's colour 254 for colour 0.
TEST_F(DxfExport, TextsAsMText)
{
    const auto text = add(withPoints<Objet_String>({ { 10, 10 }, { 60, 30 } }));
    text->Texte = QStringLiteral("Ground\nfloor");
    text->mFont = QStringLiteral("Arial");
    text->Option1 = 2;
    text->Ep_Trait = 13.9;
    const auto styled = add(withPoints<Objet_String>({ { 10, 10 }, { 60, 30 } }));
    styled->Texte = QStringLiteral("a{b}c \\Path\r\nx\ry");
    styled->mFont = QStringLiteral("Bad|Font;");
    styled->Option1 = 9;
    styled->Option2 = 1;
    styled->CLine = 5;
    styled->angle = 90;
    const auto filled = add(withPoints<Objet_String>({ { 10, 10 }, { 60, 30 } }));
    filled->Texte = QStringLiteral("x");
    filled->mFont = QStringLiteral("DejaVu Sans");
    filled->isRempli = true;
    filled->CFond = 0;

    const auto entities = exportEntities();
    EXPECT_EQ(types(entities),
        (QStringList { QStringLiteral("MTEXT"), QStringLiteral("MTEXT"), QStringLiteral("HATCH"),
            QStringLiteral("MTEXT") }));
    EXPECT_EQ(valueOf(entities[0], 1), QStringLiteral("{\\fArial|b1|i0|c0|p18;Ground\\Pfloor}"));
    EXPECT_EQ(valueOf(entities[0], 71), QStringLiteral("7"));
    EXPECT_EQ(valueOf(entities[0], 72), QStringLiteral("5"));
    EXPECT_TRUE(valuesOf(entities[0], 50).isEmpty());
    EXPECT_EQ(valueOf(entities[0], 10), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(number(entities[0], 40), 10.0);
    EXPECT_GT(number(entities[0], 41), 0.0);
    // Two lines: the spacing factor of the program's line pitch (see the test of the pitch
    // above); a text of one line keeps the plain factor.
    EXPECT_NE(valueOf(entities[0], 44), QStringLiteral("1.0"));
    EXPECT_EQ(valueOf(entities[3], 44), QStringLiteral("1.0"));
    EXPECT_EQ(valueOf(entities[1], 1),
        QStringLiteral("{\\fBadFont|b1|i1|c0|p18;\\L\\C5;a\\{b\\}c \\\\Path\\Px\\Py}"));
    EXPECT_EQ(valueOf(entities[1], 71), QStringLiteral("8"));
    EXPECT_EQ(valueOf(entities[1], 50), QStringLiteral("-90"));
    EXPECT_EQ(valueOf(entities[2], 62), QStringLiteral("254"));
    EXPECT_EQ(valueOf(entities[2], 93), QStringLiteral("4"));
}

// A content longer than 250 bytes goes out as the format holds it: pieces of at most 250 bytes in
// groups 3, the rest in group 1, no piece ending inside an escape (a Greek letter is seven bytes,
// a character beyond sixteen bits fourteen, the escapes of the two halves of its pair, which no
// piece parts: each piece decodes to whole characters); the outside reader and the import join
// the pieces into the text. The texts of one character beyond sixteen bits after a run of n
// letters put a piece's end at each byte of its escapes in turn.
TEST_F(DxfExport, ALongTextGoesOutInPiecesThatCutNoEscape)
{
    QString units;
    for (int i = 0; i < 60; ++i)
        units += QStringLiteral("\u03b1\\x^\U0001F600");
    QStringList texts { units };
    for (int n = 200; n <= 215; ++n)
        texts.append(QString(n, u'a') + QStringLiteral("\U0001F600") + QString(20, u'b'));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto text = add(
            withPoints<Objet_String>({ { 10, 10 + 40.0 * double(i) }, { 6000, 30 + 40.0 * double(i) } }));
        text->Texte = texts[i];
        text->mFont = QStringLiteral("DejaVu Sans");
    }
    const QByteArray bytes = exportBytes();
    const auto entities = entitiesOf(groupsOf(bytes));
    ASSERT_EQ(entities.size(), static_cast<size_t>(texts.size()));
    EXPECT_GE(valuesOf(entities[0], 3).size(), 6);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i == 0 ? std::string("units") : "n = " + std::to_string(199 + i));
        const QStringList pieces = valuesOf(entities[static_cast<size_t>(i)], 3);
        ASSERT_GE(pieces.size(), 1);
        for (const QString& piece : pieces + valuesOf(entities[static_cast<size_t>(i)], 1)) {
            EXPECT_LE(piece.toUtf8().size(), 250);
            // Every escape whole: no half of a pair alone, no backslash or caret without what it
            // escapes.
            qsizetype backslashes = 0;
            while (backslashes < piece.size() && piece[piece.size() - 1 - backslashes] == u'\\')
                ++backslashes;
            const QString converted = DXF_Module::Convert_DXF_Unicode(piece);
            EXPECT_TRUE(converted.isValidUtf16() && !converted.contains(QChar(QChar::ReplacementCharacter))
                && !converted.contains(u'+') && backslashes % 2 == 0 && !piece.endsWith(u'^'))
                << piece.toStdString();
        }
    }
    const QString read
        = vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n"
                                          "for m in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                                          "    print(ezdxf.decode_dxf_unicode(m.text)"
                                          ".encode('utf-16', 'surrogatepass').decode('utf-16'))\n"),
            { outPath() });
    for (const QString& text : texts) {
        EXPECT_TRUE(read.contains(QStringLiteral("p18;")
            + QString(text).replace(u'\\', QStringLiteral("\\\\")).replace(u'^', QStringLiteral("^ "))
            + u'}'))
            << text.toStdString() << "\n"
            << read.toStdString();
    }
    const vk::Ref<WDessin> back = importBack(outPath(), false);
    ASSERT_EQ(back->Dim_Liste, texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(std::dynamic_pointer_cast<Objet_String>(back->Liste_Objet(i + 1))->Texte, texts[i]);
}

// A caret and a tab of a text come back as the drawing holds them, to the outside reader's plain
// text and to the program's own import: a caret before a letter or a space would otherwise name a
// control character ("^J" a line end), and one before a digit a box no reader shows as "^".
TEST_F(DxfExport, ACaretOrATabOfATextReadsBackAsItWas)
{
    const char* texts[] = { "12 m^2", "a\tb", "^ and ^J", "x^" };
    for (size_t i = 0; i < std::size(texts); ++i) {
        const auto text
            = add(withPoints<Objet_String>({ { 10, 10 + 40.0 * double(i) }, { 60, 30 + 40.0 * double(i) } }));
        text->Texte = QString::fromLatin1(texts[i]);
        text->mFont = QStringLiteral("DejaVu Sans");
    }
    exportBytes();
    const QString read
        = vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n"
                                          "for m in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                                          "    print(m.plain_text().replace('\\t', '<tab>'))\n"),
            { outPath() });
    QStringList expected;
    for (const char* text : texts)
        expected.append(QString::fromLatin1(text).replace(QLatin1Char('\t'), QStringLiteral("<tab>")));
    EXPECT_EQ(read.trimmed().split(QLatin1Char('\n')), expected) << read.toStdString();

    const vk::Ref<WDessin> back = importBack(outPath(), false);
    ASSERT_EQ(back->Dim_Liste, static_cast<int64_t>(std::size(texts)));
    for (size_t i = 0; i < std::size(texts); ++i) {
        const auto text
            = std::dynamic_pointer_cast<Objet_String>(back->Liste_Objet(static_cast<int64_t>(i) + 1));
        ASSERT_TRUE(text) << i;
        EXPECT_EQ(text->Texte, QString::fromLatin1(texts[i]));
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
}

// An object whose entities cannot all be written is reported and leaves nothing in the file;
// the export goes on, and the texture inserts after it keep their numbers.
TEST_F(DxfExport, AFailingObjectLeavesNoHalfEntity)
{
    const auto rect = add(withPoints<Objet_Rect>({ { 0, 0 }, { 50, 50 } }));
    auto held = std::make_shared<Objet_Texture>();
    held->Tabx = { 0.0, 50.0 };
    held->Taby = { 25.0, 25.0 };
    held->Num_Layer = 7; // no such layer: its insert cannot be written
    rect->Rares_Ecrits().mObj_Texture = held;
    texture({ 0, 0, 10, 10 });
    line(0, 0, 5, 5);
    const auto entities = exportEntities();
    EXPECT_EQ(types(entities), (QStringList { QStringLiteral("INSERT"), QStringLiteral("LINE") }));
    EXPECT_EQ(valueOf(entities[0], 2), QStringLiteral("Texture2"));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].startsWith(QStringLiteral("DXF_Module:DXF_Write_Object")))
        << reported[0].toStdString();
}

// A hatch or texture is cut to its shape when the shape is drawn. A drawing exported before it
// was ever drawn (filled by a script, opened and exported at once) holds every pattern as the
// drawing shows it, the hatched pieces of a composed line and the last object of the list too:
// the file is the one written after each shape was drawn.
TEST_F(DxfExport, APatternNeverDrawnGoesOutAsTheDrawingShowsIt)
{
    add(withPoints<Objet_Line>({ { 0, 100 }, { 50, 100 } }));
    const auto rect = add(withPoints<Objet_Rect>({ { 0, 0 }, { 60, 40 } }));
    rect->Affecte_Hatch(45, 6, 2, 135, 6, 0, 1);
    const auto oval = add(withPoints<Objet_Oval>({ { 100, 0 }, { 160, 30 } }));
    oval->angle = 10;
    oval->Min_Max();
    oval->Affecte_Hatch(30, 4, 0, 0, 0, 0, 1);
    // A composed line of hatched rectangles, one every 20 along it.
    auto style = vk::Ref<Objet_ComposedLine>::make();
    style->Constructor(nullptr);
    style->baseLength = 20;
    const auto piece = withPoints<Objet_Rect>({ { 0, -4 }, { 12, 4 } });
    piece->Affecte_Hatch(45, 2, 0, 0, 0, 0, 1);
    style->listObjects.Append(piece);
    style->optionObjects.Append(2);
    Module1::Tab_ComposedLines.Append(style);
    const auto styleGoes = qScopeGuard([] { Module1::Tab_ComposedLines.Remove(Module1::Tab_ComposedLines.LastIndex()); });
    w().Add_ComposedLine(Module1::Tab_ComposedLines.LastIndex(), 0, 150, 100, 150, 7, QString(), 0, QString(), false, 100, 100);
    const auto polygon = add(withPoints<Objet_Polygon>({ { 200, 0 }, { 260, 0 }, { 260, 50 }, { 200, 30 }, { 200, 0 } }));
    auto tile = vk::Ref<TTexture>::make();
    tile->PasdeduplicationX = 10;
    tile->PasdeduplicationY = 10;
    tile->New_Line(0, 0, 10, 10);
    polygon->Affecte_Texture(tile, 1, 1);

    const QByteArray undrawn = exportBytes();
    vk::Picture surface(400, 200);
    for (int64_t i = 1; i <= w().Dim_Liste; ++i)
        w().Liste_Objet(i)->Dessine(surface.Graphics(), 0, 0, 1.0, true);
    const QByteArray drawn = exportBytes();
    EXPECT_EQ(undrawn, drawn);
    const QStringList blocks = valuesOf(groupsOf(undrawn), 2).filter(QStringLiteral("Texture"));
    // The rectangle's, the oval's, the polygon's and one for each of the composed line's five pieces.
    EXPECT_EQ(QSet<QString>(blocks.begin(), blocks.end()).size(), 8) << blocks.join(u' ').toStdString();
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
}

// A POINT, which the program reads as a line 0.001 long in x and in y, goes out as a POINT again
// where the import's shift left it, so that an outside reader sees a point (and leaves one on
// Defpoints off its picture) where a line 0.0014 long was; a line drawn that short in one
// direction only stays a line, and the export reads back as the drawing it came from.
TEST_F(DxfExport, APointReadFromAFileGoesOutAsAPointAgain)
{
    const QString in = folder.filePath(QStringLiteral("in.dxf"));
    {
        QFile file(in);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0\nSECTION\n2\nENTITIES\n"
                   "0\nPOINT\n8\nDefpoints\n10\n1000.5\n20\n2000.25\n30\n0\n"
                   "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n10\n21\n10\n31\n0\n"
                   "0\nLINE\n8\n0\n10\n5\n20\n5\n30\n0\n11\n5.001\n21\n5.002\n31\n0\n"
                   "0\nENDSEC\n0\nEOF\n");
    }
    window = importBack(in, false);
    ASSERT_EQ(w().Dim_Liste, 3);
    const auto entities = exportEntities();
    ASSERT_EQ(entities.size(), 3u);
    EXPECT_EQ(valueOf(entities[0], 0), QStringLiteral("POINT"));
    EXPECT_EQ(valueOf(entities[0], 8), QStringLiteral("Defpoints"));
    EXPECT_EQ(valueOf(entities[1], 0), QStringLiteral("LINE"));
    EXPECT_EQ(valueOf(entities[2], 0), QStringLiteral("LINE"));
    // Where it was beside the line from (0, 0) to (10, 10), whatever shift and scale the drawing
    // took on its way.
    const auto at = [&](const std::vector<Group>& e, int code) { return vk::Val(valueOf(e, code)); };
    const double unit = (at(entities[1], 11) - at(entities[1], 10)) / 10;
    EXPECT_NEAR((at(entities[0], 10) - at(entities[1], 10)) / unit, 1000.5, 1e-6);
    EXPECT_NEAR((at(entities[0], 20) - at(entities[1], 20)) / unit, 2000.25, 1e-6);

    const QString report
        = ezdxfReport(outPath(), QStringLiteral("print('kinds', [e.dxftype() for e in doc.modelspace()])\n"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("audit 0 0\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("kinds ['POINT', 'LINE', 'LINE']"))) << report.toStdString();

    const vk::Ref<WDessin> back = importBack(outPath(), false);
    ASSERT_EQ(back->Dim_Liste, 3);
    const Objet_Dessin& point = *back->Liste_Objet(1);
    EXPECT_NEAR(point.LPointsX(1) - point.LPointsX(0), 0.001, 1e-9);
    EXPECT_NEAR(point.LPointsY(1) - point.LPointsY(0), 0.001, 1e-9);

    // A block's point, a definition point of a dimension, placed with the block: 0.001 in file
    // units, whichever way a turn by quarters put it, is a point too; 0.001 and 0.0011 is not.
    const double step = 0.001 / unit;
    line(300, 400, 300 + step, 400 - step);
    line(310, 400, 310 - step, 400 - step);
    line(330, 400, 330 + step, 400 + step);
    line(320, 400, 320 + step, 400 - 1.1 * step);
    const auto more = exportEntities();
    ASSERT_EQ(more.size(), 7u);
    for (size_t i = 3; i < 6; ++i)
        EXPECT_EQ(valueOf(more[i], 0), QStringLiteral("POINT")) << i;
    EXPECT_EQ(valueOf(more[6], 0), QStringLiteral("LINE"));
}
