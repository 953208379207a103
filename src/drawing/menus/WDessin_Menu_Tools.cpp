// The Tools menu's commands: each makes its tool the current tool of the whole application,
// through the same tool selection as the tool's button in the Tools palette. The palette decides
// whether the tool may change now (it beeps while a tool action is under way).

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Exceptions.h"

namespace {

bool selectTool(int64_t tool)
{
    if (!Module1::Palette_Outils)
        throw vk::NilObjectException(QStringLiteral("The tools palette does not exist"));
    Module1::Palette_Outils->DoSelectTools(tool);
    return true;
}

} // namespace

bool WDessin::_Select_Arrow_Action()
{
    return selectTool(0);
}

bool WDessin::_Select_Lasso_Action()
{
    return selectTool(14);
}

bool WDessin::_Select_Hand_Action()
{
    return selectTool(15);
}

bool WDessin::_Select_Zoom_Action()
{
    return selectTool(9);
}

bool WDessin::_Text_Text_Action()
{
    return selectTool(1);
}

bool WDessin::_Text_Textwithline_Action()
{
    return selectTool(16);
}

bool WDessin::_Line_free_2E_Action()
{
    return selectTool(2);
}

bool WDessin::_Line_free_CE_Action()
{
    return selectTool(4);
}

bool WDessin::_Line_C_2E_Action()
{
    return selectTool(11);
}

bool WDessin::_Line_C_CE_Action()
{
    return selectTool(18);
}

bool WDessin::_Rect_2E_Action()
{
    return selectTool(3);
}

bool WDessin::_Rect_CE_Action()
{
    return selectTool(19);
}

bool WDessin::_Rect_R_2E_Action()
{
    return selectTool(20);
}

bool WDessin::_Rect_R_CE_Action()
{
    return selectTool(21);
}

bool WDessin::_Oval_2E_Action()
{
    return selectTool(5);
}

bool WDessin::_Oval_D_Action()
{
    return selectTool(22);
}

bool WDessin::_Oval_R_Action()
{
    return selectTool(23);
}

bool WDessin::_Oval_3P_Action()
{
    return selectTool(24);
}

bool WDessin::_Arc_CRA_Action()
{
    return selectTool(6);
}

bool WDessin::_Arc_3P_Action()
{
    return selectTool(25);
}

bool WDessin::_Arc_D_Action()
{
    return selectTool(26);
}

bool WDessin::_Arc_E_Action()
{
    return selectTool(27);
}

bool WDessin::_Polygon_Polygon_Action()
{
    return selectTool(7);
}

bool WDessin::_Polygon_Bezier_Action()
{
    return selectTool(39);
}

bool WDessin::_Polygon_Regular_Action()
{
    return selectTool(28);
}

bool WDessin::_Polygon_Spline_Action()
{
    return selectTool(29);
}

bool WDessin::_Polygon_Pencil_Action()
{
    return selectTool(30);
}

bool WDessin::_Dimension_Single_Action()
{
    return selectTool(10);
}

bool WDessin::_Dimension_Multiple_Action()
{
    return selectTool(31);
}

bool WDessin::_Dimension_Mesure_Action()
{
    return selectTool(35);
}

bool WDessin::_Dimension_Radius_Action()
{
    return selectTool(36);
}

bool WDessin::_Dimension_Diameter_Action()
{
    return selectTool(37);
}

bool WDessin::_Dimension_Angular_Action()
{
    return selectTool(32);
}

bool WDessin::_Construct_CoupeProlonge_Action()
{
    return selectTool(12);
}

bool WDessin::_Construct_With_Chamfer_Action()
{
    return selectTool(33);
}

bool WDessin::_Construct_With_Fillet_Action()
{
    return selectTool(34);
}

bool WDessin::_Construct_Parallels_Action()
{
    return selectTool(13);
}

bool WDessin::_Construct_CutLines_Action()
{
    return selectTool(8);
}

bool WDessin::_Construct_Scissors_Action()
{
    return selectTool(38);
}

bool WDessin::_Construct_Rotate_Action()
{
    return selectTool(17);
}
