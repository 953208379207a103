// The option windows of the scissors and the pencil: one check box each, opened beside the tools
// palette.

#include "dialogs/options/DialOptionToolScissor.h"
#include "dialogs/options/DialogVectorize.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/construction/Dialog_Choice.h"

DialOptionToolScissor::DialOptionToolScissor()
    : Dialog_Single(QStringLiteral("DialOptionToolScissor"), Translation::dc_OptionScissors(),
        Dialog_Frame { 358, 102, false, true })
{
    CheckBox1.setText(Translation::dc_flOptionScissor());
    OK_Annuler(
        PushButton1, Translation::dc_OKButton(), [this] { PushButton1_Pressed(); }, PushButton2,
        Translation::dc_CancelButton(), [this] { PushButton2_Pressed(); });
}

void DialOptionToolScissor::Event_Opening()
{
    // Loaded from the option at each opening, so a tick changed and then cancelled does not come
    // back.
    CheckBox1.setChecked(Module1::Fl_Scissor_Cut2);
    this->Place_Pres_Des_Outils();
}

void DialOptionToolScissor::Event_MouseEnter()
{
    ShowArrowPointer();
}

void DialOptionToolScissor::PushButton1_Pressed()
{
    // This window writes its option itself, whereas DialogVectorize only reports isOK and leaves
    // Fl_Vectorize to its opener.
    Module1::Fl_Scissor_Cut2 = CheckBox1.isChecked();
    hide();
}

void DialOptionToolScissor::PushButton2_Pressed()
{
    // Nothing has to be undone, since the box is copied into the option only on OK.
    hide();
}

DialogVectorize::DialogVectorize()
    : Dialog_Single(QStringLiteral("DialogVectorize"), Translation::dc_Penciltool(),
        Dialog_Frame { 249, 86, false, true })
{
    CheckBox1.setText(Translation::dc_vectorize());
    // The roles are the reverse of the scissors window's: here PushButton2 is OK and PushButton1
    // is Cancel. Swapping the buttons without their handlers would turn the answers round.
    OK_Annuler(
        PushButton2, Translation::dc_OKButton(), [this] { PushButton2_Pressed(); }, PushButton1,
        Translation::dc_CancelButton(), [this] { PushButton1_Pressed(); });
}

void DialogVectorize::Event_Opening()
{
    // The box follows the option at each opening; this class never writes the option back.
    CheckBox1.setChecked(Module1::Fl_Vectorize);
    this->Place_Pres_Des_Outils();
}

void DialogVectorize::Event_MouseEnter()
{
    ShowArrowPointer();
}

void DialogVectorize::PushButton1_Pressed()
{
    // Cancel writes false explicitly, so a true left by an earlier OK cannot be taken for this
    // answer.
    isOK = false;
    hide();
}

void DialogVectorize::PushButton2_Pressed()
{
    // Set before hide, so the opener finds the answer ready when the window goes.
    isOK = true;
    hide();
}
