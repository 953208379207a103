#pragma once

// PENDING: globals of the drag dispatcher (drawing tool state machine) that the hand tool reads;
// the dispatcher stores the canvas position of each drag step it handles here. The tool state
// machine declares them with its own code, and this header goes.

#include <cstdint>

namespace Module1 {

// The canvas position of the previous drag step, canvas points.
inline int64_t Last_MouseX = 0;
inline int64_t Last_MouseY = 0;

} // namespace Module1
