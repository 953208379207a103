// The picture on screen and on a PDF page: the box turned about its centre, a page of an
// annotated PDF document rendered again when the scale changes, the picture stretched over the
// box (a crossed box on screen when there is none), the opacity on a page, the handles on
// screen.

#include "model/pictures/Objet_Picture.h"

#include "common/DrawingWindowDoor.h"
#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin_Style.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "platform/graphics/Picture.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

Rendu_Page_PDF& Rendu_Installe()
{
    static Rendu_Page_PDF renderer;
    return renderer;
}

std::shared_ptr<vk::Picture> Rend_Page(QObject& window, int64_t page, double zoom)
{
    const Rendu_Page_PDF& renderer = Rendu_Installe();
    return renderer ? renderer(window, page, zoom) : windowdoor::RenderPdfPage(window, page, zoom);
}

// The box in graphics units: left, top, width, height.
struct Cadre {
    double x;
    double y;
    double w;
    double h;
};

Cadre Cadre_Image(const Objet_Picture& picture, int64_t dx, int64_t dy, double zoom)
{
    const double w = std::abs(picture.LPointsX(1) - picture.LPointsX(0));
    const double h = std::abs(picture.LPointsY(1) - picture.LPointsY(0));
    return { (picture.LPointsX(0) + static_cast<double>(dx)) * zoom,
        (picture.LPointsY(0) + static_cast<double>(dy)) * zoom, w * zoom, h * zoom };
}

// Turns the graphics about the centre of the box; an unturned box adds nothing.
void Tourne_Cadre(vk::Graphics& g, const Objet_Picture& picture, const Cadre& c)
{
    if (picture.angle == 0.0)
        return;
    const double cx = c.x + c.w / 2.0;
    const double cy = c.y + c.h / 2.0;
    g.Translate(cx, cy);
    g.Rotate(picture.angle / Geometrie::Degres_Par_Radian, 0, 0);
    g.Translate(-cx, -cy);
}

void Dessine_Image(vk::Graphics& g, const vk::Picture& pict, const Cadre& c)
{
    g.DrawPicture(pict, c.x, c.y, c.w, c.h, 0, 0, static_cast<double>(pict.Width()),
        static_cast<double>(pict.Height()));
}

// What stands for a picture that could not be had: the box crossed in grey.
void Dessine_Cadre_Vide(vk::Graphics& g, const Cadre& c)
{
    g.SetDrawingColor(Module1::Couleur_Gris);
    g.SetPenSize(1);
    g.SetLineDash({});
    g.DrawLine(c.x, c.y, c.x + c.w, c.y);
    g.DrawLine(c.x + c.w, c.y, c.x + c.w, c.y + c.h);
    g.DrawLine(c.x + c.w, c.y + c.h, c.x, c.y + c.h);
    g.DrawLine(c.x, c.y + c.h, c.x, c.y);
    g.DrawLine(c.x, c.y, c.x + c.w, c.y + c.h);
    g.DrawLine(c.x + c.w, c.y, c.x, c.y + c.h);
}

// The page renderings kept, least recently drawn first. Made once and never destroyed, so that
// a page freed late in the program's end still finds it.
struct KeptPageRenderings {
    std::list<Objet_Picture*> order;
    int64_t bytes = 0;
};

KeptPageRenderings& KeptPages()
{
    static auto* kept = new KeptPageRenderings;
    return *kept;
}

int64_t CountRenderedBytes(const vk::Picture& picture)
{
    return picture.Width() * picture.Height() * 4;
}

} // namespace

void Objet_Picture::KeptRendering::Keep(Objet_Picture& page, int64_t bytes)
{
    Leave();
    KeptPageRenderings& kept = KeptPages();
    mAt = kept.order.insert(kept.order.end(), &page);
    mBytes = bytes;
    kept.bytes += bytes;
    while (kept.bytes > kPageRenderingBytes + bytes && kept.order.front() != &page) {
        Objet_Picture& oldest = *kept.order.front();
        // A page whose window has gone keeps its picture, as it could not make it again; it
        // only leaves the count.
        QObject* window = oldest.Fenetre_Page();
        if (window && windowdoor::AnnotatesPdf(*window))
            oldest.ReleaseRendering();
        else
            oldest.mKept.Leave();
    }
}

void Objet_Picture::KeptRendering::Touch()
{
    if (mAt) {
        std::list<Objet_Picture*>& order = KeptPages().order;
        order.splice(order.end(), order, *mAt);
    }
}

void Objet_Picture::KeptRendering::Leave()
{
    if (!mAt)
        return;
    KeptPageRenderings& kept = KeptPages();
    kept.order.erase(*mAt);
    kept.bytes -= mBytes;
    mAt.reset();
    mBytes = 0;
}

void Objet_Picture::ReleaseRendering()
{
    mKept.Leave();
    MPict.reset();
    pdf_coefZoom = -1.0;
    mZoomRendu = -1.0;
}

double Zoom_Rendu_Page(double largeur, double hauteur, double zoom)
{
    const double w = std::abs(largeur);
    const double h = std::abs(hauteur);
    if (!(w * zoom * h * zoom >= Pixels_Max_Page))
        return zoom;
    // The zoom z for which (w z + 1)(h z + 1) is just below the budget: sides rounded up to
    // whole pixels keep the rendering inside it.
    const double a = w * h;
    const double b = w + h;
    const double c = 1.0 - (Pixels_Max_Page - 1.0);
    return (-b + std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
}

Rendu_Page_PDF Installe_Rendu_Page_PDF(Rendu_Page_PDF renderer)
{
    return std::exchange(Rendu_Installe(), std::move(renderer));
}

void Objet_Picture::Rafraichit_Page(double zoom)
{
    if (!Est_Page_PDF())
        return;
    if (zoom == pdf_coefZoom) {
        mKept.Touch();
        return;
    }
    QObject* window = Fenetre_Page();
    if (!window || !windowdoor::AnnotatesPdf(*window))
        return;
    // Whatever the rendering gives, this scale has been seen to: a page that fails to render is
    // reported once, not at every repaint.
    pdf_coefZoom = zoom;
    const double zoomRendu
        = Zoom_Rendu_Page(LPointsX(1) - LPointsX(0), LPointsY(1) - LPointsY(0), windowdoor::Zoom(*window));
    if (MPict && zoomRendu == mZoomRendu) {
        mKept.Touch();
        return;
    }
    std::shared_ptr<vk::Picture> rendering = Rend_Page(*window, numPDFPage, zoomRendu);
    if (!rendering)
        return;
    MPict = std::move(rendering);
    mZoomRendu = zoomRendu;
    mKept.Keep(*this, CountRenderedBytes(*MPict));
}

void Objet_Picture::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool)
{
    try {
        const Cadre c = Cadre_Image(*this, dx, dy, zoom);
        {
            g.SaveState();
            const auto restore = qScopeGuard([&g] { g.RestoreState(); });
            Tourne_Cadre(g, *this, c);
            Rafraichit_Page(zoom);
            // At its opacity, as in PDF.
            g.SetTransparency(100.0 - static_cast<double>(std::clamp<int64_t>(TrLine, 0, 100)));
            if (MPict)
                Dessine_Image(g, *MPict, c);
            else
                Dessine_Cadre_Vide(g, c);
        }
        if (isSelected)
            Dessine_Poignees(g, dx, dy, zoom);
    }
    VK_CATCH("Objet_Picture:Dessine")
}

// The opacity is registered as a graphics state of the document, as for every kind, and given to
// the page graphics, which draws the picture: the document's states govern its own path verbs.
void Objet_Picture::Dessine_inPDF(vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool)
{
    try {
        const Cadre c = Cadre_Image(*this, dx, dy, zoom);
        g.SaveState();
        const auto restore = qScopeGuard([&g] { g.RestoreState(); });
        Tourne_Cadre(g, *this, c);
        Pose_Opacite_PDF(pdf, TrLine);
        g.SetTransparency(100.0 - static_cast<double>(TrLine));
        Rafraichit_Page(zoom);
        if (MPict)
            Dessine_Image(g, *MPict, c);
    }
    VK_CATCH("Objet_Picture:Dessine_inPDF")
}
