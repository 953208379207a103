#pragma once

// The spline: a smooth curve through the points that the user placed. LPointsX / LPointsY hold
// those defining points P0 .. PN; LocalPointsX / LocalPointsY hold the computed curve, a natural
// cubic spline (second derivative nil at both ends) over a parameter that advances by 1 from one
// defining point to the next, sampled 40 times per span and thinned where consecutive samples
// lie on a straight line. Type code 9.
//
// The spline is closed when PN equals P0 exactly and N > 3 (five entries at least); a closed
// outline of three places (four entries) is computed as an open curve.
//
// The computed curve is derived data: CalculSpline rebuilds it whole; it is never recorded and
// the copy does not take it. Min_Max, the drawing and the conversion to a polygon recompute it
// first; the measures, the hit test and the highlight read it as the last computation left it.
//
// Sources: Objet_Spline.cpp (object and curve computation), Objet_Spline_Measures.cpp (extent,
// measures, hit test, centre snap), Objet_Spline_Drawing.cpp (screen and PDF) and
// Objet_Spline_Record.cpp (drawing-file record, text form, undo record).

#include "model/pointlists/Objet_BasePolygon.h"
#include "platform/base/Array.h"

#include <cstdint>

class Objet_Spline : public Objet_BasePolygon {
public:
    // The computed curve, in drawing units, in order along the curve.
    vk::Array<double> LocalPointsX;
    vk::Array<double> LocalPointsY;

    // ---- Overrides of Objet_BasePolygon, in the base's order.

    // Snaps the cursor point to the centroid of the area the computed curve encloses, when the
    // curve holds at most 100 points.
    bool Center_Near(double limit) override;
    // The extent grown by the tolerance, then an edge of the computed curve within the
    // tolerance, or, when filled or textured, the inside of its outline.
    bool Clic_On(double x, double y, double tolerance) override;
    // Recomputes the curve, then draws it with the object's style.
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    void Fichier_Texte2(vk::LineWriter& stream) override;
    void Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // Length of the computed curve (no closing chord) times the factor.
    double Longueur_Objet(double factor) override;
    // Length of edge `index` (1 .. n) of the computed curve times the factor; 0 (logged) else.
    double Longueur_Segment(double factor, int64_t index) override;
    // Recomputes the curve, then takes the extent of its points; an empty curve keeps the
    // extent as it was.
    void Min_Max() override;
    // Length of the computed curve plus its closing chord when it does not end where it begins.
    double Perimetre_Objet(double factor) override;
    int64_t Return_type() override;
    // Area enclosed by the computed curve and its closing chord, times the factor squared.
    double Surface_Objet(double factor) override;
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The localised kind name ("Spline").
    QString Return_Name() override;
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
    QString Return_As_String() override;

    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

    // ---- Added operations.

    // Rebuilds LocalPointsX / LocalPointsY from the defining points; changes nothing else.
    virtual void CalculSpline();
    // Reshapes a spline of exactly four defining points into an S from P0 to (x, y), then moves
    // the grabbed point there; any other spline is left alone. A locked spline only beeps.
    virtual void ModifieAttache(double x, double y);
};

// ---- The curve computation (pure functions).

// The natural cubic spline through Q(0) .. Q(n) with unit knot spacing: the second derivatives
// M(0) .. M(n), M(0) = M(n) = 0. Empty for an empty input.
vk::Array<double> Derivees_Secondes_Spline(const vk::Array<double>& Q);

// The curve through the defining points, 40 samples per span, not yet thinned. Closed (wrapped
// around the outline) when the last point repeats the first exactly and there are at least five
// entries. Raises on an empty list.
void Echantillonne_Spline(
    const vk::Array<double>& PX, const vk::Array<double>& PY, vk::Array<double>& X, vk::Array<double>& Y);

// Removes, in place, each point that lies on the segment between its neighbours within 0.015
// drawing units; the first, the last and the point before the last always stay.
void Allege_Spline(vk::Array<double>& X, vk::Array<double>& Y);
