// An arrow key held down on a drawing of 100,000 objects (segments, arcs, rectangles, polygons)
// with ten of them selected, on an 844 x 534 surface at zoom 0.25, each press moving the selection
// by one pixel:
// - BM_ArrowKeyNudgeAndPaint: the key's auto-repeated press sent to the drawing window as the
//   window system sends it (the window's key event, the keyboard handler), then the paint of the
//   surface;
// - BM_NudgeAndPaintKeepingThePicture: the floor, the same move of the selected objects done
//   directly, and the paint with the cached picture of the unselected objects kept;
// - BM_ArrowKeyOverNudge: the two in turn, with their ratio;
// - BM_ArrowKeyNudgeOfTenThousandSelected: the key, then the paint, with every tenth object
//   selected, which the surface shows through the selection's picture from the second press on.
// Each press is checked to have moved the selection, and each paint to have shown the move.

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>

#include "BenchDrawing.h"
#include "BenchInTurn.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

const int objectCount = vkbench::generatedCount(100000);

// One drawing unit is a quarter of a pixel at this zoom.
constexpr double step = 4;

WDessin& window()
{
    static bool ready = false;
    WDessin& w = vkbench::paintedWindow(objectCount, 4000, 20261219);
    if (ready)
        return w;
    ready = true;
    w.Liste_Selected.ResizeTo(0);
    w.NbSelected = 0;
    for (int64_t i = 1; i <= w.Dim_Liste && w.NbSelected < 10; i += objectCount / 10) {
        w.Liste_Objet(i)->isSelected = true;
        w.Liste_Selected.Append(i);
        w.NbSelected += 1;
    }
    w.dMoveArrow = step;
    Module1::Palette_Outils->Tool_Selected = 0;
    return w;
}

void paint(WDessin& w, QImage& surface)
{
    vk::Graphics g(&surface);
    w.Canvas1_Paint(w.Canvas1, g, {});
}

// The press of a held arrow key (auto-repeated) or its release, sent to the drawing window.
void arrowKey(WDessin& w, Qt::Key key, QEvent::Type type = QEvent::KeyPress)
{
    QKeyEvent e(type, key, Qt::NoModifier, QString(), type == QEvent::KeyPress);
    QCoreApplication::sendEvent(&w, &e);
}

// Right and left in turn, so that the selection stays where it was: `move` moves the selection
// one way or the other, and the surface is painted. check(), untimed, fails the benchmark unless
// the move moved the selection's first and last objects by the step and the paint changed the
// surface.
class Nudges {
public:
    Nudges(benchmark::State& state, WDessin& w)
        : mState(state)
        , mW(w)
        , mSurface(844, 534, QImage::Format_ARGB32_Premultiplied)
    {
        paint(mW, mSurface);
        mLast = mSurface.copy();
    }

    template <class Move> void operator()(Move move)
    {
        mRight = mN++ % 2 == 0;
        mBefore = lead().Min_x;
        mLastBefore = last().Min_x;
        move(mRight);
        paint(mW, mSurface);
    }

    void check()
    {
        // A bound worked out again from a moved centre may round apart from the old bound moved.
        const auto movedBy = [](double now, double before, double by) {
            return std::abs(now - (before + by)) <= 1e-9 * std::max(1.0, std::abs(before));
        };
        const double by = mRight ? step : -step;
        if (!movedBy(lead().Min_x, mBefore, by) || !movedBy(last().Min_x, mLastBefore, by))
            mState.SkipWithError("the move did not move the selection");
        else if (mSurface == mLast)
            mState.SkipWithError("the paint did not show the move");
        mLast = mSurface.copy();
    }

private:
    const Objet_Dessin& lead() const { return *mW.Liste_Objet(mW.Liste_Selected(1)); }
    const Objet_Dessin& last() const { return *mW.Liste_Objet(mW.Liste_Selected(mW.NbSelected)); }

    benchmark::State& mState;
    WDessin& mW;
    QImage mSurface;
    QImage mLast;
    int mN = 0;
    bool mRight = false;
    double mBefore = 0;
    double mLastBefore = 0;
};

// Each nudge timed, its check not; a failed check ends the run there, its timer stopped.
template <class Move> void timedNudges(benchmark::State& state, WDessin& w, Move move)
{
    Nudges nudge(state, w);
    for (auto _ : state) {
        nudge(move);
        state.PauseTiming();
        nudge.check();
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
}

void byKey(WDessin& w, bool right)
{
    arrowKey(w, right ? Qt::Key_Right : Qt::Key_Left);
}

void byHand(WDessin& w, bool right)
{
    for (int64_t i = 1; i <= w.NbSelected; ++i)
        w.Liste_Objet(w.Liste_Selected(i))->Deplace(right ? step : -step, 0);
}

// The keys are let go at the end, so that no later benchmark finds them held.
void releaseKeys(WDessin& w)
{
    arrowKey(w, Qt::Key_Right, QEvent::KeyRelease);
    arrowKey(w, Qt::Key_Left, QEvent::KeyRelease);
}

void BM_ArrowKeyNudgeAndPaint(benchmark::State& state)
{
    WDessin& w = window();
    timedNudges(state, w, [&](bool right) { byKey(w, right); });
    releaseKeys(w);
}
BENCHMARK(BM_ArrowKeyNudgeAndPaint)->Unit(benchmark::kMillisecond);

void BM_NudgeAndPaintKeepingThePicture(benchmark::State& state)
{
    WDessin& w = window();
    timedNudges(state, w, [&](bool right) { byHand(w, right); });
}
BENCHMARK(BM_NudgeAndPaintKeepingThePicture)->Unit(benchmark::kMillisecond);

// The key moves the selection right, the floor moves it back.
void BM_ArrowKeyOverNudge(benchmark::State& state)
{
    WDessin& w = window();
    Nudges nudge(state, w);
    vkbench::inTurn(
        state, [&] { nudge([&](bool right) { byKey(w, right); }); },
        [&] { nudge([&](bool right) { byHand(w, right); }); }, [&] { nudge.check(); });
    releaseKeys(w);
}
BENCHMARK(BM_ArrowKeyOverNudge)->Unit(benchmark::kMillisecond);

// Every tenth object selected, 10,000 of the 100,000, while it lives; the ten before afterwards.
class TenThousandSelected {
public:
    explicit TenThousandSelected(WDessin& w)
        : mW(w)
        , mBefore(w.Liste_Selected.Clone())
        , mCount(w.NbSelected)
    {
        select(false);
        mW.Liste_Selected.ResizeTo(0);
        mW.NbSelected = 0;
        for (int64_t i = 1; i <= mW.Dim_Liste && mW.NbSelected < 10000; i += 10) {
            mW.Liste_Selected.Append(i);
            mW.NbSelected += 1;
        }
        select(true);
    }
    ~TenThousandSelected()
    {
        select(false);
        mW.Liste_Selected = mBefore;
        mW.NbSelected = mCount;
        select(true);
    }
    TenThousandSelected(const TenThousandSelected&) = delete;
    TenThousandSelected& operator=(const TenThousandSelected&) = delete;

private:
    void select(bool selected)
    {
        for (int64_t k = 1; k <= mW.NbSelected; ++k)
            mW.Liste_Objet(mW.Liste_Selected(k))->isSelected = selected;
    }

    WDessin& mW;
    vk::Array<int64_t> mBefore;
    int64_t mCount;
};

void BM_ArrowKeyNudgeOfTenThousandSelected(benchmark::State& state)
{
    WDessin& w = window();
    const TenThousandSelected selection(w);
    timedNudges(state, w, [&](bool right) { byKey(w, right); });
    releaseKeys(w);
}
BENCHMARK(BM_ArrowKeyNudgeOfTenThousandSelected)->Unit(benchmark::kMillisecond);

} // namespace
