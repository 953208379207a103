/*
 * Captures drawing calls by putting a custom Qt paint engine behind an ordinary graphics context.
 * Code under test draws on g(); Qt passes pen changes and primitives to the engine, which stores
 * plain segments and merely counts paths and polygons. Results build up over successive draws
 * until clear() or a new recorder.
 */
#pragma once

// A graphics context that keeps the segments drawn on it, each with the pen it was drawn with,
// instead of painting pixels: the previews' lines are read back exactly as the code gave them.

#include "platform/graphics/Graphics.h"

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>

#include <memory>
#include <vector>

class RecordingGraphics {
public:
    struct Segment {
        QLineF line;
        QColor colour;
        double width;
    };

    RecordingGraphics()
        : mDevice(std::make_unique<Device>())
        , mGraphics(std::make_unique<vk::Graphics>(mDevice.get()))
    {
    }

    vk::Graphics& g() { return *mGraphics; }
    // Refers to the live list: later drawing adds to it and clear() empties it, so copy it to keep
    // a result.
    const std::vector<Segment>& segments() const { return mDevice->engine.segments; }
    // Curves and shapes (an object's own drawing) other than plain segments.
    int paths() const { return mDevice->engine.paths; }
    // The engine's pen stays, because Qt reports a pen only when it changes.
    void clear()
    {
        mDevice->engine.segments.clear();
        mDevice->engine.paths = 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming every feature keeps Qt from emulating any, so lines arrive as lines instead of
        // being turned into paths.
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // The pen is remembered here because drawLines() is not given one.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyPen)
                pen = state.pen();
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                segments.push_back({ lines[i], pen.color(), pen.widthF() });
        }
        void drawPath(const QPainterPath&) override { ++paths; }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++paths; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        // The base class would draw text as paths, which would raise the count.
        void drawTextItem(const QPointF&, const QTextItem&) override { }
        Type type() const override { return QPaintEngine::User; }

        QPen pen;
        std::vector<Segment> segments;
        int paths = 0;
    };

    class Device : public QPaintDevice {
    public:
        QPaintEngine* paintEngine() const override { return &engine; }
        int metric(PaintDeviceMetric m) const override
        {
            // The sizes agree with each other: 4000 pixels at 72 per inch are 55.56 inches, or
            // 1411 mm.
            switch (m) {
            case PdmWidth:
            case PdmHeight:
                return 4000;
            case PdmWidthMM:
            case PdmHeightMM:
                return 1411;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 72;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return 0;
            }
        }
        // Mutable because paintEngine() is const but must return a non-const pointer.
        mutable Engine engine;
    };

    // Declared before the graphics context, which holds a raw pointer to it: the device is built
    // first and destroyed last.
    std::unique_ptr<Device> mDevice;
    std::unique_ptr<vk::Graphics> mGraphics;
};
