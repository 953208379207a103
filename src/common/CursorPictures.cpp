/*
 * Turns SVG resources into pairs of pixmaps, one at normal size and one with doubled pixels, and
 * keeps each cursor's pair after its first use. An accessor made by the macro passes its own
 * static slot and its own name to the cache, which loads the picture just when the slot is empty.
 * Loading on demand also means no QPixmap is made before the Qt application object exists, as Qt
 * requires.
 */
#include "common/CursorPictures.h"

#include "platform/base/Exceptions.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap renderAtScale(QSvgRenderer& renderer, int scale)
{
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the parts the SVG leaves unpainted would show
    // garbage without this.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted.
        QPainter painter(&image);
        renderer.render(&painter);
    }
    // Set after painting, so that the picture fills the raw pixels: a 24 x 24 picture at scale 2
    // has 48 x 48 pixels and still measures 24 points.
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(image);
}

// The picture is built on the first call that succeeds and then kept for the rest of the run.
CursorPictureRef cached(CursorPictureRef& slot, const char* name)
{
    if (!slot)
        slot = LoadCursorPicture(QLatin1String(name));
    return slot;
}

} // namespace

const QPixmap& CursorPicture::forScale(double scaleFactor) const
{
    // A scale of 1.25 gets the normal pixmap; 1.5, 2 and 3 get the doubled one.
    return scaleFactor >= 1.5 ? doubled : normal;
}

CursorPictureRef LoadCursorPicture(const QString& name)
{
    return LoadSvgImageSet(QStringLiteral(":/cursors/") + name + QStringLiteral(".svg"));
}

CursorPictureRef LoadSvgImageSet(const QString& path)
{
    QSvgRenderer renderer(path);
    // A valid SVG with an empty default size is refused too, since it would give an image without
    // pixels.
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        throw vk::IOException(QStringLiteral("The picture \"") + path + QStringLiteral("\" cannot be read"));
    auto picture = std::make_shared<CursorPicture>();
    picture->normal = renderAtScale(renderer, 1);
    picture->doubled = renderAtScale(renderer, 2);
    return picture;
}

// The accessor's name is also the file name: cursor256_DM reads ":/cursors/cursor256_DM.svg", so
// the two must be renamed together. The static slot is separate for each accessor.
#define VK_CURSOR_PICTURE(accessor)                                                                          \
    CursorPictureRef accessor()                                                                              \
    {                                                                                                        \
        static CursorPictureRef slot;                                                                        \
        return cached(slot, #accessor);                                                                      \
    }

VK_CURSOR_PICTURE(cursor256)
VK_CURSOR_PICTURE(cursor257)
VK_CURSOR_PICTURE(cursor258)
VK_CURSOR_PICTURE(cursor259)
VK_CURSOR_PICTURE(cursor261)
VK_CURSOR_PICTURE(cursor262)
VK_CURSOR_PICTURE(cursor263)
VK_CURSOR_PICTURE(cursor265)
VK_CURSOR_PICTURE(cursor270)
VK_CURSOR_PICTURE(cursor400)
VK_CURSOR_PICTURE(cursor401)
VK_CURSOR_PICTURE(cursor402)
VK_CURSOR_PICTURE(cursor403)
VK_CURSOR_PICTURE(cursor404)
VK_CURSOR_PICTURE(cursor405)
VK_CURSOR_PICTURE(cursor406)
VK_CURSOR_PICTURE(cursor410)
VK_CURSOR_PICTURE(cursor411)
VK_CURSOR_PICTURE(cursor412)
VK_CURSOR_PICTURE(cursor413)
VK_CURSOR_PICTURE(cursor414)
VK_CURSOR_PICTURE(cursor415)
VK_CURSOR_PICTURE(cursor416)
VK_CURSOR_PICTURE(cursor417)
VK_CURSOR_PICTURE(cursor418)
VK_CURSOR_PICTURE(cursor419)
VK_CURSOR_PICTURE(cursor500)
VK_CURSOR_PICTURE(cursor4001)
VK_CURSOR_PICTURE(cursor4002)
VK_CURSOR_PICTURE(cursor4003)

VK_CURSOR_PICTURE(cursor256_DM)
VK_CURSOR_PICTURE(cursor257_DM)
VK_CURSOR_PICTURE(cursor258_DM)
VK_CURSOR_PICTURE(cursor259_DM)
VK_CURSOR_PICTURE(cursor261_DM)
VK_CURSOR_PICTURE(cursor262_DM)
VK_CURSOR_PICTURE(cursor263_DM)
VK_CURSOR_PICTURE(cursor265_DM)
VK_CURSOR_PICTURE(cursor270_DM)
VK_CURSOR_PICTURE(cursor400_DM)
VK_CURSOR_PICTURE(cursor401_DM)
VK_CURSOR_PICTURE(cursor402_DM)
VK_CURSOR_PICTURE(cursor403_DM)
VK_CURSOR_PICTURE(cursor404_DM)
VK_CURSOR_PICTURE(cursor405_DM)
VK_CURSOR_PICTURE(cursor406_DM)
VK_CURSOR_PICTURE(cursor410_DM)
VK_CURSOR_PICTURE(cursor411_DM)
VK_CURSOR_PICTURE(cursor412_DM)
VK_CURSOR_PICTURE(cursor413_DM)
VK_CURSOR_PICTURE(cursor414_DM)
VK_CURSOR_PICTURE(cursor415_DM)
VK_CURSOR_PICTURE(cursor416_DM)
VK_CURSOR_PICTURE(cursor417_DM)
VK_CURSOR_PICTURE(cursor418_DM)
VK_CURSOR_PICTURE(cursor419_DM)
VK_CURSOR_PICTURE(cursor500_DM)
VK_CURSOR_PICTURE(cursor4001_DM)
VK_CURSOR_PICTURE(cursor4002_DM)
VK_CURSOR_PICTURE(cursor4003_DM)

VK_CURSOR_PICTURE(cursorMagnifyLarger)
