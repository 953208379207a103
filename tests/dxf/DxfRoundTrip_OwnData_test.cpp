// The program's own data on an exported outline gives the object back as its kind only while the
// file's geometry is still the one the data describes: a file changed by another program, which
// keeps data it does not know, opens with its own geometry, and data that is not the program's,
// or not whole, is read as if it were not there.

#include "DxfExportFixture.h"

#include "model/styles/THachure.h"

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

} // namespace

TEST_F(DxfExport, TheProgramsOwnDataRebuildsAnObjectOnlyWhileTheFileStillShowsIt)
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
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        const QString path = folder.filePath(QStringLiteral("edited.dxf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(e.edit(written));
        file.close();
        const vk::Ref<WDessin> back = importBack(path, true);
        ASSERT_EQ(back->Dim_Liste, static_cast<int64_t>(e.kinds.size()));
        for (size_t i = 0; i < e.kinds.size(); ++i)
            EXPECT_EQ(back->Liste_Objet(static_cast<int64_t>(i) + 1)->Return_type(), e.kinds[i]) << i;
        Objet_Dessin& first = *back->Liste_Objet(1);
        EXPECT_EQ(bool(first.Rares().mType_Hatch), e.hatched);
        if (first.Return_type() == Code_Objet::Rect) {
            EXPECT_NEAR(static_cast<Objet_Rect&>(first).angle, 20, 1e-9);
        } else {
            EXPECT_EQ(first.LPointsX.Count(), 5); // the outline as the file has it
        }
    }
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
