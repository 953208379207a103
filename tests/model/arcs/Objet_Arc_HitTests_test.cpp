// Picking an arc, grabbing its handles and snapping to its centre and ends.

#include "model/arcs/Objet_Arc_TestSupport.h"

#include "geometry/core/Geometrie_State.h"
#include "model/textures/Objet_Texture.h"
#include "TestSupport.h"

#include <cmath>

namespace {

using arctest::arc;

using vktest::Degre;

class ArcHitTests : public arctest::ArcTest {
protected:
    // The point of the circle of radius 10 about (50, 50) in direction `degrees`, at `scale`
    // times the radius.
    static QPointF sur_cercle(double degrees, double scale = 1)
    {
        return QPointF(
            50 + 10 * scale * std::cos(degrees * Degre), 50 + 10 * scale * std::sin(degrees * Degre));
    }
    void curseur(double x, double y)
    {
        Geometrie::X_Curseur = x;
        Geometrie::Y_Curseur = y;
    }
};

TEST_F(ArcHitTests, ClicOnTouchesTheCurveUpToAnAngularMarginBeyondItsEnds)
{
    auto a = arc(50, 50, 10, 10, 0, 90);
    struct Case {
        double degrees;
        bool touches;
    };
    // 0.02 rad is 1.146 degrees.
    const Case cases[] = { { 45, true }, { 0, true }, { 90, true }, { -1.1, true }, { 91.1, true },
        { -1.2, false }, { 91.2, false }, { 180, false } };
    for (const Case& c : cases) {
        const QPointF p = sur_cercle(c.degrees);
        EXPECT_EQ(a->Clic_On(p.x(), p.y(), 0.5), c.touches) << c.degrees;
    }
    // Within the band of the tolerance, not beyond it.
    EXPECT_TRUE(a->Clic_On(sur_cercle(45, 1.04).x(), sur_cercle(45, 1.04).y(), 0.5));
    EXPECT_FALSE(a->Clic_On(sur_cercle(45, 1.1).x(), sur_cercle(45, 1.1).y(), 0.5));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(ArcHitTests, TheSectorTouchesOnlyAFilledOrPatternedArc)
{
    auto a = arc(50, 50, 10, 10, 0, 90);
    const QPointF inside = sur_cercle(45, 0.5);
    const QPointF outsideRange = sur_cercle(200, 0.5);
    EXPECT_FALSE(a->Clic_On(inside.x(), inside.y(), 0.5));

    a->isRempli = true;
    a->Min_Max();
    EXPECT_TRUE(a->Clic_On(inside.x(), inside.y(), 0.5));
    EXPECT_FALSE(a->Clic_On(outsideRange.x(), outsideRange.y(), 0.5));

    a->isRempli = false;
    a->Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();
    EXPECT_TRUE(a->Clic_On(inside.x(), inside.y(), 0.5));
}

TEST_F(ArcHitTests, TheCentreBoxTouchesWhateverTheAnglesAndARadiusOfZeroOnlyThere)
{
    auto a = arc(50, 50, 10, 10, 0, 90);
    EXPECT_TRUE(a->Clic_On(50.4, 49.6, 0.5));
    EXPECT_FALSE(a->Clic_On(50.5, 50, 0.5));

    // A point arc: its bounds reach as far as the centre box, but the band and the surface
    // yield no finite value there.
    auto point = arc(50, 50, 0, 0, 0, 90);
    point->isRempli = true;
    EXPECT_TRUE(point->Clic_On(50.2, 50.2, 0.5));
    EXPECT_FALSE(point->Clic_On(50.5, 50, 0.5));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(ArcHitTests, ClicOnPoigneesGrabsStartEndOrMiddle)
{
    auto a = arc(50, 50, 10, 10, 0, 90);
    struct Case {
        QPointF at;
        bool grabs;
        int64_t handle;
    };
    const Case cases[] = {
        { sur_cercle(0), true, 1 },
        { sur_cercle(90), true, 2 },
        { sur_cercle(45), true, 3 },
        { sur_cercle(0) + QPointF(0.5, -0.5), true, 1 }, // the box includes its bounds
        { sur_cercle(0) + QPointF(0.51, 0), false, -1 },
        { sur_cercle(60), false, -1 },
    };
    for (const Case& c : cases) {
        a->isModif = true;
        a->SetHandle(7, 7);
        EXPECT_EQ(a->Clic_On_Poignees(c.at.x(), c.at.y(), 0.5), c.grabs) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(a->isModif, c.grabs);
        EXPECT_EQ(a->HandleX(), c.handle);
        EXPECT_EQ(a->HandleY(), -1);
    }

    // On a whole circle the start and end coincide: the start is grabbed.
    auto circle = arc(50, 50, 10, 10, 0, 360);
    EXPECT_TRUE(circle->Clic_On_Poignees(60, 50, 0.5));
    EXPECT_EQ(circle->HandleX(), 1);
}

TEST_F(ArcHitTests, TheMiddleHandleOfAnEllipseLiesAtTheMeanEccentricAngle)
{
    // Directions 0 and 90 are eccentric angles 0 and π/2 of any ellipse.
    auto a = arc(0, 0, 20, 10, 0, 90);
    const double m = 0.7853981633974483;
    EXPECT_TRUE(a->Clic_On_Poignees(20 * std::cos(m), 10 * std::sin(m), 0.01));
    EXPECT_EQ(a->HandleX(), 3);
}

TEST_F(ArcHitTests, SnapsToTheCentreAndTheEnds)
{
    auto a = arc(50, 50, 10, 10, 0, 90);
    curseur(53, 54);
    EXPECT_FALSE(a->Center_Near(24.9));
    EXPECT_EQ(Geometrie::X_Curseur, 53);
    EXPECT_TRUE(a->Center_Near(25)); // exactly at the limit
    EXPECT_EQ(Geometrie::X_Curseur, 50);
    EXPECT_EQ(Geometrie::Y_Curseur, 50);

    // Both ends within the limit: the start wins although the end is nearer.
    auto small = arc(0, 0, 1, 1, 0, 90);
    curseur(0.2, 0.9);
    EXPECT_TRUE(small->Extremite_Near(4));
    EXPECT_EQ(Geometrie::X_Curseur, 1);
    EXPECT_EQ(Geometrie::Y_Curseur, 0);

    // While the start is grabbed only the end is offered, and the reverse.
    curseur(1, 0);
    small->isModif = true;
    small->SetHandleX(1);
    EXPECT_TRUE(small->Extremite_Near(4));
    EXPECT_NEAR(Geometrie::X_Curseur, 0, 1e-15);
    EXPECT_EQ(Geometrie::Y_Curseur, 1);
    small->SetHandleX(2);
    curseur(0.2, 0.9);
    EXPECT_TRUE(small->Extremite_Near(4));
    EXPECT_EQ(Geometrie::X_Curseur, 1);
    // While the middle is dragged both ends are offered; far away none is.
    small->SetHandleX(3);
    curseur(30, 30);
    EXPECT_FALSE(small->Extremite_Near(4));
    EXPECT_EQ(Geometrie::X_Curseur, 30);
    EXPECT_TRUE(tags.isEmpty());
}

} // namespace
