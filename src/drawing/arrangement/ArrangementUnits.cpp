/*
 * Reduces objects to bounding boxes and lines them up on one edge or centre. Reference turns a
 * mode and a box into a coordinate, and Align moves an object to it, so both must be given the
 * same mode.
 */
#include "drawing/arrangement/ArrangementUnits.h"

#include "model/object/Objet_Dessin.h"

namespace Arrangement {

void Extent::Widen(const Objet_Dessin& o)
{
    if (o.Min_x < minX)
        minX = o.Min_x;
    if (o.Min_y < minY)
        minY = o.Min_y;
    if (o.Max_x > maxX)
        maxX = o.Max_x;
    if (o.Max_y > maxY)
        maxY = o.Max_y;
}

// Reads the stored bounds without calling Min_Max, so they must be current.
Extent BoxOf(const Objet_Dessin& o)
{
    return { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
}

double Reference(int64_t mode, const Extent& box)
{
    switch (mode) {
    case 1:
        return box.minX;
    case 2:
        // A box from x = 10 to 30 gives 20.
        return (box.minX + box.maxX) * 0.5;
    case 3:
        return box.maxX;
    case 4:
        return box.minY;
    case 5:
        return (box.minY + box.maxY) * 0.5;
    case 6:
        return box.maxY;
    default:
        return 0.0;
    }
}

void Align(Objet_Dessin& o, int64_t mode, double value)
{
    switch (mode) {
    case 1:
        o.AlignLeft(value);
        break;
    case 2:
        o.AlignHcenter(value);
        break;
    case 3:
        o.AlignRight(value);
        break;
    case 4:
        o.AlignTop(value);
        break;
    case 5:
        o.AlignVcenter(value);
        break;
    case 6:
        o.AlignBottom(value);
        break;
    // An unknown mode moves nothing, so the 0.0 that Reference returns for it is never applied.
    default:
        break;
    }
}

bool IsInGroup(Objet_Dessin& o, int64_t& group)
{
    if (!o.isGrouped)
        return false;
    // Written only for a grouped object; otherwise the caller's value stays.
    group = o.LastGroupNumber();
    return true;
}

} // namespace Arrangement
