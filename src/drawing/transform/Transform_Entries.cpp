/*
 * Turns typed counts into whole numbers and refuses, with a message or a beep, values that a
 * transformation could not carry out.
 */
#include "drawing/transform/Transform_Entries.h"

#include "common/translation/Translation.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QLocale>

namespace Transform_Entries {

double Compte(const QString& text)
{
    // NaN becomes 0 because it would slip past a caller's test such as `n < 1`; infinity passes
    // through.
    const double value = std::trunc(vk::Val(text));
    return std::isnan(value) ? 0.0 : value;
}

bool Copies_Permises(double copies, int64_t size)
{
    // For example, 300 copies of 400 objects make 120000 and are refused.
    const double objects = copies * static_cast<double>(size);
    if (copies <= 0 || objects <= Max_Nouveaux_Objets)
        return true;
    // Only counts below 1e15 are cast, as a huge double would not fit the integer.
    const QString count = objects < 1e15 ? QLocale().toString(static_cast<qlonglong>(objects))
                                         : Translation::dc_MoreThan().arg(QLocale().toString(1e15, 'g', 3));
    vk::ui().msgBox(Translation::dc_TooManyCopies().arg(
        count, QLocale().toString(static_cast<qlonglong>(Max_Nouveaux_Objets))));
    return false;
}

bool Finies(std::initializer_list<double> values)
{
    for (const double v : values)
        if (!std::isfinite(v)) {
            vk::ui().beep();
            return false;
        }
    return true;
}

} // namespace Transform_Entries
