// The edit palette as the drawing window tells it: the count of a selection frame, the title,
// opening out (the keys it hands on to the fields: Edit_Palette_Events.cpp).

#include "palettes/edit/Edit_Palette.h"

Palettes_Fenetre::Porte_Edition* Palettes_Fenetre::Edition()
{
    return Module1::Palette_Edit.get();
}

void Edit_Palette::Montre_Compte(int64_t count)
{
    Label16.Text = vk::Str(count);
}

void Edit_Palette::Vide_Entrees()
{
    for (cTextField_w_Drop* f : { &EditField1, &EditField2, &EditField3, &EditField4, &EditField5,
             &EditField6, &EditField7, &EditField9, &EditField10 })
        f->Text.clear();
}

void Edit_Palette::Titre(const QString& title)
{
    Title = title;
}

void Edit_Palette::Deplie()
{
    Height = MinimumHeight;
    Width = UpDownArrows1.Visible ? Largeur_Avec_Fleches : Largeur_Sans_Fleches;
}

bool Edit_Palette::Ouverte() const
{
    return height() > 0;
}

void Palettes_Fenetre::Ecrit_Echelle(double scale)
{
    if (Module1::Palette_Edit)
        Module1::Palette_Edit->Ecrit_Echelle(scale);
}
