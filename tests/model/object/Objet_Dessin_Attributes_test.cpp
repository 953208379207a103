/*
 * Checks what Affiche_Attributs writes from a drawing object into the shared palette at
 * Module1::Palette_Attributs. Each test starts from a palette that still holds another object's
 * values, so anything the display forgets to reset shows up as a leftover. The display works in
 * order: the fill switch is set before the dash, and the arrow heads come after it, which matters
 * when it stops halfway. It raises Fl_Affiche_Attributs and returns with it still raised, so the
 * fixture clears that flag and the palette after each test.
 */
#include "common/Module1_Globals.h"
#include "model/ModelTestSupport.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using modeltest::valeurs;

// An ordinary kind unless the test names another.
vk::Ref<modeltest::Objet_Essai> objet(int64_t code = Code_Objet::Line)
{
    return modeltest::objetEssai(code);
}

// A palette as it opens, then given arrow heads, a hatch, a texture and its pattern switch, as if
// another object had been shown before.
class AttributeDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::Ep_Hatch_Texture = 0.25;
        Module1::Fl_Affiche_Attributs = false;
        // The palette must be in the global before the lines below, because palette() dereferences
        // that global on each call.
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        palette().ArrowBegin->Affecte(2, 10, 20);
        palette().ArrowEnd->Affecte(6, 8, 30);
        palette().fl_ObjectWithArrow = true;
        palette().mType_Hatch = vk::Ref<THachure>::make();
        palette().mType_Texture = vk::Ref<TTexture>::make();
        palette().CheckBox2.SetValue(true);
        // The width 7 differs from the 2.5 and 3 that the tests give their objects, so a width the
        // display left alone can be told from one it wrote.
        palette().SetLSize(7);
    }
    void TearDown() override
    {
        Module1::Palette_Attributs = nullptr;
        Module1::Fl_Affiche_Attributs = false;
        Module1::Ep_Hatch_Texture = 0.0;
    }
    static Attribut_Palette& palette() { return *Module1::Palette_Attributs; }
};

TEST_F(AttributeDisplay, TheObjectsStyleFillsThePaletteUnderTheGuard)
{
    auto o = objet();
    o->CLine = -1;
    o->Rares_Ecrits().hexColorLine = QStringLiteral("&h00112233");
    o->TrLine = 40;
    o->Ep_Trait = 2.5;
    o->CFond = 12;
    o->Rares_Ecrits().hexColorBack = QStringLiteral("&h00445566");
    o->TrFond = 70;
    o->isRempli = true;
    o->isPointille = true;
    o->SPointille = vk::Ref<TPointille>::make();
    // The pattern reaches the palette as 4 and 2: 4.4 becomes 4, and the second pair, 0 and 3, is
    // dropped because it starts with 0.
    o->SPointille->valeurs = vk::Array<double> { 4.4, 2, 0, 3 };
    o->Rares_Ecrits().textureScale = 2.5;
    o->Rares_Ecrits().ep_Hatch = 0.35;
    // These handles are taken before the call, so that the checks below can tell an object filled
    // in place from one put in its stead.
    const vk::Ref<TPointille> paletteDash = palette().DottedLine;
    const vk::Ref<TArrow> paletteStart = palette().ArrowBegin;

    o->Affiche_Attributs();

    Attribut_Palette& p = palette();
    EXPECT_TRUE(Module1::Fl_Affiche_Attributs) << "the kind clears it after its own additions";
    EXPECT_EQ(p.LColor, -1);
    EXPECT_EQ(p.hexColorLine, QStringLiteral("&h00112233"));
    EXPECT_EQ(p.Tr_L_TextField.Text(), QStringLiteral("40"));
    EXPECT_EQ(p.LSize, 2.5);
    EXPECT_EQ(p.FColor, 12);
    EXPECT_EQ(p.hexColorBack, QStringLiteral("&h00445566"));
    EXPECT_EQ(p.Tr_F_TextField.Text(), QStringLiteral("70"));
    EXPECT_TRUE(p.CheckBox1.Value());
    EXPECT_EQ(p.DottedLine, paletteDash) << "the palette's pattern is filled, not replaced";
    EXPECT_EQ(valeurs(p.DottedLine->valeurs), (std::vector<double> { 4, 2 }));

    // The object has no arrow heads, yet the palette keeps its own head objects. Their type,
    // lengths and angles go back to 0 instead of the handles being cleared.
    EXPECT_EQ(p.ArrowBegin, paletteStart);
    EXPECT_EQ(p.ArrowBegin->Type, 0);
    EXPECT_EQ(p.ArrowBegin->Longueur1, 0);
    EXPECT_EQ(p.ArrowEnd->Type, 0);
    EXPECT_EQ(p.ArrowEnd->Angle, 0);
    EXPECT_FALSE(p.fl_ObjectWithArrow);
    EXPECT_FALSE(p.CheckBox2.Value());
    // Hatch and texture are treated differently from the heads: with neither on the object, the
    // palette's handles become null.
    EXPECT_FALSE(p.mType_Hatch);
    EXPECT_FALSE(p.mType_Texture);
    EXPECT_EQ(p.scale_TextField.Text(), QStringLiteral("2.5"));
    EXPECT_EQ(p.epHT_TextField.Text(), QStringLiteral("0.35"));

    // Computed values show as a person reads them.
    o->Rares_Ecrits().textureScale = 0.1 * 3;
    // In binary floating point 1.1 * 3 is slightly more than 3.3, so printing every digit would
    // show a long tail; the field must read 3.3.
    o->Rares_Ecrits().ep_Hatch = 1.1 * 3;
    o->Affiche_Attributs();
    EXPECT_EQ(p.scale_TextField.Text(), QStringLiteral("0.3"));
    EXPECT_EQ(p.epHT_TextField.Text(), QStringLiteral("3.3"));
}

TEST_F(AttributeDisplay, ADefaultObjectShowsAContinuousLineAndTheDefaultPatternValues)
{
    palette().DottedLine->Affecte({ 6, 3 });
    objet()->Affiche_Attributs();
    // An object that is not dashed empties the 6, 3 pattern left in the palette.
    EXPECT_TRUE(palette().DottedLine->valeurs.empty());
    EXPECT_EQ(palette().LColor, 7);
    EXPECT_EQ(palette().FColor, 7);
    EXPECT_EQ(palette().Tr_L_TextField.Text(), QStringLiteral("100"));
    EXPECT_FALSE(palette().CheckBox1.Value());
    EXPECT_EQ(palette().scale_TextField.Text(), QStringLiteral("1"));
    EXPECT_EQ(palette().epHT_TextField.Text(), QStringLiteral("0.25"));
}

TEST_F(AttributeDisplay, TextsAndPicturesLeaveTheLineWidthShown)
{
    const struct {
        int64_t code;
        double expected;
    } cases[] = { { Code_Objet::String, 7 }, { Code_Objet::Picture, 7 }, { Code_Objet::Rect, 3 },
        { Code_Objet::Arc, 3 }, { Code_Objet::Texture, 3 } };
    for (const auto& c : cases) {
        // The width is put back for each case, since a case that writes 3 would otherwise hide
        // whether the next one wrote anything.
        palette().SetLSize(7);
        auto o = objet(c.code);
        o->Ep_Trait = 3;
        o->Affiche_Attributs();
        EXPECT_EQ(palette().LSize, c.expected) << "type " << c.code;
    }
}

TEST_F(AttributeDisplay, ADashedObjectWithoutPatternStopsTheDisplayAtTheDash)
{
    auto o = objet();
    // The dash flag is set while SPointille stays null, so reading the pattern raises the nil
    // error.
    o->isPointille = true;
    o->isRempli = true;
    EXPECT_THROW(o->Affiche_Attributs(), vk::NilObjectException);
    EXPECT_TRUE(palette().CheckBox1.Value()) << "filled up to the dash";
    // Type 2 is what SetUp gave the start head, which shows that the reset of the heads was not
    // reached.
    EXPECT_EQ(palette().ArrowBegin->Type, 2) << "nothing after it";
    EXPECT_TRUE(Module1::Fl_Affiche_Attributs);
}

TEST_F(AttributeDisplay, WithoutAPaletteTheDisplayFailsCatchably)
{
    Module1::Palette_Attributs = nullptr;
    // The missing palette must end in an exception a caller can catch, not in a crash on a null
    // pointer.
    EXPECT_THROW(objet()->Affiche_Attributs(), vk::NilObjectException);
}

} // namespace
