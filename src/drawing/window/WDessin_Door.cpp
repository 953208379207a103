// The drawing window's answers to what the objects and the common routines ask of it through
// the door (common/DrawingWindowDoor.h).

#include "common/DrawingWindowDoor.h"

#include "common/Module1_DessinAffiche.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/DesktopTextArea.h"

#include <QScopeGuard>

namespace windowdoor {

vk::FileRef FrontFile()
{
    // With no front drawing the caller gets a default-constructed FileRef, not an error.
    const WDessin* front = Module1::Dessin_Courant.get();
    return front != nullptr ? front->MyFile : vk::FileRef();
}

// Needs a front drawing with at least one selected object, since neither is tested here. The
// reference stays good only while something else, such as the drawing's list, holds the object.
const Objet_Dessin& FrontToolPoints()
{
    const WDessin& w = *Module1::Dessin_Courant;
    return *vk::Ref<Objet_Dessin>(w.Liste_Objet(w.Liste_Selected(1)));
}

void NotePerpendicularSegment(const Objet_Dessin& object, int64_t segment)
{
    WDessin* w = Module1::Dessin_Courant.get();
    if (segment <= 0 || w == nullptr)
        return;
    // The range test comes first so that Liste_Objet only sees an index from 1 to Dim_Liste.
    // Objects are matched by address: with Ref_Perp at 3, only the very object in place 3 records
    // its segment.
    if (w->Ref_Perp > 0 && w->Ref_Perp <= w->Dim_Liste && w->Liste_Objet(w->Ref_Perp).get() == &object)
        w->Ref_Perp_Poly = segment;
}

bool HasDrawnWindow()
{
    return Module1::Dessin_Affiche() != nullptr;
}

bool DrawnAnnotatesPdf()
{
    const WDessin* drawn = Module1::Dessin_Affiche();
    return drawn != nullptr && drawn->fl_AnnotatePDF;
}

// The window keeps ownership of the text area; callers only borrow the pointer, which may be null.
vk::DesktopTextArea* DrawnScratchTextArea()
{
    const WDessin* drawn = Module1::Dessin_Affiche();
    return drawn != nullptr ? drawn->mCachedTA.get() : nullptr;
}

bool AnnotatesPdf(const QObject& window)
{
    const auto* w = qobject_cast<const WDessin*>(&window);
    return w != nullptr && w->fl_AnnotatePDF;
}

double Zoom(const QObject& window)
{
    const auto* w = qobject_cast<const WDessin*>(&window);
    // 0.0 marks a window that is not a drawing, so test it before dividing.
    return w != nullptr ? w->Coef_Zoom : 0.0;
}

std::shared_ptr<vk::Picture> RenderPdfPage(QObject& window, int64_t page, double zoom)
{
    auto* w = qobject_cast<WDessin*>(&window);
    if (w == nullptr)
        return nullptr;
    const double own = w->Coef_Zoom;
    // The page renderer takes no zoom argument, so Coef_Zoom carries it for the call. The guard
    // puts the window's own value back after rendering, even when that throws.
    const auto restore = qScopeGuard([w, own] { w->Coef_Zoom = own; });
    w->Coef_Zoom = zoom;
    return w->renderPDFPage(page);
}

} // namespace windowdoor
