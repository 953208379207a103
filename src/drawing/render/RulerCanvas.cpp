/*
 * Shows a ruler's ready-made picture in a control, with a position mark laid over it. Changes to
 * the ruler go to the GraphicRuler first, then BlitRuler sets the picture's offset and requests a
 * repaint, so painting only copies pictures. While at least one Tenue exists, mTrace is kept for
 * the ruler in place, and Pose_Regle renews it when the ruler is exchanged.
 */
#include "drawing/render/RulerCanvas.h"

#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <utility>

RulerCanvas::RulerCanvas(QWidget* parent, QString tag)
    : vk::Canvas(parent, std::move(tag))
{
    setFocusPolicy(Qt::NoFocus);
    Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Event_Paint(g); };
}

// The calls that change the ruler go through here and raise without one, whereas painting,
// MousePosition, BlitRuler and ChangeSize quietly do nothing.
GraphicRuler& RulerCanvas::Ruler() const
{
    if (!ruler)
        throw vk::NilObjectException(QStringLiteral("The ruler control has no ruler"));
    return *ruler;
}

// The finished picture, stretched from device pixels into the control's points, and the mark
// over it; the picture covers the whole control and so erases the mark of the last paint.
void RulerCanvas::Event_Paint(vk::Graphics& g)
{
    if (!ruler || !ruler->rulerPic)
        return;
    const vk::Picture& pic = *ruler->rulerPic;
    g.DrawPicture(pic, static_cast<double>(ruler->x), static_cast<double>(ruler->y), width(), height(), 0, 0,
        static_cast<double>(pic.Width()), static_cast<double>(pic.Height()));
    if (!ruler->dashPic)
        return;
    if (ruler->Horizontal())
        g.DrawPicture(*ruler->dashPic, static_cast<double>(dx), 0);
    else
        g.DrawPicture(*ruler->dashPic, 0, static_cast<double>(dy));
}

void RulerCanvas::MousePosition(int64_t x, int64_t y)
{
    if (!ruler)
        return;
    // Zero and negative positions both become -1, while 12 stays 12. Painting uses dx on a
    // horizontal ruler and dy on a vertical one.
    dx = x > 0 ? x : -1;
    dy = y > 0 ? y : -1;
    Refresh(false);
}

void RulerCanvas::SetOrigin(double x)
{
    Ruler().SetOrigin(x);
    BlitRuler(0, 0);
}

void RulerCanvas::Scroll(int64_t offset)
{
    Ruler().Scroll(offset);
    BlitRuler(0, 0);
}

void RulerCanvas::Reset(
    const std::shared_ptr<FSRulerStyle>& style, int64_t textLocation, double scale, double zoom)
{
    Ruler().Reset(style, textLocation, scale, zoom);
    BlitRuler(0, 0);
}

void RulerCanvas::Set3D(bool on)
{
    Ruler().Set3D(on);
    BlitRuler(0, 0);
}

void RulerCanvas::Transparent(bool on)
{
    // The flag is a plain field, so Update has to follow it before the repaint is requested.
    Ruler().transparent = on;
    Ruler().Update();
    BlitRuler(0, 0);
}

void RulerCanvas::BlitRuler(int64_t x, int64_t y)
{
    if (!ruler)
        return;
    ruler->x = x;
    ruler->y = y;
    Refresh(false);
}

void RulerCanvas::ChangeSize(int64_t width, int64_t height)
{
    if (ruler)
        ruler->ChangeSize(width, height);
}

void RulerCanvas::Pose_Regle(std::shared_ptr<GraphicRuler> newRuler)
{
    ruler = std::move(newRuler);
    if (mTenues == 0)
        return;
    // The trace of the former ruler is told to abandon before it is destroyed, and only then is
    // one made for the new ruler. There may be none, if no ruler was set when the hold began.
    if (mTrace)
        mTrace->Abandonne();
    mTrace.reset();
    if (ruler)
        mTrace.emplace(ruler);
}

RulerCanvas::Tenue::Tenue(RulerCanvas* canvas)
    : mCanvas(canvas)
{
    // Only the step from 0 to 1 makes a trace; nested holds just count. The count rises even
    // without a ruler, so that Pose_Regle makes the trace once one arrives.
    if (mCanvas && mCanvas->mTenues++ == 0 && mCanvas->ruler)
        mCanvas->mTrace.emplace(mCanvas->ruler);
}

RulerCanvas::Tenue::~Tenue()
{
    // With two holds, the first to end only lowers the count to 1; the last drops the trace, then
    // requests the repaint.
    if (!mCanvas || --mCanvas->mTenues > 0)
        return;
    mCanvas->mTrace.reset();
    mCanvas->Refresh(false);
}
