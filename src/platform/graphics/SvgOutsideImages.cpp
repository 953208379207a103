#include "platform/graphics/SvgOutsideImages.h"

#include "platform/graphics/PictureBudget.h"

#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

#include <climits>

namespace vk {

namespace {

// An SVG inside an SVG inside … is followed this deep; deeper ones count as outside.
constexpr int Profondeur_Max = 16;

// The pixels of the pictures inside the SVG (and the SVGs inside it) met so far: the renderer
// makes them all before it draws, so together they stay within the budget of one file's pictures.
struct Pixels_Internes {
    int64_t octets = 0;
    int64_t borne = PictureBudget::DefaultBytes();
};

int imagesExterieures(const QByteArray& svg, int depth, QXmlStreamWriter* copy, Pixels_Internes& pixels);

// The renderer draws an image from data: only when the address starts so exactly (it takes the
// rest, once trimmed, for a file name), and then reads the bytes after its last "base64,"
// whatever stands before. A picture that would take the pixels beyond the budget counts as
// outside.
bool imageInterne(const QStringView href, int depth, Pixels_Internes& pixels)
{
    if (!href.startsWith(QLatin1String("data:")))
        return false;
    const qsizetype base64 = href.lastIndexOf(QLatin1String("base64,"));
    if (base64 < 0)
        return true; // nothing it would draw
    QByteArray bytes = QByteArray::fromBase64(href.mid(base64 + 7).toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    buffer.close();
    if (format != "svg" && format != "svgz") {
        QImageReader reader(&buffer, format);
        const QSize size = reader.size();
        const int64_t bytes = size.isValid() ? int64_t(size.width()) * int64_t(size.height()) * 4 : 0;
        if (bytes > pixels.borne - pixels.octets)
            return false;
        pixels.octets += bytes;
        return true;
    }
    if (depth >= Profondeur_Max)
        return false;
    if (format == "svgz")
        bytes = UncompressedSvg(bytes);
    return !bytes.isEmpty() && imagesExterieures(bytes, depth + 1, nullptr, pixels) == 0;
}

bool imageExterieure(const QXmlStreamReader& xml, int depth, Pixels_Internes& pixels)
{
    if (xml.name() != QLatin1String("image"))
        return false;
    // The renderer knows the address by the name "xlink:href" whatever the prefix stands for;
    // any other spelling of an address counts too.
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if ((attribute.name() == QLatin1String("href")
                || attribute.qualifiedName() == QLatin1String("xlink:href"))
            && !imageInterne(attribute.value(), depth, pixels))
            return true;
    }
    return false;
}

// The number of images that name something outside the SVG, copied without them to `copy`
// when given; -1 when the SVG cannot be read to its end.
int imagesExterieures(const QByteArray& svg, int depth, QXmlStreamWriter* copy, Pixels_Internes& pixels)
{
    QXmlStreamReader xml(svg);
    int outside = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && imageExterieure(xml, depth, pixels)) {
            ++outside;
            xml.skipCurrentElement();
            continue;
        }
        if (copy != nullptr && !xml.hasError())
            copy->writeCurrentToken(xml);
    }
    return xml.hasError() ? -1 : outside;
}

} // namespace

QByteArray SvgWithoutOutsideImages(const QByteArray& svg)
{
    Pixels_Internes counted;
    const int outside = imagesExterieures(svg, 0, nullptr, counted);
    if (outside == 0)
        return svg;
    if (outside < 0)
        return QByteArray();
    QByteArray kept;
    QXmlStreamWriter copy(&kept);
    Pixels_Internes copied;
    if (imagesExterieures(svg, 0, &copy, copied) < 0)
        return QByteArray();
    return kept;
}

QByteArray UncompressedSvg(const QByteArray& svgz)
{
    const int megabytes = QImageReader::allocationLimit();
    const qsizetype bound = qsizetype(megabytes > 0 ? megabytes : 256) << 20;
    if (svgz.size() > qsizetype(UINT_MAX))
        return QByteArray();
    z_stream stream {};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) // gzip only, as the renderer reads it
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(svgz.constData()));
    stream.avail_in = static_cast<uInt>(svgz.size());
    QByteArray text;
    char piece[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = sizeof piece;
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype made = qsizetype(sizeof piece) - stream.avail_out;
        if (text.size() + made > bound) {
            status = Z_MEM_ERROR;
            break;
        }
        text.append(piece, made);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? text : QByteArray();
}

} // namespace vk
