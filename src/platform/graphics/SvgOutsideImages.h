#pragma once

// An SVG picture keeps to itself: Qt's SVG renderer draws an <image> from whatever its
// xlink:href names, a file of the user's (an absolute path, or one relative to the working
// folder) or another SVG inside a data: address that names one in turn. A picture read from a
// drawing file, the clipboard or an imported SVG would then show, and the drawing save as its own
// PNG, a picture of the user's that the sender of the file chose by its path.
//
// SvgWithoutOutsideImages gives the SVG text unchanged when every image it draws is data inside
// it (a data: address of a picture that is no SVG, or of an SVG that itself keeps to itself);
// otherwise a copy without the <image> elements that name anything else, and an empty text when
// the SVG cannot be read to its end (the renderer then draws nothing either).
// The pictures inside an SVG count as outside too once their pixels together would pass the
// budget of one file's pictures (PictureBudget.h): the renderer makes every one before it draws.
// UncompressedSvg gives the text of a compressed SVG (gzip), empty when it is damaged or would be
// larger than the pictures' allocation bound.

#include <QByteArray>

namespace vk {

QByteArray SvgWithoutOutsideImages(const QByteArray& svg);
QByteArray UncompressedSvg(const QByteArray& svgz);

} // namespace vk
