#pragma once

// The exact picture of a new view, painted in slices, and the picture kept of the fitted view.
//
// A zoom, or a jump of the view that a scroll of the picture cannot follow, on a drawing of
// RefinedFrom objects or more shows the cached picture moved and scaled to the new view at once:
// that preview is taken as the canvas shows it, one pixel a point, and the paints show it until
// the exact picture of the new view is whole. That one is painted into the cached picture itself,
// a slice of a few milliseconds at a time from a zero-delay timer, so that a click, a key or a
// wheel turn waits one slice at the most. The slices draw what a whole rebuild draws, in its
// order, with one painter kept open from the first slice to the last: the finished picture holds
// the rebuild's pixels. A new view before the end starts the slices again from that view, the
// preview kept; a change of the drawing ends them, and the next paint rebuilds the picture as
// before. While they run, the preview costs 4 bytes a canvas point (6.4 MB on 1600 x 1000).
//
// Zoom to the objects notes the bounds it fitted and the view it gave. Once the picture of that
// view is exact, it is kept too (a QImage that shares the picture's pixels until the picture is
// drawn into again, then one picture of the canvas's size: 4 bytes a pixel, 25.6 MB on a
// 1600 x 1000 canvas at two pixels a point), for as long as the scene is the one it shows: the
// same fit again takes the bounds and the picture from there, without a walk over the objects
// or a paint. Any change of the scene lets go of both.

#include "drawing/render/StripIndex.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QTimer;

namespace vk {
class Picture;
}

// A view of the drawing: the zoom and the offsets.
struct SceneView {
    double zoom = 0;
    double dx = 0;
    double dy = 0;
    friend bool operator==(const SceneView&, const SceneView&) = default;
};

class ZoomRefine {
public:
    // From how many objects in the drawing a new view is refined in slices: a smaller one is
    // drawn whole within a frame.
    static constexpr int64_t RefinedFrom = 4000;
    // How long a slice draws before it lets input through, in nanoseconds, and how many objects
    // it looks at the most.
    static constexpr int64_t SliceNanoseconds = 6'000'000;
    static constexpr int64_t SliceObjects = 2048;

    ZoomRefine();
    ~ZoomRefine();
    ZoomRefine(const ZoomRefine&) = delete;
    ZoomRefine& operator=(const ZoomRefine&) = delete;

    // Starts the slices for the view of that scene, drawing into `picture` (the cached picture,
    // whose pixels they replace), while paints show `preview`: the picture in hand as the canvas
    // showed it at `previewView`, one pixel a point.
    void Begin(const SceneView& view, int64_t scene, std::shared_ptr<vk::Picture> picture,
        std::shared_ptr<vk::Picture> preview, const SceneView& previewView);
    // Starts the slices over for another view, the preview kept.
    void Restart(const SceneView& view);
    // Ends the slices: none is left. True when they had drawn into the picture already.
    bool Stop();
    bool UnderWay() const { return mPicture != nullptr; }

    const SceneView& View() const { return mView; }
    int64_t Scene() const { return mScene; }
    const std::shared_ptr<vk::Picture>& Picture() const { return mPicture; }
    const std::shared_ptr<vk::Picture>& Preview() const { return mPreview; }
    const SceneView& PreviewView() const { return mPreviewView; }

    // Where the slices are: whether the background is drawn, whether the painter was moved for
    // the objects, and the next object to look at: its layer and its place in the list, or, for
    // a view of a small part of the drawing, its place among the objects the box index found
    // near the view (`found`, the answer `strips` holds).
    bool backgroundDrawn = false;
    bool moved = false;
    bool walkChosen = false;
    int64_t layer = 0;
    int64_t object = 0;
    std::shared_ptr<StripIndex> strips;
    const std::vector<StripIndex::Entry>* found = nullptr;
    size_t entry = 0;

    // The timer that runs the slices, single-shot at zero delay.
    QTimer& Timer() { return *mTimer; }

private:
    SceneView mView;
    int64_t mScene = -1;
    std::shared_ptr<vk::Picture> mPicture;
    std::shared_ptr<vk::Picture> mPreview;
    SceneView mPreviewView;
    std::unique_ptr<QTimer> mTimer;
};

// The view Zoom to the objects gave, the bounds it fitted, and the exact picture of that view once
// there is one, for one scene (-1: the scene the next exact picture shows, once the bounds are
// found to be still those of the drawing).
struct FitPicture {
    std::array<double, 4> bounds {};
    SceneView view;
    int64_t scene = -1;
    QImage picture;
};
