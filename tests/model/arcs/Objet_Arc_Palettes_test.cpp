// The arc in the attributes and edit palettes: what it shows, and the typed values read back.

#include "model/arcs/Objet_Arc.h"

#include "model/ModelWindowTestSupport.h"
#include "model/PaletteTestSupport.h"
#include "model/arcs/Objet_Arc_TestSupport.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/textures/Objet_Texture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "support/TestDrawing.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using palettetest::edit;

using arctest::arc;

// Runs the arc through the edit and attributes palettes in both directions. The display calls fill
// shared palette objects reached through Module1, the tests check those or type into their entry
// fields, and Lit_Data_EditPalet then reads the same fields back into an arc. An arc has to be
// shown before it is read, because the reading follows the circle or ellipse form that the last
// display left in the palette. SetUp installs the palettes anew for each test, so a test may null
// a palette pointer or leave text behind. The failure tests swap in an error reporter of their own
// and check the tags it collects.
class ArcPalettes : public ::testing::Test {
protected:
    void SetUp() override { palettetest::installe("Walls"); }
    void TearDown() override { palettetest::retire(); }

    vktest::DrawingGlobals drawingGlobals;

    // Shows the arc in drawing units at scale 1 with the given decimals.
    double montre(const vk::Ref<Objet_Arc>& a, int64_t decimals = 2, bool invertedY = false,
        int64_t angleUnit = 2, double unit = -1, double x0 = 0, double y0 = 0)
    {
        // The order differs from this helper's own: unit and angle unit come before the decimals,
        // the origin before the axis flag. With the defaults, lengths are in drawing units and
        // angles in degrees.
        return a->Affiche_Donnees(unit, angleUnit, decimals, x0, y0, invertedY);
    }
};

TEST_F(ArcPalettes, TheEditPaletteShowsTheArcsValues)
{
    auto a = arc(30, 40, 10, 10, 0, 90);
    a->Num_Layer = 1;
    // The palette first takes the state of an earlier edit of another arc, so that anything the
    // display fails to overwrite shows up in the checks below.
    palettetest::laisseEdition(arc(0, 0, 1, 1, 0, 1));
    // Hidden beforehand so that the visibility check further down proves that the display turns
    // the field back on.
    edit().EditField7.Visible = false;

    // The result is the arc's scale, here still 1.
    EXPECT_EQ(montre(a), 1.0);
    const Edit_Palette& e = edit();
    EXPECT_EQ(e.Label15.Text, QStringLiteral("Arc"));
    EXPECT_EQ(e.Type_LastObject, 8);
    EXPECT_FALSE(e.UpDownArrows1.Visible);
    EXPECT_EQ(e.SegmentEdit, 0);
    EXPECT_FALSE(e.PolyEdit);
    EXPECT_EQ(e.EditField8.Text, QStringLiteral("1"));
    // The measures follow from radius 10 and a quarter turn: length 10·π/2 = 15.71, sector area
    // 100·π/4 = 78.54, and perimeter 15.71 + 2·10 = 35.71, which counts both radii. Labels 5, 12,
    // 6 and 13 belong to the second radius and must be blanked for a circle.
    const palettetest::Libelle shown[] = {
        { e.Label1, "xc =" },
        { e.Label8, "30.00" },
        { e.Label2, "yc =" },
        { e.Label9, "40.00" },
        { e.Label3, "R =" },
        { e.Label10, "10.00" },
        { e.Label4, "D =" },
        { e.Label11, "20.00" },
        { e.Label5, "" },
        { e.Label12, "" },
        { e.Label6, "" },
        { e.Label13, "" },
        { e.Label7, "SA =" },
        { e.Label14, "0.00" },
        { e.Label20, "AA =" },
        { e.Label21, "90.00" },
        { e.Label24, "L =" },
        { e.Label17, "15.71" },
        { e.Label25, "S =" },
        { e.Label18, "78.54" },
        { e.Label27, "P =" },
        { e.Label26, "35.71" },
    };
    for (const auto& s : shown)
        EXPECT_EQ(s.label.Text, QString::fromUtf8(s.text)) << s.text;
    // Radius, diameter, start angle and sweep can be typed for a circle as well as for an ellipse;
    // fields 5 and 6 appear for an ellipse only.
    for (const Edit_Palette_Field* f : { &e.EditField3, &e.EditField4, &e.EditField7, &e.EditField9 })
        EXPECT_TRUE(f->Visible);
    // The entry fields keep their text; only the scale field is written.
    EXPECT_EQ(e.EditField1.Text, QStringLiteral("typed"));
    // The layer button shows the arc's layer, which is not the active one.
    EXPECT_EQ(e.LayerButton.Caption, QStringLiteral("Walls"));
    EXPECT_TRUE(e.LayerButton.Enabled);
    EXPECT_EQ(e.Label23.Text, QStringLiteral("1"));

    // The arc's own scale is shown and returned, and its measures follow it; the origin shifts
    // the centre.
    a->Ech_Obj = 50;
    // The origin is taken off before the scale is applied: (30 - 10)·50 = 1000 and (40 - 20)·50 =
    // 1000. The radius gives 10·50 = 500, while the area grows with the square of the scale:
    // 78.54·2500 = 196350.
    EXPECT_EQ(montre(a, 0, false, 2, -1, 10, 20), 50.0);
    EXPECT_EQ(e.EditField8.Text, QStringLiteral("50"));
    EXPECT_EQ(e.Label8.Text, QStringLiteral("1000"));
    EXPECT_EQ(e.Label9.Text, QStringLiteral("1000"));
    EXPECT_EQ(e.Label10.Text, QStringLiteral("500"));
    EXPECT_EQ(e.Label18.Text, QStringLiteral("196350"));
}

TEST_F(ArcPalettes, AFailedDisplayKeepsTheScaleAndIsLogged)
{
    QStringList tags;
    // The reporter writes to the local list by reference, so it must be reset before the test
    // returns; otherwise a later error would write to a list that no longer exists.
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { tags.append(tag); });
    // Without a palette both directions fail. Each call must catch its own error and log it once,
    // and the reading must leave the radius as it was.
    Module1::Palette_Edit = nullptr;
    auto a = arc(0, 0, 10, 10, 0, 90);
    a->Ech_Obj = 50;
    // The caller makes the result the drawing's scale: the arc's own, never 0.
    EXPECT_EQ(montre(a), 50.0);
    a->Lit_Data_EditPalet(1, 1, 0, 0, false, -1);
    vk::setErrorReporter({});
    EXPECT_EQ(tags,
        (QStringList {
            QStringLiteral("Objet_Arc:Affiche_Donnees"), QStringLiteral("Objet_Arc:Lit_Data_EditPalet") }));
    EXPECT_EQ(a->Rayon_X(), 10);
}

TEST_F(ArcPalettes, CircleOrEllipseByTheRadii)
{
    // The radii need not be identical to count as a circle: a difference of 0.000005 still does,
    // one of 0.00002 does not. Five decimals are shown so that the ellipse's 10.00002 and its
    // diameter 20.00004 can be told from 10 and 20.
    const struct {
        double ry;
        bool circle;
    } cases[] = { { 10, true }, { 10.000005, true }, { 10.00002, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ry);
        montre(arc(0, 0, 10, c.ry, 0, 90), 5);
        const Edit_Palette& e = edit();
        EXPECT_EQ(e.Label3.Text, c.circle ? QStringLiteral("R =") : QStringLiteral("Rx ="));
        EXPECT_EQ(e.Label4.Text, c.circle ? QStringLiteral("D =") : QStringLiteral("Dx ="));
        EXPECT_EQ(e.Label5.Text, c.circle ? QString() : QStringLiteral("Ry ="));
        EXPECT_EQ(e.Label6.Text, c.circle ? QString() : QStringLiteral("Dy ="));
        EXPECT_EQ(e.EditField5.Visible, !c.circle);
        EXPECT_EQ(e.EditField6.Visible, !c.circle);
        EXPECT_EQ(e.Label12.Text, c.circle ? QString() : QStringLiteral("10.00002"));
        EXPECT_EQ(e.Label13.Text, c.circle ? QString() : QStringLiteral("20.00004"));
    }
}

TEST_F(ArcPalettes, AnglesWithTheYAxisUpAndInOtherUnits)
{
    // With the axis up the sweep changes sign and the start is mirrored: 30 gives 360 - 30 = 330
    // and 400 gives 360 - 400 = -40, which is not folded back, while -30 gives 30 rather than 390.
    // In grades a turn is 400, so 90 degrees become 100; in radians 180 degrees become π.
    const struct {
        const char* name;
        double start, sweep;
        bool invertedY;
        int64_t angleUnit, decimals;
        const char *sa, *aa;
    } cases[] = {
        { "inverted 30", 30, 90, true, 2, 0, "330", "-90" },
        { "inverted 0 shows 360", 0, 90, true, 2, 0, "360", "-90" },
        { "inverted -30", -30, -45, true, 2, 0, "30", "45" },
        { "inverted 400", 400, 90, true, 2, 0, "-40", "-90" },
        { "grades", 90, 180, false, 3, 0, "100", "200" },
        { "radians", 180, 90, false, 1, 5, "3.14159", "1.57080" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start angle is stored in LPointsY(1) and the sweep in LPointsX(2). Writing them
        // there directly makes sure that -30 and 400 reach the display as they are.
        auto a = arc(0, 0, 10, 10, 0, 0);
        a->LPointsY(1) = c.start; // as stored, unfolded
        a->LPointsX(2) = c.sweep;
        montre(a, c.decimals, c.invertedY, c.angleUnit);
        EXPECT_EQ(edit().Label14.Text, QString::fromUtf8(c.sa));
        EXPECT_EQ(edit().Label21.Text, QString::fromUtf8(c.aa));
    }
}

TEST_F(ArcPalettes, FractionalUnitsShowFeetAndInches)
{
    // A whole circle of one inch radius (72 drawing units) at scale 1, inch fractions in
    // sixteenths as the drawing sets them.
    Module1::Dessin_Courant->w_Data_Prefs->frac_Denominator = 16;
    auto a = arc(0, 0, 72, 72, 0, 360);
    montre(a, 2, false, 2, -5);
    EXPECT_EQ(edit().Label10.Text, QStringLiteral("1\""));
    EXPECT_EQ(edit().Label11.Text, QStringLiteral("2\""));
    // 2π is 6.283 inches, or 100.53 sixteenths; rounded to 101 sixteenths this is 6 5/16.
    EXPECT_EQ(edit().Label17.Text, QStringLiteral("6 5/16\"")); // 2π inches
    EXPECT_EQ(edit().Label18.Text, QStringLiteral("3.14")); // square inches
    // In feet a length under one foot still reads in inches, so only the area tells the two units
    // apart. Four decimals are needed, as two would leave just 0.02.
    montre(a, 4, false, 2, -4);
    EXPECT_EQ(edit().Label10.Text, QStringLiteral("1\""));
    EXPECT_EQ(edit().Label18.Text, QStringLiteral("0.0218")); // square feet: π / 144
}

TEST_F(ArcPalettes, TheAttributesPaletteGetsTheHeadsAndThePattern)
{
    Attribut_Palette& p = *Module1::Palette_Attributs;
    auto a = arc(0, 0, 10, 10, 0, 90);
    auto head = vk::Ref<TArrow>::make();
    // The numbers all differ, so a value copied to the wrong property would be noticed: 6 has to
    // arrive as the type, 4 as Longueur2 and 2 as Nombre.
    head->Affecte(6, 8, 4, 30, true, 2, 3);
    a->AArrow(head, true, false);
    a->Affecte_Hatch(45, 5, 0, 0, 0, 0, 1);
    a->Calcul_Texture();
    ASSERT_TRUE(a->Rares().mObj_Texture);

    a->Affiche_Attributs();
    EXPECT_EQ(p.ArrowBegin->Type, 6);
    EXPECT_EQ(p.ArrowBegin->Longueur2, 4);
    EXPECT_EQ(p.ArrowBegin->Nombre, 2);
    EXPECT_NE(p.ArrowBegin.get(), a->FlecheD().get()); // the palette keeps heads of its own
    EXPECT_EQ(p.ArrowEnd->Type, 0);
    EXPECT_TRUE(p.fl_ObjectWithArrow);
    EXPECT_TRUE(p.CheckBox2.Value());
    // Unlike the heads, the hatch is the arc's own object: changing it in place through the
    // palette changes the arc too.
    EXPECT_EQ(p.mType_Hatch.get(), a->Rares().mType_Hatch.get());
    EXPECT_FALSE(p.mType_Texture);
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);

    // Without a pattern the switch goes off and the palette's hatch goes.
    auto plain = arc(0, 0, 10, 10, 0, 90);
    // Shown right after the hatched arc, so the pattern and head of the previous object have to be
    // cleared and not merely left unset.
    plain->Affiche_Attributs();
    EXPECT_FALSE(p.CheckBox2.Value());
    EXPECT_FALSE(p.mType_Hatch);
    EXPECT_EQ(p.ArrowBegin->Type, 0);
}

TEST_F(ArcPalettes, AFailedAttributesDisplayStillFreesThePalette)
{
    QStringList tags;
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { tags.append(tag); });
    Module1::Palette_Attributs = nullptr;
    arc(0, 0, 10, 10, 0, 90)->Affiche_Attributs();
    vk::setErrorReporter({});
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Arc:Affiche_Attributs") });
    // The flag must be down after a failed display just as after a successful one.
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);
}

TEST_F(ArcPalettes, TypedValuesChangeTheArc)
{
    // Fields 1 and 2 are the centre, 3 and 4 the x radius and diameter, 5 and 6 those in y, 7 the
    // start and 9 the sweep. Field 8 is the scale and is tested apart. An empty text means that
    // nothing was typed.
    struct Champs {
        const char *f1 = "", *f2 = "", *f3 = "", *f4 = "", *f5 = "", *f6 = "", *f7 = "", *f9 = "";
    };
    // A plain number replaces the value, while a leading sign or operator works on the current
    // one: "-3" gives 10 - 3 = 7, "*2" doubles the diameter to 40 and so the radius to 20, "-100"
    // turns the sweep of 90 into -10. An absolute centre counts from the origin (100, 50): "12"
    // gives 112, and "20" with the axis up gives 50 - 20 = 30. Where both are typed, the diameter
    // overrides the radius.
    const struct {
        const char* name;
        double ry;
        bool invertedY;
        Champs typed;
        double cx, cy, rx, ryAfter, start, sweep;
    } cases[] = {
        { "nothing typed", 10, false, {}, 30, 40, 10, 10, 20, 90 },
        { "circle diameter", 10, false, { .f4 = "30" }, 30, 40, 15, 15, 20, 90 },
        { "circle radius", 10, false, { .f3 = "12" }, 30, 40, 12, 12, 20, 90 },
        { "relative radius", 10, false, { .f3 = "-3" }, 30, 40, 7, 7, 20, 90 },
        { "radius and diameter: the diameter wins", 10, false, { .f3 = "12", .f4 = "30" }, 30, 40, 15, 15, 20,
            90 },
        { "ellipse radius x only", 20, false, { .f3 = "12" }, 30, 40, 12, 20, 20, 90 },
        { "ellipse diameter x only", 20, false, { .f4 = "*2" }, 30, 40, 20, 20, 20, 90 },
        { "ellipse Ry and Dy", 20, false, { .f5 = "7", .f6 = "30" }, 30, 40, 10, 15, 20, 90 },
        { "centre from the origin", 10, false, { .f1 = "12", .f2 = "3" }, 112, 53, 10, 10, 20, 90 },
        { "yc +5 moves down", 10, false, { .f2 = "+5" }, 30, 45, 10, 10, 20, 90 },
        { "yc +5 moves up with the axis up", 10, true, { .f2 = "+5" }, 30, 35, 10, 10, 20, 90 },
        { "yc absolute with the axis up", 10, true, { .f2 = "20" }, 30, 30, 10, 10, 20, 90 },
        { "angles, relative", 10, false, { .f7 = "+10", .f9 = "-100" }, 30, 40, 10, 10, 30, -10 },
        { "angles with the axis up", 10, true, { .f7 = "330", .f9 = "45" }, 30, 40, 10, 10, 30, -45 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = arc(30, 40, 10, c.ry, 20, 90);
        montre(a, 2, c.invertedY);
        Edit_Palette& e = edit();
        // Showing an arc does not clear the entry fields, so all eight are written for every case,
        // empty ones included; text from the previous case would otherwise be read again.
        e.EditField1.Text = QString::fromUtf8(c.typed.f1);
        e.EditField2.Text = QString::fromUtf8(c.typed.f2);
        e.EditField3.Text = QString::fromUtf8(c.typed.f3);
        e.EditField4.Text = QString::fromUtf8(c.typed.f4);
        e.EditField5.Text = QString::fromUtf8(c.typed.f5);
        e.EditField6.Text = QString::fromUtf8(c.typed.f6);
        e.EditField7.Text = QString::fromUtf8(c.typed.f7);
        e.EditField9.Text = QString::fromUtf8(c.typed.f9);
        // Drawing units at scale 1: both factors are 1; the origin is (100, 50).
        a->Lit_Data_EditPalet(1, 1, 100, 50, c.invertedY, -1);
        EXPECT_DOUBLE_EQ(a->Centre_X(), c.cx);
        EXPECT_DOUBLE_EQ(a->Centre_Y(), c.cy);
        EXPECT_DOUBLE_EQ(a->Rayon_X(), c.rx);
        EXPECT_DOUBLE_EQ(a->Rayon_Y(), c.ryAfter);
        EXPECT_DOUBLE_EQ(a->Angle_Depart(), c.start);
        EXPECT_DOUBLE_EQ(a->Balayage(), c.sweep);
        // Field 8 holds a scale too, but it is ignored as long as Fl_Echelle_Change is not set.
        EXPECT_EQ(a->Ech_Obj, 1.0);
    }
}

TEST_F(ArcPalettes, EntriesWithoutAValueLeaveTheArcAlone)
{
    // The origin is elsewhere: a value read as 0 would put the centre there or a radius at 0.
    for (const bool invertedY : { false, true }) {
        // Text that is no number, an operator without an operand, empty brackets, and divisions
        // that give infinity or no number.
        for (const char* text : { "abc", "+", "()", "1/0", "0/0" }) {
            SCOPED_TRACE(text);
            // Equal and unequal radii take the circle and the ellipse way of reading the fields.
            for (const double ry : { 10.0, 20.0 }) {
                auto a = arc(30, 40, 10, ry, 20, 90);
                montre(a, 2, invertedY);
                Edit_Palette& e = edit();
                for (Edit_Palette_Field* f : { &e.EditField1, &e.EditField2, &e.EditField3, &e.EditField4,
                         &e.EditField5, &e.EditField6, &e.EditField7, &e.EditField9 })
                    f->Text = QString::fromUtf8(text);
                a->Lit_Data_EditPalet(1, 1, 100, 50, invertedY, -1);
                // Compared exactly: the stored values must be untouched, not recomputed to
                // something close.
                EXPECT_EQ(a->Centre_X(), 30);
                EXPECT_EQ(a->Centre_Y(), 40);
                EXPECT_EQ(a->Rayon_X(), 10);
                EXPECT_EQ(a->Rayon_Y(), ry);
                EXPECT_EQ(a->Angle_Depart(), 20);
                EXPECT_EQ(a->Balayage(), 90);
            }
        }
    }
    // A typed 0 is a value, not a failure.
    auto a = arc(30, 40, 10, 10, 20, 90);
    montre(a);
    Edit_Palette& e = edit();
    // These still hold the last text of the loop above; they are emptied so that only the two
    // zeros count as typed.
    for (Edit_Palette_Field* f :
        { &e.EditField2, &e.EditField4, &e.EditField5, &e.EditField6, &e.EditField7, &e.EditField9 })
        f->Text.clear();
    e.EditField1.Text = QStringLiteral("0");
    e.EditField3.Text = QStringLiteral("0");
    a->Lit_Data_EditPalet(1, 1, 100, 50, false, -1);
    // A centre of 0 is the origin itself, hence 100.
    EXPECT_EQ(a->Centre_X(), 100);
    EXPECT_EQ(a->Rayon_X(), 0);
}

TEST_F(ArcPalettes, TheScaleAndTheShownArcsCircleRuleApplyToEverySelectedArc)
{
    auto shown = arc(0, 0, 10, 10, 0, 90);
    auto other = arc(0, 0, 4, 9, 0, 90);
    montre(shown);
    edit().EditField3.Text = QStringLiteral("+2");
    edit().EditField8.Text = QStringLiteral("25");
    for (const auto& a : { shown, other })
        a->Lit_Data_EditPalet(1, 1, 0, 0, false, -1);
    // Relative to each arc's own radius, both radii set as the circle shown asks.
    EXPECT_EQ(shown->Rayon_X(), 12);
    // The first reading left "+2" in the field, so this arc gets it too: 4 + 2 = 6. Its y radius
    // also becomes 6, not 9 + 2 = 11, because the palette shows a circle.
    EXPECT_EQ(other->Rayon_X(), 6);
    EXPECT_EQ(other->Rayon_Y(), 6);
    // The scale changes only when the scale field was changed.
    EXPECT_EQ(shown->Ech_Obj, 1.0);
    edit().Fl_Echelle_Change = true;
    shown->Lit_Data_EditPalet(1, 1, 0, 0, false, -1);
    EXPECT_EQ(shown->Ech_Obj, 25.0);
}

TEST_F(ArcPalettes, AScaleThatReadsAsZeroIsNeverSet)
{
    // Unlike a centre or radius, where 0 is accepted, a scale of 0 is refused in the same way as
    // text without a value.
    for (const char* text : { "0", "abc" }) {
        SCOPED_TRACE(text);
        auto a = arc(0, 0, 10, 10, 0, 90);
        // A scale other than 1 shows that the arc's own value is kept and not replaced by a
        // default.
        a->Ech_Obj = 2;
        montre(a);
        // Without this flag the scale text would not be considered at all and the test would prove
        // nothing.
        edit().Fl_Echelle_Change = true;
        edit().EditField8.Text = QString::fromUtf8(text);
        edit().EditField3.Text = QStringLiteral("12");
        a->Lit_Data_EditPalet(1, 1, 0, 0, false, -1);
        EXPECT_EQ(a->Ech_Obj, 2.0);
        EXPECT_EQ(a->Rayon_X(), 12); // the other entries are applied either way
    }
}

} // namespace
