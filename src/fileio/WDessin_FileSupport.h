#pragma once

// Small helpers shared by the drawing-file writer and reader.

#include <QString>

#include <cstdint>

namespace vk {
class LineReader;
}

namespace FichierDessin {

// The integer part of a number read from a file; what no Integer can hold (NaN, infinities,
// beyond 1e15) reads as 0.
int64_t Entier(double value);
int64_t Entier(const QString& text);

// A user's text that must stay on its line: each line break (and, for tab-separated records,
// each tab) becomes a blank.
QString Sur_Une_Ligne(QString text, bool tabsToo);

// "1" or "0".
QString Flag(bool value);

// The next line of a section that must be there; a file that ends before it is damaged and
// raises IOException.
QString Lit_Ligne(vk::LineReader& stream);

} // namespace FichierDessin
