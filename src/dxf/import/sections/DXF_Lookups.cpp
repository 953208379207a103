// The lookups of the common groups of every DXF entity (colour 62, layer 8) and of the line types
// and dimension styles that entities name. A file of 100,000 entities on 10,000 layers would spend
// seconds in walks over the layers; here each name costs one hash lookup of its case-folded form,
// and a run of entities on the same layer (the usual case) not even that.

#include "dxf/import/sections/DXF_Lookups.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/sections/DXF_RecentAnswers.h"
#include "model/layers/Layer.h"
#include "platform/base/ByteHash.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DXF_Module {

int64_t Color_From_DXF(int64_t n)
{
    // 0 is BYBLOCK, below 0 a layer switched off, 256 BYLAYER: all draw in the default colour.
    if (n <= 0 || n >= 256)
        return 7;
    return n >= 253 ? n - 2 : n;
}

namespace {

// Folded name -> first index, for one list as it stood when the index was built.
struct NameIndex {
    uint64_t generation = 0; // counts the builds and resets
    const void* owner = nullptr;
    int64_t bound = -2;
    int64_t count = -1;
    vk::TextMap<int64_t> first;
    // The name looked up last and its answer.
    QString lastName;
    int64_t lastIndex = -1;
    bool hasLast = false;
    // The last few names looked up by their very texts, and their answers.
    DXF_Recent_Answers<int64_t> recent;
    // The same, for Find_DXF_Dashed_LType.
    DXF_Recent_Answers<int64_t> dashed;
    // The answers by the names as asked, for lists that a few names are asked of again and again
    // (the line types of the entities): a name asked before is not folded again.
    vk::TextMap<int64_t> asked;

    bool builtFor(const void* o, int64_t b, int64_t c) const
    {
        return owner == o && bound == b && count == c;
    }
    void reset(const void* o, int64_t b, int64_t c)
    {
        ++generation;
        owner = o;
        bound = b;
        count = c;
        first.clear();
        asked.clear();
        hasLast = false;
        recent.clear();
        dashed.clear();
    }
    void add(const QString& name, int64_t index) { first.try_emplace(name.toCaseFolded(), index); }
    int64_t find(const QString& key) const
    {
        const auto found = first.find(key.toCaseFolded());
        return found != first.end() ? found->second : -1;
    }
};

bool& Make_Layers()
{
    static bool on = false;
    return on;
}

// Made before the program runs, so that the lookup of every entity's layer tests no guard.
NameIndex layerNames, lineTypeNames, dimStyleNames;

NameIndex& layerIndex()
{
    return layerNames;
}

NameIndex& lineTypeIndex()
{
    return lineTypeNames;
}

NameIndex& dimStyleIndex()
{
    return dimStyleNames;
}

// The answers of Find_DXF_Layer by the bytes of the name, for one build of the layer index; each
// holds the layer it gave, so that a layer moved or replaced since is looked up again, its
// address never another's (a reader that renames a layer in place forgets the indexes, as the
// header says). The answers lie side
// by side with their bytes and hashes, found through a table of slots (open addressing, a power
// of two in size): a lookup reads the slot, the answer and the drawing's list of layers, never
// the layer itself, which lies apart from the others and would cost a fetch from memory for
// every entity of a file on many layers.
struct LayerAnswers {
    uint64_t generation = 0;
    struct Answer {
        int64_t index;
        std::shared_ptr<const Layer> layer;
    };
    struct Entry {
        std::string bytes;
        uint64_t hash;
        Answer answer;
    };
    static constexpr size_t None = size_t(-1);
    std::vector<Entry> entries;
    std::vector<int32_t> slots; // index into entries, -1 for an empty slot
    // The entry given last.
    size_t last = None;

    // The entries of short names (DXF_Line::shortKey) met lately, found again by their key alone:
    // no walk over the bytes, no keyed hash. Each bucket holds two, the one met last first; an
    // entry pushed out is found through the slots as before, so that names chosen to fall into
    // one bucket cost no more than that. The buckets hold only the entries' numbers, and each
    // entry's key and answer lie apart from its bytes (`shortAnswers`, by entry), so that the few
    // bytes a lookup reads stay in the cache while the objects made meanwhile pass through it.
    struct ShortAnswer {
        uint64_t low = 0, high = 0;
        const Layer* layer = nullptr; // the answer's layer, kept alive by its entry
        int64_t index = -1;
        int32_t size = -1; // a name may end in zero bytes; -1 for none kept
    };
    struct Bucket {
        int32_t way[2] = { -1, -1 };
    };
    std::vector<Bucket> recent;
    std::vector<ShortAnswer> shortAnswers;

    static uint64_t mixed(uint64_t low, uint64_t high, int32_t size)
    {
        // The two words multiplied into 128 bits, the halves of the product folded: every bit of
        // the key moves the low bits of the result, so that names that differ in their last byte
        // only, the usual case, fall apart.
        const unsigned __int128 product = static_cast<unsigned __int128>(low ^ 0x9E3779B97F4A7C15ULL)
            * (high ^ (uint64_t(size) << 56) ^ 0xC4CEB9FE1A85EC53ULL);
        return uint64_t(product) ^ uint64_t(product >> 64);
    }
    // The entry of the short name with this key, or None.
    size_t findRecent(uint64_t low, uint64_t high, int32_t size) const
    {
        if (recent.empty())
            return None;
        const Bucket& b = recent[mixed(low, high, size) & (recent.size() - 1)];
        for (const int32_t entry : b.way) {
            if (entry < 0)
                continue;
            const ShortAnswer& a = shortAnswers[size_t(entry)];
            if (a.low == low && a.high == high && a.size == size)
                return size_t(entry);
        }
        return None;
    }
    void remember(uint64_t low, uint64_t high, int32_t size, size_t entry)
    {
        // Two buckets for each entry, at least 64: most names have a way of their own.
        if (recent.size() < std::bit_ceil(std::max<size_t>(64, 2 * entries.size())))
            recent.assign(std::bit_ceil(std::max<size_t>(64, 4 * entries.size())), Bucket {});
        if (shortAnswers.size() < entries.size())
            shortAnswers.resize(entries.size());
        const Answer& answer = entries[entry].answer;
        shortAnswers[entry] = ShortAnswer { low, high, answer.layer.get(), answer.index, size };
        Bucket& b = recent[mixed(low, high, size) & (recent.size() - 1)];
        if (b.way[0] == int32_t(entry))
            return;
        if (b.way[1] != int32_t(entry))
            b.way[1] = b.way[0];
        b.way[0] = int32_t(entry);
    }

    size_t find(std::string_view bytes, uint64_t hash) const
    {
        if (slots.empty())
            return None;
        const size_t mask = slots.size() - 1;
        for (size_t i = hash & mask; slots[i] >= 0; i = (i + 1) & mask) {
            const Entry& e = entries[size_t(slots[i])];
            if (e.hash == hash && e.bytes == bytes)
                return size_t(slots[i]);
        }
        return None;
    }
    void place(size_t entry)
    {
        const size_t mask = slots.size() - 1;
        size_t i = entries[entry].hash & mask;
        while (slots[i] >= 0)
            i = (i + 1) & mask;
        slots[i] = int32_t(entry);
    }
    // The entry of these bytes holding `answer`, made when there is none.
    size_t keep(std::string_view bytes, uint64_t hash, Answer answer)
    {
        const size_t found = find(bytes, hash);
        if (found != None) {
            entries[found].answer = std::move(answer);
            // Its short key, if any, is kept again with the new answer (remember).
            if (found < shortAnswers.size())
                shortAnswers[found].size = -1;
            return found;
        }
        entries.push_back(Entry { std::string(bytes), hash, std::move(answer) });
        const size_t entry = entries.size() - 1;
        // At most half the slots in use keeps the runs of taken slots short.
        if (2 * entries.size() > slots.size()) {
            slots.assign(std::bit_ceil(std::max<size_t>(64, 4 * entries.size())), -1);
            for (size_t e = 0; e < entries.size(); ++e)
                place(e);
        } else {
            place(entry);
        }
        return entry;
    }
    void clear()
    {
        entries.clear();
        slots.clear();
        recent.clear();
        shortAnswers.clear();
        last = None;
    }
};

// Made before the program runs, as the indexes are, so that a lookup tests no guard.
LayerAnswers keptLayerAnswers;

LayerAnswers& layerAnswers()
{
    return keptLayerAnswers;
}

void buildLayerIndex(NameIndex& index, const WDessin& drawing, int64_t bound)
{
    index.reset(&drawing, bound, drawing.Tab_Layers.Count());
    index.first.reserve(bound + 1);
    for (int64_t i = 0; i <= bound; ++i)
        index.add(drawing.Tab_Layers(i)->NameLayer, i);
}

} // namespace

int64_t Find_DXF_Layer(const QString& name)
{
    // Layer "0" is the drawing's own, also for an external reference; the layer table may have
    // put it anywhere in the list, so it is looked up like the others, and a drawing without it
    // takes its first layer.
    const bool zero = name == QLatin1String("0");
    const WDessin& drawing = *Module1::Dernier_Dessin;
    const int64_t bound = std::min(DXF_NbLayers, drawing.Tab_Layers.LastIndex());
    NameIndex& index = layerIndex();
    const QString key = Fl_DXF_InXRef && !zero ? DXF_XRefName + QLatin1Char('|') + name : name;
    if (!index.builtFor(&drawing, bound, drawing.Tab_Layers.Count()))
        buildLayerIndex(index, drawing, bound);
    else if (index.hasLast && index.lastName == key)
        return index.lastIndex;
    int64_t found = index.find(key);
    // A layer renamed since the index was built is found again by a new index.
    if (found >= 0 && drawing.Tab_Layers(found)->NameLayer.compare(key, Qt::CaseInsensitive) != 0) {
        buildLayerIndex(index, drawing, bound);
        found = index.find(key);
    }
    if (found < 0 && (zero || name.isEmpty()))
        found = name.isEmpty() && Make_Layers() ? Find_DXF_Layer(QStringLiteral("0")) : zero ? 0 : -1;
    if (found < 0 && Make_Layers()) {
        const bool whole = index.bound == drawing.Tab_Layers.LastIndex();
        found = DXF_Make_Named_Layer(key);
        // An index of every layer takes the new one as it is: the answers kept still hold, as no
        // layer moved. Otherwise the next lookup builds it again.
        if (whole) {
            index.add(key, found);
            index.bound = std::min(DXF_NbLayers, drawing.Tab_Layers.LastIndex());
            index.count = drawing.Tab_Layers.Count();
        }
    }
    index.lastName = key;
    index.lastIndex = found;
    index.hasLast = true;
    return found;
}

namespace {

// Find_DXF_Layer of a line whose short key, if any, was not among the answers kept.
[[gnu::noinline]] int64_t layerOtherwise(const DXF_Line& name, bool isShort, uint64_t low, uint64_t high)
{
    const QByteArrayView bytes = name.bytes();
    const std::string_view view(bytes.data(), static_cast<size_t>(bytes.size()));
    if (bytes.size() == 1 && bytes[0] == '0')
        return Find_DXF_Layer(QStringLiteral("0"));
    // An external reference's names are looked up with its prefix, through the text.
    if (Fl_DXF_InXRef)
        return Find_DXF_Layer(DXF_Name(name));
    const WDessin& drawing = *Module1::Dernier_Dessin;
    // The layers do not change before the lookup by the text below.
    const int64_t lastLayer = drawing.Tab_Layers.LastIndex();
    const int64_t bound = std::min(DXF_NbLayers, lastLayer);
    NameIndex& index = layerIndex();
    LayerAnswers& answers = layerAnswers();
    // An answer holds while the drawing keeps the same layer at its index.
    const auto stillTrue = [&](const LayerAnswers::Answer& a) {
        return a.index < 0 || (a.index <= lastLayer && drawing.Tab_Layers(a.index) == a.layer);
    };
    const bool current = index.builtFor(&drawing, bound, lastLayer + 1)
        && answers.generation == index.generation;
    // The entity reads its layer's colour and width once its groups are read: the layer is
    // fetched meanwhile.
    const auto given = [](const LayerAnswers::Answer& a) {
        __builtin_prefetch(a.layer.get());
        return a.index;
    };
    const auto size = static_cast<int32_t>(bytes.size());
    if (current && answers.last != LayerAnswers::None) {
        const LayerAnswers::Entry& last = answers.entries[answers.last];
        if (last.bytes == view && stillTrue(last.answer))
            return given(last.answer);
    }
    const uint64_t hash = vk::HashBytes(view.data(), view.size());
    if (current) {
        const size_t found = answers.find(view, hash);
        if (found != LayerAnswers::None && stillTrue(answers.entries[found].answer)) {
            answers.last = found;
            if (isShort)
                answers.remember(low, high, size, found);
            return given(answers.entries[found].answer);
        }
    }
    const int64_t layer = Find_DXF_Layer(DXF_Name(name));
    // The lookup may have built the index again: the answers kept were for the old one.
    if (answers.generation != index.generation) {
        answers.clear();
        answers.generation = index.generation;
    }
    std::shared_ptr<const Layer> found = layer >= 0 ? drawing.Tab_Layers(layer) : nullptr;
    answers.last = answers.keep(view, hash, LayerAnswers::Answer { layer, std::move(found) });
    if (isShort)
        answers.remember(low, high, size, answers.last);
    return layer;
}

} // namespace

int64_t Find_DXF_Layer(const DXF_Line& name)
{
    // The usual lookup: a short name met lately, its answer kept while the index it came from
    // stands and the drawing keeps the same layer at its index. Layer "0" and the names of an
    // external reference are never kept among the short answers, and no short answer is taken
    // within an external reference.
    uint64_t low = 0, high = 0;
    const bool isShort = name.shortKey(low, high);
    if (isShort && !Fl_DXF_InXRef) [[likely]] {
        const WDessin& drawing = *Module1::Dernier_Dessin;
        const auto& layers = drawing.Tab_Layers;
        const int64_t lastLayer = layers.LastIndex();
        const NameIndex& index = layerNames;
        const LayerAnswers& answers = keptLayerAnswers;
        if (answers.generation == index.generation
            && index.builtFor(&drawing, std::min(DXF_NbLayers, lastLayer), lastLayer + 1)) {
            const auto size = static_cast<int32_t>(name.size());
            const size_t found = answers.findRecent(low, high, size);
            if (found != LayerAnswers::None) {
                const LayerAnswers::ShortAnswer& a = answers.shortAnswers[found];
                if (a.index < 0 || (a.index <= lastLayer && layers.data()[a.index].get() == a.layer)) {
                    keptLayerAnswers.last = found;
                    __builtin_prefetch(a.layer);
                    return a.index;
                }
            }
        }
    }
    return layerOtherwise(name, isShort, low, high);
}

namespace {

int64_t lineTypeBound()
{
    return std::min(DXF_NbLTypes, DXF_LTypeNames.LastIndex());
}

bool lineTypeIndexStands(int64_t bound)
{
    return lineTypeIndex().builtFor(&DXF_LTypeNames, bound, DXF_LTypeNames.Count());
}

} // namespace

int64_t Find_DXF_LType(const QString& name)
{
    const int64_t bound = lineTypeBound();
    if (bound < 0)
        return -1;
    NameIndex& index = lineTypeIndex();
    if (!lineTypeIndexStands(bound)) {
        index.reset(&DXF_LTypeNames, bound, DXF_LTypeNames.Count());
        for (int64_t i = 0; i <= bound; ++i)
            index.add(DXF_LTypeNames(i), i);
    } else if (const int64_t* kept = index.recent.find(name)) {
        return *kept;
    }
    const auto known = index.asked.find(name);
    const int64_t found = known != index.asked.end()
        ? known->second
        : index.asked.emplace(name, index.find(name)).first->second;
    index.recent.keep(name, found);
    return found;
}

int64_t Find_DXF_Dashed_LType(const QString& name)
{
    const int64_t bound = lineTypeBound();
    if (bound < 0)
        return -1;
    NameIndex& index = lineTypeIndex();
    if (lineTypeIndexStands(bound))
        if (const int64_t* kept = index.dashed.find(name))
            return *kept;
    // The lookup may build the index again, which forgets the answers kept before it.
    const int64_t found = DXF_LType_Undashed(name) ? -1 : Find_DXF_LType(name);
    index.dashed.keep(name, found);
    return found;
}

std::shared_ptr<DIMSTYLE> Find_DXF_DimStyle(const QString& name)
{
    NameIndex& index = dimStyleIndex();
    const int64_t last = DXF_DimStyles.LastIndex();
    if (!index.builtFor(&DXF_DimStyles, last, DXF_DimStyles.Count())) {
        index.reset(&DXF_DimStyles, last, DXF_DimStyles.Count());
        for (int64_t i = 0; i <= last; ++i)
            index.add(DXF_DimStyles(i)->Name, i);
    }
    const int64_t found = index.find(name);
    return found < 0 ? nullptr : DXF_DimStyles(found);
}

void DXF_Make_Named_Layers(bool on)
{
    Make_Layers() = on;
    // A name looked up while it was off was answered -1: the kept answers go. The index of the
    // layers' folded names holds either way, and stays.
    layerNames.hasLast = false;
    keptLayerAnswers = LayerAnswers();
}

void Forget_DXF_Indexes()
{
    for (NameIndex* index : { &layerIndex(), &lineTypeIndex(), &dimStyleIndex() })
        index->reset(nullptr, -2, -1);
    layerAnswers() = LayerAnswers();
}

} // namespace DXF_Module
