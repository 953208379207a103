#pragma once

// The recent-files count window: how many files the File menu's Open Recent submenu keeps. The
// submenu's last item puts the current number into the field and shows the window without
// waiting; OK (or Return) does the work itself: the number at the start of the text, its fraction
// dropped, brought into 0 .. 50, becomes Nb_Files_OpenRecent; the list is lengthened with empty
// slots, or its oldest entries dropped (and the submenu rebuilt) when it keeps fewer files than it
// shows. The window then hides. It has no Cancel, no close box, and Escape does nothing.

#include "dialogs/base/Dialog_Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

class Dialog_NbFilesOpenR : public Dialog_Single<Dialog_NbFilesOpenR> {
public:
    Dialog_NbFilesOpenR();

    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 88, 54, 80, 20 });
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 11, 19, 105, 20 });
    QLineEdit& TextField1 = Make<QLineEdit>(QStringLiteral("TextField1"), { 135, 18, 42, 22 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 184, 19, 52, 20 });
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 120, 18, 10, 20 });

    // Shows the window without waiting, the number selected.
    void Show();
    void PushButton1_Pressed();

    // The number a text gives: its leading number, fraction dropped, within 0 .. 50.
    static int64_t Number_Of(const QString& text);

protected:
    void Event_Activate() override;
    void Event_MouseEnter() override;
};
