// The ruler engine's drawing: the marks of every level and the labels of the numbered levels,
// into the engine's graphics context. The background, the selection band and the border are the
// style's (RulerStyles.cpp), which asks first for every label.
//
// Where things go, by side: a top ruler's short marks hang from its bottom edge (the one facing
// the drawing) and its labels stand at the top; a bottom ruler the other way round; a left ruler's
// marks hang from its right edge, a right ruler's from its left. Labels of a vertical ruler are
// turned to read bottom to top unless textLocation is 10 or more. On a vertical ruler a major
// level's marks and labels move up by half its pen width, so that a thick mark is centred on its
// place.

#include "drawing/render/QuorvRuler.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/render/RulerStyles.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Numbers.h"

#include <QImage>
#include <QLocale>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace {

const vk::Color Gris_Clair = vk::Color::RGB(238, 238, 238);

// The whole pixel nearest to a position along the strip, kept inside a range that any strip
// holds many times over, so that a position far outside gives a far-outside pixel and no
// conversion out of range.
int64_t Pixel(double position)
{
    return static_cast<int64_t>(std::clamp(std::round(position), -1.0e9, 1.0e9));
}

// The first index a scan visits: the mark less than one spacing from the strip's start.
int64_t First_Index(double origin, double spacing)
{
    return static_cast<int64_t>(std::trunc(std::clamp(-(origin / spacing), -1.0e15, 1.0e15)));
}

// The most indices a scan of a strip of this length can need: one per spacing, and a few for the
// start before the strip and the skipped indices. It ends a scan whose positions stop growing
// because the origin is too far away for the spacing to show in its digits.
int64_t Most_Steps(double limit, double spacing)
{
    return static_cast<int64_t>(std::min(limit / spacing, 1.0e7)) + 8;
}

} // namespace

void QuorvRuler::DrawRuler()
{
    const double S = scale * static_cast<double>(hiDPI_scale);
    if (major.size() < 2 || S == 0 || g == nullptr)
        return;
    const double P = S * unitLength;
    double v = major[1]->multiplier;
    for (size_t k = 2; k < major.size(); ++k) {
        const double m = major[k]->multiplier;
        if (m > 0 && m < v)
            v = m;
    }
    const double B = P * v;
    const double O = origin;
    const auto restore = qScopeGuard([this, O] { origin = O; });
    const bool horizontal = Horizontal();

    for (size_t k = 1; k < major.size(); ++k) {
        const LineData& level = *major[k];
        origin = horizontal ? O : O - static_cast<double>(level.width / 2);
        g->SetDrawingColor(Module1::Fl_DarkMode ? Gris_Clair : level.lineColor);
        g->SetPenSize(static_cast<double>(level.width));
        const double spacing = level.multiplier * P;
        if (horizontal)
            DrawHMarks(static_cast<int64_t>(std::trunc(g->Height())), level.drawZero, level.skip, spacing);
        else
            DrawVMarks(static_cast<int64_t>(std::trunc(g->Width())), level.drawZero, level.skip, spacing);
        if (level.textInfo)
            DrawText(*level.textInfo, level.drawZero, level.skip, spacing);
    }

    origin = O;
    g->SetPenSize(static_cast<double>(hiDPI_scale));
    for (size_t k = 1; k < minor.size(); ++k) {
        const LineData& level = *minor[k];
        g->SetDrawingColor(Module1::Fl_DarkMode ? Gris_Clair : level.lineColor);
        const int64_t length = level.width * hiDPI_scale;
        const double spacing = B / level.multiplier;
        if (horizontal)
            DrawHMarks(length, false, level.skip, spacing);
        else
            DrawVMarks(length, false, level.skip, spacing);
    }
}

void QuorvRuler::DrawHMarks(int64_t length, bool drawZero, int64_t skip, double spacing)
{
    DrawMarks(true, length, drawZero, skip, spacing);
}

void QuorvRuler::DrawVMarks(int64_t length, bool drawZero, int64_t skip, double spacing)
{
    DrawMarks(false, length, drawZero, skip, spacing);
}

void QuorvRuler::DrawMarks(bool horizontal, int64_t length, bool drawZero, int64_t skip, double spacing)
{
    if (g == nullptr)
        throw vk::NilObjectException(QStringLiteral("The ruler has no graphics context"));
    if (!Scannable(spacing, skip))
        return;
    const vk::Color C = g->DrawingColor();
    const double W = g->Width();
    const double H = g->Height();
    const double limit = horizontal ? W : H;
    // The mark's extent across the strip: hanging from the edge that faces the drawing.
    const bool fromFarEdge = horizontal ? side == 1 : side == 4;
    const double across = horizontal ? H : W;
    const int64_t near
        = fromFarEdge ? static_cast<int64_t>(std::trunc(across - static_cast<double>(length))) : 0;
    // A mark covers the pixels near .. near + length - 1: the line ends one past the last, as a
    // line with flat ends covers its length and no more.
    const int64_t far = near + length;

    int64_t i = First_Index(origin, spacing);
    int64_t at = 0;
    for (int64_t step = Most_Steps(limit, spacing); step > 0; --step, ++i) {
        if (Drawn(i, skip, drawZero)) {
            at = Pixel(static_cast<double>(i) * spacing + origin);
            const double a = static_cast<double>(at);
            if (draw3D) {
                g->SetDrawingColor(color3D);
                if (horizontal)
                    g->DrawLine(a + 1, static_cast<double>(near + 1), a + 1, static_cast<double>(far));
                else
                    g->DrawLine(static_cast<double>(near + 1), a - 1, static_cast<double>(far), a - 1);
                g->SetDrawingColor(C);
            }
            if (horizontal)
                g->DrawLine(a, static_cast<double>(near), a, static_cast<double>(far));
            else
                g->DrawLine(static_cast<double>(near), a, static_cast<double>(far), a);
        }
        if (static_cast<double>(at) >= limit)
            break;
    }
}

QString QuorvRuler::LabelText(double value, const QString& suffix) const
{
    // The number in the user's notation, as the windows show numbers; the feet and inches take
    // the value at the digits it shows.
    if (L_Unite == -4 || L_Unite == -5)
        return Module1::DecimalToFractionalFeet(
            vk::Val(vk::DisplayStr(value)), L_Frac_Denominator, L_Unite == -5);
    return vk::DisplayStr(value, QLocale()) + suffix;
}

void QuorvRuler::DrawText(const TextData& info, bool drawZero, int64_t skip, double spacing)
{
    if (g == nullptr)
        throw vk::NilObjectException(QStringLiteral("The ruler has no graphics context"));
    g->SetBold(info.bold);
    g->SetItalic(info.italic);
    g->SetFontName(info.textFont);
    g->SetFontSize(static_cast<double>(info.textSize * hiDPI_scale));
    g->SetDrawingColor(Module1::Fl_DarkMode ? Gris_Clair : info.textColor);
    if (!Scannable(spacing, skip))
        return;
    const bool horizontal = Horizontal();
    const double limit = std::trunc(horizontal ? g->Width() : g->Height());
    const bool inverted = !horizontal && Module1::Gbl_Data_Prefs && Module1::Gbl_Data_Prefs->fl_invert_Y_axis;

    int64_t i = First_Index(origin, spacing);
    int64_t p = 0;
    for (int64_t step = Most_Steps(limit, spacing); step > 0; --step, ++i) {
        if (Drawn(i, skip, drawZero)) {
            p = Pixel(static_cast<double>(i) * spacing + origin);
            const int64_t n = info.repeat && skip != 0 ? i % skip : i;
            double value = static_cast<double>(n) * info.textMultiplier;
            if (inverted)
                value = -value;
            const QString text = LabelText(value, info.suffix);
            if (!style)
                throw vk::NilObjectException(QStringLiteral("The ruler has no style"));
            const auto whole = static_cast<int64_t>(std::trunc(std::min(spacing, 1.0e9)));
            if (!style->DrawText(*g, text, i, p, whole, side)) {
                if (horizontal)
                    DrawHText(text, i, p);
                else
                    DrawVText(text, i, p);
            }
        }
        if (static_cast<double>(p) >= limit)
            break;
    }
}

void QuorvRuler::DrawHText(const QString& text, int64_t, int64_t position)
{
    const std::shared_ptr<vk::Picture> pic = StringToPic(text);
    const int64_t w = pic->Width();
    const int64_t h = pic->Height();
    int64_t x = 0;
    switch (textLocation % 10) {
    case 1:
        x = position - w;
        break;
    case 2:
        x = static_cast<int64_t>(std::trunc(static_cast<double>(position) - static_cast<double>(w) / 2 + 1));
        break;
    case 3:
        x = position + 2;
        break;
    default:
        break;
    }
    int64_t y = 0;
    if (side == 3)
        y = static_cast<int64_t>(std::trunc(g->Height() - static_cast<double>(h) - 1));
    g->DrawPicture(*pic, static_cast<double>(x + textX), static_cast<double>(y + textY));
}

void QuorvRuler::DrawVText(const QString& text, int64_t, int64_t position)
{
    std::shared_ptr<vk::Picture> pic = StringToPic(text);
    int64_t x = 2;
    if (textLocation < 10) {
        pic = RotatePic(*pic);
        x = 0;
    }
    const int64_t w = pic->Width();
    const int64_t h = pic->Height();
    int64_t y = 0;
    switch (textLocation % 10) {
    case 1:
        y = position - h - 1;
        break;
    case 2:
        y = static_cast<int64_t>(std::trunc(static_cast<double>(position) - static_cast<double>(h) / 2));
        break;
    case 3:
        y = position + 1;
        break;
    default:
        break;
    }
    if (side == 2)
        x = static_cast<int64_t>(std::trunc(g->Width() - static_cast<double>(w) - 1));
    g->DrawPicture(*pic, static_cast<double>(x + textX), static_cast<double>(y + textY));
}

std::shared_ptr<vk::Picture> QuorvRuler::StringToPic(const QString& text)
{
    if (g == nullptr)
        throw vk::NilObjectException(QStringLiteral("The ruler has no graphics context"));
    const auto w = static_cast<int64_t>(std::round(g->TextWidth(text)));
    const auto h = std::max<int64_t>(1, static_cast<int64_t>(g->TextHeight()));
    auto pic = std::make_shared<vk::Picture>(w + 2, h, 32);
    vk::Graphics& pg = pic->Graphics();
    pg.SetDrawingColor(transparent ? vk::Color::RGB(255, 255, 255) : backColor);
    pg.FillRectangle(0, 0, static_cast<double>(w + 2), static_cast<double>(h));
    pg.SetBold(g->Bold());
    pg.SetFontName(g->FontName());
    pg.SetFontSize(g->FontSize());
    pg.SetItalic(g->Italic());
    pg.SetDrawingColor(g->DrawingColor());
    pg.DrawText(text, 1, g->FontAscent());
    return pic;
}

std::shared_ptr<vk::Picture> QuorvRuler::RotatePic(const vk::Picture& pic)
{
    const QImage source = pic.image().convertToFormat(QImage::Format_ARGB32);
    const int w = source.width();
    const int h = source.height();
    QImage turned(h, w, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb*>(turned.scanLine(w - 1 - x))[y] = row[x];
    }
    return std::make_shared<vk::Picture>(turned);
}
