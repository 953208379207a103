/*
 * Sets up the drawing-size window once in the constructor, then refills it from the front drawing
 * at each opening. Event_Opening turns the drawing's unit code into two factors and a number of
 * decimals, converts the page and drawing sizes with them, and lets page counts replace the
 * lengths where the drawing has them. The static helpers hold no state and return no value for a
 * code they do not know, which leaves the matching members or labels untouched. A new unit code
 * therefore needs an entry in both Factors and Decimals before its sizes show.
 */
#include "dialogs/document/DDrawingSize.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace {

// One foot is 0.3048 m and one inch 0.0254 m; these are the inverses, so the second is twelve
// times the first.
constexpr double Feet_Per_Metre = 3.280839895013123;
constexpr double Inches_Per_Metre = 39.37007874015748;

// A group box under a radio button: a frame whose blank caption leaves room for the button.
void Cadre_Sous_Bouton(QGroupBox& box, int pointSize)
{
    box.setTitle(QString(35, QChar(0x00A0)));
    QFont font = box.font();
    font.setPointSize(pointSize);
    box.setFont(font);
}

} // namespace

DDrawingSize::DDrawingSize()
    : Dialog_Choice(QStringLiteral("DDrawingSize"), Translation::dc_MDrawingSize(),
        Dialog_Frame { 245, 420, false, false })
{
    GroupBox6.setTitle(Translation::dc_Drawingsize());
    Cadre_Sous_Bouton(GroupBox5, 10);
    Cadre_Sous_Bouton(GroupBox4, 10);
    Cadre_Sous_Bouton(GroupBox2, 11);
    GroupBox5.setToolTip(Translation::dc_help_DSize2());
    CB_inOnePage.setText(Translation::dc_in_1_printer_page());
    CB_inOnePage.setToolTip(Translation::dc_help_DSize2());
    GroupBox4.setToolTip(Translation::dc_help_DSize1());
    EditField3.setText(QStringLiteral("25"));
    Label13.setText(Translation::dc_pixels());
    GroupBox2.setToolTip(Translation::dc_help_DSize0());
    Label1.setText(Translation::dc_Largeur());
    Label2.setText(Translation::dc_Hauteur());
    // A starting text: Event_Opening replaces it with the name of the drawing's unit.
    for (QLabel* unit : { &Label3, &Label4, &Label7, &Label8 })
        unit->setText(QStringLiteral("cm"));
    RadioButton0.setText(Translation::dc_These_dim());
    RadioButton0.setToolTip(Translation::dc_help_DSize0());
    RadioButton0.setChecked(true);
    RadioButton1.setText(Translation::dc_At_best_with());
    RadioButton2.setText(Translation::dc_with_Mouse());
    RadioButton2.setToolTip(Translation::dc_help_DSize2());
    GroupBox1.setTitle(Translation::dc_Printingpage());
    Label5.setText(Translation::dc_Largeur());
    Label6.setText(Translation::dc_Hauteur());
    for (QLabel* label : { &Label1, &Label2, &Label5, &Label6 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label14.setWordWrap(true);
    Label14.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLineEdit* field : { &EditField1, &EditField2, &EditField3 })
        vk::BlackOnWhite(*field);
    // The buttons stand over their boxes' top edges.
    RadioButton0.raise();
    RadioButton1.raise();
    RadioButton2.raise();
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton());
}

std::optional<DDrawingSize::Unit_Factors> DDrawingSize::Factors(double unit)
{
    // Metres in one drawing unit, the inverse of the drawing units in a metre.
    const double metre = 1 / Module1::Points_Par_Metre;
    // A positive code is itself the number of display units in a metre: 100 gives centimetres, so
    // a length of Points_Par_Metre drawing units becomes 1 m, then 100.
    if (unit > 0)
        return Unit_Factors { metre, unit };
    if (unit == -1)
        return Unit_Factors { 1, 1 };
    if (unit == -2 || unit == -4)
        return Unit_Factors { metre, Feet_Per_Metre };
    if (unit == -3 || unit == -5)
        return Unit_Factors { metre, Inches_Per_Metre };
    // Reached by 0, by negative codes other than -1 to -5, and by NaN, which fails each
    // comparison.
    return std::nullopt;
}

std::optional<int> DDrawingSize::Decimals(double unit)
{
    if (unit == -1)
        return 0;
    if (unit == -2 || unit == -4)
        return 3;
    if (unit == -3 || unit == -5)
        return 1;
    // The metric codes all resolve to a millimetre: 6 decimals of a kilometre, 3 of a metre, 1 of
    // a centimetre, 0 of a millimetre. The comparisons are exact, so a positive code such as 10
    // has factors but no decimals.
    if (unit == 0.001)
        return 6;
    if (unit == 1)
        return 3;
    if (unit == 100)
        return 1;
    if (unit == 1000)
        return 0;
    return std::nullopt;
}

QString DDrawingSize::Length_Text(double value, int decimals)
{
    // 12.3456 with 1 decimal becomes 123.456, rounds to 123 and shows as 12.3. Halves round away
    // from zero: 2.5 with 0 decimals gives 3. The decimal sign follows the default locale.
    const double scale = std::pow(10.0, decimals);
    return vk::DisplayStr(std::round(value * scale) / scale, QLocale());
}

QString DDrawingSize::PaperNote(double scale, const QString& unitName)
{
    const QString ratio = Translation::dc_ScaleRatio().arg(vk::DisplayStr(scale, QLocale()));
    // At scale 1 a paper length equals the drawing's length, and without a unit name the longer
    // sentence cannot be formed; both cases get the short note.
    if (scale == 1 || unitName.isEmpty())
        return Translation::dc_PaperLengthsNote().arg(ratio);
    // The scale serves twice: inside the ratio and as the number of units that one unit of paper
    // stands for. Passing the three texts in one arg call keeps a percent sign in one of them from
    // being taken as a place marker.
    return Translation::dc_PaperLengthsScaledNote().arg(ratio, unitName, vk::DisplayStr(scale, QLocale()));
}

void DDrawingSize::Event_Opening()
{
    // A front drawing must be open, with its preferences set: both are used without a test.
    const WDessin& drawing = *Module1::Dessin_Courant;
    const double unit = drawing.w_Data_Prefs->unite;
    // For a code without factors both members keep the values they had.
    if (const auto factors = Factors(unit)) {
        Coef_Ech = factors->Coef_Ech;
        LLUnite = factors->LLUnite;
    }
    const QString name = Module1::Str_Unite(unit);
    for (QLabel* label : { &Label3, &Label4, &Label7, &Label8 })
        label->setText(name);
    // Each code that has decimals also has factors, so the conversion below works with factors set
    // just above.
    if (const auto decimals = Decimals(unit)) {
        const auto shown = [&](double length) { return Length_Text(length * Coef_Ech * LLUnite, *decimals); };
        Label9.setText(shown(drawing.PageW));
        Label10.setText(shown(drawing.PageH));
        EditField1.setText(shown(static_cast<double>(drawing.Largeur_Dessin_initiale)));
        EditField2.setText(shown(static_cast<double>(drawing.Hauteur_Dessin_initiale)));
        const double scale = drawing.w_Data_Prefs->echelle;
        // A scale that is zero, negative, infinite or NaN empties the note, which also removes the
        // text of an earlier opening.
        Label14.setText(std::isfinite(scale) && scale > 0 ? PaperNote(scale, name) : QString());
    }
    // Runs after the lengths so that a page count replaces them: 3 pages across show as "*3". Each
    // direction is decided alone, and a count of 0 keeps the length.
    if (!drawing.fl_onePage) {
        if (drawing.nb_pages_H > 0)
            EditField1.setText(QStringLiteral("*") + vk::DisplayStr(drawing.nb_pages_H));
        if (drawing.nb_pages_V > 0)
            EditField2.setText(QStringLiteral("*") + vk::DisplayStr(drawing.nb_pages_V));
    }
    // Selects the whole text, up to 255 characters, so that typing replaces it. It has to follow
    // the last setText, which clears a selection.
    EditField1.setSelection(0, 255);
    EditField1.setFocus();
    CB_inOnePage.setChecked(drawing.fl_onePage);
}
