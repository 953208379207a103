#pragma once

// The drawing window. There is one per open drawing, and the window is the document: it holds
// the whole state of its drawing, owns its controls and carries every command that the
// palettes, dialogs, menus, the command line, user scripts and the importers call on a
// drawing. User scripts run with the front drawing window as their context, so the public
// members are reachable from scripts by name.
//
// This header declares the whole class; the bodies live in one source file per topic
// (rendering, selection, layers, tools, file reading and writing ...), beside the topic's
// other code. Conventions shared by every body:
// - Drawing units: object coordinates and the unzoomed drawing size; one unit is one point
//   (1/72 inch) at 100 % zoom. A drawing point (x, y) lies at the canvas point
//   ((x + deltax) * Coef_Zoom, (y + deltay) * Coef_Zoom) of Canvas1. View units are canvas
//   points divided by Coef_Zoom.
// - Liste_Objet holds the selection frame at index 0 (a dashed rectangle that is never saved,
//   counted or selected) and the drawing's objects at 1 to Dim_Liste, in layer order. An
//   object index 0 held in a field means "no object". Liste_Selected holds the selected
//   objects' indices at 1 to NbSelected. Layers, layer layouts and stored views count from 0.
// - Times are ticks (60 a second); two presses at most 30 ticks apart make a double-click.
// - No member is virtual: nothing derives from the window, and Qt's own event functions are
//   overridden by the code that builds the controls, which forwards to the Event_ members.
//
// Construction copies the application's default settings records into the window's own and
// sets the pixel scale; the frame, the controls and the opening event come next, and the
// creator then calls Init_Dessin before showing the window.
//
// The member functions are grouped under headings named after the folders that hold their
// bodies (src/drawing/window/, src/drawing/canvas/ ..., src/fileio/).

#include "common/MenuItemRef.h"
#include "drawing/canvas/DragPicture.h"
#include "fileio/Empreinte_Fichier.h"
#include "model/undo/Feuille_Dessin.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"
#include "platform/base/Timer.h"
#include "platform/files/FileRef.h"

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QScrollBar;
class QTextEdit;
class PictureReserve;
class StripIndex;
class ZoomRefine;
struct FitPicture;

namespace vk {
class Canvas;
class DesktopTextArea;
class Graphics;
class Group2D;
class LineReader;
class LineWriter;
class Picture;
class RuntimeException;
class ScriptContext;
class ScriptEngine;
class StyledText;
} // namespace vk

class Data_Cote;
class Data_Prefs;
class Index_Boites;
class Layer;
class Layout;
class MyDynaPDFMBS;
class Objet_Arc;
class Objet_Dessin;
class Objet_Picture;
class Objet_Spline;
class Objet_String;
class PrinterSetup;
class Records_Sauves;
class RulerCanvas;
class TArrow;
class THachure;
class TScript;
class TTexture;
class Undo_Data;
class Undo_Objets;
class View_stored;

// What a drawing read from a DXF or DWG file keeps of that file for its own exports, kept in
// its drawing file (the width line's fields past the seventh, which earlier versions pass over):
// where its coordinates lay, whether it named a unit and how it showed lineweights. A drawing
// made in the program holds none of them.
struct FilePlacement {
    // The file point of drawing point (0, 0), in drawing units, y downwards: the import moved
    // everything by minus that; the export adds it back.
    bool placed = false;
    double originX = 0;
    double originY = 0;
    // The drawing's unit (a code of Data_Prefs::unite) that stands for the file's "no unit":
    // while the drawing keeps that unit, its exports name none. 0: the file named one.
    double unitlessAs = 0;
    // The file's $LWDISPLAY (0 or 1); -1: the export's own.
    int64_t lineweightDisplay = -1;
    bool held() const { return placed || unitlessAs != 0 || lineweightDisplay >= 0; }
};

class WDessin : public QWidget {
    Q_OBJECT

    // The tests read private state through it.
    friend struct WDessinProbe;
    friend struct WDessinLifecycleProbe;
    friend struct WDessinStateProbe;
    friend struct WDessinLayersProbe;
    friend struct WDessinSelectionProbe;
    friend struct WDessinToolsProbe;
    friend struct WDessinSceneProbe;
    friend struct WDessinEventsProbe;
    friend struct WDessinSnappingProbe;
    friend struct WDessinConversionProbe;

public:
    // A hidden window with every field at its initial value and the settings copied from the
    // application's defaults.
    explicit WDessin(QWidget* parent = nullptr);
    ~WDessin() override;

    WDessin(const WDessin&) = delete;
    WDessin& operator=(const WDessin&) = delete;

    // ===================================================================================
    // Document content, file and undo state
    // (used mostly by fileio/, tools/, selection/ and layers/)
    // ===================================================================================

    // Object list and selection.
    vk::Array<std::shared_ptr<Objet_Dessin>> Liste_Objet; // 0 the selection frame, 1..Dim_Liste the objects
    int64_t Dim_Liste; // number of drawing objects: the last index of Liste_Objet
    vk::Array<int64_t> Liste_Selected; // 1..NbSelected: indices of the selected objects; 0 unused
    int64_t NbSelected;
    int64_t Nb_groupe; // group numbers in use; a new group gets Nb_groupe + 1

    // Layers and layer layouts. Each layer owns the contiguous range first_object ..
    // first_object + nombre_object - 1 of Liste_Objet; the ranges follow the order of Tab_Layers.
    vk::Array<std::shared_ptr<Layer>> Tab_Layers;
    int64_t Actif_Layer; // the layer that receives new objects; the only one with Fl_Actif
    vk::Array<std::shared_ptr<::Layout>> Layers_Layout;
    int64_t Activ_Layout; // the layout applied last; -1 none

    // Stored views, in the order stored.
    vk::Array<std::shared_ptr<View_stored>> Views_stored;

    // Drawing size: unzoomed in drawing units, zoomed in window points.
    int64_t Largeur_Dessin_initiale;
    int64_t Hauteur_Dessin_initiale;
    int64_t Largeur_Dessin;
    int64_t Hauteur_Dessin;

    // What a drawing read from a DXF or DWG file keeps of that file for its own exports.
    FilePlacement mFilePlacement;

    // The drawing's own settings records: copies of the application's defaults made by the
    // constructor, changed in place afterwards and never replaced.
    vk::Ref<Data_Prefs> w_Data_Prefs;
    vk::Ref<Data_Cote> w_Data_Cote;

    // File identity.
    vk::FileRef MyFile; // the file read from or last saved to; nil until the drawing has one
    // MyFile as this drawing last read or wrote it: a save over a file changed since asks first.
    Empreinte_Fichier Empreinte_MyFile;
    // The other program's file (DXF, DWG) that the drawing was imported from; nil otherwise. Its
    // name and folder are offered when the drawing is first saved.
    vk::FileRef Fichier_Importe;
    QString WName; // the name shown in the title, the Window menu and the periodic-save prompt

    // Modification and saving state.
    bool Fl_Fichiermodifie; // unsaved changes; moves together with the window's modified mark
private:
    bool Fl_ObjetModif; // the pointer gesture in progress has changed objects
    bool Fl_DoPeriodicSave; // a periodic save fell due during a tool action; runs at its end
    // The modified state the drawing had at its base snapshot: an undo back there restores it.
    // True for a drawing born unsaved (from the clipboard, an import without a file of its own).
    bool Fl_ModifieBase;
    // A change made at the base snapshot has taken that state's mark and not yet its own
    // snapshot: the mark it set is not the base's.
    bool Fl_Base_Relevee;
    // The file the drawing was read from as it stood then (MarkAsReadFrom), whether the drawing
    // holds what was read now, and whether its base snapshot does.
    Empreinte_Fichier mReadFrom;
    bool mAsRead = false;
    bool mBaseAsRead = false;
    int64_t mChanges = 0;

public:
    // Editing time, in whole seconds of the tick count.
    int64_t Actived_Time; // last activation; -1 while the window is inactive
    int64_t Elapsed_Time; // time the drawing's window was active, over every session; kept in the file
    int64_t Last_Time; // ticks of the previous press; while a file is read, its highest layer number

    // Undo and redo: whole-drawing snapshots. The top of Array_UndoData is the current state,
    // index 0 the state at creation, reading or last save.
    vk::Array<std::shared_ptr<Undo_Data>> Array_UndoData;
    vk::Array<std::shared_ptr<Undo_Data>> Array_RedoData;

private:
    int64_t p_indexTabUndo; // last index of Array_UndoData when the drawing's extent was computed
    int64_t Undo_Dim_Liste; // object count kept by the rotation tool before its preview copies

    // Symbol library window and picture paths.
    bool Is_WLibrary; // a hidden window holding a symbol library; set once by the opening event
protected:
    // Picture-path substitutions learnt while one file is read: per row, [0] the path written
    // in the file, [1] the path used instead.
    vk::Array<std::array<QString, 2>> PictPath;

public:
    // Fields without behaviour, kept for scripts that name them.
    int64_t Couleur_Fond;
    vk::FileRef GlobalPathFile; // the plain-text file of ReadTextFile and WriteTextFile
    std::shared_ptr<vk::LineReader> fichier_a_lireOLD;
    std::shared_ptr<vk::Group2D> MyGroup2D;

private:
    vk::Array<std::shared_ptr<Layer>> Undo_Layers;
    vk::Array<std::shared_ptr<::Layout>> Undo_Layers_Layout;
    vk::Array<std::shared_ptr<Objet_Dessin>> Undo_Objet;
    int64_t Undo_deltax;
    int64_t Undo_deltay;
    int64_t Undo_Nb_Groupe;
    int64_t Undo_ScaleFactor;

public:
    // ===================================================================================
    // View, display and rendering cache
    // (used mostly by render/ and canvas/)
    // ===================================================================================

    // View transform.
    double Coef_Zoom; // canvas points per drawing unit, 0.0001 to 1000 once open
    double deltax; // minus ScrollBar1's value, drawing units
    double deltay; // minus ScrollBar2's value, drawing units
    int64_t hiDPI_scale; // pixels per canvas point of WPict and the rulers' pictures: 1 or 2
    double sensitivity; // pick tolerance handed to the objects' hit tests, drawing units
    double dx_origine; // user origin: positions are shown measured from it
    double dy_origine;

    // Display settings.
    int64_t w_mode_display; // 0 follows the system's appearance, 1 light, 2 dark
    bool fl_pDarkMode; // the dark state the previous paint found
    int64_t w_LineCap; // stroke cap setting, 1 to 3
    int64_t w_LineJoin; // stroke join setting, 1 to 3

    // Cached picture of the background and the unselected objects, and the keys it was built
    // for. A paint rebuilds it when a key differs; once fl_need_update_wPict is raised every
    // paint rebuilds it.
    std::shared_ptr<vk::Picture> WPict;
    double WP_Coef_Zoom; // -1 forces a rebuild
    // While a pass draws into WPict: the picture pixel of the drawing's origin, from which the
    // grid and the page breaks count; none otherwise.
    std::optional<QPointF> WP_Origin;

private:
    bool fl_need_update_wPict;
    int64_t WP_deltax;
    int64_t WP_deltay;
    int64_t WP_nbObj;
    int64_t WP_NbSelected;
    int64_t WP_NumLSelected; // -2 when NbSelected lay outside Liste_Selected
    int64_t WP_TabUndo;
    int64_t WP_Print_dx;
    int64_t WP_Print_dy;
    // What the picture was built with besides its keys: the dark display, and whether the
    // offsets were whole (only then can a scroll shift its pixels instead of redrawing them).
    bool WP_DarkMode;
    bool WP_WholeOffsets;
    // The objects near each strip that a scroll uncovers, made at the first strip after a
    // whole rebuild.
    std::shared_ptr<StripIndex> WP_Strips;
    // Renewed at each whole rebuild of the picture: the reserve holds the scene of one
    // generation only. With it, the text being edited in place (left out of the picture).
    int64_t WP_Generation;
    int64_t WP_EditedText;
    // The picture's reserve around the view, painted while idle (see PictureReserve), and while
    // a slice paints into it, its size, which bounds the grid.
    std::shared_ptr<PictureReserve> WP_Reserve;
    std::optional<QSize> WP_Bounds;
    // While many selected objects are dragged: their picture, copied at each move (DragPicture).
    std::shared_ptr<DragPicture> WP_Drag;
    // The scene the picture shows: renewed by every whole rebuild but one for a new view of the
    // same scene. The exact picture of a new view painted in slices (ZoomRefine), and the
    // picture kept of the fitted view with the bounds it was fitted to (FitPicture), hold for
    // one scene only.
    int64_t WP_Scene = 0;
    std::shared_ptr<ZoomRefine> WP_Refine;
    std::shared_ptr<FitPicture> WP_Fit;

public:
    // Pointer, editing and button flags.
    int64_t XPre; // last pointer position handled on the canvas, canvas points
    int64_t YPre;
    bool fl_Draw_Zero; // the paint draws the rubber band (lasso or selection frame)
    // From how many selected objects on a drag moves them as one picture (see DragPicture).
    int64_t Min_Selection_Image = 256;
    bool fl_Draw_NewHandle; // from a release until the next move: the paint shows the scale handles
private:
    bool Fl_MouseInEditField1; // the pointer is over an in-place text editor
    bool Fl_PopUpMenu; // this click opened the context menu during symmetry: its release does nothing
    bool Fl_isActive; // the window is the active window
public:
    bool FlCanvas2Down; // the push buttons Canvas2 to Canvas5 are held with the pointer over them
    bool FlCanvas3Down;
    bool FlCanvas4Down;
    bool FlCanvas5Down;
    bool Fl_DoDessin; // a scroll bar's change repaints the drawing
private:
    bool fl_updatePMZoom; // the window itself is rewriting PopupMenuZoom
    int64_t Num_Displayed; // 1-based position in Liste_Selected of the object the Edit palette shows; 0 none

public:
    // Positions kept for other operations.
    double Orig_X; // first corner of the selection frame at the first step of a drag
    double Orig_Y;
    double BoundRectMinx; // bounding box of the last object (BoundRectLastObject)
    double BoundRectMiny;
    double BoundRectMaxx;
    double BoundRectMaxy;

    // ===================================================================================
    // Tool sequence and pointer state
    // (used mostly by tools/ and canvas/)
    // ===================================================================================

    // The gesture: press, drags and release, or in click-and-click mode two clicks.
    int64_t MMouseDown; // presses counted in the current gesture; 0 none
    bool Fl_ClicClicLocal; // the current gesture is drawn click and click
    int64_t Objet_Drag; // the object the gesture creates, drags or edits; 0 the selection frame, -1 none
    bool Fl_Create; // the gesture's object is still being drawn out, or a new text is typed
    bool Fl_KeyOptionDown; // the option key was held at the last press
    bool Fl_KeyShiftDown; // Shift was held when the lasso started
private:
    bool Fl_DoubleClick; // the last press was a double-click
    bool fl_scale_selected; // the arrow tool drags a handle of the selection frame to scale
    double Pr_LSize; // line width of the attributes palette when the drawing gesture started
public:
    double Firstx; // reference point: command-line drawing, first end of a symmetry axis
    double Firsty;
    double Lastx; // snapped cursor in canvas points; second end of a symmetry axis in drawing units
    double Lasty;

    // Multi-click sequences.
    bool Fl_Arc; // a two-step tool waits for its second step
    bool Fl_Polygone; // a point-collecting shape is open
    bool Fl_Spline; // the text-with-leader tool draws its leader as a spline
    bool Fl_DoObjPara; // the shape being drawn also gets parallel copies

    // Dimension tools.
    bool Fl_CoteS; // a linear dimension or measure waits for its placing click
    bool Fl_CoteM; // a chain of linear dimensions is open
    bool Fl_Cote_Angulaire; // an angular dimension waits for its placing click
    bool Fl_CoteRD; // a radius or diameter dimension follows the pointer
protected:
    double Clic_x1; // the measured segment, drawing units
    double Clic_y1;
    double Clic_x2;
    double Clic_y2;

private:
    double sensx; // side of a vertical measured segment's dimension: +1 or -1
    double sensy;
    // The snapped press that placed the chain's last dimension, drawing units: a press at
    // exactly this point ends the chain.
    double CoteM_X_Precedent;
    double CoteM_Y_Precedent;

    // Rotation tool: 0 idle, 1 to 5 the interactive rotation, 6 and 7 a typed angle about the
    // next click.
    int64_t Fl_ToolRotation;
    double angleRotation; // radians

public:
    // Requests waiting for the next click.
    bool Fl_DuplicCircular; // a circular copy waits for its centre
    bool Fl_SelectSpecial; // a select special waits for its rectangle
protected:
    bool Fl_PasteSpecial; // a paste special waits for its placing click

public:
    // Keyboard and in-place text editing.
    int64_t code_KeyDown; // arrow key of the last selection move: 123 left, 124 right, 125 down, 126 up
    double dMoveArrow; // step of one arrow-key move, drawing units
    // Writes dMoveArrow into the step field in the drawing's unit at its present scale, the step
    // itself unchanged: the field always shows the length one arrow-key press moves by. The unit
    // and the scale change in many places (the preferences, the layers window, a selection of an
    // object of another layer's scale): every scale change goes through Change_Echelle, which
    // calls this, and so do the preferences and the opening of a file after a unit change.
    void Affiche_Pas_Fleches();
    // Makes `step` the arrow-key step and writes it into the step field.
    void Change_Pas_Fleches(double step);
    int64_t NumStringEdit; // text object edited in place; 0 none, -1 the last editor's text was dropped

    // Parameters the tools keep between uses.
    int64_t NbPartsToDivide;
    int64_t regPoly_nbSides; // at least 3
    int64_t regPoly_modeDrawing; // 0 the pointer gives a vertex, 1 a side's middle, 2 the direction only
    double regPoly_XValue; // mode 2: the fixed size, drawing units
    int64_t regPoly_XType; // mode 2: 0 centre to vertex, 1 centre to side's middle, 2 side length
private:
    int64_t nbSeg; // segments per line of the conversion to polygons or splines

    // Extent of the visible objects plus a quarter of the canvas, drawing units.
    double extr_X;
    double extr_Y;

public:
    // Document kind and a value the file keeps.
    bool Fl_Plan; // an ordinary plan (true) or a notebook of pages (false)
    int64_t fl_AttrFreeLine; // written to and read back from the drawing file only

    // Fields without behaviour.
    double DLineStep;

private:
    int64_t sideType;
    int64_t topType;

public:
    // ===================================================================================
    // Snapping and constraint state
    // (used mostly by snap/ and canvas/)
    // ===================================================================================

    bool FlTrouvePoint; // the last snap search found a point
    // Kind of the point found: 0 none or a perpendicular/tangent point, 1 end, 2 centre,
    // 3 middle, 4 intersection, 5 intersection with Objet_Drag, 600 + 10 * ix + iy alignment.
    int64_t type_Attirance;
    int64_t Last_Attirant; // object the point lies on; 0 none
    int64_t First_Attirant; // Last_Attirant when the button went down
    bool FlDes_Ancrage; // the search of the current drag found a point; the mark is drawn
    double AccrocheCarre; // square of the snap radius, squared drawing units
private:
    int64_t Last_Attirant2; // second object of an intersection; 0 none
    // Alignment reference points, slots 0 to 2, oldest first. Emptiness has its own flag, so
    // that a point at any coordinate (also x <= -1) can be a reference.
    vk::Array<double> Tab_Attir_PointX;
    vk::Array<double> Tab_Attir_PointY;
    vk::Array<bool> Tab_Attir_PointVide; // the slot holds no point; a new window has none
    bool Fl_Tab_Attir_Point; // the last search aligned the cursor on a reference point
public:
    bool Fl_Perpendiculaire; // a perpendicular constraint is active
    bool Fl_Tangente; // a tangent constraint is active
    int64_t Ref_Perp; // reference object of the constraint; 0 none
    int64_t Ref_Perp_Abs; // locked perpendicular reference; 0 not locked
    int64_t Ref_Perp_Poly; // segment k (point k - 1 to k) of a point-list reference object
    bool Fl_SelectWALayers; // picking reaches every visible layer, not only the active one
    bool Fl_AttirWALayers; // snapping reaches every visible layer, not only the active one

    // ===================================================================================
    // Scripting, printing and PDF state
    // (used mostly by window/, render/ and fileio/)
    // ===================================================================================

    // Script variables: numbers (-1000 means not set), texts kept from run to run, and the
    // texts typed in the script input window for prompts 1 to 10.
    double GlobalScript1;
    double GlobalScript2;
    double GlobalScript3;
    double GlobalScript4;
    double GlobalScript5;
    double GlobalScript6;
    double GlobalScript7;
    double GlobalScript8;
    double GlobalScript9;
    double GlobalScript10;
    QString GblScriptString1;
    QString GblScriptString2;
    QString GblScriptString3;
    QString GblScriptString4;
    QString GblScriptString5;
    QString UserInput1;
    QString UserInput2;
    QString UserInput3;
    QString UserInput4;
    QString UserInput5;
    QString UserInput6;
    QString UserInput7;
    QString UserInput8;
    QString UserInput9;
    QString UserInput10;

private:
    int64_t Last_Object_Script; // the last object created by the last script run

public:
    // Page numbering of notebooks.
    bool Cahier_Fl_NPage; // number the pages
    bool Cahier_Fl_Sauf1; // except the first
    QString Cahier_Intitule; // text before the number
    int64_t Cahier_Number; // number of the first numbered sheet
    int64_t Cahier_Position; // 0 top left, 1 top centre, 2 top right, 3 to 5 the same at the bottom
    QString Cahier_Intitule2; // text after the number and a space

    // Printing and page layout, drawing units (one unit prints as 1/72 inch).
    QString MySetupString; // the printer setup of the drawing; empty means the default settings
    double PageW; // one printed page
    double PageH;
    double PageW_m; // page size last set by drawing the print area
    double PageH_m;
    int64_t Print_dx; // drawing point printed at the left and top edges of a plan's first page
    int64_t Print_dy;
    double nb_pages_H; // drawing width counted in pages; -1 when given as a length
    double nb_pages_V;
    bool fl_onePage; // the whole drawing is scaled onto one page
    bool fl_drawingPrintArea; // the next rectangle drawn sets the print area

    // PDF import.
    bool fl_AnnotatePDF; // the drawing annotates the pages of a PDF file
    vk::Ref<MyDynaPDFMBS> pdfGbl; // the PDF file imported, kept to render its pages
    vk::Array<std::shared_ptr<Objet_Picture>> Liste_PDFPages; // the rendered pages, in page order
    double pdfOffsetY; // editing import: where the current page's content goes, drawing units
    double pdfHPage; // editing import: height of the current page, points
    int64_t pdfTextesOmis; // editing import: texts left out, their characters unreadable
    int64_t pdfTextesIncomplets; // editing import: texts made without some of their characters
    QString pdfTropGrand; // editing import: the pages cut at the objects a page may make, or empty

    // ===================================================================================
    // Controls, made when the window is built and owned by it; null until then
    // (made by window/, which also binds their events to the handlers below)
    // ===================================================================================

    vk::Canvas* Canvas1; // the drawing surface
    QComboBox* PopupMenuZoom; // 3200 % .. 25 %, "-" and a typed value
    QScrollBar* ScrollBar1; // horizontal
    QScrollBar* ScrollBar2; // vertical
    vk::Canvas* Canvas2; // zoom-out button
    vk::Canvas* Canvas3; // zoom-in button
    vk::Canvas* Canvas4; // print button
    vk::Canvas* Canvas5; // save button
    QTextEdit* EditField1; // the styled in-place text editor
    RulerCanvas* topRuler;
    RulerCanvas* leftRuler;
    vk::Canvas* Originator; // the rulers' corner, from which a new origin is dragged
    std::shared_ptr<vk::ScriptEngine> RbScript1; // runs user scripts on this drawing
    std::unique_ptr<vk::Timer> TimerPeriodicSave;
    std::unique_ptr<vk::Timer> TimerKeypressed; // turns a run of arrow-key moves into one undo step
    vk::Canvas* Canvas6; // page-breaks toggle
    vk::Canvas* Canvas7; // periodic-save toggle
    QComboBox* PopupMenu1; // the command bar's shape chooser
    vk::Array<QLineEdit*> Command_Input; // the command bar's value fields, 0 to 8
    QLabel* Command_Label; // the command bar's caption
    vk::Array<QLabel*> data_Labels; // the labels above Command_Input, 0 to 8
    vk::Canvas* Canvas8; // snap-names toggle
    QLineEdit* TextField1; // step of the arrow-key moves, in the drawing's unit
    std::unique_ptr<vk::DesktopTextArea> mCachedTA; // hidden work area for styled text
    std::unique_ptr<vk::DesktopTextArea> lTextEdit; // hidden work area of text layout and find/replace
    std::unique_ptr<vk::Timer> TimerHideScrollBar;
    QTextEdit* EditField_NoStyled; // the plain in-place text editor of the text-with-leader tool
    vk::Canvas* Canvas9; // highlight toggle

    // Each control handler receives the control first. Positions are Integers in the
    // control's own points. A handler that returns false lets the control go on with its own
    // handling of the event.

    // ===================================================================================
    // window/ - the window shell: life cycle, window events, state, controls and bars
    // ===================================================================================

    // --- Frame and controls ---
    // Sets the frame: white background, the shared menu bar, 860 x 550 (320 x 150 to
    // 32000 x 32000), title "Drawing ", hidden.
    void Layout();
    // Makes the controls, in the order declared above, and binds their events.
    void CreateControls();
    // The two halves of CreateControls, run in turn.
    void _CreateControls0();
    void _CreateControls1();
    // Places the controls for the window's present size at once. A hidden window is told of a
    // new size only when it is shown; the program's own placements made meanwhile (the canvas
    // beside the rulers) already count from the new size.
    void Place_Controles();
    // The canvas's place: the window less the ruler bands where they show, the vertical scroll
    // bar's strip and the bars along the bottom (the command bar only while it shows), so that no
    // bar ever lies over the drawing.
    QRect Place_Canvas() const;
    // Lays the opened canvas out again at Place_Canvas when the bars along the bottom have
    // changed (shown, hidden or grown to their texts), with its picture and the scroll ranges.
    void Canvas_Beside_Bars();
    // Connects the events of the controls to their handlers below; run once, after the controls
    // are made. A control not made is left out.
    void Bind_Handlers();
    // Runs the controls' Opening handlers, in the order the controls are made; the window's
    // construction runs it after making the controls and before the window's own opening.
    void Open_Controls();

    // Kept with no behaviour: scripts may name them.
    void Aa_Commentaires() { }
    void Arrow_Change() { }
    void DoMouseExitCanvas1() { }

    // --- The window's own state ---
    // Modification mark, editing time, print area, alignment slots and script variables, and
    // the lines of the drawing file that carry this state.

    // Fl_Fichiermodifie and the window's modified mark, together.
    void Set_Fichiermodifie(bool modified);
    // The drawing was just read whole from `file` (an import, which stays marked modified): until
    // it changes, it holds nothing the file does not.
    void MarkAsReadFrom(const vk::FileRef& file);
    // Nothing to lose: the drawing holds what the file it was read from holds, that file being
    // there unchanged, and no change since but those undone back to the state read (a change
    // without an undo step counts for good). False for a drawing never marked so.
    bool IsAsItsFile() const;
    // A change is being recorded (Empile_Undo, or, not undoable, a change
    // without a snapshot): marks the drawing modified. The first change over the base snapshot
    // first keeps the state the drawing had there. Undo and redo do not call it.
    void Marque_Modification(bool undoable = true);
    // Counts the changes recorded and the states an undo or a redo put back: a work on the
    // drawing's objects spread over several turns of the event loop (a recovery copy made in
    // slices) tells by it whether they changed meanwhile.
    int64_t ChangeCount() const { return mChanges; }
    // The sections of the drawing file after the layers: settings, layer layouts, stored views,
    // printer setup. The preferences window compares them to tell whether OK changed the drawing.
    QStringList Lignes_Reglages() const;
    // After an undo: back at the base snapshot the drawing takes the modified state it had
    // there, otherwise it is modified.
    void Fichiermodifie_Apres_Undo();

    // Editing time from tick counts (60 a second): activation, deactivation (folds the active
    // period into Elapsed_Time), and the text of Window > Info, which folds and restarts.
    void Debut_Temps_Actif(int64_t ticks);
    void Cumule_Temps_Actif(int64_t ticks);
    QString Texte_Temps_Ecoule(int64_t ticks);

    // Print area drawn with the mouse, from two opposite corners in any order; false (with a
    // beep, nothing changed) when it is less than one unit wide or high.
    bool Set_Print_Area(double x1, double y1, double x2, double y2);
    // The unzoomed drawing size; false (with a beep, nothing changed) unless both are positive.
    bool Set_Drawing_Size(int64_t width, int64_t height);
    // The sheet as the undo states keep it, and the sheet of a state put back (the scroll bars
    // and the cached picture follow when it differs).
    Feuille_Dessin Feuille() const;
    void Remet_Feuille(const Feuille_Dessin& sheet);
    // A command that changed the sheet without recording an undo state (a page setup whose
    // size window was cancelled, a print area drawn or moved) records one now, which marks the
    // drawing modified; nothing when the top state already holds the sheet.
    void Enregistre_Si_Feuille_Changee();

    // Alignment reference slots.
    void Vide_Attir_Points();
    bool Attir_Point_Vide(int64_t slot) const;
    // Keeps a snap point as the newest reference unless a slot holds it already.
    void Stocke_Attir_Point(double x, double y);
    // Moves x and y onto the references within the snap radius, slot by slot; the alignment
    // code 600 + 10 * slot of x + slot of y (3 for an axis not aligned), or 0 when none is.
    int64_t Aligne_Sur_Attir_Points(double& x, double& y) const;

    // Sets the script number variables to -1000 (not set).
    void Init_GlobalScript();

    // Lines of the drawing file. The version line tells a plan, a notebook with its page
    // numbering or an annotated PDF; reading it returns the version number.
    QString Ligne_Version() const;
    double Lit_Ligne_Version(const QString& line);
    // Width and height lines: size, origin, print origin, scroll, zoom or editing time, pages.
    QString Ligne_Largeur() const;
    QString Ligne_Hauteur() const;
    void Lit_Ligne_Largeur(const QString& line);
    void Lit_Ligne_Hauteur(const QString& line);
    // Layers line: the last layer index and the two layer-scope options (both on when absent).
    QString Ligne_Layers() const;
    void Lit_Ligne_Layers(const QString& line);
    // The printer setup string as Base64 lines of 76 characters, and back (plain text in
    // files of version 3.7 and older).
    QStringList Lignes_Setup() const;
    static QString Lit_Lignes_Setup(const QStringList& lines, double version);
    // Imports again the PDF file kept in an annotated drawing (Base64 lines) through a private
    // temporary file, removed once imported.
    void Importe_PDF_Stocke(const QStringList& base64Lines);

    // --- Keeping the window and the palettes in line with its state ---
    // Makes this window the active window.
    void Active_Focus();
    // Applies the drawing's general settings to the window (scroll steps, unit labels) and redraws.
    void UpdatePrefGeneral();
    // Sets the pointer for the current tool and state.
    void Update_Mouse_Cursor();
    // Steps, wrapping around, through the selected objects shown in the Edit palette.
    void Update_Num_Displayed(int64_t step);

private:
    // Sets hiDPI_scale: 2 with anti-aliasing on or a screen scale other than 1, else 1.
    void Calcul_hiDPI_scale();
    // Whether this drawing paints dark: the system's appearance in mode 0, else mode 2.
    bool w_IsDarkMode();

public:
    // --- Window events ---
    // Makes the window the front drawing and brings the palettes and menus up to date.
    void Event_Activated();
    // Offers to save unsaved changes or to store an edited model back; true keeps the window open.
    bool Event_CancelClosing(bool appQuitting);
    // Clears the front drawing if it is this window and removes its Window-menu item.
    void Event_Closing();
    // Folds the active period into Elapsed_Time.
    void Event_Deactivated();
    // No effect.
    void Event_DropObject(const QMimeData* data, Qt::DropAction action);
    // Restarts the arrow-key timer and hands the key to KeyPressed.
    bool Event_KeyDown(const QString& key);
    // Makes the window active when it is not.
    void Event_MouseEnter();
    // Clears the pointer marks of the rulers.
    void Event_MouseExit();
    // Zooms with the zoom modifier held, else scrolls; Shift chooses the axis.
    bool Event_MouseWheel(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY);
    // Names a new window, makes its first layer and arms the periodic-save timer; a library
    // window only marks itself as one.
    void Event_Opening();
    // DoResized(false); also the body of Event_ScaleFactorChanged.
    void Event_Resized();
    // DoResized(true).
    void Event_Resizing();
    void Event_ScaleFactorChanged();
    // Makes the window active when it is not.
    void Event_MouseMove(int64_t x, int64_t y);
    // Inserts a symbol dragged from the symbol library at the drop point.
    void Canvas1_DropObject(vk::Canvas* control, const QMimeData* data, Qt::DropAction action);

    // The drag type of a symbol dragged from the symbol library.
    static QString Mime_Symbole();

    // (Re)arms the periodic-save timer from the drawing's period; off for a period of 0 or less.
    void Arme_Sauvegarde_Periodique();
    // Titles the window with the drawing's name and its active layer ("plan-Walls"); an importer
    // that names the drawing calls it once the layers are read.
    void Titre_Calque_Actif();

private:
    // Connects the window's own Qt events (activation, close, resize, wheel, keys, the
    // pointer crossing it) to the Event_ handlers above; run once by Bind_Handlers.
    void Bind_Window_Events();
    // Activation: a shared reference to this window, and the refresh of what the drawing
    // windows share when this one becomes the front drawing.
    vk::Ref<WDessin> Reference_Partagee();
    void Met_A_Jour_Partages();
    // Brings the window to the front for a question about it, as the front drawing: the
    // palettes show it, also while the program quits, when its activation leaves them as they are.
    void ComeForwardToBeAsked();
    void Angles_Isometriques();
    // Closing: stores the model of a composed line as that style; false when the model is
    // refused (the drawing is then unchanged).
    bool Enregistre_Modele_Ligne_Composee(int64_t style);

public:
    // --- Handlers of the bar controls, the icon buttons and the timers ---
    // Zoom pop-up and scroll bars.
    // Zooms to the row chosen (a percentage, or one typed in the size prompt).
    void PopupMenuZoom_SelectionChanged(QComboBox* control, int64_t row);
    // Shows both scroll bars and scrolls the view, the ruler and the drawing horizontally.
    void ScrollBar1_ValueChanged(QScrollBar* control);
    // Restarts the timer that hides the scroll bars; also the body of ScrollBar2_MouseExit.
    void ScrollBar1_MouseExit(QScrollBar* control);
    // The same as ScrollBar1_ValueChanged, vertically.
    void ScrollBar2_ValueChanged(QScrollBar* control);
    void ScrollBar2_MouseExit(QScrollBar* control);

    // Push buttons Canvas2 (zoom out), Canvas3 (zoom in), Canvas4 (print), Canvas5 (save):
    // the press shows them pressed, a drag keeps that look while the pointer is within their
    // 17 x 17 top-left square, a release there runs the command. Opening clears the tooltip
    // when help tags are off; every Opening of Canvas2 to Canvas9 shares that body.
    void Canvas2_MouseUp(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas2_MouseDrag(vk::Canvas* control, int64_t x, int64_t y);
    bool Canvas2_MouseDown(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas2_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>& areas);
    void Canvas2_Opening(vk::Canvas* control);
    void Canvas3_MouseUp(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas3_MouseDrag(vk::Canvas* control, int64_t x, int64_t y);
    bool Canvas3_MouseDown(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas3_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>& areas);
    void Canvas3_Opening(vk::Canvas* control);
    void Canvas4_MouseUp(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas4_MouseDrag(vk::Canvas* control, int64_t x, int64_t y);
    bool Canvas4_MouseDown(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas4_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>& areas);
    void Canvas4_Opening(vk::Canvas* control);
    void Canvas5_MouseUp(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas5_MouseDrag(vk::Canvas* control, int64_t x, int64_t y);
    bool Canvas5_MouseDown(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas5_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>& areas);
    void Canvas5_Opening(vk::Canvas* control);

    // Script engine and timers.
    // Message box naming a compile error of the script, with its message, number and line.
    void RbScript1_CompilerError(
        vk::ScriptEngine* control, int64_t line, int64_t errorNumber, const QString& message);
    // Message box naming a run-time error of the script, with its message and line.
    void RbScript1_RuntimeError(vk::ScriptEngine* control, int64_t line, const vk::RuntimeException& error);
    // Once the arrow key moving the selection is released, takes one undo snapshot and stops.
    void TimerKeypressed_Action(vk::Timer* control);
    // Hides both scroll bars.
    void TimerHideScrollBar_Action(vk::Timer* control);

    // Toggle buttons Canvas6 (page breaks), Canvas7 (periodic save), Canvas8 (snap names) and
    // Canvas9 (highlighting): the press switches the setting in w_Data_Prefs (Canvas6 to
    // Canvas8 in the application's defaults too) and returns false; their releases and drags
    // share one empty body, Canvas6_MouseUp.
    void Canvas6_MouseUp(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas6_MouseDrag(vk::Canvas* control, int64_t x, int64_t y);
    bool Canvas6_MouseDown(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas6_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>& areas);
    void Canvas6_Opening(vk::Canvas* control);
    void Canvas7_MouseUp(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas7_MouseDrag(vk::Canvas* control, int64_t x, int64_t y);
    bool Canvas7_MouseDown(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas7_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>& areas);
    void Canvas7_Opening(vk::Canvas* control);
    void Canvas8_MouseUp(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas8_MouseDrag(vk::Canvas* control, int64_t x, int64_t y);
    bool Canvas8_MouseDown(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas8_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>& areas);
    void Canvas8_Opening(vk::Canvas* control);
    void Canvas9_MouseUp(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas9_MouseDrag(vk::Canvas* control, int64_t x, int64_t y);
    bool Canvas9_MouseDown(vk::Canvas* control, int64_t x, int64_t y);
    void Canvas9_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>& areas);
    void Canvas9_Opening(vk::Canvas* control);

    // Command bar.
    // No row shown as chosen.
    void PopupMenu1_Opening(QComboBox* control);
    // Selects the shape tool of the row chosen, then shows no row again.
    void PopupMenu1_SelectionChanged(QComboBox* control, int64_t row);
    // Return runs the command, Tab moves on, x/d/l and the arrows in field 2 switch the option,
    // other keys go to KeyPressed. The field is told by its index in Command_Input.
    bool Command_Input_KeyDown(QLineEdit* control, const QString& key);

    // Arrow-key step field.
    // Enables the field and selects its text; false.
    bool TextField1_MouseDown(QLineEdit* control, int64_t x, int64_t y);
    // Disables the field.
    void TextField1_MouseExit(QLineEdit* control);
    // Writes the grid step in the drawing's unit, which sets dMoveArrow.
    void TextField1_Opening(QLineEdit* control);
    // dMoveArrow := the text evaluated as a length in the drawing's unit.
    void TextField1_TextChanged(QLineEdit* control);
    // The unit, scale and fraction of an inch the step field's text was last written in.
    std::optional<std::tuple<double, double, int64_t>> mPas_Ecrit_Pour;

    // Plain in-place text editor: these two run the styled editor's handlers.
    void EditField_NoStyled_MouseExit(QTextEdit* control);
    // The same as EditField1_MouseDown.
    bool EditField_NoStyled_MouseDown(QTextEdit* control, int64_t x, int64_t y);

private:
    // Push buttons: press, drag and release with their pressed flag.
    bool Bouton_Appuye(vk::Canvas* button, bool& pressed);
    void Bouton_Glisse(vk::Canvas* button, bool& pressed, int64_t x, int64_t y);
    template <class Command>
    void Bouton_Relache(vk::Canvas* button, bool& pressed, int64_t x, int64_t y, Command command);
    // A toggle button's press: inverts the setting, in the application's defaults too when asked.
    void Bascule(vk::Canvas* button, bool Data_Prefs::*setting, bool alsoDefault);
    // A scroll bar's value becomes the view's offset.
    void Defilement(bool horizontal);
    // A key the command bar hands on.
    void Passe_Touche(const QString& key);

public:
    // ===================================================================================
    // canvas/ - the drawing surface: mouse, paint, overlays and frame drag
    // ===================================================================================

    // Shows the scroll bars near the right and bottom edges; live snap search and position read-out.
    void Canvas1_MouseMove(vk::Canvas* control, int64_t x, int64_t y);
    // Drag step of the current tool; pointer marks on the rulers.
    void Canvas1_MouseDrag(vk::Canvas* control, int64_t x, int64_t y);
    // Converts and snaps the press and hands it to the current tool; true when drag and release follow.
    bool Canvas1_MouseDown(vk::Canvas* control, int64_t x, int64_t y);
    // Standard pointer again unless a gesture is under way.
    void Canvas1_MouseExit(vk::Canvas* control);
    // Whether an open sequence or a pending paste holds the pointer's state (its cursor, its
    // preview, the object it snapped to) while the pointer is away.
    bool Suite_En_Cours() const;
    // The hover marks (the object's outline, the snap point's tag) go when the pointer is no
    // longer over the canvas; true when there were any.
    bool Oublie_Survol();
    // Pointer of the current tool.
    void Canvas1_MouseEnter(vk::Canvas* control);
    // Ends the gesture; right after the context menu only resets the pointer state.
    void Canvas1_MouseUp(vk::Canvas* control, int64_t x, int64_t y);
    // Paints the cached picture, then the selection, previews, snap marks and cross-hair.
    void Canvas1_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>& areas);
    // Sets the double-click flag and ends the gesture.
    void Canvas1_DoublePressed(vk::Canvas* control, int64_t x, int64_t y);
    // Accepts symbols dragged from the library; lays the canvas out beside the rulers.
    void Canvas1_Opening(vk::Canvas* control);
    // The name of a snap kind as the surface labels it; empty for none.
    static QString Texte_Attirance(int64_t kind);
    // Drag step of the arrow and zoom tools: drags the frame's corner, or scales the selection by a handle.
    void DoMouseDrag_0(double xd, double yd);

private:
    // Press steps: the dynamic parallels tool's pick, and the tools that draw or dimension.
    bool Prend_Objet_Parallele_Dynamique();
    bool Clic_Autres_Outils(int64_t tool);
    // The paste-special frame placed by its anchor at (px, py), drawing units.
    void Place_Cadre_PasteSpecial(double px, double py);
    // The rulers' pointer marks at the surface point (x, y).
    void Marque_Regles(int64_t x, int64_t y);
    // Asks for a repaint of the drawing surface.
    void Repeint_Surface();
    // Parts of the surface's frame.
    std::array<double, 4> Rect_Visible(const vk::Graphics& g) const;
    bool Objet_Visible(const std::shared_ptr<Objet_Dessin>& object, const vk::Graphics& g) const;
    // The selection, its corner handles and the shown object's highlight; the objects left out
    // when the drag preview drew them.
    void Dessine_Selection_Frame(vk::Graphics& g, bool objects = true);
    // The selection dragged, from its picture moved by whole pixels, when that shows what drawing
    // the objects shows (WDessin_DragPreview.cpp); false when they are to be drawn.
    bool Dessine_Selection_Deplacee(vk::Graphics& g);
    std::optional<QPointF> Decalage_Apercu(const DragPicture& d, double scale) const;
    bool Dessine_Image_Selection(DragPicture& d, vk::Graphics& g, const DragPicture::Scene& scene);
    DragPicture::Scene scenePourApercu(vk::Graphics& g) const;
    void Calcul_Etendue(double canvasW, double canvasH);
    void Dessine_Objets(vk::Graphics& g, int64_t first, int64_t last);
    void Dessine_Overlays(vk::Graphics& g);
    void Dessine_Bande_Selection(vk::Graphics& g, int64_t tool);
    void Dessine_Apercu_Paralleles(vk::Graphics& g, int64_t tool);
    void Dessine_Survol(vk::Graphics& g, int64_t tool);
    template <class Draw> void overPicture(vk::Graphics& g, Draw draw);
    void Dessine_Nom_Attirance(vk::Graphics& g);
    // Object count before the first preview of the parallel figure being drawn; -1 none.
    int64_t Dim_Liste_Avant_Para = -1;
    // Marks the alignment reference points, highlighting those the cursor is aligned on.
    void Dessine_Ancrage_Alignment(vk::Graphics& g);
    // Draws the alignment marks, the snap mark and the long cross-hair at the snapped cursor point.
    void Dessine_Ancrage_and_LongCrossHair(vk::Graphics& g);
    // Draws the long cross-hair through (Lastx, Lasty).
    void Dessine_LongCrossHair(vk::Graphics& g);

public:
    // ===================================================================================
    // render/ - rendering, grid, zoom, scrolling, views, rulers, origin marker, drawing size
    // ===================================================================================

    // --- Scene rendering and the cached picture ---
    // Draws the whole drawing with WPict's graphics, at the picture's pixel scale.
    void Dessine_All();
    // Draws the objects of the visible layers that go on paper (Layer::Hors_Papier), layer by
    // layer, each range in list order: the picture export's drawing.
    void Dessine_Liste_Objet(vk::Graphics& g);
    // Rebuilds WPict (background and unselected objects) and stores the keys it was built for.
    void Dessine_NoSelected();
    // Draws the selected objects over the cached picture.
    void Dessine_Selected(vk::Graphics& g);
    // Remakes WPict for the canvas's size and pixel scale; resizing is true while the frame is being dragged.
    void DoResized(bool resizing);
    // Whether a key of WPict differs from the current state.
    bool need_update_wPict();
    // Asks the canvas (and an open text editor) to repaint; the paint rebuilds WPict.
    void UpdateWPictAndRedraw();
    // Paints one slice of the picture's reserve around the view, as the program does while
    // idle; false when nothing is left to paint, or the scene changed since the picture was
    // drawn (the next paint then starts the slices again).
    bool TopUpReserve();
    // Makes the picture ready for a paint: rebuilt when a key differs, or, after a change of the
    // view alone on a large drawing, left as it is while the exact picture of the new view is
    // painted in slices; true when the paint is then to show the picture in hand moved and
    // scaled to the view (the preview). The kept picture of the fitted view serves at once.
    // `rebuilt`, when given, is set when the picture was drawn again for another scene (not for
    // a scroll or another view of the same one).
    bool Prepare_ScenePicture(bool* rebuilt = nullptr);
    // Draws the picture onto the canvas of that size in points: the picture itself, or its
    // preview in the present view.
    void Draw_ScenePicture(vk::Graphics& g, double canvasW, double canvasH, bool preview);
    // Paints one slice of the exact picture of the view, as the program does after a zoom until
    // it is whole; the picture is then the window's and the canvas repaints. False when no slice
    // is left: the picture is whole, or the drawing changed and the next paint rebuilds it.
    bool RefineSlice();
    // Whether the exact picture of the view is being painted in slices.
    bool RefineUnderWay() const;

private:
    // The whole-pixel move of WPict's content that the present scroll makes, when nothing else
    // of the scene changed since it was built; none otherwise.
    std::optional<QPoint> scrollShift();
    // The move, in canvas points and under a point, from where the objects' whole offsets put
    // a drawing point on the canvas to where the picture shows it: objects drawn over the
    // picture take it, so that they land on their own pixels in it.
    QPointF pictureRemainder() const;
    // Draws the part `area` of WPict (in its pixels) as the rebuild does: background, page
    // breaks, grid, then the unselected objects; clipped to the area when asked.
    // `at` is the picture pixel that the pixel (0, 0) of g shows (a slice of the reserve).
    // `blank`: the area is transparent already (a new picture) and is not cleared first.
    void drawSceneArea(vk::Graphics& g, const QRect& area, bool clipped, QPoint at = {}, bool blank = false);
    // The picture pixel of the drawing's origin in WPict as it was last drawn.
    QPoint pictureOrigin() const;
    // Draws the background of the area of a pass into the picture: cleared unless `blank`, the
    // paper of the dark display or the pages of the annotated PDF, the page breaks and the grid.
    void drawSceneBackground(vk::Graphics& g, const QRect& area, QPoint at, bool blank);
    // Whether the scene is still the one WPict shows, whatever the view (`dark`: the display's).
    bool sceneAsPictured(bool dark);
    // Notes the keys of WPict for the view and the scene as they stand.
    void notePictureKeys();
    // Starts the slices of the exact picture for the view, or goes on with those under way;
    // false without memory for the preview.
    bool startRefine();
    // Stops the slices; a picture they drew into is left to be rebuilt.
    void dropRefine();
    // The picture the slices finished is WPict's, for the view they painted.
    void adoptRefined();
    // The bounds Zoom to the objects fits: those of the objects of the visible layers; none when
    // no layer shows an object.
    std::optional<std::array<double, 4>> fitBounds();
    // Keeps WPict as the picture of the fitted view when it shows that view of the scene fitted.
    void keepFitPicture();
    // Makes the kept picture of the fitted view WPict, when it shows the view and the scene.
    bool takeFitPicture(bool dark);
    // The reserve, when it holds the scene that WPict shows.
    PictureReserve* currentReserve();
    // Starts the reserve over from the picture just rebuilt whole, and its slices.
    void restartReserve();

public:
    // --- Grid and page breaks ---
    // Snaps the cursor point to the grid.
    void Attirance_Grille();

private:
    // Draws the grid.
    void Dessine_Grid(vk::Graphics& g);
    // Draws the page breaks from the page size and the print origin.
    void Dessine_PageBreak(vk::Graphics& g);

public:
    // --- Zoom ---
    // Press of the zoom tool: starts the zoom frame at the press.
    bool DoToolZoom();
    // Release of the zoom tool: zooms on the frame dragged out, or in about the click.
    void DoToolZoomIn();
    // Zooms so that the whole drawing fills the window.
    void DoZoomDrawing();
    // Zooms in by the factor about the selection, else the last press when asked, else the view centre.
    void DoZoomIn(double factor, bool centreOnLastClick);
    // Zooms so that the objects of the visible layers fill the window.
    void DoZoomObjects();
    // Zooms out by the factor, keeping the selection in view when objects are selected.
    void DoZoomOut(double factor);
    // Multiplies the zoom by the factor (0.0001 to 1000); updates tolerances, size and scroll bars.
    void UpDate_Coef_Zoom(double factor, double x, double y);

private:
    // Shows the current zoom in PopupMenuZoom without starting a zoom.
    void update_BZoom();

public:
    // The texts update_BZoom may write into the zoom pop-up's last row: "Other..." and the
    // percentage of any zoom the window allows, the widest being that of the largest zoom.
    static QStringList Zoom_Row_Texts();

public:
    // --- Scrolling ---
    // Scrolls the view while a drag nears an edge of the canvas; tells whether it scrolled.
    bool DoAutoScroll(double xd, double yd);
    // Drag step after automatic scrolling: (x, y) in canvas points, (xd, yd) the same point in drawing units.
    void DoMouseDrag_Main(int64_t x, int64_t y, double xd, double yd);
    // Brings the zoomed drawing size and the scroll ranges up to date.
    void UpDate_Dim_Dessin();

    // --- Stored views ---
    // Deletes the first stored view of that name.
    void MenuViewDelete(const QString& name);
    // Shows the first stored view of that name (its zoom and scroll position).
    void MenuViewDisplay(const QString& name);
    // Stores the current zoom and scroll position as a view of that name.
    void Store_View(const QString& name);
    // Rebuilds the Views menu from the stored views.
    void Update_Menu_Views();
    // The drawing file's lines of the stored views: the last index, then per view its name,
    // deltaX_view, deltaY_view and zoom_View.
    QStringList Lignes_Views() const;
    // Reads those lines into Views_stored, in files above version 4.401; stops at the end of
    // the file whatever the count line says.
    void Lit_Lignes_Views(vk::LineReader& reader, double version);

    // --- Rulers, mouse-position read-out and origin marker ---
    // 16 points high with the rulers shown, else 0.
    void topRuler_Opening(RulerCanvas* control);
    // 16 points wide with the rulers shown, else 0.
    void leftRuler_Opening(RulerCanvas* control);
    // Shows the snapped pointer position as the rulers' origin.
    void Originator_MouseDrag(vk::Canvas* control, int64_t x, int64_t y);
    // Forgets the last drag position; true.
    bool Originator_MouseDown(vk::Canvas* control, int64_t x, int64_t y);
    // The corner with its cross.
    void Originator_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>& areas);
    // Sets the drawing's origin, then offers the origin window for exact values.
    void Originator_MouseUp(vk::Canvas* control, int64_t x, int64_t y);
    // 16 x 16 with the rulers shown, else 0 x 0.
    void Originator_Opening(vk::Canvas* control);
    // Shows the cursor position, from the user origin in the drawing's unit, in the mouse-position window.
    void Affiche_MousePosition();
    // Puts the drawing's unit beside the mouse-position window's figures and writes the figures
    // anew in it, so that no figure of another unit stands beside the label.
    void Affiche_Unite_MousePosition();
    // A view x as an absolute coordinate in the user's unit.
    double Global_x(double x);
    // A view y as an absolute coordinate in the user's unit.
    double Global_y(double y);
    // Lays out the rulers, the origin corner and the canvas and updates the rulers' scales.
    void UpDate_Ruler();
    // Sets the drawing's scale; when it changes, the rulers and the mouse-position read-out,
    // which show lengths at one scale, are renewed.
    void Change_Echelle(double echelle);

private:
    // Thickness of the rulers and of the origin marker.
    int64_t Epaisseur_Regles() const;

public:
    // --- Drawing size ---
    // Fits the drawing size to the objects' bounds plus a margin each side, moving them to the margin.
    void CalculDimDessin(int64_t margin);
    // Opens the drawing-size window and applies the size, page counts and one-page mode chosen there.
    void DoEditDrawingSize();

    // ===================================================================================
    // selection/ - object list, picking, selection, lasso and rectangle selection, select
    // special, joined lines
    // ===================================================================================

    // --- Object list and selection list ---
    // Copies the bounding box of the last object into the BoundRect fields.
    void BoundRectLastObject();
    // Stores in the selection frame the bounds of the selection, or of the visible and active layers.
    void Calcul_RectSelect(bool selectedOnly);
    // Inserts a copy of object index into the list at position.
    void Clone_Objet(int64_t index, int64_t position);
    // Removes an object from the list and the selection, keeping the layers' ranges when asked.
    void Delete_Objet(int64_t index, bool updateLayers);
    // The first position from start on in the selection that holds a line; none past NbSelected.
    int64_t LineInSelection(int64_t start);
    // Asks the canvas (and an open text editor) to repaint the selection.
    void Redraw_Selected();
    // Area of object index in the given unit; -1 outside the list.
    double Return_Surface_Object(int64_t index, double unit);
    // Kind name of an object ("O_Line", "O_Rect" ...), by list index or by object.
    QString Return_Type_Objet(int64_t index);
    QString Return_Type_Objet(const std::shared_ptr<Objet_Dessin>& object);
    // Rebuilds the selection list from the objects' selected flags.
    void Update_SelectedListe();

    // --- Picking ---
    // Shift-click of the arrow tool: adds the object under the click to the selection or takes it out.
    bool ClicWithArrowAndShift();
    // Click of the arrow tool: picks the object or handle under it; a double-click on a text edits it.
    bool ClicWithArrowNoShift();
    // Press of the arrow tool: picks, starts a drag or the selection frame; false for a context-menu click.
    bool DoToolSelectWithArrow(double xd, double yd);

private:
    // Selects up to count objects under the click, the snapped object first.
    void Do_Find_Object_Clicked(int64_t count);
    std::shared_ptr<Index_Boites> mIndex_Boites;

public:
    // The index of the objects' boxes, brought in step with the list (positions 0 to Dim_Liste):
    // what every search over the objects asks first (picking, snapping, selection, culling).
    Index_Boites& Index_Des_Boites();
    // --- Selecting and deselecting ---
    // Takes the object at that position of the selection, with its group, out of the selection.
    void Deselectionne_Objet(int64_t position);
    // Takes out of the selection list, in one pass from its first entry, the entries for which
    // `leaves` answers true (it may renumber the entry it is given); the others keep their order,
    // and so do the entries past NbSelected. Answers how many left; the objects' flags are the
    // caller's.
    int64_t Retire_De_Selection(const std::function<bool(int64_t& entry)>& leaves);
    // Empties the selection.
    void Deselect_All(bool);
    // Adds object index, with its group, to the selection.
    void Selectionne_Objet(int64_t index, bool show);
    // Selects the objects from first on whose last group number is group.
    void Selectionne_Objet_From(int64_t first, int64_t group);
    // Selects every object that selection may reach.
    void Select_All();

    // --- Lasso and rectangle selection ---
    // Press of the lasso tool: starts the lasso outline, emptying the selection unless Shift is held.
    bool DoToolLasso();
    // Drag step of the lasso tool: extends the lasso outline.
    void DoMouseDrag_Lasso(double xd, double yd);
    // Toggles the selection of the objects inside the lasso polygon at index, then removes the lasso.
    void Select_In_Polygon(int64_t index);
    // Draws what the lasso at index would select, with the pointer at (x, y).
    void Select_In_Polygon_Live(vk::Graphics& g, int64_t index, int64_t x, int64_t y);
    // Selects the objects inside the rectangle object at index.
    void Select_In_Rect(int64_t index, int64_t x, int64_t y);
    // Draws what the rectangle at index would select, with the pointer at (x, y).
    void Select_In_Rect_Live(vk::Graphics& g, int64_t index, int64_t x, int64_t y);

    // --- Select special and joined lines ---
    // Selects by the criteria of the select-special window, with the rectangle drawn on the canvas.
    void DoSelectSpecial();
    // Whether object index meets the criteria of the select-special window.
    bool OKSelectSpecial(int64_t index);
    // Extends the selection of one line to every line joined to it end to end.
    void DoSelect_Joined_Lines();

    // ===================================================================================
    // layers/ - layers, the object list in layer order, groups and locks, layer layouts
    // ===================================================================================

    // --- Layers ---
    // Number of objects on visible layers.
    int64_t All_Visible_Objects();
    // Swaps the layer numbers a and b in the objects and the layouts.
    void ChangeNumLayer(int64_t a, int64_t b);
    // Deletes a layer with its objects; refuses the active layer with two beeps.
    bool Delete_Layer(int64_t index, bool interactive);
    // Deletes the layers that hold no object; returns how many went.
    int64_t Delete_Layers_Without_Object();
    // Deselects the objects on hidden layers.
    void DeselectionneOnLayerInvisible();
    // Deselects the objects that are not on that layer (a group leaves whole), then repaints.
    void Deselect_Object_OnLayer(int64_t layer);
    // Moves the selected objects that are not locked to the end of that layer, as one undo step.
    void DoPutOnLayer(int64_t layer);
    // Adds an empty layer with a generated name, after the last layer or before the first (which
    // renumbers nothing: every layer number then names the layer below); reorder rebuilds the runs.
    void New_Layer(bool reorder, bool atEnd);
    // Line colour number of object index; 0 outside the list.
    int64_t Object_ColorLine(int64_t index);
    // Layer of object index; 0 outside the list.
    int64_t Object_LayerNumber(int64_t index);
    // Makes layer index the active layer; the title and the drawing scale follow it.
    void Set_Activ_Layer(int64_t index);

private:
    // Whether every layer is visible.
    bool AllLayers_are_visible();

public:
    // --- The object list in layer order ---
    // Moves the objects appended from index from on into the ranges of their layers.
    void Hierarchise_Objets(int64_t from);
    // Number of objects placed in the layers' ranges.
    int64_t ObjetsHierarchises();
    // Rebuilds the layer order of the list and the layers' ranges from the objects' layers.
    void Ordonne_Liste();
    // Moves the selected objects to the end of the active layer's range.
    void Update_Tab_Layers(bool takeUndo);

    // --- Groups and locks ---
    // Merge command; has no effect.
    void Fusionne_Selection();
    // Always -1.
    int64_t Group_Ayant(const std::shared_ptr<Objet_Dessin>& object);
    // Groups the selected objects under a new group number; with takeUndo that is a step of its
    // own.
    void Group_Selection(bool takeUndo = true);
    // Locks the selected objects.
    void Lock_Selection();
    // Renumbers the groups layer by layer and recounts Nb_groupe.
    void Renum_Decompos_Groupe();
    // Removes the outermost group of the selected objects; with Alt held, asks whether to remove
    // every level or to keep only the innermost one.
    void UnGroup_Selection();
    // Unlocks the selected objects.
    void UnLock_Selection();

private:
    // Whether grouping the current selection must be refused.
    bool notToDo_Group();

public:
    // --- Layer layouts ---
    // Applies layer layout index: shows its layers and activates its layer.
    void Update_Activ_Layout(int64_t index);
    // Rebuilds the Layer layouts menu.
    void Update_Menu_LayersLayout();

    // ===================================================================================
    // creation/ - the object creation API
    // ===================================================================================

    // Gives the last object the arrow head number arrow (0 to 15) at the ends asked.
    void AddArrowAtLastObject(int64_t arrow, bool atStart, bool atEnd);
    // Appends an arc (angles in degrees).
    void Add_Arc(double xc, double yc, double rx, double ry, double startAngle, double sweep, double width,
        int64_t lineColour, int64_t fillColour, bool filled, bool selected, bool arrowStart, bool arrowEnd,
        int64_t lineOpacity, int64_t fillOpacity);
    void Add_Arc(double xc, double yc, double rx, double ry, double startAngle, double sweep, double width,
        int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled,
        bool selected, bool arrowStart, bool arrowEnd, int64_t lineOpacity, int64_t fillOpacity);
    // Appends a composed line of that style.
    void Add_ComposedLine(int64_t style, double x1, double y1, double x2, double y2, int64_t lineColour,
        const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
        int64_t fillOpacity);
    // Appends a line.
    void Add_Line(double x1, double y1, double x2, double y2, double width, int64_t colour, bool selected,
        bool arrowStart, bool arrowEnd, int64_t opacity);
    void Add_Line(double x1, double y1, double x2, double y2, double width, int64_t colour,
        const QString& colourHex, bool selected, bool arrowStart, bool arrowEnd, int64_t opacity);
    // Appends an oval in the box of the two corners.
    void Add_Oval(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
        int64_t fillColour, bool filled, int64_t lineOpacity, int64_t fillOpacity);
    void Add_Oval(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
        const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
        int64_t fillOpacity);
    // Appends a picture object.
    void Add_Pict(const std::shared_ptr<vk::Picture>& picture, double x1, double y1, double x2, double y2,
        const QString& path);
    // Appends a point to the last point-list object, else to the last object a script made.
    void Add_PointToPolygon(double x, double y);
    // Appends a polygon whose single point is (x, y).
    void Add_Polygon(double x, double y, double width, int64_t lineColour, int64_t fillColour, bool filled,
        bool selected, int64_t lineOpacity, int64_t fillOpacity);
    void Add_Polygon(double x, double y, double width, int64_t lineColour, const QString& lineHex,
        int64_t fillColour, const QString& fillHex, bool filled, bool selected, bool arrowStart,
        bool arrowEnd, int64_t lineOpacity, int64_t fillOpacity);
    // Appends a rectangle.
    void Add_Rect(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
        int64_t fillColour, bool filled, int64_t lineOpacity, int64_t fillOpacity);
    void Add_Rect(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
        const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
        int64_t fillOpacity);
    // Appends a rounded rectangle.
    void Add_RRect(double x1, double y1, double x2, double y2, double diameter1, double diameter2,
        double width, int64_t lineColour, int64_t fillColour, bool filled, int64_t lineOpacity,
        int64_t fillOpacity);
    void Add_RRect(double x1, double y1, double x2, double y2, double diameter1, double diameter2,
        double width, int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex,
        bool filled, int64_t lineOpacity, int64_t fillOpacity);
    // Appends a spline from (x1, y1) to (x2, y2).
    void Add_Spline(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
        int64_t fillColour, bool filled, bool selected, int64_t lineOpacity, int64_t fillOpacity);
    void Add_Spline(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
        const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, bool selected,
        bool arrowStart, bool arrowEnd, int64_t lineOpacity, int64_t fillOpacity);
    // Appends a text.
    void Add_String(const QString& text, double x, double y, double size, int64_t alignment, bool bold,
        bool italic, bool underline, int64_t lineColour, int64_t fillColour, const QString& font,
        bool selected, bool filled, double angle, int64_t lineOpacity, int64_t fillOpacity);
    void Add_String(const QString& text, double x, double y, double size, int64_t alignment, bool bold,
        bool italic, bool underline, int64_t lineColour, const QString& lineHex, int64_t fillColour,
        const QString& fillHex, const QString& font, bool selected, bool filled, double angle,
        int64_t lineOpacity, int64_t fillOpacity);

    // ===================================================================================
    // tools/ - the drawing tools' press, drag, release and finishing steps
    // ===================================================================================

    // --- Drawing tool state machine ---
    // First press of a drawing tool: creates the tool's object and starts drawing it out.
    bool ClicWithDraw();
    // Press of the text tool: opens the editor on the text clicked or on a new text.
    bool ClicWithText();
    // Drag (or click-and-click move) step: snaps the pointer and hands it to the current tool.
    void DoMouseDrag(int64_t x, int64_t y);
    // Drag step that draws out the object being created or moves the dragged objects or handle.
    void DoMouseDrag_Objet(double xd, double yd);
    // Release of a gesture: finishes or continues the current tool's step.
    void DoMouseUp(int64_t x, int64_t y);

private:
    // The press steps of the tool families, run by ClicWithDraw at the click point (x, y).
    void Clic_Etats_Speciaux(int64_t tool, double x, double y);
    void Clic_Lignes(double x, double y);
    void Clic_Rectangles(double x, double y);
    void Clic_Boites(int64_t tool, double x, double y);
    void Clic_Arcs(int64_t tool, double x, double y);
    void Clic_Polygones(int64_t tool, double x, double y);
    // The edit, dimension and leader tools; false when the press ends here, without the common end.
    bool Clic_Outils_Edition(int64_t tool, double x, double y);
    // What every creating press does after its tool's step: hatch, handle, palettes, selection.
    void Clic_Fin_Commune(int64_t tool, double x, double y);
    // The typed command in progress receives the click point in the drawing's unit.
    void Clic_Vers_Ligne_Commande(double x, double y);
    // The steps of the release after the click state (DoMouseUp).
    void Relache_Zone_Impression();
    void Relache_Paralleles_Figure();
    void Relache_Outil(int64_t tool, int64_t x, int64_t y);
    void Relache_Ligne_Construction(int64_t tool);
    void Relache_Paralleles();
    void Relache_Polygone_Edite();
    void Relache_Fleche(int64_t x, int64_t y);
    void Relache_Objet_Saisie(int64_t tool);
    void Relache_Taille_Nulle(int64_t tool);
    void Relache_Palettes();
    // Moves the selected objects to the end of the active layer's range, in selection order.
    void Range_Selection_Dans_Calque_Actif();
    // Drops the last object of the list (an input, guide or seed object that is not filed).
    void Retire_Dernier_Objet();
    // Empties the selection list without touching the objects' flags.
    void Vide_Liste_Selection();
    // The periodic save that came due while a tool was busy.
    void Sauvegarde_Differee();
    // Back to the arrow tool (the tools palette refuses while an action is under way).
    void Choisit_Outil_Fleche();
    // Whether the edit palette is shown (its Windows menu item is checked).
    bool Palette_Edit_Visible();
    // Moves the vertices inside the selection frame (or the lasso outline) by typed distances;
    // true when the user confirmed.
    bool Deplace_Points_Saisis(bool fromOutline);

public:
    // --- Shape tool finishing steps ---
    // Arc tools: the first call starts the bulge step, the second completes the arc.
    void DoToolArc();
    // Pencil tool: finishes the freehand stroke.
    void DoToolFreeLine();
    // Polygon tools: adds a point per click and ends on a double-click.
    void DoToolPolygone();
    // Spline tool: turns the first segment into a spline, then adds a point per click.
    void DoToolSpline();
    // Text-with-leader tools: draws the leader, then places the text and opens its editor.
    void DoToolTextWithLine();

private:
    // Bezier tool: adds a control point per click and ends on a double-click.
    void DoToolBezier();
    // Circle and arc through three points: cancels, fixes the second point or files the shape.
    void Cercle_Trois_Points(int64_t tool);
    // The end of a click-by-click figure: its parallel copies join the selection and each kept
    // object loses its repeated points.
    void Termine_Figure_Points(const std::shared_ptr<Objet_Dessin>& figure);
    // Drops the unfiled objects at the end of the list (a figure not kept), empties the
    // selection and returns to the arrow tool.
    void Retire_Selection_Non_Rangee();
    // Drops the figure under construction at `index` (not kept: no size), empties the selection
    // and returns to the arrow tool.
    void Abandonne_Figure(int64_t index);
    // Files the selection (the finished figure) into the active layer and records it for undo.
    void Range_Figure_Finie();
    // After a finished figure: a periodic save that fell due during the tool runs now, and the
    // arrow tool comes back when the preferences ask for it.
    void Apres_Figure_Finie();
    // Text with leader: the shoulder starts at the first release, the text at the second.
    void Ligne_De_Rappel_Epaulement();
    void Ligne_De_Rappel_Texte();

public:
    // ===================================================================================
    // snap/ - snapping, hover search, perpendiculars, tangents, point queries
    // ===================================================================================

    // Snap search at the pointer (x, y); true only for an end, centre, middle or intersection found.
    bool Find_Ancrage(int64_t x, int64_t y, bool);
    // Snap search of the tools that work on existing objects.
    bool Find_Objet(int64_t x, int64_t y, bool);
    // Whether a segment passes over object b (false when a equals b).
    bool Fly_On(int64_t a, int64_t b, double, double, double, double, double, double);
    // Moves the dragged line end so that the line is perpendicular to Ref_Perp.
    void Ligne_Perpendiculaire(int64_t index, double xd, double yd);
    // Moves the dragged line end so that the line is tangent to the circle, arc or oval Ref_Perp.
    void Ligne_Tangente(int64_t index, double xd, double yd);
    // Classifies the selected line at that position by the ends it shares with the other selected lines.
    int64_t NbSommetsCommuns(int64_t position);
    // x of a point of object index in the unit given by its code; -1 out of range.
    double XValueObjet_Point(int64_t index, int64_t point, double unit);
    // y of a point of object index in the unit given by its code; -1 out of range.
    double YValueObjet_Point(int64_t index, int64_t point, double unit);

private:
    // Snap tests on one object: -1 none, 1 a point, 2 a crossing with Objet_Drag, 0 perpendicular/tangent.
    int64_t Find_Ancrage_Object(int64_t index, bool, double tolerance, double halfRadius, double radius,
        int64_t x, int64_t y, bool interactive);
    // Stores the snapped point as the newest alignment reference unless a slot holds it already.
    void Find_Ancrage_Stock_Align();
    // Whether Last_Attirant and Ref_Perp are both circles.
    bool Test_tangente_2_cercles();
    // The perpendicular foot on a point list's nearest edge holding it (sets Ref_Perp_Poly).
    QPointF Pied_Polygone(const vk::Array<double>& X, const vk::Array<double>& Y, double x, double y);
    // Loads the perpendicular solver with the oval's or arc's ellipse unless it holds it already.
    void Charge_Ellipse_Si_Autre(const Objet_Dessin& reference, double x, double y);
    // The perpendicular line to an arc, and to a box (text, picture, texture area).
    void Perpendiculaire_Arc(Objet_Dessin& target, const Objet_Arc& arc, double x, double y);
    void Perpendiculaire_Boite(Objet_Dessin& target, const Objet_Dessin& box, double x, double y);

public:
    // ===================================================================================
    // menus/ - the context menu, the menu bar's items, the menu commands
    // ===================================================================================

    // --- Canvas context menu ---
    // Fills the right-click menu with the tools, the stored views and the layer layouts.
    bool Canvas1_ConstructContextualMenu(vk::Canvas* control, QMenu* base, int64_t x, int64_t y);
    // Selects the tool, view or layout chosen.
    bool Canvas1_ContextualMenuItemSelected(vk::Canvas* control, QAction* item);

    // --- Menu bar items and the binding of the commands ---
    // Items of the shared menu bar that the drawing window reaches: each returns the item of
    // its name (submenus and separators are items too).
    MenuItemRef MenuLayersLayout();
    MenuItemRef MenuViews();
    MenuItemRef dc_viewsdc_Aucun();
    MenuItemRef UntitledSeparator();
    MenuItemRef MViews_Delete();
    MenuItemRef MViews_Add();
    MenuItemRef MenuWindows();
    MenuItemRef AppleAbout();
    MenuItemRef UntitledMenu0();
    MenuItemRef MZoomObjects();
    MenuItemRef MZoomDrawing();
    MenuItemRef MZoomOut();
    MenuItemRef MZoomIn();
    MenuItemRef UntitledMenu1();
    MenuItemRef WindowsInfo();
    MenuItemRef WindowsCommandLine();
    MenuItemRef WindowsLibrary();
    MenuItemRef WindowsComposedLines();
    MenuItemRef WindowsText();
    MenuItemRef WindowScript();
    MenuItemRef WindowsLayers();
    MenuItemRef WindowsMouseposition();
    MenuItemRef WindowsAttirances();
    MenuItemRef WindowsEdit();
    MenuItemRef WindowAttribut();
    MenuItemRef WindowsTools();
    MenuItemRef MenuText();
    MenuItemRef MTextFind();
    MenuItemRef TextTransforms();
    MenuItemRef TransformCapitalise();
    MenuItemRef TransformLowercase();
    MenuItemRef TransformUppercase();
    MenuItemRef TextStyle();
    MenuItemRef TextSize();
    MenuItemRef TextFont();
    MenuItemRef MenuAction();
    MenuItemRef ActionPut0nLayer();
    MenuItemRef UntitledSeparator0();
    MenuItemRef ActionSendToFront();
    MenuItemRef ActionSendForward();
    MenuItemRef ActionSendBackward();
    MenuItemRef ActionSendToBack();
    MenuItemRef UntitledMenu3();
    MenuItemRef ActionDecomposeCL();
    MenuItemRef ActionConverttoSpline();
    MenuItemRef ActionConverttopolygon();
    MenuItemRef ActionConverttolines();
    MenuItemRef UntitledMenu4();
    MenuItemRef ActionSelectjoinedlines();
    MenuItemRef ActionDivise();
    MenuItemRef ActionCutlineswithlines();
    MenuItemRef ActionCutlinesWRO();
    MenuItemRef UntitledMenu5();
    MenuItemRef ActionTextures();
    MenuItemRef ActionHachures();
    MenuItemRef ActionParallels();
    MenuItemRef UntitledMenu6();
    MenuItemRef Action_UnLock();
    MenuItemRef Action_Lock();
    MenuItemRef ActionUnGroup();
    MenuItemRef ActionGroup();
    MenuItemRef UntitledMenu7();
    MenuItemRef Action_Apply_Attributes();
    MenuItemRef ActionLengthArea();
    MenuItemRef ActionScale();
    MenuItemRef ActionDistribute();
    MenuItemRef DistributeBottom();
    MenuItemRef DistributeVcenter();
    MenuItemRef DistributeTop();
    MenuItemRef DistributeRight();
    MenuItemRef DistributeHcenter();
    MenuItemRef DistributeLeft();
    MenuItemRef ActionAlign();
    MenuItemRef AlignHVCenter();
    MenuItemRef AlignBottom();
    MenuItemRef AlignVcenter();
    MenuItemRef AlignTop();
    MenuItemRef AlignRight();
    MenuItemRef AlignHcenter();
    MenuItemRef AlignLeft();
    MenuItemRef ActionSymetrie();
    MenuItemRef ActionRotate();
    MenuItemRef ActionMirrorvertical();
    MenuItemRef ActionMirrorhorizontal();
    MenuItemRef UntitledMenu8();
    MenuItemRef ActionMoveandDuplicate();
    MenuItemRef ActionDuplicate();
    MenuItemRef ToolsMenu();
    MenuItemRef Tools_Construct();
    MenuItemRef Construct_Rotate();
    MenuItemRef Construct_Scissors();
    MenuItemRef Construct_CutLines();
    MenuItemRef Construct_Parallels();
    MenuItemRef Construct_With_Fillet();
    MenuItemRef Construct_With_Chamfer();
    MenuItemRef Construct_CoupeProlonge();
    MenuItemRef UntitledSeparator3();
    MenuItemRef Tools_Dimension();
    MenuItemRef Dimension_Angular();
    MenuItemRef Dimension_Diameter();
    MenuItemRef Dimension_Radius();
    MenuItemRef Dimension_Mesure();
    MenuItemRef Dimension_Multiple();
    MenuItemRef Dimension_Single();
    MenuItemRef Tools_Polygon();
    MenuItemRef Polygon_Pencil();
    MenuItemRef Polygon_Spline();
    MenuItemRef Polygon_Regular();
    MenuItemRef Polygon_Bezier();
    MenuItemRef Polygon_Polygon();
    MenuItemRef Tools_Arc();
    MenuItemRef Arc_E();
    MenuItemRef Arc_D();
    MenuItemRef Arc_3P();
    MenuItemRef Arc_CRA();
    MenuItemRef Tools_Oval();
    MenuItemRef Oval_3P();
    MenuItemRef Oval_R();
    MenuItemRef Oval_D();
    MenuItemRef Oval_2E();
    MenuItemRef Tools_Rect();
    MenuItemRef Rect_R_CE();
    MenuItemRef Rect_R_2E();
    MenuItemRef Rect_CE();
    MenuItemRef Rect_2E();
    MenuItemRef Tools_Line();
    MenuItemRef Line_C_CE();
    MenuItemRef Line_C_2E();
    MenuItemRef Line_free_CE();
    MenuItemRef Line_free_2E();
    MenuItemRef Tools_Text();
    MenuItemRef Text_Textwithline();
    MenuItemRef Text_Text();
    MenuItemRef Tools_select();
    MenuItemRef Select_Zoom();
    MenuItemRef Select_Hand();
    MenuItemRef Select_Lasso();
    MenuItemRef Select_Arrow();
    MenuItemRef MenuEdit();
    MenuItemRef EditDrawingsize();
    MenuItemRef EditPref();
    MenuItemRef EditTextures();
    MenuItemRef EditHatch();
    MenuItemRef EditDottedlines();
    MenuItemRef EditArrow();
    MenuItemRef EditParallels();
    MenuItemRef EditFontMenu();
    MenuItemRef EditTextSizes();
    MenuItemRef EditLinesthickness();
    MenuItemRef UntitledMenu9();
    MenuItemRef EditSelectSpecial();
    MenuItemRef EditSelectAll();
    MenuItemRef UntitledMenu10();
    MenuItemRef EditClear();
    MenuItemRef EditPasteSpecial();
    MenuItemRef EditPaste();
    MenuItemRef EditCopy();
    MenuItemRef EditCut();
    MenuItemRef UntitledMenu11();
    MenuItemRef EditRedo();
    MenuItemRef EditUndo();
    MenuItemRef MenuFile();
    MenuItemRef FileQuit();
    MenuItemRef UntitledMenu12();
    MenuItemRef FileImp();
    MenuItemRef FileFimp();
    MenuItemRef UntitledMenu13();
    MenuItemRef FilePDF();
    MenuItemRef FileExportPDF();
    MenuItemRef FileExtractDF();
    MenuItemRef FileAnnotadePDF();
    MenuItemRef FileImportPicture();
    MenuItemRef UntitledSeparator2();
    MenuItemRef FileConvert();
    MenuItemRef FileSaveas();
    MenuItemRef SaveasOther();
    MenuItemRef SaveasDXFfile();
    MenuItemRef SaveasDWGfile();
    MenuItemRef SaveasVorkandamodel();
    MenuItemRef SaveasVorkandafile();
    MenuItemRef FileSave();
    MenuItemRef UntitledSeparator1();
    MenuItemRef FileClose();
    MenuItemRef FileOpenR();
    MenuItemRef FileOpen();
    MenuItemRef FileNew();
    MenuItemRef CNewCahier();
    MenuItemRef CNewPlan();

    // Binds the menu commands below to their items, each under the item name between its
    // leading underscore and "_Action".
    static void AddMenuHandlers(QObject* target);
    // A menu command of the window.
    using MenuHandler = bool (WDessin::*)();
    // The window's command for the menu item of this name, the case of the letters ignored;
    // null for an item that the window leaves to the application.
    static MenuHandler Bind(const QString& itemName);

    // --- Menu commands ---
    // Menu commands: each runs the command of the item of its name; true when handled.
    bool _ActionConverttolines_Action();
    bool _ActionConverttopolygon_Action();
    bool _ActionConverttoSpline_Action();
    bool _ActionCutlineswithlines_Action();
    bool _ActionCutlinesWRO_Action();
    bool _ActionDivise_Action();
    bool _ActionDuplicate_Action();
    // Bound to "ActionFusionner", which no item bears.
    bool _ActionFusionner_Action();
    bool _ActionGroup_Action();
    bool _ActionHachures_Action();
    bool _ActionLengthArea_Action();
    bool _ActionMirrorhorizontal_Action();
    bool _ActionMirrorvertical_Action();
    bool _ActionMoveandDuplicate_Action();
    bool _ActionParallels_Action();
    bool _ActionRotate_Action();
    bool _ActionScale_Action();
    bool _ActionSelectjoinedlines_Action();
    bool _ActionSendBackward_Action();
    bool _ActionSendForward_Action();
    bool _ActionSendToBack_Action();
    bool _ActionSendToFront_Action();
    bool _ActionSymetrie_Action();
    bool _ActionTextures_Action();
    bool _ActionUnGroup_Action();
    bool _Action_Apply_Attributes_Action();
    bool _Action_Lock_Action();
    bool _Action_UnLock_Action();
    bool _AlignBottom_Action();
    bool _AlignHcenter_Action();
    bool _AlignLeft_Action();
    bool _AlignRight_Action();
    bool _AlignTop_Action();
    bool _AlignVcenter_Action();
    bool _DistributeBottom_Action();
    bool _DistributeHcenter_Action();
    bool _DistributeLeft_Action();
    bool _DistributeRight_Action();
    bool _DistributeTop_Action();
    bool _DistributeVcenter_Action();
    bool _EditClear_Action();
    bool _EditCopy_Action();
    bool _EditCut_Action();
    bool _EditDrawingsize_Action();
    bool _EditParallels_Action();
    bool _EditPasteSpecial_Action();
    bool _EditSelectAll_Action();
    bool _FileClose_Action();
    bool _FileFimp_Action();
    bool _FileImp_Action();
    bool _FileImportPicture_Action();
    bool _FileSave_Action();
    bool _MTextFind_Action();
    bool _MViews_Add_Action();
    bool _MZoomDrawing_Action();
    bool _MZoomIn_Action();
    bool _MZoomObjects_Action();
    bool _MZoomOut_Action();
    bool _SaveasDWGfile_Action();
    bool _SaveasDXFfile_Action();
    bool _SaveasOther_Action();
    bool _SaveasVorkandafile_Action();
    bool _SaveasVorkandamodel_Action();
    bool _WindowsInfo_Action();
    bool _TransformUppercase_Action();
    bool _TransformLowercase_Action();
    bool _TransformCapitalise_Action();
    bool _AlignHVCenter_Action();
    bool _Line_free_2E_Action();
    bool _Select_Arrow_Action();
    bool _Select_Hand_Action();
    bool _Select_Lasso_Action();
    bool _Select_Zoom_Action();
    bool _Line_free_CE_Action();
    bool _Line_C_2E_Action();
    bool _Line_C_CE_Action();
    bool _Text_Text_Action();
    bool _Text_Textwithline_Action();
    bool _Rect_2E_Action();
    bool _Rect_CE_Action();
    bool _Rect_R_2E_Action();
    bool _Rect_R_CE_Action();
    bool _Oval_2E_Action();
    bool _Oval_3P_Action();
    bool _Oval_D_Action();
    bool _Oval_R_Action();
    bool _Arc_3P_Action();
    bool _Arc_CRA_Action();
    bool _Arc_D_Action();
    bool _Arc_E_Action();
    bool _Polygon_Bezier_Action();
    bool _Polygon_Pencil_Action();
    bool _Polygon_Polygon_Action();
    bool _Polygon_Regular_Action();
    bool _Polygon_Spline_Action();
    bool _Dimension_Angular_Action();
    bool _Dimension_Diameter_Action();
    bool _Dimension_Mesure_Action();
    bool _Dimension_Multiple_Action();
    bool _Dimension_Radius_Action();
    bool _Dimension_Single_Action();
    bool _Construct_CoupeProlonge_Action();
    bool _Construct_CutLines_Action();
    bool _Construct_Parallels_Action();
    bool _Construct_Rotate_Action();
    bool _Construct_Scissors_Action();
    bool _Construct_With_Chamfer_Action();
    bool _Construct_With_Fillet_Action();
    // Bound to "actionDecomposeCL", the item ActionDecomposeCL.
    bool _actionDecomposeCL_Action();
    // The file name that the DXF export proposes: the drawing file's name with ".dxf" in place
    // of ".vrkd"; for a drawing read from another program's file and not saved since, that
    // file's name as the title shows it, with ".dxf"; "Untitled.dxf" for any other drawing never
    // saved.
    QString Nom_Fichier_DXF() const;
    // The name proposed for a new stored view: "View n", the first n from the number of views
    // plus one that no stored view bears, the case of the letters ignored.
    QString Nom_Vue_Proposee() const;
    // The text with its letters in upper case (0), lower case (1) or with each word's first letter
    // in upper case (2), converted one for one so that the text keeps its length.
    static QString Change_Casse(const QString& text, int64_t code);
    // The Text menu's case conversions: the in-place editor's selected characters while a text
    // is edited there, else every selected text, as one undo step.
    bool Transforme_Casse(int64_t code);
    // The size an imported picture would add to the drawing file, in thousands of characters.
    static int64_t Taille_Picture_Ko(const vk::Picture& picture);
    // Moves the selected objects, just appended at the end of the list, to the end of the
    // active layer's objects and updates the layers' ranges.
    void Range_Nouveaux_Dans_Layer_Actif();
    // Files the imported objects (the selection) in the active layer, shows the first in the
    // palettes and takes the undo state.
    void Range_Et_Montre_Importes();

private:
    // Has the Edit menu's Undo and Redo items enabled again for the stacks as they are.
    void Rafraichit_Menus_Undo();

public:
    // ===================================================================================
    // attributes/ - attribute changes, font menus, edit palette glue
    // ===================================================================================

    // --- Attribute changes on the selection ---
    // Gives the selected objects a hatch or a texture.
    void Affecte_Hatch_Texture(const std::shared_ptr<THachure>& hatch,
        const std::shared_ptr<TTexture>& texture, double scale, double lineWidth);
    // Gives the selected objects that arrow head at their start.
    void ArrowLeft_Change(const vk::Ref<TArrow>& arrow, bool takeUndo);
    // Gives the selected objects that arrow head at their end.
    void ArrowRight_Change(const vk::Ref<TArrow>& arrow, bool takeUndo);
    // Sets the fill colour of the selected objects.
    void ColorFond_Change(int64_t colour, const QString& hex, bool takeUndo);
    // Sets the line colour of the selected objects.
    void ColorLine_Change(int64_t colour, const QString& hex, bool takeUndo);
    // Sets the line width of the selected objects.
    void EpaisseurTrait_Change(double width, bool takeUndo);
    // Gives the selected objects the palette's dash pattern, or none.
    void Pointille_Change(bool dashed, bool takeUndo);
    // Fills the selected objects or empties them.
    void Rempli_Change(bool filled, bool takeUndo);
    // Sets the fill opacity of the selected objects.
    void Transparency_Fond_Change(int64_t opacity);
    // Sets the line opacity of the selected objects.
    void Transparency_Line_Change(int64_t opacity);
    // The end of an attribute change on the selection: redraws it and records one undo step.
    void Enregistre_Changement_Selection();

    // --- Edit palette and font menus ---
    // Applies the values typed in the Edit palette; finishes a shape being drawn.
    void Lit_Donnees_EditPalette();
    // Sets the check marks of the Text menu's font, size and style submenus.
    void Update_Menus_Font();

    // --- Text formatting, apply attributes, the palettes around the selection, hatch lines and
    // texture tiling ---
    // Shows the font, size, style and alignment of text index on the Text palette.
    void Affiche_Attributs_String(int64_t index);
    // Gives every selected object the attributes of the object selected last.
    void Apply_Attributes();
    // Sets the font of text index.
    void Change_Font(
        int64_t index, const QString& fontName, int64_t size, bool bold, bool italic, bool underline);
    // Sets the alignment (0 left, 1 centre, 2 right) of the selected texts or of new texts.
    void Change_Pos_of_String(int64_t alignment);
    // Sets or clears bold on the selected texts.
    void DoFontBold(bool on);
    // Sets the font of the selected texts from the font menu.
    void DoFontFontName(int64_t menuIndex);
    // Sets or clears italic on the selected texts.
    void DoFontItalic(bool on);
    // Sets the size of the selected texts.
    void DoFontSize(int64_t size);
    // Sets or clears underline on the selected texts.
    void DoFontUnderline(bool on);

private:
    // Text > Style > Plain: bold, italic and underline off on the selected texts, one undo step.
    friend class FontStyle;
    void DoFontPlain();

public:
    // Fits the styled text editor to its text.
    void DoRedimEditField1();
    // Empties the Edit palette and closes the styled text editor.
    void Efface_EditPalette(bool fold);
    // Opens out the Attributes and Edit palettes.
    void Expand_Attribut_and_Edit_Palette();
    // Hatches an arc.
    void Hachure_Arc(double xmin, double ymin, double xmax, double ymax, double angle1, double spacing1,
        double spacing2, double angle2, double spacing3, double spacing4, int64_t index);
    // Hatches every selected closed shape (angles in radians).
    void Hachure_Objets(double angle1, double spacing1, double spacing2, double angle2, double spacing3,
        double spacing4, double marginX, double marginY);
    // Hatches an oval.
    void Hachure_Oval(double xmin, double ymin, double xmax, double ymax, double angle1, double spacing1,
        double spacing2, double angle2, double spacing3, double spacing4,
        const std::shared_ptr<Objet_Dessin>& oval);
    // Hatches polygon index.
    void Hachure_Polygon(double xmin, double ymin, double xmax, double ymax, double angle1, double spacing1,
        double spacing2, double angle2, double spacing3, double spacing4, int64_t index, double marginX,
        double marginY);
    // Fills a rectangle with hatch lines.
    void Hachure_Rect(double xmin, double ymin, double xmax, double ymax, double angle1, double spacing1,
        double spacing2, double angle2, double spacing3, double spacing4);
    // Hatches a spline.
    void Hachure_Spline(double xmin, double ymin, double xmax, double ymax, double angle1, double spacing1,
        double spacing2, double angle2, double spacing3, double spacing4, int64_t index);
    // Gives object index a dash pattern of those dash and gap lengths.
    void Pointille_Object(int64_t index, vk::Array<double> lengths);
    // Repeats the texture tile over the rectangle.
    void Texture_Rect(double xmin, double ymin, double xmax, double ymax,
        const std::shared_ptr<TTexture>& texture, double scale, int64_t index);

    // ===================================================================================
    // text/ - the in-place text editors
    // ===================================================================================

    // --- Editor events ---
    // Styled in-place text editor.
    // Makes the editor writable and selects the text object being edited; false.
    bool EditField1_MouseDown(QTextEdit* control, int64_t x, int64_t y);
    // I-beam pointer; the pointer is over the editor.
    void EditField1_MouseEnter(QTextEdit* control);
    // Enter commits and closes the editor, Escape goes to KeyPressed; false for every key.
    bool EditField1_KeyDown(QTextEdit* control, const QString& key);
    // The pointer has left the editor; also the body of EditField_NoStyled_MouseExit.
    void EditField1_MouseExit(QTextEdit* control);
    // Fits the editor to its text.
    void EditField1_TextChanged(QTextEdit* control);
    // Shows the selection's font on the Text palette and its colour on the Attributes palette.
    void EditField1_SelectionChanged(QTextEdit* control);

    // Plain in-place text editor.
    // Fits the editor to its text.
    void EditField_NoStyled_TextChanged(QTextEdit* control);
    // The same as EditField1_MouseEnter.
    void EditField_NoStyled_MouseEnter(QTextEdit* control);
    // Enter commits and closes, Return adds a line, Escape goes to KeyPressed; false for every key.
    bool EditField_NoStyled_KeyDown(QTextEdit* control, const QString& key);

    // --- Text editing and find/replace ---
    // Opens the styled text editor on the text NumStringEdit.
    void EditString(double x);
    // Opens the plain text editor on the text NumStringEdit.
    void EditString_NoStyled(double x);
    // Closes the plain text editor, handing its text to the text object.
    void Ferme_EditField_NoStyled();
    // Ends the typing of a text in place, in whichever editor is open, as a click beside it
    // does: what was typed goes into the drawing (and into its undo history and modified mark)
    // before the drawing is saved or its window asked to close.
    void Termine_Edition_Texte();
    // Selects the first text object from start on that contains the text; returns its index.
    int64_t FindText(const QString& text, int64_t start, int64_t scope);
    // Takes the styled editor text into text index; false when the text was empty and removed.
    bool Fin_EditString(int64_t index, const QString& text, bool close, bool takeUndo);
    // Takes the plain editor text into text index.
    bool Fin_EditString_NoStyled(int64_t index, const QString& text, bool close, bool takeUndo);
    // Replaces every occurrence of find in the text objects of the scope (1 to 3, as FindText),
    // or, with scope 4, in text `found` alone (nothing when it is no text); true when a text
    // changed.
    bool ReplaceText(const QString& find, const QString& replacement, int64_t scope, int64_t found = 0);
    // Replaces in text index; true when it changed the text.
    bool ReplaceText_2(int64_t index, int64_t k, const QString& find, const QString& replacement);
    // Index of the selected text shown in the font menus and Text palette; 0 when none.
    int64_t String_Selected();

private:
    // Closes the styled text editor, handing its text to the text object.
    void Ferme_EditField1();
    // The text object at that index of the object list; none when the index names no text.
    std::shared_ptr<Objet_String> Texte_Liste(int64_t index);
    // The end of closing either in-place editor once its text is handed over (ok when kept): the
    // text selected and shown in the palettes, the editor out of sight, the drawing redrawn.
    void Ferme_Editeur(QTextEdit& editor, bool ok);
    // Copy of the styled text with a range in upper case (0), lower case (1) or title case.
    std::shared_ptr<vk::StyledText> TransformText(
        const std::shared_ptr<vk::StyledText>& text, int64_t start, int64_t length, int64_t code);

public:
    // ===================================================================================
    // hatching/ - the hatch and texture fill commands, texture clipping and cutting, hatch lines
    // ===================================================================================

    // --- Texture segment clipping ---
    // Appends the pieces of a texture segment that lie inside the sector of an arc.
    void AddToTextureWithArc(const std::shared_ptr<Objet_Dessin>& arc, double tolerance, double x1, double y1,
        double x2, double y2);
    // Appends the pieces of a texture segment that lie inside an oval.
    void AddToTextureWithOval(const std::shared_ptr<Objet_Dessin>& oval, double tolerance, double x1,
        double y1, double x2, double y2);
    // Appends the pieces of a texture segment that lie inside a polygon or Bezier outline.
    void AddToTextureWithPolygon(
        const std::shared_ptr<Objet_Dessin>& polygon, double x1, double y1, double x2, double y2);
    // Appends the pieces of a texture segment that lie inside a (rounded) rectangle.
    void AddToTextureWithRect(const std::shared_ptr<Objet_Dessin>& rect, double tolerance, double x1,
        double y1, double x2, double y2);
    // Appends the pieces of a texture segment that lie inside a spline outline.
    void AddToTextureWithSpline(
        const std::shared_ptr<Objet_Spline>& spline, double x1, double y1, double x2, double y2);

    // --- Texture and hatch fill commands and texture clipping (Module1::Tab_Texture_X / _Y) ---
    // Clips the texture pieces to an arc.
    void CutTextureWithArc(
        const std::shared_ptr<Objet_Dessin>& arc, bool removeInside, bool removeOutside, double tolerance);
    // Clips the texture pieces to an oval.
    void CutTextureWithOval(
        const std::shared_ptr<Objet_Dessin>& oval, bool removeInside, bool removeOutside, double tolerance);
    // Clips the texture pieces to a polygon.
    void CutTextureWithPolygon(
        const std::shared_ptr<Objet_Dessin>& polygon, bool removeInside, bool removeOutside);
    // Clips the texture pieces to a (rounded) rectangle.
    void CutTextureWithRect(
        const std::shared_ptr<Objet_Dessin>& rect, bool removeInside, bool removeOutside, double tolerance);
    // Clips the texture pieces to the selected closed object.
    void CutTexturewithRO(bool removeInside, bool removeOutside);
    // Clips the texture pieces to a spline.
    void CutTextureWithSpline(
        const std::shared_ptr<Objet_Spline>& spline, bool removeInside, bool removeOutside);
    // The Action menu's "Textures...": the texture chooser, then the fill of the selection.
    void Dialog_Textures();
    // Hatch command for the selected closed shapes.
    void DoHachure();
    // Writes this texture-model drawing back into its entry of the texture table.
    void DoSaveTexture();
    // Fills the selected closed shapes with the texture.
    void DoTexture(const std::shared_ptr<TTexture>& texture, double scale);

    // ===================================================================================
    // src/fileio/ - drawing file save and open, record reader, undo and redo, clipboard
    // ===================================================================================

    // --- Drawing file save and open ---
    // Exports the drawing as a picture file.
    void DoSaveasOther();
    // Saves the drawing, asking for a file when it has none or for save-as and model saves.
    void Enregistre_Fichier(bool saveAs, bool keepWindowName, bool asModel);
    // Finishes reading a file whose groups are numbered: layer order, base undo snapshot.
    void Fini_OpenFile(bool visible, double version);
    // Refills the layers window when the Window menu shows it open.
    static void Met_A_Jour_Fenetre_Calques();
    // Sets a new drawing up: page size, selection frame, base snapshot, cached picture, zoom 1.
    void Init_Dessin(bool plan);
    // Reads a drawing or model file into this window; true when the whole file was read (a
    // failed read keeps what was read so far and has been reported).
    bool Open_File(const vk::FileRef& file, bool visible);
    // The same reading from the bytes of such a file already in memory: the window is bound to
    // `file` as when it reads the file itself.
    bool Open_File(const QByteArray& bytes, const vk::FileRef& file, bool visible);
    // Reads the plain-text file kept in GlobalPathFile, asking for one when none is kept or askFile.
    QString ReadTextFile(bool askFile);
    // Writes a text to that file, asking for it when none is kept or when askFile.
    void WriteTextFile(bool askFile, const QString& text);
    // Saves a modified drawing when periodic saving is on, or marks the save due during a tool action.
    void TimerPeriodicSave_Action(vk::Timer* control);
    // The whole drawing as its file holds it (bytes that read back as this drawing), without a
    // text still being typed (Termine_Edition_Texte first takes one in); the window keeps its
    // file, its name and its unsaved changes. Main thread.
    QByteArray CopyBytes();
    // The same bytes made a slice at a time (WDessin_CopySlices.h), for a copy of a large drawing
    // made while the program is idle.
    class CopySlices;
    // Whether a text is being typed in the drawing (an in-place editor open).
    bool TypesText() const;

private:
    // Asks whether to save now, saves to the drawing's own file and restarts the periodic-save timer.
    void DoPeriodicSave();
    // What both Open_File entries share, the lines read from what `open` gives.
    bool Lit_Fichier(const vk::FileRef& file, bool visible, const std::function<vk::LineReader()>& open);
    // The whole drawing file; a failure anywhere reaches the caller. With `kept`, the records
    // kept from the last save serve where they still hold (Records_Sauves), and the records of
    // this file go to `kept`, for the caller to keep once the file is in place; `folder` is the
    // one the file goes into, and `prepare` sees each object whose record is written, before it
    // is written.
    void Ecrit_Fichier_Dessin(vk::LineWriter& stream, bool asModel,
        std::shared_ptr<const Records_Sauves>* kept = nullptr, const QString& folder = {},
        const std::function<void(Objet_Dessin&)>& prepare = {});
    // The file's header: the format's name, the version line, the count of records (`records`
    // objects, and the first record of an annotated drawing's PDF) and that record.
    void WriteHeader(vk::LineWriter& stream, bool asModel, const QString& version, int64_t records);
    // What follows the objects: the layers' runs, counted in the records written (`leftOut`, the
    // objects not written, in order), and the settings.
    void WriteLayersAndSettings(vk::LineWriter& stream, const std::vector<int64_t>& leftOut);
    // The object records of the last save, while the drawing holds them; none after a failed
    // save and before the first.
    std::shared_ptr<const Records_Sauves> Records_Derniere_Sauvegarde;
    // Reads the sections after the layers (Lignes_Reglages); the scroll position of the file comes back in scrollX and scrollY.
    void Lit_Reglages(vk::LineReader& stream, double version, bool interactive, int64_t& scrollX,
        int64_t& scrollY, PrinterSetup& setup);
    // The dimension-style line of the settings.
    void Lit_Ligne_Cotes(const QString& line);
    // Reads the object records, the layers and the sections after them; raises on damage. A file
    // that ends inside its object records keeps what was read and sets cutShort.
    void Lit_Fichier_Dessin(vk::LineReader& stream, bool interactive, bool& model, double& version,
        int64_t& scrollX, int64_t& scrollY, bool& cutShort);
    // Skips the first record of an annotated drawing and imports the PDF it holds.
    void Lit_PDF_Stocke(vk::LineReader& stream);
    // Adds layers up to the highest layer number of the objects; raises for a number no
    // drawing can have.
    void Layers_Des_Objets();
    // Removes the objects whose length is 0 or not a number, in one pass.
    void Retire_Objets_Degeneres();

public:
    // --- Object record reader ---
    // Appends the object of a one-line record (files older than version 2.1); raises
    // vk::IOException, reported to no one, for a record of no known kind.
    void Text_To_Object(const QString& line, int64_t version, double angleFactor);
    // Reads one object record from the stream and appends its object. A damaged record (of no
    // known kind, a number that is none, cut short) leaves no object and raises vk::IOException
    // with the damage found, reported to no one: the records that follow cannot be found, and the
    // caller tells the user. With `cut`, a record that the stream ends in sets *cut and gives
    // false instead. False also when a fault of the program stopped the record (reported). A
    // record read whole but dropped on purpose (a text without a character) sets *dropped.
    bool Text_To_Object2(
        vk::LineReader& stream, double factor, double version, bool* dropped = nullptr, bool* cut = nullptr);
    // Reads a fill line: fill flag, hatch or texture, hatch width and scale.
    void Text_To_ObjectBack(const QString& line, bool& filled, std::shared_ptr<THachure>& hatch,
        std::shared_ptr<TTexture>& texture, double& hatchWidth, double& scale);
    // The file chosen earlier in this load for a missing picture name (letter case ignored), else
    // the one the user picks now, nil when cancelled; asked tells that the question was put.
    vk::FileRef Cherche_Image_Manquante(const QString& name, bool& asked);
    // Remembers the file chosen for a missing picture name until the end of the load.
    void Note_Image_Manquante(const QString& name, const QString& path);
    // Reads a colour line: colour index, opacity and custom colour text.
    void Text_To_ObjectColor(
        const QString& line, double version, int64_t& colour, int64_t& opacity, QString& hex);

    // --- Undo, redo and object clipboard ---
    // Deletes the selected objects that are not locked.
    void Liste_Clear(bool takeUndo);
    // Copies the selected objects to the internal clipboard.
    void Liste_Copy();
    // Copies the selected objects to the internal clipboard and deletes them.
    void Liste_Cut();
    // Duplicates the selected objects in place.
    void Liste_Duplique(bool interactive);
    // Moves the selected objects by (dx, dy).
    void Liste_Move(double dx, double dy, bool redraw, bool takeUndo);
    // Pastes the internal clipboard onto the active layer; returns the scale factor applied.
    double Liste_Paste(bool updatePalettes);
    // Pastes with the anchor and options of paste special.
    void Liste_Paste_Special();
    // Empties both stacks and records the base snapshot of the drawing as it is.
    void Reset_UndoData();
    // A snapshot of the drawing as it is, recorded as no change and pushed nowhere (what the
    // measures of the snapshots take); nil, reported, when it cannot be taken.
    std::shared_ptr<Undo_Data> TakeUndoState();
    // Records a change: a snapshot of the changed drawing goes on the undo stack, the redo stack
    // is emptied and the drawing is marked modified. Every command that changes the drawing ends
    // so. A snapshot that cannot be taken (no memory for it, or a fault, which is reported)
    // refuses the change: the drawing goes back to the top of the undo stack, as it was before
    // the change, the user is told why, and the answer is false.
    bool Empile_Undo();
    // The Edit menu's Undo, Redo and Paste commands; true when handled.
    bool _EditRedo_Action();
    bool _EditUndo_Action();
    bool _EditPaste_Action();

private:
    // Inserts the symbol (a layer of the library drawing) dropped at (x, y).
    void Liste_Drop(int64_t symbol, int64_t x, int64_t y, double objectScale, double factor);
    // Restores the drawing from the top of the redo stack.
    void Lit_Redo();
    // Restores the drawing from the snapshot under the top of the undo stack.
    void Lit_Undo();
    // Brings back the drawing of the top of the undo stack, every object rebuilt from its record,
    // none read from the live list (which may disagree with itself); the view, the stacks and the
    // redo stack stay. False, with the drawing untouched, when there is no state or it cannot be
    // read.
    bool Remet_Sommet_Undo();
    // Puts a restored drawing in place of the window's, the active layer and layout brought back
    // within the restored lists.
    void Installe_Dessin_Restaure(vk::Array<std::shared_ptr<Objet_Dessin>>& objects,
        vk::Array<std::shared_ptr<Layer>>& layers, vk::Array<std::shared_ptr<::Layout>>& layouts);
    // Installe_Dessin_Restaure with the group count, origin and sheet of the state restored.
    void Installe_Etat(const Undo_Data& state, vk::Array<std::shared_ptr<Objet_Dessin>>& objects,
        vk::Array<std::shared_ptr<Layer>>& layers, vk::Array<std::shared_ptr<::Layout>>& layouts);
    // A whole-drawing snapshot for the undo stack with the object records that `objets` makes (a
    // snapshot of the live objects, or records an undo step has already taken); the caller
    // appends it. With `change` a change is being recorded: the rotation tool ends first and the
    // drawing is marked modified. Raises what the snapshot meets (std::bad_alloc among others).
    std::shared_ptr<Undo_Data> TakeState(bool change, const std::function<Undo_Objets()>& objets);
    // TakeState with a failure reported, nil then; `clearRedo` empties the redo stack once
    // the snapshot is taken.
    std::shared_ptr<Undo_Data> Enregistre_Undo(bool clearRedo, const std::function<Undo_Objets()>& objets);
    // Takes back a change whose snapshot could not be taken, and tells the user the reason given
    // (none: a fault reported already).
    void RefuseChange(const QString& reason);
    // While a refused change is taken back: a change recorded meanwhile (the in-place text editor
    // closed on its text) goes with it, unrecorded.
    bool mRefusing = false;
    // Forgets the reference points of the alignment guides.
    void Oublie_Points_Alignement();
    // Shows the pasted or dropped selection: its last object in the palettes, the count, the
    // repaint, the menus and the cursor.
    void Affiche_Selection_Collee();
    // Rebuilds the selection list, in list order, from the objects' selected flags.
    void Update_SelectedListe_Depuis_Drapeaux();

public:
    // ===================================================================================
    // dimensions/ - dimension construction, previews and tools
    // ===================================================================================

    // --- Dimension construction, previews and length/area labels ---
    // Adds the next dimension of a chain, continuing from the previous one.
    void Continue_CoteLineaire();
    // Preview of the next dimension of a chain.
    void Dessine_CoteM_Temp(vk::Graphics& g, double x, double y);
    // Preview of a radius or diameter dimension.
    void Dessine_CoteRD_Temp(vk::Graphics& g, double x, double y);
    // Preview of a linear dimension; sets its side for a vertical segment.
    void Dessine_CoteS_Temp(vk::Graphics& g, double x, double y);
    // Preview of an angular dimension.
    void Dessine_Cote_Angulaire_Temp(vk::Graphics& g, double x, double y);
    // Labels the selected objects with their length, perimeter or area.
    void DoLengthArea();
    // Builds the dimension line and text measuring (x1, y1)-(x2, y2), placed through (xPlace, yPlace).
    // The text is the prefix and the measured value, or `text` whole when it is given.
    void DoLigneCote(double xPlace, double yPlace, double x1, double y1, double x2, double y2,
        bool arrowStart, bool arrowEnd, const QString& prefix,
        const std::optional<QString>& text = std::nullopt);

    // --- Dimension tools ---
    // The tests of the dimension tools and previews set the clicks and read sensx, sensy.
    friend struct WDessinDimensionsProbe;
    // Dimension tools: takes the measured stroke and opens the placing step.
    void DoToolCotation();
    // Angular dimension: takes the two lines clicked; true when they make an angle to dimension.
    bool DoToolCotation_Angulaire();
    // Builds the radius or diameter dimension at the release.
    void DoToolCot_RD(int64_t x, int64_t y);
    // Builds the linear dimension (or the measure) at the placing click.
    void Fini_CoteSimple();
    // Builds the angular dimension at the placing click.
    void Fini_Cote_Angulaire();
    // Press of the radius or diameter tool; true on a circle or arc.
    bool InitToolCot_R_D();
    // Copies the application's dimension style into the drawing's.
    void Init_Data_Cote();
    // Unit text of the drawing's length unit for dimension texts.
    QString Return_Str_Unite();

    // --- The steps of the dimension builders, which the DXF import builds with too ---
    // The value text of a length in drawing units: the style's unit at the drawing's scale.
    QString Texte_Valeur_Cote(double length);
    // Appends a dimension text in the style's font, size and text style and the attributes
    // palette's colours; returns it, or nil when the creation failed.
    std::shared_ptr<Objet_Dessin> Add_Texte_Cote(
        const QString& text, double x, double y, int64_t alignment, double angle);
    // Appends a selected line of the style's width in the palette's colour (a dimension line
    // with the palette's arrow heads at the ends asked, or an extension line with the style's
    // dash pattern); returns it, or nil when the creation failed.
    std::shared_ptr<Objet_Dessin> Add_Ligne_Cote(
        double x1, double y1, double x2, double y2, bool arrowStart, bool arrowEnd);
    std::shared_ptr<Objet_Dessin> Add_Ligne_Attache(double x1, double y1, double x2, double y2);
    // The extension line of the measured point q whose foot on the dimension line is f, u the
    // unit direction from q towards the line: from Cote_L1 beyond the line back to Cote_L3 short
    // of q, or with Cote_L2Fixed to Cote_L2 on q's side of the line.
    void Add_Ligne_Attache_Vers(const QPointF& q, const QPointF& f, const QPointF& u);
    // The leader form of a radius or diameter dimension measuring S-N, placed at (x, y). The text
    // is the prefix and the measured value, or `texte` whole when it is given.
    void Cote_RD_Avec_Renvoi(const QPointF& S, const QPointF& N, double x, double y, bool diametre,
        const QString& prefixe, const std::optional<QString>& texte = std::nullopt);
    // The arc of an angular dimension about (cx, cy), from direction angle1 to angle2 (degrees),
    // with the style's arrow heads, not selected; true when it was made (the last object).
    bool Add_Arc_Cote_Angulaire(double cx, double cy, double radius, double angle1, double angle2);
    // The rest of an angular dimension whose arc is `arc`: an extension line toward each
    // measured segment (the Geometrie *_CoteAng values) that the arc's end does not touch, and
    // the angle as text on a white box at the middle of the arc, or `texte` whole when given.
    void Termine_Arc_Angulaire(const Objet_Dessin& arc, const std::optional<QString>& texte = std::nullopt);

private:
    // Formats a dimension value with the drawing's dimension style.
    QString Do_Text_Cote(double value, double unitFactor, const QString& suffix);

    // Moves the objects appended after index nb0 to the end of the active layer's range; the
    // selection and the layers' ranges follow.
    void Range_Cote_Dans_Calque_Actif(int64_t nb0);

    // --- Radius and diameter dimensions, length and area labels: their steps ---
    // Ends the radius or diameter tool: files, shows and groups the objects after index debut.
    void Fin_Cote_RD(int64_t debut);
    // The labels of the selected objects, appended at the end of the list, unfiled.
    void Ecrit_Labels_Longueur_Surface();
    // The grouped centroid mark of a polygon at (cx, cy).
    void Marque_Centre(double cx, double cy);

    // --- Linear dimension finishing ---
    // Takes the dragged guide or measuring line (the one unfiled object) into Clic_x1..Clic_y2,
    // removes it and empties the selection; false when there is none.
    bool Prend_Ligne_Guide();
    // Files what a dimension made before an error into the active layer (the error is the
    // caller's to report).
    void Range_Cote_Apres_Erreur(int64_t nb0) noexcept;
    // Plain grid: the horizontal, vertical or aligned dimension of the measured points placed
    // through (px, py), with its extension lines; the measured points become the ends of the
    // dimension line.
    void Cote_Lineaire_Plane(double px, double py);
    // Isometric grid: the dimension along the grid's axes placed through (px, py); false, with
    // two beeps and nothing made, for a measure or a segment on no isometric axis.
    bool Cote_Lineaire_Isometrique(double px, double py);

public:
    // ===================================================================================
    // construction/ - construction tools, cutting lines, parallels, conversion and
    // division
    // ===================================================================================

    // --- Construction tools ---
    // Chamfer tool: chamfers the two objects picked.
    void DoToolChanfrein();
    // Fillet tool: rounds the corner of the two objects picked.
    void DoToolConge();
    // Cut-line tool press: cuts the line clicked at the crossings nearest to the click.
    bool DoToolDecoupe();
    // Removes from line index the stretch holding the click between its nearest crossings.
    bool DoToolDecoupe_Line(int64_t index);
    // Extends or trims the two objects picked to their intersection.
    void DoToolIntersection();
    // Parallels tool: offsets the object picked.
    bool DoToolParallel();
    // Rotation tool step for the state in Fl_ToolRotation.
    bool DoToolRotation(double xd, double yd);
    // Rotation tool: stops it by any road, dropping its temporary objects.
    void Arrete_Outil_Rotation();
    // Rotation tool: turns the objects at these indices about (px, py) as one rigid group, all
    // but the locked ones, which it counts.
    int64_t Tourne_Ensemble(const vk::Array<int64_t>& set, double px, double py, double theta);
    // Extends or cuts lines against object m.
    void ProlongAndCutLines(double x1, double y1, double x2, double y2, int64_t n, int64_t m);

private:
    // Scissors tool: cuts the object picked at the click, or the two objects crossing there.
    bool DoToolScissors();

    // --- Scissors: the kind steps ---
    // Each cuts the object at `index` at the click point (X_Precedent, Y_Precedent) and tells
    // whether it cut. The piece that stays is at `index` (the object itself, or the polygon or
    // arc that replaced it there); a second piece, when the cut makes one, is the last object.
    // Both pieces are left with their old bounds, for the tool to recompute.
    // A line: the part from its first end to the cut stays, a copy takes the rest.
    bool Ciseaux_Ligne(int64_t index);
    // A polygon or Bezier curve: its chain up to the cut stays, a copy takes the rest.
    bool Ciseaux_Polygone(int64_t index);
    // A spline becomes the polygon of its curve, cut as a polygon; a miss leaves the spline.
    bool Ciseaux_Spline(int64_t index);
    // A rectangle, rounded rectangle or turned oval becomes the open polygon of its outline that
    // starts and ends at the cut.
    bool Ciseaux_Contour(int64_t index);
    // An arc: its start up to the cut angle stays, a copy runs on from there.
    bool Ciseaux_Arc(int64_t index);
    // A circle or unturned oval becomes a full-turn arc from the cut angle.
    bool Ciseaux_Ovale_En_Arc(int64_t index);
    // Appends a copy of the object at `index` (its lock included); nil when it could not be made.
    std::shared_ptr<Objet_Dessin> Copie_Piece(int64_t index);

    // --- Fillet, chamfer and cut-line tools ---
    // The shared step of the fillet and chamfer tools (the chamfer when asked).
    void Raccorde_Coin(bool chamfer);
    // Lengthens, splits or trims segment index at p, a new end on its line, by the cut-lines
    // mode; towardEnd0 tells which end a trim moves.
    void Ajuste_Segment_Au_Point(int64_t index, QPointF p, bool towardEnd0);
    // Files the objects appended after the layers' ranges into them; whether there were any.
    bool Range_Objets_Ajoutes();

public:
    // --- Cutting lines with closed outlines ---
    // Cuts line against an arc, keeping the pieces outside or inside.
    void CutLinesWithArc(int64_t line, const std::shared_ptr<Objet_Dessin>& arc, bool deleteIn,
        bool deleteOut, bool extend, double tolerance);
    // Cuts line against an oval, keeping the pieces outside or inside.
    void CutLinesWithOval(int64_t line, const std::shared_ptr<Objet_Dessin>& oval, bool deleteIn,
        bool deleteOut, bool extend, double tolerance);
    // Cuts line against a (rounded) rectangle, keeping the pieces outside or inside.
    void CutLinesWithRect(int64_t line, const std::shared_ptr<Objet_Dessin>& rect, bool deleteIn,
        bool deleteOut, bool extend, double tolerance);
    // Cuts the selected lines with the selected closed object.
    void CutLineswithRO(bool, bool, bool, bool);
    // Cut-lines-with-closed-object command, with its options window.
    void DoCutLineswithRO();

private:
    // Appends a copy of the line being cut at the end of the list and gives it; throws when no
    // copy could be made, so that a cutter never takes another object for the copy.
    std::shared_ptr<Objet_Dessin> Copie_Ligne_Coupee(int64_t line);
    // The end of the cut-lines-with-object command's pass: removes the lines the cutters marked
    // (one compaction of the list, the layers' ranges following) and empties the selection.
    void Retire_Lignes_Marquees(const std::shared_ptr<Objet_Dessin>& outline);

public:
    // --- Cutting lines with polygons, splines and lines ---
    // Cuts line against the edges of a polygon outline.
    void CutLinesWithPolygon(int64_t line, const std::shared_ptr<Objet_Dessin>& outline, bool deleteIn,
        bool deleteOut, bool extend);
    // Cuts line against a spline outline.
    void CutLinesWithSpline(int64_t line, const std::shared_ptr<Objet_Spline>& spline, bool deleteIn,
        bool deleteOut, bool extend);
    // Splits or extends the selected lines at their mutual intersections.
    void DoCutLineswithLines();

    // --- Parallels ---
    // Opens the parallel options window; makes the parallels when run is true.
    void DialParallele(bool run);
    // Live preview of the parallels tool.
    void DoMouseDrag_Para(double xd, double yd);
    // Makes the parallels of every selected object.
    void DoParallele(int64_t nbIn, double distIn, int64_t nbOut, double distOut);
    // Makes the parallels of an arc.
    void DoParalleleArc(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut);
    // Makes the parallels of a line.
    void DoParalleleLine(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut);
    // Makes the parallels of an oval.
    void DoParalleleOval(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut);
    // Makes the parallels of a polygon.
    void DoParallelePolygon(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut, bool);
    // Makes the parallels of a rectangle.
    void DoParalleleRect(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut);
    // Makes the parallels of a rounded rectangle.
    void DoParalleleRRect(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut);
    // The parallels of the spline at index: polygons, made from a temporary polygon through its
    // computed curve that goes again afterwards.
    void Paralleles_Spline(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut);
    // The cursor's distance to the straight line of one trial parallel of the dynamic tool's
    // picked line ("in / left" or "out / right", at spacing s), made and removed again; NaN when
    // none could be made.
    double Distance_Essai_Parallele(double x, double y, bool in, double s);

    // --- Conversion and division (conversion/) ---
    // Appends the edges of object index's outline as selected segments, leaving the object; false
    // for an index outside the list, a kind without an outline or a failure.
    bool DoConvertObjectToLines(int64_t index);
    // Replaces object index by the polygon of its outline, in place; other kinds stay.
    void DoConvertObjectToPolygon(int64_t index);
    // Converts the selected objects to lines.
    void DoConverttoLines();
    // Converts the selection to polygons: one segment into nbSeg segments, otherwise shapes in
    // place and chains of segments joined (replacing them, or keeping them deselected); finish
    // ends as a command (layers, selection, palettes, redraw, undo).
    void DoConverttoPolygon(bool replaceLines, bool finish);
    // Converts the selected segments and polygons to splines.
    void DoConverttoSpline(bool finish);
    // Breaks the one selected composed line down into its pieces, grouped.
    void DoDecomposeCL();
    // Divides the selected objects into NbPartsToDivide equal parts.
    void DoDivide();

    // ===================================================================================
    // transform/ - transformations; arrangement/ - alignment, distribution, stacking order
    // ===================================================================================

    // --- Transformations ---
    // Rotate window: rotates the selection now, or by the angle about the next click.
    void DialRotate();
    // Scale window: scales the selection.
    void DialScale();
    // Circular copy of the selection about (x, y), from the duplicate-and-move window's circular page.
    void DoDuplicCircular(double x, double y);
    // Mirrors the selection left to right about the centre of its frame.
    void DoMirrorH();
    // Mirrors the selection top to bottom about the centre of its frame.
    void DoMirrorV();
    // Duplicate-and-move window: moves the selection and copies it along one or two directions or
    // on circles.
    void DoMove();
    // Stretch: moves by (dx, dy) the points inside the region (the frame at index 0, or the lasso
    // outline that is the last object, which goes) and the objects wholly inside it.
    void DoMovePoints(double dx, double dy, bool fromOutline);
    // Rotates the selected objects by the angle (radians), together about the frame's centre or
    // each lone object and each group about its own.
    void DoRotate(double angle, bool redraw, bool globalCentre);
    // Rotates every object about the centre of the drawing's extent.
    void DoRotateAll(double angle);
    // A quarter turn of a pasted page: the selection turns counter-clockwise and moves by the
    // page's fixed offset.
    void DoRotatePaysagePortrait();
    // Scales the selected objects, the frame's top-left corner fixed.
    void DoScale(double fx, double fy, bool scaleText, bool scaleArrows);

protected:
    // Mirrors the selection about the axis from (Firstx, Firsty) to (Lastx, Lasty).
    void DoSymetrie();

private:
    friend class Serie_Copies;
    // The end of a transformation command: redraw, the Edit palette showing the last selected
    // object, the cursor, one undo state.
    void Termine_Transformation(bool rebuildPicture = true);
    // The stretch's rules for a box partly in the region and for the points of a point list.
    void Etire_Boite(int64_t index, double dx, double dy, const std::shared_ptr<Objet_Dessin>& lasso);
    void Etire_Points(Objet_Dessin& o, double dx, double dy, const std::shared_ptr<Objet_Dessin>& lasso);
    // Whether the point lies in the stretch region: the frame at index 0, and the lasso when given.
    bool Dans_Region(double x, double y, const std::shared_ptr<Objet_Dessin>& lasso);

public:
    // --- Arrangement ---
    // Aligns the selection: 1 left, 2 h-centre, 3 right, 4 top, 5 v-centre, 6 bottom, 7 both centres.
    void DoAlign(int64_t mode);
    // Distributes the selected objects evenly in the given mode.
    void DoDistribute(int64_t mode);
    // Moves the selected objects one step back within their layer.
    void DoSendBackward();
    // Moves the selected objects one step forward within their layer.
    void DoSendForward();
    // Moves the selected objects to the back of their layer.
    void DoSendToBack();
    // Moves the selected objects to the front of their layer.
    void DoSendToFront();

    // ===================================================================================
    // src/scripting/ - command line, keyboard and user scripts
    // ===================================================================================

    // --- Command line and keyboard ---
    // Runs one typed command on the drawing; false when a value of it is refused (nothing done).
    bool Do_Command_Line(const QString& line);
    // Creates the shape that the command bar's fields describe.
    void do_NewCommandLine();
    // Whether the Alt key is held now.
    bool IsOptionKeyDown();
    // Number of a shape command; -1 when unknown.
    int64_t i_Option_Command(const QString& shape);
    // Keyboard handler of the drawing.
    void KeyPressed(const QString& key);
    // Whether no tool action is in progress.
    bool No_action_en_cours();
    // Shows or hides the command bar; the canvas shrinks to make room for it while it shows.
    void update_command_line(bool visible);
    // Sets the command bar up for a shape command.
    void update_for_command(const QString& shape);
    // Enables and fills the command-bar fields for a shape command.
    void update_Inputs_for_command(const QString& shape);
    // Sets the command-bar labels for a shape command.
    void update_Labels_for_command(const QString& shape);

private:
    // Throws away the objects a tool left under construction, with the selection and the
    // tool's click state.
    void Abandonne_Objets_En_Construction();
    // The tool's click state back to rest (no click counted, nothing created or dragged).
    void Efface_Etat_Clic();
    // The object a command just created (past countBefore) becomes the selection, enters the
    // active layer and is shown in the palettes; (x2, y2) becomes the current position.
    void Termine_Objet_Commande(double x2, double y2, int64_t countBefore);
    // The edit palette follows the selection after a key.
    void Rafraichit_Edit_Palette();
    // Alt+Tab: selects the next object on a visible layer.
    void Selectionne_Objet_Suivant();
    // Scrolls so that the selection's bounding rectangle is centred.
    void Centre_Sur_Selection();
    // The Escape key's steps; code becomes 270 when the tool is to stay.
    void Touche_Escape(int64_t& code);
    // The up (30) and down (31) arrows with nothing selected: layers, sheets or layouts.
    void Touche_Calque(int64_t code);
    // Makes layer k the active layer; in a workbook the sheet is shown in place of the old one.
    void Active_Calque(int64_t k, bool plan);

public:
    // --- User scripts ---
    // Runs the script of RbScript1 and makes what it created the selection, grouped and placed on
    // its layer; snapshots taken during the run are folded away (the run is one undo step, which
    // the caller takes). A run stopped by the watchdog leaves the drawing as it was. True when
    // the run changed the drawing.
    bool Call_RBScript();
    // Asks for the script's inputs in the input window; false when cancelled.
    bool DoInputScript(const TScript& script);

private:
    // The drawing's members that its scripts reach (scripting/WDessin_ScriptContext.h).
    std::shared_ptr<vk::ScriptContext> Contexte_Script;
    // A script is running: typed command lines leave their objects to the run's placement.
    bool Fl_Script_En_Cours = false;

public:
    // ===================================================================================
    // src/pdf/ - picture import, PDF pages and printing
    // ===================================================================================

    // --- Picture import, PDF pages and printing ---
    // Appends a rendered PDF page to Liste_PDFPages.
    void Add_PDFPage(const std::shared_ptr<vk::Picture>& picture, double x1, double y1, double x2, double y2,
        const QString& text);
    // Page setup; then the drawing-size window. False when the page setup was cancelled.
    bool Do_FImp();
    // Turns a vector picture into drawing objects.
    void ImportPicture(const std::shared_ptr<vk::Picture>& picture);
    // Prints the drawing.
    void Imprime_Dessin();
    // Page page of pdfGbl rendered at the current zoom.
    std::shared_ptr<vk::Picture> renderPDFPage(int64_t page);
    // File > Export PDF: writes the annotated PDF with the drawing over its pages.
    bool _FileExportPDF_Action();

    // Shows the pages of a PDF file under the drawing for annotation.
    void ImportPDFtoAnnotate(const vk::FileRef& file);
    // Turns the pages of a PDF file into drawing objects; returns the number of segments read.
    int64_t ImportPDFtoEdit(const vk::FileRef& file);

    // ===================================================================================
    // src/dxf/export/ - DXF and DWG export
    // ===================================================================================

    // Exports the drawing as a DWG file; true when the DWG file was written (a failure has
    // been reported to the user).
    bool DoSaveasDWGfile(bool askUser);
};
