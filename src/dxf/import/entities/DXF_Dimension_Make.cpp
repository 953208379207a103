#include "dxf/import/entities/DXF_Dimension_Make.h"

#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/blocks/DXF_Block.h"
#include "dxf/import/blocks/DXF_BlockIndex.h"
#include "dxf/import/blocks/DXF_BlockPlacement.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/sections/DXF_DimStyle.h"
#include "dxf/import/sections/DXF_Lookups.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace DXF_Module {

namespace {

// Sets the import's dimension flag for the time of a picture's placement (the placement takes
// the base point of the blocks it places then as the origin), and gives back the one before: a
// dimension of a block is placed while the block's own placement runs.
class In_Dimension {
public:
    In_Dimension()
        : mBefore(Fl_DXF_InDimension)
    {
        Fl_DXF_InDimension = true;
    }
    ~In_Dimension() { Fl_DXF_InDimension = mBefore; }
    In_Dimension(const In_Dimension&) = delete;
    In_Dimension& operator=(const In_Dimension&) = delete;

private:
    bool mBefore;
};

} // namespace

bool DXF_Dimension_Groups::finite() const
{
    const DXF_Dimension_Points& p = points;
    return DXF_All_Finite({ p.x10, p.y20, p.x11, p.y21, p.x13, p.y23, p.x14, p.y24, p.x15, p.y25, p.x16,
        p.y26, p.rotation, pictureAt.x(), pictureAt.y() });
}

DXF_Dimension_Groups DXF_Dimension_Placing::place(const DXF_Dimension_Groups& g) const
{
    DXF_Dimension_Groups placed = g;
    DXF_Dimension_Points& p = placed.points;
    const auto move = [this](double& x, double& y) {
        const QPointF q = place(QPointF(x, y));
        x = q.x();
        y = q.y();
    };
    move(p.x10, p.y20);
    move(p.x11, p.y21);
    move(p.x13, p.y23);
    move(p.x14, p.y24);
    move(p.x15, p.y25);
    move(p.x16, p.y26);
    placed.pictureAt = place(g.pictureAt);
    // The direction of a linear dimension goes as the points do: scaled unevenly or mirrored,
    // it turns.
    if (sx != 1 || sy != 1 || shear != 0) {
        const double a = p.rotation * std::numbers::pi / 180;
        const double turned = std::atan2(std::sin(a) * sy, std::cos(a) * sx + std::sin(a) * shear);
        if (std::isfinite(turned))
            p.rotation = turned * 180 / std::numbers::pi;
    }
    return placed;
}

void DXF_Make_Dimension(WDessin& w, const DXF_Dimension_Groups& given, const DXF_Dimension_Look& look,
    const DXF_Dimension_Placing& placing)
{
    const DXF_Dimension_Groups g = placing.place(given);
    // A dimension without a style has the file's standard one.
    const std::shared_ptr<DIMSTYLE> style
        = Find_DXF_DimStyle(g.styleName.isEmpty() ? QStringLiteral("STANDARD") : g.styleName);
    const std::optional<DXF_Dimension_Shape> shape
        = g.pictureOnly ? std::nullopt : DXF_Dimension_Shape_Of(g.points);
    const int64_t block = g.pictureName.isEmpty() ? -1 : DXF_Find_Block(g.pictureName);
    if (block >= 0 && !DXF_Blocks(block)->LObjet.empty()) {
        if (Placement::Is_Being_Placed(block)) {
            DXF_Note_Problem(Translation::dc_DxfBlocksInCircle());
            return;
        }
        DXF_Block& picture = *DXF_Blocks(block);
        {
            std::optional<DXF_Measured_Picture> measured;
            if (shape)
                measured.emplace(w, picture, *shape, style.get(), look.width);
            const In_Dimension inDimension;
            Placement::Place_Block(block, g.pictureAt.x(), g.pictureAt.y(), placing.sx, placing.sy, 1, 0.0, 1,
                0.0, 0.0, look.layer, -look.colour, 0.0, true, QString(), placing.shear);
        }
        if (shape)
            DXF_Complete_Dimension_Picture(w, picture, *shape, style.get(), look);
        return;
    }
    if (given.pictureOnly) {
        DXF_Note_Not_Read(QStringLiteral("ARC_DIMENSION"));
        return;
    }
    if (!given.finite())
        return;
    if (!shape) {
        DXF_Note_Problem(Translation::dc_DxfEmptyDimension());
        return;
    }
    DXF_Build_Dimension(w, *shape, g.text, style.get(), look);
}

} // namespace DXF_Module
