// PENDING: stand-in bodies of drawing-window members that the canvas input and window events
// call and whose own subsystems are not built yet. Each does the least its caller needs, tells
// the stand-ins' witness that it ran and is marked with the topic that owns it; that topic's
// code replaces it.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

#include "app/settings/Data_Prefs.h"
#include "app/translation/Translation.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "drawing/menus/WDessin_MenuItems.h"
#include "model/layers/Layer.h"
#include "model/texts/Objet_String.h"
#include "model/undo/Undo_Data.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/base/Ticks.h"
#include "platform/base/Timer.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QPalette>
#include <QTextEdit>

namespace {

void note(const QString& call)
{
    StandIns::handlerRan(call);
}

} // namespace

// ---- Dimension tools and previews

// PENDING (dimension tools): builds the linear dimension.
void WDessin::Fini_CoteSimple()
{
    note(QStringLiteral("Fini_CoteSimple"));
    Fl_CoteS = false;
}

// PENDING (dimension tools): builds the angular dimension.
void WDessin::Fini_Cote_Angulaire()
{
    note(QStringLiteral("Fini_Cote_Angulaire"));
    Fl_Cote_Angulaire = false;
}

// PENDING (dimension construction): adds the next dimension of a chain.
void WDessin::Continue_CoteLineaire()
{
    note(QStringLiteral("Continue_CoteLineaire"));
}

// PENDING (dimension tools): press of the radius or diameter tool.
bool WDessin::InitToolCot_R_D()
{
    note(QStringLiteral("InitToolCot_R_D"));
    return false;
}

// PENDING (dimension construction): the previews.
void WDessin::Dessine_CoteS_Temp(vk::Graphics&, double, double)
{
    note(QStringLiteral("Dessine_CoteS_Temp"));
}

void WDessin::Dessine_CoteM_Temp(vk::Graphics&, double, double)
{
    note(QStringLiteral("Dessine_CoteM_Temp"));
}

void WDessin::Dessine_Cote_Angulaire_Temp(vk::Graphics&, double, double)
{
    note(QStringLiteral("Dessine_Cote_Angulaire_Temp"));
}

void WDessin::Dessine_CoteRD_Temp(vk::Graphics&, double, double)
{
    note(QStringLiteral("Dessine_CoteRD_Temp"));
}

// ---- Construction tools

// PENDING (construction tools): the cut-lines, parallels, rotation and scissors presses.
bool WDessin::DoToolDecoupe()
{
    note(QStringLiteral("DoToolDecoupe"));
    return false;
}

bool WDessin::DoToolParallel()
{
    note(QStringLiteral("DoToolParallel"));
    return false;
}

bool WDessin::DoToolRotation(double, double)
{
    note(QStringLiteral("DoToolRotation"));
    return true;
}

bool WDessin::DoToolScissors()
{
    note(QStringLiteral("DoToolScissors"));
    return false;
}

// ---- Transformations and parallels

// PENDING (transformations): circular copy about (x, y).
void WDessin::DoDuplicCircular(double, double)
{
    note(QStringLiteral("DoDuplicCircular"));
}

// PENDING (transformations): the duplicate-and-move window.
void WDessin::DoMove()
{
    note(QStringLiteral("DoMove"));
}

// PENDING (parallels): appends the parallels of the selected object.
void WDessin::DoParallele(int64_t, double, int64_t, double)
{
    note(QStringLiteral("DoParallele"));
}

// ---- Text editing

// PENDING (text editing): closes the styled editor.
void WDessin::Ferme_EditField1()
{
    note(QStringLiteral("Ferme_EditField1"));
    if (EditField1 != nullptr)
        EditField1->setVisible(false);
    Fl_MouseInEditField1 = false;
}

// PENDING (text editing): closes the plain editor.
void WDessin::Ferme_EditField_NoStyled()
{
    note(QStringLiteral("Ferme_EditField_NoStyled"));
    if (EditField_NoStyled != nullptr)
        EditField_NoStyled->setVisible(false);
    Fl_MouseInEditField1 = false;
}

// PENDING (text editing): the last selected text, its attributes shown only through
// Affiche_Attributs_String.
int64_t WDessin::String_Selected()
{
    note(QStringLiteral("String_Selected"));
    for (int64_t k = NbSelected; k >= 1; --k) {
        const int64_t index = Liste_Selected(k);
        if (dynamic_cast<Objet_String*>(Liste_Objet(index).get())) {
            Affiche_Attributs_String(index);
            return index;
        }
    }
    return 0;
}

// ---- Attributes and text formatting

// PENDING (attribute changes): the Edit palette shows nothing any more; leaving the palettes
// alone while the program quits, closing the in-place editor and folding the Text palette are
// still missing.
void WDessin::Efface_EditPalette(bool collapse)
{
    note(QStringLiteral("Efface_EditPalette"));
    if (Module1::Palette_Edit)
        Module1::Palette_Edit->Efface_Donnees(collapse);
    Num_Displayed = 0;
    // Nothing selected any more: the Attributes palette folds away, unless the program is quitting.
    if (Module1::Palette_Attributs && vk::Ticks() - Module1::Quit_Ticks > 30)
        Module1::Palette_Attributs->Minimize();
}

// PENDING (attribute changes): opens out the Attributes and Edit palettes.
void WDessin::Expand_Attribut_and_Edit_Palette()
{
    note(QStringLiteral("Expand_Attribut_and_Edit_Palette"));
    if (Module1::Palette_Attributs)
        Module1::Palette_Attributs->SetHeight(Attribut_Palette::MinimumHeight());
    if (Edit_Palette* palette = Module1::Palette_Edit.get()) {
        palette->Height = palette->MinimumHeight;
        palette->Width = palette->UpDownArrows1.Visible ? Edit_Palette::Largeur_Avec_Fleches
                                                        : Edit_Palette::Largeur_Sans_Fleches;
    }
}

// PENDING (attribute changes): shows a text's attributes on the Text palette, opened out.
void WDessin::Affiche_Attributs_String(int64_t index)
{
    note(QStringLiteral("Affiche_Attributs_String"));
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

// PENDING (attribute changes): fits the styled editor to its text.
void WDessin::DoRedimEditField1()
{
    note(QStringLiteral("DoRedimEditField1"));
}

// ---- Command line and keyboard

// PENDING (command line and keyboard): the drawing's keyboard handler.
void WDessin::KeyPressed(const QString& key)
{
    note(QStringLiteral("KeyPressed ") + key);
}

// PENDING (command line and keyboard): whether no tool action is in progress.
bool WDessin::No_action_en_cours()
{
    return !(Fl_Arc || Fl_CoteM || Fl_CoteS || Fl_Polygone || (Fl_ClicClicLocal && MMouseDown == 1)
        || Module1::Fl_Action_En_Cours);
}

// PENDING (command line and keyboard): shows or hides the command bar.
void WDessin::update_command_line(bool visible)
{
    note(
        visible ? QStringLiteral("update_command_line(true)") : QStringLiteral("update_command_line(false)"));
}

// PENDING (command line and keyboard): runs the command bar's shape command.
void WDessin::do_NewCommandLine()
{
    note(QStringLiteral("do_NewCommandLine"));
}

// PENDING (command line and keyboard): the number of a shape command.
int64_t WDessin::i_Option_Command(const QString& shape)
{
    static const char* const shapes[] = { "Line", "Line by center", "Rect", "Rect by center", "Oval",
        "Oval by center", "RdRect", "RdRect by center" };
    for (int64_t i = 0; i < 8; ++i) {
        if (shape.compare(QLatin1String(shapes[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// PENDING (command line and keyboard): the labels of a shape command.
void WDessin::update_Labels_for_command(const QString& shape)
{
    note(QStringLiteral("update_Labels_for_command ") + shape);
}

// PENDING (command line and keyboard): sets the command bar up for a shape command.
void WDessin::update_for_command(const QString& shape)
{
    note(QStringLiteral("update_for_command ") + shape);
}

// ---- Texture and hatch fill commands

// PENDING (texture commands): writes the texture back into its table.
void WDessin::DoSaveTexture()
{
    note(QStringLiteral("DoSaveTexture"));
}

// ---- Printing

// PENDING (printing): prints the drawing.
void WDessin::Imprime_Dessin()
{
    note(QStringLiteral("Imprime_Dessin"));
}
