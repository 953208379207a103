#pragma once

// The font names a drawing may give that stand for the platform's own font.

#include <QString>

namespace vk {

// "System" and "SmallSystem" (and an empty name) stand for the platform's own font: a drawing
// may name them whatever fonts are installed.
bool IsSystemFontName(const QString& name);
// The installed family that draws a font name of a drawing: the platform's general font for the
// system names, else the name itself.
QString FontFamilyOf(const QString& name);

} // namespace vk
