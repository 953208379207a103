/*
 * Keeps one bounding box per object, at the same index as in the object list, and recomputes only
 * stale ones. Synchronise must run before the boxes are read, since a changed list or generation
 * counter is noticed only there.
 */
#include "drawing/WDessin_PickIndex.h"

#include "model/Objet_Dessin.h"

#include <algorithm>

void Index_Boites::Remplit(Boite& b, const Objet_Dessin* o)
{
    b.objet = o;
    b.minX = o->Min_x;
    b.minY = o->Min_y;
    b.maxX = o->Max_x;
    b.maxY = o->Max_y;
    // The box also covers the object's points, which may lie outside its stored bounds: Min_x = 10
    // with a point at x = 4 gives minX = 4. If the lists differ in length, only complete pairs
    // count.
    const int64_t n = std::min(o->LPointsX.Count(), o->LPointsY.Count());
    const double* xs = o->LPointsX.data();
    const double* ys = o->LPointsY.data();
    for (int64_t k = 0; k < n; ++k) {
        b.minX = std::min(b.minX, xs[k]);
        b.maxX = std::max(b.maxX, xs[k]);
        b.minY = std::min(b.minY, ys[k]);
        b.maxY = std::max(b.maxY, ys[k]);
    }
}

void Index_Boites::Synchronise(const Liste& liste, int64_t last)
{
    const size_t count = static_cast<size_t>(std::max<int64_t>(last, 0)) + 1;
    // A new generation makes every box stale; otherwise a slot is refilled only when it holds
    // another object.
    const bool toutes = mGeneration != Objet_Dessin::Generation_Boites;
    if (toutes)
        mGeneration = Objet_Dessin::Generation_Boites;
    mBoites.resize(count);
    const std::shared_ptr<Objet_Dessin>* objets = liste.data();
    // Slot 0 is skipped, and last is inclusive: last = 3 gives four slots and fills 1 to 3. Those
    // entries must exist and be non-null.
    for (size_t i = 1; i < count; ++i) {
        const Objet_Dessin* o = objets[i].get();
        if (toutes || mBoites[i].objet != o)
            Remplit(mBoites[i], o);
    }
}
