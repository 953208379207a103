// The texture area in the attributes and edit palettes: what it shows, and the typed values read
// back into it.

#include "model/textures/Objet_Texture.h"

#include "model/ModelTestSupport.h"
#include "model/PaletteTestSupport.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "drawing/WDessin.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/attributes/Attribut_Palette.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using palettetest::edit;

using modeltest::valeurs;
using modeltest::zoneTexture;

class TexturePalettes : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        palettetest::installe("Hatches");
    }
    void TearDown() override
    {
        palettetest::retire();
        ObjetTest::TearDown();
    }

    // Shows the area with 2 decimals, in drawing units unless another unit is given.
    double montre(const vk::Ref<Objet_Texture>& t, bool invertedY = false, double unit = -1, double x0 = 0,
        double y0 = 0)
    {
        return t->Affiche_Donnees(unit, 2, 2, x0, y0, invertedY);
    }

    // Types the texts into EditField1 to EditField4 and applies them as the drawing window does,
    // in drawing units at scale 1.
    void tape(const vk::Ref<Objet_Texture>& t, const QStringList& texts, bool invertedY = false,
        double x0 = 0, double y0 = 0)
    {
        palettetest::tape({ &edit().EditField1, &edit().EditField2, &edit().EditField3, &edit().EditField4 },
            texts, [&] { t->Lit_Data_EditPalet(1.0, 1.0, x0, y0, invertedY, -1); });
    }

    // An area whose box runs from (10, 20) to (40, 60).
    static vk::Ref<Objet_Texture> zone() { return zoneTexture({ 10, 40, 25, 25 }, { 20, 20, 20, 60 }); }
};

// ---- Attributes palette

TEST_F(TexturePalettes, TheAttributesPaletteShowsTheStyleWithoutHeads)
{
    auto t = zone();
    t->Ep_Trait = 0.35;
    Module1::Palette_Attributs->fl_ObjectWithArrow = true;
    t->Affiche_Attributs();
    EXPECT_FALSE(Module1::Palette_Attributs->fl_ObjectWithArrow);
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);

    // A failed display still lets the palette apply changes again.
    t->isPointille = true; // without a pattern
    t->Affiche_Attributs();
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Texture:Affiche_Attributs") });
}

// ---- Edit palette: display

TEST_F(TexturePalettes, TheEditPaletteShowsTheBoxScaleAndLayer)
{
    const struct {
        const char* name;
        bool up;
        double unit, scale, ox, oy;
        const char *x1, *y1, *x2, *y2, *dx, *dy;
    } cases[] = {
        { "drawing units", false, -1, 1, 0, 0, "10.00", "20.00", "40.00", "60.00", "30.00", "40.00" },
        { "origin (5, 100), Y axis up", true, -1, 1, 5, 100, "5.00", "80.00", "35.00", "40.00", "30.00",
            "-40.00" },
        { "pixels at scale 2", false, -1, 2, 0, 0, "20.00", "40.00", "80.00", "120.00", "60.00", "80.00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = zone();
        t->Ech_Obj = c.scale;
        t->Num_Layer = 1;
        EXPECT_EQ(montre(t, c.up, c.unit, c.ox, c.oy), c.scale);
        const Edit_Palette& e = edit();
        EXPECT_EQ(e.Label15.Text, QStringLiteral("Texture"));
        EXPECT_EQ(e.EditField8.Text, vk::Str(c.scale));
        EXPECT_EQ((QStringList { e.Label8.Text, e.Label9.Text, e.Label10.Text, e.Label11.Text, e.Label12.Text,
                      e.Label13.Text }),
            (QStringList { c.x1, c.y1, c.x2, c.y2, c.dx, c.dy }));
        EXPECT_TRUE(e.Label14.Text.isEmpty());
        EXPECT_TRUE(e.Label21.Text.isEmpty());
        EXPECT_EQ(e.LayerButton.Caption, QStringLiteral("Hatches"));
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// Kinds that leave the palette in another layout (a Bezier's "l1 =", a text's visible w field)
// leave nothing of it under the area's values.
TEST_F(TexturePalettes, TheAreasOwnCaptionsAndFieldsReplaceThoseOfTheKindBefore)
{
    Edit_Palette& e = edit();
    e.Type_LastObject = 5;
    e.Label3.Text = QStringLiteral("l1 =");
    e.Label5.Text = QStringLiteral("A =");
    e.Label7.Text = QStringLiteral("w =");
    e.Label24.Text = QStringLiteral("L =");
    e.Label17.Text = QStringLiteral("123.00");
    e.EditField3.Visible = false;
    e.EditField5.Visible = true;
    e.EditField9.Visible = true;
    e.UpDownArrows1.Visible = true;
    e.SegmentEdit = 3;
    e.PolyEdit = modeltest::objetEssai(Code_Objet::Polygon);

    montre(zone());

    EXPECT_EQ((QStringList { e.Label1.Text, e.Label2.Text, e.Label3.Text, e.Label4.Text, e.Label5.Text,
                  e.Label6.Text, e.Label7.Text, e.Label20.Text }),
        (QStringList { "x1 =", "y1 =", "x2 =", "y2 =", "dx =", "dy =", "", "" }));
    EXPECT_TRUE(e.Label24.Text.isEmpty());
    EXPECT_TRUE(e.Label17.Text.isEmpty());
    EXPECT_TRUE(e.EditField3.Visible && e.EditField4.Visible);
    for (const Edit_Palette_Field* f :
        { &e.EditField5, &e.EditField6, &e.EditField7, &e.EditField9, &e.EditField10 })
        EXPECT_FALSE(f->Visible);
    EXPECT_FALSE(e.UpDownArrows1.Visible);
    EXPECT_NE(e.Type_LastObject, 5);
    EXPECT_EQ(e.SegmentEdit, 0);
    EXPECT_FALSE(e.PolyEdit);
}

TEST_F(TexturePalettes, FractionalUnitsShowFeetAndInchesAndAnUnknownUnitNothing)
{
    // 1 foot = 72 * 12 drawing units at scale 1.
    auto t = zoneTexture({ 0, 72 * 18 }, { 0, 0 });
    montre(t, false, -4);
    EXPECT_EQ(edit().Label10.Text, QStringLiteral("1' 6\""));
    montre(t, false, -5);
    EXPECT_EQ(edit().Label12.Text, QStringLiteral("18\""));
    edit().Label8.Text = QStringLiteral("kept");
    montre(zone(), false, -9);
    EXPECT_EQ(edit().Label8.Text, QStringLiteral("kept"));
}

// The drawing window makes the result its scale: a failed display answers the area's scale, never
// 0, which the next entry would divide by.
TEST_F(TexturePalettes, AFailedDisplayStillAnswersTheAreasScale)
{
    auto t = zone();
    t->Ech_Obj = 20;
    Module1::Dessin_Courant = nullptr; // the layer button cannot be shown
    EXPECT_EQ(montre(t), 20);
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Texture:Affiche_Donnees") });
}

// ---- Edit palette: typed values

TEST_F(TexturePalettes, TypedCornersMoveTheAreaWithoutResizingIt)
{
    const struct {
        const char* name;
        QStringList texts; // x1, y1, x2, y2
        bool up;
        double minX, minY, maxX, maxY;
    } cases[] = {
        { "nothing typed", {}, false, 10, 20, 40, 60 },
        { "x1", { "0" }, false, 0, 20, 30, 60 },
        { "x2 only: the right edge at x2", { "", "", "100" }, false, 70, 20, 100, 60 },
        { "x1 and x2: x2 comes last", { "0", "", "100" }, false, 70, 20, 100, 60 },
        { "y1 relative", { "", "+5" }, false, 10, 25, 40, 65 },
        { "y2, Y axis up: typed as shown", { "", "", "", "=-100" }, true, 10, 60, 40, 100 },
        { "y1 relative, Y axis up", { "", "+5" }, true, 10, 15, 40, 55 },
        { "no number", { "abc", "", "=" }, false, 10, 20, 40, 60 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = zone();
        tape(t, c.texts, c.up);
        EXPECT_EQ((std::vector<double> { t->Min_x, t->Min_y, t->Max_x, t->Max_y }),
            (std::vector<double> { c.minX, c.minY, c.maxX, c.maxY }));
        EXPECT_EQ(valeurs(t->LPointsX), (std::vector<double> { c.minX, c.maxX }));
        EXPECT_EQ(t->Tabx(0) - t->Min_x, 0) << "the segments move with the box";
        EXPECT_EQ(t->Taby(3) - t->Max_y, 0);
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(TexturePalettes, ALockedAreaStaysButTakesATypedScale)
{
    auto t = zone();
    t->isLocked = true;
    edit().EditField8.Text = QStringLiteral("50");
    edit().Fl_Echelle_Change = true;
    tape(t, { "0", "0" });
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(t->Min_x, 10);
    EXPECT_EQ(t->Ech_Obj, 50);

    // An unchanged scale field is not read.
    edit().Fl_Echelle_Change = false;
    edit().EditField8.Text = QStringLiteral("7");
    tape(t, {});
    EXPECT_EQ(t->Ech_Obj, 50);
}

} // namespace
