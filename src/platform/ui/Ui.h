#pragma once

// Everything that asks the user something or makes a sound goes through vk::ui(): message
// boxes, file and folder dialogs, the colour dialog, pop-up menus, the modal run of the program's
// own windows, the page-setup and print dialogs, the links handed to the system and the system
// beep. The program uses the
// Qt implementation; tests install a ScriptedUi (platform/ui/ScriptedUi.h) that answers from a
// script and records what was asked. While a dialog of the Qt implementation waits for the user,
// the clock of a running user script stands still.

#include "platform/graphics/Color.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QDialog;
class QPrinter;
class QUrl;
class QWidget;

namespace vk {

enum class MessageIcon { Note, Caution, Stop, Question };

// The caption of the action button of a message box whose dialog names none: "OK", until the
// program gives its own word for it (the user's language's) with setDefaultActionCaption.
QString defaultActionCaption();
void setDefaultActionCaption(std::function<QString()> caption);

// The buttons of a message box: the action (default) button, the alternate one, Cancel.
enum class MessageButton { Action, Alternate, Cancel };

struct MessageDialog {
    MessageIcon Icon = MessageIcon::Note;
    QString Title;
    QString Message;
    QString Explanation;
    QString ActionCaption = defaultActionCaption();
    QString AlternateCaption; // the button is shown when the caption is not empty
    QString CancelCaption;    // the button is shown when the caption is not empty
    // The window the question asks about, when one is named: the box stands over it, in front
    // of its window, wherever the user last clicked.
    QPointer<QWidget> About;
};

// A filter of a file dialog: "Drawings" with {"vrkd", "mvrkd"}. An empty list takes any file.
struct FileFilter {
    QString Name;
    QStringList Extensions;
};

// A row of a pop-up menu. A row with rows of its own opens them as a submenu; a separator row
// shows a line. A picture is shown at its own size (a picture made at twice the pixels shows at
// half its pixel size), before the text when there is one. The text is shown as it is, a "&" too.
struct MenuRow {
    MenuRow() = default;
    MenuRow(QString text, int64_t tag)
        : Text(std::move(text))
        , Tag(tag)
    {
    }

    QString Text;
    // The place in Text of the letter the row underlines, which chooses it in the open menu;
    // -1 for none (vk::MnemonicPlace).
    qsizetype Mnemonic = -1;
    int64_t Tag = 0;
    QPixmap Picture;
    bool Enabled = true;
    bool Checked = false;
    bool Separator = false;
    QList<MenuRow> Submenu;

    static MenuRow separator();
};

class Ui {
public:
    virtual ~Ui() = default;

    // Shows a modal message box and tells which button closed it.
    virtual MessageButton showMessage(const MessageDialog& dialog) = 0;

    // The plain message box: the text and one OK button; a box that tells that something could
    // not be done carries the caution icon.
    void msgBox(const QString& text, MessageIcon icon = MessageIcon::Note);

    // File dialogs give an absolute path, or an empty text when the user cancels. The save
    // dialog tells in `chosenFilter`, where one is given, the place in `filters` of the type
    // chosen in its list of types (0 when it has none).
    virtual QString openFile(const QString& title, const QString& startFolder,
                             const QList<FileFilter>& filters) = 0;
    virtual QStringList openFiles(const QString& title, const QString& startFolder,
                                  const QList<FileFilter>& filters) = 0;
    virtual QString saveFile(const QString& title, const QString& suggestedPath,
                             const QList<FileFilter>& filters, qsizetype* chosenFilter = nullptr) = 0;
    virtual QString selectFolder(const QString& title, const QString& startFolder) = 0;

    // The colour dialog: true and the chosen colour in `colour` when the user confirms.
    virtual bool selectColor(Color& colour, const QString& prompt) = 0;

    // Pops up a menu at `where` (global coordinates; the mouse pointer when none) and waits: the
    // tag of the row chosen, none when the user dismisses the menu.
    virtual std::optional<int64_t> popUpMenu(
        const QList<MenuRow>& rows, std::optional<QPoint> where = std::nullopt) = 0;

    // Shows one of the program's windows modally and returns when it is hidden, with the
    // window's result code (QDialog::Accepted or Rejected). The window's own buttons and keys
    // end the run, as they do in a real modal loop.
    virtual int runModal(QDialog& window) = 0;

    // The page-setup dialog on the printer's settings: true when the user confirms, the printer
    // then holding the paper, orientation and margins chosen.
    virtual bool pageSetup(QPrinter& printer) = 0;
    // The print dialog: true when the user prints, the printer then holding the printer, its
    // settings and the page range chosen (fromPage and toPage, both 0 for every page).
    virtual bool printDialog(QPrinter& printer) = 0;

    // Hands a web address, a mail link or a file to the system, which opens it in the default browser
    // or mail program, or the file in the program that opens its kind; nothing waits for it.
    virtual void openUrl(const QUrl& address) = 0;

    virtual void beep() = 0;
};

// The user interface in use. Never null: the Qt implementation until another is installed.
Ui& ui();

// Installs an implementation and gives back the previous one (null for the built-in one).
std::unique_ptr<Ui> setUi(std::unique_ptr<Ui> replacement);

} // namespace vk
