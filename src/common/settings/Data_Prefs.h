#pragma once

// The general settings of a drawing: grid and snap step, scale and units, number display, the
// font and line width of new objects, the cross-hair, handle size, periodic save, rulers,
// display options and the tools that the canvas context menu offers.
//
// Three kinds of holder: the application's defaults (Module1::Gbl_Data_Prefs), each drawing
// window's own record (WDessin::w_Data_Prefs, filled from the defaults when the window is made
// and stored in its drawing file) and the preferences window's working copy. Readers use the
// fields directly.
//
// Records are copied only with Affecte, field by field into the destination's own storage:
// copying the object itself is not allowed, since a copied vk::Array would share its entries
// with the source.
//
// Lengths are in drawing units (72 per inch on paper at scale 1:1) unless stated otherwise. A
// colour is a palette index (0 to 259) with a custom colour as "&h" hexadecimal text beside it.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>

class Data_Prefs {
public:
    // Entries of tools_In_Menu: one per tool of the canvas context menu's tool list.
    static constexpr int64_t Nb_Tools_In_Menu = 40;

    // Every field at its default; tools_In_Menu is the record's own array of 40 true entries.
    Data_Prefs();

    Data_Prefs(const Data_Prefs&) = delete;
    Data_Prefs& operator=(const Data_Prefs&) = delete;

    bool fl_Grid_visible = true; // the grid is drawn
    bool fl_DFBold = false; // new texts are bold
    bool fl_DFItalic = false; // new texts are italic
    QString s_DFName; // font of new texts; the preferences file gives the application's value
    int64_t s_DFOption2 = 0; // text-position (alignment) index of new texts
    int64_t s_DFSize = 12; // size of new texts, points
    bool fl_DFUnderline = false; // new texts are underlined
    // Scale of the drawing as n of 1:n; with unite it gives the factor between drawing units
    // and displayed lengths. Showing an object in the edit palette makes its scale current.
    double echelle = 50.0;
    bool fl_Affiche_Unite = false; // displayed lengths carry the unit's name
    bool fl_DessinePage = false; // page breaks are drawn on the canvas
    bool fl_Grid_dotted = true; // the grid lines are dashed
    bool fl_Grid_Isometric = false; // isometric grid; switches the constraint angles
    bool fl_PeriodicSave = true; // periodic save is on
    bool fl_Rulers = true; // the rulers are shown
    int64_t frac_Denominator = 64; // denominator of fractional feet-and-inches and inches
    int64_t grid_Color = 253; // palette index of the grid colour
    int64_t grid_Divisions = 2; // divisions of each grid cell
    QString grid_hexColor; // custom grid colour
    double grid_X = 1.0; // horizontal spacing of the displayed grid
    double grid_Y = 1.0; // vertical spacing of the displayed grid
    int64_t nb_virgule = 4; // decimals of displayed lengths, 0 to 6
    double pas_Grille = 5.669291338582678; // snap-grid step: 2 mm
    int64_t periodicSave_Time = 15; // period of the periodic save, minutes
    // Highlighted lines and texture segments get round line ends; butt ends when false.
    bool fl_RoundPen = false;
    // Length unit: a positive value is units per metre (0.001 km, 1 m, 100 cm, 1000 mm); -1
    // pixels, -2 decimal feet, -3 decimal inches, -4 fractional feet and inches, -5 fractional
    // inches.
    double unite = 1.0;
    double unite_Angle = 2.0; // angle unit: 1 radians, 2 degrees, 3 grades
    int64_t cross_Hair_Color = 252; // palette index of the long cross-hair's colour
    QString cross_Hair_hexColor; // custom cross-hair colour
    int64_t dim_handles = 8; // side of the selection handles, pixels
    bool fl_AttractionName = true; // snap kinds are named beside the snap marks
    bool fl_auto_retractable = true; // palettes collapse once the mouse has left them
    bool fl_Dotted_LongCrossHair = true; // the long cross-hair is dashed
    bool fl_invert_Y_axis = false; // displayed Y values grow upward
    bool fl_LongCrossHair = true; // the cursor is a cross-hair across the whole canvas
    // Entry i: the i-th tool of the canvas context menu's tool list is offered. Always the
    // record's own array of 40 entries, never replaced.
    vk::Array<bool> tools_In_Menu;
    // Rectangle selection of the arrow tool: the kind (inside or cut) follows the direction of
    // the drag when true; always the same kind when false.
    bool fl_Option_InCutted = false;
    bool fl_zoom_lineWidth = true; // line widths are scaled with the zoom
    double s_DLSize = 0.75; // line width of new objects
    bool fl_HighlightObjects = true; // the object under the mouse is highlighted

    // Makes this record equal to the source, field by field; the tool entries are copied into
    // this record's own array, so nothing is shared afterwards. A nil source raises
    // vk::NilObjectException before anything is copied; the record itself as source changes
    // nothing.
    void Affecte(const vk::Ref<Data_Prefs>& source);

    // Whether the value is one of the codes of `unite` (a number past every range, infinite or
    // none is not), and of `unite_Angle`: a settings or drawing file that gives another reads
    // as the defaults.
    static bool Unite_Connue(double unit);
    static bool IsKnownAngleUnit(double unit);
};
