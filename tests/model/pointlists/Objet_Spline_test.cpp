// The spline object: its kind, the curve through the defining points (sampling, closure,
// thinning) and the reshaping of a four-point spline.

#include "model/pointlists/Objet_Spline_TestSupport.h"

#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin_Clone.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using modeltest::valeurs;
using splinetest::carre;
using splinetest::spline;
using splinetest::tableau;

class SplineObject : public modeltest::ObjetTest { };

// The parameter of the last sample of a span, accumulated as the sampling does.
double Dernier_Pas()
{
    double t = 0.0;
    for (int k = 0; k < 39; ++k)
        t += 0.025;
    return t;
}

TEST_F(SplineObject, KindAndName)
{
    Objet_Spline s;
    EXPECT_EQ(s.Return_type(), 9);
    EXPECT_EQ(s.Return_Name(), Translation::dc_Spline());
    EXPECT_EQ(s.Return_Name(), QStringLiteral("Spline"));
}

// M(i-1) + 4 M(i) + M(i+1) = 6 (second difference), M at both ends 0.
TEST_F(SplineObject, SecondDerivativesOfTheNaturalSpline)
{
    EXPECT_TRUE(valeurs(Derivees_Secondes_Spline(tableau({}))).empty());
    EXPECT_EQ(valeurs(Derivees_Secondes_Spline(tableau({ 5 }))), (std::vector<double> { 0 }));
    EXPECT_EQ(valeurs(Derivees_Secondes_Spline(tableau({ 5, 7 }))), (std::vector<double> { 0, 0 }));
    EXPECT_EQ(valeurs(Derivees_Secondes_Spline(tableau({ 0, 1, 0 }))), (std::vector<double> { 0, -3, 0 }));
    const vk::Array<double> m = Derivees_Secondes_Spline(tableau({ 0, 0, 6, 0 }));
    ASSERT_EQ(m.Count(), 4);
    EXPECT_EQ(m(0), 0.0);
    EXPECT_DOUBLE_EQ(m(1), 14.4);
    EXPECT_DOUBLE_EQ(m(2), -21.6);
    EXPECT_EQ(m(3), 0.0);
}

TEST_F(SplineObject, SamplingPassesThroughEveryDefiningPoint)
{
    const vk::Array<double> px = tableau({ 0, 10, 25, 30 });
    const vk::Array<double> py = tableau({ 0, 8, -4, 2 });
    vk::Array<double> x;
    vk::Array<double> y;
    Echantillonne_Spline(px, py, x, y);
    ASSERT_EQ(x.Count(), 121);
    ASSERT_EQ(y.Count(), 121);
    for (int64_t i = 0; i <= 3; ++i) {
        EXPECT_EQ(x(40 * i), px(i)) << i;
        EXPECT_EQ(y(40 * i), py(i)) << i;
    }
    // Midway through the first span: the chord's middle plus the cubic term of M1 alone.
    const vk::Array<double> my = Derivees_Secondes_Spline(py);
    EXPECT_DOUBLE_EQ(y(20), 0.5 * 8 + ((0.125 - 0.5) * my(1)) / 6.0);
}

TEST_F(SplineObject, CurvesOfOneTwoAndThreeCollinearPoints)
{
    auto one = spline({ { 3.5, -2 } });
    EXPECT_EQ(valeurs(one->LocalPointsX), (std::vector<double> { 3.5 }));
    EXPECT_EQ(valeurs(one->LocalPointsY), (std::vector<double> { -2 }));

    vk::Array<double> x;
    vk::Array<double> y;
    Echantillonne_Spline(tableau({ 0, 100 }), tableau({ 0, 0 }), x, y);
    EXPECT_EQ(x.Count(), 41);
    for (int64_t i = 0; i <= 40; ++i)
        EXPECT_EQ(y(i), 0.0);

    // Thinning keeps the first point, the last sample and the last point.
    auto two = spline({ { 0, 0 }, { 100, 0 } });
    EXPECT_EQ(valeurs(two->LocalPointsX), (std::vector<double> { 0, 100 * Dernier_Pas(), 100 }));
    EXPECT_NEAR(two->LocalPointsX(1), 97.5, 1e-12);
    EXPECT_EQ(valeurs(two->LocalPointsY), (std::vector<double> { 0, 0, 0 }));

    // The middle defining point goes with the samples.
    auto three = spline({ { 0, 0 }, { 10, 0 }, { 20, 0 } });
    ASSERT_EQ(three->LocalPointsX.Count(), 3);
    EXPECT_EQ(three->LocalPointsX(0), 0.0);
    EXPECT_NEAR(three->LocalPointsX(1), 19.75, 1e-12);
    EXPECT_EQ(three->LocalPointsX(2), 20.0);
    EXPECT_TRUE(tags.isEmpty());
}

// The direction in which the curve leaves its first point and the one in which it arrives there.
double Ecart_Tangentes(const vk::Array<double>& x, const vk::Array<double>& y)
{
    const int64_t n = x.LastIndex();
    const double a1 = Geometrie::Angle2Pt(x(0), y(0), x(1), y(1));
    const double a2 = Geometrie::Angle2Pt(x(n - 1), y(n - 1), x(n), y(n));
    return std::fabs(std::remainder(a1 - a2, 2 * M_PI));
}

// Closed only with five entries or more and an exact repeat of the first point.
TEST_F(SplineObject, ClosureNeedsFiveEntriesAndAnExactRepeat)
{
    vk::Array<double> x;
    vk::Array<double> y;
    Echantillonne_Spline(tableau({ 0, 10, 10, 0, 0 }), tableau({ 0, 0, 10, 10, 0 }), x, y);
    ASSERT_EQ(x.Count(), 161);
    const double cx[] = { 0, 10, 10, 0, 0 };
    const double cy[] = { 0, 0, 10, 10, 0 };
    for (int64_t i = 0; i <= 4; ++i) {
        EXPECT_EQ(x(40 * i), cx[i]);
        EXPECT_EQ(y(40 * i), cy[i]);
    }
    EXPECT_LT(Ecart_Tangentes(x, y), 0.05) << "a closed curve is smooth where it joins";
    // By symmetry, the closed square's first sample leaves the corner outwards (below y = 0).
    EXPECT_LT(y(1), 0.0);

    struct Cas {
        const char* nom;
        vk::Array<double> px;
        vk::Array<double> py;
    };
    const Cas open[] = {
        { "triangle of four entries", tableau({ 0, 10, 5, 0 }), tableau({ 0, 0, 8, 0 }) },
        { "last point off in y", tableau({ 0, 10, 10, 0, 0 }), tableau({ 0, 0, 10, 10, 1e-9 }) },
    };
    for (const Cas& c : open) {
        SCOPED_TRACE(c.nom);
        Echantillonne_Spline(c.px, c.py, x, y);
        EXPECT_EQ(x.Count(), 40 * c.px.LastIndex() + 1);
        EXPECT_GT(Ecart_Tangentes(x, y), 0.5) << "an open curve has a corner there";
    }

    auto square = spline(carre());
    const int64_t n = square->LocalPointsX.LastIndex();
    EXPECT_EQ(square->LocalPointsX(0), 0.0);
    EXPECT_EQ(square->LocalPointsY(0), 0.0);
    EXPECT_EQ(square->LocalPointsX(n), 0.0);
    EXPECT_EQ(square->LocalPointsY(n), 0.0);
}

// A point goes when it lies within 0.015 of the segment between its neighbours, its successor
// then being tested against the point before it; the point before the last is never tested.
TEST_F(SplineObject, ThinningToleranceAndThePointBeforeTheLast)
{
    struct Cas {
        std::vector<double> y;
        std::vector<double> kept;
    };
    const Cas cases[] = {
        { { 0, 0, 0, 0 }, { 0, 2, 3 } },
        { { 0, 0.014, 0, 0.03, 0, 0 }, { 0, 2, 3, 4, 5 } },
        { { 0, 0.016, 0, 0 }, { 0, 1, 2, 3 } },
    };
    for (const Cas& c : cases) {
        vk::Array<double> x;
        vk::Array<double> y(c.y.begin(), c.y.end());
        for (size_t i = 0; i < c.y.size(); ++i)
            x.Append(static_cast<double>(i));
        Allege_Spline(x, y);
        EXPECT_EQ(valeurs(x), c.kept);
        EXPECT_EQ(y.Count(), x.Count());
    }
}

TEST_F(SplineObject, EqualConsecutivePointsGiveAFiniteCurve)
{
    auto s = spline({ { 0, 0 }, { 5, 5 }, { 5, 5 }, { 10, 0 } });
    for (int64_t i = 0; i <= s->LocalPointsX.LastIndex(); ++i) {
        EXPECT_TRUE(std::isfinite(s->LocalPointsX(i)));
        EXPECT_TRUE(std::isfinite(s->LocalPointsY(i)));
    }
    EXPECT_TRUE(tags.isEmpty());
}

// The defining points stay; the curve of an empty spline stays as it was.
TEST_F(SplineObject, CalculSplineChangesOnlyTheCurve)
{
    auto s = spline({ { 0, 0 }, { 10, 5 }, { 20, 0 } });
    s->Min_x = -7;
    s->CalculSpline();
    EXPECT_EQ(valeurs(s->LPointsX), (std::vector<double> { 0, 10, 20 }));
    EXPECT_EQ(s->Min_x, -7);

    const std::vector<double> before = valeurs(s->LocalPointsX);
    s->LPointsX.RemoveAll();
    s->LPointsY.RemoveAll();
    s->CalculSpline();
    EXPECT_EQ(tags, QStringList { "Objet_Spline:CalculSpline" });
    EXPECT_EQ(valeurs(s->LocalPointsX), before);
}

TEST_F(SplineObject, ACopyTakesTheDefiningPointsButNotTheCurve)
{
    auto s = spline({ { 0, 0 }, { 10, 5 }, { 20, 0 } });
    const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(s);
    ASSERT_TRUE(vk::isa<Objet_Spline>(copy));
    auto c = vk::cast<Objet_Spline>(copy);
    EXPECT_EQ(valeurs(c->LPointsX), valeurs(s->LPointsX));
    EXPECT_EQ(valeurs(c->LPointsY), valeurs(s->LPointsY));
    s->LPointsX(1) = 99;
    EXPECT_EQ(c->LPointsX(1), 10) << "the copy has points of its own";
}

// ---- Reshaping a four-point spline

vk::Ref<Objet_Spline> quatrePoints()
{
    auto s = spline({ { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 } });
    s->isModif = true;
    s->SetHandle(3, 3);
    return s;
}

TEST_F(SplineObject, ModifieAttacheAlongAnAxisPutsTheInnerPointsOnTheChord)
{
    auto s = quatrePoints();
    s->ModifieAttache(100, 0);
    ASSERT_EQ(s->LPointsX.Count(), 4);
    EXPECT_DOUBLE_EQ(s->LPointsX(1), 100 / 3.45);
    EXPECT_NEAR(s->LPointsY(1), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(s->LPointsX(2), 100 - 100 / 3.45);
    EXPECT_NEAR(s->LPointsY(2), 0.0, 1e-12);
    EXPECT_EQ(s->LPointsX(3), 100);
    EXPECT_EQ(s->LPointsY(3), 0);
    EXPECT_EQ(s->Max_x, 100) << "the curve is recomputed";
}

TEST_F(SplineObject, ModifieAttacheAt45DegreesBulgesBothWays)
{
    auto s = quatrePoints();
    s->ModifieAttache(100, 100);
    const double L = std::sqrt(2.0) * 100;
    // Signed distances from the chord y = x.
    const double d1 = (s->LPointsY(1) - s->LPointsX(1)) / std::sqrt(2.0);
    const double d2 = (s->LPointsY(2) - s->LPointsX(2)) / std::sqrt(2.0);
    EXPECT_NEAR(std::fabs(d1), L / 8.235, 1e-6);
    EXPECT_NEAR(d2, -d1, 1e-9);
    // Along the chord, still at 1 / 3.45 and 1 - 1 / 3.45 of it.
    EXPECT_NEAR((s->LPointsX(1) + s->LPointsY(1)) / 2, 100 / 3.45, 1e-9);
    EXPECT_NEAR((s->LPointsX(2) + s->LPointsY(2)) / 2, 100 - 100 / 3.45, 1e-9);
}

TEST_F(SplineObject, ModifieAttacheLeavesOtherSplinesAndLockedOnesAlone)
{
    for (int64_t count : { 3, 5 }) {
        std::vector<QPointF> points;
        for (int64_t i = 0; i < count; ++i)
            points.emplace_back(i, i * i);
        auto s = spline(points);
        s->SetHandle(count - 1, count - 1);
        const std::vector<double> xs = valeurs(s->LPointsX);
        s->ModifieAttache(50, 7);
        EXPECT_EQ(valeurs(s->LPointsX), xs) << count;
    }
    auto locked = quatrePoints();
    locked->isLocked = true;
    const double maxX = locked->Max_x;
    locked->ModifieAttache(100, 100);
    EXPECT_EQ(valeurs(locked->LPointsX), (std::vector<double> { 0, 1, 2, 3 }));
    EXPECT_EQ(valeurs(locked->LPointsY), (std::vector<double> { 0, 1, 2, 3 }));
    EXPECT_EQ(locked->Max_x, maxX);
    EXPECT_EQ(ui->beepCount(), 1);
}

} // namespace
