// The rulers' opening and the origin marker in their corner: dragging from the marker snaps the
// pointer and moves the rulers' zero with it; the release proposes the new origin in the origin
// window, which confirms, edits or cancels it.

#include "drawing/WDessin.h"

#include "common/AppMenus.h"
#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/construction/Unit_Lengths.h"
#include "dialogs/options/Dialog_Origin.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/render/RulerCanvas.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/EventHold.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/Ui.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

using Geometrie::X_Curseur;
using Geometrie::Y_Curseur;

// The rulers and the marker are 16 points thick where the window shows rulers, else 0.
int64_t WDessin::Epaisseur_Regles() const
{
    return w_Data_Prefs->fl_Rulers && !Is_WLibrary ? 16 : 0;
}

void WDessin::topRuler_Opening(RulerCanvas* control)
{
    if (control == nullptr)
        return;
    control->resize(control->width(), static_cast<int>(Epaisseur_Regles()));
    if (!Module1::Fl_HelpTags)
        control->setToolTip(QString());
}

void WDessin::leftRuler_Opening(RulerCanvas* control)
{
    if (control == nullptr)
        return;
    control->resize(static_cast<int>(Epaisseur_Regles()), control->height());
    if (!Module1::Fl_HelpTags)
        control->setToolTip(QString());
}

void WDessin::Originator_Opening(vk::Canvas* control)
{
    if (control == nullptr)
        return;
    const int side = static_cast<int>(Epaisseur_Regles());
    control->resize(side, side);
    if (!Module1::Fl_HelpTags)
        control->setToolTip(QString());
}

void WDessin::Originator_Paint(vk::Canvas*, vk::Graphics& g, const vk::Array<QRect>&)
{
    // Whole-pixel lines: the cross is an icon.
    g.SetAntiAliased(false);
    g.ClearRectangle(0, 0, g.Width(), g.Height());
    if (Module1::Fl_DarkMode) {
        g.SetDrawingColor(vk::Color::RGB(80, 80, 80));
        g.FillRectangle(0, 0, g.Width(), g.Height());
        g.SetDrawingColor(vk::Color::RGB(238, 238, 238));
    } else {
        g.SetDrawingColor(Module1::Couleur_Noir);
    }
    g.DrawLine(0, 0, 16, 0);
    g.DrawLine(0, 0, 0, 16);
    g.DrawLine(8, 2, 8, 13);
    g.DrawLine(2, 8, 13, 8);
}

bool WDessin::Originator_MouseDown(vk::Canvas*, int64_t, int64_t)
{
    Module1::XClic_Pixel = -1;
    Module1::YClic_Pixel = -1;
    return true;
}

void WDessin::Originator_MouseDrag(vk::Canvas* control, int64_t x, int64_t y)
{
    if (control == nullptr || (x == Module1::XClic_Pixel && y == Module1::YClic_Pixel))
        return;
    const int64_t w = control->width();
    const int64_t h = control->height();
    X_Curseur = static_cast<double>(x - w) / Coef_Zoom;
    Y_Curseur = static_cast<double>(y - h) / Coef_Zoom;
    Find_Ancrage(x, y, false);
    if (!FlTrouvePoint)
        Attirance_Grille();
    Affiche_MousePosition();
    const double scale = Coef_Zoom * static_cast<double>(hiDPI_scale);
    const bool top = topRuler != nullptr && topRuler->ruler;
    const bool left = leftRuler != nullptr && leftRuler->ruler;
    if (top)
        topRuler->SetOrigin(X_Curseur * scale);
    if (left)
        leftRuler->SetOrigin(Y_Curseur * scale);
    // Over the marker's column or row the ruler shows the drawing's own zero.
    if (x < w && top) {
        topRuler->ruler->offset = GraphicRuler::Pixel_Offset(ScrollBar1->value() * scale);
        topRuler->SetOrigin(0);
    }
    if (y < h && left) {
        leftRuler->ruler->offset = GraphicRuler::Pixel_Offset(ScrollBar2->value() * scale);
        leftRuler->SetOrigin(0);
    }
    Module1::XClic_Pixel = x;
    Module1::YClic_Pixel = y;
}

// The release proposes the drop point as the new origin (0 on an axis on which the mouse is let go
// over the marker); the origin window shows it in the drawing's unit and either confirms the
// texts it holds then, or puts the previous origin back. Texts that give no finite length, such
// as "1/0", keep the previous origin too, with a beep: such an origin would go into the file and
// leave the rulers nothing to draw. No undo state and no change mark: the origin is a setting of
// the view.
void WDessin::Originator_MouseUp(vk::Canvas* control, int64_t x, int64_t y)
{
    if (control == nullptr)
        return;
    const double keptX = dx_origine;
    const double keptY = dy_origine;
    dx_origine = X_Curseur - deltax;
    dy_origine = Y_Curseur - deltay;
    if (x < control->width())
        dx_origine = 0;
    if (y < control->height())
        dy_origine = 0;

    Data_Prefs& prefs = *w_Data_Prefs;
    Dialog_Origin& window = Dialog_Origin::Instance();
    {
        // The proposed origin is the drawing's until the window answers: no save takes it.
        const vk::CommandHold halfDone;
        window.ShowModal();
    }
    bool restore = !window.isOK;
    if (window.isOK) {
        const double typedX = Lit_Longueur(window.TextField_x.text(), prefs);
        const double typedY = Lit_Longueur(window.TextField_y.text(), prefs);
        if (std::isfinite(typedX) && std::isfinite(typedY)) {
            dx_origine = typedX;
            dy_origine = typedY;
        } else {
            restore = true;
            vk::ui().beep();
        }
    }
    if (restore) {
        dx_origine = keptX;
        dy_origine = keptY;
    }
    UpDate_Ruler();
    if (NbSelected > 0 && appmenus::IsChecked(appmenus::WindowItem::kEdit) && Num_Displayed >= 1
        && Num_Displayed <= Liste_Selected.LastIndex()) {
        const double shownScale
            = Affichage_Palettes::Donnees(*this, *Liste_Objet(Liste_Selected(Num_Displayed)));
        // The shown object's scale becomes the drawing's; a kind that has none (0) leaves it.
        if (shownScale > 0 && std::isfinite(shownScale))
            Change_Echelle(shownScale);
    }
    window.Close();
    UpdateWPictAndRedraw();
}
