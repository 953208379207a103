/*
 * Gives shapes arrow heads of their own by copying values, and scales those heads along with the
 * shape.
 */
#include "model/styles/Objet_Fleches.h"

#include "model/styles/TArrow.h"

template <class Head> void Affecte_Fleche(Head& head, const vk::Ref<TArrow>& arrow)
{
    if (!arrow || arrow->Type == 0) {
        head.reset();
        return;
    }
    if (!head)
        head = vk::Ref<TArrow>::make();
    // Copying values, not the reference, keeps two ends fed from one arrow independent.
    head->Affecte_avec(arrow);
}

template <class Head>
void Affecte_Fleches(Head& start, Head& end, const vk::Ref<TArrow>& arrow, bool atStart, bool atEnd)
{
    if (atStart)
        Affecte_Fleche(start, arrow);
    if (atEnd)
        Affecte_Fleche(end, arrow);
}

// The template bodies are visible only here, so a further reference type needs its own
// instantiation to link.
template void Affecte_Fleche(vk::SlimRef<TArrow>&, const vk::Ref<TArrow>&);
template void Affecte_Fleche(vk::IndexedRef<TArrow>&, const vk::Ref<TArrow>&);
template void Affecte_Fleches(vk::SlimRef<TArrow>&, vk::SlimRef<TArrow>&, const vk::Ref<TArrow>&, bool, bool);
template void Affecte_Fleches(
    vk::IndexedRef<TArrow>&, vk::IndexedRef<TArrow>&, const vk::Ref<TArrow>&, bool, bool);

void Echelle_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, double factorX, double factorY)
{
    // Factors 2 and 4 scale both lengths and the spacing by 3.
    const double mean = (factorX + factorY) / 2.0;
    if (start)
        start->ScaleArrow(mean);
    if (end)
        end->ScaleArrow(mean);
}
