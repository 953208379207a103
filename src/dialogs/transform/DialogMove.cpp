/*
 * Builds the three-page parameter window and keeps its fields, unit labels and focus in step with
 * the page, the chosen block and the front drawing. The captions and unit labels come from two
 * tables, the fields from the member initialisers in the header. Event_Opening sets the starting
 * values, partly by way of the radio button handlers connected in the constructor. Each
 * Event_Activate then brings the texts and labels to the drawing's units and asks Premier_Champ
 * where typing should start, as a change of page does too.
 */
#include "dialogs/transform/DialogMove.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <QLabel>
#include <QLineEdit>

#include <array>

namespace {

// The captions of the pages, none of which anything reads or changes. Fixed texts are the same in
// every language; the others are looked up when the window is made.
struct Caption {
    // The name under which Label() finds the caption.
    const char* name;
    int page; // 0, 1 or 2
    QRect place;
    // Null for a fixed text, which is then taken from text; each row of the table sets exactly one
    // of the two.
    QString (*localised)(const QString&);
    const char* text;
    Qt::Alignment alignment;
};

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

const Caption Captions[] = {
    // One direction, "Move and duplicate".
    { "Label37", 0, { 41, 68, 38, 20 }, &Translation::dc_with, nullptr, Right },
    { "Label9", 0, { 85, 68, 30, 20 }, nullptr, "dx =", Right },
    { "Label40", 0, { 193, 68, 24, 20 }, &Translation::dc_Cand, nullptr, Right },
    { "Label3", 0, { 222, 68, 30, 20 }, nullptr, "dy = ", Right },
    { "Label1", 0, { 169, 95, 65, 20 }, &Translation::dc_times, nullptr, Left },
    { "Label44", 0, { 15, 122, 70, 20 }, &Translation::dc_increment, nullptr, Right },
    { "Label34", 0, { 91, 122, 24, 20 }, nullptr, "x =", Right },
    { "Label41", 0, { 193, 122, 24, 20 }, &Translation::dc_Cand, nullptr, Right },
    { "Label32", 0, { 228, 122, 24, 20 }, nullptr, "y = ", Right },
    // One direction, "Duplicate and move".
    { "Label5", 0, { 169, 180, 65, 20 }, &Translation::dc_times, nullptr, Left },
    { "Label39", 0, { 41, 207, 38, 20 }, &Translation::dc_with, nullptr, Right },
    { "Label18", 0, { 85, 207, 30, 20 }, nullptr, "dx =", Right },
    { "Label42", 0, { 193, 207, 24, 20 }, &Translation::dc_Cand, nullptr, Right },
    { "Label7", 0, { 222, 207, 30, 20 }, nullptr, "dy = ", Right },
    { "Label45", 0, { 15, 234, 70, 20 }, &Translation::dc_increment, nullptr, Right },
    { "Label38", 0, { 91, 234, 24, 20 }, nullptr, "x =", Right },
    { "Label43", 0, { 193, 234, 24, 20 }, &Translation::dc_Cand, nullptr, Right },
    { "Label36", 0, { 228, 234, 24, 20 }, nullptr, "y = ", Right },
    // Two directions.
    { "Label10", 1, { 25, 43, 100, 20 }, &Translation::dc_Firstdirection, nullptr, Left },
    { "Label11", 1, { 169, 68, 65, 20 }, &Translation::dc_times, nullptr, Left },
    { "Label46", 1, { 41, 95, 38, 20 }, &Translation::dc_with, nullptr, Right },
    { "Label26", 1, { 85, 95, 30, 20 }, nullptr, "dx =", Right },
    { "Label48", 1, { 193, 95, 24, 20 }, &Translation::dc_Cand, nullptr, Right },
    { "Label13", 1, { 222, 95, 30, 20 }, nullptr, "dy = ", Right },
    { "Label52", 1, { 15, 122, 70, 20 }, &Translation::dc_increment, nullptr, Right },
    { "Label4", 1, { 91, 122, 24, 20 }, nullptr, "x =", Right },
    { "Label49", 1, { 193, 122, 24, 20 }, &Translation::dc_Cand, nullptr, Right },
    { "Label2", 1, { 228, 122, 24, 20 }, nullptr, "y = ", Right },
    { "Label19", 1, { 25, 155, 112, 20 }, &Translation::dc_Seconddirection, nullptr, Left },
    { "Label14", 1, { 169, 180, 65, 20 }, &Translation::dc_times, nullptr, Left },
    { "Label47", 1, { 41, 207, 38, 20 }, &Translation::dc_with, nullptr, Right },
    { "Label31", 1, { 85, 207, 30, 20 }, nullptr, "dx =", Right },
    { "Label50", 1, { 193, 207, 24, 20 }, &Translation::dc_Cand, nullptr, Right },
    { "Label16", 1, { 222, 207, 30, 20 }, nullptr, "dy = ", Right },
    { "Label53", 1, { 15, 234, 70, 20 }, &Translation::dc_increment, nullptr, Right },
    { "Label8", 1, { 91, 234, 24, 20 }, nullptr, "x =", Right },
    { "Label51", 1, { 193, 234, 24, 20 }, &Translation::dc_Cand, nullptr, Right },
    { "Label6", 1, { 228, 234, 24, 20 }, nullptr, "y = ", Right },
    // Circular.
    { "Label24", 2, { 25, 43, 155, 20 }, &Translation::dc_Firstcircleorarc, nullptr, Left },
    { "Label20", 2, { 169, 68, 65, 20 }, &Translation::dc_times, nullptr, Left },
    { "Label56", 2, { 34, 95, 69, 20 }, &Translation::dc_onangle, nullptr, Right },
    { "Label33", 2, { 105, 95, 7, 20 }, nullptr, "=", Right },
    { "Label29", 2, { 25, 128, 184, 20 }, &Translation::dc_Concentricscirclesorarcs, nullptr, Left },
    { "Label25", 2, { 169, 153, 65, 20 }, &Translation::dc_times, nullptr, Left },
    { "Label55", 2, { 26, 180, 38, 20 }, &Translation::dc_with, nullptr, Right },
    { "Label54", 2, { 62, 180, 42, 20 }, &Translation::dc_Radius, nullptr, Qt::AlignCenter },
    { "Label35", 2, { 100, 180, 10, 20 }, nullptr, "+", Right },
    { "Label27", 2, { 198, 180, 59, 20 }, &Translation::dc_Cshift, nullptr, Right },
    { "Label57", 2, { 15, 207, 70, 20 }, &Translation::dc_increment, nullptr, Right },
    { "Label12", 2, { 100, 207, 10, 20 }, nullptr, "=", Right },
    { "Label15", 2, { 198, 207, 59, 20 }, &Translation::dc_Cshift, nullptr, Right },
    { "Label22", 2, { 15, 235, 70, 20 }, &Translation::dc_Circlescenter, nullptr, Right },
    { "Label23", 2, { 91, 235, 24, 20 }, nullptr, "X =", Right },
    { "Label30", 2, { 172, 235, 24, 20 }, nullptr, "Y =", Right },
};

// The unit labels: their page and place.
struct UnitPlace {
    int page;
    QPoint at;
};
// An entry's place in this array is the index that StaticLUnit takes, and the array's size bounds
// the loops that make and fill the labels. The order is not always from top to bottom: on the
// second page, 8 and 9 stand beside the first increment (y 122), 10 and 11 beside the first step
// above it (y 95).
const std::array<UnitPlace, 18> UnitPlaces = { {
    { 0, { 169, 68 } }, { 0, { 302, 68 } }, { 0, { 169, 122 } }, { 0, { 302, 122 } }, // upper block
    { 0, { 169, 207 } }, { 0, { 302, 207 } }, { 0, { 169, 234 } }, { 0, { 302, 234 } }, // lower block
    { 1, { 169, 122 } }, { 1, { 302, 122 } }, { 1, { 169, 95 } }, { 1, { 302, 95 } }, // first direction
    { 1, { 169, 207 } }, { 1, { 302, 207 } }, { 1, { 169, 234 } }, { 1, { 302, 235 } }, // second
    { 2, { 169, 180 } }, { 2, { 169, 207 } }, // radius step and its increment
} };

} // namespace

DialogMove::DialogMove()
    : Dialog_Choice(QStringLiteral("DialogMove"), Translation::dc_MDuplicateandMove(),
        Dialog_Frame { 382, 308, false, true })
{
    // The member initialisers have already run, in the order of their declaration, so the pages
    // that the captions are placed on exist. That order matters in the header as well: TabPanel1
    // comes before the pages, and each page before its fields.
    MakeCaptions();
    // Only the alignment is set here; the text of these three depends on the drawing's angle unit
    // and is written at each activation.
    for (QLabel* mark : { &Label21, &Label28, &Label17 }) {
        mark->setAlignment(Left);
    }
    RadioButton1.setText(Translation::dc_Moveandduplicate());
    RadioButton2.setText(Translation::dc_Duplicateandmove());
    CheckBox1.setText(Translation::dc_ornextmouseclic());
    CheckBox2.setText(Translation::dc_Rotatecopies());
    CheckBox3.setText(Translation::dc_Again());
    CheckBox3.setToolTip(Translation::dc_Again_Help());
    // The two buttons are handed to the base class; this class has no handler for their presses.
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton());
    SetTabOrders();

    // Captured by value in the lambdas below, because it is gone once the constructor returns. The
    // signals are connected last, so nothing that the making of the pages and controls changes
    // reaches a handler.
    const QString tag = objectName() + QLatin1Char(':');
    connect(&TabPanel1, &QTabWidget::currentChanged, this, [this, tag] {
        vk::guardEvent(tag + QStringLiteral("TabPanel1_PanelChanged"), [this] { TabPanel1_PanelChanged(); });
    });
    // The signal comes when a button is set and when it is cleared, so moving from one block to
    // the other calls both handlers, one with true and one with false.
    connect(&RadioButton1, &QRadioButton::toggled, this, [this, tag](bool on) {
        vk::guardEvent(
            tag + QStringLiteral("RadioButton1_ValueChanged"), [this, on] { RadioButton1_ValueChanged(on); });
    });
    connect(&RadioButton2, &QRadioButton::toggled, this, [this, tag](bool on) {
        vk::guardEvent(
            tag + QStringLiteral("RadioButton2_ValueChanged"), [this, on] { RadioButton2_ValueChanged(on); });
    });
}

QWidget& DialogMove::Page(int index)
{
    // The index is not checked and must be 0 to 2, as in the initialisers of mPage1 to mPage3.
    // Their order also gives the page numbers that Premier_Champ tests.
    const QString titles[]
        = { Translation::dc_Onedirection(), Translation::dc_Twodirections(), Translation::dc_Circular() };
    return MakePage(TabPanel1, titles[index]);
}

QLineEdit& DialogMove::Field(const QString& name, int x, int y, QWidget& page)
{
    QLineEdit& field = Make<QLineEdit>(name, { x, y, 42, 22 }, &page);
    vk::BlackOnWhite(field);
    return field;
}

void DialogMove::MakeCaptions()
{
    // In the order of the page numbers in Captions and UnitPlaces, which index this array
    // directly.
    QWidget* pages[] = { &mPage1, &mPage2, &mPage3 };
    for (const Caption& c : Captions) {
        QLabel& label = Make<QLabel>(QString::fromLatin1(c.name), c.place, pages[c.page]);
        label.setText(c.localised ? c.localised(QString()) : QString::fromLatin1(c.text));
        label.setAlignment(c.alignment);
    }
    for (int64_t i = 0; i < static_cast<int64_t>(UnitPlaces.size()); ++i) {
        const UnitPlace& u = UnitPlaces[static_cast<size_t>(i)];
        // All the unit labels share one name; the index i tells them apart, and StaticLUnit(i)
        // finds them by it.
        QLabel& label
            = Make<QLabel>(QStringLiteral("StaticLUnit"), { u.at, QSize(24, 20) }, pages[u.page], i);
        label.setAlignment(Left);
    }
}

// The keyboard goes through each page's fields in the order of its rows, the lower block of the
// first page after both radio buttons; then OK, Cancel and "Again".
void DialogMove::SetTabOrders()
{
    // The fields of the third page come before those of the second. This does not show, since Tab
    // passes over the fields of hidden pages, and over the disabled block of the first page too.
    QWidget* const order[] = { &TabPanel1, &EditField2, &EditField3, &EditField1, &EditField20, &EditField21,
        &RadioButton1, &RadioButton2, &EditField4, &EditField5, &EditField6, &EditField22, &EditField23,
        &EditField13, &EditField14, &EditField16, &EditField17, &EditField18, &EditField28, &CheckBox1,
        &CheckBox2, &EditField29, &EditField15, &EditField19, &EditField7, &EditField8, &EditField9,
        &EditField24, &EditField25, &EditField10, &EditField11, &EditField12, &EditField26, &EditField27,
        &PushButton1, &PushButton2, &CheckBox3 };
    // Each call puts one control right after the one before it, so the chain has to be built from
    // front to back.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void DialogMove::Event_Opening()
{
    Place_Pres_Des_Outils();
    // Turning the upper block on enables its fields and disables the lower block's.
    RadioButton1.setChecked(true);
    CheckBox1.setChecked(true);
    CheckBox2.setChecked(true);
    EditField10.setText(QStringLiteral("1"));
    // A full turn in degrees and grades; in radians, half a turn.
    const double angleUnit = Module1::Dessin_Courant ? Module1::Dessin_Courant->w_Data_Prefs->unite_Angle : 2;
    // Without a drawing the unit counts as 2, giving 360; a value other than 1 or 2 gives 400.
    // Only the radian text has decimals, so it alone goes through DisplayStr for the locale's
    // decimal mark. This runs at the opening only; a later change of unit is left to mTapes, which
    // holds this field among its angles.
    EditField14.setText(angleUnit == 1 ? vk::DisplayStr(3.14159265, QLocale())
            : angleUnit == 2           ? QStringLiteral("360")
                                       : QStringLiteral("400"));
}

void DialogMove::Event_Activate()
{
    // Only a drawing's command opens the window; without a drawing in front the labels stay.
    if (Module1::Dessin_Courant) {
        const Data_Prefs& prefs = *Module1::Dessin_Courant->w_Data_Prefs;
        // The fields and the labels take their units from the same prefs in one pass, so a number
        // and the unit shown after it agree.
        mTapes.Suit_Unites(prefs);
        // The unit's text is looked up once, for label 0, and the other 17 labels copy it.
        StaticLUnit(0).setText(Module1::Str_Unite(prefs.unite));
        for (int64_t i = 1; i < static_cast<int64_t>(UnitPlaces.size()); ++i)
            StaticLUnit(i).setText(StaticLUnit(0).text());
        // Degrees and grades alike show the degree sign.
        const QString mark = prefs.unite_Angle == 1 ? QStringLiteral(" ") : QStringLiteral(" \u00B0");
        for (QLabel* label : { &Label17, &Label21, &Label28 })
            label->setText(mark);
    }
    // Reached without a drawing as well, so the focus is set at every activation.
    QLineEdit& first = Premier_Champ();
    first.setFocus();
    // Selected, so that what the user types replaces it; a longer text keeps the rest unselected.
    first.setSelection(0, 255);
}

// Gives a field that can take the focus: on the first page it follows the chosen block, because
// the other block's fields are disabled. With RadioButton2 checked, that is EditField4. The
// default case also covers a tab panel with no current page (index -1).
QLineEdit& DialogMove::Premier_Champ()
{
    switch (TabPanel1.currentIndex()) {
    case 1:
        return EditField7;
    case 2:
        return EditField13;
    default:
        return RadioButton1.isChecked() ? EditField2 : EditField4;
    }
}

void DialogMove::TabPanel1_PanelChanged()
{
    // Moves the focus only; unlike an activation, it selects no text itself.
    Premier_Champ().setFocus();
}

void DialogMove::RadioButton1_ValueChanged(bool on)
{
    // Without this return, clearing the button would run the lines below and enable the block just
    // left.
    if (!on)
        return;
    for (QLineEdit* field : { &EditField4, &EditField5, &EditField6, &EditField22, &EditField23 })
        field->setEnabled(false);
    for (QLineEdit* field : { &EditField1, &EditField3, &EditField20, &EditField21, &EditField2 })
        field->setEnabled(true);
    // Must follow the loop that enables the field, since a disabled field does not take the focus.
    EditField2.setFocus();
}

void DialogMove::RadioButton2_ValueChanged(bool on)
{
    // The same guard for the lower block: the call made when RadioButton1 is chosen and this
    // button is cleared must change nothing.
    if (!on)
        return;
    // Only the enabled state changes; the texts stay, so going back to the upper block finds its
    // numbers as they were left.
    for (QLineEdit* field : { &EditField1, &EditField2, &EditField3, &EditField20, &EditField21 })
        field->setEnabled(false);
    for (QLineEdit* field : { &EditField5, &EditField6, &EditField22, &EditField23, &EditField4 })
        field->setEnabled(true);
    // The count comes first in this block, while the upper one starts at its step dx;
    // Premier_Champ makes the same choice.
    EditField4.setFocus();
}
