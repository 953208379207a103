/*
 * Keeps the bar's real value, its 64-bit maximum and its busy switch apart from what Qt's bar can
 * show, and works out the shown range and value again after each change. The window relies on that
 * split: it reads back the exact stored value to recognise its -1 marker.
 */
#include "dialogs/document/DialogRead.h"

#include "common/translation/Translation.h"
#include "platform/ui/SystemAppearance.h"

#include <QLabel>

#include <algorithm>
#include <climits>
#include <cmath>

DialogRead_Bar::DialogRead_Bar(QWidget* parent)
    : QProgressBar(parent)
{
    setTextVisible(false);
    showState();
}

void DialogRead_Bar::Set_Value(double value)
{
    mValue = value;
    showState();
}

void DialogRead_Bar::Set_MaximumValue(int64_t maximum)
{
    mMaximum = maximum;
    showState();
}

void DialogRead_Bar::Set_Indeterminate(bool on)
{
    mIndeterminate = on;
    showState();
}

// A value of 41.7 with a maximum of 100 shows as 41; -1 shows as 0 while Value() still returns -1.
void DialogRead_Bar::showState()
{
    // Qt's bar shows whole values within its range; a range of 0 to 0 is its busy display.
    const int maximum = mIndeterminate ? 0 : static_cast<int>(std::clamp<int64_t>(mMaximum, 0, INT_MAX));
    // The range goes first, because Qt's bar ignores a value outside its current range.
    setRange(0, maximum);
    // Infinity and NaN count as 0, which keeps the cast to int below defined.
    const double shown = std::isfinite(mValue) ? std::trunc(mValue) : 0;
    setValue(static_cast<int>(std::clamp(shown, 0.0, static_cast<double>(maximum))));
}

DialogRead::DialogRead()
    : Dialog_Single(QStringLiteral("DialogRead"), Translation::dc_Readingprocess(),
        Dialog_Frame { 420, 70, false, false })
{
    for (QLabel* label : { &Label1, &Label2 }) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setWordWrap(false);
    }
    QFont small = Label2.font();
    small.setPointSize(10);
    Label2.setFont(small);
    Timer1.setPeriod(100);
    ProgressBar1_Opening();
}

void DialogRead::ProgressBar1_Opening()
{
    // A maximum of 0 gives Qt the range 0 to 0, the same as the indeterminate switch, until a
    // caller sets a count.
    ProgressBar1.Set_MaximumValue(0);
}

void DialogRead::Show()
{
    show();
}

void DialogRead::Event_Activate()
{
    if (ProgressBar1.Value() == -1) {
        ProgressBar1.Set_Value(0);
        hide();
    }
}
