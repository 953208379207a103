// The command forms' shared rules: shape names, entry modes, captions and open fields, and the
// folding of typed angles.

#include "scripting/CommandForm.h"

#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "drawing/tools/Tool_Attributes.h"
#include "geometry/core/Geometrie_Core.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace CommandForm {

namespace {

// The position here is the index into Module1::Tab_Form_Command, so the order must stay. Both line
// shapes come first because the mode code takes an index below 2 as a line.
constexpr const char* formesIndexees[] = { "Line", "Line by center", "Rect", "Rect by center", "Oval",
    "Oval by center", "RdRect", "RdRect by center" };

} // namespace

bool Meme_Nom(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool Commence_Par(const QString& name, const QString& start)
{
    return name.startsWith(start, Qt::CaseInsensitive);
}

bool Finit_Par(const QString& name, const QString& end)
{
    return name.endsWith(end, Qt::CaseInsensitive);
}

int64_t Option_Command(const QString& shape)
{
    for (int64_t i = 0; i < 8; ++i) {
        if (Meme_Nom(shape, QLatin1String(formesIndexees[i])))
            return i;
    }
    return -1;
}

// Captions are laid down in passes, later ones overwriting earlier ones; fields not reached stay
// empty. "Rect by center" in mode 1 gets x1, y1, then xc, yc over them, then dx, dy in fields 2
// and 3, and WL, CL, CB in 4 to 6.
std::array<QString, 9> Captions(const QString& shape)
{
    std::array<QString, 9> l;
    const auto pose = [&l](size_t from, std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            l[from++] = QLatin1String(text);
    };
    if (shape.isEmpty())
        return l;
    if (Meme_Nom(shape, QStringLiteral("Arc"))) {
        pose(0, { "xc", "yc", "r", "ad", "aa", "WL", "CL", "CB" });
        return l;
    }
    pose(0, { "x1", "y1" });
    if (Meme_Nom(shape, QStringLiteral("Circle by diameter"))) {
        pose(2, { "D", "A", "WL", "CL", "CB" });
        return l;
    }
    if (Finit_Par(shape, QStringLiteral("by center")))
        pose(0, { "xc", "yc" });
    if (Meme_Nom(shape, QStringLiteral("Circle by center"))) {
        pose(2, { "R", "WL", "CL", "CB" });
        return l;
    }
    const int64_t k = Option_Command(shape);
    // A name outside the table has no entry mode and keeps just the two captions of its first
    // point.
    if (k < 0 || k > Module1::Tab_Form_Command.LastIndex())
        return l;
    const int64_t m = Module1::Tab_Form_Command(k);
    if (m == 0)
        pose(2, { "x2", "y2" });
    else if (m == 1)
        pose(2, { "dx", "dy" });
    if (Commence_Par(shape, QStringLiteral("Line"))) {
        if (m == 2)
            pose(2, { "L", "A" });
        pose(4, { "WL", "CL" });
    } else if (Commence_Par(shape, QStringLiteral("Rect")) || Commence_Par(shape, QStringLiteral("Oval"))) {
        pose(4, { "WL", "CL", "CB" });
    } else if (Commence_Par(shape, QStringLiteral("RdRect"))) {
        pose(4, { "rx", "ry", "WL", "CL", "CB" });
    }
    return l;
}

// The numbers must agree with where Captions puts its last caption: for "RdRect" five captions
// from field 4 end at 8, for "Arc" eight from field 0 end at 7.
int64_t Dernier_Champ_Ouvert(const QString& shape)
{
    if (shape.isEmpty())
        return -1;
    if (Commence_Par(shape, QStringLiteral("RdRect")))
        return 8;
    if (Meme_Nom(shape, QStringLiteral("Arc")))
        return 7;
    if (Meme_Nom(shape, QStringLiteral("Circle by diameter")) || Commence_Par(shape, QStringLiteral("Rect"))
        || Commence_Par(shape, QStringLiteral("Oval")))
        return 6;
    // Lines end here with CL, "Circle by center" with CB; an unknown name gets 5 as well.
    return 5;
}

bool Touche_De_Mode(const QString& shape, const QString& key, const std::function<void()>& relabel)
{
    if (key.isEmpty())
        return false;
    const int64_t c = key.at(0).unicode();
    const bool x = Meme_Nom(key, QStringLiteral("x"));
    const bool d = Meme_Nom(key, QStringLiteral("d"));
    const bool l = Meme_Nom(key, QStringLiteral("l"));
    if (!x && !d && !l && c != 28 && c != 29)
        return false;
    const int64_t k = Option_Command(shape);
    // The key still counts as a mode key, but nothing changes and the form is not relabelled.
    if (k < 0 || k > Module1::Tab_Form_Command.LastIndex())
        return true;
    // A reference into the shared table: the new mode is stored at once, and stays for the next
    // use of this shape.
    int64_t& mode = Module1::Tab_Form_Command(k);
    if (x) {
        mode = 0;
    } else if (d) {
        mode = 1;
    } else if (l) {
        // Only a line has a length and an angle.
        if (k < 2)
            mode = 2;
    } else {
        // The arrows go round the modes, three for a line and two for the others. From mode 0 the
        // left arrow gives -1, which becomes 2 for "Line" and 1 for "Rect"; from mode 1 the right
        // arrow gives 2, kept for "Line" but turned to 0 for "Rect".
        int64_t n = mode + (c == 28 ? -1 : 1);
        if (n == -1)
            n = k < 2 ? 2 : 1;
        if (n == 3 || (n == 2 && k > 1))
            n = 0;
        mode = n;
    }
    // Comes after the mode is stored, because Captions reads it from the table.
    relabel();
    return true;
}

Attributs Lit_Attributs(const std::function<QString(int64_t)>& text, int64_t first)
{
    const Outils::Attributs_Creation palette = Outils::Attributs_Palette();
    Attributs a;
    a.width = Palettes_Fenetre::Epaisseur_Trait();
    a.lineColour = palette.LColor;
    a.hexLine = palette.hexColorLine;
    a.hexBack = palette.hexColorBack;
    if (const QString t = text(first); !t.isEmpty())
        a.width = vk::CDbl(t);
    if (const QString t = text(first + 1); !t.isEmpty())
        a.lineColour = static_cast<int64_t>(std::round(vk::CDbl(t)));
    // A typed colour of 0 also fills: the flag, not the colour value, tells a filled shape from an
    // empty one.
    if (const QString t = text(first + 2); !t.isEmpty()) {
        a.fillColour = static_cast<int64_t>(std::round(vk::CDbl(t)));
        a.filled = true;
    }
    return a;
}

void Boite_Cercle_Diametre(
    double x, double y, double L, double a, double& x1, double& y1, double& x2, double& y2)
{
    // The centre is midway between (x, y) and the far end of the diameter. From (0, 0) with L = 10
    // and a = 0 it is (5, 0), and the box runs from (0, -5) to (10, 5).
    const double cx = (x + x + L * std::cos(a)) / 2;
    const double cy = (y + y + L * std::sin(a)) / 2;
    const double r = L / 2;
    x1 = cx - r;
    y1 = cy - r;
    x2 = cx + r;
    y2 = cy + r;
}

// The foldings give what adding or taking away whole turns one at a time gives, in one step, so
// that a huge typed angle cannot hold the program in a loop.
double Angle_Depart(double degrees)
{
    // Written as a negation so that NaN, which compares false, is returned as it is; minus
    // infinity goes on to give 0.
    if (!(degrees < 0))
        return degrees;
    if (!std::isfinite(degrees))
        return 0;
    // fmod keeps the sign of the angle: -450 leaves -90, and one turn added gives 270.
    double r = std::fmod(degrees, 360.0);
    if (r < 0)
        r += 360.0;
    return r;
}

double Angle_Balayage(double degrees)
{
    // An infinite sweep becomes one full turn in its own direction; NaN comes back unchanged.
    if (!std::isfinite(degrees))
        return degrees > 0 ? 360.0 : (degrees < 0 ? -360.0 : degrees);
    if (degrees > 360.0) {
        // A remainder of 0 means whole turns, which must stay a full circle and not become an
        // empty arc: 720 gives 360, while 450 gives 90.
        const double r = std::fmod(degrees, 360.0);
        return r == 0 ? 360.0 : r;
    }
    if (degrees < -360.0) {
        const double r = std::fmod(degrees, 360.0);
        return r == 0 ? -360.0 : r;
    }
    return degrees;
}

double Direction_Positive(double radians)
{
    // Same pattern as Angle_Depart, with Tour as the turn: zero, positive values and NaN pass
    // through.
    if (!(radians < 0))
        return radians;
    if (!std::isfinite(radians))
        return 0;
    double r = std::fmod(radians, Tour);
    if (r < 0)
        r += Tour;
    return r;
}

double Arc_En_Degres(double typed, int64_t angleUnit)
{
    if (angleUnit == 1)
        return typed * Geometrie::Degres_Par_Radian;
    // 200 grades make 180 degrees, so 100 typed gives 90.
    if (angleUnit == 3)
        return typed * 180.0 / 200.0;
    return typed;
}

double Direction_En_Radians(double typed, int64_t angleUnit)
{
    if (angleUnit <= 1)
        return typed;
    // Grades are first brought to degrees, so that one division serves both units.
    if (angleUnit == 3)
        typed = typed * 180.0 / 200.0;
    return typed / Geometrie::Degres_Par_Radian;
}

} // namespace CommandForm
