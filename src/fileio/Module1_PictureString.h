#pragma once

// Embedded pictures of drawing files from version 3.1 to 4.05: a raw picture string, a width
// and a height (32-bit integers, byte order told apart by the header itself) followed by three
// bytes, red, green and blue, per pixel, row after row, and two trailing bytes.

#include <QByteArray>

#include <memory>

namespace vk {
class Picture;
}

namespace Module1 {

// The picture of a raw picture string; nil for a string shorter than 24 bytes, a size that no
// picture can have, or a cancel by the user (Escape), which is polled once per row. Only the
// complete rows that end at least two bytes before the string's end are set; the others stay
// white. Errors are logged with "Module1:PictureToString" and give nil.
std::shared_ptr<vk::Picture> PictureToString(const QByteArray& bytes);

} // namespace Module1
