#include "common/Module1_ConstraintAngles.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Module1 {

double Facteur_Angles(int64_t angleUnit)
{
    const double factor = Calcul_Unite_Angle(angleUnit);
    return factor == 0.0 ? 1.0 : factor;
}

double Replie_Angle(double degrees)
{
    if (!std::isfinite(degrees))
        return 0.0;
    double a = std::fmod(degrees, 180.0);
    if (a < 0.0)
        a += 180.0;
    // A tiny negative angle comes back as 180 itself, which is the direction 0.
    return a >= 180.0 ? 0.0 : a;
}

vk::Array<double> Lit_Angles_Contrainte(
    const QStringList& fields, double unitsPerDegree, const vk::Array<double>& current)
{
    const double factor = unitsPerDegree == 0.0 || !std::isfinite(unitsPerDegree) ? 1.0 : unitsPerDegree;
    std::vector<double> angles;
    for (qsizetype i = 0; i < 9; ++i) {
        const double typed = i < fields.size() ? vk::CDbl(fields.at(i)) : 0.0;
        // At the digits a field shows: 1.5707963267949 radians is 90 degrees.
        angles.push_back(Replie_Angle(vk::ShownValue(typed / factor)));
    }
    for (int64_t i = 9; i <= current.LastIndex(); ++i)
        angles.push_back(Replie_Angle(current(i)));
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    vk::Array<double> list;
    for (const double a : angles)
        list.Append(a);
    return list;
}

void SwitchIsometricAngles(bool isometric)
{
    if (isometric) {
        Tab_ConstrainAngles_Saved.ResizeTo(Tab_ConstrainAngles.LastIndex());
        for (int64_t i = 0; i <= Tab_ConstrainAngles.LastIndex(); ++i)
            Tab_ConstrainAngles_Saved(i) = Tab_ConstrainAngles(i);
        Tab_ConstrainAngles.ResizeTo(3);
        Tab_ConstrainAngles(0) = 0;
        Tab_ConstrainAngles(1) = 30;
        Tab_ConstrainAngles(2) = 90;
        Tab_ConstrainAngles(3) = 150;
        return;
    }
    // Nothing was put aside when the isometric grid was already on at start-up: the table then
    // holds the angles the preferences gave, which are kept rather than emptied.
    if (Tab_ConstrainAngles_Saved.LastIndex() < 0)
        return;
    Tab_ConstrainAngles.ResizeTo(Tab_ConstrainAngles_Saved.LastIndex());
    for (int64_t i = 0; i <= Tab_ConstrainAngles_Saved.LastIndex(); ++i)
        Tab_ConstrainAngles(i) = Tab_ConstrainAngles_Saved(i);
    Tab_ConstrainAngles_Saved.ResizeTo(-1);
}

} // namespace Module1
