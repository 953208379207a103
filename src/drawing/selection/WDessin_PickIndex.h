#pragma once

// The pick boxes of a drawing's objects in one flat array, so that a search under a point
// tests plain numbers in a row and asks an object for its own hit test only where its box
// holds the point.
//
// A pick box is the object's bounding box; an arc's takes in its centre too, which lies outside
// the bounds of its curve and answers a click. Handles of selected objects that stand outside
// are not in it: the searches that use the index test objects that are not selected.
//
// The array follows the object list lazily. Every recomputation of a box anywhere raises
// Objet_Dessin::Generation_Boites: a search that finds the number changed rebuilds every box.
// Entries whose object is no longer the one at that place of the list (insertions, deletions,
// reordering, replacement) are renewed as the search meets them.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Array.h"

class Objet_Dessin;

class Index_Boites {
public:
    using Liste = vk::Array<std::shared_ptr<Objet_Dessin>>;

    // Brings the array in step with objects 1 to last of the list.
    void Synchronise(const Liste& liste, int64_t last);

    // Whether the pick box of object i, grown by the tolerance, holds the point. Valid after
    // Synchronise for 1 <= i <= last.
    bool Contient(int64_t i, double x, double y, double tolerance) const
    {
        const Boite& b = mBoites[static_cast<size_t>(i)];
        return x >= b.minX - tolerance && x <= b.maxX + tolerance && y >= b.minY - tolerance
            && y <= b.maxY + tolerance;
    }

private:
    struct Boite {
        const Objet_Dessin* objet = nullptr; // identity only
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
    };
    static void Remplit(Boite& b, Objet_Dessin* o);

    std::vector<Boite> mBoites;
    int64_t mGeneration = -1;
};
