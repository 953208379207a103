#pragma once

// The round trip of the front drawing through the running program's menus: File > Save as > DXF
// file, then File > Open of the file written.

#include "DxfExportFixture.h"

#include "e2e/RunningProgram.h"
#include "platform/text/Numbers.h"

namespace dxftest {

class DxfRoundTripRoad : public vktest::RunningProgram {
protected:
    // File > Save as > DXF file to `path`, every layer (the scope window that a hidden layer
    // brings up answered with OK when `scopeAsked`), the file passing the outside reader's audit;
    // then File > Open of it at the scale of the drawing sent, in the unit the options window
    // offers (the one the file names). The drawing that came back, painted, in the unit of the
    // drawing sent; a failed step fails the test, and the front drawing is returned.
    WDessin& sentAndOpened(const QString& path, bool scopeAsked)
    {
        const WDessin& sent = *Module1::Dessin_Courant;
        const double echelle = sent.w_Data_Prefs->echelle;
        const double unit = sent.w_Data_Prefs->unite;
        ui->answerFile(path);
        if (scopeAsked)
            ui->answerWindow(QStringLiteral("OptionsDXF_Write")).press(QStringLiteral("PushButton1"));
        EXPECT_TRUE(choose("SaveasDXFfile"));
        const QString audit = ezdxfReport(path);
        EXPECT_TRUE(audit.startsWith(QStringLiteral("audit 0 0\n"))) << audit.toStdString();
        ui->answerFile(path);
        ui->answerWindow(QStringLiteral("DialogDXF"))
            .fill(QStringLiteral("EditField1"), vk::Str(echelle))
            .press(QStringLiteral("PushButton1"));
        EXPECT_TRUE(choose("FileOpen"));
        EXPECT_EQ(drawings().size(), 2);
        WDessin& back = *Module1::Dernier_Dessin;
        EXPECT_EQ(back.w_Data_Prefs->unite, unit);
        back.grab();
        return back;
    }

    QTemporaryDir documents;
};

} // namespace dxftest
