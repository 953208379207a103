#pragma once

// The application's menu commands, bound to their items by name (the case of the letters
// ignored) at start-up (Bind_App_MenuHandlers). The front drawing window's commands come first
// (WDessin::Bind); these answer the names that no drawing window binds.

#include <QString>

#include <cstdint>

namespace Menu_AppCommands {

// Whether the application has a command for the item of that name.
bool Answers(const QString& name);
// What Answers tells holds while this stays: it moves on when a command is bound or the
// application object changes (0 without one).
uint64_t Stamp();
// Runs the application's command for that name under its own error tag; false when the
// application has none.
bool Run(const QString& name);

} // namespace Menu_AppCommands
