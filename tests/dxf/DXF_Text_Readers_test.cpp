#include "DxfReaderTest.h"
#include "DxfTextInk.h"

#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "model/texts/Objet_String.h"

#include "common/Module1_DessinAffiche.h"
#include "drawing/WDessin.h"
#include "drawing/creation/WDessin_Creation.h"
#include "platform/graphics/Graphics.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

using namespace DXF_Module;

namespace {

enum class Place { Drawing, Block };

// What a TEXT or ATTRIB makes: nothing, or one text with these values (NaN: not checked).
struct Made {
    bool made = true;
    const char16_t* text = u"Hello";
    double x = NAN, y = NAN, size = NAN, angle = NAN;
    int64_t colour = -99, layer = -99;
    const char* font = nullptr;
    int64_t style = 0; // Option1: 4 underlined
};

struct TextCase {
    const char* what;
    Place place;
    const char* pairs;
    Made made;
};

class DxfTextReaders : public vktest::DxfReaderTest {
protected:
    std::shared_ptr<Objet_String> read(const TextCase& c)
    {
        auto stream = vktest::dxf(c.pairs);
        if (c.place == Place::Drawing) {
            EXPECT_EQ(Read_DXF_Text(stream), QStringLiteral("NEXT")) << c.what;
            return made() > 0 ? object<Objet_String>(made() - 1) : nullptr;
        }
        const int64_t before = block().Count();
        Read_DXF_Block_Text(stream, 0);
        EXPECT_EQ(DXF_Value.text(), QStringLiteral("NEXT")) << c.what;
        return block().Count() > before ? blockObject<Objet_String>(block().LastIndex()) : nullptr;
    }
};

} // namespace

TEST_F(DxfTextReaders, TextsOfTheDrawingAndOfBlocks)
{
    const TextCase cases[] = {
        { "block: the file's values", Place::Block,
            "1\nHello\n10\n5\n20\n7\n40\n2.5\n50\n30\n62\n1\n0\nNEXT\n",
            { true, u"Hello", 5, 7, 2.5, -30, 1, -1, "" } },
        // By layer in a block is left to the placement, as for a block line.
        { "block: no colour is a block line's, a style is the font", Place::Block,
            "1\nHello\n7\nRomans\n8\n0\n0\nNEXT\n",
            { true, u"Hello", 0, 0, 0, -0.0, DXF_Colour_ByLayer, 0, "Romans" } },
        { "block: 256 is by layer", Place::Block, "1\nHello\n62\n256\n0\nNEXT\n",
            { .colour = DXF_Colour_ByLayer } },
        { "block: a no-break space and a %% code", Place::Block, "1\na\\~b%%d\n0\nNEXT\n",
            { .text = u"a\u00A0b°" } },
        { "block: an invisible attribute", Place::Block, "1\nHello\n70\n9\n0\nNEXT\n", { .made = false } },
        { "block: a constant attribute", Place::Block, "1\nHello\n70\n8\n0\nNEXT\n", {} },
        { "block: hidden", Place::Block, "1\nHello\n60\n1\n0\nNEXT\n", { .made = false } },
        { "block: no text", Place::Block, "10\n1\n0\nNEXT\n", { .made = false } },
        { "drawing: height 10 is size 14, y down", Place::Drawing,
            "1\nHello\n10\n5\n20\n7\n40\n10\n0\nNEXT\n",
            { true, u"Hello", 5, -7, 14, 0, -1, 0, "Helvetica" } },
        { "drawing: a height that rounds to 0 is size 1", Place::Drawing, "1\nHello\n40\n0.1\n0\nNEXT\n",
            { .size = 1 } },
        { "drawing: a height past every whole number keeps its size", Place::Drawing,
            "1\nHello\n40\n1e22\n0\nNEXT\n", { .size = 1.39e22 } },
        { "drawing: no height is size 9, the scale divides", Place::Drawing, "1\nHello\n10\n8\n0\nNEXT\n",
            { .x = 4, .size = 9 } },
        { "drawing: a leading code goes", Place::Drawing, "1\n\\A1;Mid\n0\nNEXT\n", { .text = u"Mid" } },
        { "drawing: a ; elsewhere stays", Place::Drawing, "1\na;b\n0\nNEXT\n", { .text = u"a;b" } },
        { "drawing: escapes and character codes", Place::Drawing, "1\n\\U+00E9%%d\\~\n0\nNEXT\n",
            { .text = u"é°\u00A0" } },
        { "drawing: escapes that give a %% code", Place::Drawing, "1\n\\U+0025\\U+0025d\n0\nNEXT\n",
            { .text = u"°" } },
        { "drawing: a caret and a tab spelt with carets", Place::Drawing, "1\n12 m^ 2^Ix^2\n0\nNEXT\n",
            { .text = u"12 m^2\tx^2" } },
        // An underline under the whole text underlines it; one under a part does not.
        { "drawing: underlined", Place::Drawing, "1\n%%uUnder %%U \n0\nNEXT\n",
            { .text = u"Under  ", .style = 4 } },
        { "drawing: underlined, centred", Place::Drawing, "1\n%%uMid\n72\n1\n11\n5\n21\n5\n0\nNEXT\n",
            { .text = u"Mid", .style = 4 } },
        { "drawing: underlined along its line", Place::Drawing,
            "1\n%%uSpan\n72\n3\n10\n0\n20\n0\n11\n50\n21\n0\n0\nNEXT\n", { .text = u"Span", .style = 4 } },
        { "drawing: a word underlined", Place::Drawing, "1\n%%uOne%%u two\n0\nNEXT\n",
            { .text = u"One two" } },
        { "drawing: a percent sign", Place::Drawing, "1\n%%u100%%%\n0\nNEXT\n", { .text = u"100%" } },
        { "block: underlined", Place::Block, "1\n%%uUnder\n0\nNEXT\n", { .text = u"Under", .style = 4 } },
        { "drawing: a code that is the whole text", Place::Drawing, "1\n\\A1;\n0\nNEXT\n",
            { .made = false } },
        { "drawing: attribute flags 3", Place::Drawing, "1\nHello\n70\n3\n0\nNEXT\n", { .made = false } },
        { "drawing: attribute flags -1", Place::Drawing, "1\nHello\n70\n-1\n0\nNEXT\n", {} },
        { "drawing: paper space", Place::Drawing, "1\nHello\n67\n1\n0\nNEXT\n", { .made = false } },
        { "drawing: no colour takes the layer's", Place::Drawing, "1\nHello\n0\nNEXT\n", { .colour = -1 } },
        { "drawing: a coordinate that is no finite number", Place::Drawing, "1\nHello\n10\n1e999\n0\nNEXT\n",
            { .made = false } },
    };
    for (const TextCase& c : cases) {
        const int64_t before = c.place == Place::Drawing ? made() : block().Count();
        DXF_Scale = QByteArray(c.what).contains("scale divides") ? 2 : 1;
        const auto text = read(c);
        const int64_t after = c.place == Place::Drawing ? made() : block().Count();
        ASSERT_EQ(after - before, c.made.made ? 1 : 0) << c.what;
        if (!c.made.made)
            continue;
        ASSERT_TRUE(text) << c.what;
        EXPECT_EQ(text->Texte, QString::fromUtf16(c.made.text)) << c.what;
        if (!std::isnan(c.made.x)) {
            EXPECT_DOUBLE_EQ(text->LPointsX(0), c.made.x) << c.what;
        }
        if (!std::isnan(c.made.y)) {
            // A drawing text's y is its base line, one ascent of its font below its box's top.
            const double baseline = text->LPointsY(0)
                + Creation::Mesure_Texte(text->Texte, text->Ep_Trait, text->mFont, false, false, false).ascendante;
            EXPECT_NEAR(c.place == Place::Block ? text->LPointsY(0) : baseline, c.made.y, 1e-9) << c.what;
        }
        if (!std::isnan(c.made.size)) {
            EXPECT_DOUBLE_EQ(text->Ep_Trait, c.made.size) << c.what;
        }
        if (!std::isnan(c.made.angle)) {
            EXPECT_DOUBLE_EQ(text->angle, c.made.angle) << c.what;
        }
        if (c.made.colour == -1) {
            EXPECT_EQ(text->CLine, drawing().Tab_Layers(0)->Couleur) << c.what;
        } else if (c.made.colour != -99) {
            EXPECT_EQ(text->CLine, c.made.colour) << c.what;
        }
        if (c.made.layer != -99) {
            EXPECT_EQ(text->Num_Layer, c.made.layer) << c.what;
        }
        if (c.made.font) {
            EXPECT_EQ(text->mFont, QString::fromLatin1(c.made.font)) << c.what;
        }
        EXPECT_EQ(text->Option1, c.made.style) << c.what;
        if (c.place == Place::Block) {
            EXPECT_EQ(text->CFond, 0) << c.what;
            EXPECT_EQ(text->Option2, 0) << c.what;
            EXPECT_EQ(text->Ech_Obj, 1.0) << c.what;
        }
    }
}

TEST_F(DxfTextReaders, ATurnedTextHasItsMiddleOnTheMiddleOfItsTurnedBaseLine)
{
    auto upright = vktest::dxf("1\nHello\n10\n100\n20\n50\n40\n10\n0\nNEXT\n");
    Read_DXF_Text(upright);
    auto turned = vktest::dxf("1\nHello\n10\n100\n20\n50\n40\n10\n50\n90\n0\nNEXT\n");
    Read_DXF_Text(turned);
    ASSERT_EQ(made(), 2);
    const auto a = object<Objet_String>(0), b = object<Objet_String>(1);
    EXPECT_EQ(b->angle, -90);
    // Drawn, the turned text runs up from the insertion point, its capitals to the left of its
    // base line: its ink is the upright one's turned about that point.
    const QRectF level = vktest::inkBox(drawing(), *a), up = vktest::inkBox(drawing(), *b);
    ASSERT_FALSE(level.isEmpty());
    EXPECT_NEAR(up.right() - 100, level.bottom() + 50, 0.2);
    EXPECT_NEAR(up.left() - 100, level.top() + 50, 0.2);
    EXPECT_NEAR(up.bottom() + 50, -(level.left() - 100), 0.2);
    EXPECT_NEAR(up.top() + 50, -(level.right() - 100), 0.2);
}

// A text fitted or aligned between two points of which one lies too far out to measure the span
// stands at its first point, in the range of numbers; before, its box lay beyond it.
TEST_F(DxfTextReaders, ATextSpanningTooFarStandsAtItsFirstPoint)
{
    for (const char* justification : { "3", "5" }) {
        const QByteArray pairs = QByteArray("1\nHello\n10\n5\n20\n5\n40\n3\n72\n") + justification
            + "\n11\n5\n21\n1.7e214\n0\nNEXT\n";
        auto stream = vktest::dxf(pairs.constData());
        Read_DXF_Text(stream);
        const auto text = object<Objet_String>(made() - 1);
        text->Min_Max();
        EXPECT_EQ(text->angle, 0) << justification;
        EXPECT_TRUE(std::abs(text->Min_x - 5) < 100 && std::abs(text->Max_x - 5) < 100
            && std::abs(text->Min_y + 5) < 100 && std::abs(text->Max_y + 5) < 100)
            << justification << ": " << text->Min_x << " " << text->Min_y << " " << text->Max_x << " "
            << text->Max_y;
    }
}

TEST_F(DxfTextReaders, AFileThatEndsInsideATextStillGivesIt)
{
    auto stream = vktest::dxf("1\nHello\n10\n3");
    EXPECT_EQ(Read_DXF_Text(stream), QStringLiteral("3"));
    EXPECT_EQ(made(), 1);
}

// TEXT, ATTRIB and MTEXT take the groups every entity carries as the other readers take them:
// whether the entity is made, its layer and its colour are those a LINE with the same groups
// gets, in the drawing and in a block, and a value that is no number leaves the entity out with
// the import's one problem for it.
TEST_F(DxfTextReaders, TheGroupsEveryEntityCarriesMeanForTextsWhatTheyMeanForALine)
{
    struct Case {
        const char* what;
        const char* common; // the same for the three kinds
        const char* line; // each kind's own groups
        const char* text;
        const char* mtext;
        bool inBlocks = true; // compared in blocks too
    };
    const Case cases[] = {
        { "nothing", "", "", "", "" },
        { "a colour", "62\n5\n", "", "", "" },
        { "by layer", "62\n256\n", "", "", "" },
        { "by block", "62\n0\n", "", "", "" },
        { "a colour turned off", "62\n-3\n", "", "", "" },
        { "a lineweight and a line type", "370\n50\n6\nDASHED\n", "", "", "" },
        { "no such layer", "8\nNOPE\n", "", "", "" },
        // A hidden text of a block is left out, while a block's line does not read group 60.
        { "hidden", "60\n1\n", "", "", "", false },
        { "paper space", "67\n1\n", "", "", "" },
        { "a value that is no number", "", "11\n1e999\n", "50\n1e999\n", "11\n1\n21\n1e999\n" },
    };
    using Reader = QString (*)(DXF_Stream&);
    using Twin = void (*)(DXF_Stream&, int64_t);
    struct Kind {
        const char* name;
        Reader reader;
        Twin twin;
        const char* Case::*own;
        const char* body;
    };
    const Kind kinds[] = {
        { "LINE", Read_DXF_Line, Read_DXF_Block_Line, &Case::line, "10\n0\n20\n0\n11\n5\n21\n5\n" },
        { "TEXT", Read_DXF_Text, Read_DXF_Block_Text, &Case::text, "1\nHello\n10\n0\n20\n0\n" },
        { "MTEXT", Read_DXF_MText, Read_DXF_Block_MText, &Case::mtext, "1\nHello\n10\n0\n20\n0\n" },
    };
    for (const Case& c : cases) {
        struct Seen {
            bool made = false, madeInBlock = false;
            int64_t colour = -99, layer = -99, blockColour = -99, blockLayer = -99;
            qsizetype problems = 0;
        };
        Seen seen[3];
        for (int k = 0; k < 3; ++k) {
            const QByteArray pairs = QByteArray(c.common) + kinds[k].body + (c.*(kinds[k].own)) + "0\nNEXT\n";
            const int64_t before = made();
            auto stream = vktest::dxf(pairs.constData());
            EXPECT_EQ(kinds[k].reader(stream), QStringLiteral("NEXT")) << c.what << " " << kinds[k].name;
            seen[k].made = made() > before;
            if (seen[k].made) {
                seen[k].colour = object(made() - 1)->CLine;
                seen[k].layer = object(made() - 1)->Num_Layer;
            }
            const int64_t inBlock = block().Count();
            auto twin = vktest::dxf(pairs.constData());
            kinds[k].twin(twin, 0);
            seen[k].madeInBlock = block().Count() > inBlock;
            if (seen[k].madeInBlock) {
                seen[k].blockColour = block()(block().LastIndex())->CLine;
                seen[k].blockLayer = block()(block().LastIndex())->Num_Layer;
            }
            seen[k].problems = DXF_Take_Problems().size();
        }
        for (int k = 1; k < 3; ++k) {
            const std::string what = std::string(c.what) + ", " + kinds[k].name;
            EXPECT_EQ(seen[k].made, seen[0].made) << what;
            EXPECT_EQ(seen[k].colour, seen[0].colour) << what;
            EXPECT_EQ(seen[k].layer, seen[0].layer) << what;
            EXPECT_EQ(seen[k].problems, seen[0].problems) << what;
            if (!c.inBlocks)
                continue;
            EXPECT_EQ(seen[k].madeInBlock, seen[0].madeInBlock) << what;
            EXPECT_EQ(seen[k].blockColour, seen[0].blockColour) << what;
            EXPECT_EQ(seen[k].blockLayer, seen[0].blockLayer) << what;
        }
    }
}

// The texts of one style share the text of its name, in the drawing and in blocks, and the style
// named after another is its own, with the escapes of the name turned into characters.
TEST_F(DxfTextReaders, TextsOfOneStyleShareTheirFontName)
{
    const auto drawingText = [&](const char* style) {
        const QByteArray pairs = QByteArray("1\nHello\n7\n") + style + "\n0\nNEXT\n";
        auto stream = vktest::dxf(pairs.constData());
        Read_DXF_Text(stream);
        return object<Objet_String>(made() - 1)->mFont;
    };
    const auto blockText = [&](const char* style) {
        const QByteArray pairs = QByteArray("1\nHello\n7\n") + style + "\n0\nNEXT\n";
        auto stream = vktest::dxf(pairs.constData());
        Read_DXF_Block_Text(stream, 0);
        return blockObject<Objet_String>(block().LastIndex())->mFont;
    };
    const QString first = drawingText("Romans");
    const QString second = drawingText("Romans");
    const QString inBlock = blockText("Romans");
    EXPECT_TRUE(second.isSharedWith(first));
    EXPECT_TRUE(inBlock.isSharedWith(first));
    const QString other = drawingText("\\U+039Bambda");
    EXPECT_EQ(other, QStringLiteral("\u039Bambda"));
    EXPECT_EQ(drawingText("Romans"), QStringLiteral("Romans"));
    EXPECT_EQ(drawingText("romans"), QStringLiteral("romans"));
}

// A text's box follows its size at any size the drawing holds, and so does its ink: a text of a
// drawing in metres is more than 65,536 units high.
TEST_F(DxfTextReaders, ALargeTextsBoxAndInkFollowItsSize)
{
    struct Shape {
        double width, height; // of the box, per unit of size
        QRectF ink; // the ink's box in the box's, its corners at (0, 0) and (1, 1)
    };
    const auto shapeOf = [&](const char* kind, double size) -> Shape {
        const QByteArray height = QByteArray::number(size / 1.39, 'g', 17);
        const QByteArray pairs = QByteArray(kind[0] == 'T' ? "1\nLabel 12\n" : "1\nLabel 12\\PLine two\n")
            + "10\n0\n20\n0\n40\n" + height + "\n0\nNEXT\n";
        auto stream = vktest::dxf(pairs.constData());
        if (kind[0] == 'T')
            Read_DXF_Text(stream);
        else
            Read_DXF_MText(stream);
        const auto t = object<Objet_String>(made() - 1);
        // Drawn as the drawing draws it, scaled to a box of about 500 pixels wide.
        const double w = t->LPointsX(1) - t->LPointsX(0), h = t->LPointsY(1) - t->LPointsY(0);
        const double zoom = 500 / w;
        QImage image(700, static_cast<int>(std::ceil(h * zoom)) + 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            const Module1::Dessin_En_Cours drawn(drawing());
            QPainter painter(&image);
            painter.translate(100, 100);
            painter.scale(zoom, zoom);
            painter.translate(-t->LPointsX(0), -t->LPointsY(0));
            vk::Graphics g(&painter);
            t->Dessine(g, 0, 0, 1.0, false);
        }
        QRectF ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRectF((x - 100) / 500.0, (y - 100) / (h * zoom), 1 / 500.0, 1 / (h * zoom));
        return { w / t->Ep_Trait, h / t->Ep_Trait, ink };
    };
    for (const char* kind : { "TEXT", "MTEXT" }) {
        const Shape base = shapeOf(kind, 100);
        ASSERT_GT(base.ink.width(), 0.5) << kind;
        for (const double size : { 1000.0, 65000.0, 66000.0, 137906.0, 1e6 }) {
            const Shape s = shapeOf(kind, size);
            EXPECT_NEAR(s.width, base.width, base.width * 0.01) << kind << " " << size;
            EXPECT_NEAR(s.height, base.height, base.height * 0.01) << kind << " " << size;
            EXPECT_NEAR(s.ink.left(), base.ink.left(), 0.01) << kind << " " << size;
            EXPECT_NEAR(s.ink.right(), base.ink.right(), 0.01) << kind << " " << size;
            EXPECT_NEAR(s.ink.top(), base.ink.top(), 0.02) << kind << " " << size;
            EXPECT_NEAR(s.ink.bottom(), base.ink.bottom(), 0.02) << kind << " " << size;
        }
    }
}

// A TEXT comes in with the box its first drawing would give it, down to its line's descent and
// gap below the base line: the drawing's bounds are the same whether it has been drawn since or
// not. Plain, turned, underlined, in a style's font, tiny and very large.
TEST_F(DxfTextReaders, APlainTextsBoxIsTheSameBeforeAndAfterItsFirstDrawing)
{
    const char* texts[] = {
        "1\nRoom 12\n10\n5\n20\n7\n40\n2.5\n0\nNEXT\n",
        "1\nTurned text\n10\n5\n20\n7\n40\n2.5\n50\n30\n0\nNEXT\n",
        "1\n%%uUnder lined\n10\n0\n20\n0\n40\n10\n0\nNEXT\n",
        "1\nx\n10\n0\n20\n0\n40\n0.5\n0\nNEXT\n",
        "1\nLarge gjpqy\n10\n0\n20\n0\n40\n70000\n0\nNEXT\n",
    };
    for (const char* pairs : texts) {
        SCOPED_TRACE(pairs);
        auto stream = vktest::dxf(pairs);
        Read_DXF_Text(stream);
        const auto t = object<Objet_String>(made() - 1);
        ASSERT_TRUE(t);
        const std::vector<double> before { t->LPointsX(0), t->LPointsY(0), t->LPointsX(1), t->LPointsY(1),
            t->Min_x, t->Min_y, t->Max_x, t->Max_y };
        EXPECT_GT(t->LPointsY(1) - t->LPointsY(0), t->Ep_Trait) << "as high as its line, descent and gap";
        QImage image(64, 64, QImage::Format_ARGB32);
        {
            const Module1::Dessin_En_Cours drawn(drawing());
            QPainter painter(&image);
            vk::Graphics g(&painter);
            t->Dessine(g, 0, 0, 1.0, false);
        }
        EXPECT_FALSE(t->fl_doCalcul) << "laid out";
        const std::vector<double> after { t->LPointsX(0), t->LPointsY(0), t->LPointsX(1), t->LPointsY(1),
            t->Min_x, t->Min_y, t->Max_x, t->Max_y };
        EXPECT_EQ(after, before);
    }
}

// A TEXT's box is the same whichever text came in before it: of another font, size or style,
// plain or turned.
TEST_F(DxfTextReaders, ATextsBoxIsTheSameWhicheverTextCameBefore)
{
    const char* texts[] = {
        "1\nRoom 12\n7\nDejaVu Sans\n10\n5\n20\n7\n40\n2.5\n0\nNEXT\n",
        "1\nRoom 12\n7\nLiberation Serif\n10\n5\n20\n7\n40\n2.5\n0\nNEXT\n",
        "1\nRoom 12\n7\nLiberation Mono\n10\n5\n20\n7\n40\n2.5\n50\n30\n0\nNEXT\n",
        "1\nRoom 12\n7\nDejaVu Sans\n10\n5\n20\n7\n40\n5\n0\nNEXT\n",
        "1\n%%uRoom 12\n7\nDejaVu Sans\n10\n5\n20\n7\n40\n2.5\n0\nNEXT\n",
    };
    const auto boxAfter = [&](const char* before, const char* text) {
        for (const char* pairs : { before, text }) {
            auto stream = vktest::dxf(pairs);
            Read_DXF_Text(stream);
        }
        const auto t = object<Objet_String>(made() - 1);
        return std::vector<double> { t->LPointsX(0), t->LPointsY(0), t->LPointsX(1), t->LPointsY(1), t->Min_x,
            t->Min_y, t->Max_x, t->Max_y };
    };
    for (const char* text : texts) {
        const std::vector<double> alone = boxAfter(text, text);
        for (const char* before : texts)
            EXPECT_EQ(boxAfter(before, text), alone) << text << " after " << before;
    }
    // The fonts differ in their heights, which the boxes show.
    EXPECT_NE(boxAfter(texts[0], texts[0])[3] - 7, boxAfter(texts[1], texts[1])[3] - 7);
}
