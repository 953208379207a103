// The texture area's records: its drawing-file record, the same record as one text (which the
// composed line's records carry), and its undo values. Only a standalone area has records; a
// shape's held area is made again from the shape's pattern.
//
// Drawing-file record, one value per line:
//   "10"; Ep_Trait; Ech_Obj; line colour; n, the last index of Tabx (-1 for no point); "0";
//   Tabx(i) and Taby(i) for i from 0 to n; dash (1 or 5 lines); group and lock (1 or 2); "0";
//   Num_Layer.
//
// Undo values, by column:
//   Integer: 10, CLine, TrLine, n
//   Double:  Ep_Trait, Ech_Obj, the n + 1 pairs Tabx(i), Taby(i)
//   Boolean: dashed
//   String:  the dash pattern's text when dashed
// then the common part of Objet_Dessin::WriteUndo.

#include "model/textures/Objet_Texture.h"

#include "model/records/Module1_RecordLines.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"

#include <functional>

namespace {

// A reserved line, always "0".
const QString Reserve = QStringLiteral("0");

// Hands the record's lines to `out` block by block, in record order, so that a failure leaves
// the blocks before it written.
void Enregistrement(Objet_Texture& area, const std::function<void(const QStringList&)>& out)
{
    out({ vk::Str(Code_Objet::Texture), vk::Str(area.Ep_Trait), vk::Str(area.Ech_Obj) });
    out(Module1::Lignes_Couleur(area.CLine, area.TrLine, area.Rares().hexColorLine));
    out({ vk::Str(area.Tabx.LastIndex()), Reserve });
    out(Module1::Lignes_Points(area.Tabx, area.Taby));
    out(Module1::Lignes_Pointille(area.isPointille, area.SPointille));
    out(Module1::Lignes_Groupe(area.isGrouped, area.Num_Group, area.isLocked));
    out({ Reserve, vk::Str(area.Num_Layer) });
}

} // namespace

// The record is built whole before a line goes out; a failure reaches the file writer, which
// then abandons the save and keeps the old file.
void Objet_Texture::Fichier_Texte2(vk::LineWriter& stream)
{
    QStringList lines;
    Enregistrement(*this, [&lines](const QStringList& block) { lines << block; });
    Module1::Ecrit_Lignes(stream, lines);
}

QString Objet_Texture::Return_As_String()
{
    try {
        QStringList lines;
        Enregistrement(*this, [&lines](const QStringList& block) { lines << block; });
        return Module1::Str_Lignes(lines);
    }
    VK_CATCH("Objet_Texture:Return_As_String", QString())
}

void Objet_Texture::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Integer(Code_Objet::Texture);
    data->Ajoute_Double(Ep_Trait);
    data->Ajoute_Double(Ech_Obj);
    data->Ajoute_Integer(CLine);
    data->Ajoute_Integer(TrLine);
    const int64_t last = Tabx.LastIndex();
    data->Ajoute_Integer(last);
    for (int64_t i = 0; i <= last; ++i) {
        data->Ajoute_Double(Tabx(i));
        data->Ajoute_Double(Taby(i));
    }
    data->Ajoute_Pointille(isPointille, SPointille);
    Objet_Dessin::WriteUndo(data);
}
