// The program's own texture blocks read back as texture areas (DXF_TextureBlocks.h).

#include "dxf/import/blocks/DXF_TextureBlocks.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/blocks/DXF_BlockIndex.h"
#include "model/styles/TPointille.h"
#include "model/textures/Objet_Texture.h"

#include <QRegularExpression>

namespace DXF_Module {

namespace {

bool isTextureName(const QString& name)
{
    // Most blocks are named otherwise: the prefix tells them apart without the pattern.
    if (!name.startsWith(QLatin1StringView("Texture")))
        return false;
    // Static, so the pattern is built once and kept for later calls. The number has no leading
    // zero: "Texture12" matches, "Texture0", "Texture07" and plain "Texture" do not.
    static const QRegularExpression pattern(QStringLiteral("^Texture[1-9][0-9]*$"));
    return pattern.match(name).hasMatch();
}

bool placedAsWritten(const DXF_Texture_Insert& insert)
{
    // The comparisons are exact, with no tolerance. A column or row count of 0 passes like 1,
    // while a mirrored insert (extrusion -1) is refused.
    return insert.x == 0 && insert.y == 0 && insert.sx == 1 && insert.sy == 1 && insert.angle == 0
        && insert.extrusion == 1 && insert.columns <= 1 && insert.rows <= 1;
}

} // namespace

// All the checks come before the first change, so false leaves the drawing's list as it was and
// the caller can still place the insert as a block.
bool DXF_Place_Texture_Block(const DXF_Texture_Insert& insert)
{
    if (!isTextureName(insert.name) || !placedAsWritten(insert))
        return false;
    const int64_t index = DXF_Find_Block(insert.name);
    if (index < 0)
        return false;
    const DXF_Block& block = *DXF_Blocks(index);
    // The copy below takes no account of the base point, so one off the origin would shift the
    // area.
    if (block.xo != 0 || block.yo != 0)
        return false;
    // One object of another kind refuses the whole block; the copy reads points 0 and 1 of each
    // line.
    for (int64_t i = 0; i <= block.LObjet.LastIndex(); ++i)
        if (block.LObjet(i)->Return_type() != Code_Objet::Line || block.LObjet(i)->LPointsX.Count() != 2)
            return false;

    auto texture = std::make_shared<Objet_Texture>();
    texture->Constructor(nullptr);
    // Points pair up by position: 2i and 2i + 1 are the ends of line i, so nothing may stand
    // before them.
    texture->Tabx.RemoveAll();
    texture->Taby.RemoveAll();
    // The block keeps the file's values: the placement at the origin only scales them and turns y.
    for (int64_t i = 0; i <= block.LObjet.LastIndex(); ++i) {
        const Objet_Dessin& line = *block.LObjet(i);
        for (int64_t k = 0; k <= 1; ++k) {
            // With a DXF_Scale of 2, the file's point (10, 4) becomes (5, -2).
            texture->Tabx.Append(line.LPointsX(k) / DXF_Scale);
            texture->Taby.Append(-line.LPointsY(k) / DXF_Scale);
        }
    }
    texture->CLine = static_cast<int32_t>(insert.colour);
    if (!insert.hexColour.isEmpty())
        texture->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, insert.hexColour);
    texture->Ep_Trait = insert.width;
    texture->Num_Layer = static_cast<int32_t>(insert.layer);
    texture->Ech_Obj = DXF_LayerScale;
    if (block.LObjet.Count() > 0) {
        const Objet_Dessin& first = *block.LObjet(0);
        // The first line's dash serves the whole area; the other lines' are not looked at.
        if (first.isPointille && first.SPointille)
            texture->APointille(true, first.SPointille->valeurs);
    }
    texture->Min_Max();
    WDessin& drawing = *Module1::Dernier_Dessin;
    drawing.Liste_Objet.Append(texture);
    // Dim_Liste has to follow the append: DXF_Convert_Gathered takes Dim_Liste + 1 as the index of
    // the next new object.
    drawing.Dim_Liste = drawing.Liste_Objet.LastIndex();
    return true;
}

} // namespace DXF_Module
