// The Tools menu's commands: each makes its tool the current tool of the whole application,
// through the same tool selection as the tool's button in the Tools palette. The palette decides
// whether the tool may change now (it beeps while a tool action is under way).

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "platform/base/Exceptions.h"

namespace {

bool selectTool(int64_t tool)
{
    if (Palettes_Fenetre::Outils() == nullptr)
        throw vk::NilObjectException(QStringLiteral("The tools palette does not exist"));
    Module1::Selectionne_Outil(tool);
    return true;
}

} // namespace

bool WDessin::_Select_Arrow_Action()
{
    return selectTool(Module1::Outil_Fleche);
}

bool WDessin::_Select_Lasso_Action()
{
    return selectTool(Module1::Outil_Lasso);
}

bool WDessin::_Select_Hand_Action()
{
    return selectTool(Module1::Outil_Main);
}

bool WDessin::_Select_Zoom_Action()
{
    return selectTool(Module1::Outil_Zoom);
}

bool WDessin::_Text_Text_Action()
{
    return selectTool(Module1::Outil_Texte);
}

bool WDessin::_Text_Textwithline_Action()
{
    return selectTool(Module1::Outil_Texte_Ligne);
}

bool WDessin::_Line_free_2E_Action()
{
    return selectTool(Module1::Outil_Ligne);
}

bool WDessin::_Line_free_CE_Action()
{
    return selectTool(Module1::Outil_Ligne_Centre);
}

bool WDessin::_Line_C_2E_Action()
{
    return selectTool(Module1::Outil_Ligne_Contrainte);
}

bool WDessin::_Line_C_CE_Action()
{
    return selectTool(Module1::Outil_Ligne_Contrainte_Centre);
}

bool WDessin::_Rect_2E_Action()
{
    return selectTool(Module1::Outil_Rect);
}

bool WDessin::_Rect_CE_Action()
{
    return selectTool(Module1::Outil_Rect_Centre);
}

bool WDessin::_Rect_R_2E_Action()
{
    return selectTool(Module1::Outil_RRect);
}

bool WDessin::_Rect_R_CE_Action()
{
    return selectTool(Module1::Outil_RRect_Centre);
}

bool WDessin::_Oval_2E_Action()
{
    return selectTool(Module1::Outil_Ovale);
}

bool WDessin::_Oval_D_Action()
{
    return selectTool(Module1::Outil_Cercle_Diametre);
}

bool WDessin::_Oval_R_Action()
{
    return selectTool(Module1::Outil_Cercle_Rayon);
}

bool WDessin::_Oval_3P_Action()
{
    return selectTool(Module1::Outil_Cercle_Trois_Points);
}

bool WDessin::_Arc_CRA_Action()
{
    return selectTool(Module1::Outil_Arc);
}

bool WDessin::_Arc_3P_Action()
{
    return selectTool(Module1::Outil_Arc_Trois_Points);
}

bool WDessin::_Arc_D_Action()
{
    return selectTool(Module1::Outil_Arc_Diametre);
}

bool WDessin::_Arc_E_Action()
{
    return selectTool(Module1::Outil_Arc_Ellipse);
}

bool WDessin::_Polygon_Polygon_Action()
{
    return selectTool(Module1::Outil_Polygone);
}

bool WDessin::_Polygon_Bezier_Action()
{
    return selectTool(Module1::Outil_Bezier);
}

bool WDessin::_Polygon_Regular_Action()
{
    return selectTool(Module1::Outil_Polygone_Regulier);
}

bool WDessin::_Polygon_Spline_Action()
{
    return selectTool(Module1::Outil_Spline);
}

bool WDessin::_Polygon_Pencil_Action()
{
    return selectTool(Module1::Outil_Crayon);
}

bool WDessin::_Dimension_Single_Action()
{
    return selectTool(Module1::Outil_Cote);
}

bool WDessin::_Dimension_Multiple_Action()
{
    return selectTool(Module1::Outil_Cote_Multiple);
}

bool WDessin::_Dimension_Mesure_Action()
{
    return selectTool(Module1::Outil_Mesure);
}

bool WDessin::_Dimension_Radius_Action()
{
    return selectTool(Module1::Outil_Cote_Rayon);
}

bool WDessin::_Dimension_Diameter_Action()
{
    return selectTool(Module1::Outil_Cote_Diametre);
}

bool WDessin::_Dimension_Angular_Action()
{
    return selectTool(Module1::Outil_Cote_Angulaire);
}

bool WDessin::_Construct_CoupeProlonge_Action()
{
    return selectTool(Module1::Outil_Coupe_Lignes);
}

bool WDessin::_Construct_With_Chamfer_Action()
{
    return selectTool(Module1::Outil_Chanfrein);
}

bool WDessin::_Construct_With_Fillet_Action()
{
    return selectTool(Module1::Outil_Conge);
}

bool WDessin::_Construct_Parallels_Action()
{
    return selectTool(Module1::Outil_Paralleles);
}

bool WDessin::_Construct_CutLines_Action()
{
    return selectTool(Module1::Outil_Decoupe);
}

bool WDessin::_Construct_Scissors_Action()
{
    return selectTool(Module1::Outil_Ciseaux);
}

bool WDessin::_Construct_Rotate_Action()
{
    return selectTool(Module1::Outil_Rotation);
}
