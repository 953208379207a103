#pragma once

// Helpers shared by the test programs.

#include <QString>

namespace vktest {

// Absolute path of a fixture in tests/data.
QString dataPath(const QString& name);

// Points HOME and the XDG folders at that folder, as a user's login would, so that nothing the
// run does reads or writes the user's real folders.
void usePrivateHome(const QString& folder);

} // namespace vktest
