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
// The widths of a window widened while folded: its width, least and largest width before.
constexpr const char* kUnfoldedWidths = "vk_unfolded_widths";
constexpr const char* kFoldedWidth = "vk_folded_width";

// Widened for its title while folded, and back to its own width when opened out, unless its own
// code has changed the width since.
void Fit_Title_While_Folded(QWidget& window, bool folded)
{
    const QVariant kept = window.property(kUnfoldedWidths);
    if (folded) {
        const int needs = TitleBarWidth(window);
        if (window.width() >= needs)
            return;
        if (!kept.isValid())
            window.setProperty(kUnfoldedWidths,
                QVariantList { window.width(), window.minimumWidth(), window.maximumWidth() });
        window.setMaximumWidth(std::max(window.maximumWidth(), needs));
        window.setMinimumWidth(needs);
        window.resize(needs, window.height());
        window.setProperty(kFoldedWidth, needs);
        if (window.isVisible())
            MoveInsideScreen(window);
        return;
    }
    if (!kept.isValid())
        return;
    const QVariantList widths = kept.toList();
    const bool untouched = window.width() == window.property(kFoldedWidth).toInt();
    window.setProperty(kUnfoldedWidths, QVariant());
    window.setProperty(kFoldedWidth, QVariant());
    if (!untouched || widths.size() != 3)
        return;
    window.setMinimumWidth(widths.at(1).toInt());
    window.setMaximumWidth(widths.at(2).toInt());
    window.resize(widths.at(0).toInt(), window.height());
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
    Fit_Title_While_Folded(window, folded);
}

int64_t WindowHeight(const QWidget& window)
{
    // A height set otherwise than here counts as it is.
    if (window.property(kFolded).toBool() && window.height() == 1)
        return 0;
    return window.height();
}

} // namespace vk
