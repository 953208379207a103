// The rulers' styles: the painting of a strip and the divisions of the drawing window's rulers.

#include "drawing/render/RulerStyles.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/render/GraphicRuler.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/SystemAppearance.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// One row of the division table: for scales below `below`, a numbered major step and its minor
// levels (parts of the major step, mark length in points, skip).
struct Minor {
    double parts;
    int64_t length;
    // In the { 10, 3, 2 }, { 5, 5, 5 } row, skip is the count after which a mark falls on a
    // coarser level: every 2nd tenth is a fifth, every 5th fifth is a major step.
    int64_t skip;
};
struct Row {
    // The bound is exclusive and the rows must stay in ascending order, since the first match
    // wins: a scale of exactly 0.1 takes the next row, with steps of 20.
    double below;
    // In ruler units. At scale 0.05 the step of 50 covers 2.5 cm of screen, about 71 points.
    double major;
    // The list does not own its elements. They live as long as the tables because the rows are
    // static and brace-initialised; a Row assigned at run time would be left dangling.
    std::initializer_list<Minor> minors;
};

// Scales below 8, whatever the unit.
const Row Small_Scales[] = {
    { 0.0001, 50000, { { 5, 5, 5 } } },
    { 0.0002, 20000, { { 5, 5, 5 } } },
    { 0.0005, 10000, { { 5, 5, 5 } } },
    { 0.001, 5000, { { 5, 5, 5 } } },
    { 0.002, 2000, { { 5, 5, 5 } } },
    { 0.003, 1000, { { 5, 5, 5 } } },
    { 0.005, 500, { { 5, 5, 5 } } },
    { 0.01, 500, { { 10, 5, 10 } } },
    { 0.02, 200, { { 5, 5, 5 } } },
    { 0.03, 100, { { 5, 5, 5 } } },
    { 0.04, 50, { { 5, 5, 5 } } },
    { 0.1, 50, { { 10, 3, 2 }, { 5, 5, 5 } } },
    { 0.18, 20, { { 10, 5, 10 } } },
    { 0.28, 10, { { 10, 5, 10 } } },
    { 0.4, 5, { { 5, 5, 5 } } },
    { 0.7, 5, { { 5, 8, 5 }, { 10, 5, 2 } } },
    { 1, 2, { { 2, 8, 2 }, { 10, 5, 5 } } },
    { 2, 1, { { 5, 5, 5 } } },
    { 4, 1, { { 5, 8, 5 }, { 10, 5, 2 } } },
    { 8, 0.5, { { 5, 5, 5 } } },
};

// From scale 8 on, one ruler unit is one foot in the fractional units: halves, quarters, inches
// and half inches of a foot.
const Row Fractional_Scales[] = {
    { 14, 0.5, { { 6, 5, 6 }, { 3, 8, 3 } } },
    { 22, 0.25, { { 6, 5, 6 }, { 3, 8, 3 } } },
    { 32, 0.25, { { 6, 5, 6 }, { 3, 8, 3 } } },
    { 44, 1.0 / 12, { { 4, 5, 4 }, { 2, 8, 2 } } },
    { 58, 1.0 / 24, { { 5, 5, 5 } } },
    { INFINITY, 1.0 / 24, { { 10, 5, 5 }, { 2, 8, 2 } } },
};

const Row Decimal_Scales[] = {
    { 16, 0.5, { { 10, 5, 5 }, { 2, 8, 2 } } },
    { 24, 0.25, { { 5, 5, 5 } } },
    { 32, 0.25, { { 10, 5, 5 }, { 2, 8, 2 } } },
    { 64, 0.1, { { 5, 5, 5 } } },
    { 128, 0.1, { { 10, 5, 5 }, { 2, 8, 2 } } },
    { INFINITY, 0.05, { { 5, 5, 5 } } },
};

template <size_t N> const Row& Row_For(const Row (&rows)[N], double s)
{
    for (const Row& row : rows)
        if (s < row.below)
            return row;
    // Reached only by a scale that is below no bound, such as an infinite one.
    return rows[N - 1];
}

// Fractional when the front drawing shows fractional feet and inches or fractional inches; with
// no drawing open, not.
bool Front_Drawing_Fractional()
{
    // The unit is read when the levels are built, so a change of unit shows only after BuildRuler
    // runs again.
    return Module1::Dessin_Courant && Module1::Dessin_Courant->w_Data_Prefs
        && Module1::Dessin_Courant->w_Data_Prefs->unite < -3;
}

} // namespace

void FSRulerStyle::BuildRuler(GraphicRuler&) { }

bool FSRulerStyle::DrawText(vk::Graphics&, const QString&, int64_t, int64_t, int64_t, int64_t)
{
    return false;
}

// The caller sets ruler.g first. The order matters: the background would cover the marks, and the
// border comes last so that the selection band cannot hide it.
void FSRulerStyle::DrawRuler(GraphicRuler& ruler)
{
    if (ruler.g == nullptr)
        throw vk::NilObjectException(QStringLiteral("The ruler has no graphics context"));
    vk::Graphics& g = *ruler.g;
    if (ruler.draw3D) {
        ruler.backColor = vk::Color::RGB(200, 200, 200);
        ruler.color3D = vk::LightTingeColor();
    } else {
        ruler.backColor = vk::Color::RGB(255, 255, 255);
    }
    // Comes after both looks because dark mode overrides either background.
    if (Module1::Fl_DarkMode)
        ruler.backColor = vk::Color::RGB(80, 80, 80);
    const double W = g.Width();
    const double H = g.Height();
    g.SetDrawingColor(ruler.backColor);
    g.FillRectangle(0, 0, W, H);
    ruler.DrawRuler();
    if (ruler.selWidth > 0)
        DrawSelection(ruler, g);
    g.SetDrawingColor(Module1::Fl_DarkMode ? vk::Color::RGB(238, 238, 238) : vk::Color::RGB(0, 0, 0));
    g.SetPenSize(static_cast<double>(ruler.hiDPI_scale));
    // Side 1 is the top ruler, whose bottom edge faces the drawing; side 4 is the left one, whose
    // right edge does.
    if (ruler.side == 1) {
        g.DrawLine(0, H - 1, W, H - 1);
        g.DrawLine(0, 0, 0, H);
    } else if (ruler.side == 4) {
        g.DrawLine(0, 0, W, 0);
        g.DrawLine(W - 1, 0, W - 1, H);
    }
}

// Has the engine draw the ruler a second time into an off-screen picture of the band's size, then
// lays that over the strip. backColor stays at selColor until the next DrawRuler sets it.
void FSRulerStyle::DrawSelection(GraphicRuler& ruler, vk::Graphics& g)
{
    const bool horizontal = ruler.Horizontal();
    const auto across = static_cast<int64_t>(std::trunc(horizontal ? g.Height() : g.Width()));
    vk::Picture band(horizontal ? ruler.selWidth : std::max<int64_t>(1, across),
        horizontal ? std::max<int64_t>(1, across) : ruler.selWidth, static_cast<int>(ruler.picDepth));
    vk::Graphics& bandG = band.Graphics();
    bandG.SetAntiAliased(false);
    bandG.SetDrawingColor(selColor);
    bandG.FillRectangle(0, 0, static_cast<double>(band.Width()), static_cast<double>(band.Height()));
    ruler.backColor = selColor;
    // The band's place in the strip: selStart 300 with offset 100 gives 200, and moving the origin
    // back by 200 brings the marks there to the band's pixel 0.
    const auto d = static_cast<double>(ruler.selStart - ruler.offset);
    ruler.g = &bandG;
    ruler.origin -= d;
    {
        // Restores the ruler even if drawing throws; otherwise ruler.g would point into the band
        // after its destruction.
        const auto back = qScopeGuard([&] {
            ruler.origin += d;
            ruler.g = &g;
        });
        ruler.DrawRuler();
    }
    g.DrawPicture(band, horizontal ? d : 0, horizontal ? 0 : d);
}

void FScm10::BuildRuler(GraphicRuler& ruler)
{
    const double s = ruler.scale;
    ruler.InitRuler(Base_Length);
    // Written as a negation so that a NaN scale is refused too. The ruler then has its unit length
    // but gets no levels here.
    if (!(s >= 0.00005))
        return;
    const Row& row = s < 8
        ? Row_For(Small_Scales, s)
        : (Front_Drawing_Fractional() ? Row_For(Fractional_Scales, s) : Row_For(Decimal_Scales, s));
    ruler.SetMajor(row.major, 1, 0, true);
    ruler.SetText(row.major, false, QString());
    for (const Minor& m : row.minors)
        ruler.SetMinor(m.parts, m.length, m.skip);
}
