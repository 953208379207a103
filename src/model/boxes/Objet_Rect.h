#pragma once

// The rectangle: a box (Objet_4Poignees) turned by `angle` degrees about its centre. Type code 2.
//
// Geometry is the box's: the defining corners (LPointsX / LPointsY, elements 0 and 1, ordered by
// Min_Max), the angle, the corners LocalPointsX() / LocalPointsY() (corners 0 to 3 and corner 0
// again) and the bounding box of the turned corners. The rectangle adds its hit test, its snap to
// the middles of its sides, its measures, its name and its records.
//
// Snap points: the four corners (the box's Extremite_Near), the middles of the sides
// (Middle_Near, in corner order 0-1, 1-2, 2-3, 3-0) and the centre (the base's Center_Near). The
// first point in reach wins, not the nearest.
//
// Filled for hit testing: isRempli, or a hatch or texture held as segments (mObj_Texture).
//
// Sources: Objet_Rect.cpp (hit test, snap, measures, name, edit palette title),
// Objet_Boites_Record.cpp (drawing-file record, text form, undo record), Objet_Rect_Drawing.cpp
// (screen and PDF drawing).

#include "model/object/Objet_4Poignees.h"

class Objet_Rect : public Objet_4Poignees {
public:
    // ---- Overrides, in the base's order.

    // The box's edit-palette values, then the kind name as their title; returns Ech_Obj.
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // Within the bounding box grown by the tolerance, and then: anywhere when filled; otherwise
    // near a side (strictly within the tolerance) or near the centre (a square of half side
    // `tolerance`, strict). A turned rectangle is tested against its turned outline.
    bool Clic_On(double x, double y, double tolerance) override;
    // Fill, hatch or texture, outline (dashed when isPointille) and, when selected, the handles.
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // Writes the drawing-file record (14 to 19 lines).
    void Fichier_Texte2(vk::LineWriter& stream) override;
    // Snaps the cursor point (Geometrie::X_Curseur, Y_Curseur) onto the first side middle whose
    // squared distance is at most `limit`.
    bool Middle_Near(double limit) override;
    // 2 (w + h), times the factor.
    double Perimetre_Objet(double factor) override;
    int64_t Return_type() override;
    // w h, times the square of the factor.
    double Surface_Objet(double factor) override;
    // Strokes the closed outline with the document's own path operators after the base has set
    // the stroke state; no fill, pattern or handles.
    void Dessine_PDF_File(vk::PdfKit& pdf, int64_t dx, int64_t dy) override;
    // The screen drawing on a PDF page, with the opacities as graphics states.
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The localised kind name ("Rectangle").
    QString Return_Name() override;
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
    // The drawing-file record as one text, each line followed by the file's line end.
    QString Return_As_String() override;

    using Objet_4Poignees::Dessine;
    using Objet_4Poignees::Dessine_inPDF;
};
