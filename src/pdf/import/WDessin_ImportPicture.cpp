// A vector picture into drawing objects: each top-level shape of the picture becomes one line,
// polygon, rectangle, rounded rectangle, oval, arc, text or picture object on the active layer,
// added to the selection, in the picture's order. Colours become the nearest palette colours,
// at full opacity; lines and polygons move by half their width, so that their outer edge stays
// where the picture had it. Nested groups and shapes of other kinds are not imported: each gives
// one beep. Nothing links the objects to the picture afterwards, and no undo state is taken.

#include "drawing/WDessin.h"

#include "common/Module1_Colors.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/VectorShapes.h"
#include "platform/ui/Ui.h"

namespace {

using Geometrie::Degres_Par_Radian;

} // namespace

void WDessin::ImportPicture(const std::shared_ptr<vk::Picture>& picture)
{
    try {
        if (!picture || !picture->Objects)
            return;
        const vk::Group2D& objects = *picture->Objects;
        const auto selectNew = [this](int64_t before) {
            if (Dim_Liste <= before)
                return false;
            NbSelected += 1;
            Liste_Selected.ResizeTo(NbSelected);
            Liste_Selected(NbSelected) = Dim_Liste;
            Liste_Objet(Dim_Liste)->isSelected = true;
            return true;
        };
        const QString none;

        for (int64_t i = 0; i < objects.Count(); ++i) {
            const vk::Object2D& item = *objects.Item(i);
            const int64_t L
                = Module1::Return_Color_Index(item.BorderWidth == 0 ? item.FillColor : item.BorderColor);
            const int64_t F = Module1::Return_Color_Index(item.FillColor);
            const bool filled = item.FillOpacity > 50;
            const double w = item.BorderWidth;
            const double h = w > 1 ? w / 2 : 0;
            const int64_t before = Dim_Liste;

            if (const auto* figure = dynamic_cast<const vk::FigureShape*>(&item)) {
                // A figure without segments has no point to start from.
                if (figure->Count() == 0) {
                    vk::ui().beep();
                    continue;
                }
                Add_Polygon(figure->CurveAt(0).X + h, figure->CurveAt(0).Y + h, w, L, none, F, none, filled,
                    false, false, false, 100, 100);
                if (!selectNew(before))
                    continue;
                for (int64_t k = 0; k < figure->Count(); ++k)
                    Add_PointToPolygon(figure->CurveAt(k).X2 + h, figure->CurveAt(k).Y2 + h);
                Liste_Objet(Dim_Liste)->Min_Max();
            } else if (const auto* curve = dynamic_cast<const vk::CurveShape*>(&item)) {
                if (w <= 0 || (curve->X == curve->X2 && curve->Y == curve->Y2))
                    continue;
                Add_Line(curve->X + h, curve->Y + h, curve->X2 + h, curve->Y2 + h, w, L, none, false, false,
                    false, 100);
                selectNew(before);
            } else if (const auto* text = dynamic_cast<const vk::TextShape*>(&item)) {
                if (text->Text.isEmpty())
                    continue;
                Add_String(text->Text, text->X, text->Y, text->FontSize, 1, text->Bold, text->Italic,
                    text->Underline, L, none, F, none, text->FontName, false, false, 0, 100, 100);
                selectNew(before);
            } else if (const auto* box = dynamic_cast<const vk::RectShape*>(&item)) {
                if (box->Width == 0 && box->Height == 0 && !dynamic_cast<const vk::PixmapShape*>(box))
                    continue;
                const double x1 = box->X - box->Width / 2;
                const double y1 = box->Y - box->Height / 2;
                const double x2 = box->X + box->Width / 2;
                const double y2 = box->Y + box->Height / 2;
                if (const auto* arc = dynamic_cast<const vk::ArcShape*>(box)) {
                    const double r = (arc->Width + arc->Height) / 4;
                    Add_Arc(arc->X, arc->Y, r, r, arc->StartAngle * Degres_Par_Radian, arc->ArcAngle * Degres_Par_Radian, w, L,
                        none, F, none, filled, false, false, false, 100, 100);
                } else if (dynamic_cast<const vk::OvalShape*>(box)) {
                    Add_Oval(x1, y1, x2, y2, w, L, none, F, none, filled, 100, 100);
                } else if (const auto* round = dynamic_cast<const vk::RoundRectShape*>(box)) {
                    Add_RRect(x1, y1, x2, y2, round->CornerWidth, round->CornerHeight, w, L, none, F, none,
                        filled, 100, 100);
                } else if (const auto* pixmap = dynamic_cast<const vk::PixmapShape*>(box)) {
                    const double sw = static_cast<double>(pixmap->SourceWidth) / 2;
                    const double sh = static_cast<double>(pixmap->SourceHeight) / 2;
                    Add_Pict(pixmap->Image, pixmap->X - sw, pixmap->Y - sh, pixmap->X + sw, pixmap->Y + sh,
                        QString());
                } else {
                    Add_Rect(x1, y1, x2, y2, w, L, none, F, none, filled, 100, 100);
                }
                selectNew(before);
            } else {
                vk::ui().beep();
            }
        }
    }
    VK_CATCH("WDessin:ImportPicture")
}
