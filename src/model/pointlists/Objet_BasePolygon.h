#pragma once

// The point-list base of the polygons, splines and Bezier curves: a path through the points
// P(i) = (LPointsX(i), LPointsY(i)), i = 0 .. n, in order, with an optional arrow head at its
// first point (FlecheD) and at its last (FlecheF).
//
// The list always holds at least two points; nothing here removes points 0 or 1. There is no
// closed flag: the outline is closed when its last point repeats its first within 0.00001 in
// both coordinates (Geometrie::Contour_Ferme), so a closed polygon stores its first vertex
// twice. Segment k (k = 1 .. n) joins point k - 1 to point k.
//
// Heads: a missing head is nil, never a head of type 0. Each object owns its heads; AArrow and
// the copy give it heads of its own, so no other object ever holds them.
//
// Handles: every point has one, the handle (i, i) while point i is grabbed; -1 none; -2 and
// -2 mark a regular polygon being drawn out by its tool, which Modifie rebuilds about the press
// point from the cursor.
//
// Sources: Objet_BasePolygon.cpp (copy, heads, bounds, measures, snapping, turning, scaling,
// mirrors, repeated points), Objet_BasePolygon_Handles.cpp (handles, dragging, regular
// polygons), Objet_BasePolygon_Palettes.cpp (attributes and edit palettes).

#include "model/object/Objet_Dessin.h"
#include "platform/base/Array.h"
#include "platform/base/IndexedRef.h"

#include <QPointF>

#include <cstdint>

// The edit palette's layout code of the point-list kinds (texts and texture areas take it too).
inline constexpr int64_t kPointListPaletteLayout = 5;
// The last index of a point list whose area the edit palette shows: the crossing test behind the
// area is quadratic.
inline constexpr int64_t kLastIndexWithArea = 999;

class Objet_BasePolygon : public Objet_Dessin {
public:
    ~Objet_BasePolygon() override;

    // The edit palette's reference to the point list that it shows, while a palette lives: the
    // reference does not hold the list, and a list that ends clears it.
    static inline vk::Ref<Objet_Dessin>* Liste_Montree = nullptr;

    // Set for a polygon made as a regular polygon (only the polygon kind sets it); nothing reads
    // it, no record keeps it. It lies here, in the byte that the common base leaves free after
    // its narrow fields, where it takes no room of its own: in the polygon it would take eight
    // bytes.
    bool fl_isRegular = false;

    // The heads at the first and at the last point; nil for none.
    vk::IndexedRef<TArrow> FlecheD;
    vk::IndexedRef<TArrow> FlecheF;

    // ---- Overrides of Objet_Dessin, in the base's order.

    // Copies the values of `arrow` into the object's own start and/or end head; nil or a head
    // of type 0 removes that head.
    void AArrow(const vk::Ref<TArrow>& arrow, bool atStart, bool atEnd) override;
    // The common style, then the two heads and the hatch or texture, in the attributes palette.
    void Affiche_Attributs() override;
    // The shown segment (the edit palette's SegmentEdit), the object's length, perimeter and
    // area in the edit palette; binds the palette to this object. Returns Ech_Obj, also after a
    // failure, since the caller makes the result the drawing's scale.
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // Snaps the cursor point to the centroid of the enclosed area, when the list holds 4 to 100
    // points and the outline is simple with an area.
    bool Center_Near(double limit) override;
    // Grabs the first point whose handle square (half side `tolerance`) holds (x, y) and shows
    // its segment in the edit palette; with Alt (or Command) held, a copy of that point is
    // inserted first and the copy is the one grabbed.
    bool Clic_On_Poignees(double x, double y, double tolerance) override;
    // Copies the common part, then from a point-list source its further points and its heads
    // (heads of its own).
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
    // A handle on every point (on point 0 alone when the object is at most 3 pixels on screen),
    // and larger markers on both ends of the segment shown in the edit palette.
    void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) override;
    // Snaps the cursor point to the first point in list order within reach; the point being
    // dragged is not offered.
    bool Extremite_Near(double limit) override;
    // Applies the values typed into the edit palette to the two points of the shown segment and
    // takes a typed scale. Neither Min_Max nor undo: the caller does both.
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    // Length of the path (without a closing edge) times the factor.
    double Longueur_Objet(double factor) override;
    // The box of every point; an empty list leaves it as it was. No handler.
    void Min_Max() override;
    // Mirror images about X = x and Y = y; a locked object only beeps.
    void MirrorH(double x) override;
    void MirrorV(double y) override;
    // The grabbed point follows the cursor; the start of a closed outline takes its repeated
    // last point with it. With the regular-polygon mark (-2, -2) the polygon is rebuilt instead.
    // A locked object only beeps.
    void Modifie(double x, double y) override;
    // The grabbed point follows the cursor along the constraint direction nearest to the
    // cursor's direction from the point before it (from point 1 for point 0).
    void Modifie_Contraint(double x, double y) override;
    // Length of the closed outline (the path plus its closing edge when open) times the factor.
    double Perimetre_Objet(double factor) override;
    // Turns every point about (cx, cy) by `angle` radians; a locked object only beeps.
    void Rotate(double cx, double cy, double angle) override;
    // Scales every point about the drawing origin and, with scaleArrows, the heads by the mean
    // factor. A locked object is scaled too.
    void Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows) override;
    // Enclosed area times the square of the factor; NaN when the outline crosses itself.
    double Surface_Objet(double factor) override;

    // ---- Added operation.

    // Removes each point that repeats the point before it (within Tolerance_Points_Repetes),
    // walking from the last down to the third: points 0 and 1 always stay.
    virtual void Test_Points();

    // ---- Tolerances, in drawing units.

    // Two consecutive points closer than this are one point for Test_Points. Fixed in drawing
    // units, whatever the zoom: removing points is a change of the data, not of the display.
    static constexpr double Tolerance_Points_Repetes = 0.00001;
    // Lists of more points than this offer no centroid snap (the crossing test is quadratic).
    static constexpr int64_t Max_Points_Centre = 100;

protected:
    // Snaps the cursor point to the centroid of the outline through X, Y, when it has one and
    // at most Max_Points_Centre + 1 points.
    static bool Attire_Au_Centroide(const vk::Array<double>& X, const vk::Array<double>& Y, double limit);

public:
    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;
};

// ---- Point-list geometry shared by the point-list kinds (pure functions).

// The vertices of a regular polygon of `sides` vertices about `centre`: vertex j at distance
// `radius`, in the direction `start` + j * 2 pi / sides (radians, as Angle2Pt measures them).
// sides + 1 points: the last repeats the first, closing the outline. Empty when sides < 1.
vk::Array<QPointF> Sommets_Polygone_Regulier(QPointF centre, int64_t sides, double radius, double start);

// The regular-polygon tool's size rule: the radius and the direction of the first vertex of a
// regular polygon of `sides` vertices about `centre` drawn out to `cursor`, for the tool's mode
// (0 the cursor gives a vertex, 1 the middle of a side, 2 a typed size `value` of kind `kind`:
// 0 centre to vertex, 1 centre to the middle of a side, 2 or more the side length). With the
// side-middle forms the polygon turns by half a step, so that the cursor's direction passes
// through the middle of the last side. `sides` is at least 3.
struct Forme_Polygone_Regulier {
    double rayon = 0.0;
    double depart = 0.0;
};
Forme_Polygone_Regulier Calcule_Polygone_Regulier(
    QPointF centre, QPointF cursor, int64_t sides, int64_t mode, double value, int64_t kind);
