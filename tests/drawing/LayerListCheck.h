#pragma once

// The checker of the layer-ordered object list, for every test that changes the list: element 0
// is there, the list's last index is Dim_Liste, the layers' runs tile the list from index 1 in
// the order of the layer table, each object of a run is on that run's layer, and the selection
// list names exactly the objects whose selected flag is set. With `unplaced` the objects past
// the runs are allowed (a creation not yet placed); they still must be on existing layers.

#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"

#include <gtest/gtest.h>

#include <set>

namespace vktest {

inline ::testing::AssertionResult ListeEnOrdre(const WDessin& w, bool unplaced = false)
{
    if (w.Liste_Objet.LastIndex() != w.Dim_Liste)
        return ::testing::AssertionFailure()
            << "last index " << w.Liste_Objet.LastIndex() << ", Dim_Liste " << w.Dim_Liste;
    if (w.Tab_Layers.Count() < 1)
        return ::testing::AssertionFailure() << "no layer";
    if (!w.Liste_Objet(0))
        return ::testing::AssertionFailure() << "no element 0";
    int64_t next = 1;
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i) {
        const Layer& layer = *w.Tab_Layers(i);
        if (layer.first_object != next || layer.nombre_object < 0)
            return ::testing::AssertionFailure()
                << "layer " << i << " runs from " << layer.first_object << " for " << layer.nombre_object
                << ", expected from " << next;
        for (int64_t k = next; k < next + layer.nombre_object; ++k) {
            if (k > w.Dim_Liste || !w.Liste_Objet(k) || w.Liste_Objet(k)->Num_Layer != i)
                return ::testing::AssertionFailure() << "index " << k << " is not an object of layer " << i;
        }
        next += layer.nombre_object;
    }
    if (!unplaced && next - 1 != w.Dim_Liste)
        return ::testing::AssertionFailure()
            << "the runs hold " << next - 1 << " of " << w.Dim_Liste << " objects";
    for (int64_t k = next; k <= w.Dim_Liste; ++k) {
        if (!w.Liste_Objet(k) || w.Liste_Objet(k)->Num_Layer < 0
            || w.Liste_Objet(k)->Num_Layer > w.Tab_Layers.LastIndex())
            return ::testing::AssertionFailure() << "unplaced index " << k << " is not an object of a layer";
    }
    std::set<int64_t> listed;
    for (int64_t j = 1; j <= w.NbSelected; ++j) {
        const int64_t s = w.Liste_Selected(j);
        if (s < 1 || s > w.Dim_Liste || !w.Liste_Objet(s)->isSelected || !listed.insert(s).second)
            return ::testing::AssertionFailure() << "selection entry " << j << " (" << s << ") is wrong";
    }
    for (int64_t k = 1; k <= w.Dim_Liste; ++k) {
        if (w.Liste_Objet(k)->isSelected && !listed.count(k))
            return ::testing::AssertionFailure() << "object " << k << " is selected but not listed";
    }
    return ::testing::AssertionSuccess();
}

} // namespace vktest
