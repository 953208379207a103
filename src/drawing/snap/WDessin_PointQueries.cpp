// Queries on the points of objects: the coordinates of an object's defining point in a chosen
// unit (offered to scripts), and which ends of a selected line meet the ends of the other
// selected lines (used when selected lines are joined into a polygon).

#include "drawing/WDessin.h"

#include "geometry/core/Geometrie_Points.h"
#include "model/object/Objet_Dessin.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

namespace {

// Drawing units per metre (72 per inch).
constexpr double Points_Par_Metre = 2834.6456692913384;

// The coordinate c of an object of scale `scale` in the unit of that code: metres times a
// positive code, full-size drawing units (-1), feet (-2, -4, -5), inches (-3), else as stored.
double Convertit(double c, double scale, double unit)
{
    if (unit > 0)
        return c * (scale / Points_Par_Metre) * unit;
    if (unit == -1)
        return c * scale;
    if (unit == -2 || unit == -4 || unit == -5)
        return c * (scale / Points_Par_Metre) * 3.280839895013123;
    if (unit == -3)
        return c * (scale / Points_Par_Metre) * 39.37007874015748;
    return c;
}

} // namespace

double WDessin::XValueObjet_Point(int64_t index, int64_t point, double unit)
{
    if (index < 1 || index > Dim_Liste)
        return -1;
    const Objet_Dessin& object = *Liste_Objet(index);
    if (point < 0 || point > object.LPointsX.LastIndex())
        return -1;
    return Convertit(object.LPointsX(point), object.Ech_Obj, unit);
}

double WDessin::YValueObjet_Point(int64_t index, int64_t point, double unit)
{
    if (index < 1 || index > Dim_Liste)
        return -1;
    const Objet_Dessin& object = *Liste_Objet(index);
    if (point < 0 || point > object.LPointsY.LastIndex())
        return -1;
    return Convertit(object.LPointsY(point), object.Ech_Obj, unit);
}

// 0 no end shared, 10 only point 0, 11 only point 1, 2 a second meeting (the walk stops there).
int64_t WDessin::NbSommetsCommuns(int64_t position)
{
    try {
        const Objet_Dessin& line = *Liste_Objet(Liste_Selected(position));
        const double ax = line.LPointsX(0);
        const double ay = line.LPointsY(0);
        const double bx = line.LPointsX(1);
        const double by = line.LPointsY(1);
        int64_t code = 0;
        for (int64_t i = 1; i <= NbSelected; ++i) {
            if (i == position)
                continue;
            const auto& other = Liste_Objet(Liste_Selected(i));
            if (!std::dynamic_pointer_cast<Objet_Line>(other))
                continue;
            const double p0x = other->LPointsX(0);
            const double p0y = other->LPointsY(0);
            const double p1x = other->LPointsX(1);
            const double p1y = other->LPointsY(1);
            if (Geometrie::Points_egal(ax, ay, p0x, p0y) || Geometrie::Points_egal(ax, ay, p1x, p1y)) {
                if (code != 0)
                    return 2;
                code = 10;
            }
            if (Geometrie::Points_egal(bx, by, p0x, p0y) || Geometrie::Points_egal(bx, by, p1x, p1y)) {
                if (code != 0)
                    return 2;
                code = 11;
            }
        }
        return code;
    }
    VK_CATCH("WDessin:NbSommetsCommuns", 0)
}
