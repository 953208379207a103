#include "drawing/render/RulerCanvas.h"

void GraphicRuler::Reset(
    const std::shared_ptr<FScm10>& style, int64_t textLocation, double scale, double zoom)
{
    if (style)
        Style = style;
    if (textLocation != 0)
        TextLocation = textLocation;
    if (scale != 0)
        this->scale = scale;
    if (zoom != 0)
        this->zoom = zoom;
}

RulerCanvas::RulerCanvas(QWidget* parent, QString tag)
    : vk::Canvas(parent, std::move(tag))
{
}

void RulerCanvas::Reset(const std::shared_ptr<FScm10>& style, int64_t textLocation, double scale, double zoom)
{
    if (ruler)
        ruler->Reset(style, textLocation, scale, zoom);
    BlitRuler(0, 0);
}

void RulerCanvas::MousePosition(int64_t /*x*/, int64_t /*y*/)
{
    // PENDING: the rulers subsystem draws the pointer mark; until then the ruler shows none.
}

void RulerCanvas::SetOrigin(double pixels)
{
    if (ruler)
        ruler->position = pixels == 0 ? 0.0 : (static_cast<double>(ruler->offset) + pixels) / ruler->scale;
    BlitRuler(0, 0);
}

void RulerCanvas::BlitRuler(int64_t /*x*/, int64_t /*y*/)
{
    // PENDING: the rulers subsystem paints the ruler's scale picture; until then the ruler
    // is only repainted blank.
    if (ruler)
        Refresh(false);
}

void RulerCanvas::ChangeSize(int64_t width, int64_t height)
{
    if (ruler)
        ruler->ChangeSize(width, height);
}
