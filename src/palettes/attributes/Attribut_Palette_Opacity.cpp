// The opacity fields and the fill switch. An opacity lives only in its field's text: typing
// applies nothing; Return or Enter bounds the number to 5..100, writes it back and applies it
// to the selection of the front drawing.

#include "palettes/attributes/Attribut_Palette.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "palettes/attributes/Attribut_Palette_Controls.h"
#include "platform/text/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The typed opacity as the field keeps it: its whole part within 5..100; what is not a number
// reads as 0.
int64_t Opacite_Bornee(const QString& text)
{
    const double value = std::floor(vk::CDbl(text, QLocale()));
    if (!std::isfinite(value))
        return 5;
    return static_cast<int64_t>(std::clamp(value, 5.0, 100.0));
}

} // namespace

void Attribut_Palette::Opacite_Validee(Attribut_Palette_TextField& field, bool line)
{
    const int64_t opacity = Opacite_Bornee(field.Text());
    field.SetText(QString::number(opacity));
    field.Selectionne(0, 255);
    if (!Module1::Dessin_Courant || Module1::Fl_Affiche_Attributs)
        return;
    if (line)
        Module1::Dessin_Courant->Transparency_Line_Change(opacity);
    else
        Module1::Dessin_Courant->Transparency_Fond_Change(opacity);
    Module1::Dessin_Courant->setFocus();
}

void Attribut_Palette::Tr_L_TextField_KeyDown(const QString& key)
{
    if (IsConfirmKey(key))
        Opacite_Validee(Tr_L_TextField, true);
}

void Attribut_Palette::Tr_F_TextField_KeyDown(const QString& key)
{
    if (IsConfirmKey(key))
        Opacite_Validee(Tr_F_TextField, false);
}

void Attribut_Palette::Tr_L_TextField_FocusReceived(Attribut_Palette_TextField& field)
{
    field.Selectionne(0, 255);
}

void Attribut_Palette::CheckBox1_ValueChanged()
{
    if (Module1::Dessin_Courant && !Module1::Fl_Affiche_Attributs)
        Module1::Dessin_Courant->Rempli_Change(CheckBox1.Value(), true);
}
