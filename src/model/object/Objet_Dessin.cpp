#include "model/object/Objet_Dessin.h"

#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/BlockPool.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>

const Objet_Dessin::Champs_Rares Objet_Dessin::Defauts_Rares {};

const Objet_Dessin::Champs_Rares Objet_Dessin::Rares_Partages = [] {
    Champs_Rares r;
    r.ep_Hatch = 0.0;
    r.textureScale = 0.0;
    return r;
}();

// The side block comes from the block pool, like the objects themselves.
void Objet_Dessin::Cree_Rares()
{
    void* block = vk::BlockPool::allocate(sizeof(Champs_Rares));
    mRares.reset(new (block) Champs_Rares(Rares()));
}

void Objet_Dessin::Range_Rares()
{
    if (!mRares || mRares.get() == &Rares_Partages)
        return;
    const Champs_Rares& r = *mRares;
    const auto memes = [&r](const Champs_Rares& d) {
        return Est_Defaut(r.hexColorBack, d.hexColorBack) && Est_Defaut(r.hexColorLine, d.hexColorLine)
            && Est_Defaut(r.baseX0, d.baseX0) && Est_Defaut(r.baseX1, d.baseX1)
            && Est_Defaut(r.baseY0, d.baseY0) && Est_Defaut(r.baseY1, d.baseY1)
            && Est_Defaut(r.ep_Hatch, d.ep_Hatch) && Est_Defaut(r.mObj_Texture, d.mObj_Texture)
            && Est_Defaut(r.mType_Hatch, d.mType_Hatch) && Est_Defaut(r.mType_Texture, d.mType_Texture)
            && Est_Defaut(r.textureScale, d.textureScale) && Est_Defaut(r.pasLignes, d.pasLignes)
            && r.motifVide == d.motifVide;
    };
    if (memes(Defauts_Rares))
        mRares.reset();
    else if (memes(Rares_Partages))
        mRares.reset(const_cast<Champs_Rares*>(&Rares_Partages));
}

void Objet_Dessin::Ecrit_Motif(const std::shared_ptr<THachure>& hatch,
    const std::shared_ptr<TTexture>& texture, double width, double scale)
{
    // Most records leave the defaults, or the values of the shared block: an object without a
    // block then keeps none or takes the shared one, without making its own to free it again.
    if (!mRares && !hatch && !texture) {
        if (Est_Defaut(width, Defauts_Rares.ep_Hatch) && Est_Defaut(scale, Defauts_Rares.textureScale))
            return;
        if (Est_Defaut(width, Rares_Partages.ep_Hatch) && Est_Defaut(scale, Rares_Partages.textureScale)) {
            Marque_Change();
            mRares.reset(const_cast<Champs_Rares*>(&Rares_Partages));
            return;
        }
    }
    Ecrit_Rare(&Champs_Rares::mType_Hatch, hatch);
    Ecrit_Rare(&Champs_Rares::mType_Texture, texture);
    Ecrit_Rare(&Champs_Rares::ep_Hatch, width);
    Ecrit_Rare(&Champs_Rares::textureScale, scale);
    Range_Rares();
}

void Objet_Dessin::Libere_Rares::operator()(Champs_Rares* block) const noexcept
{
    if (block == &Rares_Partages)
        return;
    block->~Champs_Rares();
    vk::BlockPool::deallocate(block, sizeof(Champs_Rares));
}

// The fields take their defaults where they are declared, but the two point arrays, which share
// one block: segments, arcs, boxes and small polygons need no other.
Objet_Dessin::Objet_Dessin()
    : Objet_Dessin(Points_Prevus)
{
}

Objet_Dessin::Objet_Dessin(size_t pointRoom)
    : Objet_Dessin(Points_Neufs(this, pointRoom))
{
}

namespace {

// The points of an object made outside a pool's block, in a block of their own: called, so that
// the usual road saves nothing on the stack.
[[gnu::noinline]] vk::Array<double>::Pair SeparatePoints(size_t pointRoom)
{
    return vk::Array<double>::MakePair(1, pointRoom);
}

} // namespace

vk::Array<double>::Pair Objet_Dessin::Points_Neufs(const void* self, size_t pointRoom)
{
    const Place_Des_Points attente = std::exchange(Points_En_Attente, {});
    const auto at = reinterpret_cast<uintptr_t>(self);
    if (attente.place && at >= reinterpret_cast<uintptr_t>(attente.bloc)
        && at < reinterpret_cast<uintptr_t>(attente.place) && attente.room >= pointRoom) [[likely]]
        return vk::Array<double>::MakePairIn(attente.place, 1);
    return SeparatePoints(pointRoom);
}

// The two point arrays are made once, in place, never made empty first.
Objet_Dessin::Objet_Dessin(vk::Array<double>::Pair points)
    : LPointsX(points, false)
    , LPointsY(points, true)
{
    Note_Naissance(0);
}

namespace {

// The grabbed handles that are none of the usual pairs, by object. Made once and never
// destroyed, so that an object that ends as the program quits still finds it.
struct HandlesAside {
    std::mutex lock;
    std::unordered_map<const Objet_Dessin*, std::pair<int32_t, int32_t>> pairs;
};

HandlesAside& TheHandlesAside()
{
    static auto* const table = new HandlesAside;
    return *table;
}

} // namespace

Objet_Dessin::HandlePair Objet_Dessin::HandleAside() const
{
    HandlesAside& table = TheHandlesAside();
    const std::lock_guard<std::mutex> hold(table.lock);
    const auto& pair = table.pairs.at(this);
    return { pair.first, pair.second };
}

void Objet_Dessin::SetHandleAside(int32_t x, int32_t y)
{
    if (x == y && x >= -1 && x <= 1) {
        ForgetHandleAside();
        mHandleCode = x == 0 ? 0 : x < 0 ? 1 : 2;
        return;
    }
    HandlesAside& table = TheHandlesAside();
    const std::lock_guard<std::mutex> hold(table.lock);
    table.pairs.insert_or_assign(this, std::pair<int32_t, int32_t>(x, y));
    mHandleCode = kHandleAside;
}

void Objet_Dessin::ForgetHandleAside() noexcept
{
    if (mHandleCode != kHandleAside)
        return;
    HandlesAside& table = TheHandlesAside();
    const std::lock_guard<std::mutex> hold(table.lock);
    table.pairs.erase(this);
    mHandleCode = 0;
}

// A new object may take the address of one that an index of boxes still remembers: the note
// tells the index that whatever it finds at this address is to be read again. The end of an
// object no index read tells the indexes that it stands in no list.
Objet_Dessin::~Objet_Dessin()
{
    Boite_Changee();
    if (Etat_Index == Hors_Index)
        Note_Naissance(Fin_Naissance);
    if (mHandleCode == kHandleAside) [[unlikely]]
        ForgetHandleAside();
}

bool Objet_Dessin::Refuse_Si_Verrouille()
{
    // The operation that asks is about to change the object.
    Marque_Change();
    if (!isLocked)
        return false;
    vk::ui().beep();
    return true;
}
