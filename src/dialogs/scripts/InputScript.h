#pragma once

// The script input window: ten rows of a prompt and an answer field, OK and Cancel. It knows
// nothing of scripts: the drawing's DoInputScript writes the prompts and defaults, hides the
// fields of the rows a script does not use and shortens the window by 26 points for each (the
// buttons keep their place above its bottom edge), runs it modally, reads IsOK and the answers
// and closes it. Return is OK and Escape Cancel; there is no close box. Each time the window
// becomes active the focus goes to the first field and IsOK is cleared.

#include "dialogs/base/Dialog_Window.h"

class QLabel;
class QLineEdit;
class QPushButton;

class InputScript : public Dialog_Single<InputScript> {
public:
    static constexpr int Largeur = 362;
    static constexpr int Hauteur = 325;

    InputScript();

    QLabel& DataText(int64_t index) const;
    QLineEdit& Edit_Input(int64_t index) const;
    QPushButton& PushButton1() const;
    QPushButton& PushButton2() const;

    // Makes the window lower by `points`, the buttons moving up with its bottom edge.
    void Raccourcit(int points);

protected:
    void Event_Activate() override;
};
