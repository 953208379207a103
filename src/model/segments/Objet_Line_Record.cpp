// The segment's records: its drawing-file record, the same record as one text (which the
// composed line's records carry), and its undo values.
//
// Drawing-file record, one value per line:
//   "1"; Ep_Trait; Ech_Obj; line colour; X0; Y0; X1; Y1; dash (1 or 5 lines); group and lock
//   (1 or 2); arrow heads (1 or 6, always the six-line form); Num_Layer.
// The composed line's record is this one with its own fields added after the first field of
// lines 1 to 3 and of the last line.
//
// Undo values, by column:
//   Integer: 1, CLine, TrLine, start head (0 or its values), end head
//   Double:  Ep_Trait, Ech_Obj, X0, Y0, X1, Y1, the heads' values
//   Boolean: dashed, the heads' values
//   String:  the dash pattern's text when dashed
// then the common part of Objet_Dessin::WriteUndo. The heads keep their full precision.

#include "model/segments/Objet_Line.h"

#include "model/records/Module1_RecordLines.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"

// The record is built whole before a line goes out; a failure reaches the file writer, which
// then abandons the save and keeps the old file.
Module1::Bloc_Lignes Objet_Line::Lignes_Enregistrement()
{
    Module1::Bloc_Lignes lines { Code_Objet::Line, Ep_Trait, Ech_Obj };
    Module1::Lignes_Couleur(lines, CLine, TrLine, Rares().hexColorLine);
    Module1::Lignes_Points(lines, LPointsX, LPointsY);
    Module1::Lignes_Pointille(lines, isPointille, SPointille);
    Module1::Lignes_Groupe(lines, isGrouped, Num_Group, isLocked);
    Module1::Lignes_Fleches(lines, FlecheD, FlecheF, false);
    lines << Num_Layer;
    return lines;
}

void Objet_Line::Fichier_Texte2(vk::LineWriter& stream)
{
    Module1::Ecrit_Lignes(stream, Lignes_Enregistrement());
}

QString Objet_Line::Return_As_String()
{
    try {
        return Module1::Str_Lignes(Lignes_Enregistrement());
    }
    VK_CATCH("Objet_Line:Return_As_String", QString())
}

void Objet_Line::Ecrit_Undo_Segment(const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Double(Ep_Trait);
    data->Ajoute_Double(Ech_Obj);
    data->Ajoute_Integer(CLine);
    data->Ajoute_Integer(TrLine);
    for (int64_t end = 0; end <= 1; ++end) {
        data->Ajoute_Double(LPointsX(end));
        data->Ajoute_Double(LPointsY(end));
    }
    data->Ajoute_Pointille(isPointille, SPointille);
    data->Ajoute_Fleche(FlecheD);
    data->Ajoute_Fleche(FlecheF);
}

void Objet_Line::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Integer(Code_Objet::Line);
    Ecrit_Undo_Segment(data);
    Objet_Dessin::WriteUndo(data);
}
