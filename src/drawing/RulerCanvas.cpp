#include "drawing/RulerCanvas.h"

RulerCanvas::RulerCanvas(QWidget* parent, QString tag)
    : vk::Canvas(parent, std::move(tag))
{
}

void RulerCanvas::MousePosition(int64_t /*x*/, int64_t /*y*/)
{
    // PENDING: the rulers subsystem draws the pointer mark; until then the ruler shows none.
}

void RulerCanvas::SetOrigin(double pixels)
{
    // PENDING: the rulers subsystem redraws the scale from its new origin.
    ruler.origin = pixels;
}

void RulerCanvas::BlitRuler(int64_t /*x*/, int64_t /*y*/)
{
    // PENDING: the rulers subsystem paints the ruler's scale picture; until then the ruler
    // is only repainted blank.
    Refresh(false);
}
