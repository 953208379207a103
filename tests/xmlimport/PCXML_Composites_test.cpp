// Texts, dimensions, pictures, symbols, groups and fill patterns of the property-list import.

#include "xmlimport/PropertyListFixture.h"

#include "model/pictures/Objet_Picture.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "model/texts/Objet_String.h"
#include "xmlimport/PCXML_Import.h"

#include <QBuffer>
#include <QImage>

namespace {

using namespace plist;
using vktest::Pi;

// The document is taken by value, so one set of records can serve several imports: the pattern
// test calls this twice on its document, once for each rectangle, and neither call changes what
// the other starts from. Records that the list does not name are in the file but on no layer,
// which is how the tests keep a symbol's or a pattern's own objects apart. The IDs 100 and 1 are
// taken here.
Document layerOf(Document doc, const QStringList& objectIDs)
{
    doc.list("100", objectIDs);
    doc.layer("1", { { "layerIndex", Int(0) }, { "listID", Str("100") } });
    return doc;
}

// RTF sizes count half-points, so fs24 is the 12 expected in Ep_Trait. The style changes after the
// first word, so a reader that took the last style would give Courier and 9. Of the two spaces
// after fs18 the first ends the control word and the second is text, hence "Site plan".
const QByteArray Rtf
    = "{\\rtf1\\ansi{\\fonttbl\\f0 Arial;\\f1 Courier;}\\f0\\fs24\\b Site\\b0\\f1\\fs18  plan}";

TEST_F(PropertyListTest, ATextTakesItsFirstCharactersStyleTheBoundsAndTheWholeRtf)
{
    Document doc;
    // The line breaks and the null byte around the RTF must be gone from mRTFData; QByteArray is
    // given the length 2 because it would otherwise end at the null byte. The rotation is -π/2
    // radians and the angle expected -90 degrees. The record's own rectangle is empty, so the
    // corners checked can come from bounds alone.
    doc.object("t", 43,
        Dict({ { "advancedText",
            Dict({ { "bounds", Rect(10, 20, 110, 40) },
                { "RTFData", Data("\r\n" + Rtf + QByteArray("\n\0", 2)) },
                { "rotation", Num(-1.5707963267948966) } }) } }),
        Rect(0, 0, 0, 0), "filled");
    doc.attributes["filled"]
        = Dict({ { "penColorID", Str("1") }, { "fillColorID", Str("1") }, { "fillPatternID", Str("2") } });
    // Data that is no RTF gives no object either, and no report.
    doc.object("none", 43,
        Dict({ { "advancedText", Dict({ { "bounds", Rect(0, 0, 1, 1) }, { "RTFData", Data("plain") } }) } }));
    // A text without a character is no object of a drawing.
    doc.object("empty", 43,
        Dict({ { "advancedText",
            Dict({ { "bounds", Rect(0, 0, 10, 10) }, { "RTFData", Data("{\\rtf1\\ansi\\f0\\fs24 }") } }) } }));
    const vk::Ref<WDessin> w = open(layerOf(doc, { "t", "none", "empty" }));
    ASSERT_TRUE(w);
    // Index 0 of the list holds the selection frame, so imported objects start at 1 and Dim_Liste
    // is the last index.
    ASSERT_EQ(w->Dim_Liste, 1);
    const auto* text = dynamic_cast<const Objet_String*>(w->Liste_Objet(1).get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->mRTFData, QString::fromLatin1(Rtf));
    EXPECT_EQ(text->Texte, "Site plan");
    EXPECT_EQ(text->mFont, "Arial");
    EXPECT_EQ(text->Ep_Trait, 12);
    EXPECT_EQ(text->Option1, 2);
    EXPECT_EQ(text->Option2, 1);
    EXPECT_TRUE(text->isRempli);
    EXPECT_DOUBLE_EQ(text->angle, -90);
    EXPECT_EQ(text->LPointsX(0), 10);
    EXPECT_EQ(text->LPointsY(0), 20);
    EXPECT_EQ(text->LPointsX(1), 110);
    EXPECT_EQ(text->LPointsY(1), 40);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(PropertyListTest, ADimensionIsItsLineAndItsTextWithTheHeadsOnTheLine)
{
    Document doc;
    doc.ends["e"] = Dict({ { "endType", Int(1) }, { "location", Pt(4, 4) } });
    // Both heads name the same end record. Its endType 1 is expected as an arrow of Type 2, so the
    // format's numbers are converted and not copied.
    doc.attributes["arrows"] = Dict({ { "penColorID", Str("1") }, { "fillColorID", Str("1") },
        { "arrow1ID", Str("e") }, { "arrow2ID", Str("e") }, { "flags", Int(3) } });
    // The line runs at y 10 from x1 to x2, so 60 to 10 points left. The flags decide whether the
    // text follows: 256 gives 180 degrees, 512 leaves 0. The carets are no part of the text:
    // "^12.5^" gives "12.5", and "^^" gives nothing.
    const auto dimension = [](double x1, double x2, int64_t flags, const char* told = "^12.5^") {
        return Dict({ { "line", Segment(x1, 10, x2, 10) }, { "dimText", Str(told) },
            { "textRect", Rect(10, 0, 30, 50) }, { "textFontName", Str("DejaVu Sans") },
            { "textSize", Num(9) }, { "textJust", Int(2) }, { "dimFlags", Int(flags) } });
    };
    doc.object("back", 3, dimension(60, 10, 256), Rect(0, 0, 0, 0), "arrows");
    doc.object("kept", 3, dimension(60, 10, 512));
    doc.object("arc", 21,
        Dict({ { "arcAngle", Num(1) }, { "startAngle", Num(Pi / 2) }, { "unRtRect", Rect(0, 0, 40, 40) } }));
    doc.object("untold", 3, dimension(60, 10, 256, "^^"));
    const vk::Ref<WDessin> w = open(layerOf(doc, { "back", "kept", "arc", "untold" }));
    ASSERT_TRUE(w);
    // Line and text, line and text, the arc alone (its text has no data), and a line whose text
    // has no character.
    ASSERT_EQ(w->Dim_Liste, 6);
    // Positions follow the layer's list: "back" at 1 and 2, "kept" at 3 and 4, the arc at 5,
    // "untold" at 6. One object more or less from a record shifts the indexes after it.
    EXPECT_NE(dynamic_cast<const Objet_Line*>(w->Liste_Objet(6).get()), nullptr);
    const auto* line = dynamic_cast<const Objet_Line*>(w->Liste_Objet(1).get());
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->FlecheD && line->FlecheF);
    EXPECT_EQ(line->FlecheD->Type, 2);
    const auto* text = dynamic_cast<const Objet_String*>(w->Liste_Objet(2).get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Texte, "12.5");
    EXPECT_DOUBLE_EQ(text->angle, 180);
    EXPECT_EQ(text->Option2, 1);
    EXPECT_EQ(text->Option1, 0);
    EXPECT_EQ(text->Ep_Trait, 9);
    // The text keeps the middle of textRect, (10 + 30) / 2 = 20, and its bottom at 50; its width
    // is left unchecked.
    EXPECT_DOUBLE_EQ((text->LPointsX(0) + text->LPointsX(1)) / 2, 20);
    EXPECT_EQ(text->LPointsY(1), 50);
    EXPECT_EQ(dynamic_cast<const Objet_String*>(w->Liste_Objet(4).get())->angle, 0);
    EXPECT_DOUBLE_EQ(w->Liste_Objet(5)->LPointsY(1), 360); // 90 + 270, within one turn
    // One report for four records, and the objects are all there: a failure inside a record does
    // not stop the import.
    EXPECT_EQ(reported, QStringList { "PCXML_class:LoadPCObject" });
}

TEST_F(PropertyListTest, APictureFillsItsDestinationBoxTurned)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Document doc;
    // dstRect stands twice in this record, and the corners expected are those of the second, (10,
    // 20) to (50, 40). The angle is π/4 radians, so 45 degrees.
    doc.object("p", 14,
        Dict({ { "dstRect", Rect(0, 0, 9, 9) }, { "rotationAngle", Num(0.7853981633974483) },
            { "image", Data(png) }, { "cropRect", Rect(1, 1, 2, 2) }, { "dstRect", Rect(10, 20, 50, 40) } }));
    doc.object(
        "nopicture", 14, Dict({ { "dstRect", Rect(0, 0, 9, 9) }, { "image", Data("not a picture") } }));
    // A picture without a box adds no object, like the unreadable one above; a single report is
    // expected for the two, and the good picture stays.
    doc.object("nobox", 14, Dict({ { "image", Data(png) } }));
    const vk::Ref<WDessin> w = open(layerOf(doc, { "p", "nopicture", "nobox" }));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 1);
    const auto* picture = dynamic_cast<const Objet_Picture*>(w->Liste_Objet(1).get());
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->MPict);
    EXPECT_EQ(picture->LPointsX(0), 10);
    EXPECT_EQ(picture->LPointsY(0), 20);
    EXPECT_EQ(picture->LPointsX(1), 50);
    EXPECT_EQ(picture->LPointsY(1), 40);
    EXPECT_DOUBLE_EQ(picture->angle, 45);
    EXPECT_TRUE(picture->Texte.isEmpty());
    EXPECT_EQ(reported, QStringList { "PCXML_class:LoadPCObject" });
}

TEST_F(PropertyListTest, ASymbolIsAGroupedCopyPutInPlace)
{
    Document doc;
    // This segment spans the symbol's whole box, (0, 0) to (10, 20), with the rectangle inside it.
    // The centre, (5, 10), is the point the instances are placed by.
    doc.object("a", 2, Dict({ { "s", Segment(0, 0, 10, 20) } }));
    doc.object("b", 4, Dict({}), Rect(2, 2, 8, 8));
    doc.list("sym", { "a", "b" });
    doc.symbolDatas["S"] = Dict({ { "groupData", Dict({ { "listID", Str("sym") } }) } });
    const auto instance = [](double x, double y, double h) {
        return Dict({ { "angle", Num(0) }, { "hScale", Num(h) }, { "vScale", Num(1) },
            { "location", Pt(x, y) }, { "symbolDataID", Str("S") } });
    };
    doc.object("i1", 15, instance(100, 50, 2));
    doc.object("i2", 15, instance(0, 0, 1));
    // The key's name is arbitrary on purpose: the group must find its list by the value, whatever
    // the key is called.
    doc.object("g", 16, Dict({ { "whatever", Str("sym") } }));
    // An instance that names no symbol adds nothing and is not reported.
    doc.object("nothing", 15, Dict({ { "location", Pt(1, 1) } }));
    const int64_t groups = 0;
    const vk::Ref<WDessin> w = open(layerOf(doc, { "i1", "i2", "g", "nothing" }));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 6);
    EXPECT_EQ(w->Nb_groupe, groups + 3);
    EXPECT_EQ(w->NbSelected, 0);
    const Objet_Dessin& line = *w->Liste_Objet(1);
    // Centred on (100, 50) at its own size, the box spans 95 to 105 and 40 to 60. The horizontal
    // scale of 2 then widens it from its left edge, to 95 to 115; it is not centred again.
    EXPECT_DOUBLE_EQ(line.Min_x, 95);
    EXPECT_DOUBLE_EQ(line.Max_x, 115);
    EXPECT_DOUBLE_EQ(line.Min_y, 40);
    EXPECT_DOUBLE_EQ(line.Max_y, 60);
    EXPECT_EQ(v(line.Num_Group), (std::vector<int64_t> { 1 }));
    EXPECT_EQ(v(w->Liste_Objet(2)->Num_Group), (std::vector<int64_t> { 1 }));
    // The second instance: its box centred on the origin, a group of its own.
    EXPECT_DOUBLE_EQ(w->Liste_Objet(3)->Min_x, -5);
    EXPECT_DOUBLE_EQ(w->Liste_Objet(3)->Min_y, -10);
    EXPECT_EQ(v(w->Liste_Objet(4)->Num_Group), (std::vector<int64_t> { 2 }));
    // The group record: its objects where their records put them.
    EXPECT_DOUBLE_EQ(w->Liste_Objet(5)->Min_x, 0);
    EXPECT_EQ(v(w->Liste_Objet(6)->Num_Group), (std::vector<int64_t> { 3 }));
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        EXPECT_FALSE(w->Liste_Objet(i)->isSelected);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(PropertyListTest, APatternOfLinesIsAHatchAndAnyOtherATexture)
{
    Document doc;
    doc.object("l1", 2, Dict({ { "s", Segment(0, 0, 10, 0) } }));
    doc.object("l2", 2, Dict({ { "s", Segment(0, 0, 0, 8) } }));
    doc.object("l3", 2, Dict({ { "s", Segment(0, 0, 5, 5) } }));
    doc.object("line", 2, Dict({ { "s", Segment(10, 20, 60, 45) } }));
    doc.object("text", 43,
        Dict({ { "advancedText", Dict({ { "bounds", Rect(10, 20, 30, 30) }, { "RTFData", Data(Rtf) } }) } }));
    doc.object("frame", 4, Dict({}), Rect(10, 20, 60, 45));
    // What the list holds decides the kind of pattern: segments alone give a hatch, while the text
    // and the rectangle in the other list make it a texture.
    doc.list("lines", { "l1", "l2", "l3" });
    doc.list("mixed", { "text", "line", "frame" });
    doc.objects["hatchPattern"]
        = Dict({ { "bounds", Rect(0, 0, 10, 10) }, { "variant", Arr({ Str("lines") }) } });
    doc.objects["texturePattern"]
        = Dict({ { "bounds", Rect(10, 20, 60, 45) }, { "variant", Arr({ Str("mixed") }) } });
    // A fill is reached in steps: the rectangle's attributes name a hatch, the hatch a pattern
    // object, and that object's variant the list of what to draw.
    doc.hatches["h"] = Dict({ { "objectID", Str("hatchPattern") } });
    doc.hatches["t"] = Dict({ { "objectID", Str("texturePattern") } });
    for (const char* id : { "h", "t" })
        doc.attributes[id]
            = Dict({ { "penColorID", Str("1") }, { "fillColorID", Str("1") }, { "hatchID", Str(id) } });
    doc.object("hatched", 4, Dict({}), Rect(0, 0, 100, 100), "h");
    doc.object("textured", 4, Dict({}), Rect(0, 200, 100, 300), "t");
    const vk::Ref<WDessin> w = open(layerOf(doc, { "hatched" }));
    ASSERT_TRUE(w);
    // The rectangle and the hatch area it got; none of the pattern's lines.
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->Liste_Objet(1)->Return_type(), 2);
    EXPECT_EQ(w->Liste_Objet(2)->Return_type(), 10);
    ASSERT_TRUE(PCXML_class::PC_Hachure);
    // The first segment gives Angle1 and Space1 (0 and its length, 10), the second Angle2 and
    // Space3 (a quarter turn in radians and its length, 8). The third leaves no trace in the
    // values checked.
    EXPECT_EQ(PCXML_class::PC_Hachure->Angle1, 0);
    EXPECT_EQ(PCXML_class::PC_Hachure->Space1, 10);
    EXPECT_NEAR(PCXML_class::PC_Hachure->Angle2, Pi / 2, 1e-12);
    EXPECT_EQ(PCXML_class::PC_Hachure->Space3, 8);
    EXPECT_EQ(PCXML_class::PC_Hachure->Space2, 0);
    EXPECT_EQ(PCXML_class::PC_Hachure->Space4, 0);

    const vk::Ref<WDessin> t = open(layerOf(doc, { "textured" }));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->Dim_Liste, 2);
    EXPECT_EQ(t->Liste_Objet(2)->Return_type(), 10);
    ASSERT_TRUE(PCXML_class::PC_Texture);
    const TTexture& texture = *PCXML_class::PC_Texture;
    // The steps are the size of the bounds, 60 - 10 = 50 and 45 - 20 = 25. The line is stored
    // relative to their corner, so (10, 20) becomes (0, 0) and (60, 45) becomes (50, 25).
    EXPECT_EQ(texture.PasdeduplicationX, 50);
    EXPECT_EQ(texture.PasdeduplicationY, 25);
    ASSERT_EQ(texture.TabLines.LastIndex(), 0);
    EXPECT_EQ(texture.TabLines(0).Pt1X, 0);
    EXPECT_EQ(texture.TabLines(0).Pt1Y, 0);
    EXPECT_EQ(texture.TabLines(0).Pt2X, 50);
    EXPECT_EQ(texture.TabLines(0).Pt2Y, 25);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

} // namespace
