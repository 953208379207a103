// The finishing steps of the click-by-click tools: the polygon, the circle and arc through three
// points, and the spline. Each release fixes the point that followed the cursor and starts a new
// one, until a double click, a click exactly on the first point or a Control-click ends the
// figure: it is cleaned of repeated points, filed into the active layer and recorded for undo.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/tools/Tool_Attributes.h"
#include "drawing/tools/Tool_Geometry.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Palette_Affichage.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/KeyboardState.h"

namespace {

// The point that followed the cursor stays; a copy of it follows the cursor from now on.
void Ajoute_Point_Suiveur(Objet_Dessin& o)
{
    const int64_t n = o.LPointsX.LastIndex();
    o.LPointsX.Append(o.LPointsX(n));
    o.LPointsY.Append(o.LPointsY(n));
    o.isModif = true;
    o.SetHandle(n + 1, n + 1);
    if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
        palette->Lignes().SegmentEdit += 1;
}

// Whether the click ends the figure: a double click, the last point exactly on the first one,
// or the Control key held now.
bool Fin_De_Figure(const Objet_Dessin& o, bool doubleClick)
{
    const int64_t n = o.LPointsX.LastIndex();
    const bool closed = n > 0 && o.LPointsX(n) == o.LPointsX(0) && o.LPointsY(n) == o.LPointsY(0);
    const bool control = vk::KeyboardState::AsyncControlKey();
    return doubleClick || closed || control;
}

} // namespace

void WDessin::DoToolPolygone()
{
    try {
        const int64_t k = Liste_Selected(1);
        const std::shared_ptr<Objet_Dessin> P = Liste_Objet(k);
        const int64_t t = Module1::Outil_Courant();
        if ((t == Module1::Outil_Cercle_Trois_Points || t == Module1::Outil_Arc_Trois_Points)
            && Fl_Polygone) {
            Cercle_Trois_Points(t);
            return;
        }
        if (Fin_De_Figure(*P, Fl_DoubleClick))
            Fl_Polygone = false;
        if (Fl_Polygone) {
            Ajoute_Point_Suiveur(*P);
            return;
        }
        Vide_Attir_Points();
        MMouseDown = 0;
        Fl_Create = false;
        Termine_Figure_Points(P);
        if (NbSelected >= 1 && !Liste_Objet(Liste_Selected(1))->Taille_Nulle()) {
            Range_Selection_Dans_Calque_Actif();
            if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
                palette->Lignes().SegmentEdit = 1;
            w_Data_Prefs->echelle = Affichage_Palettes::Donnees(*this, *Liste_Objet(Liste_Selected(1)));
            Num_Displayed = 1;
            Empile_Undo();
        } else {
            // A polygon of no extent is not kept: filed into no layer it would break the layer
            // ranges, and it shows nothing.
            Retire_Selection_Non_Rangee();
        }
        Apres_Figure_Finie();
    }
    VK_CATCH("WDessin:DoToolPolygone")
}

void WDessin::Termine_Figure_Points(const std::shared_ptr<Objet_Dessin>& figure)
{
    if (Fl_DoObjPara)
        Relache_Paralleles_Figure();
    // The figure itself, unless a Control-click dropped it for its parallel copies, and the
    // copies, each by its own points.
    for (int64_t s = 1; s <= NbSelected; ++s) {
        Objet_Dessin& o = *Liste_Objet(Liste_Selected(s));
        if (&o == figure.get() || dynamic_cast<Objet_BasePolygon*>(&o))
            Outils::Retire_Points_Repetes(o.LPointsX, o.LPointsY);
    }
}

void WDessin::Range_Figure_Finie()
{
    Range_Selection_Dans_Calque_Actif();
    Empile_Undo();
}

void WDessin::Apres_Figure_Finie()
{
    if (Fl_DoPeriodicSave)
        DoPeriodicSave();
    if (Module1::Fl_BackToArrow)
        Choisit_Outil_Fleche();
}

void WDessin::Retire_Selection_Non_Rangee()
{
    // The figure under construction and any parallel copies of it lie after every layer's
    // range, at the end of the list: all of them go.
    const int64_t filed = ObjetsHierarchises();
    if (Dim_Liste > filed) {
        Dim_Liste = filed;
        Liste_Objet.ResizeTo(Dim_Liste);
    }
    Fl_DoObjPara = false;
    Vide_Liste_Selection();
    Choisit_Outil_Fleche();
    Update_Mouse_Cursor();
}

void WDessin::Abandonne_Figure(int64_t index)
{
    Liste_Objet.Remove(index);
    Dim_Liste -= 1;
    Vide_Liste_Selection();
    Choisit_Outil_Fleche();
    Update_Mouse_Cursor();
}

void WDessin::Cercle_Trois_Points(int64_t t)
{
    const int64_t p = Liste_Selected(1);
    const std::shared_ptr<Objet_Dessin> P = Liste_Objet(p);
    const int64_t n = P->LPointsX.LastIndex();

    if (P->Taille_Nulle()) {
        // The first press released where it was made: the construction is cancelled.
        Vide_Attir_Points();
        MMouseDown = 0;
        Fl_Polygone = false;
        Fl_Create = false;
        Abandonne_Figure(p);
        return;
    }

    if (n == 1) {
        // The second point is fixed; the circle or arc follows the third from now on.
        Ajoute_Point_Suiveur(*P);
        const Outils::Attributs_Creation a = Outils::Attributs_Palette();
        const double width = Palettes_Fenetre::Epaisseur_Trait();
        if (t == Module1::Outil_Cercle_Trois_Points)
            Add_Oval(0, 0, 0, 0, width, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack, a.filled,
                a.lineOpacity, a.fillOpacity);
        else
            Add_Arc(P->LPointsX(0), P->LPointsY(0), 0, 0, 0, 0, width, a.LColor, a.hexColorLine, a.FColor,
                a.hexColorBack, a.filled, true, a.arrowStart, a.arrowEnd, a.lineOpacity, a.fillOpacity);
        Objet_Dessin& N = *Liste_Objet(Dim_Liste);
        Outils::Applique_Pointille_Palette(N);
        Outils::Applique_Hachure_Texture_Palette(N);
        N.isSelected = true;
        N.isModif = true;
        Fl_Create = true;
        Liste_Selected.ResizeTo(1);
        Liste_Selected.Append(Dim_Liste);
        NbSelected = 2;
        Last_Attirant = 0;
        Last_Attirant2 = 0;
        return;
    }

    // The third point: the construction polygon goes, the circle or arc is filed.
    Vide_Attir_Points();
    MMouseDown = 0;
    Fl_Polygone = false;
    Liste_Objet.Remove(p);
    Dim_Liste -= 1;
    NbSelected = 1;
    Liste_Selected.ResizeTo(1);
    Liste_Selected(1) = p;
    if (Fl_DoObjPara) {
        for (int64_t j = p + 1; j <= Dim_Liste; ++j)
            Selectionne_Objet(j, true);
        Fl_DoObjPara = false;
    }
    Last_Attirant = 0;
    Last_Attirant2 = 0;
    if (Liste_Objet(p)->Taille_Nulle()) {
        // Three points in a line admit no circle: the shape collapsed (the beep was given) and
        // is not kept.
        Fl_Create = false;
        Retire_Selection_Non_Rangee();
        return;
    }
    Range_Figure_Finie();
}

void WDessin::DoToolSpline()
{
    try {
        const int64_t k = Liste_Selected(1);
        if (Fl_Polygone) {
            const std::shared_ptr<Objet_Dessin> S = Liste_Objet(k);
            const int64_t n = S->LPointsX.LastIndex();
            if (Fin_De_Figure(*S, Fl_DoubleClick))
                Fl_Polygone = false;
            if (Fl_Polygone) {
                Ajoute_Point_Suiveur(*S);
            } else {
                Vide_Attir_Points();
                MMouseDown = 0;
                Fl_Create = false;
                if (n < 2 || Liste_Objet(Liste_Selected(1))->Taille_Nulle()) {
                    // Too few points or no extent: the spline (and any copy) is not kept.
                    Retire_Selection_Non_Rangee();
                    return;
                }
                Termine_Figure_Points(S);
                Range_Figure_Finie();
                Apres_Figure_Finie();
            }
        }
        if (!Fl_Arc)
            return;

        // The first segment, dragged at the press, becomes the spline.
        Fl_Arc = false;
        const Objet_Dessin& segment = *Liste_Objet(k);
        const double x0 = segment.LPointsX(0), y0 = segment.LPointsY(0);
        const double x1 = segment.LPointsX(1), y1 = segment.LPointsY(1);
        Dim_Liste = k - 1;
        Liste_Objet.ResizeTo(Dim_Liste);
        Vide_Liste_Selection();
        if (std::abs(x1 - x0) < 0.00001 && std::abs(y1 - y0) < 0.00001) {
            Choisit_Outil_Fleche();
            Update_Mouse_Cursor();
            return;
        }
        Fl_Polygone = true;
        const Outils::Attributs_Creation a = Outils::Attributs_Palette();
        Add_Spline(x0, y0, x1, y1, Palettes_Fenetre::Epaisseur_Trait(), a.LColor, a.hexColorLine, a.FColor,
            a.hexColorBack, a.filled, true, a.arrowStart, a.arrowEnd, a.lineOpacity, a.fillOpacity);
        Outils::Point2_Suit_Le_Pointeur(*Liste_Objet(Dim_Liste));
        if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
            palette->Lignes().SegmentEdit += 1;
        Objet_Drag = Dim_Liste;
    }
    VK_CATCH("WDessin:DoToolSpline")
}
