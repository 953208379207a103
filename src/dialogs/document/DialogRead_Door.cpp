#include "common/ProgressWindowDoor.h"

#include "dialogs/document/DialogRead.h"

namespace progressdoor {

void Show(const QString& title, const QString& text, int64_t steps)
{
    // The window is made afresh for each use: its title, a reading's by default, is the caller's.
    DialogRead& window = DialogRead::Instance();
    window.setWindowTitle(title);
    window.Label1.setText(text);
    window.ProgressBar1.Set_Indeterminate(false);
    window.ProgressBar1.Set_MaximumValue(steps);
    window.Show();
}

void SetDone(int64_t done)
{
    DialogRead& window = DialogRead::Instance();
    window.ProgressBar1.Set_Value(static_cast<double>(done));
    window.ProgressBar1.Refresh();
}

void Close()
{
    if (DialogRead::Existe())
        DialogRead::Instance().Close();
}

} // namespace progressdoor
