#include "Patterns.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace vrkd {

namespace {

struct Known {
    const char* name;
    // Each line: its angle (degrees), its base point (x, y), its offset (x, y), the count of its
    // dashes, then the dashes; in millimetres. Lines at 0 degrees (LINE), at 0 and 90 (NET), at 45
    // (ANSI31, the general-purpose section lines of the ANSI drawing standard, 1/8 inch apart) and
    // at 45 and 135 (ANSI37), and the line types of ISO 128 at a line width of 1 mm, 5 mm apart.
    std::initializer_list<double> lines;
};

// clang-format off
const Known Patterns[] = {
    { "ANSI31", {
        45, 0, 0, -2.2450640303, 2.2450640303, 0,
    } },
    { "ANSI37", {
        45, 0, 0, -2.2450640303, 2.2450640303, 0,
        135, 0, 0, -2.2450640303, -2.2450640303, 0,
    } },
    { "LINE", {
        0, 0, 0, 0, 3.175, 0,
    } },
    { "NET", {
        0, 0, 0, 0, 3.175, 0,
        90, 0, 0, -3.175, 0, 0,
    } },
    { "ISO02W100", {
        0, 0, 0, 0, 5, 2, 12, -3,
    } },
    { "ISO03W100", {
        0, 0, 0, 0, 5, 2, 12, -18,
    } },
    { "ISO04W100", {
        0, 0, 0, 0, 5, 4, 24, -3, 0.5, -3,
    } },
    { "ISO05W100", {
        0, 0, 0, 0, 5, 6, 24, -3, 0.5, -3, 0.5, -3,
    } },
    { "ISO06W100", {
        0, 0, 0, 0, 5, 6, 24, -3, 0.5, -3, 0.5, -6.5,
        0, 0, 0, 0, 5, 3, -34, 0.5, -3,
    } },
    { "ISO07W100", {
        0, 0, 0, 0, 5, 2, 0.5, -3,
    } },
    { "ISO08W100", {
        0, 0, 0, 0, 5, 4, 24, -3, 6, -3,
    } },
    { "ISO09W100", {
        0, 0, 0, 0, 5, 6, 24, -3, 6, -3, 6, -3,
    } },
    { "ISO10W100", {
        0, 0, 0, 0, 5, 4, 12, -3, 0.5, -3,
    } },
    { "ISO11W100", {
        0, 0, 0, 0, 5, 6, 12, -3, 12, -3, 0.5, -3,
    } },
    { "ISO12W100", {
        0, 0, 0, 0, 5, 6, 12, -3, 0.5, -3, 0.5, -3,
    } },
    { "ISO13W100", {
        0, 0, 0, 0, 5, 6, 12, -3, 12, -3, 0.5, -6.5,
        0, 0, 0, 0, 5, 3, -33.5, 0.5, -3,
    } },
    { "ISO14W100", {
        0, 0, 0, 0, 5, 6, 12, -3, 0.5, -3, 0.5, -6.5,
        0, 0, 0, 0, 5, 3, -22, 0.5, -3,
    } },
    { "ISO15W100", {
        0, 0, 0, 0, 5, 6, 12, -3, 12, -3, 0.5, -10,
        0, 0, 0, 0, 5, 5, -33.5, 0.5, -3, 0.5, -3,
    } },
};
// clang-format on

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

std::optional<std::vector<PatternLine>> NamedPattern(const std::string& name, double scale, double degrees)
{
    std::string wanted = upper(name);
    // The ISO line patterns go by their names with and without the prefix some writers give them.
    if (wanted.rfind("ACAD_ISO", 0) == 0)
        wanted.erase(0, 5);
    const Known* known = std::find_if(
        std::begin(Patterns), std::end(Patterns), [&](const Known& k) { return wanted == k.name; });
    if (known == std::end(Patterns))
        return std::nullopt;
    const double turn = degrees * std::numbers::pi / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    const auto turned = [&](double x, double y) {
        return Point { (x * c - y * s) * scale, (x * s + y * c) * scale };
    };
    std::vector<PatternLine> lines;
    const double* v = known->lines.begin();
    const double* end = known->lines.end();
    while (v + 6 <= end) {
        PatternLine line;
        line.angle = v[0] * std::numbers::pi / 180 + turn;
        line.base = turned(v[1], v[2]);
        line.offset = turned(v[3], v[4]);
        const auto dashes = static_cast<size_t>(v[5]);
        v += 6;
        for (size_t d = 0; d < dashes && v < end; ++d)
            line.dashes.push_back(*v++ * scale);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace vrkd
