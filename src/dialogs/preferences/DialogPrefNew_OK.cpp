// OK and Cancel of the preferences window. OK reads every page back, in a fixed order: the
// constraint angles into the program-wide table, the dimension page into the working dimension
// style, the other pages into the working settings record and the program-wide settings. Then
// it copies the records into the defaults when "Save as default preferences" is ticked (always
// so with no drawing open), and into the front drawing with its display mode, line cap and join
// and its arrow-key step shown in the new unit; settings of the drawing's file that OK changed
// mark the drawing modified, and a new periodic-save interval re-arms its timer. Cancel writes
// nothing. Both only hide the window: the Preferences command reads IsOK and closes it.
//
// What OK checks: a periodic-save interval that is not a whole number of minutes from 1 up is
// refused with the beep and the interval stays (a period of 0 would save without end), and so is
// a dimension line width that is no finite number; the handle size is made even and kept within
// 6 to 20; angles are folded into 0 to 180 degrees, sorted and freed of repeats, as the
// constraint-angles window reads them.

#include "dialogs/preferences/DialogPrefNew.h"

#include "common/Module1_ConstraintAngles.h"
#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/base/Font_Popup.h"
#include "drawing/WDessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Module1;

namespace {

// The handle size from its field: rounded, made even, kept within 6 to 20.
int64_t Taille_Poignees(const QString& text)
{
    const double typed = vk::Val(text);
    int64_t d = std::isfinite(typed) ? static_cast<int64_t>(std::clamp(std::round(typed), -1e6, 1e6)) : 0;
    if (d % 2 != 0)
        ++d;
    return std::clamp<int64_t>(d, 6, 20);
}

int64_t Entier_Positif(double value)
{
    return vk::ToInteger(std::abs(value));
}

} // namespace

void DialogPrefNew::PushButton1_Pressed()
{
    IsOK = true;

    // Constraint angles, read in the unit they were shown in. A field left as shown gives its
    // angle back at full precision, not at the digits it showed.
    QStringList fields;
    for (int64_t i = 0; i < 9; ++i) {
        const bool asShown
            = i <= Tab_ConstrainAngles.LastIndex() && EditAngle(i).text() == mTextesAngles.at(i);
        fields.append(asShown ? vk::Str(Tab_ConstrainAngles(i) * Coef_UAngle) : EditAngle(i).text());
    }
    Tab_ConstrainAngles = Lit_Angles_Contrainte(fields, Coef_UAngle, Tab_ConstrainAngles);

    // Dimension page.
    Data_Cote& c = *m_Data_Cote;
    c.Cote_Fleche->Affecte_avec(lArrowCote);
    c.Cote_L1 = Entier_Positif(vk::Val(EditField2.text()));
    c.Cote_L2 = Entier_Positif(vk::Val(EditField3.text()));
    c.Cote_L3 = Entier_Positif(vk::Val(EditField4.text()));
    // A line width that is no finite number is refused with the beep; the width stays.
    const double lineSize = std::abs(vk::CDbl(EditField5.text()));
    if (std::isfinite(lineSize))
        c.Cote_LineSize = lineSize;
    else
        vk::ui().beep();
    c.Cote_L2Fixed = RadioButton5.isChecked();
    c.Cote_AfficheU = CheckBox3.isChecked();
    if (PopupMenu4.currentIndex() >= 0)
        c.Cote_Unite = Unit_Codes.at(static_cast<size_t>(PopupMenu4.currentIndex()));
    if (PopupMenu5.currentIndex() >= 0)
        c.Cote_Nb_virgule = PopupMenu5.currentIndex();
    if (PopupFraction2.currentIndex() >= 0)
        c.Cote_Frac_Denominator = int64_t { 2 } << PopupFraction2.currentIndex();
    c.Cote_TextFont = Police_Gardee(PopupMenu6, mRangPoliceOuverte, c.Cote_TextFont);
    c.Cote_TextSize = DimTextSize;
    if (CheckBox4.isChecked()) {
        c.Cote_Tolerance = 1;
        c.Cote_Tolerance_String1 = EditField6.text();
        if (CheckBox5.isChecked()) {
            c.Cote_Tolerance = 2;
            c.Cote_Tolerance_String2 = EditField7.text();
        }
    } else {
        c.Cote_Tolerance = 0;
        c.Cote_Tolerance_String1.clear();
        c.Cote_Tolerance_String2.clear();
    }
    c.Cote_Flag_nozero = CheckBox6.isChecked();
    c.Cote_Flag_Tournetexte = CheckBox7.isChecked();
    c.Angle_Unite = mAngleUnitKept ? *mAngleUnitKept : PopupUnitAngle.currentIndex() + 1;
    c.Angle_Nb_virgule = mAngleAccuracyKept ? *mAngleAccuracyKept : PopupAccurAngle.currentIndex();
    c.Cote_Option1
        = Style_Code(BevelButtonStyle(0).Value(), BevelButtonStyle(1).Value(), BevelButtonStyle(2).Value());
    c.Cote_Text_Pos = mTextPositionKept ? *mTextPositionKept : PopupPositionText.currentIndex();

    // General, Paths, Display and "Tools" menu pages. The pop-ups of the General page wrote
    // the working copy as they changed.
    Data_Prefs& p = *m_Data_Prefs;
    for (const auto& [box, setting] : Cases_Reglages())
        *setting = box->isChecked();
    p.fl_RoundPen = RadioButton3.isChecked();
    Lit_Longueurs();
    const double speed = vk::Val(EditField8.text());
    ScrollBar_Speed = std::isfinite(speed) ? vk::ToInteger(std::round(speed)) : 0;
    const double minutes = vk::CDbl(EditField9.text());
    if (minutes >= 1 && minutes < 1e9)
        p.periodicSave_Time = static_cast<int64_t>(minutes);
    else
        vk::ui().beep();
    p.grid_Divisions = Entier_Positif(vk::CDbl(Edit_Grid_Div.text()));
    Fl_ClicClic = RadioButton2.isChecked();
    Gbl_Transparency = L_Transparency;
    for (int64_t i = 0; i < Data_Prefs::Nb_Tools_In_Menu; ++i)
        p.tools_In_Menu(i) = CheckBox_Tools(i).isChecked();
    p.dim_handles = Taille_Poignees(Edit_dim_handles.text());
    Demi_Poignee = p.dim_handles / 2;
    if (Dessin_Courant && Dessin_Courant->Coef_Zoom < 0.8999)
        Demi_Poignee = p.dim_handles / 2 - 1;

    const int64_t mode
        = RG_mode_display.SelectedIndex() >= 0 ? RG_mode_display.SelectedIndex() : m_mode_display;
    if (CheckBox_defaultPrefs.isChecked()) {
        Gbl_Data_Cote->Affecte(m_Data_Cote);
        Gbl_Data_Prefs->Affecte(m_Data_Prefs);
        Mode_Display = mode;
    }
    if (Dessin_Courant) {
        WDessin& w = *Dessin_Courant;
        // The settings the drawing file keeps, to tell whether OK changed the drawing.
        const QStringList kept = w.Lignes_Reglages();
        const double oldGrid = w.w_Data_Prefs->pas_Grille;
        const int64_t oldPeriod = w.w_Data_Prefs->periodicSave_Time;
        w.w_Data_Cote->Affecte(m_Data_Cote);
        w.w_Data_Prefs->Affecte(m_Data_Prefs);
        // The arrow keys move by one grid step until the user types a step of their own: a step
        // still on the old grid step follows the grid to its new one.
        // (The step was read back from the grid step's text, to 15 digits.)
        const bool onGrid = std::abs(w.dMoveArrow - oldGrid) <= 1e-12 * std::abs(oldGrid);
        if (onGrid && w.w_Data_Prefs->pas_Grille != oldGrid)
            w.Change_Pas_Fleches(w.w_Data_Prefs->pas_Grille);
        // The arrow-key step, as the new unit shows it.
        w.Affiche_Pas_Fleches();
        w.w_mode_display = mode;
        w.w_LineCap = lLineCap;
        w.w_LineJoin = lLineJoin;
        // A new period of the periodic save counts from now; an unchanged one goes on counting.
        if (w.w_Data_Prefs->periodicSave_Time != oldPeriod)
            w.Arme_Sauvegarde_Periodique();
        // New settings are a change of the drawing that a save keeps: closing asks first.
        if (w.Lignes_Reglages() != kept)
            w.Marque_Modification(false);
    }
    hide();
}

void DialogPrefNew::Lit_Longueurs()
{
    Data_Prefs& p = *m_Data_Prefs;
    double s = 0;
    double u = 0;
    Calcul_Coef_Unite(s, u, p.unite, p.echelle, true);
    const int64_t unit = vk::ToInteger(p.unite);
    const struct {
        const QLineEdit* field;
        const QLabel* label;
        double* length;
    } fields[] = { { &EditField1, &Label4, &p.pas_Grille }, { &Edit_Grid_X, &Label3, &p.grid_X },
        { &Edit_Grid_Y, &Label22, &p.grid_Y } };
    for (size_t i = 0; i < std::size(fields); ++i) {
        const auto& [field, label, length] = fields[i];
        const QString text = field->text();
        if (text == mTextesLongueurs.at(i))
            continue;
        // The calculator passes over letters ("12mm" is 12), so that a word alone would read as a
        // length of 0: a text without a digit gives no length, nor one whose numbers give no
        // value (a number written with a group separator, a division by zero). Such a text is
        // named with the beep, and the length stays as it was.
        const bool digit = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        if (!text.isEmpty() && (!digit || !std::isfinite(Calcul(text)))) {
            vk::ui().beep();
            vk::ui().msgBox(Translation::dc_Field_Kept_Not_One_Number().arg(FieldName(label->text()), text));
            continue;
        }
        *length = Evalue_Str(0, text, s, u, 0, unit);
    }
}

void DialogPrefNew::PushButton2_Pressed()
{
    IsOK = false;
    hide();
}
