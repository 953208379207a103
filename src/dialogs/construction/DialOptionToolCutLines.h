#pragma once

// The options of the cut-and-extend tool: which of the three extend/cut modes the tool uses (the
// same mode as the fillet and chamfer tools, held in Mode_Coupe) and whether a second picked line
// is extended or cut too (Fl_CutLines_Second). Each opening shows the two settings; OK writes
// them back, a mode with no radio button chosen counting as "Extend, Cut and Delete"; Cancel
// changes nothing. Return presses OK and Escape Cancel; the window has no close box.

#include "dialogs/construction/Dialog_Choice.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

class DialOptionToolCutLines : public Dialog_Choice<DialOptionToolCutLines> {
public:
    DialOptionToolCutLines();

    QRadioButton& RadioButton1 = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 12, 10, 180, 20 });
    QRadioButton& RadioButton2 = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 12, 32, 180, 20 });
    QRadioButton& RadioButton3 = Make<QRadioButton>(QStringLiteral("RadioButton3"), { 12, 54, 180, 20 });
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 12, 82, 180, 20 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 200, 12, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 200, 42, 70, 20 });

protected:
    void Event_Opening() override;

private:
    void Ecrit_Reglages();
};
