#pragma once

// A front drawing window and a fresh tools palette, with the palette's settings at their start
// values: tooltips on, retractable, chamfer, fillet and parallel options set, command line and
// text palette hidden.

#include "drawing/WindowEvents_TestSupport.h"

#include "common/Module1_Globals.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/tools/Tools_Palette.h"

#include <QAction>

class ToolsPaletteTest : public WindowEvents {
protected:
    vktest::Kept toolOptions { Module1::Gbl_Transparency, Module1::Chanfrein_Type, Module1::Valeur_Chanfrein,
        Module1::Conge_Type, Module1::Valeur_Conge, Module1::Dist_Parallel1, Module1::Dist_Parallel2,
        Module1::Mode_Parallel, Module1::Type_Offset, Module1::Valeur_Offset, Module1::LineSizePTTA };
    ToolsPaletteTest()
        : saved { Module1::Fl_HelpTags, Module1::Fl_Tools_Retractable, Module1::Fl_App_Ready }
        , savedText(Module1::Palette_Text)
        , savedFonts(Module1::Liste_Fonts_Menu)
    {
        Module1::Fl_HelpTags = true;
        Module1::Fl_Tools_Retractable = true;
        Module1::Fl_App_Ready = false;
        Module1::Gbl_Transparency = 0.9;
        Module1::Left_Tools_Palette = 5;
        Module1::Top_Tools_Palette = 25;
        Module1::Chanfrein_Type = 1;
        Module1::Valeur_Chanfrein = 50;
        Module1::Conge_Type = 1;
        Module1::Valeur_Conge = 50;
        Module1::Dist_Parallel1 = 50;
        Module1::Dist_Parallel2 = 30;
        Module1::Mode_Parallel = 0;
        Module1::Type_Offset = 0;
        Module1::Valeur_Offset = 0;
        Module1::Quit_Ticks = -1000;
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        app.Menus->WindowsCommandLine->setCheckable(true);
        app.Menus->WindowsCommandLine->setChecked(false);
        app.Menus->WindowsText->setCheckable(true);
        app.Menus->WindowsText->setChecked(false);
    }
    ~ToolsPaletteTest() override
    {
        Module1::Fl_HelpTags = saved[0];
        Module1::Fl_Tools_Retractable = saved[1];
        Module1::Fl_App_Ready = saved[2];
        Module1::Fl_BackToArrow = false;
        Module1::Palette_Text = savedText;
        Module1::Liste_Fonts_Menu = savedFonts;
    }

    Tools_Palette& palette() const { return *Module1::Palette_Outils; }

    // What the tools palette asked of the attributes palette since the last call: to show it
    // whole ("Expand") or to start its collapse ("Minimize"). Sets the palette back afterwards.
    QStringList attributesAsked() const
    {
        Attribut_Palette& attributes = *Module1::Palette_Attributs;
        QStringList asked;
        if (attributes.Height() == Attribut_Palette::MinimumHeight())
            asked << QStringLiteral("Expand");
        if (attributes.TimerMinimize.RunMode() != vk::Timer::Off)
            asked << QStringLiteral("Minimize");
        attributes.SetHeight(0);
        attributes.TimerMinimize.setRunMode(vk::Timer::Off);
        return asked;
    }

    std::array<bool, 3> saved;
    vk::Ref<Text_Palette> savedText;
    vk::Array<QString> savedFonts;
};
