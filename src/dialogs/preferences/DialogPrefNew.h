#pragma once

// The preferences window: a modal window of 570 by 340 pixels with six pages (General, Paths,
// Dimensions, Constraint angles, Display and "Tools" menu) and, below them, "Save as default
// preferences", OK and Cancel. Return presses OK and Escape Cancel; it has no close box.
//
// It never edits the live settings. Its opening copies the front drawing's settings records (the
// application's defaults when no drawing is open) into the working copies m_Data_Prefs and
// m_Data_Cote, takes the drawing's display mode, line cap and join and a few program-wide values
// into properties of its own, and fills every page from them. The controls' handlers change only
// these copies and properties; OK (DialogPrefNew_OK.cpp) reads every page back into them, into
// the constraint angles and the program-wide settings, and copies the records into the defaults
// (when "Save as default preferences" is ticked, always with no drawing open) and into the front
// drawing. Cancel writes nothing. The one exception is "Use tools one time", in force at once.
// The opener, the Preferences command, reads IsOK and closes the window; the next use builds a
// new one. What OK leaves in the defaults and the program-wide settings reaches the preferences
// file when the program quits.
//
// Controls have the names and places of the window's layout, places in window coordinates (the
// base converts those on a page or in a group box). The five control arrays are reached by
// index: EditAngle(i), CheckBox_Tools(i), BevelButtonStyle(i), CanvasLineCap(i), CanvasJoin(i).
// Values are set before the handlers are connected, so building the window runs no handler;
// from then on a value set by code runs the control's handler as a user's change does, which the
// opening relies on.

#include "common/ProjectPictures.h"
#include "dialogs/base/Dialog_Window.h"
#include "dialogs/preferences/DialogPrefNew_Controls.h"
#include "platform/base/Ref.h"
#include "platform/graphics/Canvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class Data_Cote;
class Data_Prefs;
class TArrow;

class DialogPrefNew : public Dialog_Single<DialogPrefNew> {
public:
    DialogPrefNew();
    ~DialogPrefNew() override;

    // ---- The window's state (IsOK is the base's).
    vk::Ref<Data_Prefs> m_Data_Prefs; // working copy of the settings record
    vk::Ref<Data_Cote> m_Data_Cote; // working copy of the dimension style
    int64_t m_mode_display = 0; // display mode shown: 0 automatic, 1 light, 2 dark
    int64_t lLineCap = 1; // 1 butt, 2 round, 3 square
    int64_t lLineJoin = 1; // 1 bevel, 2 miter, 3 round
    double Coef_UAngle = 0; // degrees to the angle unit shown
    int64_t DimTextSize = 0; // dimension text size being edited
    bool fl_update_CB_Tools = false; // a change of "All" comes from the user
    vk::Ref<TArrow> lArrowCote; // the dimensions' arrow head being edited
    double L_Transparency = 0; // palettes' opacity being edited, 0.1 to 1
    int64_t fl_color_edited = 0; // colour the picker edits: 1 grid, 2 cross-hair, 0 none

    // ---- Frame.
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 281, 309, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 404, 309, 70, 20 });
    QTabWidget& TabPanel2 = Make<QTabWidget>(QStringLiteral("TabPanel2"), { 0, 0, 570, 297 });
    QWidget& PageGeneral;
    QWidget& PagePaths;
    QWidget& PageDimensions;
    QWidget& PageAngles;
    QWidget& PageDisplay;
    QWidget& PageTools;

    // ---- General page.
    QLabel& Label19 = Make<QLabel>(QStringLiteral("Label19"), { 42, 44, 133, 20 }, &PageGeneral);
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 42, 74, 133, 20 }, &PageGeneral);
    QComboBox& PopupMenu1 = Make<QComboBox>(QStringLiteral("PopupMenu1"), { 182, 46, 120, 26 }, &PageGeneral);
    QComboBox& PopupMenu2 = Make<QComboBox>(QStringLiteral("PopupMenu2"), { 182, 76, 120, 26 }, &PageGeneral);
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 42, 104, 133, 20 }, &PageGeneral);
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 182, 104, 90, 22 }, &PageGeneral);
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 42, 134, 133, 20 }, &PageGeneral);
    QComboBox& PopupMenu3
        = Make<QComboBox>(QStringLiteral("PopupMenu3"), { 182, 136, 120, 26 }, &PageGeneral);
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 338, 40, 150, 65 }, &PageGeneral);
    QRadioButton& RadioButton1
        = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 347, 59, 120, 20 }, &GroupBox1);
    QRadioButton& RadioButton2
        = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 347, 80, 120, 20 }, &GroupBox1);
    QComboBox& PopUpFraction
        = Make<QComboBox>(QStringLiteral("PopUpFraction"), { 187, 76, 120, 26 }, &PageGeneral);
    QLabel& Label28 = Make<QLabel>(QStringLiteral("Label28"), { 42, 164, 135, 20 }, &PageGeneral);
    QLineEdit& EditField8 = Make<QLineEdit>(QStringLiteral("EditField8"), { 182, 163, 40, 22 }, &PageGeneral);
    QLabel& Label29 = Make<QLabel>(QStringLiteral("Label29"), { 235, 164, 50, 20 }, &PageGeneral);
    QCheckBox& CheckBox9 = Make<QCheckBox>(QStringLiteral("CheckBox9"), { 132, 229, 199, 20 }, &PageGeneral);
    QLineEdit& EditField9 = Make<QLineEdit>(QStringLiteral("EditField9"), { 339, 229, 40, 22 }, &PageGeneral);
    QLabel& Label31 = Make<QLabel>(QStringLiteral("Label31"), { 387, 228, 64, 20 }, &PageGeneral);
    QLabel& Label33 = Make<QLabel>(QStringLiteral("Label33"), { 252, 259, 30, 20 }, &PageGeneral);
    Pref_UpDownArrows& UpDownArrows1
        = Make<Pref_UpDownArrows>(QStringLiteral("UpDownArrows1"), { 289, 259, 13, 23 }, &PageGeneral);
    QCheckBox& CheckBox_auto_retractable
        = Make<QCheckBox>(QStringLiteral("CheckBox_auto_retractable"), { 315, 260, 122, 20 }, &PageGeneral);
    QLabel& Label321 = Make<QLabel>(QStringLiteral("Label321"), { 70, 259, 86, 20 }, &PageGeneral);
    QLabel& Label32 = Make<QLabel>(QStringLiteral("Label32"), { 162, 259, 83, 20 }, &PageGeneral);
    QCheckBox& CheckBox_invert_Y_axis
        = Make<QCheckBox>(QStringLiteral("CheckBox_invert_Y_axis"), { 132, 199, 199, 20 }, &PageGeneral);
    QCheckBox& CheckBox_tools_retractable
        = Make<QCheckBox>(QStringLiteral("CheckBox_tools_retractable"), { 444, 260, 65, 20 }, &PageGeneral);
    QCheckBox& CheckBox_OptionInCutted
        = Make<QCheckBox>(QStringLiteral("CheckBox_OptionInCutted"), { 343, 117, 222, 20 }, &PageGeneral);
    QCheckBox& CheckBox10
        = Make<QCheckBox>(QStringLiteral("CheckBox10"), { 343, 147, 209, 20 }, &PageGeneral);
    QLabel& Label36 = Make<QLabel>(QStringLiteral("Label36"), { 367, 168, 168, 34 }, &PageGeneral);

    // ---- Paths page: the line cap and join pictures, the preview between them.
    QCheckBox& CheckBox_zoom_path
        = Make<QCheckBox>(QStringLiteral("CheckBox_zoom_path"), { 207, 266, 171, 20 }, &PagePaths);
    vk::Canvas& Canvas4 = Make<vk::Canvas>(QStringLiteral("Canvas4"), { 105, 47, 360, 210 }, &PagePaths);
    vk::Canvas& CanvasLineCap(int64_t index) const { return *mCanvasLineCap.at(static_cast<size_t>(index)); }
    vk::Canvas& CanvasJoin(int64_t index) const { return *mCanvasJoin.at(static_cast<size_t>(index)); }

    // ---- Dimensions page.
    vk::Canvas& Canvas1 = Make<vk::Canvas>(QStringLiteral("Canvas1"), { 0, 50, 147, 115 }, &PageDimensions);
    QCheckBox& CheckBox3 = Make<QCheckBox>(QStringLiteral("CheckBox3"), { 25, 38, 112, 20 }, &PageDimensions);
    QLineEdit& EditField2
        = Make<QLineEdit>(QStringLiteral("EditField2"), { 173, 47, 37, 22 }, &PageDimensions);
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 144, 48, 25, 20 }, &PageDimensions);
    QLabel& Label8 = Make<QLabel>(QStringLiteral("Label8"), { 213, 48, 47, 20 }, &PageDimensions);
    QLineEdit& EditField3
        = Make<QLineEdit>(QStringLiteral("EditField3"), { 173, 73, 37, 22 }, &PageDimensions);
    QLabel& Label9 = Make<QLabel>(QStringLiteral("Label9"), { 144, 74, 25, 20 }, &PageDimensions);
    QLabel& Label10 = Make<QLabel>(QStringLiteral("Label10"), { 213, 74, 47, 20 }, &PageDimensions);
    QLineEdit& EditField4
        = Make<QLineEdit>(QStringLiteral("EditField4"), { 173, 100, 37, 22 }, &PageDimensions);
    QLabel& Label11 = Make<QLabel>(QStringLiteral("Label11"), { 144, 101, 25, 20 }, &PageDimensions);
    QLabel& Label12 = Make<QLabel>(QStringLiteral("Label12"), { 213, 101, 47, 20 }, &PageDimensions);
    QRadioButton& RadioButton5
        = Make<QRadioButton>(QStringLiteral("RadioButton5"), { 27, 71, 92, 20 }, &PageDimensions);
    QRadioButton& RadioButton6
        = Make<QRadioButton>(QStringLiteral("RadioButton6"), { 27, 97, 92, 20 }, &PageDimensions);
    QLabel& Label13 = Make<QLabel>(QStringLiteral("Label13"), { 277, 60, 53, 20 }, &PageDimensions);
    QComboBox& PopupMenu4
        = Make<QComboBox>(QStringLiteral("PopupMenu4"), { 338, 60, 100, 26 }, &PageDimensions);
    QLabel& Label14 = Make<QLabel>(QStringLiteral("Label14"), { 277, 90, 54, 20 }, &PageDimensions);
    QComboBox& PopupMenu5
        = Make<QComboBox>(QStringLiteral("PopupMenu5"), { 338, 90, 100, 26 }, &PageDimensions);
    QGroupBox& GroupBox3
        = Make<QGroupBox>(QStringLiteral("GroupBox3"), { 151, 128, 92, 40 }, &PageDimensions);
    vk::Canvas& CArrows = Make<vk::Canvas>(QStringLiteral("CArrows"), { 155, 144, 84, 20 }, &GroupBox3);
    QLabel& Label15 = Make<QLabel>(QStringLiteral("Label15"), { 325, 150, 60, 20 }, &PageDimensions);
    QComboBox& PopupMenu6
        = Make<QComboBox>(QStringLiteral("PopupMenu6"), { 393, 150, 100, 26 }, &PageDimensions);
    QLabel& Label16 = Make<QLabel>(QStringLiteral("Label16"), { 330, 180, 55, 20 }, &PageDimensions);
    QComboBox& PopupMenu7
        = Make<QComboBox>(QStringLiteral("PopupMenu7"), { 393, 180, 100, 26 }, &PageDimensions);
    QLabel& Label17 = Make<QLabel>(QStringLiteral("Label17"), { 123, 182, 44, 20 }, &PageDimensions);
    QLineEdit& EditField5
        = Make<QLineEdit>(QStringLiteral("EditField5"), { 173, 181, 37, 22 }, &PageDimensions);
    QLabel& Label18 = Make<QLabel>(QStringLiteral("Label18"), { 213, 182, 51, 20 }, &PageDimensions);
    QGroupBox& GroupBox7
        = Make<QGroupBox>(QStringLiteral("GroupBox7"), { 20, 218, 208, 56 }, &PageDimensions);
    QCheckBox& CheckBox4 = Make<QCheckBox>(QStringLiteral("CheckBox4"), { 29, 242, 21, 20 }, &GroupBox7);
    QLineEdit& EditField6 = Make<QLineEdit>(QStringLiteral("EditField6"), { 51, 242, 65, 22 }, &GroupBox7);
    QCheckBox& CheckBox5 = Make<QCheckBox>(QStringLiteral("CheckBox5"), { 129, 242, 21, 20 }, &GroupBox7);
    QLineEdit& EditField7 = Make<QLineEdit>(QStringLiteral("EditField7"), { 151, 242, 65, 22 }, &GroupBox7);
    QCheckBox& CheckBox6
        = Make<QCheckBox>(QStringLiteral("CheckBox6"), { 393, 271, 129, 20 }, &PageDimensions);
    QComboBox& PopupFraction2
        = Make<QComboBox>(QStringLiteral("PopupFraction2"), { 342, 90, 100, 26 }, &PageDimensions);
    QCheckBox& CheckBox7
        = Make<QCheckBox>(QStringLiteral("CheckBox7"), { 334, 121, 129, 20 }, &PageDimensions);
    QComboBox& PopupUnitAngle
        = Make<QComboBox>(QStringLiteral("PopupUnitAngle"), { 449, 60, 100, 26 }, &PageDimensions);
    QComboBox& PopupAccurAngle
        = Make<QComboBox>(QStringLiteral("PopupAccurAngle"), { 449, 90, 100, 26 }, &PageDimensions);
    QLabel& Label141 = Make<QLabel>(QStringLiteral("Label141"), { 346, 34, 71, 20 }, &PageDimensions);
    QLabel& Label1411 = Make<QLabel>(QStringLiteral("Label1411"), { 460, 34, 71, 20 }, &PageDimensions);
    QComboBox& PopupPositionText
        = Make<QComboBox>(QStringLiteral("PopupPositionText"), { 393, 240, 100, 26 }, &PageDimensions);
    QLabel& Label91 = Make<QLabel>(QStringLiteral("Label91"), { 349, 210, 36, 20 }, &PageDimensions);
    // 0 bold "B", 1 italic "I", 2 underlined "U".
    Pref_StyleToggle& BevelButtonStyle(int64_t index) const
    {
        return *mBevelButtonStyle.at(static_cast<size_t>(index));
    }

    // ---- Constraint-angles page.
    QLabel& Label21 = Make<QLabel>(QStringLiteral("Label21"), { 157, 59, 298, 35 }, &PageAngles);
    QGroupBox& GroupBox4 = Make<QGroupBox>(QStringLiteral("GroupBox4"), { 168, 101, 222, 100 }, &PageAngles);
    QLineEdit& EditAngle(int64_t index) const { return *mEditAngle.at(static_cast<size_t>(index)); }

    // ---- Display page.
    QCheckBox& CheckBox2 = Make<QCheckBox>(QStringLiteral("CheckBox2"), { 307, 78, 150, 20 }, &PageDisplay);
    QCheckBox& CheckBox8 = Make<QCheckBox>(QStringLiteral("CheckBox8"), { 307, 259, 98, 20 }, &PageDisplay);
    QCheckBox& CheckBox_Rulers
        = Make<QCheckBox>(QStringLiteral("CheckBox_Rulers"), { 63, 107, 150, 20 }, &PageDisplay);
    QCheckBox& CheckBox_Grid
        = Make<QCheckBox>(QStringLiteral("CheckBox_Grid"), { 63, 136, 88, 20 }, &PageDisplay);
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 63, 78, 150, 20 }, &PageDisplay);
    QCheckBox& CheckBox_LongCross
        = Make<QCheckBox>(QStringLiteral("CheckBox_LongCross"), { 307, 107, 119, 20 }, &PageDisplay);
    QLineEdit& Edit_Grid_X
        = Make<QLineEdit>(QStringLiteral("Edit_Grid_X"), { 111, 165, 40, 22 }, &PageDisplay);
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 76, 166, 30, 20 }, &PageDisplay);
    QLabel& Label6 = Make<QLabel>(QStringLiteral("Label6"), { 157, 166, 30, 20 }, &PageDisplay);
    QLineEdit& Edit_Grid_Y
        = Make<QLineEdit>(QStringLiteral("Edit_Grid_Y"), { 111, 190, 40, 22 }, &PageDisplay);
    QLabel& Label22 = Make<QLabel>(QStringLiteral("Label22"), { 76, 191, 30, 20 }, &PageDisplay);
    QLabel& Label23 = Make<QLabel>(QStringLiteral("Label23"), { 157, 191, 30, 20 }, &PageDisplay);
    QCheckBox& CheckBox_Dotted_Grid
        = Make<QCheckBox>(QStringLiteral("CheckBox_Dotted_Grid"), { 198, 136, 92, 20 }, &PageDisplay);
    QCheckBox& CheckBox_Dotted_Cross_Hair
        = Make<QCheckBox>(QStringLiteral("CheckBox_Dotted_Cross_Hair"), { 468, 107, 92, 20 }, &PageDisplay);
    vk::Canvas& Color_Grid
        = Make<vk::Canvas>(QStringLiteral("Color_Grid"), { 163, 137, 18, 18 }, &PageDisplay);
    vk::Canvas& Color_Cross_Hair
        = Make<vk::Canvas>(QStringLiteral("Color_Cross_Hair"), { 438, 108, 18, 18 }, &PageDisplay);
    QCheckBox& CheckBox_Iso_Grid
        = Make<QCheckBox>(QStringLiteral("CheckBox_Iso_Grid"), { 83, 242, 100, 20 }, &PageDisplay);
    QCheckBox& CheckBox_HelpTags
        = Make<QCheckBox>(QStringLiteral("CheckBox_HelpTags"), { 307, 136, 184, 20 }, &PageDisplay);
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 298, 226, 75, 20 }, &PageDisplay);
    QLineEdit& Edit_dim_handles
        = Make<QLineEdit>(QStringLiteral("Edit_dim_handles"), { 376, 225, 50, 22 }, &PageDisplay);
    QLabel& Label181 = Make<QLabel>(QStringLiteral("Label181"), { 430, 226, 51, 20 }, &PageDisplay);
    QLineEdit& Edit_Grid_Div
        = Make<QLineEdit>(QStringLiteral("Edit_Grid_Div"), { 111, 215, 40, 22 }, &PageDisplay);
    QLabel& Label221 = Make<QLabel>(QStringLiteral("Label221"), { 50, 216, 56, 20 }, &PageDisplay);
    QCheckBox& CheckBox_AttractionNames
        = Make<QCheckBox>(QStringLiteral("CheckBox_AttractionNames"), { 307, 165, 216, 20 }, &PageDisplay);
    QCheckBox& CheckBox_Highlight
        = Make<QCheckBox>(QStringLiteral("CheckBox_Highlight"), { 307, 196, 216, 20 }, &PageDisplay);
    QLabel& Label35 = Make<QLabel>(QStringLiteral("Label35"), { 87, 43, 44, 20 }, &PageDisplay);
    Pref_RadioGroup& RG_mode_display
        = Make<Pref_RadioGroup>(QStringLiteral("RG_mode_display"), { 134, 43, 216, 20 }, &PageDisplay);

    // ---- "Tools" menu page: box i offers entry i of the canvas context menu's tools.
    QLabel& Label34 = Make<QLabel>(QStringLiteral("Label34"), { 20, 33, 271, 20 }, &PageTools);
    QCheckBox& CheckBox_Tools(int64_t index) const { return *mCheckBox_Tools.at(static_cast<size_t>(index)); }
    QCheckBox& CheckBox_All;

    // ---- On the window, outside the pages. GroupBox2 lies beyond the window's right edge: it
    // only carries fl_RoundPen through.
    QCheckBox& CheckBox_defaultPrefs
        = Make<QCheckBox>(QStringLiteral("CheckBox_defaultPrefs"), { 20, 308, 249, 20 });
    Pref_ColorPicker ColorPicker1;
    QGroupBox& GroupBox2 = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 613, 111, 190, 47 });
    QRadioButton& RadioButton4
        = Make<QRadioButton>(QStringLiteral("RadioButton4"), { 714, 131, 18, 20 }, &GroupBox2);
    QRadioButton& RadioButton3
        = Make<QRadioButton>(QStringLiteral("RadioButton3"), { 622, 131, 18, 20 }, &GroupBox2);
    vk::Canvas& Canvas2 = Make<vk::Canvas>(QStringLiteral("Canvas2"), { 736, 133, 54, 16 }, &GroupBox2);
    vk::Canvas& Canvas3 = Make<vk::Canvas>(QStringLiteral("Canvas3"), { 646, 133, 54, 16 }, &GroupBox2);

    // ---- Loading the pages (DialogPrefNew_Opening.cpp).
    void Affiche_Donnees_Angles();
    void Affiche_Donnees_Cotations(const vk::Ref<Data_Cote>& d);
    void Affiche_Donnees_Generales();

    // ---- OK and Cancel (DialogPrefNew_OK.cpp).
    void PushButton1_Pressed();
    void PushButton2_Pressed();

    // ---- Control handlers (DialogPrefNew_Handlers.cpp, DialogPrefNew_Painting.cpp).
    void Canvas1_Paint(vk::Graphics& g);
    bool Color_Grid_MouseDown();
    void Color_Grid_Paint(vk::Graphics& g);
    bool Color_Cross_Hair_MouseDown();
    void Color_Cross_Hair_Paint(vk::Graphics& g);
    void RadioButton5_ValueChanged(bool selected);
    void RadioButton6_ValueChanged(bool selected);
    void PopupMenu4_SelectionChanged();
    void CArrows_Paint(vk::Graphics& g);
    bool CArrows_MouseDown();
    void PopupMenu7_SelectionChanged();
    void CheckBox4_ValueChanged();
    void CheckBox5_ValueChanged();
    void PopupMenu1_SelectionChanged();
    void PopupMenu2_SelectionChanged();
    void PopupMenu3_SelectionChanged();
    void PopUpFraction_SelectionChanged();
    void CheckBox_Tools_Opening(int64_t index);
    void CheckBox_Tools_ValueChanged(int64_t index);
    void UpDownArrows1_DownPressed();
    void UpDownArrows1_UpPressed();
    void PopupUnitAngle_SelectionChanged();
    void BevelButtonStyle_Action(int64_t index);
    void BevelButtonStyle_Open(int64_t index);
    void CheckBox_All_ValueChanged();
    void CheckBox10_ValueChanged();
    bool CanvasLineCap_MouseDown(int64_t index);
    void CanvasLineCap_Paint(int64_t index, vk::Graphics& g);
    bool CanvasJoin_MouseDown(int64_t index);
    void CanvasJoin_Paint(int64_t index, vk::Graphics& g);
    void Canvas4_Paint(vk::Graphics& g);
    void ColorPicker1_ColorSelected(const vk::Color& colour);
    void ColorPicker1_Closed();
    void Canvas2_Paint(vk::Graphics& g);
    void Canvas3_Paint(vk::Graphics& g);

    // The rows of the unit pop-ups and the unit code each stands for.
    static constexpr std::array<double, 9> Unit_Codes { 0.001, 1, 100, 1000, -1, -2, -3, -4, -5 };
    // The row of a unit code; none for a code without a row.
    static std::optional<int> Unit_Row(double unit);
    // The row of the fraction pop-ups for a denominator: 2 to 512 give rows 0 to 8; any other has
    // no row (-1), and a pop-up showing no row keeps the stored denominator.
    static int Fraction_Row(int64_t denominator);
    // The style code of the three toggles: 2 bold + 3 italic + 4 underlined.
    static int64_t Style_Code(bool bold, bool italic, bool underlined);

protected:
    void Event_Opening() override;
    void Event_MouseEnter() override;
    void showEvent(QShowEvent* event) override;

private:
    // The check boxes that show a setting each, with the setting (of the working copy, or
    // program-wide): the loading sets them, OK reads them back.
    std::vector<std::pair<QCheckBox*, bool*>> Cases_Reglages();
    // Shows the precision pop-ups that suit the chosen units (General and Dimensions pages).
    void Place_Precisions();
    void makeControlArrays();
    void setTexts();
    // The focus order of each page and of the window, as the layout gives it.
    void setTabOrders();
    void connectHandlers();
    // Writes the snap-grid step and the grid spacings in the working copy's unit.
    void Affiche_Pas_Grille();
    // Reads back into the working copy the snap-grid step and the grid spacings that the user
    // typed, in the unit they were shown in; a field left as shown keeps its length.
    void Lit_Longueurs();
    // Fits the angle-accuracy rows to the chosen angle unit.
    void Ajuste_Precision_Angle();
    // A click on a cap or join picture: `index` + 1 becomes the choice.
    bool Choisit_Trait(int64_t& chosen, const std::array<vk::Canvas*, 3>& canvases, int64_t index);
    // Opens the colour menu for a swatch and, for "Other...", the colour picker.
    bool Choix_Couleur(int64_t& index, QString& hexColour, vk::Canvas& swatch, int64_t edited);

    std::array<QLineEdit*, 9> mEditAngle {};
    std::array<QCheckBox*, 40> mCheckBox_Tools {};
    std::array<Pref_StyleToggle*, 3> mBevelButtonStyle {};
    std::array<vk::Canvas*, 3> mCanvasLineCap {};
    std::array<vk::Canvas*, 3> mCanvasJoin {};
    std::array<ImageSetRef, 3> mCapPictures;
    std::array<ImageSetRef, 3> mJoinPictures;
    // Stored values that had no row of their pop-up at opening: OK keeps them while the user has
    // not chosen a row (a damaged record never turns into another value on OK).
    std::optional<int64_t> mAngleUnitKept;
    std::optional<int64_t> mAngleAccuracyKept;
    std::optional<int64_t> mTextPositionKept;
    // The texts last shown for the snap step and the grid spacings: a field the user left as it
    // was keeps its length exactly, without a round trip through its text.
    std::array<QString, 3> mTextesLongueurs;
    // The same for the constraint angles.
    std::array<QString, 9> mTextesAngles;
    // The font row shown when the window opened: OK keeps the style's own font name (such as
    // "System") unless the user chose another row.
    int mRangPoliceOuverte = -1;
};
