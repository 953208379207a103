// The rotated box in the palettes: its hatch or texture in the attributes palette, its corners
// or centre, size, angle, perimeter and area in the edit palette, and the values typed there
// read back into the box. The rectangle, the rounded rectangle, the oval and the picture all
// use these bodies; what differs between them goes by the type code.

#include "model/object/Objet_4Poignees.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/boxes/Objet_RRect.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <cmath>
#include <optional>

namespace {

// Layout codes of rows 1 to 4: an oval's, and everybody else's (the rectangle's).
constexpr int64_t Disposition_Oval = Code_Objet::Oval;
constexpr int64_t Disposition_Rect = Code_Objet::Rect;

// Width and height of an oval that count as equal: the oval is then a circle.
constexpr double Tolerance_Cercle = 0.001;

// Captions and entry fields of rows 5 to 11, written at every display.
void Legende_Lignes_Tailles(Palette_Affichage::Lignes_Edition& palette, int64_t kind)
{
    palette.Ecrit_Legende(5, QStringLiteral("w ="));
    palette.Ecrit_Legende(6, QStringLiteral("h ="));
    palette.Montre_Entree(5, true);
    palette.Montre_Entree(6, true);
    palette.Montre_Entree(9, false);
    palette.Ecrit_Legende(8, QString());
    palette.Ecrit_Valeur(8, QString());
    palette.Ecrit_Legende(9, QString());
    palette.Montre_Entree(8, false);
    // Row 9 holds only the rounded rectangle's angle and the circle's diameter: emptied here so
    // that no value of an earlier object stays beside an empty caption.
    palette.Ecrit_Valeur(Palette_Affichage::Ligne_Longueur, QString());
    palette.Ecrit_Legende(7, QStringLiteral("A ="));
    // The angle is read back from row 7 for every kind but the rounded rectangle (the picture
    // included), so its field is shown.
    palette.Montre_Entree(7, true);

    if (kind == Code_Objet::Picture) {
        palette.Ecrit_Valeur(Palette_Affichage::Ligne_Surface, QString());
        palette.Ecrit_Valeur(Palette_Affichage::Ligne_Perimetre, QString());
        palette.Ecrit_Legende(11, QString());
        palette.Ecrit_Legende(10, QString());
        return;
    }
    palette.Ecrit_Legende(11, QStringLiteral("S ="));
    palette.Ecrit_Legende(10, QStringLiteral("P ="));
    if (kind == Code_Objet::RRect) {
        palette.Ecrit_Legende(7, QStringLiteral("rw ="));
        palette.Ecrit_Legende(8, QStringLiteral("rh ="));
        palette.Ecrit_Legende(9, QStringLiteral("A ="));
        palette.Montre_Entree(8, true);
        palette.Montre_Entree(9, true);
    } else if (kind == Code_Objet::Oval) {
        palette.Ecrit_Legende(8, QStringLiteral("R ="));
        palette.Ecrit_Legende(9, QStringLiteral("D ="));
        palette.Montre_Entree(8, true);
        palette.Montre_Entree(9, true);
    }
}

// The box's shape as the read-back works on it: the defining points, written at once, and the
// working values taken on entry.
class Lecture_Boite {
    Objet_4Poignees& mBox;

public:
    explicit Lecture_Boite(Objet_4Poignees& box)
        : mBox(box)
        , W(box.LPointsX(1) - box.LPointsX(0))
        , H(box.LPointsY(1) - box.LPointsY(0))
        , XC((box.LPointsX(0) + box.LPointsX(1)) / 2.0)
        , YC((box.LPointsY(0) + box.LPointsY(1)) / 2.0)
        , Wn(W)
        , Hn(H)
    {
        if (box.Est_Tourne()) {
            C0x = box.Sommet(0).x();
            C0y = box.Sommet(0).y();
            C2x = box.Sommet(2).x();
            C2y = box.Sommet(2).y();
        }
    }

    double& X0() { return mBox.LPointsX(0); }
    double& Y0() { return mBox.LPointsY(0); }
    double& X1() { return mBox.LPointsX(1); }
    double& Y1() { return mBox.LPointsY(1); }

    // Centre mode: the centre moves to (xc, yc) as typed, the size stays.
    void Deplace_Centre_X(double xc)
    {
        X0() += xc - XC;
        X1() += xc - XC;
        XC = xc;
    }
    void Deplace_Centre_Y(double yc)
    {
        Y0() += yc - YC;
        Y1() += yc - YC;
        YC = yc;
    }

    // The turned box whose corners 0 and 2 are the two copies, keeping its angle: the diagonal,
    // seen in the box's own frame, gives the width and the height. `signe` keeps their signs
    // (corner 0 typed past corner 2 crosses the defining points until Min_Max orders them).
    void Refait_Depuis_Coins(bool signe)
    {
        const double d = Geometrie::Distance(C0x, C0y, C2x, C2y);
        const double phi
            = Geometrie::Angle2Pt(C0x, C0y, C2x, C2y) - mBox.angle / Geometrie::Degres_Par_Radian;
        double w = d * std::cos(phi);
        double h = d * std::sin(phi);
        if (!signe) {
            w = std::abs(w);
            h = std::abs(h);
        }
        Place_Autour((C0x + C2x) / 2.0, (C0y + C2y) / 2.0, w, h);
    }

    // The turned box resized to Wn by Hn with corner 0 in place: corner 2 moves along the box's
    // own axes.
    void Refait_Taille()
    {
        const double theta = mBox.angle / Geometrie::Degres_Par_Radian;
        const double dW = Wn - W;
        const double dH = Hn - H;
        C2x += dW * std::cos(theta) - dH * std::sin(theta);
        C2y += dW * std::sin(theta) + dH * std::cos(theta);
        Place_Autour((C0x + C2x) / 2.0, (C0y + C2y) / 2.0, Wn, Hn);
    }

    // A circle of diameter d about the centre (centre mode) or from the first defining point.
    void Cercle(double d, bool centre)
    {
        if (centre) {
            Place_Autour(XC, YC, d, d);
        } else {
            X1() = X0() + d;
            Y1() = Y0() + d;
        }
    }

    // Whether the box, as it was on entry, is a circle.
    bool Cercle_A_L_Entree() const { return std::abs(std::abs(W) - std::abs(H)) < Tolerance_Cercle; }

    // Working values: the size and centre on entry, the copies of corners 0 and 2 of a turned
    // box, and the size for the rebuild of a turned box.
    const double W;
    const double H;
    double XC;
    double YC;
    double C0x = 0.0;
    double C0y = 0.0;
    double C2x = 0.0;
    double C2y = 0.0;
    double Wn;
    double Hn;

private:
    void Place_Autour(double cx, double cy, double w, double h)
    {
        X0() = cx - w / 2.0;
        Y0() = cy - h / 2.0;
        X1() = cx + w / 2.0;
        Y1() = cy + h / 2.0;
    }
};

} // namespace

void Objet_4Poignees::Affiche_Attributs()
{
    // The palette passes changes to the drawing again however this ends.
    const Palette_Affichage::Garde_Affiche_Attributs garde;
    try {
        Objet_Dessin::Affiche_Attributs();
        // The base part leaves the palette without arrow heads: a box has none.
        Palette_Affichage::Montre_Hachure_Texture(*this);
    }
    VK_CATCH("Objet_4Poignees:Affiche_Attributs")
}

// The tag names the rectangle: the display of every box kind has always been logged under it.
// After an error the box still answers its scale, which the drawing window makes the drawing's
// scale: a 0 there would divide every value shown and typed afterwards.
double Objet_4Poignees::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    try {
        Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const auto [s, f] = Palette_Affichage::Montre_Echelle(palette, unit, Ech_Obj);
        const double k = s * f;

        // The first and the opposite corner: the bounding box of an unturned box, corners 0 and
        // 2 of a turned one.
        const bool tourne = Est_Tourne();
        const double xa = tourne ? Sommet(0).x() : Min_x;
        const double ya = tourne ? Sommet(0).y() : Min_y;
        const double xb = tourne ? Sommet(2).x() : Max_x;
        const double yb = tourne ? Sommet(2).y() : Max_y;
        const Palette_Affichage::Repere_Affichage repere({ s, f }, originX, originY, invertedY);
        const double x1 = repere.X(xa);
        const double x3 = repere.X(xb);
        const double y1 = repere.Y(ya);
        const double y3 = repere.Y(yb);
        const double w = std::abs(LPointsX(1) - LPointsX(0)) * k;
        const double h = std::abs(LPointsY(1) - LPointsY(0)) * k;
        const double perimetre = Perimetre_Objet(s) * f;
        const double surface = Surface_Objet(s);

        const int64_t kind = Return_type();
        // A picture is shown by its corners only, and the palette stays in corner mode after it.
        if (kind == Code_Objet::Picture)
            Module1::Fl_Edit_Centre = false;
        palette.Fleches_Points_Visibles(false);
        const int64_t disposition = kind == Code_Objet::Oval ? Disposition_Oval : Disposition_Rect;
        const bool cercle = kind == Code_Objet::Oval && is_Circle();
        if (Palette_Affichage::Lignes_Points_A_Refaire(palette, disposition))
            Palette_Affichage::Refait_Lignes_Points(
                palette, disposition, QStringLiteral("x3 ="), QStringLiteral("y3 ="));
        Legende_Lignes_Tailles(palette, kind);

        const Palette_Affichage::Textes_Unite textes(unit, decimals);
        if (textes.Connue()) {
            if (Module1::Fl_Edit_Centre) {
                palette.Ecrit_Valeur(1, textes.Longueur((x1 + x3) / 2.0));
                palette.Ecrit_Valeur(2, textes.Longueur((y1 + y3) / 2.0));
            } else {
                Palette_Affichage::Montre_Lignes_Points(palette, textes, x1, y1, x3, y3);
            }
            palette.Ecrit_Valeur(5, textes.Longueur(w));
            palette.Ecrit_Valeur(6, textes.Longueur(h));
            if (kind != Code_Objet::Picture) {
                palette.Ecrit_Valeur(Palette_Affichage::Ligne_Perimetre, textes.Longueur(perimetre));
                palette.Ecrit_Valeur(Palette_Affichage::Ligne_Surface, textes.Surface(surface, f));
            }
            if (cercle) {
                palette.Ecrit_Valeur(8, textes.Longueur(w / 2.0));
                palette.Ecrit_Valeur(Palette_Affichage::Ligne_Longueur, palette.Valeur_Montree(6));
            }
        }

        const QString texteAngle
            = Palette_Affichage::Texte_Valeur(Palette_Affichage::Angle_Unite(angle, angleUnit), decimals);
        if (kind == Code_Objet::RRect)
            palette.Ecrit_Valeur(Palette_Affichage::Ligne_Longueur, texteAngle);
        else
            palette.Ecrit_Valeur(7, texteAngle);

        palette.Update_Date_Layer(Num_Layer);
        return Ech_Obj;
    }
    VK_CATCH("Objet_Rect:Affiche_Donnees", Ech_Obj)
}

// The fields are applied in a fixed order, each one only when it holds text, and each writes
// the defining points at once for the next to see. Whether the box is turned is decided by the
// angle on entry, even when an angle is typed too. The corners, bounds and outline are left
// stale: the caller runs Min_Max right after.
void Objet_4Poignees::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    try {
        const Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const Palette_Affichage::Saisie saisie(lengthFactor, unitFactor, unit);
        const bool centre = Module1::Fl_Edit_Centre;
        const bool tourne = Est_Tourne();
        const int64_t kind = Return_type();
        Objet_RRect* const arrondi = dynamic_cast<Objet_RRect*>(this);
        const bool oval = kind == Code_Objet::Oval;

        Lecture_Boite b(*this);
        bool aRefaire = false;
        const QString texteY1 = Palette_Affichage::Texte_Y(palette.Texte_Entree(2), invertedY);
        const QString texteY3 = Palette_Affichage::Texte_Y(palette.Texte_Entree(4), invertedY);

        // The reference point: the centre, the first defining point, or corner 0.
        if (centre) {
            if (const auto v = saisie(palette.Texte_Entree(1), b.XC, originX))
                b.Deplace_Centre_X(*v);
            if (const auto v = saisie(texteY1, b.YC, originY))
                b.Deplace_Centre_Y(*v);
        } else if (!tourne) {
            if (const auto v = saisie(palette.Texte_Entree(1), b.X0(), originX))
                b.X0() = *v;
            if (const auto v = saisie(texteY1, b.Y0(), originY))
                b.Y0() = *v;
        } else {
            if (const auto v = saisie(palette.Texte_Entree(1), b.C0x, originX)) {
                b.C0x = *v;
                aRefaire = true;
            }
            if (const auto v = saisie(texteY1, b.C0y, originY)) {
                b.C0y = *v;
                aRefaire = true;
            }
            if (aRefaire)
                b.Refait_Depuis_Coins(true);
            aRefaire = false;
        }

        // The opposite corner, in corner mode only.
        if (!centre && !tourne) {
            if (const auto v = saisie(palette.Texte_Entree(3), b.X1(), originX))
                b.X1() = *v;
            if (const auto v = saisie(texteY3, b.Y1(), originY))
                b.Y1() = *v;
        } else if (!centre) {
            if (const auto v = saisie(palette.Texte_Entree(3), b.C2x, originX)) {
                b.C2x = *v;
                aRefaire = true;
            }
            if (const auto v = saisie(texteY3, b.C2y, originY)) {
                b.C2y = *v;
                aRefaire = true;
            }
            if (aRefaire)
                b.Refait_Depuis_Coins(false);
            aRefaire = false;
        }

        // Width and height: about the centre, from the first defining point, or from corner 0
        // of a turned box.
        if (const auto w = saisie(palette.Texte_Entree(5), b.W, 0.0)) {
            if (centre) {
                b.X0() -= (*w - b.W) / 2.0;
                b.X1() += (*w - b.W) / 2.0;
            } else if (!tourne) {
                b.X1() = b.X0() + *w;
            } else {
                b.Wn = *w;
                aRefaire = true;
            }
        }
        if (const auto h = saisie(palette.Texte_Entree(6), b.H, 0.0)) {
            if (centre) {
                b.Y0() -= (*h - b.H) / 2.0;
                b.Y1() += (*h - b.H) / 2.0;
            } else if (!tourne) {
                b.Y1() = b.Y0() + *h;
            } else {
                b.Hn = *h;
                aRefaire = true;
            }
        }
        if (aRefaire)
            b.Refait_Taille();

        // Row 7: the rounded rectangle's corner radius along the width, every other kind's angle.
        if (arrondi) {
            if (const auto r = saisie(palette.Texte_Entree(7), arrondi->Diam1 / 2.0, 0.0))
                arrondi->Diam1 = 2.0 * *r;
        } else {
            Palette_Affichage::Lit_Angle(angle, palette.Texte_Entree(7), invertedY);
        }

        // Rows 8 and 9: the rounded rectangle's other corner radius and its angle; the radius and
        // diameter that make an oval a circle (starting from 0 when it is not one yet).
        if (arrondi) {
            if (const auto r = saisie(palette.Texte_Entree(8), arrondi->Diam2 / 2.0, 0.0))
                arrondi->Diam2 = 2.0 * *r;
            Palette_Affichage::Lit_Angle(angle, palette.Texte_Entree(9), invertedY);
        } else if (oval) {
            const bool cercle = b.Cercle_A_L_Entree();
            if (const auto r = saisie(palette.Texte_Entree(8), cercle ? std::abs(b.W) / 2.0 : 0.0, 0.0))
                b.Cercle(2.0 * *r, centre);
            if (const auto d = saisie(palette.Texte_Entree(9), cercle ? std::abs(b.W) : 0.0, 0.0))
                b.Cercle(*d, centre);
        }

        Palette_Affichage::Lit_Echelle(palette, Ech_Obj);
    }
    VK_CATCH("Objet_4Poignees:Lit_Data_EditPalet")
}
