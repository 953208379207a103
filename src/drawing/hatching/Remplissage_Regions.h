#pragma once

// The regions of a fill (texture or hatch): the closed outlines that the selected objects form,
// each outermost one filled by the caller and every other one cut out of it as a hole. The
// selected objects stay as they are; the fill's work objects sit past the end of the object list
// while it runs and are gone when it returns, leaving one new texture object per region that
// received pieces, right after the objects present before (no layer knows them yet). On a failure
// the object list, the selection and the segment lists are left as they were before, and the
// exception goes on to the caller.

#include <cstdint>
#include <functional>

class WDessin;

namespace Remplissage {

struct Boite {
    double xmin;
    double ymin;
    double xmax;
    double ymax;
};

// Fills one outermost region (its index in the object list, its box) by appending pieces to
// Module1::Tab_Texture_X / Tab_Texture_Y; the selection is empty on entry and must be on return.
using Remplit = std::function<void(int64_t region, const Boite& box)>;

void Regions(WDessin& w, const Remplit& remplit);

} // namespace Remplissage
