#pragma once

// The origin window: the coordinates of the drawing origin in the front drawing's display unit,
// proposed by the release of the origin marker. It shows the proposal (with the unit's name
// beside each field; feet, inches and fractions in the fractional units) and reports in isOK
// which button closed it; the opener (WDessin::Originator_MouseUp) evaluates the texts.
//
// The fields are filled at the window's first activation, from the origin that the drawing
// window already holds: a switch to another program and back keeps what the user typed. With no
// drawing in front nothing is filled. Return presses OK, Escape Cancel; there is no close box.

#include "dialogs/base/Dialog_Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Dialog_Origin : public Dialog_Single<Dialog_Origin> {
public:
    Dialog_Origin();

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 20, 20, 236, 20 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 45, 53, 37, 20 });
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 45, 85, 37, 20 });
    QLineEdit& TextField_x = Make<QLineEdit>(QStringLiteral("TextField_x"), { 86, 52, 80, 22 });
    QLineEdit& TextField_y = Make<QLineEdit>(QStringLiteral("TextField_y"), { 86, 84, 80, 22 });
    QLabel& Label_unitx = Make<QLabel>(QStringLiteral("Label_unitx"), { 174, 53, 54, 20 });
    QLabel& Label_unity = Make<QLabel>(QStringLiteral("Label_unity"), { 174, 85, 54, 20 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 34, 129, 80, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 162, 129, 80, 20 });

    bool& isOK = IsOK;

    void PushButton1_Pressed();
    void PushButton2_Pressed();

protected:
    void Event_Activate() override;
    void Event_MouseEnter() override;

private:
    bool mFilled = false;
};
