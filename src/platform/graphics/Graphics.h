#pragma once

// The 2D graphics context, one class for every surface: a widget during its paint event, a
// picture, a printer page, a PDF file. Drawing code written once against it draws the same on
// all of them.
//
// Units and conventions
// - Coordinates and lengths are doubles in the surface's own units: logical pixels on a
//   widget, pixels on a picture, dots on a printer or PDF writer. y grows downwards.
// - DrawingColor carries the alpha as the program counts it (0 opaque ... 255 invisible);
//   Transparency (0 ... 100 percent) dims everything drawn on top of that.
// - PenSize is the stroke width; 0 draws the thinnest line the surface has (one device pixel).
// - LineDash holds dash and gap lengths counted in pen widths: {5, 5} with PenSize 2 draws
//   10-unit dashes and 10-unit gaps. The drawing objects divide their pattern (in drawing
//   units) by the pen width before handing it over, so that dashes keep their length whatever
//   the pen. A nil or empty array, or one whose lengths are all 0, draws solid lines.
//   LineDashOffset is counted in pen widths as well.
// - Lines, paths and polygons are stroked centred on their geometry, as a PDF would draw
//   them. The outlines of DrawRectangle, DrawRoundRectangle and DrawOval lie inside the box
//   given: the box is the outer edge of the stroke, so a box of w units covers w units drawn
//   or filled, and a frame drawn round a whole canvas stays visible.
// - On pixels (a widget, a picture) drawn anti-aliased, a line, path or polygon whose stroke is
//   a whole odd number of device pixels wide moves as a whole by less than half a pixel, so
//   that its first horizontal segment lies on a row of pixel centres and its first vertical one
//   on a column of them: a one-pixel line at a whole coordinate paints one full row, not two
//   half-tone ones. A shape moves only across the axes it has such segments along, so that the
//   ends of a horizontal line stay put. Even widths, fills, box outlines, drawing turned off
//   the device's axes and PDF or print pages stay exactly where the geometry says.
// - A miter join turns into a bevel join where the miter, from the inner corner to its point,
//   would be longer than MiterLimit pen widths: on every surface alike, by a PDF's own rule
//   and with its default limit.
// - Polygons take a flat array whose element 0 is ignored: x1, y1, x2, y2 ... from element 1.
// - Round rectangles take the width and height of the corner arcs (twice the radii).
// - Rotate takes radians; a positive angle turns clockwise on screen (y downwards).
// - Font sizes count in units of the surface, one point being one unit (72 per inch at a
//   scale factor of 1): FontSize 12 gives a 12-pixel font on a picture, and the print code
//   scales sizes by resolution / 72 itself. FontSize 0 is the default size (12).
// - DrawText places the text's baseline at y. With a wrap width above 0 the text wraps at
//   word boundaries and the lines follow each other at TextHeight; with condense it is cut to
//   the wrap width on one line, ending in an ellipsis. Line ends in the text start new lines.
// - SaveState saves every property, the transformation and the clipping; RestoreState brings
//   them back. A RestoreState without a SaveState does nothing.
//
// The context sets the painter's pen, brush and font lazily: only a property change rebuilds
// them, so a run of primitives in the same style costs no more than the painter calls.

#include "platform/base/Array.h"
#include "platform/base/InlineVector.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/DashWalk.h"
#include "platform/graphics/ImagePieces.h"
#include "platform/graphics/RoundJoinStroke.h"
#include "platform/graphics/StrokeColumns.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QPainter;
class QPaintDevice;

namespace vk {

class GraphicsPath;
class TextAdvances;
class Picture;

// The laid-out form of the pieces of text that one caller draws, kept between drawings (see
// Graphics::DrawText with shapes). Copies share nothing.
class TextShapes {
public:
    // The next drawing takes its pieces from the first one on.
    void Rewind() { mNext = 0; }
    // How many pieces were laid out since the shapes were made: a piece drawn again unchanged
    // is not laid out again.
    int64_t Layouts() const { return mLayouts; }

private:
    friend class Graphics;
    // A run of glyphs of one font: its glyphs and their places are the run's stretch of the
    // piece's arrays.
    struct GlyphRun {
        QRawFont font;
        int count = 0;
        bool overline = false;
        bool underline = false;
        bool strikeOut = false;
    };
    // A piece laid out: the glyphs of all its runs and their places about the baseline, in one
    // block rather than a glyph run object and two lists for every run. The block holds the x of
    // each place, then their y unless every glyph sits at the one height `level` (as the glyphs
    // of a line of most scripts do), then the glyph indexes.
    struct Shape {
        QString text;
        QFont font;
        int dpi = 0;
        uint32_t glyphCount = 0;
        double width = 0;
        double level = 0;
        bool levelled = true;
        InlineVector<GlyphRun, 1> runs;
        std::unique_ptr<double[]> places;
        const quint32* glyphs() const
        {
            return reinterpret_cast<const quint32*>(places.get() + (levelled ? 1 : 2) * glyphCount);
        }
    };
    // A text of one line, as most are, keeps its one piece within the shapes.
    InlineVector<Shape, 1> mShapes;
    size_t mNext = 0;
    int64_t mLayouts = 0;
};

// The closed polygon through the points cut to the upright band left <= x <= right, into `cut`:
// its corners within the band, the crossings of its sides with the band's edges, and its corners
// beyond an edge moved onto it, a run of those on one edge down to its first and last. Within
// the band it winds about each point as the polygon does. `sides` are the sides (from point i to
// the next) that may reach the band, in order: every other lies wholly beyond one edge.
void CutToBand(const QPointF* points, qsizetype count, std::span<const int> sides, double left, double right,
    std::vector<QPointF>& cut);

// The open polyline through the points within the area, into `along`: its corners within the
// area and its crossings of the area's edge, and where it goes out and comes back, the shorter
// way along the edge between (through the area's corners on it) in place of what lies beyond.
// Empty where it misses the area.
void AlongWithin(std::span<const QPointF> points, const QRectF& area, std::vector<QPointF>& along);

class Graphics {
public:
    enum class LineCapTypes { Butt = 0, Round = 1, Square = 2 };
    enum class LineJoinTypes { Miter = 0, Round = 1, Bevel = 2 };
    enum class FontUnits { Default = 0, Pixel = 1, Point = 2, Inch = 3, Millimeter = 4 };

    // Longest miter joined, as the ratio of the miter's length to the pen width: joins whose
    // lines meet at less than about 11.5 degrees are bevelled.
    static constexpr double MiterLimit = 10.0;

    // How a context over a paint device opens its painter. OnDemand opens it at the first
    // drawing call and lets Suspend close it in between (pictures: see Picture::image).
    enum class Opening { Now, OnDemand };

    // Draws with a painter that the caller has begun and keeps (a widget's paint event, a
    // print job). The painter's transformation and clipping at this moment are the start
    // state. Raises InvalidArgumentException when the painter is null or not active.
    explicit Graphics(QPainter* painter);
    // Draws on a device with a painter of its own, ended by Close or the destructor (which
    // finishes a PDF file or a print job). Raises IOException when the device cannot be
    // painted on.
    explicit Graphics(QPaintDevice* device, Opening opening = Opening::Now);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Size of the surface in its units (the printable area on a printer).
    double Width() const;
    double Height() const;
    // Device pixels per unit (2 on a high-resolution screen).
    double ScaleFactor() const;

    // ---- Properties
    Color DrawingColor() const { return mState.color; }
    void SetDrawingColor(Color color);
    double PenSize() const { return mState.penSize; }
    void SetPenSize(double size);
    Array<double> LineDash() const { return mState.dash; }
    void SetLineDash(const Array<double>& dash);
    double LineDashOffset() const { return mState.dashOffset; }
    void SetLineDashOffset(double offset);
    LineCapTypes LineCap() const { return mState.cap; }
    void SetLineCap(LineCapTypes cap);
    LineJoinTypes LineJoin() const { return mState.join; }
    void SetLineJoin(LineJoinTypes join);
    double Transparency() const { return mState.transparency; }
    void SetTransparency(double percent);
    bool AntiAliased() const { return mState.antiAliased; }
    void SetAntiAliased(bool on);
    // A picture for the screen: a long outline whose segments crowd in each pixel column is
    // stroked there by the spans it covers (StrokeColumns.h), within the anti-aliasing of a
    // pixel. Printing, PDF and exported pictures keep the exact stroke (off by default).
    bool ScreenPicture() const { return mScreenPicture; }
    void SetScreenPicture(bool on) { mScreenPicture = on; }
    // Tells that the polygon through the points (back at its first at the end) is filled next and
    // then stroked along its outline with the pen now set, after what is drawn over the fill: on
    // a screen picture that fill, where it goes in bands, leaves out the rows of pixels the
    // opaque stroke will cover whole.
    void StrokeWillCover(const QPointF* points, qsizetype count);

    QString FontName() const { return mState.fontName; }
    void SetFontName(const QString& name);
    double FontSize() const { return mState.fontSize; }
    void SetFontSize(double size);
    FontUnits FontUnit() const { return mState.fontUnit; }
    void SetFontUnit(FontUnits unit);
    bool Bold() const { return mState.bold; }
    void SetBold(bool on);
    bool Italic() const { return mState.italic; }
    void SetItalic(bool on);
    bool Underline() const { return mState.underline; }
    void SetUnderline(bool on);

    // ---- Shapes
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRectangle(double x, double y, double width, double height);
    void FillRectangle(double x, double y, double width, double height);
    void DrawRoundRectangle(
        double x, double y, double width, double height, double arcWidth, double arcHeight);
    void FillRoundRectangle(
        double x, double y, double width, double height, double arcWidth, double arcHeight);
    void DrawOval(double x, double y, double width, double height);
    void FillOval(double x, double y, double width, double height);
    // Closed outline / fill of the points x1, y1, x2, y2 ... held from element 1.
    void DrawPolygon(const Array<double>& points);
    void FillPolygon(const Array<double>& points);
    // Strokes the path; closed joins the end of every subpath to its start.
    void DrawPath(const GraphicsPath& path, bool closed = false);
    // Fills the path; every subpath is filled as if closed, whatever the flag.
    void FillPath(const GraphicsPath& path, bool closed = false);
    // DrawPath of the path from the first point through the others by straight segments, to
    // the pixel alike and cheaper: on pixels no path is made where the painter has a primitive
    // that draws the same (a line, an open or a closed polygon).
    void DrawPolyline(const QPointF* points, qsizetype count, bool closed = false);
    // FillPath of that path, which the context makes in a path it keeps for the next one.
    void FillPolyline(const QPointF* points, qsizetype count);
    // DrawPath of the path of a move and a line for each segment in turn, to the pixel alike:
    // on pixels, with a pen the raster engine strokes a pixel at a time, the painter draws the
    // segments as lines, without the path.
    void DrawSegments(const QLineF* segments, qsizetype count);

    // Makes the area transparent on a picture with an alpha channel; paints the widget's
    // background on a widget and white elsewhere. Transparency does not apply.
    void ClearRectangle(double x, double y, double width, double height);
    void ClearRect(double x, double y, double width, double height) { ClearRectangle(x, y, width, height); }

    // ---- Pictures
    // The whole picture at its size in pixels.
    void DrawPicture(const Picture& picture, double x, double y);
    // The whole picture scaled into the destination box.
    void DrawPicture(const Picture& picture, double x, double y, double width, double height);
    // The source rectangle (in the picture's pixels) scaled into the destination box.
    void DrawPicture(const Picture& picture, double x, double y, double width, double height, double sourceX,
        double sourceY, double sourceWidth, double sourceHeight);
    // The same for a picture reference; a nil one raises NilObjectException.
    template <class... Box>
    void DrawPicture(const std::shared_ptr<Picture>& picture, double x, double y, Box... box)
    {
        DrawPicture(checkedPicture(picture), x, y, box...);
    }

    // ---- Text
    void DrawText(
        const QString& text, double x, double baselineY, double wrapWidth = 0, bool condense = false);
    // Draws one line of text as DrawText does, keeping its laid-out form in `shapes` for the
    // next drawing on pixels, unturned and unscaled, when it is not underlined: a caller that draws the same
    // pieces again (a text object at each repaint) takes its pieces in order from a rewound TextShapes, and a
    // piece is laid out anew only when its text, the font or the surface's resolution changed. Answers the
    // text's width, as TextWidth does. Surfaces other than pixels (PDF, printers) draw through DrawText.
    double DrawText(TextShapes& shapes, const QString& text, double x, double baselineY);
    // Width of the text in the current font (of its widest line when it holds line ends).
    double TextWidth(const QString& text);
    // TextWidth of a line without shaping it, from the advances kept for the current font
    // (TextAdvances.h): for a caller that measures many different lines in a few fonts. Nothing
    // when the line is not one they serve (TextWidth then shapes it).
    std::optional<double> KeptTextWidth(const QString& text);
    // TextWidth, from the kept advances when they serve the text, else by shaping it: the same
    // width, for a caller that measures the lines and words of many texts (the text objects).
    double TextWidthOfMany(const QString& text);
    // Distance between two lines of text in the current font.
    double TextHeight();
    // Height of the text laid out as DrawText lays it out with this wrap width.
    double TextHeight(const QString& text, double wrapWidth);
    double FontAscent();
    double TextAscent() { return FontAscent(); }

    // ---- State, transformation, clipping
    void SaveState();
    void RestoreState();
    void Translate(double dx, double dy);
    void Rotate(double angle, double centerX = 0, double centerY = 0);
    void Scale(double sx, double sy);
    void ClipToRect(double x, double y, double width, double height);
    void ClipToPath(const GraphicsPath& path);
    // The part of the surface that a drawing call can reach (the surface within the clip's
    // bounds) in the current coordinates: a box around it when the transformation turns.
    QRectF ShownArea() const;

    // ---- Surface
    // Ends the current page of a printer or PDF writer and starts the next one. Raises
    // UnsupportedOperationException on any other surface.
    void NextPage();
    // Ends an own painter (finishing a PDF file or print job). Drawing afterwards raises
    // UnsupportedOperationException, except on a context opened on demand.
    void Close();
    // Ends the painter of a context opened on demand, keeping every property, the
    // transformation and the clipping for the next drawing call. Tells whether a painter was
    // active (so the device may have changed since the last Suspend).
    bool Suspend();
    // Whether a painter was ever active on the device through this context: a context that
    // never drew has left its device as it found it.
    bool Begun() const { return mBegun; }

    // The painter, active, for code that draws with Qt directly. The context sets pen, brush,
    // font, opacity and hints again at its next call; transformation and clipping are the
    // caller's to leave as it found them.
    QPainter& qPainter();
    QPaintDevice* device() const { return mDevice; }

private:
    struct State {
        Color color;
        QColor qColor = Qt::black;
        double penSize = 1;
        Array<double> dash = Array<double>::Nil();
        double dashOffset = 0;
        LineCapTypes cap = LineCapTypes::Butt;
        LineJoinTypes join = LineJoinTypes::Miter;
        double transparency = 0;
        bool antiAliased = true;
        QString fontName = QStringLiteral("System");
        double fontSize = 0;
        FontUnits fontUnit = FontUnits::Default;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        QTransform transform;
        bool clipped = false;
        QPainterPath deviceClip; // in device coordinates, so that it survives transformations
    };

    // What the painter currently holds: the stroke pen and no brush, no pen and the fill
    // brush, or something else.
    enum class Mode { None, Stroke, Fill };
    enum Stale : unsigned {
        StalePen = 1,
        StaleBrush = 2,
        StaleOpacity = 4,
        StaleHints = 8,
        StaleFont = 16,
        StaleAll = 31,
    };

    void prepareStroke()
    {
        if (!mActive) [[unlikely]]
            reopen();
        if (mMode != Mode::Stroke)
            enterStroke();
    }
    void prepareFill()
    {
        if (!mActive) [[unlikely]]
            reopen();
        if (mMode != Mode::Fill)
            enterFill();
    }
    void prepareCommon()
    {
        if (!mActive) [[unlikely]]
            reopen();
        if (mStale & (StaleOpacity | StaleHints))
            applyOpacityAndHints();
    }
    void prepareText();
    void enterStroke();
    void enterFill();
    void applyOpacityAndHints();
    void reopen();
    void startPainter();
    void invalidate(unsigned what)
    {
        mStale |= what;
        mMode = Mode::None;
    }
    void invalidateAll();

    void rebuildPen();
    void rebuildBrush();
    void ensureFont();
    void applyTransform();
    void applyClip();
    // A context of its own painter on the raster engine and without a clip of its own gives the
    // painter a clip of the whole surface, which clips nothing: the engine then strokes a pen of a
    // pixel (or less) straight into the image's pixels rather than through its span calls, to
    // the same pixels for a fraction of the cost. Not while the pen is thinner than a device
    // pixel: the engine dims such a pen another way on that road.
    bool surfaceClipServes() const;
    void setSurfaceClip(bool on);
    QRectF surfaceClipRect() const;
    void keepSurfaceClip()
    {
        if (mSurfaceClipAllowed && mActive && !mState.clipped && surfaceClipServes() != mSurfaceClip)
            setSurfaceClip(!mSurfaceClip);
    }
    void addClip(const QPainterPath& userPath);
    // Clears the box's pixels of a picture's own transparent image on this thread, where they lie
    // on whole pixels (of an upright clip, if any); false, leaving them to the painter, where they
    // do not. The raster engine hands the spans of a large fill to the threads of Qt's pool, and
    // all of them at once fault in the pages of a picture not drawn on yet (a window's picture is
    // mapped as it is made, and its first whole rebuild clears it): that clear took 25-30 ms of the
    // first zoom step on a canvas of 820 x 834 points, where this thread takes 5 (and under 1 once
    // the pages are made).
    bool clearOwnPixels(const QRectF& box);
    double transformScale() const;
    // A point of the first segment along each axis of the context, when it has one.
    struct GridHold {
        std::optional<QPointF> horizontal;
        std::optional<QPointF> vertical;
        void see(const QPointF& from, const QPointF& to)
        {
            if (!horizontal && from.y() == to.y() && from.x() != to.x())
                horizontal = from;
            else if (!vertical && from.x() == to.x() && from.y() != to.y())
                vertical = from;
        }
        bool full() const { return horizontal && vertical; }
    };
    QPointF gridOffset(const GridHold& hold) const;
    // The surface within the clip, widened by how far the current pen's stroke reaches, in the
    // context's coordinates less `offset`; a null box when a stroke cannot be cut down to it
    // (a dashed pen, a turned transformation, a surface other than pixels).
    QRectF strokeReach(QPointF offset) const;
    // The polyline's corners that the painter's own calls take, as DrawPolyline tells them.
    struct PlainPolyline {
        qsizetype corners = 0; // 0: the polyline draws only as a path
        bool closed = false;
        // Open, but back at its start within Qt's fuzzy comparison (not to the bit): the path
        // strokes it as a closed one, through all its points.
        bool nearlyClosed = false;
    };
    PlainPolyline plainPolyline(const QPointF* points, qsizetype count, bool closed) const;
    // Strokes the subpath through the points, ending as `end` tells, by filling the round-join
    // outline of RoundJoinStroke.h; false where the painter's pen, surface or transformation is
    // not one it draws alike.
    bool strokeRoundJoins(const QPointF* points, qsizetype count, SubpathEnd end);
    // The same for a dashed pen: its dashes along the points (and back to the first where
    // `closed`), each stroked so, filled at once; `shift` is the surface's move.
    bool strokeRoundJoinDashes(const QPointF* points, qsizetype count, bool closed, QPointF shift);
    // Strokes a dashed pen's dashes laid out along the whole of each subpath, as Qt lays them
    // where nothing is cut, where the outline leaves the image: Qt's dash stroker leaves the
    // segments beyond the image out of its walk, and that moves the dashes after them, so that
    // the same outline would show other dashes in another view. Only the dashes that can show
    // are stroked. False where the painter's own stroke stays the same in every view: an outline
    // on the image whole, a pen it draws a pixel at a time, a lone segment it dashes as a line,
    // a curve, a turned transformation, a surface other than an image.
    bool strokeLaidDashes(const QPointF* points, qsizetype count, bool closed);
    bool strokeLaidDashes(const QPainterPath& path);
    // The same for a dashed pen of a pixel, anti-aliased, that Qt draws a pixel at a time: it
    // counts its dashes along the part of each segment within the image, and the dashes after a
    // segment cut at the image's edge move. The outline is drawn in runs of segments that it
    // draws whole, each run's pattern started where the whole outline's count puts it.
    bool strokeThinDashes(const QPointF* points, qsizetype count, bool closed);
    bool strokeThinDashes(const QPainterPath& path);
    bool strokeThinDashes(const QPointF* points, qsizetype count, bool closed, const QRectF& shown);
    // Whether the outline through the points is stroked in runs (Graphics_LongOutlines.cpp): a
    // long one whose sides cross each row many times over, of a solid, opaque pen wider than a
    // pixel over what lies under it (penStrokesInRuns).
    bool strokesInRuns(const QPointF* points, qsizetype count, bool closed) const;
    bool penStrokesInRuns() const;
    // Strokes the polyline through the points (back to the first where `closed`) in runs of
    // segments with the current pen; false, drawing nothing, where its caps cannot be drawn so.
    // On a screen picture the columns where its segments crowd are drawn by their spans first,
    // and only the segments left out of them go in runs.
    bool strokeRuns(const QPointF* points, qsizetype count, bool closed);
    // Strokes one run (strokeRuns) with the pen given: on a screen picture, only its pieces
    // within `shows` (in the painter's coordinates; none: all of it).
    void strokeRun(const QPen& pen, const QRectF& shows);
    // Where a stroke of the current pen on a screen picture can show, in the painter's
    // coordinates, with room to spare; none where it is not cut so.
    QRectF runsShow() const;
    // Draws those spans; null where no column is drawn so, else the segments left to the runs.
    const std::vector<char>* strokeColumns(const QPointF* points, qsizetype count, bool closed);
    // The same for each long subpath of a path of straight segments, the rest drawn as a path;
    // false, drawing nothing, where the path is not one stroked so.
    bool strokePathInRuns(const QPainterPath& path);
    // Fills the polygon in upright bands of whole pixels (Graphics_LongOutlines.cpp) where its
    // sides cross each row many times over, on pixels the transformation does not turn; false,
    // drawing nothing, elsewhere.
    bool fillInBands(const QPointF* points, qsizetype count);
    // The image in the context's coordinates where a dashed pen is drawn so.
    std::optional<QRectF> thinDashedSurface() const;
    // The image in the context's coordinates where a dashed stroke goes through Qt's dash stroker.
    std::optional<QRectF> dashedSurface() const;
    // What both ask first: the image in the context's coordinates and the larger scale of the
    // upright transformation onto it, where the pen is dashed and the raster engine draws on an
    // image; nothing else.
    struct DashedImage {
        QRectF shown;
        double scale = 1;
    };
    std::optional<DashedImage> dashedImage() const;
    // Adds to mLaidDashes the dashes of one subpath that can reach into `shown`; false where the
    // walk declines it.
    bool layDashes(const QPointF* points, qsizetype count, bool closed, const QRectF& shown);
    // Fills the outline that the pen's stroke gives the dashes laid.
    void fillLaidDashes();
    // Fills the outline so made in the pen's colour, as a path or a polygon; false where there is
    // none. `shift` is the surface's move; flatSurface, the image's pixels within which the fill
    // flattens a curve as RoundJoinStroke.h does (none on another surface).
    bool fillRoundJoins(const RoundJoinFill& fill, QPointF shift);
    QRectF flatSurface(QPointF shift) const;
    // Whether the raster engine strokes the current pen a pixel at a time along each segment (a
    // pen no wider than a pixel, anti-aliased, on a surface that only moves it).
    bool strokesPixelWide() const;
    double halfPenWidth() const;
    bool shrinkToStroke(QRectF& box, double& radiusX, double& radiusY) const;
    const QPolygonF& polygonFrom(const Array<double>& points);
    QStringList textLines(const QString& text, double wrapWidth, bool condense);
    static const Picture& checkedPicture(const std::shared_ptr<Picture>& picture);

    QPaintDevice* mDevice = nullptr;
    QPainter* mPainter = nullptr;
    std::unique_ptr<QPainter> mOwnPainter;
    Opening mOpening = Opening::Now;
    bool mActive = false;
    bool mBegun = false;
    bool mClosed = false;
    bool mRasterEngine = true;
    bool mScreenPicture = false;
    bool mSurfaceClipAllowed = false; // an own painter on the raster engine
    bool mSurfaceClip = false; // the painter holds the clip of the whole surface
    std::optional<QBrush> mBackground; // what ClearRectangle paints; none: transparent

    State mState;
    std::vector<State> mSaved;

    Mode mMode = Mode::None;
    unsigned mStale = StaleAll;
    bool mFontApplied = false;
    QPen mPen;
    QBrush mBrush;
    // What mPen was made of, when it is solid: a solid pen asked for again with the same
    // properties (the line colour set again after a fill) is the same pen, which the painter
    // already holds.
    struct PenKey {
        bool solid = false;
        Color color;
        double width = 0;
        LineCapTypes cap = LineCapTypes::Butt;
        LineJoinTypes join = LineJoinTypes::Miter;
        bool operator==(const PenKey&) const = default;
    };
    PenKey mPenKey;
    // Solid pens made before, by what they were made of (one place for each key, the latest pen
    // made for that place): a drawing whose objects take turns among a few colours and widths
    // makes each of their pens once. Made on the first solid pen.
    struct KeptPen {
        PenKey key;
        std::optional<QPen> pen;
    };
    static constexpr int KeptPensBits = 8;
    std::unique_ptr<KeptPen[]> mKeptPens;
    static size_t keptPenPlace(const PenKey& key);
    // Dashed pens made lately, by what they were made of, in turn: a drawing whose dashed
    // objects take a few colours and patterns makes each of their pens once, though every one
    // sets its dash again.
    struct KeptDashedPen {
        PenKey key;
        std::vector<double> dash;
        double offset = 0;
        double unit = 1;
        QPen pen;
        bool serves(
            const PenKey& other, const Array<double>& otherDash, double otherOffset, double otherUnit) const
        {
            return key == other && offset == otherOffset && unit == otherUnit
                && dash.size() == otherDash.size() && std::equal(dash.begin(), dash.end(), otherDash.begin());
        }
    };
    static constexpr size_t KeptDashedPens = 8;
    std::vector<KeptDashedPen> mKeptDashedPens;
    size_t mNextDashedPen = 0;
    Color mBrushColor; // what mBrush was made of, once made
    bool mBrushMade = false;
    QFont mFont;
    // How many times larger than mFont the text is: 1, or the power of two that brings a size
    // beyond what the font engines measure to one they do (TextAdvances, mMetrics and the glyphs
    // are mFont's, their measures scaled by it).
    double mFontScale = 1;
    std::optional<QFontMetricsF> mMetrics;
    std::shared_ptr<TextAdvances> mAdvances; // of mFont, once asked for
    // mAdvances brought up to date, or none on another thread than the program's own.
    TextAdvances* keptAdvances();
    // The glyphs of a piece of text in mFont and their places into its shape: from the kept
    // advances, which answer whether they serve it, or from a line layout.
    bool shapeFromAdvances(TextShapes::Shape& shape, const QString& text);
    void shapeByLayout(TextShapes::Shape& shape, const QString& text);
    // mMetrics' line spacing and ascent, which each text measured asks for, while the installed
    // fonts stay as they were when they were taken.
    struct LineMetrics {
        uint64_t fontsGeneration = 0;
        double spacing = 0;
        double ascent = 0;
    };
    std::optional<LineMetrics> mLineMetrics;
    const LineMetrics& lineMetrics();
    // The state's font properties that mFont was made from.
    struct FontKey {
        QString name;
        double size = 0;
        FontUnits unit = FontUnits::Default;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool operator==(const FontKey&) const = default;
    };
    FontKey mFontKey;
    // The font made before mFont, with what was made with it: a text measured in one size and
    // drawn in another (laid out at a zoom's first picture) takes turns between the two, each
    // made once.
    struct MadeFont {
        FontKey key;
        QFont font;
        double scale = 1;
        std::optional<QFontMetricsF> metrics;
        std::shared_ptr<TextAdvances> advances;
        std::optional<LineMetrics> lineMetrics;
        bool applied = false; // the font the painter holds, as mFontApplied tells of mFont
    };
    std::optional<MadeFont> mOtherFont;
    // mFont and what was made with it, traded with mOtherFont.
    void tradeFonts();
    QPolygonF mPolygon; // reused by the polygon calls
    QGlyphRun mGlyphRun; // reused to draw the glyph runs of kept shapes
    QPainterPath mFillPath; // reused by FillPolyline
    QPolygonF mFillPolygon; // the corners FillPolyline writes into it
    qsizetype mFillPathCorners = 0; // the corners of mFillPath when it is their move and lines alone
    std::vector<QLineF> mSegments; // the segments DrawSegments hands to the painter
    // Reused by strokeRoundJoins, one for polylines of each count of points modulo their number
    // (RoundJoinStroke.h).
    std::array<QPainterPath, 16> mRoundJoinOutlines;
    // Reused by strokeRoundJoins for the elements of each outline and the polygons it fills.
    RoundJoinScratch mRoundJoinScratch;
    // Reused by strokeRoundJoinDashes for the dashes and the path of their outlines.
    DashRuns mDashRuns;
    QPainterPath mDashOutline;
    // Reused by strokeLaidDashes for the dashes that show, and for a subpath's points or, by
    // strokeThinDashes, those of a run.
    QPainterPath mLaidDashes;
    std::vector<QPointF> mSubpath;
    std::vector<QPointF> mRun; // reused by strokeRuns for the points of a run
    std::vector<QPointF> mRunPiece; // and for a piece of it within the area where it shows
    std::vector<int> mBandStarts; // reused by fillInBands for where each band's sides start in mBandSides
    std::vector<int> mBandSides;
    // What StrokeWillCover noted for the next fill: the polygon's points, the transformation
    // onto the device then, and the rows each column of pixels from the first will take whole.
    struct StrokeCover {
        const QPointF* points = nullptr;
        qsizetype count = 0;
        QTransform device;
        int firstColumn = 0;
        std::vector<std::pair<int, int>> rows;
    };
    StrokeCover mCover;
    // The surface within the clip, in device pixels.
    QRectF shownOnDevice() const;
    // The pieces of the device columns (or rows) first <= x < last in which a heavy call on a
    // screen picture is drawn by several threads (ImagePieces.h); none off the screen, under a clip
    // that is not an upright rectangle, for a pen of a pixel (`pixelPen`) where the painter holds
    // no clip, or for fewer than `least` items.
    ImagePieces imagePieces(ImagePieces::Cut cut, int first, int last, bool pixelPen, qsizetype items,
        qsizetype least, int fixed = 0) const;
    // The scratch of one band of a polygon's fill; each piece of columns has its own.
    struct BandScratch {
        std::vector<QPointF> band;
        std::vector<QPointF> turned;
        std::vector<QPointF> piece;
        std::vector<int> sides; // 0, 1, 2...: all the sides of a band's polygon
    };
    std::vector<BandScratch> mBandScratch;
    // The spans that each piece of columns takes.
    std::vector<std::vector<QRectF>> mPieceRects;
    // Where the runs of a stroke go while noted (strokeRuns): drawn afterwards by drawNoted, in
    // pieces of columns where there are many.
    NotedDraws* mNoting = nullptr;
    NotedDraws mRunDraws;
    void drawNoted(const NotedDraws& noted);
    // The box on the device of what a noted call draws within `box` under `world`, grown by
    // `reach` device pixels and the anti-aliasing.
    QRectF notedBox(const QRectF& box, const QTransform& world, double reach) const;
    // The pieces in which a stroke of `items` lines or segments is drawn: of columns, or of rows
    // for a pen of a pixel (`pixelPen`) where the painter holds no clip; fixed ones, as the
    // engine cuts a wide line at a piece's edge otherwise than it draws it whole.
    ImagePieces strokePieces(qsizetype items, bool pixelPen) const;
    // The items (lines, subpaths) each piece takes: walk(take) calls take(item, from, to) for
    // each item in order, with the device columns (or rows) its stroke may reach.
    std::vector<std::vector<int>> mPieceItems;
    template <class Walk> void sharePieces(const ImagePieces& pieces, Walk walk);
    // Strokes the path with the painter, in pieces where it holds many segments.
    void drawPathInPieces(const QPainterPath& path);
    // Draws the lines with the painter, in pieces where there are many of them.
    void drawLinesInPieces(const QLineF* lines, qsizetype count);
    // Fills `band` (the polygon cut to a band) but for its rows between `top` and `bottom`
    // (device rows).
    void fillBandBeside(QPainter& painter, const std::vector<QPointF>& band, double top, double bottom,
        const QTransform& device, BandScratch& scratch) const;
    // Reused by strokeColumns: the outline's device points, the columns' work, their spans and
    // the segments left to the runs.
    std::vector<QPointF> mColumnPoints;
    StrokeColumnsScratch mColumnScratch;
    std::vector<QRectF> mColumnSpans;
    std::vector<char> mExactSegments;
    // What strokeReach takes from the transformation and the clip: none where a stroke cannot
    // be cut down (a turned transformation, a surface other than pixels).
    struct ReachBase {
        bool usable = false;
        QTransform back;
        QRectF shown; // the surface within the clip, in device units
        double scale = 1;
    };
    ReachBase reachBase() const;
    mutable std::optional<ReachBase> mReachBase;
    // The painter's device transformation, until the context's transformation changes.
    mutable std::optional<QTransform> mDeviceTransform;
};

} // namespace vk
