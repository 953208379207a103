// The tool-option dispatcher: from the current tool to its option window.

#include "palettes/tools/Module1_ToolOptions.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/construction/DialOptionToolChanfrein.h"
#include "dialogs/construction/DialOptionToolConge.h"
#include "dialogs/construction/DialOptionToolCutLines.h"
#include "dialogs/construction/DialogConstrainAngles.h"
#include "dialogs/construction/DialogParallelTool.h"
#include "dialogs/construction/DialogRegularPolygon.h"
#include "dialogs/construction/Unit_Lengths.h"
#include "dialogs/dimensions/DialogPTTA.h"
#include "dialogs/dimensions/DialogPrefCotes.h"
#include "dialogs/options/DialOptionToolScissor.h"
#include "dialogs/options/DialogVectorize.h"
#include "drawing/WDessin.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

#include <cmath>
#include <cstdint>

namespace Module1 {

namespace {

constexpr int64_t Cotes_Polygone_Max = 1'000'000;

// Opens the tool's window modally, runs `afterwards` on it once the user has closed it, and
// destroys it on every way out, so that the next double-click builds it from the values of then.
template <class Fenetre, class Apres> void Ouvre_Options(Apres afterwards)
{
    Fenetre& window = Fenetre::Instance();
    const auto closing = qScopeGuard([&window] { window.Close(); });
    window.ShowModal();
    afterwards(window);
}

template <class Fenetre> void Ouvre_Options()
{
    Ouvre_Options<Fenetre>([](Fenetre&) {});
}

// Brings the drawing to the front, also inside the frame's window area.
void Montre_Au_Premier_Plan(WDessin& drawing)
{
    drawing.show();
    drawing.raise();
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(drawing.parentWidget())) {
        if (QMdiArea* area = subWindow->mdiArea())
            area->setActiveSubWindow(subWindow);
    } else {
        drawing.activateWindow();
    }
}

// The confirmed regular-polygon options go into the drawing, where the tool reads them.
void Copie_Options_Polygone(const DialogRegularPolygon& window, WDessin& drawing)
{
    drawing.regPoly_nbSides = vk::ValInteger(window.EditField1.text());
    drawing.regPoly_XType = window.lXType;
    drawing.regPoly_modeDrawing = 0;
    if (window.RadioButton2.isChecked())
        drawing.regPoly_modeDrawing = 1;
    else if (window.RadioButton3.isChecked())
        drawing.regPoly_modeDrawing = 2;
    // Read in every mode, also while the field is disabled.
    drawing.regPoly_XValue = Lit_Longueur(window.XValueText.text(), *drawing.w_Data_Prefs);

    // A polygon has at least 3 sides, and no more than a drawing can hold points of one object:
    // a count out of range is brought into it, with a beep.
    if (drawing.regPoly_nbSides < 3) {
        drawing.regPoly_nbSides = 3;
        vk::ui().beep();
    } else if (drawing.regPoly_nbSides > Cotes_Polygone_Max) {
        drawing.regPoly_nbSides = Cotes_Polygone_Max;
        vk::ui().beep();
    }
}

// A chamfer or fillet without a size does nothing: the arrow tool comes back.
void Retour_Outil_Fleche()
{
    Curseur_Courant = 0;
    Palette_Outils->Tool_Selected = Tools_Palette::Outil_Fleche;
    Palette_Outils->Tools(Tools_Palette::Outil_Coupe_Lignes).Refresh();
    Palette_Outils->Tools(Tools_Palette::Outil_Fleche).Refresh();
}

// The chamfer and fillet windows open with a measure type; their size is type × value.
template <class Fenetre> void Ouvre_Options_Raccord(int64_t& type, const double& value)
{
    if (type == 0)
        type = 1;
    Ouvre_Options<Fenetre>();
    if (static_cast<double>(type) * value == 0.0)
        Retour_Outil_Fleche();
}

} // namespace

void Do_Tool_Options()
{
    using T = Tools_Palette;
    switch (Palette_Outils->Tool_Selected) {
    case T::Outil_Cote:
    case T::Outil_Cote_Multiple:
    case T::Outil_Cote_Angulaire:
    case T::Outil_Mesure:
    case T::Outil_Cote_Rayon:
    case T::Outil_Cote_Diametre:
        if (Dessin_Courant)
            Montre_Au_Premier_Plan(*Dessin_Courant);
        Ouvre_Options<DialogPrefCotes>();
        break;
    case T::Outil_Ligne_Contrainte:
    case T::Outil_Ligne_Contrainte_Centre:
        Ouvre_Options<DialogConstrainAngles>();
        break;
    case T::Outil_Coupe_Lignes:
        Ouvre_Options<DialOptionToolCutLines>();
        break;
    case T::Outil_Paralleles:
        Ouvre_Options<DialogParallelTool>();
        break;
    case T::Outil_Texte_Ligne:
    case T::Outil_Texte_Ligne_Centre:
        Ouvre_Options<DialogPTTA>();
        break;
    case T::Outil_Polygone_Regulier:
        // The options belong to the front drawing; with none open there is nothing to show and
        // nowhere to keep them.
        if (!Dessin_Courant)
            break;
        Ouvre_Options<DialogRegularPolygon>([](DialogRegularPolygon& window) {
            if (window.fl_isOK && Dessin_Courant)
                Copie_Options_Polygone(window, *Dessin_Courant);
        });
        break;
    case T::Outil_Crayon:
        Ouvre_Options<DialogVectorize>([](DialogVectorize& window) {
            if (window.isOK)
                Fl_Vectorize = window.CheckBox1.isChecked();
        });
        break;
    case T::Outil_Chanfrein:
        Ouvre_Options_Raccord<DialOptionToolChanfrein>(Chanfrein_Type, Valeur_Chanfrein);
        break;
    case T::Outil_Conge:
        Ouvre_Options_Raccord<DialOptionToolConge>(Conge_Type, Valeur_Conge);
        break;
    case T::Outil_Ciseaux:
        Ouvre_Options<DialOptionToolScissor>();
        break;
    default:
        break;
    }
}

} // namespace Module1
