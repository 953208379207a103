#pragma once

// What the passes that draw the scene into the cached picture share: the part of the drawing a
// target shows, the rules and the view of a walk over the layers, how far a stroke reaches out
// of its object's box, the drawing of one walked object, and the picture's view while a pass
// runs (see WDessin_Rendering.cpp for the coordinates). The whole rebuild, the strips of a
// scroll, the reserve's slices and the refine after a zoom all draw through these, so that any
// of them puts the same pixels where another would.

#include "common/Module1_Resources.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/VectorState.h"
#include "platform/graphics/Graphics.h"

#include <QPoint>
#include <QPointF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>

namespace scenepass {

// Whether the window's line widths follow the zoom (its preferences).
bool zoomsLineWidths(const WDessin& w);
// Marks the window as the one being drawn (for the objects that ask which) until the result goes.
std::shared_ptr<void> drawingUnderWay(WDessin& w);

// The visible part of the drawing for a target of that size at that zoom, in drawing units.
struct Culling {
    double left, top, right, bottom;
};

inline Culling cullingFor(const WDessin& w, double width, double height, double zoom)
{
    return { -w.deltax, -w.deltay, -w.deltax + width / zoom, -w.deltay + height / zoom };
}

// The whole offsets handed to the objects.
inline int64_t whole(double offset)
{
    return static_cast<int64_t>(std::trunc(offset));
}

// Which objects a layer walk leaves out, and whether it applies the layers' colour mode.
struct WalkRules {
    bool skipEdited = false; // the text being edited in place
    bool skipSelected = false;
    bool layerColour = false;
    bool paper = false; // the layers left off paper (Layer::Hors_Papier) too
};

// Where a pass puts the objects: the whole offsets they get, and the move that brings the
// drawing's origin onto the picture's origin.
struct ObjectView {
    int64_t dx = 0;
    int64_t dy = 0;
    QPointF move;
};

// How far, in picture pixels, the stroke of an object stands out of its box: a pen of that width
// (Ep_Trait) mitred up to the limit, or else half of it across the corner of a square cap; and
// a pixel more for the anti-aliased fringe. (For a text, whose box holds its glyphs, the fringe
// is what counts.)
class StrokeReach {
public:
    StrokeReach(double penScale, bool mitred)
        : mPenScale(penScale)
        , mFactor(mitred ? vk::Graphics::MiterLimit / 2 : std::sqrt(0.5))
    {
    }
    double operator()(double stroke) const { return std::max(1.0, stroke * mPenScale) * mFactor + 2; }

private:
    double mPenScale;
    double mFactor;
};

// Draws one object of a layer walk, unless the rules leave it out or it lies outside the area,
// or with a reach, unless its stroke cannot reach into the area. Every object whose stroke
// reaches into the picture then draws there, its box within the picture or not, so that any
// part of the picture holds the same pixels whichever area was drawn around it: a whole
// rebuild, or strips uncovered by a scroll.
inline void drawWalked(WDessin& w, vk::Graphics& g, const Culling& c, double zoom, const WalkRules& rules,
    const ObjectView& view, int64_t i, const Layer& layer, const StrokeReach* reach)
{
    if (rules.skipEdited && w.NumStringEdit != 0 && i == w.NumStringEdit)
        return;
    Objet_Dessin& objet = *w.Liste_Objet(i);
    if (rules.skipSelected && objet.isSelected)
        return;
    const double m = reach != nullptr ? (*reach)(objet.Ep_Trait) / zoom : 0.0;
    if (!objet.ObjetADessiner(c.left - m, c.top - m, c.right + m, c.bottom + m))
        return;
    const bool zoomWidths = zoomsLineWidths(w);
    // Qt's painting of the object before leaves the wide vector registers in use; this one's
    // own arithmetic (an arc's sines, the stroke's joins) would run several times slower.
    vk::ReleaseWideVectorState();
    if (rules.layerColour && layer.Fl_Color)
        objet.Dessine(g, view.dx, view.dy, zoom, zoomWidths, layer.Couleur, layer.hexCouleur, layer.Trans);
    else
        objet.Dessine(g, view.dx, view.dy, zoom, zoomWidths);
}

// Asks the processor for what a walk along the list reaches a few objects on, while the object
// at `i` draws: the objects of a large drawing lie beyond the caches, and each would otherwise be
// fetched from memory only once its turn came. Its fields first, then its points.
inline void prefetchAhead(const WDessin& w, int64_t i, int64_t last)
{
    constexpr int64_t ahead = 16;
    last = std::min(last, w.Liste_Objet.LastIndex());
    if (i + ahead <= last) {
        const char* object = reinterpret_cast<const char*>(w.Liste_Objet(i + ahead).get());
        for (int line = 0; line < 3; ++line)
            __builtin_prefetch(object + line * 64);
    }
    if (i + ahead / 2 <= last) {
        const Objet_Dessin& nearer = *w.Liste_Objet(i + ahead / 2);
        __builtin_prefetch(nearer.LPointsX.data());
        __builtin_prefetch(nearer.LPointsY.data());
    }
}

// Moves the graphics by the view's move for the objects, and back however they end.
class ViewMove {
public:
    ViewMove(vk::Graphics& g, QPointF move)
        : mG(g)
        , mMoved(!move.isNull())
    {
        if (mMoved) {
            g.SaveState();
            g.Translate(move.x(), move.y());
        }
    }
    ~ViewMove()
    {
        if (mMoved)
            mG.RestoreState();
    }
    ViewMove(const ViewMove&) = delete;
    ViewMove& operator=(const ViewMove&) = delete;

private:
    vk::Graphics& mG;
    bool mMoved;
};

// The whole picture pixel of the drawing's origin for whole offsets, `scale` pixels a unit. It
// stays within half the range of a pixel number, so that the moves worked out from it (the
// difference of two, a strip moved by one) stay in range too: the view of a zoom of 100,000 %
// that a zoom from the smallest leaves millions of units out is that far, and a place so far
// from the origin shows nothing of it either way.
inline QPoint originFor(int64_t dx, int64_t dy, double scale)
{
    static constexpr double furthest = INT_MAX / 2;
    const auto pixel
        = [](double v) { return static_cast<int>(std::trunc(std::clamp(v, -furthest, furthest))); };
    return QPoint(pixel(static_cast<double>(dx) * scale), pixel(static_cast<double>(dy) * scale));
}

// The objects' view in the picture at `scale` pixels a unit: they draw about the drawing's
// origin, and the whole move to the picture's origin comes after. An object then reaches the
// same coordinates, to the last bit, whatever the scroll, and a picture shifted by whole pixels
// holds what a rebuild draws, ties between two pixels resolved alike.
inline ObjectView objectView(const WDessin& w, double scale)
{
    const QPoint origin = originFor(whole(w.deltax), whole(w.deltay), scale);
    return { 0, 0, QPointF(origin) };
}

// Runs a pass into the picture with Coef_Zoom in picture pixels per drawing unit and the
// picture's origin in WP_Origin, and puts the window's zoom back however the pass ends. A pass
// into the reserve counts from `at`, the picture pixel at the reserve's pixel (0, 0).
class PictureView {
public:
    explicit PictureView(WDessin& w, QPoint at = {})
        : mWindow(w)
        , mSaved(w.Coef_Zoom)
    {
        const double scale = mSaved * static_cast<double>(w.hiDPI_scale);
        mObjects = objectView(w, scale);
        mObjects.move -= QPointF(at);
        // A fractional offset moves the grid and the page breaks by its fraction.
        const int64_t dx = whole(w.deltax);
        const int64_t dy = whole(w.deltay);
        const QPoint origin = originFor(dx, dy, scale);
        w.WP_Origin = QPointF(origin.x() - at.x() + (w.deltax - static_cast<double>(dx)) * scale,
            origin.y() - at.y() + (w.deltay - static_cast<double>(dy)) * scale);
        w.Coef_Zoom = scale;
    }
    ~PictureView()
    {
        mWindow.Coef_Zoom = mSaved;
        mWindow.WP_Origin.reset();
    }
    PictureView(const PictureView&) = delete;
    PictureView& operator=(const PictureView&) = delete;

    const ObjectView& objects() const { return mObjects; }

private:
    WDessin& mWindow;
    double mSaved;
    ObjectView mObjects;
};

// During a pass into the picture: the part of the drawing under a rectangle of its pixels, in
// drawing units.
inline Culling cullingUnder(const WDessin& w, double x, double y, double width, double height)
{
    const QPointF origin = *w.WP_Origin;
    const double scale = w.Coef_Zoom;
    return { (x - origin.x()) / scale, (y - origin.y()) / scale, (x + width - origin.x()) / scale,
        (y + height - origin.y()) / scale };
}

// The entry of the selection list at position NbSelected, or -2 when that position lies
// outside the list.
inline int64_t lastSelectedEntry(const WDessin& w)
{
    if (w.NbSelected < 0 || w.NbSelected > w.Liste_Selected.LastIndex())
        return -2;
    return w.Liste_Selected(w.NbSelected);
}

// The rules of the picture's walk: the text being edited and the selection left out, the
// layers' colour mode applied.
inline WalkRules pictureRules(const WDessin& w)
{
    WalkRules rules;
    rules.skipEdited = true;
    rules.skipSelected = w.NbSelected > 0;
    rules.layerColour = true;
    return rules;
}

// How far the strokes reach during a pass into the picture (Coef_Zoom in picture pixels), with
// the window's joins.
inline StrokeReach pictureReach(const WDessin& w)
{
    return StrokeReach(zoomsLineWidths(w) ? w.Coef_Zoom : 1.0,
        Module1::LineJoin_Type(Module1::Code_LineJoin(w.w_LineJoin)) == vk::Graphics::LineJoinTypes::Miter);
}

} // namespace scenepass
