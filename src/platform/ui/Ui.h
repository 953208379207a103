#pragma once

// Everything that asks the user something or makes a sound goes through vk::ui(): message
// boxes, file and folder dialogs, the colour dialog and the system beep. The program uses the
// Qt implementation; tests install a ScriptedUi (platform/ui/ScriptedUi.h) that answers from a
// script and records what was asked.

#include "platform/graphics/Color.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vk {

enum class MessageIcon { Note, Caution, Stop, Question };

// The buttons of a message box: the action (default) button, the alternate one, Cancel.
enum class MessageButton { Action, Alternate, Cancel };

struct MessageDialog {
    MessageIcon Icon = MessageIcon::Note;
    QString Title;
    QString Message;
    QString Explanation;
    QString ActionCaption = QStringLiteral("OK");
    QString AlternateCaption; // the button is shown when the caption is not empty
    QString CancelCaption;    // the button is shown when the caption is not empty
};

// A filter of a file dialog: "Drawings" with {"vrkd", "mvrkd"}. An empty list takes any file.
struct FileFilter {
    QString Name;
    QStringList Extensions;
};

class Ui {
public:
    virtual ~Ui() = default;

    // Shows a modal message box and tells which button closed it.
    virtual MessageButton showMessage(const MessageDialog& dialog) = 0;

    // The plain message box: the text and one OK button.
    void msgBox(const QString& text);

    // File dialogs give an absolute path, or an empty text when the user cancels.
    virtual QString openFile(const QString& title, const QString& startFolder,
                             const QList<FileFilter>& filters) = 0;
    virtual QStringList openFiles(const QString& title, const QString& startFolder,
                                  const QList<FileFilter>& filters) = 0;
    virtual QString saveFile(const QString& title, const QString& suggestedPath,
                             const QList<FileFilter>& filters) = 0;
    virtual QString selectFolder(const QString& title, const QString& startFolder) = 0;

    // The colour dialog: true and the chosen colour in `colour` when the user confirms.
    virtual bool selectColor(Color& colour, const QString& prompt) = 0;

    virtual void beep() = 0;
};

// The user interface in use. Never null: the Qt implementation until another is installed.
Ui& ui();

// Installs an implementation and gives back the previous one (null for the built-in one).
std::unique_ptr<Ui> setUi(std::unique_ptr<Ui> replacement);

} // namespace vk
