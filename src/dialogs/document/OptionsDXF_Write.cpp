/*
 * Offers two radio buttons and an OK button that only hides the window. Both radio buttons are
 * made inside GroupBox1, where Qt lets just one be checked, so All_Layers alone tells the choice.
 */
#include "dialogs/document/OptionsDXF_Write.h"

#include "common/translation/Translation.h"

OptionsDXF_Write::OptionsDXF_Write()
    : Dialog_Single(QStringLiteral("OptionsDXF_Write"), Translation::dc_DxfOptionsTitle(),
        Dialog_Frame { 233, 143, false, false })
{
    GroupBox1.setTitle(Translation::dc_Save());
    All_Layers.setText(Translation::dc_AllLayers());
    All_Layers.setChecked(true);
    Visible_Layers.setText(Translation::dc_Calques_Visibles());
    PushButton1.setText(Translation::dc_OKButton());
    SetDefaultButton(PushButton1);
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
}

void OptionsDXF_Write::PushButton1_Pressed()
{
    hide();
}
