#pragma once

// The options of the regular-polygon tool: the number of sides, how the drag from the centre sets
// the size (to a vertex, to the middle of a side, or a fixed size X whose drag only turns the
// polygon) and, for a fixed size, what X measures: chosen by a click on one of three small
// hexagons, each dimensioned "X" from the centre to a vertex, from the centre to the middle of a
// side, or along a side. The chosen picture has a thick frame; the pictures are grey while no
// fixed size is chosen, and the field X is then disabled (but kept and still read).
//
// It keeps nothing of its own: its opening shows the front drawing's settings, and the tool-options
// dispatcher copies the confirmed values into that drawing. Without a drawing open the window
// opens empty, and nothing is copied. Return presses OK and Escape Cancel; no close box.

#include "dialogs/construction/Dialog_Choice.h"
#include "platform/graphics/Canvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>

class DialogRegularPolygon : public Dialog_Choice<DialogRegularPolygon> {
public:
    DialogRegularPolygon();

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 10, 14, 150, 22 });
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 166, 14, 50, 22 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 10, 46, 300, 20 });
    QRadioButton& RadioButton1 = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 20, 70, 300, 20 });
    QRadioButton& RadioButton2 = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 20, 94, 300, 20 });
    QRadioButton& RadioButton3 = Make<QRadioButton>(QStringLiteral("RadioButton3"), { 20, 118, 150, 20 });
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 170, 118, 30, 22 });
    QLineEdit& XValueText = Make<QLineEdit>(QStringLiteral("XValueText"), { 204, 118, 70, 22 });
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 278, 118, 45, 22 });
    vk::Canvas& Canvas1 = Make<vk::Canvas>(QStringLiteral("Canvas1"), { 15, 158, 90, 110 });
    vk::Canvas& Canvas2 = Make<vk::Canvas>(QStringLiteral("Canvas2"), { 120, 158, 90, 110 });
    vk::Canvas& Canvas3 = Make<vk::Canvas>(QStringLiteral("Canvas3"), { 225, 158, 90, 110 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 70, 300, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 190, 300, 70, 20 });

    bool& fl_isOK = IsOK;
    // What the fixed size X measures: 0 centre to a vertex, 1 centre to the middle of a side,
    // 2 a side's length.
    int64_t lXType = 0;

    // The previews repaint, and the field X is enabled exactly while a fixed size is chosen.
    void update_Canvas();

protected:
    void Event_Opening() override;

private:
    void Dessine_Apercu(vk::Graphics& g, int64_t type);
    bool Clic_Apercu(int64_t type);
};
