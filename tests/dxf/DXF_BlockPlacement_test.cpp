// The placement of a block definition into the drawing: the block objects filled in directly as
// the block twins lay them out, placed by Read_DXF_Block2 as an INSERT, a DIMENSION or a nested
// insert asks.

#include "DXF_BlockFixture.h"
#include "DxfDimensionPalette.h"
#include "DxfTextInk.h"

#include "drawing/creation/WDessin_Creation.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Dimension_Make.h"
#include "dxf/import/entities/DXF_Text_Layout.h"
#include "model/styles/TArrow.h"

#include <cmath>
#include <numbers>

using namespace DXF_Module;
using namespace dxftest;

namespace {

class DxfBlockPlacement : public BlockTest {
protected:
    void expectLine(int64_t i, double x1, double y1, double x2, double y2, double tolerance = 0)
    {
        const auto l = object<Objet_Line>(i);
        ASSERT_TRUE(l);
        EXPECT_NEAR(l->LPointsX(0), x1, tolerance) << "object " << i;
        EXPECT_NEAR(l->LPointsY(0), y1, tolerance) << "object " << i;
        EXPECT_NEAR(l->LPointsX(1), x2, tolerance) << "object " << i;
        EXPECT_NEAR(l->LPointsY(1), y2, tolerance) << "object " << i;
    }
};

TEST_F(DxfBlockPlacement, PointsAreScaledFromTheBasePointAndTurnedDown)
{
    addBlock("B", { line(0, 0, 1, 1) });
    addBlock("Based", { line(12.5, -3, 22.5, -3) }, 12.5, -3);
    place("B", 10, 5, 2, 1);
    expectLine(1, 10, -5, 12, -6);
    place("Based", 100, 0, 2, 1);
    expectLine(2, 100, 0, 120, 0);
    DXF_Scale = 10;
    place("Based", 100, 0, 2, 1);
    expectLine(3, 10, 0, 12, 0);
    // A dimension's block lies in the coordinates of its own objects.
    DXF_Scale = 1;
    Fl_DXF_InDimension = true;
    place("Based");
    Fl_DXF_InDimension = false;
    expectLine(4, 12.5, 3, 22.5, 3);
    ASSERT_EQ(placed(), 4);
    // Every object of one placement gets the drawing's current group, its box and the layer given.
    const auto l = object<Objet_Line>(1);
    EXPECT_TRUE(l->isGrouped);
    ASSERT_EQ(l->Num_Group.Count(), 1);
    EXPECT_EQ(l->Num_Group(0), w().Nb_groupe);
    EXPECT_EQ(l->Min_x, 10);
    EXPECT_EQ(l->Max_y, -5);
}

TEST_F(DxfBlockPlacement, BlocksAreFoundByNameWhateverTheLetterCaseTheFirstOfTwoNamesWinning)
{
    addBlock("Door", { line(0, 0, 1, 0) });
    addBlock("DOOR", { line(0, 0, 2, 0) });
    place("dOOr");
    ASSERT_EQ(placed(), 1);
    expectLine(1, 0, 0, 1, 0);
    // No block of that name: nothing placed, nothing said, the selection untouched.
    place("Window", 0, 0, 1, 1, 90);
    EXPECT_EQ(placed(), 1);
    EXPECT_EQ(w().NbSelected, 0);
    EXPECT_TRUE(DXF_Take_Problems().isEmpty());
    // Blocks read later are found too, also by the very name that found none before; a name
    // asked again finds the same block.
    addBlock("Window", { line(0, 0, 3, 0) });
    place("WINDOW");
    expectLine(2, 0, 0, 3, 0);
    place("Window");
    expectLine(3, 0, 0, 3, 0);
    place("dOOr");
    expectLine(4, 0, 0, 1, 0);
    EXPECT_EQ(placed(), 4);
}

TEST_F(DxfBlockPlacement, ARotationTurnsTheWholePlacementAboutThePlacedBasePoint)
{
    addBlock("R", { line(0, 0, 10, 0) });
    // The INSERT reader passes the DXF angle 90 negated.
    place("R", 100, 100, 1, 1, -90, 3, 0, 2, 10);
    ASSERT_EQ(placed(), 2);
    expectLine(1, 100, -100, 100, -110, 1e-9);
    expectLine(2, 100, -110, 100, -120, 1e-9);
    EXPECT_EQ(w().NbSelected, 0);
    EXPECT_EQ(w().Liste_Selected.LastIndex(), 0);
}

TEST_F(DxfBlockPlacement, AGridPlacesRowByRowEachCellShiftedByTheSpacings)
{
    addBlock("G", { line(0, 0, 1, 0), line(0, 0, 0, 1) });
    place("G", 0, 0, 1, 1, 0, 3, 0, 3, 10, 2, 5);
    ASSERT_EQ(placed(), 12);
    for (int64_t r = 0; r < 2; ++r) {
        for (int64_t c = 0; c < 3; ++c) {
            const int64_t first = 1 + (r * 3 + c) * 2;
            expectLine(first, 10.0 * c, -5.0 * r, 10.0 * c + 1, -5.0 * r);
            expectLine(first + 1, 10.0 * c, -5.0 * r, 10.0 * c, -5.0 * r - 1);
        }
    }
    DXF_Scale = 10;
    place("G", 0, 0, 1, 1, 0, 3, 0, 2, 10);
    expectLine(15, 1, 0, 1.1, 0);
    // A count below 1 places nothing.
    place("G", 0, 0, 1, 1, 0, 3, 0, 0, 10, 2, 5);
    place("G", 0, 0, 1, 1, 0, 3, 0, 2, 10, -1, 5);
    EXPECT_EQ(placed(), 16);
}

TEST_F(DxfBlockPlacement, ColoursAndWidthsFollowTheInsertsRules)
{
    struct Case {
        int64_t blockColour, colourArgument, colour;
    };
    // By block takes the insert's colour, by layer the colour of the insert's layer (3 here); a dimension
    // forces its own (negative) on every object.
    const Case cases[] = { { 3, 5, 3 }, { 3, -5, 5 }, { DXF_Colour_ByBlock, 5, 5 },
        { DXF_Colour_ByBlock, 0, 7 }, { 0, 5, 7 }, { 3, -256, 256 }, { DXF_Colour_ByLayer, 5, 3 } };
    for (const Case& c : cases) {
        DXF_Blocks.RemoveAll();
        addBlock("C",
            { line(0, 0, 1, 0, c.blockColour), arc(0, 0, 1, 0, 90),
                polygon({ { 0, 0 }, { 1, 0 } }, true, c.blockColour) });
        std::static_pointer_cast<Objet_Dessin>(DXF_Blocks(0)->LObjet(1))->CLine = c.blockColour;
        const int64_t before = placed();
        place("C", 0, 0, 1, 1, 0, c.colourArgument);
        for (int64_t i = before + 1; i <= placed(); ++i)
            EXPECT_EQ(object(i)->CLine, c.colour) << c.blockColour << " under " << c.colourArgument;
        EXPECT_EQ(object(placed())->CFond, c.colour) << "the fill of a filled polygon";
    }
    DXF_Blocks.RemoveAll();
    // A width of its own stays under the insert's; by block takes the insert's, 0.01 for none.
    addBlock("W", { blockObject<Objet_Line>(7, 0.5), blockObject<Objet_Line>(7, DXF_LineWeight_ByBlock) });
    place("W", 0, 0, 1, 1, 0, 3, 0);
    place("W", 0, 0, 1, 1, 0, 3, 0.35);
    const int64_t n = placed();
    EXPECT_EQ(object(n - 3)->Ep_Trait, 0.5);
    EXPECT_EQ(object(n - 2)->Ep_Trait, 0.01);
    EXPECT_EQ(object(n - 1)->Ep_Trait, 0.5);
    EXPECT_EQ(object(n)->Ep_Trait, 0.35);
}

TEST_F(DxfBlockPlacement, ArcsTurnTheirAnglesAndMirrorWithNegativeScales)
{
    struct Case {
        double start, end, sx, sy, placedStart, sweep;
    };
    const Case cases[] = {
        { 0, 90, 1, 1, 360, -90 },
        { 0, 90, -1, 1, 270, -90 },
        { 0, 90, 1, -1, 450, -90 },
        { 0, 90, -1, -1, 540, -90 },
        { 270, 90, 1, 1, 90, -180 },
        { 30, 30, 1, 1, 330, 0 },
        { 0, 360, 1, 1, 360, -360 },
    };
    for (const Case& c : cases) {
        DXF_Blocks.RemoveAll();
        addBlock("A", { arc(2, 3, 1, c.start, c.end) });
        place("A", 0, 0, c.sx, c.sy);
        const auto a = object<Objet_Arc>(placed());
        ASSERT_TRUE(a);
        // The arc keeps its start within one turn of 0, as every arc of the drawing does.
        EXPECT_EQ(std::fmod(a->LPointsY(1) - c.placedStart, 360.0), 0)
            << c.start << " to " << c.end << " at " << c.sx << ", " << c.sy;
        EXPECT_EQ(a->LPointsX(2), c.sweep) << c.start << " to " << c.end << " at " << c.sx << ", " << c.sy;
        EXPECT_EQ(a->LPointsX(0), 2 * c.sx);
        EXPECT_EQ(a->LPointsY(0), -3 * c.sy);
    }
    // Scales of one size, whatever their signs, keep it an arc of that radius.
    place("A", 0, 0, -2, 2);
    const auto a = object<Objet_Arc>(placed());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->LPointsX(1), 2);
    EXPECT_EQ(a->LPointsY(2), 2);
}

TEST_F(DxfBlockPlacement, ArcsUnderScalesOfDifferentSizesFollowTheirEllipse)
{
    // A quarter from 0 to 90 degrees about (2, 3), radius 1: under scales (sx, sy) and a turn, the
    // file draws the curve (2 sx + sx cos t, -(3 sy + sy sin t)) turned about the insertion point (the
    // drawing's angle turns x towards y).
    struct Case {
        double sx, sy, angle;
    };
    const Case cases[] = { { 2, 1, 0 }, { -2, 0.5, 0 }, { 3, 1, 30 } };
    for (const Case& c : cases) {
        DXF_Blocks.RemoveAll();
        addBlock("A", { arc(2, 3, 1, 0, 90) });
        place("A", 0, 0, c.sx, c.sy, c.angle);
        const auto p = object<Objet_Polygon>(placed());
        ASSERT_TRUE(p) << c.sx << ", " << c.sy;
        ASSERT_GT(p->LPointsX.Count(), 10);
        const double turn = c.angle / 180.0 * std::numbers::pi;
        const auto expected = [&](double t) {
            const double x = c.sx * (2 + std::cos(t));
            const double y = -c.sy * (3 + std::sin(t));
            return QPointF(x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn));
        };
        const auto near
            = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-9; };
        EXPECT_TRUE(near(QPointF(p->LPointsX(0), p->LPointsY(0)), expected(0))) << c.sx << ", " << c.sy;
        EXPECT_TRUE(near(QPointF(p->LPointsX(p->LPointsX.LastIndex()), p->LPointsY(p->LPointsY.LastIndex())),
            expected(std::numbers::pi / 2)))
            << c.sx << ", " << c.sy;
        // Every vertex lies on the ellipse of radii |sx| and |sy| about the placed centre.
        for (int64_t i = 0; i <= p->LPointsX.LastIndex(); ++i) {
            const double x = p->LPointsX(i) * std::cos(turn) + p->LPointsY(i) * std::sin(turn);
            const double y = -p->LPointsX(i) * std::sin(turn) + p->LPointsY(i) * std::cos(turn);
            const double u = (x - 2 * c.sx) / c.sx;
            const double v = (y + 3 * c.sy) / c.sy;
            EXPECT_NEAR(u * u + v * v, 1, 1e-9) << "vertex " << i;
        }
        EXPECT_FALSE(p->isRempli);
    }
}

TEST_F(DxfBlockPlacement, OvalsAreMadeFromTheirCentreAndSignedRadii)
{
    addBlock("O", { oval(1, 1, 2, 2) });
    place("O");
    place("O", 0, 0, 1, -1);
    const auto plain = object<Objet_Oval>(1);
    const auto mirrored = object<Objet_Oval>(2);
    ASSERT_TRUE(plain && mirrored);
    EXPECT_EQ(plain->Min_x, -1);
    EXPECT_EQ(plain->Min_y, -3);
    EXPECT_EQ(plain->Max_x, 3);
    EXPECT_EQ(plain->Max_y, 1);
    EXPECT_EQ(mirrored->Min_y, -1);
    EXPECT_EQ(mirrored->Max_y, 3);
}

TEST_F(DxfBlockPlacement, PolygonsKeepTheirVerticesAndRoundOnesBecomeCircles)
{
    auto circle = polygon({});
    for (int i = 0; i <= 36; ++i) {
        const double a = (i % 36) * 10.0 / 180.0 * std::numbers::pi;
        const double r = 10 * (i % 2 == 0 ? 1.01 : 0.99);
        circle->LPointsX.Append(50 + r * std::cos(a));
        circle->LPointsY.Append(r * std::sin(a));
    }
    auto sixteen = polygon({});
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5 / 180.0 * std::numbers::pi;
        sixteen->LPointsX.Append(10 * std::cos(a));
        sixteen->LPointsY.Append(10 * std::sin(a));
    }
    addBlock("P", { polygon({ { 0, 0 }, { 1, 1 }, { 2, 0 } }, false, 2) });
    addBlock("Round", { circle, sixteen });
    place("P", 10, 0, 2, 1, 0, 1);
    place("Round", 10, 0, 1, 1, 0, 1);
    ASSERT_EQ(placed(), 3);
    const auto p = object<Objet_Polygon>(1);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->LPointsX.Count(), 3);
    EXPECT_EQ(p->LPointsX(1), 12);
    EXPECT_EQ(p->LPointsY(1), -1);
    EXPECT_EQ(p->CLine, 2);
    EXPECT_EQ(p->CFond, 0);
    EXPECT_FALSE(p->isRempli);
    const auto round = object<Objet_Oval>(2);
    ASSERT_TRUE(round);
    EXPECT_NEAR((round->Min_x + round->Max_x) / 2, 60, 0.5);
    EXPECT_NEAR((round->Max_y - round->Min_y) / 2, 10, 0.5);
    EXPECT_TRUE(object<Objet_Polygon>(3)) << "16 vertices are never taken for a circle";
    EXPECT_EQ(object(3)->Num_Group(0), w().Nb_groupe);
}

TEST_F(DxfBlockPlacement, HatchSegmentsAreCopiedPlacedAtTheImportsScale)
{
    auto hatch = blockObject<Objet_Texture>(7, 0.25);
    static_cast<Objet_Texture&>(*hatch).Tabx = { 0, 1, 0, 1 };
    static_cast<Objet_Texture&>(*hatch).Taby = { 0, 0, 1, 1 };
    hatch->Ech_Obj = 4;
    addBlock("H", { hatch, blockObject<Objet_Texture>() });
    DXF_LayerScale = 2.5;
    place("H", 10, 0, 2, 1);
    place("H", 10, 0, 2, 1, 0, 3, 0.35);
    ASSERT_EQ(placed(), 4);
    const auto t = object<Objet_Texture>(1);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Tabx.LastIndex(), 3);
    EXPECT_EQ(t->Tabx(1), 12);
    EXPECT_EQ(t->Taby(2), -1);
    EXPECT_EQ(t->Ech_Obj, 2.5);
    EXPECT_EQ(t->Ep_Trait, 0.25);
    EXPECT_EQ(object<Objet_Texture>(2)->Tabx.LastIndex(), -1) << "an empty hatch is still copied";
    EXPECT_EQ(object(3)->Ep_Trait, 0.25) << "its own width stays under the insert's";
}

TEST_F(DxfBlockPlacement, TextsAreSizedFromTheirHeightAndTheYScale)
{
    struct Case {
        double height, sy, scale, size;
    };
    const Case cases[] = {
        { 2.5, 1, 1, 3 },
        { 0.2, 1, 1, 1 },
        { 50, 2, 10, 14 },
        { 5, 2, 10, 1 },
        // A mirrored insert keeps the size of its texts.
        { 2.5, -1, 1, 3 },
    };
    for (const Case& c : cases) {
        DXF_Blocks.RemoveAll();
        DXF_Scale = c.scale;
        addBlock("T", { text("Hi", "DejaVu Sans", 0, 0, c.height) });
        place("T", 0, 0, 1, c.sy);
        const auto t = object<Objet_String>(placed());
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Ep_Trait, c.size) << c.height << " at " << c.sy << " / " << c.scale;
    }
}

TEST_F(DxfBlockPlacement, TextsKeepTheirJustificationPoint)
{
    // A TEXT: left aligned, the start of its base line at the placed point, whatever its angle:
    // turned as the text is drawn, about the middle of its box.
    addBlock("T", { text("Label", "DejaVu Sans", 10, 20, 10, -30, 0, 5) });
    // MTEXTs of attachment 5 (two lines) and 1 (three lines).
    addBlock("M5", { text("ONE\nTWO", "DejaVu Sans", 10, 20, 10 / 1.39, 0, -5) });
    addBlock("M1", { text("A\nB\nC", "DejaVu Sans", 10, 20, 12 / 1.39, 0, -1) });
    place("T", 0, 0, 1, 1, 0, 3);
    place("M5");
    place("M1");
    const auto t = object<Objet_String>(1);
    EXPECT_EQ(t->Option2, 0);
    EXPECT_EQ(t->angle, -30);
    EXPECT_EQ(t->Texte, QStringLiteral("Label"));
    EXPECT_EQ(t->mFont, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(t->CLine, 5);
    const double baseline = t->LPointsY(0)
        + Creation::Mesure_Texte(t->Texte, t->Ep_Trait, t->mFont, false, false, false).ascendante;
    const QPointF centre((t->LPointsX(0) + t->LPointsX(1)) / 2, (t->LPointsY(0) + t->LPointsY(1)) / 2);
    const double a = t->angle / 180.0 * std::numbers::pi;
    const QPointF d = QPointF(t->LPointsX(0), baseline) - centre;
    EXPECT_NEAR(centre.x() + d.x() * std::cos(a) - d.y() * std::sin(a), 10, 1e-9);
    EXPECT_NEAR(centre.y() + d.x() * std::sin(a) + d.y() * std::cos(a), -20, 1e-9);
    const auto m5 = object<Objet_String>(2);
    EXPECT_EQ(m5->Option2, 1);
    EXPECT_EQ(m5->Ep_Trait, 10);
    EXPECT_NEAR((m5->LPointsX(0) + m5->LPointsX(1)) / 2, 10, 1e-9);
    // The middle between its capitals' tops and its last base line on the placed point.
    const QRectF ink5 = vktest::inkBox(*Module1::Dernier_Dessin, *m5);
    EXPECT_NEAR(ink5.center().y(), -20, 0.2);
    const auto m1 = object<Objet_String>(3);
    EXPECT_EQ(m1->Option2, 0);
    EXPECT_NEAR(m1->LPointsX(0), 10, 1e-9);
    // The tops of its first capitals on the placed point, however many lines it has.
    EXPECT_NEAR(vktest::inkBox(*Module1::Dernier_Dessin, *m1).top(), -20, 0.2);
}

// A block's MTEXT sets its lines the format's pitch apart at the size the insert gives it: 5/3
// of its height times its factor and the y scale; a TEXT keeps its font's.
TEST_F(DxfBlockPlacement, AnMTextsLinesLieItsPitchApartAtTheInsertsScale)
{
    struct Case {
        double height, spacing, sy;
    };
    for (const Case& c : { Case { 4, 1, 1 }, Case { 4, 0.5, 2 }, Case { 3, 2, 1.5 } }) {
        SCOPED_TRACE(testing::Message() << c.height << " at " << c.spacing << ", scale " << c.sy);
        double tops[2] = {}, bottoms[2] = {};
        for (const bool three : { false, true }) {
            DXF_Blocks.RemoveAll();
            auto mtext = blockObject<DXF_Module::DXF_Block_Text>(0, c.height);
            mtext->Texte = three ? QStringLiteral("H\r\nH\r\nH") : QStringLiteral("H");
            mtext->mFont = QStringLiteral("DejaVu Sans");
            mtext->Option2 = -7; // on its last base line
            mtext->lineSpacing = c.spacing;
            addBlock("M", { mtext });
            const int64_t before = placed();
            place("M", 0, 0, std::abs(c.sy), c.sy);
            ASSERT_EQ(placed(), before + 1);
            const QRectF ink = vktest::inkBox(*Module1::Dernier_Dessin, *object<Objet_String>(placed()));
            tops[three] = ink.top();
            bottoms[three] = ink.bottom();
        }
        EXPECT_NEAR(tops[0] - tops[1], 2 * c.height * std::abs(c.sy) * 5 / 3 * c.spacing, 0.25);
        EXPECT_NEAR(bottoms[1], bottoms[0], 0.2) << "the last line on the placed point";
    }
}

TEST_F(DxfBlockPlacement, AHatchDefinitionHatchesTheOutlineBeforeItInItsPlace)
{
    const QString marker = QStringLiteral("Def_Hachure_Vorkanda_QZ");
    addBlock("H",
        { polygon({ { 0, 0 }, { 40, 0 }, { 40, 40 }, { 0, 40 }, { 0, 0 } }),
            text(marker, marker, 5, 0, 1, -30) });
    w().Nb_groupe = 7;
    DXF_Module::Read_DXF_Block2(QStringLiteral("H"), 0, 0, 1, 1, 2, 100, 1, 0, 0, 0, 3, 0, true);
    ASSERT_EQ(placed(), 2) << "one hatch per cell, no outline";
    const double t = -30.0 / 180.0 * std::numbers::pi;
    for (int64_t i = 1; i <= 2; ++i) {
        const auto h = object<Objet_Texture>(i);
        ASSERT_TRUE(h);
        ASSERT_GE(h->Tabx.LastIndex(), 3);
        EXPECT_EQ(h->Num_Layer, 0);
        ASSERT_EQ(h->Num_Group.Count(), 1);
        EXPECT_EQ(h->Num_Group(0), 7);
        EXPECT_NEAR(h->Min_x, (i - 1) * 100.0, 1e-6) << "the hatch lies where its cell's outline was";
        EXPECT_NEAR(h->Max_x, (i - 1) * 100.0 + 40, 1e-6);
        // Lines along (cos t, -sin t), 5 apart.
        for (int64_t k = 0; k + 1 <= h->Tabx.LastIndex(); k += 2) {
            const double dx = h->Tabx(k + 1) - h->Tabx(k), dy = h->Taby(k + 1) - h->Taby(k);
            EXPECT_NEAR(dx * -std::sin(t) - dy * std::cos(t), 0, 1e-6);
            const double offset
                = (h->Tabx(k) - h->Tabx(0)) * std::sin(t) + (h->Taby(k) - h->Taby(0)) * std::cos(t);
            EXPECT_NEAR(offset / 5, std::round(offset / 5), 1e-6);
        }
    }
    EXPECT_EQ(w().Nb_groupe, 7);
}

TEST_F(DxfBlockPlacement, AHatchDefinitionLeavesWhatItDidNotPlaceAlone)
{
    const QString marker = QStringLiteral("Def_Hachure_Vorkanda_QZ");
    addBlock("Other", { polygon({ { 0, 0 }, { 40, 0 }, { 40, 40 }, { 0, 0 } }) });
    addBlock("First", { text(marker, marker, 5, 0, 1), line(0, 0, 1, 0) });
    addBlock(
        "Zero", { polygon({ { 0, 0 }, { 40, 0 }, { 40, 40 }, { 0, 0 } }), text(marker, marker, 0, 0, 1) });
    addBlock("TextOnly", { text(marker, QStringLiteral("DejaVu Sans"), 0, 0, 1) });
    place("Other");
    place("First", 0, 0, 1, 1, 0, 3, 0, 2, 100);
    ASSERT_EQ(placed(), 3);
    EXPECT_TRUE(object<Objet_Polygon>(1)) << "an object placed before is neither hatched nor removed";
    EXPECT_TRUE(object<Objet_Line>(2));
    EXPECT_TRUE(object<Objet_Line>(3));
    // A spacing that cannot be hatched keeps the outline, and says so once.
    place("Zero");
    EXPECT_TRUE(object<Objet_Polygon>(4));
    EXPECT_EQ(DXF_Take_Problems().size(), 1);
    // The marker's text alone, in another font, is an ordinary text.
    place("TextOnly");
    EXPECT_EQ(object<Objet_String>(5)->Texte, marker);
}

TEST_F(DxfBlockPlacement, NestedInsertsComposeTheirPlacementWithTheOuterOne)
{
    addBlock("N", { line(0, 0, 1, 1) });
    addBlock("O", { nested("N", 15, 5, -1, 0.5) }, 10, 0);
    place("O", 100, 50, 2, 2);
    ASSERT_EQ(placed(), 1) << "the placeholder itself is never placed";
    expectLine(1, 110, -60, 108, -61);
    EXPECT_EQ(object(1)->Num_Group.Count(), 1);
    EXPECT_EQ(object(1)->Num_Group(0), w().Nb_groupe);
}

TEST_F(DxfBlockPlacement, NestedInsertsPassTheirColourDown)
{
    struct Case {
        int64_t outer, nestedColour, colour;
    };
    const Case cases[]
        = { { 5, 3, 3 }, { 5, DXF_Colour_ByBlock, 5 }, { 5, DXF_Colour_ByLayer, 3 }, { -4, 3, 4 } };
    for (const Case& c : cases) {
        DXF_Blocks.RemoveAll();
        addBlock("N", { line(0, 0, 1, 1, 256) });
        addBlock("O", { nested("N", 0, 0, 1, 1, 0, c.nestedColour) });
        place("O", 0, 0, 1, 1, 0, c.outer);
        EXPECT_EQ(object(placed())->CLine, c.colour) << c.outer << " over " << c.nestedColour;
    }
}

TEST_F(DxfBlockPlacement, NestedInsertsTurnByTheirOwnAngleThenByTheOuterOne)
{
    addBlock("N", { line(0, 0, 10, 0) });
    addBlock("O", { nested("N", 10, 0, 1, 1, -30) });
    place("O", 0, 0, 1, 1, 90);
    const double x = 10 + 10 * std::cos(-std::numbers::pi / 6), y = 10 * std::sin(-std::numbers::pi / 6);
    expectLine(1, 0, 10, -y, x, 1e-9);
}

TEST_F(DxfBlockPlacement, ANestedGridIsLaidOutOnceNotOncePerCell)
{
    addBlock("N", { line(0, 0, 1, 0) });
    addBlock("O", { line(0, 0, 0, 1), nested("N") });
    place("O", 0, 0, 1, 1, 0, 3, 0, 2, 10);
    ASSERT_EQ(placed(), 4);
    EXPECT_EQ(object<Objet_Line>(1)->LPointsY(1), -1);
    // The nested call lays out both of its cells before the outer block's second cell.
    expectLine(2, 0, 0, 1, 0);
    expectLine(3, 10, 0, 11, 0);
    expectLine(4, 10, 0, 10, -1);
}

// A dimension of a block is made in every cell of the grid, where the cell puts its points, in the
// insert's colour and width where it takes them by block, and in the insert's one group.
TEST_F(DxfBlockPlacement, ADimensionIsMadeInEveryCellInTheInsertsAttributes)
{
    const vktest::DimensionPalette palette; // the dimension tools lend their arrow heads through it
    auto dimension = blockObject<DXF_Block_Dimension>(DXF_Colour_ByBlock, DXF_LineWeight_ByBlock);
    dimension->mFont = QStringLiteral("Insert_DXFBlock");
    dimension->Num_Layer = -1;
    DXF_Dimension_Points& p = dimension->groups.points;
    p.x10 = 5;
    p.y20 = 5;
    p.x14 = 10;
    addBlock("D", { dimension });
    place("D", 0, 0, 1, 1, 0, 5, 0.35, 2, 100);
    std::vector<std::pair<double, double>> spans;
    QStringList texts;
    for (int64_t i = 1; i <= placed(); ++i) {
        const auto& o = w().Liste_Objet(i);
        EXPECT_EQ(o->CLine, 5) << i;
        ASSERT_EQ(o->Num_Group.Count(), 1) << i;
        EXPECT_EQ(o->Num_Group(0), w().Nb_groupe) << i;
        if (const auto text = std::dynamic_pointer_cast<Objet_String>(o))
            texts.append(text->Texte);
        const auto l = std::dynamic_pointer_cast<Objet_Line>(o);
        if (l && l->FlecheD && l->FlecheF) {
            EXPECT_EQ(l->Ep_Trait, 0.35);
            EXPECT_EQ(l->LPointsY(0), -5);
            EXPECT_EQ(l->LPointsY(1), -5);
            spans.emplace_back(
                std::min(l->LPointsX(0), l->LPointsX(1)), std::max(l->LPointsX(0), l->LPointsX(1)));
        }
    }
    EXPECT_EQ(spans, (std::vector<std::pair<double, double>> { { 0, 10 }, { 100, 110 } }));
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_TRUE(texts[0].startsWith(QLatin1Char('1'))) << texts[0].toStdString();
}

TEST_F(DxfBlockPlacement, BlocksThatInsertThemselvesAreStopped)
{
    // Itself, by name in any letter case: quietly nothing.
    addBlock("A", { line(0, 0, 1, 0), nested("a") });
    place("A");
    EXPECT_EQ(placed(), 1);
    EXPECT_TRUE(DXF_Take_Problems().isEmpty());
    // Through another block: each placed once, and one problem told.
    addBlock("B", { line(0, 0, 2, 0), nested("C") });
    addBlock("C", { line(0, 0, 3, 0), nested("B") });
    place("B");
    EXPECT_EQ(placed(), 3);
    EXPECT_EQ(DXF_Take_Problems().size(), 1);
    // Nesting stops at a depth no drawing reaches.
    for (int i = 0; i < 100; ++i)
        addBlock(
            QStringLiteral("D%1").arg(i), { line(0, 0, 1, 0), nested(QStringLiteral("D%1").arg(i + 1)) });
    place("D0");
    EXPECT_EQ(placed(), 3 + 64);
    EXPECT_EQ(DXF_Take_Problems().size(), 1);
}

TEST_F(DxfBlockPlacement, PlacementsTooLargeOrOutOfRangeAreLeftOutAndTold)
{
    addBlock("B", { line(0, 0, 1, 0) });
    place("B", 0, 0, 1, 1, 0, 3, 0, 32767, 1, 32767, 1);
    EXPECT_EQ(placed(), 0);
    EXPECT_EQ(DXF_Take_Problems(), QStringList { QStringLiteral("Too large to be read: 1 INSERT") });
    place("B", std::numeric_limits<double>::infinity());
    place("B", 0, 0, 1, std::nan(""));
    EXPECT_EQ(placed(), 0);
    EXPECT_EQ(DXF_Take_Problems().size(), 1);
    // Finite values that leave the range of numbers once scaled.
    addBlock("Far", { line(0, 0, 1e300, 0), line(0, 0, 1, 0) });
    place("Far", 0, 0, 1e300, 1);
    ASSERT_EQ(placed(), 1);
    EXPECT_EQ(object(1)->Max_x, 1e300);
    EXPECT_EQ(DXF_Take_Problems().size(), 1);
    // Nested placements past the budget are left out, and the INSERT of the file that asked for
    // them is counted once.
    auto big = polygon({});
    big->LPointsX.ResizeTo(5'999'999);
    big->LPointsY.ResizeTo(5'999'999);
    addBlock("Big", { big });
    addBlock("Thrice", { nested("Big"), nested("Big"), nested("Big") });
    place("Thrice");
    EXPECT_EQ(placed(), 2);
    EXPECT_EQ(DXF_Take_Problems(), QStringList { QStringLiteral("Too large to be read: 1 INSERT") });
}

TEST_F(DxfBlockPlacement, PlacedObjectsTakeTheirLayerAndAPatternOfTheirOwn)
{
    auto dashed = line(0, 0, 1, 0);
    dashed->isPointille = true;
    dashed->SPointille = vk::Ref<TPointille>::make();
    dashed->SPointille->Affecte({ 10, 5 });
    dashed->Num_Layer = 3;
    auto label = text("x", "DejaVu Sans", 0, 0, 1);
    label->isPointille = true;
    label->SPointille = dashed->SPointille;
    label->Num_Layer = 0;
    addBlock("L", { dashed, label });
    DXF_Module::Read_DXF_Block2(QStringLiteral("L"), 0, 0, 1, 1, 1, 0, 1, 0, 0, 2, 3, 0, false);
    DXF_Module::Read_DXF_Block2(QStringLiteral("L"), 0, 0, 1, 1, 1, 0, 1, 0, 0, 2, 3, 0, true);
    ASSERT_EQ(placed(), 4);
    EXPECT_EQ(object(1)->Num_Layer, 3);
    EXPECT_EQ(object(2)->Num_Layer, 2);
    EXPECT_EQ(object(3)->Num_Layer, 2);
    const auto l = object(1);
    EXPECT_TRUE(l->isPointille);
    ASSERT_TRUE(l->SPointille);
    EXPECT_NE(l->SPointille.get(), dashed->SPointille.get());
    EXPECT_EQ(l->SPointille->valeurs.Count(), 2);
    EXPECT_EQ(l->SPointille->valeurs(0), 10);
    EXPECT_FALSE(object(2)->isPointille) << "texts are never dashed";
}

} // namespace
