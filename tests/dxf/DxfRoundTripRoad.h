#pragma once

// The round trip of the front drawing through the running program's menus: File > Save as > DXF
// file, then File > Open of the file written.

#include "DxfExportFixture.h"

#include "common/translation/Translation.h"
#include "e2e/RunningProgram.h"

namespace dxftest {

class DxfRoundTripRoad : public vktest::RunningProgram {
protected:
    // File > Save as > DXF file to `path`, every layer (the scope window that a hidden layer
    // brings up answered with OK when `scopeAsked`), the file passing the outside reader's audit;
    // then File > Open of it, a millimetre of the file a point of the drawing. The drawing that
    // came back, painted; a failed step fails the test, and the front drawing is returned.
    WDessin& sentAndOpened(const QString& path, bool scopeAsked)
    {
        ui->answerFile(path);
        if (scopeAsked)
            ui->answerWindow(QStringLiteral("OptionsDXF_Write")).press(QStringLiteral("PushButton1"));
        EXPECT_TRUE(choose("SaveasDXFfile"));
        const QString audit = ezdxfReport(path);
        EXPECT_TRUE(audit.startsWith(QStringLiteral("audit 0 0\n"))) << audit.toStdString();
        ui->answerFile(path);
        ui->answerWindow(QStringLiteral("DialogDXF"))
            .fill(QStringLiteral("EditField1"), QStringLiteral("1"))
            .fill(QStringLiteral("PopupMenu1"), Translation::dc_mmeters())
            .press(QStringLiteral("PushButton1"));
        EXPECT_TRUE(choose("FileOpen"));
        EXPECT_EQ(drawings().size(), 2);
        WDessin& back = *Module1::Dernier_Dessin;
        back.grab();
        return back;
    }

    QTemporaryDir documents;
};

} // namespace dxftest
