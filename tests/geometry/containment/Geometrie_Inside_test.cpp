// Whole objects inside polygon, arc, oval and spline outlines.

#include "geometry/containment/Geometrie_Inside.h"

#include "model/ModelTestSupport.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/arcs/Objet_Arc_TestSupport.h"
#include "model/boxes/Objet_Boites_TestSupport.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/pointlists/Objet_Spline_TestSupport.h"
#include "model/texts/Objet_String.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Inside = modeltest::ObjetTest;
using Points = std::vector<QPointF>;
using arctest::arc;
using vktest::boite;
using modeltest::listePoints;

vk::Ref<Objet_Dessin> cercle(double cx, double cy, double r)
{
    return boite<Objet_Oval>(cx - r, cy - r, cx + r, cy + r);
}

vk::Ref<Objet_Dessin> ligne(double x0, double y0, double x1, double y1)
{
    return listePoints<Objet_Line>({ { x0, y0 }, { x1, y1 } });
}

vk::Ref<Objet_Dessin> polygone(const Points& points)
{
    return listePoints<Objet_Polygon>(points);
}

// A spline whose computed curve is the given points, its bounds theirs.
vk::Ref<Objet_Spline> courbe(const Points& points)
{
    auto s = splinetest::courbeImposee(points);
    const auto [minX, maxX] = std::minmax_element(s->LocalPointsX.begin(), s->LocalPointsX.end());
    const auto [minY, maxY] = std::minmax_element(s->LocalPointsY.begin(), s->LocalPointsY.end());
    s->Min_x = *minX;
    s->Max_x = *maxX;
    s->Min_y = *minY;
    s->Max_y = *maxY;
    return s;
}

const Points Carre { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 }, { 0, 0 } };
// The square with a narrow spike of the outside reaching from its top side down to (50, 50).
const Points Pointe { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 52, 100 }, { 50, 50 }, { 48, 100 }, { 0, 100 },
    { 0, 0 } };
// The square with a channel of the outside from its top side down to y = 80, between x 49 and 51.
const Points Chenal { { 0, 0 }, { 49, 0 }, { 49, 80 }, { 51, 80 }, { 51, 0 }, { 100, 0 }, { 100, 100 },
    { 0, 100 }, { 0, 0 } };
// A U: the square with a notch from y = 30 to its bottom side between x 40 and 60.
const Points U { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 60, 100 }, { 60, 30 }, { 40, 30 }, { 40, 100 },
    { 0, 100 }, { 0, 0 } };
// A narrow upright box: x from 42 to 58, y from 30 to 70.
const Points Etroit { { 42, 30 }, { 58, 30 }, { 58, 70 }, { 42, 70 }, { 42, 30 } };
// The square with a thin spike from its top side down to (50, 40), open at its end.
const Points Epine { { 0, 0 }, { 49, 0 }, { 50, 40 }, { 51, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } };

TEST_F(Inside, ObjetInPolygonByKind)
{
    const struct {
        const char* name;
        std::function<vk::Ref<Objet_Dessin>()> candidate;
        Points outline;
        bool inside;
    } cases[] = {
        { "rectangle clear of the lasso", [] { return boite<Objet_Rect>(40, 40, 60, 60); }, Carre, true },
        // Its four corners still inside, but a vertex of the lasso reaches into it.
        { "rectangle with a lasso vertex in it", [] { return boite<Objet_Rect>(40, 40, 60, 60); }, Pointe,
            false },
        // A channel crossing it without a vertex inside: closed shapes are not tested for crossings.
        { "rectangle crossed by a channel", [] { return boite<Objet_Rect>(40, 40, 60, 60); }, Chenal, true },
        // Judged by the outline the user sees: turned corners, curves flattened.
        { "rectangle turned upright", [] { return boite<Objet_Rect>(40, 45, 60, 55, 90); }, Etroit, true },
        { "rectangle lying", [] { return boite<Objet_Rect>(40, 45, 60, 55); }, Etroit, false },
        { "picture turned upright", [] { return boite<Objet_Picture>(40, 45, 60, 55, 90); }, Etroit, true },
        { "picture lying", [] { return boite<Objet_Picture>(40, 45, 60, 55); }, Etroit, false },
        { "circle with its box just inside", [] { return cercle(50, 50, 10); },
            Points { { 39.5, 39.5 }, { 60.5, 39.5 }, { 60.5, 60.5 }, { 39.5, 60.5 } }, true },
        { "circle with its box just outside", [] { return cercle(50, 50, 10); },
            Points { { 40.5, 40.5 }, { 59.5, 40.5 }, { 59.5, 59.5 }, { 40.5, 59.5 } }, false },
        { "rounded rectangle", [] { return boite<Objet_RRect>(40, 40, 60, 60); }, Carre, true },
        { "arc", [] { return arc(50, 50, 10, 20, 0, 90); }, Carre, true },
        { "arc reaching out", [] { return arc(50, 50, 10, 60, 0, 90); }, Carre, false },
        // An open polyline is read as closed: the spike's tip lies inside the side it leaves open.
        { "open polyline",
            [] {
                return polygone({ { 30, 30 }, { 50, 70 }, { 70, 30 } });
            },
            Epine, false },
        { "open polyline clear of the spike",
            [] {
                return polygone({ { 30, 30 }, { 50, 70 }, { 70, 30 } });
            },
            Carre, true },
        // Lines and textures: their segments must not leave the outline.
        { "line across the notch", [] { return ligne(20, 50, 80, 50); }, U, false },
        { "line in one arm", [] { return ligne(20, 50, 20, 10); }, U, true },
        { "line below the notch", [] { return ligne(20, 20, 80, 20); }, U, true },
        { "texture across the notch",
            [] {
                return modeltest::zoneTexture({ 20, 20, 20, 80 }, { 10, 50, 50, 50 });
            },
            U, false },
        { "texture in the arms",
            [] {
                return modeltest::zoneTexture({ 20, 20, 80, 80 }, { 10, 50, 10, 50 });
            },
            U, true },
        { "texture without segments", [] { return modeltest::zoneTexture({}, {}); }, U, true },
        { "a one-point outline holds nothing", [] { return boite<Objet_Rect>(40, 40, 60, 60); },
            Points { { 50, 50 } }, false },
        { "another kind", [] { return modeltest::objetEssai(); }, U, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Geometrie::Objet_In_Polygon(c.candidate(), polygone(c.outline)), c.inside);
        // The outline indexed once for many candidates, as the lasso asks, answers alike.
        EXPECT_EQ(Geometrie::Contour_Objets(polygone(c.outline)).Contient(c.candidate()), c.inside);
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

TEST_F(Inside, ObjetInPolygonLeavesTheTableOfTheLastOutlineTested)
{
    // A closed shape that passed its first stage: the table holds its own outline's edges.
    EXPECT_TRUE(Geometrie::Objet_In_Polygon(boite<Objet_Rect>(10, 10, 30, 90), polygone(U)));
    EXPECT_EQ(Geometrie::TabEquaDroite.LastIndex(), 4);
    // A line: the lasso's.
    EXPECT_TRUE(Geometrie::Objet_In_Polygon(ligne(20, 20, 80, 20), polygone(U)));
    EXPECT_EQ(Geometrie::TabEquaDroite.LastIndex(), 8);
}

TEST_F(Inside, ObjetInPolygonErrors)
{
    // A texture with an unpaired point: its last segment reads past the end.
    EXPECT_FALSE(
        Geometrie::Objet_In_Polygon(modeltest::zoneTexture({ 20, 20, 20 }, { 10, 20, 30 }), polygone(Carre)));
    EXPECT_EQ(tags, QStringList { "Geometrie:Objet_In_Polygon" });
    tags.clear();
    EXPECT_FALSE(Geometrie::Objet_In_Polygon(nullptr, polygone(Carre)));
    EXPECT_EQ(tags, QStringList { "Geometrie:Objet_In_Polygon" });
    tags.clear();
    EXPECT_FALSE(Geometrie::Contour_Objets(polygone(Carre)).Contient(nullptr));
    EXPECT_EQ(tags, QStringList { "Geometrie:Objet_In_Polygon" });
}

TEST_F(Inside, ArcCandidatesAreJudgedOnTheirOwnEllipse)
{
    // An upright elliptical arc, x radius 10 and y radius 40, ending where it starts at 90
    // degrees: its one point on the curve is 40 below the centre, not 10.
    const auto haut = arc(0, 0, 10, 40, 90, 0);
    EXPECT_FALSE(Geometrie::Objet_In_Oval(haut, cercle(0, 0, 30)));
    EXPECT_TRUE(Geometrie::Objet_In_Oval(haut, cercle(0, 0, 45)));

    // From 0 to 45 degrees on that ellipse: the end lies at 45 degrees, about 13.7 from the
    // centre, well inside a sector from -10 to 50 degrees of radius 20.
    EXPECT_TRUE(Geometrie::Objet_In_Arc(arc(0, 0, 10, 40, 0, 45), arc(0, 0, 20, 20, -10, 60)));
    // With a negative sweep the middle and the end turn the other way, out of that sector.
    EXPECT_FALSE(Geometrie::Objet_In_Arc(arc(0, 0, 10, 40, 0, -45), arc(0, 0, 20, 20, -10, 60)));
    EXPECT_TRUE(Geometrie::Objet_In_Arc(arc(0, 0, 10, 40, 0, -45), arc(0, 0, 20, 20, 10, -60)));

    // A shallow arc near the rim of an outline whose centre lies outside it.
    EXPECT_FALSE(Geometrie::Objet_In_Oval(arc(0, 0, 10, 10, 80, 20), cercle(0, 10, 5)));
    // A concentric arc in a sector that does not reach the direction 0: its centre fails.
    EXPECT_FALSE(Geometrie::Objet_In_Arc(arc(0, 0, 5, 5, 100, 30), arc(0, 0, 10, 10, 90, 60)));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

TEST_F(Inside, BoxCandidatesAreJudgedByTheOutlineTheUserSees)
{
    // A ring of two concentric circles: the inner one lies inside the outer one.
    EXPECT_TRUE(Geometrie::Objet_In_Oval(cercle(0, 0, 9), cercle(0, 0, 10)));
    EXPECT_FALSE(Geometrie::Objet_In_Oval(cercle(0, 0, 10.5), cercle(0, 0, 10)));
    EXPECT_TRUE(Geometrie::Objet_In_Arc(cercle(0, 0, 9), arc(0, 0, 10, 10, 0, 360)));
    // A rectangle 16 by 4 turned upright fits an upright oval 8 by 20; lying, it does not.
    const auto ovale = boite<Objet_Oval>(-4, -10, 4, 10);
    EXPECT_TRUE(Geometrie::Objet_In_Oval(boite<Objet_Rect>(-8, -2, 8, 2, 90), ovale));
    EXPECT_FALSE(Geometrie::Objet_In_Oval(boite<Objet_Rect>(-8, -2, 8, 2), ovale));
    EXPECT_TRUE(Geometrie::Objet_In_Oval(boite<Objet_Picture>(-8, -2, 8, 2, 90), ovale));
    EXPECT_FALSE(Geometrie::Objet_In_Oval(boite<Objet_Picture>(-8, -2, 8, 2), ovale));
    // A rounded rectangle whose corners round off the box corners that would stick out.
    EXPECT_FALSE(Geometrie::Objet_In_Oval(boite<Objet_RRect>(-7.5, -7.5, 7.5, 7.5), cercle(0, 0, 10)));
    auto rond = vk::cast<Objet_RRect>(boite<Objet_RRect>(-7.5, -7.5, 7.5, 7.5));
    rond->Diam1 = rond->Diam2 = 15;
    EXPECT_TRUE(Geometrie::Objet_In_Oval(rond, cercle(0, 0, 10)));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

TEST_F(Inside, ObjetInSplineTestsTheCandidatesPoints)
{
    const auto u = courbe(U);
    EXPECT_TRUE(Geometrie::Objet_In_Spline(boite<Objet_Rect>(10, 10, 30, 90), u));
    EXPECT_FALSE(Geometrie::Objet_In_Spline(boite<Objet_Rect>(30, 20, 50, 50), u));
    // Only the points count: a segment across the notch passes.
    EXPECT_TRUE(Geometrie::Objet_In_Spline(ligne(20, 50, 80, 50), u));
    // A spline candidate by its curve points, not its defining points.
    auto candidate = courbe({ { 10, 10 }, { 20, 20 }, { 10, 30 } });
    candidate->LPointsX = vk::Array<double> { 500, 600 };
    candidate->LPointsY = vk::Array<double> { 500, 600 };
    EXPECT_TRUE(Geometrie::Objet_In_Spline(candidate, u));
    // Nothing to test: inside, and the table holds the outline's edges.
    auto vide = polygone({ { 1, 1 } });
    vide->LPointsX = vk::Array<double>();
    vide->LPointsY = vk::Array<double>();
    Geometrie::TabEquaDroite.ResizeTo(0);
    EXPECT_TRUE(Geometrie::Objet_In_Spline(vide, u));
    EXPECT_EQ(Geometrie::TabEquaDroite.LastIndex(), 8);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

TEST_F(Inside, CurvedOutlineErrors)
{
    // An outline that is no oval: the point test logs it, the member does not.
    EXPECT_FALSE(Geometrie::Objet_In_Oval(boite<Objet_Rect>(0, 0, 1, 1), ligne(0, 0, 10, 10)));
    EXPECT_EQ(tags, QStringList { "Geometrie:Point_In_Oval" });
    tags.clear();
    EXPECT_FALSE(Geometrie::Objet_In_Arc(nullptr, arc(0, 0, 10, 10, 0, 90)));
    EXPECT_FALSE(Geometrie::Objet_In_Oval(nullptr, cercle(0, 0, 10)));
    EXPECT_FALSE(Geometrie::Objet_In_Spline(nullptr, courbe(U)));
    EXPECT_EQ(tags,
        (QStringList { "Geometrie:Objet_In_Arc", "Geometrie:Objet_In_Oval", "Geometrie:Objet_In_Spline" }));
}

} // namespace
