/*
 * Holds the module's shared working values; a crossing routine reads its line from them and can
 * overwrite it with its result.
 */
#include "geometry/Geometrie_State.h"

namespace Geometrie {

double X_Inter1 = 0.0;
double Y_Inter1 = 0.0;
double X_Inter2 = 0.0;
double Y_Inter2 = 0.0;

// Parallel arrays: Intersection_Ligne_Arc empties and refills both, one index per crossing.
vk::Array<double> Tab_X_Inter;
vk::Array<double> Tab_Y_Inter;

// One slot, index 0, holding no record.
vk::Array<vk::Ref<EquationDroite>> TabEquaDroite(0);

double X_Curseur = 0.0;
double Y_Curseur = 0.0;

double X_Depart = 0.0;
double Y_Depart = 0.0;

double X1_CoteAng = 0.0;
double Y1_CoteAng = 0.0;
double X2_CoteAng = 0.0;
double Y2_CoteAng = 0.0;
double X3_CoteAng = 0.0;
double Y3_CoteAng = 0.0;
double X4_CoteAng = 0.0;
double Y4_CoteAng = 0.0;
double X_Sommet_CoteAng = 0.0;
double Y_Sommet_CoteAng = 0.0;
double Angle1_CoteAng = 0.0;
double Angle2_CoteAng = 0.0;

} // namespace Geometrie
