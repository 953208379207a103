// The File menu's commands on the drawing: close, page setup, print, save, the save-as variants
// and the DXF export. The palettes do not take the keyboard focus while a system dialog is open;
// they get it back however the command ends.

#include "drawing/WDessin.h"

#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dxf/export/DXF_ExportCommands.h"
#include "dxf/export/DXF_Writer.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

auto paletteFocusBackOnReturn()
{
    return qScopeGuard([] { Module1::Fl_PaletteFocus = true; });
}

} // namespace

QString WDessin::Nom_Fichier_DXF() const
{
    if (!MyFile.isValid() && Fichier_Importe.isValid())
        return QFileInfo(Fichier_Importe.Name()).completeBaseName() + QStringLiteral(".dxf");
    return Module1::ExportName(MyFile, QStringLiteral(".dxf"));
}

bool WDessin::_FileClose_Action()
{
    close();
    return true;
}

bool WDessin::_FileFimp_Action()
{
    try {
        Module1::Fl_PaletteFocus = false;
        const auto focus = paletteFocusBackOnReturn();
        Do_FImp();
        return true;
    }
    VK_CATCH("WDessin:FileImp", false)
}

bool WDessin::_FileImp_Action()
{
    try {
        Imprime_Dessin();
        return true;
    }
    VK_CATCH("WDessin:FileImp", false)
}

// Saves to the drawing's own file, asking for one only when it has none it can write.
bool WDessin::_FileSave_Action()
{
    try {
        Enregistre_Fichier(false, false, false);
        return true;
    }
    VK_CATCH("WDessin:FileSave", false)
}

bool WDessin::_SaveasVorkandafile_Action()
{
    try {
        Enregistre_Fichier(true, false, false);
        return true;
    }
    VK_CATCH("WDessin:SaveasVorkandafile", false)
}

bool WDessin::_SaveasVorkandamodel_Action()
{
    try {
        Enregistre_Fichier(true, false, true);
        return true;
    }
    VK_CATCH("WDessin:SaveasVorkandamodel", false)
}

// The converter has no DWG writer: the item says so before any file window, and writes nothing.
bool WDessin::_SaveasDWGfile_Action()
{
    vk::ui().msgBox(Translation::dc_DwgCannotBeWritten(), vk::MessageIcon::Caution);
    return true;
}

bool WDessin::_SaveasOther_Action()
{
    DoSaveasOther();
    return true;
}

// Asks for the DXF file and, when some layer is hidden, whether to write every layer or only the
// visible ones; the scope question has no cancel. A cancelled file dialog writes nothing.
bool WDessin::_SaveasDXFfile_Action()
{
    try {
        QString chosen;
        {
            Module1::Fl_PaletteFocus = false;
            const auto focus = paletteFocusBackOnReturn();
            chosen = Module1::ChooseExportDestination(Translation::dc_DXFFile(), Nom_Fichier_DXF(),
                { vk::FileFilter { QStringLiteral("DXF"), { QStringLiteral("dxf") } } });
        }
        // The writer leaves the wait cursor up; the tool's cursor comes back on every road.
        const auto cursor = qScopeGuard([this] { Update_Mouse_Cursor(); });
        if (chosen.isEmpty())
            return true;
        DXF_Module::Ask_Export_Scope(*this, true);
        if (DXF_Module::DXF_Write_File(*this, vk::FileRef(chosen)))
            DXF_Module::Tell_What_Was_Left_Out();
        return true;
    }
    VK_CATCH("WDessin:SaveasDXFFile", false)
}
