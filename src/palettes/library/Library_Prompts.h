#pragma once

// The two small windows of the library's add command: the name prompt (one field, OK) and the
// choice between a new library file, the open library and nothing. Each is made on first use,
// hidden by its buttons and keeps its state; the opener sets what it relies on before showing it.

#include "dialogs/base/Dialog_Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

// The name prompt: the typed text is the answer; an empty text declines.
class AskName : public Dialog_Single<AskName> {
public:
    AskName();
    QLineEdit& TextField1 = Make<QLineEdit>(QStringLiteral("TextField1"), { 20, 24, 300, 22 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 130, 74, 80, 20 });
    void PushButton1_Pressed();

    // What the add command does with it: the title, the text selected whole, shown, then read.
    static QString Demande(const QString& title, const QString& text);
};

// The choice: 1 create a new file, 2 add to the open library, 3 cancel (Escape too).
class DialogAddLibrary : public Dialog_Single<DialogAddLibrary> {
public:
    DialogAddLibrary();
    int64_t selected_button = 0;
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 20, 14, 213, 20 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 20, 46, 167, 20 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 20, 78, 213, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 20, 110, 213, 20 });
    QPushButton& PushButton3 = Make<QPushButton>(QStringLiteral("PushButton3"), { 20, 142, 213, 20 });
};
