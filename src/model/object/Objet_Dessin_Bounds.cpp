// Default tests of drawing objects on their bounding box and first two points: measures of the
// kinds without them, the zero-size and visibility tests, picking and the centre snap.

#include "model/object/Objet_Dessin.h"

#include "geometry/containment/Geometrie_Containment.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin_Kinds.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace {

// Below this extent on both axes an object has no size.
constexpr double Etendue_Nulle = 0.00001;
// Objects this close to the visible rectangle are still drawn.
constexpr double Marge_Visible = 0.001;

} // namespace

// -1 says that the kind has no such measure.
double Objet_Dessin::Longueur_Objet(double)
{
    try {
        return -1.0;
    }
    VK_CATCH("Objet_Dessin:Longueur_Objet", 0.0)
}

double Objet_Dessin::Perimetre_Objet(double)
{
    try {
        return -1.0;
    }
    VK_CATCH("Objet_Dessin:Perimetre_Objet", 0.0)
}

double Objet_Dessin::Surface_Objet(double)
{
    try {
        return -1.0;
    }
    VK_CATCH("Objet_Dessin:Surface_Objet", 0.0)
}

double Objet_Dessin::Longueur_Segment(double, int64_t)
{
    return 0.0;
}

bool Texte_Sans_Contenu(const QString& text)
{
    for (const QChar c : text) {
        if (c != u' ' && c != u'\r' && c != u'\n')
            return false;
    }
    return true;
}

bool Objet_Dessin::Taille_Nulle()
{
    try {
        // A text has no size while it shows nothing, whatever its box.
        if (Return_type() == Code_Objet::String)
            return Texte_Sans_Contenu(Texte_Objet_String(*this));
        // Both extents must vanish: a horizontal or vertical segment has a size.
        return std::abs(Max_x - Min_x) < Etendue_Nulle && std::abs(Max_y - Min_y) < Etendue_Nulle;
    }
    VK_CATCH("Objet_Dessin:Taille_Nulle", false)
}

bool Objet_Dessin::ObjetADessiner(double left, double top, double right, double bottom)
{
    return !(Max_x < left - Marge_Visible || Max_y < top - Marge_Visible || Min_x > right + Marge_Visible
        || Min_y > bottom + Marge_Visible);
}

bool Objet_Dessin::Test_PtInObjet(double x, double y, double tolerance)
{
    return Min_x - tolerance <= x && x <= Max_x + tolerance && Min_y - tolerance <= y
        && y <= Max_y + tolerance;
}

bool Objet_Dessin::Clic_On(double x, double y, double tolerance)
{
    try {
        return Test_PtInObjet(x, y, tolerance);
    }
    VK_CATCH("Objet_Dessin:Clic_on", false)
}

bool Objet_Dessin::Clic_OnText(double, double)
{
    try {
        return false;
    }
    VK_CATCH("Objet_Dessin:Clic_onText", false)
}

// The base has no handles, and leaves the grab fields as they are.
bool Objet_Dessin::Clic_On_Poignees(double, double, double)
{
    return false;
}

// The second corner is tested only when the first is inside.
bool Objet_Dessin::is_In_Rect(const vk::Ref<Objet_Dessin>& other)
{
    try {
        return Geometrie::Point_In_Rect(Min_x, Min_y, other) && Geometrie::Point_In_Rect(Max_x, Max_y, other);
    }
    VK_CATCH("Objet_Dessin:is_In_Rect", false)
}

bool Objet_Dessin::is_Circle()
{
    return false;
}

// The limit is a squared distance (the window's AccrocheCarre); a centre exactly at the snap
// distance is accepted.
bool Objet_Dessin::Center_Near(double limit)
{
    try {
        const double cx = (LPointsX(0) + LPointsX(1)) * 0.5;
        const double cy = (LPointsY(0) + LPointsY(1)) * 0.5;
        const double ex = Geometrie::X_Curseur - cx;
        const double ey = Geometrie::Y_Curseur - cy;
        if (!(limit >= ex * ex + ey * ey))
            return false;
        Geometrie::X_Curseur = cx;
        Geometrie::Y_Curseur = cy;
        return true;
    }
    VK_CATCH("Objet_Dessin:Center_Near", false)
}

bool Objet_Dessin::Middle_Near(double)
{
    return false;
}

bool Objet_Dessin::Extremite_Near(double)
{
    return false;
}
