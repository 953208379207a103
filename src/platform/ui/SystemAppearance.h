#pragma once

// The system's appearance as the program asks about it: whether windows are shown dark, and the
// few system colours that the program's own hand-drawn controls take over from the system.
//
// All of it is read afresh from the application palette at every call, so a change of the
// system theme (which Qt turns into a new application palette) is seen at the next paint:
// - IsDarkMode: the window background (QPalette::Window) has a lightness below 128, on Qt's
//   0..255 scale; mid grey (128) and anything lighter counts as light.
// - DarkBevelColor: the shaded edge of raised bevels (QPalette::Dark), the border of the
//   program's bevel buttons.
// - LightTingeColor: a light colour for highlights on bevels (QPalette::Light), the 3-D colour
//   of the rulers.
// Colours come back opaque, as the program's Color counts alpha (0 opaque).
//
// Labels and buttons take their text colour from the theme; the fields where a value is typed
// show it black on white in either appearance (BlackOnWhite).

#include "platform/graphics/Color.h"

class QWidget;

namespace vk {

bool IsDarkMode();
Color DarkBevelColor();
Color LightTingeColor();
void BlackOnWhite(QWidget& field);

} // namespace vk
