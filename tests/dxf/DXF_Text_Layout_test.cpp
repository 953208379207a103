// Texts laid out as their entities say, in files that a real producer wrote (ezdxf): each test
// reads its entities from the drawing's own space and, run again, from a block inserted at the
// origin, and looks at the texts as the drawing shows them.

#include "DxfImportFixture.h"
#include "DxfTextInk.h"

#include "support/EzdxfReport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_DessinAffiche.h"
#include "drawing/creation/WDessin_Creation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_Lines.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/text/StyledText.h"

#include <gtest/gtest.h>

#include <QFile>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Texts = std::vector<std::shared_ptr<Objet_String>>;

class DxfTextLayout : public vktest::DxfImportTest, public ::testing::WithParamInterface<bool> {
protected:
    // Reads the file that ezdxf writes with the entities that `body` adds to `space`: the
    // drawing's own space, or (the test's parameter) a block that the drawing then inserts at the
    // origin.
    void readMade(const char* body, const char* version = "R2018")
    {
        const bool inBlock = GetParam();
        const QString path = mFolder.filePath(QStringLiteral("made.dxf"));
        const QString script
            = QStringLiteral("import sys, ezdxf\n"
                             "from ezdxf.enums import TextEntityAlignment\n"
                             "doc = ezdxf.new(sys.argv[3])\n"
                             "msp = doc.modelspace()\n"
                             "space = doc.blocks.new('B') if sys.argv[2] == 'block' else msp\n")
            + QString::fromUtf8(body)
            + QStringLiteral("\nif space is not msp: msp.add_blockref('B', (0, 0))\n"
                             "doc.saveas(sys.argv[1])\n");
        const QString said = vktest::ezdxfRun(
            script, { path, inBlock ? QStringLiteral("block") : QStringLiteral("drawing"), QString::fromLatin1(version) });
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly))
            << "ezdxf (python3-ezdxf) wrote no file: " << said.toStdString();
        readFile(file.readAll());
    }

    // The texts of the drawing in their order, each laid out as the drawing's paint lays it out.
    Texts shownTexts()
    {
        Texts texts;
        vk::Picture picture(200, 200);
        const Module1::Dessin_En_Cours drawn(target());
        for (int64_t i = 1; i <= target().Dim_Liste; ++i) {
            if (auto text = std::dynamic_pointer_cast<Objet_String>(target().Liste_Objet(i))) {
                text->Dessine(picture.Graphics(), 0, 0, 1.0, false);
                texts.push_back(text);
            }
        }
        return texts;
    }

    // The height of the lines of a shown text: from the top of its box to its last line's end.
    static double height(const Objet_String& t) { return t.LPointsY(1) - t.LPointsY(0); }
    static double width(const Objet_String& t) { return t.LPointsX(1) - t.LPointsX(0); }
};

// The point p of the box, turned with the text by its angle about `pivot`.
QPointF turned(const Objet_String& t, QPointF p, QPointF pivot)
{
    const double a = t.angle / Geometrie::Degres_Par_Radian;
    const QPointF d = p - pivot;
    return pivot
        + QPointF(d.x() * std::cos(a) - d.y() * std::sin(a), d.x() * std::sin(a) + d.y() * std::cos(a));
}

// The top left corner of the box, turned as the text is drawn: about the middle of its box.
QPointF turnedTopLeft(const Objet_String& t)
{
    return turned(t, QPointF(t.LPointsX(0), t.LPointsY(0)),
        QPointF((t.LPointsX(0) + t.LPointsX(1)) / 2, (t.LPointsY(0) + t.LPointsY(1)) / 2));
}

} // namespace

// After "101 Embedded Object" an MTEXT of 2018 repeats its direction, its place and its width for
// its columns: they leave the text's own height, place and direction as the entity gave them.
TEST_P(DxfTextLayout, AnMTextOf2018KeepsItsHeightPlaceAndDirectionOverItsColumns)
{
    readMade("space.add_mtext_static_columns(['Column one', 'Column two'], width=20, gutter_width=5,"
             " height=30, dxfattribs={'char_height': 2, 'insert': (100, 50),"
             " 'text_direction': (0.8660254, 0.5, 0)})");
    const Texts texts = shownTexts();
    ASSERT_FALSE(texts.empty());
    for (const auto& t : texts) {
        EXPECT_EQ(t->Ep_Trait, 3); // 2 * 1.39, rounded
        EXPECT_NEAR(std::fmod(t->angle + 720, 360), 330, 1e-6);
    }
    // The first column's top left corner lies at the insertion point, within a line's ascent.
    const Objet_String& first = *texts.front();
    const QPointF corner = turnedTopLeft(first);
    const double ascent
        = Creation::Mesure_Texte(QStringLiteral("C"), first.Ep_Trait, first.mFont, false, false, false)
              .ascendante;
    EXPECT_LT(std::hypot(corner.x() - 100, corner.y() + 50), ascent);
}

// An MTEXT breaks its lines at its width, as the text object measures its words: the text shows
// as a paragraph of several lines as wide as the entity, and a word wider than that widens it.
TEST_P(DxfTextLayout, AnMTextBreaksItsLinesAtItsWidth)
{
    readMade(
        "space.add_mtext('A paragraph that is much wider than its reference width of twenty units',"
        " dxfattribs={'char_height': 2.5, 'width': 20, 'insert': (0, 0), 'attachment_point': 1})\n"
        "space.add_mtext('One', dxfattribs={'char_height': 2.5, 'insert': (0, -50), 'attachment_point': 1})\n"
        "space.add_mtext('Incomprehensibilities', dxfattribs={'char_height': 2.5, 'width': 5,"
        " 'insert': (0, -100), 'attachment_point': 1})");
    const Texts texts = shownTexts();
    ASSERT_EQ(texts.size(), 3u);
    const Objet_String& paragraph = *texts[0];
    EXPECT_EQ(paragraph.Texte,
        QStringLiteral("A paragraph that is much wider than its reference width of twenty units"));
    EXPECT_DOUBLE_EQ(width(paragraph), 20);
    EXPECT_NEAR(paragraph.LPointsX(0), 0, 1e-9);
    // The tops of its first line's capitals at the insertion point.
    EXPECT_NEAR(vktest::inkBox(target(), *texts[0]).top(), 0, 0.2);
    const double line = height(*texts[1]);
    ASSERT_GT(line, 0);
    EXPECT_NEAR(height(paragraph) / line, 6, 2.5); // about six lines, as the producer's font has
    EXPECT_GT(width(*texts[2]), 5);
    EXPECT_NEAR(height(*texts[2]), line, 1e-9);
}

// A final line end leaves an empty line below the last one, however the file writes it: a
// paragraph end, a line feed or a carriage return alone (as escapes), a caret's line feed. A
// paragraph broken at its width and attached by its foot then stands a line higher than without.
TEST_P(DxfTextLayout, AFinalLineEndOfEveryKindLeavesAnEmptyLastLine)
{
    readMade(R"(for i, end in enumerate(['', '\\P', '\\U+000A', '\\U+000D', '^J']):
    space.add_mtext('A PARAGRAPH MUCH WIDER THAN ITS WIDTH OF TWENTY' + end,
                    dxfattribs={'char_height': 2.5, 'width': 20, 'insert': (40 * i, 0), 'attachment_point': 7}))");
    const Texts texts = shownTexts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_TRUE(texts[3]->Texte.endsWith(QStringLiteral("TWENTY\r"))) << texts[3]->Texte.toStdString();
    const QRectF without = vktest::inkBox(target(), *texts[0]);
    const Objet_String& first = *texts[0];
    const double pitch = first.OwnLinePitch() > 0
        ? first.OwnLinePitch() * first.Ep_Trait
        : Creation::Mesure_Texte(QStringLiteral("A"), first.Ep_Trait, first.mFont, false, false, false)
              .hauteur;
    ASSERT_GT(without.height(), 2 * pitch) << "its width breaks it";
    for (size_t i = 1; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]->Texte.toStdString());
        const QRectF ink = vktest::inkBox(target(), *texts[i]);
        EXPECT_NEAR(ink.height(), without.height(), 0.2);
        EXPECT_NEAR(without.top() - ink.top(), pitch, 0.25);
    }
}

// The columns of an MTEXT are laid out side by side, each a text of its own, as the file describes
// them: in the entity's embedded object (2018 and later) or in its extended data, its columns
// after the first then entities of their own (earlier versions). Static columns are cut at their
// column breaks, dynamic ones flow, each holding the lines that its height holds (the one height
// of them all, or its own) and passing the rest on, the last of their own heights taking what is
// left.
TEST_P(DxfTextLayout, AnMTextsColumnsStandSideBySide)
{
    QString words;
    for (int i = 0; i < 40; ++i)
        words += QStringLiteral("%1word%2").arg(i ? QStringLiteral(" ") : QString()).arg(i);
    for (const char* version : { "R2000", "R2018" }) {
        SCOPED_TRACE(version);
        const size_t before = shownTexts().size();
        readMade("space.add_mtext_static_columns(['Column one', 'Column two', 'Column three'], width=20,"
                 " gutter_width=5, height=30, dxfattribs={'char_height': 2, 'insert': (100, 50)})\n"
                 "words = ' '.join('word%d' % i for i in range(40))\n"
                 "space.add_mtext_dynamic_auto_height_columns(words, width=20, gutter_width=5, height=12,"
                 " count=3, dxfattribs={'char_height': 2, 'insert': (0, 0)})\n"
                 "space.add_mtext_dynamic_manual_height_columns(words, width=20, gutter_width=5,"
                 " heights=[10, 20, 0], dxfattribs={'char_height': 2, 'insert': (0, -100)})",
            version);
        const Texts all = shownTexts();
        // The flows by where they stand: the static columns' tops by y = -50, the others' by 0
        // and 100, y down.
        Texts flows[3];
        for (size_t i = before; i < all.size(); ++i)
            flows[all[i]->LPointsY(0) < -25 ? 0 : all[i]->LPointsY(0) < 50 ? 1 : 2].push_back(all[i]);
        // The lines a column shows, from the tops of the first one's ink (its capitals, a pitch
        // high at most) to the base line of the last (its words have no descenders).
        constexpr double pitch = 2 * 5.0 / 3;
        const auto linesOf = [&](Objet_String& column) {
            return 1 + std::floor(vktest::inkBox(target(), column).height() / pitch);
        };
        // Each flow: its columns 25 apart from its insertion point's x, at one top, within their
        // heights, holding its words in order.
        const auto expectFlow = [&](const Texts& flow, double x, const std::vector<double>& heights,
                                    const QString& held, const char* what) {
            ASSERT_FALSE(flow.empty()) << what;
            QStringList texts;
            for (size_t c = 0; c < flow.size(); ++c) {
                Objet_String& column = *flow[c];
                texts.append(column.Texte);
                EXPECT_LE(width(column), 20 + 1e-9) << what << c;
                EXPECT_NEAR(column.LPointsX(0), x + 25.0 * static_cast<double>(c), 1e-9) << what << c;
                EXPECT_NEAR(column.LPointsY(0), flow[0]->LPointsY(0), 1e-9) << what << c;
                // Its lines within its height as the format counts them: the first at the text's
                // height, each further one a pitch lower.
                if (c < heights.size()) {
                    EXPECT_LE(2 + (linesOf(column) - 1) * pitch, heights[c] + 1e-9) << what << c;
                }
            }
            EXPECT_EQ(texts.join(u' '), held) << what;
        };
        expectFlow(flows[0], 100, { 30, 30, 30 }, QStringLiteral("Column one Column two Column three"), "static ");
        EXPECT_EQ(flows[0].size(), 3u);
        expectFlow(flows[1], 0, std::vector<double>(20, 12), words, "auto height ");
        // A column passes lines on only when full: one more line would not fit. (A block's
        // placement lays its texts out again, in the font and size it gives them.)
        ASSERT_GE(flows[1].size(), 2u);
        for (size_t c = 0; c + 1 < flows[1].size() && !GetParam(); ++c) {
            EXPECT_GT(2 + linesOf(*flows[1][c]) * pitch, 12) << c;
        }
        expectFlow(flows[2], 0, { 10, 20 }, words, "own heights ");
        EXPECT_EQ(flows[2].size(), 3u);
    }
}

// A TEXT fitted or aligned between two points spans them as the drawing shows it: its base line
// runs from the first point to the second, the text turned along it. The fonts are set in whole
// pixels, so the length is looked at where the drawing is zoomed in.
TEST_P(DxfTextLayout, AFittedOrAlignedTextSpansItsTwoPoints)
{
    readMade("space.add_text('FIT ME', dxfattribs={'height': 2.5}).set_placement((10, 10), (110, 10),"
             " align=TextEntityAlignment.FIT)\n"
             "space.add_text('ALIGNED', dxfattribs={'height': 2.5}).set_placement((0, 0), (30, 40),"
             " align=TextEntityAlignment.ALIGNED)\n"
             "space.add_text('small', dxfattribs={'height': 1}).set_placement((0, 0), (8, 0),"
             " align=TextEntityAlignment.FIT)");
    const Texts texts = shownTexts();
    ASSERT_EQ(texts.size(), 3u);
    struct Span {
        QPointF from, to;
    };
    const Span spans[] = { { { 10, -10 }, { 110, -10 } }, { { 0, 0 }, { 30, -40 } }, { { 0, 0 }, { 8, 0 } } };
    for (size_t i = 0; i < 3; ++i) {
        const Objet_String& t = *texts[i];
        double lineWidth = 0, descent = 0, ascent = 0;
        ASSERT_EQ(t.Page().mTabPara.Count(), 1) << t.Texte.toStdString();
        EXPECT_EQ(t.Page().mTabPara(0)->nbMotsPossibles(0, width(t), lineWidth, descent, ascent),
            t.Page().mTabPara(0)->lg_cumul_mots.Count())
            << t.Texte.toStdString() << " shows on one line";
        vk::Picture zoomed(1, 1);
        vk::StyleRun run;
        run.Font = t.mFont;
        run.Size = t.Ep_Trait;
        const double zoom = 16;
        TexteLignes::Pose_Style_Run(zoomed.Graphics(), run, zoom);
        const double shownWidth = zoomed.Graphics().TextWidth(t.Texte) / zoom;
        // The base line of the text, turned about the middle of its box as the drawing turns it.
        const QPointF centre((t.LPointsX(0) + t.LPointsX(1)) / 2, (t.LPointsY(0) + t.LPointsY(1)) / 2);
        const QPointF start = turned(t, QPointF(t.LPointsX(0), t.LPointsY(0) + ascent), centre);
        const QPointF end = turned(t, QPointF(t.LPointsX(0) + shownWidth, t.LPointsY(0) + ascent), centre);
        const double span = Geometrie::Distance(spans[i].from, spans[i].to);
        EXPECT_LT(Geometrie::Distance(start, spans[i].from), span * 0.01) << t.Texte.toStdString();
        EXPECT_LT(Geometrie::Distance(end, spans[i].to), span * 0.01) << t.Texte.toStdString();
    }
}
// The codes a producer writes into an MTEXT show as a drafter reads them: stacks inline, the
// switches of styles, sizes, spacing and paragraph layout gone, the special characters theirs.
TEST_P(DxfTextLayout, AnMTextsCodesShowAsADrafterReadsThem)
{
    readMade(
        "from ezdxf.tools.text import MTextEditor, ParagraphProperties, MTextParagraphAlignment\n"
        "e = MTextEditor('70')\n"
        "e.stack('+0.01', '-0.02').append('\\\\P')\n"
        "e.font('Arial', bold=True).append('Bold ')\n"
        "e.underline('under').append(' ').strike_through('struck').append(' ').overline('over').append(' ')\n"
        "e.aci(1).append('red ').rgb((0, 128, 255)).append('blue\\\\P')\n"
        "e.paragraph(ParagraphProperties(indent=1, left=2, align=MTextParagraphAlignment.CENTER))\n"
        "e.scale_height(2).append('tall ').height(2.5).append('low ').width_factor(0.8).append('narrow ')\n"
        "e.oblique(15).append('leaning ').char_tracking_factor(1.1).append('spaced\\\\P')\n"
        "e.append('1').stack('1', '2', '/').append(' H').stack('', '2').append('O m').stack('2', '')\n"
        "e.append(' ').group('\\\\{x\\\\}').append('\\\\~%%c20 %%d %%p0.1 100%%% C:\\\\\\\\temp')\n"
        "space.add_mtext(e.text, dxfattribs={'char_height': 2.5})");
    const Texts texts = shownTexts();
    ASSERT_EQ(texts.size(), 1u);
    const Objet_String& t = *texts[0];
    EXPECT_EQ(t.Texte,
        QString::fromUtf16(
            u"70 +0.01/-0.02\r\nBold under struck over red blue\r\ntall low narrow leaning spaced\r\n"
            u"1 1/2 H₂O m² {x}\u00A0\u230020 ° ±0.1 100% C:\\temp"));
    EXPECT_EQ(t.mFont, QStringLiteral("Arial"));
    EXPECT_EQ(t.Option1, 2);
    EXPECT_EQ(t.CLine, -1); // the true colour named last
    EXPECT_EQ(t.Rares().hexColorLine, QStringLiteral("&h000080FF"));
}

// A text laid down by its justification or attachment has the box it is drawn in from the
// start: drawing the drawing changes no such text's bounds, unturned, turned or upside down, so
// the bounds of what was read do not depend on whether the drawing was drawn during the reading
// or since.
TEST_P(DxfTextLayout, ATextsBoxIsTheSameBeforeAndAfterTheDrawingIsDrawn)
{
    readMade("for k, r in enumerate((0, 30, 180)):\n"
             "    t = space.add_text('centred', dxfattribs={'height': 2, 'rotation': r})\n"
             "    t.set_placement((0, 10 * k), align=TextEntityAlignment.CENTER)\n"
             "for k, a in enumerate((1, 5, 7)):\n"
             "    space.add_mtext('attached %d' % a, dxfattribs={'char_height': 2, 'insert': (50, 10 * k),"
             " 'attachment_point': a})\n");
    std::vector<std::array<double, 4>> read;
    for (int64_t i = 1; i <= target().Dim_Liste; ++i) {
        const Objet_Dessin& o = *target().Liste_Objet(i);
        read.push_back({ o.Min_x, o.Min_y, o.Max_x, o.Max_y });
    }
    const Texts texts = shownTexts();
    ASSERT_EQ(texts.size(), 6u);
    ASSERT_EQ(read.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const Objet_String& t = *texts[i];
        SCOPED_TRACE(t.Texte.toStdString());
        EXPECT_NEAR(t.Min_x, read[i][0], 1e-9);
        EXPECT_NEAR(t.Min_y, read[i][1], 1e-9);
        EXPECT_NEAR(t.Max_x, read[i][2], 1e-9);
        EXPECT_NEAR(t.Max_y, read[i][3], 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, DxfTextLayout, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "InABlock" : "InTheDrawing"; });
