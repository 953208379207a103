// PENDING: stand-in bodies of the drawing window's control-event handlers whose own code comes
// with the canvas input and window events (the drawing surface, the zoom pop-up, the scroll
// bars, the icon buttons, the in-place text editors, the rulers' corner, the script engine's
// errors, the timers and the command bar) and with the canvas context menu. Each does nothing
// but tell the stand-ins' witness that it ran (common/StandIns.h); a handler that returns a
// Boolean answers false without a witness, so the control goes on with its own handling of the
// event. The handlers that share another's body are in WDessin_Slots.cpp and are not stand-ins.

#include "drawing/WDessin.h"

#include "common/StandIns.h"
#include "drawing/WDessin_Pending_Handlers.h"

namespace {

bool pending(const QString& handler)
{
    return StandIns::handlerRan(handler);
}

} // namespace

void WDessin::Canvas1_DropObject(vk::Canvas*, const QMimeData*, Qt::DropAction)
{
    pending(QStringLiteral("Canvas1_DropObject"));
}

void WDessin::Canvas1_MouseExit(vk::Canvas*)
{
    pending(QStringLiteral("Canvas1_MouseExit"));
}

void WDessin::Canvas1_MouseEnter(vk::Canvas*)
{
    pending(QStringLiteral("Canvas1_MouseEnter"));
}

void WDessin::Canvas1_DoublePressed(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Canvas1_DoublePressed"));
}

void WDessin::Canvas1_Opening(vk::Canvas*)
{
    pending(QStringLiteral("Canvas1_Opening"));
}

void WDessin::PopupMenuZoom_SelectionChanged(QComboBox*, int64_t)
{
    pending(QStringLiteral("PopupMenuZoom_SelectionChanged"));
}

void WDessin::ScrollBar1_MouseExit(QScrollBar*)
{
    pending(QStringLiteral("ScrollBar1_MouseExit"));
}

void WDessin::Canvas2_MouseUp(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Canvas2_MouseUp"));
}

void WDessin::Canvas2_MouseDrag(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Canvas2_MouseDrag"));
}

bool WDessin::Canvas2_MouseDown(vk::Canvas*, int64_t, int64_t)
{
    return pending(QStringLiteral("Canvas2_MouseDown"));
}

void WDessin::Canvas2_Paint(vk::Canvas*, vk::Graphics&, const vk::Array<QRect>&)
{
    pending(QStringLiteral("Canvas2_Paint"));
}

void WDessin::Canvas2_Opening(vk::Canvas*)
{
    pending(QStringLiteral("Canvas2_Opening"));
}

void WDessin::Canvas3_MouseUp(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Canvas3_MouseUp"));
}

void WDessin::Canvas3_MouseDrag(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Canvas3_MouseDrag"));
}

bool WDessin::Canvas3_MouseDown(vk::Canvas*, int64_t, int64_t)
{
    return pending(QStringLiteral("Canvas3_MouseDown"));
}

void WDessin::Canvas3_Paint(vk::Canvas*, vk::Graphics&, const vk::Array<QRect>&)
{
    pending(QStringLiteral("Canvas3_Paint"));
}

void WDessin::Canvas4_MouseUp(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Canvas4_MouseUp"));
}

void WDessin::Canvas4_MouseDrag(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Canvas4_MouseDrag"));
}

bool WDessin::Canvas4_MouseDown(vk::Canvas*, int64_t, int64_t)
{
    return pending(QStringLiteral("Canvas4_MouseDown"));
}

void WDessin::Canvas4_Paint(vk::Canvas*, vk::Graphics&, const vk::Array<QRect>&)
{
    pending(QStringLiteral("Canvas4_Paint"));
}

void WDessin::Canvas5_MouseUp(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Canvas5_MouseUp"));
}

void WDessin::Canvas5_MouseDrag(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Canvas5_MouseDrag"));
}

bool WDessin::Canvas5_MouseDown(vk::Canvas*, int64_t, int64_t)
{
    return pending(QStringLiteral("Canvas5_MouseDown"));
}

void WDessin::Canvas5_Paint(vk::Canvas*, vk::Graphics&, const vk::Array<QRect>&)
{
    pending(QStringLiteral("Canvas5_Paint"));
}

bool WDessin::EditField1_MouseDown(QTextEdit*, int64_t, int64_t)
{
    return pending(QStringLiteral("EditField1_MouseDown"));
}

void WDessin::EditField1_MouseEnter(QTextEdit*)
{
    pending(QStringLiteral("EditField1_MouseEnter"));
}

bool WDessin::EditField1_KeyDown(QTextEdit*, const QString&)
{
    return pending(QStringLiteral("EditField1_KeyDown"));
}

void WDessin::EditField1_MouseExit(QTextEdit*)
{
    pending(QStringLiteral("EditField1_MouseExit"));
}

void WDessin::EditField1_TextChanged(QTextEdit*)
{
    pending(QStringLiteral("EditField1_TextChanged"));
}

void WDessin::EditField1_SelectionChanged(QTextEdit*)
{
    pending(QStringLiteral("EditField1_SelectionChanged"));
}

void WDessin::topRuler_Opening(RulerCanvas*)
{
    pending(QStringLiteral("topRuler_Opening"));
}

void WDessin::leftRuler_Opening(RulerCanvas*)
{
    pending(QStringLiteral("leftRuler_Opening"));
}

void WDessin::Originator_MouseDrag(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Originator_MouseDrag"));
}

bool WDessin::Originator_MouseDown(vk::Canvas*, int64_t, int64_t)
{
    return pending(QStringLiteral("Originator_MouseDown"));
}

void WDessin::Originator_Paint(vk::Canvas*, vk::Graphics&, const vk::Array<QRect>&)
{
    pending(QStringLiteral("Originator_Paint"));
}

void WDessin::Originator_MouseUp(vk::Canvas*, int64_t, int64_t)
{
    pending(QStringLiteral("Originator_MouseUp"));
}

void WDessin::Originator_Opening(vk::Canvas*)
{
    pending(QStringLiteral("Originator_Opening"));
}

void WDessin::RbScript1_CompilerError(vk::ScriptEngine*, int64_t, int64_t, const QString&)
{
    pending(QStringLiteral("RbScript1_CompilerError"));
}

void WDessin::RbScript1_RuntimeError(vk::ScriptEngine*, int64_t, const vk::RuntimeException&)
{
    pending(QStringLiteral("RbScript1_RuntimeError"));
}

void WDessin::TimerKeypressed_Action(vk::Timer*)
{
    pending(QStringLiteral("TimerKeypressed_Action"));
}

void WDessin::TimerHideScrollBar_Action(vk::Timer*)
{
    pending(QStringLiteral("TimerHideScrollBar_Action"));
}

bool WDessin::Canvas6_MouseDown(vk::Canvas*, int64_t, int64_t)
{
    return pending(QStringLiteral("Canvas6_MouseDown"));
}

void WDessin::Canvas6_Paint(vk::Canvas*, vk::Graphics&, const vk::Array<QRect>&)
{
    pending(QStringLiteral("Canvas6_Paint"));
}

bool WDessin::Canvas7_MouseDown(vk::Canvas*, int64_t, int64_t)
{
    return pending(QStringLiteral("Canvas7_MouseDown"));
}

void WDessin::Canvas7_Paint(vk::Canvas*, vk::Graphics&, const vk::Array<QRect>&)
{
    pending(QStringLiteral("Canvas7_Paint"));
}

bool WDessin::Canvas8_MouseDown(vk::Canvas*, int64_t, int64_t)
{
    return pending(QStringLiteral("Canvas8_MouseDown"));
}

void WDessin::Canvas8_Paint(vk::Canvas*, vk::Graphics&, const vk::Array<QRect>&)
{
    pending(QStringLiteral("Canvas8_Paint"));
}

bool WDessin::Canvas9_MouseDown(vk::Canvas*, int64_t, int64_t)
{
    return pending(QStringLiteral("Canvas9_MouseDown"));
}

void WDessin::Canvas9_Paint(vk::Canvas*, vk::Graphics&, const vk::Array<QRect>&)
{
    pending(QStringLiteral("Canvas9_Paint"));
}

void WDessin::PopupMenu1_Opening(QComboBox*)
{
    pending(QStringLiteral("PopupMenu1_Opening"));
}

void WDessin::PopupMenu1_SelectionChanged(QComboBox*, int64_t)
{
    pending(QStringLiteral("PopupMenu1_SelectionChanged"));
}

bool WDessin::Command_Input_KeyDown(QLineEdit*, const QString&)
{
    return pending(QStringLiteral("Command_Input_KeyDown"));
}

bool WDessin::TextField1_MouseDown(QLineEdit*, int64_t, int64_t)
{
    return pending(QStringLiteral("TextField1_MouseDown"));
}

void WDessin::TextField1_MouseExit(QLineEdit*)
{
    pending(QStringLiteral("TextField1_MouseExit"));
}

void WDessin::TextField1_Opening(QLineEdit*)
{
    pending(QStringLiteral("TextField1_Opening"));
}

void WDessin::TextField1_TextChanged(QLineEdit*)
{
    pending(QStringLiteral("TextField1_TextChanged"));
}

void WDessin::EditField_NoStyled_TextChanged(QTextEdit*)
{
    pending(QStringLiteral("EditField_NoStyled_TextChanged"));
}

bool WDessin::EditField_NoStyled_KeyDown(QTextEdit*, const QString&)
{
    return pending(QStringLiteral("EditField_NoStyled_KeyDown"));
}

// PENDING: the right-click menu of tools, stored views and layer layouts.
bool WDessin::Canvas1_ConstructContextualMenu(vk::Canvas*, QMenu*, int64_t, int64_t)
{
    return pending(QStringLiteral("Canvas1_ConstructContextualMenu"));
}

bool WDessin::Canvas1_ContextualMenuItemSelected(vk::Canvas*, QAction*)
{
    return pending(QStringLiteral("Canvas1_ContextualMenuItemSelected"));
}
