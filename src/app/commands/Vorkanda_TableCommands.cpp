// The Edit-menu editors of the global style tables, and the special selection. The editor
// windows read and write the tables themselves; the commands open them, close them afterwards
// so that every opening starts from the table, and refresh what lists the table.

#include "app/Vorkanda.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "dialogs/construction/DialogConstrainAngles.h"
#include "dialogs/patterns/DialogHachure.h"
#include "dialogs/patterns/DialogPointille.h"
#include "dialogs/selectfindpaste/DialogSelectSpecial.h"
#include "dialogs/styles/DialogArrow.h"
#include "dialogs/styles/DialogLineThickness.h"
#include "drawing/WDessin.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/text/Text_Palette.h"
#include "platform/base/ErrorGuard.h"

using namespace Module1;

namespace {

template <class Fenetre> void Edite_Table(Fenetre& fenetre)
{
    fenetre.ShowModal();
    if (Fenetre::Existe())
        Fenetre::Instance().Close();
}

template <class Fenetre> void Edite_Table()
{
    Edite_Table(Fenetre::Instance());
}

void Edite_Liste(bool lignes)
{
    DialogLineThickness& fenetre = DialogLineThickness::Instance();
    fenetre.Fl_Is_Lines = lignes;
    if (Dessin_Courant)
        Dessin_Courant->Deselect_All(true);
    Edite_Table(fenetre);
}

} // namespace

void Vorkanda::DoEditLinesThickness()
{
    Edite_Liste(true);
    // Confirmed or not, the width menu shows the table again, at the default width.
    if (Module1::Palette_Attributs)
        Module1::Palette_Attributs->Update_PopupMenu1();
}

void Vorkanda::DoEditTextSizes()
{
    Edite_Liste(false);
    if (Module1::Palette_Text)
        Module1::Palette_Text->Update_PopupMenu2();
    Update_MenuTextSize();
}

void Vorkanda::DoEditArrow()
{
    Edite_Table<DialogArrow>();
}

void Vorkanda::DoEditDottedLines()
{
    Edite_Table<DialogPointille>();
}

void Vorkanda::DoEditConstrainAngles()
{
    Edite_Table<DialogConstrainAngles>();
}

// A hatch window left open as a chooser is closed, so that it opens again as the editor.
void Vorkanda::DoEditHatch()
{
    if (DialogHachure::Existe())
        DialogHachure::Instance().Close();
    Fl_Edit_Table = true;
    Edite_Table(DialogHachure::Instance());
}

bool Vorkanda::_EditLinesthickness_Action()
{
    DoEditLinesThickness();
    return true;
}

bool Vorkanda::_EditTextSizes_Action()
{
    DoEditTextSizes();
    return true;
}

bool Vorkanda::_EditArrow_Action()
{
    DoEditArrow();
    return true;
}

bool Vorkanda::_EditDottedlines_Action()
{
    DoEditDottedLines();
    return true;
}

bool Vorkanda::_EditHatch_Action()
{
    DoEditHatch();
    return true;
}

bool Vorkanda::_EditTextures_Action()
{
    try {
        DoEditTextures();
    }
    VK_CATCH("App1:EditTextures", true)
    return true;
}

bool Vorkanda::_EditSelectSpecial_Action()
{
    if (!Dessin_Courant)
        return true;
    DialogSelectSpecial& fenetre = DialogSelectSpecial::Instance();
    fenetre.ShowModal();
    if (!fenetre.IsOk) {
        fenetre.Close();
        return true;
    }
    const WaitCursor waiting;
    WDessin& dessin = *Dessin_Courant;
    if (fenetre.RadioButton6.isChecked() && dessin.NbSelected > 0)
        dessin.Deselect_All(true);
    if (fenetre.RadioButton5.isChecked()) {
        // The window stays alive, hidden: the next mouse selection reads its criteria.
        dessin.Fl_SelectSpecial = true;
        Selectionne_Outil_Fleche();
        dessin.Update_Mouse_Cursor();
        return true;
    }
    dessin.DoSelectSpecial();
    if (DialogSelectSpecial::Existe())
        DialogSelectSpecial::Instance().Close();
    return true;
}
