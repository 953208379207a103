#pragma once

// The rulers of a drawing window: topRuler along the top edge and leftRuler along the left
// edge, each a canvas that paints its own scale (in the drawing's length unit, from the
// drawing's origin, at the current zoom) and a mark at the pointer's position.

#include "platform/Canvas.h"

#include <cstdint>

// The scale engine of one ruler: what its picture shows.
class GraphicRuler {
public:
    enum class Orientation { Top, Left };

    GraphicRuler() = default;
    GraphicRuler(int64_t width, int64_t height, Orientation orientation, int64_t scale)
        : Width(width)
        , Height(height)
        , Kind(orientation)
        , Scale(scale)
    {
    }

    // Shifts the scale by that many pixels (the view's scroll position in the ruler's pixels).
    void Scroll(int64_t pixels) { offset = pixels; }

    int64_t offset = 0; // the shift set by Scroll, pixels
    double origin = 0.0; // where the scale reads 0, pixels from the start of the drawing
    int64_t Width = 0;
    int64_t Height = 0;
    Orientation Kind = Orientation::Top;
    int64_t Scale = 1; // picture pixels per canvas point: 1 or 2
};

class RulerCanvas : public vk::Canvas {
    Q_OBJECT

public:
    explicit RulerCanvas(QWidget* parent = nullptr, QString tag = QString());

    GraphicRuler ruler;
    int64_t dx = 0;
    int64_t dy = 0;

    // Moves the pointer mark to the pointer's position on the drawing canvas.
    void MousePosition(int64_t x, int64_t y);
    // Moves the scale's origin, in pixels.
    void SetOrigin(double pixels);
    // Copies the ruler's picture to the screen at (x, y).
    void BlitRuler(int64_t x, int64_t y);
};
