// The preview of a drag of many selected objects. The arrow tool's drag moves every selected
// object by the same step at each move of the pointer, and the surface shows them over the
// cached picture of the others; so does a held arrow key, at each of its nudges. Drawing
// thousands of them again at each move is what costs: so the selection is drawn into a picture
// of its own (DragPicture), as the surface shows it, and each later paint copies that picture by
// the whole pixels the objects moved. The picture spans the surface and half of it again on each
// side, but only what the surface has shown of it is drawn: the surface when it is begun, which
// costs what drawing the objects there costs, then the strips that each move brings into view,
// with the objects near them; no part of it is drawn twice.
//
// The copy is taken only while every selected object moved by the same step since the picture was
// drawn, in the same view, selection and state of the drawing; else the objects are drawn as
// before, and the picture is drawn anew once the view holds still for two paints (not at each
// step of a scroll or a zoom). At a step of whole pixels the surface shows what drawing the objects
// shows: along its edges, as far as a selected object's drawing reaches out of its box, the
// objects are drawn as always instead of copied, since there the selection's drawing shows only
// the objects whose box meets the view. A step of a fraction of a pixel (the pointer snapped to a
// point) shows the picture at the nearest whole pixel, edges included, as a scroll shows the
// cached picture within a pixel of its place; the drop draws the objects where they are, as does
// the end of a run of nudges (TimerKeypressed_Action).

#include "drawing/WDessin.h"

#include "common/Module1_DessinAffiche.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/canvas/DragPicture.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Timer.h"
#include "platform/base/VectorState.h"
#include "platform/graphics/Graphics.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

int64_t whole(double offset)
{
    return static_cast<int64_t>(std::trunc(offset));
}

// The most device pixels the picture takes: 64 MB.
constexpr int64_t Most_Pixels = 16 * 1024 * 1024;

// Within a thousandth of a pixel: the objects' coordinates gather rounding as they move.
constexpr double Tolerance = 1e-3;

// The handle sizes of the selection's drawing, as the selection pass sets them.
void takeHandleSizes(const WDessin& w)
{
    Module1::Taille_Poignee = w.w_Data_Prefs->dim_handles;
    Module1::Demi_Poignee = w.w_Data_Prefs->dim_handles / 2;
    if (w.Coef_Zoom < 0.8999) {
        Module1::Taille_Poignee -= 2;
        Module1::Demi_Poignee -= 1;
    }
}

// How far, in device pixels, an object's drawing may stand out of its box: its stroke mitred up to
// the limit (or half of it across a square cap's corner) with the anti-aliased fringe, its
// handles, a line's arrow heads. Negative for a kind whose drawing is not bounded so.
double reachOf(Objet_Dessin& o, double zoom, double ratio, bool zoomWidths, bool mitred, bool handles)
{
    const double fringe = 2;
    double reach = fringe;
    const double pen = std::max(1.0, o.Ep_Trait * (zoomWidths ? zoom : 1.0));
    const double join = mitred ? vk::Graphics::MiterLimit / 2 : std::sqrt(0.5);
    switch (o.Return_type()) {
    case Code_Objet::String: // the glyphs lie in the box
        break;
    case Code_Objet::Line:
    case Code_Objet::Rect:
    case Code_Objet::Oval:
    case Code_Objet::RRect:
    case Code_Objet::Picture:
    case Code_Objet::Polygon:
    case Code_Objet::Arc:
    case Code_Objet::Spline:
    case Code_Objet::Texture:
    case Code_Objet::Bezier:
        reach += pen * join * ratio;
        break;
    default:
        return -1;
    }
    if (handles)
        reach += static_cast<double>(Module1::Taille_Poignee + 4) * ratio;
    if (auto* line = dynamic_cast<Objet_Line*>(&o)) {
        for (const TArrow* head : { line->FlecheD.get(), line->FlecheF.get() }) {
            if (head == nullptr || head->Type <= 0)
                continue;
            const double copies = static_cast<double>(std::clamp<int64_t>(head->Nombre, 1, 1000));
            const double length
                = std::abs(head->Longueur1) + std::abs(head->Longueur2) + std::abs(head->Delta) * copies;
            reach += (length * zoom + pen * join) * ratio;
        }
    }
    return reach;
}

// The box of an object on the surface, device pixels.
QRectF pixelBox(const Objet_Dessin& o, const WDessin& w, QPointF remainder, double ratio)
{
    const double zoom = w.Coef_Zoom;
    const double dx = static_cast<double>(whole(w.deltax));
    const double dy = static_cast<double>(whole(w.deltay));
    return QRectF(QPointF(((o.Min_x + dx) * zoom + remainder.x()) * ratio,
                      ((o.Min_y + dy) * zoom + remainder.y()) * ratio),
        QPointF(((o.Max_x + dx) * zoom + remainder.x()) * ratio,
            ((o.Max_y + dy) * zoom + remainder.y()) * ratio));
}

// The surface of the scene, device pixels.
QRect surfaceOf(const DragPicture::Scene& scene)
{
    return QRect(0, 0, static_cast<int>(std::lround(scene.width * scene.pixelRatio)),
        static_cast<int>(std::lround(scene.height * scene.pixelRatio)));
}

// Whether the box meets the rectangle, edges included: a box may have no width or height.
bool meets(const QRectF& box, const QRectF& r)
{
    return box.left() <= r.right() && r.left() <= box.right() && box.top() <= r.bottom()
        && r.top() <= box.bottom();
}

// The parts of `wanted` outside `painted`, which lies within it: bands above and below across its
// width, and beside `painted` between them.
std::vector<QRect> piecesBeyond(const QRect& wanted, const QRect& painted)
{
    if (painted.isEmpty())
        return { wanted };
    std::vector<QRect> pieces;
    const auto add = [&](int left, int top, int right, int bottom) {
        if (right > left && bottom > top)
            pieces.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
    };
    const int l = wanted.left(), t = wanted.top(), r = wanted.right() + 1, b = wanted.bottom() + 1;
    const int pl = painted.left(), pt = painted.top(), pr = painted.right() + 1, pb = painted.bottom() + 1;
    add(l, t, r, pt);
    add(l, pb, r, b);
    add(l, pt, pl, pb);
    add(pr, pt, r, pb);
    return pieces;
}

// Draws a part of the selection's picture (device pixels of the picture's frame) with every
// selected object whose drawing may reach into it. The objects have moved by `moved` device pixels
// since the picture was begun: they are drawn moved back by as much.
DragPicture::Piece drawnPiece(
    WDessin& w, DragPicture& d, const vk::Graphics& g, QPointF remainder, QPointF moved, const QRect& part)
{
    const double ratio = d.scene.pixelRatio;
    if (d.canvas.isNull()) {
        d.canvas = QImage(d.held.size(), QImage::Format_ARGB32_Premultiplied);
        d.canvas.setDevicePixelRatio(ratio);
        d.canvas.fill(Qt::transparent);
    }
    const QRect onCanvas = part.translated(-d.held.topLeft());
    const Module1::Dessin_En_Cours drawn(w);
    vk::Graphics target(&d.canvas);
    target.SetAntiAliased(g.AntiAliased());
    target.SetLineCap(g.LineCap());
    target.SetLineJoin(g.LineJoin());
    target.ClipToRect(
        onCanvas.x() / ratio, onCanvas.y() / ratio, onCanvas.width() / ratio, onCanvas.height() / ratio);
    target.Translate(
        remainder.x() - (d.held.x() + moved.x()) / ratio, remainder.y() - (d.held.y() + moved.y()) / ratio);
    // The part of the drawing under it, widened by how far a drawing reaches, and a pixel.
    const double wide = static_cast<double>(d.reach + 1);
    const auto units = [&](double pixels, double rest, double offset) {
        return (pixels / ratio - rest) / w.Coef_Zoom - static_cast<double>(whole(offset));
    };
    const QRectF now = QRectF(part).translated(moved);
    const double left = units(now.left() - wide, remainder.x(), w.deltax);
    const double top = units(now.top() - wide, remainder.y(), w.deltay);
    const double right = units(now.right() + wide, remainder.x(), w.deltax);
    const double bottom = units(now.bottom() + wide, remainder.y(), w.deltay);
    for (int64_t k = 1; k <= w.NbSelected; ++k) {
        Objet_Dessin& o = *w.Liste_Objet(w.Liste_Selected(k));
        if (!o.ObjetADessiner(left, top, right, bottom))
            continue;
        vk::ReleaseWideVectorState();
        o.Dessine(target, whole(w.deltax), whole(w.deltay), w.Coef_Zoom, w.w_Data_Prefs->fl_zoom_lineWidth);
    }
    target.Close();
    return { d.canvas.copy(onCanvas), part.topLeft() };
}

// Brings the picture over what the surface shows with the objects moved by `moved` and the
// picture by `shift`: the first piece when the picture was just begun, else the strips beyond
// what it holds.
void completePicture(
    WDessin& w, DragPicture& d, const vk::Graphics& g, QPointF remainder, QPointF moved, QPoint shift)
{
    const QRect wanted = surfaceOf(d.scene).translated(-shift).intersected(d.held);
    if (wanted.isEmpty() || d.painted.contains(wanted))
        return;
    if (d.painted.isEmpty()) {
        DragPicture::Piece first = drawnPiece(w, d, g, remainder, moved, wanted);
        d.image = std::move(first.image);
        d.origin = first.origin;
        d.painted = wanted;
        return;
    }
    const QRect grown = d.painted.united(wanted);
    for (const QRect& part : piecesBeyond(grown, d.painted))
        d.strips.push_back(drawnPiece(w, d, g, remainder, moved, part));
    d.painted = grown;
}

} // namespace

DragPicture::Scene WDessin::scenePourApercu(vk::Graphics& g) const
{
    DragPicture::Scene s;
    s.zoom = Coef_Zoom;
    s.deltax = deltax;
    s.deltay = deltay;
    s.pixelRatio = g.ScaleFactor();
    s.width = static_cast<int>(g.Width());
    s.height = static_cast<int>(g.Height());
    s.selected = NbSelected;
    s.lastSelected = Liste_Selected(NbSelected);
    s.objects = Dim_Liste;
    s.undoIndex = Array_UndoData.LastIndex();
    s.dragged = Objet_Drag;
    s.handleSize = w_Data_Prefs->dim_handles;
    s.cap = static_cast<int>(g.LineCap());
    s.join = static_cast<int>(g.LineJoin());
    s.dark = Module1::Fl_DarkMode;
    s.antiAliased = g.AntiAliased();
    s.handles = Module1::Dessin_Courant ? Poignees_Visibles() : true;
    s.zoomWidths = w_Data_Prefs->fl_zoom_lineWidth;
    return s;
}

bool WDessin::Dessine_Selection_Deplacee(vk::Graphics& g)
{
    try {
        const bool dragging = Fl_ObjetModif && !Fl_Create && MMouseDown >= 1 && Objet_Drag >= 1
            && Module1::Outil_Courant() == Module1::Outil_Fleche;
        // A run of nudges by the arrow keys, until the key timer ends it.
        const bool nudging = code_KeyDown != 0 && !Fl_Create && MMouseDown == 0 && TimerKeypressed
            && TimerKeypressed->RunMode() != vk::Timer::Off;
        const bool moving = (dragging || nudging) && NumStringEdit == 0 && !Liste_Objet(0)->isModif
            && NbSelected >= Min_Selection_Image && NbSelected <= Liste_Selected.LastIndex();
        if (!moving || !g.qPainter().transform().isIdentity()) {
            WP_Drag.reset();
            return false;
        }
        if (!WP_Drag)
            WP_Drag = std::make_shared<DragPicture>();
        DragPicture& d = *WP_Drag;
        const DragPicture::Scene scene = scenePourApercu(g);
        const double scale = Coef_Zoom * scene.pixelRatio;

        // The picture is drawn anew only once the scene held since the paint before: not at
        // each step of a scroll or a zoom under way.
        const bool steady = d.lastKnown && d.lastScene == scene;
        d.lastKnown = true;
        d.lastScene = scene;

        std::optional<QPointF> moved = d.drawn && d.scene == scene ? Decalage_Apercu(d, scale) : std::nullopt;
        if (!moved) {
            d.drawn = false;
            if (!steady || !Dessine_Image_Selection(d, g, scene))
                return false;
            moved = QPointF(0, 0);
        }
        // The picture moves by whole pixels; a step of a fraction of one (a snapped point) shows the
        // selection within half a pixel of its place, the edges alike, until the drop draws it.
        const QPoint shift(
            static_cast<int>(std::lround(moved->x())), static_cast<int>(std::lround(moved->y())));
        const bool wholeStep
            = std::abs(moved->x() - shift.x()) <= Tolerance && std::abs(moved->y() - shift.y()) <= Tolerance;

        takeHandleSizes(*this);
        const QPointF remainder = pictureRemainder();
        const double ratio = scene.pixelRatio;
        const QRect surface = surfaceOf(scene);
        completePicture(*this, d, g, remainder, *moved, shift);
        // At a whole step the edges are drawn as the objects draw them (below).
        const int reach = wholeStep ? d.reach : 0;
        {
            QPainter& p = g.qPainter();
            p.save();
            const QRect inner = surface.adjusted(reach, reach, -reach, -reach);
            p.setClipRect(
                QRectF(inner.x() / ratio, inner.y() / ratio, inner.width() / ratio, inner.height() / ratio));
            const auto show = [&](const QImage& image, QPoint origin) {
                if (!image.isNull())
                    p.drawImage(
                        QPointF((origin.x() + shift.x()) / ratio, (origin.y() + shift.y()) / ratio), image);
            };
            show(d.image, d.origin);
            for (const DragPicture::Piece& strip : d.strips)
                show(strip.image, strip.origin);
            p.restore();
        }

        // The edges: the objects drawn as the selection's drawing draws them, each edge by itself.
        const Module1::Dessin_En_Cours drawn(*this);
        const QRect edges[4] = { QRect(0, 0, surface.width(), reach),
            QRect(0, surface.height() - reach, surface.width(), reach),
            QRect(0, reach, reach, surface.height() - 2 * reach),
            QRect(surface.width() - reach, reach, reach, surface.height() - 2 * reach) };
        const auto r = Rect_Visible(g);
        for (const QRect& edge : edges) {
            if (edge.isEmpty())
                continue;
            const QRectF near = QRectF(edge).adjusted(-reach, -reach, reach, reach);
            g.SaveState();
            g.ClipToRect(edge.x() / ratio, edge.y() / ratio, edge.width() / ratio, edge.height() / ratio);
            if (!remainder.isNull())
                g.Translate(remainder.x(), remainder.y());
            for (int64_t k = 1; k <= NbSelected; ++k) {
                Objet_Dessin& o = *Liste_Objet(Liste_Selected(k));
                if (!o.ObjetADessiner(r[0], r[1], r[2], r[3])
                    || !meets(pixelBox(o, *this, remainder, ratio), near))
                    continue;
                vk::ReleaseWideVectorState();
                o.Dessine(g, whole(deltax), whole(deltay), Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
            }
            g.RestoreState();
        }
        // The frame's handles and the overlays drawn next take the pen, dash and opacity that the
        // last selected object in view left: that object is drawn once more, where nothing shows.
        for (int64_t k = NbSelected; k >= 1; --k) {
            Objet_Dessin& o = *Liste_Objet(Liste_Selected(k));
            if (!o.ObjetADessiner(r[0], r[1], r[2], r[3]))
                continue;
            QPainter& p = g.qPainter();
            p.save();
            p.setClipRect(QRect(0, 0, 0, 0));
            o.Dessine(g, whole(deltax), whole(deltay), Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
            g.qPainter().restore();
            break;
        }
        return true;
    }
    VK_CATCH("WDessin:Dessine_Selection_Deplacee", false)
}

// The device pixels by which every selected object moved since the picture was drawn, when they
// all moved alike and the picture, moved by the nearest whole pixels, still covers the surface.
std::optional<QPointF> WDessin::Decalage_Apercu(const DragPicture& d, double scale) const
{
    if (static_cast<int64_t>(d.boxes.size()) != NbSelected || Liste_Selected(1) < 1
        || Liste_Selected(1) > Dim_Liste)
        return std::nullopt;
    const Objet_Dessin& lead = *Liste_Objet(Liste_Selected(1));
    const double sx = (lead.Min_x - d.boxes[0][0]) * scale;
    const double sy = (lead.Min_y - d.boxes[0][1]) * scale;
    for (int64_t k = 1; k <= NbSelected; ++k) {
        const int64_t i = Liste_Selected(k);
        if (i < 1 || i > Dim_Liste)
            return std::nullopt;
        const Objet_Dessin& o = *Liste_Objet(i);
        const auto& b = d.boxes[static_cast<size_t>(k - 1)];
        if (o.isModif || std::abs((o.Min_x - b[0]) * scale - sx) > Tolerance
            || std::abs((o.Max_x - b[2]) * scale - sx) > Tolerance
            || std::abs((o.Min_y - b[1]) * scale - sy) > Tolerance
            || std::abs((o.Max_y - b[3]) * scale - sy) > Tolerance)
            return std::nullopt;
    }
    const QPoint shift(static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)));
    const QRect surface = surfaceOf(d.scene);
    if (!d.area.contains(surface.translated(-shift)))
        return std::nullopt;
    return QPointF(sx, sy);
}

// Begins the selection's picture, empty: the surface widened by half of it on each side, as far as
// the selection reaches. False when a selected object's drawing cannot be bounded, or reaches too
// far for the edges to take it.
bool WDessin::Dessine_Image_Selection(DragPicture& d, vk::Graphics& g, const DragPicture::Scene& scene)
{
    takeHandleSizes(*this);
    const double ratio = scene.pixelRatio;
    const QPointF remainder = pictureRemainder();
    const QRect surface = surfaceOf(scene);
    const bool mitred = g.LineJoin() == vk::Graphics::LineJoinTypes::Miter;
    double reach = 0;
    QRectF extent;
    d.boxes.clear();
    d.boxes.reserve(static_cast<size_t>(NbSelected));
    for (int64_t k = 1; k <= NbSelected; ++k) {
        const int64_t i = Liste_Selected(k);
        if (i < 1 || i > Dim_Liste)
            return false;
        Objet_Dessin& o = *Liste_Objet(i);
        if (o.isModif)
            return false;
        const double r = reachOf(o, Coef_Zoom, ratio, scene.zoomWidths, mitred, scene.handles);
        if (r < 0)
            return false;
        reach = std::max(reach, r);
        extent = extent.united(pixelBox(o, *this, remainder, ratio).adjusted(-r, -r, r, r));
        d.boxes.push_back({ o.Min_x, o.Min_y, o.Max_x, o.Max_y });
    }
    d.reach = static_cast<int>(std::ceil(reach)) + 1;
    if (4 * d.reach > std::min(surface.width(), surface.height()))
        return false;

    // Half the surface on each side, within a bound on the picture's memory.
    const auto pixels = [&](int64_t m) { return (surface.width() + 2 * m) * (surface.height() + 2 * m); };
    int64_t margin = std::max(surface.width(), surface.height()) / 2;
    while (margin > 0 && pixels(margin) > Most_Pixels)
        margin /= 2;
    if (pixels(margin) > Most_Pixels)
        return false;
    d.area = surface.adjusted(-static_cast<int>(margin), -static_cast<int>(margin), static_cast<int>(margin),
        static_cast<int>(margin));
    d.held = d.area.intersected(extent.toAlignedRect());
    d.painted = QRect();
    d.image = QImage();
    d.origin = QPoint();
    d.strips.clear();
    d.canvas = QImage();
    d.scene = scene;
    d.drawn = true;
    return true;
}
