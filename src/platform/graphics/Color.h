#pragma once

// A colour as the program counts it: red, green, blue 0..255 and an alpha where 0 is opaque
// and 255 invisible. It turns into a QColor only in one place (toQColor), so the inverted
// alpha is converted once.

#include <QColor>

#include <cstdint>

namespace vk {

struct Color {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Alpha = 0; // 0 opaque ... 255 invisible

    constexpr Color() = default;
    constexpr Color(int r, int g, int b, int a = 0)
        : Red(clamp(r)), Green(clamp(g)), Blue(clamp(b)), Alpha(clamp(a))
    {
    }

    // The RGB(r, g, b, a) and &cRRGGBBAA forms.
    static constexpr Color RGB(int r, int g, int b, int a = 0) { return Color(r, g, b, a); }
    static Color fromQColor(const QColor& c) { return Color(c.red(), c.green(), c.blue(), 255 - c.alpha()); }

    QColor toQColor() const { return QColor(Red, Green, Blue, 255 - Alpha); }

    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    static constexpr uint8_t clamp(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }
};

} // namespace vk
