#pragma once

// The picture: a raster picture stretched over a box (Objet_4Poignees) that may be turned about
// its centre. Type code 6. The picture fills the box exactly (its proportions are not kept) and
// turns with it; editing, turning, mirroring and reshaping are the box's.
//
// A picture object is one of three things, told apart by its fields:
// - embedded: Texte empty; its pixels MPict travel with the drawing, and, when it was imported
//   from a PDF file, that file as Base64 text in pdf_data;
// - linked: Texte holds the path of the picture file, and the drawing file records the path
//   instead of the pixels;
// - a page of the PDF document that a drawing window annotates: Texte holds the marker
//   Marque_Page_PDF and numPDFPage the page number (from 1). Page pictures live in the window's
//   page list Liste_PDFPages, never in its object list, and are rendered from the window's
//   document when first drawn and again when the drawing scale changes. The first page carries
//   the whole document in pdf_data, so that the drawing file can store it.
//
// MPict is shared: copies and undo states hold the same picture object, never a copy of its
// pixels. A picture object may have no picture (a linked file that could not be found): it then
// shows as a crossed box on screen, without any message; the file reader reports such pictures
// once, with Signale_Images_Manquantes.
//
// Page pictures and their window. A page renders from the document of the window whose page
// list holds it, whichever window is in front: the window attaches each page it puts into
// Liste_PDFPages (Attache_Fenetre). A page that no window holds (a copy, a page whose window
// has closed) keeps its present picture.
//
// Page renderings kept. The renderings of the pages of every window together keep at most
// kPageRenderingBytes beside the one just made: past it, the pages drawn longest ago give theirs
// back and are rendered again when they are next drawn. A document of any page count thus takes
// the memory of the pages shown, not of all its pages.
//
// Sources: Objet_Picture.cpp (copy, kind, edit palette title, linked files, the missing-picture
// report), Objet_Picture_Drawing.cpp (screen and PDF drawing, page rendering),
// Objet_Picture_Record.cpp (drawing-file record, undo record, string form, PostScript samples).

#include "model/object/Objet_4Poignees.h"

#include <QLatin1StringView>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>

namespace vk {
class FileRef;
class Picture;
} // namespace vk

class QObject;

// Texte of a page picture of an annotated PDF document.
inline constexpr QLatin1StringView Marque_Page_PDF { "fl_AnnotatePDF" };

// The largest page rendering, in pixels: a page is never rendered larger (about 230 MB at
// 4 bytes a pixel). Beyond it the drawing scales the rendering up.
inline constexpr double Pixels_Max_Page = 60'000'000.0;

// The bytes that the page renderings of all windows keep together, beside the rendering just
// made (see "Page renderings kept" above).
inline constexpr int64_t kPageRenderingBytes = 256LL * 1024 * 1024;

class Objet_Picture : public Objet_4Poignees {
public:
    // ---- Fields, in their declaration order.

    // The pixels drawn into the box; nil when there are none.
    std::shared_ptr<vk::Picture> MPict;
    // The PDF file the picture comes from, as Base64 text; empty when there is none.
    QString pdf_data;
    // The path of a linked picture, Marque_Page_PDF for a page, empty for an embedded picture.
    QString Texte;
    // The drawing scale at which a page was last brought up to date; -1 never.
    double pdf_coefZoom = -1.0;
    // The page shown, counted from 1; 0 none.
    int64_t numPDFPage = 0;

    // ---- Overrides, in the base's order.

    // The box's edit-palette values, then the kind name as their title; returns Ech_Obj.
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // The box's copy; from a picture also the same picture object, pdf_data and Texte. The page
    // number, the rendering scale and the window are not copied: a copy is no page.
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
    // The picture stretched over the (turned) box, a page brought up to date first; a crossed
    // box when there is no picture; the handles when selected. No opacity on screen.
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The drawing-file record: nothing for a page without the document, else 14 lines or more.
    void Fichier_Texte2(vk::LineWriter& stream) override;
    int64_t Return_type() override;
    // The picture on a PDF page at the opacity TrLine; no handles, and nothing when there is no
    // picture.
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The localised kind name ("Picture").
    QString Return_Name() override;
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
    // The drawing-file record as one text, each line followed by the file's line end; empty when
    // the object writes no record or the writing fails.
    QString Return_As_String() override;

    using Objet_4Poignees::Dessine;
    using Objet_4Poignees::Dessine_inPDF;

    // ---- The picture's own operations.

    // The PostScript image operator ("false 3 colorimage" above 8 bits a pixel, else "image")
    // and one line of six hexadecimal digits (red, green, blue) per pixel, from the bottom row
    // up and left to right in each row; lines joined by the file's line end, none after the
    // last. Raises NilObjectException without a picture.
    QString convert_PS_Pict();
    // The value in upper-case hexadecimal, at least two digits: 10 gives "0A", 256 "100".
    static QString S_Hex(int64_t value);

    // Reads the undo values that WriteUndo appended after the type code (which the caller has
    // read). No handler: an error reaches the undo reader.
    void Lit_Undo(Undo_Data& data);

    // ---- Page pictures.

    // Whether the object is a page of an annotated PDF document (Texte is Marque_Page_PDF).
    bool Est_Page_PDF() const { return Texte == Marque_Page_PDF; }
    // Makes `window` the one whose document the page renders from; the window calls it for every
    // page it puts into its page list. Held weakly: a closed window leaves the page on its own.
    void Attache_Fenetre(QObject* window);
    // The window whose page list holds the page; nullptr when none does.
    QObject* Fenetre_Page() const;

    // ---- Linked pictures.

    // Opens the linked picture Texte as seen from the folder of the drawing that names it (see
    // Fichier_Image_Liee) into MPict; true when it could be read. MPict stays nil otherwise, and
    // Texte is kept, so that the record still names the file.
    bool Ouvre_Image_Liee(const vk::FileRef& dossierDessin);

private:
    // Renders the page again when the scale differs from the last one, from the document of the
    // page's own window, within Pixels_Max_Page.
    void Rafraichit_Page(double zoom);

    // Lets the rendering go: the page renders again when next drawn.
    void ReleaseRendering();

    // The page's place among the page renderings kept, least recently drawn first. A copy of
    // the object holds no place of its own.
    class KeptRendering {
    public:
        KeptRendering() = default;
        KeptRendering(const KeptRendering&) noexcept { }
        KeptRendering& operator=(const KeptRendering&) noexcept { return *this; }
        ~KeptRendering() { Leave(); }
        // `page`'s new rendering of `bytes` becomes the most recent; the oldest others give
        // theirs back while the renderings kept pass kPageRenderingBytes.
        void Keep(Objet_Picture& page, int64_t bytes);
        // The rendering was drawn again: it becomes the most recent.
        void Touch();
        void Leave();

    private:
        std::optional<std::list<Objet_Picture*>::iterator> mAt;
        int64_t mBytes = 0;
    };

    QPointer<QObject> mFenetre;
    // Pixels per point of the present page rendering; -1 unknown.
    double mZoomRendu = -1.0;
    KeptRendering mKept;
};

// The zoom at which a page whose box is `largeur` by `hauteur` drawing units (one unit a point)
// is rendered for the window zoom `zoom`: the zoom itself while the rendering stays below
// Pixels_Max_Page pixels, else the largest zoom that keeps it below.
double Zoom_Rendu_Page(double largeur, double hauteur, double zoom);

// How the page pictures obtain a rendering: page `page` (from 1) of the document of `window`,
// at `zoom` pixels per point. The default asks the window (windowdoor::RenderPdfPage).
using Rendu_Page_PDF
    = std::function<std::shared_ptr<vk::Picture>(QObject& window, int64_t page, double zoom)>;
// Installs a renderer and gives back the previous one; an empty one restores the default.
Rendu_Page_PDF Installe_Rendu_Page_PDF(Rendu_Page_PDF renderer);

// The file that a drawing in `dossierDessin` names by the linked path `chemin`: the path taken
// inside the folder (a relative path, or an absolute one that lies inside it), else the file of
// the same name in the folder. Nil when neither is a regular file inside the folder: a drawing
// never opens files outside its folder, devices or pipes. Backslashes count as separators.
vk::FileRef Fichier_Image_Liee(const vk::FileRef& dossierDessin, const QString& chemin);

// The report the file reader gives once after reading a drawing: when objects of the list are
// pictures without a picture, one message names their paths (an embedded picture without pixels
// is named by its kind). Returns how many pictures lack one.
int64_t Signale_Images_Manquantes(const vk::Array<std::shared_ptr<Objet_Dessin>>& objets);

// The report a reader gives once after reading a file whose pictures passed the memory they may
// take together (PictureBudget.h): `count` pictures came in as missing pictures. Nothing when
// `count` is 0.
void Signale_Images_Retenues(int64_t count);
