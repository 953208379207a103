#pragma once

// A window's height as the program sets and reads it. A height of 0 folds a window to its title
// bar. The window system cannot show a window with nothing inside its frame (Qt takes such a
// window off the screen), so a folded window keeps one pixel inside its frame, and reads 0.

#include <cstdint>

class QWidget;

namespace vk {

// Fixes the window's height, that of the window as built: what its controls grew to their texts
// (vk::FitToText) comes on top. 0 or less folds it to its title bar; folded or opened out, it
// keeps its width, as wide as its title needs (vk::KeepTitleWhole).
void SetWindowHeight(QWidget& window, int64_t height);
// The window's height: 0 while it is folded.
int64_t WindowHeight(const QWidget& window);

} // namespace vk
