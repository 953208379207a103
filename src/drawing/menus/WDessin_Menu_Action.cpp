// The Action menu's commands. Each calls the window's command on the selection with the constants
// that choose its variant; the command tests the selection, opens its window, takes its undo
// snapshot and reports its own errors. An error the command lets through goes on to the menu
// dispatch.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "platform/base/Exceptions.h"

namespace {

// The cursor the symmetry shows while it waits for its axis to be drawn.
constexpr int64_t symmetryAxisCursor = 415;

} // namespace

bool WDessin::_ActionDuplicate_Action()
{
    Liste_Duplique(true);
    return true;
}

bool WDessin::_ActionMoveandDuplicate_Action()
{
    DoMove();
    return true;
}

bool WDessin::_ActionMirrorhorizontal_Action()
{
    DoMirrorH();
    return true;
}

bool WDessin::_ActionMirrorvertical_Action()
{
    DoMirrorV();
    return true;
}

bool WDessin::_ActionRotate_Action()
{
    DialRotate();
    return true;
}

// The symmetry waits for its axis: the canvas draws it and mirrors the selection on release.
// The tool is set directly, so no palette is prepared and nothing beeps.
bool WDessin::_ActionSymetrie_Action()
{
    Palettes_Fenetre::Porte_Outils* tools = Palettes_Fenetre::Outils();
    if (tools == nullptr)
        throw vk::NilObjectException(QStringLiteral("The tools palette does not exist"));
    tools->Tool_Selected = Module1::Outil_Axe_Symetrie;
    Module1::Curseur_Courant = symmetryAxisCursor;
    return true;
}

bool WDessin::_AlignLeft_Action()
{
    DoAlign(1);
    return true;
}

bool WDessin::_AlignHcenter_Action()
{
    DoAlign(2);
    return true;
}

bool WDessin::_AlignRight_Action()
{
    DoAlign(3);
    return true;
}

bool WDessin::_AlignTop_Action()
{
    DoAlign(4);
    return true;
}

bool WDessin::_AlignVcenter_Action()
{
    DoAlign(5);
    return true;
}

bool WDessin::_AlignBottom_Action()
{
    DoAlign(6);
    return true;
}

// Both centres in one call.
bool WDessin::_AlignHVCenter_Action()
{
    DoAlign(7);
    return true;
}

bool WDessin::_DistributeLeft_Action()
{
    DoDistribute(1);
    return true;
}

bool WDessin::_DistributeHcenter_Action()
{
    DoDistribute(2);
    return true;
}

bool WDessin::_DistributeRight_Action()
{
    DoDistribute(3);
    return true;
}

bool WDessin::_DistributeTop_Action()
{
    DoDistribute(4);
    return true;
}

bool WDessin::_DistributeVcenter_Action()
{
    DoDistribute(5);
    return true;
}

bool WDessin::_DistributeBottom_Action()
{
    DoDistribute(6);
    return true;
}

bool WDessin::_ActionScale_Action()
{
    DialScale();
    return true;
}

bool WDessin::_ActionLengthArea_Action()
{
    DoLengthArea();
    return true;
}

bool WDessin::_Action_Apply_Attributes_Action()
{
    Apply_Attributes();
    return true;
}

bool WDessin::_ActionGroup_Action()
{
    Group_Selection();
    return true;
}

bool WDessin::_ActionUnGroup_Action()
{
    UnGroup_Selection();
    return true;
}

bool WDessin::_Action_Lock_Action()
{
    Lock_Selection();
    return true;
}

bool WDessin::_Action_UnLock_Action()
{
    UnLock_Selection();
    return true;
}

// Draws the parallels as soon as the window is confirmed (Edit > Parallels only edits the
// settings).
bool WDessin::_ActionParallels_Action()
{
    DialParallele(true);
    return true;
}

bool WDessin::_ActionHachures_Action()
{
    DoHachure();
    return true;
}

bool WDessin::_ActionTextures_Action()
{
    Dialog_Textures();
    return true;
}

bool WDessin::_ActionCutlinesWRO_Action()
{
    DoCutLineswithRO();
    return true;
}

bool WDessin::_ActionCutlineswithlines_Action()
{
    DoCutLineswithLines();
    return true;
}

bool WDessin::_ActionDivise_Action()
{
    DoDivide();
    return true;
}

bool WDessin::_ActionSelectjoinedlines_Action()
{
    DoSelect_Joined_Lines();
    return true;
}

bool WDessin::_ActionConverttolines_Action()
{
    DoConverttoLines();
    return true;
}

bool WDessin::_ActionConverttopolygon_Action()
{
    DoConverttoPolygon(true, true);
    return true;
}

bool WDessin::_ActionConverttoSpline_Action()
{
    DoConverttoSpline(true);
    return true;
}

// The Breakdown item, bound under "actionDecomposeCL": names match whatever their case.
bool WDessin::_actionDecomposeCL_Action()
{
    DoDecomposeCL();
    return true;
}

bool WDessin::_ActionSendToBack_Action()
{
    DoSendToBack();
    return true;
}

bool WDessin::_ActionSendBackward_Action()
{
    DoSendBackward();
    return true;
}

bool WDessin::_ActionSendForward_Action()
{
    DoSendForward();
    return true;
}

bool WDessin::_ActionSendToFront_Action()
{
    DoSendToFront();
    return true;
}

// Reached by no item of the bar; kept for the binding's name.
bool WDessin::_ActionFusionner_Action()
{
    Fusionne_Selection();
    return true;
}
