#pragma once

// The composed-line style viewer: one style drawn over one model length L ("Definition") and
// over 2.2 x L ("Outcome :"), and the list of its model objects with two check boxes each,
// "Adap." (option bit 1) and "Rep." (option bit 2). Toggling a box changes the option of that
// object in the style copy the opener gave (lComposedLine) and redraws the outcome. OK sets IsOK,
// Cancel and the close box leave it false, Edit sets isEdit; each hides the window, and the
// opener reads the flags and closes it. The window never touches the style table.
//
// It is 330 x 440; for L above 90 it widens to 2.2 x L + 132 and its buttons follow.

#include "dialogs/base/Dialog_Window.h"

#include "platform/base/Ref.h"
#include "platform/graphics/Canvas.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <cstdint>

class Objet_ComposedLine;

class DialEditComposedLine : public Dialog_Single<DialEditComposedLine> {
public:
    DialEditComposedLine();

    // The style shown: the opener's own copy.
    vk::Ref<Objet_ComposedLine> lComposedLine;
    bool isEdit = false;

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 20, 20, 78, 20 });
    vk::Canvas& Canvas1 = Make<vk::Canvas>(QStringLiteral("Canvas1"), { 105, 20, 90, 70 });
    QPushButton& Button3 = Make<QPushButton>(QStringLiteral("Button3"), { 215, 33, 80, 20 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 110, 92, 31, 20 });
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 139, 92, 95, 20 });
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 20, 120, 78, 20 });
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 114, 120, 78, 20 });
    QLabel& Label8 = Make<QLabel>(QStringLiteral("Label8"), { 209, 120, 46, 20 });
    QLabel& Label9 = Make<QLabel>(QStringLiteral("Label9"), { 264, 120, 46, 20 });
    QTableWidget& ListBox1 = Make<QTableWidget>(QStringLiteral("ListBox1"), { 105, 145, 200, 140 });
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 20, 313, 78, 20 });
    vk::Canvas& Canvas2 = Make<vk::Canvas>(QStringLiteral("Canvas2"), { 105, 303, 198, 70 });
    QLabel& Label6 = Make<QLabel>(QStringLiteral("Label6"), { 20, 335, 78, 20 });
    QPushButton& Button1 = Make<QPushButton>(QStringLiteral("Button1"), { 61, 400, 80, 20 });
    QPushButton& Button2 = Make<QPushButton>(QStringLiteral("Button2"), { 195, 400, 80, 20 });

    // Fills the window from lComposedLine: canvas widths, window width, the rows and L.
    void updateDial();

    void Canvas_Paint(vk::Canvas& canvas, vk::Graphics& g);
    void ListBox1_CellAction(int row, int column);
    void Button1_Pressed();
    void Button2_Pressed();
    void Button3_Pressed();

private:
    bool mRemplit = false;
};
