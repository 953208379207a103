#include "model/styles/Objet_Fleches.h"

#include "model/styles/TArrow.h"

void Affecte_Fleche(vk::SlimRef<TArrow>& head, const vk::Ref<TArrow>& arrow)
{
    if (!arrow || arrow->Type == 0) {
        head.reset();
        return;
    }
    if (!head)
        head = vk::Ref<TArrow>::make();
    head->Affecte_avec(arrow);
}

void Affecte_Fleches(
    vk::SlimRef<TArrow>& start, vk::SlimRef<TArrow>& end, const vk::Ref<TArrow>& arrow, bool atStart, bool atEnd)
{
    if (atStart)
        Affecte_Fleche(start, arrow);
    if (atEnd)
        Affecte_Fleche(end, arrow);
}

void Echelle_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, double factorX, double factorY)
{
    const double mean = (factorX + factorY) / 2.0;
    if (start)
        start->ScaleArrow(mean);
    if (end)
        end->ScaleArrow(mean);
}
