// The property-list import in the running program: File > Open, the file chosen in the file
// dialog, opens the drawing in a window of its own, which saves and reopens as any drawing.

#include "e2e/RunningProgram.h"
#include "xmlimport/PropertyListFixture.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Rect.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"

#include <QPointer>

#include <algorithm>

namespace {

using namespace plist;

// Both the freshly imported window and the one reopened from the saved file go through the same
// check, so anything lost in saving shows up as a difference from the import.
class PropertyListRoad : public vktest::RunningProgram {
protected:
    // What the house drawing holds, checked on the window that shows it.
    static void expectHouse(const WDessin& w)
    {
        // LastIndex is the highest index, so 1 means two layers. The ASSERT guards the reads of
        // both layers below; it ends only this helper, and the calling test goes on.
        ASSERT_EQ(w.Tab_Layers.LastIndex(), 1);
        EXPECT_EQ(w.Tab_Layers(0)->NameLayer, "Walls");
        EXPECT_EQ(w.Tab_Layers(1)->NameLayer, "Notes");
        EXPECT_FALSE(w.Tab_Layers(1)->Fl_Visible);
        EXPECT_EQ(w.Tab_Layers(0)->Scale, 50);
        // Objects are numbered from 1, unlike the layers, so the three objects sit at 1 to 3.
        ASSERT_EQ(w.Dim_Liste, 3);
        const auto* wall = dynamic_cast<const Objet_Rect*>(w.Liste_Objet(1).get());
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->Num_Layer, 0);
        EXPECT_EQ(wall->LPointsX(0), 10);
        EXPECT_EQ(wall->LPointsY(0), 20);
        EXPECT_EQ(wall->LPointsX(1), 210);
        EXPECT_EQ(wall->LPointsY(1), 120);
        EXPECT_EQ(wall->Ep_Trait, 2);
        // The pen's opacity of 0.8 in the file is held as a percentage.
        EXPECT_EQ(wall->TrLine, 80);
        EXPECT_EQ(wall->CLine, Module1::Return_Color_Index(vk::Color(255, 0, 0)));
        EXPECT_TRUE(wall->isRempli);
        EXPECT_EQ(wall->Ech_Obj, 50);
        const auto* door = dynamic_cast<const Objet_Arc*>(w.Liste_Objet(2).get());
        ASSERT_NE(door, nullptr);
        // The arc's centre is the middle of its rectangle: (20 + 100) / 2 = 60 and (80 + 160) / 2
        // = 120.
        EXPECT_EQ(door->LPointsX(0), 60);
        EXPECT_EQ(door->LPointsY(0), 120);
        EXPECT_DOUBLE_EQ(door->LPointsY(1), 270);
        EXPECT_DOUBLE_EQ(door->LPointsX(2), 90);
        const auto* leader = dynamic_cast<const Objet_Line*>(w.Liste_Objet(3).get());
        ASSERT_NE(leader, nullptr);
        EXPECT_EQ(leader->Num_Layer, 1);
        ASSERT_TRUE(leader->FlecheF);
        EXPECT_EQ(leader->FlecheF->Type, 2);
        EXPECT_DOUBLE_EQ(leader->FlecheF->Angle, 45);
        // A missing start arrow and one of type 0 both count as no arrow.
        EXPECT_FALSE(leader->FlecheD && leader->FlecheD->Type != 0);
    }

    // Holds the imported file and the saved drawing, so it must last until the reopening is done.
    // Qt deletes the folder with the fixture.
    QTemporaryDir documents;
};

TEST_F(PropertyListRoad, FileOpenImportsTheDrawingWhichSavesAndReopens)
{
    // Entries refer to one another by key: the wall's attributes name the colour "red", the
    // leader's name the line end "head". A key changed in one place must change in the other.
    Document doc;
    doc.colors["red"] = Dict({ { "r", Num(1) }, { "g", Num(0) }, { "b", Num(0) } });
    doc.attributes["wall"] = Dict({ { "penSize", Num(2) }, { "penAlpha", Num(0.8) },
        { "penColorID", Str("red") }, { "fillColorID", Str("1") }, { "fillPatternID", Str("5") } });
    doc.attributes["leader"] = Dict({ { "penColorID", Str("1") }, { "fillColorID", Str("1") },
        { "arrow2ID", Str("head") }, { "flags", Int(2) } });
    doc.ends["head"] = Dict({ { "endType", Int(1) }, { "location", Pt(6, 6) } });
    doc.object("1", 4, Dict({}), Rect(10, 20, 210, 120), "wall");
    doc.object("2", 8,
        Dict({ { "startAngle", Num(0) }, { "arcAngle", Num(vktest::Pi / 2) },
            { "unRtRect", Rect(20, 80, 100, 160) } }));
    doc.object("3", 2, Dict({ { "s", Segment(220, 10, 180, 40) } }), Rect(0, 0, 0, 0), "leader");
    // A layer reaches its objects through its listID: "w" puts objects 1 and 2 on Walls, "n" puts
    // object 3 on Notes. expectHouse relies on this order.
    doc.list("w", { "1", "2" });
    doc.list("n", { "3" });
    doc.layer("7",
        { { "layerIndex", Int(0) }, { "name", Str("Walls") }, { "layerScale", Num(50) },
            { "listID", Str("w") } });
    doc.layer("8",
        { { "layerIndex", Int(1) }, { "name", Str("Notes") }, { "visible", False() },
            { "listID", Str("n") } });
    const QString path = documents.filePath("house.plist");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(doc.xml().toUtf8());
    // Closing flushes the text to disk before the program opens the file by its path.
    file.close();

    const int64_t windows = drawings().size();
    // The answer has to be in place before the command runs, because File > Open asks for the file
    // while choose is working.
    ui->answerFile(path);
    ASSERT_TRUE(choose("FileOpen"));
    ASSERT_EQ(drawings().size(), windows + 1);
    ASSERT_TRUE(Module1::Dessin_Courant);
    // This reference is for the imported window only. After the save, close and reopen below, the
    // current window is fetched again.
    WDessin& w = *Module1::Dessin_Courant;
    EXPECT_EQ(w.WName, "house.plist");
    // The title ends with the name of the active layer, here index 1, although that layer is
    // hidden.
    EXPECT_EQ(w.windowTitle(), "house.plist-Notes");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Actif_Layer, 1);
    expectHouse(w);
    QStringList boxes;
    for (const auto& request : ui->requests())
        if (request.kind == vk::ScriptedUi::Kind::Message)
            boxes << request.message.Message;
    // The list is searched for a box whose whole text is "4", not for one that contains it; a
    // failure prints all the boxes collected.
    EXPECT_TRUE(boxes.contains("4")) << boxes.join(" | ").toStdString();
    // The open window offers the property lists among its types.
    const auto& asked = ui->requests();
    const auto dialog = std::find_if(asked.begin(), asked.end(),
        [](const vk::ScriptedUi::Request& request) { return request.kind == vk::ScriptedUi::Kind::OpenFile; });
    ASSERT_NE(dialog, asked.end());
    EXPECT_TRUE(std::any_of(dialog->filters.begin(), dialog->filters.end(),
        [](const vk::FileFilter& filter) { return filter.Extensions.contains("plist"); }));
    EXPECT_EQ(dismissed, 0);

    // The new name ends in vrkd, so the second check reads the program's own format and no longer
    // the property list.
    saveCloseAndReopen(documents.filePath("house.vrkd"));
    ASSERT_TRUE(Module1::Dessin_Courant);
    EXPECT_EQ(Module1::Dessin_Courant->WName, "house.vrkd");
    expectHouse(*Module1::Dessin_Courant);
}

} // namespace
