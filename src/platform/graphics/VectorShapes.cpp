// The shapes of vector pictures and the SVG reader that makes them (VectorShapes.h).

#include "platform/graphics/VectorShapes.h"

#include "platform/base/Exceptions.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/PictureBudget.h"
#include "platform/graphics/SvgOutsideImages.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace vk {

// The index is compared while still signed, since the cast would turn a negative one into a huge
// size_t. The reference points into the vector, so an Append may leave it dangling.
const CurveShape& FigureShape::CurveAt(int64_t index) const
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("No segment %1 in a figure of %2").arg(index).arg(Count()));
    return mSegments[static_cast<size_t>(index)];
}

// Same signed check as in CurveAt. Copying the returned pointer keeps the item alive past the
// group, while the reference itself lasts no longer than the next Append.
const std::shared_ptr<Object2D>& Group2D::Item(int64_t index) const
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("No item %1 in a group of %2").arg(index).arg(Count()));
    return mItems[static_cast<size_t>(index)];
}

namespace {

// The presentation attributes of an element, its parents' where it sets none.
using Style = QHash<QString, QString>;

// Later sources overwrite earlier ones: the parent's values, then the element's own attributes,
// then its style declarations. With fill="red" style="fill:blue" the result is blue. Names outside
// the list are dropped, so no other property reaches the shapes.
Style Style_Of(const QXmlStreamAttributes& attributes, const Style& inherited)
{
    static const QStringList names { QStringLiteral("fill"), QStringLiteral("stroke"),
        QStringLiteral("stroke-width"), QStringLiteral("fill-opacity"), QStringLiteral("opacity"),
        QStringLiteral("font-family"), QStringLiteral("font-size"), QStringLiteral("font-weight"),
        QStringLiteral("font-style"), QStringLiteral("text-decoration") };
    Style style = inherited;
    style.remove(QStringLiteral("opacity")); // not inherited: it multiplies down the tree
    for (const QString& name : names) {
        if (attributes.hasAttribute(name))
            style[name] = attributes.value(name).toString().trimmed();
    }
    for (const QString& declaration : attributes.value(QStringLiteral("style")).toString().split(QLatin1Char(';'))) {
        const int colon = declaration.indexOf(QLatin1Char(':'));
        // Skips the empty piece after a closing ';' (indexOf gives -1) and a declaration that has
        // no name before its colon.
        if (colon > 0) {
            // Only the first colon divides name from value, so a value may hold colons of its own.
            const QString name = declaration.left(colon).trimmed();
            if (names.contains(name))
                style[name] = declaration.mid(colon + 1).trimmed();
        }
    }
    return style;
}

// Reads the number at the start of the text and ignores what follows, units included: "12px" gives
// 12, "1.5em" gives 1.5. Text that starts with no number, or with one too large for a double,
// gives `otherwise`.
double Number(const QString& text, double otherwise)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?)"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch())
        return otherwise;
    const double value = m.captured(1).toDouble();
    return std::isfinite(value) ? value : otherwise;
}

// A missing attribute reads as empty text, which holds no number, so it yields `otherwise` just as
// an unreadable one does.
double Attribute(const QXmlStreamAttributes& a, const char* name, double otherwise = 0)
{
    return Number(a.value(QLatin1String(name)).toString(), otherwise);
}

// A paint: false for "none"; else the colour (black for what cannot be read).
bool Paint(const QString& text, Color& colour)
{
    // Empty text counts as no paint, which is what an element without a stroke relies on; `colour`
    // is then left untouched.
    if (text.isEmpty() || text == QLatin1String("none") || text == QLatin1String("transparent"))
        return false;
    static const QRegularExpression rgb(QStringLiteral("^rgb\\(\\s*([\\d.]+)(%?)\\s*,\\s*([\\d.]+)(%?)\\s*,\\s*([\\d.]+)(%?)\\s*\\)$"));
    const QRegularExpressionMatch m = rgb.match(text);
    if (m.hasMatch()) {
        // Group i holds a channel's number and group i + 1 its percent sign or nothing, hence the
        // calls with 1, 3 and 5. 20% becomes 20 * 2.55 = 51.
        const auto channel = [&](int i) {
            const double v = m.captured(i).toDouble();
            return static_cast<int>(std::lround(m.captured(i + 1).isEmpty() ? v : v * 2.55));
        };
        colour = Color::RGB(channel(1), channel(3), channel(5));
        return true;
    }
    // Takes colour names and the # forms. A reference to a gradient such as url(#g) is no colour,
    // so it ends as black, still painted.
    const QColor named = QColor::fromString(text);
    colour = named.isValid() ? Color::RGB(named.red(), named.green(), named.blue()) : Color::RGB(0, 0, 0);
    return true;
}

// Sets all four style fields of the item, so the defaults of Object2D do not survive it: without a
// stroke the border width goes from 1 to 0. A stroke without a width gets 1, and a negative width
// becomes 0.
void Apply_Style(Object2D& item, const Style& style, double opacity)
{
    Color stroke;
    if (Paint(style.value(QStringLiteral("stroke")), stroke)) {
        item.BorderColor = stroke;
        item.BorderWidth = std::max(0.0, Number(style.value(QStringLiteral("stroke-width")), 1));
    } else {
        item.BorderWidth = 0;
    }
    Color fill = Color::RGB(0, 0, 0);
    // Unlike the stroke, a fill that nothing sets is black, so the fallback has to be given here;
    // Paint would take empty text for no fill.
    const QString fillText = style.value(QStringLiteral("fill"), QStringLiteral("black"));
    if (Paint(fillText, fill)) {
        item.FillColor = fill;
        const double fillOpacity = std::clamp(Number(style.value(QStringLiteral("fill-opacity")), 1), 0.0, 1.0);
        // Fractions become percent: a fill-opacity of 0.5 with an opacity of 0.5 gives 25.
        item.FillOpacity = fillOpacity * opacity * 100;
    } else {
        // Paint left `fill` at black; the opacity of 0 is what marks the item as not filled.
        item.FillColor = fill;
        item.FillOpacity = 0;
    }
}

// The points of a points list ("x,y x,y ...").
std::vector<double> Numbers(const QString& text)
{
    // Numbers are searched for instead of splitting at separators, so lists written tightly work
    // too: "10-5" gives 10 and -5, "0.5.5" gives 0.5 and 0.5.
    static const QRegularExpression number(QStringLiteral("[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    std::vector<double> values;
    auto it = number.globalMatch(text);
    // The cap bounds the memory that one long list can take; numbers past it are ignored.
    while (it.hasNext() && values.size() < 4000000) {
        const double v = it.next().captured(0).toDouble();
        // A number too large becomes 0 instead of being dropped, as a gap would shift all later
        // values between x and y.
        values.push_back(std::isfinite(v) ? v : 0);
    }
    return values;
}

// The segment keeps the default colours and border; Read_Element applies the style to the figure
// as a whole.
void Add_Segment(FigureShape& figure, double x1, double y1, double x2, double y2)
{
    CurveShape segment;
    segment.X = x1;
    segment.Y = y1;
    segment.X2 = x2;
    segment.Y2 = y2;
    figure.Append(segment);
}

// The segments of a path's data: every drawing command from its start to its end point.
void Path_Segments(FigureShape& figure, const QString& d)
{
    // The letter e is not among the commands, so "1e5" stays one number.
    static const QRegularExpression token(
        QStringLiteral("([MmLlHhVvCcSsQqTtAaZz])|([-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?)"));
    // Each command letter with the numbers up to the next letter. Numbers ahead of the first
    // letter belong to no command and are dropped.
    std::vector<std::pair<QChar, std::vector<double>>> commands;
    auto it = token.globalMatch(d);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty())
            commands.push_back({ m.captured(1)[0], {} });
        else if (!commands.empty() && commands.back().second.size() < 4000000)
            commands.back().second.push_back(m.captured(2).toDouble());
    }
    // (cx, cy) is the current point, (sx, sy) the start of the subpath, where Z leads back to.
    double cx = 0, cy = 0, sx = 0, sy = 0;
    for (const auto& [c, values] : commands) {
        const bool relative = c.isLower();
        const QChar kind = c.toUpper();
        // How many numbers one repetition of the command takes; M, L and T keep the 2. Except for
        // H and V, the last two of them are the end point.
        int step = 2;
        if (kind == QLatin1Char('H') || kind == QLatin1Char('V'))
            step = 1;
        else if (kind == QLatin1Char('C'))
            step = 6;
        else if (kind == QLatin1Char('S') || kind == QLatin1Char('Q'))
            step = 4;
        else if (kind == QLatin1Char('A'))
            step = 7;
        // Z takes no numbers, so it is handled before the loop over values. Where the pen is
        // already back at the start no segment of zero length is added.
        if (kind == QLatin1Char('Z')) {
            if (cx != sx || cy != sy)
                Add_Segment(figure, cx, cy, sx, sy);
            cx = sx;
            cy = sy;
            continue;
        }
        // A command repeats as long as full sets of numbers remain: "L 1 2 3 4" draws two lines,
        // and in "L 1 2 3" the lone 3 is ignored.
        for (size_t i = 0; i + static_cast<size_t>(step) <= values.size(); i += static_cast<size_t>(step)) {
            // Starting from the current point lets H keep y and V keep x.
            double x = cx, y = cy;
            if (kind == QLatin1Char('H'))
                x = values[i] + (relative ? cx : 0);
            else if (kind == QLatin1Char('V'))
                y = values[i] + (relative ? cy : 0);
            else {
                // Control points and arc radii are passed over. From (10, 10), "c 1 2 3 4 5 6" has
                // step 6 and ends at (15, 16).
                x = values[i + static_cast<size_t>(step) - 2] + (relative ? cx : 0);
                y = values[i + static_cast<size_t>(step) - 1] + (relative ? cy : 0);
            }
            // An overflowing coordinate skips this set only; the current point stays where it was
            // for the next one.
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            // A move starts a subpath; the pairs after it draw lines.
            if (kind == QLatin1Char('M') && i == 0) {
                sx = x;
                sy = y;
            } else {
                Add_Segment(figure, cx, cy, x, y);
            }
            // Moved after every set, since relative sets count from the end of the one before: "l
            // 1 0 1 0" ends 2 to the right.
            cx = x;
            cy = y;
        }
    }
}

// Expects the reader on the element's start tag and leaves it on the matching end tag. `depth`
// counts open elements, so text within a nested tspan is joined in. Runs of white space, line
// breaks included, shrink to one space. On malformed XML atEnd turns true and ends the loop.
QString Text_Of(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        default:
            break;
        }
    }
    return text.simplified();
}

// Declared ahead because Read_Items and Read_Element call each other.
std::shared_ptr<Object2D> Read_Element(QXmlStreamReader& xml, const Style& inherited, int depth);

// The items of a group element, up to its end.
void Read_Items(QXmlStreamReader& xml, Group2D& group, const Style& style, int depth)
{
    // Works only because Read_Element leaves the reader on the end tag of what it read: an end tag
    // seen here is then the group's own.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            return;
        if (token == QXmlStreamReader::StartElement) {
            // A null item stands for an element that draws nothing here, and adds nothing to the
            // group.
            if (std::shared_ptr<Object2D> item = Read_Element(xml, style, depth + 1))
                group.Append(std::move(item));
        }
    }
}

// Whatever the element is, the reader must stand on its end tag on return, or Read_Items would
// take a child's end for the group's.
std::shared_ptr<Object2D> Read_Element(QXmlStreamReader& xml, const Style& inherited, int depth)
{
    const QString name = xml.name().toString();
    // Taken before any child is read, since the reader holds the attributes of its current token
    // only.
    const QXmlStreamAttributes a = xml.attributes();
    const Style style = Style_Of(a, inherited);
    const double opacity = std::clamp(Number(style.value(QStringLiteral("opacity")), 1), 0.0, 1.0);
    std::shared_ptr<Object2D> item;

    if (name == QLatin1String("g") || name == QLatin1String("a") || name == QLatin1String("svg")) {
        // The group gets no style itself; it hands `style` down to its items. The depth limit
        // bounds the recursion: a group at level 64 is still an item, but an empty one.
        auto group = std::make_shared<Group2D>();
        // Deeper groups are not looked into: only the top level becomes drawing objects.
        if (depth < 64)
            Read_Items(xml, *group, style, depth);
        else
            xml.skipCurrentElement();
        return group;
    }
    if (name == QLatin1String("rect")) {
        // The -1 marks a missing radius. If one of the two is missing or not positive the other
        // serves for both: rx="5" alone gives corners 10 wide and 10 high, as the shape holds full
        // widths and not radii.
        const double rx = Attribute(a, "rx", -1);
        const double ry = Attribute(a, "ry", -1);
        std::shared_ptr<RectShape> box;
        if (rx > 0 || ry > 0) {
            auto round = std::make_shared<RoundRectShape>();
            round->CornerWidth = 2 * (rx > 0 ? rx : ry);
            round->CornerHeight = 2 * (ry > 0 ? ry : rx);
            box = round;
        } else {
            box = std::make_shared<RectShape>();
        }
        box->Width = Attribute(a, "width");
        box->Height = Attribute(a, "height");
        // SVG places a rectangle by its top left corner, the shape by its centre: x 10 with width
        // 40 gives X 30.
        box->X = Attribute(a, "x") + box->Width / 2;
        box->Y = Attribute(a, "y") + box->Height / 2;
        item = box;
    } else if (name == QLatin1String("circle") || name == QLatin1String("ellipse")) {
        auto oval = std::make_shared<OvalShape>();
        const bool circle = name == QLatin1String("circle");
        oval->Width = 2 * Attribute(a, circle ? "r" : "rx");
        oval->Height = 2 * Attribute(a, circle ? "r" : "ry");
        oval->X = Attribute(a, "cx");
        oval->Y = Attribute(a, "cy");
        item = oval;
    } else if (name == QLatin1String("line")) {
        auto line = std::make_shared<CurveShape>();
        line->X = Attribute(a, "x1");
        line->Y = Attribute(a, "y1");
        line->X2 = Attribute(a, "x2");
        line->Y2 = Attribute(a, "y2");
        item = line;
    } else if (name == QLatin1String("polyline") || name == QLatin1String("polygon") || name == QLatin1String("path")) {
        auto figure = std::make_shared<FigureShape>();
        if (name == QLatin1String("path")) {
            Path_Segments(*figure, a.value(QLatin1String("d")).toString());
        } else {
            const std::vector<double> v = Numbers(a.value(QLatin1String("points")).toString());
            // Each point is joined to the one before, so three points give two segments and a
            // single point none.
            for (size_t i = 2; i + 1 < v.size(); i += 2)
                Add_Segment(*figure, v[i - 2], v[i - 1], v[i], v[i + 1]);
            if (name == QLatin1String("polygon") && v.size() >= 4)
                Add_Segment(*figure, v[v.size() - 2], v[v.size() - 1], v[0], v[1]);
        }
        // CurveAt(0) would raise for a figure without segments; such a figure is still an item, at
        // (0, 0).
        if (figure->Count() > 0) {
            figure->X = figure->CurveAt(0).X;
            figure->Y = figure->CurveAt(0).Y;
        }
        item = figure;
    } else if (name == QLatin1String("text")) {
        auto text = std::make_shared<TextShape>();
        text->X = Attribute(a, "x");
        text->Y = Attribute(a, "y");
        // The first family of the list without its quotes: "'Some Font', serif" gives Some Font.
        // Without any family the name is empty.
        text->FontName = style.value(QStringLiteral("font-family")).section(QLatin1Char(','), 0, 0).remove(QLatin1Char('\'')).remove(QLatin1Char('"')).trimmed();
        text->FontSize = Number(style.value(QStringLiteral("font-size")), 12);
        const QString weight = style.value(QStringLiteral("font-weight"));
        // Words such as "normal" hold no number and count as 400; numeric weights are bold from
        // 600 up.
        text->Bold = weight == QLatin1String("bold") || weight == QLatin1String("bolder") || Number(weight, 400) >= 600;
        const QString slant = style.value(QStringLiteral("font-style"));
        text->Italic = slant == QLatin1String("italic") || slant == QLatin1String("oblique");
        text->Underline = style.value(QStringLiteral("text-decoration")).contains(QLatin1String("underline"));
        // Text_Of already stops on the element's end tag, so this branch returns on its own: the
        // skipCurrentElement at the end would run on through the parent's remaining items.
        text->Text = Text_Of(xml);
        Apply_Style(*text, style, opacity);
        return text;
    } else if (name == QLatin1String("image")) {
        auto pixmap = std::make_shared<PixmapShape>();
        QString href = a.value(QLatin1String("href")).toString();
        // The lookup above goes by the name as written, so the prefixed xlink:href has to be asked
        // for by its namespace.
        if (href.isEmpty())
            href = a.value(QLatin1String("http://www.w3.org/1999/xlink"), QLatin1String("href")).toString();
        const int comma = href.indexOf(QLatin1Char(','));
        if (href.startsWith(QLatin1String("data:")) && href.left(comma).endsWith(QLatin1String(";base64")))
            pixmap->Image = Picture::FromData(QByteArray::fromBase64(href.mid(comma + 1).toLatin1()));
        if (!pixmap->Image) {
            // An early return must still bring the reader to the element's end tag.
            xml.skipCurrentElement();
            return std::make_shared<Object2D>(); // no picture to place: an item of no kind
        }
        pixmap->Width = Attribute(a, "width", static_cast<double>(pixmap->Image->Width()));
        pixmap->Height = Attribute(a, "height", static_cast<double>(pixmap->Image->Height()));
        pixmap->SourceWidth = std::lround(pixmap->Width);
        pixmap->SourceHeight = std::lround(pixmap->Height);
        pixmap->X = Attribute(a, "x") + pixmap->Width / 2;
        pixmap->Y = Attribute(a, "y") + pixmap->Height / 2;
        item = pixmap;
    } else if (name == QLatin1String("defs") || name == QLatin1String("title") || name == QLatin1String("desc")
        || name == QLatin1String("metadata") || name == QLatin1String("style") || name == QLatin1String("symbol")
        || name == QLatin1String("clipPath") || name == QLatin1String("mask") || name == QLatin1String("marker")
        || name == QLatin1String("linearGradient") || name == QLatin1String("radialGradient")
        || name == QLatin1String("pattern") || name == QLatin1String("filter")) {
        // Skipped whole, so that a shape inside defs or a pattern does not turn into an item.
        xml.skipCurrentElement();
        return nullptr; // not drawn where it stands
    } else {
        item = std::make_shared<Object2D>();
    }
    Apply_Style(*item, style, opacity);
    // Passes over children such as a title and leaves the reader on the end tag, as the callers
    // need.
    xml.skipCurrentElement();
    return item;
}

} // namespace

// Goes through the data twice: the XML reader makes the shapes, the SVG renderer the pixels. Null
// comes back for a root other than svg and for malformed XML; if only the renderer refuses the
// data, the shapes come with a single transparent pixel.
std::shared_ptr<Picture> ReadSvgPicture(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
    }
    if (xml.atEnd() || xml.name() != QLatin1String("svg"))
        return nullptr;
    auto objects = std::make_shared<Group2D>();
    {
        // The pictures one SVG holds share one budget of memory; those past it are left out as
        // pictures that cannot be read are.
        const PictureBudget pictures;
        // The root's own attributes count as the style its items inherit.
        Read_Items(xml, *objects, Style_Of(xml.attributes(), Style()), 0);
    }
    // Malformed XML merely ends the loops above, so without this check a broken file would pass
    // for a shorter drawing.
    if (xml.hasError())
        return nullptr;

    // The look of the drawing, at its own size within bounds.
    QSvgRenderer renderer(SvgWithoutOutsideImages(svg));
    QSize size = renderer.isValid() ? renderer.defaultSize() : QSize();
    // An image without area cannot be painted on; an invalid renderer ends up here too, as a
    // default QSize is empty.
    if (size.isEmpty())
        size = QSize(1, 1);
    // Each side is capped on its own: 4096 by 1024 becomes 2048 by 1024. This bounds the pixels
    // only; the shapes keep the file's coordinates.
    size = size.boundedTo(QSize(2048, 2048));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the drawing need not cover all of it.
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        // The inner scope ends the painter before the image is handed to the picture.
        QPainter painter(&image);
        renderer.render(&painter);
    }
    auto picture = std::make_shared<Picture>(image);
    picture->Objects = objects;
    return picture;
}

} // namespace vk
