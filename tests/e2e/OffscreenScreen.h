#pragma once

// The offscreen platform with one screen of a given size and logical resolution, for a child
// process of a test program: QT_QPA_PLATFORM set to what this returns gives the child that
// screen. A logical resolution of 120 dots per inch is what a Linux desktop set to 125 % gives
// its programs (fonts given in points come out a quarter larger).

#include <QFile>
#include <QIODevice>
#include <QSize>
#include <QString>

namespace vktest {

inline QString offscreenScreen(const QString& folder, QSize size, int dpi = 96)
{
    const QString path
        = QStringLiteral("%1/screen-%2x%3-%4.json").arg(folder).arg(size.width()).arg(size.height()).arg(dpi);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(
            R"({ "windowFrameMargins": true, "screens": [ { "name": "road", "x": 0, "y": 0,)"
            R"( "width": %1, "height": %2, "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1 } ] })")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(dpi)
                       .toUtf8());
    return QStringLiteral("offscreen:configfile=") + path;
}

} // namespace vktest
