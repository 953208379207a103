#include "platform/ui/TitleWidth.h"

#include "platform/ui/FitToText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace vk {

namespace {

// The width at or below which the window is a strip with no title; none for a window that does
// not keep its title whole.
constexpr const char* kTitleStrip = "vk_title_strip";

} // namespace

int TitleBarWidth(const QWidget& window)
{
    // Window managers draw the title in about the desktop's font, bold, between the window menu
    // (and a shade button) on one side and minimise, maximise and close on the other, each a
    // square about as tall as the bar; one square more for the margins around the title.
    QFont font = QApplication::font();
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(window.windowTitle().trimmed());
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return text + 6 * bar;
}

void KeepTitleWhole(QWidget& window, int strip)
{
    window.setProperty(kTitleStrip, std::max(strip, 0));
}

int WidthShowingTitle(const QWidget& window, int width)
{
    const QVariant strip = window.property(kTitleStrip);
    if (!strip.isValid() || width <= strip.toInt())
        return width;
    return std::max(width, TitleBarWidth(window));
}

void SetWindowWidth(QWidget& window, int64_t width)
{
    const int grown
        = static_cast<int>(std::clamp<int64_t>(width + FittedGrowth(window).width(), 0, QWIDGETSIZE_MAX));
    // Held at that width already: the last fitting holds for it. The edit palette is given its
    // width again at every click on an object.
    if (window.minimumWidth() == grown && window.maximumWidth() == grown)
        return;
    window.setFixedWidth(grown);
    // Fitted again at once, from the width as built: the growth a title needs depends on it.
    FitToText(window);
}

} // namespace vk
