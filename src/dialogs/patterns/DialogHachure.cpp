#include "dialogs/patterns/DialogHachure.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/patterns/Pattern_Fields.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/styles/THachure.h"
#include "palettes/attributes/Module1_PatternIcons.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <cmath>

namespace {

using Geometrie::Pi;

// The angle unit of the front drawing, else of the application's settings. A code that names no
// unit counts as degrees: its factor would be 0, and every angle read through it not a number.
int64_t Unite_Angle()
{
    const Data_Prefs& prefs
        = Module1::Dessin_Courant ? *Module1::Dessin_Courant->w_Data_Prefs : *Module1::Gbl_Data_Prefs;
    const int64_t code = vk::ToInteger(prefs.unite_Angle);
    return code >= 1 && code <= 3 ? code : 2;
}

} // namespace

DialogHachure::DialogHachure()
    : Dialog_Single(
        QStringLiteral("DialogHachure"), Translation::dc_MHatch(), Dialog_Frame { 516, 170, false, true })
{
    // Four columns and five rows of touching 30-pixel swatches, row by row from 7, 8.
    for (int64_t i = 0; i < Nb_Hachures; ++i) {
        const int left = 7 + 30 * static_cast<int>(i % 4);
        const int top = 8 + 30 * static_cast<int>(i / 4);
        vk::Canvas& swatch = Make<vk::Canvas>(QStringLiteral("CTab_H"), { left, top, 30, 30 }, nullptr, i,
            QStringLiteral("DialogHachure:CTab_H"));
        swatch.MouseDown = [this, i](int64_t, int64_t) { return CTab_H_MouseDown(i); };
        swatch.Paint = [this, i](vk::Graphics& g, const vk::Array<QRect>&) { CTab_H_Paint(i, g); };
        swatch.DoublePressed = [this](int64_t, int64_t) { CTab_H_DoublePressed(); };
    }
    Label9.setText(Translation::dc_Angle1());
    Label11.setText(Translation::dc_Space1());
    Label5.setText(Translation::dc_Space2());
    Label1.setText(Translation::dc_Angle2());
    Label2.setText(Translation::dc_Space3());
    Label3.setText(Translation::dc_Space4());
    Label7.setText(Translation::dc_Lines());
    Label12.setText(Translation::dc_Scale());
    for (QLabel* label : { &Label9, &Label11, &Label5, &Label1, &Label2, &Label3, &Label7, &Label12 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : { &Label4, &Label6, &Label8 }) {
        label->setText(Translation::dc_pixels());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    Label10.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The unit's name a size below the other texts, to fit its narrow place.
    QFont small = Label10.font();
    if (small.pointSizeF() > 0) {
        small.setPointSizeF(small.pointSizeF() * 10.0 / 11.0);
        Label10.setFont(small);
    }
    TextField4.setText(QStringLiteral("1"));
    CheckBox1.setText(Translation::dc_Double());
    CheckBox1.setEnabled(false);
    CheckBox1.hide();
    PushButton1.setText(Translation::dc_Apply());
    PushButton3.setText(Translation::dc_Close());

    QLineEdit* const fields[] = { &EditField1, &EditField2, &EditField3, &TextField1, &TextField2,
        &TextField3, &EditField4, &TextField4 };
    QWidget* previous = &PushButton3;
    setTabOrder(&PushButton1, &PushButton3);
    for (QLineEdit* field : fields) {
        vk::BlackOnWhite(*field);
        setTabOrder(previous, field);
        previous = field;
        // Every change of a field shows in the preview, at its next paint.
        connect(field, &QLineEdit::textChanged, this, [this] { Canvas1.Refresh(); });
    }
    connect(&CheckBox1, &QCheckBox::toggled, this, [this] { Canvas1.Refresh(); });

    // No cancel button: Escape presses nothing.
    SetDefaultButton(PushButton1);
    SetCancelButton(PushButton3);
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
    OnPressed(PushButton3, [this] { PushButton3_Pressed(); });
    Canvas1.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas1_Paint(g); };
}

void DialogHachure::Event_Opening()
{
    if (Module1::Fl_Edit_Table) {
        PushButton1.setText(Translation::dc_Apply());
        PushButton3.setText(Translation::dc_Close());
        Label12.hide();
        TextField4.hide();
    } else {
        PushButton1.setText(Translation::dc_OKButton());
        PushButton3.setText(Translation::dc_CancelButton());
    }
    SUnite_angle = Unite_Angle();
    // The activation sets the factor again; a preview painted before it reads the fields in the
    // same unit.
    Coef_UAngle = Module1::Calcul_Unite_Angle(SUnite_angle);
    Charge(0);
    Selected = 0;
    IsOK = false;
    // The angles are shown by the activation, in the unit it sets.
    Affiche_Espacements();
    Label7.setText(Translation::dc_Lines() + QStringLiteral(" ="));
    EditField4.setText(Motifs::Texte_Nombre(Module1::Ep_Hatch_Texture));
    IsOK = true;
    Canvas1.Refresh();
}

void DialogHachure::Event_Activate()
{
    // Once hidden, the window holds what it hands on: an activation that comes late changes it not.
    if (!isVisible())
        return;
    Label10.setText(Module1::Str_Unite_Angle(SUnite_angle));
    Coef_UAngle = Module1::Calcul_Unite_Angle(SUnite_angle);
    Charge(Selected);
    IsOK = false;
    Affiche_Angles();
    Affiche_Espacements();
    IsOK = true;
    Canvas1.Refresh();
}

void DialogHachure::Event_MouseEnter()
{
    ShowArrowPointer();
}

void DialogHachure::Charge(int64_t index)
{
    const THachure& h = *Module1::Tab_Hachures(index);
    Angle1 = h.Angle1;
    Space1 = h.Space1;
    Space2 = h.Space2;
    Angle2 = h.Angle2;
    Space3 = h.Space3;
    Space4 = h.Space4;
}

void DialogHachure::Affiche_Angles()
{
    // Degrees and grades with one decimal; radians in full.
    const auto texte = [this](double degrees) {
        const double v = degrees * Coef_UAngle;
        return SUnite_angle > 1 ? Module1::rtoa(v, 1, false) : Motifs::Texte_Nombre(v);
    };
    EditField1.setText(texte(Angle1));
    TextField1.setText(texte(Angle2));
}

void DialogHachure::Affiche_Espacements()
{
    EditField2.setText(Motifs::Texte_Nombre(Space1));
    EditField3.setText(Motifs::Texte_Nombre(Space2));
    TextField2.setText(Motifs::Texte_Nombre(Space3));
    TextField3.setText(Motifs::Texte_Nombre(Space4));
}

double DialogHachure::Lit_Angle(const QLineEdit& field) const
{
    const double t = Motifs::Lit_Nombre(field.text());
    return std::atan(std::tan(t / Coef_UAngle * Pi / 180));
}

void DialogHachure::Prend_Les_Champs(double scale)
{
    Angle1 = Lit_Angle(EditField1);
    Space1 = Motifs::Lit_Nombre(EditField2.text()) * scale;
    Space2 = Motifs::Lit_Nombre(EditField3.text()) * scale;
    Module1::Ep_Hatch_Texture = Motifs::Lit_Nombre(EditField4.text());
    Angle2 = Lit_Angle(TextField1);
    Space3 = Motifs::Lit_Nombre(TextField2.text()) * scale;
    Space4 = Motifs::Lit_Nombre(TextField3.text()) * scale;
}

void DialogHachure::PushButton1_Pressed()
{
    if (Module1::Fl_Edit_Table) {
        Prend_Les_Champs(1.0);
        THachure& h = *Module1::Tab_Hachures(Selected);
        h.Angle1 = Angle1 / Pi * 180;
        h.Space1 = Space1;
        h.Space2 = Space2;
        h.Angle2 = Angle2 / Pi * 180;
        h.Space3 = Space3;
        h.Space4 = Space4;
        CTab_H(Selected).Refresh();
        return;
    }
    double scale = Motifs::Lit_Nombre(TextField4.text());
    if (!(scale > 0))
        scale = 1;
    Prend_Les_Champs(scale);
    IsOK = true;
    hide();
}

void DialogHachure::PushButton3_Pressed()
{
    IsOK = false;
    hide();
}

bool DialogHachure::CTab_H_MouseDown(int64_t index)
{
    const int64_t old = Selected;
    Selected = index;
    CTab_H(old).Refresh();
    CTab_H(Selected).Refresh();
    // Edits not applied give way to the table's values; the fields' changes repaint the preview.
    Charge(Selected);
    Affiche_Angles();
    Affiche_Espacements();
    return false;
}

void DialogHachure::CTab_H_DoublePressed()
{
    if (Module1::Fl_Edit_Table)
        return;
    // The presses of the double-click have loaded the swatch's hatch; the scale is not applied.
    Prend_Les_Champs(1.0);
    IsOK = true;
    hide();
}

void DialogHachure::CTab_H_Paint(int64_t index, vk::Graphics& g)
{
    const vk::Canvas& swatch = CTab_H(index);
    const THachure& h = *Module1::Tab_Hachures(index);
    const Motifs::Trait_Des_Vignettes trait;
    // The icon draws at twice the size: twice the gaps show them at their size in pixels.
    Module1::Draw_Hachure_Icon(g, 2.0 * swatch.width() - 1, 2.0 * swatch.height() - 1, h.Angle1 * Pi / 180,
        2 * h.Space1, 2 * h.Space2, h.Angle2 * Pi / 180, 2 * h.Space3, 2 * h.Space4, index == Selected);
}

void DialogHachure::Canvas1_Paint(vk::Graphics& g)
{
    // Nothing while the fields are being filled.
    if (!IsOK)
        return;
    double scale = Motifs::Lit_Nombre(TextField4.text());
    if (!(scale > 0))
        scale = 1;
    const double a1 = Lit_Angle(EditField1);
    const double s1 = Motifs::Lit_Nombre(EditField2.text()) * scale;
    const double s2 = Motifs::Lit_Nombre(EditField3.text()) * scale;
    const double a2 = Lit_Angle(TextField1);
    const double s3 = Motifs::Lit_Nombre(TextField2.text()) * scale;
    const double s4 = Motifs::Lit_Nombre(TextField3.text()) * scale;
    Module1::Ep_Hatch_Texture = Motifs::Lit_Nombre(EditField4.text());
    Module1::Draw_Hachure_Icon(g, 2.0 * Canvas1.width() - 1, 2.0 * Canvas1.height() - 1, a1, 2 * s1, 2 * s2,
        a2, 2 * s3, 2 * s4, false);
}
