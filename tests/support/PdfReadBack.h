#pragma once

// Reading a PDF the program wrote back as a reader sees it: its pages, their sizes and
// resources, and what the content of a page draws, run through a small interpreter (graphics
// state stack, matrices, paths and painting, clipping, colours, extended graphics states, text
// showing, pictures and form XObjects).
//
// It reads the files our PDF writer produces: objects at the top level of the file (no object
// or cross-reference streams), streams plain or FlateDecode. Everything it reports is in the
// page's default space: origin at the bottom left, y upwards, one unit a point.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

namespace vk {
class PdfKit;
}

namespace vktest {

// The graphics state in force when something is drawn.
struct PdfStyle {
    double width = 1;
    std::vector<double> dash;
    double phase = 0;
    int cap = 0;
    int join = 0;
    double miterLimit = 10;
    QColor stroke = Qt::black; // invalid when set through a pattern or an unknown colour space
    QColor fill = Qt::black;
    double strokeAlpha = 1;
    double fillAlpha = 1;
    int clips = 0; // clipping paths in force
};

// What one painting operator (S, f, B ...) draws. A rectangle (re) comes as "mlllh", and the
// short curve operators v and y as c with the missing control point filled in.
struct PdfPaint : PdfStyle {
    QByteArray op;
    QByteArray pathOps; // the construction operators of its path: "mlh", "mccccc" ...
    std::vector<QPointF> points; // every point the operators give, control points included
};

// One text-showing operator (Tj, TJ, ' or "). The origin is where the text matrix stands when
// the operator starts; the text is decoded through the font's ToUnicode map when it has one.
struct PdfText : PdfStyle {
    QByteArray font; // the resource name: "/F8"
    double size = 0;
    QPointF origin;
    QString text;
};

// A picture drawn with Do: the unit square through the matrix in force.
struct PdfImage : PdfStyle {
    QByteArray name;
    QRectF bounds;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

struct PdfPageReading {
    std::vector<PdfPaint> paints; // a path ended with n is no paint
    std::vector<PdfText> texts;
    std::vector<PdfImage> images;

    // Every text shown on the page, in content order.
    QString text() const;
};

// A colour read from a PDF against its 8-bit components: a PDF holds them as fractions written
// to a few decimals.
void expectPdfColour(const QColor& actual, int r, int g, int b);

// The tokens of PDF syntax in s: numbers, names (with their slash), operators, strings (with
// their brackets), and the delimiters [ ] << >> { } as tokens of their own. Comments are dropped.
QList<QByteArray> pdfTokens(const QByteArray& s);

// The level that each zlib stream of a PDF file says it was compressed at, in file order: its
// header's FLEVEL, 0 for the fastest level, 1 fast, 2 zlib's default, 3 the best. Streams that
// are no zlib data (a stored one, a picture in JPEG) are left out.
QList<int> pdfDeflateLevels(const QByteArray& file);

class PdfReadBack {
public:
    explicit PdfReadBack(QByteArray bytes);

    // The file starts as a PDF does and ends with its end-of-file marker.
    bool complete() const;
    int pageCount() const { return static_cast<int>(mPages.size()); }
    // Pages count from 0.
    QSizeF pageSize(int page) const;
    // The page's resources name at least one font.
    bool usesFont(int page) const;
    // The page's content, decoded (every stream of it, in order).
    QByteArray content(int page) const;
    PdfPageReading read(int page) const;

private:
    using Tokens = QList<QByteArray>;
    struct State;
    // A font's codes and what they stand for.
    struct Font {
        int codeBytes = 1;
        QMap<QByteArray, QString> unicode;
    };

    Tokens dictionary(int object) const;
    Tokens resolve(const Tokens& value) const;
    Tokens pageValue(int page, const QByteArray& key) const;
    QByteArray stream(int object) const;
    void collectPages(int node, int depth);
    void run(const QByteArray& content, const Tokens& resources, State& state, PdfPageReading& reading,
        int depth) const;
    Font font(const Tokens& resources, const QByteArray& name) const;

    QByteArray mBytes;
    QMap<int, QByteArray> mObjects; // the body of each object, between "obj" and "endobj"
    QList<int> mPages;
};

// The file the program's PDF kit writes of one page of that size (PDF units) in top-down
// coordinates, on which `draw` draws.
QByteArray PdfOfOnePage(double width, double height, const std::function<void(vk::PdfKit&)>& draw);

} // namespace vktest
