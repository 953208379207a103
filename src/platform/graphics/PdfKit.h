#pragma once

// A PDF document written with the verbs of a PDF content stream, and a graphics context on its
// current page. Both draw through one QPainter on one QPdfWriter, in the order of the calls, so
// what the page graphics draws (text, pictures, paths) lands in the PDF exactly as it would on
// screen, and the kit's own path verbs land between it.
//
// Life of a document
// - CreateNewPDF opens a document for a file (or in memory); Append starts a page of the page
//   size set last; EndPage ends it; CloseFile ends an open page, finishes the document and
//   writes it. The document grows in memory; CloseFile writes it to a temporary file beside
//   its destination, which replaces the destination only once every byte is in it: a failed
//   write raises IOException and leaves whatever stood at the destination untouched, and so
//   does a document dropped without CloseFile. The texts of the finished document read back
//   with the spaces they show (MapTabsOfTextsAsSpaces).
// - Page sizes are in PDF units (points, 72 per inch), from 3 to 14,400 units as PDF readers
//   require, rounded to whole units. A size changed while a page is open applies to the next.
//
// Coordinates
// - The kit's path verbs take page coordinates: with PageCoords::BottomUp (the default, PDF's
//   own) the origin is the bottom left corner and y grows upwards; with PageCoords::TopDown the
//   origin is the top left corner and y grows downwards, as in the drawing and on screen.
// - PageGraphics always draws top-down, one unit being one point, as on screen. Its clipping
//   applies to the kit's path verbs too, its transformation does not.
//
// Graphics state of the path verbs
// - Every page starts with black stroke and fill, width 1, solid lines, butt caps, miter joins
//   and full opacity. SaveGraphicState and RestoreGraphicState save and bring back all of it.
// - Colours are opaque in PDF: the alpha of a Color given to SetStrokeColor or SetFillColor is
//   not used. Opacity comes from an extended graphics state registered with CreateExtGState and
//   made current with SetExtGState. (The page graphics keeps its own rule: the alpha of its
//   drawing colour is the opacity of what it draws.)
// - A translucent stroke may reach the file as its outline filled at that opacity (the
//   writer's way with translucent pens); it looks the same in every reader.
// - Dash lengths and the phase are in page units, whatever the line width.
// - Fills follow the nonzero winding rule, as the PDF operators f and B do.
// - A painting verb ends the path, drawn or not.
//
// Errors
// Verbs that cannot do what they are asked (no page open, an unknown graphics state, a text that
// is no dash pattern ...) return false, leave the state as it was and pass their message to
// OnError; GetErrorMessage keeps the last one. Only CloseFile and PageGraphics raise exceptions.

#include "platform/graphics/Color.h"
#include "platform/graphics/Graphics.h"

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <vector>

class QBuffer;
class QPainter;
class QPen;
class QPdfWriter;
class QSaveFile;

namespace vk {

// An extended graphics state as registered with PdfKit::CreateExtGState. Alphas count from 0
// (transparent) to 1 (opaque); a negative one is not set and leaves the current alpha as it is.
struct PdfExtGState {
    double StrokeAlpha = -1;
    double FillAlpha = -1;
};

class FastPdfCompression;

class PdfKit {
public:
    enum class PageCoords { BottomUp = 0, TopDown = 1 };
    enum class ErrorSeverity { Warning, Error };

    static constexpr double MinPageSize = 3;
    static constexpr double MaxPageSize = 14400;

    PdfKit();
    virtual ~PdfKit();
    PdfKit(const PdfKit&) = delete;
    PdfKit& operator=(const PdfKit&) = delete;

    // ---- Document
    // Opens a document to be written to the file at path. False, with the reason in
    // GetErrorMessage, when a document is already open or the file cannot be created there.
    bool CreateNewPDF(const QString& path);
    // Opens a document kept in memory; GetBuffer gives its bytes once it is closed.
    bool CreateNewPDF();
    // Ends an open page and finishes the document. Raises IOException when the document has no
    // page or cannot be written, and UnsupportedOperationException when none is open.
    void CloseFile();
    bool IsOpen() const { return mOpen; }
    // The bytes of the last in-memory document closed; empty otherwise.
    QByteArray GetBuffer() const { return mClosedBuffer; }
    QString GetErrorMessage() const { return mErrorMessage; }

    // ---- Pages
    // Sizes of the pages that Append starts from now on (595 by 842, A4, at first). A size
    // outside MinPageSize .. MaxPageSize is brought inside with a warning and answers false.
    bool SetPageWidth(double width);
    bool SetPageHeight(double height);
    double GetPageWidth() const { return mPageWidth; }
    double GetPageHeight() const { return mPageHeight; }
    void SetPageCoords(PageCoords coords) { mCoords = coords; }
    PageCoords GetPageCoords() const { return mCoords; }
    // Starts a new page, ending the open one first.
    bool Append();
    bool EndPage();
    bool HasOpenPage() const { return mPageOpen; }
    int64_t GetPageCount() const { return mPageCount; }
    // The graphics context of the open page, valid until the page ends. Raises
    // UnsupportedOperationException when no page is open.
    Graphics& PageGraphics();

    // ---- Path construction, in page coordinates
    // A line or curve without a current point starts the path at its own start.
    bool MoveTo(double x, double y);
    bool LineTo(double x, double y);
    // A cubic Bézier curve from the current point through two control points to (x3, y3).
    bool CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    // Closes the current subpath with a line back to its start.
    bool ClosePath();

    // ---- Painting; each ends the path
    bool StrokePath();
    bool CloseAndStrokePath();
    bool FillPath();
    bool FillStrokePath();
    bool CloseAndFillStrokePath();

    // ---- Graphics state
    // Width 0 draws the thinnest line the reader can show.
    bool SetLineWidth(double width);
    // The dash pattern as PDF writes it inside its brackets: lengths of dashes and gaps
    // separated by blanks ("4 4 1 3"); brackets around it are accepted. An empty text, or one of
    // zeros only, gives solid lines; an odd count repeats with dashes and gaps swapped. phase is
    // the distance into the pattern at which every stroke starts.
    bool SetLineDashPattern(const QString& dashes, double phase);
    bool SetLineCapStyle(Graphics::LineCapTypes style);
    bool SetLineJoinStyle(Graphics::LineJoinTypes style);
    bool SetStrokeColor(Color color);
    bool SetFillColor(Color color);
    // Registers the state with the document and answers its handle, or -1 (no open document).
    int64_t CreateExtGState(const PdfExtGState& state);
    // Makes a registered state current for what the path verbs draw next on this page.
    bool SetExtGState(int64_t handle);
    bool SaveGraphicState();
    bool RestoreGraphicState();

protected:
    // Every error and warning passes here before the verb that met it returns; the program's
    // own document class shows them. The default does nothing.
    virtual void OnError(ErrorSeverity severity, const QString& message);

private:
    struct PathState {
        Color stroke;
        Color fill;
        double width = 1;
        QList<double> dashes; // in page units; empty for solid lines
        double phase = 0;
        Graphics::LineCapTypes cap = Graphics::LineCapTypes::Butt;
        Graphics::LineJoinTypes join = Graphics::LineJoinTypes::Miter;
        double strokeAlpha = 1;
        double fillAlpha = 1;
    };

    void startDocument();
    void discardDocument();
    bool fail(const QString& message, ErrorSeverity severity = ErrorSeverity::Error);
    bool requirePage(const char* verb);
    bool setPageSize(double& field, double value, const char* what);
    void startPage();
    void paint(bool close, bool fill, bool stroke);
    QPen strokePen() const;
    QTransform pageTransform() const;

    // Document
    std::unique_ptr<FastPdfCompression> mFastCompression; // while a document is open
    std::unique_ptr<QSaveFile> mFile; // the destination; none for a document in memory
    std::unique_ptr<QBuffer> mBuffer; // what the writer writes
    std::unique_ptr<QPdfWriter> mWriter;
    std::unique_ptr<QPainter> mPainter;
    std::unique_ptr<Graphics> mPageGraphics;
    bool mOpen = false;
    bool mPageOpen = false;
    int64_t mPageCount = 0;
    QByteArray mClosedBuffer;
    QString mErrorMessage;
    std::vector<PdfExtGState> mExtGStates;

    // Pages
    double mPageWidth = 595;
    double mPageHeight = 842;
    double mOpenPageHeight = 0;
    PageCoords mCoords = PageCoords::BottomUp;

    // Path verbs
    QPainterPath mPath; // in page coordinates
    PathState mState;
    std::vector<PathState> mSavedStates;
};

} // namespace vk
