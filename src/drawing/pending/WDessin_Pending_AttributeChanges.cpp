// PENDING (hatch generation, attribute changes and text formatting): stand-in bodies of the
// drawing-window members that the attribute changes will provide: applying attributes and text
// formats to the selection, and opening out, filling or clearing the Attributes, Edit and Text
// palettes for it. Each does the least its callers need and tells the stand-ins' witness that it
// ran (common/StandIns.h). The commands that would change the selection change nothing and,
// without a witness (in the program), report that they are not available yet. The attribute
// changes replace this file.

#include "drawing/WDessin.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NotAvailable.h"
#include "common/StandIns.h"
#include "drawing/menus/WDessin_MenuItems.h"
#include "model/texts/Objet_String.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/text/Text_Palette.h"
#include "platform/base/Ticks.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

namespace {

void note(const QString& call, const QString& argument, const char* what)
{
    if (StandIns::witness() == nullptr)
        Module1::Non_Disponible(QLatin1String(what));
    StandIns::handlerRan(call + QLatin1Char(' ') + argument);
}

QString texte(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// PENDING: the Edit palette shows nothing any more; leaving the palettes alone while the program
// quits, closing the in-place editor and folding the Text palette are still missing.
void WDessin::Efface_EditPalette(bool collapse)
{
    StandIns::handlerRan(QStringLiteral("Efface_EditPalette"));
    if (Module1::Palette_Edit)
        Module1::Palette_Edit->Efface_Donnees(collapse);
    Num_Displayed = 0;
    // Nothing selected any more: the Attributes palette folds away, unless the program is quitting.
    if (Module1::Palette_Attributs && vk::Ticks() - Module1::Quit_Ticks > 30)
        Module1::Palette_Attributs->Minimize();
}

// PENDING: opens out the Attributes and Edit palettes.
void WDessin::Expand_Attribut_and_Edit_Palette()
{
    StandIns::handlerRan(QStringLiteral("Expand_Attribut_and_Edit_Palette"));
    if (Module1::Palette_Attributs)
        Module1::Palette_Attributs->SetHeight(Attribut_Palette::MinimumHeight());
    if (Edit_Palette* palette = Module1::Palette_Edit.get()) {
        palette->Height = palette->MinimumHeight;
        palette->Width = palette->UpDownArrows1.Visible ? Edit_Palette::Largeur_Avec_Fleches
                                                        : Edit_Palette::Largeur_Sans_Fleches;
    }
}

// PENDING: shows a text's attributes on the Text palette, opened out.
void WDessin::Affiche_Attributs_String(int64_t index)
{
    StandIns::handlerRan(QStringLiteral("Affiche_Attributs_String"));
    Text_Palette* palette = Module1::Palette_Text.get();
    const auto text = std::dynamic_pointer_cast<Objet_String>(Liste_Objet(index));
    if (palette == nullptr || !text)
        return;
    if (!palette->Expanded)
        palette->ChangeTaille(true);
    if (!WDessin_Menus::Coche(&Vorkanda_MenuBar::WindowsText))
        return;
    // Style codes add up: 2 bold, 3 italic, 4 underline.
    const int64_t style = text->Option1;
    const bool bold = style == 2 || style == 5 || style == 6 || style == 9;
    const bool italic = style == 3 || style == 5 || style == 7 || style == 9;
    const bool underline = style == 4 || style == 6 || style == 7 || style == 9;
    palette->Affiche_Donnees(text->mFont, text->Ep_Trait, bold, italic, underline, text->Option2);
}

void WDessin::Apply_Attributes()
{
    StandIns::commandRan(QStringLiteral("Apply_Attributes"));
}

// PENDING: bold on or off for the selected texts.
void WDessin::DoFontBold(bool on)
{
    note(QStringLiteral("DoFontBold"), texte(on), "Changing the text style");
}

// PENDING: italic on or off for the selected texts.
void WDessin::DoFontItalic(bool on)
{
    note(QStringLiteral("DoFontItalic"), texte(on), "Changing the text style");
}

// PENDING: underline on or off for the selected texts.
void WDessin::DoFontUnderline(bool on)
{
    note(QStringLiteral("DoFontUnderline"), texte(on), "Changing the text style");
}

// PENDING: element index of Liste_Fonts_Menu to the selected texts, or as the default font of new
// texts. The check of the index is the command's own and stays.
void WDessin::DoFontFontName(int64_t index)
{
    // A font the list no longer holds (an entry or a row of a list since shortened) is refused.
    if (index < 0 || index > Module1::Liste_Fonts_Menu.LastIndex()) {
        vk::ui().beep();
        return;
    }
    note(QStringLiteral("DoFontFontName"), vk::Str(index), "Changing the font");
}

// PENDING: entry index of Tab_TextSizes (9 and above: a size asked for) to the selected texts, or
// as the default size of new texts. The refusal of a size of 0 or less is the command's own and
// stays.
void WDessin::DoFontSize(int64_t index)
{
    // A size of 0 or less would make texts nobody can see; a table too short has no size there.
    if (index < 0
        || (index < 9
            && (index > Module1::Tab_TextSizes.LastIndex() || Module1::Tab_TextSizes(index) <= 0))) {
        vk::ui().beep();
        return;
    }
    note(QStringLiteral("DoFontSize"), vk::Str(index), "Changing the text size");
}

// PENDING: the alignment code to the selected texts and the editor.
void WDessin::Change_Pos_of_String(int64_t code)
{
    note(QStringLiteral("Change_Pos_of_String"), vk::Str(code), "Changing the text alignment");
}
