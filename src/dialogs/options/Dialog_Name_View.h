#pragma once

// The name of a new stored view of the front drawing. The Views menu's "Add the current view..."
// puts a proposed name into the field and shows the window without waiting. OK (or Return) stores
// the current view under the text exactly as typed (an empty name or one that a view already has
// included) and hides the window, which is kept for the next time; with no drawing in front it
// stores nothing. Cancel (or Escape) closes the window and stores nothing. No close box.

#include "dialogs/base/Dialog_Window.h"

#include <QLineEdit>
#include <QPushButton>

class Dialog_Name_View : public Dialog_Single<Dialog_Name_View> {
public:
    Dialog_Name_View();

    QLineEdit& TextField1 = Make<QLineEdit>(QStringLiteral("TextField1"), { 20, 18, 194, 22 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 20, 54, 80, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 134, 54, 80, 20 });

    // Shows the window without waiting, the name selected.
    void Show();
    void PushButton1_Pressed();
    void PushButton2_Pressed();

protected:
    void Event_Activate() override;
    void Event_MouseEnter() override;
};
