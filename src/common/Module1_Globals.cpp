#include "common/Module1_Globals.h"

#include "common/settings/Data_Prefs.h"

// The values the globals have when the program starts. A zero, false, empty or nil value
// with a comment naming Init_Prog or Init_Defaut is filled in by that start-up step; the
// others are the program's own defaults, which stay when the preferences file lacks them.

namespace Module1 {

// ---- Palette positions.

int64_t Left_Tools_Palette = 5;
int64_t Top_Tools_Palette = 25;
int64_t Left_Attir_Palette = 60;
int64_t Top_Attir_Palette = 310;
int64_t Left_Attribut_Palette = 340;
int64_t Top_Attribut_Palette = 555;
int64_t Left_Edit_Palette = 350;
int64_t Top_Edit_Palette = 765;
int64_t Left_Text_Palette = 60;
int64_t Top_Text_Palette = 385;
int64_t Left_DialogLayers = 35;
int64_t Top_DialogLayers = 555;
int64_t Left_WMousePosition = 482;
int64_t Top_WMousePosition = 269;
int64_t Left_Pallet_Library = 479;
int64_t Top_Pallet_Library = 45;
int64_t Left_ScriptTools = 2;
int64_t Top_ScriptTools = 310;
int64_t Left_Composed_Lines = 150;
int64_t Top_Composed_Lines = 25;
int64_t Places_Screen_Width = 0;
int64_t Places_Screen_Height = 0;

// ---- Other window places and sizes.

int64_t Command_Line_Left = 0;
int64_t Command_Line_Top = 0;
int64_t ScriptEdit_Left = 0;
int64_t ScriptEdit_Top = 0;
int64_t DialogLayers_Height = 0; // Init_Defaut: 410
int64_t Pallet_Library_Width = 0;
int64_t Pallet_Library_Height = 0;
int64_t Dessin_Left = 0;
int64_t Dessin_Top = 0;
int64_t Dessin_Width = 0;
int64_t Dessin_Height = 0;

// ---- Palette behaviour and program state.

int64_t Gbl_Minimize_Delay = 1000;
bool Fl_PaletteFocus = true;
bool Fl_Tools_Retractable = true;
bool Fl_Layers_Expanded = true;
bool Fl_App_Ready = false; // set by the application's opening event
bool Fl_Quitting = false;
int64_t Curseur_Affiche = -1;
int64_t Curseur_Courant = 0;
double Gbl_Transparency = 0.0; // Init_Defaut: 0.9
int64_t Quit_Ticks = -1'000'000'000; // long before any start: no quit has begun
int64_t Nb_Dessins = 0;
int64_t Nb_Fenetres_Dessin = 0;
vk::Ref<WDessin> Dessin_Courant;
vk::Ref<WDessin> Dernier_Dessin;
bool Fl_Library_Drawing = false;

// ---- Display and interface settings.

bool Fl_AntiAliasing = true;
bool Fl_HelpTags = true;
bool Fl_HideScrollBars = true;
int64_t Mode_Display = 0;
bool Fl_Edit_Centre = false;
bool Fl_Affiche_Attributs = false;
bool Fl_Printing = false;
bool Fl_DarkMode = false;
int64_t Taille_Poignee = 0;
int64_t Demi_Poignee = 0;
int64_t ScrollBar_Speed = 0; // Init_Defaut: 40

vk::Color Couleur_Noir; // Init_Prog
vk::Color Couleur_Blanc; // Init_Prog
vk::Color Couleur_Gris; // Init_Prog
vk::Color Couleur_GrisClair; // Init_Prog
vk::Color Couleur_GrisFonce; // Init_Prog
vk::Color Couleur_Icone; // Draw_Fond_Bouton
double Points_Par_Metre = 0.0; // Init_Prog

// ---- Snap toggles.

bool Fl_Attir_Centre = true;
bool Fl_Attir_Extremite = true; // Init_Defaut sets it true again
bool Fl_Attir_Grille = true;
bool Fl_Attir_Intersection = false;
bool Fl_Attir_Perpendiculaire = false;
bool Fl_Attir_Tangente = false;
double Attir_Distance = 0.0;

// ---- Pointer state.

double XClic = 0.0;
double YClic = 0.0;
int64_t XClic_Pixel = 0;
int64_t YClic_Pixel = 0;
// Every press resets them to -1; they start as "no previous point" too.
double X_Precedent = -1.0;
double Y_Precedent = -1.0;
int64_t Time_Last_Clic = 0;
int64_t Last_MouseX = 0;
int64_t Last_MouseY = 0;
bool Fl_Action_En_Cours = false;
bool Fl_ClicClic = false;

// ---- Tool options.

bool Fl_BackToArrow = false;
double Valeur_Chanfrein = 50.0;
double Valeur_Conge = 50.0;
int64_t Chanfrein_Type = 0; // the tool-option dispatcher sets 1 on first use
int64_t Conge_Type = 0; // the tool-option dispatcher sets 1 on first use
int64_t Mode_Coupe = 0; // Init_Defaut: 3
bool Fl_CutLines_Second = true;
bool Fl_Scissor_Cut2 = true;
bool Fl_Vectorize = false;
int64_t Mode_Parallel = 0;
int64_t Nb_Parallel1 = 1;
double Dist_Parallel1 = 50.0;
int64_t Nb_Parallel2 = 1;
double Dist_Parallel2 = 30.0;
// 0 is the interactive offset, the only rule that needs no positive Valeur_Offset.
int64_t Type_Offset = 0;
int64_t Nb_Offset = 1;
double Valeur_Offset = 0.0;
bool Fl_Parallel_ActiveLayer = false;
bool Fl_Scale_TextSize = true;
bool Fl_Scale_Arrows = true;
int64_t PasteSpecial_Option = 0; // Init_Defaut: 1
int64_t PasteSpecial_Ancrage = 0;

vk::Ref<TArrow> PTTA_Fleche; // Init_Prog makes it, Init_Defaut shapes it
QString TextFontPTTA; // Init_Prog: "System"
int64_t TypePTTA = 0; // Init_Defaut: 1
int64_t TextSizePTTA = 0; // Init_Defaut: 12
double LineSizePTTA = 0.0; // Init_Defaut: 0.25

// ---- Files and lists.

int64_t Nb_Files_OpenRecent = 10;
vk::Array<vk::Ref<TFile>> Tab_OpenRecent;
vk::FileRef Dernier_Dossier;
vk::Array<vk::Ref<TScript>> Tab_Scripts;
vk::Array<int64_t> Tab_Form_Command(7);
vk::Array<QString> Liste_Fonts;
vk::Array<QString> Liste_Fonts_Menu;
bool Fl_LogSavedFiles = false;
bool Fl_DWG_Converter = false; // Init_Prog
bool Fl_ConvertingFiles = false;
bool Fl_Edit_Table = false;

// ---- Application settings records.

vk::Ref<Data_Prefs> Gbl_Data_Prefs; // Init_Prog
vk::Ref<Data_Cote> Gbl_Data_Cote; // Init_Prog
// Cree_Reglages_Par_Defaut is written with the dimension settings, which it makes.

// ---- Resource tables and working arrays (an Array made with a last index holds that index
// plus one default elements).

vk::Array<vk::Color> Tab_Couleurs(0); // SetPalStandart sizes and fills it
vk::Array<vk::Ref<TArrow>> Tab_Arrows(15);
vk::Array<vk::Ref<THachure>> Tab_Hachures(19);
vk::Array<vk::Ref<TPointille>> Tab_Pointilles(9);
vk::Array<vk::Ref<TTexture>> Tab_Textures(35);
vk::Array<double> Tab_LinesThickness(9);
vk::Array<int64_t> Tab_TextSizes(9);
vk::Array<double> Tab_ConstrainAngles;
vk::Array<double> Tab_ConstrainAngles_Saved;
vk::Array<vk::Ref<Objet_ComposedLine>> Tab_ComposedLines;
vk::Array<double> Tab_Texture_X;
vk::Array<double> Tab_Texture_Y;
double Ep_Hatch_Texture = 0.0; // Init_Defaut: 0.25

} // namespace Module1
