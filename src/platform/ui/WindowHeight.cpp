#include "platform/ui/WindowHeight.h"

#include "platform/ui/FitToText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace vk {

namespace {

constexpr const char* kFolded = "vk_folded";

// A window too narrow for its title is widened for it, folded or opened out: the window system
// would cut the title to its first and last letters. Kept inside the screen when it is shown.
void FitTitle(QWidget& window)
{
    const int needs = TitleBarWidth(window);
    if (window.width() >= needs)
        return;
    window.setMaximumWidth(std::max(window.maximumWidth(), needs));
    window.setMinimumWidth(std::max(window.minimumWidth(), needs));
    window.resize(needs, window.height());
    if (window.isVisible())
        MoveInsideScreen(window);
}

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

void SetWindowHeight(QWidget& window, int64_t height)
{
    const bool folded = height <= 0;
    window.setProperty(kFolded, folded);
    // Heights are those of the window as built; its controls may have grown to their texts.
    const int64_t grown = folded ? 0 : FittedGrowth(window).height();
    window.setFixedHeight(folded ? 1 : static_cast<int>(std::min<int64_t>(height + grown, QWIDGETSIZE_MAX)));
    FitTitle(window);
}

int64_t WindowHeight(const QWidget& window)
{
    // A height set otherwise than here counts as it is.
    if (window.property(kFolded).toBool() && window.height() == 1)
        return 0;
    return window.height();
}

} // namespace vk
