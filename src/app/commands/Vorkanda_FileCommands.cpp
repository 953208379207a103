// The application's commands that need no drawing: open, new plan or workbook, folder
// conversion, the about window and the choice of the fonts the font menus offer.

#include "app/Vorkanda.h"

#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/DialogFont.h"
#include "dialogs/document/WAbout.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <QScopeGuard>

using namespace Module1;

// The file types of the open dialog; DWG only while the converter program can read it.
static QList<vk::FileFilter> Filtres_Ouverture(bool avecDWG)
{
    QList<vk::FileFilter> filtres {
        { Translation::dc_DrawingFileType(), { QStringLiteral("vrkd"), QStringLiteral("VRKD") } },
        { Translation::dc_ModelFileType(), { QStringLiteral("mvrkd"), QStringLiteral("MVRKD") } },
        { Translation::dc_DxfFileType(), { QStringLiteral("dxf"), QStringLiteral("DXF") } },
    };
    if (avecDWG)
        filtres.append({ Translation::dc_DwgFileType(), { QStringLiteral("dwg"), QStringLiteral("DWG") } });
    filtres.append({ Translation::dc_PropertyListFileType(), { QStringLiteral("plist"), QStringLiteral("PLIST") } });
    filtres.append({ Translation::dc_AnyFileType(), {} });
    return filtres;
}

bool Vorkanda::_FileOpen_Action()
{
    // The palettes take the focus again however the command ends.
    Fl_PaletteFocus = false;
    const auto focus = qScopeGuard([] { Fl_PaletteFocus = true; });
    try {
        const QString chemin = Choisit_Fichier(QString(), Filtres_Ouverture(Fl_DWG_Converter));
        Fl_PaletteFocus = true;
        Service.Test_and_Open(chemin.isEmpty() ? vk::FileRef() : vk::FileRef(chemin));
    }
    VK_CATCH("App1:OpenVorkandafile", true)
    return true;
}

bool Vorkanda::_CNewPlan_Action()
{
    try {
        Dernier_Dessin = Service.New_Dessin(true, true);
    }
    VK_CATCH("App1:FileNew", true)
    return true;
}

bool Vorkanda::_CNewCahier_Action()
{
    try {
        Dernier_Dessin = Service.New_Dessin(true, false);
    }
    VK_CATCH("App1:FileNew", true)
    return true;
}

// The item only opens its submenu.
bool Vorkanda::_FileNew_Action()
{
    return false;
}

// The converter has no DWG writer: the item says so before the folder window, and converts
// nothing.
bool Vorkanda::_FileConvert_Action()
{
    vk::ui().msgBox(Translation::dc_DwgCannotBeWritten(), vk::MessageIcon::Caution);
    return true;
}

// Each opening makes the window anew.
bool Vorkanda::_AppleAbout_Action()
{
    ::WAbout::Instance().ShowModal();
    if (::WAbout::Existe())
        ::WAbout::Instance().Close();
    return true;
}

bool Vorkanda::_EditFontMenu_Action()
{
    DialogFont::Instance().ShowModal();
    if (DialogFont::Existe())
        DialogFont::Instance().Close();
    return true;
}
