// The drawing window's side of the command form: its command bar shown with the command-line
// switch, and the bar laid out for a shape (captions, open fields, prompt). The rules are those
// of scripting/CommandForm.h, which the command-line window follows too. Nothing is caught here:
// a missing control is the caller's error.

#include "drawing/WDessin.h"

#include "platform/graphics/Canvas.h"
#include "platform/ui/KeyboardState.h"
#include "scripting/CommandForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void WDessin::update_command_line(bool visible)
{
    for (int64_t i = 0; i <= 8; ++i) {
        data_Labels(i)->setVisible(visible);
        Command_Input(i)->setVisible(visible);
    }
    Command_Label->setVisible(visible);
    PopupMenu1->setVisible(visible);
    // The canvas gives the bar its room while it shows and takes it back when it hides.
    Canvas_Beside_Bars();
}

void WDessin::update_for_command(const QString& shape)
{
    Command_Label->setText(shape);
    update_Labels_for_command(shape);
    update_Inputs_for_command(shape);
    Command_Input(0)->setFocus();
    Command_Input(0)->selectAll();
}

void WDessin::update_Labels_for_command(const QString& shape)
{
    const std::array<QString, 9> captions = CommandForm::Captions(shape);
    for (int64_t i = 0; i <= 8; ++i)
        data_Labels(i)->setText(captions[static_cast<size_t>(i)]);
}

void WDessin::update_Inputs_for_command(const QString& shape)
{
    const int64_t last = CommandForm::Dernier_Champ_Ouvert(shape);
    for (int64_t i = 0; i <= 8; ++i) {
        Command_Input(i)->setText(QString());
        Command_Input(i)->setEnabled(i <= last);
    }
}

int64_t WDessin::i_Option_Command(const QString& shape)
{
    return CommandForm::Option_Command(shape);
}

// Whether Alt (Option) or the command key is held at the moment of the call, whatever event is
// being handled: the keyboard's state, not an event's modifiers.
bool WDessin::IsOptionKeyDown()
{
    return vk::KeyboardState::AsyncAltKey() || vk::KeyboardState::AsyncCommandKey();
}
