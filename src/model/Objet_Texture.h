#pragma once

// A texture area: a hatch or texture pattern turned into straight segments that carry the
// common style of a drawing object. Segment k runs from point 2k to point 2k + 1 of Tabx/Taby;
// both arrays always have the same, even, number of elements. A shape keeps its pattern as one
// of these in mObj_Texture; the texture fill command also puts them in the drawing on their
// own. For a texture area the two defining points are the corners of its bounding box.
//
// PENDING: the rest of the texture area (mirrors, rotation, scale, hit test, drawing, handles,
// highlight, edit palette, drawing-file record, string form) comes with the style classes.
// Until then the operations not overridden here run the base bodies.

#include "model/Objet_Dessin.h"

class Objet_Texture : public Objet_Dessin {
public:
    vk::Array<double> Tabx;
    vk::Array<double> Taby;

    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // The common part, then, from another texture area, its segments in arrays of the copy's own.
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
    // Shifts every segment, the defining points and the bounding box (without scanning the
    // points again); a locked area only beeps.
    void Deplace(double dx, double dy) override;
    void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) override;
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    // The box of all segment ends, its corners written into the defining points.
    void Min_Max() override;
    int64_t Return_type() override;
    void Rotate(double cx, double cy, double angle) override;
    QString Return_Name() override;
    // I 10; D Ep_Trait, Ech_Obj; I CLine, TrLine, the last index n of Tabx; D the n + 1 pairs
    // Tabx(i), Taby(i); the dash entry; then the common part. No handler: an error reaches the
    // caller taking the state, with what was appended so far left in the columns.
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
};
