#include "dialogs/construction/DialogParallel.h"

#include "app/settings/Data_Prefs.h"
#include "app/translation/Translation.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <QCursor>
#include <QPalette>

#include <cmath>

namespace {

// The unit settings that lengths are shown and read in: the front drawing's, else the
// application's defaults.
const Data_Prefs& Reglages_Unite()
{
    if (Module1::Dessin_Courant)
        return *Module1::Dessin_Courant->w_Data_Prefs;
    return *Module1::Gbl_Data_Prefs;
}

// A spacing in drawing units as the drawing's unit shows it; nothing for a unit code below -5.
void Affiche_Espacement(QLineEdit& field, double spacing, const Data_Prefs& prefs)
{
    if (spacing <= 0.0)
        return;
    double s = 0.0;
    double u = 0.0;
    Module1::Calcul_Coef_Unite(s, u, prefs.unite, prefs.echelle, false);
    const double v = spacing * s * u;
    if (prefs.unite > -4)
        field.setText(Module1::rtoa(v, prefs.nb_virgule, false));
    else if (prefs.unite == -4)
        field.setText(Module1::DecimalToFractionalFeet(v, prefs.frac_Denominator, false));
    else if (prefs.unite == -5)
        field.setText(Module1::DecimalToFractionalFeet(v, prefs.frac_Denominator, true));
}

void Texte_Noir_Sur_Blanc(QLineEdit& field)
{
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field.setPalette(palette);
}

} // namespace

DialogParallel::DialogParallel()
    : Dialog_Single(QStringLiteral("DialogParallel"), Translation::dc_MParallels(),
        Dialog_Frame { 349, 269, false, true })
{
    CheckBox1.setText(Translation::dc_Parallelin());
    CheckBox2.setText(Translation::dc_Parallelout());
    CheckBox3.setText(Translation::dc_new_objects_on_AL());
    for (QLabel* label : { &Label1, &Label4 })
        label->setText(Translation::dc_Number());
    for (QLabel* label : { &Label2, &Label5 })
        label->setText(Translation::dc_Distance());
    for (QLabel* label : { &Label1, &Label2, &Label4, &Label5 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* field : { &EditField1, &EditField2, &EditField3, &EditField4 })
        Texte_Noir_Sur_Blanc(*field);
    PushButton1.setText(Translation::dc_OKButton());
    PushButton2.setText(Translation::dc_CancelButton());
    SetDefaultButton(PushButton1);
    SetCancelButton(PushButton2);
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
    OnPressed(PushButton2, [this] { PushButton2_Pressed(); });
}

void DialogParallel::Event_Activate()
{
    const Data_Prefs& prefs = Reglages_Unite();
    Label3.setText(Module1::Str_Unite(prefs.unite));
    Label6.setText(Label3.text());
    EditField1.setText(Module1::Nb_Parallel1 > 0 ? vk::Str(Module1::Nb_Parallel1) : QString());
    EditField3.setText(Module1::Nb_Parallel2 > 0 ? vk::Str(Module1::Nb_Parallel2) : QString());
    CheckBox1.setChecked(static_cast<double>(Module1::Nb_Parallel1) * Module1::Dist_Parallel1 > 0.0);
    CheckBox2.setChecked(static_cast<double>(Module1::Nb_Parallel2) * Module1::Dist_Parallel2 > 0.0);
    Affiche_Espacement(EditField2, Module1::Dist_Parallel1, prefs);
    Affiche_Espacement(EditField4, Module1::Dist_Parallel2, prefs);
    CheckBox3.setChecked(Module1::Fl_Parallel_ActiveLayer);
    EditField1.selectAll();
    EditField1.setFocus();
}

void DialogParallel::PushButton1_Pressed()
{
    // A side with nothing to make is switched off.
    if (CheckBox1.isChecked() && vk::CDbl(EditField1.text()) * vk::CDbl(EditField2.text()) == 0.0)
        CheckBox1.setChecked(false);
    if (CheckBox2.isChecked() && vk::CDbl(EditField3.text()) * vk::CDbl(EditField4.text()) == 0.0)
        CheckBox2.setChecked(false);
    const Data_Prefs& prefs = Reglages_Unite();
    double s = 0.0;
    double u = 0.0;
    Module1::Calcul_Coef_Unite(s, u, prefs.unite, prefs.echelle, true);
    const int64_t unit = vk::ToInteger(prefs.unite);
    Module1::Nb_Parallel1 = CheckBox1.isChecked() ? vk::ValInteger(EditField1.text()) : 0;
    Module1::Nb_Parallel2 = CheckBox2.isChecked() ? vk::ValInteger(EditField3.text()) : 0;
    Module1::Dist_Parallel1 = std::abs(Module1::Evalue_Str(0.0, EditField2.text(), s, u, 0.0, unit));
    Module1::Dist_Parallel2 = std::abs(Module1::Evalue_Str(0.0, EditField4.text(), s, u, 0.0, unit));
    Module1::Fl_Parallel_ActiveLayer = CheckBox3.isChecked();
    IsOK = true;
    hide();
}

void DialogParallel::PushButton2_Pressed()
{
    IsOK = false;
    hide();
}

void DialogParallel::enterEvent(QEnterEvent* event)
{
    vk::guardEvent(QStringLiteral("DialogParallel:MouseEnter"), [] {
        Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
        Module1::Curseur_Affiche = -1;
    });
    Dialog_Single::enterEvent(event);
}
