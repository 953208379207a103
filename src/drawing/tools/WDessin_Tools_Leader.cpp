// The finishing step of the text-with-leader tools (16: a straight leader, 40: a spline leader).
// The first release starts a horizontal shoulder at the leader's far end, which then follows the
// cursor; the second click places it, adds an empty text beside or over the shoulder, groups
// the pieces, files them into the active layer (text first) and opens the text for typing.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "drawing/selection/WDessin_GroupIndex.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/tools/Tool_Attributes.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"

namespace {

// The start arrow of a leader, straight or spline.
vk::IndexedRef<TArrow>& Fleche_Debut(Objet_Dessin& leader, bool spline)
{
    if (spline)
        return dynamic_cast<Objet_Spline&>(leader).FlecheD;
    return dynamic_cast<Objet_Line&>(leader).FlecheD;
}

} // namespace

void WDessin::DoToolTextWithLine()
{
    try {
        if (!Fl_Arc)
            Ligne_De_Rappel_Epaulement();
        else
            Ligne_De_Rappel_Texte();
    }
    VK_CATCH("WDessin:DoToolTextWithLine")
}

void WDessin::Ligne_De_Rappel_Epaulement()
{
    Vide_Liste_Selection();
    const std::shared_ptr<Objet_Dessin> leader = Liste_Objet(Dim_Liste);
    if (leader->Taille_Nulle()) {
        // A click without a drag: no annotation.
        Retire_Dernier_Objet();
        Vide_Liste_Selection();
        Choisit_Outil_Fleche();
        Update_Mouse_Cursor();
        return;
    }
    const int64_t end = Fl_Spline ? 3 : 1;
    const double x = leader->LPointsX(end);
    const double y = leader->LPointsY(end);
    Fl_Arc = true;
    const Outils::Attributs_Creation palette = Outils::Attributs_Palette();
    Add_Line(
        x, y, x, y, Module1::LineSizePTTA, palette.LColor, palette.hexColorLine, true, false, false, 100);
    auto& shoulder = dynamic_cast<Objet_Line&>(*Liste_Objet(Dim_Liste));
    // A leader of no length leaves its arrow head to the shoulder.
    if (leader->Longueur_Objet(1.0) == 0) {
        vk::IndexedRef<TArrow>& head = Fleche_Debut(*leader, Fl_Spline);
        shoulder.FlecheD = vk::Ref<TArrow>::make();
        shoulder.FlecheD->Affecte_avec(head);
        head->Type = 0;
    }
    // Only the x of the shoulder's far end follows the cursor: it stays level.
    shoulder.SetHandle(1, -1);
    shoulder.isModif = true;
    Objet_Drag = Dim_Liste;
    if (Fl_ClicClicLocal)
        MMouseDown = 1;
}

void WDessin::Ligne_De_Rappel_Texte()
{
    Objet_Dessin& S0 = *Liste_Objet(Dim_Liste);
    S0.SetHandle(0, 0);
    Fl_Arc = false;
    Vide_Attir_Points();
    MMouseDown = 0;
    Deselect_All(true);

    const std::shared_ptr<Objet_Dessin> S = Liste_Objet(Dim_Liste);
    const std::shared_ptr<Objet_Dessin> L = Liste_Objet(Dim_Liste - 1);
    const bool shoulderEmpty = S->Longueur_Objet(1.0) == 0;
    const bool leaderEmpty = L->Longueur_Objet(1.0) == 0;
    if (shoulderEmpty && leaderEmpty) {
        Dim_Liste -= 2;
        Liste_Objet.ResizeTo(Dim_Liste);
        return;
    }
    const double x = S->LPointsX(1);
    const double y = S->LPointsY(1);
    double x0 = S->LPointsX(0);
    if (shoulderEmpty) {
        x0 = L->LPointsX(0);
        Retire_Dernier_Objet();
        Fl_Spline = false;
    } else if (leaderEmpty) {
        Dim_Liste -= 1;
        Liste_Objet.Remove(Dim_Liste);
        Fl_Spline = false;
    } else if (!Fl_Spline) {
        // The straight leader and its shoulder become one polyline.
        const auto& line = dynamic_cast<const Objet_Line&>(*L);
        auto P = std::make_shared<Objet_Polygon>();
        P->Ep_Trait = line.Ep_Trait;
        P->CLine = line.CLine;
        P->Rares_Ecrits().hexColorLine = line.Rares().hexColorLine;
        P->TrLine = line.TrLine;
        P->isRempli = false;
        P->Ech_Obj = w_Data_Prefs->echelle;
        P->LPointsX = vk::Array<double> { line.LPointsX(0), line.LPointsX(1), S->LPointsX(1) };
        P->LPointsY = vk::Array<double> { line.LPointsY(0), line.LPointsY(1), S->LPointsY(1) };
        P->FlecheD = vk::Ref<TArrow>::make();
        P->FlecheD->Affecte_avec(line.FlecheD);
        P->Num_Layer = line.Num_Layer;
        P->Min_Max();
        Liste_Objet.ResizeTo(Dim_Liste - 2);
        Liste_Objet.Append(P);
        Dim_Liste -= 1;
    }
    Liste_Objet(Dim_Liste)->isSelected = true;
    if (Fl_Spline)
        Liste_Objet(Dim_Liste - 1)->isSelected = true;

    // The text beside the shoulder's end (placement 1) or over the shoulder.
    const double h = static_cast<double>(Module1::TextSizePTTA);
    const bool toRight = x > x0;
    double ax = x, ay = y - 2;
    int64_t alignment = toRight ? 2 : 0;
    if (Module1::TypePTTA == 1) {
        ax = toRight ? x + 5 : x - 5;
        ay = y + h / 3;
        alignment = toRight ? 0 : 2;
    }
    const Outils::Attributs_Creation palette = Outils::Attributs_Palette();
    Add_String(QString(), ax, ay, h, alignment, false, false, false, palette.LColor, palette.hexColorLine,
        palette.FColor, palette.hexColorBack, Module1::TextFontPTTA, false, false, 0.0, 100, 100);

    // One new group of the pieces, the text first.
    Nb_groupe += 1;
    Index_Groupes::Change();
    NbSelected = Fl_Spline ? 3 : 2;
    for (int64_t i = Dim_Liste - NbSelected + 1; i <= Dim_Liste; ++i) {
        Objet_Dessin& o = *Liste_Objet(i);
        o.isGrouped = true;
        o.Num_Group.Append(Nb_groupe);
    }
    const int64_t F = Dim_Liste - NbSelected + 1;
    const std::shared_ptr<Objet_Dessin> text = Liste_Objet(Dim_Liste);
    Liste_Objet(Dim_Liste) = Liste_Objet(F);
    Liste_Objet(F) = text;
    Index_Boites::Ordre_Change(); // swapped in place
    Liste_Selected.ResizeTo(0);
    for (int64_t i = F; i <= Dim_Liste; ++i)
        Liste_Selected.Append(i);

    Range_Selection_Dans_Calque_Actif();
    NumStringEdit = Liste_Selected(1);
    Liste_Objet(NumStringEdit)->isSelected = true;
    Num_Displayed = NbSelected;
    Selection::ShowCount(*this, Num_Displayed);
    EditString_NoStyled(x);
}
