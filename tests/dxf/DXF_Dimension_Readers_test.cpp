#include "DxfReaderTest.h"

#include "app/settings/Data_Cote.h"
#include "dxf/import/DXF_Readers.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"

#include <QLineF>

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
        style->Table[41] = 2.5;
        style->Table[42] = 0.625;
        style->Table[140] = 2.5;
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
};

} // namespace

TEST_F(DxfDimensionReaders, WithoutABlockTheReaderDrawsALinearDimension)
{
    struct Case {
        const char* what;
        Place place;
        const char* pairs;
        std::vector<QLineF> lines;
    };
    const Case cases[] = {
        { "horizontal, no style", Place::Drawing, "10\n100\n20\n50\n13\n0\n23\n0\n14\n100\n24\n0\n0\nNEXT\n",
            { { 0, -50, 100, -50 }, { 0, -50, 0, 0 }, { 100, -50, 100, 0 } } },
        { "horizontal, style", Place::Drawing,
            "3\nmetric\n10\n100\n20\n50\n13\n0\n23\n0\n14\n100\n24\n0\n0\nNEXT\n",
            { { 0, -50, 100, -50 }, { 0, -52.5, 0, -0.625 }, { 100, -52.5, 100, -0.625 } } },
        { "vertical", Place::Drawing, "3\nMetric\n10\n150\n20\n100\n13\n0\n23\n0\n14\n0\n24\n100\n0\nNEXT\n",
            { { 150, 0, 150, -100 }, { 152.5, 0, 0.625, 0 }, { 152.5, -100, 0.625, -100 } } },
        { "origins on both sides", Place::Drawing,
            "3\nMetric\n10\n150\n20\n100\n13\n200\n23\n0\n14\n0\n24\n100\n0\nNEXT\n",
            { { 150, 0, 150, -100 }, { 147.5, 0, 199.375, 0 }, { 152.5, -100, 0.625, -100 } } },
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

TEST_F(DxfDimensionReaders, TheTextAndTheLinesTakeTheEntitysAttributes)
{
    Module1::Gbl_Data_Cote->Cote_TextFont = QStringLiteral("DejaVu Sans");
    Module1::Gbl_Data_Cote->Cote_TextSize = 12;
    auto drawn = vktest::dxf(
        "1\na{b}c{d}\n6\ndashed\n62\n3\n370\n25\n11\n40\n21\n10\n50\n30\n10\n1\n14\n1\n0\nNEXT\n");
    Read_DXF_Dimension(drawn);
    ASSERT_EQ(made(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(object(i)->CLine, 3);
        EXPECT_DOUBLE_EQ(object(i)->Ep_Trait, 0.71);
        EXPECT_TRUE(object(i)->isPointille);
    }
    const auto text = object<Objet_String>(3);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Texte, QStringLiteral("b"));
    EXPECT_EQ(text->CLine, 7);
    EXPECT_EQ(text->Option2, 1);
    EXPECT_EQ(text->mFont, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(text->Ep_Trait, 12);
    EXPECT_EQ(text->angle, -30);
    EXPECT_FALSE(text->isPointille);

    auto noText = vktest::dxf("10\n1\n14\n1\n0\nNEXT\n");
    Read_DXF_Dimension(noText);
    EXPECT_EQ(made(), 7);
    EXPECT_EQ(object(4)->CLine, drawing().Tab_Layers(0)->Couleur);
    EXPECT_FALSE(object(4)->isPointille);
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
    const int64_t groups = drawing().Nb_groupe;
    auto drawn = vktest::dxf("2\n*D1\n10\n5\n1\nnot drawn\n0\nNEXT\n");
    EXPECT_EQ(Read_DXF_Dimension(drawn), QStringLiteral("NEXT"));
    EXPECT_EQ(drawing().Nb_groupe, groups + 1);
    EXPECT_FALSE(Fl_DXF_InDimension);
    EXPECT_EQ(made(), 0); // only what the block holds, placed by the block placement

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
