#pragma once

// PENDING (command line and keyboard): what the preferences reader needs of the command-line
// window, which is not built yet (see the .cpp).

namespace Module1 {
// PENDING: shows the command-line window.
void Montre_Command_Line();
} // namespace Module1
