#include "drawing/render/RulerCanvas.h"

#include "common/Module1_Globals.h"
#include "platform/graphics/Graphics.h"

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
    Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Event_Paint(g); };
}

// The strip as the rulers' base style paints it: the background, white or dark grey, and a line
// along the edge that faces the drawing and along the outer end.
// PENDING: the rulers subsystem draws the scale's marks and labels and the pointer mark over it.
void RulerCanvas::Event_Paint(vk::Graphics& g)
{
    if (!ruler)
        return;
    const double w = width();
    const double h = height();
    g.SetAntiAliased(false);
    g.SetDrawingColor(Module1::Fl_DarkMode ? vk::Color::RGB(80, 80, 80) : vk::Color::RGB(255, 255, 255));
    g.FillRectangle(0, 0, w, h);
    g.SetDrawingColor(Module1::Fl_DarkMode ? vk::Color::RGB(238, 238, 238) : vk::Color::RGB(0, 0, 0));
    g.SetPenSize(1);
    if (ruler->Side == 1) {
        g.DrawLine(0, h - 1, w, h - 1);
        g.DrawLine(0, 0, 0, h);
    } else if (ruler->Side == 4) {
        g.DrawLine(0, 0, w, 0);
        g.DrawLine(w - 1, 0, w - 1, h);
    }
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
