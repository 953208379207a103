// The DXF import in the running program: File > Open of a DXF file, answered in the options
// window, gives a drawing window of its own with the file's layers; a DWG file with no converter
// to read it says so.

#include "e2e/RunningProgram.h"
#include "e2e/ShownWindows.h"

#include "app/settings/Data_Prefs.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "dxf/import/DXFReading.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"

#include <QTemporaryDir>

namespace {

class DxfImportRoad : public vktest::RunningProgram {
protected:
    QString write(const QString& name, const QByteArray& contents)
    {
        const QString path = documents.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    QTemporaryDir documents;
    vktest::ShownWindows shown;
};

QByteArray lines(std::initializer_list<const char*> pairs)
{
    QByteArray text;
    for (const char* line : pairs)
        text += QByteArray(line) + "\r\n";
    return text;
}

} // namespace

TEST_F(DxfImportRoad, FileOpenOfADxfFileMakesADrawingOfItsLayers)
{
    const QString plan = write(QStringLiteral("plan.DXF"),
        lines({ "0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015", "9", "$LIMMAX", "10", "420",
            "20", "297", "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "3",
            "0", "LAYER", "2", "0", "62", "7", "0", "LAYER", "2", "WALLS", "62", "1", "0", "LAYER", "2",
            "DOORS", "62", "-7", "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE",
            "8", "WALLS", "10", "100", "20", "50", "11", "300", "21", "-20", "0", "ENDSEC", "0", "EOF" }));
    const vk::Ref<WDessin> before = Module1::Dessin_Courant;
    ui->answerFile(plan);
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("72"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("decimal inches"))
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("FileOpen"));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
    EXPECT_EQ(dismissed, 0);

    ASSERT_EQ(drawings().size(), 2);
    WDessin& drawing = *Module1::Dernier_Dessin;
    EXPECT_NE(&drawing, before.get());
    EXPECT_TRUE(drawing.isVisible());
    EXPECT_EQ(drawing.WName, QStringLiteral("plan"));
    ASSERT_NE(MWindows::Entree(drawing), nullptr);
    EXPECT_EQ(MWindows::Entree(drawing)->text(), QStringLiteral("plan"));
    QStringList layers;
    for (int64_t i = 0; i <= drawing.Tab_Layers.LastIndex(); ++i)
        layers << drawing.Tab_Layers(i)->NameLayer;
    EXPECT_EQ(layers, (QStringList { "DOORS", "WALLS", "0" }));
    EXPECT_FALSE(drawing.Tab_Layers(0)->Fl_Visible);
    EXPECT_EQ(drawing.Actif_Layer, 1);
    EXPECT_TRUE(drawing.Tab_Layers(1)->Fl_Actif);
    EXPECT_FALSE(drawing.Tab_Layers(2)->Fl_Actif);
    EXPECT_TRUE(drawing.Fl_Fichiermodifie);
    EXPECT_EQ(drawing.w_Data_Prefs->echelle, 72.0);
    // The line of the ENTITIES section, on its layer, y turned downwards: whatever the scale and
    // the shift to the origin, its run across and down keep their ratio.
    ASSERT_EQ(drawing.Dim_Liste, 1);
    Objet_Dessin& line = *drawing.Liste_Objet(1);
    EXPECT_EQ(line.Return_type(), Code_Objet::Line);
    EXPECT_EQ(line.Num_Layer, 1);
    const double across = line.LPointsX(1) - line.LPointsX(0);
    const double down = line.LPointsY(1) - line.LPointsY(0);
    EXPECT_GT(across, 0);
    EXPECT_NEAR(across / down, 200.0 / 70.0, 1e-9);
    // The options window, then the progress window, which the import closed.
    EXPECT_EQ(shown.names.mid(shown.names.indexOf(QStringLiteral("DialogDXF"))).first(2),
        (QStringList { "DialogDXF", "DXFReading" }));
    EXPECT_FALSE(DXFReading::Existe());
}

TEST_F(DxfImportRoad, FileOpenOfADwgFileWithoutAConverterSaysSo)
{
    ui->answerFile(write(QStringLiteral("plan.dwg"), "AC1015 not read here"));
    ASSERT_TRUE(choose("FileOpen"));
    EXPECT_EQ(drawings().size(), 1);
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("DWG module not found."));
    EXPECT_EQ(ui->beepCount(), 2);
}
