// The object record reader: hand-written files of each version gate, read record by record and
// checked object by object, and the records that must be consumed whole.

#include "fileio/DrawingWindowFixture.h"

#include "fileio/RecordReader_Kinds.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/text/Text.h"

#include <QFontDatabase>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

using RecordReader = DrawingWindowTest;

// A line that must hold a number is read from its bytes as from its text: the same lines are
// damage, and the others give the same value.
TEST(RecordNumbers, ALinesBytesAreANumberExactlyWhenItsTextIs)
{
    const QString lines[]
        = { "12", "-3.5", "1e5", " 7 ", "7\t", "\v12", QStringLiteral("12") + QChar(0) + "x", "12 x", "", "x",
              "NaN", "-INF", "+4", "1.", ".5", "1e", "-", u"\u00A012\u00A0"_qs, "12\u00E9", "1e400" };
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        double fromText = 0;
        double fromBytes = 0;
        bool textIsNumber = true;
        bool bytesAreNumber = true;
        try {
            fromText = Lecture_Objet::Nombre_Exige(line);
        } catch (const vk::IOException&) {
            textIsNumber = false;
        }
        try {
            fromBytes = Lecture_Objet::Nombre_Exige(QByteArrayView(line.toUtf8()));
        } catch (const vk::IOException&) {
            bytesAreNumber = false;
        }
        EXPECT_EQ(bytesAreNumber, textIsNumber);
        EXPECT_TRUE(std::bit_cast<uint64_t>(fromBytes) == std::bit_cast<uint64_t>(fromText)
            || (std::isnan(fromBytes) && std::isnan(fromText)));
    }
}

// A line cut into its fields once gives each field as the search from the start does, also
// with empty fields and beyond the fields it keeps.
TEST(RecordFields, FieldsCutOnceAreTheFieldsFoundOneByOne)
{
    QByteArray many;
    for (int i = 1; i <= 20; ++i)
        many += QByteArray::number(i) + (i < 20 ? " " : "");
    const QByteArray lines[] = { "", "7", "1 2", "1  2", " 1", "1 ", "0 100 #FF8000", "1\t2 3", many };
    for (const QByteArray& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const Lecture_Objet::Champs fields(line);
        for (int64_t n = 0; n <= 22; ++n)
            EXPECT_EQ(fields(n), Lecture_Objet::Champ(line, n)) << n;
        EXPECT_EQ(fields.Compte(), std::min<int64_t>(line.count(' ') + 1, 17));
    }
}

TEST_F(RecordReader, TextRecordOfTheCurrentForm)
{
    ASSERT_TRUE(litFichier("text_5.40.vrkd"));
    ASSERT_EQ(w->Dim_Liste, 1);
    auto& t = objet<Objet_String>(1);
    EXPECT_EQ(t.Texte, QStringLiteral("Hello") + vk::EndOfLine + QStringLiteral("World"));
    EXPECT_EQ(t.Option1, 2);
    EXPECT_EQ(t.LPointsX(0), 10);
    EXPECT_EQ(t.LPointsY(0), 20);
    EXPECT_EQ(t.LPointsX(1), 30);
    EXPECT_EQ(t.LPointsY(1), 40);
    EXPECT_EQ(t.Ep_Trait, 12);
    const bool arial = QFontDatabase::families().contains(QStringLiteral("Arial"), Qt::CaseInsensitive);
    if (arial)
        EXPECT_EQ(t.mFont.toLower(), QStringLiteral("arial"));
    else
        EXPECT_EQ(t.mFont, QStringLiteral("Helvetica"));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString() << messages.join(" ").toStdString();
}

TEST_F(RecordReader, TextInAFontNotInstalledGetsHelvetica)
{
    ASSERT_TRUE(litFichier("text_missing_font_5.40.vrkd"));
    EXPECT_EQ(objet<Objet_String>(1).mFont, QStringLiteral("Helvetica"));
}

// The platform's own font is drawn everywhere: a text (a dimension's value, say) keeps it, so a
// drawing saved and opened again is the drawing that was saved.
TEST_F(RecordReader, TextInTheSystemFontKeepsIt)
{
    for (const QString& font : { QStringLiteral("System"), QStringLiteral("SmallSystem") }) {
        w = nouvelleFenetre();
        const QStringList record { "5", "12", "1", "0 100", "10", "40 {\\rtf1 a}", "a", font, "0", "0",
            "255 100", "0", "0", "0 0", "0", "0" };
        ASSERT_TRUE(litTexte(fichier("5.40", 1, record)));
        ASSERT_EQ(w->Dim_Liste, 1);
        EXPECT_EQ(objet<Objet_String>(1).mFont, font);
    }
}

// Texts one after another each get the family of their own font line, whether it repeats the
// line before, names the same font in other letters, or names another one.
TEST_F(RecordReader, TextsInTurnGetTheFamilyOfTheirOwnFontLine)
{
    const struct {
        const char* line;
        const char* family;
    } cases[] = { { "DejaVu Sans", "DejaVu Sans" }, { "DejaVu Sans", "DejaVu Sans" },
        { "dejavu serif", "DejaVu Serif" }, { "No Such Font", "Helvetica" }, { "No Such Font", "Helvetica" },
        { "System", "System" }, { "DejaVu Sans", "DejaVu Sans" }, { "DEJAVU SANS", "DejaVu Sans" } };
    QStringList records;
    for (const auto& c : cases)
        records += QStringList { "5", "12", "1", "0 100", "10 20 30", "40", "a", QString::fromUtf8(c.line),
            "0", "0", "255 100", "0", "0", "0 0", "0", "0" };
    ASSERT_TRUE(litTexte(fichier("5.40", int(std::size(cases)), records)));
    ASSERT_EQ(w->Dim_Liste, int64_t(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(objet<Objet_String>(int64_t(i) + 1).mFont, QString::fromUtf8(cases[i].family)) << i;
}

// Blank texts are created, read whole and dropped: the record after them is read right.
TEST_F(RecordReader, BlankTextsAreDroppedAndTheirRecordsConsumed)
{
    for (const QString& text : { QStringLiteral("\\&13\\\\&13\\"), QStringLiteral("   "), QString() }) {
        w = nouvelleFenetre();
        const QStringList record { "5", "12", "1", "0 100", "10", "40 {\\rtf1 a\\&13\\b}", text, "Arial", "0",
            "0", "255 100", "0", "0", "0 0", "0", "0" };
        ASSERT_TRUE(litTexte(fichier("5.40", 2,
            record + QStringList { "1", "1", "1", "0 100", "1", "2", "3", "4", "0", "0 0", "0", "0" })));
        ASSERT_EQ(w->Dim_Liste, 1) << text.toStdString();
        EXPECT_EQ(objet<Objet_Line>(1).LPointsX(1), 3);
    }
}

// A text's own line pitch follows its word on the layer line, after the word of a text of
// blanks; a record without it (every file written before it) has its font's pitch, and a value
// that is no length is none.
TEST_F(RecordReader, ATextsLinePitchFollowsItsWordOnTheLayerLine)
{
    struct Case {
        const char* text;
        const char* layerLine;
        double pitch;
    };
    const Case cases[] = {
        { "ab", "0", 0 },
        { "ab", "0 pitch 1.25", 1.25 },
        { "  ", "0 blank pitch 0.5", 0.5 },
        { "ab", "0 pitch", 0 },
        { "ab", "0 pitch -2", 0 },
        { "ab", "0 other 1.25", 0 },
    };
    for (const Case& c : cases) {
        w = nouvelleFenetre();
        const QStringList record { "5", "12", "1", "0 100", "10 20 200", "40 {\\rtf1 a}", c.text, "Arial", "0",
            "0", "255 100", "0", "0", "0 0", "0", c.layerLine };
        ASSERT_TRUE(litTexte(fichier("5.40", 1, record))) << c.layerLine;
        ASSERT_EQ(w->Dim_Liste, 1) << c.layerLine;
        EXPECT_EQ(objet<Objet_String>(1).OwnLinePitch(), c.pitch) << c.layerLine;
    }
}

// A text's styled form is held implied exactly when it is the RTF the text's own style writes,
// and otherwise kept as read (UTF-8, the line-break mark a line feed): the RTF implied, with one
// character changed, one more, a character beyond ASCII, and the RTF of a text whose escapes
// hold the line-break mark's bytes; on a plain text, one with line breaks and one with escapes.
TEST_F(RecordReader, ATextsStyledFormIsImpliedExactlyWhenItIsTheOneItsStyleWrites)
{
    const auto record = [](const QString& text, const QByteArray& styled) {
        const QString bottom
            = styled.isNull() ? QStringLiteral("40") : QStringLiteral("40 ") + QString::fromUtf8(styled);
        return fichier("5.40", 1,
            { "5", "12", "1", "0 100 #FF8000", "10 20 30", bottom, text, "DejaVu Sans", "2", "0", "255 100",
                "0", "0", "0 0", "0", "0" });
    };
    for (const QString& text :
        { QStringLiteral("Hello"), QStringLiteral("Hello\\&13\\World"), QString::fromUtf8("\\&13{ é}") }) {
        SCOPED_TRACE(text.toStdString());
        // A text read without a styled form is given the one its style implies.
        w = nouvelleFenetre();
        ASSERT_TRUE(litTexte(record(text, QByteArray())));
        ASSERT_TRUE(objet<Objet_String>(1).mRTFData.Implicite());
        const QByteArray implied = objet<Objet_String>(1).mRTFData.Rtf().toUtf8();
        QByteArray changed = implied;
        changed[changed.size() / 2] = changed[changed.size() / 2] == 'a' ? 'b' : 'a';
        QByteArray beyond = implied;
        beyond.insert(beyond.size() - 1, "\xC3\xA9");
        for (const QByteArray& styled :
            { implied, changed, QByteArray(implied + "}"), beyond, QByteArray("x\\&13\\y") }) {
            SCOPED_TRACE(styled.toStdString());
            w = nouvelleFenetre();
            ASSERT_TRUE(litTexte(record(text, styled)));
            const RTF_Texte& held = objet<Objet_String>(1).mRTFData;
            const QString read
                = QString::fromUtf8(styled).replace(QStringLiteral("\\&13\\"), QStringLiteral("\n"));
            EXPECT_EQ(held.Rtf(), read);
            EXPECT_EQ(held.Implicite(), read.toUtf8() == implied);
        }
    }
}

TEST_F(RecordReader, EarlierTextFormIsLaidOutFromItsAnchorAndWidened)
{
    ASSERT_TRUE(litTexte(fichier("5.40", 1,
        { "5", "12", "1", "0 100", "10", "40 x\\&13\\y", "A b", "Arial", "9", "2", "255 100", "0", "0", "0 0",
            "0", "0" })));
    auto& t = objet<Objet_String>(1);
    EXPECT_EQ(t.LPointsX(0), 10);
    EXPECT_EQ(t.LPointsY(1), 40);
    EXPECT_GT(t.LPointsX(1), 11);
    EXPECT_EQ(t.Option1, 9);
    EXPECT_EQ(t.Option2, 2);
    EXPECT_EQ(t.mRTFData, QStringLiteral("x\ny"));
}

// Files up to 3.5 hold their texts in the old Mac character set (142 is é).
TEST_F(RecordReader, OldTextsAreConvertedFromTheMacCharacterSet)
{
    QByteArray file = fichier("3.5", 1,
        { "5", "12", "1", "0", "10 20 30", "40", "caf@", "Arial", "0", "0", "0", "0", "0", "0", "0", "0" });
    file.replace("caf@", "caf\x8e");
    ASSERT_TRUE(litTexte(file));
    EXPECT_EQ(objet<Objet_String>(1).Texte, QStringLiteral("caf\u00e9"));
}

TEST_F(RecordReader, PolygonWithAHatchAndADegeneratePolygon)
{
    ASSERT_TRUE(litFichier("polygon_hatch_5.40.vrkd"));
    ASSERT_EQ(w->Dim_Liste, 2);
    auto& p = objet<Objet_Polygon>(1);
    ASSERT_EQ(p.LPointsX.LastIndex(), 2);
    EXPECT_EQ((std::vector<double> {
                  p.LPointsX(0), p.LPointsY(0), p.LPointsX(1), p.LPointsY(1), p.LPointsX(2), p.LPointsY(2) }),
        (std::vector<double> { 0, 0, 100, 0, 100, 100 }));
    EXPECT_TRUE(p.isRempli);
    EXPECT_EQ(p.Rares().ep_Hatch, 0.5);
    EXPECT_EQ(p.Rares().textureScale, 2);
    ASSERT_TRUE(p.Rares().mType_Hatch);
    const THachure& h = *p.Rares().mType_Hatch;
    EXPECT_EQ((std::vector<double> { h.Angle1, h.Space1, h.Space2, h.Angle2, h.Space3, h.Space4 }),
        (std::vector<double> { 45, 3, 3, 135, 6, 6 }));

    auto& l = objet<Objet_Line>(2);
    EXPECT_EQ(l.LPointsX(0), l.LPointsX(1));
    EXPECT_EQ(l.LPointsY(0), l.LPointsY(1));
    EXPECT_EQ(l.TrLine, 100);
    ASSERT_TRUE(l.Rares().mType_Hatch);
    EXPECT_EQ(l.Rares().mType_Hatch->Angle2, 135);
}

TEST_F(RecordReader, ArcsOfFilesBefore2_5HoldRadians)
{
    ASSERT_TRUE(litFichier("arc_2.40.vrkd"));
    auto& a = objet<Objet_Arc>(1);
    EXPECT_DOUBLE_EQ(a.LPointsY(1), 90);
    EXPECT_DOUBLE_EQ(a.LPointsX(2), -180);
    EXPECT_EQ(a.LPointsX(1), 10);
    EXPECT_EQ(a.LPointsY(2), 10);
    EXPECT_EQ(a.CLine, 3);
}

TEST_F(RecordReader, GroupNumbersLineByVersion)
{
    ASSERT_TRUE(litFichier("groups_5.0.vrkd"));
    EXPECT_EQ(objet<Objet_Line>(1).Num_Group.Count(), 1);
    EXPECT_EQ(objet<Objet_Line>(1).Num_Group(0), 6);
    EXPECT_EQ(objet<Objet_Line>(1).Ep_Trait, 2);

    w = nouvelleFenetre();
    ASSERT_TRUE(litFichier("groups_5.055.vrkd"));
    EXPECT_EQ(objet<Objet_Line>(1).Num_Group.Count(), 6);
}

TEST_F(RecordReader, GroupLineOfA3_7FileIsTheGroupedFlagAlone)
{
    ASSERT_TRUE(litFichier("group_line_3.7.vrkd"));
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_TRUE(objet<Objet_Line>(1).isGrouped);
    EXPECT_FALSE(objet<Objet_Line>(1).isLocked);
    EXPECT_EQ(objet<Objet_Line>(1).Num_Group(0), 4);
    EXPECT_EQ(objet<Objet_Line>(2).Num_Layer, 2);
    EXPECT_EQ(w->Last_Time, 2);
}

TEST_F(RecordReader, ColourFieldsByVersion)
{
    const struct {
        QString version, line;
        int64_t index, opacity;
        QString hex;
    } cases[] = {
        { "4.1", "3 50", 3, 100, "" },
        { "4.2", "3 50", 3, 50, "" },
        { "4.2", "3 50 #FF8000", -1, 50, "#FF8000" },
        // A damaged file's numbers, kept to the ranges an object holds.
        { "4.2", "3 70000", 3, 100, "" },
        { "4.2", "3 -5", 3, 0, "" },
        { "4.2", "99999999999 50", 2147483647, 50, "" },
        // Lines beside the usual index and opacity: fields missing, empty or not whole.
        { "4.2", "-3 50", -3, 50, "" },
        { "4.2", "7 ", 7, 0, "" },
        { "4.2", "7", 7, 0, "" },
        { "4.2", "3 50 ", 3, 50, "" },
        { "4.2", "3 5.5", 3, 5, "" },
        { "4.2", "3.9 50", 3, 50, "" },
        // Full opacity after one or two digits, the most usual line, and its neighbours.
        { "4.2", "5 100", 5, 100, "" },
        { "4.2", "12 100", 12, 100, "" },
        { "4.2", "05 100", 5, 100, "" },
        { "4.2", "123 100", 123, 100, "" },
        { "4.2", "-1 100", -1, 100, "" },
        { "4.2", "1a 100", 1, 100, "" },
        { "4.2", "a 100", 0, 100, "" },
        { "4.2", " 100", 0, 100, "" },
        { "4.2", "1 1000", 1, 100, "" },
        { "4.2", "1 100 #FF8000", -1, 100, "#FF8000" },
    };
    for (const auto& c : cases) {
        int64_t index = 0, opacity = 100;
        QString hex;
        w->Text_To_ObjectColor(c.line, vk::Val(c.version), index, opacity, hex);
        EXPECT_EQ(index, c.index) << c.version.toStdString();
        EXPECT_EQ(opacity, c.opacity) << c.version.toStdString();
        EXPECT_EQ(hex, c.hex);
    }
}

TEST_F(RecordReader, DashGroupLockAndFiveLineArrowHeads)
{
    ASSERT_TRUE(litTexte(fichier("5.40", 2,
        { "1", "1", "1", "0 100", "0", "0", "10", "0", "1", "10", "5", "2.6", "3 4 5 6 7 8", "1 1", "9", "1",
            "13 0", "30 40", "1 2 3 4 5 6 7 8", "1", "1", "7",
            // older lengths line: one length, the end head a copy of the start head
            "1", "1", "1", "0 100", "0", "0", "10", "0", "0", "0 1", "1", "12 0", "20 0", "6", "1", "0",
            "0" })));
    auto& l = objet<Objet_Line>(1);
    ASSERT_TRUE(l.isPointille);
    // Three lengths on their lines (2.6 made whole), then the line's fields up to eight in all.
    EXPECT_EQ(std::vector<double>(l.SPointille->valeurs.begin(), l.SPointille->valeurs.end()),
        (std::vector<double> { 10, 5, 3, 3, 4, 5, 6, 7 }));
    EXPECT_TRUE(l.isGrouped);
    EXPECT_TRUE(l.isLocked);
    EXPECT_EQ(l.Num_Layer, 7);
    ASSERT_TRUE(l.FlecheD && l.FlecheF);
    EXPECT_EQ(l.FlecheD->Type, 3);
    EXPECT_TRUE(l.FlecheD->fl_rempli);
    EXPECT_EQ(l.FlecheF->Type, 0);
    EXPECT_EQ(l.FlecheD->Angle, 30);
    EXPECT_EQ(l.FlecheF->Longueur1, 2);
    EXPECT_EQ(l.FlecheD->Nombre, 5);
    EXPECT_EQ(l.FlecheF->Delta, 8);

    auto& old = objet<Objet_Line>(2);
    EXPECT_FALSE(old.isGrouped);
    EXPECT_TRUE(old.isLocked);
    EXPECT_EQ(old.FlecheD->Longueur2, 6);
    EXPECT_EQ(old.FlecheF->Type, 0); // switched off by its line
    EXPECT_EQ(old.FlecheF->Longueur1, 6);
    EXPECT_TRUE(old.FlecheF->fl_rempli);

    // A line's record holds no fill line: its pattern width and scale read 0.
    for (const Objet_Line* line : { &l, &old }) {
        EXPECT_EQ(line->Rares().ep_Hatch, 0.0);
        EXPECT_EQ(line->Rares().textureScale, 0.0);
        EXPECT_FALSE(line->Rares().mType_Hatch || line->Rares().mType_Texture);
    }
}

TEST_F(RecordReader, BoxesWithRotationAndDiameters)
{
    ASSERT_TRUE(litTexte(fichier("5.40", 2,
        { "2", "1.5 450", "1", "0 100", "100", "50", "20", "10", "4 100", "0", "0", "0 0", "0", "0", "4", "1",
            "1", "0 100", "0", "0", "10", "20", "255 100", "1", "50", "5", "0", "0 0", "0", "0" })));
    auto& r = objet<Objet_Rect>(1);
    EXPECT_EQ(r.angle, 90);
    EXPECT_EQ(r.LPointsX(0), 20);
    EXPECT_EQ(r.LPointsY(1), 50);
    EXPECT_EQ(r.CFond, 4);
    auto& rr = objet<Objet_RRect>(2);
    EXPECT_TRUE(rr.isRempli);
    EXPECT_EQ(rr.Diam2, 5);
}

// A spline of one point reads no second point line; a Bezier keeps its control points.
TEST_F(RecordReader, SplineOfOnePointAndBezierCurve)
{
    ASSERT_TRUE(litTexte(fichier("5.40", 3,
        { "9", "1", "1", "0 100", "255 100", "0", "0", "5", "6", "0", "0 0", "0", "0", "7 14", "1", "2",
            "0 100 #102030", "3 100 #405060", "0", "3", "0", "0", "10", "10", "20", "10", "30", "0", "0",
            "0 0", "1 1 2 3 4 5 6 7 8 1 1 0 0", "1", "1", "1", "1", "0 100", "0", "0", "1", "1", "0", "0 0",
            "0", "0" })));
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(objet<Objet_Spline>(1).LPointsX.LastIndex(), 0);
    auto& b = objet<Objet_Bezier>(2);
    EXPECT_EQ(b.mPtsX.Count(), 4);
    EXPECT_EQ(b.Rares().hexColorLine, "#102030");
    EXPECT_EQ(b.Rares().hexColorBack, "#405060");
    EXPECT_EQ(b.Ech_Obj, 2);
    ASSERT_TRUE(b.FlecheD);
    EXPECT_EQ(b.FlecheD->Type, 1);
    EXPECT_EQ(b.FlecheF->Type, 2);
    EXPECT_EQ(objet<Objet_Line>(3).LPointsX(1), 1);
}

// A spline keeps exactly the points of its record, whichever tool is current while it is read.
TEST_F(RecordReader, SplineKeepsItsPointsWhateverTheCurrentTool)
{
    ASSERT_TRUE(Module1::Palette_Outils);
    for (const int64_t tool : { int64_t(0), int64_t(29), int64_t(-10) }) {
        SCOPED_TRACE(tool);
        Module1::Palette_Outils->Tool_Selected = tool;
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        ASSERT_TRUE(litTexte(fichier("5.40", 1,
            { "9", "1", "1", "0 100", "7 100", "0", "2", "0", "0", "10", "0", "20", "10", "0", "0 0", "0",
                "0" })));
        ASSERT_EQ(w->Dim_Liste, 1);
        const auto& spline = objet<Objet_Spline>(1);
        ASSERT_EQ(spline.LPointsX.LastIndex(), 2);
        EXPECT_EQ(spline.LPointsX(1), 10);
        EXPECT_EQ(spline.LPointsX(2), 20);
        EXPECT_EQ(spline.LPointsY(2), 10);
    }
    Module1::Palette_Outils->Tool_Selected = 0;
}

TEST_F(RecordReader, TextureRecords)
{
    ASSERT_TRUE(litTexte(fichier("5.40", 2,
        { "10", "1", "1", "0 100", "-1", "7", "0", "0 0", "0", "0", "10", "1", "1", "0 100", "1", "0", "1",
            "2", "3", "4", "0", "0 0", "0", "3" })));
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(objet<Objet_Texture>(1).Tabx.Count(), 0);
    auto& t = objet<Objet_Texture>(2);
    EXPECT_EQ(t.Tabx.Count(), 2);
    EXPECT_EQ(t.Taby(1), 4);
    EXPECT_EQ(t.Num_Layer, 3);
}

// A count that promises more lines than the file holds ends with the file, in a cut record: no
// huge arrays, and nothing of the record stays; the damage is the file's, no fault reported.
TEST_F(RecordReader, DamagedPointCountEndsWithTheStream)
{
    EXPECT_FALSE(litTexte(
        fichier("5.40", 1, { "7", "1", "1", "0 100", "255 100", "0", "2000000000", "0", "0", "5", "5" })));
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(w->Liste_Objet.LastIndex(), 0);
    EXPECT_EQ(damage, QStringLiteral("the file ends inside it"));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// An unknown record cannot be skipped: the read stops there, with the damage found.
TEST_F(RecordReader, UnknownTypeStopsTheRead)
{
    EXPECT_FALSE(litTexte(fichier("5.40", 2,
        { "99", "1", "1", "0 100", "0", "0", "1", "1", "1", "0 100", "0", "0", "1", "1", "0", "0 0", "0",
            "0" })));
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(damage, QStringLiteral("its type, 99, is no kind of object"));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// A composed-line record makes a composed line, its points from the record, which takes the
// closing values of its own record; the line before it keeps its own.
TEST_F(RecordReader, AComposedLineTakesTheClosingLinesOfItsRecord)
{
    ASSERT_TRUE(litTexte(fichier("5.40", 2,
        { "1", "1", "1", "0 100", "0", "0", "1", "1", "0", "0 0", "0", "0", "1 15", "1 10 0 1", "1", "0 100",
            "0", "0", "5", "5", "0", "1 1", "3", "0", "4" })));
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_FALSE(objet<Objet_Line>(1).isLocked);
    EXPECT_EQ(objet<Objet_Line>(1).Num_Layer, 0);
    auto& composed = objet<Objet_ComposedLine>(2);
    EXPECT_EQ(composed.Ep_Trait, 1);
    EXPECT_EQ(composed.baseLength, 10);
    EXPECT_EQ(composed.largDrawnCL, 1);
    EXPECT_EQ(composed.listObjects.Count(), 0);
    EXPECT_EQ(composed.LPointsX(1), 5);
    EXPECT_EQ(composed.LPointsY(1), 5);
    EXPECT_TRUE(composed.isLocked);
    ASSERT_EQ(composed.Num_Group.Count(), 1);
    EXPECT_EQ(composed.Num_Group(0), 3);
    EXPECT_EQ(composed.Num_Layer, 4);
    EXPECT_EQ(w->Last_Time, 4);
}

// A record whose creation fails (a spline, without the tools palette it asks) puts its closing
// values on no earlier object, and the reading goes on past it.
TEST_F(RecordReader, ClosingLinesOfARecordWithoutObjectTouchNothing)
{
    Module1::Palette_Outils = nullptr;
    ASSERT_TRUE(litTexte(fichier("5.40", 3,
        { "1", "1", "1", "0 100", "0", "0", "1", "1", "0", "0 0", "0", "0", "9", "1", "1", "0 100", "255 100",
            "0", "0", "5", "6", "0", "1 1", "3", "0", "4", "1", "1", "1", "0 100", "0", "0", "2", "2", "0",
            "0 0", "0", "0" })));
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_FALSE(objet<Objet_Line>(1).isLocked);
    EXPECT_FALSE(objet<Objet_Line>(1).isGrouped);
    EXPECT_EQ(objet<Objet_Line>(1).Num_Layer, 0);
    EXPECT_EQ(objet<Objet_Line>(2).LPointsX(1), 2);
    EXPECT_EQ(w->Last_Time, 4);
    EXPECT_EQ(reported, QStringList { "WDessin:Add_Spline" });
}

} // namespace
