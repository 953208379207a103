// The segment in the attributes and edit palettes: what it shows, and the typed values read
// back into it.

#include "model/segments/Objet_Line.h"

#include "model/segments/Objet_Line_TestSupport.h"
#include "model/PaletteTestSupport.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "drawing/WDessin.h"
#include "model/styles/TArrow.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/text/Numbers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using palettetest::edit;

using linetest::segment;

// Runs a segment against the shared palettes in both directions. The montre helper has the segment
// write its values into the edit palette's labels, tape types texts into the entry fields and has
// the segment read them back, and expectEnds then checks the stored coordinates. The palettes and
// the Module1 flags are global, so what one display leaves behind (last object type, captions,
// edit mode) affects the next one within a test. Tests that check this state therefore set it
// explicitly first.
class LinePalettes : public linetest::LineTest {
protected:
    // The palettes are installed once the base fixture is ready, and TearDown undoes the two steps
    // in reverse order. The name given here is the layer caption that the display test expects on
    // the layer button.
    void SetUp() override
    {
        LineTest::SetUp();
        palettetest::installe("Walls");
    }
    void TearDown() override
    {
        palettetest::retire();
        LineTest::TearDown();
    }

    // Shows the segment in drawing units (scale 1) with 2 decimals and angles in degrees.
    double montre(const vk::Ref<Objet_Line>& s, bool invertedY = false, double unit = -1,
        int64_t angleUnit = 2, double x0 = 0, double y0 = 0)
    {
        // Unit -1 means drawing units. The angle unit is 1 for radians, 2 for degrees and 3 for
        // grades, as the table of shown values below confirms. The result is the scale the segment
        // is shown at.
        return s->Affiche_Donnees(unit, angleUnit, 2, x0, y0, invertedY);
    }

    // Types the texts into the fields (EditField1 to EditField7, then EditField9) and applies
    // them as the drawing window does, in drawing units at scale 1.
    void tape(const vk::Ref<Objet_Line>& s, const QStringList& texts, bool invertedY = false, double x0 = 0,
        double y0 = 0)
    {
        // The position in the list decides the meaning: x1, y1, x2, y2, dx, dy, length, angle.
        // EditField8 is left out because it holds the scale, so the eighth text goes to
        // EditField9. The two factors of 1.0 make a typed number count as that many drawing units.
        palettetest::tape(
            { &edit().EditField1, &edit().EditField2, &edit().EditField3, &edit().EditField4,
                &edit().EditField5, &edit().EditField6, &edit().EditField7, &edit().EditField9 },
            texts, [&] { s->Lit_Data_EditPalet(1.0, 1.0, x0, y0, invertedY, -1); });
    }

    // The tolerance absorbs the rounding of lengths and angles that go through square roots and
    // trigonometry.
    static void expectEnds(const Objet_Line& s, double x0, double y0, double x1, double y1)
    {
        EXPECT_NEAR(s.LPointsX(0), x0, 1e-9);
        EXPECT_NEAR(s.LPointsY(0), y0, 1e-9);
        EXPECT_NEAR(s.LPointsX(1), x1, 1e-9);
        EXPECT_NEAR(s.LPointsY(1), y1, 1e-9);
    }
};

// ---- Attributes palette

TEST_F(LinePalettes, TheAttributesPaletteGetsCopiesOfTheHeads)
{
    auto s = segment(0, 0, 10, 0);
    auto head = vk::Ref<TArrow>::make();
    head->Affecte(6, 12, 8, 25.0, true, 2, 5);
    s->AArrow(head, true, false);
    Attribut_Palette& palette = *Module1::Palette_Attributs;
    // The palette's end head gets values first, so that the type 0 read further down proves the
    // display reset it.
    palette.ArrowEnd->Affecte(2, 10, 30.0);
    const vk::Ref<TArrow> beginBefore = palette.ArrowBegin;

    s->Affiche_Attributs();
    EXPECT_EQ(palette.ArrowBegin.get(), beginBefore.get()); // overwritten in place
    // The palette must hold values of its own: sharing the segment's head would let a change in
    // the palette alter the segment directly.
    EXPECT_NE(palette.ArrowBegin.get(), s->FlecheD.get());
    EXPECT_EQ(palette.ArrowBegin->Type, 6);
    EXPECT_EQ(palette.ArrowBegin->Longueur1, 12);
    EXPECT_EQ(palette.ArrowBegin->Longueur2, 8);
    EXPECT_EQ(palette.ArrowBegin->Angle, 25.0);
    EXPECT_EQ(palette.ArrowBegin->Nombre, 2);
    EXPECT_EQ(palette.ArrowBegin->Delta, 5);
    EXPECT_TRUE(palette.ArrowBegin->fl_rempli);
    EXPECT_EQ(palette.ArrowEnd->Type, 0); // no head at the end
    EXPECT_TRUE(palette.fl_ObjectWithArrow);
    // The flag has to be down once the display is over, on success as well as on failure (see the
    // next test).
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);
}

TEST_F(LinePalettes, AFailedAttributesDisplayStillFreesThePalette)
{
    // Without a palette the display fails. The error is reported once under the method's tag, and
    // the display flag must still end up false.
    Module1::Palette_Attributs = nullptr;
    segment(0, 0, 10, 0)->Affiche_Attributs();
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Line:Affiche_Attributs") });
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);
}

// ---- Edit palette: display

TEST_F(LinePalettes, TheEditPaletteShowsTheEndsDifferencesLengthAndAngle)
{
    // The differences are 30 and 40, which gives a length of 50 and an angle of atan2(40, 30) =
    // 53.13 degrees.
    auto s = segment(10, 20, 40, 60);
    s->Num_Layer = 1;
    palettetest::laisseEdition(segment(0, 0, 1, 1));
    // A visible tenth field and an old caption are planted here, so the checks below show that the
    // display hides the one and blanks the other.
    edit().EditField10.Visible = true;
    edit().Label17.Text = QStringLiteral("old");

    EXPECT_EQ(montre(s), 1.0);
    const Edit_Palette& e = edit();
    EXPECT_EQ(e.Label15.Text, QStringLiteral("Line"));
    // The display records the segment's type here. The next display compares against it to decide
    // whether the captions must be rewritten.
    EXPECT_EQ(e.Type_LastObject, 1);
    EXPECT_FALSE(e.UpDownArrows1.Visible);
    EXPECT_EQ(e.SegmentEdit, 0);
    EXPECT_FALSE(e.PolyEdit);
    EXPECT_EQ(e.EditField8.Text, QStringLiteral("1"));
    const palettetest::Libelle shown[] = {
        { e.Label1, "x1 =" },
        { e.Label8, "10.00" },
        { e.Label2, "y1 =" },
        { e.Label9, "20.00" },
        { e.Label3, "x2 =" },
        { e.Label10, "40.00" },
        { e.Label4, "y2 =" },
        { e.Label11, "60.00" },
        { e.Label5, "dx =" },
        { e.Label12, "30.00" },
        { e.Label6, "dy =" },
        { e.Label13, "40.00" },
        { e.Label7, "L =" },
        { e.Label14, "50.00" },
        { e.Label20, "A =" },
        { e.Label21, "53.13" },
        { e.Label17, "" },
        { e.Label18, "" },
    };
    for (const auto& row : shown)
        EXPECT_EQ(row.label.Text, QString::fromUtf8(row.text)) << row.text;
    for (const Edit_Palette_Field* f :
        { &e.EditField3, &e.EditField4, &e.EditField5, &e.EditField6, &e.EditField7, &e.EditField9 })
        EXPECT_TRUE(f->Visible);
    EXPECT_FALSE(e.EditField10.Visible);
    // The display writes labels and leaves the entry fields alone, so text already in a field
    // survives.
    EXPECT_EQ(e.EditField1.Text, QStringLiteral("typed"));
    EXPECT_EQ(e.LayerButton.Caption, QStringLiteral("Walls"));
    EXPECT_EQ(e.Label23.Text, QStringLiteral("1"));
}

TEST_F(LinePalettes, ShownValuesFollowTheOriginTheYAxisTheScaleAndTheUnits)
{
    // This comes to about 17.64 mm, so the 100 units of the last case must show as about 1763.89
    // mm.
    const double mm = 50.0 / 2834.6456692913384 * 1000.0; // one drawing unit at 1:50, in mm
    // The origin is subtracted and an upward Y axis flips the sign: with origin (5, 100), the
    // point (10, 20) shows as 5 and 100 - 20 = 80. The flip also turns dy into -40 and the angle
    // into 360 - 53.13 = 306.87. A vertical segment with Y up points to 270 degrees, which is 300
    // grades. Coinciding ends have no direction and show an angle of 0.
    const struct {
        const char* name;
        double x0, y0, x1, y1;
        double unit, scale, ox, oy;
        bool up;
        int64_t angleUnit;
        const char *sx1, *sy1, *sdx, *sdy, *length, *angle;
    } cases[] = {
        { "Y axis up, origin (5, 100)", 10, 20, 40, 60, -1, 1, 5, 100, true, 2, "5.00", "80.00", "30.00",
            "-40.00", "50.00", "306.87" },
        { "vertical segment, radians", 10, 20, 10, 60, -1, 1, 0, 0, false, 1, "10.00", "20.00", "0.00",
            "40.00", "40.00", "1.57" },
        { "vertical segment, Y up, grades", 10, 20, 10, 60, -1, 1, 0, 0, true, 3, "10.00", "-20.00", "0.00",
            "-40.00", "40.00", "300.00" },
        { "ends together", 10, 20, 10, 20, -1, 1, 0, 0, false, 2, "10.00", "20.00", "0.00", "0.00", "0.00",
            "0.00" },
        { "millimetres at 1:50", 0, 0, 100, 0, 1000, 50, 0, 0, false, 2, "0.00", "0.00", "", "0.00", "",
            "0.00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = segment(c.x0, c.y0, c.x1, c.y1);
        s->Ech_Obj = c.scale;
        // The display returns the object's own scale, here 50 for the millimetre case and 1 for
        // the others.
        EXPECT_EQ(montre(s, c.up, c.unit, c.angleUnit, c.ox, c.oy), c.scale);
        const Edit_Palette& e = edit();
        EXPECT_EQ(e.Label8.Text, QString::fromUtf8(c.sx1));
        EXPECT_EQ(e.Label9.Text, QString::fromUtf8(c.sy1));
        // An empty sdx or length in the table marks a value computed from mm. It goes through the
        // same formatting function instead of being spelled out.
        const QString dx = *c.sdx ? QString::fromUtf8(c.sdx) : Module1::rtoa(100 * mm, 2, false);
        EXPECT_EQ(e.Label12.Text, dx);
        EXPECT_EQ(e.Label13.Text, QString::fromUtf8(c.sdy));
        EXPECT_EQ(e.Label14.Text, *c.length ? QString::fromUtf8(c.length) : dx);
        EXPECT_EQ(e.Label21.Text, QString::fromUtf8(c.angle));
    }
}

TEST_F(LinePalettes, FractionalUnitsShowFeetAndInches)
{
    // 1 foot = 72 * 12 drawing units at scale 1; a vertical segment has no dx.
    auto s = segment(0, 0, 0, 72 * 18);
    // Unit -4 splits the 1296 drawing units into one foot (864) and six inches (432 / 72), while
    // unit -5 gives the whole length as 18 inches. A zero dx shows as an empty text in this
    // format, not as 0.
    montre(s, false, -4);
    EXPECT_EQ(edit().Label12.Text, QString());
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("1' 6\""));
    montre(s, false, -5);
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("18\""));
    // An unknown unit leaves the value labels alone.
    edit().Label14.Text = QStringLiteral("kept");
    montre(s, false, -9);
    EXPECT_EQ(edit().Label14.Text, QStringLiteral("kept"));
}

TEST_F(LinePalettes, CaptionsAreRewrittenOnlyForAnotherKindOrMode)
{
    montre(segment(0, 0, 10, 0));
    // A marker text in a caption reveals whether the next display rewrites it. With a segment
    // shown last and the mode unchanged, it must stay.
    edit().Label1.Text = QStringLiteral("kept");
    montre(segment(5, 5, 20, 20));
    EXPECT_EQ(edit().Label1.Text, QStringLiteral("kept"));
    EXPECT_EQ(edit().Label8.Text, QStringLiteral("5.00")); // the values are rewritten

    // Type 8 makes the palette look as if another kind of object had been shown last, since a
    // segment records type 1. That alone must bring the captions back.
    edit().Type_LastObject = 8;
    montre(segment(5, 5, 20, 20));
    EXPECT_EQ(edit().Label1.Text, QStringLiteral("x1 ="));

    // Centre mode, as a click on the mode button leaves it.
    Module1::Fl_Edit_Centre = true;
    montre(segment(10, 20, 40, 60));
    const Edit_Palette& e = edit();
    EXPECT_EQ(e.Label1.Text, QStringLiteral("xc ="));
    EXPECT_EQ(e.Label2.Text, QStringLiteral("yc ="));
    // The centre replaces both ends in this mode, so the fields and labels of the second end
    // disappear.
    EXPECT_FALSE(e.EditField3.Visible);
    EXPECT_FALSE(e.EditField4.Visible);
    for (const Edit_Palette_Label* label : { &e.Label3, &e.Label4, &e.Label10, &e.Label11 })
        EXPECT_TRUE(label->Text.isEmpty());
    // The first two values are now the midpoint, (10 + 40) / 2 = 25 and (20 + 60) / 2 = 40, while
    // dx remains the full difference of 30.
    EXPECT_EQ(e.Label8.Text, QStringLiteral("25.00"));
    EXPECT_EQ(e.Label9.Text, QStringLiteral("40.00"));
    EXPECT_EQ(e.Label12.Text, QStringLiteral("30.00"));
}

TEST_F(LinePalettes, AFailedDisplayKeepsAScaleAndReportsIt)
{
    auto s = segment(0, 0, 10, 0);
    s->Ech_Obj = 20;
    Module1::Dessin_Courant = nullptr; // the layer button cannot be shown
    const double scale = montre(s);
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Line:Affiche_Donnees") });
    // The test does not fix which scale comes back after a failure, but it must not be zero.
    EXPECT_NE(scale, 0.0);
}

// ---- Edit palette: typed values

TEST_F(LinePalettes, EndsModeEntriesMoveTheNamedEndOrTheSecondEnd)
{
    // A plain number replaces the value, and a leading operator applies to the current one: "*2"
    // turns y2 from 40 into 80, and "-10" turns dy from 40 into 30. A negative value therefore has
    // to be typed with an equals sign, as in "=-10". Entries for dx, dy, length and angle move the
    // second end and keep the first.
    const struct {
        const char* name;
        QStringList texts; // x1, y1, x2, y2, dx, dy, L, A
        double x0, y0, x1, y1;
    } cases[] = {
        { "nothing typed", {}, 0, 0, 30, 40 },
        { "x1", { "5" }, 5, 0, 30, 40 },
        { "x1 relative", { "+5" }, 5, 0, 30, 40 },
        { "y1", { "", "7" }, 0, 7, 30, 40 },
        { "x2 and y2", { "", "", "100", "*2" }, 0, 0, 100, 80 },
        { "dx", { "", "", "", "", "10" }, 0, 0, 10, 40 },
        { "dy relative", { "", "", "", "", "", "-10" }, 0, 0, 30, 30 },
        { "dy negative", { "", "", "", "", "", "=-10" }, 0, 0, 30, -10 },
        { "length", { "", "", "", "", "", "", "100" }, 0, 0, 60, 80 },
        { "angle 90 points down", { "", "", "", "", "", "", "", "90" }, 0, 0, 0, 50 },
        { "dx and length: the length decides", { "", "", "", "", "99", "", "100" }, 0, 0, 60, 80 },
        { "x1 and length: from the new first end", { "10", "", "", "", "", "", "100" }, 10, 0, 70, 80 },
        { "dx then angle: the angle keeps that length", { "", "", "", "", "40", "0", "", "180" }, 0, 0, -40,
            0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The segment starts with length 50 along (0.6, 0.8), and a typed length uses this
        // original direction even when other entries come with it. With x1 = 10 and length 100 the
        // second end is (10 + 60, 0 + 80) = (70, 80), although moving x1 alone leaves a difference
        // of (20, 40). An angle, by contrast, uses the length left by the dx and dy entries: 40
        // and 0 turned by 180 degrees give (-40, 0).
        auto s = segment(0, 0, 30, 40);
        tape(s, c.texts);
        expectEnds(*s, c.x0, c.y0, c.x1, c.y1);
    }
}

TEST_F(LinePalettes, CentreModeEntriesKeepOrMoveTheCentre)
{
    // The mode is a global flag that changes the meaning of the first two fields from the first
    // end to the centre.
    Module1::Fl_Edit_Centre = true;
    // The centre starts at (15, 20). Typing 115 and "+5" moves it to (115, 25), which shifts both
    // ends by (100, 5). The other entries spread half the new size to either side: a dx of 50
    // gives 15 - 25 = -10 and 15 + 25 = 40, and a length of 100 puts the ends at the centre plus
    // and minus (30, 40). In the last case the centre moves first, then the length is applied
    // around it.
    const struct {
        const char* name;
        QStringList texts;
        double x0, y0, x1, y1;
    } cases[] = {
        { "xc and yc move the segment", { "115", "+5" }, 100, 5, 130, 45 },
        { "x2 and y2 are ignored", { "", "", "100", "100" }, 0, 0, 30, 40 },
        { "dx stretches both ways", { "", "", "", "", "50" }, -10, 0, 40, 40 },
        { "dy stretches both ways", { "", "", "", "", "", "0" }, 0, 20, 30, 20 },
        { "length keeps the centre", { "", "", "", "", "", "", "100" }, -15, -20, 45, 60 },
        { "angle turns about the centre", { "", "", "", "", "", "", "", "0" }, -10, 20, 40, 20 },
        { "centre then length", { "0", "0", "", "", "", "", "10" }, -3, -4, 3, 4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = segment(0, 0, 30, 40);
        tape(s, c.texts);
        expectEnds(*s, c.x0, c.y0, c.x1, c.y1);
    }
}

TEST_F(LinePalettes, WithTheYAxisUpEntriesAreTypedAsShown)
{
    auto s = segment(10, 20, 40, 60);
    montre(s, true);
    const double y1Before = vk::Val(edit().Label9.Text);

    // The stored y of 20 shows as -20, and "+5" must show -15, so the stored value goes down to
    // 15. Adding 5 to the stored value instead would show -25.
    tape(s, { "", "+5" }, true);
    montre(s, true);
    EXPECT_NEAR(vk::Val(edit().Label9.Text), y1Before + 5, 1e-9);

    // An absolute y is the shown value too.
    tape(s, { "", "", "", "70" }, true);
    // With the origin at 0, a shown 70 is stored as -70.
    EXPECT_NEAR(s->LPointsY(1), -70, 1e-9);

    // dy is taken in the stored direction: typing 5 shows -5.
    tape(s, { "", "", "", "", "", "5" }, true);
    montre(s, true);
    EXPECT_EQ(edit().Label13.Text, QStringLiteral("-5.00"));

    // An angle of 90 points up on screen.
    auto t = segment(0, 0, 30, 40);
    tape(t, { "", "", "", "", "", "", "", "90" }, true);
    // The length of 50 is kept, and up on screen means a smaller stored y. The same entry with the
    // Y axis down gives +50.
    expectEnds(*t, 0, 0, 0, -50);
}

TEST_F(LinePalettes, EverySelectedSegmentReceivesTheSameEntries)
{
    auto a = segment(0, 0, 30, 40);
    auto b = segment(100, 50, 120, 50);
    // The relative "+10" works on the x1 of the segment at hand, giving 10 for one and 110 for the
    // other, whereas the absolute 5 gives both the same y1.
    for (const auto& s : { a, b }) {
        edit().EditField1.Text = QStringLiteral("+10");
        edit().EditField2.Text = QStringLiteral("5");
        s->Lit_Data_EditPalet(1.0, 1.0, 0, 0, false, -1);
    }
    expectEnds(*a, 10, 5, 30, 40);
    expectEnds(*b, 110, 5, 120, 50);
}

TEST_F(LinePalettes, EntriesAreReadInTheUnitAndFromTheOrigin)
{
    // Millimetres at 1:1: a typed millimetre is 2.8346... drawing units; absolute values are
    // measured from the user origin (which travels as text with 8 decimals).
    const double c = 2834.6456692913384;
    auto s = segment(0, 0, 30, 40);
    edit().EditField1.Text = QStringLiteral("10");
    edit().EditField7.Text = QStringLiteral("100");
    // The first two arguments convert a typed value by their quotient, c / 1000. The origin lies
    // at x = 7, so 10 mm ends up at 7 + 28.35 = 35.35 drawing units.
    s->Lit_Data_EditPalet(c, 1000, 7, 0, false, 1000);
    EXPECT_NEAR(s->LPointsX(0), 7 + 10 * c / 1000, 1e-6);
    // A length is a distance, so it is converted without the origin: 100 mm give about 283.46
    // units.
    EXPECT_NEAR(s->Longueur_Objet(1.0), 100 * c / 1000, 1e-6);
}

TEST_F(LinePalettes, EntriesWithoutAValueLeaveTheSegmentAlone)
{
    // An entry without a usable value counts as not typed. A segment whose ends coincide has no
    // direction along which a length could be laid, so that entry is dropped too.
    const struct {
        const char* name;
        QStringList texts;
        bool withoutLength;
    } cases[] = {
        { "no digit in x1", { "abc" }, false },
        { "a lone operator in y1", { "", "+" }, false },
        { "empty brackets in x2", { "", "", "()" }, false },
        { "a division by zero in dx", { "", "", "", "", "1/0" }, false },
        { "a length for a segment without length", { "", "", "", "", "", "", "50" }, true },
        { "no digit in the angle", { "", "", "", "", "", "", "", "-" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The user origin is elsewhere: a value read as 0 would put the point there.
        auto s = c.withoutLength ? segment(12, 34, 12, 34) : segment(12, 34, 56, 78);
        // The second end differs between the two starting shapes, so it is noted before the
        // entries are applied.
        const double x1 = s->LPointsX(1);
        const double y1 = s->LPointsY(1);
        tape(s, c.texts, false, 500, 600);
        expectEnds(*s, 12, 34, x1, y1);
    }
    // Unusable entries are ignored quietly: no handler reports an error for them.
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(LinePalettes, AChangedScaleIsSetUnlessItReadsAsZero)
{
    const struct {
        const char* name;
        bool changed;
        const char* text;
        double scale;
    } cases[] = {
        { "changed", true, "25", 25 },
        { "not changed", false, "25", 2 },
        { "zero", true, "0", 2 },
        { "no number", true, "abc", 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = segment(0, 0, 30, 40);
        s->Ech_Obj = 2;
        // The text in EditField8 takes effect only with this flag set. A text without a number
        // reads as zero, and zero is refused as a scale, so the segment keeps its 2 in both of
        // those cases.
        edit().Fl_Echelle_Change = c.changed;
        edit().EditField8.Text = QString::fromUtf8(c.text);
        edit().EditField1.Text = QStringLiteral("5");
        s->Lit_Data_EditPalet(1.0, 1.0, 0, 0, false, -1);
        EXPECT_EQ(s->Ech_Obj, c.scale);
        EXPECT_EQ(s->LPointsX(0), 5); // the coordinates are applied either way
    }
}

TEST_F(LinePalettes, AnAngleWithoutAFrontDrawingIsReportedAfterTheOtherEntries)
{
    Module1::Dessin_Courant = nullptr;
    auto s = segment(0, 0, 30, 40);
    tape(s, { "5", "", "", "", "", "", "", "90" });
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Line:Lit_Data_EditPalet") });
    // The x1 entry is applied before the angle fails and is not undone. The angle changes nothing,
    // so the second end stays at (30, 40).
    expectEnds(*s, 5, 0, 30, 40);
}

} // namespace
