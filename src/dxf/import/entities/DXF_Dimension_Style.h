#pragma once

// The program's dimension style for a dimension of a DXF file, made from the drawing's own style
// and the file's DIMSTYLE entry, so that the dimension tools' builders build the dimension as the
// file shows it:
// - the measured values in the file's own unit (what one file unit is in the drawing, times
//   DIMLFAC), without a unit name, with DIMDEC decimals (DIMADEC for angles, in degrees) and
//   DIMZIN's dropping of trailing zeros;
// - the text height (DIMTXT), the arrow head of the kind its DIMBLK names and of the length
//   DIMASZ, the gap at the extension lines' origins (DIMEXO) and their reach past the dimension
//   line (DIMEXE), all times DIMSCALE, and the text above the line or within it (DIMTAD);
// - the entity's line width; no tolerance and no dash of the style's own (the entity's line type
//   dashes the lines).
// What the entry does not give stays as the drawing's style has it.

#include "platform/base/Ref.h"

#include <QString>

class Data_Cote;
class TArrow;
class WDessin;

namespace DXF_Module {

class DIMSTYLE;

// The style for a dimension of the file drawn in `w`; `style` may be null (no such entry).
vk::Ref<Data_Cote> DXF_Dimension_Style(const WDessin& w, const DIMSTYLE* style, double lineWidth);

// The name of the arrow block at the first (end 0) or second end of the style's dimension lines:
// DIMBLK1 and DIMBLK2 when DIMSAH asks for separate heads, else DIMBLK. Empty: closed filled.
QString DXF_Arrow_Block(const DIMSTYLE* style, int end);

// The program's arrow head closest to the arrow block of that name (any letter case, with or
// without its leading "_"), `size` long along the line; a head of type 0 for "_NONE".
vk::Ref<TArrow> DXF_Arrow_Head(const QString& block, double size);

// The style's arrow size in drawing units (DIMASZ times DIMSCALE); `otherwise` without one.
double DXF_Arrow_Size(const DIMSTYLE* style, double otherwise);

// Lends a style to the drawing for its lifetime: the builders read the drawing's w_Data_Cote.
class DXF_Lent_Style {
public:
    DXF_Lent_Style(WDessin& w, const vk::Ref<Data_Cote>& style);
    ~DXF_Lent_Style();
    DXF_Lent_Style(const DXF_Lent_Style&) = delete;
    DXF_Lent_Style& operator=(const DXF_Lent_Style&) = delete;

private:
    WDessin& mW;
    vk::Ref<Data_Cote> mOwn;
};

} // namespace DXF_Module
