// The Bezier path's control entries: copy, first anchors, appended anchors, degenerate anchors
// and the sampling of the curve into the point list.

#include "model/pointlists/Objet_Bezier.h"

#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"

namespace {

// Floor of a / 3 for any sign of a.
int64_t Floor_Tiers(int64_t a)
{
    // Plain integer division rounds toward zero, which would put -1 in group 0. Here -1 gives -((1
    // + 2) / 3) = -1, while 4 gives 1.
    return a >= 0 ? a / 3 : -((-a + 2) / 3);
}

// Makes the control entry `index` the palette's current point, but only when Edition_Faite()
// holds; otherwise nothing is recorded.
void Note_Segment_Edit(int64_t index)
{
    if (Palette_Affichage::Edition_Faite())
        Palette_Affichage::Edition().SegmentEdit = index;
}

} // namespace

void Objet_Bezier::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        Objet_Polygon::Constructor(source);
        // A path given itself as source stops here, since the loop below would append its own
        // entries a second time.
        if (!source || source.get() == this)
            return;
        const auto* other = Source_Du_Genre<Objet_Bezier>(source);
        if (!other)
            return;
        // The entries are appended, so the copy matches the source index for index only if this
        // path had none before.
        const int64_t last = other->mPtsX.LastIndex();
        for (int64_t i = 0; i <= last; ++i) {
            mPtsX.Append(other->mPtsX(i));
            mPtsY.Append(other->mPtsY(i));
        }
    }
    VK_CATCH("Objet_Bezier:Constructor")
}

void Objet_Bezier::AddPoint()
{
    try {
        const int64_t k = mPtsX.LastIndex();
        // Read the whole triple first, so that a short list appends nothing.
        const double values[6]
            = { mPtsX(k - 2), mPtsY(k - 2), mPtsX(k - 1), mPtsY(k - 1), mPtsX(k), mPtsY(k) };
        for (int j = 0; j < 6; j += 2) {
            mPtsX.Append(values[j]);
            mPtsY.Append(values[j + 1]);
        }
        // The new anchor is the middle of the appended triple, one before the last entry: nine
        // entries become twelve and entry 10 is grabbed.
        const int64_t grabbed = mPtsX.LastIndex() - 1;
        SetHandle(grabbed, grabbed);
        isModif = true;
        Note_Segment_Edit(grabbed);
    }
    VK_CATCH("Objet_Bezier:AddPoint")
}

void Objet_Bezier::Affecte_mPtsXY(const vk::Array<QPointF>& points)
{
    try {
        // Index -1 empties both lists, so the appended points start again at entry 0.
        mPtsX.ResizeTo(-1);
        mPtsY.ResizeTo(-1);
        for (const QPointF& p : points) {
            mPtsX.Append(p.x());
            mPtsY.Append(p.y());
        }
    }
    VK_CATCH("Objet_Bezier:Affecte_mPtsXY")
}

void Objet_Bezier::CalculCubicBezier()
{
    CalculCubicBezier(0, mPtsX.LastIndex());
}

void Objet_Bezier::CalculCubicBezier(int64_t first, int64_t last)
{
    try {
        const int64_t n = mPtsX.LastIndex() + 1;
        // Three entries pass with zero segments, which leaves a single sample, the anchor itself.
        if (n > 1 && n % 3 == 0) {
            const int64_t segments = n / 3 - 1;
            // Nine entries make two segments and samples 0 to 60. After a resize, a partial range
            // fills only its own samples, so a changed entry count calls for sampling the whole
            // curve.
            if (LPointsX.LastIndex() != Pas_Bezier * segments) {
                LPointsX.ResizeTo(Pas_Bezier * segments);
                LPointsY.ResizeTo(Pas_Bezier * segments);
            }
            // Both bounds are brought to whole triples. With twelve entries, first = 5 and last =
            // 8 give i = 4 and end = 6, so only the segment from anchor entry 4 to 7 is computed,
            // samples 30 to 60.
            int64_t i = first < 1 ? 1 : 3 * Floor_Tiers(first - 1) + 1;
            const int64_t end = mPtsX.LastIndex() < last ? mPtsX.LastIndex() : 3 * Floor_Tiers(last - 1);
            // The samples at the anchors are the anchors themselves, never evaluated.
            LPointsX(Pas_Bezier * (i - 1) / 3) = mPtsX(i);
            LPointsY(Pas_Bezier * (i - 1) / 3) = mPtsY(i);
            for (; i <= end; i += 3) {
                // The last anchor, entry n - 2, starts no segment. With nine entries, i = 7 would
                // read entry 10, past the end.
                if (i + 3 > n - 2)
                    continue;
                const int64_t base = Pas_Bezier * ((i - 1) / 3);
                const double x0 = mPtsX(i), x1 = mPtsX(i + 1), x2 = mPtsX(i + 2), x3 = mPtsX(i + 3);
                const double y0 = mPtsY(i), y1 = mPtsY(i + 1), y2 = mPtsY(i + 2), y3 = mPtsY(i + 3);
                // Only the 29 inner samples are evaluated. The start was written by the previous
                // segment or before the loop, and the end is copied below.
                for (int64_t j = 1; j < Pas_Bezier; ++j) {
                    const double t = static_cast<double>(j) / Pas_Bezier;
                    const double u = 1.0 - t;
                    const double b0 = u * u * u, b1 = 3.0 * u * u * t, b2 = 3.0 * u * t * t, b3 = t * t * t;
                    LPointsX(base + j) = x0 * b0 + x1 * b1 + x2 * b2 + x3 * b3;
                    LPointsY(base + j) = y0 * b0 + y1 * b1 + y2 * b2 + y3 * b3;
                }
                LPointsX(base + Pas_Bezier) = x3;
                LPointsY(base + Pas_Bezier) = y3;
            }
        }
        // Done even when the entry count is invalid and no sample changed.
        Rares_Ecrits().baseX0 = -1.0;
    }
    VK_CATCH("Objet_Bezier:CalculCubicBezier")
}

void Objet_Bezier::CreateFirstPoints(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    try {
        const double x0 = X(0), y0 = Y(0), x1 = X(1), y1 = Y(1);
        const double d = Geometrie::Distance(x0, y0, x1, y1);
        // A chord of 400 gives handles of 100. One of 100 would give 25, so the minimum of 50
        // applies and both inner handles meet at the middle.
        const double L = d / 4.0 > Poignee_Min ? d / 4.0 : Poignee_Min;
        // Coincident points have no direction: the handles then lie along the X axis, so that no
        // coordinate becomes not-a-number.
        double wx = 1.0, wy = 0.0;
        if (d > 0.0) {
            wx = (x1 - x0) / d;
            wy = (y1 - y0) / d;
        }
        // Three triples of incoming handle, anchor and outgoing handle. The second and third
        // anchors both start at (x1, y1); the third separates from the second once it is dragged.
        const double entries[9][2] = {
            { x0, y0 },
            { x0, y0 },
            { x0 + L * wx, y0 + L * wy },
            { x1 - L * wx, y1 - L * wy },
            { x1, y1 },
            { x1 + Poignee_Min * wx, y1 + Poignee_Min * wy },
            { x1 - Poignee_Min * wx, y1 - Poignee_Min * wy },
            { x1, y1 },
            { x1, y1 },
        };
        for (const auto& p : entries) {
            mPtsX.Append(p[0]);
            mPtsY.Append(p[1]);
        }
        isModif = true;
        // Entry 7 is the third anchor only when the lists were empty before the call, because the
        // entries are appended, not replaced.
        SetHandle(7, 7);
        Note_Segment_Edit(mPtsX.LastIndex() - 1);
    }
    VK_CATCH("Objet_Bezier:CreateFirstPoints")
}

void Objet_Bezier::Test_Points_Bezier()
{
    try {
        bool removed = true;
        while (removed) {
            removed = false;
            // Starts at the second anchor and stops at the one before the last, so the end anchors
            // are never removed, even when they coincide with each other.
            for (int64_t a = 4; a <= mPtsX.LastIndex() - 4; a += 3) {
                const bool samePrevious = mPtsX(a) == mPtsX(a - 3) && mPtsY(a) == mPtsY(a - 3);
                const bool sameNext = mPtsX(a) == mPtsX(a + 3) && mPtsY(a) == mPtsY(a + 3);
                if (samePrevious || sameNext) {
                    // Removing from the highest index down keeps the lower indexes valid. Both
                    // lists lose the same three entries, so they stay paired and the count stays a
                    // multiple of 3.
                    for (int64_t k : { a + 1, a, a - 1 })
                        mPtsX.Remove(k);
                    for (int64_t k : { a + 1, a, a - 1 })
                        mPtsY.Remove(k);
                    // The removal shifts the later anchors and creates new neighbours, so the scan
                    // starts again from the first interior anchor until a pass removes nothing.
                    removed = true;
                    break;
                }
            }
        }
        // The extent is computed after the samples, which must first match the shortened entry
        // list.
        CalculCubicBezier();
        Min_Max();
    }
    VK_CATCH("Objet_Bezier:Test_Points_Bezier")
}

int64_t Objet_Bezier::Return_type()
{
    return Code_Objet::Bezier;
}

QString Objet_Bezier::Return_Name()
{
    return Translation::dc_Bezier();
}
