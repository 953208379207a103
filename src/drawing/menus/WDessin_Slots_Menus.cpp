// The binding of the drawing window's menu commands to the items of the shared menu bar. Each
// command is bound under the name of its item: the text between its leading underscore and
// "_Action". Items are matched by name with the case of the letters ignored: the command
// "_actionDecomposeCL_Action" serves the item "ActionDecomposeCL", which an exact match would
// leave without a command.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "platform/base/ErrorGuard.h"

#include <QAction>
#include <QHash>

namespace {

struct MenuBinding {
    const char* item;
    WDessin::MenuHandler handler;
};

// In the order in which the commands are bound. "ActionFusionner" names no item of the bar.
const MenuBinding menuBindings[] = {
    { "ActionConverttolines", &WDessin::_ActionConverttolines_Action },
    { "ActionConverttopolygon", &WDessin::_ActionConverttopolygon_Action },
    { "ActionConverttoSpline", &WDessin::_ActionConverttoSpline_Action },
    { "ActionCutlineswithlines", &WDessin::_ActionCutlineswithlines_Action },
    { "ActionCutlinesWRO", &WDessin::_ActionCutlinesWRO_Action },
    { "ActionDivise", &WDessin::_ActionDivise_Action },
    { "ActionDuplicate", &WDessin::_ActionDuplicate_Action },
    { "ActionFusionner", &WDessin::_ActionFusionner_Action },
    { "ActionGroup", &WDessin::_ActionGroup_Action },
    { "ActionHachures", &WDessin::_ActionHachures_Action },
    { "ActionLengthArea", &WDessin::_ActionLengthArea_Action },
    { "ActionMirrorhorizontal", &WDessin::_ActionMirrorhorizontal_Action },
    { "ActionMirrorvertical", &WDessin::_ActionMirrorvertical_Action },
    { "ActionMoveandDuplicate", &WDessin::_ActionMoveandDuplicate_Action },
    { "ActionParallels", &WDessin::_ActionParallels_Action },
    { "ActionRotate", &WDessin::_ActionRotate_Action },
    { "ActionScale", &WDessin::_ActionScale_Action },
    { "ActionSelectjoinedlines", &WDessin::_ActionSelectjoinedlines_Action },
    { "ActionSendBackward", &WDessin::_ActionSendBackward_Action },
    { "ActionSendForward", &WDessin::_ActionSendForward_Action },
    { "ActionSendToBack", &WDessin::_ActionSendToBack_Action },
    { "ActionSendToFront", &WDessin::_ActionSendToFront_Action },
    { "ActionSymetrie", &WDessin::_ActionSymetrie_Action },
    { "ActionTextures", &WDessin::_ActionTextures_Action },
    { "ActionUnGroup", &WDessin::_ActionUnGroup_Action },
    { "Action_Apply_Attributes", &WDessin::_Action_Apply_Attributes_Action },
    { "Action_Lock", &WDessin::_Action_Lock_Action },
    { "Action_UnLock", &WDessin::_Action_UnLock_Action },
    { "AlignBottom", &WDessin::_AlignBottom_Action },
    { "AlignHcenter", &WDessin::_AlignHcenter_Action },
    { "AlignLeft", &WDessin::_AlignLeft_Action },
    { "AlignRight", &WDessin::_AlignRight_Action },
    { "AlignTop", &WDessin::_AlignTop_Action },
    { "AlignVcenter", &WDessin::_AlignVcenter_Action },
    { "DistributeBottom", &WDessin::_DistributeBottom_Action },
    { "DistributeHcenter", &WDessin::_DistributeHcenter_Action },
    { "DistributeLeft", &WDessin::_DistributeLeft_Action },
    { "DistributeRight", &WDessin::_DistributeRight_Action },
    { "DistributeTop", &WDessin::_DistributeTop_Action },
    { "DistributeVcenter", &WDessin::_DistributeVcenter_Action },
    { "EditClear", &WDessin::_EditClear_Action },
    { "EditCopy", &WDessin::_EditCopy_Action },
    { "EditCut", &WDessin::_EditCut_Action },
    { "EditDrawingsize", &WDessin::_EditDrawingsize_Action },
    { "EditParallels", &WDessin::_EditParallels_Action },
    { "EditPaste", &WDessin::_EditPaste_Action },
    { "EditPasteSpecial", &WDessin::_EditPasteSpecial_Action },
    { "EditRedo", &WDessin::_EditRedo_Action },
    { "EditSelectAll", &WDessin::_EditSelectAll_Action },
    { "EditUndo", &WDessin::_EditUndo_Action },
    { "FileClose", &WDessin::_FileClose_Action },
    { "FileFimp", &WDessin::_FileFimp_Action },
    { "FileImp", &WDessin::_FileImp_Action },
    { "FileImportPicture", &WDessin::_FileImportPicture_Action },
    { "FileSave", &WDessin::_FileSave_Action },
    { "MTextFind", &WDessin::_MTextFind_Action },
    { "MViews_Add", &WDessin::_MViews_Add_Action },
    { "MZoomDrawing", &WDessin::_MZoomDrawing_Action },
    { "MZoomIn", &WDessin::_MZoomIn_Action },
    { "MZoomObjects", &WDessin::_MZoomObjects_Action },
    { "MZoomOut", &WDessin::_MZoomOut_Action },
    { "SaveasDWGfile", &WDessin::_SaveasDWGfile_Action },
    { "SaveasDXFfile", &WDessin::_SaveasDXFfile_Action },
    { "SaveasOther", &WDessin::_SaveasOther_Action },
    { "SaveasVorkandafile", &WDessin::_SaveasVorkandafile_Action },
    { "SaveasVorkandamodel", &WDessin::_SaveasVorkandamodel_Action },
    { "WindowsInfo", &WDessin::_WindowsInfo_Action },
    { "TransformUppercase", &WDessin::_TransformUppercase_Action },
    { "TransformLowercase", &WDessin::_TransformLowercase_Action },
    { "TransformCapitalise", &WDessin::_TransformCapitalise_Action },
    { "AlignHVCenter", &WDessin::_AlignHVCenter_Action },
    { "Line_free_2E", &WDessin::_Line_free_2E_Action },
    { "Select_Arrow", &WDessin::_Select_Arrow_Action },
    { "Select_Hand", &WDessin::_Select_Hand_Action },
    { "Select_Lasso", &WDessin::_Select_Lasso_Action },
    { "Select_Zoom", &WDessin::_Select_Zoom_Action },
    { "Line_free_CE", &WDessin::_Line_free_CE_Action },
    { "Line_C_2E", &WDessin::_Line_C_2E_Action },
    { "Line_C_CE", &WDessin::_Line_C_CE_Action },
    { "Text_Text", &WDessin::_Text_Text_Action },
    { "Text_Textwithline", &WDessin::_Text_Textwithline_Action },
    { "Rect_2E", &WDessin::_Rect_2E_Action },
    { "Rect_CE", &WDessin::_Rect_CE_Action },
    { "Rect_R_2E", &WDessin::_Rect_R_2E_Action },
    { "Rect_R_CE", &WDessin::_Rect_R_CE_Action },
    { "Oval_2E", &WDessin::_Oval_2E_Action },
    { "Oval_3P", &WDessin::_Oval_3P_Action },
    { "Oval_D", &WDessin::_Oval_D_Action },
    { "Oval_R", &WDessin::_Oval_R_Action },
    { "Arc_3P", &WDessin::_Arc_3P_Action },
    { "Arc_CRA", &WDessin::_Arc_CRA_Action },
    { "Arc_D", &WDessin::_Arc_D_Action },
    { "Arc_E", &WDessin::_Arc_E_Action },
    { "Polygon_Bezier", &WDessin::_Polygon_Bezier_Action },
    { "Polygon_Pencil", &WDessin::_Polygon_Pencil_Action },
    { "Polygon_Polygon", &WDessin::_Polygon_Polygon_Action },
    { "Polygon_Regular", &WDessin::_Polygon_Regular_Action },
    { "Polygon_Spline", &WDessin::_Polygon_Spline_Action },
    { "Dimension_Angular", &WDessin::_Dimension_Angular_Action },
    { "Dimension_Diameter", &WDessin::_Dimension_Diameter_Action },
    { "Dimension_Mesure", &WDessin::_Dimension_Mesure_Action },
    { "Dimension_Multiple", &WDessin::_Dimension_Multiple_Action },
    { "Dimension_Radius", &WDessin::_Dimension_Radius_Action },
    { "Dimension_Single", &WDessin::_Dimension_Single_Action },
    { "Construct_CoupeProlonge", &WDessin::_Construct_CoupeProlonge_Action },
    { "Construct_CutLines", &WDessin::_Construct_CutLines_Action },
    { "Construct_Parallels", &WDessin::_Construct_Parallels_Action },
    { "Construct_Rotate", &WDessin::_Construct_Rotate_Action },
    { "Construct_Scissors", &WDessin::_Construct_Scissors_Action },
    { "Construct_With_Chamfer", &WDessin::_Construct_With_Chamfer_Action },
    { "Construct_With_Fillet", &WDessin::_Construct_With_Fillet_Action },
    { "actionDecomposeCL", &WDessin::_actionDecomposeCL_Action },
    { "FileExportPDF", &WDessin::_FileExportPDF_Action },
};

const MenuBinding* findBinding(const QString& itemName)
{
    static const QHash<QString, const MenuBinding*> byFoldedName = [] {
        QHash<QString, const MenuBinding*> table;
        for (const MenuBinding& binding : menuBindings)
            table.insert(QString::fromLatin1(binding.item).toCaseFolded(), &binding);
        return table;
    }();
    return byFoldedName.value(itemName.toCaseFolded(), nullptr);
}

} // namespace

WDessin::MenuHandler WDessin::Bind(const QString& itemName)
{
    const MenuBinding* binding = findBinding(itemName);
    return binding != nullptr ? binding->handler : nullptr;
}

// Every item under target (target included) whose name names a command of the window runs that
// command when chosen, on the front drawing, once: the item is bound once for all the drawing
// windows, and the drawing in front as it is chosen answers it. A binding for each window, each
// asking whether its window was in front, ran a command twice when it changed the front drawing:
// File > Close of a drawing brought to the front from the Window menu closed it, then the
// drawing that came to the front in its place. Errors are reported under the command's own name.
void WDessin::AddMenuHandlers(QObject* target)
{
    if (target == nullptr)
        return;
    QList<QAction*> items = target->findChildren<QAction*>();
    if (auto* item = qobject_cast<QAction*>(target))
        items.prepend(item);
    static const char* const bound = "vk_drawing_command";
    for (QAction* item : items) {
        const MenuBinding* binding = findBinding(item->objectName());
        if (binding == nullptr || item->property(bound).toBool())
            continue;
        item->setProperty(bound, true);
        const QString tag = QStringLiteral("WDessin:_%1_Action").arg(QLatin1String(binding->item));
        const MenuHandler handler = binding->handler;
        connect(item, &QAction::triggered, item, [handler, tag] {
            vk::guardEvent(tag, [handler] {
                if (WDessin* front = Module1::Dessin_Courant.get())
                    (front->*handler)();
            });
        });
    }
}
