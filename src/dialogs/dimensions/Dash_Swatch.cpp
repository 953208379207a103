/*
 * Draws dash patterns, both in the settings window's swatch and as pictures in the pop-up that
 * replaces the pattern. Both go through Dessine_Tirets, at factor 1 for the swatch and 2 for the
 * menu icons. Choisit_Pointille edits the caller's pattern in place and leaves the repainting to
 * the caller.
 */
#include "dialogs/dimensions/Dash_Swatch.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "model/styles/TPointille.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <cmath>

namespace {

vk::Color Encre()
{
    return Module1::Fl_DarkMode ? Module1::Couleur_Blanc : Module1::Couleur_Noir;
}

// The dashes of `values` times `factor` from `start` to `end` at height y, each end cut to a whole
// number. A pattern whose pass would not move forward draws one solid line: the loop could not end.
void Dessine_Tirets(
    vk::Graphics& g, const vk::Array<double>& values, double factor, double start, double end, double y)
{
    // Sums the lengths as they will advance on screen, after truncation. Values 0.4 and 0.4 at
    // factor 2 give trunc(0.8) twice, so a period of 0 and a solid line. An unpaired last value is
    // not counted, nor is it drawn below.
    double period = 0;
    for (int64_t i = 0; i + 1 <= values.LastIndex(); i += 2)
        period += std::trunc(factor * values(i)) + std::trunc(factor * values(i + 1));
    // Written as a negated test so that a NaN period also takes the solid branch.
    if (values.Count() < 2 || !(period >= 1)) {
        g.DrawLine(start, y, end, y);
        return;
    }
    double x = start;
    int64_t i = 0;
    const int64_t last = values.LastIndex();
    while (x < end) {
        const double dash = factor * values(i);
        // A dash that would pass the end is cut there. With values 4 and 3 at factor 1 from x = 7,
        // the dash runs from 7 to 11 and the next one starts at 14.
        const double e = end >= dash + x ? std::trunc(dash + x) : std::trunc(end);
        g.DrawLine(x, y, e, y);
        x = std::trunc(factor * values(i + 1) + e);
        i += 2;
        if (i + 1 > last)
            i = 0;
    }
}

QPixmap Icone(const vk::Array<double>* values)
{
    vk::Picture picture(240, 40);
    // The doubled resolution goes with the doubled dash lengths and the pen size of 2 used below.
    picture.SetHorizontalResolution(picture.HorizontalResolution() * 2);
    picture.SetVerticalResolution(picture.VerticalResolution() * 2);
    vk::Graphics& g = picture.Graphics();
    g.ClearRectangle(0, 0, 240, 40);
    g.SetDrawingColor(Encre());
    g.SetPenSize(2);
    if (values == nullptr)
        g.DrawLine(0, 20, 240, 20);
    else
        Dessine_Tirets(g, *values, 2, 0, 240, 20);
    return picture.toPixmap();
}

} // namespace

void Dessine_Pointille(vk::Graphics& g, const TPointille& pattern)
{
    const double w = std::trunc(g.Width());
    const double h = std::trunc(g.Height());
    g.ClearRectangle(0, 0, w, h);
    g.SetDrawingColor(Encre());
    const double y = h / 2;
    const double right = w - 7;
    if (pattern.Longueur() == 0)
        g.DrawLine(7, y, right, y);
    else
        Dessine_Tirets(g, pattern.valeurs, 1, 7, right, y);
    g.SetDrawingColor(Module1::Couleur_Gris);
    g.DrawRectangle(0, 0, w, h);
}

void Choisit_Pointille(TPointille& pattern)
{
    // The table may hold fewer than ten patterns, and rows are offered just for those it has.
    const int64_t slots = std::min<int64_t>(10, Module1::Tab_Pointilles.Count());
    bool named = false;
    for (int64_t k = 0; k < slots && !named; ++k)
        named = Module1::Tab_Pointilles(k) && !Module1::Tab_Pointilles(k)->Name.isEmpty();
    QList<vk::MenuRow> rows;
    vk::MenuRow solid(named ? Translation::dc_ContinuousLine() : QString(), -1);
    solid.Picture = Icone(nullptr);
    rows.append(solid);
    for (int64_t k = 0; k < slots; ++k) {
        const vk::Ref<TPointille>& entry = Module1::Tab_Pointilles(k);
        QString text;
        if (named)
            text = entry && !entry->Name.isEmpty() ? entry->Name
                                                   : Translation::dc_Dash() + u' ' + vk::Str(k + 1);
        vk::MenuRow row(text, k);
        row.Picture = entry ? Icone(&entry->valeurs) : solid.Picture;
        rows.append(row);
    }
    const std::optional<int64_t> chosen = vk::ui().popUpMenu(rows);
    if (!chosen)
        return;
    if (*chosen < 0) {
        pattern.valeurs.RemoveAll();
        return;
    }
    if (*chosen < slots && Module1::Tab_Pointilles(*chosen))
        pattern.Affecte(Module1::Tab_Pointilles(*chosen)->valeurs);
}
