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
// (hit_us) and of those that miss (miss_us), and the same clicks each right after a move of ten
// objects (BM_ArrowClickAnywhereAfterAMoveOfAMillion); and Select All, Deselect All and the rectangle
// selection of everything, each in turn with its floor, a loop writing the selected flags of
// every object through the window's list (BM_SelectAllOfAMillionOverFlagWrite,
// BM_DeselectAllOfAMillionOverFlagWrite, BM_RectangleSelectionOfAMillionOverFlagWrite).
// Every measure checks, untimed, that it did its work and fails otherwise: a click on empty
// space selected nothing and began the rubber band at its point, and a click on an object in the
// state it left takes the object a walk over the list finds there; a click on an object took
// it; a selection holds the objects a walk over the list finds (the group's members, those the
// band holds with their groups whole, the lasso's the same every time; at a million, every object
// listed and flagged after each turn, none after each Deselect All); the preview counted them and
// drew their handles; the floors found the same boxes, members or flags; the culling lists the
// objects the strip draws.

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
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
#include "platform/text/Numbers.h"

#include "BenchDrawing.h"
#include "BenchInTurn.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <QCursor>
#include <QImage>
#include <QPointF>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;

using vkbench::made;

// A new drawing window holding `count` generated objects of the mix over the drawing, all on
// its first layer, with its box index in step, as the window's first paint brings it before the
// user clicks or selects in it (no row pays for that once); it lives for the run.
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
    w.Index_Des_Boites();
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

// A point that no object touches, a few units along at each `step` (so that the check tells
// the last click's rubber band from an earlier one's).
constexpr double nothingThere = -500;

void pressOnNothing(WDessin& w, int64_t step = 0)
{
    Geometrie::X_Curseur = nothingThere - static_cast<double>(step % 8);
    Geometrie::Y_Curseur = nothingThere;
    w.First_Attirant = 1; // the hover object, which does not pass there
}

// ---- What the clicks did, checked untimed

// The object a plain click at (x, y) in the drawing takes, found by a walk over the whole
// list: the hover object when the point touches it, else the topmost object the point
// touches; 0 for none.
int64_t objectUnder(WDessin& w, double x, double y)
{
    const auto touched = [&](int64_t n) { return w.Liste_Objet(n)->Clic_On(x, y, w.sensitivity); };
    if (w.First_Attirant >= 1 && w.First_Attirant <= w.Dim_Liste && touched(w.First_Attirant))
        return w.First_Attirant;
    for (int64_t n = w.Dim_Liste; n >= 1; --n) {
        if (touched(n))
            return n;
    }
    return 0;
}

// Whether the click just made at the cursor took `expected`: that object selected and taken
// for dragging; for 0, nothing selected and the rubber band begun at the point.
bool took(const WDessin& w, int64_t expected)
{
    if (expected > 0)
        return w.Objet_Drag == expected && w.Liste_Objet(expected)->isSelected;
    const Objet_Dessin& band = *w.Liste_Objet(0);
    const double x = Geometrie::X_Curseur - w.deltax, y = Geometrie::Y_Curseur - w.deltay;
    return w.NbSelected == 0 && band.isModif && band.LPointsX(0) == x && band.LPointsY(0) == y
        && band.LPointsX(1) == x && band.LPointsY(1) == y;
}

// A click at (x, y), with nothing selected and a hover object the point does not touch (so
// that the box index is asked): whether it took what lies there. The selection is emptied after.
bool clickTakesWhatIsUnder(WDessin& w, double x, double y)
{
    w.Deselect_All(true);
    Geometrie::X_Curseur = x + w.deltax;
    Geometrie::Y_Curseur = y + w.deltay;
    w.First_Attirant = 1;
    while (w.First_Attirant < w.Dim_Liste && w.Liste_Objet(w.First_Attirant)->Clic_On(x, y, w.sensitivity))
        ++w.First_Attirant;
    const int64_t expected = objectUnder(w, x, y);
    w.ClicWithArrowNoShift();
    const bool done = expected > 0 && took(w, expected);
    w.Deselect_All(true);
    return done;
}

// The same on the first point of the object at `position`.
bool clickOnTakesIt(WDessin& w, int64_t position)
{
    const Objet_Dessin& o = *w.Liste_Objet(position);
    return clickTakesWhatIsUnder(w, o.LPointsX(0), o.LPointsY(0));
}

// The check of the clicks on empty space: the last one measured selected nothing and began the
// rubber band at its point, and a click on an object in the middle of the list, in the state
// the clicks left, takes it.
void checkMisses(benchmark::State& state, WDessin& w)
{
    if (!took(w, 0))
        state.SkipWithError("the click on empty space selected something or began no rubber band there");
    else if (!clickOnTakesIt(w, objectCount / 2))
        state.SkipWithError("a click on an object did not take the object under it");
}

void BM_ArrowClickMissingEverything(benchmark::State& state)
{
    WDessin& w = window();
    pressOnNothing(w);
    w.ClicWithArrowNoShift(); // the pick boxes made once
    int64_t k = 0;
    for (auto _ : state) {
        pressOnNothing(w, ++k);
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
    checkMisses(state, w);
}
BENCHMARK(BM_ArrowClickMissingEverything)->Unit(benchmark::kMillisecond);

// The floor of a pick: the packed boxes scanned from the top for the point; the position of
// the first that holds it, 0 for none.
int64_t topmostBoxHolding(const std::vector<Box>& boxes, double x, double y, double t)
{
    for (size_t i = boxes.size() - 1; i >= 1; --i) {
        const Box& b = boxes[i];
        if (x >= b.minX - t && x <= b.maxX + t && y >= b.minY - t && y <= b.maxY + t)
            return static_cast<int64_t>(i);
    }
    return 0;
}

void BM_Floor_PickBoxScan(benchmark::State& state)
{
    const std::vector<Box>& boxes = packedBoxes();
    const double t = 3;
    int64_t found = -1;
    for (auto _ : state) {
        found = topmostBoxHolding(boxes, nothingThere, nothingThere, t);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
    // The scan finds nothing on empty space, and at the middle of an object's box that box or
    // one above it.
    const Box& b = boxes[static_cast<size_t>(objectCount / 2)];
    const int64_t atObject = topmostBoxHolding(boxes, (b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, t);
    if (found != 0)
        state.SkipWithError("the scan found a box on empty space");
    else if (atObject < objectCount / 2)
        state.SkipWithError("the scan did not find the box of an object at its point");
}
BENCHMARK(BM_Floor_PickBoxScan)->Unit(benchmark::kMillisecond);

// The check of the clicks after moves: every move was noted for the index (`noted`), and a move
// of `moved` onto the empty spot reaches the click there.
void checkMovesFollowed(benchmark::State& state, WDessin& w, Objet_Dessin& moved, bool noted)
{
    const double dx = nothingThere - moved.LPointsX(0), dy = nothingThere - moved.LPointsY(0);
    moved.Deplace(dx, dy);
    const bool followed
        = clickTakesWhatIsUnder(w, nothingThere, nothingThere) && w.Liste_Objet(w.Objet_Drag).get() == &moved;
    moved.Deplace(-dx, -dy);
    if (!noted)
        state.SkipWithError("the moves were not noted for the box index");
    else if (!followed)
        state.SkipWithError("the click did not find the object where it was moved");
}

// Any change of an object's bounds reaches the box index at the next click. The object goes
// one unit to the right and back, in turn.
void BM_ArrowClickAfterAMove(benchmark::State& state)
{
    WDessin& w = window();
    Objet_Dessin& moved = *w.Liste_Objet(objectCount / 2);
    pressOnNothing(w);
    w.ClicWithArrowNoShift(); // the box index made
    const int64_t notesBefore = Objet_Dessin::Generation_Boites;
    int64_t k = 0;
    for (auto _ : state) {
        moved.Deplace(k % 2 == 0 ? 1 : -1, 0);
        pressOnNothing(w, ++k);
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
    const int64_t notes = Objet_Dessin::Generation_Boites - notesBefore;
    if (k % 2 == 1)
        moved.Deplace(-1, 0);
    checkMisses(state, w);
    if (state.error_occurred())
        return;
    checkMovesFollowed(state, w, moved, notes >= k);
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
    int64_t k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.WP_Coef_Zoom = -1;
        w.Dessine_NoSelected();
        state.ResumeTiming();
        pressOnNothing(w, ++k);
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
    }
    checkMisses(state, w);
    // After one more repaint, a click on an object finds it in the index.
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected();
    if (!state.error_occurred() && !clickOnTakesIt(w, objectCount / 3))
        state.SkipWithError("after a repaint, a click on an object did not take the object under it");
    w.Coef_Zoom = zoom;
}
// A few repaints: the time measured is the click's alone.
BENCHMARK(BM_ArrowClickAfterAWholeRepaint)->Iterations(8)->Unit(benchmark::kMillisecond);

// An object added in the middle of the list moves every object after it by one position; the
// click after it finds the objects' boxes at their new positions. It goes again between
// measures.
void insertInTheMiddle(WDessin& w, const std::shared_ptr<Objet_Dessin>& added)
{
    w.Liste_Objet.Insert(objectCount / 2, added);
    w.Dim_Liste += 1;
    w.Tab_Layers(0)->nombre_object += 1;
}

void removeFromTheMiddle(WDessin& w)
{
    w.Liste_Objet.Remove(objectCount / 2);
    w.Dim_Liste -= 1;
    w.Tab_Layers(0)->nombre_object -= 1;
}

void BM_ArrowClickAfterAnInsertion(benchmark::State& state)
{
    WDessin& w = window();
    const auto added = made<Objet_Line>({ 10, 20 }, { 10, 20 });
    int64_t k = 0;
    bool missed = true;
    for (auto _ : state) {
        insertInTheMiddle(w, added);
        pressOnNothing(w, ++k);
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
        state.PauseTiming();
        missed = missed && took(w, 0);
        removeFromTheMiddle(w);
        pressOnNothing(w);
        w.ClicWithArrowNoShift();
        state.ResumeTiming();
    }
    // After an insertion, a click on the object it moved up one position takes it there.
    insertInTheMiddle(w, added);
    const bool found = clickOnTakesIt(w, objectCount / 2 + 1);
    removeFromTheMiddle(w);
    if (!missed)
        state.SkipWithError("the click on empty space selected something or began no rubber band there");
    else if (!found)
        state.SkipWithError("after an insertion, a click on an object did not take it at its new position");
}
BENCHMARK(BM_ArrowClickAfterAnInsertion)->Unit(benchmark::kMillisecond);

// A point of the lowest object of the list that no object above it (nor the hover object, the
// second) touches, its points and places along the lines between them tried in turn; none when
// every one is covered.
std::optional<QPointF> uncoveredPointOfTheBottom(WDessin& w)
{
    const Objet_Dessin& bottom = *w.Liste_Objet(1);
    const int64_t n = bottom.LPointsX.Count();
    w.First_Attirant = 2;
    for (int64_t i = 0; i < n; ++i) {
        const int64_t j = std::min(i + 1, n - 1);
        for (int k = 0; k < 8; ++k) {
            const double x = bottom.LPointsX(i) + (bottom.LPointsX(j) - bottom.LPointsX(i)) * k / 8;
            const double y = bottom.LPointsY(i) + (bottom.LPointsY(j) - bottom.LPointsY(i)) * k / 8;
            if (objectUnder(w, x, y) == 1)
                return QPointF(x, y);
        }
    }
    return std::nullopt;
}

// The click lands on the lowest object of the list, where no object above it lies: the walk
// goes from the top to the bottom.
void BM_ArrowClickOnTheBottomObject(benchmark::State& state)
{
    WDessin& w = window();
    const std::optional<QPointF> point = uncoveredPointOfTheBottom(w);
    if (!point) {
        state.SkipWithError("objects above the bottom object cover all of it");
        return;
    }
    pressOnNothing(w);
    w.ClicWithArrowNoShift(); // the box index made
    bool tookIt = true;
    for (auto _ : state) {
        Geometrie::X_Curseur = point->x() + w.deltax;
        Geometrie::Y_Curseur = point->y() + w.deltay;
        w.First_Attirant = 2;
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
        state.PauseTiming();
        tookIt = tookIt && took(w, 1);
        w.Deselect_All(true);
        state.ResumeTiming();
    }
    if (!tookIt)
        state.SkipWithError("the click did not take the bottom object");
}
BENCHMARK(BM_ArrowClickOnTheBottomObject)->Unit(benchmark::kMillisecond);

// A plain click on an object while another is selected: the selection is emptied (every flag
// of the list cleared) before the object is taken.
void BM_ArrowClickOnAnotherObject(benchmark::State& state)
{
    WDessin& w = window();
    const Objet_Dessin& target = *w.Liste_Objet(objectCount / 2);
    const Objet_Dessin& other = *w.Liste_Objet(3);
    bool tookIt = true;
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        // The click before this one took the target, the other object let go.
        tookIt = tookIt && (first || (took(w, objectCount / 2) && !other.isSelected));
        first = false;
        w.Deselect_All(true);
        w.Selectionne_Objet(3, false);
        tookIt = tookIt && other.isSelected;
        state.ResumeTiming();
        Geometrie::X_Curseur = target.LPointsX(0);
        Geometrie::Y_Curseur = target.LPointsY(0);
        w.First_Attirant = objectCount / 2;
        benchmark::DoNotOptimize(w.ClicWithArrowNoShift());
    }
    tookIt = tookIt && took(w, objectCount / 2) && !other.isSelected;
    w.Deselect_All(true);
    if (!tookIt)
        state.SkipWithError("the click did not empty the selection and take the object under it");
}
BENCHMARK(BM_ArrowClickOnAnotherObject)->Unit(benchmark::kMillisecond);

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

// The objects whose selected flag is up.
std::vector<int64_t> flagged(WDessin& w)
{
    std::vector<int64_t> up;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        if (w.Liste_Objet(i)->isSelected)
            up.push_back(i);
    }
    return up;
}

// Whether the window's selection is `expected` (positions ascending, at least one), in its
// list and in the objects' flags.
bool selectionIs(WDessin& w, const std::vector<int64_t>& expected)
{
    if (expected.empty() || w.NbSelected != static_cast<int64_t>(expected.size()))
        return false;
    std::vector<int64_t> listed(w.Liste_Selected.begin() + 1, w.Liste_Selected.begin() + 1 + w.NbSelected);
    std::sort(listed.begin(), listed.end());
    return listed == expected && flagged(w) == expected;
}

// Makes the selection at every iteration, timed, and empties it again, untimed, after `done`
// has told whether it did its work (the run fails with `failure` otherwise).
template <class Select, class Done>
void selectThenDeselect(
    benchmark::State& state, WDessin& w, Select&& select, Done&& done, const char* failure)
{
    clearSelection(w);
    bool allDone = true;
    for (auto _ : state) {
        select();
        benchmark::DoNotOptimize(w.NbSelected);
        state.PauseTiming();
        allDone = allDone && done();
        clearSelection(w);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
    if (!allDone)
        state.SkipWithError(failure);
}

// The first grouped object from the middle of the list on.
int64_t groupedMemberInTheMiddle(WDessin& w)
{
    int64_t member = objectCount / 2;
    while (member < w.Dim_Liste && !w.Liste_Objet(member)->isGrouped)
        ++member;
    return member;
}

// The positions of the objects of that object's outermost group, found by a walk over the list.
std::vector<int64_t> itsGroup(WDessin& w, int64_t member)
{
    std::vector<int64_t> members;
    const int64_t group = w.Liste_Objet(member)->LastGroupNumber();
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        if (w.Liste_Objet(i)->isGrouped && w.Liste_Objet(i)->LastGroupNumber() == group)
            members.push_back(i);
    }
    return members;
}

// A click on a grouped object in the middle of the drawing selects its whole outermost group:
// the members are looked for on the selectable layers.
void BM_SelectAGroup(benchmark::State& state)
{
    WDessin& w = window();
    const int64_t member = groupedMemberInTheMiddle(w);
    const std::vector<int64_t> group = itsGroup(w, member);
    if (group.size() < 2) {
        state.SkipWithError("no group of several objects in the middle of the drawing");
        return;
    }
    selectThenDeselect(
        state, w, [&] { w.Selectionne_Objet(member, false); }, [&] { return selectionIs(w, group); },
        "the click did not select the whole group");
}
BENCHMARK(BM_SelectAGroup)->Unit(benchmark::kMillisecond);

// Its floor: the outermost group numbers of the objects, packed, scanned for the group.
void BM_Floor_GroupScan(benchmark::State& state)
{
    WDessin& w = window();
    std::vector<int64_t> groups(static_cast<size_t>(w.Dim_Liste) + 1, -1);
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        groups[static_cast<size_t>(i)] = w.Liste_Objet(i)->LastGroupNumber();
    const int64_t member = groupedMemberInTheMiddle(w);
    const int64_t group = groups[static_cast<size_t>(member)];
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
    const std::vector<int64_t> expected = itsGroup(w, member);
    if (expected.size() < 2 || members != expected)
        state.SkipWithError("the scan did not find the members of the group");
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

// The objects whose bounds lie inside the band over everything, found by a walk over the list:
// all but the few reaching out of the drawing.
const std::vector<int64_t>& insideTheBand()
{
    static const std::vector<int64_t> inside = [] {
        WDessin& w = window();
        std::vector<int64_t> found;
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            const Objet_Dessin& o = *w.Liste_Objet(i);
            if (o.Min_x >= -10 && o.Max_x <= drawingSize + 100 && o.Min_y >= -10
                && o.Max_y <= drawingSize + 100)
                found.push_back(i);
        }
        return found;
    }();
    return inside;
}

// What the band selects: those objects, less the groups it does not hold whole.
const std::vector<int64_t>& selectedByTheBand()
{
    static const std::vector<int64_t> selected = [] {
        WDessin& w = window();
        const std::vector<int64_t>& inside = insideTheBand();
        std::vector<int64_t> cut; // the outermost groups with a member outside
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            Objet_Dessin& o = *w.Liste_Objet(i);
            if (o.isGrouped && !std::binary_search(inside.begin(), inside.end(), i))
                cut.push_back(o.LastGroupNumber());
        }
        std::vector<int64_t> found;
        for (const int64_t i : inside) {
            Objet_Dessin& o = *w.Liste_Objet(i);
            if (!o.isGrouped || std::find(cut.begin(), cut.end(), o.LastGroupNumber()) == cut.end())
                found.push_back(i);
        }
        return found;
    }();
    return selected;
}

void BM_RectangleSelectionOfEverything(benchmark::State& state)
{
    WDessin& w = window();
    selectThenDeselect(
        state, w, [&] { selectEverythingInARectangle(w); },
        [&] { return selectionIs(w, selectedByTheBand()); },
        "the rectangle did not select the objects inside it");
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
    if (inside.empty() || inside != insideTheBand())
        state.SkipWithError("the scan did not list the boxes inside the rectangle");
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
    selectThenDeselect(
        state, w, [&] { markInsidePlainly(w, inside); },
        [&] { return !inside.empty() && inside == insideTheBand() && flagged(w) == inside; },
        "the scan did not mark the objects inside the rectangle");
}
BENCHMARK(BM_Floor_RectangleFlagWrite)->Unit(benchmark::kMillisecond);

// The rectangle selection of everything and the flag-writing floor in turn, each undone untimed.
void BM_RectangleSelectionOverFlagWrite(benchmark::State& state)
{
    WDessin& w = window();
    std::vector<int64_t> inside;
    clearSelection(w);
    int turn = 0;
    bool selected = true, marked = true;
    vkbench::inTurn(
        state, [&] { selectEverythingInARectangle(w); }, [&] { markInsidePlainly(w, inside); },
        [&] {
            if (turn++ % 2 == 0)
                selected = selected && selectionIs(w, selectedByTheBand());
            else
                marked = marked && !inside.empty() && flagged(w) == insideTheBand();
            clearSelection(w);
        });
    state.SetItemsProcessed(state.iterations() * objectCount);
    if (!selected)
        state.SkipWithError("the rectangle did not select the objects inside it");
    else if (!marked)
        state.SkipWithError("the floor did not mark the objects inside the rectangle");
}
BENCHMARK(BM_RectangleSelectionOverFlagWrite)->Unit(benchmark::kMillisecond);

// The preview of the same rectangle, with the pointer resting where the paint was made for.
void BM_RectanglePreviewOfEverything(benchmark::State& state)
{
    WDessin& w = window();
    clearSelection(w);
    bandOverEverything(w);
    w.Objet_Drag = 0; // as the press on empty space leaves it: the handles are drawn
    QImage picture(1000, 800, QImage::Format_ARGB32_Premultiplied);
    picture.fill(0);
    QCursor::setPos(w.Canvas1->mapToGlobal(QPoint(500, 400)));
    Edit_Palette& palette = *Module1::Palette_Edit;
    palette.Label16.Text.clear();
    for (auto _ : state) {
        vk::Graphics g(&picture);
        w.Select_In_Rect_Live(g, 0, 500, 400);
        w.NbSelected = 0;
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
    // The preview counts every object inside in the edit palette, draws their handles and
    // leaves no flag up.
    const auto counted = static_cast<int64_t>(selectedByTheBand().size());
    if (palette.Label16.Text != vk::Str(counted))
        state.SkipWithError("the preview did not count the objects inside the rectangle");
    else if (!vkbench::painted(picture))
        state.SkipWithError("the preview drew nothing");
    else if (!flagged(w).empty())
        state.SkipWithError("the preview left selected flags up");
}
BENCHMARK(BM_RectanglePreviewOfEverything)->Unit(benchmark::kMillisecond);

// The objects a repaint strip of 1000 x 24 units draws, asked of the box index, beside the
// floor: the packed boxes scanned for the strip.
constexpr double stripTop = drawingSize / 2, stripBottom = drawingSize / 2 + 24;

// The objects of the window that the repaint of the strip draws, found by a walk over the list:
// those the object itself tells are to be drawn in the strip.
std::vector<int64_t> drawnInTheStrip(WDessin& w)
{
    std::vector<int64_t> drawn;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        if (w.Liste_Objet(i)->ObjetADessiner(0, stripTop, 1000, stripBottom))
            drawn.push_back(i);
    }
    return drawn;
}

void BM_CullingOfAStrip(benchmark::State& state)
{
    WDessin& w = window();
    std::vector<int64_t> visible;
    for (auto _ : state) {
        w.Index_Des_Boites().Dans_Rectangle(0, stripTop, 1000, stripBottom, 1, w.Dim_Liste, visible);
        benchmark::DoNotOptimize(visible.data());
    }
    state.counters["objects"] = static_cast<double>(visible.size());
    if (visible.empty() || visible != drawnInTheStrip(w))
        state.SkipWithError("the index did not list the objects the strip draws");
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
    // The objects whose bounds meet the strip itself (the repaint's test without its margin).
    WDessin& w = window();
    std::vector<int64_t> meeting;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const Objet_Dessin& o = *w.Liste_Objet(i);
        if (!(o.Max_x < 0 || o.Max_y < stripTop || o.Min_x > 1000 || o.Min_y > stripBottom))
            meeting.push_back(i);
    }
    if (visible.empty() || visible != meeting)
        state.SkipWithError("the scan did not list the boxes meeting the strip");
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
    clearSelection(w);
    int64_t first = -1;
    bool same = true;
    for (auto _ : state) {
        state.PauseTiming();
        drawRoundLasso(w);
        state.ResumeTiming();
        w.Select_In_Polygon(w.Dim_Liste);
        benchmark::DoNotOptimize(w.NbSelected);
        state.PauseTiming();
        // Every lasso takes the same objects, and leaves the list.
        if (first < 0)
            first = w.NbSelected;
        same = same && w.NbSelected == first && w.Dim_Liste == objectCount
            && static_cast<int64_t>(flagged(w).size()) == first;
        w.Deselect_All(true);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
    if (!same || first < objectCount / 10)
        state.SkipWithError("the lassos did not all select the objects inside");
}
BENCHMARK(BM_LassoSelection)->Unit(benchmark::kMillisecond);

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
// its size around it, each taking what it hits (untimed, the selection is emptied again), and
// `before` called before each (timed apart).
template <class Before> void clickAnywhere(benchmark::State& state, WDessin& w, Before&& before)
{
    w.Deselect_All(true);
    pressOnNothing(w);
    w.ClicWithArrowNoShift(); // the box index made
    int n = 0;
    int64_t hits = 0;
    // The clicks that take an object and those that miss, timed apart as well.
    std::chrono::steady_clock::duration hitTime {}, missTime {};
    for (auto _ : state) {
        const int k = n++ % 256;
        before(n);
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

void BM_ArrowClickAnywhereOfAMillion(benchmark::State& state)
{
    clickAnywhere(state, millionWindow(), [](int) {});
}
BENCHMARK(BM_ArrowClickAnywhereOfAMillion)->Unit(benchmark::kMicrosecond);

// The same clicks, each right after ten objects spread over the list moved by a unit (to the
// right and back, in turn): the box index reads them again before the click.
void BM_ArrowClickAnywhereAfterAMoveOfAMillion(benchmark::State& state)
{
    WDessin& w = millionWindow();
    std::vector<Objet_Dessin*> moved;
    for (int i = 0; i < 10; ++i)
        moved.push_back(w.Liste_Objet(1 + static_cast<int64_t>(i) * (millionCount / 10)).get());
    const int64_t notesBefore = Objet_Dessin::Generation_Boites;
    int moves = 0;
    clickAnywhere(state, w, [&](int n) {
        for (Objet_Dessin* o : moved)
            o->Deplace(n % 2 == 1 ? 1 : -1, 0);
        ++moves;
    });
    const int64_t notes = Objet_Dessin::Generation_Boites - notesBefore;
    if (moves % 2 == 1)
        for (Objet_Dessin* o : moved)
            o->Deplace(-1, 0);
    if (state.error_occurred())
        return;
    checkMovesFollowed(state, w, *moved.back(), notes >= moves);
}
BENCHMARK(BM_ArrowClickAnywhereAfterAMoveOfAMillion)->Unit(benchmark::kMicrosecond);

// Whether every object's selected flag is `up`.
bool everyFlagIs(WDessin& w, bool up)
{
    const std::shared_ptr<Objet_Dessin>* objects = w.Liste_Objet.data();
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        if (objects[i]->isSelected != up)
            return false;
    return true;
}

// A selection of everything and the flag-writing floor in turn, each undone untimed; every turn of
// the selection must have listed and flagged every object, and every turn of the floor flagged
// them all.
template <class Select> void everythingOverFlagWrite(benchmark::State& state, WDessin& w, Select&& select)
{
    int turn = 0;
    bool selected = true, written = true;
    vkbench::inTurn(
        state, select, [&] { writeEveryFlag(w, true); },
        [&] {
            if (turn++ % 2 == 0)
                selected = selected && w.NbSelected == w.Dim_Liste && everyFlagIs(w, true);
            else
                written = written && everyFlagIs(w, true);
            clearSelection(w);
        });
    if (!selected)
        state.SkipWithError("Not every object was selected");
    else if (!written)
        state.SkipWithError("The floor did not flag every object");
}

void BM_SelectAllOfAMillionOverFlagWrite(benchmark::State& state)
{
    WDessin& w = millionWindow();
    w.Deselect_All(true);
    everythingOverFlagWrite(state, w, [&] { w.Select_All(); });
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
                emptied = emptied && w.NbSelected == 0 && everyFlagIs(w, false);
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
    everythingOverFlagWrite(state, w, [&] {
        bandOverEverything(w, 1000);
        w.Select_In_Rect(0, static_cast<int64_t>(drawingSize + 1000), 0);
    });
}
BENCHMARK(BM_RectangleSelectionOfAMillionOverFlagWrite)->Unit(benchmark::kMillisecond);

// BM_IndexOfStackedCopies/copies: the box index brought in step, object by object as each is
// drawn, with that many copies of one line stacked on one another among 1,000 lines over a sheet,
// one line of the sheet drawn after every copy: the copies fill one cell of the index while the
// other cells take one line now and then. Near-linear in the copies.
void BM_IndexOfStackedCopies(benchmark::State& state)
{
    vkbench::ensureApplication();
    const int64_t copies = state.range(0);
    const auto line = [](double x0, double y0, double x1, double y1) {
        auto o = std::make_shared<Objet_Line>();
        o->Constructor(nullptr);
        o->LPointsX = { x0, x1 };
        o->LPointsY = { y0, y1 };
        o->Min_Max();
        return o;
    };
    std::mt19937 random(31);
    std::uniform_real_distribution<double> place(0, 1000);
    const auto spread = [&] {
        const double x = place(random);
        const double y = place(random);
        return line(x, y, x + 5, y + 5);
    };
    for (auto _ : state) {
        state.PauseTiming();
        Index_Boites::Liste list;
        list.Append(line(0, 0, 0, 0)); // the selection frame's place
        for (int i = 0; i < 1000; ++i)
            list.Append(spread());
        Index_Boites index;
        index.Suit(list, list.LastIndex());
        state.ResumeTiming();
        // Each object drawn is told to the index, which the next look follows.
        const auto draw = [&](std::shared_ptr<Objet_Dessin> o) {
            list.Append(std::move(o));
            index.Fin_Changee(list.LastIndex());
            index.Suit(list, list.LastIndex());
        };
        for (int64_t k = 0; k < copies; ++k) {
            draw(line(500, 500, 510, 510));
            draw(spread());
        }
        benchmark::DoNotOptimize(index.Prochain_Sous(list.LastIndex(), 1, -1, 505, 505, 1));
    }
    state.SetComplexityN(copies);
}
BENCHMARK(BM_IndexOfStackedCopies)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
