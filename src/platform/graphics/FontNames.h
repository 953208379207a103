#pragma once

// The font names a drawing may give that stand for the platform's own font, or for a font that
// has no outlines here.

#include <QString>

namespace vk {

// "System" and "SmallSystem" (and an empty name) stand for the platform's own font: a drawing
// may name them whatever fonts are installed.
bool IsSystemFontName(const QString& name);
// A shape font of the CAD programs ("txt.shx", "simplex.shx"; letter case ignored), which texts
// read from their files keep as they came, to write them so again: it has no outlines here and is
// drawn in Helvetica.
bool IsShapeFontName(const QString& name);
// The installed family that draws a font name of a drawing: the platform's general font for the
// system names, Helvetica for a shape font, else the name itself.
QString FontFamilyOf(const QString& name);

} // namespace vk
