/*
 * Lays out a grid of angle fields and carries the constraint angles between the global list and
 * those fields. Opening computes Coef_UAngle before it shows anything, and both directions rely on
 * it: Affiche_Donnees multiplies by it and Lit_Donnees passes it on with the typed texts.
 */
#include "dialogs/construction/DialogConstrainAngles.h"

#include "common/Module1_ConstraintAngles.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/construction/Unit_Lengths.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <QLineEdit>
#include <QPalette>
#include <QStringList>

namespace {

// Creation and lookup share this name, and the index tells the fields apart; the two uses must
// agree for EditAngle to find a field.
constexpr const char* kEditAngle = "EditAngle";
constexpr int64_t kChamps = 9;

} // namespace

DialogConstrainAngles::DialogConstrainAngles()
    : Dialog_Choice(QStringLiteral("DialogConstrainAngles"), Translation::dc_MConstrainangles(),
        Dialog_Frame { 260, 200, false, true })
{
    Label1.setText(Translation::dc_Enterangles() + QLatin1Char('\n'));
    Label1.setWordWrap(true);
    Label1.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GroupBox1.setTitle(Translation::dc_Anglesindegres());
    QWidget* previous = nullptr;
    for (int64_t i = 0; i < kChamps; ++i) {
        // The remainder gives the column and the quotient the row: field 5 is in column 2 of row
        // 1, at left 170 and top 102.
        const int left = 30 + 70 * static_cast<int>(i % 3);
        const int top = 76 + 26 * static_cast<int>(i / 3);
        QLineEdit& field
            = Make<QLineEdit>(QString::fromLatin1(kEditAngle), { left, top, 65, 22 }, &GroupBox1, i);
        vk::BlackOnWhite(field);
        if (previous)
            setTabOrder(previous, &field);
        previous = &field;
    }
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton(),
        [this] { Lit_Donnees(); });
    // After the loop, previous is the last field, so OK follows the ninth angle.
    setTabOrder(previous, &PushButton1);
    setTabOrder(&PushButton1, &PushButton2);
}

QLineEdit* DialogConstrainAngles::EditAngle(int64_t index) const
{
    return qobject_cast<QLineEdit*>(Control(QString::fromLatin1(kEditAngle), index));
}

void DialogConstrainAngles::Event_Opening()
{
    this->Place_Pres_Des_Outils();
    // The unit is read at each opening because it can differ from one drawing to another; the
    // factor must be set before Affiche_Donnees uses it.
    SUnite_angle = vk::ToInteger(Reglages_Unite().unite_Angle);
    GroupBox1.setTitle(Module1::Str_Unite_Angle(SUnite_angle));
    Coef_UAngle = Module1::Facteur_Angles(SUnite_angle);
    Affiche_Donnees();
}

void DialogConstrainAngles::Affiche_Donnees()
{
    // Nine fields: entries beyond the ninth are not shown, and OK keeps them.
    const vk::Array<double>& list = Module1::Tab_ConstrainAngles;
    // The list is in degrees: in grades the factor is 10/9, so a stored 90 is shown as 100.
    for (int64_t i = 0; i <= list.LastIndex() && i < kChamps; ++i)
        EditAngle(i)->setText(vk::Str(list(i) * Coef_UAngle));
    EditAngle(0)->selectAll();
}

void DialogConstrainAngles::Lit_Donnees()
{
    QStringList fields;
    for (int64_t i = 0; i < kChamps; ++i)
        fields.append(EditAngle(i)->text());
    // The current list goes in as an argument and is read before the result replaces it.
    Module1::Tab_ConstrainAngles
        = Module1::Lit_Angles_Contrainte(fields, Coef_UAngle, Module1::Tab_ConstrainAngles);
}
