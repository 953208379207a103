/*
 * Builds the window that asks for the two offsets. The constructor sets captions, colours and
 * buttons once; activation does the part that depends on the unit, since another drawing may be in
 * front by then.
 */
#include "dialogs/transform/DialogMovePoints.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/ui/SystemAppearance.h"

DialogMovePoints::DialogMovePoints()
    : Dialog_Choice(QStringLiteral("DialogMovePoints"), Translation::dc_MovePoints(),
        Dialog_Frame { 250, 100, false, true })
{
    vk::BlackOnWhite(EditField1);
    vk::BlackOnWhite(EditField2);
    // The captions are the same in every language.
    Label9.setText(QStringLiteral("dx ="));
    // Label3 stands before EditField2 and Label9 before EditField1, so the first field is dx and
    // the second dy.
    Label3.setText(QStringLiteral("dy = "));
    Label9.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticLUnit0.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StaticLUnit1.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton());
}

void DialogMovePoints::Event_Activate()
{
    // Only a drawing's stretch opens the window; without a drawing in front the labels stay.
    if (!Module1::Dessin_Courant)
        return;
    const Data_Prefs& prefs = *Module1::Dessin_Courant->w_Data_Prefs;
    mTapes.Suit_Unites(prefs);
    StaticLUnit0.setText(Module1::Str_Unite(prefs.unite));
    // Both offsets share one unit, so the second label copies the first.
    StaticLUnit1.setText(StaticLUnit0.text());
}
