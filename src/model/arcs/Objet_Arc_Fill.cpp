// The arc's hatch or texture: the pattern lines that cover its sector.

#include "model/arcs/Objet_Arc.h"

#include "geometry/patterns/Module1_Motifs.h"
#include "model/styles/Objet_Motif.h"
#include "model/textures/Objet_Texture.h"

namespace {

// Turns the fill on for as long as it lives, then gives the arc its own fill flag back, also
// when the bounds computation in between throws.
class Rempli_Temporaire {
public:
    explicit Rempli_Temporaire(Objet_Arc& arc)
        : mArc(arc)
        , mRempli(arc.isRempli)
    {
        arc.isRempli = true;
    }
    ~Rempli_Temporaire() { mArc.isRempli = mRempli; }
    Rempli_Temporaire(const Rempli_Temporaire&) = delete;
    Rempli_Temporaire& operator=(const Rempli_Temporaire&) = delete;

private:
    Objet_Arc& mArc;
    bool mRempli;
};

// Tolerance of the clipping: how close a crossing may come to a segment's end and still cut it.
constexpr double Tolerance_Coupe = 0.0001;

} // namespace

// Unlike the other shapes, which keep their segments while their bounding box stays, the arc
// makes its pattern afresh at every call, so it always follows the arc's present shape, fill,
// hatch, texture and scale. When the clipping leaves fewer than two segments, a pattern made
// earlier for another shape is dropped rather than shown outside the sector.
void Objet_Arc::Calcul_Texture()
{
    // The pattern covers the whole sector, so its box reaches the centre (a held pattern has
    // already made Min_Max count it).
    if (!Rares().mObj_Texture) {
        Rempli_Temporaire rempli(*this);
        Min_Max();
    }

    const vk::Ref<Objet_Arc> self = Reference_Lue(*this);
    Refait_Motif(*this, [&](vk::Array<TLine>& lines) {
        Module1::do_CutTextureWithArc(lines, self, false, true, Tolerance_Coupe);
    });
}
