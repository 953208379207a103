#pragma once

// The Bezier path: a chain of cubic segments kept as control entries in mPtsX / mPtsY, three per
// anchor: entry 3k is the incoming handle of anchor k, 3k + 1 the anchor, 3k + 2 its outgoing
// handle. Segment k runs from anchor k (entry 3k + 1) to anchor k + 1 (entry 3k + 4) through the
// handles 3k + 2 and 3k + 3; the first and the last entries are kept but shape nothing. The
// entries describe a curve when their count is a multiple of 3 and above 1.
//
// The curve is sampled, 30 points per segment plus the end point, into the inherited LPointsX /
// LPointsY, so every inherited polygon operation (extent, measures, highlight, PDF, heads) works
// on the samples. Sample 30k is anchor k exactly: anchors are copied, not evaluated. Type code 14;
// written as a polygon record marked 14.
//
// Sources: Objet_Bezier.cpp (control entries and sampling), Objet_Bezier_Handles.cpp (handles
// and point editing), Objet_Bezier_Drawing.cpp (hit tests, snapping, drawing, transformations),
// Objet_Bezier_Palettes.cpp (edit palette) and Objet_Bezier_Record.cpp (drawing-file record,
// text form, undo record).

#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/Array.h"

#include <QPointF>

#include <cstdint>

class Objet_Bezier : public Objet_Polygon {
public:
    // Samples per segment.
    static constexpr int64_t Pas_Bezier = 30;

    // The control entries, index for index; counts and indexes come from mPtsX.
    vk::Array<double> mPtsX;
    vk::Array<double> mPtsY;

    // ---- Overrides, in the base's order.

    // The anchor of the palette's point index (an anchor or either of its handles): position,
    // handle lengths and tangent direction, with the path's length, area and perimeter. Returns
    // Ech_Obj, also after a failure.
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // The sampled curve as a polygon's outline (its centre is no hit); on a selected curve also
    // the handles that can be grabbed, even outside the extent.
    bool Clic_On(double x, double y, double tolerance) override;
    // Grabs the first entry, but the first and the last, whose square (half side `tolerance`)
    // holds (x, y); with Alt on an anchor its triple is doubled first.
    bool Clic_On_Poignees(double x, double y, double tolerance) override;
    // The polygon copy, then a deep copy of a Bezier source's control entries (the samples come
    // with the polygon copy). Another kind of source leaves the control entries empty.
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
    // Shifts the entries and the samples (no resampling) and the kept fill pattern; a locked
    // curve only beeps.
    void Deplace(double dx, double dy) override;
    // The polygon drawing of the samples, then the handles of a selected curve.
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // Round handles on every control, square ones on the anchors (the first anchor's alone on a
    // curve of at most 3 pixels), and the marker on the palette's current anchor.
    void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) override;
    // Snaps the cursor point to the first anchor in reach, never a handle nor the dragged anchor.
    bool Extremite_Near(double limit) override;
    // The drawing-file record "7 14", built whole before it is written.
    void Fichier_Texte2(vk::LineWriter& stream) override;
    // Applies the typed position, handle lengths, direction and scale to the shown anchor, then
    // resamples its two segments. An entry that means nothing leaves its value alone.
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    // A curve has no edge middles: always false.
    bool Middle_Near(double limit) override;
    // Mirror the entries and resample; a locked curve only beeps.
    void MirrorH(double x) override;
    void MirrorV(double y) override;
    // The grabbed anchor takes its handles along; a grabbed handle turns the opposite one into
    // line through the anchor at its own length; while the Bezier tool draws (Fl_Create), the
    // last anchor follows the pointer. A locked curve only beeps.
    void Modifie(double x, double y) override;
    // The same as Modifie: a curve has no constrained drag of its own.
    void Modifie_Contraint(double x, double y) override;
    int64_t Return_type() override;
    // Turns the entries about (cx, cy) and resamples; a locked curve only beeps.
    void Rotate(double cx, double cy, double angle) override;
    // Scales the entries about the origin (and, with scaleArrows, the heads by the mean factor)
    // and resamples; a locked curve is scaled too.
    void Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows) override;
    // The localised kind name ("Bézier").
    QString Return_Name() override;
    // The control entries, never the samples, at full precision. No handler.
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
    // The drawing-file record as one text; empty after a failure.
    QString Return_As_String() override;

    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

    // ---- The Bezier's own operations.

    // Appends a copy of the last anchor triple and grabs its anchor for the drag that follows.
    // Fewer than three entries: nothing is appended (logged).
    virtual void AddPoint();
    // Replaces every control entry by the points, in order. No sampling.
    virtual void Affecte_mPtsXY(const vk::Array<QPointF>& points);
    // Samples the whole curve.
    virtual void CalculCubicBezier();
    // Resamples the segments from the anchor whose triple holds entry first - 1 (anchor 0 when
    // first < 1) to the one ending at the anchor whose triple holds entry last - 1 (the last
    // anchor when last is beyond the entries); the other samples keep their values. An invalid
    // entry count leaves the samples. Ends by asking the next drawing for a new fill pattern.
    virtual void CalculCubicBezier(int64_t first, int64_t last);
    // Appends the first three anchor triples from the points (X(0), Y(0)) and (X(1), Y(1)) and
    // grabs the third anchor, which follows the pointer. Coincident points take the direction
    // (1, 0). No sampling.
    virtual void CreateFirstPoints(const vk::Array<double>& X, const vk::Array<double>& Y);
    // Removes every interior anchor that coincides exactly with a neighbouring anchor (with its
    // handles), then resamples the whole curve and recomputes the extent.
    virtual void Test_Points_Bezier();

protected:
    // The drag while the Bezier tool draws the path: the last anchor follows the pointer and the
    // two last segments take their shape from the chords. Part of Modifie.
    void Suit_Creation(double x, double y);

public:
    // The length of the handles that CreateFirstPoints gives the first anchor's outgoing and the
    // second anchor's incoming handle is a quarter of the chord, at least this.
    static constexpr double Poignee_Min = 50.0;
};
