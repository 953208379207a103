// The arc's hatch or texture: the pattern lines that cover its sector.

#include "model/Objet_Arc.h"

#include "geometry/Module1_Motifs.h"
#include "model/Objet_Texture.h"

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

// The pattern is made afresh at every call, so it always follows the arc's present shape, fill,
// hatch, texture and scale. When the clipping leaves fewer than two segments, a pattern made
// earlier for another shape is dropped rather than shown outside the sector.
void Objet_Arc::Calcul_Texture()
{
    // The pattern covers the whole sector, so its box reaches the centre (a held pattern has
    // already made Min_Max count it).
    if (!mObj_Texture) {
        Rempli_Temporaire rempli(*this);
        Min_Max();
    }

    vk::Array<TLine> lines;
    if (mType_Hatch)
        lines = Module1::do_HachureRect(Min_x, Min_y, Max_x, Max_y, mType_Hatch, textureScale);
    else if (mType_Texture)
        lines = Module1::do_TextureRect(Min_x, Min_y, Max_x, Max_y, mType_Texture, textureScale);

    const vk::Ref<Objet_Arc> self = std::static_pointer_cast<Objet_Arc>(shared_from_this());
    Module1::do_CutTextureWithArc(lines, self, false, true, Tolerance_Coupe);

    if (lines.Count() >= 2) {
        auto pattern = vk::Ref<Objet_Texture>::make();
        pattern->Constructor(nullptr);
        pattern->Ep_Trait = ep_Hatch;
        pattern->Ech_Obj = Ech_Obj;
        pattern->Num_Layer = Num_Layer;
        pattern->CLine = CLine;
        pattern->TrLine = TrLine;
        pattern->hexColorLine = hexColorLine;
        for (const TLine& l : lines) {
            pattern->Tabx.Append(l.Pt1X);
            pattern->Tabx.Append(l.Pt2X);
            pattern->Taby.Append(l.Pt1Y);
            pattern->Taby.Append(l.Pt2Y);
        }
        mObj_Texture = pattern;
    } else {
        mObj_Texture = nullptr;
    }

    baseX0 = Min_x;
    baseY0 = Min_y;
    baseX1 = Max_x;
    baseY1 = Max_y;
}
