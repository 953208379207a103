// The context the drawing kinds and the geometry read of the front drawing window.

#include "common/Contexte_Dessin.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "platform/base/Exceptions.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

namespace {

// Checks the Contexte_Dessin that Contexte_Dessin_Courant() builds from the global
// Module1::Dessin_Courant in three states: no window, a window with its settings, and a window
// whose settings are missing. Two flags, ouvert and reglages, tell these states apart, and the
// Exige readers raise when what they need is absent. The tests change shared state, so they put
// back what they replace.
TEST(ContexteDessinCourant, WithoutAWindowItIsClosedAndTheReadersThatNeedOneRaise)
{
    // Holding a reference keeps the window alive while the global is null, and lets the last line
    // put it back for later tests.
    const vk::Ref<WDessin> front = Module1::Dessin_Courant;
    Module1::Dessin_Courant = nullptr;
    const Contexte_Dessin contexte = Contexte_Dessin_Courant();
    // Taking the context without a window does not raise by itself; the Exige calls below do.
    EXPECT_FALSE(contexte.ouvert);
    EXPECT_FALSE(contexte.reglages);
    EXPECT_THROW(contexte.Exige(), vk::NilObjectException);
    EXPECT_THROW(contexte.Exige_Reglages(), vk::NilObjectException);
    Module1::Dessin_Courant = front;
}

TEST(ContexteDessinCourant, HoldsTheFrontWindowsValues)
{
    const vktest::ScopedDrawing drawing;
    WDessin& w = *drawing;
    ASSERT_EQ(Module1::Dessin_Courant.get(), &w);
    w.Coef_Zoom = 2.5;
    w.AccrocheCarre = 16.0;
    w.Objet_Drag = 3;
    w.Fl_Create = true;
    w.regPoly_modeDrawing = 2;
    w.regPoly_XValue = 40.0;
    w.regPoly_XType = 1;
    w.w_Data_Prefs->echelle = 20.0;
    w.w_Data_Prefs->frac_Denominator = 16;

    const Contexte_Dessin contexte = Contexte_Dessin_Courant();
    EXPECT_TRUE(contexte.ouvert);
    EXPECT_TRUE(contexte.reglages);
    EXPECT_EQ(contexte.coefZoom, 2.5);
    EXPECT_EQ(contexte.accrocheCarre, 16.0);
    EXPECT_EQ(contexte.objetDrag, 3);
    EXPECT_TRUE(contexte.fl_Create);
    EXPECT_EQ(contexte.regPoly_modeDrawing, 2);
    EXPECT_EQ(contexte.regPoly_XValue, 40.0);
    EXPECT_EQ(contexte.regPoly_XType, 1);
    EXPECT_EQ(contexte.echelle, 20.0);
    EXPECT_EQ(contexte.fracDenominator, 16);
    // The addresses are compared to show that the reader returns this very context, not a copy of
    // it.
    EXPECT_EQ(&contexte.Exige_Reglages(), &contexte);

    // A window without its settings still gives its zoom, and no scale or denominator.
    const vk::Ref<Data_Prefs> prefs = w.w_Data_Prefs;
    w.w_Data_Prefs = nullptr;
    const Contexte_Dessin sansReglages = Contexte_Dessin_Courant();
    // Put back before the checks, so the window has its settings again whatever they find.
    w.w_Data_Prefs = prefs;
    EXPECT_TRUE(sansReglages.ouvert);
    EXPECT_FALSE(sansReglages.reglages);
    EXPECT_EQ(sansReglages.coefZoom, 2.5);
    EXPECT_THROW(sansReglages.Exige_Reglages(), vk::NilObjectException);
}

} // namespace
