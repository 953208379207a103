// The object list in layer order. Liste_Objet holds the objects of layer 0, then those of
// layer 1 and so on, each layer owning the run first_object .. first_object + nombre_object - 1;
// within a run an object further down lies above the ones before it. Element 0 is the selection
// frame, which no layer counts. New objects are appended past the last run and placed by one of
// the operations below once the command that made them is done.

#include "drawing/WDessin.h"
#include "drawing/layers/Runs_Coherents.h"

#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace {

// 1 + the objects of layers 0 to `last`: the index just past the end of that layer's run.
int64_t finDeRun(const WDessin& w, int64_t last)
{
    int64_t h = 1;
    for (int64_t i = 0; i <= last; ++i)
        h += w.Tab_Layers(i)->nombre_object;
    return h;
}

// Gives each layer its run from the counts, the runs following each other from index 1.
void enchaineRuns(WDessin& w)
{
    int64_t first = 1;
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i) {
        w.Tab_Layers(i)->first_object = first;
        first += w.Tab_Layers(i)->nombre_object;
    }
}

} // namespace

// A stable distribution by layer, in one pass over the list. An object whose layer number names
// no layer (a damaged or hand-edited file) goes to the active layer, or to layer 0 when that is
// no layer either, so that no index of the list is left empty; a missing object is dropped and
// the list closes up behind it.
void WDessin::Ordonne_Liste()
{
    try {
        const int64_t nbLayers = Tab_Layers.Count();
        if (nbLayers < 1)
            return;
        const int64_t refuge = Actif_Layer >= 0 && Actif_Layer < nbLayers ? Actif_Layer : 0;
        std::vector<std::vector<vk::Ref<Objet_Dessin>>> parLayer(static_cast<size_t>(nbLayers));
        const int64_t last = std::min(Dim_Liste, Liste_Objet.LastIndex());
        for (int64_t i = 1; i <= last; ++i) {
            const vk::Ref<Objet_Dessin>& object = Liste_Objet(i);
            if (!object)
                continue;
            if (object->Num_Layer < 0 || object->Num_Layer >= nbLayers) {
                object->Num_Layer = refuge;
                object->Marque_Change();
            }
            parLayer[static_cast<size_t>(object->Num_Layer)].push_back(object);
        }

        // The new list is made at its size: a drawing read from a file keeps it as it is, and a
        // list grown by doubling would keep up to as much again unused.
        int64_t placed = 0;
        for (const auto& run : parLayer)
            placed += static_cast<int64_t>(run.size());
        vk::Array<std::shared_ptr<Objet_Dessin>> liste(placed);
        std::shared_ptr<Objet_Dessin>* next = liste.data();
        *next++ = Liste_Objet.LastIndex() >= 0 ? Liste_Objet(0) : nullptr;
        for (int64_t i = 0; i < nbLayers; ++i) {
            Layer& layer = *Tab_Layers(i);
            layer.first_object = next - liste.data();
            layer.nombre_object = static_cast<int64_t>(parLayer[static_cast<size_t>(i)].size());
            for (vk::Ref<Objet_Dessin>& object : parLayer[static_cast<size_t>(i)])
                *next++ = std::move(object).shared();
        }
        Liste_Objet = liste;
        Dim_Liste = Liste_Objet.LastIndex();
    }
    VK_CATCH("WDessin:Ordonne_Liste")
}

// Each unplaced object goes to the end of its layer's run, in the order in which they were
// appended; done as one rebuild of the list instead of one insertion per object.
void WDessin::Hierarchise_Objets(int64_t from)
{
    if (from > Dim_Liste)
        return;
    const int64_t nbLayers = Tab_Layers.Count();
    // Checked before anything moves, so that a refusal leaves the list as it was.
    for (int64_t k = from; k <= Dim_Liste; ++k) {
        const int64_t layer = Liste_Objet(k)->Num_Layer;
        if (layer < 0 || layer >= nbLayers)
            throw vk::OutOfBoundsException(
                QStringLiteral("Object %1 is on layer %2, which does not exist").arg(k).arg(layer));
    }
    std::vector<std::vector<vk::Ref<Objet_Dessin>>> nouveaux(static_cast<size_t>(nbLayers));
    for (int64_t k = from; k <= Dim_Liste; ++k)
        nouveaux[static_cast<size_t>(Liste_Objet(k)->Num_Layer)].push_back(Liste_Objet(k));

    const int64_t placedEnd = finDeRun(*this, nbLayers - 1);
    vk::Array<std::shared_ptr<Objet_Dessin>> liste;
    liste.Append(Liste_Objet(0));
    for (int64_t i = 0; i < nbLayers; ++i) {
        Layer& layer = *Tab_Layers(i);
        const int64_t start = layer.first_object;
        for (int64_t k = start; k < start + layer.nombre_object; ++k)
            liste.Append(Liste_Objet(k));
        for (const vk::Ref<Objet_Dessin>& object : nouveaux[static_cast<size_t>(i)])
            liste.Append(object);
        layer.nombre_object += static_cast<int64_t>(nouveaux[static_cast<size_t>(i)].size());
    }
    // Objects past the runs but before `from` are not placed by this call: they stay unplaced,
    // after the runs, in their order.
    for (int64_t k = placedEnd; k < from; ++k)
        liste.Append(Liste_Objet(k));
    Liste_Objet = liste;
    enchaineRuns(*this);
}

int64_t WDessin::ObjetsHierarchises()
{
    try {
        int64_t count = 0;
        for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i)
            count += Tab_Layers(i)->nombre_object;
        return count;
    }
    VK_CATCH("WDessin:ObjetsHierarchises", 0)
}

// The selected objects, appended by a creation, become the topmost objects of the active layer.
// An object of no extent is no object to keep: then nothing moves and no snapshot is taken.
void WDessin::Update_Tab_Layers(bool takeUndo)
{
    if (NbSelected < 1)
        return;
    if (Liste_Objet(Liste_Selected(NbSelected))->Taille_Nulle())
        return;

    // One pass over the list: the selected objects leave their places and follow each other,
    // in the selection's order, at the end of the active layer's run (counted as the list
    // stands without them), the rest keeping its order.
    const int64_t last = Liste_Objet.LastIndex();
    std::vector<char> moves(static_cast<size_t>(last) + 1, 0);
    for (int64_t j = 1; j <= NbSelected; ++j) {
        const int64_t index = Liste_Selected(j);
        if (index < 1 || index > last)
            throw vk::OutOfBoundsException(
                QStringLiteral("The selected object %1 is not in the list of %2").arg(index).arg(last));
        if (moves[static_cast<size_t>(index)])
            throw vk::InvalidArgumentException(QStringLiteral("The object %1 is selected twice").arg(index));
        moves[static_cast<size_t>(index)] = 1;
    }
    const int64_t h = finDeRun(*this, Actif_Layer);
    const int64_t staying = last + 1 - NbSelected;
    // Checked before anything moves, so that a refusal leaves the list as it was.
    if (h < 0 || h > staying)
        throw vk::OutOfBoundsException(
            QStringLiteral("The active layer's run ends at %1, past the list of %2").arg(h).arg(staying - 1));
    // Only the part of the list from the first place that changes is moved, once, without
    // copying its objects.
    std::shared_ptr<Objet_Dessin>* objects = Liste_Objet.data();
    int64_t first = h;
    std::vector<std::shared_ptr<Objet_Dessin>> moved;
    moved.reserve(static_cast<size_t>(NbSelected));
    for (int64_t j = 1; j <= NbSelected; ++j) {
        first = std::min(first, Liste_Selected(j));
        moved.push_back(objects[Liste_Selected(j)]);
    }
    std::vector<std::shared_ptr<Objet_Dessin>> tail;
    tail.reserve(static_cast<size_t>(last + 1 - first));
    int64_t placed = first; // where the next object that stays goes, in the list without the moved ones
    for (int64_t i = first; i <= last; ++i) {
        if (moves[static_cast<size_t>(i)])
            continue;
        if (placed == h)
            tail.insert(tail.end(), std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
        tail.push_back(std::move(objects[i]));
        placed += 1;
    }
    if (placed == h)
        tail.insert(tail.end(), std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
    std::move(tail.begin(), tail.end(), objects + first);
    for (int64_t j = 1; j <= NbSelected; ++j)
        Liste_Selected(j) = h + j - 1;
    Tab_Layers(Actif_Layer)->nombre_object += NbSelected;
    for (int64_t i = Actif_Layer + 1; i <= Tab_Layers.LastIndex(); ++i)
        Tab_Layers(i)->first_object += NbSelected;

    if (takeUndo)
        Empile_Undo();
}

bool Runs_Coherents(const WDessin& w, bool emptyStarts)
{
    if (w.Dim_Liste != w.Liste_Objet.LastIndex())
        return false;
    int64_t next = 1;
    for (int64_t p = 0; p <= w.Tab_Layers.LastIndex(); ++p) {
        const Layer& layer = *w.Tab_Layers(p);
        if (layer.nombre_object < 0 || layer.nombre_object > w.Dim_Liste
            || (layer.first_object != next && (emptyStarts || layer.nombre_object > 0)))
            return false;
        for (int64_t i = next; i < next + layer.nombre_object; ++i) {
            if (i > w.Dim_Liste || !w.Liste_Objet(i) || w.Liste_Objet(i)->Num_Layer != p)
                return false;
        }
        next += layer.nombre_object;
    }
    return next == w.Dim_Liste + 1;
}
