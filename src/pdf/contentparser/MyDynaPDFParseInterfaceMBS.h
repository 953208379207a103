#pragma once

// The page-content parser of the PDF vector import: it follows a page's graphics state through
// the content events (vk::PdfParseInterface) and turns every painted path and every shown text
// into objects of the drawing wDes, on its active layer.
//
// Where a PDF point lands: the current matrix maps it to (x', y') on the page, and the drawing
// takes it at X = x' + 10, Y = pdfHPage - y' + pdfOffsetY of wDes (a page stands upright in its
// band of the drawing, 10 units from the left edge).
//
// Paths are recorded as command words with their numbers, unconverted (tabCommand, tabValues);
// the painting event converts them (doPath) and finishes each object made (endPath). A clip path
// waits in clipCommand / clipValues for the next painting that makes objects: a painted path of
// rectangles only is then replaced by the clip outline, painted alike; any other path stays and
// the outline is dropped.
//
// Files: MyDynaPDFParseInterfaceMBS_State.cpp (graphics state, stack, matrices, colours),
// _PathEvents.cpp (path recording, clip and painting events), _Text.cpp (texts),
// _doPath.cpp (a path into objects), _endPath.cpp (closing, circles and arcs, thinning, dash,
// holes, grouping).

#include "platform/base/Array.h"
#include "platform/graphics/Color.h"
#include "platform/pdf/PdfContentEvents.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class MyDynaPDFMBS;
class WDessin;

// One saved graphics state, with its own copies of the dash and the matrix.
class pdfGState {
public:
    pdfGState(double penSize, vk::Color strokeColor, double strokeAlpha, vk::Color fillColor,
        double fillAlpha, const QString& font, int64_t fontSize, const vk::Array<double>& dash,
        const vk::PdfMatrix& matrix);

    vk::PdfMatrix gsMatrix;
    double gsStrokeAlpha;
    int64_t gsFontSize;
    vk::Array<double> gsDash;
    double gsFillAlpha;
    vk::Color gsStrokeColor;
    vk::Color gsFillColor;
    double gsPenSize;
    QString gsFont;
};

class MyDynaPDFParseInterfaceMBS : public vk::PdfParseInterface {
public:
    MyDynaPDFMBS* pdf = nullptr;
    vk::Color currFillColor = vk::Color::RGB(0, 0, 0);
    vk::Color currStrokeColor = vk::Color::RGB(0, 0, 0);
    double currPenSize = 1.0;
    WDessin* wDes = nullptr;
    vk::PdfMatrix currMatrix;
    double currFillAlpha = 1.0;
    double currStrokeAlpha = 1.0;
    vk::Array<double> currDash;
    QString currFont = QStringLiteral("Helvetica");
    double currFontSize = 12.0;
    std::vector<pdfGState> mGState;
    bool fl_gbClosed = false;
    QStringList tabCommand;
    vk::Array<double> tabValues;
    QStringList clipCommand;
    vk::Array<double> clipValues;
    // Shown texts whose characters could not be read, over all pages: left out whole, or made
    // without the characters that could not be read.
    int64_t nbTextesOmis = 0;
    int64_t nbTextesIncomplets = 0;

    // The objects one page may make, as the DXF import bounds the entities of a file: a page that
    // makes more keeps the first ones, its reading stops there (Enough) and it is named in
    // Trop_Grand. The import sets it to Objets_Max_Page; a million objects take about a
    // gigabyte, where 3.8 million made of one page of 14 million segments ran out of memory.
    static constexpr int64_t Objets_Max_Page = 1'000'000;
    int64_t maxObjets = Objets_Max_Page;
    // The pages (from 1, counted by Nouvelle_Page) cut at maxObjets.
    QList<int64_t> pagesTropGrandes;

    // Each page's content starts from the default graphics state: identity matrix, black,
    // opaque, width 1, solid, Helvetica 12, no saved state, no path and no clip waiting.
    void Nouvelle_Page();
    // Whether the page made more than maxObjets objects: then the ones past them go.
    bool Enough() override;
    // The line of the import's summary naming the pages cut: "Too large to be read: page 1, past
    // its first 1000000 objects." Empty when none was.
    QString Trop_Grand() const;

    // ---- Graphics state (MyDynaPDFParseInterfaceMBS_State.cpp)
    int SaveGraphicState() override;
    // A restore without a saved state changes nothing.
    int RestoreGraphicState() override;
    void MulMatrix(const vk::PdfMatrix& matrix) override;
    void SetLineWidth(double width) override;
    void SetLineDashPattern(const std::vector<double>& values, double phase) override;
    void SetExtGState(const vk::PdfContentExtGState& state) override;
    void SetFillColor(
        int count, double c1, double c2, double c3, double c4, const vk::PdfColorSpace& space) override;
    void SetStrokeColor(
        int count, double c1, double c2, double c3, double c4, const vk::PdfColorSpace& space) override;
    // The colour of one colour event; components outside 0 to 1 are taken at the nearer end.
    static vk::Color Couleur_PDF(
        int count, double c1, double c2, double c3, double c4, const vk::PdfColorSpace& space);

    // Maps the point in place by the matrix.
    static void DoMulMatrix(const vk::PdfMatrix& matrix, double& x, double& y);
    // The matrix that applies first and then second.
    static vk::PdfMatrix MultiplyMatrix(const vk::PdfMatrix& first, const vk::PdfMatrix& second);

    // ---- Path events (MyDynaPDFParseInterfaceMBS_PathEvents.cpp)
    int MoveTo(double x, double y) override;
    int LineTo(double x, double y) override;
    int Rectangle(double x, double y, double width, double height) override;
    int BezierTo1(double x1, double y1, double x3, double y3) override;
    int BezierTo2(double x2, double y2, double x3, double y3) override;
    int BezierTo3(double x1, double y1, double x2, double y2, double x3, double y3) override;
    int ClipPath(bool evenOdd) override;
    int ClosePath(int mode) override;
    int InsertImage() override;

    // ---- Texts (MyDynaPDFParseInterfaceMBS_Text.cpp)
    void SetFont(const QString& name, double size) override;
    int ShowTextArrayA(const vk::PdfMatrix& matrix, const std::vector<vk::PdfTextRecord>& records) override;
    int ShowTextArrayW(const vk::PdfMatrix& matrix, const std::vector<vk::PdfTextRecord>& records) override;
    void UnreadCharacters(int codes, int unread) override;
    // One text object for the shown text; applyCurrent puts the current matrix after the text's.
    void Add_Text(const QString& text, const vk::PdfMatrix& matrix, bool applyCurrent);

    // ---- Conversion (MyDynaPDFParseInterfaceMBS_doPath.cpp, _endPath.cpp)
    void doPath(int64_t mode);
    void endPath(bool fl_Closed, int64_t nbBezier3, int64_t nbPrevObjects);

private:
    // Whether the page has made more objects than it may.
    bool Au_Dela() const;
    int64_t page_ = 0;
    int64_t debutPage_ = 0; // the drawing's last object before the page
    bool pleine_ = false;

    void Ajoute_Commande(const QString& word, std::initializer_list<double> values);
};
