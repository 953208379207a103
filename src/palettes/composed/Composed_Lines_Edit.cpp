// Defining a composed-line style through its model drawing, and viewing a style in the viewer.
//
// The model drawing: layer 0 holds the red line (its length is the model length, its first point
// the model's origin) and the model objects at their model place + (80, 80); layer 1 holds two
// instruction texts. Everything is then moved so that the content starts at (20, 20), and the
// user origin is put on the red line's first point, so that the edit palette shows model
// coordinates. The palette is hidden until the drawing closes, and then shown where it stood.

#include "common/Module1_ToolNumbers.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/composed/Composed_Lines_Model.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/composed/DialEditComposedLine.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QVariant>

namespace {

const char* const Propriete_Style = "VK_ComposedLineStyle";

const QString& Prefixe_Modele()
{
    static const QString prefix = QStringLiteral("Edit composite line number ");
    return prefix;
}

} // namespace

void Modele_Ligne_Composee::Marque(WDessin& window, int64_t n)
{
    window.WName = Prefixe_Modele() + QString::number(n);
    window.setWindowTitle(window.WName);
    window.setProperty(Propriete_Style, QVariant::fromValue<qlonglong>(n));
    if (MWindows* entry = MWindows::Entree(window))
        entry->setText(window.WName);
}

int64_t Style_Modele_Ligne_Composee(const WDessin& window)
{
    const QVariant mark = window.property(Propriete_Style);
    if (mark.isValid())
        return mark.toLongLong();
    if (window.WName.startsWith(Prefixe_Modele()))
        return vk::ValInteger(window.WName.mid(Prefixe_Modele().size()));
    return -1;
}

void Composed_Lines::EditAddCL(int64_t n)
{
    using namespace Module1;
    const vk::Ref<WDessin> fenetre = Ouvre_Fenetre_Dessin(Genre_Fenetre::Texture, false, true);
    if (!fenetre)
        return;
    Dernier_Dessin = fenetre;
    WDessin& w = *fenetre;
    Modele_Ligne_Composee::Marque(w, n);
    w.Change_Echelle(1);
    w.w_Data_Prefs->unite = -1;
    w.Tab_Layers(0)->Scale = 1;
    w.Affiche_Pas_Fleches();

    const bool exists = n >= 0 && n <= Tab_ComposedLines.LastIndex();
    const double L = exists ? Tab_ComposedLines(n)->baseLength : 150.0;
    w.Add_Line(80, 80, 80 + L, 80, 2, 1, false, false, false, 100);
    if (exists) {
        for (const vk::Ref<Objet_Dessin>& model : Tab_ComposedLines(n)->listObjects) {
            vk::Ref<Objet_Dessin> copy = Copie_Objet(model);
            const bool locked = copy->isLocked;
            copy->isLocked = false;
            copy->Deplace(80, 80);
            copy->isLocked = locked;
            copy->Num_Layer = 0;
            w.Liste_Objet.Append(copy.shared());
        }
    }
    w.Dim_Liste = w.Liste_Objet.LastIndex();

    w.New_Layer(true, true);
    w.Actif_Layer = 1;
    const QString font = QStringLiteral("Helvetica");
    w.Add_String(QStringLiteral("The drawing of the model of the composite line must be horizontal"), 50, 30,
        6, 0, false, false, false, 7, 7, font, false, false, 0, 100, 100);
    w.Add_String(QStringLiteral("The red line is the length of the model and is not drawn"), 50, 40, 6, 0,
        false, false, false, 7, 7, font, false, false, 0, 100, 100);
    w.Actif_Layer = 0;

    w.Ordonne_Liste();
    w.Select_All();
    w.Calcul_RectSelect(true);
    const double left = w.Liste_Objet(0)->LPointsX(0);
    const double top = w.Liste_Objet(0)->LPointsY(0);
    w.Liste_Move(20 - left, 20 - top, false, false);
    w.Deselect_All(true);
    w.dx_origine = w.Liste_Objet(1)->LPointsX(0);
    w.dy_origine = w.Liste_Objet(1)->LPointsY(0);
    Montre_Fenetre_Dessin(w);
    w.UpDate_Ruler();
    // The window came to the front in the unit of a new drawing: the mouse-position window names
    // the model's own.
    w.Affiche_Unite_MousePosition();
    w.DoZoomObjects();

    Selectionne_Outil(Outil_Fleche);
    // The palette steps aside while the model is edited, and comes back where it stood.
    // Its inside's place, which a window system that takes the frame away from a hidden window
    // keeps (the frame's place would bring it back higher by its title bar each time).
    mPlace = geometry().topLeft();
    mMontreeAvant = isVisible();
    mParquee = true;
    hide();
    w.UpdateWPictAndRedraw();
}

void Composed_Lines::Retour_Modele(int64_t n)
{
    const bool parked = mParquee;
    mParquee = false;
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
    // Shown again where it stood, unless the Window menu hid it meanwhile.
    if (parked) {
        setGeometry(QRect(mPlace, size()));
        if (mMontreeAvant && Item_Menu_Coche())
            show();
    }
    // A new style that was not stored has no row: nothing is selected and no viewer opens.
    if (n >= 0 && n <= Module1::Tab_ComposedLines.LastIndex() && n < static_cast<int64_t>(nbCLCanvas)) {
        setSelectedCL(n);
        Timer1.start();
    } else {
        setSelectedCL(-1);
    }
}

void Composed_Lines::Affich_DialEdit()
{
    if (selectedCL < 0 || selectedCL > Module1::Tab_ComposedLines.LastIndex()) {
        vk::ui().beep();
        return;
    }
    DialEditComposedLine& viewer = DialEditComposedLine::Instance();
    viewer.lComposedLine = std::dynamic_pointer_cast<Objet_ComposedLine>(
        Module1::Copie_Objet(Module1::Tab_ComposedLines(selectedCL)).shared());
    fl_DialEditVisible = true;
    viewer.updateDial();
    viewer.ShowModal();
    const bool ok = viewer.IsOK;
    const bool edit = viewer.isEdit;
    if (ok && viewer.lComposedLine) {
        auto kept = std::dynamic_pointer_cast<Objet_ComposedLine>(
            Module1::Copie_Objet(viewer.lComposedLine).shared());
        kept->largModelCL = -1.0;
        kept->largDrawnCL = -1.0;
        Module1::Tab_ComposedLines(selectedCL) = kept;
        CLCanvas(selectedCL).update();
    }
    viewer.Close();
    fl_DialEditVisible = false;
    if (edit)
        EditAddCL(selectedCL);
}
