// The paint's picture after a change of the view: the picture kept of the fitted view, the
// preview of the picture in hand, and the slices of the exact picture (see ZoomRefine.h).

#include "drawing/render/ZoomRefine.h"

#include "app/module1/Module1_DessinAffiche.h"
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

} // namespace

// ---- The slices' state

ZoomRefine::ZoomRefine()
    : mTimer(std::make_unique<QTimer>())
{
    mTimer->setSingleShot(true);
    mTimer->setInterval(0);
}

ZoomRefine::~ZoomRefine() = default;

void ZoomRefine::Restart(const SceneView& view, int64_t scene, std::shared_ptr<vk::Picture> picture)
{
    // A picture taken again from slices under way first gets its painter back as it was.
    if (moved && mPicture)
        mPicture->Graphics().RestoreState();
    mView = view;
    mScene = scene;
    mPicture = std::move(picture);
    backgroundDrawn = false;
    moved = false;
    walkChosen = false;
    layer = 0;
    object = 0;
    strips.reset();
    found = nullptr;
    entry = 0;
}

void ZoomRefine::Stop()
{
    Restart({}, -1, nullptr);
    mTimer->stop();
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

bool WDessin::Prepare_ScenePicture()
{
    try {
        if (!fl_need_update_wPict)
            fl_need_update_wPict = need_update_wPict();
        if (!fl_need_update_wPict) {
            dropRefine();
            return false;
        }
        const bool dark = Module1::Fl_DarkMode;
        if (takeFitPicture(dark))
            return false;
        if (Dim_Liste >= ZoomRefine::RefinedFrom && sceneAsPictured(dark) && !scrollShift()) {
            // Back at the view the picture shows: it is the exact one.
            if (!need_update_wPict()) {
                dropRefine();
                fl_need_update_wPict = false;
                return false;
            }
            startRefine();
            return true;
        }
        Dessine_NoSelected();
        return false;
    }
    VK_CATCH("WDessin:Prepare_ScenePicture", false)
}

void WDessin::Draw_ScenePicture(vk::Graphics& g, double canvasW, double canvasH, bool preview)
{
    if (!WPict)
        return;
    const double width = static_cast<double>(WPict->Width());
    const double height = static_cast<double>(WPict->Height());
    if (!preview) {
        g.DrawPicture(*WPict, 0, 0, canvasW, canvasH, 0, 0, width, height);
        return;
    }
    // The paper, where the picture in hand does not reach.
    const vk::Color colour = g.DrawingColor();
    g.SetDrawingColor(Module1::Fl_DarkMode ? vk::Color::RGB(27, 27, 27) : vk::Color::RGB(255, 255, 255));
    g.FillRectangle(0, 0, canvasW, canvasH);
    g.SetDrawingColor(colour);
    // A picture pixel p shows the drawing point (p - origin) / scale, which the view puts on the
    // canvas point (x + deltax) * Coef_Zoom: only the pixels that land on the canvas are drawn.
    const double scale = WP_Coef_Zoom * static_cast<double>(hiDPI_scale);
    const QPointF origin(pictureOrigin());
    const double k = Coef_Zoom / scale; // canvas points a picture pixel
    const double left = (deltax - origin.x() / scale) * Coef_Zoom;
    const double top = (deltay - origin.y() / scale) * Coef_Zoom;
    const double sx0 = std::clamp(-left / k, 0.0, width);
    const double sy0 = std::clamp(-top / k, 0.0, height);
    const double sx1 = std::clamp((canvasW - left) / k, 0.0, width);
    const double sy1 = std::clamp((canvasH - top) / k, 0.0, height);
    if (sx1 <= sx0 || sy1 <= sy0)
        return;
    g.DrawPicture(*WPict, left + sx0 * k, top + sy0 * k, (sx1 - sx0) * k, (sy1 - sy0) * k, sx0, sy0, sx1 - sx0,
        sy1 - sy0);
}

void WDessin::startRefine()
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
    if (r.UnderWay() && r.View() == view && r.Scene() == WP_Scene)
        return;
    std::shared_ptr<vk::Picture> target = r.Picture();
    if (!target || target->Width() != WPict->Width() || target->Height() != WPict->Height()) {
        r.Stop();
        target = vk::Picture::Create(WPict->Width(), WPict->Height());
        // Without memory for a second picture, the picture is rebuilt in place.
        if (!target) {
            Dessine_NoSelected();
            return;
        }
        target->Graphics().SetAntiAliased(WPict->Graphics().AntiAliased());
    }
    r.Restart(view, WP_Scene, std::move(target));
    r.Timer().start();
}

void WDessin::dropRefine()
{
    if (WP_Refine)
        WP_Refine->Stop();
}

bool WDessin::RefineSlice()
{
    try {
        if (!RefineUnderWay())
            return false;
        ZoomRefine& r = *WP_Refine;
        const bool dark = w_IsDarkMode();
        if (r.Scene() != WP_Scene || !sceneAsPictured(dark) || r.Picture()->Width() != WPict->Width()
            || r.Picture()->Height() != WPict->Height()) {
            dropRefine();
            UpdateWPictAndRedraw();
            return false;
        }
        if (!(r.View() == viewOf(*this)))
            r.Restart(viewOf(*this), WP_Scene, r.Picture());

        QElapsedTimer clock;
        clock.start();
        const Module1::Dessin_En_Cours drawing(*this);
        const bool savedDark = Module1::Fl_DarkMode;
        Module1::Fl_DarkMode = dark;
        const auto restore = qScopeGuard([&] { Module1::Fl_DarkMode = savedDark; });
        vk::Graphics& g = r.Picture()->Graphics();
        const int width = static_cast<int>(r.Picture()->Width());
        const int height = static_cast<int>(r.Picture()->Height());
        {
            const scenepass::PictureView pass(*this);
            const scenepass::ObjectView& objects = pass.objects();
            if (!r.backgroundDrawn) {
                drawSceneBackground(g, QRect(0, 0, width, height), {}, r.Picture()->Blank());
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
                        || (looked % 16 == 15 && clock.nsecsElapsed() > ZoomRefine::SliceNanoseconds))
                        return true;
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
    WPict = r.Picture();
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

std::optional<std::array<double, 4>> WDessin::fitBounds() const
{
    double minX = 1000000000;
    double minY = 1000000000;
    double maxX = 0;
    double maxY = 0;
    bool any = false;
    for (int64_t l = 0; l <= Tab_Layers.LastIndex(); ++l) {
        const Layer& layer = *Tab_Layers(l);
        if (!layer.Fl_Visible)
            continue;
        for (int64_t i = layer.first_object; i < layer.first_object + layer.nombre_object; ++i) {
            const Objet_Dessin& o = *Liste_Objet(i);
            any = true;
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
        || !sceneAsPictured(dark) || WP_Fit->picture.size() != WPict->image().size())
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
