// The placement of a block (Read_DXF_Block2): the lookup by name, the loops over the grid of
// columns and rows and over the block's objects, and the final turn of everything placed about
// the placed insertion point.
//
// A DXF file says how many copies to make: grid counts up to 32767 each, inserts nested in
// blocks to any depth, blocks that insert one another. The placement keeps within limits so that
// no file makes it run without end or fill the memory: a block already being placed is not
// placed again inside itself, nesting stops at a fixed depth, and the points placed, the block
// objects visited while one file's blocks are placed into a drawing are
// counted against fixed budgets, the points against a smaller one for a small file. What
// these limits leave out is told once, among the import's problems.

#include "dxf/import/blocks/DXF_BlockPlacement.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "dxf/DXF_SharedState.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/blocks/DXF_BlockIndex.h"
#include "dxf/import/entities/DXF_Dimension_Make.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/VectorState.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace DXF_Module {

namespace {

// Deeper than any drawing nests its blocks.
constexpr size_t Profondeur_Max = 64;
// The work that block placements may do for one file, counted in points (see weight), and the
// block objects they may visit (a nested insert that places nothing costs a visit too).
constexpr double Points_Max = 10'000'000;
// Of that work, what a small file may ask: a million points, and 200 for each byte of the file
// (the whole budget from 50 KB on). One INSERT of a few bytes asks for a grid of up to 32767 by
// 32767 copies: within the budget alone, a file of 188 bytes made 4.9 million lines, 1.3 GB and
// seconds of work, where no drawing that small holds a tenth of that.
constexpr double Points_Petit_Fichier = 1'000'000;
constexpr double Points_Par_Octet = 200;
constexpr int64_t Visites_Max = 10'000'000;
// Hatch lines that the hatch definitions of one file may lay: each is cut against its outline.
constexpr double Lignes_Hachure_Max = 500'000;

// What the placements of one file's blocks into one drawing have used of the budgets; starts
// afresh with each new target drawing and with each file's blocks (every file read empties the
// blocks and reads its own, so its first block is another record).
struct Budget {
    // Each with the address it refers to while it lives, told without taking a hold of it.
    std::weak_ptr<WDessin> drawing;
    const WDessin* drawingAt = nullptr;
    std::weak_ptr<DXF_Block> blocks;
    const DXF_Block* blocksAt = nullptr;
    double points = 0;
    int64_t visits = 0;
    double hatchLines = 0;
};

Budget& budget(WDessin& w)
{
    static Budget b;
    const std::shared_ptr<DXF_Block> first = DXF_Blocks.empty() ? nullptr : DXF_Blocks(0);
    if (b.drawing.expired() || b.drawingAt != &w || b.blocks.expired() || b.blocksAt != first.get()) {
        b = Budget();
        b.drawing = Module1::Dernier_Dessin.shared();
        b.drawingAt = b.drawing.lock().get();
        b.blocks = first;
        b.blocksAt = first.get();
    }
    return b;
}

// The work the placements of the file being read may do: the whole budget outside a reading.
double pointsAllowed()
{
    if (DXF_File_Bytes <= 0)
        return Points_Max;
    return std::min(
        Points_Max, std::max(Points_Petit_Fichier, Points_Par_Octet * static_cast<double>(DXF_File_Bytes)));
}

// The blocks being placed by the calls in progress, outermost first.
std::vector<int64_t>& chain()
{
    static std::vector<int64_t> blocks;
    return blocks;
}

// Whether the outermost placement in progress (an INSERT or a DIMENSION of the file) lost copies
// to the budgets; such an entity is counted once among those too large to be read.
bool& copiesLeftOut()
{
    static bool leftOut = false;
    return leftOut;
}

// Held by the outermost placement of an entity: counts the entity once when its placements,
// nested ones included, left copies out.
struct OutermostPlacement {
    explicit OutermostPlacement(bool dimension)
        : outermost(chain().empty())
        , kind(dimension ? QStringLiteral("DIMENSION") : QStringLiteral("INSERT"))
    {
        if (outermost)
            copiesLeftOut() = false;
    }
    ~OutermostPlacement()
    {
        if (outermost && copiesLeftOut())
            DXF_Note_Too_Large(kind);
    }
    OutermostPlacement(const OutermostPlacement&) = delete;
    OutermostPlacement& operator=(const OutermostPlacement&) = delete;
    const bool outermost;
    const QString kind;
};

struct InChain {
    explicit InChain(int64_t index) { chain().push_back(index); }
    ~InChain() { chain().pop_back(); }
    InChain(const InChain&) = delete;
    InChain& operator=(const InChain&) = delete;
};

// The kinds an object is placed as, and weighed as, each the first of its list that the object
// is of.
enum Placed : unsigned char { P_Other, P_Line, P_Oval, P_String, P_Arc, P_Polygon, P_Texture };
enum Weighed : unsigned char { W_Points, W_Texture, W_Curve, W_Text };

Placed placedKind(const Objet_Dessin* b)
{
    if (dynamic_cast<const Objet_Line*>(b))
        return P_Line;
    if (dynamic_cast<const Objet_Oval*>(b))
        return P_Oval;
    if (dynamic_cast<const Objet_String*>(b))
        return P_String;
    if (dynamic_cast<const Objet_Arc*>(b))
        return P_Arc;
    if (dynamic_cast<const Objet_Polygon*>(b))
        return P_Polygon;
    if (dynamic_cast<const Objet_Texture*>(b))
        return P_Texture;
    return P_Other;
}

Weighed weighedKind(const Objet_Dessin* b)
{
    if (dynamic_cast<const Objet_Texture*>(b))
        return W_Texture;
    if (dynamic_cast<const Objet_Oval*>(b) || dynamic_cast<const Objet_Arc*>(b))
        return W_Curve;
    if (dynamic_cast<const Objet_String*>(b))
        return W_Text;
    return W_Points;
}

// The kinds of the block's object k, found once for each object.
const DXF_Block::Kind& kindOf(DXF_Block& block, int64_t k)
{
    const size_t i = static_cast<size_t>(k);
    if (block.kinds.size() <= i)
        block.kinds.resize(static_cast<size_t>(block.LObjet.Count()));
    DXF_Block::Kind& known = block.kinds[i];
    const std::shared_ptr<Objet_Dessin>& b = block.LObjet(k);
    if (known.object != b || !b)
        known = { b, placedKind(b.get()), weighedKind(b.get()), DXF_Block_Entry(block.lineTypeByBlock, b.get()),
            DXF_Block_Entry(block.lineTypeByLayer, b.get()), DXF_Block_Entry(block.polylineWidths, b.get()) };
    return known;
}

// The work that one copy of the block costs, counted in points: a line or a polygon its points,
// a hatch its segment ends, an arc or an oval the few points its box is found from (an oval
// flattens its outline only when it is first drawn or hit, and an arc's bounds come from its
// ends and axes), a text the laying out of its characters.
double weight(DXF_Block& block)
{
    constexpr double Courbe = 10;
    constexpr double Texte = 50;
    double points = 0;
    for (int64_t k = 0; k <= block.LObjet.LastIndex(); ++k) {
        const Objet_Dessin* b = block.LObjet(k).get();
        double n = 2;
        switch (b == nullptr ? W_Points : static_cast<Weighed>(kindOf(block, k).weighed)) {
        case W_Texture:
            n = static_cast<double>(static_cast<const Objet_Texture*>(b)->Tabx.Count());
            break;
        case W_Curve:
            n = Courbe;
            break;
        case W_Text:
            n = Texte;
            break;
        case W_Points:
            if (b != nullptr)
                n = static_cast<double>(b->LPointsX.Count());
            break;
        }
        points += std::max(n, 2.0);
    }
    return points;
}

bool finite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Turns every object from index `from` on about (cx, cy), each through its own Rotate, which
// computes its box again: the net effect of turning them about the centre of their box and
// moving them back so that the centre point stays, in one pass. An object that the turn takes
// beyond the range of numbers is left out, as one that its scale took there.
void turn(WDessin& w, int64_t from, double cx, double cy, double radians)
{
    // The texts just placed were measured through Qt, which leaves the wide vector registers in
    // use: every sine of the turn would run several times slower.
    vk::ReleaseWideVectorState();
    int64_t kept = from - 1;
    for (int64_t j = from; j <= w.Dim_Liste; ++j) {
        Objet_Dessin& placed = *w.Liste_Objet(j);
        const bool point = DXF_Is_Point_Line(placed);
        placed.Rotate(cx, cy, radians);
        // A point turns about the turn's centre and stays a point of the drawing.
        if (point) {
            placed.LPointsX(1) = placed.LPointsX(0) + DXF_Point_Step;
            placed.LPointsY(1) = placed.LPointsY(0) + DXF_Point_Step;
            placed.Min_Max();
        }
        if (!Placement::Within_Range(*w.Liste_Objet(j)))
            continue;
        if (++kept != j)
            w.Liste_Objet(kept) = w.Liste_Objet(j);
    }
    if (kept < w.Dim_Liste) {
        w.Liste_Objet.ResizeTo(kept);
        w.Dim_Liste = kept;
    }
    w.NbSelected = 0;
    w.Liste_Selected.ResizeTo(0);
}

// One block object of one cell, of the kind `kind`: its first point placed, then the branch of
// its kind and the completion.
void placeObject(
    const Placement::Call& call, const Objet_Dessin& b, Placed kind, int64_t r, int64_t c, int64_t cellStart)
{
    using namespace Placement;
    // A text placed before was measured through Qt (see turn).
    vk::ReleaseWideVectorState();
    const QPointF first
        = b.LPointsX.LastIndex() >= 0 ? call.place(b.LPointsX(0), b.LPointsY(0)) : call.place(0, 0);
    bool made = false;
    bool moveToCell = true;
    switch (kind) {
    case P_Line:
        made = Place_Line(call, b, first);
        break;
    case P_Oval:
        made = Place_Oval(call, b, first);
        break;
    case P_String: {
        const auto& text = static_cast<const Objet_String&>(b);
        switch (Kind_Of(text)) {
        case TextKind::HatchDefinition:
            made = Place_Hatch_Definition(call, text, cellStart);
            moveToCell = false;
            break;
        case TextKind::NestedInsert:
            // The nested call lays out the whole grid itself, from the first cell: placed in every
            // cell, it would stack the grid once per cell on top of itself.
            if (r == 0 && c == 0)
                Place_Nested_Insert(call, text);
            break;
        case TextKind::Dimension:
            // Made whole, in its cell, in the insert's group: nothing left to complete.
            Place_Dimension(call, static_cast<const DXF_Block_Dimension&>(text), r, c);
            break;
        case TextKind::Ordinary:
            // An attribute of a nested insert is drawn as that insert's own objects are.
            if (const Objet_Dessin* insert = Attribute_Owner(call, text)) {
                const Call at = Nested_Call(call, *insert);
                if (Place_Text(at, text, first))
                    Complete(at, b, r, c, true);
                return;
            }
            made = Place_Text(call, text, first);
            break;
        }
        break;
    }
    case P_Arc:
        made = Place_Arc(call, b, first);
        break;
    case P_Polygon:
        made = Place_Polygon(call, b, first);
        break;
    case P_Texture:
        made = Place_Texture(call, b);
        break;
    case P_Other:
        break;
    }
    if (made)
        Complete(call, b, r, c, moveToCell);
}

} // namespace

QPointF Placement::Call::place(double x, double y) const
{
    return { ((x - xo) * sx + (y - yo) * shear + X) / DXF_Scale, -((y - yo) * sy + Y) / DXF_Scale };
}

bool Placement::Allow_Hatch(WDessin& w, double lines)
{
    Budget& used = budget(w);
    if (used.points + 2 * lines > pointsAllowed() || used.hatchLines + lines > Lignes_Hachure_Max) {
        DXF_Note_Problem(Translation::dc_DxfTooManyHatches());
        return false;
    }
    used.points += 2 * lines;
    used.hatchLines += lines;
    return true;
}

bool Placement::Is_Being_Placed(int64_t blockIndex)
{
    for (const int64_t i : chain()) {
        if (i == blockIndex)
            return true;
    }
    return false;
}

void Placement::Place_Block(int64_t blockIndex, double x, double y, double xScale, double yScale,
    int64_t columns, double columnSpacing, int64_t rows, double rowSpacing, double angle, int64_t layer,
    int64_t colour, double width, bool forceLayer, const QString& hexColour, double shear)
{
    const OutermostPlacement entity(Fl_DXF_InDimension);
    try {
        WDessin& w = *Module1::Dernier_Dessin;
        const int64_t N0 = w.Dim_Liste;
        if (!finite({ x, y, xScale, yScale, columnSpacing, rowSpacing, angle, shear })) {
            DXF_Note_Problem(Translation::dc_DxfBlockPlacementNotFinite());
            return;
        }
        if (blockIndex >= 0) {
            if (chain().size() >= Profondeur_Max) {
                DXF_Note_Problem(Translation::dc_DxfBlocksTooDeep().arg(Profondeur_Max));
                return;
            }
            DXF_Block& block = *DXF_Blocks(blockIndex);
            const int64_t nObj = block.LObjet.LastIndex();
            const bool dimension = Fl_DXF_InDimension;
            const Call call { w, blockIndex, block, x, y, xScale, yScale, dimension ? 0.0 : block.xo,
                dimension ? 0.0 : block.yo, columns, columnSpacing, rows, rowSpacing, angle, layer, colour,
                width, forceLayer, colour < 0 ? QString() : hexColour, shear };
            Budget& used = budget(w);
            // Counted in doubles: the counts of a hostile file overflow any integer product.
            const double planned = rows < 1 || columns < 1 || nObj < 0
                ? 0.0
                : static_cast<double>(rows) * static_cast<double>(columns) * weight(block);
            if (used.points + planned > pointsAllowed()) {
                copiesLeftOut() = true;
                return;
            }
            used.points += planned;
            const InChain inChain(blockIndex);
            for (int64_t r = 0; r < rows && planned > 0; ++r) {
                for (int64_t c = 0; c < columns; ++c) {
                    const int64_t cellStart = w.Dim_Liste;
                    for (int64_t k = 0; k <= nObj; ++k) {
                        if (++used.visits > Visites_Max) {
                            copiesLeftOut() = true;
                            if (used.visits == Visites_Max + 1)
                                DXF_Note_Problem(Translation::dc_DxfTooManyCopies());
                            r = rows;
                            c = columns;
                            break;
                        }
                        // A nested placement may add blocks, never objects of this one, nor
                        // place this one again: the object stays alive through the kinds kept,
                        // which nothing changes before this placement ends, and its kind is the
                        // one that weighing the block found for it above.
                        if (block.LObjet(k)) {
                            const DXF_Block::Kind& kind = block.kinds[static_cast<size_t>(k)];
                            call.kind = &kind;
                            placeObject(call, *kind.object, static_cast<Placed>(kind.placed), r, c, cellStart);
                        }
                    }
                }
            }
        }
        // The final turn, about where the base point lands in the first cell.
        if (angle != 0 && w.Dim_Liste > N0)
            turn(w, N0 + 1, x / DXF_Scale, -y / DXF_Scale, angle / 180.0 * std::numbers::pi);
    }
    VK_CATCH("DXF_Module:Read_DXF_Block2")
}

void Read_DXF_Block2(const QString& name, double x, double y, double xScale, double yScale, int64_t columns,
    double columnSpacing, int64_t rows, double rowSpacing, double angle, int64_t layer, int64_t colour,
    double width, bool forceLayer, const QString& hexColour, double shear)
{
    int64_t index = -1;
    try {
        index = DXF_Find_Block(name);
    }
    VK_CATCH("DXF_Module:Read_DXF_Block2")
    Placement::Place_Block(index, x, y, xScale, yScale, columns, columnSpacing, rows, rowSpacing, angle,
        layer, colour, width, forceLayer, hexColour, shear);
}

} // namespace DXF_Module
