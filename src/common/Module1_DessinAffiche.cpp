#include "common/Module1_DessinAffiche.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin_Highlight.h"

namespace Module1 {

namespace {
WDessin* Dessin_Dessine = nullptr;
} // namespace

WDessin* Dessin_Affiche()
{
    return Dessin_Dessine != nullptr ? Dessin_Dessine : Dessin_Courant.get();
}

Dessin_En_Cours::Dessin_En_Cours(WDessin& window)
    : mPrecedent(Dessin_Dessine)
{
    Dessin_Dessine = &window;
}

Dessin_En_Cours::~Dessin_En_Cours()
{
    Dessin_Dessine = mPrecedent;
}

} // namespace Module1

// The highlight's pen, of the drawing being drawn (declared with the highlight's look).
bool Stylo_Rond_Dessin_Courant()
{
    WDessin* window = Module1::Dessin_Affiche();
    if (window == nullptr)
        throw vk::NilObjectException(QStringLiteral("No drawing window"));
    return window->w_Data_Prefs->fl_RoundPen;
}
