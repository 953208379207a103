// A point list in the attributes and edit palettes: what it shows, and the typed values read
// back into the points of the shown segment.

#include "model/pointlists/Objet_BasePolygon_TestSupport.h"
#include "model/PaletteTestSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/TArrow.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/attributes/Attribut_Palette.h"

#include <QStringList>

#include <cmath>

namespace {

using palettetest::edit;

using polytest::liste;
using polytest::points;

// Drawing units per foot at scale 1.
constexpr double Pied = 72.0 * 12.0;

class BasePolygonPalettes : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        palettetest::installe();
    }
    void TearDown() override
    {
        palettetest::retire();
        ObjetTest::TearDown();
    }

    // Shows the object in drawing units (scale 1) with 2 decimals and angles in degrees.
    static double montre(const vk::Ref<polytest::Liste_Essai>& o, bool invertedY = false, double unit = -1,
        int64_t angleUnit = 2)
    {
        return o->Affiche_Donnees(unit, angleUnit, 2, 0, 0, invertedY);
    }

    // Types the texts into EditField1 to EditField7, then EditField9, and applies them as the
    // drawing window does, in drawing units at scale 1; the fields are emptied afterwards.
    void tape(const vk::Ref<polytest::Liste_Essai>& o, const QStringList& texts, bool invertedY = false)
    {
        palettetest::tape(
            { &edit().EditField1, &edit().EditField2, &edit().EditField3, &edit().EditField4,
                &edit().EditField5, &edit().EditField6, &edit().EditField7, &edit().EditField9 },
            texts, [&] { o->Lit_Data_EditPalet(1.0, 1.0, 0, 0, invertedY, -1); });
    }

    static void expectPoint(const Objet_Dessin& o, int64_t i, double x, double y)
    {
        EXPECT_NEAR(o.LPointsX(i), x, 1e-9) << i;
        EXPECT_NEAR(o.LPointsY(i), y, 1e-9) << i;
    }
};

TEST_F(BasePolygonPalettes, AttributesShowTheHeadsAndTheHatchWithoutApplyingThem)
{
    auto o = liste({ { 0, 0 }, { 10, 0 } });
    o->AArrow(modeltest::fleche(2, 10, 4, 1), false, true);
    o->Rares_Ecrits().mType_Hatch = modeltest::hachure(45, 2, 0, 0, 0, 0);
    o->Rares_Ecrits().mObj_Texture = modeltest::zoneTexture({ 0, 1 }, { 0, 1 });
    Attribut_Palette& a = *Module1::Palette_Attributs;
    a.ArrowBegin->Type = 5;

    o->Affiche_Attributs();
    EXPECT_EQ(a.ArrowBegin->Type, 0);
    EXPECT_EQ(a.ArrowEnd->Type, 2);
    EXPECT_EQ(a.ArrowEnd->Longueur1, 10);
    EXPECT_NE(a.ArrowEnd.get(), o->FlecheF.get());
    EXPECT_TRUE(a.fl_ObjectWithArrow);
    EXPECT_TRUE(a.CheckBox2.Value());
    EXPECT_EQ(a.mType_Hatch.get(), o->Rares().mType_Hatch.get());
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);

    // A hatch without its segments: the switch is off.
    o->Rares_Ecrits().mObj_Texture = nullptr;
    o->Affiche_Attributs();
    EXPECT_FALSE(a.CheckBox2.Value());
}

// The palette does not keep the point list it shows alive: when the list goes, the palette
// shows none, and a list made later at the same place is a new one (segment 1 again).
TEST_F(BasePolygonPalettes, AShownPointListThatGoesLeavesThePaletteWithoutOne)
{
    auto o = liste({ { 0, 0 }, { 30, 40 }, { 30, 0 } });
    montre(o);
    edit().SegmentEdit = 2;
    ASSERT_EQ(edit().PolyEdit.get(), o.get());
    o.reset();
    EXPECT_FALSE(edit().PolyEdit);

    auto next = liste({ { 0, 0 }, { 10, 0 }, { 10, 10 } });
    montre(next);
    EXPECT_EQ(edit().PolyEdit.get(), next.get());
    EXPECT_EQ(edit().SegmentEdit, 1);
}

TEST_F(BasePolygonPalettes, ANewObjectShowsSegmentOneAndItsMeasures)
{
    auto o = liste({ { 0, 0 }, { 30, 40 }, { 30, 0 }, { 0, 0 } });
    o->Ech_Obj = 1;
    edit().Type_LastObject = 8;
    edit().EditField10.Visible = true;
    EXPECT_EQ(montre(o), 1);

    const Edit_Palette& e = edit();
    EXPECT_EQ(e.PolyEdit.get(), o.get());
    EXPECT_EQ(e.SegmentEdit, 1);
    EXPECT_EQ(e.Type_LastObject, 5);
    EXPECT_EQ(e.Label15.Text, QStringLiteral("Polygon"));
    const QStringList captions { e.Label1.Text, e.Label2.Text, e.Label3.Text, e.Label4.Text, e.Label5.Text,
        e.Label6.Text, e.Label7.Text, e.Label20.Text, e.Label24.Text, e.Label25.Text, e.Label27.Text };
    EXPECT_EQ(captions,
        QStringList({ "x1 =", "y1 =", "x2 =", "y2 =", "dx =", "dy =", "L =", "A =", "L =", "S =", "P =" }));
    const QStringList values { e.Label8.Text, e.Label9.Text, e.Label10.Text, e.Label11.Text, e.Label12.Text,
        e.Label13.Text, e.Label14.Text, e.Label17.Text, e.Label26.Text, e.Label18.Text };
    EXPECT_EQ(values,
        QStringList(
            { "0.00", "0.00", "30.00", "40.00", "30.00", "40.00", "50.00", "120.00", "120.00", "600.00" }));
    EXPECT_EQ(e.EditField8.Text, QStringLiteral("1"));
    EXPECT_TRUE(e.UpDownArrows1.Visible && e.BevelButton1.Visible && e.BevelButton2.Visible);
    EXPECT_TRUE(e.EditField5.Visible && e.EditField6.Visible && e.EditField7.Visible && e.EditField9.Visible);
    EXPECT_FALSE(e.EditField10.Visible);
}

TEST_F(BasePolygonPalettes, TheBoundObjectKeepsItsSegmentAndALostSegmentShowsTheLast)
{
    auto o = liste({ { 0, 0 }, { 10, 0 }, { 10, 20 }, { 5, 20 } });
    montre(o);
    edit().SegmentEdit = 3;
    montre(o);
    EXPECT_EQ(QStringList({ edit().Label1.Text, edit().Label2.Text, edit().Label3.Text, edit().Label4.Text }),
        QStringList({ "x3 =", "y3 =", "x4 =", "y4 =" }));
    EXPECT_EQ(edit().Label8.Text, QStringLiteral("10.00"));
    EXPECT_EQ(edit().Label10.Text, QStringLiteral("5.00"));

    // Points were removed: the last segment is shown under the stored number.
    o->LPointsX.ResizeTo(2);
    o->LPointsY.ResizeTo(2);
    edit().SegmentEdit = 5;
    montre(o);
    EXPECT_EQ(edit().SegmentEdit, 5);
    EXPECT_EQ(edit().Label1.Text, QStringLiteral("x5 ="));
    EXPECT_EQ(edit().Label8.Text, QStringLiteral("10.00"));
    EXPECT_EQ(edit().Label11.Text, QStringLiteral("20.00"));
    // ...and nothing is read back into it.
    tape(o, { "1", "1", "1", "1" });
    EXPECT_EQ(points(*o), (std::vector<QPointF> { { 0, 0 }, { 10, 0 }, { 10, 20 } }));

    // Another object starts at its segment 1.
    auto other = liste({ { 0, 0 }, { 1, 0 }, { 1, 1 } });
    montre(other);
    EXPECT_EQ(edit().SegmentEdit, 1);
    EXPECT_EQ(edit().Label1.Text, QStringLiteral("x1 ="));
}

// The area of a polygon is shown up to 1000 points; a spline always shows it.
TEST_F(BasePolygonPalettes, AreaIsShownForAtMostAThousandPolygonPoints)
{
    std::vector<QPointF> pts;
    for (int i = 0; i < 998; ++i)
        pts.emplace_back(i, 0);
    pts.emplace_back(997, 10);
    pts.emplace_back(0, 10);
    ASSERT_EQ(pts.size(), 1000u);
    montre(liste(pts));
    EXPECT_EQ(edit().Label18.Text, QStringLiteral("9970.00"));

    pts.insert(pts.begin() + 1, QPointF(0.5, 0));
    montre(liste(pts));
    EXPECT_NE(edit().Label18.Text, QStringLiteral("9970.00"));
    EXPECT_EQ(edit().Label15.Text, QStringLiteral("Polygon"));

    montre(liste(pts, Code_Objet::Spline));
    EXPECT_EQ(edit().Label18.Text, QStringLiteral("9970.00"));
    EXPECT_EQ(edit().Label15.Text, QStringLiteral("Spline"));
}

TEST_F(BasePolygonPalettes, FractionalUnitsShowFeetInchesAndTheirSquares)
{
    auto o = liste({ { 0, 0 }, { 1.5 * Pied, 0 }, { 1.5 * Pied, 1.5 * Pied }, { 0, 1.5 * Pied }, { 0, 0 } });
    montre(o, false, -4);
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("1' 6\""));
    EXPECT_EQ(edit().Label18.Text, QStringLiteral("2.25"));
    montre(o, false, -5);
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("18\""));
    EXPECT_EQ(edit().Label18.Text, QStringLiteral("324.00"));
}

TEST_F(BasePolygonPalettes, AnglesFollowTheUnitAndTheAxis)
{
    const struct {
        QPointF end;
        bool invertedY;
        int64_t angleUnit;
        const char* shown;
    } cases[] = {
        { { 10, 0 }, false, 2, "0.00" },
        { { 0, 10 }, false, 2, "90.00" },
        { { 0, 10 }, true, 2, "270.00" },
        { { 0, 10 }, false, 3, "100.00" },
        { { 0, 10 }, true, 3, "300.00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        montre(liste({ { 0, 0 }, c.end }), c.invertedY, -1, c.angleUnit);
        EXPECT_EQ(edit().Label21.Text, QString::fromUtf8(c.shown));
    }
}

TEST_F(BasePolygonPalettes, EntriesMoveTheShownSegment)
{
    struct Cas {
        const char* name;
        QStringList texts;
        bool invertedY;
        QPointF first;
        QPointF second;
    };
    // Segment 2 runs from (10, 0) to (10, 20); with the Y axis up, from (10, 0) to (10, -20),
    // shown as going up 20. A text starting with a sign works on the current value.
    const Cas cases[] = {
        { "first point", { "4", "+3" }, false, { 4, 3 }, { 10, 20 } },
        { "second point", { "", "", "15", "-5" }, false, { 10, 0 }, { 15, 15 } },
        { "dx and dy", { "", "", "", "", "7", "+1" }, false, { 10, 0 }, { 17, 21 } },
        { "length along the old direction from the moved first point", { "20", "", "", "", "", "", "+10" },
            false, { 20, 0 }, { 20, 30 } },
        { "angle keeps the length", { "", "", "", "", "", "", "", "0" }, false, { 10, 0 }, { 30, 0 } },
        { "shown y typed back", { "", "0", "", "20" }, true, { 10, 0 }, { 10, -20 } },
        { "shown y raised", { "", "", "", "+5" }, true, { 10, 0 }, { 10, -25 } },
        { "shown dy typed back", { "", "", "", "", "", "20" }, true, { 10, 0 }, { 10, -20 } },
        { "angle with the axis up", { "", "", "", "", "", "", "", "270" }, true, { 10, 0 }, { 10, 20 } },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.name);
        const double up = c.invertedY ? -1 : 1;
        auto o = liste({ { 0, 0 }, { 10, 0 }, { 10, 20 * up }, { 0, 20 * up } });
        montre(o, c.invertedY);
        edit().SegmentEdit = 2;
        tape(o, c.texts, c.invertedY);
        expectPoint(*o, 1, c.first.x(), c.first.y());
        expectPoint(*o, 2, c.second.x(), c.second.y());
        expectPoint(*o, 0, 0, 0);
        expectPoint(*o, 3, 0, 20 * up);
    }
}

TEST_F(BasePolygonPalettes, ALengthOnASegmentWithoutDirectionChangesNothing)
{
    auto o = liste({ { 0, 0 }, { 5, 5 }, { 5, 5 } });
    montre(o);
    edit().SegmentEdit = 2;
    tape(o, { "", "", "", "", "", "", "10" });
    expectPoint(*o, 2, 5, 5);
}

// A typed scale of 0 or no number would make every measure 0 or infinite: the scale stays.
TEST_F(BasePolygonPalettes, TheScaleFieldChangesTheScaleOnly)
{
    auto o = liste({ { 0, 0 }, { 10, 0 } });
    montre(o);
    for (const char* text : { "0", "abc", "" }) {
        edit().EditField8.Text = QString::fromUtf8(text);
        edit().Fl_Echelle_Change = true;
        tape(o, {});
        EXPECT_EQ(o->Ech_Obj, 1) << text;
    }
    edit().EditField8.Text = QStringLiteral("2");
    tape(o, {});
    EXPECT_EQ(o->Ech_Obj, 2);
    EXPECT_EQ(points(*o), (std::vector<QPointF> { { 0, 0 }, { 10, 0 } }));
    EXPECT_TRUE(edit().Fl_Echelle_Change);

    montre(o, false, 1000); // millimetres: 10 units at scale 2 are 7.06 mm
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("7.06"));
}

// The caller makes the result the drawing's scale: after a failure it is still the object's.
TEST_F(BasePolygonPalettes, AnInterruptedDisplayReturnsTheObjectsScale)
{
    auto o = liste({ { 0, 0 }, { 10, 0 } });
    o->Ech_Obj = 2.5;
    Module1::Dessin_Courant = nullptr; // the fractional units need the front drawing
    EXPECT_EQ(montre(o, false, -4), 2.5);
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_BasePolygon:Affiche_Donnees") });
}

} // namespace
