// The texture fill of the selected closed outlines: one texture object per outermost outline,
// the other outlines cut out of it, the temporary outline material gone afterwards.

#include "drawing/DrawingFixture.h"

#include "common/Module1_Globals.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "model/layers/Layer.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"

#include <cmath>
#include <memory>

namespace {

class TextureFill : public vktest::DrawingFixture {
protected:
    TextureFill()
    {
        // Horizontal strokes 10 long, one every 10 units in y, from y = 5.
        texture->PasdeduplicationX = 10;
        texture->PasdeduplicationY = 10;
        texture->New_Line(0, 5, 10, 5);
    }

    void selectAll()
    {
        d->Liste_Selected.ResizeTo(0);
        d->NbSelected = 0;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i) {
            d->Liste_Objet(i)->isSelected = true;
            d->Liste_Selected.Append(i);
            d->NbSelected += 1;
        }
    }

    // The texture objects after the first `before` objects.
    std::vector<std::shared_ptr<Objet_Texture>> made(int64_t before)
    {
        std::vector<std::shared_ptr<Objet_Texture>> result;
        for (int64_t i = before + 1; i <= d->Dim_Liste; ++i) {
            auto t = std::dynamic_pointer_cast<Objet_Texture>(d->Liste_Objet(i));
            EXPECT_TRUE(t) << "object " << i << " is no texture";
            if (t)
                result.push_back(t);
        }
        return result;
    }

    // Whether some segment of the texture has its middle inside the box x0..x1, y0..y1.
    static bool strokeIn(const Objet_Texture& t, double x0, double y0, double x1, double y1)
    {
        for (int64_t i = 0; i + 1 <= t.Tabx.LastIndex(); i += 2) {
            const double x = (t.Tabx(i) + t.Tabx(i + 1)) / 2;
            const double y = (t.Taby(i) + t.Taby(i + 1)) / 2;
            if (x > x0 && x < x1 && y > y0 && y < y1)
                return true;
        }
        return false;
    }

    std::shared_ptr<TTexture> texture = std::make_shared<TTexture>();
};

TEST_F(TextureFill, ARectangleWithAnOvalInsideGetsOneTextureWithAHole)
{
    d->Add_Rect(0, 0, 100, 100, 1, 7, 0, false, 100, 100);
    d->Add_Oval(30, 30, 70, 70, 1, 7, 0, false, 100, 100);
    selectAll();
    d->DoTexture(texture, 1);

    ASSERT_EQ(d->Dim_Liste, 3) << "the temporary material is gone, one texture object is added";
    const auto textures = made(2);
    ASSERT_EQ(textures.size(), 1u);
    const Objet_Texture& t = *textures[0];
    EXPECT_EQ(t.Tabx.Count() % 2, 0);
    EXPECT_TRUE(strokeIn(t, 0, 0, 100, 30));
    EXPECT_FALSE(strokeIn(t, 38, 38, 62, 62)) << "no stroke inside the oval";
    EXPECT_FALSE(strokeIn(t, 100, -100, 1000, 1000)) << "no stroke outside the rectangle";
    EXPECT_EQ(t.Ep_Trait, Module1::Ep_Hatch_Texture);
    EXPECT_EQ(d->NbSelected, 0);
    for (int64_t i = 1; i <= d->Dim_Liste; ++i)
        EXPECT_FALSE(d->Liste_Objet(i)->isSelected);
    EXPECT_EQ(Module1::Tab_Texture_X.Count(), 0);
}

// An oval whose box is no numbers (a damaged file's) takes no part: the rectangle beside it is
// filled whole, and nothing is reported.
TEST_F(TextureFill, AnOvalOfNoNumbersLeavesTheOtherOutlinesToBeFilled)
{
    d->Add_Rect(0, 0, 100, 100, 1, 7, 0, false, 100, 100);
    d->Add_Oval(std::nan(""), 30, 70, std::nan(""), 1, 7, 0, false, 100, 100);
    selectAll();
    d->DoTexture(texture, 1);
    const auto textures = made(2);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_TRUE(strokeIn(*textures[0], 0, 0, 100, 100));
    EXPECT_TRUE(strokeIn(*textures[0], 30, 30, 70, 70)) << "the oval cuts no hole";
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(TextureFill, NestedOutlinesFillOnlyTheOutermostAndSeparateOnesEach)
{
    d->Add_Rect(0, 0, 100, 100, 1, 7, 0, false, 100, 100);
    d->Add_Rect(20, 20, 80, 80, 1, 7, 0, false, 100, 100);
    d->Add_Rect(40, 40, 60, 60, 1, 7, 0, false, 100, 100);
    d->Add_Rect(200, 0, 300, 100, 1, 7, 0, false, 100, 100);
    selectAll();
    d->DoTexture(texture, 1);
    const auto textures = made(4);
    // The outlines come in the reverse order of the selection.
    ASSERT_EQ(textures.size(), 2u) << "the outer and the separate rectangle";
    EXPECT_TRUE(strokeIn(*textures[0], 200, 0, 300, 100));
    EXPECT_TRUE(strokeIn(*textures[1], 0, 0, 100, 20));
    EXPECT_FALSE(strokeIn(*textures[1], 21, 21, 79, 79)) << "the middle one is a hole, the innermost too";
    EXPECT_FALSE(strokeIn(*textures[1], 200, 0, 300, 100));
}

TEST_F(TextureFill, LinesWithGapsUnderTwoUnitsMakeAnOutlineAndWiderGapsNone)
{
    const auto square = [&](double gap) {
        d->Add_Line(0, 0, 50 - gap, 0, 1, 7, false, false, false, 100);
        d->Add_Line(50, 0, 50, 50 - gap, 1, 7, false, false, false, 100);
        d->Add_Line(50, 50, gap, 50, 1, 7, false, false, false, 100);
        d->Add_Line(0, 50, 0, gap, 1, 7, false, false, false, 100);
    };
    square(1.5);
    selectAll();
    d->DoTexture(texture, 1);
    EXPECT_EQ(made(4).size(), 1u);

    d->Liste_Objet.ResizeTo(0);
    d->Dim_Liste = 0;
    square(2);
    selectAll();
    d->DoTexture(texture, 1);
    EXPECT_EQ(d->Dim_Liste, 4) << "stray lines give nothing";
}

TEST_F(TextureFill, TextsAndAnEmptySelectionGiveNothing)
{
    d->DoTexture(texture, 1);
    EXPECT_EQ(d->Dim_Liste, 0);
    d->Add_Rect(0, 0, 100, 100, 1, 7, 0, false, 100, 100);
    d->DoTexture(texture, 1); // nothing selected
    EXPECT_EQ(d->Dim_Liste, 1);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(TextureFill, TheTextureTakesTheActiveLayerAndItsColour)
{
    d->Add_Rect(0, 0, 100, 100, 1, 3, 0, false, 100, 100);
    selectAll();
    d->Tab_Layers(0)->Fl_Color = true;
    d->Tab_Layers(0)->Couleur = 5;
    d->DoTexture(texture, 2);
    const auto textures = made(1);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0]->CLine, 5);
    EXPECT_EQ(textures[0]->Num_Layer, d->Actif_Layer);
    // Scale 2: strokes 20 long, one every 20 in y from y = 10.
    const Objet_Texture& t = *textures[0];
    bool first = false;
    for (int64_t i = 0; i + 1 <= t.Tabx.LastIndex(); i += 2) {
        first = first || (t.Tabx(i) == 0 && t.Taby(i) == 10 && t.Tabx(i + 1) == 20 && t.Taby(i + 1) == 10);
        EXPECT_EQ(std::fmod(t.Taby(i), 20), 10);
    }
    EXPECT_TRUE(first);
}

// A fill that fails part-way leaves the drawing as it was: no temporary outline stays behind.
TEST_F(TextureFill, AFailedFillLeavesNothingBehind)
{
    d->Add_Rect(0, 0, 100, 100, 1, 7, 0, false, 100, 100);
    selectAll();
    // The selection's first entry names no object; the rectangle, handled first, has been traced.
    d->Liste_Selected.Insert(1, 99);
    d->NbSelected += 1;
    Module1::Tab_Texture_X = { 1, 2 };
    Module1::Tab_Texture_Y = { 1, 2 };
    d->DoTexture(texture, 1);
    EXPECT_EQ(d->Dim_Liste, 1);
    EXPECT_EQ(d->Liste_Objet.LastIndex(), 1);
    EXPECT_EQ(d->NbSelected, 0);
    EXPECT_FALSE(d->Liste_Objet(1)->isSelected);
    EXPECT_EQ(Module1::Tab_Texture_X.Count(), 0);
    EXPECT_EQ(reported, QStringList { QStringLiteral("WDessin:DoTextures") });
}

} // namespace
