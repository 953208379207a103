// The segment's data: its copy, its arrow heads, its kind, its length, and turning and scaling
// it.

#include "model/segments/Objet_Line.h"

#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/styles/Objet_Fleches.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"

void Objet_Line::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        // The common part: style, layer, groups, bounds and both ends.
        Objet_Dessin::Constructor(source);
        // Only a segment (or a composed line) has heads to copy; the copy gets heads of its own.
        // Most have none: the heads pass only where either of the two has one.
        const auto* line = Source_Du_Genre<Objet_Line>(source);
        if (!line || line == this)
            return;
        if (line->FlecheD || line->FlecheF || FlecheD || FlecheF) {
            AArrow(line->FlecheD, true, false);
            AArrow(line->FlecheF, false, true);
        }
    }
    VK_CATCH("Objet_Line:Constructor")
}

void Objet_Line::AArrow(const vk::Ref<TArrow>& arrow, bool atStart, bool atEnd)
{
    Marque_Change();
    Affecte_Fleches(FlecheD, FlecheF, arrow, atStart, atEnd);
}

bool Objet_Line::Center_Near(double)
{
    return false;
}

// The heads do not count.
double Objet_Line::Longueur_Objet(double factor)
{
    try {
        return Geometrie::Distance(LPointsX(0), LPointsY(0), LPointsX(1), LPointsY(1)) * factor;
    }
    VK_CATCH("Objet_Line:Longueur_Objet", 0.0)
}

int64_t Objet_Line::Return_type()
{
    return Code_Objet::Line;
}

QString Objet_Line::Return_Name()
{
    return Translation::dc_Line();
}

// The heads follow by themselves: they are drawn from the ends and the segment's direction.
void Objet_Line::Rotate(double cx, double cy, double angle)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        // Both ends are there (each array's size looked at once), the usual line's two points.
        const bool twoEnds = LPointsX.Count() >= 2 && LPointsY.Count() >= 2;
        for (int64_t end = 0; end <= 1; ++end) {
            double& x = twoEnds ? LPointsX.data()[end] : LPointsX(end);
            double& y = twoEnds ? LPointsY.data()[end] : LPointsY(end);
            Geometrie::Rotate_Point(cx, cy, x, y, angle);
            x = Geometrie::X_Inter1;
            y = Geometrie::Y_Inter1;
        }
        Min_Max();
    }
    VK_CATCH("Objet_Line:DoRotate")
}

void Objet_Line::Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows)
{
    try {
        Objet_Dessin::Scale(factorX, factorY, scaleTextSizes, scaleArrows);
        if (!scaleArrows)
            return;
        Echelle_Fleches(FlecheD, FlecheF, factorX, factorY);
        Min_Max();
    }
    VK_CATCH("Objet_Line:Scale")
}
