// New drawing windows: their numbering, kind, visibility and the steps that prepare them.

#include "drawing/file/Module1_NewDrawing.h"

#include "app/Vorkanda.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TPointille.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Timer.h"

#include <gtest/gtest.h>

namespace {

// The counters, the front drawing and the default settings are globals of Module1 that outlive a
// test, so each test starts from zero drawings, no front drawing and fresh settings records, and
// lets go of them at its end.
class NewDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept to be put back at the end rather than set to zero, as the count may already include
        // windows listed before this test.
        listedBefore = Module1::Nb_Fenetres_Dessin;
        Module1::Nb_Dessins = 0;
        Module1::Dessin_Courant = nullptr;
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
    }
    void TearDown() override
    {
        Module1::Dessin_Courant = nullptr;
        Module1::Gbl_Data_Prefs = nullptr;
        Module1::Gbl_Data_Cote = nullptr;
        Module1::Nb_Dessins = 0;
        // The windows made here go with their references; their entries in the Window menu go too.
        Module1::Nb_Fenetres_Dessin = listedBefore;
    }

    int64_t listedBefore = 0;
    // As a member it is built before SetUp runs and destroyed after TearDown, so it is there for
    // as long as a test's windows are.
    Vorkanda app; // the menu bar the windows' menus are in
};

TEST_F(NewDrawing, NumbersEachWindowAndMakesItTheFrontDrawing)
{
    const vk::Ref<WDessin> first = Module1::New_Dessin(true, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->WName, QStringLiteral("Untitled 1"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Untitled 1-Layer0"));
    EXPECT_EQ(Module1::Dessin_Courant, first);

    // A folder conversion gives back the number of each hidden window it used.
    ASSERT_TRUE(Module1::New_Dessin(false, true));
    // The hidden window had raised the count from 1 to 2; back at 1, the next window becomes
    // "Untitled 2" and not 3.
    Module1::Nb_Dessins -= 1;

    const vk::Ref<WDessin> second = Module1::New_Dessin(true, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->WName, QStringLiteral("Untitled 2"));
    EXPECT_EQ(Module1::Nb_Dessins, 2);
    EXPECT_EQ(Module1::Dessin_Courant, second);
    EXPECT_FALSE(second->Fl_Fichiermodifie);
}

TEST_F(NewDrawing, EveryKindIsOpenedWholeAndShownOnlyWhenAsked)
{
    using Module1::Genre_Fenetre;
    const struct {
        Genre_Fenetre genre;
        bool show, plan;
        int64_t numbered; // raise of Nb_Dessins
        bool front, periodicSave;
    } cases[] = {
        { Genre_Fenetre::Dessin, true, true, 1, true, true },
        { Genre_Fenetre::Dessin, true, false, 1, true, true },
        { Genre_Fenetre::Dessin, false, true, 1, true, true },
        { Genre_Fenetre::Texture, true, true, 0, true, true },
        { Genre_Fenetre::Bibliotheque, true, true, 0, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            testing::Message() << "kind " << int(c.genre) << " show " << c.show << " plan " << c.plan);
        Module1::Dessin_Courant = nullptr;
        // The count runs on through the rows: the three drawings take it from 0 to 3 and the last
        // two kinds leave it at 3, so only the difference is compared.
        const int64_t count = Module1::Nb_Dessins;
        const vk::Ref<WDessin> window = Module1::Ouvre_Fenetre_Dessin(c.genre, c.show, c.plan);
        ASSERT_TRUE(window);
        EXPECT_EQ(Module1::Nb_Dessins - count, c.numbered);
        EXPECT_EQ(Module1::Dessin_Courant == window, c.front);
        // The library row asks to be shown and still stays hidden, while the hidden drawing of the
        // third row does become the front one.
        EXPECT_EQ(window->isVisible(), c.show && c.front);
        EXPECT_EQ(window->Fl_Plan, c.plan);
        ASSERT_EQ(window->Tab_Layers.Count(), 1);
        EXPECT_TRUE(window->Tab_Layers(0)->Fl_Actif);
        ASSERT_NE(window->Canvas1, nullptr);
        ASSERT_TRUE(window->TimerPeriodicSave);
        // The timer exists for every kind; for a library it is only left off.
        EXPECT_EQ(window->TimerPeriodicSave->RunMode() != vk::Timer::Off, c.periodicSave);
    }
}

TEST_F(NewDrawing, TakesTheApplicationsSettingsWithoutSharingThem)
{
    Module1::Gbl_Data_Prefs->echelle = 20;
    Module1::Gbl_Data_Cote->Cote_Nb_virgule = 2;
    Module1::Gbl_Data_Cote->mPointille->Affecte({ 4, 2 });

    const vk::Ref<WDessin> window = Module1::New_Dessin(false, true);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->w_Data_Prefs->echelle, 20);
    EXPECT_EQ(window->w_Data_Cote->Cote_Nb_virgule, 2);
    // LastIndex counts from 0, so 1 means two values; the assertion also guards the two reads
    // below.
    ASSERT_EQ(window->w_Data_Cote->mPointille->valeurs.LastIndex(), 1);
    EXPECT_EQ(window->w_Data_Cote->mPointille->valeurs(0), 4);
    EXPECT_EQ(window->w_Data_Cote->mPointille->valeurs(1), 2);

    // Changed after the window was opened: the 4 that stays there shows that the nested dash
    // pattern was copied too, not just the record holding it.
    Module1::Gbl_Data_Cote->mPointille->Affecte({ 6, 6 });
    EXPECT_EQ(window->w_Data_Cote->mPointille->valeurs(0), 4);
}

TEST_F(NewDrawing, AFailureIsLoggedAndLeavesTheFrontDrawingAsItWas)
{
    QStringList tags;
    vk::setErrorReporter([&tags](const std::exception*, const QString& tag) { tags.append(tag); });
    const vk::Ref<WDessin> front = Module1::New_Dessin(true, true);
    ASSERT_TRUE(front);
    // Without the application's dimension style the new window cannot take it.
    Module1::Gbl_Data_Cote = nullptr;

    // The failure comes back as an empty reference, not as an exception.
    EXPECT_FALSE(Module1::New_Dessin(true, true));
    EXPECT_EQ(Module1::Dessin_Courant, front);
    // The failed call keeps the number it took: 1 for the front drawing, 2 after the failure.
    EXPECT_EQ(Module1::Nb_Dessins, 2);
    // The reporter refers to the local list, so it is taken out before that list goes.
    vk::setErrorReporter({});
    // One entry exactly: the failure is reported once, and the successful opening before it
    // reported nothing.
    EXPECT_EQ(tags, QStringList { QStringLiteral("Module1:New_Dessin") });
}

} // namespace
