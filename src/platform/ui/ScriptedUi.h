#pragma once

// A user interface for tests: it answers from a script and records what was asked.
//
// Answers are queued in the order the dialogs will appear; each request takes the answer at
// the front of the queue when that answer is of its kind (answerFile serves the open and save
// dialogs, answerFiles the open-many dialog, answerFolder the folder dialog). A request that
// finds no fitting answer is recorded as unanswered and gets what a user dismissing it would
// give: the action button of a message box (the default button, as Return gives it), an empty
// path or list, false from the colour dialog; the queue is left as it was. unansweredCount()
// lets a test check that no unexpected dialog appeared, pendingAnswerCount() that every
// scripted answer was used.
//
// The page-setup dialog takes answerPageSetup (confirmed with a page layout, or cancelled); the
// print dialog takes answerPrint, which prints into a PDF file, as the dialog's printing to a file
// does, with a page range; unanswered, both are cancelled.
//
// Pop-up menus take answerMenu (the tag of the row chosen, or none for a dismissed menu); a tag
// that no enabled row carries is a fault of the script: the menu is recorded as unanswered and
// gives none.
//
// A window of the program shown modally takes answerWindow with its name (its object name, the
// name of its class): the window is shown as the real modal run shows it (its activation steps
// run), then the script plays the user's part step by step, filling controls by name
// ("EditField1", "EditField(3)" for the fourth of a control array), pressing buttons, typing
// Return or Escape, clicking or double-clicking a control with the mouse or clicking the close
// box; the window's own handlers run as a user's action
// would run them. The run ends when the window has hidden itself. A window that finds no answer
// with its name, or whose script names a control it lacks or leaves it shown, is recorded as
// unanswered (with what went wrong) and is hidden without any of its handlers running.

#include "platform/ui/Ui.h"

#include <QList>
#include <QPageLayout>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace vk {

// What the user does in a window shown modally, step by step.
class WindowScript {
public:
    // Types `text` into a text field (replacing what it held), picks the item with that text
    // in a pop-up menu control, or turns a tab panel to the page with that title.
    WindowScript& fill(const QString& control, const QString& text);
    // Ticks or clears a check box, or chooses a radio button (which is cleared by choosing
    // another of its group, never by itself).
    WindowScript& check(const QString& control, bool on = true);
    // Clicks a button: OK, Cancel or any other.
    WindowScript& press(const QString& button);
    // Presses and releases a key in the control that has the focus (the window when none).
    WindowScript& key(int qtKey);
    // Clicks the title bar's close box.
    WindowScript& closeBox();
    // Clicks the tab with that caption in a tab panel, which shows its page.
    WindowScript& showPage(const QString& tabPanel, const QString& caption);
    // Presses and releases the left mouse button over a control (a canvas, a swatch), at `at` in
    // the control's own points or at its centre; doubleClick presses twice, as a double-click.
    WindowScript& click(const QString& control, std::optional<QPoint> at = std::nullopt);
    WindowScript& doubleClick(const QString& control, std::optional<QPoint> at = std::nullopt);

    // Plays the steps on the window; an empty text when every step could be played, else what
    // went wrong.
    QString playOn(QDialog& window) const;

private:
    enum class Action { Fill, Check, Press, Key, CloseBox, Click, DoubleClick };
    struct Step {
        Action action = Action::Press;
        QString control;
        QString text;
        bool on = false;
        int key = 0;
        std::optional<QPoint> at;
    };
    WindowScript& add(Step step);

    std::vector<Step> mSteps;
};

class ScriptedUi : public Ui {
public:
    enum class Kind {
        Message, OpenFile, OpenFiles, SaveFile, SelectFolder, SelectColor, Menu, Window, Url, PageSetup, Print
    };

    struct Request {
        Kind kind = Kind::Message;
        bool answered = false;
        // Message boxes: everything the box showed.
        MessageDialog message;
        // Dialogs: the title (the prompt of the colour dialog), the start folder or suggested
        // path (the address of a link handed to the system), the filters and the colour shown first.
        QString title;
        QString path;
        QList<FileFilter> filters;
        Color color;
        // Pop-up menus: the rows offered.
        QList<MenuRow> rows;
        // Windows: the window's name (and, in `title`, its title when it was shown), and what
        // went wrong with its script.
        QString window;
        QString fault;
        // Page-setup and print dialogs: the page layout that the printer had when shown; the
        // print dialog's `title` is the file that its print to a file proposes.
        QPageLayout layout;
    };

    void answerMessage(MessageButton button);
    // The next open or save dialog gives that path; a save dialog has the type at `filter` in its
    // list chosen.
    void answerFile(const QString& path, qsizetype filter = 0);
    void answerFiles(const QStringList& paths);
    void answerFolder(const QString& path);
    void answerColor(bool confirmed, Color colour = {});
    void answerMenu(std::optional<int64_t> tag);
    // The next page-setup dialog: confirmed with that layout (the printer's own when none), or
    // cancelled.
    void answerPageSetup(bool confirmed, std::optional<QPageLayout> layout = std::nullopt);
    // The next print dialog prints into the PDF file at pdfPath, pages fromPage to toPage (both 0
    // for all); an empty path cancels it.
    void answerPrint(const QString& pdfPath, int fromPage = 0, int toPage = 0);
    // The script of the next window, which must be the window named `window`; the steps are
    // added to what this gives back.
    WindowScript& answerWindow(const QString& window);

    const QList<Request>& requests() const { return mRequests; }
    int64_t unansweredCount() const;
    int64_t pendingAnswerCount() const { return static_cast<int64_t>(mAnswers.size()); }
    int64_t beepCount() const { return mBeeps; }

    MessageButton showMessage(const MessageDialog& dialog) override;
    QString openFile(
        const QString& title, const QString& startFolder, const QList<FileFilter>& filters) override;
    QStringList openFiles(
        const QString& title, const QString& startFolder, const QList<FileFilter>& filters) override;
    QString saveFile(const QString& title, const QString& suggestedPath, const QList<FileFilter>& filters,
        qsizetype* chosenFilter) override;
    QString selectFolder(const QString& title, const QString& startFolder) override;
    bool selectColor(Color& colour, const QString& prompt) override;
    std::optional<int64_t> popUpMenu(const QList<MenuRow>& rows, std::optional<QPoint> where) override;
    int runModal(QDialog& window) override;
    bool pageSetup(QPrinter& printer) override;
    bool printDialog(QPrinter& printer) override;
    // Records the address; nothing is opened.
    void openUrl(const QUrl& address) override;
    void beep() override { ++mBeeps; }

private:
    enum class AnswerKind { Message, File, Files, Folder, Color, Menu, Window, PageSetup, Print };
    struct Answer {
        AnswerKind kind = AnswerKind::Message;
        MessageButton button = MessageButton::Action;
        QStringList paths; // also the name of the window a script is for
        bool confirmed = false;
        Color color;
        std::optional<int64_t> tag;
        WindowScript script;
        std::optional<QPageLayout> layout;
        int fromPage = 0;
        int toPage = 0;
        qsizetype filter = 0;
    };

    // Records the request and takes the fitting answer from the front of the queue, if any.
    void queue(AnswerKind kind, MessageButton button, QStringList paths, bool confirmed, Color colour);
    // Records the request and takes the fitting answer from the front of the queue; null when
    // there is none. A window's answer fits when it names that window.
    const Answer* answerFor(Request request, AnswerKind kind);
    const Answer* answerDialog(Kind kind, const QString& title, const QString& path,
        const QList<FileFilter>& filters, AnswerKind answerKind);

    std::deque<Answer> mAnswers;
    Answer mTaken;
    QList<Request> mRequests;
    int64_t mBeeps = 0;
};

// Installs a fresh ScriptedUi for its lifetime and puts the previous user interface back when
// it ends.
class ScopedUi {
public:
    ScopedUi();
    ~ScopedUi();
    ScopedUi(const ScopedUi&) = delete;
    ScopedUi& operator=(const ScopedUi&) = delete;

    ScriptedUi& ui() const { return *mUi; }
    ScriptedUi* operator->() const { return mUi; }

private:
    ScriptedUi* mUi;
    std::unique_ptr<Ui> mPrevious;
};

} // namespace vk
