// The ruler engine's set-up: its levels and label styles. The drawing is in QuorvRuler_Drawing.cpp.

#include "drawing/render/QuorvRuler.h"

#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"

#include <cmath>

QuorvRuler::QuorvRuler() = default;
QuorvRuler::~QuorvRuler() = default;

void QuorvRuler::AdjustText(int64_t x, int64_t y)
{
    textX = x;
    textY = y;
}

void QuorvRuler::ChangeFont(const QString& fontName, int64_t size, bool bold, bool italic)
{
    if (g == nullptr)
        throw vk::NilObjectException(QStringLiteral("The ruler has no graphics context"));
    g->SetItalic(italic);
    g->SetBold(bold);
    g->SetFontSize(static_cast<double>(size));
    g->SetFontName(fontName);
}

void QuorvRuler::InitRuler(double length)
{
    // Slot 0 stays empty in both lists, so the first level added lands at index 1 and a size below
    // 2 means there is no level, which is what SetText and DrawRuler test.
    major.assign(1, nullptr);
    minor.assign(1, nullptr);
    unitLength = length;
    if (picDepth == 0)
        picDepth = 32;
}

void QuorvRuler::SetMajor(double multiplier, int64_t width, int64_t skip, bool drawZero)
{
    SetMajor(multiplier, width, skip, drawZero, vk::Color::RGB(0, 0, 0));
}

void QuorvRuler::SetMajor(double multiplier, int64_t width, int64_t skip, bool drawZero, vk::Color lineColor)
{
    // The level starts without a label style, so its marks carry no numbers until SetText is
    // called, which must happen before the next major level is added.
    auto level = std::make_shared<LineData>();
    level->multiplier = multiplier;
    level->width = width;
    level->skip = skip;
    level->drawZero = drawZero;
    level->lineColor = lineColor;
    major.push_back(std::move(level));
}

void QuorvRuler::SetMinor(double multiplier, int64_t width, int64_t skip)
{
    SetMinor(multiplier, width, skip, vk::Color::RGB(0, 0, 0));
}

void QuorvRuler::SetMinor(double multiplier, int64_t width, int64_t skip, vk::Color lineColor)
{
    // The multiplier divides here: with the finest major spacing at 100 pixels, 10 gives a mark
    // every 10 pixels.
    auto level = std::make_shared<LineData>();
    level->multiplier = multiplier;
    level->width = width;
    level->skip = skip;
    level->lineColor = lineColor;
    minor.push_back(std::move(level));
}

void QuorvRuler::SetText(double textMultiplier, bool repeat, const QString& suffix)
{
    SetText(textMultiplier, repeat, suffix, vk::Color::RGB(0, 0, 0));
}

void QuorvRuler::SetText(double textMultiplier, bool repeat, const QString& suffix, vk::Color textColor)
{
    if (major.size() < 2 || !major.back())
        throw vk::NilObjectException(QStringLiteral("The ruler has no major level to label"));
    if (g == nullptr)
        throw vk::NilObjectException(QStringLiteral("The ruler has no graphics context"));
    auto info = std::make_shared<TextData>();
    info->textMultiplier = textMultiplier;
    info->repeat = repeat;
    info->suffix = suffix;
    info->textColor = textColor;
    // The font is copied from g at this moment, so ChangeFont has to come before SetText, and a
    // later font change leaves this level's labels alone. The size loses its fraction: 9.75 is
    // kept as 9.
    info->textFont = g->FontName();
    info->textSize = static_cast<int64_t>(std::trunc(g->FontSize()));
    info->bold = g->Bold();
    info->italic = g->Italic();
    major.back()->textInfo = std::move(info);
}

bool QuorvRuler::Drawn(int64_t i, int64_t skip, bool drawZero)
{
    // Zero is a multiple of every skip, so it is settled before the modulus, which would otherwise
    // leave it out whatever drawZero says.
    if (i == 0)
        return drawZero;
    // With skip 5, indices 1 to 4 and 6 to 9 are drawn while 5, -5 and 10 are left out. Testing
    // for 0 first avoids a division by zero.
    return skip == 0 || std::abs(i) % skip != 0;
}

// Marks closer than a sixteenth of a pixel cannot be told apart: such a level would only cost a
// line (and a label) for every sixteenth of the strip's pixels, so it is left out too.
bool QuorvRuler::Scannable(double spacing, int64_t skip)
{
    // The finite test also turns away a minor level whose multiplier is 0, its spacing being a
    // division by it. A skip of 1 or -1 would leave out every index but 0.
    return std::isfinite(spacing) && spacing >= 1.0 / 16 && skip != 1 && skip != -1;
}
