// The hatch and texture controls: the swatch of the held pattern, which opens the chooser, the
// switch, and the scale and line-width fields. Each change goes at once to the selection of the
// front drawing.

#include "palettes/attributes/Attribut_Palette.h"

#include "common/Module1_Globals.h"
#include "dialogs/styles/Style_Numbers.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "palettes/attributes/Attribut_Palette_Controls.h"
#include "palettes/attributes/Module1_PatternIcons.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QLocale>
#include <QPainter>

namespace {

// Reads with the same locale that Montre_Mesures_Hachure writes with, so the decimal separator it
// put in a field is understood again.
double Nombre(const QString& text)
{
    return vk::CDbl(text, QLocale());
}

} // namespace

void Attribut_Palette::FondTexture_Paint(QPainter& painter)
{
    try {
        vk::Graphics g(&painter);
        const double W = FondTexture.width();
        const double H = FondTexture.height();
        g.SetDrawingColor(vk::Color(0, 0, 0));
        g.FillRectangle(0, 0, W - 1, H - 1);
        g.SetDrawingColor(vk::Color(255, 255, 255));
        g.FillRectangle(1, 1, W - 2, H - 2);
        g.SetDrawingColor(vk::Color(0, 0, 0));
        if (mType_Hatch) {
            const THachure& h = *mType_Hatch;
            constexpr double Degre = Geometrie::Radians_Par_Degre;
            // Draw_Hachure_Icon expects sizes already in the units of its doubled work picture,
            // whereas Draw_Texture_Icon doubles by itself: a swatch 40 wide passes 79 here and 39
            // there.
            Module1::Draw_Hachure_Icon(g, 2 * W - 1, 2 * H - 1, h.Angle1 * Degre, 2 * h.Space1, 2 * h.Space2,
                h.Angle2 * Degre, 2 * h.Space3, 2 * h.Space4, false);
        } else if (mType_Texture) {
            Module1::Draw_Texture_Icon(g, W - 1, H - 1, mType_Texture, 1.0, false);
        }
    }
    VK_CATCH("Tools_Palette:FondTexture.Paint")
}

void Attribut_Palette::FondTexture_MouseDown()
{
    // show() returns without waiting, so the flag covers only the opening, while
    // CheckBox2_ValueChanged and the like hold back; it is down again before the user picks.
    // Nothing is sent to the drawing here.
    Module1::Fl_Affiche_Attributs = true;
    mType_Texture = nullptr;
    mType_Hatch = nullptr;
    // The swatch shows at once that new objects now get no pattern until one is picked.
    FondTexture.Invalidate();
    Pallet_Hatch_Texture& chooser = Pallet_Hatch_Texture::Instance();
    chooser.move(FondTexture.mapToGlobal(QPoint(0, FondTexture.height())));
    chooser.show();
    chooser.raise();
    Module1::Fl_Affiche_Attributs = false;
}

void Attribut_Palette::CheckBox2_ValueChanged()
{
    // SetValue runs this handler at once, so the flag must be up while the palette is merely
    // showing an object, or the display would be applied back to the selection.
    if (!Module1::Dessin_Courant || Module1::Fl_Affiche_Attributs)
        return;
    if (!CheckBox2.Value()) {
        mType_Texture = nullptr;
        mType_Hatch = nullptr;
        FondTexture.Invalidate();
        // Champ_Motif_Valide passes null patterns too, with 0 for the measure it does not change;
        // only the two -1 values tell this call apart.
        Module1::Dessin_Courant->Affecte_Hatch_Texture(nullptr, nullptr, -1.0, -1.0);
        return;
    }
    // The fields' texts count here even if they were never confirmed with Return.
    Module1::Dessin_Courant->Affecte_Hatch_Texture(
        mType_Hatch, mType_Texture, Nombre(scale_TextField.Text()), Nombre(epHT_TextField.Text()));
}

void Attribut_Palette::Champ_Motif_Valide(Attribut_Palette_TextField& field, double bound, bool scale)
{
    if (!Module1::Dessin_Courant)
        return;
    const double typed = Nombre(field.Text());
    // The bound itself is refused, and so is NaN: a scale of 0.1 beeps and becomes 1, while 0.15
    // passes. A refused value never reaches the drawing.
    if (!(typed > bound)) {
        vk::ui().beep();
        field.SetText(scale ? QStringLiteral("1") : Texte_Nombre(0.01));
        return;
    }
    field.SetText(Texte_Nombre(typed));
    // The drawing gets exactly what the field now shows.
    const double shown = Nombre(field.Text());
    if (scale)
        Module1::Dessin_Courant->Affecte_Hatch_Texture(nullptr, nullptr, shown, 0.0);
    else
        Module1::Dessin_Courant->Affecte_Hatch_Texture(nullptr, nullptr, 0.0, shown);
}

void Attribut_Palette::scale_TextField_KeyDown(const QString& key)
{
    if (IsConfirmKey(key))
        Champ_Motif_Valide(scale_TextField, 0.1, true);
}

// The reset value 0.01 lies above the bound 0.009, so Return pressed again on a reset field is
// accepted.
void Attribut_Palette::epHT_TextField_KeyDown(const QString& key)
{
    if (IsConfirmKey(key))
        Champ_Motif_Valide(epHT_TextField, 0.009, false);
}
