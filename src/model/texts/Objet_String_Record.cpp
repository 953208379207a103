// The text's records: the drawing-file record, the same record as one text (which a composed
// line's record carries), and the undo values with their reader.
//
// Drawing-file record, one value per line:
//   5; Ep_Trait; Ech_Obj; line colour; "X0 Y0 X1"; "Y1 " and the styled text (RTF); the plain
//   text; mFont; Option1; Option2; fill colour; "1" or "0" for filled; angle; group and lock
//   (1 or 2 lines); "0" (no arrow heads); Num_Layer, followed by " blank" for a text of blanks
//   only, then by " pitch" and the line pitch for a text that has one of its own (OwnLinePitch).
// The reader drops a record whose text line is blank unless that word follows the layer: a text
// of blanks or line breaks only (a filled one shows its box) comes back, and the files written
// before the word, whose blank texts were dropped, open as they did. A reader that does not know
// the words takes the layer from the line's first field; a text without the pitch has its font's.
// A value that holds line breaks is kept on its line by writing each break as the marker
// "\&13\", which the reader turns back into a line feed. The plain text's breaks (CR LF, CR or
// LF) become line feeds in the object itself first. The styled text's breaks are written the
// same way; RTF reads a raw line end as nothing (or, after a backslash, as a paragraph mark,
// whatever its form), so its CRs can become line feeds without changing what it says, and no
// bare CR can split the record. The font name has its line breaks dropped.
//
// Undo values, by column, then the common part of Objet_Dessin::WriteUndo:
//   Integer: 5, CLine, TrLine, Option1, Option2, CFond, TrFond
//   Double:  Ep_Trait, Ech_Obj, X0, Y0, X1, Y1, angle, the line pitch (OwnLinePitch)
//   String:  Texte, mRTFData, mFont (as held)
//   Boolean: isRempli
// An implied RTF goes in as its text in place of mRTFData, with 2^20 added to TrLine (an
// opacity held in 16 bits) to say so, and its style after the values above: S the font, D the
// size, I the colour's red, green and blue (8 bits each, red lowest), I bold + 2 italic +
// 4 underline + 8 times the colour's alpha, I the alignment. Every value fits in 32 bits.

#include "model/texts/Objet_String.h"

#include "model/records/Module1_RecordLines.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"

#include <algorithm>

namespace {

constexpr int64_t Marque_RTF_Implicite = int64_t(1) << 20;

const QString Marque_Saut = QStringLiteral("\\&13\\");

// CR LF and lone CRs become line feeds.
QString Sauts_En_LF(QString text)
{
    // Most texts hold no CR: they are given back as they are, shared.
    if (!text.contains(u'\r'))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString Marque_Sauts(const QString& text)
{
    QString marked = Sauts_En_LF(text);
    if (marked.contains(u'\n'))
        marked.replace(u'\n', Marque_Saut);
    return marked;
}

QString Sans_Sauts(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// The record's lines, in record order.
Module1::Bloc_Lignes Enregistrement(Objet_String& text)
{
    QString breaks = Sauts_En_LF(text.Texte);
    // The text keeps the line breaks its record writes; the next undo snapshot sees the change.
    if (breaks != text.Texte || breaks.isNull() != text.Texte.isNull())
        text.Marque_Change();
    text.Texte = std::move(breaks);
    Module1::Bloc_Lignes lines { text.Return_type(), text.Ep_Trait, text.Ech_Obj };
    Module1::Lignes_Couleur(lines, text.CLine, text.TrLine, text.Rares().hexColorLine);
    lines.Champs({ text.LPointsX(0), text.LPointsY(0), text.LPointsX(1) })
        .Champs({ text.LPointsY(1), Marque_Sauts(text.mRTFData.Rtf()) })
        .Lignes({ Marque_Sauts(text.Texte), Sans_Sauts(text.mFont), text.Option1, text.Option2 });
    Module1::Lignes_Couleur(lines, text.CFond, text.TrFond, text.Rares().hexColorBack);
    lines.Lignes({ text.isRempli ? "1" : "0", text.angle });
    Module1::Lignes_Groupe(lines, text.isGrouped, text.Num_Group, text.isLocked);
    lines.Lignes({ "0" });
    const bool blank = text.Texte_Blanc();
    const double pitch = text.OwnLinePitch();
    if (pitch > 0 && blank)
        lines.Champs({ text.Num_Layer, Objet_String::Mot_Texte_Blanc, Objet_String::kLinePitchWord, pitch });
    else if (pitch > 0)
        lines.Champs({ text.Num_Layer, Objet_String::kLinePitchWord, pitch });
    else if (blank)
        lines.Champs({ text.Num_Layer, Objet_String::Mot_Texte_Blanc });
    else
        lines.Lignes({ text.Num_Layer });
    return lines;
}

} // namespace

// The record is built whole before a line goes out; a failure reaches the file writer, which
// then abandons the save and keeps the old file.
void Objet_String::Fichier_Texte2(vk::LineWriter& stream)
{
    Module1::Ecrit_Lignes(stream, Enregistrement(*this));
}

bool Objet_String::Ligne_Texte_Vide(const QString& line)
{
    // A character that is neither a blank nor one of the marker's stays whatever is taken out
    // below: the line has a text (as most have, from their first character on).
    const auto inBlankLine = [](QChar c) { return c == u' ' || Marque_Saut.contains(c); };
    if (!std::all_of(line.cbegin(), line.cend(), inBlankLine))
        return false;
    return (line.contains(Marque_Saut) && QString(line).remove(Marque_Saut).isEmpty())
        || QString(line).remove(u' ').isEmpty();
}

bool Objet_String::Blancs_Seuls(const QString& characters)
{
    return std::all_of(characters.cbegin(), characters.cend(),
        [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; });
}

bool Objet_String::Texte_Blanc() const
{
    // A character that is neither a blank, a line break nor one of the marker's stays in the
    // record's line: the text has something to show (as most have, from their first character).
    const auto inBlankLine
        = [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n' || Marque_Saut.contains(c); };
    if (!std::all_of(Texte.cbegin(), Texte.cend(), inBlankLine))
        return false;
    return Ligne_Texte_Vide(Marque_Sauts(Texte));
}

bool Objet_String::Texte_Vide_En_Fichier() const
{
    return Texte.isEmpty();
}

// The whole record, or nothing: a failure reaches the handler before any text is returned.
QString Objet_String::Return_As_String()
{
    try {
        return Module1::Str_Lignes(Enregistrement(*this));
    }
    VK_CATCH("Objet_String:Return_As_String", QString())
}

void Objet_String::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Integer(Return_type());
    data->Ajoute_Double(Ep_Trait);
    data->Ajoute_Double(Ech_Obj);
    data->Ajoute_Integer(CLine);
    const std::shared_ptr<const RTF_Texte::Style_Unique>& implied = mRTFData.Style();
    data->Ajoute_Integer(implied ? TrLine + Marque_RTF_Implicite : TrLine);
    for (int64_t i = 0; i <= 1; ++i) {
        data->Ajoute_Double(LPointsX(i));
        data->Ajoute_Double(LPointsY(i));
    }
    data->Ajoute_String(Texte);
    // An implied RTF written from the text itself (as a text read or made in one style holds it)
    // goes as a null text, which the text stands for: a held text is never empty.
    const QString& held = mRTFData.Tenu();
    data->Ajoute_String(implied && (held.isSharedWith(Texte) || held == Texte) ? QString() : held);
    data->Ajoute_String(mFont);
    data->Ajoute_Integer(Option1);
    data->Ajoute_Integer(Option2);
    data->Ajoute_Integer(CFond);
    data->Ajoute_Integer(TrFond);
    data->Ajoute_Boolean(isRempli);
    data->Ajoute_Double(angle);
    data->Ajoute_Double(OwnLinePitch());
    if (implied) {
        const vk::StyleRun& style = implied->style;
        const vk::Color colour = style.TextColor;
        data->Ajoute_String(style.Font);
        data->Ajoute_Double(style.Size);
        data->Ajoute_Integer(colour.Red | colour.Green << 8 | colour.Blue << 16);
        data->Ajoute_Integer(style.Bold | style.Italic << 1 | style.Underline << 2 | colour.Alpha << 3);
        data->Ajoute_Integer(static_cast<int64_t>(implied->alignment));
    }
    Objet_Dessin::WriteUndo(data);
}

// The type code has been read by the undo state. The rebuilt text is laid out afresh when
// first drawn (fl_doCalcul stays set).
void Objet_String::Lit_Undo(Undo_Data& data)
{
    Ep_Trait = data.Lit_Double();
    Ech_Obj = data.Lit_Double();
    CLine = data.Lit_Integer();
    const int64_t opacity = data.Lit_Integer();
    const bool implied = opacity >= Marque_RTF_Implicite / 2;
    TrLine = implied ? opacity - Marque_RTF_Implicite : opacity;
    for (int64_t i = 0; i <= 1; ++i) {
        LPointsX(i) = data.Lit_Double();
        LPointsY(i) = data.Lit_Double();
    }
    Texte = data.Lit_String();
    const QString rtf = data.Lit_String();
    mFont = data.Lit_String();
    Option1 = Option_Tenue(data.Lit_Integer());
    Option2 = Option_Tenue(data.Lit_Integer());
    CFond = data.Lit_Integer();
    TrFond = data.Lit_Integer();
    isRempli = data.Lit_Boolean();
    angle = data.Lit_Double();
    SetOwnLinePitch(data.Lit_Double());
    if (implied) {
        RTF_Texte::Style_Unique style;
        style.style.Font = data.Lit_String();
        style.style.Size = data.Lit_Double();
        const int64_t rgb = data.Lit_Integer();
        const int64_t flags = data.Lit_Integer();
        style.style.TextColor = vk::Color(static_cast<int>(rgb & 255), static_cast<int>(rgb >> 8 & 255),
            static_cast<int>(rgb >> 16 & 255), static_cast<int>(flags >> 3 & 255));
        style.style.Bold = (flags & 1) != 0;
        style.style.Italic = (flags & 2) != 0;
        style.style.Underline = (flags & 4) != 0;
        style.alignment = static_cast<vk::TextAlignment>(data.Lit_Integer());
        mRTFData.Implique(rtf.isNull() ? Texte : rtf, style);
    } else {
        mRTFData = rtf;
    }
    fl_doCalcul = true;
}
