/*
 * Each guard swaps one shared pointer and later restores it; the lookup reads it first.
 */
#include "common/Module1_DessinAffiche.h"

#include "common/Module1_Globals.h"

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
    // Guards must end in reverse order, or an ended pass's window comes back.
    Dessin_Dessine = mPrecedent;
}

} // namespace Module1
