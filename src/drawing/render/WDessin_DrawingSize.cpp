// The drawing area: the Drawing size command and the fit of the area to the objects.
//
// A size given as n printer pages is n * PageW - 1 units wide, one unit less than n whole
// pages, so that the page grid shows exactly n pages. A size is kept only when it is at least
// one unit each way: a zero, negative or unreadable entry leaves the area as it was.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DDrawingSize.h"
#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <cmath>
#include <limits>

namespace {

// The area along one axis from its text: "*" and a page count, or a length in the drawing's
// unit. Gives the size in drawing units, and the page count the entry sets (-1 for a length,
// kept when one-page mode is on). NaN when the text gives no usable size.
struct AxisSize {
    double size = std::numeric_limits<double>::quiet_NaN();
    double pages = -1;
};

AxisSize readAxis(
    const QString& text, double page, double coefEch, double llUnite, double previousPages, bool onePage)
{
    AxisSize axis;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1Char('*'))) {
        axis.pages = vk::CDbl(trimmed.mid(1).trimmed());
        axis.size = std::trunc(axis.pages * page - 1);
    } else {
        axis.pages = onePage ? previousPages : -1;
        axis.size = std::trunc(vk::CDbl(trimmed) / coefEch / llUnite);
    }
    return axis;
}

bool usable(double size)
{
    return std::isfinite(size) && size >= 1 && size < 1e15;
}

} // namespace

void WDessin::DoEditDrawingSize()
{
    try {
        DDrawingSize& window = DDrawingSize::Instance();
        window.ShowModal();
        if (!window.isOk) {
            window.Close();
            return;
        }
        const bool onePage = fl_onePage;
        fl_onePage = window.CB_inOnePage.isChecked();
        if (window.RadioButton2.isChecked()) {
            window.Close();
            // The one-page choice holds whether or not an area is drawn: it is a step of its own.
            Enregistre_Si_Feuille_Changee();
            vk::ui().msgBox(Translation::dc_drawRectanglePrintArea());
            Module1::Selectionne_Outil(Module1::Outil_Rect);
            fl_drawingPrintArea = true;
            return;
        }
        // Fitting the drawing to its objects takes a while; the redraw too.
        const Module1::WaitCursor waiting(window.RadioButton1.isChecked());
        if (window.RadioButton1.isChecked()) {
            const double margin = std::trunc(vk::Val(window.EditField3.text()));
            CalculDimDessin(static_cast<int64_t>(std::clamp(margin, 0.0, 1e9)));
        } else {
            const double coef = window.Coef_Ech;
            const double unit = window.LLUnite;
            const AxisSize w = readAxis(window.EditField1.text(), PageW, coef, unit, nb_pages_H, fl_onePage);
            const AxisSize h = readAxis(window.EditField2.text(), PageH, coef, unit, nb_pages_V, fl_onePage);
            if (!usable(w.size) || !usable(h.size)) {
                // Nothing to apply: the drawing keeps its area and its one-page choice.
                fl_onePage = onePage;
                window.Close();
                vk::ui().beep();
                return;
            }
            nb_pages_H = w.pages;
            nb_pages_V = h.pages;
            Set_Drawing_Size(static_cast<int64_t>(w.size), static_cast<int64_t>(h.size));
        }
        window.Close();
        WP_Coef_Zoom = -1;
        UpDate_Dim_Dessin();
        UpdateWPictAndRedraw();
        Empile_Undo();
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:DoEditDrawingSize")
}

void WDessin::CalculDimDessin(int64_t margin)
{
    Calcul_RectSelect(false);
    const Objet_Dessin& frame = *Liste_Objet(0);
    const double minX = frame.LPointsX(0);
    const double minY = frame.LPointsY(0);
    const double maxX = frame.LPointsX(1);
    const double maxY = frame.LPointsY(1);
    const double m = static_cast<double>(margin);
    Largeur_Dessin_initiale = static_cast<int64_t>(std::trunc(maxX - minX + 2 * m));
    Hauteur_Dessin_initiale = static_cast<int64_t>(std::trunc(maxY - minY + 2 * m));
    for (int64_t i = 1; i <= Dim_Liste; ++i)
        Liste_Objet(i)->Deplace(m - minX, m - minY);
}
