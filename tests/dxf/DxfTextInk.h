#pragma once

// Where a text object's glyphs are drawn: the box of its dark pixels, drawn on white at eight
// pixels a unit as the drawing window draws it, in the drawing's coordinates (y down). A text
// of capitals and digits without descenders inks from the tops of its first line's capitals to
// the base line of its last one, within an eighth of a unit.

#include "common/Module1_DessinAffiche.h"
#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
#include "platform/graphics/Graphics.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace vktest {

inline QRectF inkBox(WDessin& w, Objet_Dessin& text)
{
    constexpr double zoom = 8;
    constexpr double margin = 4;
    const double x0 = text.Min_x - margin, y0 = text.Min_y - margin;
    QImage image(static_cast<int>(std::ceil((text.Max_x - x0 + margin) * zoom)),
        static_cast<int>(std::ceil((text.Max_y - y0 + margin) * zoom)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        const Module1::Dessin_En_Cours drawn(w);
        QPainter painter(&image);
        painter.scale(zoom, zoom);
        painter.translate(-x0, -y0);
        vk::Graphics g(&painter);
        text.Dessine(g, 0, 0, 1.0, false);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 128) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (right < 0)
        return {};
    return QRectF(QPointF(left / zoom + x0, top / zoom + y0), QPointF(right / zoom + x0, bottom / zoom + y0));
}

} // namespace vktest
