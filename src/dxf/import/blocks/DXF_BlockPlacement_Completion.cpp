// The last step of every placed object: the shift to its cell of the grid, its bounding box, its
// layer, the block object's dash pattern and the insert's group; and the layer and dash rules
// that a dimension of the block follows too. Every object that one insert
// places, in every cell and every nested block, joins the one group the insert opened.

#include "dxf/import/blocks/DXF_BlockPlacement.h"

#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/blocks/DXF_Block.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TPointille.h"

#include <bit>
#include <cmath>

namespace DXF_Module {

namespace {

// Whether the block object lies on a layer of its own (not layer 0) that is off, frozen or not
// printed: the file shows or prints none of its objects, wherever an insert places them.
bool On_Hidden_Own_Layer(const Objet_Dessin& b, const WDessin& w)
{
    if (b.Num_Layer < 0 || b.Num_Layer > w.Tab_Layers.LastIndex())
        return false;
    const Layer& layer = *w.Tab_Layers(b.Num_Layer);
    return (!layer.Fl_Visible || !layer.Fl_AImprimer) && layer.NameLayer != QLatin1String("0");
}

} // namespace

int64_t Placement::Placed_Layer(const Objet_Dessin& b, const Call& call)
{
    // An object of a hidden layer stays on it, hidden or left out of print as the file has it,
    // where the user can show it again; the others go on the insert's layer.
    if (!call.forceLayer)
        return b.Num_Layer > 0 ? b.Num_Layer : call.layer;
    return On_Hidden_Own_Layer(b, call.w) ? b.Num_Layer : call.layer;
}

vk::Array<double> Placement::Placed_Dash(const Objet_Dessin& b, const Call& call)
{
    if (const DXF_Block::Placed_Line_Type* byBlock = call.lineTypeByBlock(b))
        return Insert_Line_Type::Current(byBlock->scale);
    if (const DXF_Block::Placed_Line_Type* byLayer = call.lineTypeByLayer(b)) {
        const int64_t layer = byLayer->layer >= 0 ? byLayer->layer : call.layer;
        Call::Dash_By_Layer& last = call.lastDashByLayer;
        if (!last.known || last.layer != layer
            || std::bit_cast<uint64_t>(last.scale) != std::bit_cast<uint64_t>(byLayer->scale))
            last = { true, layer, byLayer->scale, DXF_LType_Dash(DXF_Layer_LType(layer), byLayer->scale) };
        return last.dash;
    }
    if (b.isPointille && b.SPointille)
        return b.SPointille->valeurs;
    return {};
}

namespace {

[[gnu::noinline]] void NoteBeyondRange()
{
    DXF_Note_Problem(Translation::dc_DxfBlockObjectOutOfRange());
}

} // namespace

bool Placement::Within_Range(const Objet_Dessin& p)
{
    // Finite values can still leave the range of numbers once scaled, shifted or turned; such an
    // object could be neither drawn nor saved. The note is called, so that the test of every
    // placed object stays short.
    const bool finite = std::isfinite(p.Min_x) && std::isfinite(p.Min_y) && std::isfinite(p.Max_x)
        && std::isfinite(p.Max_y);
    if (finite) [[likely]]
        return true;
    NoteBeyondRange();
    return false;
}

void Placement::Complete(const Call& call, const Objet_Dessin& b, int64_t r, int64_t c, bool moveToCell)
{
    WDessin& w = call.w;
    Objet_Dessin& p = *w.Liste_Objet(w.Dim_Liste);
    // Rows follow one another towards the top of the page, as y grows in the file. The branches
    // leave the box computed, and the move computes it again: an oval's box costs the points of
    // its outline, so it is not worked out once more.
    if (moveToCell && (r != 0 || c != 0))
        p.Deplace(static_cast<double>(c) * call.columnSpacing / DXF_Scale,
            -(static_cast<double>(r) * call.rowSpacing) / DXF_Scale);
    if (!Within_Range(p)) {
        w.Liste_Objet.Remove(w.Dim_Liste);
        w.Dim_Liste -= 1;
        return;
    }
    p.Num_Layer = static_cast<int32_t>(Placed_Layer(b, call));
    const vk::Array<double> dash = Placed_Dash(b, call);
    if (dash.Count() > 0)
        p.APointille(true, dash);
    p.isGrouped = true;
    // Most placed objects join their first group here: an array made of just that number takes
    // 32 bytes, one made for appending 56, for each object of every insert.
    if (p.Num_Group.hasStorage())
        p.Num_Group.Append(w.Nb_groupe);
    else
        p.Num_Group = vk::Array<int64_t> { w.Nb_groupe };
}

} // namespace DXF_Module
