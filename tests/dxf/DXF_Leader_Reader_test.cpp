#include "DxfReaderTest.h"

#include "dxf/import/DXF_Readers.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "palettes/attributes/Attribut_Palette.h"

using namespace DXF_Module;

namespace {

class DxfLeaderReader : public vktest::DxfReaderTest {
protected:
    DxfLeaderReader()
    {
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        auto arrow = vk::Ref<TArrow>::make();
        arrow->Type = 2;
        Module1::Palette_Attributs->ArrowBegin = arrow;
    }
    ~DxfLeaderReader() override { Module1::Palette_Attributs = nullptr; }
};

} // namespace

TEST_F(DxfLeaderReader, ALeaderIsALineForEachStepOfItsPathWithTheStartArrowOnTheFirst)
{
    auto stream = vktest::dxf("8\n0\n62\n254\n370\n25\n71\n1\n72\n1\n76\n9\n"
                              "10\n10\n20\n20\n30\n0\n10\n30\n20\n20\n10\n30\n20\n40\n20\n0\n0\nNEXT\n");
    EXPECT_EQ(Read_DXF_Leader(stream), QStringLiteral("NEXT"));
    ASSERT_EQ(made(), 3);
    const double points[3][4] = { { 10, -20, 30, -20 }, { 30, -20, 30, -40 }, { 30, -40, 30, 0 } };
    for (int i = 0; i < 3; ++i) {
        const auto line = object<Objet_Line>(i);
        ASSERT_TRUE(line);
        EXPECT_DOUBLE_EQ(line->LPointsX(0), points[i][0]);
        EXPECT_DOUBLE_EQ(line->LPointsY(0), points[i][1]);
        EXPECT_DOUBLE_EQ(line->LPointsX(1), points[i][2]);
        EXPECT_DOUBLE_EQ(line->LPointsY(1), points[i][3]);
        EXPECT_EQ(line->CLine, 252);
        EXPECT_DOUBLE_EQ(line->Ep_Trait, 0.71);
        EXPECT_EQ(static_cast<bool>(line->FlecheD), i == 0);
        EXPECT_FALSE(line->FlecheF);
    }
}

TEST_F(DxfLeaderReader, WhatDecidesWhetherAndHowALeaderIsDrawn)
{
    struct Case {
        const char* what;
        const char* pairs;
        int64_t lines;
        bool arrow, dashed;
    };
    const Case cases[] = {
        { "no arrowhead asked", "71\n0\n10\n0\n20\n0\n10\n1\n20\n1\n0\nNEXT\n", 1, false, false },
        { "one vertex", "10\n0\n20\n0\n0\nNEXT\n", 0, false, false },
        { "paper space", "67\n1\n67\n0\n10\n0\n20\n0\n10\n1\n20\n1\n0\nNEXT\n", 0, false, false },
        { "hidden", "60\n1\n60\n0\n10\n0\n20\n0\n10\n1\n20\n1\n0\nNEXT\n", 0, false, false },
        { "a line type of the table", "6\ndashed\n10\n0\n20\n0\n10\n1\n20\n1\n10\n2\n20\n2\n0\nNEXT\n", 2,
            true, true },
        { "Continuous", "6\nContinuous\n10\n0\n20\n0\n10\n1\n20\n1\n0\nNEXT\n", 1, true, false },
        { "not finite", "10\n0\n20\n1e999\n10\n1\n20\n1\n0\nNEXT\n", 0, false, false },
    };
    auto dashes = vk::Ref<TPointille>::make();
    dashes->Affecte({ 4, 2 });
    DXF_LTypes.Append(dashes);
    DXF_LTypeNames.Append(QStringLiteral("DASHED"));
    DXF_NbLTypes = 0;
    for (const Case& c : cases) {
        const int64_t before = made();
        auto stream = vktest::dxf(c.pairs);
        EXPECT_EQ(Read_DXF_Leader(stream), QStringLiteral("NEXT")) << c.what;
        ASSERT_EQ(made() - before, c.lines) << c.what;
        for (int64_t i = before; i < made(); ++i) {
            EXPECT_EQ(static_cast<bool>(object<Objet_Line>(i)->FlecheD), c.arrow && i == before) << c.what;
            EXPECT_EQ(object(i)->isPointille, c.dashed) << c.what;
            EXPECT_EQ(object(i)->CLine, drawing().Tab_Layers(0)->Couleur) << c.what;
        }
    }
}
