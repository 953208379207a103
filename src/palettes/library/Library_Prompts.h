#pragma once

// The two small windows of the library's add command: the name prompt (a labelled field, OK and
// Cancel) and the choice between a new library file, the open library and nothing. Each is made
// on first use, hidden by its buttons and keeps its state; the opener sets what it relies on
// before showing it.

#include "dialogs/base/Dialog_Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

// The name prompt: OK (or Return) answers the typed name and is enabled only while the field holds
// one; Cancel (or Escape) declines.
class AskName : public Dialog_Single<AskName> {
public:
    AskName();
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 20, 12, 300, 20 });
    QLineEdit& TextField1 = Make<QLineEdit>(QStringLiteral("TextField1"), { 20, 36, 300, 22 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 150, 78, 80, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 240, 78, 80, 20 });
    void PushButton1_Pressed();
    void PushButton2_Pressed();

    // What the add command does with it: the title, the field's label, the text selected whole,
    // shown; the name typed, or an empty text when the user cancels.
    static QString Demande(const QString& title, const QString& label, const QString& text);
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
