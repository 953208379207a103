// Selection of joined lines: from one selected line, every line that continues it end to end,
// on the visible layers, joins the selection.

#include "drawing/WDessin.h"

#include "common/translation/Translation.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

namespace {

struct Bout {
    double x;
    double y;
};

// Exact equality: lines join only where their ends are the same point.
bool Meme_Point(const Objet_Dessin& o, int64_t k, const Bout& e)
{
    return o.LPointsX(k) == e.x && o.LPointsY(k) == e.y;
}

} // namespace

void WDessin::DoSelect_Joined_Lines()
{
    try {
        const QString line = QStringLiteral("O_Line");
        if (NbSelected != 1 || Return_Type_Objet(Liste_Selected(1)) != line) {
            vk::ui().msgBox(Translation::dc_only_with_a_line());
            return;
        }
        const Objet_Dessin& start = *Liste_Objet(Liste_Selected(1));
        Bout first { start.LPointsX(0), start.LPointsY(0) };
        Bout second { start.LPointsX(1), start.LPointsY(1) };

        // One scan from the first layer: takes the first unselected line touching the end and
        // moves the end to that line's other end.
        auto scan = [&](Bout& end) {
            const int64_t lastLayer = Tab_Layers.LastIndex();
            for (int64_t l = 0; l <= lastLayer; ++l) {
                const Layer& layer = *Tab_Layers(l);
                if (!layer.Fl_Visible)
                    continue;
                const int64_t stop = layer.first_object + layer.nombre_object;
                for (int64_t i = layer.first_object; i < stop; ++i) {
                    Objet_Dessin& o = *Liste_Objet(i);
                    if (o.isSelected || Return_Type_Objet(i) != line)
                        continue;
                    int64_t other = -1;
                    if (Meme_Point(o, 0, end))
                        other = 1;
                    else if (Meme_Point(o, 1, end))
                        other = 0;
                    if (other < 0)
                        continue;
                    Liste_Selected.Append(i);
                    o.isSelected = true;
                    NbSelected += 1;
                    end = { o.LPointsX(other), o.LPointsY(other) };
                    return true;
                }
            }
            return false;
        };

        while (scan(first)) { }
        if (!(first.x == second.x && first.y == second.y)) {
            while (scan(second)) { }
        }
        Num_Displayed = NbSelected;
        Selection::Compteur_Edition(Num_Displayed, NbSelected);
        UpdateWPictAndRedraw();
    }
    VK_CATCH("WDessin:DoSelect_Joined_Lines")
}
