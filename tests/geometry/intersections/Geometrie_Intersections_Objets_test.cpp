// The crossing of two drawing objects near the cursor: which pair routine answers for which
// objects, checked against the routines' own answers on real objects.

#include "geometry/intersections/Geometrie_Intersections.h"

#include "geometry/core/Geometrie_Conversions.h"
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

#include "geometry/IntersectionsTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

using intersectiontest::arc;
using intersectiontest::boite;
using intersectiontest::segment;

using Routine = bool (*)(const vk::Ref<Objet_Dessin>&, const vk::Ref<Objet_Dessin>&);

// A kind of line of the program's own, as the composed line is one.
class Ligne_Derivee : public Objet_Line { };

using vktest::Pt;

struct Reponse {
    bool found;
    double x, y;
};

// A front drawing at zoom 1 (eight pixels: threshold 64) whose snap distance is 3.
class IntersectionObjets : public intersectiontest::IntersectionsTest {
protected:
    void SetUp() override
    {
        IntersectionsTest::SetUp();
        reglages(1.0, 9.0);
    }

    static Reponse depuis(Pt c, const std::function<bool()>& call)
    {
        Geometrie::X_Curseur = c.x;
        Geometrie::Y_Curseur = c.y;
        const bool found = call();
        return { found, Geometrie::X_Curseur, Geometrie::Y_Curseur };
    }
    static Reponse objets(const vk::Ref<Objet_Dessin>& a, const vk::Ref<Objet_Dessin>& b, Pt c)
    {
        return depuis(c, [&] { return Geometrie::Intersection_Objets(a, b); });
    }
    static Reponse routine(Routine r, const vk::Ref<Objet_Dessin>& a, const vk::Ref<Objet_Dessin>& b, Pt c)
    {
        return depuis(c, [&] { return r(a, b); });
    }
    static void memeReponse(const Reponse& got, const Reponse& want, const std::string& what)
    {
        EXPECT_EQ(got.found, want.found) << what;
        EXPECT_EQ(got.x, want.x) << what;
        EXPECT_EQ(got.y, want.y) << what;
    }
};

// ---- The contract through the dispatcher, with two unturned rectangles.

TEST_F(IntersectionObjets, TwoRectanglesFollowTheContract)
{
    auto a = boite<Objet_Rect>(0, 0, 100, 100);
    auto b = boite<Objet_Rect>(50, 50, 150, 150);
    memeReponse(objets(a, b, { 100, 50.5 }), { true, 100, 50 }, "right side of the first");
    memeReponse(objets(a, b, { 50.5, 100 }), { false, 50.5, 100 }, "top side of the first");
    memeReponse(objets(b, a, { 50.5, 100 }), { true, 50, 100 }, "the other order");
    modeltest::frontdrawing::SetZoom(2.0);
    memeReponse(objets(a, b, { 104, 50 }), { false, 104, 50 }, "squared distance equal to the threshold");
    memeReponse(objets(a, b, { 103.9, 50 }), { true, 100, 50 }, "3.9 away at zoom 2");
}

// ---- Routing of every pair of kinds.

// Objects of every kind, each passing within a unit or so of the origin, so that most pairs
// cross near a cursor there.
struct Scene {
    vk::Ref<Objet_Dessin> polygone = modeltest::listePoints<Objet_Polygon>({ { -5, 0.5 }, { 5, 0.5 } });
    vk::Ref<Objet_Dessin> spline
        = modeltest::listePoints<Objet_Spline>({ { -5, -0.5 }, { 0, -0.5 }, { 5, -0.5 } });
    vk::Ref<Objet_Dessin> ligne = segment(-5, -5, 5, 5);
    vk::Ref<Objet_Dessin> rect = boite<Objet_Rect>(-0.3, -5, 5, 5);
    vk::Ref<Objet_Dessin> ovale = boite<Objet_Oval>(-0.2, -1.2, 2.2, 1.2);
    vk::Ref<Objet_Dessin> arc_ = arc(-1, 0, 1.1, 1.1, 0, 360);
    vk::Ref<Objet_Dessin> rrect = boite<Objet_RRect>(-5, -0.2, 5, 5);
};

TEST_F(IntersectionObjets, EveryPairGoesToTheRoutineOfItsKindsInEitherOrder)
{
    Scene s;
    const std::pair<const char*, vk::Ref<Objet_Dessin>> objects[] = {
        { "polygon", s.polygone },
        { "spline", s.spline },
        { "line", s.ligne },
        { "rectangle", s.rect },
        { "oval", s.ovale },
        { "arc", s.arc_ },
        { "rounded rectangle", s.rrect },
    };
    // Row: the first object's kind; column: the second's, in the order of `objects`. `swap`:
    // the routine takes the second object first. The rounded rectangle is served as a
    // rectangle in both places.
    struct Cell {
        Routine routine;
        bool swap;
    };
    using namespace Geometrie;
    const Cell table[7][7] = {
        { { Intersection_Polygon_Polygon, false }, { Intersection_Polygon_Spline, false },
            { Intersection_Polygon_line, false }, { Intersection_Polygon_Rect, false },
            { Intersection_Polygon_Oval, false }, { Intersection_Polygon_Arc, false },
            { Intersection_Polygon_Rect, false } },
        { { Intersection_Polygon_Spline, true }, { Intersection_Spline_Spline, false },
            { Intersection_Spline_line, false }, { Intersection_Spline_Rect, false },
            { Intersection_Spline_Oval, false }, { Intersection_Spline_Arc, false },
            { Intersection_Spline_Rect, false } },
        { { Intersection_Polygon_line, true }, { Intersection_Spline_line, true },
            { Intersection_Line_line, false }, { Intersection_Line_Rect, false },
            { Intersection_Line_Oval, false }, { Intersection_Line_Arc, false },
            { Intersection_Line_Rect, false } },
        { { Intersection_Polygon_Rect, true }, { Intersection_Spline_Rect, true },
            { Intersection_Line_Rect, true }, { Intersection_Rect_Rect, false },
            { Intersection_Rect_Oval, false }, { Intersection_Rect_Arc, false },
            { Intersection_Rect_Rect, false } },
        { { Intersection_Polygon_Oval, true }, { Intersection_Spline_Oval, true },
            { Intersection_Line_Oval, true }, { Intersection_Rect_Oval, true },
            { Intersection_Oval_Oval, false }, { Intersection_Oval_Arc, false },
            { Intersection_Rect_Oval, true } },
        { { Intersection_Polygon_Arc, true }, { Intersection_Spline_Arc, true },
            { Intersection_Line_Arc, true }, { Intersection_Rect_Arc, true }, { Intersection_Oval_Arc, true },
            { Intersection_Arc_Arc, false }, { Intersection_Rect_Arc, true } },
        { { Intersection_Polygon_Rect, true }, { Intersection_Spline_Rect, true },
            { Intersection_Line_Rect, true }, { Intersection_Rect_Rect, false },
            { Intersection_Rect_Oval, false }, { Intersection_Rect_Arc, false },
            { Intersection_Rect_Rect, false } },
    };
    const Pt cursor { 0, 0 };
    int found = 0;
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            if (i == j)
                continue;
            const auto& [nameA, a] = objects[i];
            const auto& [nameB, b] = objects[j];
            const Cell& cell = table[i][j];
            const Reponse want
                = cell.swap ? routine(cell.routine, b, a, cursor) : routine(cell.routine, a, b, cursor);
            memeReponse(objets(a, b, cursor), want, std::string(nameA) + " then " + nameB);
            found += want.found;
        }
    }
    // The scene is built so that the answers tell the routines apart.
    EXPECT_GE(found, 30);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

// The rounded rectangle used to be served only as the second object: a crossing was found or
// missed by which object the cursor hit first.
TEST_F(IntersectionObjets, ARoundedRectangleIsServedInEitherOrder)
{
    Scene s;
    auto rr = vk::cast<Objet_RRect>(s.rrect);
    rr->Diam1 = 1;
    rr->Diam2 = 1;
    rr->Min_Max();
    const Pt cursor { 0, 0 };
    // The line y = x meets the top side y = -0.2 at (-0.2, -0.2).
    memeReponse(objets(s.rrect, s.ligne, cursor), { true, -0.2, -0.2 }, "rounded rectangle then line");
    memeReponse(objets(s.ligne, s.rrect, cursor), { true, -0.2, -0.2 }, "line then rounded rectangle");
    // Two rounded rectangles: the vertical sides of the first against the horizontal sides of
    // the second.
    auto autre = boite<Objet_RRect>(-0.5, -3, 3, 0.4);
    memeReponse(objets(autre, s.rrect, { 0, 0 }), { true, -0.5, -0.2 }, "two rounded rectangles");
    memeReponse(objets(s.rrect, autre, { 0, 0 }),
        routine(Geometrie::Intersection_Rect_Rect, s.rrect, autre, { 0, 0 }),
        "two rounded rectangles, the other order");
    // Shapes that cross its top side y = -0.2 near the cursor.
    const vk::Ref<Objet_Dessin> verticale = modeltest::listePoints<Objet_Polygon>({ { 0, -5 }, { 0, 5 } });
    const vk::Ref<Objet_Dessin> splineVerticale
        = modeltest::listePoints<Objet_Spline>({ { 0.3, -5 }, { 0.3, 0 }, { 0.3, 5 } });
    for (const auto& other : { s.ovale, s.arc_, verticale, splineVerticale }) {
        const Reponse first = objets(s.rrect, other, cursor);
        EXPECT_TRUE(first.found);
        memeReponse(objets(other, s.rrect, cursor), first, "either order");
    }
}

// ---- Turned shapes stand in as polygons.

TEST_F(IntersectionObjets, ATurnedRectangleCrossesOnItsTurnedOutline)
{
    // Turned 30 degrees about (50, 25); its top side now meets x = 50 at about (50, -3.87).
    auto rect = boite<Objet_Rect>(0, 0, 100, 50, 30);
    auto ligne = segment(50, -100, 50, 150);
    const Pt cursor { 50, -3.5 };
    const Reponse want = routine(
        Geometrie::Intersection_Polygon_line, Geometrie::DoConvertRectToPolygon(rect), ligne, cursor);
    ASSERT_TRUE(want.found);
    // On the turned top side, from corner 0 to corner 1.
    const QPointF c0 = rect->Sommet(0);
    const QPointF c1 = rect->Sommet(1);
    EXPECT_DOUBLE_EQ(want.x, 50.0);
    EXPECT_NEAR(want.y, c0.y() + (50.0 - c0.x()) * (c1.y() - c0.y()) / (c1.x() - c0.x()), 1e-9);
    memeReponse(objets(rect, ligne, cursor), want, "turned rectangle then line");
    memeReponse(objets(ligne, rect, cursor), want, "line then turned rectangle");
    // Its unturned sides give nothing there.
    EXPECT_FALSE(routine(Geometrie::Intersection_Line_Rect, ligne, rect, cursor).found);
}

TEST_F(IntersectionObjets, TurnedOvalsAndRoundedRectanglesUseTheirKeptOutline)
{
    auto ovale = boite<Objet_Oval>(-2, -1, 2, 1, 10);
    auto rr = boite<Objet_RRect>(-2, -1, 2, 1, 10);
    rr->Diam1 = 1;
    rr->Diam2 = 1;
    rr->Min_Max();
    ASSERT_TRUE(ovale->Polygone_Contour());
    ASSERT_TRUE(rr->mPolygon);
    auto cercle = arc(0, 2, 1.5, 1.5, 0, 360);
    auto ligne = segment(0, -5, 0, 5);
    const Pt cursor { 0, 1 };

    const Reponse ovaleArc = routine(Geometrie::Intersection_Polygon_Arc, ovale->Polygone_Contour(), cercle, cursor);
    EXPECT_TRUE(ovaleArc.found);
    memeReponse(objets(ovale, cercle, cursor), ovaleArc, "turned oval then arc");
    memeReponse(objets(cercle, ovale, cursor), ovaleArc, "arc then turned oval");

    const Reponse rrLigne = routine(Geometrie::Intersection_Polygon_line, rr->mPolygon, ligne, cursor);
    EXPECT_TRUE(rrLigne.found);
    memeReponse(objets(rr, ligne, cursor), rrLigne, "turned rounded rectangle then line");
    memeReponse(objets(ligne, rr, cursor), rrLigne, "line then turned rounded rectangle");

    // Without its outline a turned shape has no kind.
    ovale->Pose_Contour(nullptr);
    memeReponse(objets(ovale, cercle, cursor), { false, 0, 1 }, "turned oval without outline");
}

// ---- Kinds of objects the crossings do not serve, and kinds that derive from served ones.

TEST_F(IntersectionObjets, TextsPicturesAndTextureAreasCrossNothing)
{
    // Each lies over the crossing of the line with the rectangle's left side at (0, 1).
    auto texte = vk::Ref<Objet_String>::make();
    texte->Constructor(nullptr);
    texte->LPointsX = vk::Array<double> { -1, 3 };
    texte->LPointsY = vk::Array<double> { 0, 2 };
    auto image = vk::Ref<Objet_Picture>::make();
    image->Constructor(nullptr);
    image->LPointsX = vk::Array<double> { -1, 3 };
    image->LPointsY = vk::Array<double> { 0, 2 };
    auto zone = modeltest::zoneTexture({ -1, 3 }, { 1, 1 });
    const vk::Ref<Objet_Dessin> sansGenre[] = { texte, image, zone };
    const vk::Ref<Objet_Dessin> autres[] = { segment(-5, 1, 5, 1), boite<Objet_Rect>(0, -5, 5, 5),
        boite<Objet_Rect>(0, -5, 5, 5, 30), arc(0, 0, 1, 1, 0, 360), texte };
    for (const auto& a : sansGenre) {
        for (const auto& b : autres) {
            memeReponse(objets(a, b, { 0, 1 }), { false, 0, 1 }, "no kind first");
            memeReponse(objets(b, a, { 0, 1 }), { false, 0, 1 }, "no kind second");
        }
    }
    memeReponse(objets(nullptr, segment(-5, 1, 5, 1), { 0, 1 }), { false, 0, 1 }, "no object");
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

TEST_F(IntersectionObjets, KindsOfLinesAndPolygonsRouteAsTheirBase)
{
    // A line of a derived class (as the composed line is) crosses an arc as a line does.
    auto derivee = vk::Ref<Ligne_Derivee>::make();
    derivee->Constructor(nullptr);
    derivee->LPointsX = vk::Array<double> { -5, 5 };
    derivee->LPointsY = vk::Array<double> { 0.5, 0.5 };
    derivee->Min_Max();
    auto cercle = arc(0, 0, 1, 1, 0, 180);
    const Reponse ligneArc = routine(Geometrie::Intersection_Line_Arc, derivee, cercle, { 1, 0.5 });
    EXPECT_TRUE(ligneArc.found);
    memeReponse(objets(derivee, cercle, { 1, 0.5 }), ligneArc, "derived line then arc");
    memeReponse(objets(cercle, derivee, { 1, 0.5 }), ligneArc, "arc then derived line");

    // A Bezier curve crosses as the polygon of its samples.
    auto bezier = modeltest::listePoints<Objet_Bezier>({ { -5, 0.5 }, { 5, 0.5 } });
    auto ligne = segment(0, -5, 0, 5);
    const Reponse polyLigne = routine(Geometrie::Intersection_Polygon_line, bezier, ligne, { 0, 1 });
    EXPECT_TRUE(polyLigne.found);
    memeReponse(objets(ligne, bezier, { 0, 1 }), polyLigne, "line then Bezier curve");
}

// ---- Errors.

TEST_F(IntersectionObjets, AnErrorOfTheBoxRoutineIsLoggedHere)
{
    // The box routine has no handler; without a front drawing the dispatcher logs the error.
    Module1::Dessin_Courant = nullptr;
    memeReponse(objets(boite<Objet_Rect>(0, 0, 10, 10), boite<Objet_Rect>(5, 5, 15, 15), { 10, 5 }),
        { false, 10, 5 }, "no front drawing");
    EXPECT_EQ(tags, QStringList { "Geometrie:Intersection_Objets" });
}

} // namespace
