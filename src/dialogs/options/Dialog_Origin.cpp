/*
 * Shows the drawing's origin as two length texts and records which button ended the window.
 * Event_Activate fills the fields once, with mFilled as the guard; the button handlers only set
 * isOK and hide, so the texts stay in the fields, unchecked, for the opener to read.
 */
#include "dialogs/options/Dialog_Origin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/construction/Unit_Lengths.h"
#include "drawing/WDessin.h"
#include "platform/ui/SystemAppearance.h"

Dialog_Origin::Dialog_Origin()
    : Dialog_Single(QStringLiteral("Dialog_Origin"), Translation::dc_point_origin(),
        Dialog_Frame { 276, 169, false, false })
{
    Label1.setText(Translation::dc_set_value_origin());
    Label2.setText(QStringLiteral("x0 ="));
    Label3.setText(QStringLiteral("y0 ="));
    Label2.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vk::BlackOnWhite(TextField_x);
    vk::BlackOnWhite(TextField_y);
    OK_Annuler(
        PushButton1, Translation::dc_OKButton(), [this] { PushButton1_Pressed(); }, PushButton2,
        Translation::dc_CancelButton(), [this] { PushButton2_Pressed(); });
    setTabOrder(&TextField_x, &TextField_y);
    setTabOrder(&TextField_y, &PushButton1);
    setTabOrder(&PushButton1, &PushButton2);
}

void Dialog_Origin::Event_Activate()
{
    // Later activations leave here, before the selection and focus are touched. Without a current
    // drawing mFilled stays false, so a later activation can still fill the fields.
    if (mFilled || !Module1::Dessin_Courant)
        return;
    mFilled = true;
    const WDessin& drawing = *Module1::Dessin_Courant;
    const Data_Prefs& prefs = *drawing.w_Data_Prefs;
    Label_unitx.setText(Module1::Str_Unite(prefs.unite));
    Label_unity.setText(Label_unitx.text());
    // A unit code below the fractional units has no text: the fields are left as they are.
    const QString x = Texte_Longueur(drawing.dx_origine, prefs);
    const QString y = Texte_Longueur(drawing.dy_origine, prefs);
    // Testing x covers both fields: a null text comes from the unit code, and both calls get the
    // same preferences.
    if (!x.isNull()) {
        TextField_x.setText(x);
        TextField_y.setText(y);
    }
    TextField_x.selectAll();
    TextField_x.setFocus();
}

void Dialog_Origin::Event_MouseEnter()
{
    ShowArrowPointer();
}

void Dialog_Origin::PushButton1_Pressed()
{
    // The answer is written before hide, because hiding ends a modal run and lets the opener go on
    // to read it.
    isOK = true;
    hide();
}

void Dialog_Origin::PushButton2_Pressed()
{
    isOK = false;
    hide();
}
