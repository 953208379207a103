#pragma once

// The point-list base of the polygons, splines and Bezier curves: a path through the points of
// LPointsX / LPointsY in order, with an arrow head at its first point (FlecheD) and at its last
// (FlecheF). A closed outline repeats its first point at the end.
//
// PENDING: a stand-in that gives what the arrow heads need (the heads, bounds of every point,
// rotation, removal of repeated points). The rest of the point-list base (handles, snapping,
// hit tests, edit palette, mirrors, scaling, drawing of its heads, records) comes with the
// polygon objects; until then those operations run the bodies of Objet_Dessin.

#include "model/Objet_Dessin.h"

class Objet_BasePolygon : public Objet_Dessin {
public:
    vk::Ref<TArrow> FlecheD;
    vk::Ref<TArrow> FlecheF;

    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) override;
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    // The box of every point.
    void Min_Max() override;
    // Turns every point about (cx, cy); a locked object only beeps.
    void Rotate(double cx, double cy, double angle) override;

    // Walks the points from the last down to the third and removes each one that coincides with
    // the point before it (Geometrie::Points_egal); the first two points always stay.
    void Test_Points();
};
