// The program's own data on an exported outline gives the object back as its kind only while the
// file's geometry is still the one the data describes: a file changed by another program, which
// keeps data it does not know, opens with its own geometry, and data that is not the program's,
// or not whole, is read as if it were not there.

#include "DxfExportFixture.h"

#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/texts/Objet_String.h"

#include <string_view>

using namespace dxftest;

namespace {

// The value line after the first group `code` that follows `marker`, replaced.
QByteArray withValue(QByteArray bytes, QByteArrayView marker, QByteArrayView code, QByteArrayView value)
{
    const qsizetype at = bytes.indexOf(marker);
    EXPECT_GE(at, 0) << marker.toByteArray().constData();
    const QByteArray line = "\n" + code.toByteArray() + "\r\n";
    const qsizetype start = bytes.indexOf(line, at) + line.size();
    const qsizetype end = bytes.indexOf("\r\n", start);
    return bytes.replace(start, end - start, value.toByteArray());
}

QByteArray replaced(QByteArray bytes, QByteArrayView from, QByteArrayView to)
{
    EXPECT_GE(bytes.indexOf(from), 0) << from.toByteArray().constData();
    return bytes.replace(from.toByteArray(), to.toByteArray());
}

struct Edit {
    const char* name;
    std::function<QByteArray(const QByteArray&)> edit;
    std::vector<int64_t> kinds; // what the file gives back, in order
    bool hatched = false; // the first object holds the hatch again
};

// The bytes in the file at `path`, which they replace.
bool writtenTo(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

std::vector<int64_t> kindsOf(const WDessin& w)
{
    std::vector<int64_t> kinds;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        kinds.push_back(w.Liste_Objet(i)->Return_type());
    return kinds;
}

// Each edit of the file written, read back: the kinds it gives, then what `more` checks of it.
class DxfEdited : public DxfExport {
protected:
    template <size_t N, class More>
    void expectEdits(const QByteArray& written, const Edit (&edits)[N], More more)
    {
        for (const Edit& e : edits) {
            SCOPED_TRACE(e.name);
            const QString path = folder.filePath(QStringLiteral("edited.dxf"));
            ASSERT_TRUE(writtenTo(path, e.edit(written)));
            const vk::Ref<WDessin> back = importBack(path, true);
            ASSERT_EQ(kindsOf(*back), e.kinds);
            more(*back, e);
        }
    }
    // A line whose end has an arrow of two heads 3 apart.
    void addArrowedLine()
    {
        auto line = add(withPoints<Objet_Line>({ { 10, 10 }, { 60, 30 } }));
        line->FlecheF = vk::Ref<TArrow>::make();
        line->FlecheF->Type = 2;
        line->FlecheF->Longueur1 = 8;
        line->FlecheF->Longueur2 = 4;
        line->FlecheF->Angle = 20;
        line->FlecheF->Nombre = 2;
        line->FlecheF->Delta = 3;
        line->Min_Max();
    }
};

} // namespace

TEST_F(DxfEdited, TheProgramsOwnDataRebuildsAnObjectOnlyWhileTheFileStillShowsIt)
{
    // A turned rectangle holding a hatch: its outline with the data, then its hatch's block.
    auto rect = add(withPoints<Objet_Rect>({ { 10, 10 }, { 60, 40 } }));
    rect->angle = 20;
    rect->Affecte_Hatch(45, 5, 0, 0, 0, 0, 0.5);
    rect->Min_Max();
    auto segments = std::make_shared<Objet_Texture>();
    segments->Tabx = { 20.0, 40.0 };
    segments->Taby = { 25.0, 25.0 };
    rect->Rares_Ecrits().mObj_Texture = segments;
    const QByteArray written = exportBytes();
    ASSERT_GE(written.indexOf("1001\r\nVORKANDA\r\n"), 0);
    ASSERT_GT(written.indexOf("\r\n1000\r\nRECT\r\n"), written.indexOf("1001\r\nVORKANDA\r\n"));

    const Edit edits[] = {
        { "as written", [](const QByteArray& b) { return b; }, { Code_Objet::Rect }, true },
        { "a corner moved by another program",
            [](const QByteArray& b) { return withValue(b, "AcDbPolyline", "10", "12.5"); },
            { Code_Objet::Polygon, Code_Objet::Texture } },
        { "the hatch's block drawn elsewhere",
            [](const QByteArray& b) { return withValue(b, "AcDbLine\r\n", "10", "5000"); },
            { Code_Objet::Rect, Code_Objet::Texture } },
        { "the application named in other letters",
            [](const QByteArray& b) {
                return replaced(b, "1001\r\nVORKANDA\r\n1000", "1001\r\nVorkanda\r\n1000");
            },
            { Code_Objet::Rect }, true },
        { "another application's data",
            [](const QByteArray& b) {
                return replaced(b, "1001\r\nVORKANDA\r\n1000", "1001\r\nOTHER\r\n1000");
            },
            { Code_Objet::Polygon, Code_Objet::Texture } },
        { "a kind the program does not have",
            [](const QByteArray& b) { return replaced(b, "1000\r\nRECT\r\n", "1000\r\nSQUARE\r\n"); },
            { Code_Objet::Polygon, Code_Objet::Texture } },
        { "a value too many",
            [](const QByteArray& b) {
                return replaced(b, "1000\r\nRECT\r\n", "1000\r\nRECT\r\n1040\r\n1\r\n");
            },
            { Code_Objet::Polygon, Code_Objet::Texture } },
        { "a point without its y",
            [](const QByteArray& b) {
                return replaced(b, "1000\r\nRECT\r\n1010\r\n", "1000\r\nRECT\r\n1020\r\n");
            },
            { Code_Objet::Polygon, Code_Objet::Texture } },
        { "an angle that is no number",
            [](const QByteArray& b) { return withValue(b, "1000\r\nRECT", "1040", "twenty"); },
            { Code_Objet::Polygon, Code_Objet::Texture } },
        { "a hatch cut short",
            [](const QByteArray& b) {
                return replaced(b, "1000\r\nHATCH\r\n1040\r\n45\r\n", "1000\r\nHATCH\r\n");
            },
            { Code_Objet::Polygon, Code_Objet::Texture } },
    };
    expectEdits(written, edits, [](WDessin& back, const Edit& e) {
        Objet_Dessin& first = *back.Liste_Objet(1);
        EXPECT_EQ(bool(first.Rares().mType_Hatch), e.hatched);
        if (first.Return_type() == Code_Objet::Rect) {
            EXPECT_NEAR(static_cast<Objet_Rect&>(first).angle, 20, 1e-9);
        } else {
            EXPECT_EQ(first.LPointsX.Count(), 5); // the outline as the file has it
        }
    });
}

// Readers refuse an entity whose extended data pass 16 KB: a spline of a few points keeps its
// kind, one of thousands goes out without the data and comes back as the polygon it draws.
TEST_F(DxfExport, ALongCurveGoesOutWithoutDataOverTheLimitReadersAllow)
{
    for (const int points : { 5, 800 }) {
        SCOPED_TRACE(points);
        w().Liste_Objet.ResizeTo(0);
        w().Dim_Liste = 0;
        auto spline = std::make_shared<Objet_Spline>();
        for (int i = 0; i < points; ++i) {
            spline->LPointsX.Append(10.0 + i * 0.5);
            spline->LPointsY.Append(10.0 + (i % 2) * 7.0);
        }
        add(spline)->Min_Max();
        const QByteArray written = exportBytes();
        ASSERT_FALSE(written.isEmpty());
        // The width goes out either way; the curve's points only within the limit.
        EXPECT_GE(written.indexOf("1001\r\nVORKANDA\r\n1000\r\nWIDTH\r\n"), 0);
        EXPECT_EQ(written.indexOf("\r\n1000\r\nSPLINE\r\n") >= 0, points == 5);
        const vk::Ref<WDessin> back = importBack(outPath(), true);
        ASSERT_EQ(back->Dim_Liste, 1);
        EXPECT_EQ(
            back->Liste_Objet(1)->Return_type(), points == 5 ? Code_Objet::Spline : Code_Objet::Polygon);
    }
}

// A line's arrows and an elliptic arc come back from the data on their entities while the file
// still shows them: the heads the file draws for other readers go only after a line that got its
// arrows back, and an ellipse moved by another program is the curve it now is.
TEST_F(DxfEdited, ArrowsAndEllipticArcsComeBackOnlyWhileTheFileStillShowsThem)
{
    addArrowedLine();
    add(withPoints<Objet_Arc>({ { 100, 50 }, { 40, 20 }, { 130, 15 } }))->Min_Max();
    const QByteArray written = exportBytes();
    ASSERT_GE(written.indexOf("1000\r\nARROWS\r\n"), 0);
    ASSERT_GE(written.indexOf("1000\r\nHEAD\r\n"), 0);

    const Edit edits[] = {
        { "as written", [](const QByteArray& b) { return b; }, { Code_Objet::Line, Code_Objet::Arc } },
        { "the arrows in another application's data",
            [](QByteArray b) {
                // The application of the data that hold the arrows, after the width they start with.
                const qsizetype arrows = b.indexOf("1000\r\nARROWS");
                const qsizetype owner = b.lastIndexOf("1001\r\nVORKANDA\r\n", arrows);
                EXPECT_GE(owner, 0);
                return b.replace(owner, 16, "1001\r\nOTHER\r\n");
            },
            { Code_Objet::Line, Code_Objet::Polygon, Code_Objet::Polygon, Code_Objet::Arc } },
        { "an end neither with nor without an arrow",
            [](const QByteArray& b) { return withValue(b, "1000\r\nARROWS", "1070", "7"); },
            { Code_Objet::Line, Code_Objet::Polygon, Code_Objet::Polygon, Code_Objet::Arc } },
        // A hostile count (the end's eighth value: the ends' flags, the head's kind, lengths,
        // angle and filling before it) would make every repaint draw a thousand heads.
        { "a head count past the bound",
            [](const QByteArray& b) {
                QList<QByteArray> lines = b.split('\n');
                const qsizetype at = lines.indexOf("ARROWS\r");
                EXPECT_GE(at, 0);
                EXPECT_EQ(lines.value(at + 16), "2\r");
                lines[at + 16] = "1000\r";
                return lines.join('\n');
            },
            { Code_Objet::Line, Code_Objet::Polygon, Code_Objet::Polygon, Code_Objet::Arc } },
        { "the ellipse moved by another program",
            [](const QByteArray& b) { return withValue(b, "AcDbEllipse", "10", "500"); },
            { Code_Objet::Line, Code_Objet::Polygon } },
    };
    expectEdits(written, edits, [](WDessin& back, const Edit& e) {
        const auto& first = static_cast<const Objet_Line&>(*back.Liste_Objet(1));
        EXPECT_FALSE(first.FlecheD);
        EXPECT_EQ(bool(first.FlecheF), e.kinds.size() == 2);
        if (first.FlecheF) {
            EXPECT_EQ(first.FlecheF->Nombre, 2);
            EXPECT_EQ(first.FlecheF->Delta, 3);
        }
    });
}

// Heads that another program moved away from their line, an entity of its own between them, follow
// no line that got its arrows back: they come in as what they are, and the line keeps its arrows.
TEST_F(DxfEdited, ArrowHeadsAfterAnotherEntityAreReadAsWhatTheyAre)
{
    addArrowedLine();
    const QByteArray written = exportBytes();
    const Edit edits[] = {
        { "a line put before the heads",
            [](QByteArray b) {
                // The entity after the line's: the first group 0 after its arrows that names a kind.
                qsizetype entity = b.indexOf("1000\r\nARROWS\r\n");
                do
                    entity = b.indexOf("\r\n0\r\n", entity + 1);
                while (entity >= 0 && !(b[entity + 5] >= 'A' && b[entity + 5] <= 'Z'));
                EXPECT_GE(entity, 0);
                return b.insert(entity + 2, "0\r\nLINE\r\n8\r\n0\r\n10\r\n0.0\r\n20\r\n0.0\r\n11\r\n5.0\r\n21\r\n5.0\r\n");
            },
            { Code_Objet::Line, Code_Objet::Line, Code_Objet::Polygon, Code_Objet::Polygon } },
    };
    expectEdits(written, edits, [](WDessin& back, const Edit&) {
        const auto& first = static_cast<const Objet_Line&>(*back.Liste_Objet(1));
        ASSERT_TRUE(first.FlecheF);
        EXPECT_EQ(first.FlecheF->Nombre, 2);
        EXPECT_FALSE(static_cast<const Objet_Line&>(*back.Liste_Objet(2)).FlecheF);
    });
}

// A line of an exact width between the lineweights and of a custom colour goes out as the nearest
// lineweight and colour number, the exact values in the program's own data, and a text of a size
// between the whole ones, in a box wider than its line, as its height (40) and its reference width
// (41), its size and box in the data: read back they are the exact ones, but once another program
// changed the lineweight (370), the colour (62), the text's height or its width, the file's.
TEST_F(DxfEdited, AnExactWidthOrColourFollowsTheFileOnceAnotherProgramChangedIt)
{
    const QString orange = QStringLiteral("&h00FF8000");
    const auto l = line(0, 0, 50, 0);
    l->Ep_Trait = 2;
    l->CLine = -1;
    l->Rares_Ecrits().hexColorLine = orange;
    w().Add_String(QStringLiteral("Wide box"), 100, 60, 10.5, 0, false, false, false, 7, QString(), 0,
        QString(), QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    auto& text = static_cast<Objet_String&>(*w().Liste_Objet(w().Dim_Liste));
    text.LPointsX(1) += 40;
    text.Min_Max();
    const double box = text.LPointsX(1) - text.LPointsX(0);
    const QByteArray written = exportBytes();
    struct Case {
        const char* name;
        const char* entity;
        const char* code;
        const char* value;
        double width;
        int64_t colour;
        QString hex;
        double size = 10.5;
        double box = 0; // 0: the text's as written
    };
    const Case cases[] = {
        { "as written", "LINE", nullptr, nullptr, 2, -1, orange },
        { "the lineweight changed", "LINE", "370", "50", 1.42, -1, orange },
        { "the colour changed", "LINE", "62", "1", 2, 1, QString() },
        { "the text's height changed", "MTEXT", "40", "20", 2, -1, orange, 28 },
        // One line narrower than the width: as wide as the line.
        { "the text's width changed", "MTEXT", "41", "90", 2, -1, orange, 10.5, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("edited.dxf"));
        const QByteArray marker = QByteArray("0\r\n") + c.entity + "\r\n";
        QByteArray edited = c.code ? withValue(written, marker, c.code, c.value) : written;
        // A program that gives the line a palette colour leaves its true colour out.
        if (c.code && std::string_view(c.code) == "62")
            edited = replaced(edited, "\r\n420\r\n16744448\r\n", "\r\n");
        ASSERT_TRUE(writtenTo(path, edited));
        const vk::Ref<WDessin> back = importBack(path, true);
        ASSERT_EQ(back->Dim_Liste, 2);
        const Objet_Dessin& o = *back->Liste_Objet(1);
        EXPECT_DOUBLE_EQ(o.Ep_Trait, c.width);
        EXPECT_EQ(o.CLine, c.colour);
        EXPECT_EQ(o.A_Des_Rares() ? o.Rares().hexColorLine : QString(), c.hex);
        const auto* t = dynamic_cast<const Objet_String*>(back->Liste_Objet(2).get());
        ASSERT_TRUE(t);
        EXPECT_DOUBLE_EQ(t->Ep_Trait, c.size);
        const double width = t->LPointsX(1) - t->LPointsX(0);
        if (c.box >= 0) {
            EXPECT_NEAR(width, box, 1e-6);
        } else {
            EXPECT_LT(width, box - 1);
        }
    }
}
