// The two layers windows as the drawing window asks them to follow its layers and layouts.

#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/LittleDialogLayers.h"

#include <QComboBox>

Palettes_Fenetre::Porte_Calques* Palettes_Fenetre::Calques()
{
    return Module1::Palette_Layers.get();
}

Palettes_Fenetre::Porte_Petits_Calques* Palettes_Fenetre::Petits_Calques()
{
    return Module1::Palette_LittleLayers.get();
}

void Palettes_Fenetre::Affiche_Layers()
{
    if (Module1::Palette_Layers)
        Module1::Palette_Layers->Affiche_Layers();
}

void DialogLayers::Suit_Disposition(int64_t layout)
{
    if (Fl_ColorPalette)
        return;
    Affiche_Layers_Layout(layout);
    PopupMenu1()->setCurrentIndex(static_cast<int>(layout));
}
