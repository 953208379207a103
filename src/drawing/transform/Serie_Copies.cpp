/*
 * Builds repeated copies of the selected objects in memory and merges them into the drawing's list
 * in one go. mSources, mSet and mNew share their objects through pointers, so moving or turning
 * the set also changes what mNew will file. Until the first Duplique, and again after
 * Reprend_Sources, the set is the drawing's own objects, so Duplique has to come before Deplace or
 * Tourne. File comes last and once, as it does not empty mNew.
 */
#include "drawing/transform/Serie_Copies.h"

#include "drawing/WDessin.h"
#include "fileio/Carte_Groupes.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"

#include <algorithm>

Serie_Copies::Serie_Copies(WDessin& drawing)
    : mDrawing(drawing)
{
    const int64_t layers = drawing.Tab_Layers.Count();
    mSources.resize(static_cast<size_t>(layers));
    mNew.resize(static_cast<size_t>(layers));
    for (int64_t n = 0; n < layers; ++n) {
        const Layer& layer = *drawing.Tab_Layers(n);
        if (!layer.Fl_Visible)
            continue;
        const int64_t end = layer.first_object + layer.nombre_object;
        // The second test stops at the end of the list should a layer's range run past it.
        for (int64_t j = layer.first_object; j < end && j <= drawing.Dim_Liste; ++j) {
            const std::shared_ptr<Objet_Dessin>& o = drawing.Liste_Objet(j);
            if (o->isSelected) {
                mSources[static_cast<size_t>(n)].push_back(o);
                ++mTaille;
            }
        }
    }
    mSet = mSources;
}

// The drawing's counter is raised only in File, so the numbers taken by earlier steps are added to
// it here: with Nb_groupe 5 and 2 numbers taken by the first step, the second passes 7.
void Serie_Copies::Duplique()
{
    // Group numbers are given as the drawing's duplication gives them: layers from the last,
    // objects in list order.
    Carte_Groupes groups(mDrawing.Nb_groupe + mGroupes);
    for (size_t n = mSet.size(); n-- > 0;) {
        std::vector<std::shared_ptr<Objet_Dessin>> copies;
        copies.reserve(mSet[n].size());
        for (const std::shared_ptr<Objet_Dessin>& source : mSet[n]) {
            std::shared_ptr<Objet_Dessin> copy = Module1::Copie_Objet(source).shared();
            copy->isSelected = false;
            renumerote(*copy, *source, groups);
            copy->Min_Max();
            copies.push_back(copy);
        }
        // The pointers go into mNew first, because the move below empties the vector.
        mNew[n].insert(mNew[n].end(), copies.begin(), copies.end());
        mSet[n] = std::move(copies);
    }
    mGroupes += groups.Count();
    mCopied = mCopied || mTaille > 0;
}

void Serie_Copies::Reprend_Sources()
{
    mSet = mSources;
}

void Serie_Copies::Deplace(double dx, double dy)
{
    for (const auto& layer : mSet)
        for (const std::shared_ptr<Objet_Dessin>& o : layer)
            o->Deplace(dx, dy);
}

void Serie_Copies::Centre(double& x, double& y) const
{
    bool first = true;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // In the order of the selection (layer order), as the selection's frame is taken.
    for (const auto& layer : mSet)
        for (const std::shared_ptr<Objet_Dessin>& o : layer) {
            // Starting from the first object instead of zeros keeps the origin out of the bounds:
            // x ranges 10 to 20 and 40 to 60 give 35.
            if (first) {
                x0 = o->Min_x;
                y0 = o->Min_y;
                x1 = o->Max_x;
                y1 = o->Max_y;
                first = false;
                continue;
            }
            x0 = std::min(x0, o->Min_x);
            y0 = std::min(y0, o->Min_y);
            x1 = std::max(x1, o->Max_x);
            y1 = std::max(y1, o->Max_y);
        }
    x = (x0 + x1) * 0.5;
    y = (y0 + y1) * 0.5;
}

void Serie_Copies::Tourne(double angle)
{
    double cx = 0, cy = 0;
    // Taken once, before anything turns, so that all the objects share one pivot.
    Centre(cx, cy);
    for (const auto& layer : mSet)
        for (const std::shared_ptr<Objet_Dessin>& o : layer)
            o->Rotate(cx, cy, angle);
}

void Serie_Copies::File(bool selectLast)
{
    WDessin& w = mDrawing;
    int64_t added = 0;
    for (const auto& layer : mNew)
        added += static_cast<int64_t>(layer.size());
    if (added > 0) {
        // One pass over the list: each layer's range, then its copies.
        vk::Array<std::shared_ptr<Objet_Dessin>> list;
        list.ResizeTo(w.Dim_Liste + added);
        // Slot 0 holds the selection's frame, not a drawn object, so it stays in place.
        list(0) = w.Liste_Objet(0);
        // `from` counts in the old list and `at` in the new one. Layers of 3 and 2 objects gaining
        // 1 and 2 copies start at 1 and 5 afterwards, with 4 objects each.
        int64_t at = 1;
        int64_t from = 1;
        for (int64_t n = 0; n < w.Tab_Layers.Count(); ++n) {
            Layer& layer = *w.Tab_Layers(n);
            const int64_t first = layer.first_object;
            const int64_t end = first + layer.nombre_object;
            for (; from < first; ++from)
                list(at++) = w.Liste_Objet(from);
            layer.first_object = at;
            for (; from < end; ++from)
                list(at++) = w.Liste_Objet(from);
            const auto& copies = mNew[static_cast<size_t>(n)];
            for (const std::shared_ptr<Objet_Dessin>& o : copies)
                list(at++) = o;
            layer.nombre_object += static_cast<int64_t>(copies.size());
        }
        // Objects past the layers' ranges (none in a filed drawing) keep their order at the end.
        for (; from <= w.Dim_Liste; ++from)
            list(at++) = w.Liste_Objet(from);
        w.Liste_Objet = list;
        w.Dim_Liste += added;
    }
    w.Nb_groupe += mGroupes;
    if (!selectLast || !mCopied)
        return;
    // Clearing comes first: after Reprend_Sources the set is the sources themselves, which then
    // have to end up selected.
    for (const auto& layer : mSources)
        for (const std::shared_ptr<Objet_Dessin>& o : layer)
            o->isSelected = false;
    for (const auto& layer : mSet)
        for (const std::shared_ptr<Objet_Dessin>& o : layer)
            o->isSelected = true;
    w.Update_SelectedListe_Depuis_Drapeaux();
}
