// The property-list import's entry, its value readers and the drawing assembly: files that are
// no drawing, the layers in the document's order with their objects, and a failure that leaves
// nothing behind.

#include "xmlimport/PropertyListFixture.h"

#include "drawing/window/WDessin_Lifecycle.h"
#include "model/boxes/Objet_Rect.h"
#include "model/undo/Undo_Data.h"
#include "xmlimport/PCXML_Import.h"
#include "xmlimport/PCXML_Values.h"

#include <QCursor>

namespace {

using namespace plist;
using namespace PCXML_class;

// The result has to be held while nodes from it are in use, since top gives a plain pointer into
// it. A temporary is enough inside one expression, as in the reader calls below.
PCNodeRef parse(const QString& xml)
{
    return Parse_Document(xml.toUtf8());
}

// The element of a snippet: its top element.
const PCNode* top(const PCNodeRef& document)
{
    return document->FirstChild();
}

TEST(PropertyListValues, LookupsConversionsAndTheBoxesOfRecords)
{
    const PCNodeRef doc = parse(QStringLiteral("<dict><key>x</key><string>first</string><key>X</key>"
                                               "<string>second</string><key>flag</key><true/>"
                                               "<key>inner</key><array/></dict>"));
    // Keys match whatever their case, as FLAG shows. With x and X both present, x gives the first.
    // The last argument chooses what is wanted: 1 reads a value as text, 2 gives its node, and 3
    // finds nothing here.
    EXPECT_EQ(PCValueForKey(top(doc), "x", 1).Texte(), "first");
    EXPECT_EQ(PCValueForKey(top(doc), "FLAG", 1).Texte(), "<true/>");
    EXPECT_TRUE(PCValueForKey(top(doc), "flag", 1).Booleen());
    EXPECT_EQ(PCValueForKey(top(doc), "inner", 2).Noeud()->name, "array");
    EXPECT_EQ(PCValueForKey(top(doc), "none", 1).genre, PCValeur::Genre::Absent);
    EXPECT_EQ(PCValueForKey(top(doc), "x", 3).genre, PCValeur::Genre::Absent);

    // Rectangles become a corner and a signed size, which is not put in order: from 10 to 5 the
    // width is 5 - 10 = -5. A segment is read the same way, so its direction survives.
    const PCRect box = ReadPCRect(top(parse(Rect(10, 20, 5, 40))));
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.width, -5);
    EXPECT_EQ(box.height, 20);
    const PCRect segment = ReadPCSegment(top(parse(Segment(1, 2, 5, 0))));
    EXPECT_EQ(segment.right(), 5);
    EXPECT_EQ(segment.height, -2);
    // Reading is lenient with content: a number stops at the first character that does not fit,
    // and a missing coordinate is 0.
    const QPointF point = ReadPCPoint(top(parse("<dict><key>x</key><string>12abc</string></dict>")));
    EXPECT_EQ(point, QPointF(12, 0));
    EXPECT_EQ(ReadPCPoints(top(parse("<array/>"))).LastIndex(), -1);
    // It is strict with structure: a segment without its second end, or a number where a point
    // belongs, raises an exception that the caller has to expect.
    EXPECT_THROW(ReadPCSegment(top(parse(Dict({ { "a", Pt(1, 2) } })))), vk::NilObjectException);
    EXPECT_THROW(ReadPCPoints(top(parse(Arr({ Num(3) })))), vk::NilObjectException);

    // The format writes "." whatever the user's locale.
    QLocale::setDefault(QLocale(QLocale::German));
    const vk::Array<double> numbers
        = ReadPCNumbers(top(parse(Arr({ Num(0.5), Num(2.25), "<string>1e2</string>" }))));
    // The locale is put back before the next assertion, because a failed ASSERT leaves the test at
    // once and would hand the German default to the tests after it.
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(numbers.LastIndex(), 2);
    EXPECT_EQ(numbers(0), 0.5);
    EXPECT_EQ(numbers(1), 2.25);
    EXPECT_EQ(numbers(2), 100);

    // Components from 0 to 1 are scaled to 255 and cut, not rounded: 0.5 gives 127.5, so 127. The
    // missing blue counts as 0.
    const vk::Color colour = ReadPCColor(top(parse(Dict({ { "r", Num(1) }, { "g", Num(0.5) } }))));
    EXPECT_EQ(colour.Red, 255);
    EXPECT_EQ(colour.Green, 127);
    EXPECT_EQ(colour.Blue, 0);
}

TEST_F(PropertyListTest, WhatIsNoXmlOrNoDrawingOpensNothing)
{
    // Two refusals are told apart: text that cannot be parsed gets the first message, well-formed
    // XML that holds no drawing gets the second, with the file's name in it.
    const QString notXml = QStringLiteral("This does not appear to be an XML file.");
    const QString noDrawing = QStringLiteral("“drawing.PLIST” cannot be opened: it is not a drawing of this program.");
    QString deep;
    for (int i = 0; i < 200; ++i)
        deep += QStringLiteral("<dict>");
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList boxes;
    } cases[] = {
        { "a drawing file", "VRKD\r\n5.40\r\n0\r\n", { notXml } },
        { "cut XML", "<plist><dict><key>colors</key>", { notXml } },
        { "an entity defined elsewhere",
            "<!DOCTYPE plist SYSTEM \"x.dtd\"><plist><dict><key>a&ext;</key><dict/></dict></plist>",
            { notXml } },
        { "elements nested beyond any drawing", deep.toUtf8(), { notXml } },
        { "an empty root dictionary", "<plist version=\"1.0\"><dict/></plist>", { noDrawing } },
        { "a root holding only text", "<plist>text</plist>", { noDrawing } },
        { "an empty root", "<plist/>", { noDrawing } },
        { "a program's settings",
            "<?xml version=\"1.0\"?>\r\n<plist version=\"1.0\">\r\n<dict>\r\n<key>Name</key><string>x</string>\r\n"
            "<key>Version</key><string>1</string>\r\n</dict>\r\n</plist>\r\n",
            { noDrawing } },
        { "a drawing's key holding text", "<plist><dict><key>layers</key><string>1</string><key>a</key><dict/></dict></plist>",
            { noDrawing } },
        { "a root array", "<plist><array><dict/><dict/></array></plist>", { noDrawing } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A user interface of its own for each case, so the requests read below hold no message
        // from the case before.
        vk::ScopedUi local;
        const int64_t windows = Module1::Nb_Fenetres_Dessin;
        EXPECT_FALSE(open(c.bytes, "drawing.PLIST"));
        // A refused file must not leave a window listed, even for a moment's use: the count is the
        // one taken before opening.
        EXPECT_EQ(Module1::Nb_Fenetres_Dessin, windows);
        QStringList texts;
        for (const auto& request : local->requests())
            texts << request.message.Message;
        EXPECT_EQ(texts, c.boxes);
    }
    // A refusal is told to the user in a message and is not recorded as an error.
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(PropertyListTest, LayersComeInTheDocumentsOrderEachWithItsObjects)
{
    Document doc;
    doc.object("10", 4, Dict({}), Rect(0, 0, 10, 20));
    doc.object("20", 4, Dict({}), Rect(30, 40, 50, 60));
    doc.list("100", { "10" });
    doc.list("200", { "20" });
    // Layer A has no layerScale, so its rectangle is expected at scale 1, while B's 2 reaches the
    // layer, the object and the drawing's settings.
    doc.layer("1",
        { { "layerIndex", Int(0) }, { "name", Str("A") }, { "visible", False() }, { "listID", Str("100") } });
    doc.layer("2",
        { { "layerIndex", Int(1) }, { "name", Str("B") }, { "layerScale", Num(2) },
            { "listID", Str("200") } });
    // The decimal mark of the user's locale must not matter for a whole import either; the default
    // is put back before the first assertion.
    QLocale::setDefault(QLocale(QLocale::German));
    const vk::Ref<WDessin> w = open(doc.xml().toUtf8(), "site plan.plist");
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->WName, "site plan.plist");
    ASSERT_NE(MWindows::Entree(*w), nullptr);
    EXPECT_EQ(MWindows::Entree(*w)->text(), "site plan.plist");
    ASSERT_EQ(w->Tab_Layers.LastIndex(), 1);
    EXPECT_EQ(w->Tab_Layers(0)->NameLayer, "A");
    EXPECT_FALSE(w->Tab_Layers(0)->Fl_Visible);
    EXPECT_EQ(w->Tab_Layers(1)->NameLayer, "B");
    EXPECT_TRUE(w->Tab_Layers(1)->Fl_Visible);
    EXPECT_EQ(w->Tab_Layers(1)->Scale, 2);
    EXPECT_EQ(w->Actif_Layer, 1);
    EXPECT_TRUE(w->Tab_Layers(1)->Fl_Actif);
    EXPECT_FALSE(w->Tab_Layers(0)->Fl_Actif);
    EXPECT_EQ(w->w_Data_Prefs->echelle, 2);
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->Liste_Objet(1)->Num_Layer, 0);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(1), 10);
    EXPECT_EQ(w->Liste_Objet(1)->Ech_Obj, 1);
    EXPECT_EQ(w->Liste_Objet(2)->Num_Layer, 1);
    EXPECT_EQ(w->Liste_Objet(2)->Ech_Obj, 2);
    // first_object is an index in the drawing's whole list, not in the layer: A's rectangle takes
    // 1, so B's objects start at 2.
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 2);
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 1);
    EXPECT_EQ(boxes(), QStringList { "3" });
    EXPECT_TRUE(w->isVisible());
    // No override cursor may be left over once the window is open; having none counts as the
    // arrow.
    EXPECT_EQ(
        QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
        Qt::ArrowCursor);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
    // The extent follows the visible and active layers: B's rectangle reaches (50, 60).
    EXPECT_EQ(w->Largeur_Dessin_initiale, 75);
    // Both sizes are the far corner plus 25: 50 + 25 = 75 and 60 + 25 = 85. A drawing without
    // objects keeps the 25 alone.
    EXPECT_EQ(w->Hauteur_Dessin_initiale, 85);
    // The tables of the document are emptied, the dashes and arrow ends kept.
    EXPECT_EQ(PC_Objects->Count(), 0);
    EXPECT_TRUE(PC_DocumentLayers.isEmpty());
    EXPECT_TRUE(PC_Dashes.has_value());
}

TEST_F(PropertyListTest, ADocumentWithoutLayersKeepsTheNewDrawingsOwn)
{
    Document doc;
    const vk::Ref<WDessin> w = open(doc);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Tab_Layers.LastIndex(), 0);
    // An empty layer still points at the place where its first object would go, index 1, just
    // after the selection frame.
    EXPECT_EQ(w->Tab_Layers(0)->first_object, 1);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 0);
    EXPECT_EQ(w->Largeur_Dessin_initiale, 25);
    EXPECT_EQ(w->Hauteur_Dessin_initiale, 25);
    EXPECT_EQ(boxes(), QStringList { "1" });
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(PropertyListTest, ALayerInsertedInFrontMovesUpWithItsObjects)
{
    // The layers' indexes in reading order, and the names and object widths expected, layer by
    // layer, in the drawing's final order.
    struct Case {
        // Of two layers with the same index the one read later goes in front. A layer without an
        // index comes before one at 0 whichever is read first, and one with an index too high
        // comes after.
        const char* what;
        std::vector<std::optional<int64_t>> indexes;
        QStringList names;
    } cases[] = {
        { "two layers at index 0", { 0, 0 }, { "L2", "L1" } },
        { "a layer without an index read last", { 0, std::nullopt }, { "L2", "L1" } },
        { "a layer without an index read first", { std::nullopt, 0 }, { "L1", "L2" } },
        { "an index beyond the layers read", { 7, 0 }, { "L2", "L1" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            const QString n = QString::number(i + 1);
            // One number serves as ID of the object, its list and its layer, and also as the pen
            // width. The width ties the rectangle to its layer: in layer L2 it has to be 2,
            // wherever the layer ends up.
            doc.object(n, 4, Dict({}), Rect(0, 0, 10, 10), "w" + n);
            doc.attributes["w" + n] = Dict({ { "penSize", Num(static_cast<double>(i + 1)) },
                { "penColorID", Str("1") }, { "fillColorID", Str("1") } });
            doc.list(n, { n });
            if (c.indexes[i])
                doc.layer(n,
                    { { "layerIndex", Int(*c.indexes[i]) }, { "name", Str("L" + n) }, { "listID", Str(n) } });
            else
                doc.layer(n, { { "name", Str("L" + n) }, { "listID", Str(n) } });
        }
        const vk::Ref<WDessin> w = open(doc);
        ASSERT_TRUE(w);
        QStringList names;
        for (int64_t p = 0; p <= w->Tab_Layers.LastIndex(); ++p) {
            const Layer& layer = *w->Tab_Layers(p);
            names << layer.NameLayer;
            ASSERT_EQ(layer.nombre_object, 1) << layer.NameLayer.toStdString();
            const Objet_Dessin& object = *w->Liste_Objet(layer.first_object);
            // Moving a layer has to renumber its objects too: Num_Layer is the layer's final
            // position, not the one it was read at.
            EXPECT_EQ(object.Num_Layer, p);
            EXPECT_EQ(QStringLiteral("L%1").arg(object.Ep_Trait), layer.NameLayer);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(ui->beepCount(), 0);
    }
}

// The objects that a layer read later pushes up to the next layer are changes the undo states
// taken afterwards keep (here the one of a group on the new layer): a debug build stops on a
// change that no undo state would see.
TEST_F(PropertyListTest, ObjectsMovedUpByALayerInFrontAreKeptByTheNextUndoState)
{
    // Each layer holds a group of two rectangles: the first one's makes the undo state the second
    // one's is compared with.
    Document doc;
    // The horizontal position marks the origin: a and b start at x 0 and belong to L1, c and d
    // start at 20 and belong to L2. The check at the end relies on it.
    doc.object("a", 4, Dict({}), Rect(0, 0, 10, 10));
    doc.object("b", 4, Dict({}), Rect(0, 20, 10, 30));
    doc.object("c", 4, Dict({}), Rect(20, 0, 30, 10));
    doc.object("d", 4, Dict({}), Rect(20, 20, 30, 30));
    doc.list("ab", { "a", "b" });
    doc.list("cd", { "c", "d" });
    doc.object("g1", 16, Dict({ { "whatever", Str("ab") } }));
    doc.object("g2", 16, Dict({ { "whatever", Str("cd") } }));
    doc.list("1", { "g1" });
    doc.list("2", { "g2" });
    doc.layer("1", { { "layerIndex", Int(0) }, { "name", Str("L1") }, { "listID", Str("1") } });
    // The same index as the first layer, so L2 is inserted in front and the grouped objects of L1
    // move from layer 0 to layer 1.
    doc.layer("2", { { "layerIndex", Int(0) }, { "name", Str("L2") }, { "listID", Str("2") } });
    const vk::Ref<WDessin> w = open(doc);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 4);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
        const Objet_Dessin& object = *w->Liste_Objet(i);
        EXPECT_EQ(w->Tab_Layers(object.Num_Layer)->NameLayer, object.Min_x == 0 ? "L1" : "L2") << i;
        EXPECT_TRUE(object.isGrouped) << i;
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// The import is one undo step: Edit > Undo gives back the empty drawing the window was made
// with, unmodified, and Redo the whole import, where Undo went back through the half-built
// drawings that its groups and the removed layer recorded.
TEST_F(PropertyListTest, TheImportIsOneUndoStep)
{
    Document doc;
    doc.object("a", 4, Dict({}), Rect(0, 0, 10, 10));
    doc.object("b", 4, Dict({}), Rect(0, 20, 10, 30));
    doc.object("c", 4, Dict({}), Rect(20, 0, 30, 10));
    doc.list("ab", { "a", "b" });
    doc.object("g1", 16, Dict({ { "whatever", Str("ab") } }));
    doc.list("1", { "g1", "c" });
    doc.layer("1", { { "layerIndex", Int(0) }, { "name", Str("L1") }, { "listID", Str("1") } });
    const vk::Ref<WDessin> w = open(doc);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 3);
    // A copy of the whole sheet, taken before anything is undone, to compare with what Redo gives
    // back.
    const Feuille_Dessin imported = w->Feuille();
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    // Two states: the empty drawing and the finished import. A third would be a half-built drawing
    // that Undo could stop at.
    EXPECT_EQ(w->Array_UndoData.Count(), 2);

    w->_EditUndo_Action();
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_EQ(ui->beepCount(), 0);
    // The beep shows that the end of the history is reached. This second Undo must not move the
    // position either, since a single Redo below has to bring the import back.
    w->_EditUndo_Action();
    EXPECT_EQ(ui->beepCount(), 1) << "nothing before the empty drawing";

    w->_EditRedo_Action();
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_TRUE(w->Feuille() == imported);
    EXPECT_EQ(w->Tab_Layers(w->Liste_Objet(1)->Num_Layer)->NameLayer, QStringLiteral("L1"));
    int64_t grouped = 0;
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        grouped += w->Liste_Objet(i)->isGrouped ? 1 : 0;
    // The rectangles a and b; c lies on the layer outside the group.
    EXPECT_EQ(grouped, 2);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(PropertyListTest, AnImportThatFailsLeavesNoWindowAndTheCursorAsItWas)
{
    Document doc;
    doc.object("10", 4, Dict({}), Rect(0, 0, 10, 20));
    doc.list("100", { "10" });
    doc.layer("1", { { "listID", Str("100") } });
    // The first layer is good, so the import has already found work to do when the missing one
    // makes it fail.
    doc.documentLayers << "99"; // a layer the document does not hold
    const vk::Ref<WDessin> previous = Module1::Dessin_Courant;
    const int64_t windows = Module1::Nb_Fenetres_Dessin;
    const bool overridden = QGuiApplication::overrideCursor() != nullptr;
    // Override cursors form a stack. With a cross on top, a wait cursor left behind by the import
    // would hide it, and one restore too many would remove it; both show in the checks after
    // opening.
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    EXPECT_FALSE(open(doc));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
    // With the test's own cursor taken off, the stack is as it was before the test.
    EXPECT_EQ(QGuiApplication::overrideCursor() != nullptr, overridden);
    EXPECT_EQ(reported, QStringList { "App1:Do_OpenFile" });
    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, windows);
    EXPECT_EQ(Module1::Dessin_Courant, previous);
    // The document tables outlive an import, so they have to be emptied after a failure as well as
    // after a success.
    EXPECT_EQ(PC_Objects->Count(), 0);
    EXPECT_EQ(PC_Layers->Count(), 0);
}

TEST_F(PropertyListTest, ADocumentDamagedBeforeItsDrawingLendsTheNextFileNothing)
{
    // The first file's root dictionary ends in a key without a value, after its objects: the
    // import fails before any drawing. The second holds no object section of its own; its list
    // names the first file's rectangle, which it must not find.
    Document first;
    first.object("10", 4, Dict({}), Rect(0, 0, 10, 20));
    first.list("100", { "10" });
    first.layer("1", { { "listID", Str("100") } });
    QString damaged = first.xml();
    const QString end = QStringLiteral("</dict>\n</plist>");
    // The text must occur once, so that the stray key lands in the root dictionary and nowhere
    // else. Should the fixture write its XML differently, the test stops here instead of passing
    // on an undamaged file.
    ASSERT_EQ(damaged.count(end), 1);
    damaged.replace(end, QStringLiteral("<key>extra</key>") + end);
    EXPECT_FALSE(open(damaged.toUtf8()));
    EXPECT_EQ(reported, QStringList { "App1:Do_OpenFile" });

    Document second;
    second.list("100", { "10" });
    second.layer("1", { { "listID", Str("100") } });
    // An empty objects section could itself clear the table, so it is cut out whole: what the
    // first file left is then all that the ID 10 could find.
    QString withoutObjects = second.xml();
    const QString objects = QStringLiteral("\n<key>objects</key><dict></dict>");
    ASSERT_TRUE(withoutObjects.contains(objects));
    withoutObjects.remove(objects);
    const vk::Ref<WDessin> w = open(withoutObjects.toUtf8());
    ASSERT_TRUE(w);
    // The list's unknown ID is passed over and the drawing opens empty; a rectangle here would be
    // the first file's.
    EXPECT_EQ(w->Dim_Liste, 0);
}

TEST_F(PropertyListTest, AListThatHoldsItselfIsReadOnceAndReportedOnce)
{
    Document doc;
    doc.object("10", 4, Dict({}), Rect(0, 0, 10, 20));
    // The group's list holds the group again, twice over; the rectangle's hatch pattern names
    // its own hatch.
    doc.object("11", 16, Dict({ { "listID", Str("100") } }));
    doc.object("12", 4, Dict({}), Rect(0, 0, 10, 20), "hatched");
    // This loop runs through the fill: rectangle 12 names hatch 5, the hatch names object 13, its
    // variant names list 300, and that list holds rectangle 12 again.
    doc.attributes["hatched"]
        = Dict({ { "penColorID", Str("1") }, { "fillColorID", Str("1") }, { "hatchID", Str("5") } });
    doc.hatches["5"] = Dict({ { "objectID", Str("13") } });
    doc.objects["13"] = Dict(
        { { "objectType", Int(0) }, { "bounds", Rect(0, 0, 10, 10) }, { "variant", Arr({ Str("300") }) } });
    doc.list("300", { "12" });
    // This loop runs through the group: object 11 reads list 100, which holds 11 twice beside the
    // rectangle 10.
    doc.list("100", { "10", "11", "11" });
    doc.list("200", { "11", "12" });
    doc.layer("1", { { "listID", Str("200") } });
    const vk::Ref<WDessin> w = open(doc);
    ASSERT_TRUE(w);
    // A single report is expected for the whole document, although list 100 names its own group
    // twice and the hatch leads back to itself.
    EXPECT_EQ(reported, QStringList { "PCXML_class:LoadPCList" });
    // The group's rectangle once (a group of one is no group), the hatched rectangle and the
    // texture area its pattern gave it; the pattern's own objects are gone.
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(w->Liste_Objet(1)->Return_type(), 2);
    EXPECT_FALSE(w->Liste_Objet(1)->isGrouped);
    EXPECT_EQ(w->Liste_Objet(2)->Return_type(), 2);
    EXPECT_EQ(w->Liste_Objet(3)->Return_type(), 10);
}

} // namespace
