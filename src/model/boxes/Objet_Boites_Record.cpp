// The records of the three box shapes: the drawing-file record, the same record as one text
// (which a composed line's record carries), and the undo values. The rectangle and the oval
// differ only in their type code; the rounded rectangle adds its two corner diameters.
//
// Drawing-file record, one value per line:
//   type code (2, 3, 4); "Ep_Trait angle"; Ech_Obj; line colour; X0; Y0; X1; Y1; fill colour;
//   fill line; (rounded rectangle: Diam1; Diam2); dash (1 or 5 lines); group and lock (1 or 2);
//   "0" (no arrow heads); Num_Layer.
// The fill line is the fill flag, then, with a hatch or texture, tab-separated: ep_Hatch,
// textureScale, and "1" with the hatch's fields or "2" with the texture's line. A hatch wins
// over a texture. The angle and the corners are written as stored; the turned corners, the
// bounds, the outline polygon and the pattern segments are derived and not written.
//
// Undo values, by column:
//   Integer: the type code, CLine, TrLine, CFond, TrFond
//   Double:  Ep_Trait, Ech_Obj, X0, Y0, X1, Y1, (rounded rectangle: Diam1, Diam2), angle
//   Boolean: isRempli, dashed
//   String:  the dash pattern's text when dashed
// then the common part of Objet_Dessin::WriteUndo.

#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"

#include "model/records/Module1_RecordFill.h"
#include "model/records/Module1_RecordLines.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"

namespace {

// The record's lines, in record order. `diametres` holds the rounded rectangle's Diam1 and Diam2
// lines, empty for the other kinds.
Module1::Bloc_Lignes Enregistrement(Objet_4Poignees& box, const Module1::Bloc_Lignes& diametres)
{
    Module1::Bloc_Lignes lines { box.Return_type() };
    lines.Champs({ box.Ep_Trait, box.angle }).Lignes({ box.Ech_Obj });
    Module1::Lignes_Couleur(lines, box.CLine, box.TrLine, box.Rares().hexColorLine);
    Module1::Lignes_Points(lines, box.LPointsX, box.LPointsY);
    Module1::Lignes_Couleur(lines, box.CFond, box.TrFond, box.Rares().hexColorBack);
    Module1::Lignes_Remplissage(lines, box);
    lines << diametres;
    Module1::Lignes_Pointille(lines, box.isPointille, box.SPointille);
    Module1::Lignes_Groupe(lines, box.isGrouped, box.Num_Group, box.isLocked);
    // Box shapes carry no arrow heads.
    lines.Lignes({ "0", box.Num_Layer });
    return lines;
}

Module1::Bloc_Lignes Lignes_Diametres(const Objet_RRect& rrect)
{
    return { rrect.Diam1, rrect.Diam2 };
}

// The record is built whole before a line goes out.
void Ecrit(vk::LineWriter& stream, Objet_4Poignees& box, const Module1::Bloc_Lignes& diametres)
{
    Module1::Ecrit_Lignes(stream, Enregistrement(box, diametres));
}

// The whole record, or nothing: a failure reaches the caller before any text is returned.
QString Texte(Objet_4Poignees& box, const Module1::Bloc_Lignes& diametres)
{
    return Module1::Str_Lignes(Enregistrement(box, diametres));
}

// The box's own values; `diametres` points to the rounded rectangle's, nil for the other kinds.
void Ecrit_Undo(Objet_4Poignees& box, const Objet_RRect* diametres, Undo_Data& data)
{
    data.Ajoute_Integer(box.Return_type());
    data.Ajoute_Double(box.Ep_Trait);
    data.Ajoute_Double(box.Ech_Obj);
    data.Ajoute_Integer(box.CLine);
    data.Ajoute_Integer(box.TrLine);
    for (int64_t i = 0; i <= 1; ++i) {
        data.Ajoute_Double(box.LPointsX(i));
        data.Ajoute_Double(box.LPointsY(i));
    }
    data.Ajoute_Integer(box.CFond);
    data.Ajoute_Integer(box.TrFond);
    data.Ajoute_Boolean(box.isRempli);
    if (diametres) {
        data.Ajoute_Double(diametres->Diam1);
        data.Ajoute_Double(diametres->Diam2);
    }
    data.Ajoute_Pointille(box.isPointille, box.SPointille);
    data.Ajoute_Double(box.angle);
}

} // namespace

// The record is built whole before a line goes out; a failure reaches the file writer, which
// then abandons the save and keeps the old file.
void Objet_Rect::Fichier_Texte2(vk::LineWriter& stream)
{
    Ecrit(stream, *this, {});
}

QString Objet_Rect::Return_As_String()
{
    try {
        return Texte(*this, {});
    }
    VK_CATCH("Objet_Rect:Return_As_String", QString())
}

// The record is built whole before a line goes out; a failure reaches the file writer, which
// then abandons the save and keeps the old file.
void Objet_Oval::Fichier_Texte2(vk::LineWriter& stream)
{
    Ecrit(stream, *this, {});
}

QString Objet_Oval::Return_As_String()
{
    try {
        return Texte(*this, {});
    }
    VK_CATCH("Objet_Oval:Return_As_String", QString())
}

// The record is built whole before a line goes out; a failure reaches the file writer, which
// then abandons the save and keeps the old file.
void Objet_RRect::Fichier_Texte2(vk::LineWriter& stream)
{
    Ecrit(stream, *this, Lignes_Diametres(*this));
}

QString Objet_RRect::Return_As_String()
{
    try {
        return Texte(*this, Lignes_Diametres(*this));
    }
    VK_CATCH("Objet_RRect:Return_As_String", QString())
}

void Objet_Rect::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    Ecrit_Undo(*this, nullptr, *data);
    Objet_Dessin::WriteUndo(data);
}

void Objet_Oval::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    Ecrit_Undo(*this, nullptr, *data);
    Objet_Dessin::WriteUndo(data);
}

void Objet_RRect::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    Ecrit_Undo(*this, this, *data);
    Objet_Dessin::WriteUndo(data);
}
