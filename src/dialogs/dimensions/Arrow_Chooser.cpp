/*
 * Draws the window's arrow on its canvas and lets the user replace its style from the
 * application's arrow table. Choisit_Fleche renders each menu row through Image_Fleche, waits for
 * the pop-up's answer and changes the caller's arrow in place. It does not repaint, so the caller
 * refreshes its canvas afterwards.
 */
#include "dialogs/dimensions/Arrow_Chooser.h"

#include "common/Module1_Globals.h"
#include "model/styles/TArrow.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Ui.h"

#include <QPixmap>

#include <numbers>

namespace {

// An arrow that yields no picture gives a null pixmap.
QPixmap Image_Fleche(TArrow& arrow, bool bothEnds)
{
    const std::shared_ptr<vk::Picture> picture = arrow.DoIcon2(true, bothEnds);
    return picture ? picture->toPixmap() : QPixmap();
}

} // namespace

void Dessine_Choix_Fleche(vk::Graphics& g, TArrow& arrow, bool bothEnds)
{
    const double w = g.Width();
    const double h = g.Height();
    g.SetDrawingColor(Module1::Fl_DarkMode ? Module1::Couleur_Blanc : Module1::Couleur_Noir);
    g.DrawLine(10, h / 2, w - 10, h / 2);
    arrow.Draw_Arrow(g, 10, h / 2, 1.0, 0, 1.0, 7, QString(), 100);
    if (bothEnds)
        arrow.Draw_Arrow(g, w - 10, h / 2, 1.0, std::numbers::pi, 1.0, 7, QString(), 100);
}

void Choisit_Fleche(const vk::Ref<TArrow>& arrow, bool bothEnds)
{
    // A fresh arrow supplies the picture of the first row and of every slot that is empty or past
    // the table's end.
    TArrow blank;
    QList<vk::MenuRow> rows;
    vk::MenuRow none(QString(), -1);
    none.Picture = Image_Fleche(blank, bothEnds);
    rows.append(none);
    for (int64_t slot = 0; slot < 16; ++slot) {
        vk::MenuRow row(QString(), slot);
        const bool filled = slot < Module1::Tab_Arrows.Count() && Module1::Tab_Arrows(slot);
        row.Picture = filled ? Image_Fleche(*Module1::Tab_Arrows(slot), bothEnds) : none.Picture;
        rows.append(row);
    }
    const std::optional<int64_t> chosen = vk::ui().popUpMenu(rows);
    if (!chosen)
        return;
    if (*chosen < 0) {
        arrow->Type = 0;
        return;
    }
    // Stays null for a slot past the table's end, so Affecte_avec then gets a null source.
    vk::Ref<TArrow> source;
    if (*chosen < Module1::Tab_Arrows.Count())
        source = Module1::Tab_Arrows(*chosen);
    arrow->Affecte_avec(source);
}
