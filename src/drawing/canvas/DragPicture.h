#pragma once

// The picture of the selected objects that a drag moves: drawn once, transparent around them, as
// the surface shows them (and further as the moves bring more of it into view), then copied at each
// move of the drag by the whole pixels the objects moved since, instead of drawing every one of
// them again.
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

    // Pixels of a part of the picture, and where their (0, 0) lies in device pixels of the
    // picture's frame: the surface as it was when the picture was begun.
    struct Piece {
        QImage image;
        QPoint origin;
    };

    Scene scene;
    bool drawn = false;
    // The part of the surface, in device pixels, for which it can hold every selected object
    // that reaches into it, and within it the part where a selected object reaches.
    QRect area;
    QRect held;
    // The part of `held` drawn so far (what the surface has shown of it since it was begun): the
    // first piece, what the surface showed then, which is never drawn again while the picture
    // serves, and the strips that later moves brought into view.
    QRect painted;
    QImage image;
    QPoint origin;
    std::vector<Piece> strips;
    // What the pieces are drawn on, each clipped to itself, `held` wide: every object is drawn
    // within the same bounds whichever piece it is drawn for, and so to the same pixels (the
    // rasteriser treats a shape that a picture's edge cuts otherwise than a whole one).
    QImage canvas;
    // How far, in device pixels, the drawing of a selected object may reach out of its box.
    int reach = 0;
    // The boxes of the selected objects when it was drawn (Min_x, Min_y, Max_x, Max_y), in
    // selection order.
    std::vector<std::array<double, 4>> boxes;

    // The scene of the paint before.
    bool lastKnown = false;
    Scene lastScene;
};
