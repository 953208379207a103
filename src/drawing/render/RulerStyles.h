#pragma once

// The ruler styles: which division levels a ruler has and how its strip is painted around the
// engine's marks. A style holds no ruler: every operation is given the one it works on, so the
// two rulers of a drawing window share one style.
//
// FSRulerStyle paints every strip: the background (white, grey 200 with the raised look, dark
// grey 80 in dark mode), the engine's marks and labels, the selection band when there is one, and
// the border along the edge that faces the drawing and along the strip's start (top and left
// rulers only). It builds no levels.
//
// FScm10 chooses the levels from the ruler's scale: the number of centimetres, at 72 points to the
// inch, that one display unit takes on the screen. Its unit length is 28.346456692913385 points
// (a centimetre), so one ruler unit is one display unit of the drawing. The smaller the scale,
// the longer its steps; from scale 8 on, the rows for fractional feet and inches (the front
// drawing's unit -4 or -5) step by halves, quarters, inches and half inches of a foot.

#include "platform/graphics/Color.h"

#include <QString>

#include <cstdint>

class GraphicRuler;

namespace vk {
class Graphics;
}

class FSRulerStyle {
public:
    virtual ~FSRulerStyle() = default;

    // Sets up the ruler's division levels; the base style makes none.
    virtual void BuildRuler(GraphicRuler& ruler);
    // Paints the whole strip into the ruler's context.
    virtual void DrawRuler(GraphicRuler& ruler);
    // A style may draw a label itself and answer true; the base style answers false.
    virtual bool DrawText(
        vk::Graphics& g, const QString& text, int64_t index, int64_t position, int64_t spacing, int64_t side);
    // The band of selWidth pixels from selStart, drawn again on selColor.
    virtual void DrawSelection(GraphicRuler& ruler, vk::Graphics& g);

    vk::Color selColor = vk::Color::RGB(0, 0, 0);
};

class FScm10 : public FSRulerStyle {
public:
    static constexpr double Base_Length = 28.346456692913385;

    void BuildRuler(GraphicRuler& ruler) override;
};
