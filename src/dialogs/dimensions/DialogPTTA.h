#pragma once

// The options of the two text-with-line tools (text with line, text with spline and line): where
// the text stands at the end of the line (beside it or above it, each shown by a small sketch),
// the text's font and size, the line's thickness in pixels and the arrow head at the line's
// start. The settings are module globals shared by both tools; the window shows them when it
// opens and OK writes them back (a negative thickness as its positive value). Cancel changes
// nothing. A font that is not installed is shown with no font row chosen and kept by OK. Return
// presses OK and Escape Cancel; the window has no close box.

#include "dialogs/construction/Dialog_Choice.h"
#include "platform/base/Ref.h"
#include "platform/graphics/Canvas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class TArrow;

class DialogPTTA : public Dialog_Choice<DialogPTTA> {
public:
    DialogPTTA();

    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 23, 230, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 139, 230, 70, 20 });
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 13, 9, 207, 73 });
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 90, 33, 28, 20 }, &GroupBox1);
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 177, 26, 28, 20 }, &GroupBox1);
    QRadioButton& RadioButton1 = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 22, 44, 20, 20 }, &GroupBox1);
    QRadioButton& RadioButton2 = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 132, 44, 20, 20 }, &GroupBox1);
    vk::Canvas& Canvas2 = Make<vk::Canvas>(QStringLiteral("Canvas2"), { 152, 41, 54, 37 }, &GroupBox1);
    vk::Canvas& Canvas1 = Make<vk::Canvas>(QStringLiteral("Canvas1"), { 42, 33, 48, 45 }, &GroupBox1);
    QLabel& Label9 = Make<QLabel>(QStringLiteral("Label9"), { 13, 91, 69, 20 });
    QComboBox& PopupMenu3 = Make<QComboBox>(QStringLiteral("PopupMenu3"), { 89, 90, 90, 26 });
    QLabel& Label10 = Make<QLabel>(QStringLiteral("Label10"), { 13, 121, 69, 20 });
    QComboBox& PopupMenu4 = Make<QComboBox>(QStringLiteral("PopupMenu4"), { 89, 120, 90, 26 });
    QLabel& Label11 = Make<QLabel>(QStringLiteral("Label11"), { 13, 151, 69, 20 });
    QLineEdit& EditField4 = Make<QLineEdit>(QStringLiteral("EditField4"), { 89, 150, 50, 22 });
    QLabel& Label12 = Make<QLabel>(QStringLiteral("Label12"), { 143, 151, 48, 20 });
    QGroupBox& GroupBox2 = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 77, 178, 80, 42 });
    vk::Canvas& CArrows = Make<vk::Canvas>(QStringLiteral("CArrows"), { 83, 195, 66, 20 }, &GroupBox2);

    // The size chosen in PopupMenu4, and the window's copy of the tools' arrow head.
    int64_t LTextSizePTTA = 0;
    vk::Ref<TArrow> L_PTTA_Fleche;

    // The sketches of the two layouts: a straight line, or the curved one of the spline tool.
    void Canvas1_Paint(vk::Graphics& g);
    void Canvas2_Paint(vk::Graphics& g);
    void CArrows_MouseDown();
    void PopupMenu4_SelectionChanged();

protected:
    void Event_Opening() override;

private:
    void Affiche_Donnees();
    void Ecrit_Reglages();
    // The font stored when the window opened, and the row shown for it: OK keeps that font (such
    // as "System") unless the user chose another row.
    QString mFontStored;
    int mRangPoliceOuverte = -1;
};
