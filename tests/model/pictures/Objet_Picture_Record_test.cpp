// The picture's written forms: the drawing-file record byte for byte in its three block forms
// (and none for a page without its document), the string form equal to it, the undo record
// round trip, and the PostScript samples.

#include "model/ModelTestSupport.h"
#include "model/boxes/Objet_Boites_TestSupport.h"

#include "model/pictures/Objet_Picture.h"
#include "model/undo/Undo_Data.h"
#include "platform/text/Base64.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

using vktest::boite;
using modeltest::lines;
using modeltest::record;

// A picture of `w` by `h` pixels whose every pixel differs, so that its PNG is long.
std::shared_ptr<vk::Picture> bruit(int w, int h)
{
    auto pict = std::make_shared<vk::Picture>(w, h, 32);
    vk::RGBSurface s = pict->RGBSurface();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixel(x, y, vk::Color((x * 37 + y * 11) % 256, (x * 5 + y * 91) % 256, (x * y) % 256));
    return pict;
}

vk::Ref<Objet_Picture> picture()
{
    auto p = boite<Objet_Picture>(10.5, 20, 110, 70.25, 12.5);
    p->Ech_Obj = 2.0;
    p->TrLine = 40;
    p->Num_Layer = 3;
    p->MPict = bruit(20, 10);
    return p;
}

// The record's lines from the block on: the lines after the corners.
QStringList apresCoins(const QStringList& l)
{
    return l.mid(8);
}

class PictureRecord : public modeltest::ObjetTest { };

TEST_F(PictureRecord, EmbeddedPictureWritesItsPixelsAsPngInBase64LinesOf76)
{
    auto p = picture();
    const QStringList l = lines(record(*p));

    const QStringList head { "6", "12.5", "2", "1 40", "10.5", "20", "110", "70.25" };
    EXPECT_EQ(l.mid(0, 8), head);
    EXPECT_EQ(l.at(8), QStringLiteral("String_Picture"));
    const qsizetype end = l.indexOf(QStringLiteral("The_End"));
    ASSERT_GT(end, 10); // several lines of data
    for (qsizetype i = 9; i < end - 1; ++i)
        EXPECT_EQ(l.at(i).size(), 76) << i;
    EXPECT_LE(l.at(end - 1).size(), 76);
    EXPECT_EQ(l.mid(end + 1), (QStringList { "0", "0 0", "0", "3" }));

    bool ok = false;
    const QByteArray png = vk::DecodeBase64(l.mid(9, end - 9).join(QString()), &ok);
    ASSERT_TRUE(ok);
    const auto back = vk::Picture::FromData(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->image().convertToFormat(QImage::Format_ARGB32),
        p->MPict->image().convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(tags.isEmpty());
}

// The linked path wins over the document and the pixels; the document wins over the pixels.
TEST_F(PictureRecord, BlockIsThePathElseTheDocumentElseThePixels)
{
    auto linked = picture();
    linked->Texte = QStringLiteral("/pictures/a.png");
    linked->pdf_data = QStringLiteral("JVBERi0x");
    EXPECT_EQ(apresCoins(lines(record(*linked))),
        (QStringList { "String_Pathname", "/pictures/a.png", "0", "0 0", "0", "3" }));

    // pdf_data as the import makes it (lines) and as the reader keeps it (blanks).
    auto pdf = picture();
    pdf->pdf_data = QStringLiteral("AAAA\r\nBBBB\nCC==");
    EXPECT_EQ(apresCoins(lines(record(*pdf))),
        (QStringList { "String_Pdf", "AAAA", "BBBB", "CC==", "The_End", "0", "0 0", "0", "3" }));
    pdf->pdf_data = QStringLiteral("AAAA BBBB CC==");
    EXPECT_EQ(apresCoins(lines(record(*pdf))),
        (QStringList { "String_Pdf", "AAAA BBBB CC==", "The_End", "0", "0 0", "0", "3" }));

    // An embedded picture object without pixels still closes its block.
    auto empty = picture();
    empty->MPict = nullptr;
    EXPECT_EQ(apresCoins(lines(record(*empty))),
        (QStringList { "String_Picture", "The_End", "0", "0 0", "0", "3" }));
    EXPECT_TRUE(tags.isEmpty());
}

// Of the pages of an annotated document only the first, which holds the document, is written.
TEST_F(PictureRecord, PageWithoutTheDocumentWritesNothing)
{
    auto page = picture();
    page->Texte = Marque_Page_PDF;
    page->numPDFPage = 2;
    EXPECT_TRUE(record(*page).isEmpty());
    EXPECT_EQ(page->Return_As_String(), QString());

    page->pdf_data = QStringLiteral("JVBERi0x");
    EXPECT_EQ(apresCoins(lines(record(*page))),
        (QStringList { "String_Pdf", "JVBERi0x", "The_End", "0", "0 0", "0", "3" }));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(PictureRecord, StringFormIsTheRecordInEachForm)
{
    std::vector<vk::Ref<Objet_Picture>> forms(4);
    for (auto& p : forms)
        p = picture();
    forms[1]->Texte = QStringLiteral("/pictures/a.png");
    forms[2]->pdf_data = QStringLiteral("AAAA\r\nBBBB");
    forms[3]->Num_Group = vk::Array<int64_t> { 3, 7 };
    forms[3]->isGrouped = true;
    forms[3]->isLocked = true;
    for (const auto& p : forms)
        EXPECT_EQ(p->Return_As_String().toUtf8(), record(*p));
    EXPECT_EQ(lines(record(*forms[3])).mid(lines(record(*forms[3])).size() - 5),
        (QStringList { "0", "1 1", "3 7", "0", "3" }));
}

// The path is written, and held afterwards, in UTF-8: a text without a UTF-8 form (a lone
// surrogate) is replaced by the form that reads back.
TEST_F(PictureRecord, LinkedPathIsWrittenAndKeptInUtf8)
{
    auto p = picture();
    p->Texte = QStringLiteral("/images/\u00e9t\u00e9 ") + QChar(0xD800) + QStringLiteral(".png");
    const QByteArray bytes = record(*p);
    const QString expected = QStringLiteral("/images/\u00e9t\u00e9 ?.png");
    EXPECT_TRUE(bytes.contains(QByteArray(expected.toUtf8() + "\r\n")));
    EXPECT_EQ(p->Texte, expected);

    p->Texte = QStringLiteral("/images/") + QChar(0xDC00);
    EXPECT_TRUE(p->Return_As_String().contains(QStringLiteral("/images/?\r\n")));
    EXPECT_EQ(p->Texte, QStringLiteral("/images/?"));
}

// ---- Undo

vk::Ref<Objet_Picture> allerRetour(const vk::Ref<Objet_Picture>& p)
{
    auto state = std::make_shared<Undo_Data>();
    p->WriteUndo(state);
    state->Init_Compteurs();
    const vk::Ref<Objet_Dessin> back = state->Extract_Object();
    EXPECT_EQ(state->i_int, state->UD_TabInteger.Count());
    EXPECT_EQ(state->i_doub, state->UD_TabDouble.Count());
    EXPECT_EQ(state->i_bool, state->UD_TabBoolean.Count());
    EXPECT_EQ(state->i_str, state->UD_TabString.Count());
    EXPECT_EQ(state->i_pict, state->UD_TabPicture.Count());
    EXPECT_TRUE(vk::isa<Objet_Picture>(back));
    return std::static_pointer_cast<Objet_Picture>(back.shared());
}

// Every form comes back with the same picture object (never a copy of its pixels), its box,
// angle, scale, opacity and common part; a linked picture keeps its pixels too.
TEST_F(PictureRecord, UndoRecordKeepsThePictureObjectAndEveryValue)
{
    std::vector<vk::Ref<Objet_Picture>> forms(3);
    for (auto& p : forms)
        p = picture();
    forms[1]->Texte = QStringLiteral("/pictures/a.png");
    forms[2]->pdf_data = QStringLiteral("AAAA\r\nBBBB");
    forms[2]->isGrouped = true;
    forms[2]->Num_Group = vk::Array<int64_t> { 4 };
    forms[2]->isLocked = true;
    for (const auto& p : forms) {
        SCOPED_TRACE(p->Texte.toStdString());
        const auto back = allerRetour(p);
        EXPECT_EQ(back->MPict.get(), p->MPict.get());
        EXPECT_EQ(back->Texte, p->Texte);
        EXPECT_EQ(back->pdf_data, p->pdf_data);
        EXPECT_EQ(back->TrLine, 40);
        EXPECT_EQ(back->Ech_Obj, 2.0);
        EXPECT_EQ(back->angle, 12.5);
        EXPECT_EQ(modeltest::valeurs(back->LPointsX), (std::vector<double> { 10.5, 110 }));
        EXPECT_EQ(modeltest::valeurs(back->LPointsY), (std::vector<double> { 20, 70.25 }));
        EXPECT_EQ(back->Num_Layer, 3);
        EXPECT_EQ(back->isLocked, p->isLocked);
        EXPECT_EQ(modeltest::valeurs(back->Num_Group), modeltest::valeurs(p->Num_Group));
        EXPECT_EQ(back->Max_x, p->Max_x);
    }

    // The embedded picture holds its picture and then its document; the linked one its path.
    auto state = std::make_shared<Undo_Data>();
    forms[2]->WriteUndo(state);
    EXPECT_EQ(state->UD_TabString(0), QStringLiteral("AAAA\r\nBBBB"));
    EXPECT_EQ(modeltest::valeurs(state->UD_TabBoolean).front(), false);
    EXPECT_TRUE(tags.isEmpty());
}

// ---- PostScript samples

TEST(PictureHex, HexadecimalTextHasAtLeastTwoDigits)
{
    const std::vector<std::pair<int64_t, const char*>> cases
        = { { 0, "00" }, { 10, "0A" }, { 15, "0F" }, { 171, "AB" }, { 255, "FF" }, { 256, "100" } };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Objet_Picture::S_Hex(value), QLatin1String(text)) << value;
}

TEST(PicturePostScript, SamplesGoFromTheBottomRowUpLeftToRight)
{
    auto p = boite<Objet_Picture>(0, 0, 10, 10);
    p->MPict = std::make_shared<vk::Picture>(2, 1, 32);
    p->MPict->RGBSurface().SetPixel(0, 0, vk::Color(255, 0, 0));
    p->MPict->RGBSurface().SetPixel(1, 0, vk::Color(255, 255, 255));
    EXPECT_EQ(p->convert_PS_Pict(), QStringLiteral("false 3 colorimage\r\nFF0000\r\nFFFFFF"));

    p->MPict = std::make_shared<vk::Picture>(1, 2, 8);
    p->MPict->RGBSurface().SetPixel(0, 0, vk::Color(1, 2, 3));
    p->MPict->RGBSurface().SetPixel(0, 1, vk::Color(0xA0, 0xB0, 0xC0));
    EXPECT_EQ(p->convert_PS_Pict(), QStringLiteral("image\r\nA0B0C0\r\n010203"));

    p->MPict = nullptr;
    EXPECT_THROW(p->convert_PS_Pict(), vk::NilObjectException);
}

} // namespace
