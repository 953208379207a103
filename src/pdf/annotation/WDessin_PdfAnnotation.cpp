// Annotation mode: a PDF file as the background of a drawing. Every page becomes a page picture,
// and the pictures are stacked from (10, 10) down, 10 drawing units apart, in the window's page
// list (never in its object list, so they are neither picked nor saved as objects). The window
// keeps the PDF's bytes in memory (pdfGbl) and renders a page from them when its picture is first
// drawn, and again at a new zoom; the renderings kept stay within kPageRenderingBytes whatever
// the page count (Objet_Picture.h). The first page picture carries the whole file as Base64 text,
// so that a saved drawing brings its PDF along.
//
// A new window has zoom 1, so the page boxes measure the pages in PDF units, truncated to whole
// units; the annotated export places its pages with the same rule.

#include "drawing/WDessin.h"

#include "common/settings/Data_Prefs.h"
#include "model/pictures/Objet_Picture.h"
#include "pdf/kit/MyDynaPDFMBS.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"
#include "platform/files/WholeFiles.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Base64.h"
#include "platform/text/Numbers.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// The sides of a page's box in units, turned as the PDF shows it.
QSizeF Cotes_Page(const MyDynaPDFMBS& document, int64_t page)
{
    const int index = static_cast<int>(page - 1);
    const QRectF box = document.MediaBox(index);
    const int r = std::abs(document.Rotation(index));
    const bool onItsSide = r == 90 || r == 270;
    return onItsSide ? QSizeF(box.height(), box.width()) : box.size();
}

// Those sides in whole pixels at `zoom` pixels a unit; a side beyond any picture's size is cut
// to the largest.
QSize En_Pixels(const QSizeF& sides, double zoom)
{
    const auto side = [zoom](double units) {
        return static_cast<int>(std::clamp<int64_t>(vk::ToInteger(zoom * units), 1, 1 << 20));
    };
    return { side(sides.width()), side(sides.height()) };
}

} // namespace

void WDessin::ImportPDFtoAnnotate(const vk::FileRef& file)
{
    // A page too large to be drawn is said in a box while the pages before it are in the
    // drawing: no timer saves, records or redraws the half-made drawing meanwhile.
    const vk::CommandHold halfRead;
    fl_AnnotatePDF = true;
    Fl_Plan = false;
    Cahier_Fl_NPage = false;

    const QByteArray data = vk::ReadWholeFile(file.NativePath(), file.Name());

    auto document = vk::Ref<MyDynaPDFMBS>::make();
    // A PDF whose pages can be drawn; an empty file is no PDF, and is told as a file of a PDF's
    // first line alone is.
    if (!document->Load(data) || !document->LoadPictures())
        throw vk::IOException(document->ErrorMessage());
    pdfGbl = document;
    Liste_PDFPages.RemoveAll();

    const int64_t n = document->PageCount();
    double y = 0;
    for (int64_t i = 1; i <= n; ++i) {
        // Only asked whether it can be drawn, so that a page too large is said now, in page
        // order; its picture is made when it is shown.
        document->CanRender(static_cast<int>(i - 1));
        y += 10;
        const QSize page = En_Pixels(Cotes_Page(*document, i), Coef_Zoom);
        const auto w = static_cast<double>(page.width());
        const auto h = static_cast<double>(page.height());
        Add_PDFPage(nullptr, 10, y, w + 10, h + y, QString());
        y += h;
        Largeur_Dessin_initiale = std::max<int64_t>(Largeur_Dessin_initiale, page.width());
        if (i == 1)
            Liste_PDFPages(0)->pdf_data = vk::EncodeBase64(data, 76);
        Liste_PDFPages(i - 1)->Texte = Marque_Page_PDF;
        Liste_PDFPages(i - 1)->numPDFPage = i;
    }
    Largeur_Dessin_initiale += 20;
    Hauteur_Dessin_initiale = static_cast<int64_t>(std::trunc(y + 10));
    // The pages are not objects: nothing that the canvas compares to its last picture has
    // changed, so the window, already shown with its empty sheet, is told to draw them.
    fl_need_update_wPict = true;
    UpdateWPictAndRedraw();
}

// The page on white at the window's zoom, turned as the PDF shows it. A page that cannot be
// drawn gives the white picture alone; one too large to be drawn has been said once by the
// document (MyDynaPDFMBS::Error).
std::shared_ptr<vk::Picture> WDessin::renderPDFPage(int64_t page)
{
    MyDynaPDFMBS& document = *pdfGbl;
    if (page < 1 || page > document.PageCount())
        throw vk::OutOfBoundsException(QStringLiteral("The PDF has no page %1").arg(page));
    // A page box far beyond a sheet (a file may give any) is drawn at the largest zoom that keeps
    // its picture within the pixels a page picture may take; the page keeps its box all the same.
    const QSizeF sides = Cotes_Page(document, page);
    const QSize pixels = En_Pixels(sides, Zoom_Rendu_Page(sides.width(), sides.height(), Coef_Zoom));

    QImage rendered = document.Render(static_cast<int>(page - 1), pixels);
    if (rendered.isNull()) {
        rendered = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::white);
    }
    return std::make_shared<vk::Picture>(rendered);
}

void WDessin::Add_PDFPage(const std::shared_ptr<vk::Picture>& picture, double x1, double y1, double x2,
    double y2, const QString& text)
{
    try {
        auto page = std::make_shared<Objet_Picture>();
        page->Constructor(nullptr);
        page->MPict = picture;
        page->Ech_Obj = w_Data_Prefs->echelle;
        page->LPointsX(0) = x1;
        page->LPointsY(0) = y1;
        page->LPointsX(1) = x2;
        page->LPointsY(1) = y2;
        page->Texte = text;
        page->Num_Layer = Actif_Layer;
        page->Min_Max();
        page->Attache_Fenetre(this);
        Liste_PDFPages.Append(page);
    }
    VK_CATCH("WDessin:Add_PDFPage")
}
