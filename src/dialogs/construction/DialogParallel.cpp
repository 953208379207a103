/*
 * Shows the parallel settings of Module1 in controls and reads them back. The constructor sets
 * captions, colours and the two button handlers; the first activation loads the values; OK stores
 * them through Lit_Cote, the counterpart of the Affiche_Cote used for loading. Both directions ask
 * Reglages_Unite for the unit settings at the moment they need them. IsOK carries the answer to
 * the opener, and the button handlers just hide the window.
 */
#include "dialogs/construction/DialogParallel.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/construction/Parallel_Sides.h"
#include "dialogs/construction/Unit_Lengths.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>

DialogParallel::DialogParallel()
    : Dialog_Single(QStringLiteral("DialogParallel"), Translation::dc_MParallels(),
        Dialog_Frame { 349, 269, false, true })
{
    CheckBox1.setText(Translation::dc_Parallelin());
    CheckBox2.setText(Translation::dc_Parallelout());
    CheckBox3.setText(Translation::dc_new_objects_on_AL());
    for (QLabel* label : { &Label1, &Label4 })
        label->setText(Translation::dc_Number());
    for (QLabel* label : { &Label2, &Label5 })
        label->setText(Translation::dc_Distance());
    for (QLabel* label : { &Label1, &Label2, &Label4, &Label5 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* field : { &EditField1, &EditField2, &EditField3, &EditField4 })
        vk::BlackOnWhite(*field);
    OK_Annuler(
        PushButton1, Translation::dc_OKButton(), [this] { PushButton1_Pressed(); }, PushButton2,
        Translation::dc_CancelButton(), [this] { PushButton2_Pressed(); });
}

void DialogParallel::Event_Activate()
{
    // Filled at the first activation only: coming back from another program keeps what the user
    // has typed and not yet confirmed.
    if (mRempli)
        return;
    // Set before the filling starts, so an activation that arrives meanwhile returns at once.
    mRempli = true;
    const Data_Prefs& prefs = Reglages_Unite();
    Label3.setText(Module1::Str_Unite(prefs.unite));
    // Copied from Label3, which therefore has to be set first.
    Label6.setText(Label3.text());
    Affiche_Cote(
        { CheckBox1, EditField1, EditField2 }, Module1::Nb_Parallel1, Module1::Dist_Parallel1, prefs);
    Affiche_Cote(
        { CheckBox2, EditField3, EditField4 }, Module1::Nb_Parallel2, Module1::Dist_Parallel2, prefs);
    CheckBox3.setChecked(Module1::Fl_Parallel_ActiveLayer);
    EditField1.selectAll();
    EditField1.setFocus();
}

void DialogParallel::PushButton1_Pressed()
{
    const Data_Prefs& prefs = Reglages_Unite();
    // Count and spacing are passed by reference and overwritten. Lit_Cote may also untick the box:
    // a ticked side with a count of 3 and a spacing of 0 stores the count 0.
    Lit_Cote({ CheckBox1, EditField1, EditField2 }, Module1::Nb_Parallel1, Module1::Dist_Parallel1, prefs);
    Lit_Cote({ CheckBox2, EditField3, EditField4 }, Module1::Nb_Parallel2, Module1::Dist_Parallel2, prefs);
    Module1::Fl_Parallel_ActiveLayer = CheckBox3.isChecked();
    IsOK = true;
    hide();
}

void DialogParallel::PushButton2_Pressed()
{
    IsOK = false;
    hide();
}

void DialogParallel::enterEvent(QEnterEvent* event)
{
    vk::guardEvent(QStringLiteral("DialogParallel:MouseEnter"), [] {
        Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
        Module1::Curseur_Affiche = -1;
    });
    Dialog_Single::enterEvent(event);
}
