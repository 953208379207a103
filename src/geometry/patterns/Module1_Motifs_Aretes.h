#pragma once

// The edges of a straight-edged outline filed once for a whole list of pattern segments, by their
// span across each family's direction, so that every segment and piece is tested for crossings
// only against the edges near it.

#include "platform/base/Array.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

namespace Module1 {

// An edge whose span across a segment's direction misses the segment's own span by more than this
// cannot cross it: the crossing routines place a crossing within 0.00001 of both lines.
constexpr double Marge_Croisement = 0.001;

// The edges 1 to n of the outline filed by their span across one direction into bands of equal
// width, so that a segment of that direction (a hatch line and its pieces) is tested only against
// the edges that reach its line: the sort is made once for all the segments of a family.
class Aretes_Par_Direction {
public:
    Aretes_Par_Direction(QPointF direction, const vk::Array<double>& X, const vk::Array<double>& Y)
        : mD(direction)
        , mN(-direction.y(), direction.x())
    {
        const int64_t ub = X.LastIndex();
        std::vector<std::pair<double, double>> spans;
        mBas = std::numeric_limits<double>::infinity();
        mHaut = -mBas;
        for (int64_t j = 1; j <= ub; ++j) {
            const double a = Travers(QPointF(X(j - 1), Y(j - 1)));
            const double b = Travers(QPointF(X(j), Y(j)));
            spans.emplace_back(std::min(a, b), std::max(a, b));
            mBas = std::min(mBas, spans.back().first);
            mHaut = std::max(mHaut, spans.back().second);
        }
        // About one edge per band; fewer bands while long edges would fill too many of them.
        int64_t bands = std::clamp<int64_t>(ub, 1, 1 << 16);
        const auto entries = [&](int64_t n) {
            double total = 0;
            for (const auto& sp : spans)
                total += static_cast<double>(Bande(sp.second, n) - Bande(sp.first, n) + 1);
            return total;
        };
        while (bands > 1 && entries(bands) > 16.0 * static_cast<double>(ub) + 4096)
            bands /= 2;
        mBandes.assign(static_cast<size_t>(bands), {});
        for (size_t k = 0; k < spans.size(); ++k)
            for (int64_t b = Bande(spans[k].first, bands); b <= Bande(spans[k].second, bands); ++b)
                mBandes[static_cast<size_t>(b)].push_back(static_cast<int32_t>(k + 1));
        mVu.assign(spans.size() + 1, 0);
    }

    QPointF Direction() const { return mD; }
    double Travers(QPointF p) const { return mN.x() * p.x() + mN.y() * p.y(); }

    // The edges, in their order, whose span across the direction meets lo .. hi.
    const std::vector<int64_t>& Candidats(double lo, double hi)
    {
        mCandidats.clear();
        ++mTour;
        const auto n = static_cast<int64_t>(mBandes.size());
        if (!(hi >= mBas && lo <= mHaut))
            return mCandidats;
        for (int64_t b = Bande(lo, n); b <= Bande(hi, n); ++b) {
            for (const int32_t j : mBandes[static_cast<size_t>(b)]) {
                if (mVu[static_cast<size_t>(j)] != mTour) {
                    mVu[static_cast<size_t>(j)] = mTour;
                    mCandidats.push_back(j);
                }
            }
        }
        std::sort(mCandidats.begin(), mCandidats.end());
        return mCandidats;
    }

private:
    // Monotone in v, so an edge whose span holds v is filed in v's band.
    int64_t Bande(double v, int64_t n) const
    {
        if (n <= 1 || !(mHaut > mBas))
            return 0;
        const double t = std::floor((v - mBas) / (mHaut - mBas) * static_cast<double>(n));
        return std::clamp<int64_t>(
            std::isnan(t) ? 0 : static_cast<int64_t>(std::clamp(t, -1.0, 1e18)), 0, n - 1);
    }

    QPointF mD;
    QPointF mN;
    double mBas = 0;
    double mHaut = 0;
    std::vector<std::vector<int32_t>> mBandes;
    std::vector<int64_t> mVu;
    int64_t mTour = 0;
    std::vector<int64_t> mCandidats;
};

// The filings of the outline's edges by direction, one per family of parallel segments met; a
// segment of no family filed yet and no room for another is tested against every edge.
class Index_Aretes {
public:
    Index_Aretes(const vk::Array<double>& X, const vk::Array<double>& Y)
        : mX(X)
        , mY(Y)
    {
    }

    // The filing for the segment's direction; null when none serves.
    Aretes_Par_Direction* Pour(QPointF p1, QPointF p2)
    {
        const double length = std::hypot(p2.x() - p1.x(), p2.y() - p1.y());
        if (!(length > 0) || !std::isfinite(length) || mX.LastIndex() < 8)
            return nullptr;
        const QPointF d((p2.x() - p1.x()) / length, (p2.y() - p1.y()) / length);
        for (Aretes_Par_Direction& f : mFilings) {
            const QPointF e = f.Direction();
            if (std::abs(e.x() * d.y() - e.y() * d.x()) < 1e-9)
                return &f;
        }
        if (mFilings.size() >= 4)
            return nullptr;
        return &mFilings.emplace_back(d, mX, mY);
    }

    // Calls f(j) for the edges j from 1 to n of the lists (not a closing edge) that may cross the
    // segment from p1 to p2, in their order: those its direction's filing gives, every edge when
    // no filing serves.
    template <class F> void Pour_Candidats(QPointF p1, QPointF p2, F&& f)
    {
        if (Aretes_Par_Direction* filing = Pour(p1, p2)) {
            const double t1 = filing->Travers(p1);
            const double t2 = filing->Travers(p2);
            for (const int64_t j :
                filing->Candidats(std::min(t1, t2) - Marge_Croisement, std::max(t1, t2) + Marge_Croisement))
                f(j);
        } else {
            for (int64_t j = 1; j <= mX.LastIndex(); ++j)
                f(j);
        }
    }

private:
    const vk::Array<double>& mX;
    const vk::Array<double>& mY;
    std::deque<Aretes_Par_Direction> mFilings;
};

} // namespace Module1
