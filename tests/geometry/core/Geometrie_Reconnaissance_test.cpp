// Recognition of drawn point lists: circles, arcs, rectangles and straightened outlines.

#include "geometry/core/Geometrie_Reconnaissance.h"
#include "geometry/core/Geometrie_Segments_Droits.h"

#include "model/ModelTestSupport.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_Rect.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using vktest::Pi;

using Geometrie::Reconnaissance_Forme;
using modeltest::listePoints;

// n points of the circle of centre (cx, cy) and radius r, from `fromDeg` in steps of `stepDeg`.
std::vector<QPointF> Points_Cercle(double cx, double cy, double r, int n, double fromDeg, double stepDeg)
{
    std::vector<QPointF> points;
    for (int i = 0; i < n; ++i) {
        const double a = (fromDeg + i * stepDeg) * Pi / 180;
        points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return points;
}

// A stroke through the corners with points every `step` units along each side (the corners
// included, once each).
std::vector<QPointF> Trace(const std::vector<QPointF>& corners, double step)
{
    std::vector<QPointF> points { corners.front() };
    for (size_t k = 1; k < corners.size(); ++k) {
        const QPointF a = corners[k - 1];
        const QPointF b = corners[k];
        const int n = static_cast<int>(std::lround(std::hypot(b.x() - a.x(), b.y() - a.y()) / step));
        for (int i = 1; i <= n; ++i)
            points.push_back(a + (b - a) * (static_cast<double>(i) / n));
    }
    return points;
}

vk::Ref<Objet_Polygon> Polygone(const std::vector<QPointF>& points)
{
    return listePoints<Objet_Polygon>(points);
}

std::vector<QPointF> Sommets(const Objet_Dessin& o)
{
    std::vector<QPointF> points;
    for (int64_t i = 0; i <= o.LPointsX.LastIndex(); ++i)
        points.emplace_back(o.LPointsX(i), o.LPointsY(i));
    return points;
}

QString Classes(const std::vector<Geometrie::Segment_Droit>& runs)
{
    QString text;
    for (const auto& run : runs)
        text += run.classe;
    return text;
}

using Reconnaissance = modeltest::ObjetTest;

// ---- The entry.

TEST_F(Reconnaissance, ReturnsWhatItCannotRecogniseUnchanged)
{
    const auto autre = modeltest::objetEssai();
    EXPECT_EQ(Reconnaissance_Forme(autre, false), autre);

    // Four points of a circle: too few in either mode.
    const auto quatre = Polygone(Points_Cercle(0, 0, 100, 4, 0, 90));
    EXPECT_EQ(Reconnaissance_Forme(quatre, false), quatre);
    EXPECT_EQ(quatre->LPointsX.Count(), 4);

    // A whole circle of 16 points (the first repeated) is a circle, but not for the importers.
    std::vector<QPointF> seize = Points_Cercle(0, 0, 50, 15, 0, 24);
    seize.push_back(seize.front());
    EXPECT_TRUE(vk::isa<Objet_Oval>(Reconnaissance_Forme(Polygone(seize), false)));
    const auto seizeImporte = Polygone(seize);
    EXPECT_EQ(Reconnaissance_Forme(seizeImporte, true), seizeImporte);

    // In circles-only mode a rectangle or an arc comes back as it was.
    const auto carre = Polygone(Trace({ { 0, 0 }, { 0, 200 }, { 200, 200 }, { 200, 0 }, { 0, 0 } }, 10));
    const auto pointsCarre = modeltest::valeurs(carre->LPointsX);
    EXPECT_EQ(Reconnaissance_Forme(carre, true), carre);
    EXPECT_EQ(modeltest::valeurs(carre->LPointsX), pointsCarre);
    const auto arc = Polygone(Points_Cercle(0, 0, 100, 31, 0, 360.0 / 31));
    EXPECT_EQ(Reconnaissance_Forme(arc, true), arc);

    // A point that is not a number fits nothing, and nothing hangs on it.
    auto points = Trace({ { 0, 0 }, { 0, 200 }, { 200, 200 } }, 10);
    points[5].setX(std::numeric_limits<double>::quiet_NaN());
    const auto nan = Polygone(points);
    EXPECT_EQ(Reconnaissance_Forme(nan, false), nan);
    EXPECT_EQ(nan->LPointsX.Count(), static_cast<int64_t>(points.size()));
}

// n points spread evenly over a whole turn, without the first one repeated, sweep
// 2π (n − 1) / n: a whole circle from 32 points on, an arc below.
TEST_F(Reconnaissance, EvenlySpreadPointsMakeACircleFrom32On)
{
    for (const double r : { 20.0, 75.0 }) {
        SCOPED_TRACE(r);
        const auto polygone32 = Polygone(Points_Cercle(300, 200, r, 32, 10, 360.0 / 32));
        const auto cercle = vk::cast<Objet_Oval>(Reconnaissance_Forme(polygone32, false));
        EXPECT_NEAR(cercle->LPointsX(0), 300 - r, 1e-9);
        EXPECT_NEAR(cercle->LPointsY(0), 200 - r, 1e-9);
        EXPECT_NEAR(cercle->LPointsX(1), 300 + r, 1e-9);
        EXPECT_NEAR(cercle->LPointsY(1), 200 + r, 1e-9);
        EXPECT_EQ(cercle->angle, 0.0);
        EXPECT_TRUE(cercle->is_Circle());
        // Min_Max has run: bounds and outline.
        EXPECT_NEAR(cercle->Max_x - cercle->Min_x, 2 * r, 1e-9);
        EXPECT_TRUE(cercle->Polygone_Contour());
        EXPECT_TRUE(vk::isa<Objet_Oval>(
            Reconnaissance_Forme(Polygone(Points_Cercle(300, 200, r, 32, 10, 360.0 / 32)), true)));

        const auto polygone31 = Polygone(Points_Cercle(300, 200, r, 31, 10, 360.0 / 31));
        const auto arc = vk::cast<Objet_Arc>(Reconnaissance_Forme(polygone31, false));
        EXPECT_NEAR(arc->Balayage(), 360.0 * 30 / 31, 1e-9);
        EXPECT_NEAR(arc->Angle_Depart(), 10, 1e-9);
    }
}

TEST_F(Reconnaissance, QuarterCircleIsAnArcUnlessTooFlat)
{
    // Drawn towards growing angles and back: the sweep keeps the direction of the stroke.
    const struct {
        const char* name;
        double from, step, startDeg, sweepDeg;
    } cases[] = {
        { "clockwise on screen", 30, 5, 30, 90 },
        { "counter-clockwise", 120, -5, 120, -90 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto polygone = Polygone(Points_Cercle(-40, 60, 100, 19, c.from, c.step));
        const auto arc = vk::cast<Objet_Arc>(Reconnaissance_Forme(polygone, false));
        ASSERT_EQ(arc->LPointsX.Count(), 3);
        EXPECT_NEAR(arc->Centre_X(), -40, 1e-9);
        EXPECT_NEAR(arc->Centre_Y(), 60, 1e-9);
        EXPECT_NEAR(arc->Rayon_X(), 100, 1e-9);
        EXPECT_NEAR(arc->Rayon_Y(), 100, 1e-9);
        EXPECT_NEAR(arc->Angle_Depart(), c.startDeg, 1e-9);
        EXPECT_NEAR(arc->Balayage(), c.sweepDeg, 1e-9);
        // Min_Max has run.
        EXPECT_NEAR(arc->Max_y, 160, 1e-9);
    }

    // Radius 30: a height of about 8.8, below 20; the stroke goes on to be straightened.
    const auto plat = Polygone(Points_Cercle(0, 0, 30, 19, 30, 5));
    const auto resultat = Reconnaissance_Forme(plat, false);
    EXPECT_EQ(resultat, plat);
    EXPECT_LT(plat->LPointsX.Count(), 19);
}

// A recognised shape carries the polygon's attributes, custom colour texts included, and its
// selection state; the polygon is left as it was.
TEST_F(Reconnaissance, NewShapesKeepThePolygonsAttributes)
{
    const std::vector<std::vector<QPointF>> traces = {
        Points_Cercle(0, 0, 100, 19, 30, 5),
        Points_Cercle(0, 0, 100, 40, 0, 9),
        Trace({ { 0, 0 }, { 0, 200 }, { 200, 200 }, { 200, 0 }, { 0, 0 } }, 10),
    };
    for (const auto& trace : traces) {
        const auto polygone = Polygone(trace);
        polygone->CLine = -1;
        polygone->Rares_Ecrits().hexColorLine = QStringLiteral("&h00FF8000");
        polygone->CFond = -1;
        polygone->Rares_Ecrits().hexColorBack = QStringLiteral("&h000080FF");
        polygone->isRempli = true;
        polygone->Ep_Trait = 2.5;
        polygone->TrLine = 40;
        polygone->Num_Layer = 3;
        polygone->isSelected = true;
        const auto forme = Reconnaissance_Forme(polygone, false);
        SCOPED_TRACE(forme->Return_type());
        ASSERT_NE(forme, polygone);
        EXPECT_EQ(forme->CLine, -1);
        EXPECT_EQ(forme->Rares().hexColorLine, QStringLiteral("&h00FF8000"));
        EXPECT_EQ(forme->CFond, -1);
        EXPECT_EQ(forme->Rares().hexColorBack, QStringLiteral("&h000080FF"));
        EXPECT_TRUE(forme->isRempli);
        EXPECT_EQ(forme->Ep_Trait, 2.5);
        EXPECT_EQ(forme->TrLine, 40);
        EXPECT_EQ(forme->Num_Layer, 3);
        EXPECT_TRUE(forme->isSelected);
        EXPECT_TRUE(polygone->isSelected);
        EXPECT_EQ(polygone->LPointsX.Count(), static_cast<int64_t>(trace.size()));
    }
}

// ---- The circle fit.

TEST(CercleDesPoints, TellsRoundListsFromOthers)
{
    auto fit = [](const std::vector<QPointF>& points) {
        const auto p = listePoints<Objet_Polygon>(points);
        return Geometrie::Cercle_Des_Points(p->LPointsX, p->LPointsY);
    };
    // Points all on one line have no centre.
    EXPECT_FALSE(fit(Trace({ { 0, 0 }, { 300, 150 } }, 10)));
    // Points densely over the sides of a square stray about R / 5 from their circle.
    EXPECT_FALSE(fit(Trace({ { 0, 0 }, { 200, 0 }, { 200, 200 }, { 0, 200 }, { 0, 0 } }, 2)));
    // Densely drawn regular polygons of five sides and more are round.
    for (const int sides : { 5, 6, 8 }) {
        SCOPED_TRACE(sides);
        std::vector<QPointF> corners = Points_Cercle(0, 0, 100, sides + 1, 0, 360.0 / sides);
        const auto cercle = fit(Trace(corners, 2));
        ASSERT_TRUE(cercle);
        EXPECT_NEAR(std::abs(cercle->balayage), 2 * Pi, 0.05);
    }
    // All points at one distance: nothing inside the circle, and round.
    const auto exact = fit(Points_Cercle(0, 0, 64, 24, 0, 15));
    ASSERT_TRUE(exact);
    EXPECT_NEAR(exact->rayon, 64, 1e-9);
}

// ---- The straight-run stage.

TEST(SegmentsDroits, CornerOfTwoRuns)
{
    using Geometrie::Segment_Droit;
    const Segment_Droit v { 0, 1, QStringLiteral("V"), 0, 4 };
    const Segment_Droit h { 0, 1, QStringLiteral("H"), 0, 6 };
    const Segment_Droit i1 { 0, 1, QStringLiteral("I"), 2, 1 };
    const Segment_Droit i2 { 0, 1, QStringLiteral("I"), -1, 10 };
    const Segment_Droit i0 { 0, 1, QStringLiteral("I"), 0, 10 };
    const struct {
        const char* name;
        Segment_Droit a, b;
        std::optional<QPointF> corner;
    } cases[] = {
        { "V then H", v, h, QPointF(4, 6) },
        { "H then V", h, v, QPointF(4, 6) },
        { "V then I", v, i1, QPointF(4, 9) },
        { "I then V", i1, v, QPointF(4, 9) },
        { "H then I", h, i1, QPointF(2.5, 6) },
        { "I then H", i1, h, QPointF(2.5, 6) },
        { "I then I", i1, i2, QPointF(3, 7) },
        { "V and V", v, v, std::nullopt },
        { "H and H", h, h, std::nullopt },
        { "I and I of one slope", i1, i1, std::nullopt },
        { "H and a level I", h, i0, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto corner = Geometrie::Coin_Segments(c.a, c.b);
        ASSERT_EQ(corner.has_value(), c.corner.has_value());
        if (corner) {
            EXPECT_EQ(*corner, *c.corner);
        }
    }
}

TEST_F(Reconnaissance, ClosedSquareStrokeBecomesARectangleWhenNotTooDense)
{
    const std::vector<QPointF> corners { { 0, 0 }, { 0, 200 }, { 200, 200 }, { 200, 0 }, { 0, 0 } };
    const auto polygone = Polygone(Trace(corners, 10));
    const auto runs = Geometrie::Segments_Droits(polygone->LPointsX, polygone->LPointsY);
    EXPECT_EQ(Classes(runs), QStringLiteral("VHVH"));
    const auto rect = vk::cast<Objet_Rect>(Reconnaissance_Forme(polygone, false));
    // Sides V, H, V, H: the corners (x of run 0, y of run 1) and (x of run 2, y of run 3),
    // ordered by Min_Max. A run reaches two points past its corner (a spread of 18.7 across
    // x is still below 20), so its mean is pulled in: 30 / 23 for the first side of 21 points.
    EXPECT_EQ(Sommets(*rect),
        (std::vector<QPointF> { { runs[0].valeur, runs[3].valeur }, { runs[2].valeur, runs[1].valeur } }));
    EXPECT_EQ(runs[0].fin, 22);
    EXPECT_NEAR(runs[0].valeur, 30.0 / 23, 1e-12);
    EXPECT_NEAR(runs[1].valeur, 200 - 30.0 / 21, 1e-12);
    EXPECT_EQ(rect->angle, 0.0);

    // Starting with a horizontal side: H, V, H, V.
    const auto horizontal = Polygone(Trace({ { 0, 0 }, { 200, 0 }, { 200, 200 }, { 0, 200 }, { 0, 0 } }, 10));
    EXPECT_TRUE(vk::isa<Objet_Rect>(Reconnaissance_Forme(horizontal, false)));

    // Points 2 apart: the runs grow past the corners and turn inclined.
    const auto dense = Polygone(Trace(corners, 2));
    EXPECT_TRUE(
        Classes(Geometrie::Segments_Droits(dense->LPointsX, dense->LPointsY)).contains(QLatin1Char('I')));
    EXPECT_EQ(Reconnaissance_Forme(dense, false), dense);

    // Four axis-parallel runs whose ends lie more than 20 apart: straightened, not a rectangle.
    const auto ouvert = Polygone(Trace({ { 0, 0 }, { 0, 200 }, { 200, 200 }, { 200, 40 }, { 60, 40 } }, 10));
    EXPECT_EQ(
        Classes(Geometrie::Segments_Droits(ouvert->LPointsX, ouvert->LPointsY)), QStringLiteral("VHVH"));
    EXPECT_EQ(Reconnaissance_Forme(ouvert, false), ouvert);
    EXPECT_EQ(ouvert->LPointsX.Count(), 5);
}

TEST_F(Reconnaissance, TriangleStrokeClosesAtItsCorner)
{
    const auto polygone = Polygone(Trace({ { 0, 0 }, { 200, 0 }, { 100, 200 }, { 0, 0 } }, 10));
    EXPECT_EQ(
        Classes(Geometrie::Segments_Droits(polygone->LPointsX, polygone->LPointsY)), QStringLiteral("HII"));
    const double minX = polygone->Min_x;
    const double maxY = polygone->Max_y;
    ASSERT_EQ(Reconnaissance_Forme(polygone, false), polygone);
    const auto sommets = Sommets(*polygone);
    ASSERT_EQ(sommets.size(), 4u);
    EXPECT_EQ(sommets.front(), sommets.back());
    const std::vector<QPointF> attendus { { 0, 0 }, { 200, 0 }, { 100, 200 }, { 0, 0 } };
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(sommets[k].x(), attendus[k].x(), 12);
        EXPECT_NEAR(sommets[k].y(), attendus[k].y(), 12);
    }
    // The bounding box is left for the caller to recompute.
    EXPECT_EQ(polygone->Min_x, minX);
    EXPECT_EQ(polygone->Max_y, maxY);
}

TEST_F(Reconnaissance, StraightensOpenStrokes)
{
    // A straight stroke: its two ends moved onto the run's line.
    const auto droit = Polygone(Trace({ { 0, 0 }, { 300, 100 } }, 10));
    EXPECT_EQ(Classes(Geometrie::Segments_Droits(droit->LPointsX, droit->LPointsY)), QStringLiteral("I"));
    Reconnaissance_Forme(droit, false);
    ASSERT_EQ(droit->LPointsX.Count(), 2);
    EXPECT_NEAR(droit->LPointsX(0), 0, 1e-9);
    EXPECT_NEAR(droit->LPointsY(0), 0, 1e-9);
    EXPECT_NEAR(droit->LPointsX(1), 300, 1e-9);
    EXPECT_NEAR(droit->LPointsY(1), 100, 1e-9);

    // An L: start, corner, end; two runs never close.
    const auto l = Polygone(Trace({ { 0, 0 }, { 0, 200 }, { 150, 200 } }, 10));
    const auto runsL = Geometrie::Segments_Droits(l->LPointsX, l->LPointsY);
    ASSERT_EQ(Classes(runsL), QStringLiteral("VH"));
    Reconnaissance_Forme(l, false);
    EXPECT_EQ(Sommets(*l),
        (std::vector<QPointF> {
            { runsL[0].valeur, 0 }, { runsL[0].valeur, runsL[1].valeur }, { 150, runsL[1].valeur } }));

    // Down, a step 40 sideways over 12 units of height, down again: two vertical runs with no
    // corner between them.
    const auto marche = Polygone(Trace({ { 0, 0 }, { 0, 200 }, { 40, 212 }, { 40, 400 } }, 10));
    const auto runsMarche = Geometrie::Segments_Droits(marche->LPointsX, marche->LPointsY);
    ASSERT_EQ(Classes(runsMarche), QStringLiteral("VV"));
    Reconnaissance_Forme(marche, false);
    EXPECT_EQ(Sommets(*marche),
        (std::vector<QPointF> { { runsMarche[0].valeur, 0 }, { runsMarche[1].valeur, 400 } }));

    // First and last runs both horizontal: no closing.
    const auto u = Polygone(Trace({ { 0, 0 }, { 200, 0 }, { 200, 200 }, { 10, 200 } }, 10));
    ASSERT_EQ(Classes(Geometrie::Segments_Droits(u->LPointsX, u->LPointsY)), QStringLiteral("HVH"));
    Reconnaissance_Forme(u, false);
    EXPECT_EQ(u->LPointsX.Count(), 4);
    EXPECT_NE(Sommets(*u).front(), Sommets(*u).back());
}

} // namespace
