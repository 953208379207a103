// The records shared by the point-list kinds: the drawing-file record, block by block or whole,
// and the undo values.

#include "model/pointlists/Objet_BasePolygon_Record.h"

#include "fileio/Module1_RecordFill.h"
#include "fileio/Module1_RecordLines.h"
#include "model/undo/Undo_Data.h"
#include "platform/text/Numbers.h"

void Enregistre_Liste_Points(Objet_BasePolygon& object, const Module1::Valeur_Ligne& typeLine,
    const vk::Array<double>& X, const vk::Array<double>& Y,
    const std::function<void(const Module1::Bloc_Lignes&)>& out)
{
    out({ typeLine, object.Ep_Trait, object.Ech_Obj });
    out(Module1::Lignes_Couleur(object.CLine, object.TrLine, object.Rares().hexColorLine));
    out(Module1::Lignes_Couleur(object.CFond, object.TrFond, object.Rares().hexColorBack));
    out({ Module1::Ligne_Remplissage(object), X.LastIndex() });
    out(Module1::Lignes_Points(X, Y));
    out(Module1::Lignes_Pointille(object.isPointille, object.SPointille));
    out(Module1::Lignes_Groupe(object.isGrouped, object.Num_Group, object.isLocked));
    out(Module1::Lignes_Fleches(object.FlecheD, object.FlecheF, true));
    out({ object.Num_Layer });
}

Module1::Bloc_Lignes Lignes_Liste_Points(Objet_BasePolygon& object, const Module1::Valeur_Ligne& typeLine,
    const vk::Array<double>& X, const vk::Array<double>& Y)
{
    Module1::Bloc_Lignes lines;
    Enregistre_Liste_Points(
        object, typeLine, X, Y, [&lines](const Module1::Bloc_Lignes& block) { lines << block; });
    return lines;
}

void Ajoute_Undo_Liste_Points(Objet_BasePolygon& object, int64_t code, const vk::Array<double>& X,
    const vk::Array<double>& Y, const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Integer(code);
    data->Ajoute_Double(object.Ep_Trait);
    data->Ajoute_Double(object.Ech_Obj);
    data->Ajoute_Integer(object.CLine);
    data->Ajoute_Integer(object.TrLine);
    data->Ajoute_Integer(object.CFond);
    data->Ajoute_Integer(object.TrFond);
    data->Ajoute_Boolean(object.isRempli);
    const int64_t n = X.LastIndex();
    data->Ajoute_Integer(n);
    for (int64_t i = 0; i <= n; ++i) {
        data->Ajoute_Double(X(i));
        data->Ajoute_Double(Y(i));
    }
    data->Ajoute_Pointille(object.isPointille, object.SPointille);
    data->Ajoute_Fleche(object.FlecheD);
    data->Ajoute_Fleche(object.FlecheF);
    object.Objet_Dessin::WriteUndo(data);
}
