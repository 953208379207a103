// Texts sent out through File > Save as > DXF file and read back through File > Open come back as
// they were typed: every character (scripts written right to left, combining marks, characters
// beyond sixteen bits, tabs, empty lines), and whatever a DXF reader would otherwise take for one
// of its codes: a backslash before "U+" or "M+", the "%%" codes, braces and carets. Their font,
// bold, italic and underline, size (whole or not), alignment, turn, line pitch and box (as wide
// as a user made it) come back too, and the paragraphs that a narrow box breaks into lines come
// back whole, where an outside reader sees those lines.

#include "DxfRoundTripRoad.h"

#include "common/Module1_DessinAffiche.h"
#include "model/texts/Objet_String_Lines.h"
#include "platform/text/StyledText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

struct Row {
    const char16_t* text;
    const char* font = "DejaVu Sans";
    bool bold = false, italic = false, underline = false;
    int64_t alignment = 0;
    double angle = 0;
    double size = 12;
    double pitch = 0; // a line pitch of its own, per unit of size; 0: the font's
    double wider = 0; // how much wider than its lines the user made its box
};

class DxfRoundTripTexts : public dxftest::DxfRoundTripRoad {
protected:
    // File > Open of the file at the scale 1.
    void open(const QString& path)
    {
        ui->answerFile(path);
        ui->answerWindow(QStringLiteral("DialogDXF"))
            .fill(QStringLiteral("EditField1"), QStringLiteral("1"))
            .press(QStringLiteral("PushButton1"));
        EXPECT_TRUE(choose("FileOpen"));
    }
};

} // namespace

TEST_F(DxfRoundTripTexts, TextsComeBackAsTyped)
{
    const Row rows[] = {
        // A user's backslash before what a reader takes for a character escape.
        { u"C:\\U+0041 and \\u+00e9, then \\M+12345 end" },
        { u"\\\\U+0041\\" },
        // The "%%" codes, and percent signs that start none.
        { u"%%c 20, 45%%d, %%p0.1, %%% and %%%%" },
        { u"%%176 %%u under %%" },
        { u"50% of 100%, 5%c" },
        // Characters beyond sixteen bits, beside accented and Greek ones.
        { u"\U0001F600 smile, \U00020BB7 and \U0001D11E; \u00e9\u03b1" },
        // Right to left, combining marks, and scripts beyond the code page.
        { u"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd", "DejaVu Sans", false, false, false, 2 },
        { u"\u0645\u0631\u062d\u0628\u0627 123" },
        { u"e\u0301 a\u0308 n\u0303" },
        { u"\u0915\u094d\u0937\u093f" },
        { u"\u6f22\u5b57\u304b\u306a \ud55c\uae00" },
        // Tabs, line breaks and empty lines.
        { u"a\tb\t\tc" },
        { u"one\r\n\r\nthree\r\n\r\n\r\nsix" },
        // What the text's codes are made of.
        { u"{x} \\P \\~ ^J ^I ^ caret \\fArial;" },
        // Styles.
        { u"Bold italic", "DejaVu Serif", true, true, false, 1, 30 },
        { u"Underlined %%", "DejaVu Sans Mono", false, false, true, 0, -45 },
        { u"Right\r\n\r\nturned \u00e9\U0001F600", "DejaVu Serif", false, true, false, 2, 60 },
        { u"\u05e9\u05dc\u05d5\u05dd\r\n\u0645\u0631\u062d\u0628\u0627", "DejaVu Sans", true, false, false, 1,
            -30 },
        // Sizes that a scaling leaves.
        { u"Scaled down", "DejaVu Sans", false, false, false, 0, 0, 10.8 },
        { u"Scaled up", "DejaVu Sans", false, false, false, 1, 0, 37.5 },
        // Lines of a pitch of their own, as an MTEXT read sets them, one line or several; boxes
        // wider than their lines.
        { u"Pitched", "DejaVu Sans", false, false, false, 0, 0, 12, 1.25 },
        { u"Pitched\r\nthree\r\nlines", "DejaVu Serif", false, false, false, 1, 0, 10.8, 0.8 },
        { u"Turned and\r\npitched", "DejaVu Sans", false, false, false, 2, 30, 12, 2.4 },
        { u"Wide box", "DejaVu Sans", false, false, false, 0, 0, 12, 0, 150 },
        { u"Wide and centred\r\nbox", "DejaVu Sans", false, false, false, 1, 0, 12, 0, 80.5 },
        { u"Wide, pitched\r\nand right", "DejaVu Sans", false, false, false, 2, 0, 9, 1.5, 40 },
        // Spaces and breaks at either end.
        { u"  padded  " },
        { u"ends with a break\r\n" },
        { u"\r\nstarts with a break" },
        // Longer than a group of the file holds.
        { u"Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut "
          u"labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco "
          u"laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in "
          u"voluptate velit esse cillum dolore eu fugiat nulla pariatur. \u00e9\u03b1\u0416 end" },
        { u"Mixed \u05e9\u05dc\u05d5\u05dd and 123 \u0627\u0644\u0639\u0631\u0628\u064a\u0629." },
    };
    WDessin& w = *Module1::Dessin_Courant;
    w.w_Data_Prefs->echelle = 1;
    // A layer named beyond sixteen bits holds the last text.
    auto layer = vk::Ref<Layer>::make();
    layer->Init(1, QStringLiteral("Plan \U0001F3E0"));
    w.Tab_Layers.Append(layer);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        w.Add_String(QString::fromUtf16(r.text), 100, 60 + 60 * static_cast<double>(i), r.size, r.alignment,
            r.bold, r.italic, r.underline, 7, QString(), 0, QString(), QString::fromUtf8(r.font), false,
            false, r.angle, 100, 100);
        auto& made = static_cast<Objet_String&>(*w.Liste_Objet(w.Dim_Liste));
        made.SetOwnLinePitch(r.pitch);
        made.LPointsX(1) += r.wider;
        made.Min_Max();
    }
    w.Liste_Objet(w.Dim_Liste)->Num_Layer = 1;
    ASSERT_EQ(w.Dim_Liste, static_cast<int64_t>(std::size(rows)));
    w.show();
    w.grab();

    WDessin& back = sentAndOpened(documents.filePath(QStringLiteral("texts.dxf")), false);
    ASSERT_EQ(drawings().size(), 2);
    ASSERT_EQ(back.Tab_Layers.Count(), 2);
    EXPECT_EQ(back.Tab_Layers(1)->NameLayer.toStdString(), layer->NameLayer.toStdString());
    ASSERT_EQ(back.Dim_Liste, w.Dim_Liste);
    const double dx = back.Liste_Objet(1)->LPointsX(0) - w.Liste_Objet(1)->LPointsX(0);
    const double dy = back.Liste_Objet(1)->LPointsY(0) - w.Liste_Objet(1)->LPointsY(0);
    for (int64_t i = 1; i <= back.Dim_Liste; ++i) {
        const auto& sent = static_cast<const Objet_String&>(*w.Liste_Objet(i));
        SCOPED_TRACE(sent.Texte.toStdString());
        ASSERT_EQ(back.Liste_Objet(i)->Return_type(), Code_Objet::String);
        const auto& now = static_cast<const Objet_String&>(*back.Liste_Objet(i));
        EXPECT_EQ(now.Texte.toStdString(), sent.Texte.toStdString());
        EXPECT_EQ(now.mFont.toStdString(), sent.mFont.toStdString());
        EXPECT_EQ(now.Option1, sent.Option1);
        EXPECT_EQ(now.Option2, sent.Option2);
        EXPECT_EQ(now.Num_Layer, sent.Num_Layer);
        EXPECT_NEAR(now.angle, sent.angle, 1e-9);
        // Its size, whole or not, and its lines' pitch: its font's, or its own.
        EXPECT_EQ(now.Ep_Trait, sent.Ep_Trait);
        EXPECT_NEAR(now.OwnLinePitch(), sent.OwnLinePitch(), 1e-12);
        // In its place, the shift the import gives the whole drawing taken off. (The width of a
        // box of tabs depends on where the tab stops fall, which the shift moves.)
        for (int k = 0; k < 2; ++k) {
            if (k == 0 || !sent.Texte.contains(u'\t')) {
                EXPECT_NEAR(now.LPointsX(k) - dx, sent.LPointsX(k), 1e-6) << k;
            }
            EXPECT_NEAR(now.LPointsY(k) - dy, sent.LPointsY(k), 1e-6) << k;
        }
    }
}

namespace {

// The lines of a text as its box lays them out, joined by "|".
QString laidOutLines(Objet_String& text)
{
    return TexteLignes::Texte_En_Lignes(text)
        .split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))
        .join(u'|');
}

// Each MTEXT's lines as ezdxf reads them, joined by "|", one text a row after "mtext".
constexpr const char* MTextLines
    = R"(for e in doc.modelspace().query('MTEXT'): print('mtext', '|'.join(e.plain_text().split('\n')))
)";

} // namespace

// A paragraph that its box breaks goes out in the lines the program lays out, which an outside
// reader shows as they are; the program's own File > Open gives the paragraph back whole, its box
// breaking it again at the same places. A text that another program changed since (its content,
// or the width its box went out with) reads as that program left it: its lines as they stand.
TEST_F(DxfRoundTripTexts, ParagraphsBrokenByTheirBoxComeBackWhole)
{
    const struct {
        const char16_t* text;
        double boxWidth;
        int64_t alignment = 0;
        double angle = 0;
        double pitch = 0;
    } rows[] = {
        { u"The quick brown fox jumps over the lazy dog and runs on far away from here", 110 },
        { u"A centred paragraph that wraps in its box\r\nand a second one that wraps as well", 100, 1 },
        { u"Turned and pitched, this paragraph wraps in a right aligned box", 90, 2, 30, 1.5 },
        { u"Edited later: the words of this paragraph wrap in its box", 90 },
        { u"Widened later: the words of this paragraph wrap as well", 90 },
        // A final line end: the empty line after it keeps the first line where it stood.
        { u"This paragraph wraps in its box and ends with a line break\r\n", 90 },
    };
    WDessin& w = *Module1::Dessin_Courant;
    w.w_Data_Prefs->echelle = 1;
    for (size_t i = 0; i < std::size(rows); ++i) {
        w.Add_String(QString::fromUtf16(rows[i].text), 100, 80 + 120 * static_cast<double>(i), 12,
            rows[i].alignment, false, false, false, 7, QString(), 0, QString(), QStringLiteral("DejaVu Sans"),
            false, false, rows[i].angle, 100, 100);
        auto& made = static_cast<Objet_String&>(*w.Liste_Objet(w.Dim_Liste));
        made.SetOwnLinePitch(rows[i].pitch);
        made.LPointsX(1) = made.LPointsX(0) + rows[i].boxWidth;
        made.Min_Max();
    }
    w.show();
    w.grab();
    QStringList sentLines;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        auto& text = static_cast<Objet_String&>(*w.Liste_Objet(i));
        sentLines.append(laidOutLines(text));
        ASSERT_GE(sentLines.back().count(u'|'), text.Texte.count(u'\n') + 2) << "its box breaks it";
    }

    const QString path = documents.filePath(QStringLiteral("paragraphs.dxf"));
    WDessin& back = sentAndOpened(path, false);
    QStringList seen;
    for (const QString& line : vktest::ezdxfReport(path, QString::fromLatin1(MTextLines)).split(u'\n'))
        if (line.startsWith(QLatin1String("mtext ")))
            seen.append(line.mid(6));
    EXPECT_EQ(seen.join(u'\n').toStdString(), sentLines.join(u'\n').toStdString());

    ASSERT_EQ(back.Dim_Liste, w.Dim_Liste);
    const double dx = back.Liste_Objet(1)->LPointsX(0) - w.Liste_Objet(1)->LPointsX(0);
    const double dy = back.Liste_Objet(1)->LPointsY(0) - w.Liste_Objet(1)->LPointsY(0);
    for (int64_t i = 1; i <= back.Dim_Liste; ++i) {
        const auto& sent = static_cast<const Objet_String&>(*w.Liste_Objet(i));
        auto& now = static_cast<Objet_String&>(*back.Liste_Objet(i));
        SCOPED_TRACE(sent.Texte.toStdString());
        EXPECT_EQ(now.Texte.toStdString(), sent.Texte.toStdString());
        EXPECT_EQ(laidOutLines(now).toStdString(), sentLines.at(i - 1).toStdString());
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(now.LPointsX(k) - dx, sent.LPointsX(k), 1e-6) << k;
            EXPECT_NEAR(now.LPointsY(k) - dy, sent.LPointsY(k), 1e-6) << k;
        }
    }

    // Another program changes a word of one text and the width of another's box, and leaves the
    // program's data on both as it found them.
    const QString edited = documents.filePath(QStringLiteral("edited.dxf"));
    vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n"
                                    "doc = ezdxf.readfile(sys.argv[1])\n"
                                    "for e in doc.modelspace().query('MTEXT'):\n"
                                    "    if 'Edited' in e.text: e.text = e.text.replace('words', 'lines')\n"
                                    "    if 'Widened' in e.text: e.dxf.width = e.dxf.width * 2\n"
                                    "doc.saveas(sys.argv[2])\n"),
        { path, edited });
    ui->answerFile(edited);
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("1"))
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("FileOpen"));
    WDessin& other = *Module1::Dernier_Dessin;
    ASSERT_EQ(other.Dim_Liste, w.Dim_Liste);
    const auto asLeft
        = [](QString lines) { return lines.replace(u'|', QLatin1String("\r\n")).toStdString(); };
    EXPECT_EQ(static_cast<Objet_String&>(*other.Liste_Objet(4)).Texte.toStdString(),
        asLeft(QString(sentLines.at(3)).replace(QLatin1String("words"), QLatin1String("lines"))));
    EXPECT_EQ(static_cast<Objet_String&>(*other.Liste_Objet(5)).Texte.toStdString(), asLeft(sentLines.at(4)));
    EXPECT_EQ(static_cast<Objet_String&>(*other.Liste_Objet(1)).Texte.toStdString(),
        static_cast<Objet_String&>(*w.Liste_Objet(1)).Texte.toStdString());
}

namespace {

// Texts of another program whose paragraphs are aligned each its own way: a code holds until the
// next one, the first paragraph without one follows the attachment point (the second and third
// texts' are at the right).
constexpr const char* AlignedParagraphs = R"(import sys, ezdxf
doc = ezdxf.new('R2000')
msp = doc.modelspace()
msp.add_mtext('\\pxqc;Centred title\\PCentred too\\P\\pxqr;Right\\P\\pxql;Left again',
              dxfattribs={'char_height': 2.5, 'insert': (0, 100), 'attachment_point': 7})
msp.add_mtext('One\\P\\pxqc;Two', dxfattribs={'char_height': 2.5, 'insert': (0, 50), 'attachment_point': 9})
msp.add_mtext('\\pxql;Left\\P\\pxqr;Right', dxfattribs={'char_height': 2.5, 'insert': (0, 0), 'attachment_point': 9})
msp.add_mtext('A first paragraph that its narrow box wraps\\P\\pxqc;Centred\\P\\pxqr;Right',
              dxfattribs={'char_height': 2.5, 'insert': (0, -50), 'attachment_point': 1, 'width': 20})
doc.saveas(sys.argv[1])
)";

// Each MTEXT's paragraphs' alignments as ezdxf reads them, "l", "c" or "r" each, after "aligned".
constexpr const char* ReadAlignments = R"(from ezdxf.tools.text import MTextParser, TokenType
for e in doc.modelspace().query('MTEXT'):
    row, first = '', True
    for t in MTextParser(e.text):
        if t.type == TokenType.NEW_PARAGRAPH: first = True
        elif t.type == TokenType.WORD and first:
            a = t.ctx.paragraph.align.name
            row += 'lcr'[(e.dxf.attachment_point - 1) % 3] if a == 'DEFAULT' else a[0].lower()
            first = False
    print('aligned', row)
)";

// The alignment of each paragraph of the texts of the drawing (the last one opened) as the
// program draws them, "l", "c" or "r" each, a text a row.
QString shownAlignments(WDessin& w = *Module1::Dernier_Dessin)
{
    w.grab();
    QStringList rows;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        auto& text = static_cast<Objet_String&>(*w.Liste_Objet(i));
        QString row;
        for (int64_t p = 0; p <= text.Page().mTabPara.LastIndex(); ++p) {
            const vk::TextAlignment a = text.Page().mTabPara(p)->textAlignt();
            row += a == vk::TextAlignment::Center ? u'c' : a == vk::TextAlignment::Right ? u'r' : u'l';
        }
        rows.append(row);
    }
    return rows.join(u' ');
}

// The alignment of each line of the texts of the drawing as the program draws them: each
// paragraph's, once for each line its box breaks it into.
QString shownLineAlignments(WDessin& w = *Module1::Dernier_Dessin)
{
    const QStringList paragraphs = shownAlignments(w).split(u' ');
    QStringList rows;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        std::vector<int64_t> wraps;
        const QString lines
            = TexteLignes::Texte_En_Lignes(static_cast<Objet_String&>(*w.Liste_Objet(i)), &wraps);
        const QString& aligned = paragraphs.at(i - 1);
        qsizetype paragraph = 0;
        QString row(aligned.at(0));
        for (qsizetype k = 0; k < lines.size(); ++k) {
            if (lines[k] != u'\r' && lines[k] != u'\n')
                continue;
            if (std::find(wraps.begin(), wraps.end(), k) == wraps.end())
                ++paragraph;
            if (lines[k] == u'\r' && k + 1 < lines.size() && lines[k + 1] == u'\n')
                ++k;
            row += aligned.at(std::min(paragraph, aligned.size() - 1));
        }
        rows.append(row);
    }
    return rows.join(u' ');
}

} // namespace

// The paragraphs of a text aligned each its own way go out each with its alignment, as an outside
// reader reads them, and come back as the program showed them. A paragraph that its box wraps
// goes out in its lines, each aligned as the paragraph, and the paragraphs after it as theirs.
TEST_F(DxfRoundTripTexts, EachParagraphGoesOutWithItsAlignment)
{
    const QString partner = documents.filePath(QStringLiteral("aligned.dxf"));
    vktest::ezdxfRun(QString::fromLatin1(AlignedParagraphs), { partner });
    open(partner);
    ASSERT_EQ(shownAlignments().toStdString(), "ccrl rc lr lcr");
    const QString lines = shownLineAlignments();
    ASSERT_GT(lines.section(u' ', -1).size(), 3) << "its box wraps the last text's first paragraph";

    const QString sent = documents.filePath(QStringLiteral("sent.dxf"));
    ui->answerFile(sent);
    ASSERT_TRUE(choose("SaveasDXFfile"));
    const QString report = vktest::ezdxfReport(sent, QString::fromLatin1(ReadAlignments));
    EXPECT_TRUE(report.startsWith(QStringLiteral("audit 0 0\n"))) << report.toStdString();
    EXPECT_TRUE(
        report.contains(u"\naligned " + QString(lines).replace(u' ', QLatin1String("\naligned ")) + u'\n'))
        << report.toStdString();
    open(sent);
    EXPECT_EQ(shownAlignments().toStdString(), "ccrl rc lr lcr");
    EXPECT_EQ(shownLineAlignments().toStdString(), lines.toStdString());
}

namespace {

// A partner's texts whose paragraphs carry their own alignments: one attached at its top left,
// 60 wide, its paragraphs left, centred and right; one centred by its attachment point, its
// second paragraph left.
constexpr const char* OwnAlignments = R"(import sys, ezdxf
doc = ezdxf.new('R2000')
msp = doc.modelspace()
msp.add_mtext('First paragraph left\\P\\pxqc;Second paragraph centred\\P\\pxqr;Third paragraph right',
              dxfattribs={'char_height': 2.5, 'insert': (0, 100), 'attachment_point': 1, 'width': 60})
msp.add_mtext('Centred by its point\\P\\pxql;Left paragraph',
              dxfattribs={'char_height': 2.5, 'insert': (0, 50), 'attachment_point': 2, 'width': 60})
doc.saveas(sys.argv[1])
)";

// Each MTEXT as ezdxf lays it out (its own layout engine, exploding it into a TEXT a word): its
// attachment point, whether its first paragraph starts with an alignment code, and its width;
// then each line's left and right ends, "paragraph <left> <right>".
constexpr const char* LaidOut = R"(from ezdxf.addons import MTextExplode
from ezdxf.tools import text_size
for m in doc.modelspace().query('MTEXT'):
    print('mtext', m.dxf.attachment_point, int(m.text.split('\\P')[0].find('\\pxq') >= 0), m.dxf.width)
msp = doc.modelspace()
with MTextExplode(msp) as explode:
    for m in msp.query('MTEXT'):
        explode.explode(m)
rows = {}
for t in msp.query('TEXT'):
    y = round(t.dxf.insert.y, 3)
    left, right = rows.get(y, (1e9, -1e9))
    rows[y] = (min(left, t.dxf.insert.x), max(right, t.dxf.insert.x + text_size.text_size(t).width))
for y in sorted(rows, reverse=True):
    print('paragraph %.3f %.3f' % rows[y])
)";

} // namespace

// Paragraphs aligned each its own way go out in the box the program lays them in: an outside
// reader aligns them within the MTEXT's width, which is that box's from the attachment point on
// (a little wider, for a reader's wider font), breaks none of its lines and draws each paragraph
// where the program does. A text centred by its attachment point goes out attached by its
// middle, its first paragraph with no alignment code of its own (which some readers show as text).
TEST_F(DxfRoundTripTexts, ParagraphsOfTheirOwnAlignmentStayInTheirBox)
{
    const QString partner = documents.filePath(QStringLiteral("own.dxf"));
    vktest::ezdxfRun(QString::fromLatin1(OwnAlignments), { partner });
    open(partner);
    ASSERT_EQ(shownAlignments().toStdString(), "lcr cl");

    const QString sent = documents.filePath(QStringLiteral("own-sent.dxf"));
    ui->answerFile(sent);
    ASSERT_TRUE(choose("SaveasDXFfile"));
    const QString report = vktest::ezdxfReport(sent, QString::fromLatin1(LaidOut));
    EXPECT_TRUE(report.startsWith(QStringLiteral("audit 0 0\n"))) << report.toStdString();
    std::vector<std::pair<double, double>> ends;
    QStringList attachments;
    std::vector<double> widths;
    for (const QString& line : report.split(u'\n')) {
        const QStringList f = line.split(u' ');
        if (f.size() == 3 && f[0] == QLatin1String("paragraph"))
            ends.emplace_back(f[1].toDouble(), f[2].toDouble());
        if (f.size() == 4 && f[0] == QLatin1String("mtext")) {
            attachments.append(f[1] + u' ' + f[2]);
            widths.push_back(f[3].toDouble());
        }
    }
    // Attached by their bottom row: the left one, the centred one; no leading code.
    EXPECT_EQ(attachments.join(u'|').toStdString(), "7 0|8 0") << report.toStdString();
    ASSERT_EQ(widths.size(), 2u);
    for (const double width : widths) {
        EXPECT_GE(width, 60);
        EXPECT_LE(width, 60 * 1.2);
    }
    // One line a paragraph: the reader breaks none.
    ASSERT_EQ(ends.size(), 5u) << report.toStdString();
    // The first text's paragraphs where the partner had its box, from 0 on: left, centred, right
    // in the width; then the second text's, centred about 0, and at the left of the width
    // centred there.
    const double within = 0.05;
    EXPECT_NEAR(ends[0].first, 0, within);
    EXPECT_NEAR((ends[1].first + ends[1].second) / 2, widths[0] / 2, within);
    EXPECT_NEAR(ends[2].second, widths[0], within);
    EXPECT_GT(ends[2].first, 0);
    EXPECT_NEAR((ends[3].first + ends[3].second) / 2, 0, within);
    EXPECT_NEAR(ends[4].first, -widths[1] / 2, within);

    // Opened again, each text is in its box, as wide as it was.
    const WDessin& shown = *Module1::Dernier_Dessin;
    open(sent);
    EXPECT_EQ(shownAlignments().toStdString(), "lcr cl");
    const WDessin& back = *Module1::Dernier_Dessin;
    ASSERT_EQ(back.Dim_Liste, shown.Dim_Liste);
    for (int64_t i = 1; i <= back.Dim_Liste; ++i) {
        const Objet_Dessin& was = *shown.Liste_Objet(i);
        const Objet_Dessin& now = *back.Liste_Objet(i);
        EXPECT_NEAR(now.LPointsX(1) - now.LPointsX(0), was.LPointsX(1) - was.LPointsX(0), 1e-6) << i;
    }
}

// A text of the program's own, its box as wide as its lines and its paragraphs aligned each its
// own way, comes back in a box as wide, however wide the MTEXT it went out as.
TEST_F(DxfRoundTripTexts, AParagraphAlignedTextComesBackInItsBox)
{
    WDessin& w = *Module1::Dessin_Courant;
    w.w_Data_Prefs->echelle = 1;
    w.Add_String(QStringLiteral("A first, longer paragraph\r\ncentred\r\nright"), 100, 100, 12, 0, false, false,
        false, 7, QString(), 0, QString(), QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    auto& text = static_cast<Objet_String&>(*w.Liste_Objet(w.Dim_Liste));
    w.show();
    {
        const Module1::Dessin_En_Cours drawn(w);
        text.CreateST();
        vk::StyledText styled;
        styled.SetRTFData(text.mRTFData.Rtf());
        ASSERT_EQ(styled.ParagraphCount(), 3);
        styled.SetParagraphAlignment(1, vk::TextAlignment::Center);
        styled.SetParagraphAlignment(2, vk::TextAlignment::Right);
        text.mRTFData = styled.RTFData();
        text.fl_doCalcul = true;
    }
    laidOutLines(text);
    ASSERT_EQ(shownAlignments(w).toStdString(), "lcr");
    const double box = text.LPointsX(1) - text.LPointsX(0);

    const WDessin& back = sentAndOpened(documents.filePath(QStringLiteral("aligned.dxf")), false);
    EXPECT_EQ(shownAlignments().toStdString(), "lcr");
    ASSERT_EQ(back.Dim_Liste, 1);
    EXPECT_NEAR(back.Liste_Objet(1)->LPointsX(1) - back.Liste_Objet(1)->LPointsX(0), box, 1e-6);
}
