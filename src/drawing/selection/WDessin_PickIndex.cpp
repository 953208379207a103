/*
 * Decides which entries of the flat box array are stale, either all of them after a generation
 * change or just those whose object pointer differs, and refills them from the objects' current
 * bounds.
 */
#include "drawing/selection/WDessin_PickIndex.h"

#include "model/object/Objet_Dessin.h"

#include <algorithm>

void Index_Boites::Remplit(Boite& b, Objet_Dessin* o)
{
    b.objet = o;
    b.minX = o->Min_x;
    b.minY = o->Min_y;
    b.maxX = o->Max_x;
    b.maxY = o->Max_y;
    // An arc answers a click on its centre, which its bounds may miss.
    if (o->Return_type() == Code_Objet::Arc) {
        const double cx = o->LPointsX(0);
        const double cy = o->LPointsY(0);
        b.minX = std::min(b.minX, cx);
        b.maxX = std::max(b.maxX, cx);
        b.minY = std::min(b.minY, cy);
        b.maxY = std::max(b.maxY, cy);
    }
}

void Index_Boites::Synchronise(const Liste& liste, int64_t last)
{
    // A negative last counts as 0, so entry 0 exists but is not filled: last = 5 gives 6 entries,
    // of which 1 to 5 are kept up.
    const size_t count = static_cast<size_t>(std::max<int64_t>(last, 0)) + 1;
    const bool toutes = mGeneration != Objet_Dessin::Generation_Boites;
    if (toutes)
        mGeneration = Objet_Dessin::Generation_Boites;
    mBoites.resize(count);
    const std::shared_ptr<Objet_Dessin>* objets = liste.data();
    for (size_t i = 1; i < count; ++i) {
        Objet_Dessin* o = objets[i].get();
        if (toutes || mBoites[i].objet != o)
            Remplit(mBoites[i], o);
    }
}
