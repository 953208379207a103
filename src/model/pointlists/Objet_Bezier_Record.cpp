// The Bezier path's records: its drawing-file record, the same record as one text, and its undo
// values. All of them hold the control entries mPtsX / mPtsY, never the sampled curve, which the
// readers resample.
//
// Drawing-file record, one value per line: the polygon's record with the type line "7 14" and
// the control entries in place of the points:
//   "7 14"; Ep_Trait; Ech_Obj; line colour; fill colour; fill line; the last entry index N; X0;
//   Y0; ... XN; YN; dash (1 or 5 lines); group and lock (1 or 2); arrow heads (one line);
//   Num_Layer.
//
// Undo values, by column:
//   Integer: 14, CLine, TrLine, CFond, TrFond, N, start head (0 or its values), end head
//   Double:  Ep_Trait, Ech_Obj, the N + 1 pairs mPtsX(i), mPtsY(i), the heads' values
//   Boolean: isRempli, dashed, the heads' values
//   String:  the dash pattern's text when dashed
// then the common part of Objet_Dessin::WriteUndo.

#include "model/pointlists/Objet_Bezier.h"

#include "model/pointlists/Objet_BasePolygon_Record.h"
#include "model/records/Module1_RecordLines.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"

namespace {

const QString Ligne_Type_Bezier = QStringLiteral("7 14");

} // namespace

// The record is built whole before anything is written, so that a failure leaves no partial
// record in the file to throw the reader out of step; the failure reaches the file writer, which
// then abandons the save and keeps the old file.
void Objet_Bezier::Fichier_Texte2(vk::LineWriter& stream)
{
    Module1::Ecrit_Lignes(stream, Lignes_Liste_Points(*this, Ligne_Type_Bezier, mPtsX, mPtsY));
}

QString Objet_Bezier::Return_As_String()
{
    try {
        return Module1::Str_Lignes(Lignes_Liste_Points(*this, Ligne_Type_Bezier, mPtsX, mPtsY));
    }
    VK_CATCH("Objet_Bezier:Return_As_String", QString())
}

// No handler: a failure (a dashed path without a pattern) reaches the code taking the state.
void Objet_Bezier::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    Ajoute_Undo_Liste_Points(*this, Code_Objet::Bezier, mPtsX, mPtsY, data);
}
