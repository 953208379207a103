// The polygon's records: its drawing-file record, the same record as one text (which the
// composed line's records carry), and its undo values.
//
// Drawing-file record, one value per line:
//   "7"; Ep_Trait (no angle); Ech_Obj; line colour; fill colour; fill line; the last point
//   index n; X0; Y0; ... Xn; Yn; dash (1 or 5 lines); group and lock (1 or 2); arrow heads
//   (always the one-line form); Num_Layer.
// The regular-polygon flag, the bounds and the pattern segments are not written.
//
// Undo values, by column:
//   Integer: 7, CLine, TrLine, CFond, TrFond, n, start head (0 or its values), end head
//   Double:  Ep_Trait, Ech_Obj, the n + 1 pairs X(i), Y(i), the heads' values
//   Boolean: isRempli, dashed, the heads' values
//   String:  the dash pattern's text when dashed
// then the common part of Objet_Dessin::WriteUndo. The heads keep their full precision.

#include "model/Objet_Polygon.h"

#include "fileio/Module1_RecordFill.h"
#include "fileio/Module1_RecordLines.h"
#include "model/Undo_Data.h"
#include "platform/ErrorGuard.h"
#include "platform/LineStreams.h"
#include "platform/Numbers.h"

#include <functional>

namespace {

// Hands the record's lines to `out` block by block, in record order, so that a failure leaves
// the blocks before it written.
void Enregistrement(Objet_Polygon& polygon, const std::function<void(const QStringList&)>& out)
{
    out({ vk::Str(Code_Objet::Polygon), vk::Str(polygon.Ep_Trait), vk::Str(polygon.Ech_Obj) });
    out(Module1::Lignes_Couleur(polygon.CLine, polygon.TrLine, polygon.hexColorLine));
    out(Module1::Lignes_Couleur(polygon.CFond, polygon.TrFond, polygon.hexColorBack));
    out({ Module1::Ligne_Remplissage(polygon), vk::Str(polygon.LPointsX.LastIndex()) });
    out(Module1::Lignes_Points(polygon.LPointsX, polygon.LPointsY));
    out(Module1::Lignes_Pointille(polygon.isPointille, polygon.SPointille));
    out(Module1::Lignes_Groupe(polygon.isGrouped, polygon.Num_Group, polygon.isLocked));
    out(Module1::Lignes_Fleches(polygon.FlecheD, polygon.FlecheF, true));
    out({ vk::Str(polygon.Num_Layer) });
}

} // namespace

// (clang-format mistakes VK_TRY around a lone statement for a one-line body.)
// clang-format off
void Objet_Polygon::Fichier_Texte2(vk::LineWriter& stream)
{
    VK_TRY
    {
        Enregistrement(*this, [&stream](const QStringList& lines) { Module1::Ecrit_Lignes(stream, lines); });
    }
    VK_CATCH("Objet_Polygon:Fichier_Texte2")
}
// clang-format on

QString Objet_Polygon::Return_As_String()
{
    VK_TRY
    {
        QStringList lines;
        Enregistrement(*this, [&lines](const QStringList& block) { lines << block; });
        return Module1::Str_Lignes(lines);
    }
    VK_CATCH("Objet_Polygon:Return_As_String", QString())
}

// No handler: a failure (a dashed polygon without a pattern) reaches the code taking the state.
void Objet_Polygon::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Integer(Code_Objet::Polygon);
    data->Ajoute_Double(Ep_Trait);
    data->Ajoute_Double(Ech_Obj);
    data->Ajoute_Integer(CLine);
    data->Ajoute_Integer(TrLine);
    data->Ajoute_Integer(CFond);
    data->Ajoute_Integer(TrFond);
    data->Ajoute_Boolean(isRempli);
    const int64_t n = LPointsX.LastIndex();
    data->Ajoute_Integer(n);
    for (int64_t i = 0; i <= n; ++i) {
        data->Ajoute_Double(LPointsX(i));
        data->Ajoute_Double(LPointsY(i));
    }
    data->Ajoute_Pointille(isPointille, SPointille);
    data->Ajoute_Fleche(FlecheD);
    data->Ajoute_Fleche(FlecheF);
    Objet_Dessin::WriteUndo(data);
}
