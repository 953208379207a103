// Object records of the property-list import: the attributes that style every object, the
// arrow heads and dash patterns, the records that make nothing or fail, and the shape readers
// with their angles, outlines and control points.

#include "xmlimport/PropertyListFixture.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "xmlimport/PCXML_Import.h"
#include "xmlimport/PCXML_Values.h"

#include <cmath>

namespace {

using namespace plist;
using vktest::Pi;

// A document of one layer whose list holds these objects, in this order.
Document layerOf(Document doc, const QStringList& objectIDs)
{
    // The layer finds its objects through the list ID alone, so the key "100" has to match the
    // listID of the layer record. The document comes by value, so the caller's copy gains neither
    // the list nor the layer and can still lend its records to another document.
    doc.list("100", objectIDs);
    doc.layer("1", { { "layerIndex", Int(0) }, { "listID", Str("100") } });
    return doc;
}

// The three objects are read in list order, and the order matters: the second attributes record
// has no penSize and must take the 3 of the first.
TEST_F(PropertyListTest, AttributesStyleEachObjectAndCarryOverWhenMissing)
{
    Document doc;
    doc.colors["orange"] = Dict({ { "r", Num(1) }, { "g", Num(0.5) }, { "b", Num(0) } });
    doc.colors["blue"] = Dict({ { "r", Num(0) }, { "g", Num(0) }, { "b", Num(1) } });
    // The fill colour is written "BLUE" while the table's key is "blue", so the colour expected
    // below is found only if the lookup ignores case.
    doc.attributes["a"]
        = Dict({ { "penSize", Num(3) }, { "penAlpha", Num(0.5) }, { "penColorID", Str("orange") },
            { "fillAlpha", Num(0.25) }, { "fillColorID", Str("BLUE") }, { "fillPatternID", Str("17") } });
    // Besides penSize this record leaves out both alphas. Its pattern "0" gives an object without
    // fill, where "17" in the record above gives a filled one.
    doc.attributes["b"]
        = Dict({ { "penColorID", Str("1") }, { "fillColorID", Str("1") }, { "fillPatternID", Str("0") } });
    // A width of zero is written out here, not missing, so it must not fall back on the carried 3;
    // it becomes the hairline of 0.01 checked at the end.
    doc.attributes["c"]
        = Dict({ { "penSize", Num(0) }, { "penColorID", Str("1") }, { "fillColorID", Str("1") } });
    doc.object("1", 4, Dict({}), Rect(0, 0, 10, 10), "a");
    doc.object("2", 9, Dict({}), Rect(0, 0, 10, 10), "b");
    doc.object("3", 6, Dict({ { "cornerRadius", Num(4) } }), Rect(0, 0, 10, 10), "c");
    const vk::Ref<WDessin> w = open(layerOf(doc, { "1", "2", "3" }));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 3);
    const Objet_Dessin& rect = *w->Liste_Objet(1);
    EXPECT_EQ(rect.Ep_Trait, 3);
    EXPECT_EQ(rect.TrLine, 50);
    // Objects hold an index into the colour table, so the expected colour goes through the same
    // conversion. The green of 0.5 scales to 127.5 and is cut to 127, not rounded to 128.
    EXPECT_EQ(rect.CLine, Module1::Return_Color_Index(vk::Color(255, 127, 0)));
    EXPECT_EQ(rect.TrFond, 25);
    EXPECT_EQ(rect.CFond, Module1::Return_Color_Index(vk::Color(0, 0, 255)));
    EXPECT_TRUE(rect.isRempli);
    const Objet_Dessin& oval = *w->Liste_Objet(2);
    EXPECT_EQ(oval.Ep_Trait, 3); // the width of the record before
    // A missing alpha does not carry over as the width does: the record before gave 50, yet this
    // line is fully opaque at 100.
    EXPECT_EQ(oval.TrLine, 100);
    EXPECT_FALSE(oval.isRempli);
    const auto* rounded = dynamic_cast<const Objet_RRect*>(w->Liste_Objet(3).get());
    ASSERT_NE(rounded, nullptr);
    EXPECT_EQ(rounded->Ep_Trait, 0.01);
    EXPECT_EQ(rounded->Diam1, 4);
    EXPECT_EQ(rounded->Diam2, 4);
}

TEST_F(PropertyListTest, FlagsGiveArrowHeadsAtTheirEndsAndDashesTheirLengths)
{
    Document doc;
    doc.ends["open"] = Dict({ { "endType", Int(1) }, { "extraInfo", Int(1) }, { "location", Pt(4, 4) } });
    doc.ends["stroke"] = Dict({ { "endType", Int(3) }, { "location", Pt(4, 4) } });
    doc.ends["oval"] = Dict({ { "endType", Int(2) }, { "location", Pt(4, 1.5) } });
    doc.ends["upright"] = Dict({ { "endType", Int(1) }, { "location", Pt(0, 3) } });
    doc.dashes["d"] = Dict({ { "dashSegments", Arr({ Num(5), Num(2) }) } });
    // The flags work as bits: 1 puts a head at the start, 2 at the end, 3 at both, and 4 at
    // neither although both arrow IDs are present.
    const int64_t flags[] = { 1, 2, 3, 4 };
    QStringList ids;
    for (int64_t f : flags) {
        const QString id = QString::number(f);
        doc.attributes[id] = Dict({ { "penColorID", Str("1") }, { "fillColorID", Str("1") },
            { "arrow1ID", Str("open") }, { "arrow2ID", Str(f == 3 ? "stroke" : "oval") }, { "flags", Int(f) },
            { "dashID", Str("d") } });
        doc.object(id, 2, Dict({ { "segment", Segment(0, 0, 10, 0) } }), Rect(0, 0, 0, 0), id);
        ids << id;
    }
    doc.attributes["up"] = Dict({ { "penColorID", Str("1") }, { "fillColorID", Str("1") },
        { "arrow1ID", Str("upright") }, { "flags", Int(1) } });
    doc.object("5", 2, Dict({ { "segment", Segment(0, 0, 10, 0) } }), Rect(0, 0, 0, 0), "up");
    const vk::Ref<WDessin> w = open(layerOf(doc, ids << "5"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 5);
    const auto line = [&](int64_t i) { return dynamic_cast<const Objet_Line*>(w->Liste_Objet(i).get()); };
    // A missing head counts as type 0, so one comparison covers both the presence of a head and
    // its kind.
    const auto type = [](const vk::Ref<TArrow>& head) { return head ? head->Type : int64_t { 0 }; };
    // The types are not the file's endType numbers: endType 1 becomes 2, endType 2 becomes 1 and 3
    // stays 3. With flags 3 the line therefore has 2 at its start and 3 at its end.
    struct Ends {
        int64_t start, end;
    } expected[] = { { 2, 0 }, { 0, 1 }, { 2, 3 }, { 0, 0 } };
    // The drawing's list counts from 1 and the expected array from 0. The loop stops before the
    // fifth line, whose attributes name no dash.
    for (int64_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(line(i), nullptr);
        EXPECT_EQ(type(line(i)->FlecheD), expected[i - 1].start);
        EXPECT_EQ(type(line(i)->FlecheF), expected[i - 1].end);
        // The dashes do not depend on the flags: the four lines share one dashID and get its
        // lengths whichever heads they have.
        ASSERT_TRUE(line(i)->isPointille);
        EXPECT_EQ(v(line(i)->SPointille->valeurs), (std::vector<double> { 5, 2 }));
    }
    const TArrow& head = *line(1)->FlecheD;
    EXPECT_EQ(head.Longueur1, 4);
    EXPECT_EQ(head.Longueur2, 4);
    // The location (4, 4) lies at equal distances along both axes, hence 45 degrees; the stroke
    // head on the third line has the same location and gives -45.
    EXPECT_DOUBLE_EQ(head.Angle, 45);
    EXPECT_TRUE(head.fl_rempli);
    EXPECT_DOUBLE_EQ(line(3)->FlecheF->Angle, -45);
    // The oval head takes its length from the y of its location (4, 1.5) and has no angle.
    EXPECT_EQ(line(2)->FlecheF->Longueur1, 1.5);
    EXPECT_EQ(line(2)->FlecheF->Angle, 0);
    EXPECT_FALSE(line(2)->FlecheF->fl_rempli);
    // A location on the end's axis points the head straight: no division by zero.
    EXPECT_EQ(line(5)->FlecheD->Angle, 90);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();

    // A later file without dashes or arrow ends still finds those of the file before.
    Document later;
    // The copied record still names the dash "d" and the end "oval", which this document does not
    // define. They can only come from the tables kept by the import, which the fixture resets
    // between tests, so both files must be opened within one test.
    later.attributes["2"] = doc.attributes["2"];
    later.object("1", 2, Dict({ { "segment", Segment(0, 0, 10, 0) } }), Rect(0, 0, 0, 0), "2");
    later.dashes.clear();
    later.ends.clear();
    QString xml = layerOf(later, { "1" }).xml();
    // An empty table is still written as an empty dict, so its key is cut from the text to make it
    // truly absent. The match is exact: if the fixture wrote the tables with other spacing,
    // nothing would be removed and the test would check less than it seems to.
    xml.replace(QStringLiteral("<key>dashes</key><dict></dict>"), QString());
    xml.replace(QStringLiteral("<key>ends</key><dict></dict>"), QString());
    const vk::Ref<WDessin> second = open(xml.toUtf8());
    ASSERT_TRUE(second);
    ASSERT_EQ(second->Dim_Liste, 1);
    const auto* again = dynamic_cast<const Objet_Line*>(second->Liste_Objet(1).get());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isPointille);
    ASSERT_TRUE(again->FlecheF);
    EXPECT_EQ(again->FlecheF->Type, 1);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(PropertyListTest, RecordsThatMakeNothingOrFailLeaveTheOthers)
{
    Document doc;
    doc.object("beep", 1);
    doc.object("beep7", 7);
    doc.object("unknown", 99);
    // Written straight into the table because the object helper always adds bounds.
    doc.objects["nobounds"] = Dict({ { "objectType", Int(4) }, { "attributesID", Str("1") } });
    doc.object("nocolour", 4, Dict({}), Rect(0, 0, 1, 1), "missing");
    doc.object("good", 4, Dict({}), Rect(0, 0, 5, 5));
    doc.object("onepoint", 11, Dict({ { "pts", Arr({ Pt(1, 1) }) } }));
    const vk::Ref<WDessin> w = open(
        layerOf(doc, { "beep", "beep7", "unknown", "nobounds", "nocolour", "absent", "good", "onepoint" }));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 1);
    // A right edge of 5 identifies the survivor as "good"; the box with the missing attributes
    // would have ended at 1. It stands after failing records, so a failure ends its own record and
    // not the list.
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(1), 5);
    EXPECT_EQ(ui->beepCount(), 2);
    // Three tags for seven records that leave no object: some are passed over without an error.
    EXPECT_EQ(reported, QStringList(3, QStringLiteral("PCXML_class:LoadPCObject")));
}

TEST_F(PropertyListTest, ShapesTakeTheirAnglesOutlinesAndControlPoints)
{
    Document doc;
    doc.object("arc", 8,
        Dict({ { "startAngle", Num(0) }, { "arcAngle", Num(Pi / 2) }, { "unRtRect", Rect(0, 0, 100, 50) } }));
    doc.object("arc2", 8,
        Dict({ { "startAngle", Num(Pi) }, { "arcAngle", Num(-1) }, { "unRtRect", Rect(0, 0, 100, 50) } }));
    doc.object("poly", 11, Dict({ { "closed", True() }, { "pts", Arr({ Pt(0, 0), Pt(10, 5) }) } }));
    doc.object(
        "open", 11, Dict({ { "closed", False() }, { "pts", Arr({ Pt(0, 0), Pt(10, 5), Pt(20, 0) }) } }));
    doc.object("smooth", 12, Dict({ { "pts", Arr({ Pt(0, 0), Pt(10, 10), Pt(20, 0) }) } }));
    doc.object("bezier", 20,
        Dict({ { "pts", Arr({ Pt(0, 0), Pt(1, 1), Pt(2, 5), Pt(8, 5), Pt(9, 1), Pt(10, 0) }) } }));
    doc.object("turned", 5, Dict({ { "angle", Num(Pi / 2) }, { "unRtRect", Rect(0, 0, 20, 10) } }),
        Rect(0, 0, 0, 0), "filled");
    doc.object("oval", 10, Dict({ { "angle", Num(7 * Pi / 2) }, { "unRtRect", Rect(0, 0, 20, 10) } }));
    // Records refer to one another by ID and are put together only when the XML is written, so
    // this one may follow the object that uses it.
    doc.attributes["filled"]
        = Dict({ { "penColorID", Str("1") }, { "fillColorID", Str("1") }, { "fillPatternID", Str("3") } });
    const vk::Ref<WDessin> w
        = open(layerOf(doc, { "arc", "arc2", "poly", "open", "smooth", "bezier", "turned", "oval" }));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 8);

    const Objet_Dessin& arc = *w->Liste_Objet(1);
    ASSERT_NE(dynamic_cast<const Objet_Arc*>(&arc), nullptr);
    // Point 0 holds the centre of the 100 by 50 box. The x of point 1 and the y of point 2 hold
    // its half width and half height, and the two remaining slots hold the start and the sweep in
    // degrees.
    EXPECT_EQ(arc.LPointsX(0), 50);
    EXPECT_EQ(arc.LPointsY(0), 25);
    EXPECT_EQ(arc.LPointsX(1), 50);
    EXPECT_EQ(arc.LPointsY(2), 25);
    EXPECT_DOUBLE_EQ(arc.LPointsY(1), 270);
    EXPECT_DOUBLE_EQ(arc.LPointsX(2), 90);
    // A start of Pi gives 90 where 0 gave 270, as the model measures from another direction. The
    // sweep is only converted and keeps its sign: -1 radian is about -57.3 degrees.
    EXPECT_DOUBLE_EQ(w->Liste_Objet(2)->LPointsY(1), 90);
    EXPECT_DOUBLE_EQ(w->Liste_Objet(2)->LPointsX(2), -57.29577951308232);

    const Objet_Dessin& poly = *w->Liste_Objet(3);
    // Closing repeats the first point at the end, so two points become three. The open outline
    // below keeps its three, with last index 2.
    EXPECT_EQ(v(poly.LPointsX), (std::vector<double> { 0, 10, 0 }));
    EXPECT_EQ(v(poly.LPointsY), (std::vector<double> { 0, 5, 0 }));
    EXPECT_EQ(w->Liste_Objet(4)->LPointsX.LastIndex(), 2);

    const auto* smooth = dynamic_cast<const Objet_Bezier*>(w->Liste_Objet(5).get());
    ASSERT_NE(smooth, nullptr);
    // The three points are each doubled to fill the six slots of a curve, whose outline then has
    // 31 points, indices 0 to 30.
    EXPECT_EQ(v(smooth->mPtsX), (std::vector<double> { 0, 0, 10, 10, 20, 20 }));
    EXPECT_EQ(v(smooth->mPtsY), (std::vector<double> { 0, 0, 10, 10, 0, 0 }));
    EXPECT_EQ(smooth->LPointsX.LastIndex(), 30);
    EXPECT_EQ(smooth->Num_Layer, 0);
    // No attributes record in this document gives a penSize, so the width is the 0.75 set by the
    // fixture.
    EXPECT_EQ(smooth->Ep_Trait, 0.75);

    const auto* bezier = dynamic_cast<const Objet_Bezier*>(w->Liste_Objet(6).get());
    ASSERT_NE(bezier, nullptr);
    // The anchors are the second and fifth points: the outline runs from (1, 1) to (9, 1).
    EXPECT_EQ(bezier->LPointsX(0), 1);
    EXPECT_EQ(bezier->LPointsY(0), 1);
    EXPECT_EQ(bezier->LPointsX(30), 9);
    EXPECT_EQ(bezier->LPointsY(30), 1);

    const auto* turned = dynamic_cast<const Objet_Rect*>(w->Liste_Objet(7).get());
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->angle, 90);
    // Pattern "3" leaves the box unfilled, as "0" does, though a fill colour is given.
    EXPECT_FALSE(turned->isRempli);
    // A quarter turn about the centre (10, 5): the 20 by 10 box stands 10 by 20.
    EXPECT_DOUBLE_EQ(turned->Min_x, 5);
    EXPECT_DOUBLE_EQ(turned->Max_x, 15);
    EXPECT_DOUBLE_EQ(turned->Min_y, -5);
    EXPECT_DOUBLE_EQ(turned->Max_y, 15);
    const auto* oval = dynamic_cast<const Objet_Oval*>(w->Liste_Objet(8).get());
    ASSERT_NE(oval, nullptr);
    // The angle is brought within one turn: 7 Pi / 2 is 630 degrees, less 360 gives 270.
    EXPECT_DOUBLE_EQ(oval->angle, 270);
}

} // namespace
