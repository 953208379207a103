// The preferences window's opening: its place on the screen, the working copies of the front
// drawing's settings (the defaults with no drawing open), and the loading of every page from
// them, in a fixed order: constraint angles, the dimension font list, the dimension page, the
// drawing's display mode, cap and join, then the general, display, paths and tools pages, and
// last "Use tools one time". Loading sets values by code, which runs the controls' handlers as a
// user's change does (the unit pop-up shows the matching precision pop-up, for one).
//
// Numbers shown are in the form a person reads (15 significant digits, no float noise), "."
// as decimal mark where OK reads the field with the program's expression reader or with a
// point, the locale's mark where it reads it in the user's notation.

#include "dialogs/preferences/DialogPrefNew.h"

#include "common/Module1_ConstraintAngles.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/base/Font_Popup.h"
#include "drawing/WDessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "platform/base/Timer.h"
#include "platform/text/Numbers.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <algorithm>
#include <cmath>

using namespace Module1;

namespace {

// The suffix of a length unit after the grid spacing fields.
QString Suffixe_Unite(double unit)
{
    if (unit == 0.001)
        return QStringLiteral(" km");
    if (unit == 1)
        return QStringLiteral(" m");
    if (unit == 100)
        return QStringLiteral(" cm");
    if (unit == 1000)
        return QStringLiteral(" mm");
    if (unit == -1)
        return QStringLiteral(" pixel");
    if (unit == -2 || unit == -4)
        return QStringLiteral(" ft");
    if (unit == -3 || unit == -5)
        return QStringLiteral(" in");
    return QString();
}

// A decimal length rounded to the drawing's display accuracy, without trailing zeros. A length
// too small for that accuracy keeps four significant digits rather than reading 0.
QString Texte_Decimal(double v, int64_t decimals)
{
    const int64_t places = std::clamp<int64_t>(decimals, 0, 6);
    const double step = std::pow(10.0, static_cast<double>(places));
    double shown = std::round(v * step) / step;
    if (shown == 0 && v != 0 && std::isfinite(v)) {
        const double magnitude = std::pow(10.0, 3 - std::floor(std::log10(std::abs(v))));
        shown = std::round(v * magnitude) / magnitude;
    }
    return vk::DisplayStr(std::isfinite(shown) ? shown : v, QLocale());
}

// A length in drawing units as the unit shows it; nothing for a code below -5.
std::optional<QString> Texte_Longueur(double value, const Data_Prefs& prefs)
{
    double s = 0;
    double f = 0;
    Calcul_Coef_Unite(s, f, prefs.unite, prefs.echelle, false);
    const double v = value * s * f;
    if (prefs.unite > -4)
        return Texte_Decimal(v, prefs.nb_virgule);
    if (prefs.unite == -4)
        return DecimalToFractionalFeet(v, prefs.frac_Denominator, false);
    if (prefs.unite == -5)
        return DecimalToFractionalFeet(v, prefs.frac_Denominator, true);
    return std::nullopt;
}

} // namespace

void DialogPrefNew::Event_Opening()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(static_cast<int>((screen->geometry().width() - width()) / 2.0),
            static_cast<int>((screen->availableGeometry().height() - height()) / 3.0));
    }
    m_Data_Prefs = vk::Ref<Data_Prefs>::make();
    m_Data_Cote = vk::Ref<Data_Cote>::make();
    if (Dessin_Courant) {
        m_Data_Prefs->Affecte(Dessin_Courant->w_Data_Prefs);
        m_Data_Cote->Affecte(Dessin_Courant->w_Data_Cote);
    } else {
        m_Data_Prefs->Affecte(Gbl_Data_Prefs);
        m_Data_Cote->Affecte(Gbl_Data_Cote);
    }
    const double angleUnit = m_Data_Prefs->unite_Angle;
    if (angleUnit == 1)
        GroupBox4.setTitle(Translation::dc_Anglesinradians());
    else if (angleUnit == 2)
        GroupBox4.setTitle(Translation::dc_Anglesindegres());
    else if (angleUnit == 3)
        GroupBox4.setTitle(Translation::dc_Anglesingrades());
    // An angle unit that names none (a damaged record) is shown and read as degrees, as the
    // caption says.
    Coef_UAngle = Facteur_Angles(vk::ToInteger(angleUnit));
    lArrowCote = vk::Ref<TArrow>::make();
    Affiche_Donnees_Angles();
    for (int64_t i = 0; i <= Liste_Fonts.LastIndex(); ++i)
        PopupMenu6.addItem(Liste_Fonts(i));
    PopupMenu6.setCurrentIndex(-1);
    Affiche_Donnees_Cotations(m_Data_Cote);
    if (Dessin_Courant) {
        m_mode_display = Dessin_Courant->w_mode_display;
        lLineCap = Dessin_Courant->w_LineCap;
        lLineJoin = Dessin_Courant->w_LineJoin;
    } else {
        // The settings can only go to the defaults.
        CheckBox_defaultPrefs.setChecked(true);
        CheckBox_defaultPrefs.setEnabled(false);
        m_mode_display = Mode_Display;
    }
    L_Transparency = Gbl_Transparency;
    Affiche_Donnees_Generales();
    fl_update_CB_Tools = true;
    CheckBox10.setChecked(Fl_BackToArrow);
    TabPanel2.setCurrentIndex(0);
    // The keyboard starts in the first field of the first page (the drawing's unit), and Tab
    // goes on from there.
    PopupMenu1.setFocus();
}

void DialogPrefNew::Affiche_Donnees_Angles()
{
    // Nine fields: the angles of a longer table beyond the ninth are not shown, and OK keeps them.
    const int64_t last = std::min<int64_t>(Tab_ConstrainAngles.LastIndex(), 8);
    for (int64_t i = 0; i <= last; ++i) {
        EditAngle(i).setText(vk::DisplayStr(Tab_ConstrainAngles(i) * Coef_UAngle, QLocale()));
        mTextesAngles.at(i) = EditAngle(i).text();
    }
}

void DialogPrefNew::Affiche_Donnees_Cotations(const vk::Ref<Data_Cote>& d)
{
    EditField2.setText(vk::Str(d->Cote_L1));
    EditField3.setText(vk::Str(d->Cote_L2));
    EditField4.setText(vk::Str(d->Cote_L3));
    EditField5.setText(vk::DisplayStr(d->Cote_LineSize, QLocale()));
    if (d->Cote_L2Fixed) {
        RadioButton5.setChecked(true);
        EditField4.setEnabled(false);
    } else {
        RadioButton6.setChecked(true);
        EditField3.setEnabled(false);
    }
    CheckBox3.setChecked(d->Cote_AfficheU);
    if (const std::optional<int> row = Unit_Row(d->Cote_Unite))
        PopupMenu4.setCurrentIndex(*row);
    if (d->Cote_Nb_virgule >= 0 && d->Cote_Nb_virgule <= 6)
        PopupMenu5.setCurrentIndex(static_cast<int>(d->Cote_Nb_virgule));
    PopupFraction2.setCurrentIndex(Fraction_Row(d->Cote_Frac_Denominator));
    // A style font that is not in the list (the platform's "System" font, one the machine lacks)
    // shows the family its texts are drawn with.
    if (const int font = Rang_Police(PopupMenu6, d->Cote_TextFont); font >= 0)
        PopupMenu6.setCurrentIndex(font);
    mRangPoliceOuverte = PopupMenu6.currentIndex();

    // The size pop-up is set by code: its handler must not take it for a choice.
    IsOK = false;
    const int last = PopupMenu7.count() - 1;
    int size = last;
    for (int row = 0; row < last; ++row) {
        if (vk::Val(PopupMenu7.itemText(row)) == static_cast<double>(d->Cote_TextSize)) {
            size = row;
            break;
        }
    }
    if (size == last)
        PopupMenu7.setItemText(last, Translation::dc_Other() + u' ' + vk::Str(d->Cote_TextSize));
    PopupMenu7.setCurrentIndex(size);
    DimTextSize = d->Cote_TextSize;
    IsOK = true;

    switch (d->Cote_Tolerance) {
    case 0:
        CheckBox4.setChecked(false);
        CheckBox4.setEnabled(true);
        CheckBox5.setChecked(false);
        CheckBox5.setEnabled(false);
        EditField6.clear();
        EditField6.setEnabled(false);
        EditField7.clear();
        EditField7.setEnabled(false);
        break;
    case 1:
        CheckBox4.setChecked(true);
        CheckBox4.setEnabled(true);
        EditField6.setText(d->Cote_Tolerance_String1);
        EditField6.setEnabled(true);
        CheckBox5.setChecked(false);
        CheckBox5.setEnabled(true);
        EditField7.clear();
        EditField7.setEnabled(false);
        break;
    case 2:
        CheckBox4.setChecked(true);
        CheckBox5.setChecked(true);
        CheckBox5.setEnabled(true);
        EditField6.setText(d->Cote_Tolerance_String1);
        EditField6.setEnabled(true);
        EditField7.setText(d->Cote_Tolerance_String2);
        EditField7.setEnabled(true);
        break;
    default:
        break;
    }
    CheckBox6.setChecked(d->Cote_Flag_nozero);
    CheckBox7.setChecked(d->Cote_Flag_Tournetexte);
    lArrowCote->Affecte_avec(d->Cote_Fleche);

    // A stored value without a row leaves its pop-up on a row it has, and OK keeps the value
    // while the user chooses none.
    mAngleAccuracyKept.reset();
    mAngleUnitKept.reset();
    mTextPositionKept.reset();
    if (d->Angle_Nb_virgule >= 0 && d->Angle_Nb_virgule < PopupAccurAngle.count())
        PopupAccurAngle.setCurrentIndex(static_cast<int>(d->Angle_Nb_virgule));
    else
        mAngleAccuracyKept = d->Angle_Nb_virgule;
    if (d->Angle_Unite >= 1 && d->Angle_Unite <= 3)
        PopupUnitAngle.setCurrentIndex(static_cast<int>(d->Angle_Unite - 1));
    else
        mAngleUnitKept = d->Angle_Unite;
    // Selecting the row already shown raises no change: the accuracy rows are fitted in any case.
    Ajuste_Precision_Angle();

    for (int64_t i = 0; i < 3; ++i)
        BevelButtonStyle(i).SetValue(false);
    const int64_t style = d->Cote_Option1;
    const bool bold = style == 2 || style == 5 || style == 6 || style == 9;
    const bool italic = style == 3 || style == 5 || style == 7 || style == 9;
    const bool underlined = style == 4 || style == 6 || style == 7 || style == 9;
    BevelButtonStyle(0).SetValue(bold);
    BevelButtonStyle(1).SetValue(italic);
    BevelButtonStyle(2).SetValue(underlined);

    if (d->Cote_Text_Pos >= 0 && d->Cote_Text_Pos <= 2)
        PopupPositionText.setCurrentIndex(static_cast<int>(d->Cote_Text_Pos));
    else
        mTextPositionKept = d->Cote_Text_Pos;
    CArrows.update();
}

void DialogPrefNew::Affiche_Pas_Grille()
{
    const Data_Prefs& p = *m_Data_Prefs;
    const std::pair<QLineEdit*, double> fields[]
        = { { &EditField1, p.pas_Grille }, { &Edit_Grid_X, p.grid_X }, { &Edit_Grid_Y, p.grid_Y } };
    for (size_t i = 0; i < 3; ++i) {
        if (const std::optional<QString> text = Texte_Longueur(fields[i].second, p))
            fields[i].first->setText(*text);
        mTextesLongueurs[i] = fields[i].first->text();
    }
    Label6.setText(Suffixe_Unite(p.unite));
    Label23.setText(Label6.text());
}

std::vector<std::pair<QCheckBox*, bool*>> DialogPrefNew::Cases_Reglages()
{
    Data_Prefs& p = *m_Data_Prefs;
    return { { &CheckBox1, &p.fl_Affiche_Unite }, { &CheckBox8, &Fl_AntiAliasing },
        { &CheckBox_Rulers, &p.fl_Rulers }, { &CheckBox_Grid, &p.fl_Grid_visible },
        { &CheckBox_Dotted_Grid, &p.fl_Grid_dotted }, { &CheckBox_Iso_Grid, &p.fl_Grid_Isometric },
        { &CheckBox_LongCross, &p.fl_LongCrossHair },
        { &CheckBox_Dotted_Cross_Hair, &p.fl_Dotted_LongCrossHair }, { &CheckBox_HelpTags, &Fl_HelpTags },
        { &CheckBox2, &p.fl_DessinePage }, { &CheckBox9, &p.fl_PeriodicSave },
        { &CheckBox_auto_retractable, &p.fl_auto_retractable }, { &CheckBox_zoom_path, &p.fl_zoom_lineWidth },
        { &CheckBox_invert_Y_axis, &p.fl_invert_Y_axis }, { &CheckBox_AttractionNames, &p.fl_AttractionName },
        { &CheckBox_tools_retractable, &Fl_Tools_Retractable },
        { &CheckBox_Highlight, &p.fl_HighlightObjects },
        { &CheckBox_OptionInCutted, &p.fl_Option_InCutted } };
}

void DialogPrefNew::Affiche_Donnees_Generales()
{
    const Data_Prefs& p = *m_Data_Prefs;
    // The check boxes of a setting each; none of them runs a handler.
    for (const auto& [box, setting] : Cases_Reglages())
        box->setChecked(*setting);
    Label33.setText(vk::DisplayStr(std::round(L_Transparency * 10) / 10, QLocale()));
    Edit_Grid_Div.setText(vk::Str(p.grid_Divisions));
    if (const std::optional<int> row = Unit_Row(p.unite))
        PopupMenu1.setCurrentIndex(*row);
    if (p.nb_virgule >= 0 && p.nb_virgule <= 6)
        PopupMenu2.setCurrentIndex(static_cast<int>(p.nb_virgule));
    PopUpFraction.setCurrentIndex(Fraction_Row(p.frac_Denominator));
    if (p.unite_Angle == 1 || p.unite_Angle == 2 || p.unite_Angle == 3)
        PopupMenu3.setCurrentIndex(static_cast<int>(p.unite_Angle) - 1);
    if (Fl_ClicClic) {
        RadioButton2.setChecked(true);
        RadioButton1.setChecked(false);
    } else {
        RadioButton1.setChecked(true);
        RadioButton2.setChecked(false);
    }
    if (p.fl_RoundPen)
        RadioButton3.setChecked(true);
    else
        RadioButton4.setChecked(true);
    EditField8.setText(vk::Str(ScrollBar_Speed));
    // The snap step and grid spacings, with the units' suffixes.
    Affiche_Pas_Grille();
    EditField1.setSelection(0, 255);
    // The period the drawing keeps, which is the one its timer counts (OK re-arms it).
    EditField9.setText(vk::Str(p.periodicSave_Time));
    Edit_dim_handles.setText(vk::Str(p.dim_handles));
    for (int64_t i = 0; i < 40; ++i)
        CheckBox_Tools(i).setChecked(i <= p.tools_In_Menu.LastIndex() && p.tools_In_Menu(i));
    RG_mode_display.SetSelectedIndex(m_mode_display);
}
