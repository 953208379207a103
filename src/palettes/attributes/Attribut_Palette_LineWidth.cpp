// The line-width menu: the ten widths of the line-width table, the tenth row holding a custom
// width ("..." when there is none). The menu's selection and LSize always agree; the routines
// that change the rows or the selection themselves hold Fl_EditPopupMenu false, so that their
// changes are not taken for the user's choice.

#include "palettes/attributes/Attribut_Palette.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/styles/DialogFontSize.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <QLocale>

namespace {

constexpr int64_t Ligne_Personnelle = 9; // the custom width's row and table entry
const QString Points_Suspension = QStringLiteral("...");

double Epaisseur(int64_t index)
{
    return Module1::Tab_LinesThickness(index);
}

// The application's default width; a settings record not made yet holds the built-in one.
double Epaisseur_Defaut()
{
    return Module1::Gbl_Data_Prefs ? Module1::Gbl_Data_Prefs->s_DLSize : Data_Prefs().s_DLSize;
}

// Holds the menu's guard down while the palette changes the menu itself.
class Garde_Menu {
public:
    explicit Garde_Menu(bool& flag)
        : mFlag(flag)
    {
        mFlag = false;
    }
    ~Garde_Menu() { mFlag = true; }
    Garde_Menu(const Garde_Menu&) = delete;
    Garde_Menu& operator=(const Garde_Menu&) = delete;

private:
    bool& mFlag;
};

} // namespace

QString Attribut_Palette::Texte_Epaisseur(double width)
{
    return vk::DisplayStr(width, QLocale());
}

void Attribut_Palette::Update_PopupMenu1()
{
    Garde_Menu garde(Fl_EditPopupMenu);
    PopupMenu1.RemoveAllRows();
    const double defaut = Epaisseur_Defaut();
    int64_t match = -1;
    for (int64_t i = 0; i < Ligne_Personnelle; ++i) {
        PopupMenu1.AddRow(Texte_Epaisseur(Epaisseur(i)));
        if (Epaisseur(i) == defaut)
            match = i;
    }
    const double custom = Epaisseur(Ligne_Personnelle);
    if (custom == 0) {
        PopupMenu1.AddRow(Points_Suspension);
    } else {
        // The custom width wins over an equal listed one.
        if (custom == defaut)
            match = Ligne_Personnelle;
        PopupMenu1.AddRow(Texte_Epaisseur(custom) + Points_Suspension);
    }
    LSize = defaut;
    PopupMenu1.SetSelectedRowIndex(match);
}

void Attribut_Palette::SetLSize(double width)
{
    try {
        Garde_Menu garde(Fl_EditPopupMenu);
        bool found = false;
        // The last equal entry stays selected.
        for (int64_t i = 0; i < Ligne_Personnelle; ++i) {
            if (Epaisseur(i) == width) {
                PopupMenu1.SetSelectedRowIndex(i);
                found = true;
            }
        }
        if (!found) {
            if (Epaisseur(Ligne_Personnelle) != width) {
                PopupMenu1.RemoveRowAt(Ligne_Personnelle);
                PopupMenu1.AddRow(Texte_Epaisseur(width) + Points_Suspension);
                Module1::Tab_LinesThickness(Ligne_Personnelle) = width;
            }
            PopupMenu1.SetSelectedRowIndex(Ligne_Personnelle);
        }
        LSize = width;
    }
    VK_CATCH("Attribut_Palette:SetLSize")
}

void Attribut_Palette::PopupMenu1_Opening()
{
    Update_PopupMenu1();
    if (!Module1::Fl_HelpTags)
        PopupMenu1.setToolTip(QString());
}

void Attribut_Palette::PopupMenu1_SelectionChanged()
{
    if (!Fl_EditPopupMenu)
        return;
    try {
        if (PopupMenu1.SelectedRowIndex() == Ligne_Personnelle) {
            DialogFontSize& dialog = DialogFontSize::Instance();
            dialog.Fl_FontSize = false;
            if (Epaisseur(Ligne_Personnelle) > 0)
                dialog.EditField1.setText(Texte_Epaisseur(Epaisseur(Ligne_Personnelle)));
            dialog.ShowModal();
            if (!dialog.isOK) {
                dialog.Close();
                // Back to the row of the current width; nothing reaches the drawing.
                Garde_Menu garde(Fl_EditPopupMenu);
                for (int64_t i = 0; i <= Ligne_Personnelle; ++i) {
                    if (Epaisseur(i) == LSize)
                        PopupMenu1.SetSelectedRowIndex(i);
                }
                return;
            }
            const double typed = vk::CDbl(dialog.EditField1.text(), QLocale());
            dialog.Close();
            Module1::Tab_LinesThickness(Ligne_Personnelle) = typed;
            Garde_Menu garde(Fl_EditPopupMenu);
            PopupMenu1.RemoveRowAt(Ligne_Personnelle);
            PopupMenu1.AddRow(Texte_Epaisseur(typed) + Points_Suspension);
            PopupMenu1.SetSelectedRowIndex(Ligne_Personnelle);
        }
        const int64_t row = PopupMenu1.SelectedRowIndex();
        if (row < 0)
            return;
        LSize = Epaisseur(row);
        if (Module1::Dessin_Courant)
            Module1::Dessin_Courant->EpaisseurTrait_Change(LSize, true);
    }
    VK_CATCH("Attribut_Palette:PopupMenu1.change")
}

double Palettes_Fenetre::Epaisseur_Trait()
{
    return Module1::Palette_Attributs ? Module1::Palette_Attributs->LSize : Epaisseur_Defaut();
}
