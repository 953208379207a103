#pragma once

// The shapes of a vector picture (Picture::Objects): a group of items, each with its border and
// fill. The kinds form a hierarchy that a reader tests from the most derived: an arc is an oval,
// ovals, rounded rectangles and pixmaps are rectangles. Coordinates are the picture's own, y
// downwards; X and Y are a box shape's centre, a curve's start, a text's baseline point.
//
// ReadSvgPicture reads SVG data into such a picture: the elements directly inside the root become
// the top-level items (rect, circle, ellipse, line, polyline, polygon, path, text, image); a group
// (g, a, svg) becomes a nested Group2D with its own items; any other drawing element (use ...)
// an item of no listed kind. Curved path pieces become straight segments from their start to
// their end. Transforms are not applied. An image is read only from data inside the file (a
// data: address), never from a file or the network, and so are the picture's pixels, which show
// the drawing.

#include "platform/graphics/Color.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vk {

class Picture;

class Object2D {
public:
    virtual ~Object2D() = default;
    Color BorderColor;
    Color FillColor;
    double BorderWidth = 1; // 0: no border
    double FillOpacity = 100; // percent; 0: not filled
    double X = 0;
    double Y = 0;
};

class CurveShape : public Object2D {
public:
    double X2 = 0;
    double Y2 = 0;
};

class FigureShape : public Object2D {
public:
    int64_t Count() const { return static_cast<int64_t>(mSegments.size()); }
    // Raises OutOfBoundsException for an index outside 0 to Count() - 1.
    const CurveShape& CurveAt(int64_t index) const;
    void Append(const CurveShape& segment) { mSegments.push_back(segment); }

private:
    std::vector<CurveShape> mSegments;
};

class TextShape : public Object2D {
public:
    QString Text;
    QString FontName;
    double FontSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

class RectShape : public Object2D {
public:
    double Width = 0;
    double Height = 0;
};

class RoundRectShape : public RectShape {
public:
    double CornerWidth = 0;
    double CornerHeight = 0;
};

class OvalShape : public RectShape { };

class ArcShape : public OvalShape {
public:
    double StartAngle = 0; // radians
    double ArcAngle = 0; // radians, signed
};

class PixmapShape : public RectShape {
public:
    std::shared_ptr<Picture> Image;
    int64_t SourceWidth = 0;
    int64_t SourceHeight = 0;
};

class Group2D : public Object2D {
public:
    int64_t Count() const { return static_cast<int64_t>(mItems.size()); }
    // Raises OutOfBoundsException for an index outside 0 to Count() - 1.
    const std::shared_ptr<Object2D>& Item(int64_t index) const;
    void Append(std::shared_ptr<Object2D> item) { mItems.push_back(std::move(item)); }

private:
    std::vector<std::shared_ptr<Object2D>> mItems;
};

// A picture with its shapes from SVG data; nil when the data is no SVG drawing.
std::shared_ptr<Picture> ReadSvgPicture(const QByteArray& svg);

} // namespace vk
