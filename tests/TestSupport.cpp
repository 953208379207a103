#include "TestSupport.h"

namespace vktest {

QString dataPath(const QString& name)
{
    return QStringLiteral(VK_TEST_DATA_DIR "/") + name;
}

} // namespace vktest
