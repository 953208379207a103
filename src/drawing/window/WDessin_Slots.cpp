// The binding of the drawing window's control events to the window's handlers: each event of a
// control reaches the method named after the control and the event, with the control first.
// Canvases hand their events to callbacks; the Qt widgets give theirs as signals or, for the
// pointer entering and leaving, presses and keys, through an event filter. Every handler runs
// through vk::guardEvent under its own name ("WDessin:Canvas1_MouseDown"), so that no
// exception crosses Qt's event dispatch; a failed handler that answers a Boolean answers false.
//
// The handlers that share the body of another one are here too.

#include "drawing/WDessin.h"
#include "platform/script/ScriptEngine.h"

#include "drawing/render/RulerCanvas.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Timer.h"
#include "platform/graphics/Canvas.h"
#include "scripting/CommandFormKeys.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

#include <functional>

// A handler and the tag under which its errors are reported.
#define VK_HANDLER(name) &WDessin::name, QStringLiteral("WDessin:" #name)

namespace {

// A callback that runs handler on control.
template <class Control, class... Args>
auto slot(WDessin* window, void (WDessin::*handler)(Control*, Args...), const QString& tag, Control* control)
{
    return [window, handler, tag, control](
               Args... args) { vk::guardEvent(tag, [&] { (window->*handler)(control, args...); }); };
}

template <class Control, class... Args>
auto answeringSlot(
    WDessin* window, bool (WDessin::*handler)(Control*, Args...), const QString& tag, Control* control)
{
    return [window, handler, tag, control](Args... args) {
        bool answer = false;
        vk::guardEvent(tag, [&] { answer = (window->*handler)(control, args...); });
        return answer;
    };
}

// The events of a Qt widget that come as no signal. A press is reported at its position in the
// widget, also when it lands on the viewport of a scroll area (the text editors); a handler
// that answers true keeps the press or the key from the widget. A key is told as
// vk::Canvas::KeyText gives it; a key that gives no text reaches no handler.
class ControlEvents : public QObject {
public:
    std::function<bool(int64_t x, int64_t y)> MouseDown;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<bool(const QString& key)> KeyDown;
    // A field of the command bar: a key with Ctrl, Alt or Meta goes where CommandForm::TakerOf
    // says, and only the form's keys reach KeyDown.
    bool CommandField = false;

    // The filter of control, made on first use; it goes with the control.
    static ControlEvents& of(QWidget* control)
    {
        for (QObject* child : control->children()) {
            if (auto* events = dynamic_cast<ControlEvents*>(child))
                return *events;
        }
        auto* events = new ControlEvents(control);
        control->installEventFilter(events);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
            events->mPressTarget = area->viewport();
            events->mPressTarget->installEventFilter(events);
        }
        return *events;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (MouseDown && watched == mPressTarget) {
                const QPoint at = static_cast<QWidget*>(watched)->mapTo(
                    mControl, static_cast<QMouseEvent*>(event)->position().toPoint());
                return MouseDown(at.x(), at.y());
            }
            break;
        case QEvent::Enter:
            if (MouseEnter && watched == mControl)
                MouseEnter();
            break;
        case QEvent::Leave:
            if (MouseExit && watched == mControl)
                MouseExit();
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (KeyDown && watched == mControl) {
                const auto& keyEvent = *static_cast<QKeyEvent*>(event);
                const auto* field = qobject_cast<const QLineEdit*>(mControl);
                if (CommandField && field != nullptr) {
                    const CommandForm::KeyTaker taker = CommandForm::TakerOf(*field, keyEvent);
                    if (taker != CommandForm::KeyTaker::Form)
                        return taker == CommandForm::KeyTaker::Menus;
                }
                const QString key = vk::Canvas::KeyText(keyEvent);
                if (event->type() == QEvent::KeyPress && !key.isEmpty())
                    return KeyDown(key);
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit ControlEvents(QWidget* control)
        : QObject(control)
        , mControl(control)
        , mPressTarget(control)
    {
    }

    QWidget* mControl;
    QWidget* mPressTarget; // where presses arrive: the viewport of a scroll area, else the control
};

using CanvasPress = bool (WDessin::*)(vk::Canvas*, int64_t, int64_t);
using CanvasMouse = void (WDessin::*)(vk::Canvas*, int64_t, int64_t);
using CanvasPaint = void (WDessin::*)(vk::Canvas*, vk::Graphics&, const vk::Array<QRect>&);
using CanvasOpening = void (WDessin::*)(vk::Canvas*);

// The five events of an icon button and of the rulers' corner.
void bindButton(WDessin* window, vk::Canvas* button, CanvasMouse mouseUp, const QString& mouseUpTag,
    CanvasMouse mouseDrag, const QString& mouseDragTag, CanvasPress mouseDown, const QString& mouseDownTag,
    CanvasPaint paint, const QString& paintTag, CanvasOpening opening, const QString& openingTag)
{
    if (button == nullptr)
        return;
    button->MouseUp = slot(window, mouseUp, mouseUpTag, button);
    button->MouseDrag = slot(window, mouseDrag, mouseDragTag, button);
    button->MouseDown = answeringSlot(window, mouseDown, mouseDownTag, button);
    button->Paint = slot(window, paint, paintTag, button);
    button->Opening = slot(window, opening, openingTag, button);
}

void bindScrollBar(WDessin* window, QScrollBar* bar, void (WDessin::*valueChanged)(QScrollBar*),
    const QString& valueChangedTag, void (WDessin::*mouseExit)(QScrollBar*), const QString& mouseExitTag)
{
    if (bar == nullptr)
        return;
    QObject::connect(
        bar, &QScrollBar::valueChanged, window, slot(window, valueChanged, valueChangedTag, bar));
    ControlEvents::of(bar).MouseExit = slot(window, mouseExit, mouseExitTag, bar);
}

void bindTimer(WDessin* window, vk::Timer* timer, void (WDessin::*action)(vk::Timer*), const QString& tag)
{
    if (timer != nullptr)
        timer->setAction(slot(window, action, tag, timer));
}

} // namespace

void WDessin::Bind_Handlers()
{
    if (Canvas1 != nullptr) {
        Canvas1->DropObject = slot(this, VK_HANDLER(Canvas1_DropObject), Canvas1);
        Canvas1->MouseMove = slot(this, VK_HANDLER(Canvas1_MouseMove), Canvas1);
        Canvas1->MouseDrag = slot(this, VK_HANDLER(Canvas1_MouseDrag), Canvas1);
        Canvas1->MouseDown = answeringSlot(this, VK_HANDLER(Canvas1_MouseDown), Canvas1);
        Canvas1->MouseExit = slot(this, VK_HANDLER(Canvas1_MouseExit), Canvas1);
        Canvas1->MouseEnter = slot(this, VK_HANDLER(Canvas1_MouseEnter), Canvas1);
        Canvas1->MouseUp = slot(this, VK_HANDLER(Canvas1_MouseUp), Canvas1);
        Canvas1->Paint = slot(this, VK_HANDLER(Canvas1_Paint), Canvas1);
        Canvas1->ConstructContextualMenu
            = answeringSlot(this, VK_HANDLER(Canvas1_ConstructContextualMenu), Canvas1);
        Canvas1->ContextualMenuItemSelected
            = answeringSlot(this, VK_HANDLER(Canvas1_ContextualMenuItemSelected), Canvas1);
        Canvas1->DoublePressed = slot(this, VK_HANDLER(Canvas1_DoublePressed), Canvas1);
        Canvas1->Opening = slot(this, VK_HANDLER(Canvas1_Opening), Canvas1);
    }
    if (PopupMenuZoom != nullptr)
        connect(PopupMenuZoom, &QComboBox::currentIndexChanged, this,
            slot(this, VK_HANDLER(PopupMenuZoom_SelectionChanged), PopupMenuZoom));
    bindScrollBar(this, ScrollBar1, VK_HANDLER(ScrollBar1_ValueChanged), VK_HANDLER(ScrollBar1_MouseExit));
    bindScrollBar(this, ScrollBar2, VK_HANDLER(ScrollBar2_ValueChanged), VK_HANDLER(ScrollBar2_MouseExit));
    bindButton(this, Canvas2, VK_HANDLER(Canvas2_MouseUp), VK_HANDLER(Canvas2_MouseDrag),
        VK_HANDLER(Canvas2_MouseDown), VK_HANDLER(Canvas2_Paint), VK_HANDLER(Canvas2_Opening));
    bindButton(this, Canvas3, VK_HANDLER(Canvas3_MouseUp), VK_HANDLER(Canvas3_MouseDrag),
        VK_HANDLER(Canvas3_MouseDown), VK_HANDLER(Canvas3_Paint), VK_HANDLER(Canvas3_Opening));
    bindButton(this, Canvas4, VK_HANDLER(Canvas4_MouseUp), VK_HANDLER(Canvas4_MouseDrag),
        VK_HANDLER(Canvas4_MouseDown), VK_HANDLER(Canvas4_Paint), VK_HANDLER(Canvas4_Opening));
    bindButton(this, Canvas5, VK_HANDLER(Canvas5_MouseUp), VK_HANDLER(Canvas5_MouseDrag),
        VK_HANDLER(Canvas5_MouseDown), VK_HANDLER(Canvas5_Paint), VK_HANDLER(Canvas5_Opening));
    if (EditField1 != nullptr) {
        ControlEvents& events = ControlEvents::of(EditField1);
        events.MouseDown = answeringSlot(this, VK_HANDLER(EditField1_MouseDown), EditField1);
        events.MouseEnter = slot(this, VK_HANDLER(EditField1_MouseEnter), EditField1);
        events.KeyDown = answeringSlot(this, VK_HANDLER(EditField1_KeyDown), EditField1);
        events.MouseExit = slot(this, VK_HANDLER(EditField1_MouseExit), EditField1);
        connect(EditField1, &QTextEdit::textChanged, this,
            slot(this, VK_HANDLER(EditField1_TextChanged), EditField1));
        connect(EditField1, &QTextEdit::selectionChanged, this,
            slot(this, VK_HANDLER(EditField1_SelectionChanged), EditField1));
    }
    if (topRuler != nullptr)
        topRuler->Opening = slot(this, VK_HANDLER(topRuler_Opening), topRuler);
    if (leftRuler != nullptr)
        leftRuler->Opening = slot(this, VK_HANDLER(leftRuler_Opening), leftRuler);
    bindButton(this, Originator, VK_HANDLER(Originator_MouseUp), VK_HANDLER(Originator_MouseDrag),
        VK_HANDLER(Originator_MouseDown), VK_HANDLER(Originator_Paint), VK_HANDLER(Originator_Opening));
    if (RbScript1) {
        RbScript1->CompilerError
            = [this](vk::ScriptEngine* engine, int64_t line, int64_t number, const QString& message) {
                  RbScript1_CompilerError(engine, line, number, message);
              };
        RbScript1->RuntimeError
            = [this](vk::ScriptEngine* engine, int64_t line, const vk::RuntimeException& error) {
                  RbScript1_RuntimeError(engine, line, error);
              };
    }
    bindTimer(this, TimerPeriodicSave.get(), VK_HANDLER(TimerPeriodicSave_Action));
    bindTimer(this, TimerKeypressed.get(), VK_HANDLER(TimerKeypressed_Action));
    bindButton(this, Canvas6, VK_HANDLER(Canvas6_MouseUp), VK_HANDLER(Canvas6_MouseDrag),
        VK_HANDLER(Canvas6_MouseDown), VK_HANDLER(Canvas6_Paint), VK_HANDLER(Canvas6_Opening));
    bindButton(this, Canvas7, VK_HANDLER(Canvas7_MouseUp), VK_HANDLER(Canvas7_MouseDrag),
        VK_HANDLER(Canvas7_MouseDown), VK_HANDLER(Canvas7_Paint), VK_HANDLER(Canvas7_Opening));
    if (PopupMenu1 != nullptr)
        connect(PopupMenu1, &QComboBox::currentIndexChanged, this,
            slot(this, VK_HANDLER(PopupMenu1_SelectionChanged), PopupMenu1));
    // One handler for the nine fields of the command bar; it tells them apart by their index.
    for (QLineEdit* field : Command_Input) {
        if (field != nullptr) {
            ControlEvents& events = ControlEvents::of(field);
            events.KeyDown = answeringSlot(this, VK_HANDLER(Command_Input_KeyDown), field);
            events.CommandField = true;
        }
    }
    bindButton(this, Canvas8, VK_HANDLER(Canvas8_MouseUp), VK_HANDLER(Canvas8_MouseDrag),
        VK_HANDLER(Canvas8_MouseDown), VK_HANDLER(Canvas8_Paint), VK_HANDLER(Canvas8_Opening));
    if (TextField1 != nullptr) {
        ControlEvents& events = ControlEvents::of(TextField1);
        events.MouseDown = answeringSlot(this, VK_HANDLER(TextField1_MouseDown), TextField1);
        events.MouseExit = slot(this, VK_HANDLER(TextField1_MouseExit), TextField1);
        connect(TextField1, &QLineEdit::textChanged, this,
            slot(this, VK_HANDLER(TextField1_TextChanged), TextField1));
    }
    bindTimer(this, TimerHideScrollBar.get(), VK_HANDLER(TimerHideScrollBar_Action));
    if (EditField_NoStyled != nullptr) {
        ControlEvents& events = ControlEvents::of(EditField_NoStyled);
        connect(EditField_NoStyled, &QTextEdit::textChanged, this,
            slot(this, VK_HANDLER(EditField_NoStyled_TextChanged), EditField_NoStyled));
        events.MouseExit = slot(this, VK_HANDLER(EditField_NoStyled_MouseExit), EditField_NoStyled);
        events.MouseEnter = slot(this, VK_HANDLER(EditField_NoStyled_MouseEnter), EditField_NoStyled);
        events.MouseDown = answeringSlot(this, VK_HANDLER(EditField_NoStyled_MouseDown), EditField_NoStyled);
        events.KeyDown = answeringSlot(this, VK_HANDLER(EditField_NoStyled_KeyDown), EditField_NoStyled);
    }
    bindButton(this, Canvas9, VK_HANDLER(Canvas9_MouseUp), VK_HANDLER(Canvas9_MouseDrag),
        VK_HANDLER(Canvas9_MouseDown), VK_HANDLER(Canvas9_Paint), VK_HANDLER(Canvas9_Opening));
    Bind_Window_Events();
}

void WDessin::Open_Controls()
{
    const auto open = [](vk::Canvas* canvas) {
        if (canvas != nullptr)
            canvas->Open();
    };
    const std::initializer_list<vk::Canvas*> first
        = { Canvas1, Canvas2, Canvas3, Canvas4, Canvas5, topRuler, leftRuler, Originator, Canvas6, Canvas7 };
    for (vk::Canvas* canvas : first)
        open(canvas);
    if (PopupMenu1 != nullptr)
        slot(this, VK_HANDLER(PopupMenu1_Opening), PopupMenu1)();
    open(Canvas8);
    if (TextField1 != nullptr)
        slot(this, VK_HANDLER(TextField1_Opening), TextField1)();
    open(Canvas9);
}

#undef VK_HANDLER

// ---------------------------------------------------------------------------------------
// Handlers that share the body of another handler
// ---------------------------------------------------------------------------------------

void WDessin::ScrollBar2_MouseExit(QScrollBar* control)
{
    ScrollBar1_MouseExit(control);
}

// The Opening of every icon button clears its tooltip when help tags are off.
void WDessin::Canvas3_Opening(vk::Canvas* control)
{
    Canvas2_Opening(control);
}

void WDessin::Canvas4_Opening(vk::Canvas* control)
{
    Canvas2_Opening(control);
}

void WDessin::Canvas5_Opening(vk::Canvas* control)
{
    Canvas2_Opening(control);
}

void WDessin::Canvas6_Opening(vk::Canvas* control)
{
    Canvas2_Opening(control);
}

void WDessin::Canvas7_Opening(vk::Canvas* control)
{
    Canvas2_Opening(control);
}

void WDessin::Canvas8_Opening(vk::Canvas* control)
{
    Canvas2_Opening(control);
}

void WDessin::Canvas9_Opening(vk::Canvas* control)
{
    Canvas2_Opening(control);
}

// A toggle button acts on its press alone: its release and its drags do nothing.
void WDessin::Canvas6_MouseUp(vk::Canvas*, int64_t, int64_t) { }

void WDessin::Canvas6_MouseDrag(vk::Canvas* control, int64_t x, int64_t y)
{
    Canvas6_MouseUp(control, x, y);
}

void WDessin::Canvas7_MouseUp(vk::Canvas* control, int64_t x, int64_t y)
{
    Canvas6_MouseUp(control, x, y);
}

void WDessin::Canvas7_MouseDrag(vk::Canvas* control, int64_t x, int64_t y)
{
    Canvas6_MouseUp(control, x, y);
}

void WDessin::Canvas8_MouseUp(vk::Canvas* control, int64_t x, int64_t y)
{
    Canvas6_MouseUp(control, x, y);
}

void WDessin::Canvas8_MouseDrag(vk::Canvas* control, int64_t x, int64_t y)
{
    Canvas6_MouseUp(control, x, y);
}

void WDessin::Canvas9_MouseUp(vk::Canvas* control, int64_t x, int64_t y)
{
    Canvas6_MouseUp(control, x, y);
}

void WDessin::Canvas9_MouseDrag(vk::Canvas* control, int64_t x, int64_t y)
{
    Canvas6_MouseUp(control, x, y);
}

// The plain in-place editor behaves as the styled one towards the pointer.
void WDessin::EditField_NoStyled_MouseExit(QTextEdit* control)
{
    EditField1_MouseExit(control);
}

bool WDessin::EditField_NoStyled_MouseDown(QTextEdit* control, int64_t x, int64_t y)
{
    return EditField1_MouseDown(control, x, y);
}
