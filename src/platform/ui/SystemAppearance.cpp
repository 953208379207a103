/*
 * Answers from the application palette without caching anything; BlackOnWhite alone changes a
 * widget.
 */
#include "platform/ui/SystemAppearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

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

void BlackOnWhite(QWidget& field)
{
    // Starting from the field's own palette keeps its other roles. Without a colour group,
    // setColor covers active, inactive and disabled, so a disabled field shows the same two
    // colours.
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field.setPalette(palette);
}

} // namespace vk
