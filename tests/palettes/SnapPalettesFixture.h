#pragma once

// A front drawing window on the offscreen platform with the two snap palettes and the
// mouse-position window made as start-up makes them, their Window-menu items checked, numbers in
// the C locale, help tags on, start-up done, no quit under way and the snap flags at their
// initial values (vertices, centres and grid on).

#include "drawing/WindowEvents_TestSupport.h"

#include "palettes/snap/Attir_Palette.h"
#include "palettes/snap/Little_Attir_Palette.h"
#include "palettes/snap/WMousePosition.h"
#include "platform/base/Ticks.h"

#include <QLocale>

class SnapPalettesTest : public WindowEvents {
protected:
    vktest::Kept settings { Module1::Fl_HelpTags, Module1::Couleur_Gris, Module1::Couleur_GrisClair,
        Module1::Couleur_GrisFonce, Module1::Gbl_Transparency };
    SnapPalettesTest()
    {
        QLocale::setDefault(QLocale::c());
        Module1::Fl_HelpTags = true;
        Module1::Fl_App_Ready = true;
        Module1::Fl_Quitting = false;
        Module1::Fl_DarkMode = false;
        Module1::Couleur_Gris = vk::Color::RGB(127, 127, 127);
        Module1::Couleur_GrisClair = vk::Color::RGB(187, 187, 187);
        Module1::Couleur_GrisFonce = vk::Color::RGB(87, 87, 87);
        Module1::Quit_Ticks = vk::Ticks() - 1000;
        Module1::Gbl_Transparency = 0.9;
        Module1::Left_Attir_Palette = 60;
        Module1::Top_Attir_Palette = 310;
        Module1::Left_WMousePosition = 482;
        Module1::Top_WMousePosition = 269;
        Module1::Fl_Attir_Extremite = true;
        Module1::Fl_Attir_Centre = true;
        Module1::Fl_Attir_Grille = true;
        Module1::Palette_Attir = vk::Ref<Attir_Palette>::make();
        Module1::Palette_LittleAttir = vk::Ref<Little_Attir_Palette>::make();
        Module1::Palette_MousePosition = vk::Ref<WMousePosition>::make();
        for (QAction* item : { app.Menus->WindowsAttirances, app.Menus->WindowsMouseposition }) {
            item->setCheckable(true);
            item->setChecked(true);
        }
    }
    ~SnapPalettesTest() override
    {
        QLocale::setDefault(QLocale::system());
        Module1::Fl_DarkMode = false;
    }

    Attir_Palette& snap() const { return *Module1::Palette_Attir; }
    Little_Attir_Palette& strip() const { return *Module1::Palette_LittleAttir; }
    WMousePosition& readOut() const { return *Module1::Palette_MousePosition; }
};
