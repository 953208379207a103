#pragma once

// A texture area: a hatch or texture pattern turned into straight segments that carry the
// common style of a drawing object (line colour and opacity, line width, dash). Segment k runs
// from point 2k to point 2k + 1 of Tabx/Taby; both arrays always have the same, even, number of
// elements, and the last index of Tabx governs both. For a texture area the two defining points
// are the corners of its bounding box.
//
// An area lives either in a filled shape, which makes it from its hatch or texture when it draws
// (mObj_Texture, never written to a file: the shape's record carries the pattern), or on its own
// in the drawing's object list, as the texture fill command puts it there. A shape's area stands
// in no list, so making it at a drawing does not send the box index over the whole list. The
// shape draws its area with the area's own Dessine / Dessine_inPDF; a standalone area is
// selected, moved, turned, scaled, mirrored, copied, saved and undone like any other object.
//
// Files: Objet_Texture.cpp (data, copy, geometry, hit test), Objet_Texture_Drawing.cpp (screen,
// handles, highlight, PDF), Objet_Texture_Palettes.cpp, Objet_Texture_Record.cpp.

#include "model/object/Objet_Dessin.h"

class TLine;

class Objet_Texture : public Objet_Dessin {
public:
    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

    vk::Array<double> Tabx;
    vk::Array<double> Taby;

    // ---- Palettes (Objet_Texture_Palettes.cpp)

    // The common style; the attributes palette is told the object has no arrow heads.
    void Affiche_Attributs() override;
    // The bounding box (x1, y1, x2, y2, dx, dy), the scale and the layer; returns Ech_Obj, also
    // when the display fails part-way, so that the drawing never takes 0 as its scale.
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // Typed corners move the area as a whole (x1, y1, then x2, y2, each against the corner as the
    // moves before it left it); a changed scale field replaces Ech_Obj. The area is never resized.
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;

    // ---- Data, copy and geometry (Objet_Texture.cpp)

    // A segment within the tolerance of the point, once the point lies in the widened box.
    bool Clic_On(double x, double y, double tolerance) override;
    // The common part, then, from another texture area, its segments in arrays of the copy's own.
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
    // Shifts every segment, the defining points and the bounding box (without scanning the
    // points again); a locked area only beeps.
    void Deplace(double dx, double dy) override;
    // The box of all segment ends, its corners written into the defining points. An empty area
    // keeps its box.
    void Min_Max() override;
    // Mirror every end about the axis; only the mirrored extent (and its defining coordinates) is
    // recomputed. A locked area only beeps.
    void MirrorH(double x) override;
    void MirrorV(double y) override;
    int64_t Return_type() override;
    // Turns every end about (cx, cy), then boxes the area again; a locked area only beeps.
    void Rotate(double cx, double cy, double angle) override;
    // Scales every end about the drawing origin, locked or not; the line width stays.
    void Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows) override;
    QString Return_Name() override;

    // ---- Drawing (Objet_Texture_Drawing.cpp)

    // Strokes the visible segments as one path in the area's colour, opacity, width and dash, then
    // the handles when selected. The dash is cleared afterwards.
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // One handle at the box's minimum corner, four when the box is wider or taller than 3 pixels;
    // marks the area selected. Nothing while an object is dragged (unless the lasso is current).
    void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) override;
    // A translucent green band along each visible segment, stroked one by one; the graphics state
    // comes back as it was.
    void Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The page form of Dessine: the line opacity becomes the document's stroke and fill alpha (and
    // stays current), the width has no minimum, and no handles are drawn.
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;

    // ---- Records (Objet_Texture_Record.cpp)

    // "10"; Ep_Trait; Ech_Obj; the colour line; the last index of Tabx; "0"; each point's X and Y
    // lines; the dash lines; the group lines; "0"; Num_Layer.
    void Fichier_Texte2(vk::LineWriter& stream) override;
    // The record's lines, each ended with CR LF; empty after an error.
    QString Return_As_String() override;
    // I 10; D Ep_Trait, Ech_Obj; I CLine, TrLine, the last index n of Tabx; D the n + 1 pairs
    // Tabx(i), Taby(i); the dash entry; then the common part. No handler: an error reaches the
    // caller taking the state, with what was appended so far left in the columns.
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
};

// A new texture area holding the pattern lines as segments, for the shape that holds it: the
// shape's line colour, opacity and layer, its hatch width ep_Hatch as the line width, its scale.
// Its bounding box is not computed: a held area is drawn, never picked.
vk::Ref<Objet_Texture> Nouveau_Motif(const Objet_Dessin& shape, const vk::Array<TLine>& lines);
