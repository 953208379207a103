#pragma once

// A raster image drawn on by several threads at once, each in a piece of its own.
//
// A screen picture's heaviest calls (the hundreds of thousands of pieces of a hatch, the spans
// and bands of a long outline's stroke and fill, the runs of its exact stroke) spend their time
// in the raster engine, on the pixels. The image is cut into pieces drawn side by side by the
// threads of Qt's pool: upright pieces of whole columns, each drawn on the image's pixels clipped
// to its columns, or pieces of whole rows, each drawn on an image of its own rows alone, moved up
// by whole pixels (the engine walks every row of the surface an outline spans, whatever the clip:
// a tall stroke costs each piece of columns it reaches all of its rows). Each piece's painter
// holds the painter's state (its transformation, hints, composition, opacity, pen and brush,
// clip), so that a pixel is drawn by one piece alone, by the same calls in the same order as the
// one painter would draw it with.
//
// A fill through the engine's rasteriser, cut at a piece's edge, comes out the same as drawn
// whole: such calls take one piece for each thread, up to a few. A line is another matter: the
// engine cuts it at the edge of the clip or of the image and draws it from there with a rounding
// of its own (a few steps of 255 on its fringe, for a pen wider than a pixel), so strokes take
// pieces that end on fixed multiples of pixels, whatever the threads: a picture is then the same
// on one thread and many, on any machine. A pen of a pixel, which the engine draws a pixel at a
// time, takes pieces of columns only where the painter has an upright clip of its own (a clip is
// what chooses that road), else pieces of rows, which need none.

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

class QImage;

namespace vk {

class ImagePieces {
public:
    enum class Cut { Columns, Rows };
    // The pieces in which what the painter draws within device columns (or rows) first <= x <
    // last may be drawn, the painter's clip being `clip` (under the identity transformation;
    // none: no clip): one for each thread of the pool up to a few, or, where `fixed` is more than
    // 0, pieces that end on the multiples of `fixed` pixels whatever the threads (for the calls
    // whose pixels the engine works out otherwise where a piece's edge cuts them: a picture is
    // then the same on any machine). None (Count() == 0) where the painter does not draw on an
    // image, where its pen or brush is not of one colour, where the columns are too few for two
    // pieces, where Qt's pool has a single thread (but for fixed pieces), or for rows on an image
    // of more than one device pixel a unit.
    ImagePieces(QPainter& painter, std::optional<QRectF> clip, Cut cut, int first, int last, int fixed = 0);
    ImagePieces() = default; // none

    int Count() const { return mEdges.empty() ? 0 : static_cast<int>(mEdges.size()) - 1; }
    // The device columns (or rows) of piece k: Start(k) <= x < End(k); the first piece begins at
    // the first asked for and the last ends at the last.
    int Start(int k) const { return mEdges[static_cast<size_t>(k)]; }
    int End(int k) const { return mEdges[static_cast<size_t>(k) + 1]; }
    // The piece that holds device column (or row) x (the first or the last beyond them).
    int PieceOf(double x) const;
    // What a piece's painter puts after a world transformation of the painter's: the move up of
    // a piece of rows.
    QTransform Moved(int k) const;
    bool Rows() const { return mCut == Cut::Rows; }

    // Calls draw(painter, k) for each piece k, on the threads of the pool and this one, the
    // painter being the piece's own, set as described above (the caller then sets it as it
    // would set the painter: a transformation, a pen or a brush of its own). Returns once every
    // piece is drawn. `draw` must only read what it shares with the other pieces.
    void Draw(const std::function<void(QPainter&, int)>& draw) const;

private:
    void drawPiece(int k, const std::function<void(QPainter&, int)>& draw) const;
    // Draws the pieces k, k + step, k + 2 step...
    void drawEvery(int k, int step, const std::function<void(QPainter&, int)>& draw) const;

    QImage* mImage = nullptr;
    Cut mCut = Cut::Columns;
    std::optional<QRectF> mClip;
    QTransform mTransform;
    QPainter::RenderHints mHints;
    QPainter::CompositionMode mComposition = QPainter::CompositionMode_SourceOver;
    double mOpacity = 1;
    QPen mPen;
    QBrush mBrush;
    QPointF mBrushOrigin;
    std::vector<int> mEdges;
};

// The smallest upright rectangle that holds the points (none for no point).
QRectF PointsBox(const QPointF* points, qsizetype count);

// Fills and strokes noted in their order, to be drawn afterwards on one painter or in pieces of
// columns, each piece drawing those whose box on the device meets its columns.
class NotedDraws {
public:
    void Clear();
    bool Empty() const { return mItems.empty(); }
    qsizetype Count() const { return std::ssize(mItems); }
    // The pixels of `within` that the boxes of the draws cover, summed over the draws.
    double Area(const QRectF& within) const;
    // The polygon through the points filled with the brush by the rule, without a pen; the
    // polyline through them stroked with the pen; both under the world transformation `world`.
    // `deviceBox` holds every pixel the call may touch.
    void Polygon(const QPointF* points, qsizetype count, Qt::FillRule rule, const QBrush& brush,
        const QTransform& world, const QRectF& deviceBox);
    void Polyline(const QPointF* points, qsizetype count, const QPen& pen, const QTransform& world,
        const QRectF& deviceBox);
    void Path(
        const QPainterPath& path, const QBrush& brush, const QTransform& world, const QRectF& deviceBox);
    // Draws all, in their order, each under its transformation followed by `moved`.
    void Draw(QPainter& painter, const QTransform& moved = {}) const;
    // Draws those whose box meets piece k's columns or rows, in their order.
    void Draw(QPainter& painter, const ImagePieces& pieces, int k) const;

private:
    enum class Kind { Polygon, Polyline, Path };
    struct Item {
        Kind kind;
        Qt::FillRule rule;
        size_t first; // in mPoints, or in mPaths
        qsizetype count;
        QPen pen;
        QBrush brush;
        QTransform world;
        QRectF box;
    };
    std::vector<Item> mItems;
    std::vector<QPointF> mPoints;
    std::vector<QPainterPath> mPaths;
    void draw(QPainter& painter, const Item& item, const QTransform& moved) const;
};

} // namespace vk
