#pragma once

// The options of the parallel tool, on two pages. Static mode ("Static mode" page): a click on an
// object makes a set number of parallels on each side at a set spacing, as the Parallels window
// sets them. Dynamic mode: the parallels follow the pointer, as many as the count says, at the
// pointer's distance from the object (interactive offset), at a fixed offset (single offset) or
// at the pointer's distance rounded to whole multiples of the offset (multiple offset). The page
// shown when the user presses OK is the tool's mode; "New objects on Active Layer" puts the
// parallels on the active layer.
//
// It keeps no value of its own: its opening fills the controls from the parallel settings of
// Module1 in the front drawing's unit, and OK writes every setting back. A count of offsets below
// 0 is stored as 1; a fixed offset of 0 or less makes the offset interactive. Cancel changes
// nothing (but a damaged offset rule is made interactive when the window opens). Return presses
// OK and Escape Cancel; the window has no close box.

#include "dialogs/construction/Dialog_Choice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

class DialogParallelTool : public Dialog_Choice<DialogParallelTool> {
public:
    DialogParallelTool();

    // The offset rule that a radio button of the dynamic page stands for is its index.
    QRadioButton& radioButton_offset(int64_t rule) const;

    QTabWidget& TabPanel1 = Make<QTabWidget>(QStringLiteral("TabPanel1"), { 10, 10, 329, 198 });
    QWidget& PageStatic = MakePage(TabPanel1, QString());
    QWidget& PageDynamic = MakePage(TabPanel1, QString());

    // The static page.
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 20, 44, 300, 20 }, &PageStatic);
    QGroupBox& GroupBox3 = Make<QGroupBox>(QStringLiteral("GroupBox3"), { 20, 66, 309, 42 }, &PageStatic);
    QLabel& Label8 = Make<QLabel>(QStringLiteral("Label8"), { 26, 76, 66, 22 }, &GroupBox3);
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 96, 76, 35, 22 }, &GroupBox3);
    QLabel& Label9 = Make<QLabel>(QStringLiteral("Label9"), { 136, 76, 76, 22 }, &GroupBox3);
    QLineEdit& EditField2 = Make<QLineEdit>(QStringLiteral("EditField2"), { 216, 76, 65, 22 }, &GroupBox3);
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 286, 76, 40, 22 }, &GroupBox3);
    QCheckBox& CheckBox2 = Make<QCheckBox>(QStringLiteral("CheckBox2"), { 20, 118, 300, 20 }, &PageStatic);
    QGroupBox& GroupBox2 = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 20, 140, 309, 42 }, &PageStatic);
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 26, 150, 66, 22 }, &GroupBox2);
    QLineEdit& EditField3 = Make<QLineEdit>(QStringLiteral("EditField3"), { 96, 150, 35, 22 }, &GroupBox2);
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 136, 150, 76, 22 }, &GroupBox2);
    QLineEdit& EditField4 = Make<QLineEdit>(QStringLiteral("EditField4"), { 216, 150, 65, 22 }, &GroupBox2);
    QLabel& Label6 = Make<QLabel>(QStringLiteral("Label6"), { 286, 150, 40, 22 }, &GroupBox2);

    // The dynamic page.
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 20, 48, 66, 22 }, &PageDynamic);
    QLineEdit& TextField1 = Make<QLineEdit>(QStringLiteral("TextField1"), { 90, 48, 35, 22 }, &PageDynamic);
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 130, 48, 76, 22 }, &PageDynamic);
    QLineEdit& TextField2 = Make<QLineEdit>(QStringLiteral("TextField2"), { 210, 48, 65, 22 }, &PageDynamic);
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 280, 48, 45, 22 }, &PageDynamic);
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 20, 82, 309, 96 }, &PageDynamic);

    QCheckBox& CheckBox3 = Make<QCheckBox>(QStringLiteral("CheckBox3"), { 20, 218, 319, 20 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 89, 250, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 189, 250, 70, 20 });

    void TabPanel1_PanelChanged();

protected:
    void Event_Opening() override;

private:
    void Ecrit_Reglages();
};
