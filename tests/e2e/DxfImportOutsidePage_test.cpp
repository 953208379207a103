// The objects of a DXF file that lie outside its page, in the running program: a file whose
// extents cover only part of what it holds, as many writers leave them, opened with the options
// window's first box ticked as it comes. The objects outside go, the user is told how many, and
// one Edit > Undo brings every one of them back on its layer where it lay; Redo takes them out
// again.

#include "e2e/RunningProgram.h"

#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "support/EzdxfReport.h"

#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace {

class DxfImportOutsidePage : public vktest::RunningProgram {
protected:
    QTemporaryDir documents;
};

// Each object of the drawing as "layer kind left top right bottom" (kind 1 a line, 3 a circle),
// sorted, one a line.
std::string objectsOf(const WDessin& drawing)
{
    QStringList objects;
    for (int64_t i = 1; i <= drawing.Dim_Liste; ++i) {
        Objet_Dessin& o = *drawing.Liste_Objet(i);
        objects << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(drawing.Tab_Layers(o.Num_Layer)->NameLayer)
                       .arg(o.Return_type())
                       .arg(o.Min_x)
                       .arg(o.Min_y)
                       .arg(o.Max_x)
                       .arg(o.Max_y);
    }
    objects.sort();
    return objects.join(u'\n').toStdString();
}

} // namespace

TEST_F(DxfImportOutsidePage, OneUndoBringsBackWhatLayOutsideTheStaleExtents)
{
    if (!vktest::ezdxfAvailable())
        GTEST_SKIP() << "ezdxf is not installed";
    // A flange sheet: its outline and a hole inside the extents; beside them, outside, a second
    // view on WALLS, a hole on HOLES and a note circle on NOTES, a layer with nothing else.
    const QString file = documents.filePath(QStringLiteral("flange.dxf"));
    const QString made
        = vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n"
                                          "doc = ezdxf.new('R2000')\n"
                                          "for name in ('WALLS', 'HOLES', 'NOTES'):\n"
                                          "    doc.layers.add(name)\n"
                                          "msp = doc.modelspace()\n"
                                          "msp.add_line((0, 0), (100, 0), dxfattribs={'layer': 'WALLS'})\n"
                                          "msp.add_circle((50, 20), 5, dxfattribs={'layer': 'HOLES'})\n"
                                          "msp.add_line((300, 0), (400, 0), dxfattribs={'layer': 'WALLS'})\n"
                                          "msp.add_circle((350, 20), 5, dxfattribs={'layer': 'HOLES'})\n"
                                          "msp.add_circle((500, 500), 10, dxfattribs={'layer': 'NOTES'})\n"
                                          "msp.dxf.extmin = (0, -10, 0)\n"
                                          "msp.dxf.extmax = (100, 30, 0)\n"
                                          "doc.saveas(sys.argv[1])\n"),
            { file });
    ASSERT_TRUE(QFile::exists(file)) << made.toStdString();

    ui->answerFile(file);
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("72"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("decimal inches"))
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("FileOpen"));
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
    ASSERT_EQ(drawings().size(), 2);
    WDessin& drawing = *Module1::Dernier_Dessin;
    ASSERT_TRUE(drawing.isVisible());
    ASSERT_EQ(Module1::Dessin_Courant.get(), &drawing);

    // One message, the empty layers of the file (0 and Defpoints) on its second line.
    ASSERT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Message);
    EXPECT_EQ(ui->requests().last().message.Message.toStdString(),
        std::string("3 objects outside the page were removed (Edit > Undo brings them back).\n"
                    "2 empty layers were deleted."));
    // The page's objects, 5 from the origin: the outline's top and the hole's left edge.
    const std::string kept = "HOLES 3 50 5 60 15\n"
                             "WALLS 1 5 30 105 30";
    EXPECT_EQ(objectsOf(drawing), kept);
    EXPECT_NEAR(drawing.Largeur_Dessin_initiale, 110, 1) << "the page's objects size the drawing";
    EXPECT_TRUE(drawing.Fl_Fichiermodifie);

    // Edit > Undo, as the user chooses it: the three come back, moved with the others.
    ASSERT_TRUE(choose("EditUndo"));
    const std::string all = "HOLES 3 350 5 360 15\n"
                            "HOLES 3 50 5 60 15\n"
                            "NOTES 3 495 -480 515 -460\n"
                            "WALLS 1 305 30 405 30\n"
                            "WALLS 1 5 30 105 30";
    EXPECT_EQ(objectsOf(drawing), all);
    QStringList layers;
    for (int64_t i = 0; i <= drawing.Tab_Layers.LastIndex(); ++i)
        layers << drawing.Tab_Layers(i)->NameLayer;
    EXPECT_EQ(layers, (QStringList { "WALLS", "HOLES", "NOTES" })) << "the file's order";
    EXPECT_TRUE(drawing.Fl_Fichiermodifie) << "the import was never saved";
    // The import's own state is the base: there is nothing before it to go back to.
    choose("EditUndo");
    EXPECT_EQ(objectsOf(drawing), all);

    ASSERT_TRUE(choose("EditRedo"));
    EXPECT_EQ(objectsOf(drawing), kept);
}
