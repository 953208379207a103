#pragma once

// The progress window of a DXF import: the file being read (Label4, below the visible area, as the
// window has always been laid out), the part of it being read (Label2, after the caption "Reading
// :" of Label1) and the steps of the finishing. It computes nothing: the section walk shows it
// and writes its labels, the finishing step writes them too and closes it, so that the next
// import starts from a fresh window. It is not modal and has no button: Escape, which Label3
// names, stops the reading.

#include "dialogs/base/Dialog_Window.h"

#include <QLabel>

class DXFReading : public Dialog_Single<DXFReading> {
public:
    DXFReading();

    // Shows the window without waiting for it.
    void Show();
    // Writes a label and has it drawn at once, although the import keeps the program busy.
    static void Montre(QLabel& label, const QString& text);

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 8, 14, 50, 16 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 63, 14, 160, 16 });
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 13, 40, 205, 16 });
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 13, 101, 191, 16 });

protected:
    // The wait cursor while the import runs; the import's end puts the pointer back.
    void Event_Activate() override;
};
