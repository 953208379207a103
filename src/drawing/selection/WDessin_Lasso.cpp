// The lasso tool: a free-hand outline, kept as a temporary polygon at the end of the object
// list while it is drawn, selects the objects lying wholly inside it, with a live preview.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/selection/WDessin_LassoWalk.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "drawing/selection/WDessin_SelectionWalk.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/VectorState.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Selection;

namespace {

// Gives the frame object the lasso's bounding box: the cheap test before the exact one.
void Cadre_Du_Lasso(WDessin& w, const Objet_Dessin& lasso)
{
    Objet_Dessin& frame = *w.Liste_Objet(0);
    frame.LPointsX(0) = lasso.Min_x;
    frame.LPointsY(0) = lasso.Min_y;
    frame.LPointsX(1) = lasso.Max_x;
    frame.LPointsY(1) = lasso.Max_y;
    frame.Min_Max();
}

} // namespace

bool WDessin::DoToolLasso()
{
    Module1::Display_Cursor(270);
    const double x0 = Geometrie::X_Curseur - deltax;
    const double y0 = Geometrie::Y_Curseur - deltay;
    Module1::X_Precedent = x0;
    Module1::Y_Precedent = y0;
    if (Shift_Tenu()) {
        Fl_KeyShiftDown = true;
    } else {
        Fl_KeyShiftDown = false;
        Deselect_All(true);
    }
    Add_Polygon(x0, y0, 0.0, Module1::Fl_DarkMode ? 253 : 250, QString(), 0, QString(), false, false, false,
        false, 100, 100);
    // The outline stands at the end of the list, the objects before it where they were.
    if (mIndex_Boites)
        mIndex_Boites->Fin_Changee(Liste_Objet.LastIndex());
    Objet_Dessin& lasso = *Liste_Objet(Dim_Liste);
    lasso.isSelected = false;
    const double d = std::round(10.0 / Coef_Zoom);
    lasso.APointille(true, vk::Array<double> { d, d });
    lasso.SetHandle(1, 1);
    lasso.isModif = true;
    Objet_Drag = Dim_Liste;
    lasso.LPointsX.Append(lasso.LPointsX(0));
    lasso.LPointsY.Append(lasso.LPointsY(0));
    return true;
}

void WDessin::DoMouseDrag_Lasso(double xd, double yd)
{
    try {
        Objet_Dessin& last = *Liste_Objet(Dim_Liste);
        if (Module1::Outil_Courant() == Module1::Outil_Crayon) {
            last.LPointsX.Append(xd);
            last.LPointsY.Append(yd);
            return;
        }
        // The closing copy of the first point becomes the new point, and a new copy follows.
        const int64_t n = last.LPointsX.LastIndex();
        last.LPointsX(n) = xd;
        last.LPointsY(n) = yd;
        fl_Draw_Zero = true;
        last.LPointsX.Append(last.LPointsX(0));
        last.LPointsY.Append(last.LPointsY(0));
    }
    VK_CATCH("WDessin:DoMouseDrag_Lasso")
}

void WDessin::Select_In_Polygon(int64_t index)
{
    // Qt's work before (the canvas, a text's hashing) may leave the wide vector registers in use,
    // which makes every call into the C library's vector code below several times slower.
    vk::ReleaseWideVectorState();
    try {
        // The lasso never stays in the drawing, and an interrupted selection leaves the
        // selection as it was rather than half toggled.
        const vk::Ref<Objet_Dessin> lasso(Liste_Objet(index));
        const vk::Array<int64_t> before = Liste_Selected.Clone();
        const int64_t countBefore = NbSelected;
        Releve_Lasso releve;
        bool done = false;
        const Fin_De_Portee fin([&] {
            if (done) {
                releve.drapeaux.Valide();
            } else {
                releve.drapeaux.Restaure();
                Liste_Selected = before;
                NbSelected = countBefore;
            }
            if (Dim_Liste >= 1 && Liste_Objet.LastIndex() == Dim_Liste && Liste_Objet(Dim_Liste) == lasso) {
                Liste_Objet.Remove(Dim_Liste);
                if (mIndex_Boites)
                    mIndex_Boites->Fin_Changee(Dim_Liste);
                Dim_Liste -= 1;
            }
        });
        Cadre_Du_Lasso(*this, *lasso);
        const Cadre cadre(vk::Ref<Objet_Dessin>(Liste_Objet(0)));
        const Interieur_Lasso interieur(lasso);
        const Objets_Examines examines(*this);
        if (!Lasso_Par_L_Index(*this, interieur, cadre, examines, before, countBefore, releve))
            Lasso_Sur_Tout(*this, interieur, cadre, examines, false, 0, 0, releve);
        // The list is gathered apart and handed over once, each place written once.
        NbSelected = static_cast<int64_t>(releve.liste.size()) - 1;
        Liste_Selected.ResizeTo(0);
        Liste_Selected.AppendMade(
            NbSelected, [&](int64_t k) { return releve.liste[static_cast<size_t>(k) + 1]; });
        releve.membres.Retire_Incomplets(Liste_Objet, Liste_Selected, NbSelected, releve.incomplets,
            [&](Objet_Dessin& o) { releve.drapeaux.Pose(o, false); });
        if (std::max<int64_t>(countBefore, 0) > releve.selectionnesVus)
            examines.Ajoute_Selection_Hors_Parcours(NbSelected, Liste_Selected);
        done = true;
    }
    VK_CATCH("WDessin:Select_In_Polygon")
    try {
        Num_Displayed = NbSelected;
        Selection::ShowCount(*this, Num_Displayed);
        RefreshMenuBar();
        UpdateWPictAndRedraw();
    }
    VK_CATCH("WDessin:Select_In_Polygon")
}

void WDessin::Select_In_Polygon_Live(vk::Graphics& g, int64_t index, int64_t x, int64_t y)
{
    vk::ReleaseWideVectorState(); // as for the selection itself
    try {
        Releve_Lasso releve;
        Tailles_Poignees(*this);
        const Vue vue(*this);
        const vk::Ref<Objet_Dessin> lasso(Liste_Objet(index));
        lasso->Min_Max();
        Cadre_Du_Lasso(*this, *lasso);
        const Objets_Examines examines(*this);
        Lasso_Sur_Tout(*this, Interieur_Lasso(lasso), Cadre(vk::Ref<Objet_Dessin>(Liste_Objet(0))), examines,
            true, x, y, releve);
        vk::Array<int64_t> apercu(0);
        for (size_t m = 1; m < releve.liste.size(); ++m)
            apercu.Append(releve.liste[m]);
        int64_t k = apercu.LastIndex();
        releve.membres.Retire_Incomplets(Liste_Objet, apercu, k, releve.incomplets,
            [&](Objet_Dessin& o) { releve.drapeaux.Pose(o, false); });
        lasso->CLine = Module1::Fl_DarkMode ? 253 : 250;
        lasso->Dessine(g, static_cast<int64_t>(std::trunc(deltax)), static_cast<int64_t>(std::trunc(deltay)),
            Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
        Dessine_Apercu(*this, g, vue, apercu, k);
        releve.drapeaux.Restaure();
        Affiche_Compte_Apercu(*this, k);
    }
    VK_CATCH("WDessin:Select_In_Polygon_Live")
}
