#include "platform/ui/SystemAppearance.h"

#include <QGuiApplication>
#include <QPalette>

namespace vk {

namespace {

Color systemColour(QPalette::ColorRole role)
{
    QColor colour = QGuiApplication::palette().color(QPalette::Active, role);
    colour.setAlpha(255);
    return Color::fromQColor(colour);
}

} // namespace

bool IsDarkMode()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

Color DarkBevelColor()
{
    return systemColour(QPalette::Dark);
}

Color LightTingeColor()
{
    return systemColour(QPalette::Light);
}

} // namespace vk
