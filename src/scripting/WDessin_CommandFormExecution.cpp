// The command form carried out: the shape named on the command-line window and its nine fields
// become one object, with the typed width and colours or those of the attributes palette. A shape
// begun with the mouse and not finished is thrown away first; the new object becomes the
// selection and its second corner the current position, so that "=" in fields 0 and 1 chains the
// next shape to it. The form is read from the command-line window, whichever form took Return.

#include "drawing/WDessin.h"

#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"
#include "scripting/CommandForm.h"
#include "scripting/Command_Line.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// The fields the shape reads are refused, with a word naming the first one, when a required one
// is empty or any holds something other than one number (a division by zero gives none); "=" in
// the first two takes the current position.
bool AreFieldsReadable(::Command_Line& form, const QString& shape, int64_t unit)
{
    const int64_t last = CommandForm::Dernier_Champ_Ouvert(shape);
    const int64_t required = CommandForm::Meme_Nom(shape, QStringLiteral("Arc")) ? 4 : 2;
    for (int64_t i = 0; i <= last; ++i) {
        const QString entry = form.Command_Input(i).text();
        if (i <= 1 && entry.trimmed() == QLatin1String("="))
            continue;
        if (entry.trimmed().isEmpty() && i > required)
            continue;
        if (Module1::GivesOneValue(entry, unit))
            continue;
        const QString caption = form.data_Labels(i).text();
        vk::ui().msgBox(entry.trimmed().isEmpty()
                ? Translation::dc_Field_Empty().arg(caption)
                : Translation::dc_Field_Not_One_Number().arg(caption, entry));
        form.Command_Input(i).setFocus();
        form.Command_Input(i).selectAll();
        return false;
    }
    return true;
}

// An object of no size is refused with a word: both measures must be other than zero.
bool HasSize(double a, double b)
{
    if (a != 0 && b != 0 && std::isfinite(a) && std::isfinite(b))
        return true;
    vk::ui().msgBox(Translation::dc_Command_No_Size());
    return false;
}

} // namespace

void WDessin::do_NewCommandLine()
{
    using CommandForm::Commence_Par;
    using CommandForm::Finit_Par;
    using CommandForm::Meme_Nom;

    ::Command_Line& form = Module1::Command_Line();
    const QString shape = form.Command_Label().text();
    if (Meme_Nom(shape, QStringLiteral("Goto")) || Meme_Nom(shape, QStringLiteral("DLine")))
        return;
    Data_Prefs& prefs = *w_Data_Prefs;
    const auto U = static_cast<int64_t>(prefs.unite);
    if (!AreFieldsReadable(form, shape, U))
        return;

    Abandonne_Objets_En_Construction();
    double S = 0, F = 0;
    Module1::Calcul_Coef_Unite(S, F, prefs.unite, prefs.echelle, true);
    Deselect_All(false);
    const auto text = [&form](int64_t i) { return form.Command_Input(i).text(); };
    const auto length = [&](int64_t i) { return Module1::Evalue_Str(0, text(i), S, F, 0, U); };
    const auto number = [&](int64_t i) { return vk::CDbl(text(i)); };
    const bool invert = prefs.fl_invert_Y_axis;
    const auto angleUnit = static_cast<int64_t>(prefs.unite_Angle);
    const bool byCenter = Finit_Par(shape, QStringLiteral("center"));
    const bool rounded = Commence_Par(shape, QStringLiteral("RdRect"));

    int64_t m = -1;
    const int64_t k = CommandForm::Option_Command(shape);
    if (k >= 0 && k <= 7 && k <= Module1::Tab_Form_Command.LastIndex())
        m = Module1::Tab_Form_Command(k);

    int64_t p = 4;
    if (Meme_Nom(shape, QStringLiteral("Arc")))
        p = 5;
    else if (rounded)
        p = 6;
    else if (Meme_Nom(shape, QStringLiteral("Circle by center")))
        p = 3;
    // Fields past the ninth read as empty.
    const CommandForm::Attributs a
        = CommandForm::Lit_Attributs([&text](int64_t i) { return i <= 8 ? text(i) : QString(); }, p);
    const double width = a.width;
    const int64_t lineColour = a.lineColour, fillColour = a.fillColour;
    const bool filled = a.filled;
    const QString& hexLine = a.hexLine;
    const QString& hexBack = a.hexBack;

    // The first point: "=" takes the current position, any other text is absolute from the origin.
    const QString t0 = text(0);
    QString t1 = text(1);
    const double X = t0 == QLatin1String("=")
        ? Firstx
        : Module1::Evalue_Str(0, QLatin1Char('=') + t0, S, F, dx_origine, U);
    double Y = Firsty;
    if (t1 != QLatin1String("=")) {
        if (invert)
            t1 = Module1::Ajoute_Moins(t1);
        Y = Module1::Evalue_Str(0, QLatin1Char('=') + t1, S, F, dy_origine, U);
    }
    if (Meme_Nom(shape, QStringLiteral("Circle by diameter")))
        m = 2;
    else if (Meme_Nom(shape, QStringLiteral("Circle by center")))
        m = 3;

    const int64_t before = Dim_Liste;
    double x1 = X, y1 = Y, x2 = X, y2 = Y;
    if (Meme_Nom(shape, QStringLiteral("Arc"))) {
        const double r = length(2);
        double ad = CommandForm::Angle_Depart(CommandForm::Arc_En_Degres(number(3), angleUnit));
        double aa = CommandForm::Arc_En_Degres(number(4), angleUnit);
        if (invert) {
            ad = 360 - ad;
            aa = -aa;
        }
        aa = CommandForm::Angle_Balayage(aa);
        if (!HasSize(r, aa))
            return;
        Add_Arc(X, Y, r, r, ad, aa, width, lineColour, hexLine, fillColour, hexBack, filled, false, false,
            false, 100, 100);
    } else {
        // The second field's text, negated first on an inverted Y axis.
        const auto yText = [&] { return invert ? Module1::Ajoute_Moins(text(3)) : text(3); };
        if (m == 0) {
            x2 = Module1::Evalue_Str(0, text(2), S, F, dx_origine, U);
            y2 = text(3).isEmpty() ? x2 : Module1::Evalue_Str(0, yText(), S, F, dy_origine, U);
            if (byCenter) {
                x1 = 2 * X - x2;
                y1 = 2 * Y - y2;
            }
        } else if (m == 1) {
            const double dx = length(2);
            const double dy = text(3).isEmpty() ? dx : Module1::Evalue_Str(0, yText(), S, F, 0, U);
            x2 = X + dx;
            y2 = Y + dy;
            if (byCenter) {
                x1 = X - dx;
                y1 = Y - dy;
            }
        } else if (m == 2) {
            const double L = length(2);
            double A
                = CommandForm::Direction_Positive(CommandForm::Direction_En_Radians(number(3), angleUnit));
            if (invert)
                A = CommandForm::Tour - A;
            if (Meme_Nom(shape, QStringLiteral("Circle by diameter"))) {
                CommandForm::Boite_Cercle_Diametre(X, Y, L, A, x1, y1, x2, y2);
            } else {
                x2 = X + L * std::cos(A);
                y2 = Y + L * std::sin(A);
                if (byCenter) {
                    x1 = X - L * std::cos(A);
                    y1 = Y - L * std::sin(A);
                }
            }
        } else if (m == 3 && Meme_Nom(shape, QStringLiteral("Circle by center"))) {
            const double R = length(2);
            x1 = X - R;
            y1 = Y - R;
            x2 = X + R;
            y2 = Y + R;
        }
        double cw = 20, ch = 20;
        if (rounded) {
            if (!text(4).isEmpty()) {
                cw = 2 * length(4);
                ch = cw;
            }
            if (!text(5).isEmpty())
                ch = 2 * length(5);
        }
        const bool line
            = Meme_Nom(shape, QStringLiteral("Line")) || Meme_Nom(shape, QStringLiteral("Line by center"));
        // A line needs two points apart, the other shapes a width and a height.
        if (line ? !HasSize(std::hypot(x2 - x1, y2 - y1), 1) : !HasSize(x2 - x1, y2 - y1))
            return;
        if (line) {
            Add_Line(x1, y1, x2, y2, width, lineColour, hexLine, false, false, false, 100);
        } else if (Meme_Nom(shape, QStringLiteral("Rect"))
            || Meme_Nom(shape, QStringLiteral("Rect by center"))) {
            Add_Rect(x1, y1, x2, y2, width, lineColour, hexLine, fillColour, hexBack, filled, 100, 100);
        } else if (Meme_Nom(shape, QStringLiteral("RdRect"))
            || Meme_Nom(shape, QStringLiteral("RdRect by center"))) {
            Add_RRect(
                x1, y1, x2, y2, cw, ch, width, lineColour, hexLine, fillColour, hexBack, filled, 100, 100);
        } else if (Meme_Nom(shape, QStringLiteral("Oval"))
            || Meme_Nom(shape, QStringLiteral("Oval by center"))
            || Meme_Nom(shape, QStringLiteral("Circle by diameter"))
            || Meme_Nom(shape, QStringLiteral("Circle by center"))) {
            Add_Oval(x1, y1, x2, y2, width, lineColour, hexLine, fillColour, hexBack, filled, 100, 100);
        } else {
            // A name that names no shape (the prompt "Command") creates nothing.
            return;
        }
    }
    form.update_Inputs_for_command(shape);
    Termine_Objet_Commande(x2, y2, before);
}
