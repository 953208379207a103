#include "DxfImportFixture.h"

#include "common/translation/Translation.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "model/styles/TPointille.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace DXF_Module;
using vktest::dxf;

namespace {

class DxfHeaderAndTables : public vktest::DxfImportTest {
protected:
    // Runs a reader on `text`, whose first pair names what it reads.
    template <class Reader> void read(Reader reader, const QByteArray& text)
    {
        target();
        DXF_Stream stream { text };
        Read_DXF_Pair(stream);
        reader(stream);
    }

    QStringList lineTypesOfLayers() const
    {
        QStringList names;
        for (int64_t i = 0; i <= DXF_LayerLTypeNames.LastIndex(); ++i)
            names.append(DXF_LayerLTypeNames(i));
        return names;
    }
    Layer& layer(int64_t i) { return *target().Tab_Layers(i); }
};

QList<double> values(const vk::Array<double>& lengths)
{
    QList<double> v;
    for (int64_t i = 0; i <= lengths.LastIndex(); ++i)
        v.append(lengths(i));
    return v;
}

QList<double> values(const TPointille& pattern)
{
    return values(pattern.valeurs);
}

} // namespace

TEST_F(DxfHeaderAndTables, HeaderLimitsLineTypeScaleAndTheHeldBackPair)
{
    DXF_LTScale = 1.5;
    read(Read_DXF_Header,
        dxf({ "2", "HEADER", "9", "$LIMMAX", "10", "420.7", "20", "297.2", "9", "$LTSCALE", " 40", "2", "0",
            "ENDSEC", "9", "$LTSCALE", "40", "10" }));
    EXPECT_EQ(DXF_LimMaxX, 420.7);
    EXPECT_EQ(DXF_LimMaxY, 297.2);
    EXPECT_EQ(target().Largeur_Dessin, 420);
    EXPECT_EQ(target().Hauteur_Dessin, 297);
    EXPECT_EQ(DXF_LTScale, 0.75) << "dashes twice as long: the divisor halved";
    EXPECT_TRUE(DXF_Value.is(QLatin1StringView("ENDSEC"))) << "the pair that ended the section stays current";

    // $LIMMAX without its 20: the size stays, and the $LTSCALE in its place is still taken. A
    // $LTSCALE consumes the pair after it whatever it is, so the $UCSXDIR there is lost; a scale of
    // 0 or one too large for a number would break every dash and is left out.
    target().Largeur_Dessin = 7;
    DXF_LTScale = 1;
    read(Read_DXF_Header,
        dxf({ "2", "HEADER", "9", "$LIMMAX", "10", "-12.9", "9", "$LTSCALE", "40", "4", "9", "$LTSCALE", "9",
            "$UCSXDIR", "10", "0", "20", "1", "9", "$LTSCALE", "40", "0", "9", "$LTSCALE", "40", "1e999" }));
    EXPECT_EQ(DXF_LimMaxX, -12.9);
    EXPECT_EQ(target().Largeur_Dessin, 7);
    EXPECT_EQ(DXF_LTScale, 0.25);
    EXPECT_EQ(DXF_UCSAngle, 0.0);
}

TEST_F(DxfHeaderAndTables, UcsAngleOfEachQuadrant)
{
    const double pi = 3.141592653589793;
    const struct {
        double x, y, angle;
    } cases[] = { { 1, 0, 0 }, { 0, 1, pi / 2 }, { -1, 0, pi }, { -1, -1, 5 * pi / 4 }, { 0, -1, -pi / 2 },
        { 1, -1, -pi / 4 } };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DXF_UCS_Angle(c.x, c.y), c.angle) << c.x << ", " << c.y;
    EXPECT_TRUE(std::isnan(DXF_UCS_Angle(0, 0)));

    DXF_UCSAngle = 2;
    read(Read_DXF_Header,
        dxf({ "2", "HEADER", "9", "$UCSXDIR", "10", "-1", "20", "-1", "30", "0", "0", "ENDSEC" }));
    EXPECT_DOUBLE_EQ(DXF_UCSAngle, 5 * pi / 4);
}

// The layer the main file was drawn on; an external reference's header names one of its own
// layers, which is not the drawing's; a $CLAYER without its name holds back the pair after it.
TEST_F(DxfHeaderAndTables, TheCurrentLayerOfTheMainFileOnly)
{
    read(Read_DXF_Header, dxf({ "2", "HEADER", "9", "$CLAYER", "8", "Walls", "0", "ENDSEC" }));
    EXPECT_EQ(DXF_CurrentLayer.toStdString(), "Walls");
    Fl_DXF_InXRef = true;
    read(Read_DXF_Header, dxf({ "2", "HEADER", "9", "$CLAYER", "8", "Other", "0", "ENDSEC" }));
    Fl_DXF_InXRef = false;
    EXPECT_EQ(DXF_CurrentLayer.toStdString(), "Walls");
    read(Read_DXF_Header,
        dxf({ "2", "HEADER", "9", "$CLAYER", "9", "$LIMMAX", "10", "50", "20", "40", "0", "ENDSEC" }));
    EXPECT_EQ(DXF_CurrentLayer.toStdString(), "Walls");
    EXPECT_EQ(DXF_LimMaxX, 50.0);
    DXF_CurrentLayer.clear();
}

TEST_F(DxfHeaderAndTables, LineTypesWithTheirScaledLengths)
{
    DXF_LTScale = 0.05;
    read(Read_DXF_LType,
        dxf({ "2", "LTYPE", "70", "5",
            // continuous, and one element only: no pattern
            "0", "LTYPE", "2", "CONTINUOUS", "73", "0", "40", "0", "0", "LTYPE", "2", "SOLO", "73", "1", "49",
            "1",
            // dash and gap
            "0", "LTYPE", "2", "DASHED", "72", "65", "73", "2", "40", "0.75", "49", "0.5", "74", "0", "49",
            "-0.25",
            // lengths all 0: nothing listed
            "0", "LTYPE", "2", "ZERO", "73", "2", "49", "0", "49", "0",
            // a dot first, then dash and dot
            "0", "ltype", "2", "DOTFIRST", "73", "2", "49", "0", "49", "-0.2", "0", "LTYPE", "2", "DASHDOT",
            "73", "4", "49", "0.5", "49", "-0.25", "49", "0", "49", "-0.25",
            // lengths that would round to nothing
            "0", "LTYPE", "2", "FINE", "73", "2", "49", "0.001", "49", "-0.01", "0", "ENDTAB" }));
    ASSERT_EQ(DXF_LTypeNames.Count(), 4);
    // The table keeps the lengths in points, dots as 0; a line drawn in the line type gets them
    // whole, a dot as a dash of one point.
    struct Expected {
        const char* name;
        QList<double> lengths, dash;
    };
    const Expected expected[] = {
        { "DASHED", { 10, 5 }, { 10, 5 } },
        { "DOTFIRST", { 0, 4 }, { 1, 4 } },
        { "DASHDOT", { 10, 5, 0, 5 }, { 10, 5, 1, 5 } },
        { "FINE", { 0.02, 0.2 }, { 1, 10 } },
    };
    for (int64_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(DXF_LTypeNames(i), QString::fromLatin1(expected[i].name));
        const QList<double> lengths = values(*DXF_LTypes(i));
        ASSERT_EQ(lengths.size(), expected[i].lengths.size());
        for (qsizetype k = 0; k < lengths.size(); ++k)
            EXPECT_NEAR(lengths[k], expected[i].lengths[k], 1e-12);
        EXPECT_EQ(values(DXF_LType_Values(i)), expected[i].dash);
    }
    EXPECT_TRUE(DXF_Value.is(QLatin1StringView("ENDTAB")));
}

// A line of another program's line type stays dashed however short its lengths come at the
// import's scale: lengths that would round to nothing are all lengthened alike until the shortest
// is one point, so the dash keeps the proportions of the file's; the entity's own scale is taken
// before the lengths are made whole.
TEST(DxfDashInPoints, ShortLengthsKeepTheirProportionsInWholePoints)
{
    struct Case {
        const char* what;
        vk::Array<double> lengths;
        double scale;
        QList<double> dash;
    };
    const Case cases[] = {
        { "a gap below half a point", { 1.27, 0.254 }, 1, { 5, 1 } },
        { "both far below a point", { 0.036, 0.0072 }, 1, { 5, 1 } },
        { "a gap below one point, above half", { 3.6, 0.72 }, 1, { 5, 1 } },
        { "every length a point or more: made whole only", { 12.7, 2.54 }, 1, { 13, 3 } },
        { "the entity's scale lengthens it first", { 1.27, 0.254 }, 10, { 13, 3 } },
        { "the entity's scale shortens it below a point", { 12.7, 2.54 }, 0.01, { 5, 1 } },
        { "a dot and its gap", { 0, 0.508 }, 1, { 1, 1 } },
        { "a dash and a dot", { 2.54, 0.508, 0, 0.508 }, 1, { 5, 1, 1, 1 } },
        { "dots only", { 0, 0 }, 1, {} },
        { "no lengths", {}, 1, {} },
        { "so unlike that the long dash would pass any page", { 1000, 0.001 }, 1, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(values(DXF_Dash_In_Points(c.lengths, c.scale)), c.dash);
    }
}

// A line type holds at most twelve lengths: one of a million (every stroke in it handed them
// all to the painter, seconds a repaint) keeps its first twelve and is named in the closing
// message; the entry after it reads as always. Twelve lengths exactly are read whole, unnamed.
TEST_F(DxfHeaderAndTables, ALineTypeOfMoreLengthsThanAnyProgramWritesKeepsTheFirstTwelve)
{
    const auto table = [](int lengths) -> QByteArray {
        QByteArray text = dxf({ "2", "LTYPE", "70", "2", "0", "LTYPE", "2", "LONG", "73" })
            + QByteArray::number(lengths) + "\r\n";
        for (int i = 0; i < lengths; ++i)
            text += i % 2 ? "49\r\n-0.25\r\n" : "49\r\n0.5\r\n";
        return text + dxf({ "0", "LTYPE", "2", "AFTER", "73", "2", "49", "1", "49", "-1", "0", "ENDTAB" });
    };
    DXF_LTScale = 0.05;
    for (const int lengths : { 12, 1'000'000 }) {
        SCOPED_TRACE(lengths);
        DXF_Take_Problems();
        DXF_LTypes.RemoveAll();
        DXF_LTypeNames.RemoveAll();
        read(Read_DXF_LType, table(lengths));
        ASSERT_EQ(DXF_LTypeNames.Count(), 2);
        EXPECT_EQ(values(*DXF_LTypes(0)), (QList<double> { 10, 5, 10, 5, 10, 5, 10, 5, 10, 5, 10, 5 }));
        EXPECT_EQ(DXF_LTypeNames(1), QStringLiteral("AFTER"));
        EXPECT_EQ(values(*DXF_LTypes(1)), (QList<double> { 20, 20 }));
        const QStringList problems = DXF_Take_Problems();
        EXPECT_EQ(
            problems.join(u'\n').contains(QStringLiteral("Too large to be read: 1 LTYPE")), lengths > 12)
            << problems.join(u'\n').toStdString();
    }
}

TEST_F(DxfHeaderAndTables, LayersInTheOrderOfTheFileTheFirstOnTheDrawingsFirstLayer)
{
    read(Read_DXF_Layer,
        dxf({ "2", "LAYER", "70", "3", "0", "LAYER", "2", "DOORS", "62", "-7", "6", "HIDDEN", "0", "LAYER",
            "2", "WALLS", "62", "1", "6", "DASHED", "0", "LAYER", "2", "0", "6", "CONTINUOUS", "62", "7",
            // a second entry of a name met already, in other letters, changes nothing
            "0", "LAYER", "2", "walls", "62", "-1", "70", "1", "0", "LAYER", "70", "0", "0", "ENDTAB" }));
    EXPECT_EQ(layerNames(), (QStringList { "DOORS", "WALLS", "0" }));
    EXPECT_EQ(lineTypesOfLayers(), (QStringList { "HIDDEN", "DASHED", "CONTINUOUS" }));
    EXPECT_FALSE(layer(0).Fl_Visible);
    EXPECT_TRUE(layer(1).Fl_Visible);
    EXPECT_TRUE(layer(2).Fl_Visible);
    // Layer 0 is hidden: the first visible one from 1 on is made active.
    EXPECT_EQ(target().Actif_Layer, 1);
    EXPECT_TRUE(layer(1).Fl_Actif);
    EXPECT_FALSE(layer(0).Fl_Actif);
    for (int64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(layer(i).Scale, 1.0);
        EXPECT_FALSE(layer(i).Fl_Color);
    }
}

TEST_F(DxfHeaderAndTables, LayerFlagsThatHide)
{
    struct Case {
        const char* colour;
        const char* flags;
        bool visible;
    };
    const Case cases[] = { { "-7", "0", false }, { "7", "1", false }, { "7", "5", false },
        { "7", "65", false }, { "7", "3", false }, { "7", "2", true }, { "7", "4", true },
        { "7", "48", true }, { "7", "0", true } };
    QByteArray table = dxf({ "2", "LAYER" });
    for (size_t i = 0; i < std::size(cases); ++i)
        table += dxf({ "0", "LAYER", "2", qPrintable(QStringLiteral("L%1").arg(i)), "62", cases[i].colour,
            "70", cases[i].flags });
    // An entry without 62 and 70 is visible whatever came before it.
    table += dxf({ "0", "LAYER", "2", "LAST", "0", "ENDTAB" });
    read(Read_DXF_Layer, table);
    ASSERT_EQ(target().Tab_Layers.Count(), int64_t(std::size(cases)) + 1);
    EXPECT_TRUE(layer(int64_t(std::size(cases))).Fl_Visible);
    for (size_t i = 0; i < std::size(cases); ++i) {
        Layer& l = layer(int64_t(i));
        EXPECT_EQ(l.NameLayer, QStringLiteral("L%1").arg(i));
        EXPECT_EQ(l.Fl_Visible, cases[i].visible) << cases[i].colour << " " << cases[i].flags;
    }
}

// Nor is the layer of dimensions' definition points, plotted or not by the file's word, whether
// the table lists it or an entity names it first.
TEST_F(DxfHeaderAndTables, ALayerThatIsNotPlottedIsNotPrinted)
{
    read(Read_DXF_Layer,
        dxf({ "2", "LAYER", "0", "LAYER", "2", "VIEWPORTS", "62", "7", "290", "0", "0", "LAYER", "2",
            "PLOTTED", "62", "7", "290", "1", "0", "LAYER", "2", "PLAIN", "62", "7", "0", "LAYER", "2",
            "DEFPOINTS", "62", "7", "290", "1", "0", "ENDTAB" }));
    EXPECT_EQ(layerNames(), (QStringList { "VIEWPORTS", "PLOTTED", "PLAIN", "DEFPOINTS" }));
    EXPECT_FALSE(layer(0).Fl_AImprimer);
    EXPECT_TRUE(layer(0).Fl_Visible) << "shown, only not printed";
    EXPECT_TRUE(layer(1).Fl_AImprimer);
    EXPECT_TRUE(layer(2).Fl_AImprimer);
    EXPECT_FALSE(layer(3).Fl_AImprimer);
    EXPECT_TRUE(layer(3).Fl_Visible);
    for (const char* name : { "Defpoints", "Walls" })
        EXPECT_EQ(layer(DXF_Make_Named_Layer(QString::fromLatin1(name))).Fl_AImprimer, name[0] == 'W') << name;
    DXF_Order_Named_Layers();
}

TEST_F(DxfHeaderAndTables, EveryLayerHiddenMakesLayerZeroVisibleAndActive)
{
    read(Read_DXF_Layer,
        dxf({ "2", "LAYER", "0", "LAYER", "2", "A", "62", "-1", "0", "LAYER", "2", "B", "70", "1", "0",
            "ENDTAB" }));
    EXPECT_EQ(layerNames(), (QStringList { "A", "B" }));
    EXPECT_TRUE(layer(0).Fl_Visible);
    EXPECT_TRUE(layer(0).Fl_Actif);
    EXPECT_FALSE(layer(1).Fl_Visible);
    EXPECT_EQ(target().Actif_Layer, 0);
}

TEST_F(DxfHeaderAndTables, LayersOfAnExternalReferenceGoInFrontWithItsName)
{
    // The main file's layers first; the drawing's first layer no longer bears its first name.
    read(Read_DXF_Layer, dxf({ "2", "LAYER", "0", "LAYER", "2", "WALLS", "0", "ENDTAB" }));
    Fl_DXF_InXRef = true;
    DXF_XRefName = QStringLiteral("XR");
    read(Read_DXF_Layer,
        dxf({ "2", "LAYER", "0", "LAYER", "2", "walls", "0", "LAYER", "2", "ROOF", "6", "DOT", "0",
            "ENDTAB" }));
    EXPECT_EQ(layerNames(), (QStringList { "XR|ROOF", "WALLS" })) << "walls is WALLS already";
    EXPECT_EQ(lineTypesOfLayers(), (QStringList { "DOT", "" }));
    DXF_NbLayers = target().Tab_Layers.LastIndex();
    EXPECT_EQ(Find_DXF_Layer("roof"), 0);
}

TEST_F(DxfHeaderAndTables, DimensionStylesByGroupCode)
{
    read(Read_DXF_DimStyle,
        dxf({ "2", "DIMSTYLE", "70", "2", "0", "DIMSTYLE", "2", "STANDARD", "40", "1.0", "140", "2.5", "40",
            "1.25", "179", "9", "271", "3", "1000", "x", "-5", "7", "0", "DIMSTYLE", "0", "DIMSTYLE", "2",
            "standard", "0", "DIMSTYLE", "3", "ISO", "0", "BLOCK", "0", "ENDTAB" }));
    ASSERT_EQ(DXF_DimStyles.Count(), 4);
    const DIMSTYLE& first = *DXF_DimStyles(0);
    EXPECT_EQ(first.Name, QStringLiteral("STANDARD"));
    for (int k = 0; k < DIMSTYLE::Entries; ++k)
        EXPECT_EQ(first.Table[size_t(k)], k == 40 ? 1.25 : k == 140 ? 2.5 : 0.0) << k;
    // An entry without any group is kept too; two of the same name are both kept.
    EXPECT_EQ(DXF_DimStyles(1)->Name, QString());
    EXPECT_EQ(DXF_DimStyles(2)->Name, QStringLiteral("standard"));
    EXPECT_EQ(DXF_DimStyles(3)->Name, QString());
    EXPECT_EQ(DXF_DimStyles(3)->Table[3], 0.0) << "text converts as no number";
}
