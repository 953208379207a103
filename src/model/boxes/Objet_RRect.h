#pragma once

// The rounded rectangle: a box (Objet_4Poignees) turned by `angle` degrees about its centre,
// whose corners are quarter ellipses of diameter Diam1 along the box's own x axis and Diam2
// along its own y axis. Type code 4.
//
// Diameters: stored as given, never clamped (records and undo keep them). The outline, the
// perimeter and the area take each diameter no larger than its side (W for Diam1, H for Diam2)
// and no smaller than 0; dragging the corner-diameter handle keeps them within the sides.
//
// Corner-arc centres: the centres of the four corner ellipses, at (-+(W - Diam1) / 2,
// -+(H - Diam2) / 2) from the box's centre along its own axes, in corner order 0 to 3. The first
// one is the corner-diameter handle, grabbed as (HandleX(), HandleY()) = (2, 2).
//
// Outline: mPolygon, the flattened outline carrying the shape's style, turned with it. Min_Max
// rebuilds it after every change of the geometry; the drawing builds one when missing and
// otherwise passes the current style and pattern on to it. Hit test, highlight and rectangle
// selection go through it.
//
// Snap points: the corners and the corner-diameter handle (Extremite_Near), the centre and the
// corner-arc centres (Center_Near), the side middles (Middle_Near).
//
// Sources: Objet_RRect.cpp (copy, outline, hit tests, handles, snaps, measures, scale, name,
// edit palette values), Objet_Boites_Record.cpp (records), Objet_RRect_Drawing.cpp (screen and
// PDF drawing).

#include "model/object/Objet_4Poignees.h"

#include <array>

class Objet_Polygon;

class Objet_RRect : public Objet_4Poignees {
public:
    // Diameters of the rounded corners along the box's width and along its height, drawing
    // units; stored without limits (only the outline and the measures limit them to the box).
    double Diam1 = 0.0;
    double Diam2 = 0.0;
    // The flattened outline; nil until Min_Max or a drawing builds it. The shape's own.
    vk::Ref<Objet_Polygon> mPolygon;

    // ---- Overrides, in the base's order.

    // The box's edit-palette values, the kind name as their title, then the two corner radii;
    // returns Ech_Obj.
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // Snaps the cursor point onto the centre, else the first corner-arc centre in reach.
    bool Center_Near(double limit) override;
    // Within the bounding box grown by the tolerance, then near the outline, near its centre or
    // inside when filled; near a corner-arc centre; a selected shape also near a box corner.
    bool Clic_On(double x, double y, double tolerance) override;
    // The corner handles, then the corner-diameter handle, recorded as (2, 2).
    bool Clic_On_Poignees(double x, double y, double tolerance) override;
    // The box's copy, then the diameters of a rounded-rectangle source; the outline waits for
    // Min_Max.
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
    // The outline's drawing (built first when missing, else restyled with the shape's pattern),
    // whose pattern segments become the shape's own, and the handles when selected.
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The box corners, then the corner-diameter handle (not while it is being dragged).
    bool Extremite_Near(double limit) override;
    // Writes the drawing-file record (16 to 21 lines).
    void Fichier_Texte2(vk::LineWriter& stream) override;
    // The outline's highlight; nothing without an outline.
    void Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // Both corners of the bounding box inside `other`; a turned shape also when the outline's
    // (tighter) bounding box is.
    bool is_In_Rect(const vk::Ref<Objet_Dessin>& other) override;
    // Snaps the cursor point onto the first side middle in reach.
    bool Middle_Near(double limit) override;
    // The box's bounds, then a new outline built with the diameters limited to the sides. No
    // handler.
    void Min_Max() override;
    // Straight part 2 (W + H) - 2 (d1 + d2) plus the corner ellipse's perimeter, with the
    // diameters limited to the sides, times the factor.
    double Perimetre_Objet(double factor) override;
    int64_t Return_type() override;
    // Scales the box and the diameters (Diam1 by factorX, Diam2 by factorY) about the drawing
    // origin and rebuilds the outline with the new diameters.
    void Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows) override;
    // W H less the corner pieces outside the corner ellipses, with the diameters limited to
    // the sides, times the square of the factor.
    double Surface_Objet(double factor) override;
    // The screen drawing on a PDF page, without handles.
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The localised kind name ("Round rect").
    QString Return_Name() override;
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
    // The drawing-file record as one text, each line followed by the file's line end.
    QString Return_As_String() override;

    using Objet_4Poignees::Dessine;
    using Objet_4Poignees::Dessine_inPDF;

    // ---- The outline.

    // A new outline polygon: the converter's ring of 149 points along the straight sides and the
    // flattened corner arcs (35 points a quarter, 0.044 radian apart, and the arc's end), made
    // with the diameters limited to the sides (the stored ones stay), carrying the shape's whole
    // style, hatch or texture, turned by the shape's angle about the centre of its bounding box;
    // not selected. Min_Max and the drawing store it in mPolygon. Nil when the converter gives
    // none (logged).
    vk::Ref<Objet_Polygon> Contour_Polygone();

    // ---- Reading the shape.

    // The four corner-arc centres in corner order, drawing units.
    std::array<QPointF, 4> Centres_Arcs() const;
    // Where the corner-diameter handle lies: the first corner-arc centre.
    QPointF Position_Poignee_Diametre() const;
    // The diameters as the outline and the measures take them: each within 0 and its side.
    double Diam1_Limite() const;
    double Diam2_Limite() const;
};
