#pragma once

// Hit tests of outlines given as point lists, module Geometrie: whether a point hits an outline
// (near an edge, near its centroid, or inside it), and whether it lies inside a straight-edged
// outline. An outline is two lists X, Y of the same length, points 0 to n; the program's closed
// outlines repeat their first point as their last.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QPointF>

#include <cmath>
#include <cstdint>
#include <vector>

class Objet_Spline;
struct EquationDroite;

namespace Geometrie {

// Whether (x, y) hits the outline: first the listed edges in order (within the edge's box grown
// by the tolerance, bounds included, and strictly closer than the tolerance to its line; a
// vertical edge by its box alone), the first hit writing its number i (edge from point i - 1 to
// point i) into `edge`; then, with `centreTest` and fewer than 500 edges, the centroid within
// the tolerance of (x, y) (edge unchanged); then, with `filled`, the inside of the outline.
// Rebuilds the edge table for the inside test. No handler.
bool Clic_On_Polygon(double x, double y, const vk::Array<double>& X, const vk::Array<double>& Y, bool filled,
    double tolerance, int64_t& edge, bool centreTest);

// Whether (x, y) lies inside the closed outline (an open list is closed by an edge from its last
// point to its first): four rays along the axes each count their crossings with the outline,
// and the point is inside when three or four counts are odd. Reads the edge table that
// Construc_TabEquaDroite built for the same lists just before. An error is logged with
// "Geometrie:Point_In_Polygon" and gives false.
bool Point_In_Polygon(double x, double y, const vk::Array<double>& X, const vk::Array<double>& Y);
// The same with the edge equations given (entry i, from 1, as Construc_TabEquaDroite makes it
// for the same lists; entry 0 unused) instead of read from TabEquaDroite.
bool Point_In_Polygon(double x, double y, const vk::Array<double>& X, const vk::Array<double>& Y,
    const std::vector<EquationDroite>& table);

// Whether (x, y) lies inside the closed outline of the spline's curve points (LocalPointsX,
// LocalPointsY; closed by an edge back to the first point unless the last repeats it). A point
// outside the spline's bounds (Min_x .. Max_y, edges included) is outside at once; any other casts
// one ray, along the axis nearest to its direction from the centre of the bounds and away from
// it, and is inside when the ray crosses the outline an odd number of times, judging each edge as
// the four-ray form does. Reads the edge table that Construc_TabEquaDroite built for the curve
// points just before. An error is logged with "Geometrie:Point_In_Polygon" and gives false.
bool Point_In_Polygon(double x, double y, const vk::Ref<Objet_Spline>& spline);

// The four-ray inside test of Point_In_Polygon for many points of one outline, each answer the
// same as Point_In_Polygon's. The edges are sorted once across each axis into bands, and each
// band range into the nodes of a tree over the bands, so that a ray meets only the edges whose
// span across it holds the point: those with an end in the point's band are judged one by one,
// those spanning the band past both its sides are counted by where their crossings can lie along
// the ray (each edge's ends widened by the rounding of its crossing), and only the few that may
// lie level with the point are judged one by one. An outline of n edges takes about n log n
// entries, however long its edges. Built from the lists and the edge table that
// Construc_TabEquaDroite made for them; keeps its own copy of both. An error is logged with
// "Geometrie:Point_In_Polygon" and gives false.
class Contour_Indexe {
public:
    Contour_Indexe(const vk::Array<double>& X, const vk::Array<double>& Y);
    bool Contient(double x, double y) const;
    // Whether an edge of the outline may meet the box (edges included): false only when every
    // edge lies clear of it. True for a box or an outline that is not all numbers.
    bool Touche_Boite(double minX, double minY, double maxX, double maxY) const;
    // Calls f(s, e) for the edges from point k to point k + 1 of the lists (not the closing edge
    // the index adds to an open list) that may reach the band of y from minY to maxY, edges
    // included, in no set order and some maybe twice, up to the first for which f answers true;
    // answers whether one did. Every edge is given for a band or an outline that is not all
    // numbers.
    template <class F> bool Une_Arete_Dans_La_Bande(double minY, double maxY, F&& f) const
    {
        const auto essaie = [&](int32_t k) {
            return static_cast<size_t>(k) < mAretesListe
                && f(mAretes[static_cast<size_t>(k)].s, mAretes[static_cast<size_t>(k)].e);
        };
        if (!(minY <= maxY) || !std::isfinite(minY) || !std::isfinite(maxY) || !mBandesFinies) {
            for (size_t k = 0; k < mAretesListe; ++k)
                if (essaie(static_cast<int32_t>(k)))
                    return true;
            return false;
        }
        for (const int32_t k : mNonFinies)
            if (essaie(k))
                return true;
        if (maxY < mEnY.bas || minY > mEnY.haut)
            return false;
        return mEnY.Une_Arete_Entre(
            mEnY.Bande(std::max(minY, mEnY.bas)), mEnY.Bande(std::min(maxY, mEnY.haut)), essaie);
    }

    struct Arete {
        QPointF q; // the vertex before s along the outline
        QPointF s;
        QPointF e;
        double pente = 0.0;
        double origine = 0.0;
        bool incline = false;
    };
    // The edges with finite ends sorted by their span across one coordinate into bands of equal
    // width, and each edge's range of bands into the nodes of a tree over the bands: the edges
    // listed along the path from a band's leaf to the root are those whose span meets the band,
    // each once.
    class Bandes {
    public:
        double bas = 0.0;
        double haut = 0.0;
        // Across y (for the horizontal rays) or across x (for the vertical ones).
        void Construit(const std::vector<Arete>& a, bool selonY);
        // The band of v; -1 outside every edge's span, -2 for a value that is no number.
        int64_t Bande(double v) const;
        // Calls f(k) for every edge k whose span meets the bands b0 to b1, each once, up to the
        // first for which f answers true; answers whether one did.
        template <class F> bool Une_Arete_Entre(int64_t b0, int64_t b1, F&& f) const
        {
            if (b0 < 0 || b1 < b0)
                return false;
            for (size_t noeud = mFeuilles + static_cast<size_t>(b0); noeud >= 1; noeud /= 2) {
                for (size_t i = mDebutsSeules[noeud]; i < mDebutsSeules[noeud + 1]; ++i)
                    if (f(mSeules[i]))
                        return true;
                for (size_t i = mDebutsComptees[noeud]; i < mDebutsComptees[noeud + 1]; ++i)
                    if (f(mComptees[i].arete))
                        return true;
            }
            for (size_t i = mDebutsDeparts[static_cast<size_t>(b0) + 1];
                 i < mDebutsDeparts[static_cast<size_t>(b1) + 1]; ++i)
                if (f(mDeparts[i]))
                    return true;
            return false;
        }
        // The crossings of a ray through the band b at `avant` along it, growing or falling:
        // the edges counted from their places, plus juge(k) for each edge k to judge alone.
        template <class Juge> int64_t Compte(int64_t b, double avant, bool croissant, Juge&& juge) const;

    private:
        // An edge spanning a band past both its sides, with where its crossing with the ray can
        // lie along the ray: from debut to fin; finMax is the largest fin up to this entry.
        struct Comptee {
            double debut;
            double fin;
            double finMax;
            int32_t arete;
        };
        size_t mFeuilles = 1; // the first leaf of the tree, a power of two
        int64_t mNombre = 1; // bands
        double mLargeur = 0.0; // (haut - bas) / 2
        // Per node of the tree (root 1, children 2i and 2i + 1), node i's entries from
        // mDebuts…[i] to mDebuts…[i + 1]: the edges to judge alone, and the edges counted, these
        // by debut with their fins also sorted alone in mFinsTriees.
        std::vector<size_t> mDebutsSeules;
        std::vector<int32_t> mSeules;
        std::vector<size_t> mDebutsComptees;
        std::vector<Comptee> mComptees;
        std::vector<double> mFinsTriees;
        // The edges by the first band they meet, band b's from mDebutsDeparts[b] to [b + 1].
        std::vector<size_t> mDebutsDeparts;
        std::vector<int32_t> mDeparts;
    };

private:
    bool mLisible = false;
    std::vector<Arete> mAretes;
    size_t mAretesListe = 0; // the edges of the lists themselves, first in mAretes
    std::vector<int32_t> mNonFinies; // the edges with an end that is not all numbers
    bool mBandesFinies = false; // the bands across y span finite values
    Bandes mEnY; // for the horizontal rays
    Bandes mEnX; // for the vertical rays
};

} // namespace Geometrie
