// Crossing tests of rectangle selection: segments against the selection rectangle's outline,
// point lists walked without a closing side, texture segments without their gaps, boxes and
// texts (turned or not), and the choice of test by kind of object.

#include "geometry/containment/Geometrie_Selection_Rect.h"

#include "model/ModelTestSupport.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/Exceptions.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Geometrie::Objet_Coupe_Rect;

// A box of kind T with its corners and angle as given; the bounds (and a shape's outline) are
// computed only when asked, since some tests need the fields exactly as set.
template <class T>
vk::Ref<T> boiteSelection(double x0, double y0, double x1, double y1, double angle = 0.0, bool minMax = true)
{
    auto b = vk::Ref<T>::make();
    b->Constructor(nullptr);
    b->LPointsX = vk::Array<double> { x0, x1 };
    b->LPointsY = vk::Array<double> { y0, y1 };
    b->angle = angle;
    if (minMax)
        b->Min_Max();
    return b;
}

vk::Ref<Objet_Line> trait(double x0, double y0, double x1, double y1)
{
    auto l = vk::Ref<Objet_Line>::make();
    l->Constructor(nullptr);
    l->LPointsX = vk::Array<double> { x0, x1 };
    l->LPointsY = vk::Array<double> { y0, y1 };
    return l;
}

// The arc of centre (cx, cy) and radius r from `start` over `sweep` degrees.
vk::Ref<Objet_Arc> arc(double cx, double cy, double r, double start, double sweep)
{
    auto a = vk::Ref<Objet_Arc>::make();
    a->Constructor(nullptr);
    a->LPointsX = vk::Array<double> { cx, r, sweep };
    a->LPointsY = vk::Array<double> { cy, start, r };
    a->Min_Max();
    return a;
}

// A text box of corners as given; only its corners and angle matter here.
vk::Ref<Objet_String> texte(double x0, double y0, double x1, double y1, double angle)
{
    return boiteSelection<Objet_String>(x0, y0, x1, y1, angle, false);
}

// The selection rectangle (0, 0)-(100, 100) of most tests.
class SelectionRect : public modeltest::ObjetTest {
protected:
    vk::Ref<Objet_Rect> rect = boiteSelection<Objet_Rect>(0, 0, 100, 100);
};

// ---- Segments.

struct CasSegment {
    const char* nom;
    double x0, y0, x1, y1;
    bool croise;
};

TEST_F(SelectionRect, SegmentCrossesWhenACrossingOfItsLineLiesOnIt)
{
    const CasSegment cas[] = {
        { "one end inside", -10, 50, 50, 50, true },
        { "through, both ends outside", -10, 50, 110, 60, true },
        { "wholly inside", 10, 10, 20, 20, false },
        { "outside, its line cutting the rectangle", -20, -10, -10, 0, false },
        { "ending on an edge", 50, 50, 100, 50, true },
        { "near end within 1e-4 of an edge", 100.00005, 50, 120, 50, true },
        { "near end 2e-4 from an edge", 100.0002, 50, 120, 50, false },
        { "along the low edge between the corners", 10, 0, 20, 0, false },
        { "along the high edge between the corners", 10, 100, 20, 100, false },
        { "along the low edge past a corner", -10, 0, 20, 0, true },
        { "along the left edge between the corners", 0, 10, 0, 20, false },
        { "along the left edge past a corner", 0, -10, 0, 20, true },
        { "vertical within 1e-5, across the top", 50, -10, 50.00001, 10, true },
        { "zero length on the low edge", 50, 0, 50, 0, true },
        { "zero length within 1e-4 of the low edge", 50, 0.00005, 50, 0.00005, true },
        { "zero length inside", 50, 50, 50, 50, false },
        { "zero length beyond the x bounds", 150, 0, 150, 0, false },
    };
    for (const CasSegment& c : cas)
        EXPECT_EQ(Geometrie::Select_Rect_Line(trait(c.x0, c.y0, c.x1, c.y1), rect), c.croise) << c.nom;
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(SelectionRect, TurnedRectangleIsCrossedInItsOwnAxes)
{
    // Turned by 45 degrees about (50, 50), its sides lie 50 from the centre: along the diagonal
    // the outline is at (85.36, 85.36), within the unturned square.
    rect = boiteSelection<Objet_Rect>(0, 0, 100, 100, 45);
    EXPECT_TRUE(Geometrie::Select_Rect_Line(trait(80, 80, 99, 99), rect));
    EXPECT_FALSE(Geometrie::Select_Rect_Line(trait(45, 45, 55, 55), rect));
    EXPECT_FALSE(Geometrie::Select_Rect_Line(trait(90, 90, 99, 99), rect));
}

TEST_F(SelectionRect, SegmentWithTooFewPointsRaisesToTheCaller)
{
    auto l = trait(0, 0, 0, 0);
    l->LPointsX.ResizeTo(0);
    EXPECT_THROW(Geometrie::Select_Rect_Line(l, rect), vk::OutOfBoundsException);
    EXPECT_TRUE(tags.isEmpty());
    // A nil rectangle fails inside the crossing routine, which logs it: no crossing.
    EXPECT_FALSE(Geometrie::Select_Rect_Line(trait(-10, 50, 50, 50), nullptr));
    EXPECT_EQ(tags, QStringList { QStringLiteral("WDessin:Intersection_Ligne_Rect") });
}

// ---- Point lists.

TEST_F(SelectionRect, PolygonIsWalkedWithoutAClosingSide)
{
    // Only the side from C back to A runs through the rectangle.
    const QPointF a(-20, -20), b(-20, 120), c(120, 120);
    EXPECT_FALSE(Geometrie::Select_Rect_Polygon(modeltest::listePoints<Objet_Polygon>({ a, b, c }), rect));
    EXPECT_TRUE(Geometrie::Select_Rect_Polygon(modeltest::listePoints<Objet_Polygon>({ a, b, c, a }), rect));

    // Wholly inside, and wholly around: no side crosses.
    EXPECT_FALSE(Geometrie::Select_Rect_Polygon(
        modeltest::listePoints<Objet_Polygon>({ { 10, 10 }, { 90, 10 }, { 90, 90 }, { 10, 10 } }), rect));
    EXPECT_FALSE(Geometrie::Select_Rect_Polygon(modeltest::listePoints<Objet_Polygon>({ { -10, -10 },
                                                    { 110, -10 }, { 110, 110 }, { -10, 110 }, { -10, -10 } }),
        rect));
    // A crossing in a later side is found.
    EXPECT_TRUE(Geometrie::Select_Rect_Polygon(
        modeltest::listePoints<Objet_Polygon>({ { -30, -30 }, { -20, -30 }, { -20, 50 }, { 50, 50 } }),
        rect));
}

TEST_F(SelectionRect, ListWithoutASegmentLeavesTheModulePoints)
{
    Geometrie::X_Inter1 = 1;
    Geometrie::Y_Inter1 = 2;
    Geometrie::X_Inter2 = 3;
    Geometrie::Y_Inter2 = 4;
    EXPECT_FALSE(Geometrie::Select_Rect_Polygon(modeltest::listePoints<Objet_Polygon>({ { 0, 0 } }), rect));
    EXPECT_FALSE(Geometrie::Select_Rect_Polygon(modeltest::listePoints<Objet_Polygon>({}), rect));
    EXPECT_EQ(Geometrie::X_Inter1, 1);
    EXPECT_EQ(Geometrie::Y_Inter1, 2);
    EXPECT_EQ(Geometrie::X_Inter2, 3);
    EXPECT_EQ(Geometrie::Y_Inter2, 4);
}

TEST_F(SelectionRect, SplineIsTestedByItsComputedCurve)
{
    // The curve through (0, 0), (50, 40), (100, 0) bulges above its straight chords.
    auto s = modeltest::listePoints<Objet_Spline>({ { 0, 0 }, { 50, 40 }, { 100, 0 } });
    // A square around the chord's point (25, 20), well below the curve.
    EXPECT_FALSE(Geometrie::Select_Rect_Spline(s, boiteSelection<Objet_Rect>(22, 17, 28, 23)));
    // The curve runs through the top point level, across a square around it.
    EXPECT_TRUE(Geometrie::Select_Rect_Spline(s, boiteSelection<Objet_Rect>(45, 35, 55, 45)));
}

TEST_F(SelectionRect, TextureIsTestedByItsSegmentsOnly)
{
    // The gap from (-5, 20) to (110, 20) runs through the rectangle; neither segment does.
    EXPECT_FALSE(Geometrie::Select_Rect_Texture(
        modeltest::zoneTexture({ -10, -5, 110, 120 }, { 20, 20, 20, 20 }), rect));
    EXPECT_TRUE(Geometrie::Select_Rect_Texture(
        modeltest::zoneTexture({ -10, -5, -10, 10 }, { 20, 20, 30, 30 }), rect));
    // A last point without a partner is no segment.
    EXPECT_FALSE(
        Geometrie::Select_Rect_Texture(modeltest::zoneTexture({ -10, -5, 50 }, { 20, 20, 50 }), rect));
}

// ---- Boxes and texts.

TEST_F(SelectionRect, BoxIsTestedByItsFourUnturnedSides)
{
    EXPECT_TRUE(Geometrie::Select_Rect_Rect(boiteSelection<Objet_Rect>(50, 50, 150, 150), rect));
    EXPECT_FALSE(Geometrie::Select_Rect_Rect(boiteSelection<Objet_Rect>(10, 10, 20, 20), rect));
    EXPECT_FALSE(Geometrie::Select_Rect_Rect(boiteSelection<Objet_Rect>(-10, -10, 110, 110), rect));
    // Two coinciding corners: four zero-length sides at that point.
    EXPECT_TRUE(Geometrie::Select_Rect_Rect(boiteSelection<Objet_Rect>(50, 100, 50, 100), rect));
    // The angle is not read: turned by 45 degrees this box would reach x = 96.7.
    EXPECT_FALSE(Geometrie::Select_Rect_Rect(boiteSelection<Objet_Rect>(105, 40, 145, 80, 45), rect));
}

// A small square across the middle of one side of the text box (-20, -10)-(20, 10), turned by
// `angle` about the origin: it crosses that side alone.
vk::Ref<Objet_Rect> carreSurCote(double mx, double my, double angle)
{
    const double t = angle * 0.01745329252;
    const double x = mx * std::cos(t) - my * std::sin(t);
    const double y = mx * std::sin(t) + my * std::cos(t);
    return boiteSelection<Objet_Rect>(x - 2, y - 2, x + 2, y + 2);
}

TEST_F(SelectionRect, TextCrossedAtAnyOneSideTurnedOrNot)
{
    const QPointF milieux[] = { { 0, -10 }, { 20, 0 }, { 0, 10 }, { -20, 0 } };
    for (double angle : { 0.0, 30.0, -100.0 }) {
        for (const QPointF& m : milieux) {
            EXPECT_TRUE(Geometrie::Select_Rect_String(
                texte(-20, -10, 20, 10, angle), carreSurCote(m.x(), m.y(), angle)))
                << "angle " << angle << ", side at (" << m.x() << ", " << m.y() << ")";
        }
        // A square at the centre, inside the box, crosses no side.
        EXPECT_FALSE(
            Geometrie::Select_Rect_String(texte(-20, -10, 20, 10, angle), carreSurCote(0, 0, angle)));
    }
    // Corners in either order give the same sides.
    EXPECT_TRUE(Geometrie::Select_Rect_String(texte(20, 10, -20, -10, 30), carreSurCote(20, 0, 30)));
}

TEST_F(SelectionRect, TextBoxTurnsAboutTheMidpointOfItsCorners)
{
    // Unturned the box starts right of the rectangle; turned by 45 degrees about (125, 60) its
    // left corner reaches (96.7, 60).
    EXPECT_FALSE(Geometrie::Select_Rect_String(texte(105, 40, 145, 80, 0), rect));
    EXPECT_TRUE(Geometrie::Select_Rect_String(texte(105, 40, 145, 80, 45), rect));
    // 180 takes the turned branch and gives the unturned box again.
    EXPECT_TRUE(Geometrie::Select_Rect_String(texte(90, 40, 130, 60, 180), rect));
    EXPECT_FALSE(Geometrie::Select_Rect_String(texte(10, 10, 20, 20, 180), rect));
    // A rectangle inside the text box crosses none of its sides.
    EXPECT_FALSE(Geometrie::Select_Rect_String(texte(-10, -10, 110, 110, 0), rect));
}

// ---- The test by kind.

TEST_F(SelectionRect, EachKindGoesToItsOwnTest)
{
    auto bezier = vk::Ref<Objet_Bezier>::make();
    bezier->Constructor(nullptr);
    bezier->LPointsX = vk::Array<double> { -10, 20, 50 };
    bezier->LPointsY = vk::Array<double> { 50, 50, 50 };

    auto filled = arc(50, 150, 120, 300, 300);
    filled->isRempli = true;

    struct Cas {
        const char* nom;
        vk::Ref<Objet_Dessin> objet;
        bool croise;
    };
    const Cas cas[] = {
        { "line", trait(-10, 50, 50, 50), true },
        { "line inside", trait(10, 10, 20, 20), false },
        { "triangle of three points",
            modeltest::listePoints<Objet_Polygon>({ { -20, -20 }, { -20, 120 }, { 120, 120 } }), false },
        { "Bezier curve by its points", bezier, true },
        // The long way round from 300 to 240 degrees stays outside; its chord y = 46.08 runs
        // through the rectangle.
        { "arc cut on its chord only", arc(50, 150, 120, 300, 300), false },
        { "arc crossed by its curve", arc(50, 150, 120, 240, 60), true },
        // The converter closes a filled arc through its centre: its radii are outline.
        { "filled arc crossed by its radii", filled, true },
        { "texture crossed in a gap", modeltest::zoneTexture({ -10, -5, 110, 120 }, { 20, 20, 20, 20 }),
            false },
        { "spline", modeltest::listePoints<Objet_Spline>({ { -20, 50 }, { 50, 60 }, { 80, 50 } }), true },
        { "rectangle", boiteSelection<Objet_Rect>(50, 50, 150, 150), true },
        // Turned by 45 degrees, the rectangle's outline reaches x = 96.7.
        { "turned rectangle", boiteSelection<Objet_Rect>(105, 40, 145, 80, 45), true },
        // A picture is tested by its unturned box, which stays right of the rectangle.
        { "turned picture", boiteSelection<Objet_Picture>(105, 40, 145, 80, 45, false), false },
        { "picture", boiteSelection<Objet_Picture>(90, 40, 130, 60, 45, false), true },
        { "turned text", texte(105, 40, 145, 80, 45), true },
        { "oval", boiteSelection<Objet_Oval>(-50, 40, 50, 60), true },
        { "oval around the rectangle", boiteSelection<Objet_Oval>(-100, -100, 200, 200), false },
        { "turned oval", boiteSelection<Objet_Oval>(-50, 40, 50, 60, 30), true },
        { "rounded rectangle", boiteSelection<Objet_RRect>(-50, 40, 50, 60), true },
        { "turned rounded rectangle", boiteSelection<Objet_RRect>(-50, 40, 50, 60, 30), true },
        { "another kind", modeltest::objetEssai(), false },
        { "nil", nullptr, false },
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Objet_Coupe_Rect(c.objet, rect), c.croise) << c.nom;
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

TEST_F(SelectionRect, TurnedOvalsAndRoundedRectanglesUseTheOutlineTheyKeep)
{
    // Far from the rectangle, but keeping an outline that crosses it.
    auto oval = boiteSelection<Objet_Oval>(200, 200, 210, 210, 30);
    auto rrect = boiteSelection<Objet_RRect>(200, 200, 210, 210, 30);
    oval->Pose_Contour(modeltest::listePoints<Objet_Polygon>({ { -10, 50 }, { 50, 50 } }));
    rrect->mPolygon = oval->Polygone_Contour();
    EXPECT_TRUE(Objet_Coupe_Rect(oval, rect));
    EXPECT_TRUE(Objet_Coupe_Rect(rrect, rect));
    // Unturned, the outline is flattened afresh.
    oval->angle = 0;
    rrect->angle = 0;
    EXPECT_FALSE(Objet_Coupe_Rect(oval, rect));
    EXPECT_FALSE(Objet_Coupe_Rect(rrect, rect));
    // Turned without an outline: false, without an error.
    oval->angle = 30;
    oval->Pose_Contour(nullptr);
    rrect->angle = 30;
    rrect->mPolygon = nullptr;
    EXPECT_FALSE(Objet_Coupe_Rect(oval, rect));
    EXPECT_FALSE(Objet_Coupe_Rect(rrect, rect));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(SelectionRect, SelectionThatIsNoRectangleCatchesNothing)
{
    auto rounded = boiteSelection<Objet_RRect>(0, 0, 100, 100);
    EXPECT_FALSE(Objet_Coupe_Rect(trait(-10, 50, 50, 50), rounded));
    EXPECT_FALSE(Objet_Coupe_Rect(boiteSelection<Objet_Rect>(105, 40, 145, 80, 45), rounded));
    EXPECT_FALSE(Objet_Coupe_Rect(trait(-10, 50, 50, 50), nullptr));
}

TEST_F(SelectionRect, FailedFlatteningRaisesAfterTheConverterLogsIt)
{
    auto broken = arc(50, 50, 60, 0, 90);
    broken->LPointsX.ResizeTo(0);
    EXPECT_THROW(Objet_Coupe_Rect(broken, rect), vk::NilObjectException);
    EXPECT_EQ(tags, QStringList { QStringLiteral("Geometrie:DoConvertArcToPolygon") });
}

} // namespace
