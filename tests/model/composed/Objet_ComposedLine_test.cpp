// The composed line: its model's width, the layout of its pieces along the line by option code,
// the spread to the drawn width, the turn onto the line, the hit test and drawing from the
// pieces, and its values in the edit palette.

#include "model/composed/Objet_ComposedLine.h"

#include "model/DrawingTestSupport.h"
#include "model/PaletteTestSupport.h"

#include "model/boxes/Objet_Rect.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "palettes/edit/Edit_Palette.h"
#include "support/TestBoxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

vk::Ref<Objet_Line> ligne(double x0, double y0, double x1, double y1)
{
    auto s = vk::Ref<Objet_Line>::make();
    s->Constructor(nullptr);
    s->LPointsX = vk::Array<double> { x0, x1 };
    s->LPointsY = vk::Array<double> { y0, y1 };
    s->Min_Max();
    return s;
}

vk::Ref<Objet_Rect> rect(double x0, double y0, double x1, double y1)
{
    return vktest::boite<Objet_Rect>(x0, y0, x1, y1);
}

// A composed line from P0 to P1 with the model objects and their options, the period `base`.
vk::Ref<Objet_ComposedLine> composee(double x0, double y0, double x1, double y1,
    std::vector<std::pair<vk::Ref<Objet_Dessin>, int64_t>> model, double base = 10)
{
    auto c = vk::Ref<Objet_ComposedLine>::make();
    c->Constructor(nullptr);
    c->LPointsX = vk::Array<double> { x0, x1 };
    c->LPointsY = vk::Array<double> { y0, y1 };
    c->Min_Max();
    c->baseLength = base;
    for (auto& [o, option] : model) {
        c->listObjects.Append(o);
        c->optionObjects.Append(option);
    }
    return c;
}

// The pieces' extents along x: a line's two ends, a box's left and right.
std::vector<std::pair<double, double>> travees(const Objet_ComposedLine& c)
{
    std::vector<std::pair<double, double>> out;
    for (const vk::Ref<Objet_Dessin>& p : c.drawnObjects) {
        if (p->Return_type() == Code_Objet::Line)
            out.emplace_back(p->LPointsX(0), p->LPointsX(1));
        else
            out.emplace_back(p->Min_x, p->Max_x);
    }
    return out;
}

void expectTravees(const Objet_ComposedLine& c, const std::vector<std::pair<double, double>>& expected)
{
    const auto got = travees(c);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, expected[i].first, 1e-9) << "piece " << i;
        EXPECT_NEAR(got[i].second, expected[i].second, 1e-9) << "piece " << i;
    }
}

class ComposedLine : public modeltest::RenduTest { };

// The model: one plain line (0, 0)-(10, 0), period 10, from (100, 50) along x.
TEST_F(ComposedLine, OneModelLineIsLaidOutByItsOption)
{
    const double third = 26.0 / 3.0;
    const struct {
        int64_t option;
        double x1;
        std::vector<std::pair<double, double>> pieces;
    } cases[] = {
        { 2, 135, { { 100, 110 }, { 110, 120 }, { 120, 130 }, { 130, 135 } } },
        { 2, 130, { { 100, 110 }, { 110, 120 }, { 120, 130 } } },
        { 3, 126, { { 100, 100 + third }, { 100 + third, 100 + 2 * third }, { 100 + 2 * third, 126 } } },
        { 3, 130, { { 100, 110 }, { 110, 120 }, { 120, 130 } } },
        { 3, 124, { { 100, 112 }, { 112, 124 } } },
        { 1, 135, { { 100, 135 } } },
        { 0, 135, { { 100, 110 } } },
        { 7, 135, { { 100, 110 } } },
        { 3, 104, {} },
        { 2, 104, { { 100, 104 } } },
        { 2, 100, {} },
        { 1, 100, { { 100, 100 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << ", end " << c.x1);
        auto line = composee(100, 50, c.x1, 50, { { ligne(0, 0, 10, 0), c.option } });
        line->Calcule_Pieces();
        expectTravees(*line, c.pieces);
        for (const vk::Ref<Objet_Dessin>& p : line->drawnObjects)
            EXPECT_EQ(p->LPointsY(0), 50);
    }
}

// A box is moved, never stretched: option 1 puts its middle at r times the model middle, option
// 3 its left edge; the end piece of option 2 is whole when it ends before the line's end, else
// left out.
TEST_F(ComposedLine, ABoxIsMovedAndKeepsItsSize)
{
    const struct {
        int64_t option;
        double x1;
        std::vector<std::pair<double, double>> pieces;
    } cases[] = {
        { 1, 120, { { 105, 107 } } }, // its middle at 3 * 2 = 6
        { 2, 125, { { 102, 104 }, { 112, 114 }, { 122, 124 } } },
        { 2, 124, { { 102, 104 }, { 112, 114 } } }, // the end piece would end at the line's end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << ", end " << c.x1);
        auto line = composee(100, 0, c.x1, 0, { { rect(2, -1, 4, 1), c.option } });
        line->Calcule_Pieces();
        expectTravees(*line, c.pieces);
    }
    // Option 3 over r = 2.6 -> 3 periods, f = 2.6 / 3: the left edges at (2 + 10k) f.
    auto line = composee(100, 0, 126, 0, { { rect(2, -1, 4, 1), 3 } });
    line->Calcule_Pieces();
    const double f = 2.6 / 3;
    expectTravees(*line,
        { { 100 + 2 * f, 102 + 2 * f }, { 100 + 12 * f, 102 + 12 * f }, { 100 + 22 * f, 102 + 22 * f } });
}

// A right-to-left model line at the end is placed whole when its second end lies before the
// line's end, never cut; a line ending exactly at the line's end is cut there (the same line).
TEST_F(ComposedLine, TheEndPieceOfARepeatedLine)
{
    auto backwards = composee(0, 0, 25, 0, { { ligne(8, 0, 2, 0), 2 } });
    backwards->Calcule_Pieces();
    expectTravees(*backwards, { { 8, 2 }, { 18, 12 }, { 28, 22 } });
    auto sloped = composee(0, 0, 25, 0, { { ligne(0, 0, 10, 4), 2 } });
    sloped->Calcule_Pieces();
    ASSERT_EQ(sloped->drawnObjects.Count(), 3);
    const Objet_Dessin& end = *sloped->drawnObjects(2);
    EXPECT_EQ(end.LPointsX(0), 20);
    EXPECT_EQ(end.LPointsX(1), 25);
    EXPECT_NEAR(end.LPointsY(1), 2, 1e-12) << "slid back along its own slope";
}

TEST_F(ComposedLine, ThePiecesComeInModelOrderAndTakeTheLinesLayerAndScale)
{
    auto line = composee(0, 0, 20, 0, { { ligne(0, 0, 10, 0), 2 }, { rect(2, -1, 4, 1), 0 } });
    line->Num_Layer = 3;
    line->Ech_Obj = 50;
    line->CLine = 4;
    line->listObjects(0)->CLine = 9;
    line->listObjects(1)->isLocked = true;
    line->Calcule_Pieces();
    ASSERT_EQ(line->drawnObjects.Count(), 3);
    EXPECT_EQ(line->drawnObjects(0)->Return_type(), Code_Objet::Line);
    EXPECT_EQ(line->drawnObjects(2)->Return_type(), Code_Objet::Rect);
    for (const vk::Ref<Objet_Dessin>& p : line->drawnObjects) {
        EXPECT_EQ(p->Num_Layer, 3);
        EXPECT_EQ(p->Ech_Obj, 50);
        EXPECT_FALSE(p->isLocked);
    }
    EXPECT_EQ(line->drawnObjects(0)->CLine, 9) << "a piece keeps its model object's style";
    EXPECT_EQ(line->listObjects(0)->LPointsX(1), 10) << "the model is not touched";
    EXPECT_EQ(ui->beepCount(), 0) << "a locked model object is laid out without a beep";
}

// The segment's direction turns every piece about P0.
TEST_F(ComposedLine, ThePiecesAreTurnedOntoTheLine)
{
    auto line = composee(10, 10, 10, 35, { { ligne(0, 0, 10, 2), 2 } });
    line->Calcule_Pieces();
    ASSERT_EQ(line->drawnObjects.Count(), 3);
    const Objet_Dessin& second = *line->drawnObjects(1);
    EXPECT_NEAR(second.LPointsX(0), 10, 1e-9);
    EXPECT_NEAR(second.LPointsY(0), 20, 1e-9);
    EXPECT_NEAR(second.LPointsX(1), 8, 1e-9);
    EXPECT_NEAR(second.LPointsY(1), 30, 1e-9);
}

// The drawn width spreads lines by the ratio of the widths and moves boxes so that the outer
// edges of the two outermost ones end up the drawn width apart; a width that cannot be honoured
// is given up for the model's.
TEST_F(ComposedLine, TheDrawnWidthSpreadsThePiecesAcrossTheLine)
{
    auto lines = composee(0, 50, 10, 50, { { ligne(0, -2, 10, -2), 0 }, { ligne(0, 3, 10, 3), 0 } });
    lines->largDrawnCL = 10;
    lines->Calcule_Pieces();
    EXPECT_EQ(lines->largModelCL, 5);
    EXPECT_EQ(lines->drawnObjects(0)->LPointsY(0), 46);
    EXPECT_EQ(lines->drawnObjects(1)->LPointsY(1), 56);

    auto boxes = composee(0, 0, 10, 0, { { rect(0, -4, 2, -2), 0 }, { rect(0, 2, 2, 4), 0 } });
    boxes->largDrawnCL = 14;
    boxes->Calcule_Pieces();
    EXPECT_EQ(boxes->largModelCL, 8);
    EXPECT_NEAR(boxes->drawnObjects(0)->Min_y, -7, 1e-12);
    EXPECT_NEAR(boxes->drawnObjects(1)->Max_y, 7, 1e-12);
    EXPECT_NEAR(boxes->drawnObjects(1)->Max_y - boxes->drawnObjects(1)->Min_y, 2, 1e-12) << "sizes kept";

    // One box alone is both outermost objects: nothing is left to spread.
    auto one = composee(0, 0, 10, 0, { { rect(0, -2, 2, 2), 0 } });
    one->largDrawnCL = 20;
    one->Calcule_Pieces();
    EXPECT_EQ(one->largDrawnCL, 4);
    EXPECT_EQ(one->drawnObjects(0)->Max_y, 2);

    // A model without width: the drawn width becomes 0 whatever it was.
    auto flat = composee(0, 0, 10, 0, { { ligne(0, 0, 10, 0), 2 } });
    flat->largDrawnCL = 6;
    flat->Calcule_Pieces();
    EXPECT_EQ(flat->largDrawnCL, 0);
}

TEST_F(ComposedLine, TheModelWidthNamesTheFirstOfTheOutermostObjects)
{
    auto line = composee(0, 0, 10, 0,
        { { rect(0, 1, 2, 5), 0 }, { rect(3, 1, 4, 5), 0 }, { rect(5, 2, 6, 3), 0 },
            { rect(7, 0.5, 8, 5), 0 } });
    EXPECT_EQ(line->CalcLargeurModel(), 5) << "the far edge of a model wholly above its axis";
    EXPECT_EQ(line->largModelCL, 4.5);
    EXPECT_EQ(line->largDrawnCL, 4.5);
    EXPECT_EQ(line->indObjMaxY, 0);
    EXPECT_EQ(line->indObjMinY, 3);

    auto empty = composee(0, 0, 10, 0, {});
    EXPECT_EQ(empty->CalcLargeurModel(), 0);
    empty->Calcule_Pieces();
    EXPECT_EQ(empty->drawnObjects.Count(), 0);
}

// A period that is not positive lays nothing out and draws nothing, not even the handles; a
// period so short that the layout would make too many pieces makes none and draws the plain
// segment.
TEST_F(ComposedLine, ADamagedPeriodLaysOutNothingOrTheSegment)
{
    auto line = composee(20, 60, 220, 60, { { ligne(0, 0, 10, 0), 2 } }, 10);
    line->Calcule_Pieces();
    ASSERT_EQ(line->drawnObjects.Count(), 20);
    line->baseLength = 0;
    line->isSelected = true;
    rendu([&](vk::Graphics& g) { line->Dessine(g, 0, 0, 1.0, true); });
    EXPECT_EQ(line->drawnObjects.Count(), 20) << "the pieces of the previous layout stay";
    EXPECT_TRUE(blanc(20, 60));
    EXPECT_TRUE(blanc(120, 60));

    line->isSelected = false;
    line->baseLength = 1e-9;
    rendu([&](vk::Graphics& g) { line->Dessine(g, 0, 0, 1.0, true); });
    EXPECT_EQ(line->drawnObjects.Count(), 0);
    EXPECT_TRUE(sombre(120, 60)) << "drawn as its plain segment";
}

// The options of a line's objects, as a file gives them: what is no whole number of a file (too
// large, not finite) reads as 0, a fraction as its integer part, a missing one as 0.
TEST_F(ComposedLine, OptionsThatAreNoWholeNumberReadAsZero)
{
    Objet_ComposedLine line;
    line.Extract_Options_From(QStringLiteral("50 3 18888888888888888888888 -2.7 inf"), 5, 10, 1);
    const std::vector<int64_t> read(line.optionObjects.begin(), line.optionObjects.end());
    EXPECT_EQ(read, (std::vector<int64_t> { 3, 0, -2, 0, 0 }));
}

// The pieces are drawn, the segment is not; the handles come on top when selected.
TEST_F(ComposedLine, DrawingShowsThePiecesAndNotTheSegment)
{
    auto line = composee(20, 60, 220, 60, { { ligne(0, -10, 0, 10), 2 } }, 40);
    line->listObjects(0)->Ep_Trait = 3;
    rendu([&](vk::Graphics& g) { line->Dessine(g, 0, 0, 1.0, true); });
    for (const double x : { 20.0, 60.0, 100.0, 140.0, 180.0 })
        EXPECT_TRUE(sombre(x, 52)) << x;
    EXPECT_TRUE(blanc(40, 60)) << "no stroke between the pieces";
    EXPECT_TRUE(blanc(220, 52)) << "r = 5 exactly: no end piece";
    line->isSelected = true;
    rendu([&](vk::Graphics& g) { line->Dessine(g, 0, 0, 1.0, true); });
    EXPECT_FALSE(blanc(218, 62)) << "the handle of the second end";
}

// Never drawn, or moved since: the hit test lays the model out first.
TEST_F(ComposedLine, TheHitTestFindsPiecesAwayFromTheSegment)
{
    auto line = composee(0, 0, 40, 0, { { rect(2, 6, 4, 8), 2 } });
    EXPECT_TRUE(line->Clic_On(13, 7, 0.5)) << "a piece of a line never drawn";
    EXPECT_TRUE(line->Clic_On(15, 0, 0.5)) << "the segment between two pieces";
    EXPECT_FALSE(line->Clic_On(8, 7, 0.5));
    line->Deplace(0, 100);
    EXPECT_TRUE(line->Clic_On(13, 107, 0.5)) << "after a move";
    EXPECT_FALSE(line->Clic_On(13, 7, 0.5));
}

// A copy takes the model, the options and the drawn width, but shares no model object.
TEST_F(ComposedLine, ACopyHasAModelOfItsOwn)
{
    auto line = composee(0, 0, 40, 0, { { ligne(0, 0, 10, 0), 2 }, { rect(2, 6, 4, 8), 1 } });
    line->largDrawnCL = 12;
    line->CalcLargeurModel();
    auto copy = std::dynamic_pointer_cast<Objet_ComposedLine>(Module1::Copie_Objet(line).shared());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Return_type(), Code_Objet::ComposedLine);
    EXPECT_EQ(copy->Return_Name().toStdString(), "Composite Lines");
    EXPECT_EQ(copy->baseLength, 10);
    EXPECT_EQ(copy->largDrawnCL, 12);
    EXPECT_EQ(copy->largModelCL, -1);
    ASSERT_EQ(copy->listObjects.Count(), 2);
    EXPECT_NE(copy->listObjects(0).get(), line->listObjects(0).get());
    EXPECT_EQ(copy->optionObjects(1), 1);
    EXPECT_EQ(copy->drawnObjects.Count(), 0);
}

class ComposedLinePalette : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        palettetest::installe("Walls");
    }
    void TearDown() override
    {
        palettetest::retire();
        ObjetTest::TearDown();
    }
};

TEST_F(ComposedLinePalette, TheEditPaletteShowsAndTakesTheDrawnWidth)
{
    auto line = composee(0, 0, 40, 0, { { ligne(0, -1, 10, 1), 2 } });
    line->largDrawnCL = 2.5;
    line->Affiche_Donnees(-1, 2, 2, 0, 0, false);
    Edit_Palette& edit = palettetest::edit();
    EXPECT_EQ(edit.Label15.Text, QStringLiteral("Comp. line"));
    EXPECT_EQ(edit.Label24.Text, QStringLiteral("w ="));
    EXPECT_EQ(edit.Label17.Text, QStringLiteral("2.5"));
    EXPECT_TRUE(edit.EditField10.Visible);
    EXPECT_EQ(edit.Label14.Text, QStringLiteral("40.00")) << "the segment's length";

    edit.EditField10.Text.clear();
    line->Lit_Data_EditPalet(1.0, 1.0, 0, 0, false, -1);
    EXPECT_EQ(line->largDrawnCL, 2.5) << "an empty field keeps the width";
    edit.EditField10.Text = QStringLiteral("6");
    line->Lit_Data_EditPalet(1.0, 1.0, 0, 0, false, -1);
    EXPECT_EQ(line->largDrawnCL, 6);

    // A plain segment shown next has no width field.
    ligne(0, 0, 5, 0)->Affiche_Donnees(-1, 2, 2, 0, 0, false);
    EXPECT_FALSE(edit.EditField10.Visible);
    EXPECT_EQ(edit.Label15.Text, QStringLiteral("Line"));
}

} // namespace
