// The graphic ruler: its picture, its anchored zero, its mouse mark.

#include "drawing/render/GraphicRuler.h"

#include "common/Module1_Globals.h"
#include "drawing/render/RulerStyles.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

// picDepth and hiDPI_scale are set before NewPicture, which reads them, and the picture comes
// before Constructor, which sizes the mouse mark from its graphics. If the picture fails, dashPic
// stays empty too and UpdateMousePosition draws nothing.
GraphicRuler::GraphicRuler(int64_t width, int64_t height, int64_t newSide, int64_t hiDPI)
{
    side = newSide;
    scale = 1;
    try {
        picDepth = 16;
        hiDPI_scale = hiDPI;
        NewPicture(width, height);
        Constructor(rulerPic->Graphics(), newSide);
    } catch (const std::exception&) {
        // A ruler that could not get its picture stays blank.
    }
}

GraphicRuler::GraphicRuler(vk::Graphics& context, int64_t newSide)
{
    Constructor(context, newSide);
}

GraphicRuler::~GraphicRuler() = default;

void GraphicRuler::Constructor(vk::Graphics& context, int64_t newSide)
{
    side = newSide;
    g = &context;
    scale = 1;
    if (picDepth == 0)
        picDepth = 16;
    // Made last, as it reads the size of g. During construction the call does not reach an
    // override in a derived class.
    dashPic = MakeDashPic();
}

// The picture in device pixels; at least one pixel each way, as a ruler laid out at no size
// (rulers switched off) still has a picture to keep.
void GraphicRuler::NewPicture(int64_t width, int64_t height)
{
    rulerPic = std::make_shared<vk::Picture>(std::max<int64_t>(1, width * hiDPI_scale),
        std::max<int64_t>(1, height * hiDPI_scale), static_cast<int>(picDepth));
    // g moves on with the picture, as the graphics it pointed to belong to the one just replaced.
    g = &rulerPic->Graphics();
    // Marks stand on whole pixels.
    g->SetAntiAliased(false);
}

std::shared_ptr<vk::Picture> GraphicRuler::MakeDashPic()
{
    const vk::Color mark = Module1::Fl_DarkMode ? vk::Color::RGB(255, 255, 255) : vk::Color::RGB(255, 0, 0);
    const bool horizontal = Horizontal();
    const auto depth = static_cast<int64_t>(std::trunc(horizontal ? g->Height() : g->Width()));
    auto dash = std::make_shared<vk::Picture>(
        horizontal ? 1 : std::max<int64_t>(1, depth), horizontal ? std::max<int64_t>(1, depth) : 1, 32);
    vk::RGBSurface pixels = dash->RGBSurface();
    // Marks every other pixel across the strip: a depth of 15 marks 0, 2 and so on up to 12, and a
    // depth of 1 marks none.
    for (int64_t j = 0; j <= depth - 2; j += 2)
        pixels.SetPixel(horizontal ? 0 : j, horizontal ? j : 0, mark);
    return dash;
}

int64_t GraphicRuler::Pixel_Offset(double pixels)
{
    // The clamp keeps the value within int64_t, as converting one out of range is undefined. 12.9
    // gives 12 and -2.7 gives -2.
    return std::isfinite(pixels) ? static_cast<int64_t>(std::trunc(std::clamp(pixels, -1e15, 1e15))) : 0;
}

void GraphicRuler::ChangeSize(int64_t width, int64_t height)
{
    try {
        if (rulerPic)
            NewPicture(width, height);
        Update();
    } catch (const std::exception&) {
    }
}

void GraphicRuler::Reset(
    const std::shared_ptr<FSRulerStyle>& newStyle, int64_t newTextLocation, double newScale, double newZoom)
{
    try {
        if (newStyle)
            style = newStyle;
        if (newScale != 0 && std::isfinite(newScale)) {
            // position is converted before scale changes, so that their product stays the same: 10
            // at scale 2 becomes 5 at scale 4, both 20 pixels.
            if (scale != 0)
                position = scale * position / newScale;
            scale = newScale;
        }
        if (newZoom != 0 && std::isfinite(newZoom)) {
            // The zero moves with the zoomed content: position 10 at zoom 1 becomes 20 at zoom 2.
            // The first zoom, set over 0, leaves position as it is.
            if (ZCoef_Zoom != 0)
                position = position / ZCoef_Zoom * newZoom;
            ZCoef_Zoom = newZoom;
        }
        if (newTextLocation != 0)
            textLocation = newTextLocation;
        ChangeFont(QStringLiteral("System"), 10, false, false);
        if (!style)
            return;
        style->BuildRuler(*this);
        if (SanityCheck())
            Update();
    } catch (const std::exception&) {
    }
}

void GraphicRuler::SetOrigin(double at)
{
    if (!std::isfinite(at))
        return;
    // The inverse of the sum in Update: 30 with offset 20 and scale 2 gives position 25, and 25 ×
    // 2 − 20 is 30 again.
    position = at == 0 ? 0.0 : (static_cast<double>(offset) + at) / scale;
    Update();
}

void GraphicRuler::Scroll(int64_t newOffset)
{
    offset = newOffset;
    Update();
}

void GraphicRuler::Update()
{
    origin = position * scale - static_cast<double>(offset);
    Trace();
}

void GraphicRuler::Trace()
{
    // During a hold the request is only noted. Update has already set origin, so one later drawing
    // shows the last state.
    if (mDifferes > 0) {
        mTraceAttendu = true;
        return;
    }
    try {
        if (style)
            style->DrawRuler(*this);
    } catch (const std::exception&) {
    }
}

GraphicRuler::Trace_Differe::Trace_Differe(std::shared_ptr<GraphicRuler> ruler)
    : mRuler(std::move(ruler))
{
    ++mRuler->mDifferes;
}

GraphicRuler::Trace_Differe::~Trace_Differe()
{
    // With nested holds only the last one to end draws: the first takes the count from 2 to 1 and
    // returns.
    if (--mRuler->mDifferes > 0 || !mRuler->mTraceAttendu)
        return;
    mRuler->mTraceAttendu = false;
    mRuler->Trace();
}

void GraphicRuler::Set3D(bool on)
{
    draw3D = on;
    Update();
}

void GraphicRuler::Selection(int64_t start, int64_t width)
{
    selStart = start;
    selWidth = width;
    Update();
}

void GraphicRuler::UpdateMousePosition(vk::Graphics& target, int64_t a, int64_t b, int64_t c)
{
    try {
        if (!rulerPic || !dashPic)
            return;
        const auto w = static_cast<double>(rulerPic->Width());
        const auto h = static_cast<double>(rulerPic->Height());
        const auto old = static_cast<double>(oldMouse);
        if (Horizontal()) {
            // The strip is restored before the new mark is drawn, so a mouse that has not moved
            // keeps its mark. With the old mark at 120 and c at 40, column 80 of rulerPic is
            // copied back.
            target.DrawPicture(
                *rulerPic, old, static_cast<double>(b), 1, h, old - static_cast<double>(c), 0, 1, h);
            target.DrawPicture(*dashPic, static_cast<double>(a), static_cast<double>(b));
            oldMouse = a;
        } else {
            target.DrawPicture(
                *rulerPic, static_cast<double>(a), old, w, 1, 0, old - static_cast<double>(c), w, 1);
            target.DrawPicture(*dashPic, static_cast<double>(a), static_cast<double>(b));
            oldMouse = b;
        }
    } catch (const std::exception&) {
    }
}
