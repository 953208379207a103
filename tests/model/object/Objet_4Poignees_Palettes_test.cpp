// The rotated box in the attributes and edit palettes: what it shows, and the typed values read
// back. A small box kind answering the type codes of the rectangle, the oval and the picture
// (with the rectangle's measures and the oval's circle test) takes their place, so that the
// base's own handling is what is checked; the rounded rectangle is the real one.

#include "model/object/Objet_4Poignees.h"
#include "model/PaletteTestSupport.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "drawing/WDessin.h"
#include "model/boxes/Objet_RRect.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "support/TestDrawing.h"
#include "support/TestBoxes.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using palettetest::edit;
using palettetest::Metre;


// A box kind answering the given type code.
class Boite_Mesuree : public Objet_4Poignees {
public:
    // The code is fixed for the life of the box, and a value such as Code_Objet::Oval reaches this
    // constructor as the last argument of vktest::boite.
    explicit Boite_Mesuree(int64_t code)
        : mCode(code)
    {
    }
    int64_t Return_type() override { return mCode; }
    // Measured on the two defining points, not on the bounds, so a turn of the box does not change
    // it. k is a length factor and enters once: for (10, 20)-(110, 70) and k = 1 the result is 2 x
    // (100 + 50) = 300.
    double Perimetre_Objet(double k) override
    {
        return 2.0 * (std::abs(LPointsX(1) - LPointsX(0)) + std::abs(LPointsY(1) - LPointsY(0))) * k;
    }
    // An area takes the length factor squared; with the same box and k = 2 this gives 100 x 50 x 4
    // = 20000. The absolute values keep it positive while the defining points are still crossed.
    double Surface_Objet(double k) override
    {
        return std::abs(LPointsX(1) - LPointsX(0)) * std::abs(LPointsY(1) - LPointsY(0)) * k * k;
    }
    // Compares the bounds, so the answer is as fresh as the last Min_Max. The limit is strict:
    // sides of 40 and 40.0005 make a circle, a difference of exactly 0.001 does not.
    bool is_Circle() override { return std::abs((Max_x - Min_x) - (Max_y - Min_y)) < 0.001; }

private:
    int64_t mCode;
};

std::shared_ptr<Boite_Mesuree> rect(double x0, double y0, double x1, double y1, double angle = 0)
{
    return vktest::boite<Boite_Mesuree>(x0, y0, x1, y1, angle, Code_Objet::Rect);
}

// The angle is held at 0, so the bounds compared by is_Circle are the sides of the oval
// themselves.
std::shared_ptr<Boite_Mesuree> oval(double x0, double y0, double x1, double y1)
{
    return vktest::boite<Boite_Mesuree>(x0, y0, x1, y1, 0.0, Code_Objet::Oval);
}

class BoxPalettes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name given here is the one the layer button must show for a box on layer 1.
        palettetest::installe("Walls");
        // The handler keeps a pointer to this fixture and collects the tags in the order of the
        // failures, so a test can check both which method reported and how often.
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags.append(tag); });
    }
    void TearDown() override
    {
        // The handler captured this fixture, so it is taken out before the fixture is destroyed; a
        // later error would otherwise write into a dead tags list.
        vk::setErrorReporter({});
        palettetest::retire();
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it encloses the
    // installing and retiring of the palettes.
    vktest::DrawingGlobals drawingGlobals;

    // Shows the box: decimals, then the unit and the origin.
    double montre(Objet_4Poignees& b, int64_t decimals = 0, bool invertedY = false, double unit = -1,
        int64_t angleUnit = 2, double x0 = 0, double y0 = 0)
    {
        // The order of the arguments differs from that of this helper: the units come before the
        // decimals. As the tests use them, unit -1 is pixels, and angle units 1, 2 and 3 are
        // radians, degrees and grades. The result is the scale of the box.
        return b.Affiche_Donnees(unit, angleUnit, decimals, x0, y0, invertedY);
    }

    // Applies the entry fields as the drawing window does, with the factors of the unit at the
    // box's scale, then orders the box.
    void applique(Objet_4Poignees& b, bool invertedY = false, double unit = -1, double x0 = 0, double y0 = 0,
        bool minMax = true)
    {
        double a = 0;
        double f = 0;
        // Fills a and f from the unit and the scale the box has at this moment, so a test must set
        // Ech_Obj before it calls applique.
        Module1::Calcul_Coef_Unite(a, f, unit, b.Ech_Obj, true);
        b.Lit_Data_EditPalet(a, f, x0, y0, invertedY, unit);
        // Reading the fields can leave the defining points crossed and the corners and bounds out
        // of date; Min_Max puts both right. Tests pass false to look at the points or the angle
        // before they are ordered or folded.
        if (minMax)
            b.Min_Max();
    }

    QStringList tags;
};

// ---- Edit palette display.

TEST_F(BoxPalettes, CornersCentreAndSizesInPixels)
{
    auto r = rect(10, 20, 110, 70);
    // Shown twice further down: as the number in Label23 and, through the layer's name, on the
    // layer button.
    r->Num_Layer = 1;
    const Edit_Palette& e = edit();
    const struct {
        bool centre;
        bool invertedY;
        const char *l1, *v1, *l2, *v2, *l3, *v3, *l4, *v4;
        bool fields34;
    } cases[] = {
        { false, false, "x1 =", "10", "y1 =", "20", "x3 =", "110", "y3 =", "70", true },
        { false, true, "x1 =", "10", "y1 =", "-20", "x3 =", "110", "y3 =", "-70", true },
        { true, false, "xc =", "60", "yc =", "45", "", "", "", "", false },
        { true, true, "xc =", "60", "yc =", "-45", "", "", "", "", false },
    };
    for (const auto& c : cases) {
        // The mode is a global read by the display, so it is set before each call. In centre mode
        // the box gives ((10 + 110) / 2, (20 + 70) / 2) = (60, 45); with the y axis inverted and
        // the origin at 0, 45 becomes -45.
        Module1::Fl_Edit_Centre = c.centre;
        EXPECT_EQ(montre(*r, 0, c.invertedY), 1.0);
        const QString what = QStringLiteral("centre %1 inverted %2").arg(c.centre).arg(c.invertedY);
        EXPECT_EQ(e.Label1.Text, QString::fromUtf8(c.l1)) << what.toStdString();
        EXPECT_EQ(e.Label8.Text, QString::fromUtf8(c.v1)) << what.toStdString();
        EXPECT_EQ(e.Label2.Text, QString::fromUtf8(c.l2)) << what.toStdString();
        EXPECT_EQ(e.Label9.Text, QString::fromUtf8(c.v2)) << what.toStdString();
        EXPECT_EQ(e.Label3.Text, QString::fromUtf8(c.l3)) << what.toStdString();
        EXPECT_EQ(e.Label10.Text, QString::fromUtf8(c.v3)) << what.toStdString();
        EXPECT_EQ(e.Label4.Text, QString::fromUtf8(c.l4)) << what.toStdString();
        EXPECT_EQ(e.Label11.Text, QString::fromUtf8(c.v4)) << what.toStdString();
        EXPECT_EQ(e.EditField3.Visible, c.fields34) << what.toStdString();
        EXPECT_EQ(e.EditField4.Visible, c.fields34) << what.toStdString();
        // Width and height are the same in all four cases: neither the mode nor the direction of
        // the y axis touches a length.
        EXPECT_EQ(e.Label12.Text, QStringLiteral("100"));
        EXPECT_EQ(e.Label13.Text, QStringLiteral("50"));
    }

    // The rest of a rectangle's palette.
    const struct {
        const Edit_Palette_Label& label;
        const char* text;
    } shown[] = {
        { e.Label5, "w =" },
        { e.Label6, "h =" },
        { e.Label7, "A =" },
        { e.Label14, "0" },
        { e.Label20, "" },
        { e.Label21, "" },
        { e.Label24, "" },
        { e.Label17, "" },
        { e.Label27, "P =" },
        { e.Label26, "300" },
        { e.Label25, "S =" },
        { e.Label18, "5000" },
    };
    // The palette still holds the last case, centre mode with y inverted. The perimeter 300 and
    // the area 5000 come from the two measuring methods of Boite_Mesuree.
    for (const auto& s : shown)
        EXPECT_EQ(s.label.Text, QString::fromUtf8(s.text)) << s.text;
    EXPECT_TRUE(e.EditField5.Visible && e.EditField6.Visible && e.EditField7.Visible);
    // Rows 8 and 9 and the arrows have no use for a plain rectangle and must be hidden, not merely
    // empty.
    EXPECT_FALSE(e.EditField9.Visible || e.EditField10.Visible || e.UpDownArrows1.Visible);
    EXPECT_EQ(e.Type_LastObject, Code_Objet::Rect);
    EXPECT_EQ(e.EditField8.Text, QStringLiteral("1"));
    EXPECT_EQ(e.LayerButton.Caption, QStringLiteral("Walls"));
    EXPECT_EQ(e.Label23.Text, QStringLiteral("1"));
}

TEST_F(BoxPalettes, LengthsAndAreasFollowTheScaleAndTheUnit)
{
    // One metre by half a metre on paper, so that the expected values can be read off directly.
    auto r = rect(0, 0, Metre, Metre / 2);
    const struct {
        double scale;
        double unit;
        int64_t decimals;
        const char* w;
        const char* area;
    } cases[] = {
        { 1, 1, 1, "1.0", "0.5" },
        { 1, 1000, 1, "1000.0", "500000.0" },
        { 100, 1, 1, "100.0", "5000.0" },
        { 100, 1000, 1, "100000.0", "5000000000.0" },
        { 1, -2, 4, "3.2808", "5.3820" },
        { 1, -3, 4, "39.3701", "775.0016" },
    };
    for (const auto& c : cases) {
        // The scale multiplies lengths once and areas twice: at 100 the width of 1 m shows as
        // 100.0, and the area of 0.5 square metres as 0.5 x 100 x 100 = 5000.0. In feet (-2) the
        // same area at scale 1 is 0.5 x 10.7639 = 5.3820.
        r->Ech_Obj = c.scale;
        EXPECT_EQ(montre(*r, c.decimals, false, c.unit), c.scale);
        EXPECT_EQ(edit().Label12.Text, QString::fromUtf8(c.w)) << c.unit;
        EXPECT_EQ(edit().Label18.Text, QString::fromUtf8(c.area)) << c.unit;
        EXPECT_EQ(edit().EditField8.Text, vk::Str(c.scale));
    }
}

TEST_F(BoxPalettes, FractionalUnitsShowFeetAndInches)
{
    // One foot is 864 drawing units; a box of 1' 6" by 1".
    auto r = rect(0, 0, 1296, 72);
    // 1296 / 864 is 1.5 feet and 72 / 864 is one inch. Lengths are written as feet and inches,
    // while the area stays a decimal number: 1.5 x 1/12 = 0.1250.
    montre(*r, 4, false, -4);
    EXPECT_EQ(edit().Label12.Text, QStringLiteral("1' 6\""));
    EXPECT_EQ(edit().Label13.Text, QStringLiteral("1\""));
    EXPECT_EQ(edit().Label18.Text, QStringLiteral("0.1250")); // square feet
    // The same box in inches alone: 18 by 1, hence an area of 18 square inches.
    montre(*r, 4, false, -5);
    EXPECT_EQ(edit().Label12.Text, QStringLiteral("18\""));
    EXPECT_EQ(edit().Label18.Text, QStringLiteral("18.0000")); // square inches
}

TEST_F(BoxPalettes, AnUnknownUnitWritesNoValueButTheAngle)
{
    auto r = rect(10, 20, 110, 70, 30);
    // Marks the value labels beforehand, since a label that is skipped and one that is written
    // empty could not be told apart otherwise.
    for (Edit_Palette_Label* l : { &edit().Label8, &edit().Label12, &edit().Label18, &edit().Label26 })
        l->Text = QStringLiteral("old");
    EXPECT_EQ(montre(*r, 1, false, -6), 1.0);
    EXPECT_EQ(edit().Label8.Text, QStringLiteral("old"));
    EXPECT_EQ(edit().Label12.Text, QStringLiteral("old"));
    EXPECT_EQ(edit().Label18.Text, QStringLiteral("old"));
    EXPECT_EQ(edit().Label26.Text, QStringLiteral("old"));
    // The captions and the angle do not depend on the length unit, so they are written even though
    // the values are not.
    EXPECT_EQ(edit().Label1.Text, QStringLiteral("x1 ="));
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("30.0"));
}

TEST_F(BoxPalettes, ATurnedBoxShowsCornersZeroAndTwo)
{
    auto r = rect(0, 0, 100, 50, 90);
    // Turned a quarter about its centre (50, 25): corner 0 comes to (75, -25), corner 2 to
    // (25, 75); the bounding box would give (25, -25) and (75, 75).
    montre(*r, 2);
    EXPECT_EQ(edit().Label8.Text, QStringLiteral("75.00"));
    EXPECT_EQ(edit().Label9.Text, QStringLiteral("-25.00"));
    EXPECT_EQ(edit().Label10.Text, QStringLiteral("25.00"));
    EXPECT_EQ(edit().Label11.Text, QStringLiteral("75.00"));
    // The width is the side of the box before the turn, not the distance between the corners shown
    // in rows 1 to 4.
    EXPECT_EQ(edit().Label12.Text, QStringLiteral("100.00"));
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("90.00"));
    // A turn about the centre leaves the centre where it was, so the centre mode shows (50, 25) as
    // for the unturned box.
    Module1::Fl_Edit_Centre = true;
    montre(*r, 2);
    EXPECT_EQ(edit().Label8.Text, QStringLiteral("50.00"));
    EXPECT_EQ(edit().Label9.Text, QStringLiteral("25.00"));
}

TEST_F(BoxPalettes, AngleUnits)
{
    auto r = rect(0, 0, 10, 10, 90);
    // Sixteen decimals are asked for, more than a double carries here: the digits after the
    // fifteenth significant one are filled with zeros.
    montre(*r, 16, false, -1, 1);
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("1.5707963267949000")); // at the 15 digits shown
    // A quarter turn is 100 grades.
    montre(*r, 2, false, -1, 3);
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("100.00"));
    montre(*r, 2, false, -1, 2);
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("90.00"));
}

TEST_F(BoxPalettes, AnOvalShowsItsCircleValues)
{
    const Edit_Palette& e = edit();
    // The sides differ by 0.0005, under the limit of is_Circle, so the radius and the diameter are
    // filled in although the box is not exactly square.
    auto circle = oval(0, 0, 40, 40.0005);
    montre(*circle, 1);
    EXPECT_EQ(e.Type_LastObject, Code_Objet::Oval);
    EXPECT_EQ(e.Label20.Text, QStringLiteral("R ="));
    EXPECT_EQ(e.Label24.Text, QStringLiteral("D ="));
    EXPECT_EQ(e.Label21.Text, QStringLiteral("20.0"));
    EXPECT_EQ(e.Label17.Text, e.Label13.Text);
    EXPECT_EQ(e.Label17.Text, QStringLiteral("40.0"));
    EXPECT_EQ(e.Label7.Text, QStringLiteral("A ="));
    EXPECT_TRUE(e.EditField9.Visible && e.EditField10.Visible && e.EditField7.Visible);

    // With sides 10 apart there is no radius to show. The captions and fields stay all the same,
    // because a radius typed there turns the ellipse into a circle.
    auto ellipse = oval(0, 0, 40, 30);
    montre(*ellipse, 1);
    EXPECT_EQ(e.Label20.Text, QStringLiteral("R ="));
    EXPECT_EQ(e.Label24.Text, QStringLiteral("D ="));
    EXPECT_EQ(e.Label21.Text, QString());
    EXPECT_EQ(e.Label17.Text, QString());
    EXPECT_TRUE(e.EditField9.Visible && e.EditField10.Visible);
}

TEST_F(BoxPalettes, APictureShowsNoMeasuresAndForcesCornerMode)
{
    const Edit_Palette& e = edit();
    auto picture = vktest::boite<Boite_Mesuree>(10, 20, 110, 70, 0.0, Code_Objet::Picture);
    // Centre mode is switched on first so that the reset to corner mode can be seen.
    Module1::Fl_Edit_Centre = true;
    // Hidden beforehand, as an earlier object could have left it; the display has to bring it back
    // itself.
    edit().EditField7.Visible = false;
    for (Edit_Palette_Label* l : { &edit().Label17, &edit().Label18, &edit().Label26 })
        l->Text = QStringLiteral("old");
    EXPECT_EQ(montre(*picture), 1.0);
    // The global mode itself is changed, not just the view of this picture, which is why the
    // object shown next appears by its corners too.
    EXPECT_FALSE(Module1::Fl_Edit_Centre);
    EXPECT_EQ(e.Label1.Text, QStringLiteral("x1 ="));
    EXPECT_EQ(e.Label8.Text, QStringLiteral("10"));
    EXPECT_EQ(e.Label10.Text, QStringLiteral("110"));
    EXPECT_TRUE(e.EditField3.Visible);
    // A picture uses the rectangle's layout and is recorded under the rectangle's code, not its
    // own.
    EXPECT_EQ(e.Type_LastObject, Code_Objet::Rect);
    for (const Edit_Palette_Label* l : { &e.Label17, &e.Label18, &e.Label26, &e.Label25, &e.Label27 })
        EXPECT_EQ(l->Text, QString());
    EXPECT_EQ(e.Label7.Text, QStringLiteral("A ="));
    EXPECT_EQ(e.Label14.Text, QStringLiteral("0"));
    // Its angle is typed in row 7, so the field is there.
    EXPECT_TRUE(e.EditField7.Visible);

    // The next object is shown by its corners too.
    montre(*rect(0, 0, 10, 10));
    EXPECT_EQ(e.Label1.Text, QStringLiteral("x1 ="));
}

TEST_F(BoxPalettes, ARoundedRectangleShowsItsAngleInRowNine)
{
    const Edit_Palette& e = edit();
    auto rr = vktest::boite<Objet_RRect>(0, 0, 100, 50, 30);
    // Diam1 is a diameter while the palette shows a radius: 20 appears as 10.0 in row 7.
    rr->Diam1 = 20;
    montre(*rr, 1);
    EXPECT_EQ(e.Label17.Text, QStringLiteral("30.0"));
    // Row 7 holds the first corner radius, not the angle.
    EXPECT_EQ(e.Label14.Text, QStringLiteral("10.0"));
    EXPECT_EQ(e.Label24.Text, QStringLiteral("A ="));
    EXPECT_EQ(e.Label7.Text, QStringLiteral("rw ="));
    EXPECT_EQ(e.Label20.Text, QStringLiteral("rh ="));
    EXPECT_EQ(e.Label25.Text, QStringLiteral("S ="));
    EXPECT_EQ(e.Label27.Text, QStringLiteral("P ="));
    EXPECT_TRUE(e.EditField7.Visible && e.EditField9.Visible && e.EditField10.Visible);
    // Rows 1 to 4 are those of a rectangle, so a rounded rectangle is recorded as one; this is
    // what lets the captions stay when going from one to the other.
    EXPECT_EQ(e.Type_LastObject, Code_Objet::Rect);
}

TEST_F(BoxPalettes, RowsOneToFourAreRecaptionedOnlyForAnotherLayoutOrMode)
{
    Edit_Palette& e = edit();
    // The first display sets the recorded layout to the oval's, from which the change below is
    // judged.
    montre(*oval(0, 0, 10, 20));
    // The segment number and the marked caption are tell-tales: both are overwritten when rows 1
    // to 4 are laid out again and survive when they are not.
    e.SegmentEdit = 3;
    e.Label1.Text = QStringLiteral("mark");
    // Oval (3) to rectangle (2): recaptioned.
    montre(*rect(0, 0, 10, 20));
    EXPECT_EQ(e.Type_LastObject, Code_Objet::Rect);
    EXPECT_EQ(e.SegmentEdit, 0);
    EXPECT_EQ(e.Label1.Text, QStringLiteral("x1 ="));
    // Rectangle to rounded rectangle: same layout, same mode, the captions stay.
    e.SegmentEdit = 3;
    e.Label1.Text = QStringLiteral("mark");
    montre(*vktest::boite<Objet_RRect>(0, 0, 10, 20, 0));
    EXPECT_EQ(e.SegmentEdit, 3);
    EXPECT_EQ(e.Label1.Text, QStringLiteral("mark"));
    // A change of mode recaptions the same kind.
    Module1::Fl_Edit_Centre = true;
    montre(*rect(0, 0, 10, 20));
    EXPECT_EQ(e.Label1.Text, QStringLiteral("xc ="));
    EXPECT_FALSE(e.EditField3.Visible);
    // The switch to centre mode lays the rows out again, so the segment number goes back to 0
    // although the kind is recorded as the same.
    EXPECT_EQ(e.SegmentEdit, 0);
}

TEST_F(BoxPalettes, AFailedDisplayKeepsTheScale)
{
    auto r = rect(0, 0, 10, 10);
    r->Ech_Obj = 50;
    // No front drawing: the layer line fails after the values were written.
    Module1::Dessin_Courant = nullptr;
    // The error is reported and not passed on, and the caller still gets the scale. The width had
    // already been written: 10 x 50 = 500.
    EXPECT_EQ(montre(*r), 50.0);
    EXPECT_EQ(edit().Label12.Text, QStringLiteral("500"));
    // Now the display fails for want of a palette, and the scale must still come back. Together
    // with the first failure this makes two reports.
    Module1::Palette_Edit = nullptr;
    EXPECT_EQ(montre(*r), 50.0);
    EXPECT_EQ(tags,
        (QStringList {
            QStringLiteral("Objet_Rect:Affiche_Donnees"), QStringLiteral("Objet_Rect:Affiche_Donnees") }));
}

// ---- Attributes palette.

TEST_F(BoxPalettes, TheAttributesPaletteShowsTheHatchOrTexture)
{
    Attribut_Palette& p = *Module1::Palette_Attributs;
    auto r = rect(0, 0, 10, 10);
    r->Rares_Ecrits().mType_Hatch = vk::Ref<THachure>::make();
    // The hatch is set together with an object texture; the palette must then take the hatch, tick
    // the box and leave its own mType_Texture empty.
    r->Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();
    // Raised beforehand to show that displaying a box lowers it.
    p.fl_ObjectWithArrow = true;
    r->Affiche_Attributs();
    EXPECT_TRUE(p.CheckBox2.Value());
    EXPECT_EQ(p.mType_Hatch.get(), r->Rares().mType_Hatch.get());
    EXPECT_FALSE(p.mType_Texture);
    EXPECT_FALSE(p.fl_ObjectWithArrow);
    // The flag must be down again when the display ends, on the failing path as well, which the
    // next test checks.
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);

    auto textured = rect(0, 0, 10, 10);
    textured->Rares_Ecrits().mType_Texture = vk::Ref<TTexture>::make();
    // The palette still holds the hatch of the first box; showing the textured one must clear it
    // as well as set the texture.
    textured->Affiche_Attributs();
    EXPECT_FALSE(p.CheckBox2.Value());
    EXPECT_FALSE(p.mType_Hatch);
    EXPECT_EQ(p.mType_Texture.get(), textured->Rares().mType_Texture.get());
}

TEST_F(BoxPalettes, AFailedAttributeDisplayReleasesThePalette)
{
    // With no palette the method fails, and the report is the one trace the caller sees.
    Module1::Palette_Attributs = nullptr;
    rect(0, 0, 10, 10)->Affiche_Attributs();
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_4Poignees:Affiche_Attributs") });
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);
}

// ---- Reading the edit palette back.

TEST_F(BoxPalettes, AnUnturnedBoxTakesItsCornersAndSize)
{
    // A plain number replaces the quantity; a leading sign or * works on the present one. In field
    // 6, "-10" makes the height 50 - 10 = 40, or rather 60 - 20, so y1 is 60. In centre mode sizes
    // grow both ways: width 120 about xc = 60 gives 0 to 120.
    const struct {
        int field; // 1..6: EditField1 to EditField6
        const char* text;
        bool centre;
        double x0, y0, x1, y1;
    } cases[] = {
        { 1, "30", false, 30, 20, 110, 70 },
        { 1, "+5", false, 15, 20, 110, 70 },
        { 2, "25", false, 10, 25, 110, 70 },
        { 3, "200", false, 10, 20, 200, 70 },
        { 4, "*2", false, 10, 20, 110, 140 },
        { 5, "40", false, 10, 20, 50, 70 },
        { 6, "-10", false, 10, 20, 110, 60 },
        { 1, "0", true, -50, 20, 50, 70 },
        { 2, "+5", true, 10, 25, 110, 75 },
        { 5, "120", true, 0, 20, 120, 70 },
        { 6, "30", true, 10, 30, 110, 60 },
    };
    for (const auto& c : cases) {
        Module1::Fl_Edit_Centre = c.centre;
        auto r = rect(10, 20, 110, 70);
        r->isLocked = true; // the palette does not look at the lock
        Edit_Palette_Field* fields[] = { &edit().EditField1, &edit().EditField2, &edit().EditField3,
            &edit().EditField4, &edit().EditField5, &edit().EditField6 };
        // The palette is shared by the cases, so an entry left by the previous one would be
        // applied to this box too.
        for (Edit_Palette_Field* f : fields)
            f->Text.clear();
        fields[c.field - 1]->Text = QString::fromUtf8(c.text);
        // The second corner's fields are not read in centre mode.
        if (c.centre) {
            // If these were read, the second corner would jump to 999 and the expected points
            // would fail.
            edit().EditField3.Text = QStringLiteral("999");
            edit().EditField4.Text = QStringLiteral("999");
        }
        applique(*r);
        const QString what = QStringLiteral("field %1 '%2'").arg(c.field).arg(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(r->LPointsX(0), c.x0) << what.toStdString();
        EXPECT_DOUBLE_EQ(r->LPointsY(0), c.y0) << what.toStdString();
        EXPECT_DOUBLE_EQ(r->LPointsX(1), c.x1) << what.toStdString();
        EXPECT_DOUBLE_EQ(r->LPointsY(1), c.y1) << what.toStdString();
        EXPECT_EQ(r->angle, 0.0);
    }
}

TEST_F(BoxPalettes, EntriesAreInTheDrawingsUnitFromItsOrigin)
{
    auto r = rect(10, 20, 110, 70);
    r->Ech_Obj = 2;
    // Millimetres at scale 2: a typed 10 is 5 mm of paper.
    edit().EditField1.Text = QStringLiteral("10");
    // Relative entries are converted as well: +10 mm at scale 2 adds 0.005 m of paper to the width
    // of 100 units.
    edit().EditField5.Text = QStringLiteral("+10");
    // The origin is at x = 100, so the typed position counts from there; the width, being a
    // length, does not include it.
    applique(*r, false, 1000, 100, 0);
    EXPECT_NEAR(r->LPointsX(0), 100 + 0.005 * Metre, 1e-6);
    EXPECT_NEAR(r->LPointsX(1) - r->LPointsX(0), 100 + 0.005 * Metre, 1e-6);

    // Feet and inches: one foot is 864 drawing units.
    auto f = rect(0, 0, 100, 100);
    // The 10 typed above would otherwise move the left side of this second box.
    edit().EditField1.Text.clear();
    edit().EditField5.Text = QStringLiteral("1'6\"");
    applique(*f, false, -4);
    // 1' 6" is 1.5 x 864 = 1296 units, and with the left side at 0 this is also the right side.
    EXPECT_NEAR(f->LPointsX(1), 1296, 1e-6);
}

TEST_F(BoxPalettes, WithTheYAxisUpYEntriesAreNegated)
{
    const struct {
        const char* text;
        double y0;
    } cases[] = {
        { "5", 100 - 5 }, // the origin's y minus 5
        { "+5", 20 - 5 }, // up by 5
        { "*2", 40 }, // a factor passes unchanged
    };
    for (const auto& c : cases) {
        auto r = rect(10, 20, 110, 70);
        edit().EditField2.Text = QString::fromUtf8(c.text);
        // Min_Max is left out on purpose: the first case puts y0 at 95, below y1 at 70, and
        // ordering would exchange the two.
        applique(*r, true, -1, 0, 100, false);
        EXPECT_DOUBLE_EQ(r->LPointsY(0), c.y0) << c.text;
        EXPECT_DOUBLE_EQ(r->LPointsY(1), 70) << c.text;
    }
}

TEST_F(BoxPalettes, TheAngleField)
{
    // With the y axis up, the angle is shown and read as 360 minus the stored one. So a typed 0 is
    // stored as 360, and 90 as 270.
    const struct {
        bool invertedY;
        double angle;
        const char* text;
        double result;
    } cases[] = {
        { false, 0, "400", 400 },
        { false, 30, "+15", 45 },
        { true, 0, "0", 360 },
        { true, 30, "+15", 15 }, // shown as 330, raised to 345
        { true, 0, "90", 270 },
    };
    for (const auto& c : cases) {
        auto r = rect(0, 0, 100, 50, c.angle);
        edit().EditField7.Text = QString::fromUtf8(c.text);
        // Without Min_Max the angle stays as it was read; folding would turn the 400 of the first
        // case into 40.
        applique(*r, c.invertedY, -1, 0, 0, false);
        EXPECT_DOUBLE_EQ(r->angle, c.result) << c.text;
    }
}

TEST_F(BoxPalettes, ATurnedBoxTypedBackUnchangedStaysInPlace)
{
    const double ox = 7;
    const double oy = -3;
    // An origin away from zero and a turned box together: the entries are positions of a turned
    // corner, and they have to be brought back to the unturned defining points without a shift.
    auto r = rect(10, 20, 110, 70, 30);
    const double x0 = r->LPointsX(0);
    const double y0 = r->LPointsY(0);
    const double x1 = r->LPointsX(1);
    const double y1 = r->LPointsY(1);
    // The corner as shown (in pixels from the origin), typed back.
    edit().EditField1.Text = vk::Format(r->LocalPointsX()(0) - ox, QStringLiteral("0.##########"));
    edit().EditField2.Text = vk::Format(r->LocalPointsY()(0) - oy, QStringLiteral("0.##########"));
    applique(*r, false, -1, ox, oy);
    EXPECT_NEAR(r->LPointsX(0), x0, 1e-6);
    EXPECT_NEAR(r->LPointsY(0), y0, 1e-6);
    EXPECT_NEAR(r->LPointsX(1), x1, 1e-6);
    EXPECT_NEAR(r->LPointsY(1), y1, 1e-6);
    EXPECT_EQ(r->angle, 30.0);
}

TEST_F(BoxPalettes, ATurnedBoxGrowsFromCornerZero)
{
    auto r = rect(10, 20, 110, 70, 30);
    const QPointF c0 = r->Sommet(0);
    const QPointF c2 = r->Sommet(2);
    edit().EditField5.Text = QStringLiteral("+40");
    applique(*r);
    // Degrees to radians, for the direction of the box's own width.
    const double t = 30 / 57.29577951308232;
    // The box turns about its centre, and a wider box has another centre. The defining points must
    // therefore be shifted as well, or corner 0 would drift.
    EXPECT_NEAR(r->Sommet(0).x(), c0.x(), 1e-9);
    EXPECT_NEAR(r->Sommet(0).y(), c0.y(), 1e-9);
    // Corner 2 moves 40 along the turned width, about 34.64 in x and 20 in y at 30 degrees.
    EXPECT_NEAR(r->Sommet(2).x(), c2.x() + 40 * std::cos(t), 1e-9);
    EXPECT_NEAR(r->Sommet(2).y(), c2.y() + 40 * std::sin(t), 1e-9);
    EXPECT_NEAR(r->LPointsX(1) - r->LPointsX(0), 140, 1e-9);
    EXPECT_NEAR(r->LPointsY(1) - r->LPointsY(0), 50, 1e-9);
}

TEST_F(BoxPalettes, ATurnedBoxTakesItsCorners)
{
    auto r = rect(0, 0, 100, 50, 30);
    const QPointF c2 = r->Sommet(2);
    // Corner 0 typed past corner 2: the defining points cross until Min_Max orders them.
    edit().EditField1.Text = vk::Str(c2.x() + 20);
    edit().EditField2.Text = vk::Str(c2.y() + 20);
    // The typed corner lies 20 beyond corner 2 both ways. Turned back by 30 degrees the sides come
    // out at about -27.3 and -7.3, so the points are crossed until Min_Max.
    applique(*r, false, -1, 0, 0, false);
    EXPECT_GT(r->LPointsX(0), r->LPointsX(1));
    r->Min_Max();
    // The outline is the one with the typed corner and the old opposite corner.
    const double cx = (c2.x() + c2.x() + 20) / 2;
    const double cy = (c2.y() + c2.y() + 20) / 2;
    // (Entries are evaluated to eight decimals.)
    EXPECT_NEAR((r->Sommet(0).x() + r->Sommet(2).x()) / 2, cx, 1e-7);
    EXPECT_NEAR((r->Sommet(0).y() + r->Sommet(2).y()) / 2, cy, 1e-7);
    // The ordering may rename the corners, so the check uses what does not depend on their names:
    // the middle of the diagonal and its length.
    EXPECT_NEAR(std::hypot(r->Sommet(0).x() - r->Sommet(2).x(), r->Sommet(0).y() - r->Sommet(2).y()),
        std::hypot(20, 20), 1e-7);
    EXPECT_EQ(r->angle, 30.0);

    // Both corners typed: the box spans them, at its angle.
    auto s = rect(0, 0, 100, 50, 30);
    const QPointF a = s->Sommet(0);
    const QPointF b = s->Sommet(2);
    edit().EditField1.Text = vk::Str(a.x() - 10);
    // Still holds the y typed for the first box; empty, it leaves the y of corner 0 as it is.
    edit().EditField2.Text.clear();
    edit().EditField3.Text = vk::Str(b.x() + 10);
    applique(*s);
    EXPECT_NEAR(s->Sommet(0).x(), a.x() - 10, 1e-7);
    EXPECT_NEAR(s->Sommet(2).x(), b.x() + 10, 1e-7);
    EXPECT_NEAR(s->Sommet(0).y(), a.y(), 1e-7);
    EXPECT_NEAR(s->Sommet(2).y(), b.y(), 1e-7);
}

TEST_F(BoxPalettes, AnOvalTakesACircleRadiusOrDiameter)
{
    // Corner mode keeps the first corner, centre mode the centre: radius 20 + 10 = 30 gives 0 to
    // 60 in one and -10 to 50 in the other. An ellipse has no present radius, so its "+10" counts
    // from 0 and gives a circle of diameter 20.
    const struct {
        bool centre;
        double w, h;
        int field; // 9 radius, 10 diameter
        const char* text;
        double x0, y0, x1, y1;
    } cases[] = {
        { false, 40, 40, 9, "+10", 0, 0, 60, 60 },
        { true, 40, 40, 9, "+10", -10, -10, 50, 50 },
        { false, 40, 30, 9, "+10", 0, 0, 20, 20 },
        { false, 40, 40, 10, "*2", 0, 0, 80, 80 },
        { true, 40, 30, 10, "10", 15, 10, 25, 20 },
        // Exactly 0.001 apart: not a circle yet.
        { false, 0.002, 0.001, 10, "+10", 0, 0, 10, 10 },
    };
    for (const auto& c : cases) {
        Module1::Fl_Edit_Centre = c.centre;
        auto o = oval(0, 0, c.w, c.h);
        // Both fields are emptied first, so that the one filled next is the one being tested.
        edit().EditField9.Text.clear();
        edit().EditField10.Text.clear();
        (c.field == 9 ? edit().EditField9 : edit().EditField10).Text = QString::fromUtf8(c.text);
        applique(*o);
        EXPECT_DOUBLE_EQ(o->LPointsX(0), c.x0) << c.text;
        EXPECT_DOUBLE_EQ(o->LPointsY(0), c.y0) << c.text;
        EXPECT_DOUBLE_EQ(o->LPointsX(1), c.x1) << c.text;
        EXPECT_DOUBLE_EQ(o->LPointsY(1), c.y1) << c.text;
    }

    // Width and radius typed together: the radius is applied later and wins.
    Module1::Fl_Edit_Centre = false;
    auto o = oval(0, 0, 40, 40);
    edit().EditField9.Text = QStringLiteral("5");
    edit().EditField10.Text.clear();
    // The width alone would give 100; the radius 5 then sets both sides to 10.
    edit().EditField5.Text = QStringLiteral("100");
    applique(*o);
    EXPECT_DOUBLE_EQ(o->LPointsX(1), 10);
    EXPECT_DOUBLE_EQ(o->LPointsY(1), 10);
}

TEST_F(BoxPalettes, RowsSevenToNineByKind)
{
    // Rounded rectangle: corner radii in rows 7 and 8, its angle in row 9.
    auto rr = vktest::boite<Objet_RRect>(0, 0, 100, 50, 0);
    // The fields hold radii and the box diameters. A typed 5 becomes 10, and "+1" on 6 is (3 + 1)
    // x 2 = 8.
    rr->Diam1 = 4;
    rr->Diam2 = 6;
    edit().EditField7.Text = QStringLiteral("5");
    edit().EditField9.Text = QStringLiteral("+1");
    edit().EditField10.Text = QStringLiteral("45");
    applique(*rr);
    EXPECT_DOUBLE_EQ(rr->Diam1, 10);
    EXPECT_DOUBLE_EQ(rr->Diam2, 8);
    EXPECT_DOUBLE_EQ(rr->angle, 45);

    // In millimetres, converted to drawing units.
    rr->Diam1 = 0;
    edit().EditField9.Text.clear();
    edit().EditField10.Text.clear();
    // Row 7 still holds 5, now read as millimetres: a radius of 5 mm is a diameter of 0.01 m.
    applique(*rr, false, 1000);
    EXPECT_NEAR(rr->Diam1, 0.01 * Metre, 1e-9);

    // Rectangle and picture: rows 8 and 9 are not read.
    for (const int64_t code : { Code_Objet::Rect, Code_Objet::Picture }) {
        auto b = vktest::boite<Boite_Mesuree>(0, 0, 100, 50, 0.0, code);
        edit().EditField7.Text.clear();
        // Values that would resize an oval or turn a rounded rectangle; for these two kinds they
        // must have no effect.
        edit().EditField9.Text = QStringLiteral("5");
        edit().EditField10.Text = QStringLiteral("7");
        applique(*b);
        EXPECT_EQ(b->LPointsX(1), 100);
        EXPECT_EQ(b->LPointsY(1), 50);
        EXPECT_EQ(b->angle, 0);
    }
}

TEST_F(BoxPalettes, TheScaleFieldIsReadOnlyWhenChanged)
{
    const struct {
        bool changed;
        const char* text;
        double scale;
    } cases[] = {
        { true, "50", 50 },
        { false, "50", 2 },
        { true, "0", 2 },
        { true, "abc", 2 },
        // One plain number, not an expression, and never a group separator: the others leave
        // the scale as it was.
        { true, "1/0", 2 },
        { true, "1.250", 1.25 },
        { true, "1,250", 2 },
        { true, "12 mm", 2 },
    };
    for (const auto& c : cases) {
        auto r = rect(10, 20, 110, 70);
        // Every case starts from scale 2, so a refused entry is recognised by the 2 that remains.
        r->Ech_Obj = 2;
        edit().Fl_Echelle_Change = c.changed;
        edit().EditField8.Text = QString::fromUtf8(c.text);
        // Called directly, without Min_Max; a new scale changes how the box is measured and not
        // its defining points, as the last two checks confirm.
        r->Lit_Data_EditPalet(1, 1, 0, 0, false, -1);
        EXPECT_EQ(r->Ech_Obj, c.scale) << c.text;
        EXPECT_EQ(r->LPointsX(0), 10);
        EXPECT_EQ(r->LPointsX(1), 110);
    }
}

TEST_F(BoxPalettes, AnEntryThatMeansNothingLeavesItsQuantityAlone)
{
    const char* texts[] = { "abc", "+", "1/0", "0/0", "()" };
    for (const char* text : texts) {
        auto r = rect(10, 20, 110, 70, 0);
        auto o = oval(0, 0, 40, 40);
        // All nine entry fields get the same text, so the rectangle tests the corners, sizes and
        // angle, and the oval the radius and diameter as well.
        Edit_Palette_Field* fields[] = { &edit().EditField1, &edit().EditField2, &edit().EditField3,
            &edit().EditField4, &edit().EditField5, &edit().EditField6, &edit().EditField7,
            &edit().EditField9, &edit().EditField10 };
        for (Edit_Palette_Field* f : fields)
            f->Text = QString::fromUtf8(text);
        applique(*r);
        applique(*o);
        EXPECT_EQ(r->LPointsX(0), 10) << text;
        EXPECT_EQ(r->LPointsY(0), 20) << text;
        EXPECT_EQ(r->LPointsX(1), 110) << text;
        EXPECT_EQ(r->LPointsY(1), 70) << text;
        EXPECT_EQ(r->angle, 0) << text;
        EXPECT_EQ(o->LPointsX(1), 40) << text;
        EXPECT_EQ(o->LPointsY(1), 40) << text;
    }
    // A typed 0 is a value, not a failure.
    auto r = rect(10, 20, 110, 70);
    // Tells an entry evaluated to 0 from one that could not be evaluated: the left side must move
    // to 0 here.
    edit().EditField1.Text = QStringLiteral("0");
    for (Edit_Palette_Field* f :
        { &edit().EditField2, &edit().EditField3, &edit().EditField4, &edit().EditField5, &edit().EditField6,
            &edit().EditField7, &edit().EditField9, &edit().EditField10 })
        f->Text.clear();
    applique(*r);
    EXPECT_EQ(r->LPointsX(0), 0);
}

TEST_F(BoxPalettes, AFailedReadingIsLoggedAndKeepsTheBox)
{
    auto r = rect(10, 20, 110, 70);
    // The reading fails at once for want of a palette; the error is reported under the method's
    // tag and the points stay as they were.
    Module1::Palette_Edit = nullptr;
    r->Lit_Data_EditPalet(1, 1, 0, 0, false, -1);
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_4Poignees:Lit_Data_EditPalet") });
    EXPECT_EQ(r->LPointsX(0), 10);
    EXPECT_EQ(r->LPointsX(1), 110);
}

} // namespace
