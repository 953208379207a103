// Whether a tool action is in progress, and the Escape key: it finishes a polygon or spline under
// construction as a double click would, cancels any other object under construction, commits
// the in-place text editors, ends a chain of dimensions, and then goes back to the selection
// tool (or, with it, clears the selection).

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/EventHold.h"

#include <QTextEdit>

// A command that waits for the user in the middle of its work (a prompt over temporary objects)
// counts as an action under way too.
bool WDessin::No_action_en_cours()
{
    return !(Fl_Arc || Fl_CoteM || Fl_CoteS || Fl_Polygone || (Fl_ClicClicLocal && MMouseDown == 1)
        || Module1::Fl_Action_En_Cours || vk::commandHeld());
}

void WDessin::Touche_Escape(int64_t& code)
{
    const int64_t tool = Module1::Outil_Courant();
    if (NbSelected >= 1 && !Module1::Fl_Action_En_Cours) {
        const bool underConstruction = ObjetsHierarchises() < Dim_Liste
            && (Liste_Selected(1) == Dim_Liste || Fl_DoObjPara) && tool >= Module1::Outil_Texte;
        Objet_Dessin* last = Dim_Liste >= 1 ? Liste_Objet(Dim_Liste).get() : nullptr;
        const bool pointList
            = dynamic_cast<Objet_Polygon*>(last) != nullptr || dynamic_cast<Objet_Spline*>(last) != nullptr;
        if (underConstruction && pointList && tool != Module1::Outil_Ovale && tool != Module1::Outil_Arc) {
            // Finished as after a double click, without the point that followed the mouse. Only
            // the objects under construction are touched, never a finished one.
            Module1::Time_Last_Clic = Last_Time;
            const int64_t from = std::max(Liste_Selected(1), ObjetsHierarchises() + 1);
            for (int64_t i = from; i <= Dim_Liste; ++i) {
                Objet_Dessin& o = *Liste_Objet(i);
                const int64_t u = o.LPointsX.LastIndex();
                if (u >= 1) {
                    o.LPointsX(u) = o.LPointsX(u - 1);
                    o.LPointsY(u) = o.LPointsY(u - 1);
                }
            }
            MMouseDown = 2;
            Fl_DoubleClick = true;
            DoMouseUp(0, 0);
        } else if (underConstruction) {
            Abandonne_Objets_En_Construction();
        } else if (tool == Module1::Outil_Texte || tool == Module1::Outil_Texte_Ligne
            || tool == Module1::Outil_Texte_Ligne_Centre) {
            Termine_Edition_Texte();
            Efface_Etat_Clic();
        } else if (Fl_CoteM) {
            // The chain of dimensions becomes one group and the tool stays.
            Fl_Create = false;
            Group_Selection();
            String_Selected();
            Fl_CoteM = false;
            MMouseDown = 0;
            Module1::Fl_Action_En_Cours = false;
            code = 270;
        }
    }
    if (code != 27)
        return;
    if (tool != Module1::Outil_Fleche) {
        Module1::Selectionne_Outil(Module1::Outil_Fleche);
    } else {
        Deselect_All(true);
    }
}
