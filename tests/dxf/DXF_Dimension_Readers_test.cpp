#include "DxfDimensionPalette.h"
#include "DxfReaderTest.h"

#include "common/settings/Data_Prefs.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Dimension_Build.h"
#include "dxf/import/entities/DXF_Dimension_Make.h"
#include "dxf/import/entities/DXF_Dimension_Style.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/entities/DXF_MText_Format.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"

#include <QLineF>

#include <cmath>
#include <numbers>
#include <vector>

using namespace DXF_Module;

namespace {

class DxfDimensionReaders : public vktest::DxfReaderTest {
protected:
    DxfDimensionReaders()
    {
        auto style = std::make_shared<DIMSTYLE>();
        style->Name = QStringLiteral("Metric");
        for (const auto& [code, value] :
            { std::pair { 41, 2.5 }, std::pair { 42, 0.625 }, std::pair { 140, 2.5 } }) {
            style->Table[code] = value;
            style->Given.set(code);
        }
        DXF_DimStyles.Append(style);
        auto dashes = vk::Ref<TPointille>::make();
        dashes->Affecte({ 4, 2 });
        DXF_LTypes.Append(dashes);
        DXF_LTypeNames.Append(QStringLiteral("DASHED"));
        DXF_NbLTypes = 0;
    }

private:
    vktest::DimensionPalette mPalette;
};

void expectLine(const Objet_Dessin& o, const QLineF& l, const char* what)
{
    EXPECT_NEAR(o.LPointsX(0), l.x1(), 1e-9) << what;
    EXPECT_NEAR(o.LPointsY(0), l.y1(), 1e-9) << what;
    EXPECT_NEAR(o.LPointsX(1), l.x2(), 1e-9) << what;
    EXPECT_NEAR(o.LPointsY(1), l.y2(), 1e-9) << what;
}

} // namespace

// The reader of the drawing makes nothing of an entity it does not read.
TEST_F(DxfDimensionReaders, TheReaderSkipsWhatItDoesNotRead)
{
    for (const char* pairs : { "67\n1\n10\n1\n14\n9\n0\nNEXT\n", "60\n1\n10\n1\n14\n9\n0\nNEXT\n",
             "8\nNO_SUCH_LAYER\n10\n1\n14\n9\n0\nNEXT\n" }) {
        auto stream = vktest::dxf(pairs);
        EXPECT_EQ(Read_DXF_Dimension(stream), QStringLiteral("NEXT")) << pairs;
        EXPECT_EQ(made(), 0) << pairs;
    }
}

// The twin in a block definition keeps the dimension as the file gives it, for the placement to
// make: its groups as read (not scaled, y up), a marker of its picture at group 12, and the
// colour, width and dash of an object of the block, by block and by layer left to the placement.
TEST_F(DxfDimensionReaders, TheBlockTwinKeepsTheDimensionAsReadForThePlacement)
{
    DXF_Scale = 10;
    auto stream
        = vktest::dxf("1\nR<>\n2\n*D3\n3\nMetric\n70\n36\n10\n1\n20\n2\n11\n3\n21\n4\n12\n5\n22\n"
                      "6\n13\n7\n23\n8\n14\n9\n24\n10\n15\n11\n25\n12\n16\n13\n26\n14\n50\n30\n0\nNEXT\n");
    Read_DXF_Block_Dimension(stream, 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("NEXT"));
    ASSERT_EQ(block().Count(), 1);
    const auto kept = blockObject<DXF_Block_Dimension>(0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->mFont, QStringLiteral("Insert_DXFBlock"));
    EXPECT_EQ(kept->Texte, QStringLiteral("*D3"));
    EXPECT_EQ(kept->LPointsX(0), 5);
    EXPECT_EQ(kept->LPointsY(0), 6);
    const DXF_Dimension_Groups& g = kept->groups;
    EXPECT_EQ(g.text, QStringLiteral("R<>"));
    EXPECT_EQ(g.styleName, QStringLiteral("Metric"));
    EXPECT_EQ(g.points.flags, 36);
    const double read[] = { g.points.x10, g.points.y20, g.points.x11, g.points.y21, g.pictureAt.x(),
        g.pictureAt.y(), g.points.x13, g.points.y23, g.points.x14, g.points.y24, g.points.x15, g.points.y25,
        g.points.x16, g.points.y26 };
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(read[i], i + 1) << i;
    EXPECT_EQ(g.points.rotation, 30);
    EXPECT_TRUE(g.points.textPointGiven);

    struct Case {
        const char* pairs;
        int64_t colour;
        double width;
        bool dashed, byBlock;
    };
    const Case cases[] = {
        { "", DXF_Colour_ByLayer, DXF_LineWeight_ByLayer, false, false },
        { "62\n0\n370\n-2\n6\nBYBLOCK\n", DXF_Colour_ByBlock, DXF_LineWeight_ByBlock, false, true },
        { "62\n3\n370\n35\n6\nDASHED\n", 3, 0.99, true, false },
    };
    for (const Case& c : cases) {
        block().RemoveAll();
        const QByteArray pairs = QByteArray(c.pairs) + "10\n1\n14\n9\n0\nNEXT\n";
        auto attributes = vktest::dxf(pairs.constData());
        Read_DXF_Block_Dimension(attributes, 0);
        ASSERT_EQ(block().Count(), 1) << c.pairs;
        const auto o = blockObject(0);
        EXPECT_EQ(o->CLine, c.colour) << c.pairs;
        EXPECT_EQ(o->Ep_Trait, c.width) << c.pairs;
        EXPECT_EQ(o->isPointille, c.dashed) << c.pairs;
        EXPECT_EQ(DXF_Blocks(0)->lineTypeByBlock.count(o.get()), c.byBlock ? 1u : 0u) << c.pairs;
        EXPECT_EQ(o->Num_Layer, -1) << c.pairs;
    }
    // A value that is not a number leaves the dimension out, and says so.
    block().RemoveAll();
    auto bad = vktest::dxf("10\n1e999\n14\n9\n0\nNEXT\n");
    Read_DXF_Block_Dimension(bad, 0);
    EXPECT_EQ(block().Count(), 0);
    EXPECT_EQ(DXF_Take_Problems().size(), 1);
}

// A dimension without a picture is the dimension tools' own: the value text, the dimension line
// with the style's heads and the extension lines, all in the entity's colour, width, dash and
// layer, in one new group, none selected.
TEST_F(DxfDimensionReaders, WithoutAPictureTheDimensionIsBuiltInTheEntitysAttributes)
{
    drawing().w_Data_Cote->Cote_TextFont = QStringLiteral("DejaVu Sans");
    drawing().w_Data_Cote->Cote_L1 = 5;
    const int64_t groups = drawing().Nb_groupe;
    const int64_t selected = drawing().NbSelected;
    auto drawn = vktest::dxf("3\nmetric\n1\na{b}c{d}\n6\ndashed\n62\n3\n370\n25\n"
                             "10\n100\n20\n50\n13\n0\n23\n0\n14\n100\n24\n0\n0\nNEXT\n");
    EXPECT_EQ(Read_DXF_Dimension(drawn), QStringLiteral("NEXT"));
    ASSERT_EQ(made(), 4);
    const auto text = object<Objet_String>(0);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Texte, QStringLiteral("abcd"));
    EXPECT_EQ(text->mFont, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(text->Ep_Trait, 3); // DIMTXT 2.5, sized as the texts of a block are
    EXPECT_FALSE(text->isPointille);
    // The style's arrow size past the dimension line is DIMASZ; its extension lines reach the
    // drawing's own length past the line (no DIMEXE) and stop DIMEXO (rounded) short.
    expectLine(*object(1), { 0, -50, 100, -50 }, "dimension line");
    expectLine(*object(2), { 0, -55, 0, -1 }, "first extension line");
    expectLine(*object(3), { 100, -55, 100, -1 }, "second extension line");
    const auto line = object<Objet_Line>(1);
    ASSERT_TRUE(line && line->FlecheD && line->FlecheF);
    EXPECT_EQ(line->FlecheD->Type, 6);
    EXPECT_TRUE(line->FlecheD->fl_rempli);
    EXPECT_NEAR(
        line->FlecheD->Longueur1 * std::cos(line->FlecheD->Angle * std::numbers::pi / 180), 2.5, 1e-9);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(object(i)->CLine, 3) << i;
        EXPECT_EQ(object(i)->Num_Layer, 0) << i;
        EXPECT_FALSE(object(i)->isSelected) << i;
        ASSERT_EQ(object(i)->Num_Group.Count(), 1) << i;
        EXPECT_EQ(object(i)->Num_Group(0), groups + 1) << i;
        if (i > 0) {
            EXPECT_DOUBLE_EQ(object(i)->Ep_Trait, 0.71) << i;
            EXPECT_TRUE(object(i)->isPointille) << i;
        }
    }
    EXPECT_EQ(drawing().NbSelected, selected);

    // No style of that name, no colour: the layer's colour, solid lines.
    auto plain = vktest::dxf("10\n1\n14\n1\n0\nNEXT\n");
    Read_DXF_Dimension(plain);
    ASSERT_EQ(made(), 6); // origins on the dimension line: no extension lines
    EXPECT_EQ(object(5)->CLine, drawing().Tab_Layers(0)->Couleur);
    EXPECT_FALSE(object(5)->isPointille);
}

TEST_F(DxfDimensionReaders, AnAnonymousBlockIsPlacedOrMarked)
{
    DXF_Blocks(0)->Name = QStringLiteral("*D1");
    auto line = DXF_New_Object<Objet_Line>();
    line->LPointsX(1) = 10;
    block().Append(line);
    const int64_t groups = drawing().Nb_groupe;
    auto drawn = vktest::dxf("2\n*D1\n10\n5\n1\nnot drawn\n0\nNEXT\n");
    EXPECT_EQ(Read_DXF_Dimension(drawn), QStringLiteral("NEXT"));
    EXPECT_EQ(drawing().Nb_groupe, groups + 1);
    EXPECT_FALSE(Fl_DXF_InDimension);
    ASSERT_EQ(made(), 1); // only what the block holds: the points measure nothing to add heads to
    EXPECT_EQ(object(0)->Num_Group(0), groups + 1);

    // A block the file does not hold is no picture; without one, points that measure nothing
    // leave nothing, and the user is told.
    auto missing = vktest::dxf("2\n*D9\n10\n5\n0\nNEXT\n");
    EXPECT_EQ(Read_DXF_Dimension(missing), QStringLiteral("NEXT"));
    EXPECT_EQ(made(), 1);
    EXPECT_EQ(DXF_Take_Problems().size(), 1);
    block().RemoveAll();
}

TEST_F(DxfDimensionReaders, TheTextIsTheMeasureOrTheFilesOwnAroundIt)
{
    DXF_MText_Format format;
    const QString diameter = DXF_MText_Plain(QStringLiteral("%%c"), format); // as the texts show it
    struct Case {
        const char* group1;
        DXF_Dimension_Kind kind;
        QString text;
    };
    const Case cases[] = {
        { "", DXF_Dimension_Kind::Linear, QStringLiteral("12.5") },
        { "<>", DXF_Dimension_Kind::Radius, QStringLiteral("R12.5") },
        { "", DXF_Dimension_Kind::Diameter, diameter + QStringLiteral("12.5") },
        { "R<>", DXF_Dimension_Kind::Radius, QStringLiteral("R12.5") },
        { "<> mm", DXF_Dimension_Kind::Diameter, QStringLiteral("12.5 mm") },
        { "abc", DXF_Dimension_Kind::Linear, QStringLiteral("abc") },
        { "{\\fArial|b1;<>}\\P2x", DXF_Dimension_Kind::Linear, QStringLiteral("12.5\r\n2x") },
        { "%%c<>", DXF_Dimension_Kind::Linear, diameter + QStringLiteral("12.5") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            DXF_Dimension_Text(QString::fromUtf8(c.group1), c.kind, QStringLiteral("12.5")).toStdString(),
            c.text.toStdString())
            << c.group1;
}

TEST_F(DxfDimensionReaders, TheArrowBlocksBecomeTheProgramsHeadsOfTheirSize)
{
    struct Case {
        const char* block;
        int64_t type;
        bool filled;
        double reach; // how far the head reaches along the line from its tip
    };
    const double size = 4;
    const Case cases[] = {
        { "", 6, true, size },
        { "_ClosedBlank", 6, false, size },
        { "OPEN", 2, false, size },
        { "_Open90", 2, false, size },
        { "_ARCHTICK", 3, false, size / 2 },
        { "_Dot", 1, true, size / 2 },
        { "_BoxFilled", 4, true, size / 2 },
        { "_NONE", 0, false, 0 },
        { "ARROW_OF_MY_OWN", 6, true, size },
    };
    for (const Case& c : cases) {
        const vk::Ref<TArrow> head = DXF_Arrow_Head(QString::fromLatin1(c.block), size);
        EXPECT_EQ(head->Type, c.type) << c.block;
        EXPECT_EQ(head->fl_rempli, c.filled) << c.block;
        const double along = head->Type == 1 || head->Type == 4
            ? head->Longueur1 / (head->Type == 4 ? 2 : 1)
            : head->Longueur1 * std::abs(std::cos(head->Angle * std::numbers::pi / 180));
        EXPECT_NEAR(along, c.reach, 1e-9) << c.block;
    }
}

// The file's style gives the text height, the arrow heads, the extension lines' lengths and the
// value's decimals, times DIMSCALE; values are shown in the file's units, times DIMLFAC. The arrow
// blocks are named by the BLOCK_RECORD entries whose handles the style gives.
TEST_F(DxfDimensionReaders, TheFilesStyleShowsTheMeasureInTheFilesUnits)
{
    DXF_Scale = 0.5;
    drawing().w_Data_Prefs->echelle = 20;
    auto styles = vktest::dxf("2\nDIMSTYLE\n0\nDIMSTYLE\n2\nISO\n40\n2\n140\n2.5\n41\n3\n42\n0.5\n44\n1.25\n"
                              "271\n2\n179\n-1\n78\n8\n144\n3\n342\n1F\n0\nENDTAB\n");
    Read_DXF_DimStyle(styles);
    auto records = vktest::dxf("2\nBLOCK_RECORD\n0\nBLOCK_RECORD\n5\n1f\n2\n_Oblique\n0\nENDTAB\n");
    Read_DXF_BlockRecords(records);
    ASSERT_EQ(DXF_DimStyles.Count(), 2); // the fixture's and this one
    const DIMSTYLE& iso = *DXF_DimStyles(1);
    EXPECT_EQ(iso.ArrowBlocks[0], QStringLiteral("_Oblique"));

    const vk::Ref<Data_Cote> style = DXF_Dimension_Style(drawing(), &iso, 0.35);
    EXPECT_EQ(style->Cote_TextSize, 14); // 2.5 x 2 x 1.39 / 0.5
    EXPECT_EQ(style->Cote_L3, 2);
    EXPECT_EQ(style->Cote_L1, 5);
    EXPECT_FALSE(style->Cote_L2Fixed);
    EXPECT_DOUBLE_EQ(style->Cote_LineSize, 0.35);
    EXPECT_EQ(style->Cote_Fleche->Type, 3);
    EXPECT_EQ(style->Angle_Nb_virgule, 2);
    const DXF_Lent_Style lent(drawing(), style);
    // 10 drawing units are 5 file units, shown 3 times, trailing zeros dropped.
    EXPECT_EQ(drawing().Texte_Valeur_Cote(10), QStringLiteral("15"));
    EXPECT_EQ(drawing().Texte_Valeur_Cote(10.1), QStringLiteral("15.15"));
}

// A flags value past every whole number reads as no flag, as a value without a number does.
TEST_F(DxfDimensionReaders, AStylesFlagsPastEveryWholeNumberAreNone)
{
    auto styles = vktest::dxf("2\nDIMSTYLE\n0\nDIMSTYLE\n2\nHUGE\n78\n1e30\n0\nENDTAB\n");
    Read_DXF_DimStyle(styles);
    ASSERT_EQ(DXF_DimStyles.Count(), 2);
    const vk::Ref<Data_Cote> style = DXF_Dimension_Style(drawing(), DXF_DimStyles(1).get(), 0.35);
    EXPECT_FALSE(style->Cote_Flag_nozero);
}
