#pragma once

// The picture of the selected objects that a drag moves: drawn once, transparent around them, as
// the surface shows them, then copied at each move of the drag by the whole pixels the objects
// moved since, instead of drawing every one of them again.
//
// It answers for one scene only: the view, the selection and the drawing's state as they were
// when it was drawn (its Scene), and the objects' boxes then, by which a later paint finds how
// far they moved and that they moved all alike.

#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

struct DragPicture {
    // What the selection's drawing depends on besides the objects themselves.
    struct Scene {
        double zoom = 0;
        double deltax = 0;
        double deltay = 0;
        double pixelRatio = 0;
        int width = 0; // the surface, points
        int height = 0;
        int64_t selected = 0; // NbSelected, the last entry of the selection, Dim_Liste
        int64_t lastSelected = 0;
        int64_t objects = 0;
        int64_t undoIndex = 0;
        int64_t dragged = 0; // Objet_Drag
        int64_t handleSize = 0;
        int cap = 0;
        int join = 0;
        bool dark = false;
        bool antiAliased = false;
        bool handles = false; // whether the objects draw their handles
        bool zoomWidths = false;
        bool operator==(const Scene&) const = default;
    };

    Scene scene;
    bool drawn = false;
    // The part of the surface, in device pixels, for which it holds every selected object that
    // reaches into it; its pixels (none where no object reaches), and where their (0, 0) lay.
    QRect area;
    QImage image;
    QPoint origin;
    // How far, in device pixels, the drawing of a selected object may reach out of its box.
    int reach = 0;
    // The boxes of the selected objects when it was drawn (Min_x, Min_y, Max_x, Max_y), in
    // selection order.
    std::vector<std::array<double, 4>> boxes;

    // The scene of the paint before.
    bool lastKnown = false;
    Scene lastScene;
};
