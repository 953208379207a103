// Chained linear dimensions on a new drawing: each press adds one dimension from the chain's
// attach end to the press carried onto the chain's line, with its extension line, and moves the
// attach end there; the new objects go behind the active layer. The press is put where the
// snapping leaves it (Geometrie::X_Curseur, Y_Curseur), at zoom 1 without scrolling.

#include "drawing/DrawingFixture.h"
#include "drawing/LayerListCheck.h"
#include "drawing/dimensions/DimensionsTestSupport.h"

#include "geometry/core/Geometrie_State.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"

#include <cmath>

namespace {

class DimensionChain : public vktest::DrawingFixture {
protected:
    DimensionChain()
    {
        d->w_Data_Prefs->echelle = 1;
        d->deltax = 0;
        d->deltay = 0;
        style().Cote_Unite = -1;
        style().Cote_Nb_virgule = 4;
        style().Cote_Flag_nozero = true;
        style().Cote_Fleche->Affecte(6, 7, 7, 30, true, 1, 0);
        Module1::Palette_Attributs->ArrowBegin->Affecte(2, 3, 3, 20, false, 1, 0);
        Module1::Palette_Attributs->ArrowEnd->Affecte(4, 5, 5, 20, false, 1, 0);
    }
    Data_Cote& style() { return *d->w_Data_Cote; }
    vktest::DimensionUnits units;
    void chain(QPointF a, QPointF b, double sensx = 1, double sensy = 1)
    {
        WDessinDimensionsProbe::chain(*d, a, b, sensx, sensy);
    }
    void pressAt(double x, double y)
    {
        Geometrie::X_Curseur = x;
        Geometrie::Y_Curseur = y;
        d->Continue_CoteLineaire();
    }
    QPointF attach() const { return WDessinDimensionsProbe::attachEnd(*d); }
    QPointF far() const { return WDessinDimensionsProbe::farEnd(*d); }
    Objet_Dessin& object(int64_t i) { return *d->Liste_Objet(i); }
    Objet_String& text(int64_t i) { return dynamic_cast<Objet_String&>(object(i)); }
    static void expectSegment(const Objet_Dessin& o, QPointF from, QPointF to, double tolerance = 1e-7)
    {
        EXPECT_NEAR(o.LPointsX(0), from.x(), tolerance);
        EXPECT_NEAR(o.LPointsY(0), from.y(), tolerance);
        EXPECT_NEAR(o.LPointsX(1), to.x(), tolerance);
        EXPECT_NEAR(o.LPointsY(1), to.y(), tolerance);
    }
};

// A plain-grid chain: the value text and the dimension line from the builder, then the
// extension line at the new end; the chain grows at the end the press is nearer to.
TEST_F(DimensionChain, EachPressAddsADimensionAtTheNearerEnd)
{
    const struct {
        const char* what;
        QPointF a, b;
        bool fixed;
        QPointF press;
        QPointF dimFrom, dimTo; // the dimension line
        QPointF extFrom, extTo; // the extension line
        QPointF newA, newB;
        const char* value;
    } cases[] = {
        { "vertical, past B", { 50, 0 }, { 50, 40 }, true, { 20, 70 }, { 50, 40 }, { 50, 70 }, { 55, 70 },
            { 35, 70 }, { 50, 0 }, { 50, 70 }, "30" },
        { "vertical, past A", { 50, 0 }, { 50, 40 }, true, { 80, -30 }, { 50, 0 }, { 50, -30 }, { 65, -30 },
            { 45, -30 }, { 50, 40 }, { 50, -30 }, "30" },
        // A press at the attach end's height: a dimension of no length, with its extension.
        { "vertical, at B's height", { 50, 0 }, { 50, 40 }, true, { 20, 40 }, { 50, 40 }, { 50, 40 },
            { 55, 40 }, { 35, 40 }, { 50, 0 }, { 50, 40 }, "0" },
        { "vertical, free length", { 50, 0 }, { 50, 40 }, false, { 80, 60 }, { 50, 40 }, { 50, 60 },
            { 45, 60 }, { 80, 60 }, { 50, 0 }, { 50, 60 }, "20" },
        { "horizontal, past B", { 0, 10 }, { 50, 10 }, true, { 80, 40 }, { 50, 10 }, { 80, 10 }, { 80, 25 },
            { 80, 5 }, { 0, 10 }, { 80, 10 }, "30" },
        { "horizontal, free length", { 0, 10 }, { 50, 10 }, false, { 80, -20 }, { 50, 10 }, { 80, 10 },
            { 80, 15 }, { 80, -20 }, { 0, 10 }, { 80, 10 }, "30" },
        // The foot of the perpendicular from (20, 10) is (15, 15); the extension line passes the
        // dimension line by 5 on the far side and ends 2 short of the press.
        { "oblique", { 0, 0 }, { 10, 10 }, false, { 20, 10 }, { 10, 10 }, { 15, 15 },
            { 11.4644661, 18.5355339 }, { 18.5857864, 11.4142136 }, { 0, 0 }, { 15, 15 }, "7.0711" },
        { "oblique, fixed length", { 0, 0 }, { 10, 10 }, true, { 20, 10 }, { 10, 10 }, { 15, 15 },
            { 11.4644661, 18.5355339 }, { 17.8284271, 12.1715729 }, { 0, 0 }, { 15, 15 }, "7.0711" },
    };
    style().Cote_L1 = 5;
    style().Cote_L2 = 15;
    style().Cote_L3 = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        style().Cote_L2Fixed = c.fixed;
        if (std::string(c.what).starts_with("oblique")) {
            style().Cote_L2 = 4;
            style().Cote_L3 = 2;
        }
        chain(c.a, c.b);
        const int64_t before = d->Dim_Liste;
        pressAt(c.press.x(), c.press.y());
        ASSERT_EQ(d->Dim_Liste, before + 3);
        EXPECT_EQ(text(before + 1).Texte, QString::fromUtf8(c.value));
        const auto& dimension = dynamic_cast<Objet_Line&>(object(before + 2));
        expectSegment(dimension, c.dimFrom, c.dimTo);
        EXPECT_EQ(dimension.FlecheD->Type, 6);
        EXPECT_EQ(dimension.FlecheF->Type, 6);
        const auto& extension = dynamic_cast<Objet_Line&>(object(before + 3));
        expectSegment(extension, c.extFrom, c.extTo);
        EXPECT_FALSE(extension.FlecheD || extension.FlecheF);
        EXPECT_EQ(extension.Ep_Trait, style().Cote_LineSize);
        EXPECT_NEAR(far().x(), c.newA.x(), 1e-9);
        EXPECT_NEAR(far().y(), c.newA.y(), 1e-9);
        EXPECT_NEAR(attach().x(), c.newB.x(), 1e-7);
        EXPECT_NEAR(attach().y(), c.newB.y(), 1e-7);
    }
    EXPECT_EQ(Module1::Palette_Attributs->ArrowBegin->Type, 2);
    EXPECT_EQ(Module1::Palette_Attributs->ArrowEnd->Type, 4);
    EXPECT_EQ(d->NbSelected, d->Dim_Liste);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// A fixed extension of no length is left out in the plain grid; the style's dash pattern goes
// on every extension line.
TEST_F(DimensionChain, ExtensionLinesTakeTheDashesAndAreLeftOutWhenOfNoLength)
{
    style().Cote_L2Fixed = true;
    style().Cote_L1 = 0;
    style().Cote_L2 = 0;
    chain({ 0, 10 }, { 50, 10 });
    pressAt(80, 40);
    EXPECT_EQ(d->Dim_Liste, 2);

    style().Cote_L1 = 5;
    style().mPointille->Affecte({ 4, 2 });
    pressAt(100, 40);
    ASSERT_EQ(d->Dim_Liste, 5);
    EXPECT_TRUE(object(5).isPointille);
    EXPECT_EQ(object(5).SPointille->Longueur(), 6);
    EXPECT_FALSE(object(4).isPointille);
}

// In the isometric grid the press is carried onto the chain's line along the 30° axis that the
// first dimension chose, and the step makes the text and lines itself.
TEST_F(DimensionChain, IsometricChainsFollowTheGridsAxes)
{
    d->w_Data_Prefs->fl_Grid_Isometric = true;
    style().Cote_L2Fixed = true;
    style().Cote_L1 = 5;
    style().Cote_L2 = 15;
    const double tan30 = 0.5773502691918939;

    // A vertical chain line (x differing by less than 0.00001), the signs of opposite sense.
    chain({ 10, 0 }, { 10.000005, 40 }, 1, -1);
    pressAt(0.000005, 60);
    ASSERT_EQ(d->Dim_Liste, 3);
    EXPECT_NEAR(attach().y(), 60 - 10 * tan30, 1e-9);
    const Objet_String& value = text(1);
    EXPECT_EQ(value.Texte, QStringLiteral("14.2265"));
    EXPECT_EQ(value.angle, 270);
    expectSegment(object(2), { 10.000005, 40 }, { 10.000005, 60 - 10 * tan30 });
    const double cx = std::cos(0.5235987756);
    const double sy = std::sin(0.5235987756);
    const QPointF f(10.000005, 60 - 10 * tan30);
    expectSegment(object(3), f - QPointF(15 * cx, -15 * sy), f + QPointF(5 * cx, -5 * sy));

    // An oblique chain line of slope 0.5, turned texts: the text follows the slope.
    chain({ 0, 0 }, { 20, 10 }, 1, 1);
    pressAt(40, 30);
    ASSERT_EQ(d->Dim_Liste, 6);
    EXPECT_NEAR(text(4).angle, 26.56505117707799, 1e-12);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// A horizontal chain line is no isometric axis: the press beeps and makes nothing, rather than
// objects at an infinite or undefined place.
TEST_F(DimensionChain, AHorizontalIsometricChainRefusesThePress)
{
    d->w_Data_Prefs->fl_Grid_Isometric = true;
    chain({ 0, 10 }, { 50, 10 });
    pressAt(80, 40);
    EXPECT_EQ(d->Dim_Liste, 0);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(attach(), QPointF(50, 10));
    EXPECT_EQ(Module1::Palette_Attributs->ArrowBegin->Type, 2);
}

// With the active layer not the last, the new objects go right after its objects, the later
// layers' ranges move up and the selection names the objects where they now are.
TEST_F(DimensionChain, TheNewObjectsGoBehindTheActiveLayer)
{
    layers(2);
    placed({ 0, 1, 1, 2 });
    d->Set_Activ_Layer(1);
    select({ 4 });
    chain({ 0, 10 }, { 50, 10 });
    pressAt(80, 40);
    ASSERT_EQ(d->Dim_Liste, 7);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
    EXPECT_EQ(d->ObjetsHierarchises(), d->Dim_Liste);
    EXPECT_EQ(ids()[0], 1);
    EXPECT_EQ(ids()[6], 4); // the later layer's line moved up past the new objects
    EXPECT_EQ(d->Tab_Layers(1)->nombre_object, 5);
    EXPECT_EQ(d->Tab_Layers(2)->first_object, 7);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 7, 4, 5, 6 }));
    EXPECT_EQ(dynamic_cast<Objet_String&>(object(4)).Texte, QStringLiteral("30"));
}

// An error part-way through a step leaves what was made filed in the active layer and the
// palette's heads the user's; the error is reported under the step's name.
TEST_F(DimensionChain, AnErrorPartWayLeavesTheListInLayerOrder)
{
    layers(1);
    placed({ 0, 1 });
    d->Set_Activ_Layer(0);
    style().mPointille = nullptr;
    chain({ 0, 10 }, { 50, 10 });
    pressAt(80, 40);
    style().mPointille = vk::Ref<TPointille>::make();
    EXPECT_EQ(reported, QStringList { QStringLiteral("WDessin:Continue_CoteLineaire") });
    EXPECT_EQ(d->Dim_Liste, 5);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
    EXPECT_EQ(d->Tab_Layers(0)->nombre_object, 4);
    EXPECT_EQ(Module1::Palette_Attributs->ArrowBegin->Type, 2);
    EXPECT_EQ(Module1::Palette_Attributs->ArrowEnd->Type, 4);
}

} // namespace
