// PENDING (command line and keyboard): stand-in bodies of the drawing-window members that the
// command line and the keyboard handler will provide: the drawing's keys, the command bar and its
// shape commands. Each does the least its callers need and tells the stand-ins' witness that it
// ran (common/StandIns.h), but the two queries, which answer as the real members do. The command
// line and keyboard replace this file.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "platform/ui/KeyboardState.h"

// PENDING: the drawing's keyboard handler.
void WDessin::KeyPressed(const QString& key)
{
    StandIns::handlerRan(QStringLiteral("KeyPressed ") + key);
}

// PENDING: whether no tool action is in progress.
bool WDessin::No_action_en_cours()
{
    return !(Fl_Arc || Fl_CoteM || Fl_CoteS || Fl_Polygone || (Fl_ClicClicLocal && MMouseDown == 1)
        || Module1::Fl_Action_En_Cours);
}

// PENDING: shows or hides the command bar.
void WDessin::update_command_line(bool visible)
{
    StandIns::handlerRan(
        visible ? QStringLiteral("update_command_line(true)") : QStringLiteral("update_command_line(false)"));
}

// PENDING: runs the command bar's shape command.
void WDessin::do_NewCommandLine()
{
    StandIns::handlerRan(QStringLiteral("do_NewCommandLine"));
}

// PENDING: the number of a shape command.
int64_t WDessin::i_Option_Command(const QString& shape)
{
    static const char* const shapes[] = { "Line", "Line by center", "Rect", "Rect by center", "Oval",
        "Oval by center", "RdRect", "RdRect by center" };
    for (int64_t i = 0; i < 8; ++i) {
        if (shape.compare(QLatin1String(shapes[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// PENDING: the labels of a shape command.
void WDessin::update_Labels_for_command(const QString& shape)
{
    StandIns::handlerRan(QStringLiteral("update_Labels_for_command ") + shape);
}

// PENDING: sets the command bar up for a shape command.
void WDessin::update_for_command(const QString& shape)
{
    StandIns::handlerRan(QStringLiteral("update_for_command ") + shape);
}

// Whether Alt (Option) or the command key is held at the moment of the call, whatever event is
// being handled: the keyboard's state, not an event's modifiers. This is the whole member.
bool WDessin::IsOptionKeyDown()
{
    return vk::KeyboardState::AsyncAltKey() || vk::KeyboardState::AsyncCommandKey();
}
