/*
 * Reads fixture files, points the environment at a private home, keeps palette positions and
 * measures pixels in an image. usePrivateHome changes the whole process's environment and does not
 * undo it, whereas PalettePlaces writes back on destruction what it read on construction.
 */
#include "TestSupport.h"

#include "common/Module1_Globals.h"

#include <QByteArray>
#include <QFile>

namespace vktest {

QString dataPath(const QString& name)
{
    return QStringLiteral(VK_TEST_DATA_DIR "/") + name;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // An empty file and an unreadable one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

namespace {

std::array<int64_t*, 20> palettePlaces()
{
    using namespace Module1;
    // The position in this list is the index into mSaved, for saving and restoring alike. Another
    // palette needs both array sizes raised with it.
    return { &Left_Tools_Palette, &Top_Tools_Palette, &Left_Attribut_Palette, &Top_Attribut_Palette,
        &Left_Edit_Palette, &Top_Edit_Palette, &Left_Text_Palette, &Top_Text_Palette, &Left_Attir_Palette,
        &Top_Attir_Palette, &Left_DialogLayers, &Top_DialogLayers, &Left_WMousePosition, &Top_WMousePosition,
        &Left_Pallet_Library, &Top_Pallet_Library, &Left_ScriptTools, &Top_ScriptTools, &Left_Composed_Lines,
        &Top_Composed_Lines };
}

} // namespace

vktest::PalettePlaces::PalettePlaces()
{
    const auto places = palettePlaces();
    for (size_t i = 0; i < places.size(); ++i)
        mSaved[i] = *places[i];
}

vktest::PalettePlaces::~PalettePlaces()
{
    const auto places = palettePlaces();
    for (size_t i = 0; i < places.size(); ++i)
        *places[i] = mSaved[i];
}

QRect vktest::pixelExtent(const QImage& image, const std::function<bool(const QColor&)>& wanted, QRect area)
{
    if (area.isNull())
        area = image.rect();
    // A null rectangle adds nothing to a union: pixels (2,3) and (5,4) give x 2, y 3, width 4,
    // height 2.
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (wanted(image.pixelColor(x, y)))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}
