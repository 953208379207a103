#pragma once

// The segment: the straight line from end 0 (LPointsX(0), LPointsY(0)) to end 1 (LPointsX(1),
// LPointsY(1)), with an optional arrow head at either end: FlecheD at end 0, FlecheF at end 1.
// Type code 1. It is also the base class of the composed line, which runs the segment's copy,
// rotation, scaling, handles, snapping and records on its own segment fields.
//
// Heads: a missing head is nil, never a head of type 0. The segment owns its heads; AArrow
// copies the caller's values into heads of its own, so no other object ever holds them.
//
// Handles: end 0 is recorded as isModif true, handle (0, 0); end 1 as (1, 1); -1, -1 is
// no handle. The mouse-down that creates a segment records end 1, so the drag that follows
// shapes the new segment.
//
// Sources: Objet_Line.cpp (copy, heads, measures, rotation, scaling), Objet_Line_HitTests.cpp
// (picking and snapping), Objet_Line_Handles.cpp (end dragging), Objet_Line_Record.cpp
// (drawing-file record, text form, undo record), Objet_Line_Drawing.cpp (screen, highlight,
// handles, PDF) and Objet_Line_Palettes.cpp (attributes and edit palettes).

#include "model/object/Objet_Dessin.h"
#include "platform/base/IndexedRef.h"

namespace Module1 {
class Bloc_Lignes;
}

class Objet_Line : public Objet_Dessin {
public:
    // A segment keeps its two ends.
    static constexpr size_t Points_Prevus = 2;
    Objet_Line()
        : Objet_Dessin(Points_Prevus)
    {
    }

    // The heads at end 0 and at end 1; nil for none.
    vk::IndexedRef<TArrow> FlecheD;
    vk::IndexedRef<TArrow> FlecheF;

    // ---- Overrides of Objet_Dessin, in the base's order.

    // Copies the values of `arrow` into the segment's own start and/or end head; nil or a head
    // of type 0 removes that head.
    void AArrow(const vk::Ref<TArrow>& arrow, bool atStart, bool atEnd) override;
    // The common style, then the two heads, in the attributes palette.
    void Affiche_Attributs() override;
    // The ends (or the centre), dx, dy, length and angle in the edit palette; returns Ech_Obj.
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // A segment offers no centre to snap to: always false.
    bool Center_Near(double limit) override;
    // Whether (x, y) lies within `tolerance` of the segment: a band along it, limited to its
    // extent, and a square of half side `tolerance` around each end.
    bool Clic_On(double x, double y, double tolerance) override;
    // Whether (x, y) lies in the square of half side `tolerance` around an end (end 0 first);
    // records the end grabbed, or no handle, on every call.
    bool Clic_On_Poignees(double x, double y, double tolerance) override;
    // Copies the common part, then the heads of a segment source (new heads of its own).
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) override;
    // Snaps the cursor point (Geometrie::X_Curseur, Y_Curseur) to end 0, else end 1, when its
    // squared distance is at most `limit`; an end being dragged is not offered.
    bool Extremite_Near(double limit) override;
    // Writes the segment's drawing-file record (12 to 22 lines).
    void Fichier_Texte2(vk::LineWriter& stream) override;
    void Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // Applies the values typed into the edit palette's entry fields.
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    // Distance between the ends times the factor; the heads do not count.
    double Longueur_Objet(double factor) override;
    // Snaps the cursor point to the middle when its squared distance is at most `limit`.
    bool Middle_Near(double limit) override;
    // The grabbed end follows the cursor; while a line is drawn from its centre (tool 4), both
    // ends move about the middle.
    void Modifie(double x, double y) override;
    // The grabbed end follows the cursor along the constraint direction through the other end
    // (the segment's own direction while Alt is held); tool 18 keeps the new line centred on
    // its first click.
    void Modifie_Contraint(double x, double y) override;
    int64_t Return_type() override;
    // Turns both ends about (cx, cy) by `angle` radians; a locked segment only beeps.
    void Rotate(double cx, double cy, double angle) override;
    // Scales both ends about the drawing origin and, with scaleArrows, the heads by the mean
    // factor. A locked segment is scaled too.
    void Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows) override;
    // The stroked segment, without heads, in drawing units shifted by (dx, dy).
    void Dessine_PDF_File(vk::PdfKit& pdf, int64_t dx, int64_t dy) override;
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The localised kind name ("Line").
    QString Return_Name() override;
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
    // The drawing-file record as one text, each line followed by the file's line end.
    QString Return_As_String() override;

    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

protected:
    // The lines of the drawing-file record, built whole: a failure raises before any is written.
    Module1::Bloc_Lignes Lignes_Enregistrement();
    // The undo values after the type code, up to the common part: width, scale, colour, the two
    // ends, the dash and the heads.
    void Ecrit_Undo_Segment(const vk::Ref<Undo_Data>& data);
};
