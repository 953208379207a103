// The cached picture of the scene and the passes that draw the drawing.
//
// WPict holds what does not change while the user works on the selection: the background, the
// page breaks, the grid and the unselected objects of the visible layers. Nine copied values,
// the WP_ keys, say for which view and which state of the drawing it was built; a paint
// rebuilds it only when one of them no longer matches, or when a change the keys cannot see
// has set WP_Coef_Zoom to -1. The selection is drawn over the copied picture at each paint.
//
// Coordinates: a drawing point (x, y) lies at the canvas point ((x + deltax) * Coef_Zoom,
// (y + deltay) * Coef_Zoom). While a pass draws into the picture, Coef_Zoom itself holds the
// product with hiDPI_scale, so that the grid, the page breaks and the objects work in picture
// pixels without knowing the scale.
//
// Picture pixels: the drawing's origin lies on the whole picture pixel Ox = trunc(Tx * scale),
// Tx being deltax truncated and scale Coef_Zoom * hiDPI_scale (the rulers count alike), so that
// a point x lies at x * scale + Ox: within a pixel of (x + Tx) * scale, the remainder of the
// offset kept in Ox. The objects draw about the drawing's origin and a pass moves them by Ox;
// the grid and page breaks count from the origin too (WP_Origin). A scroll then moves the
// picture by whole pixels at every zoom: its pixels are shifted, and only the strips it
// uncovers are drawn, with the objects near them (StripIndex), or taken from the reserve
// (PictureReserve) when it already holds them. That reserve, the scene around the view, is
// painted in slices while the program is idle, and starts over at each whole rebuild.

#include "drawing/WDessin.h"

#include "common/Module1_DessinAffiche.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Resources.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/render/PictureReserve.h"
#include "drawing/render/RulerCanvas.h"
#include "drawing/render/ScenePass.h"
#include "drawing/render/StripIndex.h"
#include "drawing/render/ZoomRefine.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Highlight.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/base/FreedMemory.h"
#include "platform/base/VectorState.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Ui.h"

#include <QElapsedTimer>
#include <QImage>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using scenepass::Culling;
using scenepass::cullingFor;
using scenepass::whole;
using scenepass::WalkRules;
using scenepass::ObjectView;
using scenepass::StrokeReach;
using scenepass::drawWalked;
using scenepass::ViewMove;
using scenepass::originFor;
using scenepass::objectView;
using scenepass::PictureView;
using scenepass::cullingUnder;
using scenepass::lastSelectedEntry;
using scenepass::pictureReach;
using scenepass::pictureRules;

// Draws the objects of the visible layers, layer 0 first, each layer's range in list order.
void walkLayers(WDessin& w, vk::Graphics& g, const Culling& c, double zoom, const WalkRules& rules,
    const ObjectView& view, const StrokeReach* reach = nullptr)
{
    const ViewMove moved(g, view.move);
    for (int64_t l = 0; l <= w.Tab_Layers.LastIndex(); ++l) {
        const Layer& layer = *w.Tab_Layers(l);
        if (!layer.Fl_Visible || (rules.paper && layer.Hors_Papier(w.Fl_Plan)))
            continue;
        const int64_t last = layer.first_object + layer.nombre_object - 1;
        for (int64_t i = layer.first_object; i <= last; ++i)
            drawWalked(w, g, c, zoom, rules, view, i, layer, reach);
    }
}

// The same walk over the objects the index finds near the strip only, in the same order. The
// strip (in picture pixels) takes each object whose stroke may reach into it.
void walkFound(WDessin& w, vk::Graphics& g, const QRectF& strip, double zoom, const WalkRules& rules,
    const ObjectView& view, StripIndex& index, const StrokeReach& reach)
{
    // The part of the drawing within `r` pixels of the strip.
    auto near = [&](double r) {
        const QPointF origin = *w.WP_Origin;
        const double scale = w.Coef_Zoom;
        return Culling { (strip.left() - r - origin.x()) / scale, (strip.top() - r - origin.y()) / scale,
            (strip.right() + r - origin.x()) / scale, (strip.bottom() + r - origin.y()) / scale };
    };
    const Culling area = near(0);
    const Culling all = near(reach(index.WidestStroke()));
    const ViewMove moved(g, view.move);
    for (const StripIndex::Entry& entry : index.Query(w, all.left, all.top, all.right, all.bottom)) {
        // A text strokes nothing (its Ep_Trait is its size): it is taken as far as the widest
        // stroke reaches.
        const Layer& layer = *w.Tab_Layers(entry.layer);
        if (w.Liste_Objet(entry.object)->Return_type() == Code_Objet::String)
            drawWalked(w, g, all, zoom, rules, view, entry.object, layer, nullptr);
        else
            drawWalked(w, g, area, zoom, rules, view, entry.object, layer, &reach);
    }
}

// The walk over the layers for the whole area, over the objects the index finds near it only:
// those within the reach of the widest stroke (or text size) of the drawing, each drawn as the
// walk draws it. A drawing holding a width that is not a number walks every object.
void walkNear(WDessin& w, vk::Graphics& g, const Culling& c, double zoom, const WalkRules& rules,
    const ObjectView& view, StripIndex& index, const StrokeReach& reach)
{
    const std::optional<double> widest = index.WidestWidth(w);
    if (!widest) {
        walkLayers(w, g, c, zoom, rules, view, &reach);
        return;
    }
    // Objet_Dessin::ObjetADessiner takes in boxes a thousandth of a unit beyond the area.
    const double m = reach(*widest) / zoom + 0.01;
    const ViewMove moved(g, view.move);
    for (const StripIndex::Entry& entry : index.Query(w, c.left - m, c.top - m, c.right + m, c.bottom + m))
        drawWalked(w, g, c, zoom, rules, view, entry.object, *w.Tab_Layers(entry.layer), &reach);
}


// Moves the picture's pixels by the shift, in place.
void shiftPixels(vk::Graphics& g, QPoint shift)
{
    g.Suspend();
    picturepixels::Shift(*static_cast<QImage*>(g.device()), shift);
}

// The parts of the picture that a shift uncovers.
std::vector<QRect> uncoveredStrips(int width, int height, QPoint shift)
{
    std::vector<QRect> strips;
    if (shift.x() > 0)
        strips.emplace_back(0, 0, shift.x(), height);
    else if (shift.x() < 0)
        strips.emplace_back(width + shift.x(), 0, -shift.x(), height);
    if (shift.y() > 0)
        strips.emplace_back(0, 0, width, shift.y());
    else if (shift.y() < 0)
        strips.emplace_back(0, height + shift.y(), width, -shift.y());
    return strips;
}

} // namespace

// ---- Cache key

bool WDessin::need_update_wPict()
{
    if (WP_NbSelected != NbSelected)
        return true;
    if (NbSelected >= 0 && WP_NumLSelected != lastSelectedEntry(*this))
        return true;
    if (WP_nbObj != Dim_Liste)
        return true;
    // The key holds whole offsets: a fractional one rebuilds at every paint, and stays right.
    if (static_cast<double>(WP_deltax) != deltax || static_cast<double>(WP_deltay) != deltay)
        return true;
    if (WP_Coef_Zoom != Coef_Zoom)
        return true;
    if (WP_TabUndo != Array_UndoData.LastIndex())
        return true;
    return WP_Print_dx != Print_dx || WP_Print_dy != Print_dy;
}

void WDessin::UpdateWPictAndRedraw()
{
    try {
        if (Canvas1 != nullptr)
            Canvas1->Refresh(false);
        if (NumStringEdit > 0 && EditField1 != nullptr)
            EditField1->update();
    }
    VK_CATCH("WDessin:UpdateWPictAndRedraw")
}

// ---- Passes

void WDessin::Dessine_NoSelected()
{
    try {
        // The picture must measure the canvas times the pixel scale whenever it is rebuilt: a
        // change of the scale without a resize (anti-aliasing switched, another screen) makes
        // it anew first, instead of drawing it stretched.
        if (Canvas1 != nullptr
            && (!WPict || WPict->Width() != Canvas1->width() * hiDPI_scale
                || WPict->Height() != Canvas1->height() * hiDPI_scale))
            DoResized(false);
        dropRefine();
        if (!WPict) {
            fl_need_update_wPict = false;
            return;
        }
        const Module1::Dessin_En_Cours drawn(*this);
        vk::Graphics& g = WPict->Graphics();
        const int width = static_cast<int>(WPict->Width());
        const int height = static_cast<int>(WPict->Height());

        // A scroll at the same zoom, with nothing else changed, moves the pixels of the
        // picture and redraws only the strips it uncovers: what a full rebuild would draw there.
        std::vector<QRect> areas { QRect(0, 0, width, height) };
        const std::optional<QPoint> shift = scrollShift();
        if (shift) {
            if (!shift->isNull())
                shiftPixels(g, *shift);
            areas = uncoveredStrips(width, height, *shift);
        } else {
            // The drawing may have changed: the strips find their objects anew, and the rebuild
            // takes the objects the last one found only if nothing changed.
            WP_Strips = StripIndex::Outdated(WP_Strips);
            ++WP_Generation; // and the reserve holds what it no longer shows
            // A rebuild asked for the view the picture shows, or after a change of the scene,
            // is for another scene: what was kept for the one before goes.
            const bool newView = WP_Coef_Zoom != Coef_Zoom || static_cast<double>(WP_deltax) != deltax
                || static_cast<double>(WP_deltay) != deltay;
            if (!newView || !sceneAsPictured(Module1::Fl_DarkMode)) {
                ++WP_Scene;
                if (WP_Fit && WP_Fit->scene >= 0)
                    WP_Fit.reset();
                else if (WP_Fit)
                    WP_Fit->picture = QImage();
            }
        }
        notePictureKeys();

        // A strip the reserve holds is copied from it; one drawn goes into it too. A new picture
        // is transparent already: clearing it would make every page of its pixels, where an
        // empty or sparse scene leaves most of them as the system gave them.
        PictureReserve* reserve = shift ? currentReserve() : nullptr;
        const bool blank = !shift && WPict->Blank();
        const QPoint frame = -pictureOrigin(); // the frame pixel at the picture's (0, 0)
        {
            const PictureView view(*this);
            for (const QRect& area : areas) {
                const QRect held = area.translated(frame);
                if (reserve != nullptr && reserve->Covers(held)) {
                    reserve->CopyTo(*WPict, held, frame);
                    continue;
                }
                drawSceneArea(g, area, area.width() != width || area.height() != height, {}, blank);
                if (reserve != nullptr)
                    reserve->TakeFrom(*WPict, held, frame);
            }
        }
        fl_need_update_wPict = false;
        if (!shift) {
            WP_EditedText = NumStringEdit;
            restartReserve();
            keepFitPicture();
        } else if (reserve != nullptr) {
            reserve->Timer().start();
        }
    }
    VK_CATCH("WDessin:Dessine_NoSelected")
}

void WDessin::notePictureKeys()
{
    WP_deltax = whole(deltax);
    WP_deltay = whole(deltay);
    WP_Coef_Zoom = Coef_Zoom;
    WP_TabUndo = Array_UndoData.LastIndex();
    WP_NbSelected = NbSelected;
    WP_NumLSelected = lastSelectedEntry(*this);
    WP_nbObj = Dim_Liste;
    WP_Print_dx = Print_dx;
    WP_Print_dy = Print_dy;
    WP_DarkMode = Module1::Fl_DarkMode;
    WP_WholeOffsets = std::trunc(deltax) == deltax && std::trunc(deltay) == deltay;
}

std::optional<QPoint> WDessin::scrollShift()
{
    const bool sameScene
        = WP_WholeOffsets && WP_Coef_Zoom == Coef_Zoom && sceneAsPictured(Module1::Fl_DarkMode);
    if (!sameScene || std::trunc(deltax) != deltax || std::trunc(deltay) != deltay)
        return std::nullopt;
    // Not scrolled: the rebuild was asked for.
    if (whole(deltax) == WP_deltax && whole(deltay) == WP_deltay)
        return std::nullopt;
    // The picture's origin moves by whole pixels at every zoom; a step of less than a pixel
    // leaves the picture as it is. A move of most of the picture gains nothing.
    const double scale = Coef_Zoom * static_cast<double>(hiDPI_scale);
    const QPoint shift
        = originFor(whole(deltax), whole(deltay), scale) - originFor(WP_deltax, WP_deltay, scale);
    if (std::abs(shift.x()) > WPict->Width() / 2.0 || std::abs(shift.y()) > WPict->Height() / 2.0)
        return std::nullopt;
    return shift;
}

QPointF WDessin::pictureRemainder() const
{
    const double scale = Coef_Zoom * static_cast<double>(hiDPI_scale);
    const int64_t dx = whole(deltax);
    const int64_t dy = whole(deltay);
    const QPoint origin = originFor(dx, dy, scale);
    const double pixel = static_cast<double>(hiDPI_scale);
    return QPointF((origin.x() - static_cast<double>(dx) * scale) / pixel,
        (origin.y() - static_cast<double>(dy) * scale) / pixel);
}

void WDessin::drawSceneArea(vk::Graphics& g, const QRect& area, bool clipped, QPoint at, bool blank)
{
    // The window's pictures are for the screen.
    const bool screen = g.ScreenPicture();
    g.SetScreenPicture(true);
    const auto back = qScopeGuard([&] { g.SetScreenPicture(screen); });
    if (clipped) {
        g.SaveState();
        g.ClipToRect(area.x(), area.y(), area.width(), area.height());
    }
    drawSceneBackground(g, area, at, blank);
    ObjectView objects = objectView(*this, Coef_Zoom);
    objects.move -= QPointF(at);
    if (NbSelected < Dim_Liste) {
        const WalkRules rules = pictureRules(*this);
        const StrokeReach reach = pictureReach(*this);
        const double x = area.x();
        const double y = area.y();
        const double aw = area.width();
        const double ah = area.height();
        if (!clipped) {
            WP_Strips = StripIndex::FromBoxes(*this, WP_Strips);
            walkNear(*this, g, cullingUnder(*this, x, y, aw, ah), Coef_Zoom, rules, objects, *WP_Strips, reach);
        } else {
            // A strip looks at the objects near it: those whose stroke, with the window's
            // joins, may reach into it from beside it.
            if (!WP_Strips || !WP_Strips->Matches(*this))
                WP_Strips = std::make_shared<StripIndex>(*this);
            walkFound(*this, g, QRectF(x, y, aw, ah), Coef_Zoom, rules, objects, *WP_Strips, reach);
        }
    }
    if (clipped)
        g.RestoreState();
}

void WDessin::drawSceneBackground(vk::Graphics& g, const QRect& area, QPoint at, bool blank)
{
    const double x = area.x();
    const double y = area.y();
    const double aw = area.width();
    const double ah = area.height();
    if (!blank)
        g.ClearRectangle(x, y, aw, ah);
    g.SetLineCap(Module1::LineCap_Type(Module1::Code_LineCap(w_LineCap)));
    g.SetLineJoin(Module1::LineJoin_Type(Module1::Code_LineJoin(w_LineJoin)));

    auto fill = [&](int r, int gr, int b) {
        const vk::Color colour = g.DrawingColor();
        g.SetDrawingColor(vk::Color::RGB(r, gr, b));
        g.FillRectangle(x, y, aw, ah);
        g.SetDrawingColor(colour);
    };
    if (fl_AnnotatePDF) {
        fill(157, 157, 157);
        const Culling c = cullingUnder(*this, x, y, aw, ah);
        ObjectView objects = objectView(*this, Coef_Zoom);
        objects.move -= QPointF(at);
        const ViewMove moved(g, objects.move);
        for (int64_t i = 0; i <= Liste_PDFPages.LastIndex(); ++i) {
            Objet_Picture& page = *Liste_PDFPages(i);
            if (page.ObjetADessiner(c.left, c.top, c.right, c.bottom))
                page.Dessine(g, objects.dx, objects.dy, Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
        }
    } else {
        if (Module1::Fl_DarkMode)
            fill(27, 27, 27);
        if (w_Data_Prefs->fl_DessinePage && !Is_WLibrary)
            Dessine_PageBreak(g);
    }
    if (w_Data_Prefs->fl_Grid_visible && !Is_WLibrary)
        Dessine_Grid(g);
}

void WDessin::Dessine_Selected(vk::Graphics& g)
{
    try {
        const Module1::Dessin_En_Cours drawn(*this);
        Module1::Taille_Poignee = w_Data_Prefs->dim_handles;
        Module1::Demi_Poignee = w_Data_Prefs->dim_handles / 2;
        if (Coef_Zoom < 0.8999) {
            Module1::Taille_Poignee -= 2;
            Module1::Demi_Poignee -= 1;
        }
        const Culling c = cullingFor(*this, g.Width(), g.Height(), Coef_Zoom);
        for (int64_t p = 1; p <= NbSelected; ++p) {
            const int64_t i = Liste_Selected(p);
            if (NumStringEdit != 0 && i == NumStringEdit)
                continue;
            if (i > Dim_Liste) {
                Deselect_All(true);
                return;
            }
            Objet_Dessin& objet = *Liste_Objet(i);
            if (!objet.ObjetADessiner(c.left, c.top, c.right, c.bottom))
                continue;
            // Painting leaves the wide vector registers in use, which slows the arithmetic of the
            // next object's outline several times over.
            vk::ReleaseWideVectorState();
            objet.Dessine(g, whole(deltax), whole(deltay), Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
        }
    }
    VK_CATCH("WDessin:Dessine_Selected")
}

void WDessin::Dessine_All()
{
    try {
        if (!WPict)
            return;
        const Module1::Dessin_En_Cours drawn(*this);
        vk::Graphics& g = WPict->Graphics();
        const PictureView view(*this);
        const double width = static_cast<double>(WPict->Width());
        const double height = static_cast<double>(WPict->Height());
        const Culling c = cullingUnder(*this, 0, 0, width, height);
        g.ClearRectangle(0, 0, width, height);
        if (Module1::Fl_DarkMode) {
            const vk::Color background = g.DrawingColor();
            g.SetDrawingColor(vk::Color::RGB(0, 0, 0));
            g.FillRectangle(0, 0, width, height);
            g.SetDrawingColor(background);
        }
        if (w_Data_Prefs->fl_DessinePage)
            Dessine_PageBreak(g);
        if (w_Data_Prefs->fl_Grid_visible)
            Dessine_Grid(g);
        walkLayers(*this, g, c, Coef_Zoom, WalkRules(), view.objects());
    }
    VK_CATCH("WDessin:Dessine_All")
}

void WDessin::Dessine_Liste_Objet(vk::Graphics& g)
{
    try {
        const Module1::Dessin_En_Cours drawn(*this);
        const vk::Color colour = g.DrawingColor();
        g.SetDrawingColor(vk::Color::RGB(255, 255, 255));
        g.FillRectangle(0, 0, g.Width(), g.Height());
        g.SetDrawingColor(colour);
        if (w_Data_Prefs->fl_DessinePage)
            Dessine_PageBreak(g);
        if (w_Data_Prefs->fl_Grid_visible)
            Dessine_Grid(g);
        const Culling c = cullingFor(*this, g.Width(), g.Height(), Coef_Zoom);
        WalkRules onPaper;
        onPaper.paper = true;
        walkLayers(*this, g, c, Coef_Zoom, onPaper, ObjectView { whole(deltax), whole(deltay), QPointF() });
    }
    VK_CATCH("WDessin:Dessine_Liste_Objet")
}

// ---- Resize

void WDessin::DoResized(bool)
{
    try {
        UpDate_Dim_Dessin();
        Calcul_hiDPI_scale();
        const int64_t width = Canvas1 != nullptr ? Canvas1->width() : 0;
        const int64_t height = Canvas1 != nullptr ? Canvas1->height() : 0;
        // A canvas laid out to nothing still gets a picture of one pixel, so that the paint
        // always has one to copy.
        const int64_t pixelsWide = std::max<int64_t>(1, width * hiDPI_scale);
        const int64_t pixelsHigh = std::max<int64_t>(1, height * hiDPI_scale);
        // A picture of that size already held is kept: the rebuild that the keys below ask for
        // draws it whole. A zoom step, or the layout of a window that opens, then costs no new
        // picture of the canvas's size. A window whose drawing is not made yet (Init_Dessin puts
        // the selection frame at position 0 of its list) makes none: its set-up lays the canvas
        // out more than once, and Init_Dessin makes the picture once, at its final size.
        if (!Liste_Objet.empty()) {
            if (!WPict || WPict->Width() != pixelsWide || WPict->Height() != pixelsHigh)
                WPict = vk::Picture::Create(pixelsWide, pixelsHigh);
            if (!WPict) {
                vk::ui().beep();
                vk::ui().msgBox(Translation::dc_NotEnoughMemory(), vk::MessageIcon::Caution);
                close();
                return;
            }
            WPict->Graphics().SetAntiAliased(Module1::Fl_AntiAliasing);
        }
        WP_Coef_Zoom = -1.0;
        ++WP_Generation;
        if (WP_Reserve)
            WP_Reserve->Drop();
        dropRefine();
        if (w_Data_Prefs->fl_Rulers && !Is_WLibrary) {
            if (topRuler != nullptr)
                topRuler->ChangeSize(topRuler->width(), topRuler->height());
            if (leftRuler != nullptr)
                leftRuler->ChangeSize(leftRuler->width(), leftRuler->height());
        }
    }
    VK_CATCH("WDessin:DoResized")
}

// ---- The reserve

QPoint WDessin::pictureOrigin() const
{
    return originFor(WP_deltax, WP_deltay, WP_Coef_Zoom * static_cast<double>(hiDPI_scale));
}

PictureReserve* WDessin::currentReserve()
{
    if (!WP_Reserve || !WP_Reserve->Holds(WP_Generation) || !WP_WholeOffsets
        || WP_EditedText != NumStringEdit)
        return nullptr;
    return WP_Reserve.get();
}

void WDessin::restartReserve()
{
    if (!WP_WholeOffsets || !WPict) {
        if (WP_Reserve)
            WP_Reserve->Drop();
        return;
    }
    if (!WP_Reserve) {
        WP_Reserve = std::make_shared<PictureReserve>();
        QObject::connect(&WP_Reserve->Timer(), &QTimer::timeout, this, [this] {
            // The reserve is drawn from the objects: not while a command has left them half
            // changed; it goes on once the command is done.
            if (vk::commandHeld()) {
                vk::runAfterCommand(this, [this] {
                    if (WP_Reserve)
                        WP_Reserve->Timer().start();
                });
                return;
            }
            if (TopUpReserve())
                WP_Reserve->Timer().start();
        });
    }
    // 160 points beyond each edge of the canvas: a page step of the scroll bar (150 points), a
    // few line steps, or a hand-tool drag of as much, before the idle slices centre it again. The
    // band costs four bytes a pixel, as the picture does: on a 1600 x 1000 canvas at two pixels a
    // point, about 15 MB and what its tiles' edges add.
    const int margin = static_cast<int>(160 * hiDPI_scale);
    const QRect view(
        -pictureOrigin(), QSize(static_cast<int>(WPict->Width()), static_cast<int>(WPict->Height())));
    WP_Reserve->Restart(WP_Generation, view, margin);
    WP_Reserve->Timer().start();
}

bool WDessin::TopUpReserve()
{
    try {
        PictureReserve* reserve = currentReserve();
        if (reserve == nullptr || !WPict || fl_need_update_wPict || Fl_Create || Fl_ObjetModif)
            return false;
        // Only for the scene the picture shows: the same view, objects, selection and colours.
        if (Canvas1 != nullptr
            && (WPict->Width() != Canvas1->width() * hiDPI_scale
                || WPict->Height() != Canvas1->height() * hiDPI_scale))
            return false;
        const bool dark = w_IsDarkMode();
        if (dark != WP_DarkMode || need_update_wPict())
            return false;
        const QPoint origin = pictureOrigin();
        reserve->CentreOn(
            QRect(-origin, QSize(static_cast<int>(WPict->Width()), static_cast<int>(WPict->Height()))));
        const QRect piece = reserve->NextPiece(reserve->SliceThickness());
        if (piece.isEmpty())
            return false;

        QElapsedTimer clock;
        clock.start();
        {
            // The piece is drawn into the reserve's piece picture, then goes into its tiles. A
            // border around it keeps what lies just before its edges at positive pixels, where
            // the page breaks and the grid round their lines as they do in the picture.
            constexpr int border = 8;
            const QRect drawn(QPoint(border, border), piece.size());
            vk::Picture* const target
                = reserve->PiecePicture(QSize(piece.width() + 2 * border, piece.height() + 2 * border));
            if (target == nullptr)
                return false;
            const Module1::Dessin_En_Cours drawing(*this);
            const bool savedDark = Module1::Fl_DarkMode;
            Module1::Fl_DarkMode = dark;
            WP_Bounds = target->image().size();
            const auto restore = qScopeGuard([&] {
                Module1::Fl_DarkMode = savedDark;
                WP_Bounds.reset();
            });
            vk::Graphics& g = target->Graphics();
            g.SetAntiAliased(WPict->Graphics().AntiAliased());
            const QPoint corner = piece.topLeft() - drawn.topLeft(); // the frame pixel at its (0, 0)
            const QPoint at = corner + origin; // the picture pixel there
            {
                const PictureView view(*this, at);
                drawSceneArea(g, drawn, true, at);
            }
            g.Suspend();
            reserve->TakeFrom(*target, piece, corner);
        }
        reserve->TookTime(
            static_cast<double>(clock.nsecsElapsed()) / 1e6, std::min(piece.width(), piece.height()));
        if (!reserve->NextPiece(1).isEmpty())
            return true;
        // The reserve is whole, the idle work after a rebuild done: what the rebuild and the
        // pieces freed goes back to the system where there is much of it (after the first
        // picture of a large drawing), rather than stay counted in the program's memory.
        reserve->LetGoOfPiece();
        vk::ReturnFreedMemory(vk::kFreedMemoryWorthReturning);
        return false;
    }
    VK_CATCH("WDessin:TopUpReserve", false)
}

bool scenepass::zoomsLineWidths(const WDessin& w)
{
    return w.w_Data_Prefs->fl_zoom_lineWidth;
}

std::shared_ptr<void> scenepass::drawingUnderWay(WDessin& w)
{
    return std::make_shared<Module1::Dessin_En_Cours>(w);
}

// The highlight's pen, of the drawing being drawn (declared with the highlight's look).
bool Stylo_Rond_Dessin_Courant()
{
    WDessin* window = Module1::Dessin_Affiche();
    if (window == nullptr)
        throw vk::NilObjectException(QStringLiteral("No drawing window"));
    return window->w_Data_Prefs->fl_RoundPen;
}
