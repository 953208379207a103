#include "DxfDimensionPalette.h"
#include "DxfReaderTest.h"

#include "app/settings/Data_Cote.h"
#include "app/settings/Data_Prefs.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Dimension_Build.h"
#include "dxf/import/entities/DXF_Dimension_Style.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/entities/DXF_MText_Format.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"

#include <QLineF>

#include <cmath>
#include <numbers>
#include <vector>

using namespace DXF_Module;

namespace {

enum class Place { Drawing, Block };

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

    std::vector<QLineF> linesMade(Place place)
    {
        std::vector<QLineF> lines;
        const int64_t n = place == Place::Drawing ? made() : block().Count();
        for (int64_t i = 0; i < n; ++i) {
            const auto o = place == Place::Drawing ? object<Objet_Line>(i) : blockObject<Objet_Line>(i);
            if (o)
                lines.emplace_back(o->LPointsX(0), o->LPointsY(0), o->LPointsX(1), o->LPointsY(1));
        }
        return lines;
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

// The twin in a block definition draws its own linear picture; the reader of the drawing draws
// nothing of an entity it does not read.
TEST_F(DxfDimensionReaders, WithoutABlockTheBlockTwinDrawsALinearPictureAndTheReaderSkipsWhatItDoesNotRead)
{
    struct Case {
        const char* what;
        Place place;
        const char* pairs;
        std::vector<QLineF> lines;
    };
    const Case cases[] = {
        { "block: horizontal, y up", Place::Block,
            "3\nMetric\n10\n100\n20\n50\n13\n0\n23\n0\n14\n100\n24\n0\n0\nNEXT\n",
            { { 0, 50, 100, 50 }, { 0, 52.5, 0, 0.625 }, { 100, 52.5, 100, 0.625 } } },
        { "block: vertical", Place::Block,
            "3\nMetric\n10\n150\n20\n100\n13\n200\n23\n0\n14\n0\n24\n100\n0\nNEXT\n",
            { { 150, 0, 150, 100 }, { 147.5, 0, 199.375, 0 }, { 152.5, 100, 0.625, 100 } } },
        { "block: an origin level with the dimension line", Place::Block,
            "3\nMetric\n10\n100\n20\n0\n13\n0\n23\n0\n14\n100\n24\n0\n0\nNEXT\n",
            { { 0, 0, 100, 0 }, { 0, 2.5, 0, 0.625 }, { 100, 2.5, 100, 0.625 } } },
        { "paper space is not read", Place::Drawing, "67\n1\n10\n1\n0\nNEXT\n", {} },
        { "hidden", Place::Drawing, "60\n1\n10\n1\n0\nNEXT\n", {} },
    };
    for (const Case& c : cases) {
        drawing().Liste_Objet.ResizeTo(0);
        drawing().Dim_Liste = 0;
        block().RemoveAll();
        auto stream = vktest::dxf(c.pairs);
        if (c.place == Place::Drawing)
            EXPECT_EQ(Read_DXF_Dimension(stream), QStringLiteral("NEXT")) << c.what;
        else
            Read_DXF_Block_Dimension(stream, 0);
        EXPECT_EQ(DXF_Value.text(), QStringLiteral("NEXT")) << c.what;
        const std::vector<QLineF> lines = linesMade(c.place);
        ASSERT_EQ(lines.size(), c.lines.size()) << c.what;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_DOUBLE_EQ(lines[i].x1(), c.lines[i].x1()) << c.what << " line " << i;
            EXPECT_DOUBLE_EQ(lines[i].y1(), c.lines[i].y1()) << c.what << " line " << i;
            EXPECT_DOUBLE_EQ(lines[i].x2(), c.lines[i].x2()) << c.what << " line " << i;
            EXPECT_DOUBLE_EQ(lines[i].y2(), c.lines[i].y2()) << c.what << " line " << i;
        }
    }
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

TEST_F(DxfDimensionReaders, ABlockDimensionSizesItsTextAndKeepsItsOwnDashes)
{
    struct Case {
        double scale, dimtxt, height;
    };
    const Case cases[]
        = { { 10, 0.25, 0.025 }, { 10, 2.5, 25 }, { 10, 20, 127 }, { 10, 0, 0 }, { 1, 2.5, 2.5 } };
    for (const Case& c : cases) {
        block().RemoveAll();
        DXF_Scale = c.scale;
        DXF_DimStyles(0)->Table[140] = c.dimtxt;
        auto stream = vktest::dxf("3\nMetric\n1\n{abc\n6\nDASHED\n370\n35\n62\n256\n0\nNEXT\n");
        Read_DXF_Block_Dimension(stream, 0);
        ASSERT_EQ(block().Count(), 4);
        const auto text = blockObject<Objet_String>(3);
        EXPECT_DOUBLE_EQ(text->Ep_Trait, c.height) << c.dimtxt;
        EXPECT_EQ(text->Texte, QStringLiteral("abc"));
        EXPECT_EQ(text->mFont, QStringLiteral("geneva"));
        EXPECT_EQ(text->CLine, 7);
        EXPECT_EQ(text->Num_Layer, -1);
        EXPECT_DOUBLE_EQ(blockObject(0)->Ep_Trait, 0.99);
        ASSERT_TRUE(blockObject(0)->SPointille && blockObject(1)->SPointille);
        EXPECT_NE(blockObject(0)->SPointille.get(), blockObject(1)->SPointille.get());
        EXPECT_EQ(blockObject(0)->SPointille->valeurs.Count(), 2);
    }
    // No style of that name: a text of height 10, and nothing in the lines' way.
    block().RemoveAll();
    DXF_Scale = 1;
    auto unknown = vktest::dxf("3\nNone\n10\n5\n14\n5\n13\n0\n0\nNEXT\n");
    Read_DXF_Block_Dimension(unknown, 0);
    ASSERT_EQ(block().Count(), 4);
    EXPECT_DOUBLE_EQ(blockObject(3)->Ep_Trait, 10);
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

    auto inBlock = vktest::dxf("2\n*D2\n12\n3\n22\n4\n62\n1\n1\nx\n0\nNEXT\n");
    Read_DXF_Block_Dimension(inBlock, 0);
    ASSERT_EQ(block().Count(), 1);
    const auto marker = blockObject<Objet_String>(0);
    EXPECT_EQ(marker->mFont, QStringLiteral("Insert_DXFBlock"));
    EXPECT_EQ(marker->Texte, QStringLiteral("*D2"));
    EXPECT_EQ(marker->CLine, -1);
    EXPECT_EQ(marker->LPointsX(0), 3);
    EXPECT_EQ(marker->LPointsY(0), 4);
    EXPECT_EQ(marker->LPointsX(1), 1);
    EXPECT_EQ(marker->LPointsY(1), 1);
    EXPECT_EQ(marker->angle, 0);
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
