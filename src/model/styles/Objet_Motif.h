#pragma once

// The upkeep of a shape's hatch or texture segments: the pattern laid over the shape's bounding
// box and cut down to the shape, kept in mObj_Texture with the box it was made for in baseX0,
// baseY0, baseX1, baseY1.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <functional>

class Objet_Dessin;
class Objet_Texture;
class TLine;

// Cuts a list of pattern segments, in place, down to what lies inside the shape.
using Decoupe_Motif = std::function<void(vk::Array<TLine>&)>;

// Makes the shape's pattern segments again over its present bounding box (the hatch when the
// shape has both, none when it has neither) and cuts them with `decoupe`. With fewer than two
// segments left the shape keeps none, rather than segments made for an earlier, larger box that
// would show outside it, and notes that they came out empty (motifVide), so that the next
// drawings do not cut them again for the same box. Either way the base values take the present
// bounding box. Whatever resets the segments (mObj_Texture set to nil) clears that note too.
void Refait_Motif(Objet_Dessin& shape, const Decoupe_Motif& decoupe);

// Whether Motif_A_Jour is going to make the segments again: there are none and none came out for
// this box, or they were made for another bounding box.
bool Motif_Perime(const Objet_Dessin& shape);

// The hatch or texture as segments, for a hatched or textured shape: mObj_Texture as it is while
// the bounding box is the one it was made for, else made again by Refait_Motif. The segments are
// given the shape's present line colour and opacity, which a layer colour may have replaced for
// this drawing. Returns mObj_Texture (nil when none).
vk::Ref<Objet_Texture> Motif_A_Jour(Objet_Dessin& shape, const Decoupe_Motif& decoupe);
