#include "platform/ui/WindowHeight.h"

#include "platform/ui/FitToText.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace vk {

namespace {

constexpr const char* kFolded = "vk_folded";

} // namespace

void SetWindowHeight(QWidget& window, int64_t height)
{
    const bool folded = height <= 0;
    window.setProperty(kFolded, folded);
    // Heights are those of the window as built; its controls may have grown to their texts.
    const int64_t grown = folded ? 0 : FittedGrowth(window).height();
    window.setFixedHeight(folded ? 1 : static_cast<int>(std::min<int64_t>(height + grown, QWIDGETSIZE_MAX)));
}

int64_t WindowHeight(const QWidget& window)
{
    // A height set otherwise than here counts as it is.
    if (window.property(kFolded).toBool() && window.height() == 1)
        return 0;
    return window.height();
}

} // namespace vk
