#pragma once

// The application-wide state of module Module1: palette positions, palette behaviour, display
// settings, snap toggles, tool options, the resource tables and a little run-time bookkeeping.
// They are plain globals without an accessor layer: palettes, dialogs, drawing windows and the
// preferences reader and writer use them directly.
//
// Each global starts with the value defined in Module1_Globals.cpp, before the application
// object exists. During the application's opening Init_Prog, the built-in defaults (Init_Defaut)
// and then the preferences file replace many of them; the comments name who does. Globals
// marked "saved" are written to and read back from the preferences file.
//
// Object globals and table slots are vk::Ref, so that using one that is still nil raises
// vk::NilObjectException, which the caller's handler logs, instead of crashing.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Color.h"

#include <QString>

#include <cstdint>

class WDessin;
class Data_Prefs;
class Data_Cote;
class TArrow;
class TPointille;
class THachure;
class TTexture;
class TFile;
class TScript;
class Objet_ComposedLine;

namespace Module1 {

// ---- Palette positions: screen pixels, saved; a window takes its pair when it opens and
// writes it back when moved (moves are recorded only while Fl_App_Ready is set).

extern int64_t Left_Tools_Palette; // tools palette
extern int64_t Top_Tools_Palette;
extern int64_t Left_Attir_Palette; // snap palette and its compact twin
extern int64_t Top_Attir_Palette;
extern int64_t Left_Attribut_Palette; // attributes palette
extern int64_t Top_Attribut_Palette;
extern int64_t Left_Edit_Palette; // edit palette
extern int64_t Top_Edit_Palette;
extern int64_t Left_Text_Palette; // text palette
extern int64_t Top_Text_Palette;
extern int64_t Left_DialogLayers; // layers window and its compact twin
extern int64_t Top_DialogLayers;
extern int64_t Left_WMousePosition; // mouse-position window (written when deactivated or moved)
extern int64_t Top_WMousePosition;
extern int64_t Left_Pallet_Library; // symbol library palette (written when it closes)
extern int64_t Top_Pallet_Library;
extern int64_t Left_ScriptTools; // scripts palette (written when it closes)
extern int64_t Top_ScriptTools;
extern int64_t Left_Composed_Lines; // composed-line styles palette
extern int64_t Top_Composed_Lines;
// The size of the main screen, in its own pixels, when the places above were kept; 0 when unknown (a
// file of an older version). On a smaller screen they are laid out anew.
extern int64_t Places_Screen_Width;
extern int64_t Places_Screen_Height;

// ---- Other window places and sizes kept in the preferences.

extern int64_t Command_Line_Left; // command-line window; 0, 0 leaves it where it opens
extern int64_t Command_Line_Top;
extern int64_t ScriptEdit_Left; // script editor as last closed; 0 or less opens it at 60, 60
extern int64_t ScriptEdit_Top;
extern int64_t DialogLayers_Height; // layers-window height; Init_Defaut sets 410
extern int64_t Pallet_Library_Width; // library palette size; 0 = none kept
extern int64_t Pallet_Library_Height;
extern int64_t Dessin_Left; // bounds of new drawing windows; used when width and height are > 0
extern int64_t Dessin_Top;
extern int64_t Dessin_Width;
extern int64_t Dessin_Height;

// ---- Palette behaviour and program state.

extern int64_t Gbl_Minimize_Delay; // collapse-timer period of the palettes in ms; not saved
extern bool Fl_PaletteFocus; // palettes react to mouse enter/leave; cleared around dialogs
extern bool Fl_Tools_Retractable; // tools palette narrows to 28 px when the mouse leaves; saved
extern bool Fl_Layers_Expanded; // lower part of the layers window open; saved
extern bool Fl_App_Ready; // start-up finished; palette moves and activation act only when set
extern bool Fl_Quitting; // the application was asked to quit
extern int64_t Curseur_Affiche; // cursor kind applied last; -1 makes the next request apply it
extern int64_t Curseur_Courant; // cursor kind the current tool calls for; 0 with the arrow tool
extern double Gbl_Transparency; // palette opacity 0..1 with the mouse outside; Init_Defaut sets 0.9
extern int64_t Quit_Ticks; // ticks when quitting began; palettes let a close through within 30
extern int64_t Nb_Dessins; // drawings made so far; names "Untitled n"
extern int64_t Nb_Fenetres_Dessin; // drawing windows listed in the Window menu (entries from 18)
extern vk::Ref<WDessin> Dessin_Courant; // the front drawing window
extern vk::Ref<WDessin> Dernier_Dessin; // window of the latest new/open command; the readers' target
extern bool Fl_Library_Drawing; // the library palette is building its hidden drawing window

// ---- Display and interface settings.

extern bool Fl_AntiAliasing; // anti-aliased drawing; while set hiDPI_scale is 2; saved
extern bool Fl_HelpTags; // controls keep their help tags; saved
extern bool Fl_HideScrollBars; // the scroll-bar timer hides the scroll bars
extern int64_t Mode_Display; // 0 Auto, 1 Light, 2 Dark; copied into each new drawing
extern bool Fl_Edit_Centre; // edit palette shows the centre instead of the first point
extern bool Fl_Affiche_Attributs; // attributes palette is showing an object; Init_Prog sets false
extern bool Fl_Printing; // printing or PDF export is drawing: no dark colour swap
extern bool Fl_DarkMode; // paint in dark colours; set by each canvas paint
extern int64_t Taille_Poignee; // handle side in pixels for the current pass
extern int64_t Demi_Poignee; // half of Taille_Poignee, set with it
extern int64_t ScrollBar_Speed; // scroll-bar step in pixels; Init_Defaut sets 40; saved

// Colour constants, all opaque; Init_Prog sets them (values in the comments).
extern vk::Color Couleur_Noir; // 0, 0, 0
extern vk::Color Couleur_Blanc; // 255, 255, 255
extern vk::Color Couleur_Gris; // 127, 127, 127
extern vk::Color Couleur_GrisClair; // 187, 187, 187
extern vk::Color Couleur_GrisFonce; // 87, 87, 87
extern vk::Color Couleur_Icone; // icon colour of the button being painted (Draw_Fond_Bouton)
extern double Points_Par_Metre; // drawing units per metre; Init_Prog sets 2834.6456692913384

// ---- Snap toggles (the six buttons of the snap palette), saved.

extern bool Fl_Attir_Centre;
extern bool Fl_Attir_Extremite;
extern bool Fl_Attir_Grille; // also stored in each drawing file
extern bool Fl_Attir_Intersection;
extern bool Fl_Attir_Perpendiculaire;
extern bool Fl_Attir_Tangente;
extern double Attir_Distance; // distance moved by the last successful end/middle snap

// ---- Pointer state shared by all drawing surfaces.

extern double XClic; // snapped press point of the last first press, drawing units
extern double YClic;
extern int64_t XClic_Pixel; // surface pixel of the last first press
extern int64_t YClic_Pixel;
extern double X_Precedent; // previous point of the current gesture, drawing units; -1 none
extern double Y_Precedent;
extern int64_t Time_Last_Clic; // ticks of the last press on any drawing surface
extern int64_t Last_MouseX; // surface pixel of the previous drag step
extern int64_t Last_MouseY;
extern bool Fl_Action_En_Cours; // a press started an action not yet finished
extern bool Fl_ClicClic; // drawing mode "clic and clic" (true) or "clic and drag"; saved

// ---- Tool options.

extern bool Fl_BackToArrow; // "Use tools one time"; not saved
extern double Valeur_Chanfrein; // chamfer value, drawing units; saved
extern double Valeur_Conge; // fillet value, drawing units; saved
extern int64_t Chanfrein_Type; // measure the chamfer value gives (1 or 2); 0 until first opened
extern int64_t Conge_Type; // measure the fillet value gives (1 or 2); 0 until first opened
extern int64_t Mode_Coupe; // 1 Extend, 2 Extend and Cut, 3 Extend, Cut and Delete; Init_Defaut 3
extern bool Fl_CutLines_Second; // cut-lines option "second line also"; saved
extern bool Fl_Scissor_Cut2; // scissors cut both objects at an intersection; saved
extern bool Fl_Vectorize; // pencil shape recognition; saved
extern int64_t Mode_Parallel; // parallel tool: 0 static, 1 dynamic; saved
extern int64_t Nb_Parallel1; // static mode: parallels in / left; saved
extern double Dist_Parallel1; // static mode: their distance; saved
extern int64_t Nb_Parallel2; // static mode: parallels out / right; saved
extern double Dist_Parallel2; // static mode: their distance; saved
extern int64_t Type_Offset; // dynamic mode: 0 interactive, 1 single, 2 multiple offset; saved
extern int64_t Nb_Offset; // dynamic mode: number of offsets; saved
extern double Valeur_Offset; // dynamic mode: the offset, drawing units; saved
extern bool Fl_Parallel_ActiveLayer; // parallels go on the active layer; saved
extern bool Fl_Scale_TextSize; // scaling also scales text sizes; saved
extern bool Fl_Scale_Arrows; // scaling also scales arrow heads; saved
extern int64_t PasteSpecial_Option; // 1 at mouse or 10 on the drawing, +2, +4; Init_Defaut 1; saved
extern int64_t PasteSpecial_Ancrage; // paste-special anchor 0..4; not saved

// Text-with-line tools; Init_Prog makes the arrow and sets the font to "System", Init_Defaut
// gives the arrow and the three numbers their built-in values (1, 12, 0.25); all saved.
extern vk::Ref<TArrow> PTTA_Fleche;
extern QString TextFontPTTA;
extern int64_t TypePTTA; // 1 text beside the line's end, 2 above it
extern int64_t TextSizePTTA; // text size in points
extern double LineSizePTTA; // leader line width

// ---- Files and lists.

extern int64_t Nb_Files_OpenRecent; // entries kept in the recent-files list; saved
extern vk::Array<vk::Ref<TFile>> Tab_OpenRecent; // the recent-files list
extern vk::FileRef Dernier_Dossier; // folder of the file last opened or saved; nil at start
extern vk::Array<vk::Ref<TScript>> Tab_Scripts; // the loaded user scripts
extern vk::Array<int64_t> Tab_Form_Command; // input variant of each of the 8 command forms; saved
extern vk::Array<QString> Liste_Fonts; // installed font families
extern vk::Array<QString> Liste_Fonts_Menu; // fonts offered by the font menus; saved
extern bool Fl_LogSavedFiles; // log each saved file; false, nothing turns it on
extern bool Fl_DWG_Converter; // the converter program was found; set by Init_Prog
extern bool Fl_ConvertingFiles; // a folder of drawings is being converted
extern bool Fl_Edit_Table; // hatch and texture windows open as table editors

// ---- Application settings records: Init_Prog makes them, the preferences fill them.

extern vk::Ref<Data_Prefs> Gbl_Data_Prefs; // copied into each new drawing window
extern vk::Ref<Data_Cote> Gbl_Data_Cote; // copied into each new drawing window
// Makes both records anew with their built-in defaults (start-up, before the preferences).
void Cree_Reglages_Par_Defaut();

// ---- Resource tables and working arrays; Init_Defaut and then the preferences fill the
// tables, which exist with these sizes from the start.

extern vk::Array<vk::Color> Tab_Couleurs; // the 260-colour palette; one element until SetPalStandart
extern vk::Array<vk::Ref<TArrow>> Tab_Arrows; // 16 arrow-head slots
extern vk::Array<vk::Ref<THachure>> Tab_Hachures; // 20 hatch slots
extern vk::Array<vk::Ref<TPointille>> Tab_Pointilles; // 10 dash-pattern slots
extern vk::Array<vk::Ref<TTexture>> Tab_Textures; // 36 texture slots
extern vk::Array<double> Tab_LinesThickness; // 10 line widths of the attributes palette
extern vk::Array<int64_t> Tab_TextSizes; // 10 text sizes of the text palette and menus
extern vk::Array<double> Tab_ConstrainAngles; // constraint angles in degrees
extern vk::Array<double> Tab_ConstrainAngles_Saved; // user's angles put aside by an isometric grid
extern vk::Array<vk::Ref<Objet_ComposedLine>> Tab_ComposedLines; // composed-line styles
extern vk::Array<double> Tab_Texture_X; // scratch segment ends of the hatch/texture generators
extern vk::Array<double> Tab_Texture_Y;
extern double Ep_Hatch_Texture; // default hatch/texture line width; Init_Defaut sets 0.25; saved

} // namespace Module1
