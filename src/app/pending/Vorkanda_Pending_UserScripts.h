#pragma once

// PENDING (user scripts): the routine of the user scripts that start-up calls. The body says what
// is missing; the user scripts replace it.

namespace Module1 {

// PENDING: reads the user's script files into the global script list.
void Load_Scripts();

} // namespace Module1
