#include "drawing/dimensions/Dimension_Style.h"

#include "common/Palettes_Fenetre.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"

#include <QScopeGuard>

namespace Cotation {

StyleTexte Style_Texte(int64_t option1)
{
    switch (option1) {
    case 2:
        return { true, false, false };
    case 3:
        return { false, true, false };
    case 4:
        return { false, false, true };
    case 5:
        return { true, true, false };
    case 6:
        return { true, false, true };
    case 7:
        return { false, true, true };
    case 9:
        return { true, true, true };
    default:
        return {};
    }
}

FlechesDuStyle::FlechesDuStyle(const Data_Cote& style)
    : FlechesDuStyle(style.Cote_Fleche)
{
}

FlechesDuStyle::FlechesDuStyle(const vk::Ref<TArrow>& styleHead)
    : mDebut(vk::Ref<TArrow>::make())
    , mFin(vk::Ref<TArrow>::make())
{
    const Palettes_Fenetre::Porte_Attributs& palette = Palettes_Fenetre::Exige(Palettes_Fenetre::Attributs());
    mDebut->Affecte_avec(palette.Fleche_Debut());
    mFin->Affecte_avec(palette.Fleche_Fin());
    // A constructor that fails runs no destructor: the palette's heads are given back here.
    auto giveBack = qScopeGuard([this] { Rend(); });
    palette.Fleche_Debut()->Affecte_avec(styleHead);
    palette.Fleche_Fin()->Affecte_avec(styleHead);
    giveBack.dismiss();
}

FlechesDuStyle::~FlechesDuStyle()
{
    Rend();
}

void FlechesDuStyle::Rend() noexcept
{
    // The palette may have gone with the application; then there is nothing to give back.
    const Palettes_Fenetre::Porte_Attributs* palette = Palettes_Fenetre::Attributs();
    if (palette == nullptr)
        return;
    try {
        if (palette->Fleche_Debut())
            palette->Fleche_Debut()->Affecte_avec(mDebut);
        if (palette->Fleche_Fin())
            palette->Fleche_Fin()->Affecte_avec(mFin);
    } catch (...) {
        // Copying a head's values does not fail; a destructor must not throw in any case.
    }
}

} // namespace Cotation
