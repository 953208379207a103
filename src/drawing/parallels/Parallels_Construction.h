#pragma once

// The spacing of the parallels tool's dynamic mode, chosen at each step of the drag from the
// cursor's distance d to the picked object. The parallels of a step are the preview and the
// release files those of the last step, so what is shown is what is built.
//
// The offset rule: 0 "Interactive offset", the spacing is d itself; 1 "Single offset", the typed
// offset; 2 "Multiple offset", the typed offset up to one and a half offsets, beyond that the
// whole multiple of it nearest d. A spacing that is not positive (or not a number) makes no
// parallels.

#include <cstdint>

namespace Paralleles {

double Espacement(double d, int64_t rule, double offset);

} // namespace Paralleles
