// The picture's written forms: the drawing-file record, the same record as one text, the undo
// values, and the PostScript samples of its pixels.
//
// Drawing-file record, one value per line:
//   "6"; angle; Ech_Obj; "1 TrLine" (the colour line with the fixed index 1); X0; Y0; X1; Y1;
//   the picture block; "0" (no dash); group and lock (1 or 2 lines); "0"; Num_Layer.
// The picture block is the first that applies of:
//   linked     "String_Pathname" and the path (no closing line);
//   PDF file   "String_Pdf", the Base64 lines of pdf_data, "The_End";
//   pixels     "String_Picture", MPict as PNG in Base64 lines of 76 characters, "The_End"; a
//              picture that was not read (Picture::Unread) writes the bytes it came with.
// A page of an annotated PDF document without the document writes nothing: only the first page,
// which holds the document, has a record.
//
// Undo values, by column (then the common part of Objet_Dessin::WriteUndo):
//   Integer: the type code, TrLine
//   Double:  Ech_Obj, X0, Y0, X1, Y1, angle
//   Boolean: whether Texte is set
//   String and Picture: with Texte, S Texte and P MPict; without, P MPict and S pdf_data.
// An undo state lives in memory only, so it keeps the picture object itself (never a copy of its
// pixels) for a linked picture too, and the opacity: undoing keeps both as they were instead of
// dropping the pixels or resetting the opacity of every picture.

#include "model/pictures/Objet_Picture.h"

#include "model/records/Module1_RecordLines.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Base64.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <QRegularExpression>

#include <functional>

namespace {

using Sortie = std::function<void(const QStringList&)>;

const QString Fin_Bloc = QStringLiteral("The_End");

// Base64 text as lines: pdf_data holds its pieces on lines of their own or separated by blanks,
// and both forms are kept as they are; only the line ends become the file's.
QStringList Lignes_Base64(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd, Qt::SkipEmptyParts);
}

// The path is held and written in UTF-8: a text that has no UTF-8 form (a lone surrogate) is
// replaced by the form it reads back as.
QStringList Bloc_Lien(Objet_Picture& picture)
{
    picture.Texte = QString::fromUtf8(picture.Texte.toUtf8());
    return { QStringLiteral("String_Pathname"), picture.Texte };
}

// A picture object without pixels writes an empty block, which reads back as a picture object
// without pixels. A picture that was not read writes the bytes it came with.
QStringList Bloc_Pixels(const Objet_Picture& picture)
{
    QStringList lines { QStringLiteral("String_Picture") };
    if (picture.MPict && !picture.MPict->UnreadBytes().isEmpty())
        lines << Lignes_Base64(vk::EncodeBase64(picture.MPict->UnreadBytes()));
    else if (picture.MPict)
        lines << Lignes_Base64(vk::EncodeBase64(picture.MPict->ToData(QStringLiteral("PNG"))));
    lines << Fin_Bloc;
    return lines;
}

QStringList Bloc_Image(Objet_Picture& picture)
{
    if (!picture.Texte.isEmpty() && !picture.Est_Page_PDF())
        return Bloc_Lien(picture);
    if (!picture.pdf_data.isEmpty())
        return QStringList { QStringLiteral("String_Pdf") } << Lignes_Base64(picture.pdf_data) << Fin_Bloc;
    return Bloc_Pixels(picture);
}

// Hands the record's lines to `out` block by block, so that a failure leaves the blocks before it
// written.
void Enregistrement(Objet_Picture& picture, const Sortie& out)
{
    if (picture.Est_Page_PDF() && picture.pdf_data.isEmpty())
        return;
    out({ vk::Str(picture.Return_type()), vk::Str(picture.angle), vk::Str(picture.Ech_Obj) });
    out(Module1::Lignes_Couleur(1, picture.TrLine, QString()));
    out(Module1::Lignes_Points(picture.LPointsX, picture.LPointsY));
    out(Bloc_Image(picture));
    out({ QStringLiteral("0") });
    out(Module1::Lignes_Groupe(picture.isGrouped, picture.Num_Group, picture.isLocked));
    out({ QStringLiteral("0"), vk::Str(picture.Num_Layer) });
}

} // namespace

// The record is built whole before a line goes out; a failure reaches the file writer, which
// then abandons the save and keeps the old file.
void Objet_Picture::Fichier_Texte2(vk::LineWriter& stream)
{
    QStringList lines;
    Enregistrement(*this, [&lines](const QStringList& block) { lines << block; });
    Module1::Ecrit_Lignes(stream, lines);
}

QString Objet_Picture::Return_As_String()
{
    try {
        QStringList lines;
        Enregistrement(*this, [&lines](const QStringList& block) { lines << block; });
        return Module1::Str_Lignes(lines);
    }
    VK_CATCH("Objet_Picture:Return_As_String", QString())
}

void Objet_Picture::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    Undo_Data& d = *data;
    d.Ajoute_Integer(Return_type());
    d.Ajoute_Integer(TrLine);
    d.Ajoute_Double(Ech_Obj);
    for (int64_t i = 0; i <= 1; ++i) {
        d.Ajoute_Double(LPointsX(i));
        d.Ajoute_Double(LPointsY(i));
    }
    const bool named = !Texte.isEmpty();
    d.Ajoute_Boolean(named);
    if (named) {
        d.Ajoute_String(Texte);
        d.Ajoute_Picture(MPict);
    } else {
        d.Ajoute_Picture(MPict);
        d.Ajoute_String(pdf_data);
    }
    d.Ajoute_Double(angle);
    Objet_Dessin::WriteUndo(data);
}

void Objet_Picture::Lit_Undo(Undo_Data& data)
{
    TrLine = data.Lit_Integer();
    Ech_Obj = data.Lit_Double();
    for (int64_t i = 0; i <= 1; ++i) {
        LPointsX(i) = data.Lit_Double();
        LPointsY(i) = data.Lit_Double();
    }
    if (data.Lit_Boolean()) {
        Texte = data.Lit_String();
        MPict = data.Lit_Picture();
    } else {
        MPict = data.Lit_Picture();
        pdf_data = data.Lit_String();
    }
    angle = data.Lit_Double();
}

QString Objet_Picture::S_Hex(int64_t value)
{
    const QString digits = QString::number(value, 16).toUpper();
    return digits.size() == 1 ? QLatin1Char('0') + digits : digits;
}

QString Objet_Picture::convert_PS_Pict()
{
    if (!MPict)
        throw vk::NilObjectException(QStringLiteral("The picture object has no picture"));
    QStringList lines { MPict->Depth() > 8 ? QStringLiteral("false 3 colorimage") : QStringLiteral("image") };
    const vk::RGBSurface surface = MPict->RGBSurface();
    for (int64_t y = MPict->Height() - 1; y >= 0; --y) {
        for (int64_t x = 0; x < MPict->Width(); ++x) {
            const vk::Color c = surface.Pixel(x, y);
            lines << S_Hex(c.Red) + S_Hex(c.Green) + S_Hex(c.Blue);
        }
    }
    return lines.join(vk::EndOfLine);
}
