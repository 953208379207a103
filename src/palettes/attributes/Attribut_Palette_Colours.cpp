// The stroke and fill colour swatches: each paints its colour, and a press offers the colour
// menu; a palette colour chosen there, or a free colour chosen in the colour chooser, becomes the
// palette's colour and goes at once to the selection of the front drawing.

#include "palettes/attributes/Attribut_Palette.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <QPainter>
#include <QSignalBlocker>

namespace {

// The swatch shows the palette colour of any palette index, the custom colour of -1.
QColor Couleur_Echantillon(int64_t index, const QString& hex)
{
    return Module1::Couleur_Enregistree(index, hex, 100).toQColor();
}

void Peint_Echantillon(QPainter& g, const QWidget& swatch, const QColor& colour)
{
    const int w = swatch.width();
    const int h = swatch.height();
    // The frame in the theme's text colour, which stands out from the palette's ground.
    g.setPen(swatch.palette().color(QPalette::WindowText));
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, w - 2, h - 2);
    g.fillRect(1, 1, w - 2, h - 2, colour);
}

} // namespace

QString Attribut_Palette::Texte_Couleur(const vk::Color& colour)
{
    const uint32_t value = (static_cast<uint32_t>(colour.Red) << 16)
        | (static_cast<uint32_t>(colour.Green) << 8) | static_cast<uint32_t>(colour.Blue);
    return QStringLiteral("&h") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

void Attribut_Palette::LineColor_Paint(QPainter& g)
{
    try {
        Peint_Echantillon(g, LineColor, Couleur_Echantillon(LColor, hexColorLine));
    }
    VK_CATCH("Attribut_Palette:LineColor.Paint")
}

void Attribut_Palette::FondColor_Paint(QPainter& g)
{
    try {
        Peint_Echantillon(g, FondColor, Couleur_Echantillon(FColor, hexColorBack));
    }
    VK_CATCH("Tools_Palette:FondColor.Paint")
}

void Attribut_Palette::Ouvre_Selecteur(int64_t index, const QString& hex, int64_t edited)
{
    // The chooser starts at the palette colour of any index 0 or more, else at the custom colour.
    vk::Color colour = index >= 0
        ? Module1::Couleur_Enregistree(std::min<int64_t>(index, 259), QString(), 100)
        : Module1::Couleur_Enregistree(-1, hex, 100);
    fl_color_edited = edited;
    if (vk::ui().selectColor(colour, QString()))
        ColorPicker1_ColorSelected(colour);
    ColorPicker1_Closed();
}

void Attribut_Palette::LineColor_MouseDown()
{
    int64_t index = LColor;
    if (Module1::Menu_Couleur(index, hexColorLine)) {
        LColor = index;
        if (Module1::Dessin_Courant)
            Module1::Dessin_Courant->ColorLine_Change(LColor, hexColorLine, true);
        LineColor.Invalidate();
    } else if (index == Module1::Index_Autre_Couleur) {
        Ouvre_Selecteur(LColor, hexColorLine, 1);
    }
}

void Attribut_Palette::FondColor_MouseDown()
{
    int64_t index = FColor;
    if (Module1::Menu_Couleur(index, hexColorBack)) {
        FColor = index;
        // A fill colour chosen from the menu switches fill on. The fill and its colour are one
        // change of the selection, taken back by one undo.
        const bool switchesFillOn = !CheckBox1.Value();
        {
            const QSignalBlocker quiet(CheckBox1);
            CheckBox1.SetValue(true);
        }
        if (Module1::Dessin_Courant) {
            if (switchesFillOn && !Module1::Fl_Affiche_Attributs)
                Module1::Dessin_Courant->Rempli_Change(true, false);
            Module1::Dessin_Courant->ColorFond_Change(FColor, hexColorBack, true);
        }
        FondColor.Invalidate();
    } else if (index == Module1::Index_Autre_Couleur) {
        Ouvre_Selecteur(FColor, hexColorBack, 2);
    }
}

void Attribut_Palette::ColorPicker1_ColorSelected(const vk::Color& colour)
{
    const QString text = Texte_Couleur(colour);
    if (fl_color_edited == 1) {
        LColor = -1;
        hexColorLine = text;
        if (Module1::Dessin_Courant)
            Module1::Dessin_Courant->ColorLine_Change(-1, text, true);
        LineColor.Invalidate();
    }
    if (fl_color_edited == 2) {
        FColor = -1;
        hexColorBack = text;
        if (Module1::Dessin_Courant)
            Module1::Dessin_Courant->ColorFond_Change(-1, text, true);
        FondColor.Invalidate();
    }
}

void Attribut_Palette::ColorPicker1_Closed()
{
    fl_color_edited = 1;
}
