// One-line records of drawings older than version 2.1, with and without colour fields.

#include "fileio/DrawingWindowFixture.h"

#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/texts/Objet_String.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"

namespace {

class OneLineRecords : public DrawingWindowTest {
protected:
    // Reads a fixture's records: the lines after the count (and, above version 0, after the magic
    // and version lines), one character per byte as old files are read. A record of no known kind
    // makes nothing; the damage found is kept in `damage`.
    void litLignes(const QString& name, int64_t version)
    {
        QFile file(vktest::dataPath(QStringLiteral("records/") + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        const int skip = version == 0 ? 1 : 3;
        for (int i = skip; i < lines.size(); ++i) {
            if (lines[i].trimmed().isEmpty())
                continue;
            try {
                w->Text_To_Object(QString::fromLatin1(lines[i].chopped(lines[i].endsWith('\r') ? 1 : 0)),
                    version, 57.29577951308232);
            } catch (const vk::IOException& e) {
                damage = e.Message();
            }
        }
    }
};

TEST_F(OneLineRecords, EveryKindOfAVersion1File)
{
    litLignes("oneline_v1.vrkd", 1);
    ASSERT_EQ(w->Dim_Liste, 5);
    auto& line = objet<Objet_Line>(1);
    EXPECT_EQ(line.CLine, 5);
    EXPECT_EQ(line.LPointsX(1), 30);
    EXPECT_EQ(line.Ech_Obj, 3);
    ASSERT_TRUE(line.isPointille);
    EXPECT_EQ(line.SPointille->valeurs.Count(), 2); // 5, 3 (the zeros end the pattern)
    EXPECT_EQ(line.Num_Group(0), 7);
    EXPECT_EQ(line.FlecheD->Type, 0);
    EXPECT_EQ(line.FlecheD->Angle, 30);
    EXPECT_EQ(line.FlecheF->Type, 4);
    EXPECT_EQ(line.FlecheF->Longueur1, 8);
    EXPECT_EQ(line.Num_Layer, 2);

    auto& rr = objet<Objet_RRect>(2);
    EXPECT_TRUE(rr.isRempli);
    EXPECT_EQ(rr.Diam1, 10);
    EXPECT_EQ(rr.Diam2, 20);

    auto& p = objet<Objet_Polygon>(3);
    EXPECT_FALSE(p.isRempli); // 1.5 is not 1
    ASSERT_EQ(p.LPointsX.LastIndex(), 2);
    EXPECT_EQ(p.LPointsY(2), 6);
    EXPECT_EQ(p.Num_Layer, 3);

    auto& a = objet<Objet_Arc>(4);
    EXPECT_DOUBLE_EQ(a.LPointsX(2), 90);
    EXPECT_EQ(a.CFond, 6);

    auto& t = objet<Objet_String>(5);
    EXPECT_EQ(t.Texte, QStringLiteral("caf\u00e9"));
    EXPECT_EQ(t.Option1, 6);
    EXPECT_EQ(t.Option2, 2);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString() << messages.join(" ").toStdString();
}

// Version 0 skips three colour fields per group; its lines are drawn black, not white.
TEST_F(OneLineRecords, Version0SkipsTheColourFields)
{
    litLignes("oneline_v0.vrkd", 0);
    ASSERT_EQ(w->Dim_Liste, 2); // type 9 makes nothing, as damage of the file
    EXPECT_EQ(damage, QStringLiteral("its type, 9, is no kind of object"));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
    auto& line = objet<Objet_Line>(1);
    EXPECT_EQ(line.LPointsX(0), 7);
    EXPECT_EQ(line.LPointsY(1), 40);
    EXPECT_EQ(line.CLine, 7);
    auto& r = objet<Objet_Rect>(2);
    EXPECT_TRUE(r.isRempli);
    EXPECT_EQ(r.CFond, 255);
    EXPECT_EQ(r.LPointsX(1), 10);
}

} // namespace
