// The context the drawing kinds and the geometry read of the front drawing window.

#include "common/Contexte_Dessin.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "palettes/tools/Tools_Palette.h"

namespace {

[[noreturn]] void Sans_Reference()
{
    throw vk::NilObjectException(QStringLiteral("The object reference is nil"));
}

} // namespace

// Returns the context itself, so a check and a field read fit in one expression; throws if no
// drawing window was current when the context was filled.
const Contexte_Dessin& Contexte_Dessin::Exige() const
{
    if (!ouvert)
        Sans_Reference();
    return *this;
}

const Contexte_Dessin& Contexte_Dessin::Exige_Reglages() const
{
    // Exige runs first, so a missing drawing throws before the settings flag is read.
    if (!Exige().reglages)
        Sans_Reference();
    return *this;
}

// Depends on the palette flag alone: the chosen tool can be read with no drawing open.
int64_t Contexte_Dessin::Outil_Choisi() const
{
    if (!outils)
        Sans_Reference();
    return outilChoisi;
}

Contexte_Dessin Contexte_Dessin_Courant()
{
    Contexte_Dessin contexte;
    // Filled ahead of the drawing test, so the early return below still carries the tool.
    if (const Tools_Palette* tools = Module1::Palette_Outils.get()) {
        contexte.outils = true;
        contexte.outilChoisi = tools->Tool_Selected;
    }
    const WDessin* w = Module1::Dessin_Courant.get();
    if (w == nullptr)
        return contexte;
    contexte.ouvert = true;
    contexte.coefZoom = w->Coef_Zoom;
    contexte.accrocheCarre = w->AccrocheCarre;
    contexte.objetDrag = w->Objet_Drag;
    contexte.fl_Create = w->Fl_Create;
    contexte.regPoly_modeDrawing = w->regPoly_modeDrawing;
    contexte.regPoly_XValue = w->regPoly_XValue;
    contexte.regPoly_XType = w->regPoly_XType;
    // A drawing without preferences leaves reglages unset here; Exige then passes but
    // Exige_Reglages throws.
    if (const Data_Prefs* prefs = w->w_Data_Prefs.get()) {
        contexte.reglages = true;
        contexte.echelle = prefs->echelle;
        contexte.fracDenominator = prefs->frac_Denominator;
        contexte.uniteAngle = static_cast<int64_t>(prefs->unite_Angle);
    }
    return contexte;
}
