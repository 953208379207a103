#include "geometry/core/Geometrie_State.h"

namespace Geometrie {

// Static storage starts at zero; Initialise_Etat below gives everything its start value.
double X_Inter1;
double Y_Inter1;
double X_Inter2;
double Y_Inter2;

vk::Array<double> Tab_X_Inter;
vk::Array<double> Tab_Y_Inter;

vk::Array<vk::Ref<EquationDroite>> TabEquaDroite;

double X_Curseur;
double Y_Curseur;

double X_Depart;
double Y_Depart;

double X1_CoteAng;
double Y1_CoteAng;
double X2_CoteAng;
double Y2_CoteAng;
double X3_CoteAng;
double Y3_CoteAng;
double X4_CoteAng;
double Y4_CoteAng;
double X_Sommet_CoteAng;
double Y_Sommet_CoteAng;
double Angle1_CoteAng;
double Angle2_CoteAng;

void Initialise_Etat()
{
    X_Inter1 = Y_Inter1 = X_Inter2 = Y_Inter2 = 0.0;
    Tab_X_Inter = vk::Array<double>();
    Tab_Y_Inter = vk::Array<double>();
    // One slot, index 0, holding no record.
    TabEquaDroite = vk::Array<vk::Ref<EquationDroite>>(0);
    X_Curseur = Y_Curseur = 0.0;
    X_Depart = Y_Depart = 0.0;
    X1_CoteAng = Y1_CoteAng = X2_CoteAng = Y2_CoteAng = 0.0;
    X3_CoteAng = Y3_CoteAng = X4_CoteAng = Y4_CoteAng = 0.0;
    X_Sommet_CoteAng = Y_Sommet_CoteAng = 0.0;
    Angle1_CoteAng = Angle2_CoteAng = 0.0;
}

namespace {

// Defined after the state, so it runs once the lists above exist.
[[maybe_unused]] const bool etatInitialise = (Initialise_Etat(), true);

} // namespace

} // namespace Geometrie
