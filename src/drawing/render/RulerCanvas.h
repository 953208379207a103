#pragma once

// The rulers of a drawing window: topRuler along the top edge and leftRuler along the left
// edge, each a canvas that paints its own scale (in the drawing's length unit, from the
// drawing's origin, at the current zoom) and a mark at the pointer's position.
//
// The drawing window lays the rulers out and hands each engine what it shows: the scale, the
// zoom, the unit, the device-pixel position of the user origin and the scroll offset. A ruler
// without an engine (rulers hidden) draws nothing; one with an engine shows its strip: the
// background and the border along the edge that faces the drawing.

#include "platform/graphics/Canvas.h"

#include <cstdint>
#include <memory>

// The divisions of a ruler: one base length of 28.346456692913385 points (a centimetre) per
// unit of the ruler's scale.
class FScm10 {
public:
    static constexpr double Base_Length = 28.346456692913385;
};

// The scale engine of one ruler: what its picture shows.
class GraphicRuler {
public:
    // Side 1 is a ruler along the top edge (horizontal labels), 4 one along the left edge.
    GraphicRuler(int64_t width, int64_t height, int64_t side, int64_t hidpi)
        : Width(width)
        , Height(height)
        , Side(side)
        , HiDPI(hidpi)
    {
    }

    // Takes the values that are not 0 (and the style when one is given).
    void Reset(const std::shared_ptr<FScm10>& style, int64_t textLocation, double scale, double zoom);
    // Stores the scroll offset in device pixels; the zero mark moves with it.
    void Scroll(int64_t offset) { this->offset = offset; }
    // Replaces the picture by one of that size (in points) times the ruler's pixel scale.
    void ChangeSize(int64_t width, int64_t height)
    {
        Width = width;
        Height = height;
    }
    // Where the zero of the scale lies, device pixels from the ruler's start.
    double ZeroMark() const { return position * scale - offset; }

    int64_t Width = 0;
    int64_t Height = 0;
    int64_t Side = 1;
    int64_t HiDPI = 1;
    std::shared_ptr<FScm10> Style;
    int64_t TextLocation = 0;
    double scale = 1.0; // one ruler unit over the style's base length
    double zoom = 1.0;
    double position = 0.0; // the user origin, over the scale
    int64_t offset = 0; // the scroll offset, device pixels
    int64_t L_Unite = 0; // unit code, for the labels
    int64_t L_Frac_Denominator = 0;
};

class RulerCanvas : public vk::Canvas {
    Q_OBJECT

public:
    explicit RulerCanvas(QWidget* parent = nullptr, QString tag = QString());

    std::shared_ptr<GraphicRuler> ruler; // nil: the ruler draws nothing
    int64_t dx = 0;
    int64_t dy = 0;

    // Hands the values to the engine and shows the ruler again.
    void Reset(const std::shared_ptr<FScm10>& style, int64_t textLocation, double scale, double zoom);
    // Moves the pointer mark to the pointer's position on the drawing canvas.
    void MousePosition(int64_t x, int64_t y);
    // The device-pixel position of the scale's zero before scrolling.
    void SetOrigin(double pixels);
    // Copies the ruler's picture to the screen at (x, y).
    void BlitRuler(int64_t x, int64_t y);
    // The engine's picture follows the control's size.
    void ChangeSize(int64_t width, int64_t height);

private:
    void Event_Paint(vk::Graphics& g);
};
