#pragma once

// The scope of a DXF or DWG export of a drawing with a hidden layer: "all layers" (selected when
// the window opens) or "visible layers". OK hides the window; the opener reads All_Layers and
// closes it, so that every export asks afresh. There is no way to cancel: no close box, no
// cancel button.

#include "dialogs/base/Dialog_Window.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

class OptionsDXF_Write : public Dialog_Single<OptionsDXF_Write> {
public:
    OptionsDXF_Write();

    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 20, 14, 195, 84 });
    QRadioButton& All_Layers
        = Make<QRadioButton>(QStringLiteral("All_Layers"), { 36, 41, 160, 20 }, &GroupBox1);
    QRadioButton& Visible_Layers
        = Make<QRadioButton>(QStringLiteral("Visible_Layers"), { 36, 66, 160, 20 }, &GroupBox1);
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 82, 110, 70, 20 });

    void PushButton1_Pressed();
};
