#pragma once

// The floor of the repaint benchmarks: the shapes of a generated drawing (BenchDrawing.h) drawn
// with QPainter's own primitives, what the program's picture holds and no more: arcs with
// drawArc, ovals with drawEllipse, a polygon back at its first point with drawPolygon (joined
// there, as the program strokes it), the lozenge heads the generated segments carry as the
// filled polygons the program shows, and texts at the fractional pixel size the program sets.

#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vkbench {

// One object of a generated drawing straight through QPainter, with its pen, its fill and its
// hatch, at `zoomHere` pixels a unit with the drawing's point (0, 0) at `origin`. The pen is the
// one a drawing window strokes with by default: butt caps, round joins, the width following the
// zoom and at least one pixel, the dash lengths in drawing units.
inline void drawObjectPlainly(QPainter& p, Objet_Dessin& o, double zoomHere, QPointF origin)
{
    const auto at = [&](double x, double y) { return QPointF(x, y) * zoomHere + origin; };
    const QColor line = Module1::Tab_Couleurs(o.CLine).toQColor();
    const auto& xs = o.LPointsX;
    const auto& ys = o.LPointsY;
    if (o.Return_type() == Code_Objet::String) {
        static QFont font = [] {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setHintingPreference(QFont::PreferNoHinting);
            return f;
        }();
        // The size in pixels as a point size at the picture's resolution, fraction kept.
        const double pixels = static_cast<float>(o.Ep_Trait * zoomHere);
        const int dpi = p.device()->logicalDpiY();
        font.setPointSizeF(pixels * 72.0 / (dpi > 0 ? dpi : 72));
        p.setFont(font);
        p.setPen(line);
        p.drawText(
            at(xs(0), ys(0)) + QPointF(0, o.Ep_Trait * zoomHere), static_cast<const Objet_String&>(o).Texte);
        return;
    }
    const double width = std::max(1.0, o.Ep_Trait * zoomHere);
    QPen pen(line, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (o.SPointille && o.SPointille->valeurs.Count() > 0)
        pen.setDashPattern({ 6 * zoomHere / width, 3 * zoomHere / width });
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (o.Return_type()) {
    case Code_Objet::Line: {
        const QPointF start = at(xs(0), ys(0));
        const QPointF end = at(xs(1), ys(1));
        p.drawLine(start, end);
        // A lozenge head about its end, its diagonals along and across the segment, filled and
        // stroked with a solid pen of the segment's width in the segment's colour.
        const auto head = [&](const TArrow* arrow, QPointF tip, QPointF along) {
            if (arrow == nullptr || arrow->Type != 5 || along.isNull())
                return;
            along /= std::hypot(along.x(), along.y());
            const QPointF half = along * (arrow->Longueur1 * zoomHere / 2);
            const QPointF across = QPointF(-along.y(), along.x()) * (arrow->Longueur2 * zoomHere / 2);
            const QPointF corners[] = { tip - half, tip - across, tip + half, tip + across };
            p.setPen(QPen(line, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            p.setBrush(arrow->fl_rempli ? QBrush(line) : QBrush());
            p.drawPolygon(corners, 4);
        };
        const auto& segment = static_cast<const Objet_Line&>(o);
        head(segment.FlecheD.get(), start, end - start);
        head(segment.FlecheF.get(), end, start - end);
        break;
    }
    case Code_Objet::Arc: {
        const QRectF box(at(xs(0) - xs(1), ys(0) - ys(2)), QSizeF(2 * xs(1), 2 * ys(2)) * zoomHere);
        p.drawArc(box, static_cast<int>(-ys(1) * 16), static_cast<int>(-xs(2) * 16));
        break;
    }
    case Code_Objet::Rect: {
        const QRectF box(at(xs(0), ys(0)), at(xs(1), ys(1)));
        if (o.isRempli)
            p.fillRect(box, Module1::Tab_Couleurs(o.CFond).toQColor());
        if (o.Rares().mType_Hatch) { // 45-degree lines 4 units apart
            p.save();
            p.setClipRect(box, Qt::IntersectClip);
            p.setPen(QPen(line, std::max(1.0, 0.25 * zoomHere), Qt::SolidLine, Qt::FlatCap));
            const double gap = 4 * zoomHere * std::sqrt(2.0);
            for (double x = box.left() - box.height(); x < box.right(); x += gap)
                p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
            p.restore();
        }
        p.drawRect(box);
        break;
    }
    case Code_Objet::Oval: {
        if (o.isRempli)
            p.setBrush(Module1::Tab_Couleurs(o.CFond).toQColor());
        p.drawEllipse(QRectF(at(xs(0), ys(0)), at(xs(1), ys(1))));
        break;
    }
    default: {
        QPolygonF polygon;
        for (int64_t k = 0; k <= xs.LastIndex(); ++k)
            polygon << at(xs(k), ys(k));
        if (polygon.size() > 3 && polygon.isClosed()) {
            polygon.removeLast();
            if (o.isRempli)
                p.setBrush(Module1::Tab_Couleurs(o.CFond).toQColor());
            p.drawPolygon(polygon);
        } else
            p.drawPolyline(polygon);
        break;
    }
    }
}

// How many pixels of the picture hold something: what a benchmark checks that its drawing drew.
inline int64_t paintedPixels(const QImage& picture)
{
    int64_t count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        count += std::count_if(line, line + picture.width(), [](QRgb p) { return p != 0; });
    }
    return count;
}

// How many pixels are partly covered (neither clear nor opaque): the edges that anti-aliasing
// blends. A picture drawn without it has none but where a translucent colour lies.
inline int64_t blendedPixels(const QImage& picture)
{
    int64_t count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        count += std::count_if(line, line + picture.width(), [](QRgb p) {
            const int alpha = qAlpha(p);
            return alpha != 0 && alpha != 255;
        });
    }
    return count;
}

// Null when the program's picture and its floor's were drawn alike: both about as many pixels
// painted, and both anti-aliased (about as many blended edge pixels); else what differs.
inline const char* unlikeFloor(const QImage& program, const QImage& floor)
{
    const int64_t drawn = paintedPixels(program);
    const int64_t plain = paintedPixels(floor);
    if (plain == 0 || drawn < plain / 2)
        return "The program painted far fewer pixels than its floor";
    const int64_t blended = blendedPixels(program);
    const int64_t plainBlended = blendedPixels(floor);
    if (plainBlended == 0 || blended < plainBlended / 2)
        return "The program and its floor are not both anti-aliased";
    return nullptr;
}

} // namespace vkbench
