/*
 * Shows a dimension style, lets the user edit it and stores it when OK is pressed, in a layout
 * that depends on the selected dimension tool. Event_Opening reads the front drawing's style, or
 * the default one, fills the controls and then rearranges them for the tool. The arrow and dash
 * choosers work on the window's copies, lArrow and lPointille. Ecrit_Style writes to Gbl_Data_Cote
 * and then calls Init_Data_Cote on the front drawing, if there is one. Several pop-ups store a row
 * number or a code computed from it, so the row order matters.
 */
#include "dialogs/dimensions/DialogPrefCotes.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/translation/Translation.h"
#include "dialogs/base/Font_Popup.h"
#include "dialogs/dimensions/Arrow_Chooser.h"
#include "dialogs/dimensions/Dash_Swatch.h"
#include "dialogs/dimensions/Size_Popup.h"
#include "dialogs/dimensions/Window_Controls.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "drawing/WDessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

using T = Tools_Palette;
using Controles = std::initializer_list<QWidget*>;

// The name shared by the three style buttons, which are told apart by their index: 0 bold, 1
// italic, 2 underline.
constexpr const char* kStyle = "BevelButtonStyle";

// The units of the unit pop-up, row by row.
constexpr double kUnites[] = { 0.001, 1, 100, 1000, -1, -2, -3, -4, -5 };
// The weights of bold, italic and underline in the style code.
constexpr int64_t kPoidsStyle[] = { 2, 3, 4 };
// The angle accuracy rows of degrees only: degrees and minutes, and with seconds.
const QString kMinutes = QStringLiteral("0\u00B0 0'");
// Built from kMinutes, which must stay defined above it: within one source file these strings are
// initialised in order of definition.
const QString kSecondes = kMinutes + QStringLiteral(" 0\"");

// Without a tools palette the arrow tool is assumed, which leaves Dispose_Pour_Outil nothing to
// rearrange.
int64_t Outil()
{
    return Module1::Palette_Outils ? Module1::Palette_Outils->Tool_Selected : Module1::Outil_Fleche;
}

bool Outil_Rayon_Diametre()
{
    return Outil() == T::Outil_Cote_Rayon || Outil() == T::Outil_Cote_Diametre;
}

// The style the window shows and OK's drawing: the front drawing's, else the default one.
const vk::Ref<Data_Cote>& Style_En_Vigueur()
{
    return Module1::Dessin_Courant ? Module1::Dessin_Courant->w_Data_Cote : Module1::Gbl_Data_Cote;
}

// A length typed in pixels: its leading number, without its sign, cut to a whole number.
int64_t Lit_Longueur_Pixels(const QString& text)
{
    // For example, "-12.7" gives 12.
    return vk::ToInteger(std::fabs(vk::Val(text)));
}

QStringList Lignes_Precision()
{
    // The row number is itself the stored number of decimals, 0 to 6. The angle pop-up appends two
    // rows to this list, so 7 means degrees and minutes and 8 adds seconds.
    return { Translation::dc_Accu0(), Translation::dc_accu1(), Translation::dc_Accu2(),
        Translation::dc_Accu3(), Translation::dc_Accu4(), Translation::dc_Accu5(), Translation::dc_Accu6() };
}

// Selects `row` without it counting as a change; a row the pop-up lacks selects none.
void Selectionne(QComboBox& popup, int64_t row)
{
    popup.setCurrentIndex(row >= 0 && row < popup.count() ? static_cast<int>(row) : -1);
}

} // namespace

DialogPrefCotes::DialogPrefCotes()
    : Dialog_Choice(QStringLiteral("DialogPrefCotes"), Translation::dc_Preferencesdimensions(),
        Dialog_Frame { 280, 468, false, false })
{
    const struct {
        QLabel& label;
        QString text;
        Qt::Alignment align;
    } labels[] = {
        { Label1, QStringLiteral("L1 ="), Qt::AlignRight },
        { Label2, Translation::dc_pixels(), Qt::AlignLeft },
        { Label3, QStringLiteral("L2 ="), Qt::AlignRight },
        { Label4, Translation::dc_pixels(), Qt::AlignLeft },
        { Label5, QStringLiteral("L3 ="), Qt::AlignRight },
        { Label6, Translation::dc_pixels(), Qt::AlignLeft },
        { Label7, Translation::dc_Unit(), Qt::AlignRight },
        { Label8, Translation::dc_displayaccuracy(), Qt::AlignRight },
        { Label9, Translation::dc_Font(), Qt::AlignRight },
        { Label10, Translation::dc_Size(), Qt::AlignRight },
        { Label11, Translation::dc_Linesthickness(), Qt::AlignRight },
        { Label12, Translation::dc_pixels(), Qt::AlignLeft },
        { Label91, Translation::dc_Text(), Qt::AlignRight },
        { Label13, QStringLiteral("L"), Qt::AlignLeft },
        { Label14, Translation::dc_LineRappel(), Qt::AlignRight },
    };
    for (const auto& l : labels) {
        l.label.setText(l.text);
        l.label.setAlignment(l.align | Qt::AlignVCenter);
    }
    for (QLineEdit* field : { &EditField1, &EditField2, &EditField3, &EditField4, &EditField5, &EditField6 })
        vk::BlackOnWhite(*field);
    RadioButton1.setText(Translation::dc_L2_fixed());
    RadioButton2.setText(Translation::dc_L3_fixed());
    RadioButton3.setText(Translation::dc_Left());
    RadioButton4.setText(Translation::dc_Right());
    // Radio buttons with the same parent exclude one another by default. Two groups keep the pairs
    // independent, so that choosing a side does not clear the choice of fixed length.
    mFixedLength.addButton(&RadioButton1);
    mFixedLength.addButton(&RadioButton2);
    mSide.addButton(&RadioButton3);
    mSide.addButton(&RadioButton4);
    CheckBox1.setText(Translation::dc_Displayunit());
    CheckBox6.setText(Translation::dc_Accuno0());
    CheckBox4.setText(Translation::dc_TournerTexte());
    GroupBox1.setTitle(Translation::dc_MArrows());
    GroupBox2.setTitle(Translation::dc_Tolerance());
    // Raised so that GroupBox2 does not cover them: they are placed in the window separately from
    // the box, and Remonte moves them one by one along with it.
    for (QWidget* control : Controles { &CheckBox2, &EditField5, &CheckBox3, &EditField6 })
        control->raise();

    // The rows must keep the order of kUnites, which turns a row into the stored code: row 3,
    // millimeters, is 1000 and row 4, pixels, is -1.
    PopupMenu1.addItems(
        { Translation::dc_kilometers(), Translation::dc_meters(), Translation::dc_centimeters(),
            Translation::dc_mmeters(), QStringLiteral("pixels"), Translation::dc_dfeet(),
            Translation::dc_dinches(), Translation::dc_fracfeet(), Translation::dc_fracinches() });
    PopupMenu2.addItems(Lignes_Precision());
    // Row r stands for the denominator 2 << r, from 2 at row 0 to 512 at row 8. Ecrit_Style relies
    // on this, so a row cannot be inserted or left out.
    PopupFraction.addItems({ QStringLiteral("1/2"), QStringLiteral("1/4"), QStringLiteral("1/8"),
        QStringLiteral("1/16"), QStringLiteral("1/32"), QStringLiteral("1/64"), QStringLiteral("1/128"),
        QStringLiteral("1/256"), QStringLiteral("1/512") });
    // The stored angle unit is the row plus 1: radians 1, degrees 2, grades 3.
    PopupUnitAngle.addItems(
        { Translation::dc_radians(), Translation::dc_degres(), Translation::dc_grades() });
    PopupAccurAngle.addItems(Lignes_Precision() << kMinutes << kSecondes);
    PopupPositionText.addItems(
        { Translation::dc_Above(), Translation::dc_Center(), Translation::dc_below() });
    Remplit_Tailles(PopupMenu4);
    // Dispose_Pour_Outil brings the two angle pop-ups back for the angular tool, and the side
    // buttons with Label13 for the radius and diameter tools.
    for (QWidget* hidden : Controles {
             &PopupFraction, &PopupUnitAngle, &PopupAccurAngle, &Label13, &RadioButton3, &RadioButton4 })
        hidden->setVisible(false);
    for (QWidget* disabled : Controles { &EditField5, &CheckBox3, &EditField6 })
        disabled->setEnabled(false);

    const struct {
        int left;
        QString caption;
        QString tip;
    } styles[] = {
        { 62, QStringLiteral("B"), Translation::dc_Bold() },
        { 86, QStringLiteral("I"), Translation::dc_Italic() },
        { 109, QStringLiteral("U"), Translation::dc_Underline() },
    };
    // The loop index also selects the button's weight in kPoidsStyle, so the order bold, italic,
    // underline must match there.
    for (int64_t i = 0; i < 3; ++i) {
        auto& button
            = Make<QToolButton>(QString::fromLatin1(kStyle), { styles[i].left, 224, 22, 22 }, nullptr, i);
        button.setText(styles[i].caption);
        button.setCheckable(true);
        QFont font = button.font();
        font.setBold(i == 0);
        font.setItalic(i == 1);
        font.setUnderline(i == 2);
        button.setFont(font);
        // The help setting is read once, as the window is built. An empty text means no tip is
        // shown.
        button.setToolTip(Module1::Fl_HelpTags ? styles[i].tip : QString());
        button.setFocusPolicy(i == 1 ? Qt::NoFocus : Qt::StrongFocus);
    }

    for (vk::Canvas* canvas : { &Canvas2, &CArrows, &Canvas1 }) {
        canvas->setTransparent(true);
        canvas->setFocusPolicy(Qt::NoFocus);
    }
    Canvas2.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas2_Paint(g); };
    Canvas1.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas1_Paint(g); };
    Canvas1.MouseDown = [this](int64_t, int64_t) {
        Canvas1_MouseDown();
        return false;
    };
    // lArrow is null until Affiche_Donnees creates it, hence the test before drawing.
    CArrows.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) {
        if (lArrow)
            Dessine_Choix_Fleche(g, *lArrow, true);
    };
    CArrows.MouseDown = [this](int64_t, int64_t) {
        CArrows_MouseDown();
        return false;
    };

    // Wraps a handler in a callable without parameters, so that signals carrying a row or a state
    // can all connect to it, and runs it under guardEvent with the window's and handler's names.
    // The name is kept as a bare pointer, so it must be a string literal or live as long as the
    // connection.
    const auto handle = [this](const char* name, void (DialogPrefCotes::*handler)()) {
        return [this, name, handler] {
            vk::guardEvent(QStringLiteral("DialogPrefCotes:") + QLatin1String(name),
                [this, handler] { (this->*handler)(); });
        };
    };
    // One connection covers both buttons: they share a group, so checking RadioButton2 unchecks
    // RadioButton1 and sends this signal too.
    connect(&RadioButton1, &QRadioButton::toggled, this,
        handle("RadioButton1_ValueChanged", &DialogPrefCotes::RadioButton1_ValueChanged));
    connect(&PopupMenu1, &QComboBox::currentIndexChanged, this,
        handle("PopupMenu1_SelectionChanged", &DialogPrefCotes::PopupMenu1_SelectionChanged));
    connect(&CheckBox2, &QCheckBox::toggled, this,
        handle("CheckBox2_ValueChanged", &DialogPrefCotes::CheckBox2_ValueChanged));
    connect(&CheckBox3, &QCheckBox::toggled, this,
        handle("CheckBox3_ValueChanged", &DialogPrefCotes::CheckBox3_ValueChanged));
    connect(&PopupUnitAngle, &QComboBox::currentIndexChanged, this,
        handle("PopupUnitAngle_SelectionChanged", &DialogPrefCotes::PopupUnitAngle_SelectionChanged));
    connect(&PopupMenu4, &QComboBox::currentIndexChanged, this,
        handle("PopupMenu4_SelectionChanged", &DialogPrefCotes::PopupMenu4_SelectionChanged));
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton(),
        [this] { Ecrit_Style(); });
}

QToolButton& DialogPrefCotes::BevelButtonStyle(int64_t index) const
{
    return Control<QToolButton>(QString::fromLatin1(kStyle), index);
}

void DialogPrefCotes::Event_Opening()
{
    // The font list must be filled before Affiche_Donnees looks for the style's font in it.
    this->Place_Pres_Des_Outils();
    Remplit_Polices(PopupMenu3, Module1::Liste_Fonts_Menu);
    const vk::Ref<Data_Cote>& style = Style_En_Vigueur();
    if (!style)
        throw vk::NilObjectException(QStringLiteral("DialogPrefCotes: no dimension style"));
    // The order matters: for the radius and diameter tools, Dispose_Pour_Outil replaces the L1 and
    // L2 just put in EditField1 and EditField2 with other values.
    Affiche_Donnees(*style);
    Dispose_Pour_Outil(*style);
}

void DialogPrefCotes::Affiche_Donnees(const Data_Cote& style)
{
    EditField1.setText(vk::Str(style.Cote_L1));
    EditField1.selectAll();
    EditField2.setText(vk::Str(style.Cote_L2));
    EditField3.setText(vk::Str(style.Cote_L3));
    EditField4.setText(vk::DisplayStr(style.Cote_LineSize, QLocale()));
    (style.Cote_L2Fixed ? RadioButton1 : RadioButton2).setChecked(true);
    // Called directly because setChecked sends no signal when the button already has that state.
    // The tolerance boxes and the unit pop-ups below get the same treatment.
    RadioButton1_ValueChanged();
    // One check box serves two settings: the angles' own flag under the angular tool, the lengths'
    // flag under the others. Ecrit_Style makes the same choice.
    CheckBox1.setChecked(Outil() == T::Outil_Cote_Angulaire ? style.Angle_AfficheU : style.Cote_AfficheU);
    // The unit is matched exactly against the codes of the table. One that is not in it selects
    // nothing here.
    for (int row = 0; row < static_cast<int>(std::size(kUnites)); ++row) {
        if (style.Cote_Unite == kUnites[row])
            PopupMenu1.setCurrentIndex(row);
    }
    Selectionne(PopupMenu2, style.Cote_Nb_virgule);
    // Recorded at opening, before the user can change either accuracy. Ecrit_Style uses it to
    // decide whether the angles follow the accuracy chosen for lengths.
    mUneSeulePrecision = style.Angle_Nb_virgule == style.Cote_Nb_virgule;
    PopupFraction.setCurrentIndex(DialogPrefNew::Fraction_Row(style.Cote_Frac_Denominator));
    PopupMenu3.setCurrentIndex(Rang_Police(PopupMenu3, style.Cote_TextFont));
    mRangPoliceOuverte = PopupMenu3.currentIndex();
    // IsOK stays false until all the controls are filled, as setting them sends change signals.
    // LTextSize is then taken from the style itself rather than from the row shown.
    IsOK = false;
    Affiche_Taille(PopupMenu4, style.Cote_TextSize, QStringLiteral(" "));
    LTextSize = style.Cote_TextSize;
    // 0 means no tolerance, 1 one text and 2 two texts. Any other value leaves the boxes and
    // fields as they are.
    if (style.Cote_Tolerance >= 0 && style.Cote_Tolerance <= 2) {
        CheckBox2.setChecked(style.Cote_Tolerance >= 1);
        CheckBox2_ValueChanged();
        CheckBox3.setChecked(style.Cote_Tolerance == 2);
        CheckBox3_ValueChanged();
        EditField5.setText(style.Cote_Tolerance >= 1 ? style.Cote_Tolerance_String1 : QString());
        EditField6.setText(style.Cote_Tolerance == 2 ? style.Cote_Tolerance_String2 : QString());
    }
    CheckBox6.setChecked(style.Cote_Flag_nozero);
    CheckBox4.setChecked(style.Cote_Flag_Tournetexte);
    lArrow = vk::Ref<TArrow>::make();
    lArrow->Affecte_avec(style.Cote_Fleche);
    // The accuracy first: the unit then keeps or drops the rows of degrees.
    Selectionne(PopupAccurAngle, style.Angle_Nb_virgule);
    // Turns the unit code 1 to 3 into a row 0 to 2. A code of 0 would give -1, which selects no
    // row.
    Selectionne(PopupUnitAngle, style.Angle_Unite - 1);
    PopupUnitAngle_SelectionChanged();
    PopupMenu1_SelectionChanged();
    const int64_t code = style.Cote_Option1;
    for (int64_t i = 0; i < 3; ++i)
        BevelButtonStyle(i).setChecked(false);
    // The codes are sums of the weights 2, 3 and 4; 8 is none of them.
    for (int64_t mask = 1; mask < 8; ++mask) {
        // Tries the seven non-empty combinations, whose sums 2, 3, 5, 4, 6, 7 and 9 all differ, so
        // at most one matches. Code 7 matches mask 6, 3 + 4, and checks italic and underline. A
        // code matching none, such as 0, leaves the three buttons unchecked.
        int64_t sum = 0;
        for (int64_t i = 0; i < 3; ++i)
            sum += (mask >> i & 1) ? kPoidsStyle[i] : 0;
        if (sum == code) {
            for (int64_t i = 0; i < 3; ++i)
                BevelButtonStyle(i).setChecked(mask >> i & 1);
        }
    }
    Selectionne(PopupPositionText, style.Cote_Text_Pos);
    // The window edits its own pattern. A style without one leaves it as newly made.
    lPointille = vk::Ref<TPointille>::make();
    if (style.mPointille)
        lPointille->Affecte_avec(*style.mPointille);
    IsOK = true;
}

// Closes the gap left by a hidden row: what lies below moves up by dy and the window loses the
// same height. The shift is relative to the current positions, so a second call would move
// everything again.
void DialogPrefCotes::Remonte(int dy)
{
    for (QWidget* control : Controles { &CheckBox4, &CheckBox6, &GroupBox2, &CheckBox2, &EditField5,
             &CheckBox3, &EditField6, &PushButton1, &PushButton2 })
        control->move(control->x(), control->y() - dy);
    setFixedHeight(height() - dy);
}

void DialogPrefCotes::Dispose_Pour_Outil(const Data_Cote& style)
{
    // Starts from the layout the constructor made and does not undo an arrangement made for
    // another tool. A tool with no branch here keeps the full layout.
    const int64_t tool = Outil();
    if (tool == T::Outil_Cote_Angulaire) {
        for (QComboBox* popup : { &PopupMenu1, &PopupMenu2, &PopupFraction }) {
            // Besides being hidden, the length pop-ups go to x = 300, beyond the window's width of
            // 280, so they would stay out of sight even if made visible. The angle pop-ups take
            // the place at x = 138.
            popup->setVisible(false);
            popup->move(300, popup->y());
        }
        for (QComboBox* popup : { &PopupUnitAngle, &PopupAccurAngle }) {
            popup->move(138, popup->y());
            popup->setVisible(true);
        }
        for (QWidget* control :
            Controles { &CheckBox4, &GroupBox2, &CheckBox2, &EditField5, &CheckBox3, &EditField6 })
            control->setVisible(false);
        // The tolerance controls are hidden, so the buttons go up to 380 and the window shrinks
        // from 468 to 415 to match.
        PushButton1.move(PushButton1.x(), 380);
        PushButton2.move(PushButton2.x(), 380);
        setFixedHeight(415);
        PopupPositionText.setEnabled(false);
    } else if (tool == T::Outil_Mesure) {
        for (QWidget* control : Controles {
                 &EditField1, &EditField2, &EditField3, &RadioButton1, &RadioButton2, &Label14, &Canvas1 })
            control->setVisible(false);
        Remonte(30);
    } else if (tool == T::Outil_Cote_Rayon || tool == T::Outil_Cote_Diametre) {
        RadioButton1.setVisible(false);
        RadioButton2.setVisible(false);
        Label3.move(165, Label3.y());
        Label3.setText(QStringLiteral("XXXX"));
        Label3.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (QWidget* control : Controles { &Label4, &Label5, &Label6 })
            control->setVisible(false);
        Label1.setText(QStringLiteral("L ="));
        EditField2.move(125, EditField2.y());
        EditField2.setEnabled(true);
        EditField3.setVisible(false);
        // For these two tools EditField2 holds the added text of a radius or a diameter, and
        // EditField1 holds L4. Ecrit_Style must therefore test for the same tools before reading
        // either field.
        EditField2.setText(tool == T::Outil_Cote_Rayon ? style.Cote_AdText_R : style.Cote_AdText_D);
        EditField1.setText(vk::Str(style.Cote_L4));
        EditField1.selectAll();
        (style.Cote_Flag_RD_G ? RadioButton3 : RadioButton4).setChecked(true);
        for (QWidget* control : Controles { &Label13, &RadioButton3, &RadioButton4 })
            control->setVisible(true);
        Label14.setVisible(false);
        Canvas1.setVisible(false);
        Remonte(30);
    }
}

void DialogPrefCotes::Ecrit_Style()
{
    Data_Cote& style = *Module1::Gbl_Data_Cote;
    // Written for every tool. Where EditField3 is hidden it still holds the value set at opening,
    // so the length shown then is what gets stored.
    style.Cote_L3 = Lit_Longueur_Pixels(EditField3.text());
    style.Cote_LineSize = std::fabs(vk::CDbl(EditField4.text()));
    style.Cote_L2Fixed = RadioButton1.isChecked();
    (Outil() == T::Outil_Cote_Angulaire ? style.Angle_AfficheU : style.Cote_AfficheU) = CheckBox1.isChecked();
    if (PopupMenu1.currentIndex() >= 0)
        style.Cote_Unite = kUnites[PopupMenu1.currentIndex()];
    // A pop-up that shows no row (its stored value had none) keeps the stored value.
    if (PopupMenu2.currentIndex() >= 0)
        style.Cote_Nb_virgule = PopupMenu2.currentIndex();
    // The inverse of the row lookup made at opening: row 3, "1/16", gives 2 << 3 = 16.
    if (PopupFraction.currentIndex() >= 0)
        style.Cote_Frac_Denominator = int64_t { 2 } << PopupFraction.currentIndex();
    style.Cote_TextFont = Police_Gardee(PopupMenu3, mRangPoliceOuverte, style.Cote_TextFont);
    style.Cote_TextSize = LTextSize;
    // The second text counts only while the first box is checked too. With one tolerance, the
    // second stored text is left alone; Affiche_Donnees shows it only when the code is 2.
    if (CheckBox2.isChecked()) {
        style.Cote_Tolerance = 1;
        style.Cote_Tolerance_String1 = EditField5.text();
        if (CheckBox3.isChecked()) {
            style.Cote_Tolerance = 2;
            style.Cote_Tolerance_String2 = EditField6.text();
        }
    } else {
        style.Cote_Tolerance = 0;
        style.Cote_Tolerance_String1.clear();
        style.Cote_Tolerance_String2.clear();
    }
    style.Cote_Flag_nozero = CheckBox6.isChecked();
    style.Cote_Flag_Tournetexte = CheckBox4.isChecked();
    style.Cote_Fleche->Affecte_avec(lArrow);
    if (PopupUnitAngle.currentIndex() >= 0)
        style.Angle_Unite = PopupUnitAngle.currentIndex() + 1;
    // The row is stored as it stands, so 7 and 8 are the formats in minutes and seconds, not
    // numbers of decimals.
    if (PopupAccurAngle.currentIndex() >= 0)
        style.Angle_Nb_virgule = PopupAccurAngle.currentIndex();
    // The windows of the length tools show one accuracy and not the angles' own: while the two
    // were the same, the accuracy chosen there holds for the angular dimensions too, so that a
    // style set to "X.X" does not go on writing angles with four decimals. An accuracy given to
    // angles apart, in the angular tool's window, stays theirs.
    if (Outil() != T::Outil_Cote_Angulaire && mUneSeulePrecision && PopupMenu2.currentIndex() >= 0)
        style.Angle_Nb_virgule = PopupMenu2.currentIndex();
    // Rebuilds the code that Affiche_Donnees takes apart: bold and underline give 2 + 4 = 6, and
    // no button gives 0.
    style.Cote_Option1 = 0;
    for (int64_t i = 0; i < 3; ++i)
        style.Cote_Option1 += BevelButtonStyle(i).isChecked() ? kPoidsStyle[i] : 0;
    if (PopupPositionText.currentIndex() >= 0)
        style.Cote_Text_Pos = PopupPositionText.currentIndex();
    // The two branches keep the meanings of the shared fields apart. Reading EditField2 as a
    // length under the radius tool would overwrite L2 with whatever number its text begins with.
    if (Outil_Rayon_Diametre()) {
        style.Cote_L4 = Lit_Longueur_Pixels(EditField1.text());
        style.Cote_Flag_RD_G = RadioButton3.isChecked();
        (Outil() == T::Outil_Cote_Rayon ? style.Cote_AdText_R : style.Cote_AdText_D) = EditField2.text();
    } else {
        style.Cote_L1 = Lit_Longueur_Pixels(EditField1.text());
        style.Cote_L2 = Lit_Longueur_Pixels(EditField2.text());
    }
    style.mPointille->Affecte_avec(*lPointille);
    // Comes last, once the default style holds all the values chosen in the window.
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->Init_Data_Cote();
}
