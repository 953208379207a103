// The rows of the edit palette by number, as the drawing kinds fill and read them.

#include "palettes/edit/Edit_Palette.h"

#include "common/translation/Translation.h"

#include <stdexcept>

namespace {

using Label_Membre = Edit_Palette_Label Edit_Palette::*;
using Champ_Membre = Edit_Palette_Field Edit_Palette::*;

// Rows 1 to 11: captions, values; rows 1 to 9: entry fields.
constexpr Label_Membre Legendes[] = { &Edit_Palette::Label1, &Edit_Palette::Label2, &Edit_Palette::Label3,
    &Edit_Palette::Label4, &Edit_Palette::Label5, &Edit_Palette::Label6, &Edit_Palette::Label7,
    &Edit_Palette::Label20, &Edit_Palette::Label24, &Edit_Palette::Label27, &Edit_Palette::Label25 };
constexpr Label_Membre Valeurs[] = { &Edit_Palette::Label8, &Edit_Palette::Label9, &Edit_Palette::Label10,
    &Edit_Palette::Label11, &Edit_Palette::Label12, &Edit_Palette::Label13, &Edit_Palette::Label14,
    &Edit_Palette::Label21, &Edit_Palette::Label17, &Edit_Palette::Label26, &Edit_Palette::Label18 };
// The position in the table is the row, not the number in the name: row 8 is EditField9 and row 9
// is EditField10, because EditField8 holds the scale.
constexpr Champ_Membre Champs[]
    = { &Edit_Palette::EditField1, &Edit_Palette::EditField2, &Edit_Palette::EditField3,
          &Edit_Palette::EditField4, &Edit_Palette::EditField5, &Edit_Palette::EditField6,
          &Edit_Palette::EditField7, &Edit_Palette::EditField9, &Edit_Palette::EditField10 };

// Rows count from 1, so row 1 reads index 0. N comes from the table passed in: row 10 is valid for
// captions and values but throws for entry fields, which end at row 9.
template <typename Membre, size_t N> Membre De_La_Ligne(const Membre (&membres)[N], int64_t ligne)
{
    if (ligne < 1 || ligne > static_cast<int64_t>(N))
        throw std::out_of_range("the edit palette has no such row");
    return membres[ligne - 1];
}

} // namespace

namespace Palette_Affichage {

// The pointer is dereferenced untested, so ask Edition_Faite first.
Lignes_Edition& Edition()
{
    return *Module1::Palette_Edit;
}

bool Edition_Faite()
{
    return Module1::Palette_Edit != nullptr;
}

} // namespace Palette_Affichage

// The kind is stored even while the title says group, since the picture depends on it and
// Update_NbSelected puts it back once the group is left.
void Edit_Palette::Ecrit_Titre(const QString& text)
{
    mKind = text;
    Label15.Text = mGroupShown ? Translation::dc_AGroup() : text;
}

void Edit_Palette::Ecrit_Legende(int64_t ligne, const QString& text)
{
    (this->*De_La_Ligne(Legendes, ligne)).Text = text;
}

QString Edit_Palette::Legende_Lue(int64_t ligne) const
{
    return (this->*De_La_Ligne(Legendes, ligne)).Text;
}

void Edit_Palette::Ecrit_Valeur(int64_t ligne, const QString& text)
{
    (this->*De_La_Ligne(Valeurs, ligne)).Text = text;
}

QString Edit_Palette::Valeur_Montree(int64_t ligne) const
{
    return (this->*De_La_Ligne(Valeurs, ligne)).Text;
}

// Hiding a row does not empty it, so a hidden field still returns its text here.
QString Edit_Palette::Texte_Entree(int64_t ligne) const
{
    return (this->*De_La_Ligne(Champs, ligne)).Text;
}

void Edit_Palette::Montre_Entree(int64_t ligne, bool visible)
{
    (this->*De_La_Ligne(Champs, ligne)).Visible = visible;
}

bool Edit_Palette::Entree_Montree(int64_t ligne) const
{
    // This is the field's own flag, which stays true while the whole palette is hidden.
    return (this->*De_La_Ligne(Champs, ligne)).Visible;
}

void Edit_Palette::Fleches_Points_Visibles(bool visible)
{
    // The width is not adapted here; Update_NbSelected and Deplie work it out from this flag.
    UpDownArrows1.Visible = visible;
}

void Edit_Palette::Boutons_Points_Visibles(bool visible)
{
    BevelButton1.Visible = visible;
    BevelButton2.Visible = visible;
}
