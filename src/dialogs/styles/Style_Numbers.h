#pragma once

// Numbers in the fields of the style windows (line widths, text sizes, arrow heads, dash
// lengths): shown in the user's notation, and read back from it. Every text shown reads back as
// the value shown.

#include "platform/text/Numbers.h"

#include <QLocale>
#include <QString>

#include <cmath>

// The value as the user reads it: the locale's decimal mark, no grouping, whole values without
// decimals.
inline QString Texte_Nombre(double value)
{
    return vk::DisplayStr(value, QLocale());
}

// The number typed, in the user's notation; 0 for a text that does not begin with a number, and
// for one beyond any value a size can take ("INF", "1e400"), which would reach the preferences.
inline double Lit_Nombre(const QString& text)
{
    const double value = vk::CDbl(text, QLocale());
    return std::isfinite(value) ? value : 0;
}
