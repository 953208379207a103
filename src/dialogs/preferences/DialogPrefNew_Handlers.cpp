// The preferences window's control handlers. They keep the pages consistent while the user edits
// them and write the working copies or the window's own properties at once where the control's
// choice is final (the General page's pop-ups, the arrow head, the text size, the colours, the
// line cap and join, the transparency); everything else waits for OK. "Use tools one time" alone
// is in force at once.

#include "dialogs/preferences/DialogPrefNew.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/styles/DialogFontSize.h"
#include "drawing/WDessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <cmath>

using namespace Module1;

// ---- General page

void DialogPrefNew::Place_Precisions()
{
    // The precision pop-up that suits each unit sits under it; the other waits out of sight.
    const bool fractional = PopupMenu1.currentIndex() > 6;
    QComboBox& shown = fractional ? PopUpFraction : PopupMenu2;
    QComboBox& hidden = fractional ? PopupMenu2 : PopUpFraction;
    hidden.setVisible(false);
    hidden.move(-200, hidden.y());
    shown.move(PopupMenu1.x(), shown.y());
    shown.setVisible(true);

    const bool fractionalDimensions = PopupMenu4.currentIndex() > 6;
    QComboBox& shownDimensions = fractionalDimensions ? PopupFraction2 : PopupMenu5;
    QComboBox& hiddenDimensions = fractionalDimensions ? PopupMenu5 : PopupFraction2;
    hiddenDimensions.setVisible(false);
    hiddenDimensions.move(500, hiddenDimensions.y());
    shownDimensions.move(PopupMenu4.x(), shownDimensions.y());
    shownDimensions.setVisible(true);
}

void DialogPrefNew::showEvent(QShowEvent* event)
{
    Dialog_Single::showEvent(event);
    // Showing the window puts every control at its place of the layout: the pop-ups moved by
    // the units go back where the units want them.
    vk::guardEvent(objectName() + QStringLiteral(":Shown"), [this] { Place_Precisions(); });
}

void DialogPrefNew::PopupMenu1_SelectionChanged()
{
    const int n = PopupMenu1.currentIndex();
    Place_Precisions();
    if (n < 0)
        return;
    Data_Prefs& p = *m_Data_Prefs;
    // What the user typed in the unit shown so far is taken before the unit changes, and then
    // shown converted like the rest.
    Lit_Longueurs();
    // A dimension unit that was the drawing's unit follows it to the new one (the dimensions
    // drawn keep their texts); one the user set apart stays.
    if (PopupMenu4.currentIndex() >= 0
        && Unit_Codes.at(static_cast<size_t>(PopupMenu4.currentIndex())) == p.unite)
        PopupMenu4.setCurrentIndex(n);
    p.unite = Unit_Codes.at(static_cast<size_t>(n));
    double s = 0;
    double f = 0;
    Calcul_Coef_Unite(s, f, p.unite, p.echelle, false);
    // A step too fine to show in the new unit becomes 0.01 of it.
    if (p.pas_Grille * s * f < 0.0001 && s * f != 0)
        p.pas_Grille = 0.01 / (s * f);
    // The snap step and both grid spacings are shown anew in the new unit, so that OK reads
    // them back as the same lengths.
    Affiche_Pas_Grille();
}

void DialogPrefNew::PopupMenu2_SelectionChanged()
{
    // The lengths are shown to the accuracy chosen; what the user typed is taken first.
    Lit_Longueurs();
    m_Data_Prefs->nb_virgule = PopupMenu2.currentIndex();
    Affiche_Pas_Grille();
}

void DialogPrefNew::PopUpFraction_SelectionChanged()
{
    if (PopUpFraction.currentIndex() >= 0)
        m_Data_Prefs->frac_Denominator = int64_t { 2 } << PopUpFraction.currentIndex();
}

void DialogPrefNew::PopupMenu3_SelectionChanged()
{
    m_Data_Prefs->unite_Angle = PopupMenu3.currentIndex() + 1;
}

void DialogPrefNew::UpDownArrows1_DownPressed()
{
    L_Transparency = L_Transparency > 0.2 ? L_Transparency - 0.1 : 0.1;
    Label33.setText(vk::DisplayStr(std::round(L_Transparency * 10) / 10, QLocale()));
    Label33.update();
}

void DialogPrefNew::UpDownArrows1_UpPressed()
{
    L_Transparency = L_Transparency < 0.9 ? L_Transparency + 0.1 : 1.0;
    Label33.setText(vk::DisplayStr(std::round(L_Transparency * 10) / 10, QLocale()));
    Label33.update();
}

void DialogPrefNew::CheckBox10_ValueChanged()
{
    Fl_BackToArrow = CheckBox10.isChecked();
}

// ---- Dimensions page

void DialogPrefNew::RadioButton5_ValueChanged(bool selected)
{
    EditField3.setEnabled(selected);
    EditField4.setEnabled(!selected);
}

void DialogPrefNew::RadioButton6_ValueChanged(bool selected)
{
    EditField3.setEnabled(!selected);
    EditField4.setEnabled(selected);
}

void DialogPrefNew::PopupMenu4_SelectionChanged()
{
    Place_Precisions();
}

void DialogPrefNew::CheckBox4_ValueChanged()
{
    if (CheckBox4.isChecked()) {
        EditField6.setEnabled(true);
        EditField6.setFocus();
        EditField6.setSelection(0, 255);
        CheckBox5.setEnabled(true);
    } else {
        EditField6.setEnabled(false);
        CheckBox5.setChecked(false);
        CheckBox5.setEnabled(false);
    }
}

void DialogPrefNew::CheckBox5_ValueChanged()
{
    if (CheckBox5.isChecked()) {
        EditField7.setEnabled(true);
        EditField7.setFocus();
        EditField7.setSelection(0, 255);
    } else {
        EditField7.setEnabled(false);
    }
}

void DialogPrefNew::PopupUnitAngle_SelectionChanged()
{
    Ajuste_Precision_Angle();
}

void DialogPrefNew::Ajuste_Precision_Angle()
{
    if (PopupUnitAngle.currentIndex() == 1) {
        if (PopupAccurAngle.count() < 8) {
            PopupAccurAngle.addItem(QStringLiteral("0° 0'"));
            PopupAccurAngle.addItem(QStringLiteral("0° 0' 0\""));
        }
        return;
    }
    if (PopupAccurAngle.count() > 7) {
        // A degree form chosen goes for four decimals.
        if (PopupAccurAngle.currentIndex() >= 7)
            PopupAccurAngle.setCurrentIndex(4);
        PopupAccurAngle.removeItem(8);
        PopupAccurAngle.removeItem(7);
    }
}

void DialogPrefNew::PopupMenu7_SelectionChanged()
{
    if (!IsOK)
        return;
    const int last = PopupMenu7.count() - 1;
    const int chosen = PopupMenu7.currentIndex();
    if (chosen < 0)
        return;
    if (chosen != last) {
        DimTextSize = vk::ToInteger(vk::Val(PopupMenu7.itemText(chosen)));
        PopupMenu7.setItemText(last, Translation::dc_Other());
        return;
    }
    DialogFontSize& prompt = DialogFontSize::Instance();
    const vk::Ref<Data_Cote>& style = Dessin_Courant ? Dessin_Courant->w_Data_Cote : Gbl_Data_Cote;
    prompt.EditField1.setText(vk::Str(style->Cote_TextSize));
    prompt.ShowModal();
    if (prompt.isOK) {
        DimTextSize = vk::ToInteger(vk::Val(prompt.EditField1.text()));
        PopupMenu7.setItemText(last, Translation::dc_Other() + u' ' + vk::Str(DimTextSize));
        IsOK = false;
        PopupMenu7.setCurrentIndex(last);
        IsOK = true;
    }
    prompt.Close();
}

void DialogPrefNew::BevelButtonStyle_Action(int64_t index)
{
    BevelButtonStyle(index).SetValue(!BevelButtonStyle(index).Value());
}

void DialogPrefNew::BevelButtonStyle_Open(int64_t index)
{
    if (!Fl_HelpTags)
        BevelButtonStyle(index).setToolTip(QString());
}

bool DialogPrefNew::CArrows_MouseDown()
{
    QList<vk::MenuRow> rows;
    auto none = vk::Ref<TArrow>::make();
    none->Type = 0;
    const auto row = [&rows](int64_t tag, TArrow& head) {
        vk::MenuRow item(QString(), tag);
        if (const std::shared_ptr<vk::Picture> icon = head.DoIcon2(true, true))
            item.Picture = icon->toPixmap();
        rows.append(item);
    };
    row(-1, *none);
    for (int64_t i = 0; i < 16; ++i) {
        const bool present = i <= Tab_Arrows.LastIndex() && Tab_Arrows(i);
        row(i, present ? *Tab_Arrows(i) : *none);
    }
    const std::optional<int64_t> tag = vk::ui().popUpMenu(rows);
    if (tag && *tag < 0) {
        lArrowCote->Type = 0;
    } else if (tag) {
        const bool present = *tag <= Tab_Arrows.LastIndex() && Tab_Arrows(*tag);
        // An empty slot gives the head a new arrow would have.
        lArrowCote->Affecte_avec(present ? Tab_Arrows(*tag) : vk::Ref<TArrow>());
    }
    CArrows.update();
    return false;
}

// ---- Display page: the colour swatches and the picker

bool DialogPrefNew::Choix_Couleur(int64_t& index, QString& hexColour, vk::Canvas& swatch, int64_t edited)
{
    int64_t chosen = index;
    QString text = hexColour;
    if (Menu_Couleur(chosen, text)) {
        index = chosen;
        hexColour = text;
        swatch.update();
    } else if (chosen == Index_Autre_Couleur) {
        fl_color_edited = edited;
        ColorPicker1.HasAlpha = false;
        const vk::Color current = index >= 0
            ? Couleur_Enregistree(std::min<int64_t>(index, 259), QString(), 100)
            : Couleur_Enregistree(-1, hexColour, 100);
        ColorPicker1.Show(current, QString());
    }
    return false;
}

bool DialogPrefNew::Color_Grid_MouseDown()
{
    return Choix_Couleur(m_Data_Prefs->grid_Color, m_Data_Prefs->grid_hexColor, Color_Grid, 1);
}

bool DialogPrefNew::Color_Cross_Hair_MouseDown()
{
    return Choix_Couleur(
        m_Data_Prefs->cross_Hair_Color, m_Data_Prefs->cross_Hair_hexColor, Color_Cross_Hair, 2);
}

void DialogPrefNew::ColorPicker1_ColorSelected(const vk::Color& colour)
{
    const QString text = Attribut_Palette::Texte_Couleur(colour);
    if (fl_color_edited == 1) {
        m_Data_Prefs->grid_Color = -1;
        m_Data_Prefs->grid_hexColor = text;
        Color_Grid.update();
    } else if (fl_color_edited == 2) {
        m_Data_Prefs->cross_Hair_Color = -1;
        m_Data_Prefs->cross_Hair_hexColor = text;
        Color_Cross_Hair.update();
    }
}

void DialogPrefNew::ColorPicker1_Closed()
{
    fl_color_edited = 0;
}

// ---- "Tools" menu page

void DialogPrefNew::CheckBox_Tools_Opening(int64_t index)
{
    // Repeated captions are numbered by their place in their group.
    int number = 0;
    if (index >= 6 && index <= 9)
        number = static_cast<int>(index) - 5;
    else if (index >= 10 && index <= 13)
        number = static_cast<int>(index - 10) % 2 + 1;
    else if (index >= 14 && index <= 17)
        number = static_cast<int>(index) - 13;
    else if (index >= 18 && index <= 21)
        number = static_cast<int>(index) - 17;
    if (number > 0)
        CheckBox_Tools(index).setText(
            CheckBox_Tools(index).text() + QLatin1Char(' ') + QString::number(number));
}

void DialogPrefNew::CheckBox_Tools_ValueChanged(int64_t index)
{
    fl_update_CB_Tools = false;
    if (CheckBox_Tools(index).isChecked() != CheckBox_All.isChecked())
        CheckBox_All.setChecked(false);
    fl_update_CB_Tools = true;
}

void DialogPrefNew::CheckBox_All_ValueChanged()
{
    if (!fl_update_CB_Tools)
        return;
    for (int64_t i = 0; i < 40; ++i)
        CheckBox_Tools(i).setChecked(CheckBox_All.isChecked());
}

// ---- Paths page

bool DialogPrefNew::Choisit_Trait(int64_t& chosen, const std::array<vk::Canvas*, 3>& canvases, int64_t index)
{
    // The mark leaves the picture chosen so far for the one clicked; the preview follows.
    if (chosen >= 1 && chosen <= 3)
        canvases.at(static_cast<size_t>(chosen - 1))->update();
    chosen = index + 1;
    canvases.at(static_cast<size_t>(index))->update();
    Canvas4.update();
    return false;
}

bool DialogPrefNew::CanvasLineCap_MouseDown(int64_t index)
{
    return Choisit_Trait(lLineCap, mCanvasLineCap, index);
}

bool DialogPrefNew::CanvasJoin_MouseDown(int64_t index)
{
    return Choisit_Trait(lLineJoin, mCanvasJoin, index);
}
