#pragma once

// Whole objects inside closed outlines, module Geometrie: the lasso and polygon selection, the
// moving of points in a lasso and the hatch and texture fill commands ask whether a candidate
// object lies inside another object's outline. Each test takes the candidate first and the
// outline second, changes neither, and catches its own errors: an error is logged with the
// test's tag ("Geometrie:Objet_In_Polygon" ...) and gives false.
//
// A box candidate (rectangle, rounded rectangle, oval, text) is judged by its flattened outline,
// turned by its angle, and a picture by the four corners of its box, turned likewise: a shape is
// inside only when the outline that the user sees is.

#include "geometry/containment/Geometrie_OutlineGrid.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "platform/base/Ref.h"

#include <memory>
#include <optional>

class Objet_Arc;
class Objet_Dessin;
class Objet_Spline;

namespace Geometrie {

// Whether the candidate lies inside the closed outline of the straight edges through the
// outline's defining points (an open list closed by an edge back to its first point), by
// Point_In_Polygon.
// - A closed shape (arc, oval, rounded rectangle, rectangle, text, spline, polygon or Bezier
//   curve) is flattened into a polygon F (a polygon is its own F, read as closed): every point of
//   F must lie inside the outline, and then no vertex of the outline inside F.
// - A picture: the four corners of its turned box inside the outline, and no vertex of the
//   outline inside that turned box.
// - A line (composed lines too) or a texture area: every point inside the outline, and none of
//   its segments (a texture's from point 2k to 2k + 1) meeting an edge of the outline, ends and
//   touching included.
// - Any other kind counts as inside.
// Leaves TabEquaDroite holding the outline's edges, or F's once a closed shape has passed its
// first stage. A conversion that gives no polygon, or a texture with an odd number of points, is
// an error.
bool Objet_In_Polygon(const vk::Ref<Objet_Dessin>& candidate, const vk::Ref<Objet_Dessin>& outline);

// Objet_In_Polygon for many candidates against one outline, each answer the same: the outline's
// edges are indexed once (Contour_Indexe) instead of being walked whole for every point, and its
// vertices sorted, so that a closed shape asks only those within its box. A candidate's outline
// is made into lists kept from one candidate to the next, without a polygon, and its edge
// equations into a table of its own only when a vertex lies within its box; its points are asked
// of a grid over the outline first (Grille_Contour), which answers those clear of every edge. The
// outline must not change while this is used. The constructor leaves TabEquaDroite holding the
// outline's edges, and the tests leave it so.
class Contour_Objets {
public:
    explicit Contour_Objets(const vk::Ref<Objet_Dessin>& outline);
    ~Contour_Objets();
    bool Contient(const vk::Ref<Objet_Dessin>& candidate) const;
    // The same answer told without flattening the candidate, when it can be told: for a
    // segment, an arc, a rectangle, a polygon or an unturned text whose box is fitted already,
    // whose outline lies within its bounds, bounds that no edge of the outline comes near lie
    // wholly inside or wholly outside it, which one of their corners tells; and one with a point
    // of its outline outside is not inside: a plain segment's or polygon's points and an unturned
    // rectangle's or such a text's corners, which are its outline's own, wherever they lie, an
    // arc's ends when they lie clear of the edges, and a piece of an arc's curve that lies wholly
    // in cells of the grid outside. Nothing when neither tells.
    std::optional<bool> Par_Les_Bornes(Objet_Dessin& candidate) const;
    // The grid over the outline, which the point tests above ask first.
    const Grille_Contour& Grille() const { return mGrille; }

    struct Tampons;

private:
    // The point test: the grid's answer where it has one, else the four rays.
    bool Dans(double x, double y) const;

    vk::Ref<Objet_Dessin> mOutline;
    Contour_Indexe mIndex;
    std::unique_ptr<Tampons> mTampons;
    Grille_Contour mGrille;
};

// Whether the candidate's characteristic points all lie in the arc's sector of its ellipse
// (Point_In_Arc). The points, tried in this order up to the first that fails:
// - an arc: its centre, then the points of its start, middle and end angles on its own ellipse;
// - a spline: its computed curve points;
// - a rectangle, rounded rectangle, oval or text: the points of its flattened, turned outline;
// - a picture: the four corners of its turned box;
// - any other kind: its defining points (none: inside).
// The edges between the points are not tested.
bool Objet_In_Arc(const vk::Ref<Objet_Dessin>& candidate, const vk::Ref<Objet_Arc>& arc);

// The same against the ellipse of an oval, turned by its angle (Point_In_Oval's object form; an
// outline that is no four-handle box is logged by it and gives false).
bool Objet_In_Oval(const vk::Ref<Objet_Dessin>& candidate, const vk::Ref<Objet_Dessin>& oval);

// The same against the closed outline of a spline's curve points (Point_In_Polygon's spline
// form). Rebuilds TabEquaDroite for the spline's curve points first, and leaves it so.
bool Objet_In_Spline(const vk::Ref<Objet_Dessin>& candidate, const vk::Ref<Objet_Spline>& spline);

} // namespace Geometrie
