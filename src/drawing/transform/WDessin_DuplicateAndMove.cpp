// The duplicate-and-move command: from the duplicate-and-move window, a move of the selection
// followed by a row of copies, a row of copies alone, a grid of copies along two directions, or
// copies on circles about a typed centre or about the next click (WDessin_CircularCopy.cpp).
// While "Again" is checked the window comes back after each operation.
//
// Every operation ends with the same completion steps, which also end the other transformation
// commands: redraw, the Edit palette showing the last selected object, the cursor, and one undo
// state. The copies are made as a series and filed once (Serie_Copies.h).
//
// Lengths are typed in the drawing's display unit and used in drawing units; with the Y axis
// shown upwards, the typed y steps and increments are negated, so that they go up on the screen.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/transform/DialogMove.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/transform/Serie_Copies.h"
#include "drawing/transform/Transform_Entries.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>

using namespace Transform_Entries;

// Without `rebuildPicture` only the surface is asked to repaint: what changed is selected, and
// the selection is drawn over the cached picture of the rest.
void WDessin::Termine_Transformation(bool rebuildPicture)
{
    if (rebuildPicture)
        UpdateWPictAndRedraw();
    else
        Redraw_Selected();
    if (Palette_Edit_Visible() && NbSelected >= 1) {
        Expand_Attribut_and_Edit_Palette();
        Change_Echelle(Affichage_Palettes::Donnees(*this, *Liste_Objet(Liste_Selected(NbSelected))));
        Num_Displayed = NbSelected;
    }
    Update_Mouse_Cursor();
    Empile_Undo();
}

void WDessin::DoMove()
{
    try {
        for (;;) {
            // A circular copy about a click, made since the last showing, is completed first.
            if (Fl_DuplicCircular) {
                Fl_DuplicCircular = false;
                Termine_Transformation();
            }
            DialogMove& dialog = DialogMove::Instance();
            dialog.IsOK = false;
            dialog.ShowModal();
            if (!dialog.IsOK)
                return;
            const Module1::WaitCursor waiting;

            const Data_Prefs& prefs = *w_Data_Prefs;
            double scale = 0, factor = 0;
            Module1::Calcul_Coef_Unite(scale, factor, prefs.unite, prefs.echelle, true);
            const auto unit = static_cast<int64_t>(prefs.unite);
            const auto length = [&](const QLineEdit& field) {
                return Module1::Evalue_Str(0, field.text(), scale, factor, 0, unit);
            };
            const double up = prefs.fl_invert_Y_axis ? -1 : 1;
            // A refused entry ends the command with nothing done.
            const auto refuse = [this] { Update_Mouse_Cursor(); };

            switch (dialog.TabPanel1.currentIndex()) {
            case 0: {
                const bool moveFirst = dialog.RadioButton1.isChecked();
                const double n = Compte((moveFirst ? dialog.EditField1 : dialog.EditField4).text());
                const double dx = length(moveFirst ? dialog.EditField2 : dialog.EditField5);
                const double dy = up * length(moveFirst ? dialog.EditField3 : dialog.EditField6);
                const double incx = length(moveFirst ? dialog.EditField20 : dialog.EditField22);
                const double incy = up * length(moveFirst ? dialog.EditField21 : dialog.EditField23);
                if (!Finies({ dx, dy, incx, incy }) || !Copies_Permises(n, NbSelected))
                    return refuse();
                if (moveFirst)
                    Liste_Move(dx, dy, false, false);
                Serie_Copies serie(*this);
                // Nothing to copy makes no steps, however many were asked for.
                const int64_t copies = serie.Taille() > 0 ? static_cast<int64_t>(n) : 0;
                for (int64_t i = 1; i <= copies; ++i) {
                    serie.Duplique();
                    serie.Deplace(
                        dx + static_cast<double>(i - 1) * incx, dy + static_cast<double>(i - 1) * incy);
                }
                serie.File(true);
                break;
            }
            case 1: {
                // N1 and N2 count the elements of the grid, the selection itself included.
                const double n1 = Compte(dialog.EditField7.text());
                const double n2 = Compte(dialog.EditField10.text());
                const double dx1 = length(dialog.EditField8);
                const double dy1 = up * length(dialog.EditField9);
                const double dx2 = length(dialog.EditField11);
                const double dy2 = up * length(dialog.EditField12);
                const double incx1 = length(dialog.EditField24);
                const double incy1 = up * length(dialog.EditField25);
                const double incx2 = length(dialog.EditField26);
                const double incy2 = up * length(dialog.EditField27);
                const double copies = n2 < 1 ? 0 : n2 * std::max(n1 - 1, 0.0) + (n2 - 1);
                if (!Finies({ dx1, dy1, dx2, dy2, incx1, incy1, incx2, incy2 })
                    || !Copies_Permises(copies, NbSelected))
                    return refuse();
                Serie_Copies serie(*this);
                const auto rows = serie.Taille() > 0 ? static_cast<int64_t>(n2) : 0;
                const auto columns = static_cast<int64_t>(n1);
                for (int64_t j = 1; j <= rows; ++j) {
                    double sumx = 0, sumy = 0;
                    for (int64_t i = 2; i <= columns; ++i) {
                        const double mx = dx1 + static_cast<double>(i - 2) * incx1;
                        const double my = dy1 + static_cast<double>(i - 2) * incy1;
                        serie.Duplique();
                        serie.Deplace(mx, my);
                        sumx += mx;
                        sumy += my;
                    }
                    // The next row starts from the end of this one, moved back along it.
                    if (j < rows) {
                        serie.Duplique();
                        serie.Deplace(dx2 + static_cast<double>(j - 1) * incx2 - sumx,
                            dy2 + static_cast<double>(j - 1) * incy2 - sumy);
                    }
                }
                serie.File(true);
                break;
            }
            case 2: {
                if (dialog.CheckBox1.isChecked()) {
                    // The next click on the canvas gives the centre and completes the copy.
                    Fl_DuplicCircular = true;
                    Update_Mouse_Cursor();
                    return;
                }
                // The typed centre is taken as drawing coordinates, as typed.
                const double x = length(dialog.EditField15);
                const double y = length(dialog.EditField19);
                if (!Finies({ x, y }))
                    return refuse();
                DoDuplicCircular(x, y);
                break;
            }
            default:
                break;
            }
            Termine_Transformation();
            if (!dialog.CheckBox3.isChecked())
                return;
        }
    }
    VK_CATCH("WDessin:DoMove")
}
