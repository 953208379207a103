#pragma once

// The picture import options window: how much room the chosen bitmap would take in the drawing
// file (Label5, in thousands of characters, written by the import command before it shows the
// window), and whether it is stored there or referenced by the path of its own file. The answer
// is Fl_ByRef: "by external reference" (Return) sets it, "in your Vorkanda file" (Escape) clears
// it; both hide the window, which its opener reads and closes, so that every import starts
// afresh. The title bar has a minimise box and no close box.

#include "dialogs/base/Dialog_Window.h"

#include <QLabel>
#include <QPushButton>

class DialImportPicture : public Dialog_Single<DialImportPicture> {
public:
    DialImportPicture();

    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 66, 160, 170, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 292, 160, 170, 20 });
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 20, 12, 488, 16 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 20, 34, 480, 16 });
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 20, 59, 488, 16 });
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 20, 83, 488, 16 });
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 150, 104, 120, 16 });
    QLabel& Label6 = Make<QLabel>(QStringLiteral("Label6"), { 278, 104, 100, 16 });
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 20, 132, 324, 16 });

    // True: the picture is referenced by its file's path; false: stored in the drawing file.
    bool Fl_ByRef = false;

    void PushButton1_Pressed();
    void PushButton2_Pressed();
};
