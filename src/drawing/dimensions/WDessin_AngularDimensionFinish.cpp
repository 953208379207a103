// The click that finishes an angular dimension: the pending arc of the angular tool gets an
// extension line toward each measured segment whose end it does not already touch, and the
// angle as a text on a white box at the middle of the arc; the arc, the lines and the text are
// filed behind the active layer's objects, selected and grouped (one undo state).
//
// Coordinates are drawing units, y downwards; the arc's angles are degrees.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/dimensions/Dimension_Style.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/tools/Tool_Attributes.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace {

using Geometrie::Degres_Par_Radian;
using Geometrie::Pi;

struct Segment {
    double x1, y1, x2, y2;
};

} // namespace

QString Cotation::Texte_Angle(const Data_Cote& style, double degrees)
{
    double e = std::abs(degrees);
    if (style.Angle_Unite == 1)
        e = e / 180 * Pi;
    else if (style.Angle_Unite == 3)
        e = 200 * e / 180;
    // An angle that is no number (a damaged object) shows no text, its unit none either.
    if (!std::isfinite(e))
        return QString();
    const auto str = [](double v) { return QString::number(static_cast<int64_t>(v)); };
    if (style.Angle_Nb_virgule < 7) {
        QString text = Module1::rtoa(e, style.Angle_Nb_virgule, style.Cote_Flag_nozero);
        if (style.Angle_AfficheU) {
            if (style.Angle_Unite == 1)
                text += u'r';
            else if (style.Angle_Unite == 2)
                text += u'°';
            else if (style.Angle_Unite == 3)
                text += u'g';
        }
        return text;
    }
    double D = std::floor(e);
    if (style.Angle_Nb_virgule == 7) {
        double M = std::round(60 * (e - D));
        if (M == 60) {
            M = 0;
            D += 1;
        }
        return str(D) + QStringLiteral("° ") + str(M) + u'\'';
    }
    const double m = 60 * (e - D);
    double M = std::floor(m);
    double s = std::round(60 * (m - M));
    if (s == 60) {
        s = 0;
        M += 1;
    }
    if (M == 60) {
        M = 0;
        D += 1;
    }
    return str(D) + QStringLiteral("° ") + str(M) + QStringLiteral("' ") + str(s) + u'"';
}

void WDessin::Fini_Cote_Angulaire()
{
    Fl_Cote_Angulaire = false;
    // The arc and what follows it are the new dimension; they are filed also when an error
    // stops the step part-way, so that no object stays outside every layer's range.
    const int64_t nb0 = Dim_Liste - 1;
    bool filed = false;
    try {
        // Without its style or the attributes palette nothing of the dimension is selected.
        static_cast<void>(*w_Data_Cote);
        static_cast<void>(Palettes_Fenetre::Exige(Palettes_Fenetre::Attributs()));
        const std::shared_ptr<Objet_Dessin> arc = Liste_Objet(Dim_Liste);

        NbSelected = 1;
        Liste_Selected.ResizeTo(1);
        Liste_Selected(1) = Dim_Liste;
        arc->isSelected = true;
        arc->Min_Max();

        Termine_Arc_Angulaire(*arc);

        Range_Cote_Dans_Calque_Actif(nb0);
        filed = true;

        const std::shared_ptr<Objet_Dessin> last = Liste_Objet(Liste_Selected(NbSelected));
        if (Palette_Edit_Visible()) {
            Expand_Attribut_and_Edit_Palette();
            w_Data_Prefs->echelle = Affichage_Palettes::Donnees(*this, *last);
        }
        Affichage_Palettes::Attributs(*last);
        Num_Displayed = NbSelected;
        Selection::ShowCount(*this, Num_Displayed);

        Fl_Create = false;
        Group_Selection();
        String_Selected();
        if (Module1::Fl_BackToArrow) {
            Module1::Fl_Action_En_Cours = false;
            Module1::Selectionne_Outil(Module1::Outil_Fleche);
        }
    } catch (const vk::RuntimeException& e) {
        try {
            if (!filed)
                Range_Cote_Dans_Calque_Actif(nb0);
        } catch (const vk::RuntimeException&) {
        }
        vk::reportError(&e, QStringLiteral("WDessin:Fini_Cote_Angulaire"));
    }
}

void WDessin::Termine_Arc_Angulaire(const Objet_Dessin& arc, const std::optional<QString>& texte)
{
    const Data_Cote& style = *w_Data_Cote;
    const Outils::Attributs_Creation palette = Outils::Attributs_Palette();
    const Cotation::StyleTexte flags = Cotation::Style_Texte(style.Cote_Option1);
    const double R = arc.LPointsX(1);
    const double S = arc.LPointsY(1);
    const double W = arc.LPointsX(2);
    Geometrie::X_Inter1 = Geometrie::X_Sommet_CoteAng;
    Geometrie::Y_Inter1 = Geometrie::Y_Sommet_CoteAng;
    const double cx = arc.LPointsX(0);
    const double cy = arc.LPointsY(0);

    // An extension line from beyond the arc's end p toward the farther end of its segment,
    // unless p already lies on the segment.
    const auto extension = [&](double px, double py, const Segment& s) {
        if (Geometrie::Point_In_Line(px, py, s.x1, s.y1, s.x2, s.y2, 0.01))
            return;
        const double dA = Geometrie::Distance(px, py, s.x1, s.y1);
        const double dB = Geometrie::Distance(px, py, s.x2, s.y2);
        const double len = style.Cote_L2Fixed ? static_cast<double>(style.Cote_L2)
                                              : std::min(dA, dB) - static_cast<double>(style.Cote_L3);
        const bool second = dB > dA;
        const double d = second ? dB : dA;
        const double ux = ((second ? s.x2 : s.x1) - px) / d;
        const double uy = ((second ? s.y2 : s.y1) - py) / d;
        const double L1 = static_cast<double>(style.Cote_L1);
        Add_Ligne_Attache(px - L1 * ux, py - L1 * uy, px + len * ux, py + len * uy);
    };
    const double a1 = S / Degres_Par_Radian;
    const double a2 = (S + W) / Degres_Par_Radian;
    extension(cx + R * std::cos(a1), cy + R * std::sin(a1),
        { Geometrie::X1_CoteAng, Geometrie::Y1_CoteAng, Geometrie::X2_CoteAng, Geometrie::Y2_CoteAng });
    extension(cx + R * std::cos(a2), cy + R * std::sin(a2),
        { Geometrie::X3_CoteAng, Geometrie::Y3_CoteAng, Geometrie::X4_CoteAng, Geometrie::Y4_CoteAng });

    const double mid = (W / 2 + S) / 180 * Pi;
    Add_String(texte ? *texte : Cotation::Texte_Angle(style, W), Geometrie::X_Inter1 + R * std::cos(mid),
        Geometrie::Y_Inter1 + R * std::sin(mid), static_cast<double>(style.Cote_TextSize), 1, flags.gras,
        flags.italique, flags.souligne, palette.LColor, palette.hexColorLine, 0, QString(),
        style.Cote_TextFont, true, true, 0, 100, 100);
}
