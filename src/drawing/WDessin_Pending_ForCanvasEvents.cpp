// PENDING: stand-in bodies of drawing-window members that the canvas input and window events
// call and whose own subsystems are not built yet. Each does the least its caller needs, records
// its call in WDessin_Pending::Journal and is marked with the topic that owns it; that topic's
// code replaces it.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

#include "app/Data_Prefs.h"
#include "app/Translation.h"
#include "common/Module1_Globals.h"
#include "model/Layer.h"
#include "model/Undo_Data.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QPalette>
#include <QTextEdit>

namespace {

void note(const QString& call)
{
    StandIns::handlerRan(call);
}

} // namespace

// ---- Scene rendering, zoom and stored views

// PENDING (scene rendering): brings the window forward and gives it the keyboard focus.
void WDessin::Active_Focus()
{
    note(QStringLiteral("Active_Focus"));
}

// PENDING (scene rendering): shows the cursor position in the mouse-position window.
void WDessin::Affiche_MousePosition()
{
    note(QStringLiteral("Affiche_MousePosition"));
}

// PENDING (scene rendering): starts the zoom frame at the press.
bool WDessin::DoToolZoom()
{
    note(QStringLiteral("DoToolZoom"));
    return true;
}

// PENDING (scene rendering): draws the alignment marks, the snap mark and the cross-hair.
void WDessin::Dessine_Ancrage_and_LongCrossHair(vk::Graphics&)
{
    note(QStringLiteral("Dessine_Ancrage_and_LongCrossHair"));
}

// PENDING (scene rendering): shows the zoom in PopupMenuZoom.
void WDessin::update_BZoom()
{
    note(QStringLiteral("update_BZoom"));
}

// PENDING (scene rendering): zooms in about the selection or the last press.
void WDessin::DoZoomIn(double factor, bool centreOnLastClick)
{
    note(QStringLiteral("DoZoomIn %1 %2").arg(factor, 0, 'g', 15).arg(centreOnLastClick));
    UpDate_Coef_Zoom(factor, 0, 0);
}

// PENDING (scene rendering): zooms out keeping the view's centre.
void WDessin::DoZoomOut(double factor)
{
    note(QStringLiteral("DoZoomOut %1").arg(factor, 0, 'g', 15));
    UpDate_Coef_Zoom(factor, 0, 0);
}

// PENDING (scene rendering): the system's appearance in mode 0, else mode 2.
bool WDessin::w_IsDarkMode()
{
    if (w_mode_display == 0)
        return QApplication::palette().color(QPalette::Window).lightness() < 128;
    return w_mode_display == 2;
}

// PENDING (scene rendering): rebuilds the Views menu.
void WDessin::Update_Menu_Views()
{
    note(QStringLiteral("Update_Menu_Views"));
}

// ---- Object list, picking and selection

// PENDING (selection): press of the arrow tool.
bool WDessin::DoToolSelectWithArrow(double, double)
{
    note(QStringLiteral("DoToolSelectWithArrow"));
    return true;
}

// PENDING (selection): press of the lasso tool.
bool WDessin::DoToolLasso()
{
    note(QStringLiteral("DoToolLasso"));
    return true;
}

// PENDING (selection): selects up to count objects under the click.
void WDessin::Do_Find_Object_Clicked(int64_t)
{
    note(QStringLiteral("Do_Find_Object_Clicked"));
}

// PENDING (selection): live lasso selection.
void WDessin::Select_In_Polygon_Live(vk::Graphics&, int64_t, int64_t, int64_t)
{
    note(QStringLiteral("Select_In_Polygon_Live"));
}

// PENDING (selection): live rectangle selection.
void WDessin::Select_In_Rect_Live(vk::Graphics&, int64_t, int64_t, int64_t)
{
    note(QStringLiteral("Select_In_Rect_Live"));
}

// ---- Groups, layers and layer layouts

// PENDING (groups and layers): deletes a layer with its objects; refuses the active one.
bool WDessin::Delete_Layer(int64_t index, bool)
{
    note(QStringLiteral("Delete_Layer"));
    return index != Actif_Layer;
}

// PENDING (groups and layers): rebuilds the Layer layouts menu.
void WDessin::Update_Menu_LayersLayout()
{
    note(QStringLiteral("Update_Menu_LayersLayout"));
}

// ---- Drawing tool state machine

// PENDING (tool state machine): creates the tool's object; the gesture follows.
bool WDessin::ClicWithDraw()
{
    note(QStringLiteral("ClicWithDraw"));
    return true;
}

// PENDING (tool state machine): press of the text tool.
bool WDessin::ClicWithText()
{
    note(QStringLiteral("ClicWithText"));
    return false;
}

// PENDING (tool state machine): drag step; records the step's pixel.
void WDessin::DoMouseDrag(int64_t x, int64_t y)
{
    note(QStringLiteral("DoMouseDrag"));
    Module1::XClic_Pixel = x;
    Module1::YClic_Pixel = y;
}

// PENDING (tool state machine): the release ends a click-and-drag gesture, and a click-and-click
// gesture at its second press.
void WDessin::DoMouseUp(int64_t, int64_t)
{
    note(QStringLiteral("DoMouseUp"));
    Module1::Fl_Action_En_Cours = false;
    if (!Fl_ClicClicLocal || MMouseDown >= 2)
        MMouseDown = 0;
}

// ---- Snapping

// PENDING (snapping): no snap point is found.
bool WDessin::Find_Ancrage(int64_t, int64_t, bool)
{
    note(QStringLiteral("Find_Ancrage"));
    FlTrouvePoint = false;
    return false;
}

// PENDING (snapping): no object is found.
bool WDessin::Find_Objet(int64_t, int64_t, bool)
{
    note(QStringLiteral("Find_Objet"));
    return false;
}

// ---- Drawing file save and open


// ---- Undo, redo and object clipboard

// PENDING (object clipboard): pastes at the paste-special frame.
void WDessin::Liste_Paste_Special()
{
    note(QStringLiteral("Liste_Paste_Special"));
}

// PENDING (object clipboard): inserts the dropped symbol.
void WDessin::Liste_Drop(int64_t symbol, int64_t x, int64_t y, double objectScale, double factor)
{
    note(QStringLiteral("Liste_Drop %1 %2 %3 %4 %5")
             .arg(symbol)
             .arg(x)
             .arg(y)
             .arg(objectScale, 0, 'g', 15)
             .arg(factor, 0, 'g', 15));
}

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

// PENDING (text editing): the selected text shown in the Text palette.
int64_t WDessin::String_Selected()
{
    note(QStringLiteral("String_Selected"));
    return 0;
}

// ---- Attributes and text formatting

// PENDING (attribute changes): empties the Edit palette.
void WDessin::Efface_EditPalette(bool)
{
    note(QStringLiteral("Efface_EditPalette"));
}

// PENDING (attribute changes): opens out the Attributes and Edit palettes.
void WDessin::Expand_Attribut_and_Edit_Palette()
{
    note(QStringLiteral("Expand_Attribut_and_Edit_Palette"));
}

// PENDING (attribute changes): shows a text's attributes on the Text palette.
void WDessin::Affiche_Attributs_String(int64_t)
{
    note(QStringLiteral("Affiche_Attributs_String"));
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
