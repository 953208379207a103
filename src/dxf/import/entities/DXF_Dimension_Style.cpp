#include "dxf/import/entities/DXF_Dimension_Style.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "dxf/DXF_SharedState.h"
#include "dxf/import/sections/DXF_DimStyle.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace DXF_Module {

namespace {

// The text sizes of a file's dimensions follow those of the texts of a placed block.
constexpr double Taille_Texte = 1.39;

// The half angle of the closed and open arrows: their width is a third of their length.
const double Demi_Angle_Fleche = std::atan(1.0 / 6.0) * 180 / std::numbers::pi;

int64_t decimals(int64_t n)
{
    return std::clamp<int64_t>(n, 0, 6);
}

// DIMSCALE, the factor of every size of the style; 0 (fit to the layout) counts as 1.
double overall(const DIMSTYLE* style)
{
    const double k = style ? style->Entry(40, 1) : 1;
    return k > 0 && std::isfinite(k) ? k : 1;
}

// A size of the style in whole drawing units, or `otherwise` when the style does not give it.
int64_t wholeSize(const DIMSTYLE& style, int code, int64_t otherwise)
{
    const double v = style.Entry(code, NAN) * overall(&style) / DXF_Scale;
    return std::isfinite(v) ? std::llround(v) : otherwise;
}

} // namespace

QString DXF_Arrow_Block(const DIMSTYLE* style, int end)
{
    if (!style)
        return QString();
    const bool separate = style->Entry(173, 0) != 0;
    return separate ? style->ArrowBlocks[end == 0 ? 1 : 2] : style->ArrowBlocks[0];
}

double DXF_Arrow_Size(const DIMSTYLE* style, double otherwise)
{
    const double size = style ? style->Entry(41, NAN) * overall(style) / DXF_Scale : NAN;
    return std::isfinite(size) && size >= 0 ? size : otherwise;
}

vk::Ref<TArrow> DXF_Arrow_Head(const QString& block, double size)
{
    QString name = block.trimmed().toUpper();
    if (name.startsWith(QLatin1Char('_')))
        name.remove(0, 1);
    const auto is = [&name](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (name == QLatin1StringView(n))
                return true;
        return false;
    };
    struct Kind {
        int64_t type;
        bool filled;
        double angle; // degrees, between a barb (or the stroke) and the line
        double length; // of a barb, the stroke's half, or a dot's radius
    };
    const auto barb = [size](double angle) { return size / std::cos(angle * std::numbers::pi / 180); };
    Kind kind { 6, true, Demi_Angle_Fleche, barb(Demi_Angle_Fleche) };
    if (is({ "NONE" }))
        kind = { 0, false, 0, 0 };
    else if (is({ "CLOSEDBLANK", "CLOSED", "EZ_ARROW_BLANK" }))
        kind.filled = false;
    else if (is({ "OPEN", "EZ_ARROW" }))
        kind = { 2, false, Demi_Angle_Fleche, barb(Demi_Angle_Fleche) };
    else if (is({ "OPEN30" }))
        kind = { 2, false, 15, barb(15) };
    else if (is({ "OPEN90" }))
        kind = { 2, false, 45, barb(45) };
    // The stroke leans forward on the page; y points down in the drawing.
    else if (is({ "OBLIQUE", "ARCHTICK" }))
        kind = { 3, false, -45, size * std::numbers::sqrt2 / 2 };
    else if (is({ "DOT" }))
        kind = { 1, true, 0, size / 2 };
    else if (is({ "DOTSMALL" }))
        kind = { 1, true, 0, size / 4 };
    else if (is({ "DOTBLANK", "ORIGIN", "ORIGIN2" }))
        kind = { 1, false, 0, size / 2 };
    else if (is({ "SMALL" }))
        kind = { 1, false, 0, size / 4 };
    else if (is({ "BOXFILLED", "BOXBLANK" }))
        kind = { 4, name == QLatin1StringView("BOXFILLED"), 0, size };
    else if (is({ "DATUMFILLED", "DATUMBLANK" }))
        kind = { 6, name == QLatin1StringView("DATUMFILLED"), 30, barb(30) };
    auto head = vk::Ref<TArrow>::make();
    head->Type = kind.type;
    head->fl_rempli = kind.filled;
    head->Angle = kind.angle;
    head->Longueur1 = kind.length;
    head->Longueur2 = kind.length;
    return head;
}

vk::Ref<Data_Cote> DXF_Dimension_Style(const WDessin& w, const DIMSTYLE* style, double lineWidth)
{
    auto made = vk::Ref<Data_Cote>::make();
    made->Affecte(w.w_Data_Cote);
    // One file unit, as the import scales it, shown as one.
    double perMetre = Module1::Points_Par_Metre * DXF_Scale / w.w_Data_Prefs->echelle;
    const double lfac = style ? std::abs(style->Entry(144, 1)) : 1;
    perMetre *= lfac > 0 && std::isfinite(lfac) ? lfac : 1;
    if (std::isfinite(perMetre) && perMetre > 0)
        made->Cote_Unite = perMetre;
    made->Cote_AfficheU = false;
    made->Angle_Unite = 2;
    made->Angle_AfficheU = true;
    made->Cote_Tolerance = 0;
    made->Cote_Option1 = 0;
    made->Cote_LineSize = lineWidth;
    made->Cote_L2Fixed = false;
    const double size = DXF_Arrow_Size(style, made->Cote_Fleche->Longueur1);
    made->Cote_Fleche->Affecte_avec(DXF_Arrow_Head(DXF_Arrow_Block(style, 0), size));
    if (!style)
        return made;

    const double height = style->Entry(140, NAN) * overall(style) * Taille_Texte / DXF_Scale;
    if (std::isfinite(height))
        made->Cote_TextSize = std::max<int64_t>(1, std::llround(height));
    made->Cote_L3 = wholeSize(*style, 42, made->Cote_L3);
    made->Cote_L1 = wholeSize(*style, 44, made->Cote_L1);
    if (style->Dimdec)
        made->Cote_Nb_virgule = decimals(*style->Dimdec);
    if (style->Dimadec)
        made->Angle_Nb_virgule = *style->Dimadec < 0 ? made->Cote_Nb_virgule : decimals(*style->Dimadec);
    const double zeros = style->Entry(78, NAN);
    if (std::isfinite(zeros))
        made->Cote_Flag_nozero = (vk::ToInteger(zeros) & 8) != 0;
    const double above = style->Entry(77, NAN);
    if (std::isfinite(above))
        made->Cote_Text_Pos = above == 0 ? 1 : 0;
    return made;
}

DXF_Lent_Style::DXF_Lent_Style(WDessin& w, const vk::Ref<Data_Cote>& style)
    : mW(w)
    , mOwn(w.w_Data_Cote)
{
    w.w_Data_Cote = style;
}

DXF_Lent_Style::~DXF_Lent_Style()
{
    mW.w_Data_Cote = mOwn;
}

} // namespace DXF_Module
