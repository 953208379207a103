#pragma once

// A series of copies of the selection: rows, grids and circles of copies are made step after
// step in memory, and filed in the drawing's list once, at the end.
//
// Each step copies the objects of a set (the selection's objects on visible layers as the series
// starts, then the copies of the step before, or the starting objects again) and the copies
// become the set, so that the moves and turns that follow apply to them. What the drawing holds
// at the end is what duplicating the selection step by step would give: each layer's copies come
// after the layer's objects, step after step, each step's in the order of its sources; each step
// gives the copies of a group new group numbers of their own. Filing them once keeps a series
// linear in the size of the drawing plus the copies, where filing each step would move the
// whole list every time.
//
// Nothing of the drawing changes before File: the sources are the drawing's objects and stay
// where they are, the copies are the series' own until then.

#include "platform/base/Array.h"

#include <cstdint>
#include <memory>
#include <vector>

class Objet_Dessin;
class WDessin;

class Serie_Copies {
public:
    // The set to copy: the selected objects of the visible layers, by layer, in list order.
    explicit Serie_Copies(WDessin& drawing);

    // The number of objects the set holds.
    int64_t Taille() const { return mTaille; }

    // Copies the objects of the set; the copies become the set.
    void Duplique();
    // The starting objects become the set again (the copies made so far stay in the series).
    void Reprend_Sources();
    // Moves the objects of the set.
    void Deplace(double dx, double dy);
    // Turns the objects of the set together about the centre of their bounds (radians).
    void Tourne(double angle);
    // The centre of the bounds of the objects of the set; (0, 0) for an empty set.
    void Centre(double& x, double& y) const;

    // Files the copies in the drawing, each layer's after its objects. With `selectLast` the last
    // step's copies are the selection and their sources are not (when there are copies at all);
    // otherwise the selection stays as it is. Raises the drawing's group counter.
    void File(bool selectLast);

private:
    using Set = std::vector<std::vector<std::shared_ptr<Objet_Dessin>>>;

    WDessin& mDrawing;
    Set mSources; // by layer
    Set mSet; // by layer: the objects the next step copies
    Set mNew; // by layer: every copy made, in the order made
    int64_t mTaille = 0;
    int64_t mGroupes = 0; // group numbers taken so far
    bool mCopied = false;
};
