// A path of straight segments cut down to what a solid stroke of it can show in an area.

#include "platform/graphics/StrokeTrim.h"

#include <algorithm>
#include <vector>

namespace vk {

namespace {

struct Area {
    double left, top, right, bottom;
    // Whether the box of the segment from a to b meets the area.
    bool meets(const QPointF& a, const QPointF& b) const
    {
        return !(std::max(a.x(), b.x()) < left || std::min(a.x(), b.x()) > right
            || std::max(a.y(), b.y()) < top || std::min(a.y(), b.y()) > bottom);
    }
};

// Whether the segments of the subpath from element `first` to `last` (a move-to and its
// line-tos) may show; the flags hold one entry a segment. Answers how many may.
int flagSegments(const QPainterPath& path, int first, int last, const Area& area, std::vector<char>& shows)
{
    shows.clear();
    int count = 0;
    for (int i = first + 1; i <= last; ++i) {
        const bool meets = area.meets(path.elementAt(i - 1), path.elementAt(i));
        shows.push_back(meets ? 1 : 0);
        count += meets ? 1 : 0;
    }
    return count;
}

// Adds the runs of kept segments of the subpath from element `first` to `last`, each as a
// subpath of its own. A segment is kept when it may show or a neighbour may; on a closed
// subpath the last segment and the first are neighbours, and the walk starts after a segment
// left out, so that no run wraps round the start.
void addKeptRuns(
    const QPainterPath& path, int first, int last, const std::vector<char>& shows, QPainterPath& part)
{
    const int n = static_cast<int>(shows.size());
    const bool closed = QPointF(path.elementAt(first)) == QPointF(path.elementAt(last));
    auto shown = [&](int s) {
        if (closed)
            return shows[static_cast<size_t>((s + n) % n)] != 0;
        return s >= 0 && s < n && shows[static_cast<size_t>(s)] != 0;
    };
    auto kept = [&](int s) { return shown(s) || shown(s - 1) || shown(s + 1); };
    int start = 0;
    if (closed) {
        while (start < n && kept(start))
            ++start;
        if (start == n) { // every segment kept: the subpath as it is
            part.moveTo(path.elementAt(first));
            for (int i = first + 1; i <= last; ++i)
                part.lineTo(path.elementAt(i));
            return;
        }
        ++start;
    }
    bool inRun = false;
    for (int k = 0; k < n - (closed ? 1 : 0); ++k) {
        const int s = (start + k) % n;
        if (!kept(s)) {
            inRun = false;
            continue;
        }
        // Segment s runs from element first + s to first + s + 1.
        if (!inRun)
            part.moveTo(path.elementAt(first + s));
        part.lineTo(path.elementAt(first + s + 1));
        inRun = true;
    }
}

} // namespace

StrokeTrim TrimStroke(const QPainterPath& path, const QRectF& area, QPainterPath& part)
{
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i)
        if (path.elementAt(i).isCurveTo() || path.elementAt(i).type == QPainterPath::CurveToDataElement)
            return StrokeTrim::Whole;
    const Area box { area.left(), area.top(), area.right(), area.bottom() };
    thread_local std::vector<char> shows;
    // First pass: does any segment fall out, does any show?
    bool anyOut = false;
    bool anyShown = false;
    for (int i = 1; i < count; ++i) {
        if (!path.elementAt(i).isLineTo())
            continue;
        if (box.meets(path.elementAt(i - 1), path.elementAt(i)))
            anyShown = true;
        else
            anyOut = true;
    }
    if (!anyOut)
        return StrokeTrim::Whole;
    // A lone move-to strokes nothing: with no segment shown, nothing shows.
    bool lonePoints = false;
    for (int i = 0; i < count; ++i)
        if (path.elementAt(i).isMoveTo() && (i + 1 == count || path.elementAt(i + 1).isMoveTo()))
            lonePoints = true;
    if (lonePoints)
        return StrokeTrim::Whole;
    if (!anyShown)
        return StrokeTrim::Nothing;
    part = QPainterPath();
    part.setFillRule(path.fillRule());
    for (int first = 0; first < count;) {
        int last = first;
        while (last + 1 < count && path.elementAt(last + 1).isLineTo())
            ++last;
        if (flagSegments(path, first, last, box, shows) > 0)
            addKeptRuns(path, first, last, shows, part);
        first = last + 1;
    }
    return StrokeTrim::Part;
}

} // namespace vk
