#pragma once

// PENDING: routines of other subsystems that start-up calls and that are not built yet. Each
// body says what is missing; the subsystem that owns the routine replaces it here.

namespace Module1 {

// PENDING: reads the user's script files into the global script list (user scripts).
void Load_Scripts();

} // namespace Module1
