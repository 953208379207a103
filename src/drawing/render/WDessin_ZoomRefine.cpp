// The paint's picture after a change of the view: the picture kept of the fitted view, the
// preview of the picture in hand, and the slices of the exact picture (see ZoomRefine.h).

#include "drawing/render/ZoomRefine.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/render/ScenePass.h"
#include "drawing/render/StripIndex.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

namespace {

SceneView viewOf(const WDessin& w)
{
    return { w.Coef_Zoom, w.deltax, w.deltay };
}

// Draws a picture of the drawing whose pixel `origin` shows the drawing's origin at `scale` pixels
// a unit onto a canvas of that size in points, in the window's view, over the paper.
void drawInView(const WDessin& w, vk::Graphics& g, const vk::Picture& picture, double scale, QPointF origin,
    double canvasW, double canvasH)
{
    const vk::Color colour = g.DrawingColor();
    g.SetDrawingColor(Module1::Fl_DarkMode ? vk::Color::RGB(27, 27, 27) : vk::Color::RGB(255, 255, 255));
    g.FillRectangle(0, 0, canvasW, canvasH);
    g.SetDrawingColor(colour);
    // A picture pixel p shows the drawing point (p - origin) / scale, which the view puts on the
    // canvas point (x + deltax) * Coef_Zoom: only the pixels that land on the canvas are drawn.
    const double width = static_cast<double>(picture.Width());
    const double height = static_cast<double>(picture.Height());
    const double k = w.Coef_Zoom / scale; // canvas points a picture pixel
    const double left = (w.deltax - origin.x() / scale) * w.Coef_Zoom;
    const double top = (w.deltay - origin.y() / scale) * w.Coef_Zoom;
    const double sx0 = std::clamp(-left / k, 0.0, width);
    const double sy0 = std::clamp(-top / k, 0.0, height);
    const double sx1 = std::clamp((canvasW - left) / k, 0.0, width);
    const double sy1 = std::clamp((canvasH - top) / k, 0.0, height);
    if (sx1 <= sx0 || sy1 <= sy0)
        return;
    g.DrawPicture(picture, left + sx0 * k, top + sy0 * k, (sx1 - sx0) * k, (sy1 - sy0) * k, sx0, sy0, sx1 - sx0,
        sy1 - sy0);
}

} // namespace

// ---- The slices' state

ZoomRefine::ZoomRefine()
    : mTimer(std::make_unique<QTimer>())
{
    mTimer->setSingleShot(true);
    mTimer->setInterval(0);
}

ZoomRefine::~ZoomRefine() = default;

void ZoomRefine::Begin(const SceneView& view, int64_t scene, std::shared_ptr<vk::Picture> picture,
    std::shared_ptr<vk::Picture> preview, const SceneView& previewView)
{
    Stop();
    mScene = scene;
    mPicture = std::move(picture);
    mPreview = std::move(preview);
    mPreviewView = previewView;
    Restart(view);
}

void ZoomRefine::Restart(const SceneView& view)
{
    // The painter of slices under way first gets its state back as it was.
    if (moved && mPicture)
        mPicture->Graphics().RestoreState();
    mView = view;
    backgroundDrawn = false;
    moved = false;
    walkChosen = false;
    layer = 0;
    object = 0;
    strips.reset();
    found = nullptr;
    entry = 0;
}

bool ZoomRefine::Stop()
{
    const bool drawn = mPicture != nullptr && backgroundDrawn;
    Restart({});
    mScene = -1;
    mPicture.reset();
    mPreview.reset();
    mTimer->stop();
    return drawn;
}

// ---- The window's side

bool WDessin::sceneAsPictured(bool dark)
{
    if (!WPict || !(WP_Coef_Zoom > 0))
        return false;
    if (Canvas1 != nullptr
        && (WPict->Width() != Canvas1->width() * hiDPI_scale || WPict->Height() != Canvas1->height() * hiDPI_scale))
        return false;
    return WP_nbObj == Dim_Liste && WP_NbSelected == NbSelected
        && WP_NumLSelected == scenepass::lastSelectedEntry(*this) && WP_TabUndo == Array_UndoData.LastIndex()
        && WP_Print_dx == Print_dx && WP_Print_dy == Print_dy && WP_DarkMode == dark
        && WP_EditedText == NumStringEdit && !Fl_Create && !Fl_ObjetModif;
}

bool WDessin::RefineUnderWay() const
{
    return WP_Refine && WP_Refine->UnderWay();
}

bool WDessin::Prepare_ScenePicture(bool* rebuilt)
{
    try {
        if (!fl_need_update_wPict)
            fl_need_update_wPict = need_update_wPict();
        // Slices under way have the picture's pixels: it is not shown before they are done.
        const bool underWay = RefineUnderWay();
        if (!fl_need_update_wPict && !underWay)
            return false;
        const bool dark = Module1::Fl_DarkMode;
        if (takeFitPicture(dark))
            return false;
        if (Dim_Liste >= ZoomRefine::RefinedFrom && sceneAsPictured(dark) && (underWay || !scrollShift())) {
            // Back at the view the picture shows, before any slice: it is the exact one.
            if (!underWay && !need_update_wPict()) {
                fl_need_update_wPict = false;
                return false;
            }
            if (startRefine())
                return true;
        }
        const auto scene = WP_Scene;
        Dessine_NoSelected();
        if (rebuilt != nullptr)
            *rebuilt = WP_Scene != scene;
        return false;
    }
    VK_CATCH("WDessin:Prepare_ScenePicture", false)
}

void WDessin::Draw_ScenePicture(vk::Graphics& g, double canvasW, double canvasH, bool preview)
{
    if (preview && RefineUnderWay()) {
        const SceneView& at = WP_Refine->PreviewView();
        drawInView(*this, g, *WP_Refine->Preview(), at.zoom, QPointF(at.dx, at.dy) * at.zoom, canvasW, canvasH);
        return;
    }
    if (WPict)
        g.DrawPicture(*WPict, 0, 0, canvasW, canvasH, 0, 0, static_cast<double>(WPict->Width()),
            static_cast<double>(WPict->Height()));
}

bool WDessin::startRefine()
{
    if (!WP_Refine) {
        WP_Refine = std::make_shared<ZoomRefine>();
        QObject::connect(&WP_Refine->Timer(), &QTimer::timeout, this, [this] {
            vk::guardEvent("WDessin:RefineSlice", [this] {
                // The slices draw from the objects: not while a command has left them half
                // changed; they go on once the command is done.
                if (vk::commandHeld()) {
                    vk::runAfterCommand(this, [this] {
                        if (RefineUnderWay())
                            WP_Refine->Timer().start();
                    });
                    return;
                }
                if (RefineSlice())
                    WP_Refine->Timer().start();
            });
        });
    }
    ZoomRefine& r = *WP_Refine;
    const SceneView view = viewOf(*this);
    if (r.UnderWay() && r.Picture() == WPict && r.Scene() == WP_Scene) {
        if (!(r.View() == view))
            r.Restart(view);
        r.Timer().start();
        return true;
    }
    dropRefine();
    // The picture in hand as the canvas shows it in the new view.
    const int width = static_cast<int>(WPict->Width() / hiDPI_scale);
    const int height = static_cast<int>(WPict->Height() / hiDPI_scale);
    std::shared_ptr<vk::Picture> preview = vk::Picture::Create(std::max(1, width), std::max(1, height));
    if (!preview)
        return false;
    {
        vk::Graphics& g = preview->Graphics();
        drawInView(*this, g, *WPict, WP_Coef_Zoom * static_cast<double>(hiDPI_scale), QPointF(pictureOrigin()),
            width, height);
        g.Suspend();
    }
    r.Begin(view, WP_Scene, WPict, std::move(preview), view);
    r.Timer().start();
    return true;
}

void WDessin::dropRefine()
{
    // Slices that drew into the picture leave it to be rebuilt.
    if (WP_Refine && WP_Refine->Stop())
        WP_Coef_Zoom = -1;
}

bool WDessin::RefineSlice()
{
    try {
        if (!RefineUnderWay())
            return false;
        ZoomRefine& r = *WP_Refine;
        const bool dark = w_IsDarkMode();
        if (r.Scene() != WP_Scene || r.Picture() != WPict || !sceneAsPictured(dark)) {
            dropRefine();
            UpdateWPictAndRedraw();
            return false;
        }
        if (!(r.View() == viewOf(*this)))
            r.Restart(viewOf(*this));

        QElapsedTimer clock;
        clock.start();
        const auto drawing = scenepass::drawingUnderWay(*this);
        const bool savedDark = Module1::Fl_DarkMode;
        Module1::Fl_DarkMode = dark;
        const auto restore = qScopeGuard([&] { Module1::Fl_DarkMode = savedDark; });
        vk::Graphics& g = r.Picture()->Graphics();
        g.SetScreenPicture(true);
        const int width = static_cast<int>(r.Picture()->Width());
        const int height = static_cast<int>(r.Picture()->Height());
        {
            const scenepass::PictureView pass(*this);
            const scenepass::ObjectView& objects = pass.objects();
            if (!r.backgroundDrawn) {
                drawSceneBackground(g, QRect(0, 0, width, height), {}, false);
                r.backgroundDrawn = true;
                // The painter stays moved for the objects from the first slice to the last, as
                // it is through the walk of a whole rebuild.
                if (!objects.move.isNull()) {
                    g.SaveState();
                    g.Translate(objects.move.x(), objects.move.y());
                    r.moved = true;
                }
            }
            if (NbSelected < Dim_Liste) {
                const scenepass::WalkRules rules = scenepass::pictureRules(*this);
                const scenepass::StrokeReach reach = scenepass::pictureReach(*this);
                const scenepass::Culling c = scenepass::cullingUnder(*this, 0, 0, width, height);
                if (!r.walkChosen) {
                    r.walkChosen = true;
                    // A view of a small part of the drawing takes the objects the box index finds
                    // near it, as the whole rebuild does; a view of most of it looks at each.
                    const double shown = (c.right - c.left) * (c.bottom - c.top);
                    const std::optional<Index_Boites::Boite> all = Index_Des_Boites().Etendue(false);
                    if (all && shown * 8 < (all->maxX - all->minX) * (all->maxY - all->minY)) {
                        r.strips = StripIndex::FromBoxes(*this);
                        if (const std::optional<double> widest = r.strips->WidestWidth(*this)) {
                            const double m = reach(*widest) / Coef_Zoom + 0.01;
                            r.found = &r.strips->Query(*this, c.left - m, c.top - m, c.right + m, c.bottom + m);
                        }
                    }
                }
                int64_t looked = 0;
                const auto sliceEnds = [&] {
                    if (looked == ZoomRefine::SliceObjects
                        || (looked % 16 == 15 && clock.nsecsElapsed() > ZoomRefine::SliceNanoseconds)) {
                        // The objects drawn may have noted new boxes (a text laid out at this
                        // zoom): the box index reads them now, a slice's worth, rather than the
                        // whole drawing again once the notes outrun its journal.
                        Index_Des_Boites();
                        return true;
                    }
                    ++looked;
                    return false;
                };
                // The walk of a whole rebuild, object by object from where the last slice ended.
                if (r.found != nullptr) {
                    for (; r.entry < r.found->size(); ++r.entry) {
                        if (sliceEnds())
                            return true;
                        const StripIndex::Entry& e = (*r.found)[r.entry];
                        scenepass::drawWalked(
                            *this, g, c, Coef_Zoom, rules, objects, e.object, *Tab_Layers(e.layer), &reach);
                    }
                } else {
                    for (; r.layer <= Tab_Layers.LastIndex(); ++r.layer) {
                        const Layer& layer = *Tab_Layers(r.layer);
                        if (!layer.Fl_Visible)
                            continue;
                        const int64_t last = layer.first_object + layer.nombre_object - 1;
                        r.object = std::max(r.object, layer.first_object);
                        for (; r.object <= last; ++r.object) {
                            if (sliceEnds())
                                return true;
                            scenepass::prefetchAhead(*this, r.object, last);
                            scenepass::drawWalked(*this, g, c, Coef_Zoom, rules, objects, r.object, layer, &reach);
                        }
                    }
                }
            }
        }
        adoptRefined();
        return false;
    }
    VK_CATCH("WDessin:RefineSlice", false)
}

void WDessin::adoptRefined()
{
    ZoomRefine& r = *WP_Refine;
    if (r.moved) {
        r.Picture()->Graphics().RestoreState();
        r.moved = false;
    }
    // The strips of a scroll from there find their objects through the box index, as after a
    // whole rebuild.
    WP_Strips = r.strips ? r.strips : StripIndex::FromBoxes(*this, WP_Strips);
    r.Stop();
    notePictureKeys();
    fl_need_update_wPict = false;
    ++WP_Generation; // the reserve of the picture before shows another view
    WP_EditedText = NumStringEdit;
    restartReserve();
    keepFitPicture();
    UpdateWPictAndRedraw();
}

// ---- The fitted view's picture

std::optional<std::array<double, 4>> WDessin::fitBounds()
{
    // The bounds as the box index holds them, side by side, rather than in each object.
    const Index_Boites& boxes = Index_Des_Boites();
    const int64_t indexed = boxes.Dernier();
    double minX = 1000000000;
    double minY = 1000000000;
    double maxX = 0;
    double maxY = 0;
    bool any = false;
    for (int64_t l = 0; l <= Tab_Layers.LastIndex(); ++l) {
        const Layer& layer = *Tab_Layers(l);
        if (!layer.Fl_Visible)
            continue;
        const int64_t end = layer.first_object + layer.nombre_object;
        any = any || layer.nombre_object > 0;
        boxes.Etend_Par_Les_Bornes(
            std::max<int64_t>(layer.first_object, 0), std::min(end - 1, indexed), minX, minY, maxX, maxY);
        // The objects past the index give their own bounds.
        for (int64_t i = layer.first_object; i < end; ++i) {
            if (i >= 0 && i <= indexed) {
                i = indexed;
                continue;
            }
            const Objet_Dessin& o = *Liste_Objet(i);
            minX = std::min(minX, o.Min_x);
            minY = std::min(minY, o.Min_y);
            maxX = std::max(maxX, o.Max_x);
            maxY = std::max(maxY, o.Max_y);
        }
    }
    if (!any)
        return std::nullopt;
    // A margin of 10 units, the sides near the origin kept at it.
    return std::array<double, 4> { minX > 10 ? minX - 10 : 0, minY > 10 ? minY - 10 : 0, maxX + 10, maxY + 10 };
}

void WDessin::keepFitPicture()
{
    if (!WP_Fit || !WPict || !(WP_Fit->view == viewOf(*this)))
        return;
    // Bounds noted while the picture showed another scene are taken once they are still those
    // of the drawing the picture now shows.
    if (WP_Fit->scene < 0) {
        if (fitBounds() != WP_Fit->bounds) {
            WP_Fit.reset();
            return;
        }
        WP_Fit->scene = WP_Scene;
    }
    if (WP_Fit->scene != WP_Scene) {
        WP_Fit.reset();
        return;
    }
    WP_Fit->picture = WPict->image();
}

bool WDessin::takeFitPicture(bool dark)
{
    if (!WP_Fit || WP_Fit->picture.isNull() || WP_Fit->scene != WP_Scene || !(WP_Fit->view == viewOf(*this))
        || !sceneAsPictured(dark) || WP_Fit->picture.width() != WPict->Width()
        || WP_Fit->picture.height() != WPict->Height())
        return false;
    dropRefine();
    const bool antiAliased = WPict->Graphics().AntiAliased();
    WPict = std::make_shared<vk::Picture>(WP_Fit->picture);
    WPict->Graphics().SetAntiAliased(antiAliased);
    notePictureKeys();
    fl_need_update_wPict = false;
    // The strips of a scroll find their objects anew: bringing the box index in step here would
    // walk the drawing.
    WP_Strips = StripIndex::Outdated(WP_Strips);
    ++WP_Generation;
    WP_EditedText = NumStringEdit;
    restartReserve();
    return true;
}
