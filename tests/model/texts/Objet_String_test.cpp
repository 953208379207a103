// The text: copy, attribute setters, kind, the styled text built from the object-wide
// attributes, and the PostScript form of its characters.

#include "model/texts/Objet_String.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/ModelWindowTestSupport.h"
#include "model/boxes/Objet_Boites_TestSupport.h"
#include "model/boxes/Objet_Rect.h"
#include "model/texts/Objet_String_TestSupport.h"
#include "platform/text/StyledText.h"
#include "platform/ui/DesktopTextArea.h"

#include <gtest/gtest.h>

namespace {

using stringtest::nouveauTexte;

const QRectF Boite(10, 20, 200, 50);

// The styled text that mRTFData describes.
vk::StyledText Style(const QString& rtf)
{
    vk::StyledText st;
    st.SetRTFData(rtf);
    return st;
}

// The styled text CreateST built in the front window's scratch area (colours with their alpha).
const vk::StyledText& Brouillon()
{
    return Module1::Dessin_Courant->mCachedTA->StyledText();
}

class TexteTest : public modeltest::DessinTest { };

// ---- The text in the drawing file

// A text whose record's text line is blank (blanks alone, line breaks alone, the break marker
// typed as it is) is written with the word that the reader keeps it by; only a text of no
// character is left out. The marker's characters among others, and blanks with breaks, make a
// line that is not blank.
TEST_F(TexteTest, TheFileMarksTheTextsWhoseLineIsBlankAndLeavesOutTheEmptyOnes)
{
    const struct {
        const char* text;
        bool blank;
        bool leftOut;
    } cases[] = {
        { "", true, true },
        { "   ", true, false },
        { "\r\n\n\r", true, false },
        { "\\&13\\", true, false },
        { "\\&13\\\n\\&13\\", true, false },
        { "13", false, false },
        { "\\&", false, false },
        { " \n", false, false },
        { "&13 ", false, false },
        { "a", false, false },
        { "  x\r\n", false, false },
    };
    for (const auto& c : cases) {
        auto t = nouveauTexte(QStringLiteral("x"), Boite, 12, QStringLiteral("DejaVu Sans"));
        t->Texte = QString::fromUtf8(c.text);
        EXPECT_EQ(t->Texte_Blanc(), c.blank) << c.text;
        EXPECT_EQ(t->Texte_Vide_En_Fichier(), c.leftOut) << c.text;
        const QStringList record = t->Return_As_String().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(record.isEmpty());
        EXPECT_EQ(record.last().endsWith(QStringLiteral(" blank")), c.blank) << c.text;
    }
}

// ---- Styled text built from the attributes

TEST_F(TexteTest, CreateSTStylesEveryCharacterAlikeWhateverItsLineBreaks)
{
    for (const QString& texte : { QStringLiteral("ab\r\ncd"), QStringLiteral("\r\nab\r\ncd\r\n"),
             QStringLiteral("ab\rcd\nef"), QStringLiteral("x") }) {
        SCOPED_TRACE(texte.toStdString());
        auto t = nouveauTexte(texte, Boite, 14.5, QStringLiteral("DejaVu Serif"));
        const vk::StyledText st = Style(t->mRTFData);
        EXPECT_EQ(st.Text(), texte);
        ASSERT_EQ(st.StyleRunCount(), 1);
        const vk::StyleRun run = st.StyleRunAt(0);
        EXPECT_EQ(run.Font, QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(run.Size, 14.5);
        EXPECT_EQ(run.TextColor, vk::Color(0, 0, 0));
        EXPECT_FALSE(run.Bold || run.Italic || run.Underline);
        EXPECT_EQ(st.StyleRunRange(0).Length, texte.size());
        EXPECT_TRUE(t->fl_doCalcul);
    }
    EXPECT_TRUE(tags.isEmpty());
}

// The text's RTF is the one the scratch area writes of the text CreateST styled there, whatever
// the style code, alignment, colour and size: the saved record of a new text stays the same.
TEST_F(TexteTest, CreateSTWritesTheRtfOfTheScratchStyledText)
{
    const struct {
        QString texte;
        int64_t style, alignment, couleur;
        double taille;
    } cases[] = {
        { QStringLiteral("L = 35.28 mm"), 0, 1, 7, 10 },
        { QStringLiteral("ab\r\ncd\ref\n"), 9, 2, 1, 12.3 },
        { QString::fromUtf8("é{x}\\ \t€"), 6, 0, 0, 0.5 },
        { QStringLiteral("x"), 3, -1, 4, 300 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texte.toStdString());
        auto t = nouveauTexte(c.texte, Boite, c.taille, QStringLiteral("DejaVu Sans"), c.style, c.alignment);
        t->CLine = c.couleur;
        t->CreateST();
        EXPECT_EQ(t->mRTFData, Brouillon().RTFData());
    }
}

TEST_F(TexteTest, StyleCodeSetsBoldItalicAndUnderline)
{
    const struct {
        int64_t code;
        bool bold, italic, underline;
    } cases[] = {
        { 0, false, false, false },
        { 1, false, false, false },
        { 2, true, false, false },
        { 3, false, true, false },
        { 4, false, false, true },
        { 5, true, true, false },
        { 6, true, false, true },
        { 7, false, true, true },
        { 8, false, false, false },
        { 9, true, true, true },
        { 10, false, false, false },
        { -2, false, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto t = nouveauTexte(QStringLiteral("ab\r\ncd"), Boite, 12, QStringLiteral("DejaVu Sans"), c.code);
        const vk::StyledText st = Style(t->mRTFData);
        ASSERT_EQ(st.StyleRunCount(), 1);
        EXPECT_EQ(st.StyleRunAt(0).Bold, c.bold);
        EXPECT_EQ(st.StyleRunAt(0).Italic, c.italic);
        EXPECT_EQ(st.StyleRunAt(0).Underline, c.underline);
    }
}

TEST_F(TexteTest, AlignmentCodeAlignsEveryParagraph)
{
    const struct {
        int64_t code;
        vk::TextAlignment alignment;
    } cases[] = {
        { 0, vk::TextAlignment::Left },
        { 1, vk::TextAlignment::Center },
        { 2, vk::TextAlignment::Right },
        { 3, vk::TextAlignment::Default },
        { -1, vk::TextAlignment::Default },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto t = nouveauTexte(
            QStringLiteral("ab\r\ncd\nef"), Boite, 12, QStringLiteral("DejaVu Sans"), 0, c.code);
        const vk::StyledText st = Style(t->mRTFData);
        ASSERT_EQ(st.ParagraphCount(), 3);
        for (int64_t i = 0; i < 3; ++i)
            EXPECT_EQ(st.ParagraphAt(i).Alignment, c.alignment) << i;
    }
}

TEST_F(TexteTest, SizeIsTakenInSinglePrecisionAndColourAsStored)
{
    auto t = nouveauTexte(QStringLiteral("ab"), Boite, 12.3);
    EXPECT_EQ(Brouillon().StyleRunAt(0).Size, static_cast<double>(12.3f));

    t->CLine = -1;
    t->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    t->TrLine = 60;
    t->CreateST();
    EXPECT_EQ(Brouillon().StyleRunAt(0).TextColor, vk::Color(0x10, 0x20, 0x30, 102));
}

// The display exchanges black and white in dark mode; the styled text keeps the colour the
// object stores, in dark mode and out of it, and the dark mode is left as it was.
TEST_F(TexteTest, DarkModeNeverChangesTheStoredColour)
{
    for (const bool sombre : { false, true }) {
        SCOPED_TRACE(sombre);
        Module1::Fl_DarkMode = sombre;
        const struct {
            int64_t index;
            vk::Color colour;
        } cases[]
            = { { 7, vk::Color(0, 0, 0) }, { 0, vk::Color(255, 255, 255) }, { 1, vk::Color(255, 0, 0) } };
        for (const auto& c : cases) {
            auto t = vk::Ref<Objet_String>::make();
            t->Constructor(nullptr);
            t->Texte = QStringLiteral("ab");
            t->CLine = c.index;
            t->CreateST();
            EXPECT_EQ(Brouillon().StyleRunAt(0).TextColor, c.colour) << c.index;
            EXPECT_EQ(Style(t->mRTFData).StyleRunAt(0).TextColor, c.colour) << c.index;
        }
        EXPECT_EQ(Module1::Fl_DarkMode, sombre);
    }
}

TEST_F(TexteTest, EmptyTextKeepsItsStyledDataButIsLaidOutAgain)
{
    auto t = nouveauTexte(QStringLiteral("ab"), Boite);
    const QString avant = t->mRTFData;
    t->Texte.clear();
    t->fl_doCalcul = false;
    t->CreateST();
    EXPECT_EQ(t->mRTFData, avant);
    EXPECT_TRUE(t->fl_doCalcul);
}

TEST_F(TexteTest, WithoutAFrontWindowCreateSTChangesNothing)
{
    auto t = nouveauTexte(QStringLiteral("ab"), Boite);
    const QString avant = t->mRTFData;
    t->fl_doCalcul = false;
    t->Texte = QStringLiteral("cd");
    t->Option1 = 9;
    Module1::Dessin_Courant = nullptr;
    t->CreateST();
    EXPECT_EQ(t->mRTFData, avant);
    EXPECT_FALSE(t->fl_doCalcul);
}

// ---- Copy, setters, kind

// A styled text with per-run differences, as editing in place leaves it: "ab" bold, "cd" not.
QString RTF_Mixte()
{
    vk::StyledText st;
    st.SetText(QStringLiteral("ab\ncd"));
    st.SetFont(0, 5, QStringLiteral("DejaVu Sans"));
    st.SetFont(3, 2, QStringLiteral("DejaVu Serif"));
    st.SetBold(0, 2, true);
    return st.RTFData();
}

TEST_F(TexteTest, CopyOfATextKeepsTheSourcesStyledRunsAndIsLaidOutAfresh)
{
    auto source = nouveauTexte(QStringLiteral("ab\ncd"), Boite, 16, QStringLiteral("DejaVu Sans"), 3, 1);
    source->angle = 30;
    source->mRTFData = RTF_Mixte();
    source->fl_doCalcul = false;

    auto copie = vk::Ref<Objet_String>::make();
    copie->Constructor(source);
    EXPECT_EQ(copie->mRTFData, source->mRTFData);
    EXPECT_EQ(copie->mFont, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(copie->Option1, 3);
    EXPECT_EQ(copie->Option2, 1);
    EXPECT_EQ(copie->angle, 30);
    EXPECT_EQ(copie->Texte, QStringLiteral("ab\ncd"));
    EXPECT_EQ(copie->Ep_Trait, 16);
    EXPECT_TRUE(copie->fl_doCalcul);
    EXPECT_TRUE(copie->Page().mTabPara.empty());
    EXPECT_EQ(copie->Lmini(), 0.0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(TexteTest, CopyOfAnotherKindTakesOnlyTheCommonAndBoxAttributes)
{
    auto rect = vktest::boite<Objet_Rect>(0, 0, 40, 20, 15);
    rect->Ep_Trait = 3;
    auto copie = vk::Ref<Objet_String>::make();
    copie->Constructor(rect);
    EXPECT_EQ(copie->angle, 15);
    EXPECT_EQ(copie->Ep_Trait, 3);
    EXPECT_TRUE(copie->Texte.isEmpty());
    EXPECT_TRUE(copie->mRTFData.isEmpty());
    EXPECT_TRUE(copie->mFont.isEmpty());
    EXPECT_EQ(copie->Option1, 0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(TexteTest, SettersStoreTheirValueAndLeaveTheStyledTextAlone)
{
    auto t = nouveauTexte(QStringLiteral("ab\ncd"), Boite);
    t->mRTFData = RTF_Mixte();
    t->fl_doCalcul = false;
    t->AFont(QStringLiteral("DejaVu Sans Mono"));
    t->AOption1(8);
    t->AOption2(5);
    EXPECT_EQ(t->mFont, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(t->Option1, 8);
    EXPECT_EQ(t->Option2, 5);
    EXPECT_EQ(t->mRTFData, RTF_Mixte());
    EXPECT_FALSE(t->fl_doCalcul);
}

TEST_F(TexteTest, KindAndName)
{
    Objet_String t;
    EXPECT_EQ(t.Return_type(), 5);
    EXPECT_EQ(t.Return_Name(), QStringLiteral("Text"));
}

// ---- PostScript form

TEST(TexteConvertit, EscapesParenthesesAndCharactersBeyondASCII)
{
    Objet_String t;
    const struct {
        const char16_t* source;
        const char* result;
    } cases[] = {
        { u"a(b)", "a\\050b\\051" },
        { u"10\u20AC", "10euro" },
        { u"\u03A9", "?" },
        { u"\u007F", "\\177" },
        { u"\u00E9t\u00E9", "\\351t\\351" },
        { u"\u0151", "\\521" },
        { u"\u0179", "\\571" }, // 377, the last with an octal form
        { u"\u017A", "?" }, // 378
        { u"\u0152\u0153", "\\200\\201" },
        { u"\U0001F600x", "?x" }, // one character outside the basic plane
        { u"Az 09 ~", "Az 09 ~" },
        { u"", "" },
    };
    for (const auto& c : cases) {
        const QString source = QString::fromUtf16(c.source);
        EXPECT_EQ(t.Convertit(source), QString::fromLatin1(c.result)) << source.toStdString();
    }
}

} // namespace
