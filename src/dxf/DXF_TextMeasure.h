#pragma once

// A text's measures at any size, as the DXF export places its MTEXT entities and the import
// places them again. A file's texts may be tens of thousands of units high, where the font
// engine's own metrics no longer hold (from about 17,000 their ascent turns negative, from
// 65,535 every size measures alike): up to a size that they hold at, a text is measured at its
// size; above it, at that size and grown in proportion, as the outlines grow.

#include "drawing/creation/WDessin_Creation.h"

namespace DXF_Module {

// The largest size measured as it is.
inline constexpr double DXF_Measured_Size_Max = 1000;

// The size to measure at and the factor that brings its measures to `size`.
struct DXF_Measuring {
    double size;
    double factor;
};
DXF_Measuring DXF_Measuring_Of(double size);

// Creation::Mesure_Texte at the text's size, its width, line height and ascent grown from the
// size measured at.
Creation::MesureTexte DXF_Text_Measure(
    const QString& text, double size, const QString& font, bool bold, bool italic);

} // namespace DXF_Module
