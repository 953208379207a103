// Fuzzing of the bitmap picture readers: any bytes, read as a picture file from memory by the
// readers File > Import picture and the drawing file's pictures use (PNG, JPEG, GIF, BMP, ICO and
// the plain formats), and a picture read written again as the PNG data a drawing file keeps. The
// sanitizers and libFuzzer catch crashes, memory errors, undefined behaviour, hangs and runaway
// memory (a small header that claims a picture of gigabytes must be refused from its size, before
// its pixels are made); the harness adds that a picture read is no larger than the readers take of
// one picture and that its PNG data read again gives a picture of the same size.

#include "FuzzSupport.h"

#include "platform/graphics/Picture.h"

#include <QImageReader>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::shared_ptr<vk::Picture> picture = vk::Picture::FromData(bytes);
    if (!picture)
        return 0;
    const QImage& image = picture->image();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        vkfuzz::Echec("a picture was read without any pixel", bytes);
    const int64_t limit = int64_t(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit > 0 && int64_t(image.width()) * image.height() * 4 > limit)
        vkfuzz::Echec("a picture larger than the readers take of one picture was read", bytes);
    // Writing back the larger pictures would only measure the PNG writer.
    if (int64_t(image.width()) * image.height() > 1'000'000)
        return 0;
    const std::shared_ptr<vk::Picture> again = vk::Picture::FromData(picture->ToData(QStringLiteral("PNG")));
    if (!again || again->Width() != picture->Width() || again->Height() != picture->Height())
        vkfuzz::Echec("the PNG data of a picture read does not read again as the same picture", bytes);
    return 0;
}
