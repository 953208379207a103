// The built-in resource tables and settings of a first start.

#include "app/Vorkanda_TestFixture.h"
#include "app/tables/Defaults_TestSupport.h"

#include "geometry/patterns/Module1_Motifs.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/texts/Objet_String.h"

#include <vector>

namespace {

// Runs Init_Defaut on freshly reset tables before each test body, so the tests below only read the
// results.
class DefaultsTest : public VorkandaTest {
protected:
    // As a member, it is constructed before the constructor body calls Init_Defaut, and it
    // outlives the test body.
    const vktest::SettingsKept settings; // the defaults write them
    DefaultsTest()
    {
        // The tables are globals: without this reset, Init_Defaut would start from whatever an
        // earlier test left in them.
        vktest::Tables_Au_Depart();
        app.Init_Defaut();
    }
};

// Copies a table into a std::vector, so that one EXPECT_EQ checks length, order and values
// together.
template <class T> std::vector<T> valeurs(const vk::Array<T>& a)
{
    return std::vector<T>(a.begin(), a.end());
}

} // namespace

TEST_F(DefaultsTest, ListsAndScalarsHoldTheirBuiltInValues)
{
    // A failing step adds an entry here, as the last test shows, so an empty list means
    // Init_Defaut reported none.
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(valeurs(Module1::Tab_ConstrainAngles), (std::vector<double> { 0, 45, 90, 135 }));
    // The table is created with 9 as its upper bound, not its size: indexes 0 to 9 give ten
    // entries, nine thicknesses and a closing 0.
    EXPECT_EQ(valeurs(Module1::Tab_LinesThickness),
        (std::vector<double> { 0.25, 0.75, 1, 1.25, 2, 3, 4, 6, 8, 0 }));
    EXPECT_EQ(
        valeurs(Module1::Tab_TextSizes), (std::vector<int64_t> { 9, 10, 12, 14, 18, 20, 24, 36, 42, 0 }));
    EXPECT_EQ(Module1::Ep_Hatch_Texture, 0.25);
    EXPECT_EQ(Module1::Mode_Coupe, 3);
    EXPECT_EQ(Module1::PasteSpecial_Option, 1);
    // The comparison is exact, so a value that had passed through a float would not equal 0.9.
    EXPECT_EQ(Module1::Gbl_Transparency, 0.9);
    EXPECT_EQ(Module1::DialogLayers_Height, 410);
    EXPECT_EQ(Module1::ScrollBar_Speed, 40);
    EXPECT_EQ(Module1::PTTA_Fleche->Type, 2);
    EXPECT_EQ(Module1::PTTA_Fleche->Longueur2, 8);
    EXPECT_EQ(Module1::PTTA_Fleche->Angle, 25);
    EXPECT_EQ(Module1::TypePTTA, 1);
    EXPECT_EQ(Module1::TextSizePTTA, 12);
    EXPECT_EQ(Module1::LineSizePTTA, 0.25);
}

TEST_F(DefaultsTest, DashPatternsArrowHeadsAndHatches)
{
    EXPECT_EQ(valeurs(Module1::Tab_Pointilles(0)->valeurs), (std::vector<double> { 30, 15, 5, 15 }));
    EXPECT_EQ(valeurs(Module1::Tab_Pointilles(3)->valeurs), (std::vector<double> { 40, 40 }));
    EXPECT_EQ(valeurs(Module1::Tab_Pointilles(9)->valeurs), (std::vector<double> { 1, 20 }));
    for (const auto& dash : Module1::Tab_Pointilles)
        EXPECT_TRUE(dash->Name.isEmpty());

    const auto& arrows = Module1::Tab_Arrows;
    // Checks both ways over indexes 0 to 15: head 4 must be filled, and head 6 must not be.
    for (int64_t i = 0; i < 16; ++i)
        EXPECT_EQ(arrows(i)->fl_rempli, i == 1 || i == 4 || i == 5 || i == 10 || i == 12) << i;
    EXPECT_EQ(arrows(1)->Type, 1);
    EXPECT_EQ(arrows(5)->Angle, 45);
    EXPECT_EQ(arrows(12)->Type, 7);
    EXPECT_EQ(arrows(12)->Longueur2, 0);
    for (int64_t i : { 13, 14, 15 })
        EXPECT_EQ(arrows(i)->Nombre, 3) << i;
    EXPECT_EQ(arrows(15)->Delta, 3);
    EXPECT_EQ(arrows(15)->Angle, -45);

    EXPECT_EQ(Module1::Tab_Hachures(0)->Space3, 0);
    EXPECT_EQ(Module1::Tab_Hachures(1)->Angle2, 135);
    EXPECT_EQ(Module1::Tab_Hachures(1)->Space3, 10);
    EXPECT_EQ(Module1::Tab_Hachures(8)->Angle2, 112.5);
    EXPECT_EQ(Module1::Tab_Hachures(14)->Space3, 7.7);
    // The text form of the last hatch checks six values and their order at once.
    EXPECT_EQ(Module1::Tab_Hachures(19)->Fichier_Texte(), QStringLiteral("45\t15\t2\t90\t10\t2"));
}

TEST_F(DefaultsTest, TexturesHoldTheirSegmentsInOrder)
{
    const std::vector<int64_t> counts { 1, 2, 4, 9, 14, 4, 8, 8, 10, 95, 4, 2, 44, 6, 4, 85, 8, 4, 8, 7, 36,
        6, 4, 6, 2, 10, 28, 16, 8, 8, 6, 8, 14, 2, 32, 12 };
    // Stops the test on a wrong count, before the loop indexes the table with 0 to 35.
    ASSERT_EQ(Module1::Tab_Textures.Count(), 36);
    int64_t total = 0;
    for (int64_t i = 0; i < 36; ++i) {
        EXPECT_EQ(Module1::Tab_Textures(i)->TabLines.Count(), counts[i]) << i;
        total += Module1::Tab_Textures(i)->TabLines.Count();
    }
    // Cross-checks the expected list too: a changed count must also be carried into this sum.
    EXPECT_EQ(total, 525);

    auto segment = [](int64_t entry, int64_t index) {
        const TLine& l = Module1::Tab_Textures(entry)->TabLines(index);
        return std::vector<double> { l.Pt1X, l.Pt1Y, l.Pt2X, l.Pt2Y };
    };
    // Several picks are the last segment of their texture, such as index 94 of 95 in entry 9, so a
    // lost or reordered segment shows up.
    EXPECT_EQ(segment(0, 0), (std::vector<double> { 2, 2, 2.5, 2.5 }));
    EXPECT_EQ(segment(9, 94), (std::vector<double> { 24, 29, 24.3, 30 }));
    EXPECT_EQ(segment(10, 0), (std::vector<double> { 2.5, 5, 2.5, 0 }));
    EXPECT_EQ(segment(12, 0), (std::vector<double> { 21.6, 36.9, 28.9, 44.2 }));
    EXPECT_EQ(segment(15, 84), (std::vector<double> { 8, 16, -2, 18 }));
    EXPECT_EQ(segment(25, 9), (std::vector<double> { 0, 3, 0, -6 }));
    EXPECT_EQ(segment(35, 1), (std::vector<double> { 0, 22.67767, 0, 17.67767 }));
    EXPECT_EQ(Module1::Tab_Textures(4)->PasdeduplicationX, 72);
    EXPECT_EQ(Module1::Tab_Textures(33)->PasdeduplicationX, 35.35534);
    EXPECT_EQ(Module1::Tab_Textures(33)->PasdeduplicationY, 7.071068);
    EXPECT_EQ(Module1::Tab_Textures(32)->PasdeduplicationX, 27.31371);
}

TEST_F(DefaultsTest, ComposedLineStylesOwnTheirModels)
{
    const auto& styles = Module1::Tab_ComposedLines;
    ASSERT_EQ(styles.Count(), 8);
    // One code per object of the style. A code does not give the object's class: 2 goes with a
    // text in style 0 and with an Objet_Line in style 2.
    const std::vector<std::vector<int64_t>> codes { { 2, 2 }, { 1, 1, 1 }, { 2, 2, 2 }, { 3, 3, 3 }, { 1, 1 },
        { 1, 2 }, { 1, 3 }, { 1, 2, 2 } };
    const std::vector<double> bases { 150, 100, 100, 100, 150, 150, 150, 100 };
    for (int64_t i = 0; i < 8; ++i) {
        EXPECT_EQ(valeurs(styles(i)->optionObjects), codes[i]) << i;
        EXPECT_EQ(styles(i)->listObjects.Count(), static_cast<int64_t>(codes[i].size())) << i;
        EXPECT_EQ(styles(i)->baseLength, bases[i]) << i;
        EXPECT_EQ(styles(i)->LPointsX(1), 0);
    }
    auto box = [](const vk::Ref<Objet_Dessin>& o) {
        return std::vector<double> { o->Min_x, o->Min_y, o->Max_x, o->Max_y };
    };
    EXPECT_EQ(box(styles(0)->listObjects(1)), (std::vector<double> { 115, -5, 150, 9 }));
    EXPECT_EQ(box(styles(4)->listObjects(1)), (std::vector<double> { 66, -6, 84, 6 }));
    // The two boxes of style 7 lie on either side of y = 0, from 2 to 12 and from -12 to -2.
    EXPECT_EQ(box(styles(7)->listObjects(1)), (std::vector<double> { 20, 2, 30, 12 }));
    EXPECT_EQ(box(styles(7)->listObjects(2)), (std::vector<double> { 70, -12, 80, -2 }));
    EXPECT_EQ(box(styles(1)->listObjects(0)), (std::vector<double> { 0, -5, 50, 0 }));

    // The cast gives null if the object is not an Objet_String, and the assertion then stops the
    // test before it is dereferenced.
    auto text = std::dynamic_pointer_cast<Objet_String>(styles(0)->listObjects(1).shared());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->mRTFData.Rtf().size(), 105);
    // RTF counts font sizes in half-points, so fs24 is 12 points; qc centres the paragraph.
    EXPECT_TRUE(text->mRTFData.Rtf().endsWith(QStringLiteral("\\qc\\f0\\fs24 ABC}")));
    EXPECT_EQ(text->Option2, 1);

    // Nothing shared: each style's arrow head and dash pattern are its own.
    auto last = [&](int64_t s) {
        // Index 2 exists only in styles with three objects, such as 1 and 2 used here.
        return std::dynamic_pointer_cast<Objet_Line>(styles(s)->listObjects(2).shared());
    };
    ASSERT_TRUE(last(1) && last(2));
    // Compares addresses, not contents: equal heads pass, but one head shared by two styles fails,
    // since changing it in one would change the other.
    EXPECT_NE(last(1)->FlecheF.get(), last(2)->FlecheF.get());
    EXPECT_EQ(last(1)->FlecheF->Type, 2);
    EXPECT_NE(styles(4)->listObjects(0)->SPointille.get(), styles(5)->listObjects(0)->SPointille.get());
    EXPECT_EQ(
        valeurs(styles(4)->listObjects(0)->SPointille->valeurs), (std::vector<double> { 40, 10, 1, 10 }));
}

TEST_F(DefaultsTest, ABuiltInTextureRepeatsOverABox)
{
    const vk::Array<TLine> lines = Module1::do_TextureRect(10, 20, 110, 60, Module1::Tab_Textures(1), 1.0);
    // Texture 1 has two segments, so 196 lines are 98 copies, which fits 14 columns by 7 rows.
    ASSERT_EQ(lines.Count(), 196);
    EXPECT_EQ((std::vector<double> { lines(0).Pt1X, lines(0).Pt1Y, lines(0).Pt2X, lines(0).Pt2Y }),
        (std::vector<double> { 10, 22.5, 12.5, 20 }));
    // Column 13 at a step of 8 starts at x = 114, and the line ends at 120.5, beyond the box's
    // right edge of 110: repeats are not cut at the box.
    EXPECT_EQ(lines(195).Pt2X, 10 + 13 * 8 + 6.5);
}

// Uses the base fixture because the hatch table must be broken before Init_Defaut runs, and
// DefaultsTest would already have run it.
TEST_F(VorkandaTest, AFailingStepOfTheDefaultsKeepsTheStepsBeforeIt)
{
    const vktest::SettingsKept settings; // a start-up's steps write them
    vktest::Tables_Au_Depart();
    // A Nil table makes the hatch step fail, after the arrows are filled and before the textures.
    Module1::Tab_Hachures = vk::Array<vk::Ref<THachure>>::Nil();
    app.Init_Defaut();
    EXPECT_EQ(reported, QStringList { QStringLiteral("App1:Init_Defaut") });
    EXPECT_TRUE(Module1::Tab_Arrows(15));
    // Textures and thicknesses keep their starting state, a null entry and 0 instead of 0.25,
    // because the failure ends the remaining steps.
    EXPECT_FALSE(Module1::Tab_Textures(0));
    EXPECT_EQ(Module1::Tab_LinesThickness(0), 0);
    // Replaces the Nil hatch table and fills the globals again, so later tests in the same process
    // do not inherit the broken state.
    vktest::Tables_Au_Depart();
    app.Init_Defaut();
}
