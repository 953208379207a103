// The controls of the drawing window's edges: the zoom pop-up and the scroll bars (which hide a
// second after the last scroll), the command bar, the arrow-key step field with the timer that
// turns a run of arrow-key moves into one undo step, the periodic-save timer and the script
// engine's error reports.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Module1_Units.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/styles/DialogFontSize.h"
#include "drawing/render/RulerCanvas.h"
#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Timer.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/Ui.h"
#include "scripting/CommandForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

// ---- Zoom pop-up

namespace {

// The zooms of the pop-up's fixed rows, 3200 % down to 25 %.
constexpr double zoomsFixes[] = { 32, 16, 8, 4, 2, 1, 0.5, 0.25 };

} // namespace

void WDessin::PopupMenuZoom_SelectionChanged(QComboBox*, int64_t row)
{
    if (fl_updatePMZoom)
        return;
    const Module1::WaitCursor waiting;
    double factor = 1;
    if (row >= 0 && row <= 7) {
        factor = zoomsFixes[row] / Coef_Zoom;
    } else {
        DialogFontSize& prompt = DialogFontSize::Instance();
        prompt.Fl_FontSize = true;
        prompt.setWindowTitle(Translation::dc_ZoomTitle());
        prompt.Label1.setText(Translation::dc_ZoomPrompt());
        prompt.Label2.setText(QStringLiteral("%"));
        prompt.EditField1.setText(vk::DisplayStr(std::round(100 * Coef_Zoom), QLocale()));
        prompt.ShowModal();
        // The value is read as the prompt checked it, in the user's notation; a value that
        // would give no zoom keeps the zoom.
        if (prompt.isOK) {
            const double percent = vk::CDbl(prompt.EditField1.text());
            factor = percent > 0 && std::isfinite(percent) ? percent / 100 / Coef_Zoom : 1;
        }
        prompt.Close();
    }
    double cx = 0;
    double cy = 0;
    const double w = Canvas1 != nullptr ? Canvas1->width() : 0;
    const double h = Canvas1 != nullptr ? Canvas1->height() : 0;
    if (NbSelected > 0) {
        Calcul_RectSelect(true);
        const std::shared_ptr<Objet_Dessin>& frame = Liste_Objet(0);
        cx = (frame->LPointsX(0) + frame->LPointsX(1)) / 2;
        cy = (frame->LPointsY(0) + frame->LPointsY(1)) / 2;
    } else {
        cx = ScrollBar1->value() + w / 2 / Coef_Zoom;
        cy = ScrollBar2->value() + h / 2 / Coef_Zoom;
    }
    // The corner for the zoom the view will really have, within its range.
    const double newZoom = std::clamp(Coef_Zoom * factor, 0.0001, 1000.0);
    UpDate_Coef_Zoom(factor, cx - w / 2 / newZoom, cy - h / 2 / newZoom);
    Update_Mouse_Cursor();
}

// ---- Scroll bars

void WDessin::Defilement(bool horizontal)
{
    if (ScrollBar1 != nullptr)
        ScrollBar1->setVisible(true);
    if (ScrollBar2 != nullptr)
        ScrollBar2->setVisible(true);
    if (EditField1 != nullptr && EditField1->isVisible())
        Ferme_EditField1();
    QScrollBar* bar = horizontal ? ScrollBar1 : ScrollBar2;
    const double value = bar->value();
    (horizontal ? deltax : deltay) = -value;
    RulerCanvas* ruler = horizontal ? topRuler : leftRuler;
    if (w_Data_Prefs->fl_Rulers && !Is_WLibrary && ruler != nullptr) {
        if (ruler->ruler)
            ruler->ruler->Scroll(
                static_cast<int64_t>(std::trunc(value * Coef_Zoom * static_cast<double>(hiDPI_scale))));
        ruler->BlitRuler(0, 0);
    }
    if (Fl_DoDessin)
        UpdateWPictAndRedraw();
    if (TimerHideScrollBar)
        TimerHideScrollBar->Reset();
}

void WDessin::ScrollBar1_ValueChanged(QScrollBar*)
{
    try {
        Defilement(true);
    }
    VK_CATCH("WDessin:ScrollBar1.ValueChange")
}

void WDessin::ScrollBar2_ValueChanged(QScrollBar*)
{
    try {
        Defilement(false);
    }
    VK_CATCH("WDessin:ScrollBar2.ValueChange")
}

void WDessin::ScrollBar1_MouseExit(QScrollBar*)
{
    if (TimerHideScrollBar)
        TimerHideScrollBar->Reset();
}

void WDessin::TimerHideScrollBar_Action(vk::Timer*)
{
    if (ScrollBar1 != nullptr)
        ScrollBar1->setVisible(false);
    if (ScrollBar2 != nullptr)
        ScrollBar2->setVisible(false);
}

// ---- Command bar

namespace {

struct Ligne_Forme {
    const char* text;
    int64_t tool;
};

constexpr Ligne_Forme formes[] = {
    { "Line", 2 },
    { "Line by center", 4 },
    { "Rect", 3 },
    { "Rect by center", 19 },
    { "RdRect", 20 },
    { "RdRect by center", 21 },
    { "Oval", 5 },
    { "Circle by diameter", 22 },
    { "Circle by center", 23 },
    { "Arc", 6 },
};

} // namespace

void WDessin::PopupMenu1_Opening(QComboBox* control)
{
    if (control != nullptr)
        control->setCurrentIndex(-1);
}

void WDessin::PopupMenu1_SelectionChanged(QComboBox* control, int64_t row)
{
    if (control == nullptr || row < 0)
        return;
    const QString text = control->itemText(static_cast<int>(row));
    for (const Ligne_Forme& forme : formes) {
        if (text == QLatin1String(forme.text)) {
            Module1::Selectionne_Outil(forme.tool);
            // The bar takes the shape chosen, so that its fields reach the command.
            update_for_command(text);
            break;
        }
    }
    control->setCurrentIndex(-1);
}

// A key handed on from the bar goes to the front drawing's keyboard handling.
void WDessin::Passe_Touche(const QString& key)
{
    // Without a front drawing the snap palette and then the tools palette take the key.
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->KeyPressed(key);
    else if (Palettes_Fenetre::Porte_Outils* tools = Palettes_Fenetre::Outils())
        tools->Event_KeyDown(key);
}

bool WDessin::Command_Input_KeyDown(QLineEdit* control, const QString& key)
{
    if (control == nullptr || key.isEmpty())
        return false;
    int64_t j = -1;
    for (int64_t i = 0; i <= Command_Input.LastIndex(); ++i) {
        if (Command_Input(i) == control)
            j = i;
    }
    const int64_t c = key.at(0).unicode();
    const QString shape = Command_Label != nullptr ? Command_Label->text() : QString();
    if (j == 2 && CommandForm::Touche_De_Mode(shape, key, [&] { update_Labels_for_command(shape); }))
        return true;
    if (c == 13 || c == 3) {
        if (Module1::Dessin_Courant) {
            Module1::Dessin_Courant->do_NewCommandLine();
            Command_Input(0)->setFocus();
            Command_Input(0)->selectAll();
        }
    } else if (c == 27) {
        Passe_Touche(key);
    }
    if (c >= 58 && c <= 125) {
        Passe_Touche(key);
        return true;
    }
    if (c == 8) {
        if (!control->text().isEmpty())
            return false;
        if (Module1::Dessin_Courant)
            Module1::Dessin_Courant->KeyPressed(key);
        return true;
    }
    if (c == 9) {
        int64_t next = j == 8 ? 0 : j + 1;
        if (next != 0 && !Command_Input(next)->isEnabled())
            next = 0;
        Command_Input(next)->setFocus();
        Command_Input(next)->selectAll();
        return true;
    }
    return false;
}

// ---- Arrow-key step field and the undo step of a run of arrow-key moves

namespace {

// A length in drawing units as the step field writes it: in a decimal unit at the drawing's
// display accuracy (a step below it keeps the first digits that show it), feet and inches in the
// fractional ones; null when the unit has no form or the drawing's scale or the length gives no
// number (a damaged file).
QString Texte_Pas(double length, const Data_Prefs& prefs)
{
    double scale = 1;
    double unit = 1;
    Module1::Calcul_Coef_Unite(scale, unit, prefs.unite, prefs.echelle, false);
    const double v = length * scale * unit;
    if (!std::isfinite(v))
        return QString();
    if (prefs.unite > -4) {
        double shown = v;
        for (int64_t places = std::clamp<int64_t>(prefs.nb_virgule, 0, 15); places <= 15; ++places) {
            const double factor = std::pow(10.0, static_cast<double>(places));
            shown = std::round(v * factor) / factor;
            if (shown != 0 || v == 0 || !std::isfinite(shown))
                break;
        }
        return vk::DisplayStr(std::isfinite(shown) ? shown : v, QLocale());
    }
    if (prefs.unite == -4)
        return Module1::DecimalToFractionalFeet(v, prefs.frac_Denominator, false);
    if (prefs.unite == -5)
        return Module1::DecimalToFractionalFeet(v, prefs.frac_Denominator, true);
    return QString();
}

} // namespace

void WDessin::TextField1_Opening(QLineEdit* control)
{
    if (control == nullptr)
        return;
    const Data_Prefs& prefs = *w_Data_Prefs;
    const QString text = Texte_Pas(prefs.pas_Grille, prefs);
    // A damaged file's scale or step gives no number to show, and the step stays as it is.
    if (text.isNull())
        return;
    control->setText(text);
    if (!Module1::Fl_HelpTags)
        control->setToolTip(QString());
    // The step comes from the text shown, also when it did not change.
    TextField1_TextChanged(control);
    mPas_Ecrit_Pour = std::tuple { prefs.unite, prefs.echelle, prefs.frac_Denominator };
}

void WDessin::Affiche_Pas_Fleches()
{
    try {
        const Data_Prefs& prefs = *w_Data_Prefs;
        const std::tuple now { prefs.unite, prefs.echelle, prefs.frac_Denominator };
        if (TextField1 == nullptr || mPas_Ecrit_Pour == now)
            return;
        const QString text = Texte_Pas(dMoveArrow, prefs);
        if (text.isNull())
            return;
        mPas_Ecrit_Pour = now;
        // The text follows the step; the step is not read back from its rounded text.
        const double step = dMoveArrow;
        TextField1->setText(text);
        dMoveArrow = step;
    }
    VK_CATCH("WDessin:Affiche_Pas_Fleches")
}

void WDessin::Change_Pas_Fleches(double step)
{
    dMoveArrow = step;
    mPas_Ecrit_Pour.reset();
    Affiche_Pas_Fleches();
}

void WDessin::TextField1_TextChanged(QLineEdit* control)
{
    if (control == nullptr)
        return;
    Data_Prefs& prefs = *w_Data_Prefs;
    double scale = 1;
    double unit = 1;
    Module1::Calcul_Coef_Unite(scale, unit, prefs.unite, prefs.echelle, true);
    const double step = control->text().isEmpty()
        ? 0
        : Module1::Evalue_Str(0, control->text(), scale, unit, 0, static_cast<int64_t>(prefs.unite));
    // What gives no number leaves the step as it was.
    if (std::isfinite(step))
        dMoveArrow = step;
}

bool WDessin::TextField1_MouseDown(QLineEdit* control, int64_t, int64_t)
{
    if (control != nullptr) {
        control->setEnabled(true);
        control->selectAll();
    }
    return false;
}

void WDessin::TextField1_MouseExit(QLineEdit* control)
{
    if (control != nullptr)
        control->setEnabled(false);
}

void WDessin::TimerKeypressed_Action(vk::Timer* control)
{
    // The moves are recorded whatever the selection is now: emptied before the timer fired, it
    // would otherwise leave the drawing moved but not marked as modified.
    if (code_KeyDown > 122 && code_KeyDown < 127) {
        if (vk::Keyboard::AsyncKeyDown(static_cast<int>(code_KeyDown)))
            return;
        // The record of the moves changes nothing that the cached picture shows: a picture in
        // step before it stays in step, and the next paint does not draw the drawing again.
        const bool inStep = !need_update_wPict();
        if (Empile_Undo() && inStep)
            WP_TabUndo = Array_UndoData.LastIndex();
    }
    if (control != nullptr)
        control->setRunMode(vk::Timer::Off);
    code_KeyDown = 0;
    // The selection's picture showed the nudges to the nearest pixel: the objects are drawn now.
    if (WP_Drag)
        UpdateWPictAndRedraw();
}

// ---- Periodic save and script errors

void WDessin::RbScript1_CompilerError(
    vk::ScriptEngine*, int64_t line, int64_t errorNumber, const QString& message)
{
    vk::ui().msgBox(Translation::dc_ScriptCompilerError().arg(
        message, QString::number(errorNumber), QString::number(line)));
}

void WDessin::RbScript1_RuntimeError(vk::ScriptEngine*, int64_t line, const vk::RuntimeException& error)
{
    vk::ui().msgBox(Translation::dc_ScriptRuntimeError().arg(error.Message(), QString::number(line)));
}
