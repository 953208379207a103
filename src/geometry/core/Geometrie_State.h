#pragma once

// The shared state of module Geometrie. Several geometry routines hand their results back
// through it instead of returning them: module points 1 and 2 carry the current line into the
// line-crossing routines and the crossings out of them (and point 1 the result of
// Rotate_Point); the crossing lists and the edge table are refilled by each call. A caller
// reads such a result at once, before its next geometry call. Everything runs on the GUI
// thread, so no routine here is reentrant.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

// The equation of one polygon edge: y = ad * x + bd when dd is true (a sloped or horizontal
// edge), the vertical line x = ad (bd 0) when dd is false.
struct EquationDroite {
    double ad = 0.0;
    double bd = 0.0;
    bool dd = false;
};

namespace Geometrie {

// Module point 1: first end of the current line going in, (first) crossing coming out.
extern double X_Inter1;
extern double Y_Inter1;
// Module point 2: second end of the current line going in, second crossing coming out.
extern double X_Inter2;
extern double Y_Inter2;

// Crossing points of the last Intersection_Cercle_Cercle or Intersection_Ligne_Arc call;
// entry k of both lists is one point.
extern vk::Array<double> Tab_X_Inter;
extern vk::Array<double> Tab_Y_Inter;

// Edge equations built by Construc_TabEquaDroite: entry i (from 1) is the edge from point
// i - 1 to point i. Entry 0 is never used and starts nil.
extern vk::Array<vk::Ref<EquationDroite>> TabEquaDroite;

// The cursor point: mouse position / Coef_Zoom, moved onto the snap point by snapping.
extern double X_Curseur;
extern double Y_Curseur;

// First point of a shape being dragged out (set by the creation click).
extern double X_Depart;
extern double Y_Depart;

// Angular-dimension tool, kept between its steps: the ends of the first picked line (1, 2)
// and of the second (3, 4), the vertex where they cross, and the arm directions in degrees.
extern double X1_CoteAng;
extern double Y1_CoteAng;
extern double X2_CoteAng;
extern double Y2_CoteAng;
extern double X3_CoteAng;
extern double Y3_CoteAng;
extern double X4_CoteAng;
extern double Y4_CoteAng;
extern double X_Sommet_CoteAng;
extern double Y_Sommet_CoteAng;
extern double Angle1_CoteAng;
extern double Angle2_CoteAng;

// Gives all of the state above its start values: every Double 0, both crossing lists empty
// and apart, the edge table one nil slot. The program runs it once at start-up; calling it
// again puts the module back as it started.
void Initialise_Etat();

} // namespace Geometrie
