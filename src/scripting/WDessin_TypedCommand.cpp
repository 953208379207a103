// The typed command interpreter: one line of text, a command word and its values separated by
// single spaces, creates at most one object or moves the current position (Firstx, Firsty).
// Values are typed in the drawing's display unit and measured from the user's origin; positions
// and lengths may be arithmetic expressions. A value that is not given reads as the origin (a
// position) or 0, a missing dy copies dx. A value given that is not one number or expression (a
// word, "1,000" where the comma groups digits, a division by zero) is refused in words naming it,
// and the command does nothing.

#include "drawing/WDessin.h"

#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"
#include "scripting/CommandForm.h"

#include <cmath>

namespace {

using CommandForm::Meme_Nom;

// The first of the three attribute fields (thickness, line colour, fill colour) of a command.
int64_t Premier_Attribut(const QString& word)
{
    if (Meme_Nom(word, QStringLiteral("DLine")))
        return 4;
    if (Meme_Nom(word, QStringLiteral("Circle_by_center")) || Meme_Nom(word, QStringLiteral("Text")))
        return 5;
    if (Meme_Nom(word, QStringLiteral("Arc")))
        return 7;
    if (Meme_Nom(word, QStringLiteral("RdRect")) || Meme_Nom(word, QStringLiteral("RdRect_by_center")))
        return 8;
    return 6;
}

bool Est_Un_Des(const QString& word, std::initializer_list<const char*> words)
{
    for (const char* w : words) {
        if (Meme_Nom(word, QLatin1String(w)))
            return true;
    }
    return false;
}

// The words of the commands, each reading its values from the second field on (the third for a
// text, whose second is its characters) up to its attributes.
bool Est_Une_Commande(const QString& word)
{
    return Est_Un_Des(word,
        { "Goto", "DLine", "Arc", "Line", "Line_by_center", "Rect", "Rect_by_center", "Oval",
            "Oval_by_center", "RdRect", "RdRect_by_center", "Circle_by_center", "Circle_by_diameter",
            "Text" });
}

} // namespace

bool WDessin::Do_Command_Line(const QString& line)
{
    Data_Prefs& prefs = *w_Data_Prefs;
    const auto U = static_cast<int64_t>(prefs.unite);
    const QStringList fields = line.split(QLatin1Char(' '));
    const auto field = [&fields](int64_t f) {
        return f >= 1 && f <= fields.size() ? fields.at(static_cast<int>(f - 1)) : QString();
    };
    const QString word = field(1);
    const int64_t b = Meme_Nom(word, QStringLiteral("Text")) ? 3 : 2;

    // Every value given must be one: the first that is none is named, and the drawing stays as
    // it was, its selection too.
    if (Est_Une_Commande(word)) {
        const int64_t lastField = Meme_Nom(word, QStringLiteral("Goto")) ? b + 1 : Premier_Attribut(word) + 2;
        for (int64_t f = b; f <= lastField; ++f) {
            const QString value = field(f);
            if (value.isEmpty() || Module1::GivesOneValue(value, U))
                continue;
            vk::ui().msgBox(Translation::dc_Command_Value_Not_One_Number().arg(line, value));
            return false;
        }
    }

    Abandonne_Objets_En_Construction();
    // The factors of the scale in force when the line arrives, before the selection goes.
    double A = 0, B = 0;
    Module1::Calcul_Coef_Unite(A, B, prefs.unite, prefs.echelle, true);
    Deselect_All(false);
    // A word that names no command creates nothing.
    if (!Est_Une_Commande(word))
        return true;

    const auto evalue
        = [&](const QString& text, double origin) { return Module1::Evalue_Str(0, text, A, B, origin, U); };
    const auto nombre = [&field](int64_t f) { return vk::CDbl(field(f)); };

    // "Goto" reads no attributes.
    CommandForm::Attributs a;
    if (!Meme_Nom(word, QStringLiteral("Goto")))
        a = CommandForm::Lit_Attributs(field, Premier_Attribut(word));
    const double thickness = a.width;
    const int64_t lineColour = a.lineColour, fillColour = a.fillColour;
    const bool filled = a.filled;
    const QString& hexLine = a.hexLine;
    const QString& hexBack = a.hexBack;

    QString yText = field(b + 1);
    if (prefs.fl_invert_Y_axis)
        yText = Module1::Ajoute_Moins(yText);
    const int64_t before = Dim_Liste;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    if (Meme_Nom(word, QStringLiteral("DLine"))) {
        const double dx = evalue(QLatin1Char('=') + field(b), 0);
        const double dy = evalue(QLatin1Char('=') + yText, 0);
        x1 = Firstx;
        y1 = Firsty;
        x2 = Firstx + dx;
        y2 = Firsty + dy;
        Add_Line(x1, y1, x2, y2, thickness, lineColour, hexLine, false, false, false, 100);
        Termine_Objet_Commande(x2, y2, before);
        return true;
    }

    const double x = evalue(QLatin1Char('=') + field(b), dx_origine);
    const double y = evalue(QLatin1Char('=') + yText, dy_origine);

    if (Meme_Nom(word, QStringLiteral("Arc"))) {
        const double r = evalue(field(b + 2), 0);
        double ad = CommandForm::Arc_En_Degres(nombre(b + 3), static_cast<int64_t>(prefs.unite_Angle));
        double aa = CommandForm::Arc_En_Degres(nombre(b + 4), static_cast<int64_t>(prefs.unite_Angle));
        ad = CommandForm::Angle_Depart(ad);
        if (prefs.fl_invert_Y_axis) {
            ad = 360 - ad;
            aa = -aa;
        }
        aa = CommandForm::Angle_Balayage(aa);
        Add_Arc(x, y, r, r, ad, aa, thickness, lineColour, hexLine, fillColour, hexBack, filled, false, false,
            false, 100, 100);
        // The arc fills no box: the current position becomes the point (0, 0) of the drawing.
        Termine_Objet_Commande(0, 0, before);
        return true;
    }

    if (Est_Un_Des(word, { "Line_by_center", "Circle_by_diameter" })) {
        const double L = evalue(field(b + 2), 0);
        double a = CommandForm::Direction_En_Radians(nombre(b + 3), static_cast<int64_t>(prefs.unite_Angle));
        a = CommandForm::Direction_Positive(a);
        if (prefs.fl_invert_Y_axis)
            a = CommandForm::Tour - a;
        if (Meme_Nom(word, QStringLiteral("Line_by_center"))) {
            x1 = x - (L / 2) * std::cos(a);
            y1 = y - (L / 2) * std::sin(a);
            x2 = x + (L / 2) * std::cos(a);
            y2 = y + (L / 2) * std::sin(a);
        } else {
            CommandForm::Boite_Cercle_Diametre(x, y, L, a, x1, y1, x2, y2);
        }
    } else if (Meme_Nom(word, QStringLiteral("Circle_by_center"))) {
        const double r = evalue(field(b + 2), 0);
        x1 = x - r;
        y1 = y - r;
        x2 = x + r;
        y2 = y + r;
    } else if (Est_Un_Des(word,
                   { "Line", "Rect", "Oval", "RdRect", "Rect_by_center", "Oval_by_center",
                       "RdRect_by_center" })) {
        const double dx = evalue(field(b + 2), 0);
        QString dyText = field(b + 3);
        double dy = dx;
        if (!dyText.isEmpty()) {
            if (prefs.fl_invert_Y_axis)
                dyText = Module1::Ajoute_Moins(dyText);
            dy = evalue(dyText, 0);
        }
        if (Est_Un_Des(word, { "Oval_by_center", "Rect_by_center", "RdRect_by_center" })) {
            x1 = x - dx / 2;
            y1 = y - dy / 2;
            x2 = x + dx / 2;
            y2 = y + dy / 2;
        } else {
            x1 = x;
            y1 = y;
            x2 = x + dx;
            y2 = y + dy;
        }
    }

    double cw = 20, ch = 20;
    if (Est_Un_Des(word, { "RdRect", "RdRect_by_center" })) {
        if (!field(b + 4).isEmpty()) {
            cw = 2 * evalue(field(b + 4), 0);
            ch = cw;
        }
        if (!field(b + 5).isEmpty())
            ch = 2 * evalue(field(b + 5), 0);
    }

    if (Meme_Nom(word, QStringLiteral("Goto"))) {
        Firstx = x;
        Firsty = y;
        return true;
    }
    if (Est_Un_Des(word, { "Line", "Line_by_center" })) {
        Add_Line(x1, y1, x2, y2, thickness, lineColour, hexLine, false, false, false, 100);
    } else if (Est_Un_Des(word, { "Rect", "Rect_by_center" })) {
        Add_Rect(x1, y1, x2, y2, thickness, lineColour, hexLine, fillColour, hexBack, filled, 100, 100);
    } else if (Est_Un_Des(word, { "RdRect", "RdRect_by_center" })) {
        Add_RRect(
            x1, y1, x2, y2, cw, ch, thickness, lineColour, hexLine, fillColour, hexBack, filled, 100, 100);
    } else if (Est_Un_Des(word, { "Oval", "Oval_by_center", "Circle_by_diameter", "Circle_by_center" })) {
        Add_Oval(x1, y1, x2, y2, thickness, lineColour, hexLine, fillColour, hexBack, filled, 100, 100);
    } else if (Meme_Nom(word, QStringLiteral("Text"))) {
        // A text without a character is no object of a drawing.
        if (field(2).isEmpty())
            return true;
        x2 = x;
        y2 = y;
        Add_String(field(2), x, y, thickness, 0, false, false, false, lineColour, hexLine, fillColour,
            hexBack, prefs.s_DFName, false, filled, 0, 100, 100);
    }
    Termine_Objet_Commande(x2, y2, before);
    return true;
}
