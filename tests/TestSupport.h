#pragma once

// Helpers shared by the test programs.

#include <QString>

namespace vktest {

// Absolute path of a fixture in tests/data.
QString dataPath(const QString& name);

} // namespace vktest
