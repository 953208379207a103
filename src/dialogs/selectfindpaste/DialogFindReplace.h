#pragma once

// The find and replace window: modeless, one for the whole program, beside the drawings. Each
// press acts on the drawing in front at that moment. Find (then "Next") selects the next text of
// the scope that holds the find text, after the one found last; Replace changes that text, when
// it is still in the front drawing, and finds the next; Replace all changes every text of the
// scope and closes the window. The window keeps only the scope and the text found last (with its
// index); every end of a search and every refusal beeps. Return, in a field too, presses Find (or
// "Next"), the default button, while it is enabled; Shift+Return starts a new line of a field.
// No button is the cancel one. Escape and the close box put the window away with its texts, which
// the next Find/Replace shows again; Replace all closes it for good, and the next one has its
// fields empty.

#include "dialogs/base/Dialog_Window.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>
#include <memory>

class Objet_Dessin;
class WDessin;

class DialogFindReplace : public Dialog_Single<DialogFindReplace> {
public:
    DialogFindReplace();

    // Brings the window forward without blocking; its texts, scope and position stay.
    void Show();

    // 1 the active layer, 2 also the visible layers, 3 all layers (0, before any choice, as 1).
    int64_t FindOption = 0;
    // Index in the front drawing's object list of the text found last; 0 when none.
    int64_t FirstNumber = 0;

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 26, 14, 60, 20 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 26, 63, 60, 20 });
    QPlainTextEdit& EditField1 = Make<QPlainTextEdit>(QStringLiteral("EditField1"), { 93, 13, 164, 40 });
    QPlainTextEdit& EditField2 = Make<QPlainTextEdit>(QStringLiteral("EditField2"), { 93, 62, 164, 40 });
    QFrame& Separator1 = Make<QFrame>(QStringLiteral("Separator1"), { 20, 117, 360, 10 });
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 20, 133, 360, 49 });
    QRadioButton& RadioButton1 = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 26, 154, 114, 20 }, &GroupBox1);
    QRadioButton& RadioButton2 = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 143, 154, 114, 20 }, &GroupBox1);
    QRadioButton& RadioButton3 = Make<QRadioButton>(QStringLiteral("RadioButton3"), { 260, 154, 114, 20 }, &GroupBox1);
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 280, 13, 100, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 280, 73, 100, 20 });
    QPushButton& PushButton3 = Make<QPushButton>(QStringLiteral("PushButton3"), { 280, 43, 100, 20 });

    void EditField1_TextChanged();
    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void PushButton3_Pressed();

protected:
    void Event_Opening() override;
    void Event_MouseEnter() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Finds on from FirstNumber + 1 in the front drawing; nothing when there is none.
    void Cherche();
    // Whether the object at FirstNumber of that drawing is still the text found last.
    bool Trouve_Toujours_La(const WDessin& dessin) const;

    // The text found last, to tell it from whatever comes to its index later.
    std::weak_ptr<Objet_Dessin> mTrouve;
    // Set while Replace waits for the repaint: no button acts meanwhile.
    bool mEnRemplacement = false;
};
