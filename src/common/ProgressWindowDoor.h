#pragma once

// The door from the work that runs below the windows (an export, say) to the program's progress
// window, so that it never includes the window: the window answers
// (dialogs/document/DialogRead_Door.cpp).

#include <QString>

#include <cstdint>

namespace progressdoor {

// Shows the progress window titled `title`, with `text` above a bar of `steps` steps at 0.
void Show(const QString& title, const QString& text, int64_t steps);
// The bar at `done` steps, painted once events run.
void SetDone(int64_t done);
// Closes the window, if it is there.
void Close();

} // namespace progressdoor
