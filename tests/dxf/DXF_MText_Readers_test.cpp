#include "DxfReaderTest.h"
#include "DxfTextInk.h"

#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/entities/DXF_MText_Format.h"
#include "dxf/import/entities/DXF_Text_Layout.h"
#include "model/texts/Objet_String.h"
#include "platform/text/StyledText.h"
#include "support/EzdxfReport.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace DXF_Module;

// Every code that real files carry leaves the text as a drafter reads it: no backslash code is
// shown as written.
TEST(DxfMTextFormat, CodesGiveOneTextWithTheAttributesOfTheWhole)
{
    struct Case {
        const char16_t* text;
        const char16_t* plain;
        const char* font; // nullptr: none named
        bool bold, italic;
        int64_t colour; // 0: no colour code
        const char* hex = ""; // the free colour of a true colour code
        bool underline = false;
        int64_t alignment = -1; // of the lines, that a paragraph code names
    };
    const Case cases[] = {
        { u"{\\fArial|b1|i0|c0|p34;Bold} text", u"Bold text", "Arial", true, false, 0 },
        { u"\\fArial|b1|i1;x", u"x", "Arial", true, true, 0 },
        { u"\\fArial|i1;x", u"x", "Arial", false, true, 0 },
        { u"\\fArial|b1;x\\fTimes|b0;y", u"xy", "Times", true, false, 0 },
        { u"\\Ftxt.shx;x", u"x", "txt.shx", false, false, 0 },
        { u"\\C1;Red", u"Red", nullptr, false, false, 1 }, { u"\\C256;x", u"x", nullptr, false, false, 7 },
        { u"\\C99999999999999999999;x", u"x", nullptr, false, false, 7 },
        { u"\\C;x", u"x", nullptr, false, false, 7 },
        // A number's code ends where its number does, its ";" missing; the end of a group ends
        // any code.
        // A colour named in a group colours the text when the group holds all the text shown.
        { u"{\\C1invidunt ut labore} et\\Pdolore", u"invidunt ut labore et\r\ndolore", nullptr, false, false, 0 },
        { u"a {\\C1x}", u"a x", nullptr, false, false, 0 }, { u"\\C2;{{\\C1x}} ", u"x ", nullptr, false, false, 1 },
        { u"\\C1e30;x", u"e30;x", nullptr, false, false, 1 }, { u"\\C3 x", u" x", nullptr, false, false, 3 },
        { u"\\c255red", u"red", nullptr, false, false, -1, "&h00FF0000" },
        { u"\\H2.5xBig \\H.5small \\H3;three \\h-1.5e1xwide", u"Big small three wide", nullptr, false, false, 0 },
        { u"\\W0.8narrow \\T1.1xspaced \\Q-15.5lean \\A1mid \\A2;top", u"narrow spaced lean mid top", nullptr,
            false, false, 0 },
        { u"\\H+x \\Q.x \\Ax", u"+x .x x", nullptr, false, false, 0 }, // no number: the rest stays
        { u"{\\fArial|b1}bold", u"bold", "Arial", true, false, 0 },
        { u"{\\S1/2}x", u"1/2x", nullptr, false, false, 0 }, { u"{\\pxqc}x", u"x", nullptr, false, false, 0, "", false, 1 },
        // A lower-case colour code is a true colour: blue in the high byte, red in the low one.
        { u"\\c255;x", u"x", nullptr, false, false, -1, "&h00FF0000" },
        { u"\\c16711680;x\\C3;", u"x", nullptr, false, false, 3 },
        // White, the page's colour, is the program's colour 7 (black on the page), its value kept.
        { u"\\c16777215;x", u"x", nullptr, false, false, 7, "&h00FFFFFF" },
        { u"\\H2.5x;Big\\A1;\\W0.8;\\Q15;\\T1.1;\\h2;\\H2.5;", u"Big", nullptr, false, false, 0 },
        { u"\\{x\\}", u"{x}", nullptr, false, false, 0 }, { u"{x}", u"x", nullptr, false, false, 0 },
        { u"a\\~b", u"a\u00A0b", nullptr, false, false, 0 },
        { u"\\Oover\\o \\Lunder\\l \\Kstruck\\k", u"over under struck", nullptr, false, false, 0 },
        // An underline under every character shown underlines the text; one under a part, none.
        { u"{\\fArial|b1;\\C3;\\Lx y}", u"x y", "Arial", true, false, 3, "", true },
        { u"\\Lx\\P y\\l ", u"x\r\n y ", nullptr, false, false, 0, "", true },
        { u"{\\Lx} y", u"x y", nullptr, false, false, 0 }, { u"x \\Ly", u"x y", nullptr, false, false, 0 },
        { u"\\Lx\\l y", u"x y", nullptr, false, false, 0 }, { u"\\\\Lx", u"\\Lx", nullptr, false, false, 0 },
        { u"Line1\\PLine2", u"Line1\r\nLine2", nullptr, false, false, 0 },
        { u"above\\Xbelow", u"above\r\nbelow", nullptr, false, false, 0 },
        { u"one\\Ntwo", u"one\ftwo", nullptr, false, false, 0 }, // a column break
        // "\p" lays out a paragraph; only "\P" ends one.
        { u"\\pxqc;x\\pi-3,l3,t3;y", u"xy", nullptr, false, false, 0, "", false, 1 },
        { u"\\pxqr;x", u"x", nullptr, false, false, 0, "", false, 2 },
        { u"\\pi1,l2,qc;\\pxql;x", u"x", nullptr, false, false, 0, "", false, 0 },
        { u"\\pqj;x", u"x", nullptr, false, false, 0, "", false, 0 },
        { u"\\pxqc;x\\pxq*;", u"x", nullptr, false, false, 0 },
        { u"%%176 %%c%%d%%p%%%", u"° \u2300°±%", nullptr, false, false, 0 },
        { u"a%%kstruck%%K %%uunder%%u %%Oover%%o %%D", u"astruck under over °", nullptr, false, false, 0 },
        // A doubled backslash is a backslash, and what follows it no code.
        { u"\\\\C2;x C:\\\\temp\\\\new \\\\P", u"\\C2;x C:\\temp\\new \\P", nullptr, false, false, 0 },
        { u"keep \\H2 and the rest", u"keep  and the rest", nullptr, false, false, 0 },
        { u"\\fArial|b1 and the rest", u"", nullptr, false, false, 0 }, // a font's ";" missing
        // Stacks: fractions and tolerances inline, parted from a number or a letter before them,
        // a tolerance alone on its line upper part above lower, a part alone raised or lowered.
        { u"1\\S1/2;", u"1 1/2", nullptr, false, false, 0 },
        { u"\\S1 # 2;", u"1/2", nullptr, false, false, 0 },
        { u"70\\S+0.01^ -0.02;", u"70 +0.01/-0.02", nullptr, false, false, 0 },
        { u"(\\SH7/h6;)", u"(H7/h6)", nullptr, false, false, 0 },
        { u"x\\SB^1;", u"x B/1", nullptr, false, false, 0 },
        { u"70\\P\\S+0.01^-0.02;", u"70\r\n+0.01\r\n-0.02", nullptr, false, false, 0 },
        { u"m\\S2^ ;", u"m²", nullptr, false, false, 0 }, { u"H\\S^2;O", u"H₂O", nullptr, false, false, 0 },
        { u"x\\SA^;", u"x^A", nullptr, false, false, 0 },
        { u"\\S1\\/2^3;", u"1/2\r\n3", nullptr, false, false, 0 }, // an escaped '/' parts nothing
        { u"\\S ^ ;gone", u"gone", nullptr, false, false, 0 },
        { u"\\Sa b", u"a b", nullptr, false, false, 0 }, // a stacking code keeps the rest
    };
    for (const Case& c : cases) {
        DXF_MText_Format format;
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(DXF_MText_Plain(text, format), QString::fromUtf16(c.plain)) << text.toStdString();
        EXPECT_EQ(format.fontGiven, c.font != nullptr) << text.toStdString();
        if (c.font) {
            EXPECT_EQ(format.font, QString::fromLatin1(c.font)) << text.toStdString();
        }
        EXPECT_EQ(format.bold, c.bold) << text.toStdString();
        EXPECT_EQ(format.italic, c.italic) << text.toStdString();
        EXPECT_EQ(format.underline, c.underline) << text.toStdString();
        EXPECT_EQ(format.colourGiven ? format.colour : 0, c.colour) << text.toStdString();
        EXPECT_EQ(format.hexColour, QString::fromLatin1(c.hex)) << text.toStdString();
        EXPECT_EQ(format.alignment, c.alignment) << text.toStdString();
    }
    EXPECT_EQ(DXF_Without_Column_Breaks(QStringLiteral("one\ftwo\f\f")), QStringLiteral("one\r\ntwo"));
}

// The plain text is the one ezdxf's own reader of the codes gives (its line ends LF), for codes
// written with and without their ";".
TEST(DxfMTextFormat, ThePlainTextIsTheOneEzdxfReads)
{
    if (!vktest::ezdxfAvailable())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const QStringList texts = {
        QStringLiteral("{\\C1invidunt ut labore} et dolore\\Pmagna aliquyam\\P{\\H2.5x;sed} diam\\Pvoluptua"),
        QStringLiteral("\\H2.5xBig \\W0.8narrow \\T1.1xspaced \\Q15lean \\A1mid \\A2;end"),
        QStringLiteral("\\c255red {\\fArial|b1;bold} \\pxqc;centred \\pi-3,l3,qr;right"),
        QStringLiteral("\\C3 x \\H-1.5e1x;y \\Lunder\\l \\Oover\\o \\Kstruck\\k"),
        QStringLiteral("20 %%d %%p0.1 a^ b c^Zd \\{x\\} a\\\\b"),
        QStringLiteral("{\\C1;\\H1.2;\\fSimplex|b0|i0;one}{\\C2two}\\Pthree"),
    };
    QJsonArray list;
    for (const QString& t : texts)
        list.append(t);
    const QString said = vktest::ezdxfRun(QStringLiteral("import sys, json\n"
                                                         "from ezdxf.tools.text import plain_mtext\n"
                                                         "print(json.dumps([plain_mtext(t) for t in json.loads(sys.argv[1])]))\n"),
        { QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)) });
    const QJsonArray plain = QJsonDocument::fromJson(said.toUtf8()).array();
    ASSERT_EQ(plain.size(), texts.size()) << said.toStdString();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        DXF_MText_Format format;
        QString ours = DXF_MText_Plain(DXF_Decode_Carets(texts.at(i)), format);
        ours.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(ours.toStdString(), plain.at(i).toString().toStdString()) << texts.at(i).toStdString();
    }
}

// The control characters that the file spells with a caret are the characters they stand for;
// a caret that spells none, or that parts a stack, is a caret.
TEST(DxfMTextFormat, CaretsSpellControlCharacters)
{
    struct Case {
        const char16_t* text;
        const char16_t* decoded;
    };
    const Case cases[] = {
        { u"m^ 2", u"m^2" }, { u"a^Ib", u"a\tb" }, { u"a^Jb", u"a\r\nb" }, { u"a^M^Jb", u"a\r\nb" },
        { u"a^Zb^@c^_d", u"a b c d" }, { u"x^2 ^a ^", u"x^2 ^a ^" },
        { u"\\S1^A;^I", u"\\S1^A;\t" }, { u"\\SB^J", u"\\SB^J" }, { u"\\\\S^I", u"\\\\S\t" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DXF_Decode_Carets(QString::fromUtf16(c.text)), QString::fromUtf16(c.decoded))
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(DxfMTextFormat, ATextOfManyCodesIsScannedOnce)
{
    QString text;
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("\\H1;a");
    DXF_MText_Format format;
    EXPECT_EQ(DXF_MText_Plain(text, format), QString(100000, u'a'));
}

namespace {

class DxfMTextReaders : public vktest::DxfReaderTest { };

} // namespace

TEST_F(DxfMTextReaders, ABlockMTextKeepsTheFileValuesAndItsAttachmentPoint)
{
    struct Case {
        const char* pairs;
        const char16_t* text;
        const char* font;
        int64_t style, alignment, colour, layer;
        double height, angle;
    };
    const Case cases[] = {
        { "3\n{\\fArial|b1|i0|c0|p34;Bo\n1\nld}\n10\n5\n20\n7\n40\n2.5\n0\nNEXT\n", u"Bold", "Arial", 2, 0,
            DXF_Colour_ByLayer, -1, 2.5, 0 },
        { "1\nx\n7\nStandard\n62\n3\n71\n5\n40\n200\n8\n0\n50\n30\n0\nNEXT\n", u"x", "Standard", 0, -5, 3, 0,
            127, -30 },
        { "1\n\\C1;Red\n62\n3\n11\n1\n21\n1\n0\nNEXT\n", u"Red", "", 0, 0, 1, -1, 0, 315 },
        { "1\n{\\fArial|b0|i1;\\LUnder}\n0\nNEXT\n", u"Under", "Arial", 7, 0, DXF_Colour_ByLayer, -1, 0, 0 },
        { "1\n\\U+005CPx\n0\nNEXT\n", u"\r\nx", "", 0, 0, DXF_Colour_ByLayer, -1, 0, 0 },
        // The control characters spelt with a caret, and the caret itself; a caret before another
        // character, or one that "\U+" escapes, is a caret.
        { "3\n12 m^ 2 a^Ib\n1\n^ Up^M^JDown\n0\nNEXT\n", u"12 m^2 a\tb^Up\r\nDown", "", 0, 0,
            DXF_Colour_ByLayer, -1, 0, 0 },
        { "1\nx^2 \\U+005E \\S+0.1^ -0.2;\n0\nNEXT\n", u"x^2 ^ +0.1/-0.2", "", 0, 0, DXF_Colour_ByLayer, -1,
            0, 0 },
    };
    for (const Case& c : cases) {
        auto stream = vktest::dxf(c.pairs);
        Read_DXF_Block_MText(stream, 0);
        EXPECT_EQ(DXF_Value.text(), QStringLiteral("NEXT"));
        ASSERT_EQ(block().Count(), 1) << c.pairs;
        const auto t = blockObject<Objet_String>(0);
        EXPECT_EQ(t->Texte, QString::fromUtf16(c.text)) << c.pairs;
        EXPECT_EQ(t->mFont, QString::fromLatin1(c.font)) << c.pairs;
        EXPECT_EQ(t->Option1, c.style) << c.pairs;
        EXPECT_EQ(t->Option2, c.alignment) << c.pairs;
        EXPECT_EQ(t->CLine, c.colour) << c.pairs;
        EXPECT_EQ(t->Num_Layer, c.layer) << c.pairs;
        EXPECT_DOUBLE_EQ(t->Ep_Trait, c.height) << c.pairs;
        EXPECT_NEAR(t->angle, c.angle, 1e-9) << c.pairs;
        EXPECT_EQ(t->Ech_Obj, 1.0);
        EXPECT_EQ(t->CFond, 0);
        block().RemoveAll();
    }
    const char* nothing[] = { "1\nx\n60\n1\n0\nNEXT\n", "1\n\\H2;\n0\nNEXT\n", "10\n1\n0\nNEXT\n" };
    for (const char* pairs : nothing) {
        auto stream = vktest::dxf(pairs);
        Read_DXF_Block_MText(stream, 0);
        EXPECT_EQ(block().Count(), 0) << pairs;
    }
}

TEST_F(DxfMTextReaders, AnMTextOfTheDrawingIsPlacedByItsAttachmentPoint)
{
    auto topLeft = vktest::dxf("10\n5\n20\n5\n40\n2.5\n1\nABC\n71\n1\n0\nNEXT\n");
    EXPECT_EQ(Read_DXF_MText(topLeft), QStringLiteral("NEXT"));
    ASSERT_EQ(made(), 1);
    const auto t = object<Objet_String>(0);
    EXPECT_EQ(t->Texte, QStringLiteral("ABC"));
    EXPECT_EQ(t->Ep_Trait, 3); // 2.5 * 1.39 rounded
    EXPECT_EQ(t->Option2, 0);
    // Top left: the box's left edge and its capitals' tops at the insertion point.
    EXPECT_DOUBLE_EQ(t->LPointsX(0), 5);
    EXPECT_NEAR(vktest::inkBox(drawing(), *t).top(), -5, 0.2);
    EXPECT_EQ(t->mFont, QStringLiteral("Helvetica"));
    EXPECT_EQ(t->CLine, drawing().Tab_Layers(0)->Couleur);

    // Two lines, middle left, size 10: the middle between the first capitals' tops and the last
    // base line at the insertion point; bold from the codes, colour 5.
    auto middle = vktest::dxf(
        "10\n0\n20\n0\n40\n7.2\n62\n256\n1\n{\\fArial|b1;\\C5;LINE 1\\PLINE 2}\n71\n4\n0\nNEXT\n");
    Read_DXF_MText(middle);
    ASSERT_EQ(made(), 2);
    const auto m = object<Objet_String>(1);
    EXPECT_EQ(m->Ep_Trait, 10);
    EXPECT_NEAR(vktest::inkBox(drawing(), *m).center().y(), 0, 0.2);
    EXPECT_DOUBLE_EQ(m->LPointsX(0), 0);
    EXPECT_EQ(m->Option1, 2);
    EXPECT_EQ(m->CLine, 5);
    EXPECT_EQ(m->mFont, QStringLiteral("Arial"));
    EXPECT_EQ(m->Texte, QStringLiteral("LINE 1\r\nLINE 2"));

    // Paper space and hidden texts are not read with the default options.
    auto paper = vktest::dxf("1\nx\n67\n1\n67\n0\n0\nNEXT\n");
    Read_DXF_MText(paper);
    auto hidden = vktest::dxf("1\nx\n60\n1\n0\nNEXT\n");
    Read_DXF_MText(hidden);
    EXPECT_EQ(made(), 2);
}

// A paragraph code aligns the lines of its paragraph, wherever in it it stands, and of the
// paragraphs after it until another code; the others keep the attachment point's alignment. The
// box stands by the attachment point, as wide as the width (group 41) when lines align in it
// otherwise than the box, so that they align as the producer shows them; a text without codes
// keeps the box of its lines. The same in a block and in columns. A colour code without its ";"
// leaves the paragraphs after it in place.
TEST_F(DxfMTextReaders, AParagraphCodeAlignsItsParagraphAndTheFollowingOnesInTheirBox)
{
    enum Where { Drawing, Block, Columns };
    struct Case {
        const char* what;
        const char* text;
        int64_t attachment;
        std::vector<int64_t> alignments; // of the paragraphs of the texts made, in order
        Where where = Drawing;
        double width = 0; // group 41
    };
    const Case cases[] = {
        { "a code at the start: every line", "\\pxqc;Long first line\\Pshort\\Plast", 1, { 1, 1, 1 } },
        { "right", "\\pxqr;Long first line\\Pshort\\Plast", 1, { 2, 2, 2 } },
        { "left under a right attachment", "\\pxql;Long first line\\Pshort\\Plast", 3, { 0, 0, 0 } },
        { "no code: the attachment's", "Long first line\\Pshort\\Plast", 2, { 1, 1, 1 } },
        { "a colour code without its ;", "{\\C1x} Long first line\\Pshort\\Plast", 7, { 0, 0, 0 } },
        { "no code in a width", "Long first line\\Pshort\\Plast", 1, { 0, 0, 0 }, Drawing, 60 },
        { "a code at the start in a width", "\\pxqc;Long first line\\Pshort\\Plast", 1, { 1, 1, 1 }, Drawing, 60 },
        { "a code in the middle: its paragraph on", "Long first line\\P\\pxqc;short\\Plast", 1, { 0, 1, 1 },
            Drawing, 60 },
        { "a code within its paragraph", "Long first line\\Pshort \\pxqr;line\\Plast", 1, { 0, 2, 2 }, Drawing,
            60 },
        { "two codes", "\\pxqr;Long first line\\P\\pxqc;short\\Plast", 1, { 2, 1, 1 }, Drawing, 60 },
        { "a code back to the attachment's", "Long first line\\P\\pxqc;short\\P\\pxq*;last", 3, { 2, 1, 2 },
            Drawing, 60 },
        { "a tolerance's two lines in a centred paragraph", "Long first line\\P\\pxqc;\\S+0.1^-0.2;\\Plast", 1,
            { 0, 1, 1, 1 }, Drawing, 60 },
        { "in a block", "Long first line\\P\\pxqc;short\\Plast", 1, { 0, 1, 1 }, Block, 60 },
        { "in columns", "Long first line\\N\\pxqr;short\\Plast", 1, { 0, 2, 2 }, Columns, 60 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray pairs = QByteArray("10\n5\n20\n5\n40\n2.5\n62\n3\n1\n") + c.text + "\n71\n"
            + QByteArray::number(c.attachment) + "\n";
        if (c.width > 0)
            pairs += "41\n" + QByteArray::number(c.width) + "\n";
        if (c.where == Columns)
            pairs += "75\n1\n76\n2\n48\n" + QByteArray::number(c.width) + "\n49\n5\n";
        pairs += "0\nNEXT\n";
        const int64_t before = made();
        auto stream = vktest::dxf(pairs.constData());
        if (c.where == Block) {
            DXF_Blocks(0)->Name = QStringLiteral("B");
            DXF_Blocks(0)->LObjet.RemoveAll();
            Read_DXF_Block_MText(stream, 0);
            auto insert = vktest::dxf("2\nB\n10\n0\n20\n0\n0\nNEXT\n");
            Read_DXF_Insert(insert);
        } else {
            Read_DXF_MText(stream);
        }
        ASSERT_EQ(made(), before + (c.where == Columns ? 2 : 1));
        std::vector<int64_t> alignments;
        size_t firstParagraphs = 0; // of the first text
        for (int64_t k = before; k < made(); ++k) {
            const auto t = object<Objet_String>(k);
            vk::StyledText styled;
            styled.SetRTFData(t->mRTFData.Rtf());
            for (int64_t p = 0; p < styled.ParagraphCount(); ++p)
                alignments.push_back(static_cast<int64_t>(styled.ParagraphAt(p).Alignment) - 1);
            if (k == before)
                firstParagraphs = alignments.size();
            EXPECT_EQ(t->Option2, alignments.back()) << "the object's alignment is its last paragraph's";
            EXPECT_EQ(t->CLine, 3);
        }
        EXPECT_EQ(alignments, c.alignments);
        const auto t = object<Objet_String>(before);
        const int64_t box = DXF_Attachment_Alignment(c.attachment);
        const double x = box == 0 ? t->LPointsX(0) : box == 1 ? (t->LPointsX(0) + t->LPointsX(1)) / 2 : t->LPointsX(1);
        EXPECT_NEAR(x, 5, 1e-9);
        const bool realigned = std::any_of(alignments.begin(),
            alignments.begin() + static_cast<std::ptrdiff_t>(firstParagraphs), [&](int64_t a) { return a != box; });
        const double width = t->LPointsX(1) - t->LPointsX(0);
        if (c.width > 0 && realigned) {
            EXPECT_NEAR(width, c.width, 1e-9);
        } else {
            EXPECT_LT(width, 40);
        }
    }
}

TEST_F(DxfMTextReaders, ATurnedMTextKeepsItsAttachmentPointInPlace)
{
    auto turned = vktest::dxf("10\n0\n20\n0\n1\nABC\n71\n1\n50\n-90\n0\nNEXT\n");
    Read_DXF_MText(turned);
    auto upright = vktest::dxf("10\n0\n20\n0\n1\nABC\n71\n1\n0\nNEXT\n");
    Read_DXF_MText(upright);
    ASSERT_EQ(made(), 2);
    const auto t = object<Objet_String>(0), u = object<Objet_String>(1);
    EXPECT_EQ(t->angle, 90);
    // The turned box's top left corner, turned as the text is drawn (about the middle of its
    // box), lies where the upright box's top left corner lies turned with the text about the
    // insertion point (the capitals' tops, not the box's, lie on that point).
    const double cx = (t->LPointsX(0) + t->LPointsX(1)) / 2, cy = (t->LPointsY(0) + t->LPointsY(1)) / 2;
    const double dx = t->LPointsX(0) - cx, dy = t->LPointsY(0) - cy;
    // A turn by +90 degrees in the drawing's y-down frame: (dx, dy) -> (-dy, dx).
    EXPECT_NEAR(cx - dy, -u->LPointsY(0), 1e-9);
    EXPECT_NEAR(cy + dx, u->LPointsX(0), 1e-9);
    EXPECT_LT(u->LPointsY(0), 0);
    EXPECT_EQ(drawing().NbSelected, 0);
}

// Columns that the entity describes in its own groups (75 type, 76 count, 78 reversed, 48 width,
// 49 gutter): each column a text, at its insertion point moved along the text's direction by a
// width and a gutter per column, leftwards when the columns are reversed; a group 50 before the
// column groups is still the rotation.
TEST_F(DxfMTextReaders, ColumnsGivenInTheEntityItself)
{
    const char* columns
        = "10\n10\n20\n0\n40\n2\n50\n90\n1\nLEFT\\NRIGHT\n71\n1\n75\n1\n76\n2\n48\n20\n49\n5\n";
    struct Case {
        const char* reversed;
        double step;
    };
    for (const Case& c : { Case { "", 25 }, Case { "78\n1\n", -25 } }) {
        const QByteArray pairs = QByteArray(columns) + c.reversed + "0\nNEXT\n";
        const int64_t before = made();
        auto stream = vktest::dxf(pairs.constData());
        EXPECT_EQ(Read_DXF_MText(stream), QStringLiteral("NEXT"));
        ASSERT_EQ(made() - before, 2) << c.step;
        const auto first = object<Objet_String>(before), second = object<Objet_String>(before + 1);
        EXPECT_EQ(first->Texte, QStringLiteral("LEFT"));
        EXPECT_EQ(second->Texte, QStringLiteral("RIGHT"));
        EXPECT_EQ(first->angle, -90);
        // Turned by -90 degrees, the text runs up the page: the next column's top left corner,
        // turned with it about the middle of its box, lies above.
        const auto corner = [](const Objet_String& t) {
            const double cx = (t.LPointsX(0) + t.LPointsX(1)) / 2, cy = (t.LPointsY(0) + t.LPointsY(1)) / 2;
            const double dx = t.LPointsX(0) - cx, dy = t.LPointsY(0) - cy;
            return QPointF(cx + dy, cy - dx); // (dx, dy) turned by -90 degrees, y down
        };
        EXPECT_NEAR(corner(*second).x() - corner(*first).x(), 0, 1e-9) << c.step;
        EXPECT_NEAR(corner(*second).y() - corner(*first).y(), -c.step, 1e-9) << c.step;
        // The first column's capitals, turned to run up the page, have their tops at the
        // insertion point's x, and start at its y.
        const QRectF ink = vktest::inkBox(drawing(), *first);
        EXPECT_NEAR(ink.left(), 10, 0.2);
        EXPECT_NEAR(ink.bottom(), 0, 0.3);

        block().RemoveAll();
        auto twin = vktest::dxf(pairs.constData());
        Read_DXF_Block_MText(twin, 0);
        ASSERT_EQ(block().Count(), 2) << c.step;
        // In the file's own values, y up.
        EXPECT_NEAR(block()(1)->LPointsX(0) - block()(0)->LPointsX(0), 0, 1e-9) << c.step;
        EXPECT_NEAR(block()(1)->LPointsY(0) - block()(0)->LPointsY(0), c.step, 1e-9) << c.step;
    }
}

// Static columns of heights of their own, their groups 50 written by hand as the entity's
// reference describes them: the count of the heights first, then each height. Forty lines of a
// text one unit high fill the first two (10 and 20 high) and run on into the third.
TEST_F(DxfMTextReaders, ColumnHeightsThatStartWithTheirCountGiveThatManyColumns)
{
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += i == 0 ? "l" : "\\Pl";
    const QByteArray pairs = "10\n0\n20\n0\n40\n1\n1\n" + text
        + "\n71\n1\n75\n2\n76\n3\n48\n30\n49\n5\n50\n3\n50\n10\n50\n20\n50\n30\n0\nNEXT\n";
    const int64_t before = made();
    auto stream = vktest::dxf(pairs.constData());
    EXPECT_EQ(Read_DXF_MText(stream), QStringLiteral("NEXT"));
    EXPECT_EQ(made() - before, 3);
}

// The lines of an MTEXT lie 5/3 of its height times its line-spacing factor (group 44) apart,
// whatever font draws them: standing on the same last base line (a bottom attachment), three
// lines ink two pitches higher than one line of the same text, their last line where it is.
// Without the group, or beyond the 0.25 to 4 the format allows (both bounds within), the factor
// is 1. A block's MTEXT keeps its factor for its placement.
TEST_F(DxfMTextReaders, TheLinesOfAnMTextLieTheFormatsPitchApartInAnyFont)
{
    struct Case {
        double height;
        const char* spacing; // the groups
        double factor;
        const char* font; // the content's code
    };
    const Case cases[] = {
        { 2.5, "", 1, "" },
        { 10, "44\n1.0\n", 1, "" },
        { 10, "44\n0.5\n", 0.5, "\\fArial;" },
        { 6, "44\n2.5\n", 2.5, "\\fDejaVu Serif|b1;" },
        { 7.2, "44\n0.8\n", 0.8, "\\fDejaVu Sans Mono;" },
        { 10, "44\n9\n", 1, "\\fArial;" },
        { 10, "44\n0\n", 1, "" },
        // The bounds are the format's own factors.
        { 10, "44\n0.25\n", 0.25, "" },
        { 4, "44\n4\n", 4, "\\fArial;" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << ", " << c.spacing << c.font);
        double tops[2] = {}, bottoms[2] = {};
        for (const char* lines : { "H", "H\\PH\\PH" }) {
            const QByteArray pairs = "10\n5\n20\n5\n40\n" + QByteArray::number(c.height) + "\n" + c.spacing
                + "1\n{" + c.font + lines + "}\n71\n7\n0\nNEXT\n";
            const int64_t before = made();
            auto stream = vktest::dxf(pairs.constData());
            Read_DXF_MText(stream);
            ASSERT_EQ(made(), before + 1);
            const QRectF ink = vktest::inkBox(drawing(), *object<Objet_String>(before));
            tops[lines[1] != 0] = ink.top();
            bottoms[lines[1] != 0] = ink.bottom();

            block().RemoveAll();
            auto twin = vktest::dxf(pairs.constData());
            Read_DXF_Block_MText(twin, 0);
            ASSERT_EQ(block().Count(), 1);
            ASSERT_TRUE(blockObject<DXF_Block_Text>(0));
            EXPECT_EQ(blockObject<DXF_Block_Text>(0)->lineSpacing, c.factor);
        }
        EXPECT_NEAR(tops[0] - tops[1], 2 * c.height * 5 / 3 * c.factor, 0.25);
        EXPECT_NEAR(bottoms[1], bottoms[0], 0.2);
    }
}

// Columns hold as many lines as their height holds at the format's pitch: the first line at the
// text's height, each further one a pitch (5/3 of the height times the factor) lower. Six lines
// of a text one unit high, in columns 5.5 high, fill one column 0.5 apart, two at 1 and three at
// 2, which the font's own pitch (about 1.6) would not give; a column exactly as high as n lines
// holds n, one a hair lower n - 1.
TEST_F(DxfMTextReaders, ColumnsHoldTheLinesTheirHeightHoldsAtTheFormatsPitch)
{
    struct Case {
        double factor;
        double height; // of the columns
        int64_t columns;
    };
    const auto exactly = [](double factor, int lines) { return 1 + (lines - 1) * 5.0 / 3 * factor; };
    const Case cases[] = {
        { 0.5, 5.5, 1 },
        { 1, 5.5, 2 },
        { 2, 5.5, 3 },
        { 1, exactly(1, 2), 3 },
        { 1, exactly(1, 2) - 1e-3, 6 },
        { 1, exactly(1, 3), 2 },
        { 1, exactly(1, 3) - 1e-3, 3 },
        { 2, exactly(2, 2), 3 },
        { 2, exactly(2, 2) - 1e-3, 6 },
        { 0.5, exactly(0.5, 6), 1 },
        { 0.5, exactly(0.5, 6) - 1e-3, 2 },
        // A height whose product a hair below the sum of its pitches still holds them.
        { 0.7, exactly(0.7, 3), 2 },
        { 0.7, exactly(0.7, 3) - 1e-3, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor << ", columns " << c.height << " high");
        const QByteArray pairs
            = QByteArray("10\n0\n20\n0\n40\n1\n1\nl\\Pl\\Pl\\Pl\\Pl\\Pl\n71\n1\n75\n2\n48\n30\n")
            + "49\n5\n46\n" + QByteArray::number(c.height, 'g', 17) + "\n44\n" + QByteArray::number(c.factor)
            + "\n0\nNEXT\n";
        const int64_t before = made();
        auto stream = vktest::dxf(pairs.constData());
        Read_DXF_MText(stream);
        EXPECT_EQ(made() - before, c.columns);
    }
}

namespace {

// The texts that reading the file of tests/data/dxf made in the drawing.
std::vector<std::shared_ptr<Objet_String>> textsOf(WDessin& drawing, const char* name)
{
    const int64_t before = drawing.Dim_Liste;
    DXF_Stream stream = DXF_Stream::openFile(QStringLiteral(VK_TEST_DATA_DIR "/dxf/") + QLatin1String(name));
    Read_DXF_Stream(stream);
    std::vector<std::shared_ptr<Objet_String>> texts;
    for (int64_t i = before + 1; i <= drawing.Dim_Liste; ++i)
        if (auto text = std::dynamic_pointer_cast<Objet_String>(drawing.Liste_Objet(i)))
            texts.push_back(text);
    return texts;
}

} // namespace

// Three dynamic columns each exactly as high as n lines of 2.5 at the format's pitch
// (2.5 + (n - 1) x 5/3 x 2.5), of a text of 3n lines: three columns of n lines, 35 apart (a
// column 30 wide, a gutter of 5), as the file's writer and ezdxf lay them out.
TEST_F(DxfMTextReaders, ColumnsExactlyAsHighAsTheirLinesHoldThemAll)
{
    for (const int n : { 2, 3, 4 }) {
        const std::string file = "cols_" + std::to_string(n) + "_exact.dxf";
        SCOPED_TRACE(file);
        const auto texts = textsOf(drawing(), file.c_str());
        ASSERT_EQ(texts.size(), 3u);
        for (int c = 0; c < 3; ++c) {
            QStringList lines;
            for (int l = 1; l <= n; ++l)
                lines << QStringLiteral("L%1").arg(c * n + l);
            EXPECT_EQ(texts[c]->Texte, lines.join(QStringLiteral("\r\n"))) << c;
            EXPECT_NEAR(texts[c]->LPointsX(0), 35 * c, 1e-6) << c;
        }
    }
}

// Three static columns 20 wide with a gutter of 2, the two after the first MTEXTs of their own:
// whether these give the column width in their group 41 or the whole width (64), as a CAD
// program writes them, each column breaks its lines at 20 and ends before the next one starts.
TEST_F(DxfMTextReaders, StaticColumnsOfTheirOwnBreakTheirLinesAtTheColumnWidth)
{
    std::vector<std::vector<QRectF>> boxes;
    for (const char* file : { "static_R2013.dxf", "static_R2013_linked64.dxf" }) {
        SCOPED_TRACE(file);
        const auto texts = textsOf(drawing(), file);
        ASSERT_EQ(texts.size(), 3u);
        boxes.emplace_back();
        for (size_t c = 0; c < texts.size(); ++c) {
            const Objet_String& t = *texts[c];
            EXPECT_NEAR(t.LPointsX(0), 22.0 * c, 1e-6) << c;
            EXPECT_NEAR(t.LPointsX(1) - t.LPointsX(0), 20, 1e-6) << c;
            // Broken into lines: more than two pitches of the text one unit high.
            EXPECT_GT(t.LPointsY(1) - t.LPointsY(0), 2 * 5.0 / 3) << c;
            boxes.back().push_back(
                QRectF(QPointF(t.LPointsX(0), t.LPointsY(0)), QPointF(t.LPointsX(1), t.LPointsY(1))));
        }
    }
    EXPECT_EQ(boxes.front(), boxes.back());
}

// The columns that the MTEXTs of one file link serve that file alone: a file read next whose
// MTEXT has the handle of such a column, and is no column, breaks its lines at its own width, as
// it does read first.
TEST_F(DxfMTextReaders, AColumnOfOneFileIsNoColumnOfTheNext)
{
    const QByteArray next
        = "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n5\n30\n8\n0\n10\n0\n20\n0\n40\n1\n41\n64\n71\n1\n"
          "1\nalpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi\n"
          "0\nENDSEC\n0\nEOF\n";
    const auto boxOfNext = [&] {
        DXF_Stream stream(next);
        Read_DXF_Stream(stream);
        const Objet_Dessin& t = *drawing().Liste_Objet(drawing().Dim_Liste);
        return QRectF(QPointF(t.LPointsX(0), t.LPointsY(0)), QPointF(t.LPointsX(1), t.LPointsY(1)));
    };
    const QRectF alone = boxOfNext();
    ASSERT_EQ(textsOf(drawing(), "static_R2013_linked64.dxf").size(), 3u);
    EXPECT_EQ(boxOfNext(), alone);
}
