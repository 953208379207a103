// PENDING: stand-in bodies of drawing-window members that the object record reader, the undo
// stacks and the object clipboard call and whose own subsystems are not built yet. Each does the
// least its callers need; the owning subsystem (named on each body) replaces it.

#include "drawing/WDessin_Pending_ForRecordsAndUndo.h"

#include "app/Data_Prefs.h"
#include "app/Translation.h"
#include "drawing/WDessin.h"
#include "model/Layer.h"
#include "model/Objet_Arc.h"
#include "model/Objet_Dessin_Clone.h"
#include "model/Objet_Oval.h"
#include "model/Objet_Picture.h"
#include "model/Objet_Polygon.h"
#include "model/Objet_RRect.h"
#include "model/Objet_Rect.h"
#include "model/Objet_Spline.h"
#include "model/Objet_String.h"
#include "palettes/Tools_Palette_Pending.h"

#include "platform/Picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>
#include <map>

namespace WDessin_Pending {

// PENDING (start-up glue, picture accessors): a small framed picture with the resource's name,
// until the application's picture resources are drawn.
std::shared_ptr<vk::Picture> Image_Integree(const QString& name)
{
    static std::map<QString, std::shared_ptr<vk::Picture>> made;
    auto& picture = made[name];
    if (!picture) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawRect(0, 0, 31, 31);
        painter.drawLine(0, 0, 31, 31);
        painter.drawLine(0, 31, 31, 0);
        painter.end();
        picture = std::make_shared<vk::Picture>(image);
        picture->SetTransparent(1);
    }
    return picture;
}

} // namespace WDessin_Pending

// PENDING (tools palette): the frame of the clipboard's objects.
void Tools_Palette::Calcul_RectBounds_Liste()
{
    double left = 1000000, top = 1000000, right = 0, bottom = 0;
    for (int64_t j = 1; j <= Dim_Copie; ++j) {
        Objet_Dessin& o = *Liste_Copie(j);
        o.Min_Max();
        left = std::min(left, o.Min_x);
        top = std::min(top, o.Min_y);
        right = std::max(right, o.Max_x);
        bottom = std::max(bottom, o.Max_y);
    }
    if (Liste_Copie.empty() || !Liste_Copie(0))
        return;
    Objet_Dessin& frame = *Liste_Copie(0);
    frame.LPointsX.ResizeTo(std::max<int64_t>(frame.LPointsX.LastIndex(), 1));
    frame.LPointsY.ResizeTo(std::max<int64_t>(frame.LPointsY.LastIndex(), 1));
    frame.LPointsX(0) = left;
    frame.LPointsY(0) = top;
    frame.LPointsX(1) = right;
    frame.LPointsY(1) = bottom;
}

// PENDING (transformations): a quarter turn of the selection about its frame's centre, then the
// fixed moves of a turned page.
void WDessin::DoRotatePaysagePortrait()
{
    Calcul_RectSelect(true);
    const Objet_Dessin& frame = *Liste_Objet(0);
    const double cx = (frame.LPointsX(0) + frame.LPointsX(1)) / 2;
    const double cy = (frame.LPointsY(0) + frame.LPointsY(1)) / 2;
    for (int64_t j = 1; j <= NbSelected; ++j) {
        Objet_Dessin& o = *Liste_Objet(Liste_Selected(j));
        o.Rotate(cx, cy, -M_PI / 2);
        if (dynamic_cast<Objet_String*>(&o) != nullptr)
            o.Deplace(-90.5, 104.5);
        else
            o.Deplace(-94, 110);
    }
}
