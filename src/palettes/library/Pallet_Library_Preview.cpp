// The preview of the chosen symbol and its drag into the front drawing, from the preview or
// from the symbol's row.
//
// Each paint fits the library drawing to the preview (its visible layer only) and draws its
// picture afresh; the zoom frame that fit leaves in element 0 of its object list gives the drag
// outline its size: the frame at the front drawing's zoom, times symbol scale / active layer
// scale with "Put at the scale". The drag carries the symbol's layer index as text, under the
// program's own type, and where the outline's top-left corner lies from the pointer, so that
// the drop puts the symbol's frame corner under the outline's corner.

#include "palettes/library/Pallet_Library.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDrag>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

#include <cmath>

void Pallet_Library::Vue_Dessin_Paint(vk::Graphics& g)
{
    WDessin& w = *Library_WDessin;
    if (w.Canvas1 != nullptr)
        w.Canvas1->resize(Vue_Dessin->width(), Vue_Dessin->height());
    w.DoResized(false);
    w.DoZoomObjects();
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected();
    g.SetDrawingColor(vk::Color::RGB(255, 255, 255));
    g.FillRectangle(0, 0, Vue_Dessin->width(), Vue_Dessin->height());
    if (w.WPict)
        g.DrawPicture(*w.WPict, 0, 0, Vue_Dessin->width(), Vue_Dessin->height(), 0, 0, w.WPict->Width(),
            w.WPict->Height());
}

QRect Pallet_Library::Contour_Glisse(const WDessin& target) const
{
    const WDessin& w = *Library_WDessin;
    if (w.Liste_Objet.LastIndex() < 0 || ListBox2->currentRow() < 0)
        return {};
    const Objet_Dessin& frame = *w.Liste_Objet(0);
    const double fw = std::trunc(frame.LPointsX(1) - frame.LPointsX(0));
    const double fh = std::trunc(frame.LPointsY(1) - frame.LPointsY(0));
    // An empty symbol leaves a frame turned inside out: nothing to drag.
    if (!(fw > 0) || !(fh > 0))
        return {};
    double width = std::trunc(fw * target.Coef_Zoom);
    double height = std::trunc(fh * target.Coef_Zoom);
    if (CheckBox1->isChecked()) {
        const double symbol = Echelle_Symbole();
        const double layer = target.Actif_Layer >= 0 && target.Actif_Layer <= target.Tab_Layers.LastIndex()
            ? target.Tab_Layers(target.Actif_Layer)->Scale
            : 0.0;
        // A scale that is no positive number leaves the outline unscaled.
        if (symbol > 0 && layer > 0 && std::isfinite(symbol / layer)) {
            width = std::trunc(width * symbol / layer);
            height = std::trunc(height * symbol / layer);
        }
    }
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1 || width > 30000
        || height > 30000)
        return {};
    const QRect canvas = Vue_Dessin->geometry();
    const auto left = static_cast<int>(std::trunc(canvas.left() + canvas.width() / 2.0 - width / 2.0));
    const auto top = static_cast<int>(std::trunc(canvas.top() + canvas.height() / 2.0 - height / 2.0));
    return QRect(left, top, static_cast<int>(width), static_cast<int>(height));
}

bool Pallet_Library::Vue_Dessin_MouseDown()
{
    WDessin* target = Module1::Dessin_Courant.get();
    if (target == nullptr)
        return false;
    DragSymbol(Contour_Glisse(*target));
    return false;
}

void Pallet_Library::DragSymbolFromList()
{
    WDessin* target = Module1::Dessin_Courant.get();
    if (target == nullptr)
        return;
    // The same outline as from the preview, under the pointer on the row.
    QRect outline = Contour_Glisse(*target);
    outline.moveCenter(mapFromGlobal(QCursor::pos()));
    DragSymbol(outline);
}

void Pallet_Library::DragSymbol(const QRect& outline)
{
    if (outline.isEmpty())
        return;
    auto* data = new QMimeData();
    data->setData(WDessin::Mime_Symbole(), QByteArray::number(ListBox2->currentRow()));
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    const QPoint hotSpot = pointer - outline.topLeft();
    data->setData(WDessin::Mime_Symbole() + QStringLiteral("-corner"),
        QByteArray::number(-hotSpot.x()) + ' ' + QByteArray::number(-hotSpot.y()));
    QPixmap picture(outline.size());
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    drag->setHotSpot(hotSpot);
    drag->exec(Qt::CopyAction);
}
