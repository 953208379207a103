// The drag of the drawing tools: each pointer move of a press (and, in the click sequences, each
// plain move) is snapped and handed to the current tool's drag routine. The rubber band reshapes
// the object being drawn through its own editing; the other selected objects follow the pointer.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/tools/Tool_Geometry.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/VectorState.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/KeyboardState.h"

#include <cmath>

namespace {

// Hides the last object of the list from a snap search (the object being drawn must not snap to
// itself) and gives it back on every path out, also when the search fails.
class Sans_Dernier_Objet {
public:
    explicit Sans_Dernier_Objet(int64_t& count)
        : mCount(count)
    {
        --mCount;
    }
    ~Sans_Dernier_Objet() { ++mCount; }
    Sans_Dernier_Objet(const Sans_Dernier_Objet&) = delete;
    Sans_Dernier_Objet& operator=(const Sans_Dernier_Objet&) = delete;

private:
    int64_t& mCount;
};

} // namespace

void WDessin::DoMouseDrag(int64_t x, int64_t y)
{
    try {
        const int64_t t = Module1::Outil_Courant();
        // The hand tool scrolls at the edges only when Alt was held at its press.
        bool scrolled = false;
        if (t != Module1::Outil_Main || Fl_KeyOptionDown)
            scrolled = DoAutoScroll(static_cast<double>(x), static_cast<double>(y));
        if (Objet_Drag < 0)
            return;
        if (x == Module1::Last_MouseX && y == Module1::Last_MouseY && !scrolled)
            return;

        Geometrie::X_Curseur = x / Coef_Zoom;
        Geometrie::Y_Curseur = y / Coef_Zoom;
        const int64_t cursor = Module1::Curseur_Courant;
        if (cursor != 264 && cursor != 268 && cursor != 270 && !Fl_SelectSpecial) {
            if (t == Module1::Outil_Coupe_Lignes || t == Module1::Outil_Chanfrein || t == Module1::Outil_Conge
                || t == Module1::Outil_Rotation || t == Module1::Outil_Cote_Angulaire) {
                Sans_Dernier_Objet hidden(Dim_Liste);
                FlDes_Ancrage = Find_Objet(x, y, false);
            } else if (t == Module1::Outil_Crayon) {
                Sans_Dernier_Objet hidden(Dim_Liste);
                FlDes_Ancrage = Find_Ancrage(x, y, false);
            } else {
                FlDes_Ancrage = Find_Ancrage(x, y, t == Module1::Outil_Ligne && Fl_Tangente);
            }
            if (!FlTrouvePoint)
                Attirance_Grille();
        }
        Affiche_MousePosition();

        const double dx = Geometrie::X_Curseur - deltax;
        const double dy = Geometrie::Y_Curseur - deltay;
        if (Module1::X_Precedent == -1 && Module1::Y_Precedent == -1) {
            Module1::X_Precedent = dx;
            Module1::Y_Precedent = dy;
        }
        // A dimension under way only snaps and shows the cursor.
        if (Fl_CoteS || Fl_CoteM || Fl_Cote_Angulaire)
            return;
        if (t == Module1::Outil_Rotation) {
            if (Fl_ToolRotation >= 1 && Fl_ToolRotation <= 5
                && (dx != Module1::X_Precedent || dy != Module1::Y_Precedent)) {
                DoToolRotation(dx, dy);
                Module1::X_Precedent = dx;
                Module1::Y_Precedent = dy;
            }
            return;
        }

        const bool frameReshaped = Liste_Objet(0)->isModif;
        if (t == Module1::Outil_Crayon || t == Module1::Outil_Lasso)
            DoMouseDrag_Lasso(dx, dy);
        else if (t == Module1::Outil_Main)
            DoMouseDrag_Main(x, y, dx, dy);
        else if (t != Module1::Outil_Texte && t != Module1::Outil_Paralleles && NbSelected > 0
            && !frameReshaped)
            DoMouseDrag_Objet(dx, dy);
        else if (frameReshaped && t != Module1::Outil_Paralleles)
            DoMouseDrag_0(dx, dy);
        else if (t == Module1::Outil_Paralleles && Module1::Mode_Parallel == 1)
            DoMouseDrag_Para(dx, dy);

        Module1::X_Precedent = dx;
        Module1::Y_Precedent = dy;
        Module1::Last_MouseX = x;
        Module1::Last_MouseY = y;
    }
    VK_CATCH("WDessin:DoMouseDrag")
}

void WDessin::DoMouseDrag_Objet(double x, double y)
{
    try {
        const int64_t t = Module1::Outil_Courant();
        Objet_Dessin& E = *Liste_Objet(0);
        if (!Fl_ObjetModif) {
            Orig_X = E.LPointsX(0);
            Orig_Y = E.LPointsY(0);
        }
        if (x == Module1::X_Precedent && y == Module1::Y_Precedent)
            return;
        Fl_ObjetModif = true;
        // The objects' bounds and outlines (an oval's) are made again at each move.
        vk::ReleaseWideVectorState();

        const double offX = Orig_X - E.LPointsX(0);
        const double offY = Orig_Y - E.LPointsY(0);
        const double rx = x - Module1::XClic;
        const double ry = y - Module1::YClic;
        const QPointF c = Outils::Deplacement_Contraint(rx, ry, Module1::Tab_ConstrainAngles);

        // Shift (or the apostrophe key) constrains, inverted for the constrained line tools;
        // Alt constrains the reshaping but not the frame's translation.
        const bool shift
            = vk::KeyboardState::AsyncShiftKey() || vk::KeyboardState::AsyncKeyDown(vk::RawKey::Apostrophe);
        const bool lineTool
            = t == Module1::Outil_Ligne_Contrainte || t == Module1::Outil_Ligne_Contrainte_Centre;
        bool constrained;
        if (shift)
            constrained = !lineTool;
        else if (vk::KeyboardState::AsyncAltKey())
            constrained = true;
        else
            constrained = lineTool;
        if (shift)
            E.Deplace(offX + c.x(), offY + c.y());
        else
            E.Deplace(offX + rx, offY + ry);

        for (int64_t i = 1; i <= NbSelected; ++i) {
            const int64_t k = Liste_Selected(i);
            const std::shared_ptr<Objet_Dessin> f = Liste_Objet(k);
            if (!f->isModif) {
                if (t != Module1::Outil_Axe_Symetrie) {
                    if (constrained)
                        f->Deplace(offX + c.x(), offY + c.y());
                    else
                        f->Deplace(offX + rx, offY + ry);
                }
                continue;
            }
            if (Fl_Perpendiculaire
                && (t == Module1::Outil_Ligne || t == Module1::Outil_Mesure
                    || t == Module1::Outil_Ligne_Script)) {
                Ligne_Perpendiculaire(k, x, y);
                continue;
            }
            if (Fl_Tangente && (t == Module1::Outil_Ligne || t == Module1::Outil_Ligne_Script)) {
                Ligne_Tangente(k, x, y);
                continue;
            }
            Objet_Dessin* o = f.get();
            const bool isLine = dynamic_cast<Objet_Line*>(o) != nullptr;
            const bool ruleKind = isLine
                || (dynamic_cast<Objet_Oval*>(o)
                    && !(Fl_Create
                        && (t == Module1::Outil_Cercle_Diametre || t == Module1::Outil_Cercle_Rayon
                            || t == Module1::Outil_Cercle_Trois_Points)))
                || dynamic_cast<Objet_Rect*>(o) || dynamic_cast<Objet_RRect*>(o)
                || dynamic_cast<Objet_Polygon*>(o)
                || (dynamic_cast<Objet_Arc*>(o) && Fl_Create && t == Module1::Outil_Arc_Diametre);
            if (ruleKind) {
                if (isLine && t == Module1::Outil_Ligne && Ref_Perp_Abs > 0) {
                    // The fixed perpendicular: the line keeps its first point and its other end
                    // moves along the perpendicular direction taken there.
                    const double p0x = f->LPointsX(0), p0y = f->LPointsY(0);
                    Ligne_Perpendiculaire(k, p0x, p0y);
                    const double sx = f->LPointsX(1) - f->LPointsX(0), sy = f->LPointsY(1) - f->LPointsY(0);
                    const double L = f->Longueur_Objet(1.0);
                    Ligne_Perpendiculaire(k, x, y);
                    const double wx = f->LPointsX(1) - f->LPointsX(0), wy = f->LPointsY(1) - f->LPointsY(0);
                    const double L2 = f->Longueur_Objet(1.0);
                    const std::shared_ptr<Objet_Dessin> ref
                        = Ref_Perp >= 0 && Ref_Perp <= Dim_Liste ? Liste_Objet(Ref_Perp) : nullptr;
                    const bool curved = std::dynamic_pointer_cast<Objet_Oval>(ref)
                        || std::dynamic_pointer_cast<Objet_Arc>(ref);
                    if (curved) {
                        if (L > 0) {
                            f->LPointsX(0) = p0x;
                            f->LPointsY(0) = p0y;
                            f->LPointsX(1) = p0x + sx * (L2 - L) / L;
                            f->LPointsY(1) = p0y + sy * (L2 - L) / L;
                        }
                    } else {
                        f->LPointsX(0) = p0x;
                        f->LPointsY(0) = p0y;
                        f->LPointsX(1) = p0x + (wx - sx);
                        f->LPointsY(1) = p0y + (wy - sy);
                    }
                    f->Min_Max();
                } else {
                    if (constrained)
                        f->Modifie_Contraint(x, y);
                    else
                        f->Modifie(x, y);
                    // The leader of a text with leader stays visible in the cached picture.
                    if (Fl_Arc && Dim_Liste > 1
                        && (t == Module1::Outil_Texte_Ligne || t == Module1::Outil_Texte_Ligne_Centre)
                        && WPict)
                        Liste_Objet(Dim_Liste - 1)
                            ->Dessine(WPict->Graphics(), static_cast<int64_t>(deltax),
                                static_cast<int64_t>(deltay), static_cast<double>(hiDPI_scale) * Coef_Zoom,
                                w_Data_Prefs->fl_zoom_lineWidth);
                }
                continue;
            }
            if (Fl_Create && Fl_Spline) {
                if (auto spline = std::dynamic_pointer_cast<Objet_Spline>(f))
                    spline->ModifieAttache(x, y);
                else
                    f->Modifie(x, y);
            } else {
                f->Modifie(x, y);
            }
        }
        // The box index reads the moved objects now, while the journal of changes still holds
        // them all: a snap found without the index leaves this move's changes unread, and those
        // of a few moves of many objects together overflow the journal, which costs a reading
        // of the whole drawing.
        Index_Des_Boites();

        if (Palette_Edit_Visible() && NbSelected >= 1) {
            w_Data_Prefs->echelle
                = Affichage_Palettes::Donnees(*this, *Liste_Objet(Liste_Selected(NbSelected)));
            Num_Displayed = NbSelected;
        }
    }
    VK_CATCH("WDessin:DoMouseDrag_Objet")
}
