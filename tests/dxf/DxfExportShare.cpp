// Not a test: the first half of tools/export-share.py, which measures how outside readers draw the
// program's DXF exports. It opens the DXF file named by VK_SHARE_FILE with File > Open, as the
// options window offers it, and writes into the folder VK_SHARE_OUT the program's own picture of
// it (File > Save as > Picture, the drawing some 800 pixels across, as in DxfBesideEzdxf) and its
// File > Save as > DXF file of every layer. With VK_SHARE_HATCHES=1 the options window is answered
// with the hatches read.

#include "DxfRoundTripRoad.h"

#include "app/Vorkanda.h"
#include "dxf/import/DXF_Import.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"

#include <QDir>
#include <QFile>

#include <iostream>

namespace {

class ExportShare : public dxftest::DxfRoundTripRoad {};

TEST_F(ExportShare, OneFile)
{
    const QString path = qEnvironmentVariable("VK_SHARE_FILE");
    const QDir out(qEnvironmentVariable("VK_SHARE_OUT"));
    ASSERT_FALSE(path.isEmpty());
    App().Chemin_Convertisseur = QStringLiteral(VK_CONVERTER_PROGRAM);
    DXF_Module::DXF_Converter_Limit_Ms = 60000;
    const int before = static_cast<int>(drawings().size());
    ui->answerFile(path);
    vk::WindowScript& options = ui->answerWindow(QStringLiteral("DialogDXF"));
    // The hatches read too where VK_SHARE_HATCHES is 1.
    if (qEnvironmentVariable("VK_SHARE_HATCHES") == QLatin1String("1"))
        options.check(QStringLiteral("CheckBox2"));
    options.press(QStringLiteral("PushButton1"));
    choose("FileOpen");
    if (static_cast<int>(drawings().size()) <= before) {
        std::cout << "[ share ] not opened" << std::endl;
        return;
    }
    WDessin& d = *Module1::Dernier_Dessin;
    std::cout << "[ share ] objects " << d.Dim_Liste << std::endl;
    if (d.Dim_Liste <= 0)
        return;
    d.Calcul_RectSelect(false);
    const Objet_Dessin& box = *d.Liste_Objet(0);
    const double across = std::max(box.LPointsX(1) - box.LPointsX(0), box.LPointsY(1) - box.LPointsY(0));
    if (across > 0) {
        d.Coef_Zoom = 800 / across;
        ui->answerFile(out.filePath(QStringLiteral("ours.png")));
        d.DoSaveasOther();
    }
    bool allVisible = true;
    for (int64_t k = 0; k <= d.Tab_Layers.LastIndex(); ++k)
        allVisible = allVisible && d.Tab_Layers(k)->Fl_Visible;
    ui->answerFile(out.filePath(QStringLiteral("export.dxf")));
    if (!allVisible)
        ui->answerWindow(QStringLiteral("OptionsDXF_Write")).press(QStringLiteral("PushButton1"));
    choose("SaveasDXFfile");
    std::cout << "[ share ] exported " << QFile::exists(out.filePath(QStringLiteral("export.dxf"))) << std::endl;
}

} // namespace
