// The dimension settings window's handlers: the controls kept consistent while the user edits,
// the arrow head, size and dash pattern choosers, and the diagram of the current tool.

#include "dialogs/dimensions/DialogPrefCotes.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "dialogs/dimensions/Arrow_Chooser.h"
#include "dialogs/dimensions/Dash_Swatch.h"
#include "dialogs/dimensions/Size_Popup.h"
#include "model/styles/TPointille.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Graphics.h"

#include <QSignalBlocker>

// RadioButton1 alone decides: checked, it enables EditField2, unchecked, EditField3, so exactly
// one of the two takes typing. The disabled field keeps its text.
void DialogPrefCotes::RadioButton1_ValueChanged()
{
    const bool l2 = RadioButton1.isChecked();
    EditField2.setEnabled(l2);
    EditField3.setEnabled(!l2);
}

void DialogPrefCotes::PopupMenu1_SelectionChanged()
{
    // The fractional units show the fractions in place of the decimals; the pop-up shown stands
    // where the other one stood.
    if (PopupMenu1.currentIndex() > 6) {
        // The test makes the swap happen once: going from row 7 to row 8 finds PopupMenu2 hidden
        // already and moves nothing, where a second pass would shift both pop-ups one more pixel.
        // isHidden reads the widget's own flag, so it also works before the window is on screen.
        if (!PopupMenu2.isHidden()) {
            PopupMenu2.setVisible(false);
            PopupMenu2.move(PopupMenu2.x() - 1, PopupMenu2.y());
            PopupFraction.move(PopupFraction.x() - 1, PopupFraction.y());
            PopupFraction.setVisible(true);
        }
    } else if (!PopupFraction.isHidden()) {
        // The exact reverse of the swap above: from the initial places, PopupFraction goes from
        // 138 back to 139 and PopupMenu2 from 137 back to 138.
        PopupFraction.setVisible(false);
        PopupFraction.move(PopupFraction.x() + 1, PopupFraction.y());
        PopupMenu2.move(PopupMenu2.x() + 1, PopupMenu2.y());
        PopupMenu2.setVisible(true);
    }
}

void DialogPrefCotes::CheckBox2_ValueChanged()
{
    if (CheckBox2.isChecked()) {
        EditField5.setEnabled(true);
        EditField5.setFocus();
        EditField5.selectAll();
        CheckBox3.setEnabled(true);
    } else {
        // Without the first tolerance there is no second one. The direct call disables EditField6
        // even when CheckBox3 was already clear, as setChecked then emits no signal.
        EditField5.setEnabled(false);
        CheckBox3.setChecked(false);
        CheckBox3_ValueChanged();
        CheckBox3.setEnabled(false);
    }
}

void DialogPrefCotes::CheckBox3_ValueChanged()
{
    if (CheckBox3.isChecked()) {
        // Enabling comes first, because a disabled widget does not take the focus.
        EditField6.setEnabled(true);
        EditField6.setFocus();
        EditField6.selectAll();
    } else {
        EditField6.setEnabled(false);
    }
}

void DialogPrefCotes::PopupUnitAngle_SelectionChanged()
{
    // Degrees and minutes, and with seconds, belong to degrees only.
    if (PopupUnitAngle.currentIndex() == 1) {
        // The first seven rows (0 to 6) suit both units; rows 7 and 8 are the minutes and seconds.
        // The count tells whether they are there, so choosing degrees twice does not add them
        // twice.
        if (PopupAccurAngle.count() < 8) {
            const QString minutes = QStringLiteral("0\u00B0 0'");
            PopupAccurAngle.addItems({ minutes, minutes + QStringLiteral(" 0\"") });
        }
    } else if (PopupAccurAngle.count() > 7) {
        // A selection on a row about to go moves to row 4 first; otherwise Qt would pick a
        // remaining row itself.
        if (PopupAccurAngle.currentIndex() >= 7)
            PopupAccurAngle.setCurrentIndex(4);
        // The higher row goes first: removing row 7 first would turn row 8 into row 7, and
        // removeItem(8) would then do nothing.
        PopupAccurAngle.removeItem(8);
        PopupAccurAngle.removeItem(7);
    }
}

void DialogPrefCotes::PopupMenu4_SelectionChanged()
{
    // While IsOK is false a row change leaves LTextSize alone and opens no prompt.
    if (IsOK)
        Taille_Choisie(PopupMenu4, LTextSize);
}

void DialogPrefCotes::CArrows_MouseDown()
{
    Choisit_Fleche(lArrow, true);
    CArrows.Refresh(false);
}

void DialogPrefCotes::Canvas1_MouseDown()
{
    // With no dash pattern a click opens no chooser, and the paint handler below draws nothing.
    if (lPointille)
        Choisit_Pointille(*lPointille);
    Canvas1.Refresh(false);
}

void DialogPrefCotes::Canvas1_Paint(vk::Graphics& g)
{
    if (lPointille)
        Dessine_Pointille(g, *lPointille);
}

void DialogPrefCotes::Canvas2_Paint(vk::Graphics& g)
{
    using T = Tools_Palette;
    g.SetDrawingColor(Module1::Fl_DarkMode ? Module1::Couleur_Blanc : Module1::Couleur_Noir);
    // Without a tool palette the arrow tool stands in, which leads to the rectangle diagram at the
    // end.
    const int64_t tool
        = Module1::Palette_Outils ? Module1::Palette_Outils->Tool_Selected : Module1::Outil_Fleche;
    if (tool == T::Outil_Cote_Rayon || tool == T::Outil_Cote_Diametre) {
        // The circle's centre is (60, 89) and its radius 40. The point (88, 61), 28 right and 28
        // up, lies about 39.6 from the centre, so practically on the circle; (32, 117) is its
        // opposite end for the diameter.
        g.DrawOval(20, 49, 80, 80);
        if (tool == T::Outil_Cote_Rayon) {
            g.DrawLine(60, 87, 88, 61);
        } else {
            g.DrawLine(32, 117, 88, 61);
            g.DrawLine(32, 112.5, 32, 120.5);
        }
        g.DrawLine(88, 61, 102, 47);
        g.DrawLine(102, 47, 118, 47);
        g.DrawLine(88, 57.5, 88, 65.5);
        return;
    }
    // The rectangle spans x = 18 to 18 + 127 = 145, so the two witness lines stand over its sides
    // and the line at y = 25 joins them.
    g.DrawRectangle(18, 77, 127, 43);
    g.DrawLine(18, 14, 18, 55);
    g.DrawLine(145, 14, 145, 55);
    g.DrawLine(18, 25, 145, 25);
}
