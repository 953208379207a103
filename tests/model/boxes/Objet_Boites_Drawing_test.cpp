// The box shapes on screen, checked on the pixels of rendered pictures: the turned outline, the
// pen, fill and dash, the handles, the outline polygon of the oval and the rounded rectangle,
// the hatch cut to the shape and kept between drawings, and the colour of a layer.

#include "model/boxes/Objet_Boites_Drawing_TestSupport.h"

#include "TestSupport.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"
#include "platform/graphics/Graphics.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using boxtest::oval;
using boxtest::rect;
using boxtest::rrect;

using vktest::Pi;
const QColor Bleu(0, 0, 255);
const QColor Rouge(255, 0, 0);
const QColor Vert(0, 255, 0);

// Horizontal hatch lines `spacing` apart, drawn `width` wide.
void hachure(Objet_Dessin& shape, double spacing, double width = 1.0, double angle = 0.0)
{
    shape.Affecte_Hatch(angle, spacing, 0, 0, 0, 0, width);
}

class BoxShapeDrawing : public boxtest::BoxTest {
protected:
    // Renders on a white 240 x 240 picture without anti-aliasing, so that pixels are exact.
    void rendu(const std::function<void(vk::Graphics&)>& draw)
    {
        image.fill(Qt::white);
        vk::Graphics g(&image);
        g.SetAntiAliased(false);
        draw(g);
        g.Close();
    }
    void dessine(Objet_Dessin& shape, int64_t dx = 0, int64_t dy = 0, double zoom = 1.0)
    {
        rendu([&](vk::Graphics& g) { shape.Dessine(g, dx, dy, zoom, false); });
    }

    QColor at(double x, double y) const { return image.pixelColor(static_cast<int>(x), static_cast<int>(y)); }
    bool blanc(double x, double y) const { return at(x, y) == QColor(Qt::white); }
    bool est(double x, double y, const QColor& c) const { return at(x, y) == c; }
    // Pixels of the colour in the square [x0, x1] x [y0, y1].
    int compte(int x0, int y0, int x1, int y1, const QColor& c) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += at(x, y) == c ? 1 : 0;
        return n;
    }
    // Pixels that are neither white nor of the colour.
    int autres(const QColor& c) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) != c && image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        return n;
    }

    QImage image { 240, 240, QImage::Format_ARGB32 };
};

// Every kind on the box 70..170 (centre (120, 120)), blue, 3 wide.
template <class Box> vk::Ref<Box> bleue(vk::Ref<Box> box)
{
    box->CLine = 5;
    box->Ep_Trait = 3;
    return box;
}

TEST_F(BoxShapeDrawing, ARectangleIsStrokedAlongItsTurnedCorners)
{
    auto r = bleue(rect(70, 70, 170, 170));
    dessine(*r);
    EXPECT_TRUE(est(120, 70, Bleu));
    EXPECT_TRUE(est(170, 120, Bleu));
    EXPECT_TRUE(est(70, 170, Bleu));
    EXPECT_TRUE(blanc(120, 120));

    // Turned by 45 degrees: a diamond of half diagonal 70.7 about the same centre.
    r->angle = 45;
    r->Min_Max();
    dessine(*r);
    const double h = 100 / std::sqrt(2.0);
    EXPECT_TRUE(est(120 + h / 2, 120 - h / 2, Bleu)); // middle of the first turned side
    EXPECT_TRUE(est(120, 120 - h + 2, Bleu)); // near the top corner
    EXPECT_TRUE(blanc(120, 71)); // the unturned sides are gone
    EXPECT_TRUE(blanc(169, 120));
    EXPECT_TRUE(blanc(120, 120));

    // The view: offsets in drawing units, then the zoom.
    r->angle = 0;
    r->Min_Max();
    dessine(*r, -20, 10, 0.5);
    EXPECT_TRUE(est((120 - 20) * 0.5, (70 + 10) * 0.5, Bleu));
    EXPECT_TRUE(est((170 - 20) * 0.5, (120 + 10) * 0.5, Bleu));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// Drawn smooth, as the drawing window draws, a one-pixel outline at whole coordinates is one
// black row or column on each side, not two grey ones.
TEST_F(BoxShapeDrawing, AOnePixelOutlineAtWholeCoordinatesIsOneBlackRow)
{
    auto r = rect(60, 60, 180, 180);
    r->CLine = 7; // black
    r->Ep_Trait = 1;
    image.fill(Qt::white);
    {
        vk::Graphics g(&image);
        r->Dessine(g, 0, 0, 1.0, false);
    }
    const QColor Noir(0, 0, 0);
    for (const QPoint& edge : { QPoint(120, 60), QPoint(120, 180) }) {
        EXPECT_EQ(at(edge.x(), edge.y()), Noir) << edge.y();
        EXPECT_TRUE(blanc(edge.x(), edge.y() - 1)) << edge.y();
        EXPECT_TRUE(blanc(edge.x(), edge.y() + 1)) << edge.y();
    }
    for (const QPoint& edge : { QPoint(60, 120), QPoint(180, 120) }) {
        EXPECT_EQ(at(edge.x(), edge.y()), Noir) << edge.x();
        EXPECT_TRUE(blanc(edge.x() - 1, edge.y())) << edge.x();
        EXPECT_TRUE(blanc(edge.x() + 1, edge.y())) << edge.x();
    }
}

TEST_F(BoxShapeDrawing, ThePenFollowsTheZoomAndIsAtLeastOnePixel)
{
    const struct {
        double width, zoom;
        bool follows;
        double pen;
    } cases[] = {
        { 0.0, 1.0, true, 1.0 },
        { 0.4, 2.0, true, 1.0 },
        { 3.0, 4.0, false, 3.0 },
        { 2.0, 3.0, true, 6.0 },
    };
    for (const auto& c : cases) {
        auto r = rect(10, 10, 50, 50);
        r->Ep_Trait = c.width;
        r->isPointille = true;
        r->SPointille = vk::Ref<TPointille>::make();
        r->SPointille->Affecte({ 4, 4 });
        rendu([&](vk::Graphics& g) {
            r->Dessine(g, 0, 0, c.zoom, c.follows);
            EXPECT_DOUBLE_EQ(g.PenSize(), c.pen) << c.width << " at " << c.zoom;
            EXPECT_TRUE(g.LineDash().empty()) << "the dash is cleared after the outline";
        });
    }
}

TEST_F(BoxShapeDrawing, AFilledRectangleIsFilledUnderItsOutline)
{
    auto r = bleue(rect(70, 70, 170, 170));
    r->isRempli = true;
    r->CFond = 3;
    dessine(*r);
    EXPECT_TRUE(est(120, 120, Vert));
    EXPECT_TRUE(est(72, 120, Bleu) || est(71, 120, Bleu));
    EXPECT_TRUE(est(120, 70, Bleu));
    EXPECT_TRUE(blanc(60, 120));

    // A box of no size has no special case.
    auto point = rect(100, 100, 100, 100);
    point->isRempli = true;
    dessine(*point);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// The share of points along the top of each kind that are inked, plain and dashed.
TEST_F(BoxShapeDrawing, ADashedOutlineHasGapsOnEveryKind)
{
    const struct {
        const char* name;
        std::function<vk::Ref<Objet_Dessin>()> make;
        std::function<QPointF(double)> along; // t from 0 to 1 over a stretch of the outline
    } cases[] = {
        { "rectangle", [] { return vk::Ref<Objet_Dessin>(rect(40, 40, 200, 200)); },
            [](double t) { return QPointF(50 + 140 * t, 40); } },
        { "oval", [] { return vk::Ref<Objet_Dessin>(oval(40, 40, 200, 200)); },
            [](double t) {
                const double a = Pi * (1.2 + 0.6 * t);
                return QPointF(120 + 80 * std::cos(a), 120 + 80 * std::sin(a));
            } },
        { "rounded rectangle", [] { return vk::Ref<Objet_Dessin>(rrect(40, 40, 200, 200, 20, 20)); },
            [](double t) { return QPointF(55 + 130 * t, 40); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool dashed : { false, true }) {
            const vk::Ref<Objet_Dessin> shape = c.make();
            shape->Ep_Trait = 2;
            // Dashed after Min_Max: the oval's and rounded rectangle's outline learns it when drawn.
            shape->APointille(dashed, vk::Array<double> { 8, 8 });
            dessine(*shape);
            int inked = 0;
            const int n = 200;
            for (int k = 0; k < n; ++k) {
                const QPointF p = c.along((k + 0.5) / n);
                inked += blanc(p.x(), p.y()) ? 0 : 1;
            }
            if (dashed) {
                EXPECT_GT(inked, n * 0.3);
                EXPECT_LT(inked, n * 0.7);
            } else {
                EXPECT_GT(inked, n * 0.97);
            }
        }
    }
}

TEST_F(BoxShapeDrawing, HandlesShowOnlyOnASelectedShape)
{
    const std::vector<vk::Ref<Objet_Dessin>> shapes = { bleue(rect(70, 70, 170, 170)),
        bleue(oval(70, 70, 170, 170)), bleue(rrect(70, 70, 170, 170, 40, 40)) };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape->Return_type());
        dessine(*shape);
        EXPECT_TRUE(blanc(68, 68));
        shape->isSelected = true;
        dessine(*shape);
        // The black handle over the box's corner (70, 70), and over the opposite one.
        EXPECT_TRUE(est(68, 68, QColor(Qt::black)));
        EXPECT_TRUE(est(172, 172, QColor(Qt::black)));
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// Replacing the outline's points shows that it, not an ellipse or round rectangle of the
// graphics context, is what is drawn; and that it is reused, not made again, between drawings.
TEST_F(BoxShapeDrawing, TheOvalAndTheRoundedRectangleDrawTheirOutlinePolygon)
{
    const std::vector<std::pair<vk::Ref<Objet_Dessin>, const vk::Ref<Objet_Polygon>*>> cases = [] {
        auto o = bleue(oval(70, 70, 170, 170));
        auto rr = bleue(rrect(70, 70, 170, 170, 40, 40));
        return std::vector<std::pair<vk::Ref<Objet_Dessin>, const vk::Ref<Objet_Polygon>*>> {
            { o, &o->Polygone_Contour() }, { rr, &rr->mPolygon }
        };
    }();
    for (const auto& [shape, outline] : cases) {
        SCOPED_TRACE(shape->Return_type());
        dessine(*shape);
        EXPECT_TRUE(est(120, 70, Bleu));
        EXPECT_TRUE(blanc(75, 120 - 30)); // outside the rounded outline

        // A triangle instead, in the shape's present colour, red.
        (*outline)->LPointsX = vk::Array<double> { 20, 220, 20, 20 };
        (*outline)->LPointsY = vk::Array<double> { 20, 20, 220, 20 };
        (*outline)->Min_Max();
        shape->CLine = 1;
        dessine(*shape);
        EXPECT_TRUE(est(120, 20, Rouge));
        EXPECT_TRUE(est(120, 120, Rouge)); // on the slanted side
        EXPECT_TRUE(blanc(120, 70));
        EXPECT_EQ((*outline)->CLine, 1);
    }
}

// An oval whose outline is still to be made (after a change of its geometry) draws the outline
// a hit test would make, pixel for pixel, dashed, filled and turned alike: after the next change
// the next use makes the outline of the geometry as it then stands.
TEST_F(BoxShapeDrawing, AnOvalDrawnAfterAChangeDrawsTheOutlineItsHitTestMakes)
{
    const auto turned = [] {
        auto o = bleue(oval(40, 60, 200, 150));
        o->Ep_Trait = 3;
        o->isRempli = true;
        o->APointille(true, vk::Array<double> { 6, 3 });
        o->angle = 25;
        o->Min_Max();
        return o;
    };
    auto drawn = turned();
    dessine(*drawn);
    const QImage unkept = image;
    auto kept = turned();
    ASSERT_TRUE(kept->Polygone_Contour());
    dessine(*kept);
    EXPECT_EQ(unkept, image);

    drawn->Deplace(7, -3);
    ASSERT_TRUE(drawn->Polygone_Contour());
    kept->Deplace(7, -3);
    EXPECT_EQ(modeltest::valeurs(drawn->Polygone_Contour()->LPointsX),
        modeltest::valeurs(kept->Polygone_Contour()->LPointsX));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// Ovals drawn one after another keep no outline of their own: they all draw through one polygon,
// and each draws exactly what its own kept outline (a hit test's) draws, whatever style, dash,
// fill, colour text or turn the oval drawn before it handed that polygon.
TEST_F(BoxShapeDrawing, OvalsDrawnInTurnShareOneOutlineAndTakeNothingOfEachOthersStyle)
{
    const auto styled = [] {
        auto o = oval(30, 40, 210, 200);
        o->CLine = -1;
        o->Rares_Ecrits().hexColorLine = QStringLiteral("&c00FF00");
        o->CFond = -1;
        o->Rares_Ecrits().hexColorBack = QStringLiteral("&cFF0000");
        o->isRempli = true;
        o->TrFond = 40;
        o->Ep_Trait = 4;
        o->APointille(true, vk::Array<double> { 5, 2 });
        hachure(*o, 6);
        o->angle = 30;
        o->Min_Max();
        return o;
    };
    const auto plain = [] {
        auto o = bleue(oval(60, 80, 180, 150));
        o->Min_Max();
        return o;
    };
    // The picture of each as its own kept outline draws it.
    const auto ownPicture = [&](const vk::Ref<Objet_Oval>& o) {
        EXPECT_TRUE(o->Polygone_Contour());
        dessine(*o);
        return image;
    };
    const QImage styledOwn = ownPicture(styled());
    const QImage plainOwn = ownPicture(plain());

    const auto a = styled();
    const auto b = plain();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        dessine(*a);
        EXPECT_EQ(image, styledOwn);
        dessine(*b);
        EXPECT_EQ(image, plainOwn);
    }
    Objet_Polygon* shared = a->DrawnOutline(false);
    ASSERT_TRUE(shared);
    EXPECT_EQ(b->DrawnOutline(false), shared) << "each drawn oval kept an outline of its own";
    // A hit test keeps one, and the drawing goes through it from then on.
    EXPECT_TRUE(b->Clic_On(60, 115, 2));
    EXPECT_EQ(b->DrawnOutline(false), b->Polygone_Contour().get());
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// The outline an oval keeps (made by a hit test, a rectangle selection or a crossing) holds a side
// block only for what it draws from one: a custom colour text. A plain oval's, and a hatched
// oval's own once its hatch is gone, take none (a selection over many circles keeps thousands of
// outlines).
TEST_F(BoxShapeDrawing, AKeptOutlineTakesASideBlockOnlyForACustomColour)
{
    auto plain = bleue(oval(70, 70, 170, 170));
    dessine(*plain);
    ASSERT_TRUE(plain->Polygone_Contour());
    EXPECT_FALSE(plain->Polygone_Contour()->A_Des_Rares());

    auto custom = oval(70, 70, 170, 170);
    custom->CLine = -1;
    custom->Rares_Ecrits().hexColorLine = QStringLiteral("&c0000FF");
    dessine(*custom);
    ASSERT_TRUE(custom->Polygone_Contour());
    EXPECT_EQ(custom->Polygone_Contour()->Rares().hexColorLine, QStringLiteral("&c0000FF"));
    EXPECT_GT(compte(60, 60, 180, 180, Bleu), 100);

    // Made while the oval was hatched, the outline holds the hatch until its first drawing.
    auto hatched = bleue(oval(70, 70, 170, 170));
    hachure(*hatched, 5);
    hatched->Min_Max();
    ASSERT_TRUE(hatched->Polygone_Contour());
    dessine(*hatched);
    EXPECT_FALSE(hatched->Polygone_Contour()->Rares().mType_Hatch);
    EXPECT_GT(compte(100, 100, 140, 140, Bleu), 50);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(BoxShapeDrawing, AMissingOutlineIsBuiltWhenDrawnAndNeverSelected)
{
    auto o = oval(70, 70, 170, 170);
    o->Pose_Contour(nullptr);
    o->isSelected = true;
    dessine(*o);
    ASSERT_TRUE(o->Polygone_Contour());
    EXPECT_EQ(o->Polygone_Contour()->LPointsX.Count(), 106) << "the drawing's coarser step";
    EXPECT_FALSE(o->Polygone_Contour()->isSelected);

    // A rounded rectangle's corner larger than its side is limited to it in the outline only.
    auto rr = rrect(70, 70, 170, 170, 400, 40);
    rr->mPolygon = nullptr;
    rr->isSelected = true;
    dessine(*rr);
    ASSERT_TRUE(rr->mPolygon);
    EXPECT_FALSE(rr->mPolygon->isSelected);
    EXPECT_EQ(rr->Diam1, 400);
    for (double x : rr->mPolygon->LPointsX) {
        EXPECT_GE(x, 70 - 1e-9);
        EXPECT_LE(x, 170 + 1e-9);
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// Box 40..200 by 60..160; corners rounded by ellipses of radii 40 (along x) and 20 (along y).
TEST_F(BoxShapeDrawing, RoundedCornersAreQuarterEllipses)
{
    auto rr = bleue(rrect(40, 60, 200, 160, 80, 40));
    dessine(*rr);
    for (const double t : { 0.05, 0.125, 0.2 }) {
        const double a = Pi + t * Pi * 2; // within the top left quarter
        EXPECT_FALSE(blanc(80 + 40 * std::cos(a), 80 + 20 * std::sin(a))) << t;
        EXPECT_FALSE(blanc(160 - 40 * std::cos(a), 140 - 20 * std::sin(a))) << t; // bottom right
    }
    EXPECT_TRUE(est(120, 60, Bleu)); // the straight top side
    EXPECT_TRUE(est(40, 110, Bleu)); // the straight left side
    EXPECT_TRUE(blanc(43, 63)); // the box's corner is cut off
    EXPECT_TRUE(blanc(52, 72)); // no circle: a round corner of radius 40 would pass here
}

// The hatch covers the inside and nothing of the bounding box outside the shape.
TEST_F(BoxShapeDrawing, TheHatchIsCutToTheShape)
{
    const struct {
        const char* name;
        vk::Ref<Objet_Dessin> shape;
        int x0, y0, x1, y1; // a square of the bounding box outside the shape
    } cases[] = {
        { "turned rectangle", rect(70, 70, 170, 170, 45), 53, 53, 75, 75 },
        { "oval", oval(70, 70, 170, 170), 71, 71, 79, 79 },
        { "turned oval", oval(20, 90, 220, 150, 30), 25, 30, 60, 50 },
        { "rounded rectangle", rrect(70, 70, 170, 170, 60, 60), 71, 71, 76, 76 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.shape->CLine = 5;
        hachure(*c.shape, 5);
        dessine(*c.shape);
        EXPECT_GT(compte(110, 100, 130, 140, Bleu), 20);
        EXPECT_EQ(compte(c.x0, c.y0, c.x1, c.y1, Bleu), 0);
        EXPECT_EQ(compte(240 - c.x1, 240 - c.y1, 240 - c.x0, 240 - c.y0, Bleu), 0);
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(BoxShapeDrawing, ThePatternIsKeptWhileTheBoxIsUnchanged)
{
    for (const vk::Ref<Objet_Dessin>& shape :
        { vk::Ref<Objet_Dessin>(rect(70, 70, 170, 170)), vk::Ref<Objet_Dessin>(oval(70, 70, 170, 170)) }) {
        SCOPED_TRACE(shape->Return_type());
        hachure(*shape, 5);
        dessine(*shape);
        const vk::Ref<Objet_Texture> first = shape->Rares().mObj_Texture;
        ASSERT_TRUE(first);
        dessine(*shape);
        EXPECT_EQ(shape->Rares().mObj_Texture, first);
        // Moving takes the segments along; they stay valid.
        shape->Deplace(10, 5);
        dessine(*shape);
        EXPECT_EQ(shape->Rares().mObj_Texture, first);
        // Another size needs other segments.
        shape->LPointsX(1) = 200;
        shape->Min_Max();
        dessine(*shape);
        EXPECT_NE(shape->Rares().mObj_Texture, first);
        // As does a drop of the base box.
        const vk::Ref<Objet_Texture> second = shape->Rares().mObj_Texture;
        shape->Rares_Ecrits().baseX0 = -1;
        dessine(*shape);
        EXPECT_NE(shape->Rares().mObj_Texture, second);
    }
}

// Segments made for a large box must not survive on a box too small to hold two of them.
TEST_F(BoxShapeDrawing, APatternMadeForALargerBoxIsDroppedWhenTheBoxShrinks)
{
    for (const vk::Ref<Objet_Dessin>& shape :
        { vk::Ref<Objet_Dessin>(rect(40, 40, 200, 200)), vk::Ref<Objet_Dessin>(oval(40, 40, 200, 200)) }) {
        SCOPED_TRACE(shape->Return_type());
        shape->CLine = 5;
        hachure(*shape, 10);
        dessine(*shape);
        ASSERT_TRUE(shape->Rares().mObj_Texture);
        shape->LPointsX(0) = 118;
        shape->LPointsY(0) = 118;
        shape->LPointsX(1) = 122;
        shape->LPointsY(1) = 122;
        shape->Min_Max();
        dessine(*shape);
        EXPECT_FALSE(shape->Rares().mObj_Texture);
        EXPECT_EQ(compte(30, 30, 110, 110, Bleu), 0);
        EXPECT_EQ(compte(130, 130, 210, 210, Bleu), 0);
    }
}

// A layer with its own colour draws the shape in it: outline and pattern alike, also when the
// pattern was made in the shape's own colour, and the shape's own colour comes back after.
TEST_F(BoxShapeDrawing, ALayerColourReachesTheOutlineAndThePattern)
{
    const std::vector<vk::Ref<Objet_Dessin>> shapes = { bleue(rect(70, 70, 170, 170)),
        bleue(oval(70, 70, 170, 170)), bleue(rrect(70, 70, 170, 170, 30, 30)) };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape->Return_type());
        hachure(*shape, 6, 2);
        dessine(*shape);
        EXPECT_GT(compte(110, 100, 130, 140, Bleu), 20);

        rendu([&](vk::Graphics& g) { shape->Dessine(g, 0, 0, 1.0, false, 1, QString(), 100); });
        EXPECT_TRUE(est(120, 70, Rouge) || est(120, 71, Rouge));
        EXPECT_GT(compte(110, 100, 130, 140, Rouge), 20);
        EXPECT_EQ(autres(Rouge), 0) << "nothing left in the shape's own colour";
        EXPECT_EQ(shape->CLine, 5);

        dessine(*shape);
        EXPECT_GT(compte(110, 100, 130, 140, Bleu), 20);
        EXPECT_EQ(autres(Bleu), 0);
    }
}

// The oval's pattern follows its present hatch: a removed hatch is gone, a changed one replaces
// the old, without any change of the geometry. Its outline never draws one of its own.
TEST_F(BoxShapeDrawing, TheOvalsPatternFollowsItsPresentHatch)
{
    auto o = bleue(oval(70, 70, 170, 170));
    hachure(*o, 5);
    o->Min_Max(); // the outline is built with the hatch
    dessine(*o);
    EXPECT_GT(compte(100, 100, 140, 140, Bleu), 50);
    EXPECT_FALSE(o->Polygone_Contour()->Rares().mObj_Texture);

    o->Affecte_Hatch(0, 0, 0, 0, 0, 0, 1);
    dessine(*o);
    EXPECT_EQ(compte(95, 95, 145, 145, Bleu), 0);

    // Now vertical lines: every segment of the pattern runs straight down.
    hachure(*o, 5, 1, 90);
    dessine(*o);
    ASSERT_TRUE(o->Rares().mObj_Texture);
    EXPECT_FALSE(o->Polygone_Contour()->Rares().mObj_Texture);
    const Objet_Texture& pattern = *o->Rares().mObj_Texture;
    for (int64_t k = 0; k + 1 <= pattern.Tabx.LastIndex(); k += 2)
        EXPECT_NEAR(pattern.Tabx(k), pattern.Tabx(k + 1), 1e-6) << k;
}

// The pattern shows once, as the oval's own segments: drawn a second time over the outline's
// bounding box it would come out in two coats where translucent (a plain oval), and shifted
// (a turned oval's bricks).
TEST_F(BoxShapeDrawing, AnOvalsPatternIsDrawnOnce)
{
    auto bricks = vk::Ref<TTexture>::make();
    bricks->PasdeduplicationX = 20;
    bricks->PasdeduplicationY = 10;
    bricks->New_Line(0, 0, 20, 0);
    bricks->New_Line(0, 5, 20, 5);
    bricks->New_Line(0, 0, 0, 5);
    bricks->New_Line(10, 5, 10, 10);
    const struct {
        const char* name;
        vk::Ref<Objet_Oval> shape;
        QRect inside;
    } cases[] = {
        { "hatched oval", oval(70, 70, 170, 170), QRect(100, 100, 40, 40) },
        { "turned oval of bricks", oval(20, 90, 220, 150, 30), QRect(105, 112, 30, 16) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Objet_Oval& o = *c.shape;
        o.CLine = 1; // red
        o.TrLine = 50;
        if (o.angle == 0.0)
            hachure(o, 5, 2);
        else
            o.Affecte_Texture(bricks, 1.0, 2);
        dessine(o);
        const QImage inside = image.copy(c.inside);
        // Red at half opacity on white is (255, 128, 128); two coats would make (255, 64, 64).
        int oneCoat = 0;
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x)
                oneCoat += std::abs(inside.pixelColor(x, y).green() - 128) <= 2 ? 1 : 0;
        EXPECT_GT(oneCoat, 40);

        // Inside, the oval's own pattern drawn alone, and nothing else.
        ASSERT_TRUE(o.Rares().mObj_Texture);
        rendu([&](vk::Graphics& g) { o.Rares().mObj_Texture->Dessine(g, 0, 0, 1.0, false); });
        int others = 0;
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x)
                others += inside.pixel(x, y) != image.pixel(c.inside.left() + x, c.inside.top() + y) ? 1 : 0;
        EXPECT_EQ(others, 0);
    }
}

} // namespace
