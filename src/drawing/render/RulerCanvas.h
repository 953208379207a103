#pragma once

// The control that shows one ruler of a drawing window: topRuler along the top of the drawing
// canvas and leftRuler along its left side. It holds a graphic ruler (absent while the window's
// rulers are switched off: the control then paints nothing), paints that ruler's picture
// stretched to the control's size in points, and over it a dotted mark at the mouse position.
//
// The drawing window gives the rulers their style, scale, origin and scroll offset (UpDate_Ruler,
// WDessin_Rulers.cpp). A position in points along a ruler equals the canvas coordinate on that
// axis. Mouse moves only store the mark's place and ask for a repaint: the ruler picture is
// redrawn by scrolling, origin, size and rebuild alone.
//
// SetOrigin, Scroll, Reset, Set3D and Transparent need a ruler and raise NilObjectException
// without one; the window's handlers log it under their own tags.

#include "drawing/render/GraphicRuler.h"
#include "drawing/render/RulerStyles.h"
#include "platform/graphics/Canvas.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

class RulerCanvas : public vk::Canvas {
    Q_OBJECT

public:
    explicit RulerCanvas(QWidget* parent = nullptr, QString tag = QString());

    std::shared_ptr<GraphicRuler> ruler; // absent: the rulers are off
    int64_t dx = 0; // the mark on a horizontal ruler, points; -1 hidden
    int64_t dy = 0; // the mark on a vertical ruler, points; -1 hidden

    void MousePosition(int64_t x, int64_t y);
    void SetOrigin(double x);
    void Scroll(int64_t offset);
    void Reset(const std::shared_ptr<FSRulerStyle>& style, int64_t textLocation, double scale, double zoom);
    void Set3D(bool on);
    void Transparent(bool on);
    using vk::Canvas::Transparent;
    // Places the ruler picture in the control and asks for a repaint.
    void BlitRuler(int64_t x, int64_t y);
    // The ruler's picture follows the control's size.
    void ChangeSize(int64_t width, int64_t height);
    // Puts a ruler in the control (nil: the rulers are off). Under a hold the new ruler waits as
    // the one it replaces did, and that one is no longer drawn.
    void Pose_Regle(std::shared_ptr<GraphicRuler> newRuler);

    // Holds the drawing of the control's ruler while it lasts, whichever ruler the control takes
    // meanwhile (Pose_Regle): at its end the ruler shown is drawn once, from its last state, and
    // the control repaints. A new window's set-up changes the rulers' style, scale, origin and
    // size many times over.
    class Tenue {
    public:
        explicit Tenue(RulerCanvas* canvas);
        ~Tenue();
        Tenue(const Tenue&) = delete;
        Tenue& operator=(const Tenue&) = delete;

    private:
        QPointer<RulerCanvas> mCanvas;
    };

private:
    void Event_Paint(vk::Graphics& g);
    GraphicRuler& Ruler() const;

    int mTenues = 0; // holds in force
    std::optional<GraphicRuler::Trace_Differe> mTrace; // the shown ruler's, while held
};
