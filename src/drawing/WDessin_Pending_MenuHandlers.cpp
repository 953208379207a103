// PENDING: stand-in bodies of the drawing window's menu commands, whose own code comes with the
// drawing-window menu commands (and, for File > Export PDF, with the PDF pages and printing).
// Each does nothing but tell the stand-ins' witness that it ran (common/StandIns.h) and, without
// a witness, answers false: the item counts as not handled.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

namespace {

bool pending(const QString& handler)
{
    // The witness's answer is passed back unchanged, so a witness that returns true makes the
    // handler report its item as handled.
    return StandIns::handlerRan(handler);
}

} // namespace

// Like the handlers after it, this one reads and writes no member of the window, so the objects,
// the selection and the undo data stay as they were, apart from what a witness itself does.
bool WDessin::_ActionConverttolines_Action()
{
    // The literal repeats the method's name, leading underscore and case included. The compiler
    // does not compare the two, so renaming a handler means changing its string by hand, or the
    // witness goes on hearing the old name.
    return pending(QStringLiteral("_ActionConverttolines_Action"));
}

bool WDessin::_ActionConverttopolygon_Action()
{
    return pending(QStringLiteral("_ActionConverttopolygon_Action"));
}

// Capital S here, but small l and p in the two names above. QString compares with case by default,
// so a witness that tests for a name must copy its spelling exactly.
bool WDessin::_ActionConverttoSpline_Action()
{
    return pending(QStringLiteral("_ActionConverttoSpline_Action"));
}

bool WDessin::_ActionCutlineswithlines_Action()
{
    return pending(QStringLiteral("_ActionCutlineswithlines_Action"));
}

bool WDessin::_ActionCutlinesWRO_Action()
{
    return pending(QStringLiteral("_ActionCutlinesWRO_Action"));
}

bool WDessin::_ActionDivise_Action()
{
    return pending(QStringLiteral("_ActionDivise_Action"));
}

// No object is added to Liste_Objet, here or in _ActionMoveandDuplicate_Action, so the indexes
// held in Liste_Selected still point at the same objects afterwards.
bool WDessin::_ActionDuplicate_Action()
{
    return pending(QStringLiteral("_ActionDuplicate_Action"));
}

bool WDessin::_ActionFusionner_Action()
{
    return pending(QStringLiteral("_ActionFusionner_Action"));
}

// Leaves isGrouped and the group numbers alone, as does _ActionUnGroup_Action, so
// Arrangement::IsInGroup gives the same answer before and after either command.
bool WDessin::_ActionGroup_Action()
{
    return pending(QStringLiteral("_ActionGroup_Action"));
}

bool WDessin::_ActionHachures_Action()
{
    return pending(QStringLiteral("_ActionHachures_Action"));
}

bool WDessin::_ActionLengthArea_Action()
{
    return pending(QStringLiteral("_ActionLengthArea_Action"));
}

bool WDessin::_ActionMirrorhorizontal_Action()
{
    return pending(QStringLiteral("_ActionMirrorhorizontal_Action"));
}

bool WDessin::_ActionMirrorvertical_Action()
{
    return pending(QStringLiteral("_ActionMirrorvertical_Action"));
}

bool WDessin::_ActionMoveandDuplicate_Action()
{
    return pending(QStringLiteral("_ActionMoveandDuplicate_Action"));
}

bool WDessin::_ActionParallels_Action()
{
    return pending(QStringLiteral("_ActionParallels_Action"));
}

// Does not go through DoRotatePaysagePortrait, which turns the selection by a quarter.
// _Construct_Rotate_Action further down is a separate handler and reports under its own name.
bool WDessin::_ActionRotate_Action()
{
    return pending(QStringLiteral("_ActionRotate_Action"));
}

bool WDessin::_ActionScale_Action()
{
    return pending(QStringLiteral("_ActionScale_Action"));
}

bool WDessin::_ActionSelectjoinedlines_Action()
{
    return pending(QStringLiteral("_ActionSelectjoinedlines_Action"));
}

// The four stacking handlers leave the order of Liste_Objet as it is. Liste_Selected stores
// positions in that list, so a body that reorders the objects must also bring those positions up
// to date, or the selection would point at other objects.
bool WDessin::_ActionSendBackward_Action()
{
    return pending(QStringLiteral("_ActionSendBackward_Action"));
}

bool WDessin::_ActionSendForward_Action()
{
    return pending(QStringLiteral("_ActionSendForward_Action"));
}

bool WDessin::_ActionSendToBack_Action()
{
    return pending(QStringLiteral("_ActionSendToBack_Action"));
}

bool WDessin::_ActionSendToFront_Action()
{
    return pending(QStringLiteral("_ActionSendToFront_Action"));
}

// Does not call DoSymetrie, which sets Tool_Selected and Curseur_Courant to 0, so the current tool
// stays selected after this command.
bool WDessin::_ActionSymetrie_Action()
{
    return pending(QStringLiteral("_ActionSymetrie_Action"));
}

bool WDessin::_ActionTextures_Action()
{
    return pending(QStringLiteral("_ActionTextures_Action"));
}

bool WDessin::_ActionUnGroup_Action()
{
    return pending(QStringLiteral("_ActionUnGroup_Action"));
}

// This name and the next two have an underscore after the first Action, unlike those above: the
// witness hears _Action_Lock_Action, not _ActionLock_Action.
bool WDessin::_Action_Apply_Attributes_Action()
{
    return pending(QStringLiteral("_Action_Apply_Attributes_Action"));
}

bool WDessin::_Action_Lock_Action()
{
    return pending(QStringLiteral("_Action_Lock_Action"));
}

bool WDessin::_Action_UnLock_Action()
{
    return pending(QStringLiteral("_Action_UnLock_Action"));
}

// The alignment handlers do not reach Arrangement::Align. They stand in alphabetical order, while
// its modes run left, horizontal centre, right, top, vertical centre, bottom; the bottom handler
// comes first here but matches mode 6, so a position in this list must not be taken for a mode.
bool WDessin::_AlignBottom_Action()
{
    return pending(QStringLiteral("_AlignBottom_Action"));
}

bool WDessin::_AlignHcenter_Action()
{
    return pending(QStringLiteral("_AlignHcenter_Action"));
}

bool WDessin::_AlignLeft_Action()
{
    return pending(QStringLiteral("_AlignLeft_Action"));
}

bool WDessin::_AlignRight_Action()
{
    return pending(QStringLiteral("_AlignRight_Action"));
}

bool WDessin::_AlignTop_Action()
{
    return pending(QStringLiteral("_AlignTop_Action"));
}

bool WDessin::_AlignVcenter_Action()
{
    return pending(QStringLiteral("_AlignVcenter_Action"));
}

// The distribute handlers carry the same six suffixes as the align handlers above, so only the
// prefix separates the two sets of reports.
bool WDessin::_DistributeBottom_Action()
{
    return pending(QStringLiteral("_DistributeBottom_Action"));
}

bool WDessin::_DistributeHcenter_Action()
{
    return pending(QStringLiteral("_DistributeHcenter_Action"));
}

bool WDessin::_DistributeLeft_Action()
{
    return pending(QStringLiteral("_DistributeLeft_Action"));
}

bool WDessin::_DistributeRight_Action()
{
    return pending(QStringLiteral("_DistributeRight_Action"));
}

bool WDessin::_DistributeTop_Action()
{
    return pending(QStringLiteral("_DistributeTop_Action"));
}

bool WDessin::_DistributeVcenter_Action()
{
    return pending(QStringLiteral("_DistributeVcenter_Action"));
}

bool WDessin::_EditClear_Action()
{
    return pending(QStringLiteral("_EditClear_Action"));
}

// Liste_Copie and Dim_Copie keep their contents, here and in _EditCut_Action, so
// Calcul_RectBounds_Liste goes on framing whatever was copied before.
bool WDessin::_EditCopy_Action()
{
    return pending(QStringLiteral("_EditCopy_Action"));
}

bool WDessin::_EditCut_Action()
{
    return pending(QStringLiteral("_EditCut_Action"));
}

bool WDessin::_EditDrawingsize_Action()
{
    return pending(QStringLiteral("_EditDrawingsize_Action"));
}

bool WDessin::_EditParallels_Action()
{
    return pending(QStringLiteral("_EditParallels_Action"));
}

bool WDessin::_EditPasteSpecial_Action()
{
    return pending(QStringLiteral("_EditPasteSpecial_Action"));
}

// NbSelected and Liste_Selected do not change. A body that fills them must start at object 1,
// because Liste_Objet(0) is the selection frame and not a drawn object.
bool WDessin::_EditSelectAll_Action()
{
    return pending(QStringLiteral("_EditSelectAll_Action"));
}

bool WDessin::_FileClose_Action()
{
    return pending(QStringLiteral("_FileClose_Action"));
}

bool WDessin::_FileFimp_Action()
{
    return pending(QStringLiteral("_FileFimp_Action"));
}

bool WDessin::_FileImp_Action()
{
    return pending(QStringLiteral("_FileImp_Action"));
}

bool WDessin::_FileImportPicture_Action()
{
    return pending(QStringLiteral("_FileImportPicture_Action"));
}

// False here means that the item was not handled, not that a write was tried and failed. No file
// is opened, and the same goes for the _Saveas handlers below.
bool WDessin::_FileSave_Action()
{
    return pending(QStringLiteral("_FileSave_Action"));
}

bool WDessin::_MTextFind_Action()
{
    return pending(QStringLiteral("_MTextFind_Action"));
}

bool WDessin::_MViews_Add_Action()
{
    return pending(QStringLiteral("_MViews_Add_Action"));
}

bool WDessin::_MZoomDrawing_Action()
{
    return pending(QStringLiteral("_MZoomDrawing_Action"));
}

// The zoom handlers leave Coef_Zoom alone. Canvas1_MouseDown divides by it, so at a zoom of 2 a
// press at x = 300 gives X_Curseur = 150; a body that sets it must keep it above zero.
bool WDessin::_MZoomIn_Action()
{
    return pending(QStringLiteral("_MZoomIn_Action"));
}

bool WDessin::_MZoomObjects_Action()
{
    return pending(QStringLiteral("_MZoomObjects_Action"));
}

bool WDessin::_MZoomOut_Action()
{
    return pending(QStringLiteral("_MZoomOut_Action"));
}

bool WDessin::_SaveasDWGfile_Action()
{
    return pending(QStringLiteral("_SaveasDWGfile_Action"));
}

bool WDessin::_SaveasDXFfile_Action()
{
    return pending(QStringLiteral("_SaveasDXFfile_Action"));
}

bool WDessin::_SaveasOther_Action()
{
    return pending(QStringLiteral("_SaveasOther_Action"));
}

bool WDessin::_SaveasVorkandafile_Action()
{
    return pending(QStringLiteral("_SaveasVorkandafile_Action"));
}

bool WDessin::_SaveasVorkandamodel_Action()
{
    return pending(QStringLiteral("_SaveasVorkandamodel_Action"));
}

bool WDessin::_WindowsInfo_Action()
{
    return pending(QStringLiteral("_WindowsInfo_Action"));
}

bool WDessin::_TransformUppercase_Action()
{
    return pending(QStringLiteral("_TransformUppercase_Action"));
}

bool WDessin::_TransformLowercase_Action()
{
    return pending(QStringLiteral("_TransformLowercase_Action"));
}

bool WDessin::_TransformCapitalise_Action()
{
    return pending(QStringLiteral("_TransformCapitalise_Action"));
}

// Capital C in HVCenter, where _AlignHcenter_Action and _AlignVcenter_Action have a small one.
bool WDessin::_AlignHVCenter_Action()
{
    return pending(QStringLiteral("_AlignHVCenter_Action"));
}

// From here to _Construct_With_Fillet_Action the handlers do not set
// Palette_Outils->Tool_Selected, so the next press on the canvas still goes to the tool chosen
// earlier. Tools_Palette::DoSelectTools is what switches tools, and it beeps and refuses while an
// action is under way.
bool WDessin::_Line_free_2E_Action()
{
    return pending(QStringLiteral("_Line_free_2E_Action"));
}

bool WDessin::_Select_Arrow_Action()
{
    return pending(QStringLiteral("_Select_Arrow_Action"));
}

bool WDessin::_Select_Hand_Action()
{
    return pending(QStringLiteral("_Select_Hand_Action"));
}

bool WDessin::_Select_Lasso_Action()
{
    return pending(QStringLiteral("_Select_Lasso_Action"));
}

bool WDessin::_Select_Zoom_Action()
{
    return pending(QStringLiteral("_Select_Zoom_Action"));
}

bool WDessin::_Line_free_CE_Action()
{
    return pending(QStringLiteral("_Line_free_CE_Action"));
}

bool WDessin::_Line_C_2E_Action()
{
    return pending(QStringLiteral("_Line_C_2E_Action"));
}

bool WDessin::_Line_C_CE_Action()
{
    return pending(QStringLiteral("_Line_C_CE_Action"));
}

bool WDessin::_Text_Text_Action()
{
    return pending(QStringLiteral("_Text_Text_Action"));
}

bool WDessin::_Text_Textwithline_Action()
{
    return pending(QStringLiteral("_Text_Textwithline_Action"));
}

bool WDessin::_Rect_2E_Action()
{
    return pending(QStringLiteral("_Rect_2E_Action"));
}

bool WDessin::_Rect_CE_Action()
{
    return pending(QStringLiteral("_Rect_CE_Action"));
}

bool WDessin::_Rect_R_2E_Action()
{
    return pending(QStringLiteral("_Rect_R_2E_Action"));
}

bool WDessin::_Rect_R_CE_Action()
{
    return pending(QStringLiteral("_Rect_R_CE_Action"));
}

bool WDessin::_Oval_2E_Action()
{
    return pending(QStringLiteral("_Oval_2E_Action"));
}

bool WDessin::_Oval_3P_Action()
{
    return pending(QStringLiteral("_Oval_3P_Action"));
}

bool WDessin::_Oval_D_Action()
{
    return pending(QStringLiteral("_Oval_D_Action"));
}

bool WDessin::_Oval_R_Action()
{
    return pending(QStringLiteral("_Oval_R_Action"));
}

bool WDessin::_Arc_3P_Action()
{
    return pending(QStringLiteral("_Arc_3P_Action"));
}

bool WDessin::_Arc_CRA_Action()
{
    return pending(QStringLiteral("_Arc_CRA_Action"));
}

bool WDessin::_Arc_D_Action()
{
    return pending(QStringLiteral("_Arc_D_Action"));
}

bool WDessin::_Arc_E_Action()
{
    return pending(QStringLiteral("_Arc_E_Action"));
}

// Fl_Polygone is not touched by the polygon handlers, so a click sequence already begun on the
// canvas carries on after one of them runs.
bool WDessin::_Polygon_Bezier_Action()
{
    return pending(QStringLiteral("_Polygon_Bezier_Action"));
}

bool WDessin::_Polygon_Pencil_Action()
{
    return pending(QStringLiteral("_Polygon_Pencil_Action"));
}

bool WDessin::_Polygon_Polygon_Action()
{
    return pending(QStringLiteral("_Polygon_Polygon_Action"));
}

bool WDessin::_Polygon_Regular_Action()
{
    return pending(QStringLiteral("_Polygon_Regular_Action"));
}

bool WDessin::_Polygon_Spline_Action()
{
    return pending(QStringLiteral("_Polygon_Spline_Action"));
}

// The dimension handlers do not call DoToolCotation, which removes the last object and empties the
// selection; both survive these commands.
bool WDessin::_Dimension_Angular_Action()
{
    return pending(QStringLiteral("_Dimension_Angular_Action"));
}

bool WDessin::_Dimension_Diameter_Action()
{
    return pending(QStringLiteral("_Dimension_Diameter_Action"));
}

bool WDessin::_Dimension_Mesure_Action()
{
    return pending(QStringLiteral("_Dimension_Mesure_Action"));
}

bool WDessin::_Dimension_Multiple_Action()
{
    return pending(QStringLiteral("_Dimension_Multiple_Action"));
}

bool WDessin::_Dimension_Radius_Action()
{
    return pending(QStringLiteral("_Dimension_Radius_Action"));
}

bool WDessin::_Dimension_Single_Action()
{
    return pending(QStringLiteral("_Dimension_Single_Action"));
}

bool WDessin::_Construct_CoupeProlonge_Action()
{
    return pending(QStringLiteral("_Construct_CoupeProlonge_Action"));
}

bool WDessin::_Construct_CutLines_Action()
{
    return pending(QStringLiteral("_Construct_CutLines_Action"));
}

bool WDessin::_Construct_Parallels_Action()
{
    return pending(QStringLiteral("_Construct_Parallels_Action"));
}

bool WDessin::_Construct_Rotate_Action()
{
    return pending(QStringLiteral("_Construct_Rotate_Action"));
}

bool WDessin::_Construct_Scissors_Action()
{
    return pending(QStringLiteral("_Construct_Scissors_Action"));
}

bool WDessin::_Construct_With_Chamfer_Action()
{
    return pending(QStringLiteral("_Construct_With_Chamfer_Action"));
}

bool WDessin::_Construct_With_Fillet_Action()
{
    return pending(QStringLiteral("_Construct_With_Fillet_Action"));
}

// The only handler here whose name starts with a small a after the underscore; the string has to
// keep it.
bool WDessin::_actionDecomposeCL_Action()
{
    return pending(QStringLiteral("_actionDecomposeCL_Action"));
}

// PENDING: writing the annotated PDF with the drawing over the original pages.
bool WDessin::_FileExportPDF_Action()
{
    // Only the name is passed, with no pointer to the window, so a witness learns that an export
    // was asked for but not from which drawing.
    return pending(QStringLiteral("_FileExportPDF_Action"));
}
