// The arc's records: its drawing-file record, the same record as one text, and its undo values.
//
// Drawing-file record, one value per line:
//   "8"; Ep_Trait; Ech_Obj; line colour; centre x; centre y; "rx ry"; start angle; sweep;
//   fill colour; fill line; dash (1 or 5 lines); group (1 or 2); arrow heads (1 or 6); Num_Layer.
// The angles are written as stored, unfolded. Option1 lives in memory only.
//
// Undo values, by column:
//   Integer: 8, CLine, TrLine, CFond, TrFond, start head (0, or its Type and Nombre when its
//            type is above 0), end head
//   Double:  Ep_Trait, Ech_Obj, centre x, centre y, rx, start angle, sweep, ry, then each
//            head's Angle, Longueur1, Longueur2 and Delta
//   Boolean: isRempli, dashed, each head's fl_rempli
//   String:  the dash pattern's text when dashed
// then the common part of Objet_Dessin::WriteUndo. The heads keep their full precision.

#include "model/arcs/Objet_Arc.h"

#include "model/records/Module1_RecordFill.h"
#include "model/records/Module1_RecordLines.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"

namespace {

// The record's lines, in record order.
Module1::Bloc_Lignes Enregistrement(Objet_Arc& arc)
{
    Module1::Bloc_Lignes lines { "8", arc.Ep_Trait, arc.Ech_Obj };
    Module1::Lignes_Couleur(lines, arc.CLine, arc.TrLine, arc.Rares().hexColorLine);
    lines.Lignes({ arc.Centre_X(), arc.Centre_Y() })
        .Champs({ arc.Rayon_X(), arc.Rayon_Y() })
        .Lignes({ arc.Angle_Depart(), arc.Balayage() });
    Module1::Lignes_Couleur(lines, arc.CFond, arc.TrFond, arc.Rares().hexColorBack);
    Module1::Lignes_Remplissage(lines, arc);
    Module1::Lignes_Pointille(lines, arc.isPointille, arc.SPointille);
    Module1::Lignes_Groupe(lines, arc.isGrouped, arc.Num_Group, arc.isLocked);
    Module1::Lignes_Fleches(lines, arc.FlecheD(), arc.FlecheF(), false);
    lines.Lignes({ arc.Num_Layer });
    return lines;
}

} // namespace

// The record is built whole before a line goes out; a failure reaches the file writer, which
// then abandons the save and keeps the old file.
void Objet_Arc::Fichier_Texte2(vk::LineWriter& stream)
{
    Module1::Ecrit_Lignes(stream, Enregistrement(*this));
}

QString Objet_Arc::Return_As_String()
{
    try {
        return Module1::Str_Lignes(Enregistrement(*this));
    }
    VK_CATCH("Objet_Arc:Return_As_String", QString())
}

void Objet_Arc::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Integer(Code_Objet::Arc);
    data->Ajoute_Double(Ep_Trait);
    data->Ajoute_Double(Ech_Obj);
    data->Ajoute_Integer(CLine);
    data->Ajoute_Integer(TrLine);
    for (int64_t i = 0; i <= 2; ++i) {
        data->Ajoute_Double(LPointsX(i));
        data->Ajoute_Double(LPointsY(i));
    }
    data->Ajoute_Integer(CFond);
    data->Ajoute_Integer(TrFond);
    data->Ajoute_Boolean(isRempli);
    data->Ajoute_Pointille(isPointille, SPointille);
    data->Ajoute_Fleche(FlecheD());
    data->Ajoute_Fleche(FlecheF());
    Objet_Dessin::WriteUndo(data);
}
