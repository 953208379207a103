#pragma once

// What the fillet and chamfer option windows share: their fourteen controls at the same places,
// the sketch on top, the "Option" group with the two value buttons (L1 = and R = or L2 =) and
// their fields, the "Cut Lines" group with what becomes of the two picked lines, and OK and
// Cancel. Each window is one kind of it, with its title, its second value caption, its sketch
// and the two module globals of its tool (the measure type and the value).
//
// The window answers through the module globals only; it has no OK flag of its own that anyone
// reads. Opening shows Module1::Mode_Coupe (shared with the cut-lines tool, so a choice made in
// one window holds for the others), the type and the value, in the length unit and at the scale
// of the front drawing (of the default settings with no drawing open), written as that unit
// writes lengths, in the field of the type in force; the other field stays empty. OK writes all
// three globals; the typed text is read as an entry in that unit and may be an expression; an
// entry that gives a length of 0 (an empty field among them) is refused with a message
// that says so, and the window stays. Cancel, Escape or the close box write nothing. Its opener closes it
// after each use, so every use starts from the globals of that moment.
//
// The value shown is the stored one rounded to the drawing's decimals: an OK with the field of
// that value left unedited keeps the stored value exactly, instead of storing the rounded one.

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/base/Dialog_Window.h"
#include "dialogs/construction/Croquis_Raccord.h"
#include "platform/base/Array.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/SystemAppearance.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <cstdint>
#include <iterator>

class Data_Prefs;

namespace Raccord {

// The settings that lengths are shown and read with: the front drawing's, else the default ones.
const Data_Prefs& Reglages();
// A length in drawing units as the unit of `prefs` writes it; empty for a unit with no form.
QString Texte_Longueur(double length, const Data_Prefs& prefs);
// The length in drawing units that the entry gives in the unit of `prefs`.
double Lit_Longueur(const QString& entry, const Data_Prefs& prefs);
// The name of the unit of `prefs`; empty for feet and inches, whose texts carry their marks.
QString Nom_Unite(const Data_Prefs& prefs);
// Tells, with a beep, that the field's entry gives a length of 0, and selects it.
void Refuse_Longueur(QLineEdit& field);

} // namespace Raccord

template <class W> class DialOptionTool_Raccord : public Dialog_Single<W> {
public:
    QPushButton& PushButton1
        = this->template Make<QPushButton>(QStringLiteral("PushButton1"), { 28, 287, 70, 20 });
    QPushButton& PushButton2
        = this->template Make<QPushButton>(QStringLiteral("PushButton2"), { 137, 287, 70, 20 });
    vk::Canvas& Canvas1 = this->template Make<vk::Canvas>(QStringLiteral("Canvas1"), { 47, 8, 143, 86 });
    QGroupBox& GroupBox1 = this->template Make<QGroupBox>(QStringLiteral("GroupBox1"), { 23, 182, 189, 93 });
    QRadioButton& RadioButton1
        = this->template Make<QRadioButton>(QStringLiteral("RadioButton1"), { 30, 202, 177, 20 }, &GroupBox1);
    QRadioButton& RadioButton2
        = this->template Make<QRadioButton>(QStringLiteral("RadioButton2"), { 30, 225, 177, 20 }, &GroupBox1);
    QRadioButton& RadioButton3
        = this->template Make<QRadioButton>(QStringLiteral("RadioButton3"), { 30, 248, 177, 20 }, &GroupBox1);
    QGroupBox& GroupBox2 = this->template Make<QGroupBox>(QStringLiteral("GroupBox2"), { 23, 102, 189, 74 });
    QRadioButton& RadioButton4
        = this->template Make<QRadioButton>(QStringLiteral("RadioButton4"), { 31, 122, 50, 20 }, &GroupBox2);
    QRadioButton& RadioButton5
        = this->template Make<QRadioButton>(QStringLiteral("RadioButton5"), { 31, 147, 50, 20 }, &GroupBox2);
    QLineEdit& EditField1
        = this->template Make<QLineEdit>(QStringLiteral("EditField1"), { 86, 122, 60, 22 }, &GroupBox2);
    QLineEdit& EditField2
        = this->template Make<QLineEdit>(QStringLiteral("EditField2"), { 86, 147, 60, 22 }, &GroupBox2);
    QLabel& Label1 = this->template Make<QLabel>(QStringLiteral("Label1"), { 150, 123, 35, 20 }, &GroupBox2);
    QLabel& Label2 = this->template Make<QLabel>(QStringLiteral("Label2"), { 150, 148, 35, 20 }, &GroupBox2);

    // OK: the treatment of the lines, the measure of the chosen button and its value. An entry that
    // gives a length of 0 (an empty field among them) is refused with a word of why, and the window
    // stays with its field selected: the tool could make nothing of it.
    void PushButton1_Pressed()
    {
        const bool first = RadioButton4.isChecked();
        QLineEdit& field = first ? EditField1 : EditField2;
        const double value = &field != mShownIn || field.isModified()
            ? Raccord::Lit_Longueur(field.text(), Raccord::Reglages())
            : mValue;
        if (!(value != 0) || !std::isfinite(value)) {
            Raccord::Refuse_Longueur(field);
            return;
        }
        Module1::Mode_Coupe = RadioButton1.isChecked() ? 1 : RadioButton2.isChecked() ? 2 : 3;
        mType = first ? 1 : 2;
        mValue = value;
        this->hide();
    }
    void PushButton2_Pressed() { this->hide(); }

protected:
    // `type` and `value` are the tool's globals; `secondCaption` names the second measure.
    DialOptionTool_Raccord(const QString& name, const QString& title, const QString& secondCaption,
        int64_t& type, double& value, Croquis sketch)
        : Dialog_Single<W>(name, title, Dialog_Frame { 234, 320, false, true })
        , mType(type)
        , mValue(value)
    {
        PushButton1.setText(Translation::dc_OKButton());
        PushButton2.setText(Translation::dc_CancelButton());
        this->SetDefaultButton(PushButton1);
        this->SetCancelButton(PushButton2);
        GroupBox1.setTitle(Translation::dc_CutLines());
        RadioButton1.setText(Translation::dc_Prolong());
        RadioButton2.setText(Translation::dc_ProlongCut());
        RadioButton3.setText(Translation::dc_ProlongCutDelete());
        // The captions are the same in every language.
        GroupBox2.setTitle(Translation::dc_OptionGroup());
        RadioButton4.setText(QStringLiteral("L1 ="));
        RadioButton5.setText(secondCaption);
        vk::BlackOnWhite(EditField1);
        vk::BlackOnWhite(EditField2);
        Canvas1.Paint = [this, sketch](vk::Graphics& g, const vk::Array<QRect>&) {
            Peint_Croquis(g, Canvas1.width(), Canvas1.height(), sketch);
        };
        // The "Cut Lines" group comes before the "Option" group for the keyboard.
        QWidget* const order[] = { &PushButton1, &PushButton2, &RadioButton1, &RadioButton2, &RadioButton3,
            &RadioButton4, &RadioButton5, &EditField1, &EditField2 };
        for (size_t i = 1; i < std::size(order); ++i)
            this->setTabOrder(order[i - 1], order[i]);
        this->OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
        this->OnPressed(PushButton2, [this] { PushButton2_Pressed(); });
        // Either way the button turns, the focus goes to its field with its text selected.
        Sur_Changement(RadioButton4, EditField1);
        Sur_Changement(RadioButton5, EditField2);
    }

    void Event_Opening() override
    {
        // The buttons show the globals first; a value outside their codes turns none on.
        RadioButton1.setChecked(Module1::Mode_Coupe == 1);
        RadioButton2.setChecked(Module1::Mode_Coupe == 2);
        RadioButton3.setChecked(Module1::Mode_Coupe == 3);
        RadioButton4.setChecked(mType == 1);
        RadioButton5.setChecked(mType == 2);
        this->Place_Pres_Des_Outils();
        QLineEdit& target = mType == 1 ? EditField1 : EditField2;
        target.setText(Raccord::Texte_Longueur(mValue, Raccord::Reglages()));
        target.setSelection(0, 255);
        mShownIn = &target;
    }
    void Event_Activate() override
    {
        Label1.setText(Raccord::Nom_Unite(Raccord::Reglages()));
        Label2.setText(Label1.text());
    }
    void Event_MouseEnter() override { Dialog_Window::ShowArrowPointer(); }

private:
    void Sur_Changement(QRadioButton& button, QLineEdit& field)
    {
        const QString tag
            = this->objectName() + QLatin1Char(':') + button.objectName() + QStringLiteral("_ValueChanged");
        QObject::connect(&button, &QRadioButton::toggled, this, [tag, &field] {
            vk::guardEvent(tag, [&field] {
                field.setFocus();
                field.setSelection(0, 255);
            });
        });
    }

    int64_t& mType;
    double& mValue;
    // The field filled at opening; until the user edits it, it shows the value in force.
    const QLineEdit* mShownIn = nullptr;
};
