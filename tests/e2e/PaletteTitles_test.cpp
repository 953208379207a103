// Every palette of the running program shows its title whole beside its title bar's buttons, in
// each state it takes (as it shows, folded to its title bar, opened out as a selection opens it,
// the tools palette widened by the pointer, the edit palette with its unit in its title and its
// point arrows, the text palette with a size of many digits), and a palette stands at one width
// for one content, whichever road set it. The tools palette narrowed to its first column and the
// scripts palette are strips of buttons with no room for a title.

#include "e2e/RunningProgram.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "palettes/Palettes_Toutes.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"
#include "platform/ui/TitleWidth.h"
#include "platform/ui/WindowHeight.h"

#include <string>

namespace {

class PaletteTitles : public vktest::RunningProgram { };

void expectTitleWhole(const QWidget& palette, const std::string& state)
{
    EXPECT_GE(palette.width(), vk::TitleBarWidth(palette))
        << palette.objectName().toStdString() << " " << state << ": the title \""
        << palette.windowTitle().toStdString() << "\" needs " << vk::TitleBarWidth(palette)
        << " px beside the title bar's buttons, the palette is " << palette.width() << " px wide";
}

// The pointer comes over the palette: the tools palette widens.
void comeOver(QWidget& palette)
{
    vktest::ProgramInProcess::pointerOver(palette);
    vktest::ProgramInProcess::settle();
}

TEST_F(PaletteTitles, EveryPaletteShowsItsTitleWholeInEachStateItTakes)
{
    using namespace Module1;
    QWidget* const palettes[] = { Palette_Outils.get(), Palette_Edit.get(), Palette_Attributs.get(),
        Palette_Layers.get(), Palette_LittleLayers.get(), Palette_Text.get(), Palette_Attir.get(),
        Palette_LittleAttir.get(), Palette_ScriptTools.get(), Palette_MousePosition.get(),
        Palette_ComposedLines.get(), Palette_Library.get(), &Pallet_Hatch_Texture::Instance() };
    Tools_Palette& tools = *Palette_Outils;
    for (QWidget* palette : palettes) {
        ASSERT_NE(palette, nullptr);
        palette->show();
        settle();
        // Strips of buttons with no room for a title: the tools palette opens narrowed to its
        // first column unless the user chose otherwise, and the scripts palette is two columns
        // of script buttons.
        if ((palette != &tools || !tools.Est_Etroite()) && palette != Palette_ScriptTools.get())
            expectTitleWhole(*palette, "as shown");
    }

    // Folded to the title bar, as their timers fold them, and opened out as a selection or the
    // text tool opens them.
    Palette_Edit->Height = 0;
    Palette_Attributs->SetHeight(0);
    vk::SetWindowHeight(*Palette_Text, 0);
    settle();
    for (QWidget* folded : { static_cast<QWidget*>(Palette_Edit.get()),
             static_cast<QWidget*>(Palette_Attributs.get()), static_cast<QWidget*>(Palette_Text.get()) }) {
        ASSERT_EQ(vk::WindowHeight(*folded), 0);
        expectTitleWhole(*folded, "folded");
    }
    Palette_Edit->Deplie();
    Palette_Attributs->Deplie();
    Palette_Text->ChangeTaille(true);
    settle();
    for (QWidget* opened : { static_cast<QWidget*>(Palette_Edit.get()),
             static_cast<QWidget*>(Palette_Attributs.get()), static_cast<QWidget*>(Palette_Text.get()) }) {
        EXPECT_GT(vk::WindowHeight(*opened), 0);
        expectTitleWhole(*opened, "opened out");
    }

    tools.Event_MouseExit();
    settle();
    ASSERT_TRUE(tools.Est_Etroite()) << "a strip of its first column";
    comeOver(tools);
    ASSERT_FALSE(tools.Est_Etroite());
    expectTitleWhole(tools, "widened");

    Edit_Palette& edit = *Palette_Edit;
    for (const double unit : { -1.0, -2.0, 1.0 }) {
        edit.Titre(Str_Edit_Unite(unit));
        expectTitleWhole(edit, "titled " + edit.windowTitle().toStdString());
    }
    for (const int64_t width : { Edit_Palette::Largeur_Avec_Fleches, Edit_Palette::Largeur_Sans_Fleches }) {
        edit.Width = width;
        expectTitleWhole(edit, "at its width as built " + std::to_string(width));
    }

    Text_Palette& text = *Palette_Text;
    text.Affiche_Donnees(QStringLiteral("DejaVu Sans"), 19701.574803149606, false, false, false, 0);
    settle();
    expectTitleWhole(text, "showing a size of many digits");
}

TEST_F(PaletteTitles, APaletteStandsAtOneWidthForOneContentWhicheverRoadSetIt)
{
    using namespace Module1;
    Text_Palette& text = *Palette_Text;
    text.show();
    text.Affiche_Donnees(QStringLiteral("DejaVu Sans"), 12.0, false, false, false, 0);
    settle();
    const int shown = text.width();
    vk::SetWindowHeight(text, 0);
    settle();
    EXPECT_EQ(text.width(), shown) << "folded";
    text.ChangeTaille(true);
    EXPECT_EQ(text.width(), shown) << "opened out for a text, at once";
    text.Affiche_Donnees(QStringLiteral("DejaVu Sans"), 19701.574803149606, false, false, false, 0);
    settle();
    text.Affiche_Donnees(QStringLiteral("DejaVu Sans"), 12.0, false, false, false, 0);
    settle();
    EXPECT_EQ(text.width(), shown) << "back from a size of many digits";

    Edit_Palette& edit = *Palette_Edit;
    edit.show();
    edit.Width = Edit_Palette::Largeur_Sans_Fleches;
    settle();
    const int plain = edit.width();
    edit.Height = 0;
    settle();
    EXPECT_EQ(edit.width(), plain) << "folded";
    edit.Height = Edit_Palette::Hauteur_Pleine;
    EXPECT_EQ(edit.width(), plain) << "opened out";

    Tools_Palette& tools = *Palette_Outils;
    tools.Event_MouseExit();
    comeOver(tools);
    const int wide = tools.width();
    tools.Event_MouseExit();
    comeOver(tools);
    EXPECT_EQ(tools.width(), wide) << "widened again";
}

} // namespace
