#pragma once

// What the dimension previews share: they draw thin lines straight onto the canvas, in black
// (white when the canvas paints dark), a drawing point p going to the canvas point
// ((p.x + deltax) × zoom, (p.y + deltay) × zoom). The style's offsets are added in drawing units
// before that, so a preview grows with the zoom while its pen stays one unit wide.

#include "common/Module1_Globals.h"
#include "platform/graphics/Graphics.h"

#include <QPointF>

#include <cmath>
#include <cstdint>

namespace DimensionPreview {

// The preview colour of the paint under way.
inline vk::Color colour()
{
    return Module1::Fl_DarkMode ? Module1::Couleur_Blanc : Module1::Couleur_Noir;
}

// The scroll offset as the objects' own drawing takes it: whole drawing units, truncated
// toward zero.
inline int64_t objectOffset(double delta)
{
    return static_cast<int64_t>(std::trunc(delta));
}

// Draws segments given in drawing units on the canvas of the current paint.
class Stroke {
public:
    Stroke(vk::Graphics& g, double dx, double dy, double zoom)
        : mG(g)
        , mDx(dx)
        , mDy(dy)
        , mZoom(zoom)
    {
    }
    // Pen 1 in the preview colour; neither is put back afterwards.
    void setPen() const
    {
        mG.SetPenSize(1);
        mG.SetDrawingColor(colour());
    }
    void operator()(QPointF a, QPointF b) const
    {
        mG.DrawLine(
            (a.x() + mDx) * mZoom, (a.y() + mDy) * mZoom, (b.x() + mDx) * mZoom, (b.y() + mDy) * mZoom);
    }

private:
    vk::Graphics& mG;
    double mDx;
    double mDy;
    double mZoom;
};

} // namespace DimensionPreview
