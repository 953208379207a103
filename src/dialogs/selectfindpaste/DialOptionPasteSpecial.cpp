/*
 * Turns the stored paste option code into the ticks of four check boxes when the window opens, and
 * the ticks back into a code on OK. The constructor connects the handlers before Event_Opening
 * sets the boxes, so the rules that keep boxes 1 and 4 apart and make box 3 depend on box 2
 * already run while the window fills. Store_Option then adds up the code from the boxes as those
 * rules left them. The anchor takes a shorter path: its handler writes the global at each choice,
 * without waiting for OK.
 */
#include "dialogs/selectfindpaste/DialOptionPasteSpecial.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"

namespace {

bool Parmi(int64_t code, std::initializer_list<int64_t> set)
{
    return std::find(set.begin(), set.end(), code) != set.end();
}

} // namespace

DialOptionPasteSpecial::DialOptionPasteSpecial()
    : Dialog_Choice(QStringLiteral("DialOptionPasteSpecial"), Translation::dc_PasteSpecial(),
        Dialog_Frame { 329, 198, false, true })
{
    GroupBox1.setTitle(Translation::dc_ancrage());
    // Made in the index order 1, 2, 3, 4, 0, which is also their tab order.
    const std::pair<int64_t, QRect> anchors[] = { { 1, { 32, 92, 20, 20 } }, { 2, { 99, 92, 20, 20 } },
        { 3, { 32, 147, 20, 20 } }, { 4, { 99, 147, 20, 20 } }, { 0, { 67, 121, 20, 20 } } };
    for (const auto& [index, place] : anchors) {
        QRadioButton& button = Make<QRadioButton>(QStringLiteral("Pos_Ancrage"), place, &GroupBox1, index);
        // The buttons carry no text, so this name (the group's title and the index) is what a
        // screen reader can tell them apart by.
        button.setAccessibleName(Translation::dc_ancrage() + QLatin1Char(' ') + QString::number(index));
        Pos_Ancrage[static_cast<size_t>(index)] = &button;
        const int64_t i = index;
        connect(&button, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Pos_Ancrage_ValueChanged(i);
        });
    }
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton(),
        [this] { Store_Option(); });
    CheckBox1.setText(Translation::dc_AtMouse());
    CheckBox2.setText(Translation::dc_ThroughLayers());
    CheckBox3.setText(Translation::dc_Create_Layers());
    CheckBox4.setText(Translation::dc_onDrawing());
    connect(&CheckBox1, &QCheckBox::toggled, this,
        [this] { AtMouseOrOnDrawing_ValueChanged(CheckBox1, CheckBox4); });
    connect(&CheckBox4, &QCheckBox::toggled, this,
        [this] { AtMouseOrOnDrawing_ValueChanged(CheckBox4, CheckBox1); });
    connect(&CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2_ValueChanged(); });
}

void DialOptionPasteSpecial::Event_Opening()
{
    // Each box reads the remembered code through its own set, so that a code edited by hand in
    // the preferences ticks just what the sets say.
    const int64_t code = Module1::PasteSpecial_Option;
    // Code 7 (1 + 2 + 4) ticks boxes 1, 2 and 3; code 12 (10 + 2) ticks boxes 2 and 4. Box 2 is
    // set before box 3 because its handler, when it is unticked, clears box 3.
    CheckBox1.setChecked(Parmi(code, { 1, 3, 5, 7 }));
    CheckBox2.setChecked(Parmi(code, { 2, 3, 6, 7, 12, 16 }));
    CheckBox3.setChecked(Parmi(code, { 6, 7, 16 }));
    CheckBox4.setChecked(code > 9);
    Legendes();
    const int64_t anchor = Module1::PasteSpecial_Ancrage;
    if (anchor >= 0 && anchor < static_cast<int64_t>(Pos_Ancrage.size()))
        Pos_Ancrage[static_cast<size_t>(anchor)]->setChecked(true);
    // A box that was unticked and stays so sends no toggled signal, so its handler has not run:
    // both enabled states are set here whatever the code was.
    GroupBox1.setEnabled(CheckBox1.isChecked() || CheckBox4.isChecked());
    CheckBox3.setEnabled(CheckBox2.isChecked());
}

void DialOptionPasteSpecial::Event_Activate()
{
    Legendes();
}

void DialOptionPasteSpecial::Legendes()
{
    // Without a drawing in front (no command opens the window so) the plan's captions stay.
    const bool plan = !Module1::Dessin_Courant || Module1::Dessin_Courant->Fl_Plan;
    CheckBox2.setText(plan ? Translation::dc_ThroughLayers() : Translation::dc_OnNewPage());
    CheckBox3.setText(plan ? Translation::dc_Create_Layers() : Translation::dc_Rotatepage());
}

void DialOptionPasteSpecial::Pos_Ancrage_ValueChanged(int64_t index)
{
    Module1::PasteSpecial_Ancrage = index;
}

void DialOptionPasteSpecial::AtMouseOrOnDrawing_ValueChanged(QCheckBox& box, QCheckBox& other)
{
    if (box.isChecked()) {
        GroupBox1.setEnabled(true);
        // This runs the handler again for the other box, now unticked; it finds this one ticked
        // and leaves the anchors enabled.
        other.setChecked(false);
    } else if (!other.isChecked()) {
        GroupBox1.setEnabled(false);
    }
}

void DialOptionPasteSpecial::CheckBox2_ValueChanged()
{
    if (CheckBox2.isChecked()) {
        CheckBox3.setEnabled(true);
    } else {
        // Unticked before it is disabled, so that box 3 does not come back ticked when box 2 is
        // ticked again.
        CheckBox3.setChecked(false);
        CheckBox3.setEnabled(false);
    }
}

void DialOptionPasteSpecial::Store_Option()
{
    int64_t code = 0;
    if (CheckBox1.isChecked())
        code = 1;
    // Replaces the 1 instead of adding to it, as the two places exclude each other. Boxes 4, 2 and
    // 3 give 10 + 2 + 4 = 16; no box at all gives 0.
    if (CheckBox4.isChecked())
        code = 10;
    if (CheckBox2.isChecked())
        code += 2;
    if (CheckBox3.isEnabled() && CheckBox3.isChecked())
        code += 4;
    Module1::PasteSpecial_Option = code;
}
