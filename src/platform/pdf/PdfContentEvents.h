#pragma once

// The events of a PDF page's content, as PdfPages::ParseContent reads it (PdfPages.h).
//
// The reader interprets the page's content stream operator by operator and calls the parse
// interface below once per operator that draws or changes the graphics state, in content order.
// A subclass overrides the events it wants; every default does nothing and answers 0.
//
// What the reader keeps to itself, so that the events stay simple:
// - Path construction (m, l, c, v, y, re, h) is held until the path's painting operator and then
//   sent as MoveTo, LineTo, BezierTo1/2/3, Rectangle and ClosePath events, followed by the
//   painting event ClosePath(mode). A path ended by "n" without a clip sends nothing at all;
//   "W n" sends the path and then ClipPath. The numbers are the operands as written, in the
//   page's user space, before any matrix.
//   - "v" (first control point at the current point) is BezierTo2 (second control, end point);
//     "y" (second control point at the end) is BezierTo1 (first control, end point).
//   - "h" is ClosePath(PdfPaint::Close) at its place in the path: it closes without painting.
//     "b" and "b*" are a Close followed by FillStroke or FillStrokeEvenOdd.
// - The graphics-state stack is bounded (MaxSavedStates). A save beyond the bound is not sent,
//   nor is the restore that matches it; a restore without a save is not sent either. So every
//   RestoreGraphicState event has a SaveGraphicState before it.
// - A form XObject ("Do") is read in place, inside SaveGraphicState, BeginTemplate, MulMatrix of
//   its matrix ... EndTemplate, RestoreGraphicState, with its own resources. Forms nest at most
//   MaxFormDepth deep and never into themselves. An image is InsertImage; an inline image too.
// - Texts: a simple (one-byte) font's texts come as ShowTextArrayA with the whole text matrix
//   (the text matrix followed by the current transformation matrix, so page space); a composite
//   (two-byte) font's texts come as ShowTextArrayW with the text matrix alone (text space to user
//   space: the receiver applies its current matrix). Characters are decoded through the font's
//   ToUnicode map, else, for a simple font, through its encoding (Windows or Mac Latin), and for
//   a composite font with an Identity encoding through the character map of its embedded
//   TrueType or OpenType program (PdfFontPrograms.h); codes that cannot be decoded are left out,
//   and a text with such codes is reported by UnreadCharacters after its ShowTextArray event
//   (without one when none of its codes could be decoded: the text is left out whole).
// - An operator whose operands are missing, of the wrong kind or not finite numbers is skipped.

#include <QString>

#include <vector>

namespace vk {

// A PDF matrix [a b c d x y]: a point (px, py) goes to (a px + c py + x, b px + d py + y).
struct PdfMatrix {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    // How the matrix scales lengths: the square root of its area factor (|ad - bc|).
    double ScaleFactor() const;
    // The angle by which it turns the x axis, in radians (counter-clockwise, y up).
    double RotationAngle() const;
    // The matrix that applies this one first and then `after`.
    PdfMatrix Then(const PdfMatrix& after) const;
};

// One piece of a shown text.
struct PdfTextRecord {
    QString Text;
};

// The opacities of an extended graphics state read from a page, from 0 to 1; negative where the
// state sets none. Not the writer's PdfExtGState: both are linked into one library.
struct PdfContentExtGState {
    float FillAlpha = -1;
    float StrokeAlpha = -1;
};

// The colour space of a colour: its family ("DeviceGray", "DeviceRGB", "DeviceCMYK",
// "Separation" ...). An ICC-based space is named after the device space of its component count.
struct PdfColorSpace {
    QString TypeString;
};

// The painting modes of ClosePath.
namespace PdfPaint {
constexpr int Fill = 0; // f, F
constexpr int Stroke = 1; // S
constexpr int FillStroke = 2; // B (and b after Close)
constexpr int FillEvenOdd = 3; // f*
constexpr int CloseStroke = 4; // s
constexpr int FillStrokeEvenOdd = 5; // B* (and b* after Close)
constexpr int Close = 11; // h: closes the path, paints nothing
} // namespace PdfPaint

class PdfParseInterface {
public:
    virtual ~PdfParseInterface() = default;

    // Path construction and painting.
    virtual int MoveTo(double, double) { return 0; }
    virtual int LineTo(double, double) { return 0; }
    virtual int BezierTo1(double, double, double, double) { return 0; }
    virtual int BezierTo2(double, double, double, double) { return 0; }
    virtual int BezierTo3(double, double, double, double, double, double) { return 0; }
    virtual int Rectangle(double, double, double, double) { return 0; }
    virtual int ClosePath(int) { return 0; }
    virtual int ClipPath(bool) { return 0; }

    // The graphics state.
    virtual int SaveGraphicState() { return 0; }
    virtual int RestoreGraphicState() { return 0; }
    virtual void MulMatrix(const PdfMatrix&) { }
    virtual void SetLineWidth(double) { }
    virtual void SetLineDashPattern(const std::vector<double>&, double) { }
    virtual void SetLineCapStyle(int) { }
    virtual void SetLineJoinStyle(int) { }
    virtual void SetMiterLimit(double) { }
    virtual void SetExtGState(const PdfContentExtGState&) { }
    // Component count, the four components (unused ones 0) and the colour space.
    virtual void SetFillColor(int, double, double, double, double, const PdfColorSpace&) { }
    virtual void SetStrokeColor(int, double, double, double, double, const PdfColorSpace&) { }

    // Texts: the font's name as the file gives it (BaseFont) and its size.
    virtual void SetFont(const QString&, double) { }
    virtual void SetCharSpacing(double) { }
    virtual void SetWordSpacing(double) { }
    virtual void SetLeading(double) { }
    virtual void SetTextScale(double) { }
    virtual void SetTextDrawMode(int) { }
    virtual int ShowTextArrayA(const PdfMatrix&, const std::vector<PdfTextRecord>&) { return 0; }
    virtual int ShowTextArrayW(const PdfMatrix&, const std::vector<PdfTextRecord>&) { return 0; }
    // A shown text of that many character codes, `unread` of which gave no character.
    virtual void UnreadCharacters(int /*codes*/, int /*unread*/) { }

    // What is not drawn as paths: images, shadings, forms, optional content.
    virtual int InsertImage() { return 0; }
    virtual int DrawShading() { return 0; }
    virtual int BeginTemplate() { return 0; }
    virtual void EndTemplate() { }
    virtual int BeginLayer() { return 0; }
    virtual void EndLayer() { }

    // Asked before each operator: true once the receiver has taken all it takes of the page, and
    // the reading of the page stops there (PdfPages::ParseResult::Bounded).
    virtual bool Enough() { return false; }
};

} // namespace vk
