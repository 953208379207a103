// The press of the drawing tools (ClicWithDraw): the new object is created at once at the click
// point, with zero size and the attributes palette's attributes, and the drag that follows
// shapes it. Each tool family has its own step; the common end then applies the hatch and
// texture, names the point that the drag moves, shows the object in the palettes and makes it
// the selection and the dragged object.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Module1_Units.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/tools/Tool_Attributes.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_4Poignees.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "palettes/composed/Composed_Lines.h"
#include "platform/base/ErrorGuard.h"

#include "scripting/Command_Line.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

// The tools whose figure gets parallel copies when drawn with the option key.
bool Outil_A_Paralleles(int64_t tool)
{
    return (tool >= Module1::Outil_Ligne && tool <= Module1::Outil_Polygone && tool != Module1::Outil_Arc)
        || (tool >= Module1::Outil_Rotation && tool <= Module1::Outil_Rect_Centre);
}

// Appends (x, y) to an object's point lists.
void Ajoute_Point(Objet_Dessin& o, double x, double y)
{
    o.LPointsX.Append(x);
    o.LPointsY.Append(y);
}

} // namespace

bool WDessin::ClicWithDraw()
{
    try {
        const double x = Geometrie::X_Curseur - deltax;
        const double y = Geometrie::Y_Curseur - deltay;
        Fl_DoObjPara = false;
        // A drawing tool draws with the attributes palette's settings: without it the press fails.
        static_cast<void>(Palettes_Fenetre::Exige(Palettes_Fenetre::Attributs()));
        Pr_LSize = Palettes_Fenetre::Epaisseur_Trait();
        const int64_t t = Module1::Outil_Courant();
        // The symmetry acts on the selection and the rotation turns it: both keep it.
        if (t != Module1::Outil_Axe_Symetrie && t != Module1::Outil_Rotation)
            Deselect_All(false);
        Objet_Drag = 1;

        switch (t) {
        case Module1::Outil_Ligne_Script:
        case Module1::Outil_Axe_Symetrie:
        case Module1::Outil_Rect_Script:
        case Module1::Outil_Ligne_Composee:
            Clic_Etats_Speciaux(t, x, y);
            break;
        case Module1::Outil_Ligne:
        case Module1::Outil_Ligne_Centre:
        case Module1::Outil_Ligne_Contrainte:
        case Module1::Outil_Ligne_Contrainte_Centre:
            Clic_Lignes(x, y);
            break;
        case Module1::Outil_Rect:
        case Module1::Outil_Rect_Centre:
            Clic_Rectangles(x, y);
            break;
        case Module1::Outil_RRect:
        case Module1::Outil_RRect_Centre:
        case Module1::Outil_Ovale:
        case Module1::Outil_Cercle_Diametre:
        case Module1::Outil_Cercle_Rayon:
        case Module1::Outil_Cercle_Trois_Points:
            Clic_Boites(t, x, y);
            break;
        case Module1::Outil_Arc:
        case Module1::Outil_Arc_Trois_Points:
        case Module1::Outil_Arc_Diametre:
        case Module1::Outil_Arc_Ellipse:
            Clic_Arcs(t, x, y);
            break;
        case Module1::Outil_Polygone:
        case Module1::Outil_Bezier:
        case Module1::Outil_Polygone_Regulier:
        case Module1::Outil_Spline:
        case Module1::Outil_Crayon:
            Clic_Polygones(t, x, y);
            break;
        case Module1::Outil_Cote:
        case Module1::Outil_Cote_Multiple:
        case Module1::Outil_Cote_Angulaire:
        case Module1::Outil_Mesure:
        case Module1::Outil_Coupe_Lignes:
        case Module1::Outil_Chanfrein:
        case Module1::Outil_Conge:
        case Module1::Outil_Texte_Ligne:
        case Module1::Outil_Texte_Ligne_Centre:
            if (!Clic_Outils_Edition(t, x, y))
                return true;
            break;
        default:
            // The cut-lines, scissors, parallels, hand and rotation tools (and any tool that the
            // canvas handles itself) create nothing here.
            return true;
        }
        Clic_Fin_Commune(t, x, y);
        return true;
    } catch (const vk::RuntimeException& failure) {
        // A declined press gets no release: the failed step must not stay counted as the first
        // click of a sequence, or the user's next press would be taken as its second click.
        MMouseDown = 0;
        Module1::Fl_Action_En_Cours = false;
        vk::reportError(&failure, QStringLiteral("WDessin:ClicWithDraw"));
        return false;
    }
}

void WDessin::Clic_Etats_Speciaux(int64_t t, double x, double y)
{
    if (t == Module1::Outil_Ligne_Script || t == Module1::Outil_Axe_Symetrie) {
        // A line for a script has heads at both ends; the symmetry axis is dash-dotted.
        const bool heads = t == Module1::Outil_Ligne_Script;
        Add_Line(x, y, x, y, 0.1, 250, QString(), false, heads, heads, 100);
        Liste_Objet(Dim_Liste)->isSelected = false;
        if (t == Module1::Outil_Axe_Symetrie)
            Liste_Objet(Dim_Liste)->APointille(true, vk::Array<double> { 40.0, 10.0, 1.0, 10.0 });
    } else if (t == Module1::Outil_Rect_Script) {
        Add_Rect(x, y, x, y, 0.1, 250, QString(), 250, QString(), false, 100, 100);
        Liste_Objet(Dim_Liste)->isSelected = false;
    } else {
        const Outils::Attributs_Creation a = Outils::Attributs_Palette();
        const int64_t style
            = Module1::Palette_ComposedLines ? Module1::Palette_ComposedLines->getSelectedCL() : -1;
        Add_ComposedLine(style, x, y, x, y, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack, a.filled,
            a.lineOpacity, a.fillOpacity);
    }
}

void WDessin::Clic_Lignes(double x, double y)
{
    const Outils::Attributs_Creation a = Outils::Attributs_Palette();
    Add_Line(x, y, x, y, Pr_LSize, a.LColor, a.hexColorLine, false, a.arrowStart, a.arrowEnd, a.lineOpacity);
    Objet_Dessin& line = *Liste_Objet(Dim_Liste);
    line.isSelected = true;
    Outils::Applique_Pointille_Palette(line);
    Fl_Create = true;
}

void WDessin::Clic_Rectangles(double x, double y)
{
    const Outils::Attributs_Creation a = Outils::Attributs_Palette();
    Add_Rect(x, y, x, y, Pr_LSize, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack, a.filled,
        a.lineOpacity, a.fillOpacity);
    Objet_Dessin& rect = *Liste_Objet(Dim_Liste);
    rect.isSelected = true;
    Outils::Applique_Pointille_Palette(rect);
    Fl_Create = true;
    if (fl_drawingPrintArea) {
        // The print area shows as a thick dashed outline, whatever the palette says.
        rect.isSelected = false;
        rect.Ep_Trait = 4.0;
        rect.APointille(true, vk::Array<double> { 4.0, 4.0 });
        rect.isRempli = false;
    }
}

void WDessin::Clic_Boites(int64_t t, double x, double y)
{
    const Outils::Attributs_Creation a = Outils::Attributs_Palette();
    if (t == Module1::Outil_Cercle_Trois_Points) {
        // The three-point circle starts as a seed polygon of two points on the click.
        Add_Polygon(x, y, Pr_LSize, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack, a.filled, false,
            a.arrowStart, a.arrowEnd, a.lineOpacity, a.fillOpacity);
        Objet_Dessin& seed = *Liste_Objet(Dim_Liste);
        Ajoute_Point(seed, x, y);
        Fl_Polygone = true;
        seed.isSelected = false;
        Outils::Applique_Pointille_Palette(seed);
        return;
    }
    if (t == Module1::Outil_RRect || t == Module1::Outil_RRect_Centre)
        Add_RRect(x, y, x, y, 20, 20, Pr_LSize, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack, a.filled,
            a.lineOpacity, a.fillOpacity);
    else
        Add_Oval(x, y, x, y, Pr_LSize, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack, a.filled,
            a.lineOpacity, a.fillOpacity);
    Objet_Dessin& box = *Liste_Objet(Dim_Liste);
    box.isSelected = true;
    Outils::Applique_Pointille_Palette(box);
    Fl_Create = true;
}

void WDessin::Clic_Arcs(int64_t t, double x, double y)
{
    const Outils::Attributs_Creation a = Outils::Attributs_Palette();
    if (t == Module1::Outil_Arc || t == Module1::Outil_Arc_Trois_Points) {
        // A seed polygon: point 0 the centre (or first point), point 1 follows the drag.
        Add_Polygon(x, y, Pr_LSize, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack, a.filled, false,
            a.arrowStart, a.arrowEnd, a.lineOpacity, a.fillOpacity);
        Objet_Dessin& seed = *Liste_Objet(Dim_Liste);
        Ajoute_Point(seed, x, y);
        if (t == Module1::Outil_Arc_Trois_Points)
            Fl_Polygone = true;
        seed.isSelected = false;
        if (t == Module1::Outil_Arc_Trois_Points)
            Fl_Create = true;
        Outils::Applique_Pointille_Palette(seed);
        return;
    }
    // Half circle and arc of an ellipse: a degenerate arc that the drag shapes.
    Add_Arc(x, y, 0, 0, 0, 180, Palettes_Fenetre::Epaisseur_Trait(), a.LColor, a.hexColorLine, a.FColor,
        a.hexColorBack, a.filled, true, a.arrowStart, a.arrowEnd, a.lineOpacity, a.fillOpacity);
    Objet_Dessin& arc = *Liste_Objet(Dim_Liste);
    arc.isSelected = true;
    Fl_Create = true;
    Outils::Applique_Pointille_Palette(arc);
}

void WDessin::Clic_Polygones(int64_t t, double x, double y)
{
    const Outils::Attributs_Creation a = Outils::Attributs_Palette();
    const bool heads = t != Module1::Outil_Polygone_Regulier;
    Add_Polygon(x, y, Pr_LSize, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack, a.filled, false,
        heads && a.arrowStart, heads && a.arrowEnd, a.lineOpacity, a.fillOpacity);
    Objet_Dessin& poly = *Liste_Objet(Dim_Liste);
    switch (t) {
    case Module1::Outil_Polygone:
    case Module1::Outil_Bezier:
        Ajoute_Point(poly, x, y);
        Fl_Polygone = true;
        poly.isSelected = true;
        break;
    case Module1::Outil_Spline:
        Ajoute_Point(poly, x, y);
        Fl_Polygone = false;
        Fl_Arc = true;
        poly.isSelected = true;
        break;
    case Module1::Outil_Polygone_Regulier:
        poly.LPointsX.ResizeTo(regPoly_nbSides);
        poly.LPointsY.ResizeTo(regPoly_nbSides);
        for (int64_t i = 1; i <= regPoly_nbSides; ++i) {
            poly.LPointsX(i) = x;
            poly.LPointsY(i) = y;
        }
        poly.SetHandle(-2, -2);
        poly.isSelected = true;
        break;
    default: // 30, the pencil: the drag appends the points
        poly.SetHandle(1, 1);
        poly.isSelected = false;
        break;
    }
    Outils::Applique_Pointille_Palette(poly);
    // A regular polygon of fixed size is complete at the click, turned towards +x.
    if (t == Module1::Outil_Polygone_Regulier && regPoly_modeDrawing == 2)
        poly.Modifie(x, y);
}

bool WDessin::Clic_Outils_Edition(int64_t t, double x, double y)
{
    const Outils::Attributs_Creation a = Outils::Attributs_Palette();
    if (t == Module1::Outil_Texte_Ligne || t == Module1::Outil_Texte_Ligne_Centre) {
        Fl_Spline = t == Module1::Outil_Texte_Ligne_Centre;
        if (Fl_Spline) {
            Add_Spline(x, y, x, y, Module1::LineSizePTTA, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack,
                false, false, false, false, 100, 100);
            Objet_Dessin& spline = *Liste_Objet(Dim_Liste);
            spline.LPointsX.ResizeTo(3);
            spline.LPointsY.ResizeTo(3);
            for (int64_t i = 2; i <= 3; ++i) {
                spline.LPointsX(i) = x;
                spline.LPointsY(i) = y;
            }
            spline.isSelected = true;
            spline.AArrow(Module1::PTTA_Fleche, true, false);
            spline.SetHandle(3, 3);
        } else {
            Add_Line(x, y, x, y, Module1::LineSizePTTA, a.LColor, a.hexColorLine, false, false, false, 100);
            Objet_Dessin& line = *Liste_Objet(Dim_Liste);
            line.isSelected = true;
            line.AArrow(Module1::PTTA_Fleche, true, false);
            line.SetHandle(1, 1);
        }
        return true;
    }
    if (t == Module1::Outil_Mesure) {
        // The measuring line carries the dimension style's heads at both ends.
        Add_Line(x, y, x, y, w_Data_Cote->Cote_LineSize, a.LColor, a.hexColorLine, false, a.arrowStart,
            a.arrowEnd, 100);
        Objet_Dessin& line = *Liste_Objet(Dim_Liste);
        line.AArrow(w_Data_Cote->Cote_Fleche, true, true);
        line.isSelected = false;
        return true;
    }
    // A guide line for the dimension and construction tools.
    Add_Line(x, y, x, y, 0.0001, a.LColor, a.hexColorLine, false, false, false, 100);
    Liste_Objet(Dim_Liste)->isSelected = false;
    if (t == Module1::Outil_Cote_Angulaire && Last_Attirant >= 1 && Last_Attirant <= Dim_Liste
        && std::dynamic_pointer_cast<Objet_Arc>(Liste_Objet(Last_Attirant))) {
        // On a snapped arc the angular dimension starts at once.
        DoToolCotation();
        return false;
    }
    return true;
}

void WDessin::Clic_Fin_Commune(int64_t t, double x, double y)
{
    const std::shared_ptr<Objet_Dessin> o = Liste_Objet(Dim_Liste);
    // Hatch and texture for the closed kinds; lines and composed lines take neither.
    if (!fl_drawingPrintArea
        && (dynamic_cast<Objet_4Poignees*>(o.get()) || dynamic_cast<Objet_BasePolygon*>(o.get())
            || dynamic_cast<Objet_Arc*>(o.get())))
        Outils::Applique_Hachure_Texture_Palette(*o);

    Geometrie::X_Inter1 = Geometrie::X_Depart = x;
    Geometrie::Y_Inter1 = Geometrie::Y_Depart = y;
    if (t != Module1::Outil_Texte_Ligne && t != Module1::Outil_Polygone_Regulier && t != Module1::Outil_Crayon
        && t != Module1::Outil_Texte_Ligne_Centre) {
        o->SetHandle(1, 1);
    }
    o->isModif = true;

    if (Palette_Edit_Visible() && t != Module1::Outil_Coupe_Lignes && t != Module1::Outil_Paralleles
        && t != Module1::Outil_Main) {
        Change_Echelle(Affichage_Palettes::Donnees(*this, *o));
        Num_Displayed = NbSelected;
    }
    if (t >= 0 && t != Module1::Outil_Coupe_Lignes && t != Module1::Outil_Paralleles
        && t != Module1::Outil_Main && !fl_drawingPrintArea)
        Affichage_Palettes::Attributs(*o);

    if (t == Module1::Outil_Axe_Symetrie) {
        // The axis joins the selection that the symmetry will mirror.
        NbSelected += 1;
        Liste_Selected.ResizeTo(NbSelected);
        Liste_Selected(NbSelected) = Dim_Liste;
    } else {
        NbSelected = 1;
        Liste_Selected.ResizeTo(1);
        Liste_Selected(1) = Dim_Liste;
        if (Module1::Is_Option_Key() && Outil_A_Paralleles(t)
            && (Module1::Dist_Parallel1 > 0 || Module1::Dist_Parallel2 > 0))
            Fl_DoObjPara = true;
        Num_Displayed = NbSelected;
        Selection::ShowCount(*this, Num_Displayed);
    }
    Objet_Drag = Dim_Liste;
    // The cached picture's key follows the new, selected object: no rebuild for it.
    WP_nbObj += 1;
    WP_NbSelected = 1;
    Fl_Create = true;
    Clic_Vers_Ligne_Commande(x, y);
}

void WDessin::Clic_Vers_Ligne_Commande(double x, double y)
{
    // The point goes to the command-line window's form, so that the user can type the rest of
    // the shape there and press Return.
    QAction* item = WindowsCommandLine();
    if (!item || !item->isChecked())
        return;
    const Data_Prefs& prefs = *w_Data_Prefs;
    double f1 = 0, f2 = 0;
    Module1::Calcul_Coef_Unite(f1, f2, prefs.unite, prefs.echelle, false);
    const double X = (x - dx_origine) * f1 * f2;
    double Y = (y - dy_origine) * f1 * f2;
    if (prefs.fl_invert_Y_axis)
        Y = -Y;
    const auto texte = [&](double value) {
        if (prefs.unite > -4)
            return Module1::rtoa(value, prefs.nb_virgule, false);
        if (prefs.unite == -4)
            return Module1::DecimalToFractionalFeet(value, prefs.frac_Denominator, false);
        if (prefs.unite == -5)
            return Module1::DecimalToFractionalFeet(value, prefs.frac_Denominator, true);
        return QString();
    };
    ::Command_Line& form = Module1::Command_Line();
    form.Command_Input(0).setText(texte(X));
    form.Command_Input(1).setText(texte(Y));
    form.Show();
    form.Command_Input(2).setFocus();
    form.Command_Input(2).setCursorPosition(static_cast<int>(form.Command_Input(2).text().size()));
}
