// The press of the drawing tools (ClicWithDraw): the new object is created at once at the click
// point, with zero size and the attributes palette's attributes, and the drag that follows
// shapes it. Each tool family has its own step; the common end then applies the hatch and
// texture, names the point that the drag moves, shows the object in the palettes and makes it
// the selection and the dragged object.

#include "drawing/WDessin.h"

#include "app/settings/Data_Cote.h"
#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_Units.h"
#include "drawing/tools/Tool_Attributes.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_4Poignees.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"

#include "scripting/Command_Line.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

// The tools whose figure gets parallel copies when drawn with the option key.
bool Outil_A_Paralleles(int64_t tool)
{
    return (tool >= 2 && tool <= 7 && tool != 6) || (tool >= 17 && tool <= 19);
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
        Pr_LSize = Module1::Palette_Attributs->LSize;
        const int64_t t = Module1::Palette_Outils->Tool_Selected;
        // The symmetry acts on the selection and the rotation turns it: both keep it.
        if (t != -1001 && t != 17)
            Deselect_All(false);
        Objet_Drag = 1;

        switch (t) {
        case -1000:
        case -1001:
        case -2000:
        case -10:
            Clic_Etats_Speciaux(t, x, y);
            break;
        case 2:
        case 4:
        case 11:
        case 18:
            Clic_Lignes(x, y);
            break;
        case 3:
        case 19:
            Clic_Rectangles(x, y);
            break;
        case 20:
        case 21:
        case 5:
        case 22:
        case 23:
        case 24:
            Clic_Boites(t, x, y);
            break;
        case 6:
        case 25:
        case 26:
        case 27:
            Clic_Arcs(t, x, y);
            break;
        case 7:
        case 39:
        case 28:
        case 29:
        case 30:
            Clic_Polygones(t, x, y);
            break;
        case 10:
        case 31:
        case 32:
        case 35:
        case 12:
        case 33:
        case 34:
        case 16:
        case 40:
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
    if (t == -1000 || t == -1001) {
        // A line for a script has heads at both ends; the symmetry axis is dash-dotted.
        const bool heads = t == -1000;
        Add_Line(x, y, x, y, 0.1, 250, QString(), false, heads, heads, 100);
        Liste_Objet(Dim_Liste)->isSelected = false;
        if (t == -1001)
            Liste_Objet(Dim_Liste)->APointille(true, vk::Array<double> { 40.0, 10.0, 1.0, 10.0 });
    } else if (t == -2000) {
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
    if (t == 24) {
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
    if (t == 20 || t == 21)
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
    if (t == 6 || t == 25) {
        // A seed polygon: point 0 the centre (or first point), point 1 follows the drag.
        Add_Polygon(x, y, Pr_LSize, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack, a.filled, false,
            a.arrowStart, a.arrowEnd, a.lineOpacity, a.fillOpacity);
        Objet_Dessin& seed = *Liste_Objet(Dim_Liste);
        Ajoute_Point(seed, x, y);
        if (t == 25)
            Fl_Polygone = true;
        seed.isSelected = false;
        if (t == 25)
            Fl_Create = true;
        Outils::Applique_Pointille_Palette(seed);
        return;
    }
    // Half circle and arc of an ellipse: a degenerate arc that the drag shapes.
    Add_Arc(x, y, 0, 0, 0, 180, Module1::Palette_Attributs->LSize, a.LColor, a.hexColorLine, a.FColor,
        a.hexColorBack, a.filled, true, a.arrowStart, a.arrowEnd, a.lineOpacity, a.fillOpacity);
    Objet_Dessin& arc = *Liste_Objet(Dim_Liste);
    arc.isSelected = true;
    Fl_Create = true;
    Outils::Applique_Pointille_Palette(arc);
}

void WDessin::Clic_Polygones(int64_t t, double x, double y)
{
    const Outils::Attributs_Creation a = Outils::Attributs_Palette();
    const bool heads = t != 28;
    Add_Polygon(x, y, Pr_LSize, a.LColor, a.hexColorLine, a.FColor, a.hexColorBack, a.filled, false,
        heads && a.arrowStart, heads && a.arrowEnd, a.lineOpacity, a.fillOpacity);
    Objet_Dessin& poly = *Liste_Objet(Dim_Liste);
    switch (t) {
    case 7:
    case 39:
        Ajoute_Point(poly, x, y);
        Fl_Polygone = true;
        poly.isSelected = true;
        break;
    case 29:
        Ajoute_Point(poly, x, y);
        Fl_Polygone = false;
        Fl_Arc = true;
        poly.isSelected = true;
        break;
    case 28:
        poly.LPointsX.ResizeTo(regPoly_nbSides);
        poly.LPointsY.ResizeTo(regPoly_nbSides);
        for (int64_t i = 1; i <= regPoly_nbSides; ++i) {
            poly.LPointsX(i) = x;
            poly.LPointsY(i) = y;
        }
        poly.x_modif = -2;
        poly.y_modif = -2;
        poly.isSelected = true;
        break;
    default: // 30, the pencil: the drag appends the points
        poly.x_modif = 1;
        poly.y_modif = 1;
        poly.isSelected = false;
        break;
    }
    Outils::Applique_Pointille_Palette(poly);
    // A regular polygon of fixed size is complete at the click, turned towards +x.
    if (t == 28 && regPoly_modeDrawing == 2)
        poly.Modifie(x, y);
}

bool WDessin::Clic_Outils_Edition(int64_t t, double x, double y)
{
    const Outils::Attributs_Creation a = Outils::Attributs_Palette();
    if (t == 16 || t == 40) {
        Fl_Spline = t == 40;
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
            spline.x_modif = 3;
            spline.y_modif = 3;
        } else {
            Add_Line(x, y, x, y, Module1::LineSizePTTA, a.LColor, a.hexColorLine, false, false, false, 100);
            Objet_Dessin& line = *Liste_Objet(Dim_Liste);
            line.isSelected = true;
            line.AArrow(Module1::PTTA_Fleche, true, false);
            line.x_modif = 1;
            line.y_modif = 1;
        }
        return true;
    }
    if (t == 35) {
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
    if (t == 32 && Last_Attirant >= 1 && Last_Attirant <= Dim_Liste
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
    if (t != 16 && t != 28 && t != 30 && t != 40) {
        o->x_modif = 1;
        o->y_modif = 1;
    }
    o->isModif = true;

    const Data_Prefs& prefs = *w_Data_Prefs;
    if (Palette_Edit_Visible() && t != 12 && t != 13 && t != 15) {
        Change_Echelle(o->Affiche_Donnees(prefs.unite, static_cast<int64_t>(prefs.unite_Angle),
            prefs.nb_virgule, dx_origine, dy_origine, prefs.fl_invert_Y_axis));
        Num_Displayed = NbSelected;
    }
    if (t >= 0 && t != 12 && t != 13 && t != 15 && !fl_drawingPrintArea)
        o->Affiche_Attributs();

    if (t == -1001) {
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
        if (Module1::Palette_Edit)
            Module1::Palette_Edit->Update_NbSelected(Num_Displayed, NbSelected);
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
