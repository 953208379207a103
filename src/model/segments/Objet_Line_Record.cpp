// The segment's records: its drawing-file record, the same record as one text (which the
// composed line's records carry), and its undo values.
//
// Drawing-file record, one value per line:
//   "1"; Ep_Trait; Ech_Obj; line colour; X0; Y0; X1; Y1; dash (1 or 5 lines); group and lock
//   (1 or 2); arrow heads (1 or 6, always the six-line form); Num_Layer.
// The composed line writes this record for its own segment fields: it starts with "1" too.
//
// Undo values, by column:
//   Integer: 1, CLine, TrLine, start head (0 or its values), end head
//   Double:  Ep_Trait, Ech_Obj, X0, Y0, X1, Y1, the heads' values
//   Boolean: dashed, the heads' values
//   String:  the dash pattern's text when dashed
// then the common part of Objet_Dessin::WriteUndo. The heads keep their full precision.

#include "model/segments/Objet_Line.h"

#include "fileio/Module1_RecordLines.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"

#include <functional>

namespace {

// Hands the record's lines to `out` block by block, in record order, so that a failure leaves
// the blocks before it written.
void Enregistrement(Objet_Line& line, const std::function<void(const QStringList&)>& out)
{
    out({ vk::Str(Code_Objet::Line), vk::Str(line.Ep_Trait), vk::Str(line.Ech_Obj) });
    out(Module1::Lignes_Couleur(line.CLine, line.TrLine, line.hexColorLine));
    out(Module1::Lignes_Points(line.LPointsX, line.LPointsY));
    out(Module1::Lignes_Pointille(line.isPointille, line.SPointille));
    out(Module1::Lignes_Groupe(line.isGrouped, line.Num_Group, line.isLocked));
    out(Module1::Lignes_Fleches(line.FlecheD, line.FlecheF, false));
    out({ vk::Str(line.Num_Layer) });
}

} // namespace

// The record is built whole before a line goes out; a failure reaches the file writer, which
// then abandons the save and keeps the old file.
void Objet_Line::Fichier_Texte2(vk::LineWriter& stream)
{
    QStringList lines;
    Enregistrement(*this, [&lines](const QStringList& block) { lines << block; });
    Module1::Ecrit_Lignes(stream, lines);
}

QString Objet_Line::Return_As_String()
{
    try {
        QStringList lines;
        Enregistrement(*this, [&lines](const QStringList& block) { lines << block; });
        return Module1::Str_Lignes(lines);
    }
    VK_CATCH("Objet_Line:Return_As_String", QString())
}

void Objet_Line::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Integer(Code_Objet::Line);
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
    Objet_Dessin::WriteUndo(data);
}
