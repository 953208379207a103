/*
 * Turns the program's SVG resources into pictures and image sets, keeping each one after its first
 * successful use. Each macro line at the end defines an accessor with a static slot of its own,
 * and the accessor's name doubles as the resource name. An accessor hands its slot to a caching
 * helper, which loads only while the slot is empty. The lookups by index and by symbol name go
 * through those accessors too, so they return the same kept objects.
 */
#include "common/ProjectPictures.h"

#include "platform/graphics/Picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace {

QString resourcePath(const QString& name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

// An image set is built on the first call that succeeds and then kept for the rest of the run.
ImageSetRef cachedSet(ImageSetRef& slot, const char* name)
{
    if (!slot)
        slot = ProjectPictures::Load_ImageSet(QLatin1String(name));
    return slot;
}

PictureRef cachedPicture(PictureRef& slot, const char* name, bool whiteTransparent)
{
    return ProjectPictures::Cached(
        slot, [name] { return ProjectPictures::Load_Picture(QLatin1String(name)); }, whiteTransparent);
}

} // namespace

namespace ProjectPictures {

PictureRef Cached(PictureRef& slot, const std::function<PictureRef()>& load, bool whiteTransparent)
{
    if (slot)
        return slot;
    slot = load();
    if (slot && whiteTransparent)
        slot->SetTransparent(1);
    return slot;
}

PictureRef Load_Picture(const QString& name)
{
    QSvgRenderer renderer(resourcePath(name));
    // A valid SVG whose default size has no width or height is turned away as well, since QImage
    // would be null and could not be painted on.
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return nullptr;
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // A new QImage starts with undefined pixels and RGB32 carries no alpha, so the fill supplies
    // every pixel the drawing leaves untouched.
    image.fill(Qt::white);
    {
        // The inner block destroys the painter, which ends the painting before the image is handed
        // to the picture.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    return std::make_shared<vk::Picture>(image);
}

ImageSetRef Load_ImageSet(const QString& name)
{
    return LoadSvgImageSet(resourcePath(name));
}

ImageSetRef Line_Cap_Picture(int64_t index)
{
    switch (index) {
    case 1:
        return linecap2();
    case 2:
        return linecap3();
    default:
        return linecap1();
    }
}

ImageSetRef Line_Join_Picture(int64_t index)
{
    // Unlike the caps, the numbers here do not run with the index: 1 gives linejoin1, 2 linejoin2,
    // and 0 or an unknown value linejoin3.
    switch (index) {
    case 1:
        return linejoin1();
    case 2:
        return linejoin2();
    default:
        return linejoin3();
    }
}

PictureRef Built_In_Symbol(const QString& name)
{
    // The table holds function pointers, so a picture is loaded only once its name matches.
    static const struct {
        const char* recordName;
        PictureRef (*picture)();
    } symbols[] = {
        { "MurH", MurHn1 },
        { "MurI", MurIn },
        { "DSigmam", DSigmam },
        { "DSigma", DSigma },
        { "DGamma", DGamma },
        { "DFThrust", DFThrust },
    };
    for (const auto& symbol : symbols) {
        // The whole name must match: "dsigma" finds DSigma and never DSigmam.
        if (name.compare(QLatin1String(symbol.recordName), Qt::CaseInsensitive) == 0)
            return symbol.picture();
    }
    return nullptr;
}

} // namespace ProjectPictures

// The accessor's name becomes the resource name: linecap1 reads ":/pictures/linecap1.svg", so the
// two must be renamed together.
#define VK_IMAGE_SET(accessor)                                                                               \
    ImageSetRef accessor()                                                                                   \
    {                                                                                                        \
        static ImageSetRef slot;                                                                             \
        return cachedSet(slot, #accessor);                                                                   \
    }

#define VK_PICTURE(accessor, whiteTransparent)                                                               \
    PictureRef accessor()                                                                                    \
    {                                                                                                        \
        static PictureRef slot;                                                                              \
        return cachedPicture(slot, #accessor, whiteTransparent);                                             \
    }

VK_IMAGE_SET(logo_long_clear)
VK_IMAGE_SET(iconsVRKD)
VK_IMAGE_SET(linecap1)
VK_IMAGE_SET(linecap2)
VK_IMAGE_SET(linecap3)
VK_IMAGE_SET(linejoin1)
VK_IMAGE_SET(linejoin2)
VK_IMAGE_SET(linejoin3)

VK_PICTURE(cicn_Doc_Vorkanda, false)
VK_PICTURE(cicn_Folder, false)
VK_PICTURE(dscriptup, false)
VK_PICTURE(dscriptdown, false)
VK_PICTURE(MwRbHzSm, false)

VK_PICTURE(MurHn1, true)
VK_PICTURE(MurIn, true)
VK_PICTURE(DGamma, true)
VK_PICTURE(DSigmam, true)
VK_PICTURE(DSigma, true)
VK_PICTURE(DFThrust, true)
