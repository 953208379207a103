// The arrow-head window: its controls, its two modes, the head shown in the controls and read
// back, the type choice and the two buttons. The strip, the preview and the type pictures are
// painted in DialogArrow_Canvases.cpp.

#include "dialogs/styles/DialogArrow.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/styles/Style_Numbers.h"
#include "drawing/WDessin.h"
#include "model/styles/TArrow.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <QLabel>
#include <QLineEdit>

#include <iterator>

namespace {

// How far the chooser raises everything, the strip being left out.
constexpr int Hauteur_Liste = 34;

} // namespace

// Builds the window once, with no head shown yet: the captions, keyboard order and handlers are
// set here, and the values come with Event_Opening. The handlers hang on Qt signals that code also
// raises, so when DoEdit fills a field or checks a type button they run just as they do for the
// user.
DialogArrow::DialogArrow()
    : Dialog_Single(
        QStringLiteral("DialogArrow"), Translation::dc_MArrows(), Dialog_Frame { 422, 243, false, true })
    , mArrow(vk::Ref<TArrow>::make())
{
    GroupBox2.setTitle(Translation::dc_Data());
    GroupBox1.setTitle(Translation::dc_Arrowtype());
    GroupBox3.setTitle(Translation::dc_Drawing2p());
    for (QLabel* caption : { &dim1Label, &angleLabel, &dim2Label, &nombreLabel, &offsetLabel })
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* unit : { &unit1Label, &unitAngleLabel, &unit2Label, &unit3Label })
        unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The texts of dim1Label and dim2Label are only starting ones: Choix_Type replaces both as
    // soon as a type button becomes checked.
    dim1Label.setText(Translation::dc_Radius());
    unit1Label.setText(Translation::dc_pixels());
    angleLabel.setText(Translation::dc_Angle());
    // The unit's name is a size smaller than the other texts (10 to their 11).
    if (QFont small = unitAngleLabel.font(); small.pointSizeF() > 0) {
        // A font sized in pixels reports a point size of -1, which is why only a positive size is
        // scaled; 11 points become 10.
        small.setPointSizeF(small.pointSizeF() * 10 / 11);
        unitAngleLabel.setFont(small);
    }
    dim2Label.setText(Translation::dc_Length());
    unit2Label.setText(Translation::dc_pixels());
    CB_filled.setText(Translation::dc_rempli());
    nombreLabel.setText(Translation::dc_Number());
    offsetLabel.setText(Translation::dc_decalage());
    unit3Label.setText(Translation::dc_pixels());
    PushButton1.setText(Translation::dc_Apply());
    PushButton3.setText(Translation::dc_Close());
    SetDefaultButton(PushButton1);
    SetCancelButton(PushButton3);

    QLineEdit* const fields[]
        = { &dim1EditField, &dim2EditField, &angleEditField, &nombreEditField, &deltaEditField };
    for (QLineEdit* field : fields)
        vk::BlackOnWhite(*field);

    // The keyboard goes through the values (the check box after the angle), the types in the
    // order they were made, then the buttons.
    QWidget* const order[] = { &dim1EditField, &dim2EditField, &angleEditField, &CB_filled, &nombreEditField,
        &deltaEditField, &RB_ovale, &RB_rectangle, &RB_losange, &RB_trait, &RB_arrow, &RB_triangle,
        &RB_arrow2, &PushButton1, &PushButton3 };
    // Each call links one neighbouring pair, so the fifteen controls take fourteen calls, and a
    // control added to the list is chained by its place in it.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // A value or "filled" changed: the preview reads the fields again when it paints.
    const QString changed = objectName() + QStringLiteral(":ValueChanged");
    for (QLineEdit* field : fields) {
        connect(field, &QLineEdit::textChanged, this,
            [this, changed] { vk::guardEvent(changed, [this] { Canvas2.Refresh(false); }); });
    }
    connect(&CB_filled, &QCheckBox::toggled, this,
        [this, changed] { vk::guardEvent(changed, [this] { Canvas2.Refresh(false); }); });

    // Bouton_Type must have a button for each number in this range, since its result is
    // dereferenced unchecked. A new type needs its case there before the limit is raised.
    for (int64_t type = 1; type <= 7; ++type) {
        QRadioButton& button = *Bouton_Type(type);
        const QString tag
            = objectName() + QLatin1Char(':') + button.objectName() + QStringLiteral("_ValueChanged");
        // The button a choice clears says so too: only the one chosen acts.
        connect(&button, &QRadioButton::toggled, this, [this, tag, type](bool on) {
            if (on)
                vk::guardEvent(tag, [this, type] { Choix_Type(type); });
        });
    }

    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
    OnPressed(PushButton3, [this] { PushButton3_Pressed(); });
    Canvas1.MouseDown = [this](int64_t x, int64_t y) { return Canvas1_MouseDown(x, y); };
    Canvas1.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas1_Paint(g); };
    Canvas2.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas2_Paint(g); };
    Canvas3.Paint = [](vk::Graphics& g, const vk::Array<QRect>&) { Canvas3_Paint(g); };
}

// The numbers are the codes held in TArrow::Type, not the rows on screen: code 2 is the fourth
// button down and code 3 the last.
QRadioButton* DialogArrow::Bouton_Type(int64_t type)
{
    switch (type) {
    case 1:
        return &RB_ovale;
    case 2:
        return &RB_arrow;
    case 3:
        return &RB_trait;
    case 4:
        return &RB_rectangle;
    case 5:
        return &RB_losange;
    case 6:
        return &RB_triangle;
    case 7:
        return &RB_arrow2;
    default:
        return nullptr;
    }
}

void DialogArrow::Event_Opening()
{
    // A new working head for each opening, so that a reference kept from the previous one is not
    // changed by this edit.
    mArrow = vk::Ref<TArrow>::make();
    const vk::Ref<Data_Prefs>& prefs
        = Module1::Dessin_Courant ? Module1::Dessin_Courant->w_Data_Prefs : Module1::Gbl_Data_Prefs;
    SUnite_angle = vk::ToInteger(prefs->unite_Angle);
    // A unit the program does not know (a damaged file) is shown, and read back, as degrees.
    if (SUnite_angle < 1 || SUnite_angle > 3)
        SUnite_angle = 2;
    // Has to come before DoEdit: Coef_UAngle starts at 0, and the angle is multiplied by it when
    // shown and divided by it when read back.
    Montre_Unite();

    // Without an attributes palette the window opens as the editor.
    const int64_t head = Module1::Palette_Attributs ? Module1::Palette_Attributs->fl_doEditArrow : 0;
    if (head == 0) {
        Canvas1.show();
        SelectedArrow = 0;
        mArrow->Affecte_avec(Module1::Tab_Arrows(0));
    } else {
        Canvas1.hide();
        // The controls inside the group boxes move with their parents, so only the three boxes and
        // the two buttons are raised.
        for (QWidget* control : std::initializer_list<QWidget*> {
                 &GroupBox2, &GroupBox1, &PushButton1, &PushButton3, &GroupBox3 })
            MoveControl(*control, 0, -Hauteur_Liste);
        setFixedSize(width(), height() - Hauteur_Liste);
        Attribut_Palette& palette = *Module1::Palette_Attributs;
        mArrow->Affecte_avec(head == 1 ? palette.ArrowBegin : palette.ArrowEnd);
    }
    DoEdit();
}

// Works from the unit code stored at opening and does not read the settings again, so an angle
// already typed keeps its unit when another drawing comes to the front.
void DialogArrow::Event_Activate()
{
    Montre_Unite();
}

void DialogArrow::Montre_Unite()
{
    unitAngleLabel.setText(Module1::Str_Unite_Angle(SUnite_angle));
    Coef_UAngle = Module1::Calcul_Unite_Angle(SUnite_angle);
}

void DialogArrow::DoEdit()
{
    fl_DoEdit = true;
    // Checking a button that was not yet checked runs Choix_Type at once, which sets the captions
    // and enabled controls for the type before the fields are filled. If it was already checked no
    // signal comes, and the captions already fit.
    if (QRadioButton* button = Bouton_Type(mArrow->Type))
        button->setChecked(true);
    dim1EditField.setText(Texte_Nombre(mArrow->Longueur1));
    dim2EditField.setText(Texte_Nombre(mArrow->Longueur2));
    nombreEditField.setText(Texte_Nombre(static_cast<double>(mArrow->Nombre)));
    deltaEditField.setText(Texte_Nombre(mArrow->Delta));
    const int64_t type = mArrow->Type;
    // These are the types for which Choix_Type enables the angle field; the two tests must stay in
    // step. In grades, 45 degrees is shown as 50.0.
    if (type == 2 || type == 3 || type == 6 || type == 7) {
        const double angle = mArrow->Angle * Coef_UAngle;
        angleEditField.setText(SUnite_angle > 1 ? Module1::rtoa(angle, 1, false) : Texte_Nombre(angle));
    } else {
        angleEditField.clear();
    }
    CB_filled.setChecked(mArrow->fl_rempli);
    Canvas1.Refresh(false);
    Canvas2.Refresh(false);
    fl_DoEdit = false;
}

void DialogArrow::Lit_Donnees()
{
    TArrow& head = *mArrow;
    head.Longueur1 = Lit_Nombre(dim1EditField.text());
    head.Longueur2 = Lit_Nombre(dim2EditField.text());
    // Undoes the conversion made in DoEdit: 50 grades are stored as 45 degrees. Montre_Unite must
    // have set the factor first.
    head.Angle = Lit_Nombre(angleEditField.text()) / Coef_UAngle;
    head.Nombre = vk::ToInteger(Lit_Nombre(nombreEditField.text()));
    head.Delta = Lit_Nombre(deltaEditField.text());
    head.fl_rempli = CB_filled.isChecked();
}

// Disabling the angle field leaves its text, so the value is there again when the user returns to
// a type with an angle. A tick removed by choosing the stroke is not put back.
void DialogArrow::Choix_Type(int64_t type)
{
    const bool oval = type == 1;
    const bool box = type == 4 || type == 5;
    dim1Label.setText(oval ? Translation::dc_Radius() + QStringLiteral(" X =")
            : box          ? Translation::dc_ArrowVarX()
                           : Translation::dc_ArrowDim1());
    dim2Label.setText(oval ? Translation::dc_Radius() + QStringLiteral(" Y =")
            : box          ? Translation::dc_ArrowVarY()
                           : Translation::dc_ArrowDim2());
    angleEditField.setEnabled(!oval && !box);
    // A stroke cannot be filled.
    CB_filled.setEnabled(type != 3);
    if (type == 3)
        CB_filled.setChecked(false);
    // The type is stored here because Lit_Donnees reads only the fields and the check box.
    mArrow->Type = type;
    Canvas2.Refresh(false);
}

void DialogArrow::PushButton1_Pressed()
{
    fl_isOK = true;
    // Read again here, since the preview may not have been painted since the last keystroke.
    Lit_Donnees();
    // The strip's hidden state, set in Event_Opening, tells the two modes apart.
    if (!Canvas1.isHidden()) {
        Module1::Tab_Arrows(SelectedArrow)->Affecte_avec(mArrow);
        Canvas1.Refresh(false);
    } else {
        hide();
    }
}

// mArrow is not restored, and the preview has already written the edits into it, so fl_isOK must
// be checked before the head is used.
void DialogArrow::PushButton3_Pressed()
{
    fl_isOK = false;
    hide();
}

bool DialogArrow::Canvas1_MouseDown(int64_t x, int64_t)
{
    // Cells are 25 pixels wide: x = 60 falls in entry 2 and x = 399 in entry 15, the last. The
    // strip paints sixteen cells even when the table is shorter, hence the test against LastIndex.
    const int64_t k = x / 25;
    // A press on the entry being edited keeps what was typed.
    if (k == SelectedArrow || k < 0 || k > 15 || k > Module1::Tab_Arrows.LastIndex())
        return false;
    SelectedArrow = k;
    mArrow->Affecte_avec(Module1::Tab_Arrows(k));
    DoEdit();
    Canvas2.Refresh(false);
    return false;
}

void DialogArrow::Event_MouseEnter()
{
    ShowArrowPointer();
}
