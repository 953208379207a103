// The records shared by the point-list kinds: the drawing-file record, block by block or whole,
// and the undo values.

#include "model/pointlists/Objet_BasePolygon_Record.h"

#include "model/records/Module1_RecordFill.h"
#include "model/records/Module1_RecordLines.h"
#include "model/undo/Undo_Data.h"
#include "platform/text/Numbers.h"

// The points come from X and Y, not from the object's own lists, so a kind can record points other
// than the ones it draws. The order of the blocks is the file layout.
Module1::Bloc_Lignes Lignes_Liste_Points(Objet_BasePolygon& object, const Module1::Valeur_Ligne& typeLine,
    const vk::Array<double>& X, const vk::Array<double>& Y)
{
    Module1::Bloc_Lignes lines { typeLine, object.Ep_Trait, object.Ech_Obj };
    Module1::Lignes_Couleur(lines, object.CLine, object.TrLine, object.Rares().hexColorLine);
    Module1::Lignes_Couleur(lines, object.CFond, object.TrFond, object.Rares().hexColorBack);
    Module1::Lignes_Remplissage(lines, object);
    // The last index is written, not the count: four points give 3.
    lines.Lignes({ X.LastIndex() });
    Module1::Lignes_Points(lines, X, Y);
    Module1::Lignes_Pointille(lines, object.isPointille, object.SPointille);
    Module1::Lignes_Groupe(lines, object.isGrouped, object.Num_Group, object.isLocked);
    Module1::Lignes_Fleches(lines, object.FlecheD, object.FlecheF, true);
    lines.Lignes({ object.Num_Layer });
    return lines;
}

void Ajoute_Undo_Liste_Points(Objet_BasePolygon& object, int64_t code, const vk::Array<double>& X,
    const vk::Array<double>& Y, const vk::Ref<Undo_Data>& data)
{
    // Values of one type form a sequence without names, so moving a call past another of the same
    // type changes what each position means.
    data->Ajoute_Integer(code);
    data->Ajoute_Double(object.Ep_Trait);
    data->Ajoute_Double(object.Ech_Obj);
    data->Ajoute_Integer(object.CLine);
    data->Ajoute_Integer(object.TrLine);
    data->Ajoute_Integer(object.CFond);
    data->Ajoute_Integer(object.TrFond);
    data->Ajoute_Boolean(object.isRempli);
    // X alone sets the count, so Y must be as long. An empty list records -1 and no pairs.
    const int64_t n = X.LastIndex();
    data->Ajoute_Integer(n);
    for (int64_t i = 0; i <= n; ++i) {
        data->Ajoute_Double(X(i));
        data->Ajoute_Double(Y(i));
    }
    data->Ajoute_Pointille(object.isPointille, object.SPointille);
    data->Ajoute_Fleche(object.FlecheD);
    data->Ajoute_Fleche(object.FlecheF);
    // The qualified call bypasses virtual dispatch, so a kind's own WriteUndo that uses this
    // function is not entered again.
    object.Objet_Dessin::WriteUndo(data);
}
