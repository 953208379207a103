#include "TestSupport.h"

#include <QByteArray>
#include <QFile>

namespace vktest {

QString dataPath(const QString& name)
{
    return QStringLiteral(VK_TEST_DATA_DIR "/") + name;
}

void usePrivateHome(const QString& folder)
{
    const QByteArray home = QFile::encodeName(folder);
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_DOCUMENTS_DIR", home + "/Documents");
}

} // namespace vktest
