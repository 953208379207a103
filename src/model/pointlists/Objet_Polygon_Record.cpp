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

#include "model/pointlists/Objet_Polygon.h"

#include "model/pointlists/Objet_BasePolygon_Record.h"
#include "model/records/Module1_RecordLines.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"

// The record is built whole before a line goes out; a failure reaches the file writer, which
// then abandons the save and keeps the old file.
void Objet_Polygon::Fichier_Texte2(vk::LineWriter& stream)
{
    Module1::Ecrit_Lignes(
        stream, Lignes_Liste_Points(*this, Code_Objet::Polygon, LPointsX, LPointsY));
}

QString Objet_Polygon::Return_As_String()
{
    try {
        return Module1::Str_Lignes(
            Lignes_Liste_Points(*this, Code_Objet::Polygon, LPointsX, LPointsY));
    }
    VK_CATCH("Objet_Polygon:Return_As_String", QString())
}

// No handler: a failure (a dashed polygon without a pattern) reaches the code taking the state.
void Objet_Polygon::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    Ajoute_Undo_Liste_Points(*this, Code_Objet::Polygon, LPointsX, LPointsY, data);
}
