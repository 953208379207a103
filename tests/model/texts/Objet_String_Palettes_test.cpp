// The text in the attributes and edit palettes: what it shows, and the typed values read back into
// its box.

#include "model/ModelTestSupport.h"
#include "model/texts/Objet_String_TestSupport.h"
#include "model/PaletteTestSupport.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "drawing/WDessin.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/THachure.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/attributes/Attribut_Palette.h"

#include <QRectF>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using palettetest::edit;
using palettetest::Metre;

// Drawing units per foot and per inch at scale 1.
constexpr double Pied = 864.0;
constexpr double Pouce = 72.0;

class StringPalettes : public modeltest::DessinTest {
protected:
    void SetUp() override
    {
        DessinTest::SetUp();
        palettetest::installe("Notes", false);
    }
    void TearDown() override
    {
        palettetest::retire();
        DessinTest::TearDown();
    }

    // A text in the box from (x0, y0) to (x1, y1), turned by `angle` degrees.
    static vk::Ref<Objet_String> texte(double x0, double y0, double x1, double y1, double angle = 0)
    {
        auto t = stringtest::nouveauTexte(QStringLiteral("Note"), QRectF(QPointF(x0, y0), QPointF(x1, y1)));
        t->angle = angle;
        t->Min_Max();
        return t;
    }

    double montre(Objet_String& t, int64_t decimals = 0, bool invertedY = false, double unit = -1,
        int64_t angleUnit = 2, double x0 = 0, double y0 = 0)
    {
        return t.Affiche_Donnees(unit, angleUnit, decimals, x0, y0, invertedY);
    }

    // Types the texts into EditField1 to EditField6, then EditField9, and applies them as the
    // drawing window does: with the entry factors of the unit at the text's scale, then Min_Max;
    // the fields are emptied afterwards.
    void tape(Objet_String& t, const QStringList& texts, bool invertedY = false, double unit = -1,
        double x0 = 0, double y0 = 0)
    {
        palettetest::tape({ &edit().EditField1, &edit().EditField2, &edit().EditField3, &edit().EditField4,
                              &edit().EditField5, &edit().EditField6, &edit().EditField9 },
            texts, [&] {
                double s = 0;
                double f = 0;
                Module1::Calcul_Coef_Unite(s, f, unit, t.Ech_Obj, true);
                t.Lit_Data_EditPalet(s, f, x0, y0, invertedY, unit);
                t.Min_Max();
            });
    }

    static void expectBox(const Objet_String& t, double x0, double y0, double x1, double y1)
    {
        EXPECT_NEAR(t.LPointsX(0), x0, 1e-9);
        EXPECT_NEAR(t.LPointsY(0), y0, 1e-9);
        EXPECT_NEAR(t.LPointsX(1), x1, 1e-9);
        EXPECT_NEAR(t.LPointsY(1), y1, 1e-9);
    }

    // The value labels of rows 1 to 6, then the angle.
    QStringList valeurs()
    {
        const Edit_Palette& e = edit();
        return { e.Label8.Text, e.Label9.Text, e.Label10.Text, e.Label11.Text, e.Label12.Text, e.Label13.Text,
            e.Label21.Text };
    }
};

// ---- Edit palette display.

TEST_F(StringPalettes, ShowsTheBoundsSizeAngleScaleAndLayer)
{
    auto t = texte(10, 20, 110, 70);
    t->Num_Layer = 1;
    const Edit_Palette& e = edit();
    EXPECT_EQ(montre(*t), 1.0);
    EXPECT_EQ(valeurs(), (QStringList { "10", "20", "110", "70", "100", "50", "0" }));
    const struct {
        const Edit_Palette_Label& label;
        const char* text;
    } captions[] = {
        { e.Label1, "x1 =" },
        { e.Label2, "y1 =" },
        { e.Label3, "x2 =" },
        { e.Label4, "y2 =" },
        { e.Label5, "w =" },
        { e.Label6, "h =" },
        { e.Label7, "" },
        { e.Label14, "" },
        { e.Label20, "A =" },
        { e.Label15, "Text" },
    };
    for (const auto& c : captions)
        EXPECT_EQ(c.label.Text, QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(e.EditField8.Text, QStringLiteral("1"));
    EXPECT_EQ(e.Type_LastObject, 5);
    EXPECT_FALSE(e.UpDownArrows1.Visible);
    EXPECT_EQ(e.LayerButton.Caption, QStringLiteral("Notes"));
    EXPECT_EQ(e.Label23.Text, QStringLiteral("1"));

    // With the origin elsewhere and the Y axis up: y negated, so h is negative, and the
    // unturned text shows 360 degrees.
    EXPECT_EQ(montre(*t, 1, true, -1, 2, 10, 30), 1.0);
    EXPECT_EQ(valeurs(), (QStringList { "0.0", "10.0", "100.0", "-40.0", "100.0", "-50.0", "360.0" }));
}

TEST_F(StringPalettes, ATurnedTextShowsTheBoundsOfItsTurnedBox)
{
    // A quarter turn about the centre (50, 25): the bounds run from (25, -25) to (75, 75).
    auto t = texte(0, 0, 100, 50, 90);
    montre(*t, 2);
    EXPECT_EQ(valeurs(), (QStringList { "25.00", "-25.00", "75.00", "75.00", "50.00", "100.00", "90.00" }));
    t->angle = 30;
    montre(*t, 2, true);
    EXPECT_EQ(edit().Label21.Text, QStringLiteral("330.00"));
    t->angle = -30;
    montre(*t, 2, true);
    EXPECT_EQ(edit().Label21.Text, QStringLiteral("30.00"));
}

TEST_F(StringPalettes, ValuesFollowTheUnitTheScaleAndTheAngleUnit)
{
    auto t = texte(0, 0, Metre, Metre / 2, 90);
    const struct {
        double scale;
        double unit;
        int64_t angleUnit;
        int64_t decimals;
        const char* w;
        const char* angle;
    } cases[] = {
        // The bounds of the turned box: Metre / 2 wide.
        { 1, 1, 2, 2, "0.50", "90.00" },
        { 1, 1000, 3, 1, "500.0", "100.0" },
        { 100, 1, 1, 4, "50.0000", "1.5708" },
        { 1, -3, 2, 3, "19.685", "90.000" },
    };
    for (const auto& c : cases) {
        t->Ech_Obj = c.scale;
        EXPECT_EQ(montre(*t, c.decimals, false, c.unit, c.angleUnit), c.scale);
        EXPECT_EQ(edit().Label12.Text, QString::fromUtf8(c.w)) << c.unit;
        EXPECT_EQ(edit().Label21.Text, QString::fromUtf8(c.angle)) << c.unit;
        EXPECT_EQ(edit().EditField8.Text, vk::Str(c.scale));
    }
}

TEST_F(StringPalettes, FractionalUnitsShowFeetAndInchesButADecimalAngle)
{
    // 1' 6" by 1"; the angle is set after the bounds were taken, so that they stay exact.
    auto t = texte(0, 0, Pied + 6 * Pouce, Pouce);
    t->angle = 12.5;
    montre(*t, 2, false, -4);
    EXPECT_EQ(edit().Label12.Text, QStringLiteral("1' 6\""));
    EXPECT_EQ(edit().Label13.Text, QStringLiteral("1\""));
    EXPECT_EQ(edit().Label21.Text, QStringLiteral("12.50"));
    montre(*t, 2, false, -5);
    EXPECT_EQ(edit().Label12.Text, QStringLiteral("18\""));
    EXPECT_EQ(edit().Label21.Text, QStringLiteral("12.50"));
}

TEST_F(StringPalettes, AnUnknownUnitLeavesTheValuesButShowsTheAngle)
{
    auto t = texte(0, 0, 10, 10);
    edit().Label8.Text = QStringLiteral("old");
    montre(*t, 1, false, -6);
    EXPECT_EQ(edit().Label8.Text, QStringLiteral("old"));
    EXPECT_EQ(edit().Label21.Text, QStringLiteral("0.0"));
}

// The point-list kinds and the Bezier path leave the same layout number with their own captions
// and fields: the text writes its own every time.
TEST_F(StringPalettes, TheRowsAreTheTextsAfterAnyKindSharingItsLayoutNumber)
{
    Edit_Palette& e = edit();
    struct Disposition {
        const char* name;
        int64_t layout;
        const char *l3, *l4, *l5, *l6, *l7, *l20;
        bool f3, f4, f5, f6, f7, f9, f10;
    };
    const Disposition before[] = {
        { "polygon", 5, "x2 =", "y2 =", "dx =", "dy =", "L =", "A =", true, true, true, true, true, true,
            false },
        { "bezier", 5, "l1 =", "l2 =", "A =", "", "", "", true, true, true, false, false, false, false },
        { "rectangle in centre mode", Code_Objet::Rect, "", "", "w =", "h =", "A =", "", false, false, true,
            true, true, false, false },
    };
    auto t = texte(0, 0, 40, 20);
    for (const auto& b : before) {
        e.Type_LastObject = b.layout;
        e.Label3.Text = QString::fromUtf8(b.l3);
        e.Label4.Text = QString::fromUtf8(b.l4);
        e.Label5.Text = QString::fromUtf8(b.l5);
        e.Label6.Text = QString::fromUtf8(b.l6);
        e.Label7.Text = QString::fromUtf8(b.l7);
        e.Label20.Text = QString::fromUtf8(b.l20);
        e.EditField3.Visible = b.f3;
        e.EditField4.Visible = b.f4;
        e.EditField5.Visible = b.f5;
        e.EditField6.Visible = b.f6;
        e.EditField7.Visible = b.f7;
        e.EditField9.Visible = b.f9;
        e.EditField10.Visible = b.f10;
        e.BevelButton1.Visible = true;
        e.SegmentEdit = 3;
        e.PolyEdit = modeltest::objetEssai(Code_Objet::Polygon);
        // Measures of the earlier object, beside captions the point-list kinds reuse.
        e.Label24.Text = QStringLiteral("L =");
        e.Label17.Text = QStringLiteral("123");
        e.Label26.Text = QStringLiteral("456");
        e.Label18.Text = QStringLiteral("789");

        montre(*t);
        const QStringList captions { e.Label3.Text, e.Label4.Text, e.Label5.Text, e.Label6.Text,
            e.Label7.Text, e.Label20.Text };
        EXPECT_EQ(captions, (QStringList { "x2 =", "y2 =", "w =", "h =", "", "A =" })) << b.name;
        EXPECT_TRUE(
            e.EditField1.Visible && e.EditField2.Visible && e.EditField3.Visible && e.EditField4.Visible)
            << b.name;
        EXPECT_TRUE(e.EditField5.Visible && e.EditField9.Visible) << b.name;
        EXPECT_FALSE(e.EditField6.Visible || e.EditField7.Visible || e.EditField10.Visible) << b.name;
        EXPECT_FALSE(e.BevelButton1.Visible) << b.name;
        EXPECT_EQ(e.SegmentEdit, 0) << b.name;
        EXPECT_FALSE(e.PolyEdit) << b.name;
        EXPECT_EQ(e.Type_LastObject, 5) << b.name;
        EXPECT_EQ(e.Label24.Text, QStringLiteral("L =")) << b.name;
        for (const Edit_Palette_Label* measure : { &e.Label17, &e.Label18, &e.Label26 })
            EXPECT_EQ(measure->Text, QString()) << b.name;
    }

    // Shown again, only the values change.
    montre(*texte(0, 0, 80, 20));
    EXPECT_EQ(e.Label5.Text, QStringLiteral("w ="));
    EXPECT_EQ(e.Label12.Text, QStringLiteral("80"));
    EXPECT_TRUE(e.EditField5.Visible && e.EditField9.Visible && !e.EditField6.Visible);
}

// The drawing window makes the result its scale: a failed display answers the text's scale, never
// 0, and keeps what it had written.
TEST_F(StringPalettes, AFailedDisplayAnswersTheTextsScale)
{
    auto t = texte(0, 0, 10, 10);
    t->Ech_Obj = 50;
    // No front drawing: the layer line fails after the values were written.
    Module1::Dessin_Courant = nullptr;
    EXPECT_EQ(montre(*t), 50.0);
    EXPECT_EQ(edit().Label12.Text, QStringLiteral("500"));
    Module1::Palette_Edit = nullptr;
    EXPECT_EQ(montre(*t), 50.0);
    EXPECT_EQ(tags,
        (QStringList { QStringLiteral("Objet_String:Affiche_Donnees"),
            QStringLiteral("Objet_String:Affiche_Donnees") }));
}

// ---- Reading the entries back.

TEST_F(StringPalettes, CornerEntriesMoveTheBoxAndKeepItsSize)
{
    const struct {
        const char* name;
        QStringList entries; // x1, y1, x2, y2, w, h, angle
        bool invertedY;
        double x0, y0, x1, y1;
    } cases[] = {
        { "x1", { "30" }, false, 30, 20, 130, 70 },
        { "x1 relative", { "+15" }, false, 25, 20, 125, 70 },
        { "x1 and x2: x2 last", { "30", "", "200" }, false, 100, 20, 200, 70 },
        { "x2 then w from the left edge", { "", "", "200", "", "40" }, false, 100, 20, 140, 70 },
        { "w doubled", { "", "", "", "", "*2" }, false, 10, 20, 210, 70 },
        { "y1", { "", "5" }, false, 10, 5, 110, 55 },
        { "y2", { "", "", "", "100" }, false, 10, 50, 110, 100 },
        { "height has no entry", { "", "", "", "", "", "500" }, false, 10, 20, 110, 70 },
        // With the Y axis up a value is typed as shown, and a relative entry moves up or down.
        { "y1 shown up", { "", "5" }, true, 10, -5, 110, 45 },
        { "y1 relative down", { "", "-5" }, true, 10, 25, 110, 75 },
        { "y1 relative, up", { "", "+5" }, true, 10, 15, 110, 65 },
        { "y2 shown up", { "", "", "", "100" }, true, 10, -150, 110, -100 },
        { "no digit", { "abc", "+", "", "", "" }, false, 10, 20, 110, 70 },
        { "division by zero", { "/0" }, false, 10, 20, 110, 70 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = texte(10, 20, 110, 70);
        tape(*t, c.entries, c.invertedY);
        expectBox(*t, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(t->angle, 0.0);
    }
    EXPECT_TRUE(tags.isEmpty());
}

// Positive shown values: an entry starting with "-" is relative.
TEST_F(StringPalettes, TheShownValuesTypedBackLeaveTheTextInPlace)
{
    for (const bool invertedY : { false, true }) {
        SCOPED_TRACE(invertedY);
        const double y0 = invertedY ? -30.5 : 30.5;
        auto t = texte(12.25, y0, 112.25, y0 + 50);
        montre(*t, 2, invertedY, 1000, 2, 5, 7);
        tape(*t, { edit().Label8.Text, edit().Label9.Text }, invertedY, 1000, 5, 7);
        // Up to the decimals shown: a hundredth of a millimetre.
        EXPECT_NEAR(t->LPointsX(0), 12.25, 0.01 * Metre / 1000);
        EXPECT_NEAR(t->LPointsY(0), y0, 0.01 * Metre / 1000);
        EXPECT_NEAR(t->LPointsX(1) - t->LPointsX(0), 100.0, 1e-9);
        EXPECT_NEAR(t->LPointsY(1) - t->LPointsY(0), 50.0, 1e-9);
    }
}

TEST_F(StringPalettes, EntriesAreInTheUnitAtTheTextsScaleFromTheOrigin)
{
    auto t = texte(0, 0, 100, 50);
    t->Ech_Obj = 10;
    // 1 m shown at scale 10 is a tenth of a metre of drawing; the origin is at x = 100 (it enters
    // the expression as a number of a few decimals).
    tape(*t, { "1" }, false, 1, 100, 0);
    EXPECT_NEAR(t->LPointsX(0), 100 + Metre / 10, 1e-5);
    EXPECT_NEAR(t->LPointsX(1) - t->LPointsX(0), 100, 1e-9);
    EXPECT_EQ(t->LPointsY(0), 0.0);
    tape(*t, { "", "", "", "", "0.5" }, false, 1);
    EXPECT_NEAR(t->LPointsX(1) - t->LPointsX(0), Metre / 20, 1e-9);
}

TEST_F(StringPalettes, TheAngleIsTypedAsShown)
{
    const struct {
        double angle;
        const char* entry;
        bool invertedY;
        double result;
    } cases[] = {
        { 0, "30", false, 30 },
        { 10, "+20", false, 30 },
        { 0, "90", true, 270 },
        // Shown up as 330; 10 more shown is 10 less stored.
        { 30, "+10", true, 20 },
    };
    for (const auto& c : cases) {
        auto t = texte(0, 0, 100, 50, c.angle);
        tape(*t, { "", "", "", "", "", "", c.entry }, c.invertedY);
        EXPECT_NEAR(t->angle, c.result, 1e-9) << c.entry << " " << c.invertedY;
        expectBox(*t, 0, 0, 100, 50);
    }
}

TEST_F(StringPalettes, AnEditedScaleIsReadOnlyWhenTheFieldChanged)
{
    auto t = texte(0, 0, 100, 50);
    edit().EditField8.Text = QStringLiteral("20");
    tape(*t, {});
    EXPECT_EQ(t->Ech_Obj, 1.0);
    edit().Fl_Echelle_Change = true;
    tape(*t, {});
    EXPECT_EQ(t->Ech_Obj, 20.0);
    edit().EditField8.Text = QStringLiteral("0");
    tape(*t, {});
    EXPECT_EQ(t->Ech_Obj, 20.0);
}

TEST_F(StringPalettes, AFailedReadingIsLoggedAndChangesNothing)
{
    auto t = texte(0, 0, 100, 50);
    Module1::Palette_Edit = nullptr;
    t->Lit_Data_EditPalet(1, 1, 0, 0, false, -1);
    expectBox(*t, 0, 0, 100, 50);
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_String:Lit_Data_EditPalet") });
}

// ---- Attributes palette.

TEST_F(StringPalettes, TheAttributesPaletteShowsTheStyleButNotTheSize)
{
    Attribut_Palette& p = *Module1::Palette_Attributs;
    auto t = texte(0, 0, 100, 50);
    t->Ep_Trait = 24;
    t->CLine = 1;
    t->TrLine = 60;
    t->Rares_Ecrits().mType_Hatch = modeltest::hachure(45, 2, 0, 0, 0, 0);
    t->Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();
    p.fl_ObjectWithArrow = true;
    t->Affiche_Attributs();
    EXPECT_EQ(p.LSize, 0.75);
    EXPECT_EQ(p.LColor, 1);
    EXPECT_EQ(p.Tr_L_TextField.Text(), QStringLiteral("60"));
    EXPECT_TRUE(p.CheckBox2.Value());
    EXPECT_EQ(p.mType_Hatch.get(), t->Rares().mType_Hatch.get());
    EXPECT_FALSE(p.fl_ObjectWithArrow);
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);
}

TEST_F(StringPalettes, AFailedAttributeDisplayReleasesThePalette)
{
    Module1::Palette_Attributs = nullptr;
    texte(0, 0, 100, 50)->Affiche_Attributs();
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_String:Affiche_Attributs") });
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);
}

} // namespace
