#pragma once

// The width a palette takes so that the window system shows its title whole. A window manager
// cuts a title too long for its bar to its first and last letters ("To…s"), so a palette is
// never narrower than its title bar needs, in every state: as it first shows, opened out, folded
// to its title bar, after each width its own code gives it, and whatever its title becomes.
//
// The fitting of a window to its texts (vk::FitToText) does it: a window that keeps its title
// whole is fitted at least as wide as TitleBarWidth, folded or opened out, and what that adds
// beyond its controls' room counts in its growth (vk::FittedGrowth) as theirs does. So a palette
// whose code gives it its width as built with the growth on top (SetWindowWidth) stands at one
// width for one content, whichever road set it.

#include <cstdint>

class QWidget;

namespace vk {

// The width a title bar needs to show the window's title whole beside its buttons.
int TitleBarWidth(const QWidget& window);

// The window keeps its title whole (above). A window `strip` pixels wide or narrower is a strip
// of buttons that shows no title, and is left so (the tools palette narrowed to its first column).
void KeepTitleWhole(QWidget& window, int strip = 0);

// The width the window takes for `width`: that, or what its title needs when that is wider, for
// a window that keeps its title whole and is wider than its strip; `width` for any other.
int WidthShowingTitle(const QWidget& window, int width);

// Fixes the width of a window fitted anew (vk::FitToTextAnew), that of the window as built: what
// its controls grew to their texts and what its title needs come on top, at once.
void SetWindowWidth(QWidget& window, int64_t width);

} // namespace vk
