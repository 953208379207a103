/*
 * Asks for the drawing scale and file unit of an import and shows the paper size they give. The
 * constructor fills the controls, then connects both inputs to Affiche_Dim; Event_Opening puts the
 * starting values in. Echelle reads the scale for both the size line and the OK check, so the two
 * agree on what counts as a number. The answer goes out through IsOK and the controls themselves,
 * which keep their values when the window hides.
 */
#include "dxf/import/DialogDXF.h"

#include "common/translation/Translation.h"
#include "dxf/import/DXF_ReaderState.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"
#include "platform/ui/Ui.h"

#include <QLabel>
#include <QLocale>

#include <cmath>
#include <iterator>

DialogDXF::DialogDXF()
    : Dialog_Single(QStringLiteral("DialogDXF"), Translation::dc_DxfOptionsTitle(),
        Dialog_Frame { 270, 335, false, false })
{
    Label4.setText(Translation::dc_DimDessin());
    Label6.setText(QStringLiteral("m"));
    Label7.setText(Translation::dc_choosescaleandunit());
    Label7.setWordWrap(true);
    Label1.setText(Translation::dc_DrawingScale());
    Label3.setText(QStringLiteral(" = 1 /"));
    Label2.setText(Translation::dc_DrawingUnit());
    for (QLabel* label : { &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7 }) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Overrides the left alignment just set: these three captions end against the field, menu or
    // value to their right.
    for (QLabel* label : { &Label1, &Label2, &Label4 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditField1.setText(QStringLiteral("50"));
    // The order of these rows is a contract: Ligne_Unite, Unite_Dessin and En_Unites all work by
    // row number, so a unit added or moved here must change in all three.
    PopupMenu1.addItems({ Translation::dc_meters(), Translation::dc_centimeters(), Translation::dc_mmeters(),
        Translation::dc_dfeet(), Translation::dc_dinches() });
    const std::pair<QCheckBox*, QString> boxes[] = {
        { &CheckBox1, Translation::dc_DelObjectOut() },
        { &CheckBox4, Translation::dc_Del_Layer_WObject() },
        { &CheckBox2, Translation::dc_Read_Hatch() },
        { &CheckBox3, Translation::dc_load_XRef() },
        { &CheckBox5, Translation::dc_load_model_space() },
        { &CheckBox6, Translation::dc_load_paper_space() },
    };
    for (const auto& [box, text] : boxes) {
        box->setText(text);
        box->setChecked(true);
    }
    OK_Annuler(
        PushButton1, Translation::dc_OKButton(), [this] { PushButton1_Pressed(); }, PushButton2,
        Translation::dc_CancelButton(),
        [this] {
            // Set before hiding, as in PushButton1_Pressed, so the answer is settled by the time
            // the window disappears.
            IsOK = false;
            hide();
        });
    // Connected only after the field and the menu are filled, so construction does not compute a
    // size.
    connect(&EditField1, &QLineEdit::textChanged, this, [this] {
        vk::guardEvent(QStringLiteral("DialogDXF:EditField1_TextChanged"), [this] { Affiche_Dim(); });
    });
    connect(&PopupMenu1, &QComboBox::currentIndexChanged, this, [this] {
        vk::guardEvent(QStringLiteral("DialogDXF:PopupMenu1_SelectionChanged"), [this] { Affiche_Dim(); });
    });
}

void DialogDXF::Event_Opening()
{
    ProposeScale(1);
    PopupMenu1.setCurrentIndex(0);
    // Qt signals only a real change, and row 0 may already be current, so the size is refreshed
    // here in any case.
    Affiche_Dim();
}

void DialogDXF::ProposeScale(double scale)
{
    EditField1.setText(vk::DisplayStr(scale, QLocale()));
    // Must follow setText, which drops any selection.
    EditField1.selectAll();
}

int DialogDXF::Ligne_Unite(int64_t code)
{
    switch (code) {
    case 1:
        return 4;
    case 2:
        return 3;
    case 4:
        return 2;
    case 5:
        return 1;
    default:
        return 0;
    }
}

double DialogDXF::Unite_Dessin(int row)
{
    constexpr double Unites[] = { 1, 100, 1000, -2, -3 };
    // Row -1, a menu with nothing selected, falls back to metres.
    return row >= 0 && row < static_cast<int>(std::size(Unites)) ? Unites[row] : 1;
}

double DialogDXF::En_Unites(double value, int row)
{
    switch (row) {
    case 1:
        return value * 100;
    case 2:
        return value * 1000;
    case 3:
        return value / 0.3048;
    case 4:
        return value / 0.0254;
    default:
        return value;
    }
}

double DialogDXF::Echelle() const
{
    const double value = vk::CDbl(EditField1.text());
    // An infinite or NaN result becomes 0, which both callers refuse.
    return std::isfinite(value) ? value : 0;
}

void DialogDXF::Affiche_Dim()
{
    using namespace DXF_Module;
    // With N = 50 in centimetres, units is 5000, so an extent of 2100 shows as 0.42.
    const double units = En_Unites(Echelle(), PopupMenu1.currentIndex());
    // With no scale yet (an empty field, 0, letters) there is no size to show; nor with extents
    // that a producer left unset, the minimum above the maximum.
    if (!(units > 0) || !(DXF_ExtMaxX >= DXF_ExtMinX) || !(DXF_ExtMaxY >= DXF_ExtMinY)) {
        // The negated comparisons also bring NaN extents here, since every comparison with NaN is
        // false.
        Label5.setText(QString());
        return;
    }
    // A quotient that overflows leaves its side of the "x" blank.
    const auto shown = [](double metres) {
        return std::isfinite(metres) ? vk::DisplayStr(std::round(metres * 100) / 100, QLocale()) : QString();
    };
    Label5.setText(shown((DXF_ExtMaxX - DXF_ExtMinX) / units) + QLatin1Char('x')
        + shown((DXF_ExtMaxY - DXF_ExtMinY) / units));
}

void DialogDXF::PushButton1_Pressed()
{
    const double scale = Echelle();
    if (scale >= Echelle_Min && scale <= Echelle_Max) {
        IsOK = true;
        hide();
        return;
    }
    vk::ui().beep();
    // The window stays open for another try: 2e9 gets the message with the range, while -5 or
    // letters get the one asking for a value above zero.
    vk::MessageDialog message;
    // Beyond these the file's coordinates would all come in as 0, or beyond any drawing's reach.
    message.Message = scale > 0 ? Translation::dc_EnterValueFromTo().arg(
                          vk::DisplayStr(Echelle_Min, QLocale()), vk::DisplayStr(Echelle_Max, QLocale()))
                                : Translation::dc_EnterValueAboveZero();
    vk::ui().showMessage(message);
}
