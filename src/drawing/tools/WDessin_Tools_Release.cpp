// The release of a gesture (DoMouseUp): it decides whether the click sequence is over, files the
// object just drawn into the active layer with one undo snapshot, hands the release to the
// current tool's finishing step, and ends with the palettes, the removal of an object that a
// click without a drag left with no size, and the redraw.
//
// The tool of the gesture is read once, at the start: a return to the arrow tool during the
// release does not turn the rest of the release into the arrow tool's.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Module1_Units.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/transform/DialogMovePoints.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/tools/Tool_Geometry.h"
#include "geometry/core/Geometrie_State.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/KeyboardState.h"

#include <QAction>
#include <QTextEdit>

namespace {

// The tools whose release files the new object left in the selection.
bool Outil_De_Creation(int64_t t)
{
    switch (t) {
    case Module1::Outil_Ligne:
    case Module1::Outil_Rect:
    case Module1::Outil_Ligne_Centre:
    case Module1::Outil_Ovale:
    case Module1::Outil_Polygone:
    case Module1::Outil_Ligne_Contrainte:
    case Module1::Outil_Polygone_Regulier:
    case Module1::Outil_Spline:
    case Module1::Outil_Crayon:
    case Module1::Outil_Ligne_Composee:
        return true;
    default:
        return t >= Module1::Outil_Ligne_Contrainte_Centre && t <= Module1::Outil_Cercle_Trois_Points;
    }
}

} // namespace

void WDessin::DoMouseUp(int64_t x, int64_t y)
{
    try {
        Module1::Fl_Action_En_Cours = false;
        if (NbSelected == -1)
            NbSelected = 0;
        const std::shared_ptr<Objet_Dessin> frame = Liste_Objet(0);
        Objet_Dessin& E = *frame;

        // A release while a text is edited in place only ends the click sequence.
        if (EditField1 && EditField1->isVisible()) {
            Vide_Attir_Points();
            MMouseDown = 0;
            for (int64_t i = 1; i <= NbSelected; ++i)
                Liste_Objet(Liste_Selected(i))->isModif = false;
            E.isModif = false;
            Objet_Drag = 0;
            return;
        }
        // In click-and-click drawing the first release leaves the object following the pointer.
        const bool goesOn = Fl_ClicClicLocal ? MMouseDown >= 2 : MMouseDown >= 1;
        if (!goesOn)
            return;
        Ref_Perp_Abs = 0;
        // An object being drawn out was begun with a tool of the tools palette, which finishes
        // it: without the palette its release fails. Any other gesture is the arrow's.
        const int64_t t = Fl_Create ? Palettes_Fenetre::Exige(Palettes_Fenetre::Outils()).Tool_Selected
                                    : Module1::Outil_Courant();

        if (Fl_Arc || Fl_Polygone) {
            // A multi-click construction waits for its next click.
            if (Fl_ClicClicLocal) {
                MMouseDown = 1;
            } else {
                Vide_Attir_Points();
                MMouseDown = 0;
            }
        } else {
            Vide_Attir_Points();
            MMouseDown = 0;
            Fl_Create = false;
            if (fl_drawingPrintArea) {
                Relache_Zone_Impression();
                return;
            }
            if (Fl_DoObjPara)
                Relache_Paralleles_Figure();
            if (Outil_De_Creation(t)) {
                // The pencil's stroke is filed by its own finishing step, once its points are
                // thinned and its bounds known: filing it here too would file it twice.
                if (t != Module1::Outil_Crayon)
                    Update_Tab_Layers(!Module1::Fl_BackToArrow);
                Sauvegarde_Differee();
                if (Module1::Fl_BackToArrow && t != Module1::Outil_Crayon)
                    Choisit_Outil_Fleche();
            }
        }

        if (Fl_SelectSpecial) {
            E.Min_Max();
            E.isModif = false;
            DoSelectSpecial();
            return;
        }
        if (Module1::Curseur_Courant == 264 || Module1::Curseur_Courant == 268)
            Module1::Display_Cursor(Module1::Curseur_Courant);
        for (int64_t i = 1; i <= NbSelected; ++i)
            Liste_Objet(Liste_Selected(i))->isModif = false;

        Relache_Outil(t, x, y);
        // The hand with the option key moves the page grid: the print offset the file keeps.
        if (t == Module1::Outil_Main)
            Enregistre_Si_Feuille_Changee();

        Relache_Polygone_Edite();
        if (t == Module1::Outil_Fleche)
            Relache_Fleche(x, y);
        Fl_ObjetModif = false;

        E.isModif = false;
        if (!Fl_Arc && !Fl_Polygone)
            Objet_Drag = 0;
        Update_Menus_Font();
        Relache_Palettes();
        if (t < Module1::Outil_Ligne_Composee)
            Relache_Objet_Saisie(t);
        Relache_Taille_Nulle(t);
        String_Selected();
        if (t != Module1::Outil_Fleche) {
            Firstx = Module1::X_Precedent;
            Firsty = Module1::Y_Precedent;
        }
        Fl_KeyOptionDown = false;
        UpdateWPictAndRedraw();
        // The leader of a text waiting for its text stays visible while the text is typed.
        if (Fl_Arc && t == Module1::Outil_Texte_Ligne && Dim_Liste > 1 && WPict)
            Liste_Objet(Dim_Liste - 1)
                ->Dessine(WPict->Graphics(), static_cast<int64_t>(deltax), static_cast<int64_t>(deltay),
                    static_cast<double>(hiDPI_scale) * Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
    }
    VK_CATCH("WDessin:DoMouseUp")
}

void WDessin::Relache_Zone_Impression()
{
    const Objet_Dessin& o = *Liste_Objet(Dim_Liste);
    // An area under one unit wide or high (a click without a drag) keeps the previous layout.
    Set_Print_Area(o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1));
    Retire_Dernier_Objet();
    fl_drawingPrintArea = false;
    Vide_Liste_Selection();
    MMouseDown = 0;
    Fl_Create = false;
    Module1::Fl_Action_En_Cours = false;
    Liste_Objet(0)->isModif = false;
    Fl_ObjetModif = false;
    Objet_Drag = 0;
    Fl_KeyOptionDown = false;
    Enregistre_Si_Feuille_Changee();
    WP_Coef_Zoom = -1;
    WP_NbSelected = 1;
    UpDate_Dim_Dessin();
    UpdateWPictAndRedraw();
    Choisit_Outil_Fleche();
}

void WDessin::Relache_Paralleles_Figure()
{
    Fl_DoObjPara = false;
    if (NbSelected < 1)
        return;
    int64_t i = Liste_Selected(1);
    // With Control the figure goes and only its parallel copies stay.
    if (vk::KeyboardState::AsyncControlKey()) {
        Liste_Objet.Remove(i);
        Dim_Liste -= 1;
        Liste_Selected.Remove(1);
        NbSelected -= 1;
        i -= 1;
    }
    for (int64_t k = i + 1; k <= Dim_Liste; ++k)
        Selectionne_Objet(k, true);
}

void WDessin::Relache_Outil(int64_t t, int64_t x, int64_t y)
{
    const auto finishing = [this](void (WDessin::*step)()) {
        Fl_Create = true;
        (this->*step)();
    };
    if ((t == Module1::Outil_Cercle_Trois_Points || t == Module1::Outil_Arc_Trois_Points) && Fl_Polygone) {
        finishing(&WDessin::DoToolPolygone);
    } else if (t == Module1::Outil_Arc || t == Module1::Outil_Arc_Trois_Points
        || t == Module1::Outil_Arc_Diametre || t == Module1::Outil_Arc_Ellipse) {
        finishing(&WDessin::DoToolArc);
    } else if (t == Module1::Outil_Polygone) {
        finishing(&WDessin::DoToolPolygone);
    } else if (t == Module1::Outil_Spline) {
        finishing(&WDessin::DoToolSpline);
    } else if (t == Module1::Outil_Crayon) {
        finishing(&WDessin::DoToolFreeLine);
        if (Module1::Fl_BackToArrow)
            Choisit_Outil_Fleche();
    } else if (t == Module1::Outil_Bezier) {
        finishing(&WDessin::DoToolBezier);
    } else if (t == Module1::Outil_Zoom) {
        DoToolZoomIn();
    } else if (t == Module1::Outil_Cote || t == Module1::Outil_Cote_Multiple
        || t == Module1::Outil_Cote_Angulaire) {
        Fl_Create = true;
        if (!Fl_Cote_Angulaire) {
            DoToolCotation();
        } else {
            Fini_Cote_Angulaire();
            Module1::X_Precedent = Geometrie::X_Curseur;
            Module1::Y_Precedent = Geometrie::Y_Curseur;
            if (Fl_DoPeriodicSave)
                DoPeriodicSave();
            MMouseDown = 0;
            Module1::Fl_Action_En_Cours = false;
            if (Module1::Fl_BackToArrow)
                Choisit_Outil_Fleche();
        }
    } else if (t == Module1::Outil_Mesure) {
        Fini_CoteSimple();
    } else if (t == Module1::Outil_Cote_Rayon || t == Module1::Outil_Cote_Diametre) {
        DoToolCot_RD(x, y);
    } else if (t == Module1::Outil_Coupe_Lignes || t == Module1::Outil_Chanfrein
        || t == Module1::Outil_Conge) {
        Relache_Ligne_Construction(t);
    } else if (t == Module1::Outil_Paralleles) {
        Relache_Paralleles();
    } else if (t == Module1::Outil_Lasso) {
        DoToolFreeLine();
    } else if (t == Module1::Outil_Texte_Ligne || t == Module1::Outil_Texte_Ligne_Centre) {
        finishing(&WDessin::DoToolTextWithLine);
    } else if (t == Module1::Outil_Rotation) {
        if (!Module1::Fl_ClicClic && Fl_ToolRotation == 2)
            Fl_ToolRotation = 3;
    }
}

void WDessin::Relache_Ligne_Construction(int64_t t)
{
    if (Liste_Objet(Dim_Liste)->Taille_Nulle()) {
        // A click without a drag: the guide line goes and the arrow tool comes back.
        Retire_Dernier_Objet();
        Vide_Liste_Selection();
        Choisit_Outil_Fleche();
        Update_Mouse_Cursor();
    } else if (t == Module1::Outil_Coupe_Lignes) {
        DoToolIntersection();
    } else if (t == Module1::Outil_Chanfrein) {
        DoToolChanfrein();
    } else {
        DoToolConge();
    }
    QAction* item = WindowAttribut();
    Palettes_Fenetre::Porte_Attributs* attributes = Palettes_Fenetre::Attributs();
    if (item && item->isChecked() && attributes != nullptr)
        attributes->SetLSize(Pr_LSize);
    Fl_ObjetModif = false;
}

void WDessin::Relache_Paralleles()
{
    const int64_t first = ObjetsHierarchises() + 1;
    for (int64_t k = first; k <= Dim_Liste; ++k)
        Selectionne_Objet(k, true);
    Hierarchise_Objets(first);
    Update_SelectedListe();
    Empile_Undo();
    Last_Attirant = 0;
    Last_Attirant2 = 0;
    Ref_Perp = 0;
    if (Module1::Fl_BackToArrow)
        Choisit_Outil_Fleche();
}

void WDessin::Relache_Polygone_Edite()
{
    if (Objet_Drag < 0 || Objet_Drag > Dim_Liste || Fl_Polygone)
        return;
    const std::shared_ptr<Objet_Dessin> o = Liste_Objet(Objet_Drag);
    if (auto bezier = std::dynamic_pointer_cast<Objet_Bezier>(o)) {
        bezier->Test_Points_Bezier();
        return;
    }
    if (!std::dynamic_pointer_cast<Objet_Polygon>(o))
        return;
    // A vertex that repeats the one before it goes; equal vertices apart from each other stay.
    Outils::Retire_Points_Repetes(o->LPointsX, o->LPointsY);
}

void WDessin::Relache_Fleche(int64_t x, int64_t y)
{
    const std::shared_ptr<Objet_Dessin> frame = Liste_Objet(0);
    Objet_Dessin& E = *frame;
    if (fl_scale_selected) {
        Empile_Undo();
    } else if (E.isModif) {
        E.Min_Max();
        if (E.Max_x > E.Min_x || E.Max_y > E.Min_y) {
            if (!Module1::Is_Option_Key())
                Select_In_Rect(0, x, y);
            else if (Deplace_Points_Saisis(false))
                Empile_Undo();
        }
    } else if (Fl_ObjetModif) {
        Empile_Undo();
    }
    Fl_ObjetModif = false;
}

bool WDessin::Deplace_Points_Saisis(bool fromOutline)
{
    DialogMovePoints& dialog = DialogMovePoints::Instance();
    dialog.isOK = false;
    {
        // The lasso that chose the points is still one of the objects while the window is open.
        const vk::CommandHold halfDone;
        dialog.ShowModal();
    }
    if (!dialog.isOK)
        return false;
    const Data_Prefs& prefs = *w_Data_Prefs;
    double f1 = 0, f2 = 0;
    Module1::Calcul_Coef_Unite(f1, f2, prefs.unite, prefs.echelle, true);
    const auto unit = static_cast<int64_t>(prefs.unite);
    const double dx = Module1::Evalue_Str(0, dialog.EditField1.text(), f1, f2, 0, unit);
    const double dy = Module1::Evalue_Str(0, dialog.EditField2.text(), f1, f2, 0, unit);
    DoMovePoints(dx, dy, fromOutline);
    return true;
}

void WDessin::Relache_Objet_Saisie(int64_t t)
{
    const Objet_Dessin& o = *Liste_Objet(Dim_Liste);
    Firstx = o.LPointsX(0);
    Firsty = o.LPointsY(0);
    Lastx = o.LPointsX(1);
    Lasty = o.LPointsY(1);
    Retire_Dernier_Objet();
    if (t == Module1::Outil_Axe_Symetrie) {
        // The axis was the last entry of the selection.
        NbSelected -= 1;
        Liste_Selected.ResizeTo(NbSelected);
        // An axis without length mirrors nothing: the user draws it again.
        if (Firstx == Lastx && Firsty == Lasty)
            return;
        DoSymetrie();
    } else {
        Vide_Liste_Selection();
        Call_RBScript();
    }
    Empile_Undo();
}

void WDessin::Relache_Taille_Nulle(int64_t t)
{
    if (NbSelected != 1 || t == Module1::Outil_Texte || t == Module1::Outil_Texte_Ligne
        || t == Module1::Outil_Texte_Ligne_Centre || (t == Module1::Outil_Arc && Fl_Arc))
        return;
    const int64_t index = Liste_Selected(1);
    if (!Liste_Objet(index)->Taille_Nulle())
        return;
    if (ObjetsHierarchises() < Dim_Liste) {
        // Not filed yet: it only leaves the list.
        Liste_Objet.Remove(index);
        Dim_Liste -= 1;
        Vide_Liste_Selection();
    } else {
        Delete_Objet(index, true);
    }
    MMouseDown = 0;
    Fl_Arc = false;
    Fl_CoteM = false;
    Fl_CoteS = false;
    Fl_Polygone = false;
    Module1::Fl_Action_En_Cours = false;
    Efface_EditPalette(false);
    Choisit_Outil_Fleche();
    Update_Mouse_Cursor();
}

void WDessin::Relache_Palettes()
{
    if (NbSelected == 0) {
        Efface_EditPalette(true);
        return;
    }
    Expand_Attribut_and_Edit_Palette();
    const std::shared_ptr<Objet_Dessin> last = Liste_Objet(Liste_Selected(NbSelected));
    Change_Echelle(Affichage_Palettes::Donnees(*this, *last));
    Affichage_Palettes::Attributs(*last);
    Num_Displayed = NbSelected;
    Selection::ShowCount(*this, Num_Displayed);
}

// ---- Shared steps of the release and the finishing steps

void WDessin::Range_Selection_Dans_Calque_Actif()
{
    int64_t p = 1;
    for (int64_t k = 0; k <= Actif_Layer; ++k)
        p += Tab_Layers(k)->nombre_object;
    for (int64_t j = 1; j <= NbSelected; ++j) {
        const int64_t from = Liste_Selected(j);
        // New objects stand after every layer's range; one already filed stays where it is.
        if (from > p) {
            Liste_Objet.Insert(p, Liste_Objet(from));
            Liste_Objet.Remove(from + 1);
            // Other indices that the window keeps follow their objects.
            for (int64_t i = j + 1; i <= NbSelected; ++i)
                if (Liste_Selected(i) >= p && Liste_Selected(i) < from)
                    Liste_Selected(i) += 1;
            if (Objet_Drag == from)
                Objet_Drag = p;
            else if (Objet_Drag >= p && Objet_Drag < from)
                Objet_Drag += 1;
        }
        Liste_Selected(j) = p;
        p += 1;
    }
    Tab_Layers(Actif_Layer)->nombre_object += NbSelected;
    for (int64_t k = Actif_Layer + 1; k <= Tab_Layers.LastIndex(); ++k)
        Tab_Layers(k)->first_object += NbSelected;
}

void WDessin::Retire_Dernier_Objet()
{
    if (Dim_Liste < 1)
        return;
    Dim_Liste -= 1;
    Liste_Objet.ResizeTo(Dim_Liste);
}

void WDessin::Vide_Liste_Selection()
{
    NbSelected = 0;
    Liste_Selected.ResizeTo(0);
}

void WDessin::Sauvegarde_Differee()
{
    if (Fl_DoPeriodicSave && No_action_en_cours())
        DoPeriodicSave();
}

void WDessin::Choisit_Outil_Fleche()
{
    Module1::Selectionne_Outil(Module1::Outil_Fleche);
}

bool WDessin::Palette_Edit_Visible()
{
    QAction* item = WindowsEdit();
    return item && item->isChecked();
}
