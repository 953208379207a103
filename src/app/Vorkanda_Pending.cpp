// Bodies that stand in for routines of subsystems not built yet. Each leaves the program in the
// state that the routine's absence gives: built-in values, no scripts, no recent files.

#include "app/Vorkanda_Pending.h"
#include "app/Vorkanda.h"
#include "app/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "palettes/Edit_Palette.h"
#include "palettes/Text_Palette.h"

#include <QApplication>

// PENDING: the user scripts are read with the scripts subsystem; until then the list stays empty.
void Module1::Load_Scripts() { }

// PENDING: the recent-files list comes with the preferences files; until then the Open Recent
// menu stays empty.
void Module1::Charge_OpenRecent() { }

// PENDING: the preferences file is written with the preferences files subsystem; nothing is
// stored until then.
void Vorkanda::Ecrit_Preferences() { }

// PENDING: the built-in resource tables come with the default-tables subsystem; until then the
// tables keep the entries the module globals start with.
void Vorkanda::Init_Defaut() { }

// PENDING: the preferences reader comes with the preferences files subsystem; the built-in values
// stay. Until then it makes the edit and text palettes and shows them as the default palette set
// does, and the font menus offer every installed font.
void Vorkanda::Lit_Preferences()
{
    if (Module1::Liste_Fonts_Menu.Count() == 0) {
        for (const QString& font : Module1::Liste_Fonts)
            Module1::Liste_Fonts_Menu.Append(font);
    }
    if (!Module1::Palette_Edit || !Module1::Palette_Text) {
        if (!Module1::Palette_Edit)
            Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        if (!Module1::Palette_Text)
            Module1::Palette_Text = vk::Ref<Text_Palette>::make();
        // The palettes are windows: they go before the application object does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            Module1::Palette_Edit = nullptr;
            Module1::Palette_Text = nullptr;
        });
    }
    if (Menus && Menus->WindowsEdit && Menus->WindowsText) {
        Menus->WindowsEdit->setChecked(true);
        Menus->WindowsText->setChecked(true);
        Module1::Palette_Edit->show();
        Module1::Palette_Text->show();
    }
}

// PENDING: written with the preferences files subsystem.
void Vorkanda::Save_OpenRecent() { }

// PENDING: the text-size items come with the menu bar.
void Vorkanda::Update_MenuTextSize() { }

// PENDING: written with the preferences files subsystem.
void Vorkanda::Save_CompositeLines() { }

// PENDING: read with the preferences files subsystem; Tab_ComposedLines keeps its entries.
void Vorkanda::Charge_CompositeLines() { }
