// The rectangle: hit test, snap points, measures, name; and what the three box shapes share
// (their snap offers, names and edit-palette titles).

#include "model/boxes/Objet_Rect.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/ModelWindowTestSupport.h"
#include "model/boxes/Objet_Boites_TestSupport.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/layers/Layer.h"
#include "palettes/edit/Edit_Palette.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using vktest::boite;
using boitestest::curseur;

class RectTest : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        curseur(-1000.0, -1000.0);
    }
};

// ---- Hit test

TEST_F(RectTest, UnturnedUnfilledRectangleIsHitNearItsSidesAndItsCentreOnly)
{
    auto r = boite<Objet_Rect>(0, 0, 100, 50);
    const struct {
        double x, y;
        bool hit;
    } cases[] = {
        { 2, 25, true }, // 2 inside the left side
        { -2, 25, true }, // 2 outside it
        { 3, 25, false }, // exactly the tolerance inside: strict
        { 50, 48, true }, // near the bottom side
        { 55, 25, false }, // 10 inside every side, 5 from the centre
        { 52, 27, true }, // 2 from the centre in x and y
        { 53, 25, false }, // the centre square is strict too
        { -3.5, 25, false }, // outside the bounding box grown by the tolerance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(r->Clic_On(c.x, c.y, 3.0), c.hit);
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(RectTest, FilledOrTexturedRectangleIsHitAnywhereInItsGrownBounds)
{
    auto filled = boite<Objet_Rect>(0, 0, 100, 50);
    filled->isRempli = true;
    auto textured = boite<Objet_Rect>(0, 0, 100, 50);
    textured->Rares_Ecrits().mObj_Texture = modeltest::zoneTexture({ 0, 10 }, { 0, 10 });
    for (const auto& r : { filled, textured }) {
        EXPECT_TRUE(r->Clic_On(55, 25, 3.0));
        EXPECT_TRUE(r->Clic_On(-3, -3, 3.0)); // bounds included
        EXPECT_FALSE(r->Clic_On(-3.1, 25, 3.0));
    }
}

TEST_F(RectTest, TurnedRectangleIsHitNearItsTurnedOutline)
{
    // 100 x 50 about (50, 25), turned by 30 degrees.
    auto r = boite<Objet_Rect>(0, 0, 100, 50, 30);
    const QPointF c0 = r->Sommet(0);
    const QPointF c1 = r->Sommet(1);
    const QPointF onEdge = (c0 + c1) / 2.0;
    EXPECT_TRUE(r->Clic_On(onEdge.x(), onEdge.y(), 3.0));
    // Inside the bounding box, outside the turned outline, far from every edge and the centre.
    EXPECT_FALSE(r->Clic_On(r->Min_x + 4.0, r->Min_y + 4.0, 3.0));
    // Inside the outline, away from the edges and the centre: only a filled one is hit.
    EXPECT_FALSE(r->Clic_On(65, 25, 3.0));
    r->isRempli = true;
    EXPECT_TRUE(r->Clic_On(65, 25, 3.0));
}

// The centre of a turned outline is tested against the point clicked, not the snap position:
// a click at the centre in a scrolled view, where the two differ, still hits.
TEST_F(RectTest, TurnedRectangleCentreIsTestedAtThePointClicked)
{
    auto r = boite<Objet_Rect>(0, 0, 100, 50, 30);
    curseur(500.0, 500.0);
    EXPECT_TRUE(r->Clic_On(51, 26, 3.0));
    curseur(50.0, 25.0);
    EXPECT_FALSE(r->Clic_On(65, 25, 3.0));
}

// ---- Snap points

struct Offre {
    const char* name;
    std::optional<QPointF> extremite, centre, milieu;
};

// Each snap operation asked with the cursor on a point of the shape and a small reach: what it
// moves the cursor to, or nothing.
Offre offres(Objet_Dessin& shape, QPointF at)
{
    const auto essai = [&](bool (Objet_Dessin::*snap)(double)) -> std::optional<QPointF> {
        curseur(at.x() + 0.1, at.y() - 0.1);
        if (!(shape.*snap)(0.05))
            return std::nullopt;
        return boitestest::curseur();
    };
    return { "", essai(&Objet_Dessin::Extremite_Near), essai(&Objet_Dessin::Center_Near),
        essai(&Objet_Dessin::Middle_Near) };
}

TEST_F(RectTest, EachShapeOffersItsOwnSnapPoints)
{
    auto rect = boite<Objet_Rect>(0, 0, 10, 4);
    auto oval = boite<Objet_Oval>(0, 0, 10, 4);
    auto rrect = boite<Objet_RRect>(0, 0, 10, 4);
    rrect->Diam1 = 4;
    rrect->Diam2 = 2;
    rrect->Min_Max();
    const QPointF corner(10, 0), sideMiddle(10, 2), centre(5, 2), arcCentre(2, 1);

    EXPECT_EQ(offres(*rect, corner).extremite, corner);
    EXPECT_EQ(offres(*rect, sideMiddle).milieu, sideMiddle);
    EXPECT_EQ(offres(*rect, centre).centre, centre);

    // An oval offers the ends of its axes (the middles of its box sides) as extremities, no
    // corner and no middle.
    EXPECT_EQ(offres(*oval, sideMiddle).extremite, sideMiddle);
    EXPECT_FALSE(offres(*oval, corner).extremite);
    EXPECT_FALSE(offres(*oval, sideMiddle).milieu);
    EXPECT_EQ(offres(*oval, centre).centre, centre);

    // A rounded rectangle adds its corner-arc centres, and the first of them (the corner handle)
    // as an extremity.
    EXPECT_EQ(offres(*rrect, corner).extremite, corner);
    EXPECT_EQ(offres(*rrect, arcCentre).extremite, arcCentre);
    EXPECT_EQ(offres(*rrect, QPointF(8, 3)).centre, QPointF(8, 3));
    EXPECT_EQ(offres(*rrect, sideMiddle).milieu, sideMiddle);
    EXPECT_TRUE(tags.isEmpty());
}

// The first point in reach wins, in side order, not the nearest; a point exactly at the reach
// snaps; a miss leaves the cursor where it was.
TEST_F(RectTest, SideMiddleSnapTakesTheFirstInReach)
{
    auto r = boite<Objet_Rect>(0, 0, 10, 4); // middles (5, 0), (10, 2), (5, 4), (0, 2)
    curseur(5, 2.1); // top middle 2.1 away, bottom 1.9
    EXPECT_TRUE(r->Middle_Near(2.1 * 2.1 + 1e-9));
    EXPECT_EQ(boitestest::curseur(), QPointF(5, 0));

    curseur(5, 2);
    EXPECT_TRUE(r->Middle_Near(4.0));
    EXPECT_EQ(boitestest::curseur(), QPointF(5, 0));

    curseur(5, 2);
    EXPECT_FALSE(r->Middle_Near(3.99));
    EXPECT_EQ(boitestest::curseur(), QPointF(5, 2));
}

// ---- Measures

TEST_F(RectTest, PerimeterAndAreaOfTheBox)
{
    const struct {
        double w, h, angle, s, perimetre, surface;
    } cases[] = {
        { 10, 4, 0, 1, 28, 40 },
        { 10, 4, 0, 2, 56, 160 },
        { 10, 4, 30, 1, 28, 40 },
        { 0, 5, 0, 3, 30, 0 },
    };
    for (const auto& c : cases) {
        auto r = boite<Objet_Rect>(3, 7, 3 + c.w, 7 + c.h, c.angle);
        EXPECT_DOUBLE_EQ(r->Perimetre_Objet(c.s), c.perimetre);
        EXPECT_DOUBLE_EQ(r->Surface_Objet(c.s), c.surface);
    }
}

// ---- Names and the edit palette

class BoitesPalette : public RectTest {
protected:
    void SetUp() override
    {
        RectTest::SetUp();
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        Module1::Dessin_Courant = vktest::newDrawing();
    }
    void TearDown() override
    {
        Module1::Palette_Edit = nullptr;
        Module1::Dessin_Courant = nullptr;
        RectTest::TearDown();
    }
};

TEST_F(BoitesPalette, EachKindNamesItselfAndTitlesTheEditPalette)
{
    const std::vector<std::tuple<vk::Ref<Objet_4Poignees>, int64_t, const char*>> kinds = {
        { boite<Objet_Rect>(0, 0, 10, 4), 2, "Rectangle" },
        { boite<Objet_Oval>(0, 0, 10, 4), 3, "Oval" },
        { boite<Objet_RRect>(0, 0, 10, 4), 4, "Round rect" },
    };
    for (const auto& [shape, code, name] : kinds) {
        shape->Ech_Obj = 2.5;
        EXPECT_EQ(shape->Return_type(), code);
        EXPECT_EQ(shape->Return_Name(), QString::fromUtf8(name));
        EXPECT_EQ(shape->Affiche_Donnees(-1, 2, 2, 0, 0, false), 2.5);
        EXPECT_EQ(Module1::Palette_Edit->Label15.Text, QString::fromUtf8(name));
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BoitesPalette, RoundedRectangleShowsItsTwoCornerRadii)
{
    auto r = boite<Objet_RRect>(0, 0, 100, 60);
    r->Diam1 = 40;
    r->Diam2 = 15;
    r->Affiche_Donnees(-1, 2, 2, 0, 0, false);
    EXPECT_EQ(Module1::Palette_Edit->Label14.Text, QStringLiteral("20.00"));
    EXPECT_EQ(Module1::Palette_Edit->Label21.Text, QStringLiteral("7.50"));
    // The angle goes to its own row.
    EXPECT_EQ(Module1::Palette_Edit->Label17.Text, QStringLiteral("0.00"));
}

TEST_F(BoitesPalette, DisplayWithoutAnEditPaletteFailsToTheCaller)
{
    Module1::Palette_Edit = nullptr;
    EXPECT_THROW(
        boite<Objet_Rect>(0, 0, 10, 4)->Affiche_Donnees(-1, 2, 2, 0, 0, false), vk::NilObjectException);
}

} // namespace
