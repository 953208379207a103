// Default moves of drawing objects: moving, aligning, the bounds, mirrors and scaling of the
// first two defining points, and the base rotation.

#include "model/object/Objet_Dessin.h"

#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"

namespace {

// Mirrors elements 0 and 1 of one coordinate array about the axis at `axis`.
void Reflete_Deux_Points(vk::Array<double>& coordinates, double axis)
{
    coordinates(0) = 2.0 * axis - coordinates(0);
    coordinates(1) = 2.0 * axis - coordinates(1);
}

} // namespace

void Objet_Dessin::ShiftPoints(double dx, double dy)
{
    // The arc keeps radii and angles after its centre: only element 0 is a point.
    const int64_t last = Return_type() == Code_Objet::Arc ? 0 : LPointsX.LastIndex();
    if (last < LPointsX.Count() && last < LPointsY.Count()) [[likely]] {
        double* const xs = LPointsX.data();
        double* const ys = LPointsY.data();
        for (int64_t i = 0; i <= last; ++i) {
            xs[i] += dx;
            ys[i] += dy;
        }
    } else {
        // Fewer y than x (or no centre): the points move up to the one missing, which fails.
        for (int64_t i = 0; i <= last; ++i) {
            LPointsX(i) += dx;
            LPointsY(i) += dy;
        }
    }
}

void Objet_Dessin::Deplace(double dx, double dy)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        ShiftPoints(dx, dy);
        Min_Max();
        // The stored pattern segments move with the object and stay valid for its new box, so
        // that a move never makes them again.
        if (Rares().mObj_Texture) {
            Rares().mObj_Texture->Deplace(dx, dy);
            Rares_Ecrits().baseX0 = Min_x;
            Rares_Ecrits().baseY0 = Min_y;
            Rares_Ecrits().baseX1 = Max_x;
            Rares_Ecrits().baseY1 = Max_y;
        }
    }
    VK_CATCH("Objet_Dessin:Deplace")
}

// Each align operation reads the bounds before the move and moves once through Deplace, so a
// locked object only beeps.
void Objet_Dessin::AlignBottom(double value)
{
    Deplace(0.0, value - Max_y);
}

void Objet_Dessin::AlignHcenter(double value)
{
    Deplace(value - (Max_x + Min_x) * 0.5, 0.0);
}

void Objet_Dessin::AlignLeft(double value)
{
    Deplace(value - Min_x, 0.0);
}

void Objet_Dessin::AlignRight(double value)
{
    Deplace(value - Max_x, 0.0);
}

void Objet_Dessin::AlignTop(double value)
{
    Deplace(0.0, value - Min_y);
}

void Objet_Dessin::AlignVcenter(double value)
{
    Deplace(0.0, value - (Min_y + Max_y) * 0.5);
}

// The bounds of the first two points; a kind with more points has its own.
void Objet_Dessin::Min_Max()
{
    const Suivi_Boite suivi(*this);
    // Both points read at once where both arrays hold them; otherwise the first one missing fails.
    const bool deux = LPointsX.Count() >= 2 && LPointsY.Count() >= 2;
    Max_x = Min_x = deux ? LPointsX.data()[0] : LPointsX(0);
    Max_y = Min_y = deux ? LPointsY.data()[0] : LPointsY(0);
    const double x1 = deux ? LPointsX.data()[1] : LPointsX(1);
    const double y1 = deux ? LPointsY.data()[1] : LPointsY(1);
    if (x1 > Max_x)
        Max_x = x1;
    if (y1 > Max_y)
        Max_y = y1;
    if (x1 < Min_x)
        Min_x = x1;
    if (y1 < Min_y)
        Min_y = y1;
}

// The mirrors leave the stored pattern segments alone: the next drawing finds the new bounds and
// makes them again.
void Objet_Dessin::MirrorH(double x)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        Reflete_Deux_Points(LPointsX, x);
        Min_Max();
    }
    VK_CATCH("Objet_Dessin:MirrorH")
}

void Objet_Dessin::MirrorV(double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        Reflete_Deux_Points(LPointsY, y);
        Min_Max();
    }
    VK_CATCH("Objet_Dessin:MirrorV")
}

// Scales about the drawing origin and does not look at the lock. The two switches belong to the
// kinds that call this first (text sizes, arrow heads).
void Objet_Dessin::Scale(double factorX, double factorY, bool, bool)
{
    try {
        LPointsX(0) = LPointsX(0) * factorX;
        LPointsY(0) = LPointsY(0) * factorY;
        LPointsX(1) = LPointsX(1) * factorX;
        LPointsY(1) = LPointsY(1) * factorY;
        Min_Max();
    }
    VK_CATCH("Objet_Dessin:Scale")
}

// Every kind turns its own geometry; the base only refuses a locked object, as they all do.
void Objet_Dessin::Rotate(double, double, double)
{
    Refuse_Si_Verrouille();
}
