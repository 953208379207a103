#pragma once

// The polygon: a chain of straight segments through the points of LPointsX / LPointsY, an open
// polyline or, when its last point repeats its first, a closed polygon. Type code 7. Segment i
// (1 to n) runs from point i - 1 to point i. It also serves the oval and the rounded rectangle
// as their flattened outline, and the Bezier curve derives from it.
//
// Drawing (screen and PDF page alike): consecutive coincident points are dropped; fewer than two
// points left draws nothing at all. Then the fill, the hatch or texture clipped to the outline
// (kept in mObj_Texture for the bounding box baseX0..baseY1), the outline with its width, colour
// and dash, the arrow heads at the two ends and, on screen only, the handles of a selected
// polygon. The path is never closed by the drawing: a closed polygon closes through its
// repeated point.
//
// Sources: Objet_Polygon.cpp (hit test, highlight, segments, middle snap, orientation, kind),
// Objet_Polygon_Drawing.cpp (screen, the shared pattern and head routines),
// Objet_Polygon_PDF.cpp (PDF page) and Objet_Polygon_Record.cpp (drawing-file record, text
// form, undo record).

#include "model/pointlists/Objet_BasePolygon.h"

#include <QPointF>
#include <QVarLengthArray>

#include <memory>
#include <vector>

class Objet_Polygon : public Objet_BasePolygon {
public:
    // fl_isRegular, set for a polygon made as a regular polygon, lies in the base (see there).

    // ---- Overrides of Objet_Dessin, in the base's order.

    // The bounding box grown by the tolerance, then a segment within the tolerance, the
    // centroid near the snap point (lists up to 500 points), or, when filled or textured, the
    // inside. A hit on a segment of the drawing's perpendicular reference records the segment
    // number in its Ref_Perp_Poly.
    bool Clic_On(double x, double y, double tolerance) override;
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // Writes the polygon's drawing-file record.
    void Fichier_Texte2(vk::LineWriter& stream) override;
    // The highlight band along the points, coincident neighbours dropped; nothing for fewer
    // than two points.
    void Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // Length of segment `index` (1 to n) times the factor; 0 (logged) for another index.
    double Longueur_Segment(double factor, int64_t index) override;
    // Snaps the cursor point to the first segment middle, in segment order, whose squared
    // distance is at most `limit`.
    bool Middle_Near(double limit) override;
    int64_t Return_type() override;
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The localised kind name ("Polygon").
    QString Return_Name() override;
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
    // The drawing-file record as one text, each line followed by the file's line end.
    QString Return_As_String() override;

    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

    // ---- The polygon's own operations.

    // Direction of segment `index` (1 to n), radians from 0 up to 2 pi; 0 (logged) for another
    // index.
    virtual double Angle_Segment(int64_t index);
    // Whether the points run clockwise on screen (true for three points or fewer). No handler.
    virtual bool ClockWise();

    // The points as drawn: point 0, then each point that does not coincide
    // (Geometrie::Points_egal) with its predecessor in the list. Raises on an empty list.
    vk::Array<QPointF> Points_Traces() const;
    // The same points under the view, point p at ((p + (dx, dy)) * zoom), in place of what
    // `screen` held: what a drawing that needs only those passes on.
    void Points_Traces_Ecran(QVarLengthArray<QPointF, 16>& screen, int64_t dx, int64_t dy, double zoom) const;

    // The exact curve that the points flatten, when the polygon draws an arc or an oval onto a
    // PDF page or on paper (Geometrie_Courbes.h: the start, then three points a piece). The page
    // strokes and fills it in place of the points, so the file holds curves; the pattern and the
    // heads keep to the points. None (or empty) for any other polygon, which is nearly every one,
    // so it takes one pointer in the polygon; it is never copied or saved.
    std::unique_ptr<std::vector<QPointF>> Courbe_PDF;

protected:
    // The hatch or texture to draw over the outline `points` (Points_Traces): Motif_A_Jour
    // (Objet_Motif.h) with the segments clipped to that outline. Only for a hatched or textured
    // polygon.
    vk::Ref<Objet_Texture> Motif_A_Jour(const vk::Array<QPointF>& points);
    // Records the segment (or edge) hit in the front drawing's Ref_Perp_Poly when this object is
    // that drawing's perpendicular reference: its perpendicular construction takes that segment.
    void Note_Segment_Reference(int64_t segment) const;
};

// Draws a path through the points, point (x, y) at ((x + dx) * zoom, (y + dy) * zoom), with the
// object's style: its fill first when it is filled, then its stroke. On screen and into the
// current PDF page (the PDF form strokes with the document's own verbs).
void Trace_Points(Objet_Dessin& object, vk::Graphics& g, const vk::Array<double>& X,
    const vk::Array<double>& Y, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth);
void Trace_Points_PDF(Objet_Dessin& object, vk::PdfKit& pdf, const vk::Array<double>& X,
    const vk::Array<double>& Y, int64_t dx, int64_t dy, double zoom);
