#pragma once

// What the benchmark programs share.

#include "app/Vorkanda.h"
#include "platform/base/BlockPool.h"
#include "platform/graphics/Color.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <malloc.h>

namespace vkbench {

// The bytes the program holds on its heaps: the general heap's blocks in use and those it mapped,
// the block pool's slabs counted by the blocks handed out of them.
inline double heldBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    const vk::BlockPool::Usage pool = vk::BlockPool::usage();
    return static_cast<double>(heap.uordblks + heap.hblkhd) - static_cast<double>(pool.heapSlabBytes)
        + static_cast<double>(pool.bytes);
}

// One of the program's memory figures of /proc/self/status, in bytes: "VmHWM:" its peak resident
// memory since resetPeakResident, "VmRSS:" its resident memory now; 0 where the system does not
// tell.
inline double statusBytes(const char* field)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, field, std::strlen(field)) == 0)
            kb = std::atof(line + std::strlen(field));
    }
    std::fclose(f);
    return kb * 1024;
}

// Starts the peak resident memory ("VmHWM:") again from the memory resident now.
inline void resetPeakResident()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// Fonts, colours and pictures need an application object, and the benchmark main makes none; a
// drawing window is a widget, so it is a widgets application. It is made once on the offscreen
// platform and never destroyed: drawings and module globals built by a benchmark outlive main's
// return, and Qt must still be there when they go.
inline void ensureApplication()
{
    static QApplication* application = nullptr;
    if (application)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vorkanda_bench";
    static char* argv[] = { name, nullptr };
    application = new QApplication(argc, argv);
}

// The program's application object as well: a drawing window's commands read its menu bar and
// its windows, and a window made without it stops short of what the user's window does. Made
// once and kept for the run, like the application.
inline void ensureProgram()
{
    ensureApplication();
    static Vorkanda* program = nullptr;
    if (!program)
        program = new Vorkanda;
}

// How many objects a generated drawing holds: `standard`, the size the figures are taken at,
// unless VK_BENCH_OBJECTS in the environment asks for fewer. The quick check that every
// benchmark runs to its end (under the sanitizers, where a full drawing takes minutes) asks
// for a small drawing.
inline int generatedCount(int standard)
{
    const int asked = qEnvironmentVariableIntValue("VK_BENCH_OBJECTS");
    return asked > 0 && asked < standard ? asked : standard;
}

// Whether a surface of 32-bit pixels, filled with `background` (see-through unless told) before
// the measure, holds another pixel: the check that a paint benchmark drew something, and did not
// stop short.
inline bool painted(const QImage& surface, QRgb background = 0)
{
    for (int y = 0; y < surface.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(surface.constScanLine(y));
        for (int x = 0; x < surface.width(); ++x) {
            if (line[x] != background)
                return true;
        }
    }
    return false;
}

// Whether a picture of 32-bit pixels holds more than one colour: the check that a repaint onto a
// picture the program itself clears drew something on it.
inline bool holdsADrawing(const QImage& picture)
{
    return !picture.isNull() && painted(picture, reinterpret_cast<const QRgb*>(picture.constScanLine(0))[0]);
}

// A styled straight stroke of a generated drawing.
struct Segment {
    double x1, y1, x2, y2;
    vk::Color color;
    double width;
    bool dashed;
};

// `count` strokes spread over a spanX x spanY area, in a few colours and widths, one in ten
// dashed: the same drawing whatever the surface it is drawn on.
inline std::vector<Segment> generatedSegments(int count, int spanX, int spanY)
{
    std::vector<Segment> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double x = (i * 37) % spanX;
        const double y = (i * 53) % spanY;
        list.push_back({ x, y, x + 40 + i % 60, y + 30 - i % 45, vk::Color(i % 7 * 30, 0, i % 3 * 80, 0),
            1.0 + (i % 4) * 0.5, i % 10 == 0 });
    }
    return list;
}

} // namespace vkbench
