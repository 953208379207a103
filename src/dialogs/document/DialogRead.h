#pragma once

// The progress window of long loads, imports and conversions. It computes nothing: the code that
// runs the operation takes it (Instance), sets its two lines and its bar, shows it (Show, which
// returns at once), and between steps sets the bar and the lines again, asks for a repaint and
// lets pending events run; it closes the window at the end, so that the next use starts from a
// fresh one (the default title, empty lines, a bar at 0 of 0).
//
// The bar's value is a real number and -1 is a marker: the drawing-file open entry sets it before
// showing the window, and a window activated while the bar still reads exactly -1 resets it to 0
// and hides itself; the reader's own Show brings it back once it reports progress.
//
// The window tells and asks nothing: it has no button, no close box, and is not modal, so the
// operation goes on while it shows. Timer1 is part of the window but nothing starts it.

#include "dialogs/base/Dialog_Window.h"
#include "platform/base/Timer.h"

#include <QLabel>
#include <QProgressBar>

#include <cstdint>

// A progress bar whose value is real and whose busy display is switched on by itself.
class DialogRead_Bar : public QProgressBar {
public:
    explicit DialogRead_Bar(QWidget* parent);

    double Value() const { return mValue; }
    void Set_Value(double value);
    int64_t MaximumValue() const { return mMaximum; }
    void Set_MaximumValue(int64_t maximum);
    bool Indeterminate() const { return mIndeterminate; }
    void Set_Indeterminate(bool on);
    // Asks for a repaint, which comes once events run.
    void Refresh() { update(); }

private:
    void showState();

    double mValue = 0;
    int64_t mMaximum = 100;
    bool mIndeterminate = false;
};

class DialogRead : public Dialog_Single<DialogRead> {
public:
    DialogRead();

    // Shows the window without waiting for it.
    void Show();

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 27, 5, 373, 20 });
    DialogRead_Bar& ProgressBar1 = Make<DialogRead_Bar>(QStringLiteral("ProgressBar1"), { 27, 28, 373, 20 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 27, 44, 269, 20 });
    vk::Timer Timer1 { QStringLiteral("DialogRead:Timer1") };

protected:
    void Event_Activate() override;

private:
    void ProgressBar1_Opening();
};
