#pragma once

// The two searches by place that "Cut lines with lines..." makes on a large selection, so that its
// time follows the number of lines and crossings rather than their square: the selected lines
// whose boxes meet a given one's, and a line's cut points taken nearest first. Each answers as the
// walk over all of them would, in the same order.

#include "drawing/cutting/CutLine_Points.h"
#include "model/segments/Objet_Line.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace CutLines_Nearby {

// Cells over a box, about as square as the box allows and about as many as the items they hold:
// what the two grids below share. A position outside the box goes to the nearest cell, and one
// that is no number to the first.
struct Cellules {
    Cellules() = default;
    Cellules(double x0, double y0, double x1, double y1, size_t count)
    {
        const double w = x1 - x0, h = y1 - y0;
        if (count == 0 || !std::isfinite(w) || !std::isfinite(h) || !(w >= 0 && h >= 0))
            return;
        const double k = static_cast<double>(count);
        double side = std::sqrt(w * h / k);
        if (!(side > 0))
            side = std::max(w, h) / k;
        if (!(side > 0) || !std::isfinite(side))
            return;
        colonnes = w > 0 ? std::clamp<int64_t>(static_cast<int64_t>(std::min(w / side, 1e6)), 1, 1 << 20) : 1;
        rangees = h > 0 ? std::clamp<int64_t>(static_cast<int64_t>(std::min(h / side, 1e6)), 1, 1 << 20) : 1;
        while (colonnes * rangees > 4 * static_cast<int64_t>(count)) {
            colonnes = std::max<int64_t>(1, colonnes / 2);
            rangees = std::max<int64_t>(1, rangees / 2);
        }
        X0 = x0;
        Y0 = y0;
        pasX = w > 0 ? w / static_cast<double>(colonnes) : 1;
        pasY = h > 0 ? h / static_cast<double>(rangees) : 1;
    }
    int64_t Colonne(double x) const { return Indice((x - X0) / pasX, colonnes); }
    int64_t Rangee(double y) const { return Indice((y - Y0) / pasY, rangees); }
    size_t Cellule(int64_t c, int64_t r) const { return static_cast<size_t>(r * colonnes + c); }
    size_t Nombre() const { return static_cast<size_t>(colonnes * rangees); }

    int64_t colonnes = 1, rangees = 1;
    double X0 = 0, Y0 = 0, pasX = 1, pasY = 1;

private:
    static int64_t Indice(double v, int64_t count)
    {
        if (count == 1 || !(v >= 0))
            return 0;
        return v >= static_cast<double>(count - 1) ? count - 1 : static_cast<int64_t>(v);
    }
};

// The selected lines whose boxes, widened by twice the tolerance, meet that of a given one: with
// "Cut" a crossing counts only when it lies on both lines, so within both boxes widened by the
// tolerance, and the other pairs give nothing. A grid of cells over the boxes holds the lines;
// a line covering many cells, and one whose box is not made of numbers, is listed apart and
// met by every query.
class Voisines {
public:
    // The lines by selection position from 1, nullptr for an object that is no line; two lines
    // meet within `tolerance`.
    Voisines(const std::vector<const Objet_Line*>& lines, double tolerance)
        : mBoites(lines.size())
    {
        const double marge = 2 * tolerance;
        double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
        double x1 = -x0, y1 = -x0;
        size_t finies = 0;
        for (size_t k = 1; k < lines.size(); ++k) {
            if (!lines[k])
                continue;
            const Objet_Line& l = *lines[k];
            Boite& b = mBoites[k];
            b.ligne = true;
            b.minX = std::min(l.LPointsX(0), l.LPointsX(1)) - marge;
            b.maxX = std::max(l.LPointsX(0), l.LPointsX(1)) + marge;
            b.minY = std::min(l.LPointsY(0), l.LPointsY(1)) - marge;
            b.maxY = std::max(l.LPointsY(0), l.LPointsY(1)) + marge;
            b.finie = std::isfinite(l.LPointsX(0)) && std::isfinite(l.LPointsX(1)) && std::isfinite(l.LPointsY(0))
                && std::isfinite(l.LPointsY(1)) && std::isfinite(b.minX) && std::isfinite(b.maxX)
                && std::isfinite(b.minY) && std::isfinite(b.maxY);
            if (!b.finie)
                continue;
            ++finies;
            x0 = std::min(x0, b.minX);
            y0 = std::min(y0, b.minY);
            x1 = std::max(x1, b.maxX);
            y1 = std::max(y1, b.maxY);
        }
        mCellules = Cellules(x0, y0, x1, y1, finies);
        // Each line in the cells its box covers, as a list per cell in order of position.
        const Cellules& g = mCellules;
        std::vector<uint32_t> compte(g.Nombre() + 1, 0);
        const auto pourChaqueCellule = [&](const Boite& b, auto&& f) {
            const int64_t c0 = g.Colonne(b.minX), c1 = g.Colonne(b.maxX);
            const int64_t r0 = g.Rangee(b.minY), r1 = g.Rangee(b.maxY);
            for (int64_t r = r0; r <= r1; ++r)
                for (int64_t c = c0; c <= c1; ++c)
                    f(g.Cellule(c, r));
        };
        for (size_t k = 1; k < mBoites.size(); ++k) {
            Boite& b = mBoites[k];
            if (!b.ligne)
                continue;
            if (!b.finie || (g.Colonne(b.maxX) - g.Colonne(b.minX) + 1) * (g.Rangee(b.maxY) - g.Rangee(b.minY) + 1) > 16) {
                b.apart = true;
                mApart.push_back(static_cast<int64_t>(k));
                continue;
            }
            pourChaqueCellule(b, [&](size_t cell) { ++compte[cell + 1]; });
        }
        for (size_t cell = 1; cell < compte.size(); ++cell)
            compte[cell] += compte[cell - 1];
        mDebuts = compte;
        mEntrees.resize(compte.back());
        for (size_t k = 1; k < mBoites.size(); ++k) {
            const Boite& b = mBoites[k];
            if (b.ligne && !b.apart)
                pourChaqueCellule(b, [&](size_t cell) { mEntrees[compte[cell]++] = static_cast<int64_t>(k); });
        }
        mVue.assign(mBoites.size(), 0);
    }

    // The positions below i whose lines' boxes meet that of the line at i, from the highest down.
    void Sous(int64_t i, std::vector<int64_t>& out)
    {
        out.clear();
        const Boite& a = mBoites[static_cast<size_t>(i)];
        const auto prend = [&](int64_t n) {
            if (n >= i || mVue[static_cast<size_t>(n)] == i)
                return;
            mVue[static_cast<size_t>(n)] = i;
            const Boite& b = mBoites[static_cast<size_t>(n)];
            if (!a.finie || !b.finie
                || (a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY))
                out.push_back(n);
        };
        if (a.apart) {
            for (int64_t n = i - 1; n >= 1; --n) {
                if (mBoites[static_cast<size_t>(n)].ligne)
                    prend(n);
            }
            return;
        }
        const Cellules& g = mCellules;
        for (int64_t r = g.Rangee(a.minY); r <= g.Rangee(a.maxY); ++r) {
            for (int64_t c = g.Colonne(a.minX); c <= g.Colonne(a.maxX); ++c) {
                const size_t cell = g.Cellule(c, r);
                for (uint32_t e = mDebuts[cell]; e < mDebuts[cell + 1]; ++e)
                    prend(mEntrees[e]);
            }
        }
        for (int64_t n : mApart)
            prend(n);
        std::sort(out.begin(), out.end(), std::greater<>());
    }

private:
    struct Boite {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool ligne = false;
        bool finie = false;
        bool apart = false;
    };
    std::vector<Boite> mBoites;
    std::vector<int64_t> mApart;
    std::vector<uint32_t> mDebuts;
    std::vector<int64_t> mEntrees;
    std::vector<int64_t> mVue; // the last query that met each position
    Cellules mCellules;
};

// The cut points of one line taken in turn: each time the nearest of those left to a given point,
// the first found on a tie, as a scan of them all in the order found takes it. Past a few dozen
// points, all of them numbers, a grid over them spares the scan: only the cells near the point
// are looked at, ring after ring, until no farther cell can hold a point as near.
class Plus_Proche {
public:
    explicit Plus_Proche(std::vector<QPointF> points)
        : mPoints(std::move(points))
        , mPris(mPoints.size(), 0)
        , mRestants(mPoints.size())
    {
        if (mPoints.size() <= 16)
            return;
        double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
        for (const QPointF& q : mPoints) {
            if (!std::isfinite(q.x()) || !std::isfinite(q.y()))
                return;
            x0 = std::min(x0, q.x());
            y0 = std::min(y0, q.y());
            x1 = std::max(x1, q.x());
            y1 = std::max(y1, q.y());
        }
        mCellules = Cellules(x0, y0, x1, y1, mPoints.size());
        const Cellules& g = mCellules;
        // A single column or row bounds nothing across: only the other way counts.
        mBorne = std::min(g.colonnes > 1 ? g.pasX : std::numeric_limits<double>::infinity(),
            g.rangees > 1 ? g.pasY : std::numeric_limits<double>::infinity());
        if (g.Nombre() == 1)
            return;
        std::vector<uint32_t> debut(g.Nombre() + 1, 0);
        for (const QPointF& q : mPoints)
            ++debut[g.Cellule(g.Colonne(q.x()), g.Rangee(q.y())) + 1];
        for (size_t c = 1; c < debut.size(); ++c)
            debut[c] += debut[c - 1];
        mDebuts = debut;
        mDansCellule.resize(mPoints.size());
        for (size_t r = 0; r < mPoints.size(); ++r)
            mDansCellule[debut[g.Cellule(g.Colonne(mPoints[r].x()), g.Rangee(mPoints[r].y()))]++] = static_cast<uint32_t>(r);
        mGrille = true;
    }

    QPointF Point(int64_t r) const { return mPoints[static_cast<size_t>(r)]; }
    // The index of the point taken next from `from`, which is taken; -1 when none is left.
    int64_t Prend(QPointF from)
    {
        if (mRestants == 0)
            return -1;
        const int64_t r = mGrille && std::isfinite(from.x()) && std::isfinite(from.y()) ? Cherche(from) : Parcourt(from);
        if (r >= 0) {
            mPris[static_cast<size_t>(r)] = 1;
            --mRestants;
        }
        return r;
    }

private:
    int64_t Parcourt(QPointF from) const
    {
        double best = std::numeric_limits<double>::infinity();
        int64_t nearest = -1;
        for (size_t r = 0; r < mPoints.size(); ++r) {
            if (mPris[r])
                continue;
            if (const double d = Cutting::Squared(mPoints[r], from); d < best || nearest < 0) {
                best = d;
                nearest = static_cast<int64_t>(r);
            }
        }
        return nearest;
    }

    int64_t Cherche(QPointF from) const
    {
        const Cellules& g = mCellules;
        const int64_t c0 = g.Colonne(from.x()), r0 = g.Rangee(from.y());
        double best = std::numeric_limits<double>::infinity();
        int64_t nearest = -1;
        const auto regarde = [&](int64_t c, int64_t r) {
            if (c < 0 || r < 0 || c >= g.colonnes || r >= g.rangees)
                return;
            const size_t cell = g.Cellule(c, r);
            for (uint32_t e = mDebuts[cell]; e < mDebuts[cell + 1]; ++e) {
                const uint32_t k = mDansCellule[e];
                if (mPris[k])
                    continue;
                const double d = Cutting::Squared(mPoints[k], from);
                if (nearest < 0 || d < best || (d == best && k < nearest)) {
                    best = d;
                    nearest = k;
                }
            }
        };
        const int64_t rings = std::max(g.colonnes, g.rangees);
        for (int64_t ring = 0; ring <= rings; ++ring) {
            // A point of this ring or beyond lies at least (ring - 1) cells away.
            if (ring >= 2 && nearest >= 0) {
                const double bound = static_cast<double>(ring - 1) * mBorne;
                if (bound * bound > best * (1 + 1e-9))
                    break;
            }
            if (ring == 0) {
                regarde(c0, r0);
                continue;
            }
            // The ring's cells within the grid only: its rows above and below, then its columns.
            const int64_t cFrom = std::max<int64_t>(c0 - ring, 0), cTo = std::min(c0 + ring, g.colonnes - 1);
            const int64_t rFrom = std::max<int64_t>(r0 - ring + 1, 0), rTo = std::min(r0 + ring - 1, g.rangees - 1);
            for (const int64_t r : { r0 - ring, r0 + ring }) {
                if (r >= 0 && r < g.rangees) {
                    for (int64_t c = cFrom; c <= cTo; ++c)
                        regarde(c, r);
                }
            }
            for (const int64_t c : { c0 - ring, c0 + ring }) {
                if (c >= 0 && c < g.colonnes) {
                    for (int64_t r = rFrom; r <= rTo; ++r)
                        regarde(c, r);
                }
            }
        }
        return nearest;
    }

    std::vector<QPointF> mPoints;
    std::vector<char> mPris;
    size_t mRestants;
    bool mGrille = false;
    Cellules mCellules;
    double mBorne = 1;
    std::vector<uint32_t> mDebuts;
    std::vector<uint32_t> mDansCellule;
};

} // namespace CutLines_Nearby
