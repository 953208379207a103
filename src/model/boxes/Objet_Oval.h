#pragma once

// The oval: the ellipse (a circle when both axes are equal) inscribed in a box (Objet_4Poignees)
// turned by `angle` degrees about its centre. Type code 3.
//
// Geometry is the box's: before the turn the ellipse has its centre in the middle of the
// defining corners and the half width and half height of the box as its radii. The bounding box
// (Min_x .. Max_y) is that of the turned box's corners, not of the ellipse.
//
// Outline: Polygone_Contour(), the ellipse flattened into a closed polygon carrying the oval's
// style, turned with it. Min_Max lets the old one go after every change of the geometry and the
// next hit test (or rectangle selection, crossing, pattern cut) makes the new one (step 0.03
// radian) and keeps it, so that an oval placed, turned and moved many times (a block's circle)
// flattens its ellipse once or never. A drawing or a highlight keeps none: it goes through the
// kept outline when there is one, else through the same points written into one polygon that the
// drawings of every oval share (DrawnOutline), so that the memory of a drawing of many ovals
// does not grow with the ovals shown. A drawing that finds no outline to be made (a copy before
// its first Min_Max) builds and keeps one with a coarser step (0.06); every drawing passes the
// oval's present style on to the outline it draws. An oval without an outline (a copy before its
// first Min_Max, until it is drawn) is never hit and shows no highlight.

// Snap points: the four ends of the axes (Extremite_Near, the middles of the box sides in
// corner order) and the centre (the base's Center_Near); no corner and no middle snap.
//
// Sources: Objet_Oval.cpp (outline, hit test, snap, circle test, rectangle selection, measures,
// name, edit palette title), Objet_Boites_Record.cpp (records), Objet_Oval_Drawing.cpp (screen
// and PDF drawing, highlight, the shared outline of the drawings).

#include "model/object/Objet_4Poignees.h"

class Objet_Polygon;

class Objet_Oval : public Objet_4Poignees {
public:
    // The flattened outline, the oval's own: made (step Pas_Contour) on its first use after a
    // Min_Max and kept; nil for a copy before its first Min_Max (until a drawing builds one), or
    // when the ellipse cannot be flattened.
    const vk::Ref<Objet_Polygon>& Polygone_Contour() const;
    // Puts an outline in place of the present one (nil: none until the next Min_Max).
    void Pose_Contour(vk::Ref<Objet_Polygon> outline);
    // The outline a drawing or a highlight goes through, without making one to keep: the kept
    // one; else, while the outline is to be made, the points Polygone_Contour would make, in the
    // polygon the drawings of every oval share (good until the next oval's call; isSelected
    // false, no style: the caller hands it the oval's); else (a copy before its first Min_Max,
    // when `build`) one built with the drawing's coarser step and kept. Nil when the ellipse
    // cannot be flattened, or when there is no outline and `build` is false.
    Objet_Polygon* DrawnOutline(bool build);

    // ---- Overrides, in the base's order.

    // The box's edit-palette values, then the kind name as their title; returns Ech_Obj.
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // Within the bounding box grown by the tolerance, then near the outline, near its centre, or
    // inside a filled oval; a selected oval also within the square of half side `tolerance`
    // around a box corner, where its handles are.
    bool Clic_On(double x, double y, double tolerance) override;
    // The outline's drawing (built first when missing, else restyled), the oval's own hatch or
    // texture over it, and the handles when selected.
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // Snaps the cursor point onto the first axis end whose squared distance is at most `limit`.
    bool Extremite_Near(double limit) override;
    // Writes the drawing-file record (14 to 19 lines).
    void Fichier_Texte2(vk::LineWriter& stream) override;
    // The highlight of the outline of the present geometry (DrawnOutline); nothing for a copy
    // before its first Min_Max that holds no outline.
    void Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The turned box's bounding box is square within 0.001.
    bool is_Circle() override;
    // Both corners of the bounding box inside `other`; a turned oval also when the outline's
    // (tighter) bounding box is.
    bool is_In_Rect(const vk::Ref<Objet_Dessin>& other) override;
    // The box's bounds; the outline of the old geometry is let go of, and its next use makes a
    // new one (step 0.03 radian). No handler: a box without its two defining points raises to
    // the caller.
    void Min_Max() override;
    // Perimeter of the ellipse (five terms of the Gauss-Kummer series) times the factor; 0 for a
    // box of no width or no height.
    double Perimetre_Objet(double factor) override;
    int64_t Return_type() override;
    // pi / 4 w h, times the square of the factor.
    double Surface_Objet(double factor) override;
    // The screen drawing on a PDF page, without handles.
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The localised kind name ("Oval").
    QString Return_Name() override;
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
    // The drawing-file record as one text, each line followed by the file's line end.
    QString Return_As_String() override;

    using Objet_4Poignees::Dessine;
    using Objet_4Poignees::Dessine_inPDF;

    // ---- The outline.

    // A new outline polygon: the whole ellipse as the converter flattens an oval (sampled every
    // `step` radians, less on a large ellipse, and closed, carrying the oval's style, dash, hatch
    // or texture and groups, turned by the oval's angle about the centre of its bounding box);
    // not selected. Polygone_Contour and the drawing keep it as the oval's. Nil when the converter gives
    // none: a box that is no numbers, or an oval without its defining points (logged).
    vk::Ref<Objet_Polygon> Contour_Polygone(double step) const;

    // Angular steps (radians) of the outline: the one of the outline made after a Min_Max, and
    // the coarser one the drawing uses when it has to build a missing outline.
    static constexpr double Pas_Contour = 0.03;
    static constexpr double Pas_Contour_Dessin = 0.06;

private:
    mutable vk::Ref<Objet_Polygon> mContour;
    // Set by Min_Max: mContour is to be made from the present geometry on its next use.
    mutable bool mContourAFaire = false;
};
