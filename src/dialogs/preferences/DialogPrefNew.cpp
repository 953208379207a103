// The preferences window's construction: the frame and its six pages, every control's caption,
// rows and first state, the five control arrays, and then, once every value is in place, the
// connection of the handlers (so that building the window runs none of them).

#include "dialogs/preferences/DialogPrefNew.h"

#include "common/Module1_Globals.h"
#include "common/ProjectPictures.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/SystemAppearance.h"

#include <QPainter>
#include <QPalette>

#include <cmath>

namespace {

using Texte = QString (*)(const QString&);

// The boxes of the "Tools" menu page by index: caption, place.
struct Case_Outil {
    // The captions are held as function pointers, not as text, so the table can be built at
    // program start while the words are fetched only when makeControlArrays calls them, as each
    // window is made.
    Texte caption;
    // Only the corner is stored: makeControlArrays makes the boxes 130 by 20. The places form four
    // columns (28, 161, 294, 427) of ten rows, 22 apart from 54 to 252. The index does not follow
    // the place: box 39 sits at 294, 120, between boxes 22 and 23.
    int left;
    int top;
};
// clang-format off
const Case_Outil Cases_Outils[40] = {
    { Translation::dc_Arrow, 28, 54 }, { Translation::dc_Lasso, 28, 76 }, { Translation::dc_Hand, 28, 98 },
    { Translation::dc_Zoom, 28, 120 }, { Translation::dc_Text, 28, 142 }, { Translation::dc_Textwithline, 28, 164 },
    { Translation::dc_Line, 28, 186 }, { Translation::dc_Line, 28, 208 }, { Translation::dc_Line, 28, 230 },
    { Translation::dc_Line, 28, 252 }, { Translation::dc_Rect, 161, 54 }, { Translation::dc_Rect, 161, 76 },
    { Translation::dc_RRect, 161, 98 }, { Translation::dc_RRect, 161, 120 }, { Translation::dc_Oval, 161, 142 },
    { Translation::dc_Oval, 161, 164 }, { Translation::dc_Oval, 161, 186 }, { Translation::dc_Oval, 161, 208 },
    { Translation::dc_Arc, 161, 230 }, { Translation::dc_Arc, 161, 252 }, { Translation::dc_Arc, 294, 54 },
    { Translation::dc_Arc, 294, 76 }, { Translation::dc_Polygon, 294, 98 }, { Translation::dc_Regularpolygon, 294, 142 },
    { Translation::dc_Spline, 294, 164 }, { Translation::dc_Pencil, 294, 186 }, { Translation::dc_SDimension, 294, 208 },
    { Translation::dc_MDimension, 294, 230 }, { Translation::dc_ADimension, 427, 98 },
    { Translation::dc_CoupeProlonge, 427, 120 }, { Translation::dc_With_Chamfer_m, 427, 142 },
    { Translation::dc_With_Fillet_m, 427, 164 }, { Translation::dc_Parallels_m, 427, 186 },
    { Translation::dc_ToolOfCutting, 427, 208 }, { Translation::dc_ToolRotate, 427, 252 },
    { Translation::dc_Mesure, 427, 76 }, { Translation::dc_RDimension, 294, 252 },
    { Translation::dc_DDimension, 427, 54 }, { Translation::dc_ToolScissors, 427, 230 },
    { Translation::dc_Bezier, 294, 120 },
};
// clang-format on

// The order in which the boxes are made, which is the page's focus order.
const int Ordre_Cases_Outils[40] = { 0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 10, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 4, 34, 35, 36, 37, 38, 39 };

// Builds the one-text form of a row list that Remplit takes apart again and that
// RG_mode_display.SetItems is given. A row must not hold a CR LF of its own, or it would come out
// as two rows.
QString Lignes(std::initializer_list<QString> rows)
{
    return QStringList(rows).join(QStringLiteral("\r\n"));
}

// A pop-up's rows given as one text with CR LF between them, as the window's texts hold them.
void Remplit(QComboBox& menu, const QString& rows)
{
    // Rows are added to those the menu already has, not put in their place, so each menu is to be
    // filled once. Empty parts are kept by the split, so row numbers stay those of the text.
    menu.addItems(rows.split(QStringLiteral("\r\n")));
    // This changes the current index, which would run a SelectionChanged handler if it were
    // already connected; setTexts runs before connectHandlers for that reason.
    menu.setCurrentIndex(0);
}

// Rows: 0 to 4 are kilometers, meters, centimeters, millimeters and pixels, 5 and 6 decimal feet
// and inches, 7 and 8 fractional feet and inches. The order matters, as setTexts replaces row 4 by
// its number for the dimension menu.
QStringList Unites()
{
    return { Translation::dc_kilometers(), Translation::dc_meters(), Translation::dc_centimeters(),
        Translation::dc_mmeters(), Translation::dc_pixels(), Translation::dc_dfeet(),
        Translation::dc_dinches(), Translation::dc_fracfeet(), Translation::dc_fracinches() };
}

// Seven rows, 0 to 6, shared by the drawing accuracy, the dimension accuracy and the angle
// accuracy menus. Each call returns a new list, so the angle menu can append rows of its own
// without changing the others.
QStringList Precisions()
{
    return { Translation::dc_Accu0(), Translation::dc_accu1(), Translation::dc_Accu2(),
        Translation::dc_Accu3(), Translation::dc_Accu4(), Translation::dc_Accu5(), Translation::dc_Accu6() };
}

// Row r stands for the denominator 2 shifted left by r: row 0 is 1/2, row 3 is 1/16, row 8 is
// 1/512. Fraction_Row computes the row from that rule and does not read this text, so the two must
// be changed together.
const QString Fractions
    = QStringLiteral("1/2\r\n1/4\r\n1/8\r\n1/16\r\n1/32\r\n1/64\r\n1/128\r\n1/256\r\n1/512");

// Changes the point size alone: the control's font is copied, altered and set back, so its family
// and style stay as they were.
void Taille(QWidget& control, int points)
{
    QFont font = control.font();
    font.setPointSize(points);
    control.setFont(font);
}

// Focus moves through the controls in this order.
void Ordre_Tab(std::initializer_list<QWidget*> controls)
{
    // Null until the first control has been passed, since a link needs two controls. A list of n
    // controls makes n - 1 links, and a list of one makes none.
    QWidget* before = nullptr;
    for (QWidget* control : controls) {
        if (before != nullptr)
            QWidget::setTabOrder(before, control);
        before = control;
    }
}

} // namespace

// The pages are initialised here and CheckBox_All takes PageTools as its parent, so PageTools has
// to be declared before it in the class: members are initialised in the order of declaration, not
// in the order written here.
DialogPrefNew::DialogPrefNew()
    : Dialog_Single(QStringLiteral("DialogPrefNew"), Translation::dc_Preferences(),
        Dialog_Frame { 570, 340, false, false })
    , PageGeneral(MakePage(TabPanel2, Translation::dc_MGeneral()))
    , PagePaths(MakePage(TabPanel2, Translation::dc_Paths()))
    , PageDimensions(MakePage(TabPanel2, Translation::dc_MDimensions()))
    , PageAngles(MakePage(TabPanel2, Translation::dc_MConstrainangles()))
    , PageDisplay(MakePage(TabPanel2, Translation::dc_Affichage()))
    , PageTools(MakePage(TabPanel2, Translation::dc_Menu_Outils()))
    , CheckBox_All(Make<QCheckBox>(QStringLiteral("CheckBox_All"), { 427, 274, 100, 20 }, &PageTools))
{
    // This comes first because setTabOrders and connectHandlers use the pointers that it puts in
    // the arrays.
    makeControlArrays();
    setTexts();
    setTabOrders();
    connectHandlers();
    // The controls open with the window: the tool boxes number their repeated captions, the
    // style toggles drop their help tags when help tags are off.
    for (int64_t i = 0; i < 40; ++i)
        CheckBox_Tools_Opening(i);
    for (int64_t i = 0; i < 3; ++i)
        BevelButtonStyle_Open(i);
}

DialogPrefNew::~DialogPrefNew() = default;

// Fills the arrays of angle fields, tool boxes, style toggles, cap canvases and join canvases. All
// members of an array share one control name and differ by the index given to Make, which is also
// the index connectHandlers passes to their handlers.
void DialogPrefNew::makeControlArrays()
{
    // Three columns 69 apart and three rows 25 apart, numbered row by row: index 5 is column 2 of
    // row 1, at 176 + 2 * 69 = 314 and 120 + 25 = 145.
    static const QRect angles[9] = { { 176, 120, 65, 22 }, { 245, 120, 65, 22 }, { 314, 120, 65, 22 },
        { 176, 145, 65, 22 }, { 245, 145, 65, 22 }, { 314, 145, 65, 22 }, { 176, 170, 65, 22 },
        { 245, 170, 65, 22 }, { 314, 170, 65, 22 } };
    for (int i = 0; i < 9; ++i) {
        mEditAngle[i] = &Make<QLineEdit>(QStringLiteral("EditAngle"), angles[i], &GroupBox4, i);
        vk::BlackOnWhite(*mEditAngle[i]);
    }
    // Qt's focus order starts out as the order of creation, so the loop follows
    // Ordre_Cases_Outils, while each box is still stored under its own index. The fifth pass makes
    // box 5, and box 4 is made only after box 33.
    for (const int i : Ordre_Cases_Outils) {
        const Case_Outil& c = Cases_Outils[i];
        mCheckBox_Tools[i]
            = &Make<QCheckBox>(QStringLiteral("CheckBox_Tools"), { c.left, c.top, 130, 20 }, &PageTools, i);
        mCheckBox_Tools[i]->setText(c.caption(QString()));
    }
    // "All" comes between boxes 37 and 38 in the focus order.
    QWidget::setTabOrder(mCheckBox_Tools[37], &CheckBox_All);
    // CheckBox_All is made in the constructor's initialiser list, before every box, so its
    // creation alone would put it ahead of them. The link above moves it behind box 37, and this
    // one keeps box 38 next after it.
    QWidget::setTabOrder(&CheckBox_All, mCheckBox_Tools[38]);

    static const QRect styles[3] = { { 395, 208, 22, 22 }, { 419, 208, 22, 22 }, { 442, 208, 22, 22 } };
    static const char* const captions[3] = { "B", "I", "U" };
    static const Texte tips[3] = { Translation::dc_Bold, Translation::dc_Italic, Translation::dc_Underline };
    // Made from underline back to bold, so the order of creation agrees with the chain in
    // setTabOrders, where toggle 2 comes before toggle 0. The index still counts from the left: 0
    // bold, 1 italic, 2 underline.
    for (int i = 2; i >= 0; --i) {
        Pref_StyleToggle& toggle
            = Make<Pref_StyleToggle>(QStringLiteral("BevelButtonStyle"), styles[i], &PageDimensions, i);
        toggle.Index = i;
        toggle.setText(QLatin1String(captions[i]));
        toggle.setToolTip(tips[i](QString()));
        // Each letter is drawn in the style it stands for: a bold B, an italic I, an underlined U.
        QFont font = toggle.font();
        font.setBold(i == 0);
        font.setItalic(i == 1);
        font.setUnderline(i == 2);
        toggle.setFont(font);
        // The italic toggle alone is passed over by the keyboard focus.
        toggle.setFocusPolicy(i == 1 ? Qt::NoFocus : Qt::StrongFocus);
        mBevelButtonStyle[i] = &toggle;
    }

    static const int rows[3] = { 47, 128, 209 };
    for (int i = 0; i < 3; ++i) {
        vk::Canvas& cap
            = Make<vk::Canvas>(QStringLiteral("CanvasLineCap"), { 20, rows[i], 73, 73 }, &PagePaths, i);
        // Strong focus accepts both the Tab key and a click; the cap canvases need it for their
        // place in the chain of the Paths page in setTabOrders.
        cap.setFocusPolicy(Qt::StrongFocus);
        // Kept under the canvas's index until connectHandlers hands it to the paint function as
        // the backdrop of that canvas.
        mCapPictures[i] = ProjectPictures::Line_Cap_Picture(i);
        mCanvasLineCap[i] = &cap;
    }
    // Top to bottom the join pictures are miter (index 1), round (index 2), bevel (index 0).
    static const int joinRows[3] = { 209, 47, 128 };
    // Read together with joinRows, this puts pictures 0, 1 and 2 from top to bottom: canvas 1 at
    // 47 has picture 0, canvas 2 at 128 has picture 1, canvas 0 at 209 has picture 2. A change to
    // one table calls for the matching change in the other.
    static const int joinPictures[3] = { 2, 0, 1 };
    for (int i = 0; i < 3; ++i) {
        vk::Canvas& join
            = Make<vk::Canvas>(QStringLiteral("CanvasJoin"), { 477, joinRows[i], 73, 73 }, &PagePaths, i);
        mJoinPictures[i] = ProjectPictures::Line_Join_Picture(joinPictures[i]);
        mCanvasJoin[i] = &join;
    }
}

// Makes one chain for the controls outside the pages and one each for the General, Paths,
// Dimensions and Display pages; the chains are not linked to each other here. The tool boxes have
// their order from makeControlArrays, and the angle fields from their creation.
void DialogPrefNew::setTabOrders()
{
    Ordre_Tab(
        { &PushButton1, &PushButton2, &TabPanel2, &CheckBox_defaultPrefs, &RadioButton4, &RadioButton3 });
    Ordre_Tab({ &PopupMenu1, &PopupMenu2, &EditField1, &PopupMenu3, &RadioButton1, &RadioButton2,
        &PopUpFraction, &EditField8, &CheckBox9, &EditField9, &UpDownArrows1, &CheckBox_auto_retractable,
        &CheckBox_invert_Y_axis, &CheckBox_tools_retractable, &CheckBox_OptionInCutted, &CheckBox10 });
    Ordre_Tab({ &CheckBox_zoom_path, mCanvasLineCap[0], mCanvasLineCap[1], mCanvasLineCap[2] });
    // The chain ends with the underline and bold toggles; the italic one is left out because its
    // focus policy refuses the keyboard.
    Ordre_Tab({ &CheckBox3, &EditField2, &EditField3, &EditField4, &RadioButton5, &RadioButton6, &PopupMenu4,
        &PopupMenu5, &PopupMenu6, &PopupMenu7, &EditField5, &CheckBox4, &EditField6, &CheckBox5, &EditField7,
        &CheckBox6, &PopupFraction2, &CheckBox7, &PopupUnitAngle, &PopupAccurAngle, &PopupPositionText,
        mBevelButtonStyle[2], mBevelButtonStyle[0] });
    // The last link is to the first item of RG_mode_display, which setTexts has given its rows;
    // setTabOrders therefore has to run after setTexts.
    Ordre_Tab({ &CheckBox2, &CheckBox8, &CheckBox_Rulers, &CheckBox_Grid, &CheckBox1, &CheckBox_LongCross,
        &Edit_Grid_X, &Edit_Grid_Y, &Edit_Grid_Div, &CheckBox_Dotted_Grid, &CheckBox_Dotted_Cross_Hair,
        &CheckBox_Iso_Grid, &CheckBox_HelpTags, &Edit_dim_handles, &CheckBox_AttractionNames,
        &CheckBox_Highlight, &RG_mode_display.Item(0) });
}

// Puts in the captions, the menu rows and the neutral first states only. No settings record is
// read here, so what the controls show afterwards is a starting state and not the user's
// preferences.
void DialogPrefNew::setTexts()
{
    PushButton1.setText(Translation::dc_OKButton());
    PushButton2.setText(Translation::dc_CancelButton());
    SetDefaultButton(PushButton1);
    SetCancelButton(PushButton2);
    // In a Qt dialog an auto-default button becomes the default one when it gets the focus. With
    // this off for both buttons, Enter stays with OK even after the user has tabbed to Cancel.
    PushButton1.setAutoDefault(false);
    PushButton2.setAutoDefault(false);

    // General.
    Label19.setText(Translation::dc_DrawingUnit());
    Label2.setText(Translation::dc_displayaccuracy());
    Label4.setText(Translation::dc_Snapgrid());
    Label5.setText(Translation::dc_anglesin());
    Label28.setText(Translation::dc_scrollbarspeed());
    Label321.setText(Translation::dc_pallets());
    for (QLabel* label : { &Label19, &Label2, &Label4, &Label5, &Label28, &Label321 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The list is joined only to be split again by Remplit, which takes its rows as one text.
    Remplit(PopupMenu1, Unites().join(QStringLiteral("\r\n")));
    Remplit(PopupMenu2, Precisions().join(QStringLiteral("\r\n")));
    Remplit(PopupMenu3,
        Lignes({ Translation::dc_radians(), Translation::dc_degres(), Translation::dc_grades() }));
    Remplit(PopUpFraction, Fractions);
    // The unit menu starts on row 0, kilometers, which is not one of the fractional units in rows
    // 7 and 8, so the list of fractions starts hidden. PopupFraction2 on the Dimensions page
    // starts the same way.
    PopUpFraction.setVisible(false);
    GroupBox1.setTitle(Translation::dc_Drawingmode());
    Taille(GroupBox1, 10);
    RadioButton1.setText(Translation::dc_clicanddrag());
    RadioButton2.setText(Translation::dc_clicandclic());
    Label29.setText(Translation::dc_pixels());
    CheckBox9.setText(Translation::dc_OptionPeriodicSave());
    Label31.setText(Translation::dc_minutes());
    Label33.setText(QStringLiteral("0,8"));
    Label32.setText(Translation::dc_pallettransparency());
    CheckBox_auto_retractable.setText(Translation::dc_auto_retractable());
    CheckBox_invert_Y_axis.setText(Translation::dc_Option_Inverse_Y_axe());
    CheckBox_tools_retractable.setText(Translation::dc_Tools());
    CheckBox_OptionInCutted.setText(Translation::dc_In_Cut_Option());
    CheckBox10.setText(Translation::dc_oneTime());
    Label36.setText(Translation::dc_explainOneTime());
    Label36.setWordWrap(true);
    for (QLineEdit* field : { &EditField1, &EditField8, &EditField9 })
        vk::BlackOnWhite(*field);

    // Paths.
    CheckBox_zoom_path.setText(Translation::dc_zoom_path_width());

    // Dimensions.
    CheckBox3.setText(Translation::dc_Displayunit());
    Label7.setText(QStringLiteral("L1 ="));
    Label9.setText(QStringLiteral("L2 ="));
    Label11.setText(QStringLiteral("L3 ="));
    for (QLabel* label : { &Label8, &Label10, &Label12, &Label18 })
        label->setText(Translation::dc_pixels());
    RadioButton5.setText(Translation::dc_L2_fixed());
    RadioButton6.setText(Translation::dc_L3_fixed());
    GroupBox3.setTitle(Translation::dc_MArrows());
    Label17.setText(Translation::dc_Line());
    Taille(EditField5, 10);
    GroupBox7.setTitle(Translation::dc_Tolerance());
    Taille(CheckBox4, 10);
    Taille(CheckBox5, 10);
    // CheckBox4 and CheckBox5 start unticked, so the tolerance controls start disabled. It is done
    // by hand because no handler is connected yet that could react to the boxes.
    EditField6.setEnabled(false);
    CheckBox5.setEnabled(false);
    EditField7.setEnabled(false);
    Label13.setText(Translation::dc_Unit());
    Label14.setText(Translation::dc_displayaccuracy());
    Label15.setText(Translation::dc_Font());
    Label16.setText(Translation::dc_Size());
    Label91.setText(Translation::dc_Text());
    for (QLabel* label :
        { &Label7, &Label9, &Label11, &Label17, &Label13, &Label14, &Label15, &Label16, &Label91 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label141.setText(Translation::dc_Linear());
    Label1411.setText(Translation::dc_Angular());
    Label141.setAlignment(Qt::AlignCenter);
    Label1411.setAlignment(Qt::AlignCenter);
    // The dimension unit's "pixels" row is a fixed text in every language.
    QStringList unites = Unites();
    // The 4 is the place of the pixels row in Unites; a unit added before it would shift that row
    // and this line would overwrite another unit. PopupMenu1 keeps the translated word, as this
    // list is a separate copy.
    unites[4] = QStringLiteral("pixels");
    Remplit(PopupMenu4, unites.join(QStringLiteral("\r\n")));
    Remplit(PopupMenu5, Precisions().join(QStringLiteral("\r\n")));
    // In Qt an index of -1 means that no row is chosen. Unlike the menus around it, this one is
    // given no rows in this method.
    PopupMenu6.setCurrentIndex(-1);
    // Nine rows: eight sizes in rows 0 to 7, then the "other" entry in row 8. A size is found by
    // its row and not by its number, since the steps are uneven.
    Remplit(PopupMenu7,
        Lignes({ Translation::dc_n9(), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
            QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("24"), QStringLiteral("36"),
            Translation::dc_MOther() }));
    CheckBox6.setText(Translation::dc_Accuno0());
    Remplit(PopupFraction2, Fractions);
    PopupFraction2.setVisible(false);
    CheckBox7.setText(Translation::dc_TournerTexte());
    Remplit(PopupUnitAngle,
        Lignes({ Translation::dc_radians(), Translation::dc_degres(), Translation::dc_grades() }));
    QStringList accuracies = Precisions();
    // The angle menu has two more rows than the length menus: row 7 for degrees and minutes, row 8
    // for degrees, minutes and seconds.
    accuracies << QStringLiteral("0° 0'") << QStringLiteral("0° 0' 0\"");
    Remplit(PopupAccurAngle, accuracies.join(QStringLiteral("\r\n")));
    Remplit(PopupPositionText,
        Lignes({ Translation::dc_Above(), Translation::dc_Center(), Translation::dc_Bottom() }));
    for (QLineEdit* field : { &EditField2, &EditField3, &EditField4, &EditField5, &EditField6, &EditField7 })
        vk::BlackOnWhite(*field);

    // Constraint angles.
    Label21.setText(Translation::dc_Enterangles());
    Label21.setWordWrap(true);
    GroupBox4.setTitle(Translation::dc_Anglesindegres());

    // Display.
    CheckBox2.setText(Translation::dc_Displaypagebreak());
    CheckBox8.setText(Translation::dc_AntiAliasing());
    CheckBox8.setChecked(true);
    CheckBox_Rulers.setText(Translation::dc_DisplayRulers());
    CheckBox_Grid.setText(Translation::dc_DisplayGrid());
    CheckBox1.setText(Translation::dc_Displayunit());
    CheckBox_LongCross.setText(Translation::dc_LongCrossHair());
    Label3.setText(QStringLiteral("\u2206x ="));
    Label22.setText(QStringLiteral("\u2206y ="));
    Label3.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label22.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Geneva is a font of the Mac; where it is not installed, Qt picks a substitute, so the width
    // of these two labels can differ between platforms.
    for (QLabel* label : { &Label6, &Label23 }) {
        QFont font = label->font();
        font.setFamily(QStringLiteral("Geneva"));
        font.setPointSize(11);
        label->setFont(font);
    }
    CheckBox_Dotted_Grid.setText(Translation::dc_Dash());
    CheckBox_Dotted_Cross_Hair.setText(Translation::dc_Dash());
    Color_Grid.setToolTip(Translation::dc_Cliccolor());
    Color_Cross_Hair.setToolTip(Translation::dc_Cliccolor());
    CheckBox_Iso_Grid.setText(Translation::dc_Isometric());
    CheckBox_HelpTags.setText(Translation::dc_ShowHelptag());
    Label1.setText(Translation::dc_handles());
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label181.setText(Translation::dc_pixels());
    Label221.setText(Translation::dc_Divisions());
    Label221.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CheckBox_AttractionNames.setText(Translation::dc_ShowAttractionName());
    CheckBox_Highlight.setText(Translation::dc_HighlightObjects());
    Label35.setText(Translation::dc_ModePrompt());
    RG_mode_display.SetItems(
        Lignes({ Translation::dc_auto(), Translation::dc_light(), Translation::dc_dark() }));
    RG_mode_display.SetSelectedIndex(0);
    for (QLineEdit* field : { &Edit_Grid_X, &Edit_Grid_Y, &Edit_dim_handles, &Edit_Grid_Div })
        vk::BlackOnWhite(*field);

    // "Tools" menu.
    Label34.setText(Translation::dc_Outils_dans_Menu());
    CheckBox_All.setText(Translation::dc_All());

    // Outside the pages.
    CheckBox_defaultPrefs.setText(Translation::dc_default_prefs());
    GroupBox2.setTitle(Translation::dc_Linestyle());
    Taille(GroupBox2, 10);
    Taille(RadioButton3, 10);
    Taille(RadioButton4, 10);
    ColorPicker1.HasAlpha = true;
}

// Attaches handlers in two ways: Qt signals through the local function "on", and the window's own
// callbacks (Paint, MouseDown, Action, DownPressed and the like) by assignment. An assignment
// replaces the callback that was there, whereas a second call of "on" would make the handler run
// twice.
void DialogPrefNew::connectHandlers()
{
    // The start of the name given to the error guard: the window's object name and a colon,
    // followed by the handler's name, so that a failure can be traced to one handler.
    const QString w = objectName() + QLatin1Char(':');
    // A handler of a value or a selection runs through the error guard.
    const auto on = [this, w](auto* control, auto signal, const QString& name, auto handler) {
        // The lambda takes whatever the signal sends, a bool from toggled or an int from
        // currentIndexChanged, and drops it; handlers read the state from the control instead.
        // Giving "this" as the context makes Qt end the connection when the window is destroyed.
        connect(control, signal, this, [w, name, handler](auto&&...) { vk::guardEvent(w + name, handler); });
    };
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
    OnPressed(PushButton2, [this] { PushButton2_Pressed(); });

    // A canvas with a backdrop picture shows it under what its handler paints.
    const auto paint = [](vk::Canvas& canvas, std::function<void(vk::Graphics&)> handler,
                           const ImageSetRef& backdrop = nullptr) {
        // The canvas is captured by reference, which holds because the lambda is stored in that
        // same canvas. The handler and the backdrop are kept inside the lambda, as the parameters
        // are gone once this call returns.
        canvas.Paint
            = [&canvas, handler = std::move(handler), backdrop](vk::Graphics& g, const vk::Array<QRect>&) {
                  // The picture is chosen at each paint from the canvas's current pixel ratio, so
                  // a window moved to a denser screen gets the fitting one. It is drawn first;
                  // after the handler it would cover the handler's marks.
                  if (backdrop)
                      g.qPainter().drawPixmap(0, 0, backdrop->forScale(canvas.devicePixelRatioF()));
                  handler(g);
              };
    };
    paint(Canvas1, [this](vk::Graphics& g) { Canvas1_Paint(g); });
    paint(Color_Grid, [this](vk::Graphics& g) { Color_Grid_Paint(g); });
    paint(Color_Cross_Hair, [this](vk::Graphics& g) { Color_Cross_Hair_Paint(g); });
    paint(CArrows, [this](vk::Graphics& g) { CArrows_Paint(g); });
    paint(Canvas4, [this](vk::Graphics& g) { Canvas4_Paint(g); });
    paint(Canvas2, [this](vk::Graphics& g) { Canvas2_Paint(g); });
    paint(Canvas3, [this](vk::Graphics& g) { Canvas3_Paint(g); });
    // The position of the click is dropped, so a click anywhere on the canvas counts the same. The
    // handler's result is passed back to the canvas.
    Color_Grid.MouseDown = [this](int64_t, int64_t) { return Color_Grid_MouseDown(); };
    Color_Cross_Hair.MouseDown = [this](int64_t, int64_t) { return Color_Cross_Hair_MouseDown(); };
    CArrows.MouseDown = [this](int64_t, int64_t) { return CArrows_MouseDown(); };
    // The index is captured by value, so each lambda keeps its own 0, 1 or 2; a reference to the
    // loop variable would be left dangling once the loop ends.
    for (int64_t i = 0; i < 3; ++i) {
        paint(
            *mCanvasLineCap[i], [this, i](vk::Graphics& g) { CanvasLineCap_Paint(i, g); }, mCapPictures[i]);
        paint(
            *mCanvasJoin[i], [this, i](vk::Graphics& g) { CanvasJoin_Paint(i, g); }, mJoinPictures[i]);
        mCanvasLineCap[i]->MouseDown = [this, i](int64_t, int64_t) { return CanvasLineCap_MouseDown(i); };
        mCanvasJoin[i]->MouseDown = [this, i](int64_t, int64_t) { return CanvasJoin_MouseDown(i); };
        mBevelButtonStyle[i]->Action = [this, i] { BevelButtonStyle_Action(i); };
    }

    // Toggled is sent both when the button is chosen and when it is released, so the handler is
    // given the present state to tell the two apart.
    on(&RadioButton5, &QRadioButton::toggled, QStringLiteral("RadioButton5_ValueChanged"),
        [this] { RadioButton5_ValueChanged(RadioButton5.isChecked()); });
    on(&RadioButton6, &QRadioButton::toggled, QStringLiteral("RadioButton6_ValueChanged"),
        [this] { RadioButton6_ValueChanged(RadioButton6.isChecked()); });
    // CurrentIndexChanged is sent for a change made in code as well as for one made by the user,
    // so setting a row from another method also runs the handler. Setting the row that is already
    // current sends nothing.
    on(&PopupMenu4, &QComboBox::currentIndexChanged, QStringLiteral("PopupMenu4_SelectionChanged"),
        [this] { PopupMenu4_SelectionChanged(); });
    on(&PopupMenu7, &QComboBox::currentIndexChanged, QStringLiteral("PopupMenu7_SelectionChanged"),
        [this] { PopupMenu7_SelectionChanged(); });
    on(&CheckBox4, &QCheckBox::toggled, QStringLiteral("CheckBox4_ValueChanged"),
        [this] { CheckBox4_ValueChanged(); });
    on(&CheckBox5, &QCheckBox::toggled, QStringLiteral("CheckBox5_ValueChanged"),
        [this] { CheckBox5_ValueChanged(); });
    on(&PopupMenu1, &QComboBox::currentIndexChanged, QStringLiteral("PopupMenu1_SelectionChanged"),
        [this] { PopupMenu1_SelectionChanged(); });
    on(&PopupMenu2, &QComboBox::currentIndexChanged, QStringLiteral("PopupMenu2_SelectionChanged"),
        [this] { PopupMenu2_SelectionChanged(); });
    on(&PopupMenu3, &QComboBox::currentIndexChanged, QStringLiteral("PopupMenu3_SelectionChanged"),
        [this] { PopupMenu3_SelectionChanged(); });
    on(&PopUpFraction, &QComboBox::currentIndexChanged, QStringLiteral("PopUpFraction_SelectionChanged"),
        [this] { PopUpFraction_SelectionChanged(); });
    for (int64_t i = 0; i < 40; ++i) {
        on(mCheckBox_Tools[i], &QCheckBox::toggled, QStringLiteral("CheckBox_Tools_ValueChanged"),
            [this, i] { CheckBox_Tools_ValueChanged(i); });
    }
    UpDownArrows1.DownPressed = [this] { UpDownArrows1_DownPressed(); };
    UpDownArrows1.UpPressed = [this] { UpDownArrows1_UpPressed(); };
    on(&PopupUnitAngle, &QComboBox::currentIndexChanged, QStringLiteral("PopupUnitAngle_SelectionChanged"),
        [this] { PopupUnitAngle_SelectionChanged(); });
    // Toggled also follows a setChecked call that changes the state, so a handler that ticks other
    // boxes runs their handlers before it returns. Code that sets CheckBox_All or the tool boxes
    // has to allow for this nesting.
    on(&CheckBox_All, &QCheckBox::toggled, QStringLiteral("CheckBox_All_ValueChanged"),
        [this] { CheckBox_All_ValueChanged(); });
    on(&CheckBox10, &QCheckBox::toggled, QStringLiteral("CheckBox10_ValueChanged"),
        [this] { CheckBox10_ValueChanged(); });
    // A row the user chooses replaces a stored value that had none.
    connect(&PopupUnitAngle, &QComboBox::activated, this, [this] { mAngleUnitKept.reset(); });
    // Activated is sent only for a choice by the user, and even when the same row is chosen again.
    // The kept value thus survives a row being set in code and is dropped as soon as the user
    // picks one.
    connect(&PopupAccurAngle, &QComboBox::activated, this, [this] { mAngleAccuracyKept.reset(); });
    connect(&PopupPositionText, &QComboBox::activated, this, [this] { mTextPositionKept.reset(); });
    ColorPicker1.ColorSelected = [this](const vk::Color& colour) { ColorPicker1_ColorSelected(colour); };
    ColorPicker1.Closed = [this] { ColorPicker1_Closed(); };
}

void DialogPrefNew::Event_MouseEnter()
{
    ShowArrowPointer();
}

// Looks a unit code up in Unit_Codes and gives its position there. The empty result tells the
// caller that the code has no row, which a plain 0 could not, as 0 is a valid row.
std::optional<int> DialogPrefNew::Unit_Row(double unit)
{
    for (size_t i = 0; i < Unit_Codes.size(); ++i) {
        // The comparison of doubles is exact, so it finds only a code stored as the very same
        // value; one that went through arithmetic could miss its row.
        if (Unit_Codes[i] == unit)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// Turns a denominator into its row in Fractions: 16 is 2 shifted left by 3, so row 3. Zero, 1,
// negative numbers, numbers that are not powers of two and those above 512 give -1, which as a
// combo box index means no row.
int DialogPrefNew::Fraction_Row(int64_t denominator)
{
    // The bound 8 is the last of the nine rows of Fractions; a finer fraction added there needs a
    // higher bound here.
    for (int row = 0; row <= 8; ++row) {
        if (denominator == (int64_t { 2 } << row))
            return row;
    }
    return -1;
}

// Adds 2 for bold, 3 for italic and 4 for underline. The eight combinations give eight different
// sums (0, 2, 3, 4, 5, 6, 7, 9), so a code names one style: 5 is bold italic, 7 italic underlined,
// 9 all three. These are not bit flags: testing a bit of the code does not tell whether a style is
// on.
int64_t DialogPrefNew::Style_Code(bool bold, bool italic, bool underlined)
{
    return (bold ? 2 : 0) + (italic ? 3 : 0) + (underlined ? 4 : 0);
}
