// The spline's records: its drawing-file record, the same record as one text, and its undo
// values. All of them hold the defining points, never the computed curve, which the reader
// recomputes.
//
// Drawing-file record, one value per line:
//   "9"; Ep_Trait; Ech_Obj; line colour; fill colour; fill line; the last point index N; X0; Y0;
//   ... XN; YN; dash (1 or 5 lines); group and lock (1 or 2); arrow heads (one line); Num_Layer.
//
// Undo values, by column:
//   Integer: 9, CLine, TrLine, CFond, TrFond, N, start head (0 or its values), end head
//   Double:  Ep_Trait, Ech_Obj, the N + 1 pairs X(i), Y(i), the heads' values
//   Boolean: isRempli, dashed, the heads' values
//   String:  the dash pattern's text when dashed
// then the common part of Objet_Dessin::WriteUndo.

#include "model/Objet_Spline.h"

#include "fileio/Module1_RecordFill.h"
#include "fileio/Module1_RecordLines.h"
#include "model/Undo_Data.h"
#include "platform/ErrorGuard.h"
#include "platform/LineStreams.h"
#include "platform/Numbers.h"

QStringList Lignes_Liste_Points(Objet_BasePolygon& object, const QString& typeLine,
    const vk::Array<double>& X, const vk::Array<double>& Y)
{
    QStringList lines { typeLine, vk::Str(object.Ep_Trait), vk::Str(object.Ech_Obj) };
    lines << Module1::Lignes_Couleur(object.CLine, object.TrLine, object.hexColorLine);
    lines << Module1::Lignes_Couleur(object.CFond, object.TrFond, object.hexColorBack);
    lines << Module1::Ligne_Remplissage(object) << vk::Str(X.LastIndex());
    lines << Module1::Lignes_Points(X, Y);
    lines << Module1::Lignes_Pointille(object.isPointille, object.SPointille);
    lines << Module1::Lignes_Groupe(object.isGrouped, object.Num_Group, object.isLocked);
    lines << Module1::Lignes_Fleches(object.FlecheD, object.FlecheF, true);
    lines << vk::Str(object.Num_Layer);
    return lines;
}

void Ajoute_Undo_Liste_Points(Objet_BasePolygon& object, int64_t code, const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Integer(code);
    data->Ajoute_Double(object.Ep_Trait);
    data->Ajoute_Double(object.Ech_Obj);
    data->Ajoute_Integer(object.CLine);
    data->Ajoute_Integer(object.TrLine);
    data->Ajoute_Integer(object.CFond);
    data->Ajoute_Integer(object.TrFond);
    data->Ajoute_Boolean(object.isRempli);
    const int64_t n = object.LPointsX.LastIndex();
    data->Ajoute_Integer(n);
    for (int64_t i = 0; i <= n; ++i) {
        data->Ajoute_Double(object.LPointsX(i));
        data->Ajoute_Double(object.LPointsY(i));
    }
    data->Ajoute_Pointille(object.isPointille, object.SPointille);
    data->Ajoute_Fleche(object.FlecheD);
    data->Ajoute_Fleche(object.FlecheF);
    object.Objet_Dessin::WriteUndo(data);
}

// The record is built whole before anything is written, so that a failure leaves no partial
// record in the file to throw the reader out of step.
// clang-format off
void Objet_Spline::Fichier_Texte2(vk::LineWriter& stream)
{
    VK_TRY
    {
        Module1::Ecrit_Lignes(stream, Lignes_Liste_Points(*this, vk::Str(Code_Objet::Spline), LPointsX, LPointsY));
    }
    VK_CATCH("Objet_Spline:Fichier_Texte2")
}

QString Objet_Spline::Return_As_String()
{
    VK_TRY
    {
        return Module1::Str_Lignes(Lignes_Liste_Points(*this, vk::Str(Code_Objet::Spline), LPointsX, LPointsY));
    }
    VK_CATCH("Objet_Spline:Return_As_String", QString())
}
// clang-format on

// No handler: a failure (a dashed spline without a pattern) reaches the code taking the state.
void Objet_Spline::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    Ajoute_Undo_Liste_Points(*this, Code_Objet::Spline, data);
}
