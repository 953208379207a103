// Picking and selection on a drawing window of 100,000 objects of the full mix (segments, arcs,
// rectangles, polygons, texts, hatched rectangles, nested groups, spread over 4000 x 4000
// units): an arrow-tool click that misses everything (the hover object fails and every object
// under the point is asked), the same click right after an object has moved and right after an
// object was added in the middle of the list (the box index follows), the pick of the edit
// tools, a click that selects a whole group, a rectangle selection over the whole drawing and a
// lasso selection over a quarter of it, and the objects that a repaint strip draws. The floors
// are the plain operations on packed arrays of the objects' boxes or group numbers: a scan for
// the point, for the group, and scans listing the boxes inside the rectangle or meeting the
// strip; the rectangle's second floor also marks each object inside selected, and runs in turn
// with the selection in BM_RectangleSelectionOverFlagWrite. The lasso runs in turn with the
// rectangle selection of everything (BM_LassoSelectionOverRectangle) and with its own floor, the
// packed boxes scanned for those lying in the lasso's circle, each marked selected
// (BM_LassoSelectionOverFloor).
// On a window of 1,000,000 objects of the same mix over the same 4000 x 4000 units:
// BM_ArrowClickAnywhereOfAMillion, arrow-tool clicks at points spread over the drawing and far
// around it, nothing selected before each, with the mean time of those that take an object
// (hit_us) and of those that miss (miss_us); and Select All, Deselect All and the rectangle
// selection of everything, each in turn with its floor, a loop writing the selected flags of
// every object through the window's list (BM_SelectAllOfAMillionOverFlagWrite,
// BM_DeselectAllOfAMillionOverFlagWrite, BM_RectangleSelectionOfAMillionOverFlagWrite).

#include "app/module1/Module1_NewDrawing.h"
#include "app/settings/Data_Prefs.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

#include "BenchDrawing.h"
#include "BenchInTurn.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <QCursor>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;

using vkbench::made;

// A new drawing window holding `count` generated objects of the mix over the drawing, all on
// its first layer; it lives for the run.
WDessin& generatedWindow(int count, unsigned seed)
{
    static std::vector<vk::Ref<WDessin>> held;
    held.push_back(Module1::New_Dessin(false, true));
    WDessin& w = *held.back();
    w.Canvas1->resize(1000, 800);
    for (const auto& object : vkbench::generatedObjects(count, drawingSize, seed, { true, false, true }))
        w.Liste_Objet.Append(object);
    vkbench::countOnFirstLayer(w);
    w.Nb_groupe = vkbench::groupsIn(count);
    w.sensitivity = 3;
    return w;
}

// The generated drawing in a drawing window. Made once.
WDessin& window()
{
    static WDessin* made_window = nullptr;
    if (made_window)
        return *made_window;
    vkbench::ensureProgram();
    Module1::SetPalStandart();
    Module1::Cree_Reglages_Par_Defaut();
    Module1::Points_Par_Metre = 2834.6456692913384;
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    made_window = &generatedWindow(objectCount, 20261217);
    return *made_window;
}

struct Box {
    double minX, minY, maxX, maxY;
};

// The objects' bounds, packed: what the floors scan.
const std::vector<Box>& packedBoxes()
{
    static const std::vector<Box> boxes = [] {
        WDessin& w = window();
        std::vector<Box> made(static_cast<size_t>(w.Dim_Liste) + 1);
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            const Objet_Dessin& o = *w.Liste_Objet(i);
            made[static_cast<size_t>(i)] = { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
        }
        return made;
    }();
    return boxes;
}

// A point that no object touches.
void pressOnNothing(WDessin& w)
{
    Geometrie::X_Curseur = -500;
    Geometrie::Y_Curseur = -500;
    w.First_Attirant = 1; // the hover object, which does not pass there
}

void BM_ArrowClickMissingEverything(benchmark::State& state)
{
    WDessin& w = window();
    pressOnNothing(w);
    w.ClicWithArrowNoShift(); // the pick boxes made once
    for (auto _ : state) {
        pressOnNothing(w);
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_ArrowClickMissingEverything)->Unit(benchmark::kMillisecond);

// The floor of a pick: the packed boxes scanned from the top for the point.
void BM_Floor_PickBoxScan(benchmark::State& state)
{
    const std::vector<Box>& boxes = packedBoxes();
    const double x = -500, y = -500, t = 3;
    for (auto _ : state) {
        int64_t found = 0;
        for (size_t i = boxes.size() - 1; i >= 1; --i) {
            const Box& b = boxes[i];
            if (x >= b.minX - t && x <= b.maxX + t && y >= b.minY - t && y <= b.maxY + t) {
                found = static_cast<int64_t>(i);
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_Floor_PickBoxScan)->Unit(benchmark::kMillisecond);

// Any change of an object's bounds reaches the box index at the next click.
void BM_ArrowClickAfterAMove(benchmark::State& state)
{
    WDessin& w = window();
    for (auto _ : state) {
        w.Liste_Objet(objectCount / 2)->Deplace(0, 0);
        pressOnNothing(w);
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_ArrowClickAfterAMove)->Unit(benchmark::kMillisecond);

// A repaint of the whole drawing (zoomed out to show it all) lays out every text again and makes
// objects for a moment (copies of arcs, arrow heads): the click after it finds the box index
// still in step.
void BM_ArrowClickAfterAWholeRepaint(benchmark::State& state)
{
    WDessin& w = window();
    const double zoom = w.Coef_Zoom;
    w.Coef_Zoom = 0.2;
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected(); // the texts laid out at this zoom once
    pressOnNothing(w);
    w.ClicWithArrowNoShift(); // the box index made
    for (auto _ : state) {
        state.PauseTiming();
        w.WP_Coef_Zoom = -1;
        w.Dessine_NoSelected();
        state.ResumeTiming();
        pressOnNothing(w);
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
    }
    w.Coef_Zoom = zoom;
}
// A few repaints: the time measured is the click's alone.
BENCHMARK(BM_ArrowClickAfterAWholeRepaint)->Iterations(8)->Unit(benchmark::kMillisecond);

// An object added in the middle of the list moves every object after it by one position; the
// click after it finds the objects' boxes at their new positions. It goes again between
// measures.
void BM_ArrowClickAfterAnInsertion(benchmark::State& state)
{
    WDessin& w = window();
    const auto added = made<Objet_Line>({ 10, 20 }, { 10, 20 });
    for (auto _ : state) {
        w.Liste_Objet.Insert(objectCount / 2, added);
        w.Dim_Liste += 1;
        w.Tab_Layers(0)->nombre_object += 1;
        pressOnNothing(w);
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
        state.PauseTiming();
        w.Liste_Objet.Remove(objectCount / 2);
        w.Dim_Liste -= 1;
        w.Tab_Layers(0)->nombre_object -= 1;
        pressOnNothing(w);
        w.ClicWithArrowNoShift();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArrowClickAfterAnInsertion)->Unit(benchmark::kMillisecond);

// The click lands on the lowest object of the list: the walk goes from the top to the bottom.
void BM_ArrowClickOnTheBottomObject(benchmark::State& state)
{
    WDessin& w = window();
    const Objet_Dessin& bottom = *w.Liste_Objet(1);
    for (auto _ : state) {
        Geometrie::X_Curseur = bottom.LPointsX(0);
        Geometrie::Y_Curseur = bottom.LPointsY(0);
        w.First_Attirant = 2;
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
        state.PauseTiming();
        w.Deselect_All(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArrowClickOnTheBottomObject)->Unit(benchmark::kMillisecond);

// A plain click on an object while another is selected: the selection is emptied (every flag
// of the list cleared) before the object is taken.
void BM_ArrowClickOnAnotherObject(benchmark::State& state)
{
    WDessin& w = window();
    const Objet_Dessin& target = *w.Liste_Objet(objectCount / 2);
    for (auto _ : state) {
        state.PauseTiming();
        w.Deselect_All(true);
        w.Selectionne_Objet(3, false);
        state.ResumeTiming();
        Geometrie::X_Curseur = target.LPointsX(0);
        Geometrie::Y_Curseur = target.LPointsY(0);
        w.First_Attirant = objectCount / 2;
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
    }
    w.Deselect_All(true);
}
BENCHMARK(BM_ArrowClickOnAnotherObject)->Unit(benchmark::kMillisecond);

// Makes the selection at every iteration, timed, and empties it again, untimed.
template <class Select> void selectThenDeselect(benchmark::State& state, WDessin& w, Select&& select)
{
    w.Deselect_All(true);
    for (auto _ : state) {
        select();
        benchmark::DoNotOptimize(w.NbSelected);
        state.PauseTiming();
        w.Deselect_All(true);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}

// The first grouped object from the middle of the list on.
int64_t groupedMemberInTheMiddle(WDessin& w)
{
    int64_t member = objectCount / 2;
    while (member < w.Dim_Liste && !w.Liste_Objet(member)->isGrouped)
        ++member;
    return member;
}

// A click on a grouped object in the middle of the drawing selects its whole outermost group:
// the members are looked for on the selectable layers.
void BM_SelectAGroup(benchmark::State& state)
{
    WDessin& w = window();
    const int64_t member = groupedMemberInTheMiddle(w);
    selectThenDeselect(state, w, [&] { w.Selectionne_Objet(member, false); });
}
BENCHMARK(BM_SelectAGroup)->Unit(benchmark::kMillisecond);

// Its floor: the outermost group numbers of the objects, packed, scanned for the group.
void BM_Floor_GroupScan(benchmark::State& state)
{
    WDessin& w = window();
    std::vector<int64_t> groups(static_cast<size_t>(w.Dim_Liste) + 1, -1);
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        groups[static_cast<size_t>(i)] = w.Liste_Objet(i)->LastGroupNumber();
    const int64_t group = groups[static_cast<size_t>(groupedMemberInTheMiddle(w))];
    std::vector<int64_t> members;
    for (auto _ : state) {
        members.clear();
        for (size_t i = 1; i < groups.size(); ++i) {
            if (groups[i] == group)
                members.push_back(static_cast<int64_t>(i));
        }
        benchmark::DoNotOptimize(members.data());
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_Floor_GroupScan)->Unit(benchmark::kMillisecond);

// The rubber band (the frame object) drawn over the whole drawing, from its top left corner,
// `margin` units around it.
void bandOverEverything(WDessin& w, double margin = 10)
{
    Objet_Dessin& frame = *w.Liste_Objet(0);
    frame.LPointsX(0) = -margin;
    frame.LPointsY(0) = -margin;
    frame.LPointsX(1) = drawingSize + std::max(100.0, margin);
    frame.LPointsY(1) = drawingSize + std::max(100.0, margin);
    frame.Min_Max();
    Module1::XClic = -margin;
}

// The band over the whole drawing, released.
void selectEverythingInARectangle(WDessin& w)
{
    bandOverEverything(w);
    w.Select_In_Rect(0, static_cast<int64_t>(drawingSize + 100), 0);
}

void BM_RectangleSelectionOfEverything(benchmark::State& state)
{
    WDessin& w = window();
    selectThenDeselect(state, w, [&] { selectEverythingInARectangle(w); });
}
BENCHMARK(BM_RectangleSelectionOfEverything)->Unit(benchmark::kMillisecond);

// The floor of the rectangle selection: the packed boxes inside the rectangle listed in order.
void BM_Floor_RectangleBoxScan(benchmark::State& state)
{
    const std::vector<Box>& boxes = packedBoxes();
    const double x0 = -10, y0 = -10, x1 = drawingSize + 100, y1 = drawingSize + 100;
    std::vector<int64_t> inside;
    for (auto _ : state) {
        inside.clear();
        for (size_t i = 1; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            if (b.minX >= x0 && b.maxX <= x1 && b.minY >= y0 && b.maxY <= y1)
                inside.push_back(static_cast<int64_t>(i));
        }
        benchmark::DoNotOptimize(inside.data());
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_Floor_RectangleBoxScan)->Unit(benchmark::kMillisecond);

// A second floor, nearer what any selection that keeps its flags in the objects must do: the
// same packed scan, each object inside marked selected through the window's list. It touches
// every object once, as the selection does.
void markInsidePlainly(WDessin& w, std::vector<int64_t>& inside)
{
    const std::vector<Box>& boxes = packedBoxes();
    const double x0 = -10, y0 = -10, x1 = drawingSize + 100, y1 = drawingSize + 100;
    inside.clear();
    const std::shared_ptr<Objet_Dessin>* objects = w.Liste_Objet.data();
    for (size_t i = 1; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (b.minX >= x0 && b.maxX <= x1 && b.minY >= y0 && b.maxY <= y1) {
            objects[i]->isSelected = true;
            inside.push_back(static_cast<int64_t>(i));
        }
    }
    benchmark::DoNotOptimize(inside.data());
}

void BM_Floor_RectangleFlagWrite(benchmark::State& state)
{
    WDessin& w = window();
    std::vector<int64_t> inside;
    selectThenDeselect(state, w, [&] { markInsidePlainly(w, inside); });
}
BENCHMARK(BM_Floor_RectangleFlagWrite)->Unit(benchmark::kMillisecond);

// The rectangle selection of everything and the flag-writing floor in turn, each undone untimed.
void BM_RectangleSelectionOverFlagWrite(benchmark::State& state)
{
    WDessin& w = window();
    std::vector<int64_t> inside;
    w.Deselect_All(true);
    vkbench::inTurn(
        state, [&] { selectEverythingInARectangle(w); }, [&] { markInsidePlainly(w, inside); },
        [&] { w.Deselect_All(true); });
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_RectangleSelectionOverFlagWrite)->Unit(benchmark::kMillisecond);

// The preview of the same rectangle, with the pointer resting where the paint was made for.
void BM_RectanglePreviewOfEverything(benchmark::State& state)
{
    WDessin& w = window();
    bandOverEverything(w);
    QImage picture(1000, 800, QImage::Format_ARGB32_Premultiplied);
    QCursor::setPos(w.Canvas1->mapToGlobal(QPoint(500, 400)));
    for (auto _ : state) {
        vk::Graphics g(&picture);
        w.Select_In_Rect_Live(g, 0, 500, 400);
        w.NbSelected = 0;
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_RectanglePreviewOfEverything)->Unit(benchmark::kMillisecond);

// The objects a repaint strip of 1000 x 24 units draws, asked of the box index, beside the
// floor: the packed boxes scanned for the strip.
constexpr double stripTop = drawingSize / 2, stripBottom = drawingSize / 2 + 24;

void BM_CullingOfAStrip(benchmark::State& state)
{
    WDessin& w = window();
    std::vector<int64_t> visible;
    for (auto _ : state) {
        w.Index_Des_Boites().Dans_Rectangle(0, stripTop, 1000, stripBottom, 1, w.Dim_Liste, visible);
        benchmark::DoNotOptimize(visible.data());
    }
    state.counters["objects"] = static_cast<double>(visible.size());
}
BENCHMARK(BM_CullingOfAStrip)->Unit(benchmark::kMillisecond);

void BM_Floor_StripBoxScan(benchmark::State& state)
{
    const std::vector<Box>& boxes = packedBoxes();
    std::vector<int64_t> visible;
    for (auto _ : state) {
        visible.clear();
        for (size_t i = 1; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            if (!(b.maxX < 0 || b.maxY < stripTop || b.minX > 1000 || b.minY > stripBottom))
                visible.push_back(static_cast<int64_t>(i));
        }
        benchmark::DoNotOptimize(visible.data());
    }
    state.counters["objects"] = static_cast<double>(visible.size());
}
BENCHMARK(BM_Floor_StripBoxScan)->Unit(benchmark::kMillisecond);

// A round lasso of 400 points around the middle of the drawing, drawn as the tool draws it and
// left at the end of the list for the selection.
constexpr int lassoPoints = 400;

void drawRoundLasso(WDessin& w)
{
    Geometrie::X_Curseur = drawingSize / 2 + 1000;
    Geometrie::Y_Curseur = drawingSize / 2;
    w.DoToolLasso();
    for (int k = 1; k < lassoPoints; ++k) {
        const double a = 2 * M_PI * k / lassoPoints;
        w.DoMouseDrag_Lasso(drawingSize / 2 + 1000 * std::cos(a), drawingSize / 2 + 1000 * std::sin(a));
    }
    w.Liste_Objet(w.Dim_Liste)->Min_Max();
}

void BM_LassoSelection(benchmark::State& state)
{
    WDessin& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        drawRoundLasso(w);
        state.ResumeTiming();
        w.Select_In_Polygon(w.Dim_Liste);
        benchmark::DoNotOptimize(w.NbSelected);
        state.PauseTiming();
        w.Deselect_All(true);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_LassoSelection)->Unit(benchmark::kMillisecond);

// The floor of the selections of everything: every object's selected flag written through the
// window's list.
void writeEveryFlag(WDessin& w, bool selected)
{
    const std::shared_ptr<Objet_Dessin>* objects = w.Liste_Objet.data();
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        objects[i]->isSelected = selected;
    benchmark::ClobberMemory();
}

// Empties the selection after either turn: the floor's flags are not listed.
void clearSelection(WDessin& w)
{
    if (w.NbSelected > 0)
        w.Deselect_All(true);
    else
        writeEveryFlag(w, false);
}

// The lasso selection beside the rectangle selection of everything, in turn: the lasso (which
// takes a fifth of the objects, and asks the exact test of those near its outline) against the
// plainer selection, as project_ms and floor_ms, with their ratio.
// The lasso selection and `floor` in turn, each undone untimed, the lasso drawn again before
// its turn.
// Every lasso selects the same objects: a turn that found the floor's flags still up would
// toggle them off instead.
template <class Floor> void lassoInTurn(benchmark::State& state, WDessin& w, Floor&& floor)
{
    w.Deselect_All(true);
    drawRoundLasso(w);
    int resets = 0;
    int64_t first = -1;
    bool same = true;
    vkbench::inTurn(
        state,
        [&] {
            w.Select_In_Polygon(w.Dim_Liste);
            if (first < 0)
                first = w.NbSelected;
            same = same && w.NbSelected == first;
        },
        floor,
        [&] {
            clearSelection(w);
            if (++resets % 2 == 0)
                drawRoundLasso(w);
        });
    // The last lasso, drawn for a turn that did not come, goes.
    if (resets % 2 == 0)
        w.Select_In_Polygon(w.Dim_Liste);
    w.Deselect_All(true);
    state.SetItemsProcessed(state.iterations() * objectCount);
    if (!same || first < objectCount / 10)
        state.SkipWithError("The lassos did not all select the objects inside");
}

void BM_LassoSelectionOverRectangle(benchmark::State& state)
{
    WDessin& w = window();
    lassoInTurn(state, w, [&] { selectEverythingInARectangle(w); });
}
BENCHMARK(BM_LassoSelectionOverRectangle)->Unit(benchmark::kMillisecond);

// The lasso selection beside its floor, in turn: the packed boxes scanned for the lasso's box,
// each object whose box lies in the lasso's circle marked selected through the window's list.
void markInsideTheCirclePlainly(WDessin& w, std::vector<int64_t>& inside)
{
    const std::vector<Box>& boxes = packedBoxes();
    const double cx = drawingSize / 2, cy = drawingSize / 2, r2 = 1000.0 * 1000.0;
    const auto in = [&](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r2; };
    inside.clear();
    const std::shared_ptr<Objet_Dessin>* objects = w.Liste_Objet.data();
    for (size_t i = 1; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (b.minX >= cx - 1000 && b.maxX <= cx + 1000 && b.minY >= cy - 1000 && b.maxY <= cy + 1000
            && in(b.minX, b.minY) && in(b.maxX, b.minY) && in(b.minX, b.maxY) && in(b.maxX, b.maxY)) {
            objects[i]->isSelected = true;
            inside.push_back(static_cast<int64_t>(i));
        }
    }
    benchmark::DoNotOptimize(inside.data());
}

void BM_LassoSelectionOverFloor(benchmark::State& state)
{
    WDessin& w = window();
    std::vector<int64_t> inside;
    lassoInTurn(state, w, [&] { markInsideTheCirclePlainly(w, inside); });
}
BENCHMARK(BM_LassoSelectionOverFloor)->Unit(benchmark::kMillisecond);

// ---- A million objects

const int millionCount = vkbench::generatedCount(1000000);

// The window of a million objects, made once, after the first.
WDessin& millionWindow()
{
    static WDessin* made_window = nullptr;
    if (made_window)
        return *made_window;
    window();
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make(); // Select All shows the last object there
    made_window = &generatedWindow(millionCount, 20261221);
    return *made_window;
}

// Clicks with nothing selected at points of a 16 x 16 grid over the drawing and a band of half
// its size around it, each taking what it hits (untimed, the selection is emptied again).
void BM_ArrowClickAnywhereOfAMillion(benchmark::State& state)
{
    WDessin& w = millionWindow();
    w.Deselect_All(true);
    pressOnNothing(w);
    w.ClicWithArrowNoShift(); // the box index made
    int n = 0;
    int64_t hits = 0;
    // The clicks that take an object and those that miss, timed apart as well.
    std::chrono::steady_clock::duration hitTime {}, missTime {};
    for (auto _ : state) {
        const int k = n++ % 256;
        Geometrie::X_Curseur = -drawingSize / 2 + (k % 16) * (2 * drawingSize / 15);
        Geometrie::Y_Curseur = -drawingSize / 2 + (k / 16) * (2 * drawingSize / 15) + 7;
        w.First_Attirant = 1;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
        const auto took = std::chrono::steady_clock::now() - start;
        if (w.NbSelected > 0) {
            state.PauseTiming();
            ++hits;
            hitTime += took;
            w.Deselect_All(true);
            state.ResumeTiming();
        } else {
            missTime += took;
        }
    }
    if (state.iterations() >= 256 && (hits == 0 || hits == state.iterations()))
        state.SkipWithError("The clicks did not both hit and miss");
    const auto microseconds = [](std::chrono::steady_clock::duration d, int64_t count) {
        return count > 0 ? std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(count)
                         : 0.0;
    };
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["hit_us"] = microseconds(hitTime, hits);
    state.counters["miss_us"] = microseconds(missTime, state.iterations() - hits);
}
BENCHMARK(BM_ArrowClickAnywhereOfAMillion)->Unit(benchmark::kMicrosecond);

void BM_SelectAllOfAMillionOverFlagWrite(benchmark::State& state)
{
    WDessin& w = millionWindow();
    w.Deselect_All(true);
    int64_t selected = 0;
    vkbench::inTurn(
        state,
        [&] {
            w.Select_All();
            selected = w.NbSelected;
        },
        [&] { writeEveryFlag(w, true); }, [&] { clearSelection(w); });
    if (selected != w.Dim_Liste)
        state.SkipWithError("Not every object was selected");
}
BENCHMARK(BM_SelectAllOfAMillionOverFlagWrite)->Unit(benchmark::kMillisecond);

void BM_DeselectAllOfAMillionOverFlagWrite(benchmark::State& state)
{
    WDessin& w = millionWindow();
    w.Select_All();
    int turn = 0;
    bool emptied = true;
    vkbench::inTurn(
        state, [&] { w.Deselect_All(true); }, [&] { writeEveryFlag(w, false); },
        [&] {
            // After the window's own turn, every flag is down and the list empty.
            if (turn++ % 2 == 0)
                emptied = emptied && w.NbSelected == 0 && !w.Liste_Objet(w.Dim_Liste / 2)->isSelected;
            w.Select_All();
        });
    w.Deselect_All(true);
    if (!emptied)
        state.SkipWithError("The selection was not emptied");
}
BENCHMARK(BM_DeselectAllOfAMillionOverFlagWrite)->Unit(benchmark::kMillisecond);

void BM_RectangleSelectionOfAMillionOverFlagWrite(benchmark::State& state)
{
    WDessin& w = millionWindow();
    w.Deselect_All(true);
    w.Index_Des_Boites(); // made before the first turn
    int64_t selected = 0;
    vkbench::inTurn(
        state,
        [&] {
            bandOverEverything(w, 1000);
            w.Select_In_Rect(0, static_cast<int64_t>(drawingSize + 1000), 0);
            selected = w.NbSelected;
        },
        [&] { writeEveryFlag(w, true); }, [&] { clearSelection(w); });
    if (selected != w.Dim_Liste)
        state.SkipWithError("Not every object was selected");
}
BENCHMARK(BM_RectangleSelectionOfAMillionOverFlagWrite)->Unit(benchmark::kMillisecond);

} // namespace
