#pragma once

// A scripts folder of the test's own: Documents/Vorkanda/Scripts under the test program's
// private home, made empty for the test and removed after it, with the list of loaded scripts
// emptied again.

#include "common/Module1_Globals.h"
#include "platform/files/UserFolders.h"
#include "scripting/TScript.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace vktest {

class ScriptsFolder {
public:
    ScriptsFolder()
        : path(vk::documentsFolder().NativePath() + QStringLiteral("/Vorkanda/Scripts"))
    {
        QDir(path).removeRecursively();
        QDir().mkpath(path);
    }
    ~ScriptsFolder()
    {
        QDir(path).removeRecursively();
        Module1::Tab_Scripts.ResizeTo(-1);
    }
    ScriptsFolder(const ScriptsFolder&) = delete;
    ScriptsFolder& operator=(const ScriptsFolder&) = delete;

    // Writes the bytes as the file `name` of the folder; its path.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

    // The bytes of a script file as the editor writes it: the 28 header lines, then the program.
    struct Script {
        QString name = QStringLiteral("s");
        QString up, down;
        int count = 0;
        bool now = true;
        bool line = true;
        QStringList prompts, defaults;
        QString source;
    };
    static QByteArray file(const Script& s)
    {
        QStringList lines { QStringLiteral("VRKD script"), QStringLiteral("1.00"), s.name, s.up, s.down,
            QString::number(s.count), s.now ? QStringLiteral("1") : QStringLiteral("0"),
            s.line ? QStringLiteral("1") : QStringLiteral("0") };
        for (int i = 0; i < 10; ++i)
            lines << s.prompts.value(i);
        for (int i = 0; i < 10; ++i)
            lines << s.defaults.value(i);
        lines << s.source;
        return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    }

    const QString path;
};

} // namespace vktest
