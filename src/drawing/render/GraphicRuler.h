#pragma once

// A ruler engine with a picture of its own: rulerPic, as large as the ruler control in device
// pixels, into which its style paints the strip, and dashPic, the dotted mouse mark one pixel
// across that the control draws over it.
//
// The zero stays anchored to the content: position is the zero's place before scrolling, over
// the scale, and after every Update origin = position × scale − offset, where offset is the
// scroll offset in picture pixels. Scrolling moves the zero with the content; Reset with a new
// scale or zoom keeps it over the same point of the content.
//
// Every change of what is shown (origin, scroll, size, reset) repaints the whole picture through
// the style, or once at the end of a hold (Trace_Differe); the mouse mark never does. Reset, Update,
// ChangeSize, UpdateMousePosition and the constructor end quietly on any error, leaving the ruler as far as
// they got: a ruler without a style stays blank. Origins and scroll offsets that are not finite are ignored.

#include "drawing/render/QuorvRuler.h"

#include <cstdint>
#include <memory>

class FSRulerStyle;

namespace vk {
class Graphics;
class Picture;
} // namespace vk

class GraphicRuler : public QuorvRuler {
public:
    // A picture of width × hiDPI by height × hiDPI pixels (depth 16) along side 1 to 4.
    GraphicRuler(int64_t width, int64_t height, int64_t side, int64_t hiDPI);
    // Draws into a context that the caller holds.
    GraphicRuler(vk::Graphics& g, int64_t side);
    ~GraphicRuler() override;

    void BlitRuler_old(int64_t, int64_t) { }
    // A new picture of that size in points, then a repaint; without a picture only the repaint.
    virtual void ChangeSize(int64_t width, int64_t height);
    virtual void Reset(const std::shared_ptr<FSRulerStyle>& newStyle, int64_t newTextLocation,
        double newScale, double newZoom);
    virtual bool SanityCheck() { return true; }
    virtual void Scroll(int64_t newOffset);
    virtual void Set3D(bool on);
    // Puts the zero at picture position x as the strip is scrolled now; 0 puts it at the
    // unscrolled start.
    virtual void SetOrigin(double x);
    virtual void Update();
    virtual std::shared_ptr<vk::Picture> MakeDashPic();
    virtual void Selection(int64_t start, int64_t width);
    // Draws the mark into g at a (horizontal) or b (vertical), restoring the strip under the
    // previous mark; c is where the picture starts in g along the strip.
    virtual void UpdateMousePosition(vk::Graphics& target, int64_t a, int64_t b, int64_t c);

    // A scroll offset in picture pixels as the window hands it over: truncated, and none for one
    // that is not a number.
    static int64_t Pixel_Offset(double pixels);

    // For its lifetime, the changes made to the ruler (style, scale, origin, scroll) draw
    // nothing; at its end the picture is drawn once, from the last state, when a change asked
    // for it. Each drawing paints the whole picture from the ruler's state, so the picture is
    // the one the last change would have drawn. The hold keeps the ruler while it lasts.
    class Trace_Differe {
    public:
        explicit Trace_Differe(std::shared_ptr<GraphicRuler> ruler);
        ~Trace_Differe();
        Trace_Differe(const Trace_Differe&) = delete;
        Trace_Differe& operator=(const Trace_Differe&) = delete;
        // Drops the drawing the changes asked for so far: for a ruler that is no longer shown.
        void Abandonne() { mRuler->mTraceAttendu = false; }

    private:
        std::shared_ptr<GraphicRuler> mRuler;
    };

    int64_t offset = 0;
    int64_t oldMouse = 0;
    double position = 0;
    std::shared_ptr<vk::Picture> rulerPic;
    std::shared_ptr<vk::Picture> dashPic;
    int64_t selStart = 0;
    int64_t selWidth = 0;
    double ZCoef_Zoom = 0;
    int64_t x = 0;
    int64_t y = 0;

private:
    void Constructor(vk::Graphics& context, int64_t newSide);
    // Draws the picture through the style, or notes the drawing for the end of the hold.
    void Trace();

    int mDifferes = 0; // holds in force
    bool mTraceAttendu = false; // a change asked for a drawing during the hold
    void NewPicture(int64_t width, int64_t height);
};
