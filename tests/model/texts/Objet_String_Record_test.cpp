// The text's records: drawing-file record, text form, undo values, and the rebuilding from an
// undo state and the copy by kind.

#include "model/texts/Objet_String.h"
#include "platform/base/Exceptions.h"

#include "common/Module1_Colors.h"
#include "model/ModelTestSupport.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/texts/Objet_String_StyleCode.h"
#include "model/texts/Objet_String_TestSupport.h"
#include "model/undo/Undo_Data.h"
#include "platform/text/StyledText.h"

#include <gtest/gtest.h>

namespace {

using modeltest::lines;
using modeltest::record;
using stringtest::nouveauTexte;

class TexteRecord : public modeltest::DessinTest { };

// Every value the records carry, none of them a default; the styled text has runs of its own
// ("ab" underlined, "cd" red in another font and size; all bold and italic), centred paragraphs.
vk::Ref<Objet_String> texteComplet()
{
    auto t = nouveauTexte(QStringLiteral("ab\ncd"), QRectF(-12.125, 7.5, 100.425, 52.5), 14.5,
        QStringLiteral("DejaVu Sans"), 5, 1);
    vk::StyledText st;
    st.SetRTFData(t->mRTFData);
    st.SetUnderline(0, 2, true);
    st.SetTextColor(3, 2, vk::Color(255, 0, 0));
    st.SetFont(3, 2, QStringLiteral("DejaVu Serif"));
    st.SetSize(3, 2, 9.25);
    t->mRTFData = st.RTFData();
    t->Ech_Obj = 50;
    t->CLine = -1;
    t->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    t->TrLine = 65;
    t->CFond = 12;
    t->TrFond = 30;
    t->Rares_Ecrits().hexColorBack = QStringLiteral("&h20FF8000");
    t->isRempli = true;
    t->angle = 33.3;
    t->isGrouped = true;
    t->Num_Group = vk::Array<int64_t> { 4, 9, 11 };
    t->isLocked = true;
    t->Num_Layer = 2;
    t->Affecte_Hatch(30.5, 4.25, 1.5, 120.0, 6.0, 0.75, 0.005);
    t->SetOwnLinePitch(1.4);
    t->Min_Max();
    return t;
}

// ---- Drawing-file record

TEST_F(TexteRecord, UngroupedTextRecordLineByLine)
{
    auto t = nouveauTexte(QStringLiteral("ab\r\ncd"), QRectF(10, 20, 200, 50), 12.5);
    t->mRTFData = QStringLiteral("{\\rtf1\n{\\fonttbl}\r\nab\\par\rcd}");
    t->Num_Layer = 3;
    EXPECT_EQ(lines(record(*t)),
        (QStringList { "5", "12.5", "1", "7 100", "10 20 210",
            "70 {\\rtf1\\&13\\{\\fonttbl}\\&13\\ab\\par\\&13\\cd}", "ab\\&13\\cd", "DejaVu Sans", "0", "0",
            "7 100", "0", "0", "0 0", "0", "3" }));
    EXPECT_EQ(t->Texte, QStringLiteral("ab\ncd"));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(TexteRecord, GroupedLockedTextHasSeventeenLines)
{
    auto t = nouveauTexte(QStringLiteral("ab"), QRectF(0, 0, 10, 10));
    t->isGrouped = true;
    t->isLocked = true;
    t->Num_Group = vk::Array<int64_t> { 3, 7 };
    t->Num_Layer = 4;
    const QStringList l = lines(record(*t));
    ASSERT_EQ(l.size(), 17);
    EXPECT_EQ(l.mid(13), (QStringList { "1 1", "3 7", "0", "4" }));
}

// A line pitch of the text's own follows the layer, after the word of a text of blanks; a text
// without one writes the layer alone, as every file before the pitch holds it.
TEST_F(TexteRecord, ALinePitchOfItsOwnFollowsTheLayer)
{
    struct Case {
        const char* text;
        double pitch;
        const char* layerLine;
    };
    for (const Case& c : { Case { "ab", 0, "4" }, Case { "ab", 1.25, "4 pitch 1.25" },
             Case { "  ", 0.5, "4 blank pitch 0.5" }, Case { "ab", -1, "4" } }) {
        auto t = nouveauTexte(QString::fromLatin1(c.text), QRectF(0, 0, 10, 10));
        t->Num_Layer = 4;
        t->SetOwnLinePitch(c.pitch);
        EXPECT_EQ(lines(record(*t)).last(), QString::fromLatin1(c.layerLine)) << c.pitch;
    }
}

TEST_F(TexteRecord, LineBreaksOfTheTextBecomeMarkersAndLineFeedsInTheObject)
{
    const struct {
        const char* texte;
        const char* ligne;
        const char* apres;
    } cases[] = {
        { "ab\r\ncd", "ab\\&13\\cd", "ab\ncd" },
        { "ab\rcd", "ab\\&13\\cd", "ab\ncd" },
        { "ab\ncd", "ab\\&13\\cd", "ab\ncd" },
        { "ab\r\n", "ab\\&13\\", "ab\n" },
        { "a\r\r\nb\n\rc", "a\\&13\\\\&13\\b\\&13\\\\&13\\c", "a\n\nb\n\nc" },
        { "a\\&13\\b", "a\\&13\\b", "a\\&13\\b" }, // a marker in the text is written as it is
        { "", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texte);
        auto t = nouveauTexte(QString::fromLatin1(c.texte), QRectF(0, 0, 10, 10));
        const QStringList l = lines(record(*t));
        ASSERT_EQ(l.size(), 16);
        EXPECT_EQ(l[6], QString::fromLatin1(c.ligne));
        EXPECT_EQ(t->Texte, QString::fromLatin1(c.apres));
    }
}

// A carriage return in the styled data or a line break in the font name would split the record
// and put every later line of the file out of step: neither leaves its line.
TEST_F(TexteRecord, NoValueCanSplitTheRecord)
{
    auto t = nouveauTexte(QStringLiteral("ab"), QRectF(0, 0, 10, 10));
    t->mRTFData = QStringLiteral("{\\rtf1 a\\\r\nb\\\rc\r}");
    t->mFont = QStringLiteral("DejaVu\r\n Sans\r");
    const QStringList l = lines(record(*t));
    ASSERT_EQ(l.size(), 16);
    EXPECT_EQ(l[5], QStringLiteral("10 {\\rtf1 a\\\\&13\\b\\\\&13\\c\\&13\\}"));
    EXPECT_EQ(l[7], QStringLiteral("DejaVu Sans"));
    // The object keeps what it holds.
    EXPECT_EQ(t->mRTFData, QStringLiteral("{\\rtf1 a\\\r\nb\\\rc\r}"));
    EXPECT_EQ(t->Return_As_String().toUtf8(), record(*t));
}

TEST_F(TexteRecord, CustomColoursAreWrittenWithTheNearestPaletteColour)
{
    auto t = texteComplet();
    const QStringList l = lines(record(*t));
    EXPECT_EQ(l[3], QStringLiteral("149 65 &h00102030"));
    EXPECT_EQ(l[10], QStringLiteral("12 30"));
    t->CFond = -1;
    t->Rares_Ecrits().hexColorBack = QStringLiteral("&h00FF0000");
    EXPECT_EQ(lines(record(*t))[10], QStringLiteral("1 30 &h00FF0000"));
}

TEST_F(TexteRecord, TextFormIsTheFileRecordByteForByte)
{
    auto t = texteComplet();
    t->Texte = QStringLiteral("\u00E9t\u00E9\r\n\u20AC");
    const QString texte = t->Return_As_String();
    EXPECT_TRUE(texte.endsWith(QStringLiteral("\r\n2 pitch 1.4\r\n")));
    EXPECT_EQ(texte.toUtf8(), record(*t));
    EXPECT_EQ(lines(record(*t))[6], QStringLiteral("\u00E9t\u00E9\\&13\\\u20AC"));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(TexteRecord, ADamagedTextFailsTheSaveAndGivesNoText)
{
    auto t = nouveauTexte(QStringLiteral("ab"), QRectF(0, 0, 10, 10));
    t->LPointsY = vk::Array<double> { 0 };
    EXPECT_THROW(record(*t), vk::OutOfBoundsException);
    EXPECT_EQ(t->Return_As_String(), QString());
    EXPECT_EQ(tags, (QStringList { QStringLiteral("Objet_String:Return_As_String") }));
}

// ---- Undo record

TEST_F(TexteRecord, UndoValuesComeBeforeTheCommonPartInEachColumn)
{
    auto t = nouveauTexte(QStringLiteral("ab\r\ncd"), QRectF(1, 2, 3, 4), 9);
    t->Option1 = 4;
    t->Option2 = 2;
    t->angle = 12.5;
    auto d = std::make_shared<Undo_Data>();
    t->WriteUndo(d);
    EXPECT_EQ(modeltest::valeurs(d->UD_TabInteger).size(), 7u + 2u); // layer and fill kind
    EXPECT_EQ((std::vector<int64_t>(d->UD_TabInteger.begin(), d->UD_TabInteger.begin() + 7)),
        (std::vector<int64_t> { 5, 7, 100, 4, 2, 7, 100 }));
    t->SetOwnLinePitch(1.5);
    d = std::make_shared<Undo_Data>();
    t->WriteUndo(d);
    EXPECT_EQ(modeltest::valeurs(d->UD_TabDouble), (std::vector<double> { 9, 1, 1, 2, 4, 6, 12.5, 1.5 }));
    // The text as held: its CR LF stays.
    EXPECT_EQ(modeltest::valeurs(d->UD_TabString),
        (std::vector<QString> {
            QStringLiteral("ab\r\ncd"), t->mRTFData, QStringLiteral("DejaVu Sans"), QString(), QString() }));
    EXPECT_EQ(modeltest::valeurs(d->UD_TabBoolean), (std::vector<bool> { false, false, false }));
}

TEST_F(TexteRecord, UndoStateRebuildsTheTextWithItsRunsAndTheSameRecord)
{
    auto t = texteComplet();
    auto d = std::make_shared<Undo_Data>();
    t->WriteUndo(d);
    d->Init_Compteurs();
    const vk::Ref<Objet_Dessin> objet = d->Extract_Object();
    ASSERT_TRUE(vk::isa<Objet_String>(objet));
    auto r = vk::cast<Objet_String>(objet);
    EXPECT_EQ(d->i_int, d->UD_TabInteger.Count());
    EXPECT_EQ(d->i_doub, d->UD_TabDouble.Count());
    EXPECT_EQ(d->i_str, d->UD_TabString.Count());
    EXPECT_EQ(d->i_bool, d->UD_TabBoolean.Count());

    EXPECT_EQ(r->Return_As_String().toUtf8(), record(*t));
    EXPECT_EQ(r->mRTFData, t->mRTFData);
    EXPECT_EQ(r->mFont, t->mFont);
    EXPECT_EQ(r->Option1, 5);
    EXPECT_EQ(r->Option2, 1);
    EXPECT_EQ(r->angle, 33.3);
    EXPECT_EQ(r->OwnLinePitch(), 1.4);
    EXPECT_TRUE(r->fl_doCalcul);

    // The runs of the styled text are those of the original.
    vk::StyledText st;
    st.SetRTFData(r->mRTFData);
    ASSERT_EQ(st.StyleRunCount(), 3);
    const vk::StyleRun ab = st.StyleRunAt(0);
    const vk::StyleRun cd = st.StyleRunAt(2);
    EXPECT_EQ(ab.Text, QStringLiteral("ab"));
    EXPECT_TRUE(ab.Bold && ab.Italic && ab.Underline);
    EXPECT_EQ(ab.Font, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(ab.Size, 14.5);
    EXPECT_EQ(cd.Text, QStringLiteral("cd"));
    EXPECT_TRUE(cd.Bold && cd.Italic && !cd.Underline);
    EXPECT_EQ(cd.Font, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(cd.Size, 9.25);
    EXPECT_EQ(cd.TextColor, vk::Color(255, 0, 0));
    EXPECT_EQ(st.ParagraphAt(1).Alignment, vk::TextAlignment::Center);
    EXPECT_TRUE(tags.isEmpty());
}

// The style and alignment codes are held in 32 bits: a code beyond them, from a caller or an
// undo state, still carries no style and no alignment, where cut to 32 bits it would read as bold
// and centred.
TEST_F(TexteRecord, CodesBeyondThirtyTwoBitsKeepTheirMeaning)
{
    const int64_t bold = (int64_t(1) << 32) + 2;
    const int64_t centred = 1 - (int64_t(1) << 32);
    const auto sansStyle = [](const Objet_String& t) {
        EXPECT_FALSE(Code_Style::Gras(t.Option1) || Code_Style::Italique(t.Option1)
            || Code_Style::Souligne(t.Option1));
        EXPECT_EQ(Code_Style::Alignement(t.Option2), vk::TextAlignment::Default);
    };
    auto t = nouveauTexte(QStringLiteral("ab"), QRectF(1, 2, 30, 4), 9);
    t->AOption1(bold);
    t->AOption2(centred);
    sansStyle(*t);

    auto d = std::make_shared<Undo_Data>();
    t->WriteUndo(d);
    d->UD_TabInteger(3) = bold;
    d->UD_TabInteger(4) = centred;
    d->Init_Compteurs();
    const vk::Ref<Objet_Dessin> objet = d->Extract_Object();
    ASSERT_TRUE(vk::isa<Objet_String>(objet));
    sansStyle(*vk::cast<Objet_String>(objet));
}

TEST_F(TexteRecord, CopyByKindMakesAText)
{
    auto t = texteComplet();
    const vk::Ref<Objet_Dessin> copie = Module1::Copie_Objet(t);
    ASSERT_TRUE(vk::isa<Objet_String>(copie));
    EXPECT_NE(copie.get(), t.get());
    EXPECT_EQ(vk::cast<Objet_String>(copie)->mRTFData, t->mRTFData);
    EXPECT_EQ(vk::cast<Objet_String>(copie)->OwnLinePitch(), 1.4);
    EXPECT_EQ(Classe_De_Type(Code_Objet::String), QStringLiteral("Objet_String"));
}

} // namespace
