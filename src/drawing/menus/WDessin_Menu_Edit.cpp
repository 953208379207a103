// The Edit menu's commands on the drawing (undo, redo and paste sit with the undo stack and the
// object clipboard). While a text is edited in place, cut, copy and paste are left to the text
// editor: the command answers false and the editor's own shortcut acts on its text.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "platform/base/ErrorGuard.h"

#include <QCursor>
#include <QTextEdit>

namespace {

bool editorShown(const WDessin& w)
{
    return w.EditField1 != nullptr && w.EditField1->isVisible();
}

} // namespace

// Deletes the selected objects with an undo snapshot. A text being edited in place is committed
// and its editor closed first: the deletion renumbers the objects, and the edited text must go
// back into the object it came from, not into whichever object takes its place.
bool WDessin::_EditClear_Action()
{
    try {
        if (editorShown(*this))
            Ferme_EditField1();
        Liste_Clear(true);
        return true;
    }
    VK_CATCH("WDessin:EditClear", false)
}

// Copying is allowed during a tool's click sequence; cutting is not.
bool WDessin::_EditCopy_Action()
{
    try {
        if (editorShown(*this))
            return false;
        Liste_Copy();
        return true;
    }
    VK_CATCH("WDessin:EditCopy", false)
}

bool WDessin::_EditCut_Action()
{
    try {
        if (editorShown(*this))
            return false;
        if (MMouseDown != 0 || Fl_Polygone || Fl_Arc || Fl_CoteM || Fl_CoteS || Fl_Cote_Angulaire)
            return false;
        Liste_Cut();
        return true;
    }
    VK_CATCH("WDessin:EditCut", false)
}

// Selects every object and makes the arrow tool current. Choosing the tool lets the text
// palette fold; a text among the selection opens it again, as a click on the text does.
bool WDessin::_EditSelectAll_Action()
{
    try {
        Select_All();
        Palettes_Fenetre::Exige(Palettes_Fenetre::Outils()).DoSelectTools(Module1::Outil_Fleche);
        String_Selected();
        Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
        return true;
    }
    VK_CATCH("WDessin:EditSelectAll", false)
}

// Only edits the parallel settings: no parallels are drawn from here.
bool WDessin::_EditParallels_Action()
{
    DialParallele(false);
    return true;
}

bool WDessin::_EditDrawingsize_Action()
{
    DoEditDrawingSize();
    return true;
}
