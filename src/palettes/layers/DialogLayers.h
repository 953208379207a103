#pragma once

// The layers window: a floating palette that lists the layers of the front drawing (or the pages
// of a notebook of pages) and lets the user make one active, show, hide or print it, draw it in
// its colour, recolour, rename, rescale it, change its opacity and reorder the layers; below the
// list the buttons New, Delete, Up and Down, the options of selection and snapping on all visible
// layers, the named layer layouts, and for a notebook the page numbering in their place.
//
// The window keeps no copy of the drawing: Update (the whole window, its mode included),
// Affiche_Layers (the list) and Affiche_Layout (the layouts box) fill it from Dessin_Courant, and
// Lit_Donnees writes the edited names, scales, opacities and page numbering back. Rows and layers:
// in a plan (Fl_Plan) row r shows layer n - r, n the last layer's index, so the top row is the
// layer drawn last; in a notebook row r shows page r. Every handler converts with Calque_De_Ligne.
//
// One instance for the run (Module1::Palette_Layers), made hidden by start-up. The close box
// hides it; when the pointer leaves it, it turns translucent and, while palettes retract by
// themselves, collapses into the compact layers window (LittleDialogLayers) at the same place.
// The part below the fold triangle can be folded away (Fl_Layers_Expanded).

#include "common/Palettes_Fenetre.h"
#include "palettes/base/Palette_Window.h"
#include "platform/base/Ref.h"
#include "platform/base/Timer.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QColorDialog;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class Layer;
class Layers_List;
class WDessin;

namespace vk {
class Graphics;
} // namespace vk

// The colour picker of the layer colour: a colour panel that stays open, reports each colour
// picked and its own closing.
class Layer_Color_Picker {
public:
    explicit Layer_Color_Picker(QWidget& owner);
    ~Layer_Color_Picker();

    bool HasAlpha = true;
    // Opens the panel on `colour`; the four numbers place it in the original program and mean
    // nothing here.
    void Show(const QColor& colour, const QString& title, int, int, int, int);
    bool IsShown() const;
    // The panel itself, once it has been shown (nil before).
    QColorDialog* Panel() const { return mPanel; }

    std::function<void(const QColor& colour)> ColorSelected;
    std::function<void()> Closed;

private:
    QWidget& mOwner;
    QColorDialog* mPanel = nullptr;
    bool mMuet = false;
};

class DialogLayers : public Palette_Window, public Palettes_Fenetre::Porte_Calques {
public:
    static constexpr int Largeur = 308;
    static constexpr int Hauteur = 430;
    // Height of the part below the fold triangle.
    static constexpr int Pli = 180;
    // The list's column whose tick makes its row's layer the active one.
    static constexpr int kActiveColumn = 3;
    // The list's column whose tick puts a plan's layer on paper (printed); unticked, the layer is
    // shown on screen only. It stands beside the shown column; a notebook's pages have their
    // printed tick in column 4.
    static constexpr int kPrintedColumn = 8;

    // Builds the window hidden, with its controls, at its remembered place, translucent.
    DialogLayers();
    ~DialogLayers() override;

    // ---- State (what each flag means: the header comment and the handlers).
    bool Fl_ColorPalette = false; // the colour picker is open for a layer
    bool Fl_DoUpdate = false; // a change of PopupMenu1's row or of the list's selection comes from the user
    bool Fl_Ferme = false; // the pointer has left the window
    bool Fl_minimize = false; // collapsed into the compact layers window
    bool Fl_Resizing = false;
    int64_t Row_Selected = -1; // the selected row, -1 none
    int64_t layer_edited = 0; // the layer of the row pressed last

    // ---- Controls.
    Layers_List* ListBox1() const { return mList; }
    QPushButton* PushButton(int n) const { return mBoutons.at(static_cast<size_t>(n - 1)); }
    QLabel* Label(int n) const { return mLabels.at(static_cast<size_t>(n - 1)); }
    QGroupBox* GroupBox(int n) const { return mGroupes.at(static_cast<size_t>(n - 1)); }
    QCheckBox* CheckBox(int n) const { return mCoches.at(static_cast<size_t>(n - 1)); }
    QLineEdit* EditField(int n) const { return mChamps.at(static_cast<size_t>(n - 1)); }
    QRadioButton* RadioButtonPosition(int index) const { return mPositions.at(static_cast<size_t>(index)); }
    QComboBox* PopupMenu1() const { return mLayouts; }
    QToolButton* DisclosureTriangle1() const { return mTriangle; }
    vk::Timer& TimerMinimize() { return mTimer; }
    Layer_Color_Picker& LayerColorPicker() { return *mPicker; }
    // The controls are made (the original's control count above 0).
    bool HasControls() const { return mList != nullptr; }

    // The layer that a row shows in the front drawing's mode (and the row of a layer: the map is
    // its own inverse).
    static int64_t Calque_De_Ligne(const WDessin& w, int64_t row);
    // Selects the row as a click on it does, its buttons enabled.
    void SelectRow(int row);

    // ---- Refresh.
    void Update() override;
    void Affiche_Layers() override;
    void Efface_Layers();
    // (What the drawing window asks besides: Palettes_Fenetre::Porte_Calques.)
    void Suit_Disposition(int64_t layout) override;
    bool Choisit_Couleur() const override { return Fl_ColorPalette; }
    // ---- Layouts.
    void Affiche_Layout() override;
    void Affiche_Layers_Layout(int64_t layoutIndex);
    void Update_Menu_Layout(const QString& layoutName) override;
    // ---- Reading the window back into the drawing: a name, scale or opacity typed into a row
    // is one undo step.
    void Lit_Donnees();
    // The page numbering the window shows, into the notebook `w`, its first number read by
    // `numero` (Calques::Lit_Numero by default); true when that changed it, which the caller
    // marks (the numbering is kept in the drawing file). Nothing without the window's controls.
    bool Lit_Numerotation(WDessin& w, int64_t (*numero)(const QString&) = nullptr) const;
    // ---- Collapse into the compact window.
    void MinimizeDLayers();

    // ---- Layer list handlers.
    void ListBox1_CellAction(int64_t row, int64_t column);
    bool ListBox1_DragReorderRows(int64_t newPosition);
    bool ListBox1_CellPressed(int64_t row, int64_t column);
    void ListBox1_SelectionChanged();
    bool ListBox1_CellKeyDown(int64_t row, int64_t column, const QString& key);
    void ListBox1_FocusChanged();
    bool ListBox1_PaintCellBackground(vk::Graphics& g, int64_t row, int64_t column);

    // ---- Buttons, options and layouts.
    void PushButton1_Pressed(); // new layer
    void PushButton2_Pressed(); // delete layer
    void PushButton3_Pressed(); // up
    void PushButton4_Pressed(); // down
    void CheckBox1_ValueChanged();
    void CheckBox2_ValueChanged();
    bool EditField_KeyDown(const QString& key);
    void TimerMinimize_Action();
    void PopupMenu1_SelectionChanged();
    void EditField1_TextChanged();
    void PushButton5_Pressed(); // new layout
    void PushButton6_Pressed(); // update layout
    void PushButton7_Pressed(); // clear layout
    void DisclosureTriangle1_ValueChanged();
    void LayerColorPicker_ColorSelected(const QColor& colour);
    void LayerColorPicker_Closed();

    // ---- Window events.
    void Event_Activated() override;
    bool Event_CancelClosing(bool appQuitting) override;
    void Event_Deactivated() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    void Event_Moved() override;
    void Event_Opening();
    void Event_Resizing();
    void Event_Resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();

    // The twelve controls that follow the bottom edge, in their order.
    std::array<QWidget*, 12> Suivent_Le_Bas() const;
    void Ancrage_Bas(bool on);
    // Changes the inside height by `delta` with the controls left where they are.
    void Change_Hauteur(int delta, int minimum);
    // Moves a layer of the front drawing from one index to another, one exchange at a time.
    void Deplace_Calque(WDessin& w, int64_t from, int64_t to);
    // The end of every move: the list, the object list, the selection and the picture, then one
    // undo step where a layer moved (which marks the drawing modified), the mark alone otherwise.
    // The moved layer's row stays selected.
    void Apres_Deplacement(WDessin& w, int64_t from, int64_t to);
    // Up and Down: the selected row's layer one row up or down, or to the end with the option key.
    void Deplace_Ligne(bool up);
    // A layer's colour was stored: the drawing marked modified when it changed, the list and the
    // drawing shown again.
    void Couleur_Changee(WDessin& w, const Layer& layer, bool changed);
    // New and Update of the layouts refuse an empty name (a beep and a message).
    bool Nom_Layout_Present();

    Layers_List* mList = nullptr;
    std::array<QPushButton*, 7> mBoutons {};
    std::array<QLabel*, 17> mLabels {};
    std::array<QGroupBox*, 3> mGroupes {};
    std::array<QCheckBox*, 4> mCoches {};
    std::array<QLineEdit*, 5> mChamps {};
    std::array<QRadioButton*, 6> mPositions {};
    QComboBox* mLayouts = nullptr;
    QToolButton* mTriangle = nullptr;
    vk::Timer mTimer;
    std::unique_ptr<Layer_Color_Picker> mPicker;

    // The drawing whose layers the list shows: edits are written back only into it.
    QPointer<WDessin> mRempliPour;
    bool fl_is_opening = false;
    int64_t fl_color_edited = 0;
    // Bottom anchoring of the twelve controls, and a height change made by the program.
    bool mAncres = true;
    int mHauteurProgramme = 0;
};

namespace Module1 {
// The one layers window; start-up makes it.
inline vk::Ref<DialogLayers> Palette_Layers;
} // namespace Module1
