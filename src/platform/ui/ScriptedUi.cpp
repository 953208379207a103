/*
 * Stands in for the user: requests for dialogs, menus and modal windows are answered from a queue
 * filled beforehand. Apart from openUrl, which needs no answer, a request goes through answerFor,
 * which logs it in mRequests and, when the front answer fits, moves that answer into mTaken and
 * hands out a pointer to it. That pointer holds only until the next answer is taken. For a window,
 * runModal shows it without an event loop and WindowScript::playOn sends the clicks and keys
 * synchronously, so handlers may ask for further dialogs before a step returns. ScopedUi swaps all
 * this in through setUi and back out again.
 */
#include "platform/ui/ScriptedUi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>

namespace vk {

namespace {

// Whether an enabled row that the user can choose carries `tag`.
bool offers(const QList<MenuRow>& rows, int64_t tag)
{
    // A disabled submenu hides everything below it: with tag 5 on an enabled row inside a disabled
    // submenu, the result is false.
    return std::any_of(rows.cbegin(), rows.cend(), [tag](const MenuRow& row) {
        if (row.Separator || !row.Enabled)
            return false;
        // A row that opens a submenu cannot itself be chosen, so its own tag is not compared, only
        // those of the rows inside it.
        return row.Submenu.isEmpty() ? row.Tag == tag : offers(row.Submenu, tag);
    });
}

// Qt gives a window its usual title bar buttons unless CustomizeWindowHint is set; from then on
// only the buttons named by their own hints are there.
bool hasCloseBox(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
}

// Gives an empty text when the control took the value. Otherwise the text is the rest of a
// sentence that playOn begins with the control's name, as in "EditField1 cannot type into the
// read-only field".
QString fillControl(QWidget& control, const QString& text)
{
    if (auto* field = qobject_cast<QLineEdit*>(&control)) {
        if (field->isReadOnly())
            return QStringLiteral("cannot type into the read-only field");
        // The focus moves first, so that a key step after this one reaches the field just filled;
        // selecting everything makes the insertion replace the old text.
        field->setFocus();
        field->selectAll();
        field->insert(text); // as typing does: the field tells that the user edited it
        return {};
    }
    if (auto* menu = qobject_cast<QComboBox*>(&control)) {
        // The match is exact and respects case. Without a match the index is -1: an editable box
        // then takes the text as typed, any other reports a fault.
        const int index = menu->findText(text);
        if (index < 0 && !menu->isEditable())
            return QStringLiteral("offers no item \"%1\"").arg(text);
        if (index < 0) {
            menu->setEditText(text);
            return {};
        }
        menu->setCurrentIndex(index);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so it is emitted here, even when the item was already the current one.
        Q_EMIT menu->activated(index);
        return {};
    }
    if (auto* panel = qobject_cast<QTabWidget*>(&control)) {
        for (int index = 0; index < panel->count(); ++index) {
            // A disabled page is passed over as if it were absent, since a user could not turn to
            // it either.
            if (panel->tabText(index) == text && panel->isTabEnabled(index)) {
                panel->setCurrentIndex(index);
                return {};
            }
        }
        return QStringLiteral("has no page \"%1\"").arg(text);
    }
    if (auto* area = qobject_cast<QPlainTextEdit*>(&control)) {
        area->setPlainText(text);
        return {};
    }
    if (auto* area = qobject_cast<QTextEdit*>(&control)) {
        area->setPlainText(text);
        return {};
    }
    return QStringLiteral("is no control that takes a text");
}

// A left-button mouse event at `at` in the control's points.
void mouse(QWidget& control, QEvent::Type type, QPoint at)
{
    // Qt reports the buttons still down after the event: a release of the left button therefore
    // carries none, while a press and a double-click carry the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(
        type, QPointF(at), control.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &event);
}

} // namespace

// Giving back the script itself lets steps be chained, and they are played in the order they were
// added.
WindowScript& WindowScript::add(Step step)
{
    mSteps.push_back(std::move(step));
    return *this;
}

WindowScript& WindowScript::fill(const QString& control, const QString& text)
{
    // The values fill Step by position (action, control, text, on, key, at), so a change to the
    // order of its fields must be made in each of these calls too.
    return add({ Action::Fill, control, text, false, 0, {} });
}

WindowScript& WindowScript::check(const QString& control, bool on)
{
    return add({ Action::Check, control, {}, on, 0, {} });
}

WindowScript& WindowScript::press(const QString& button)
{
    return add({ Action::Press, button, {}, false, 0, {} });
}

WindowScript& WindowScript::key(int qtKey)
{
    return add({ Action::Key, {}, {}, false, qtKey, {} });
}

WindowScript& WindowScript::closeBox()
{
    return add({ Action::CloseBox, {}, {}, false, 0, {} });
}

WindowScript& WindowScript::click(const QString& control, std::optional<QPoint> at)
{
    return add({ Action::Click, control, {}, false, 0, at });
}

WindowScript& WindowScript::doubleClick(const QString& control, std::optional<QPoint> at)
{
    return add({ Action::DoubleClick, control, {}, false, 0, at });
}

WindowScript& WindowScript::showPage(const QString& tabPanel, const QString& caption)
{
    // A tab panel needs no action of its own: fillControl tells it from a field by its type when
    // the step is played.
    return fill(tabPanel, caption);
}

// Stops at the first step that cannot be played. Controls are looked up as their step comes, so a
// step may name a control that an earlier step created.
QString WindowScript::playOn(QDialog& window) const
{
    for (const Step& step : mSteps) {
        // Checked before each step, not after: a last step may close the window, but "press OK,
        // then fill a field" is a fault when OK closes it.
        if (!window.isVisible())
            return QStringLiteral("the window closed before the script ended");
        QWidget* control = nullptr;
        if (step.action != Action::Key && step.action != Action::CloseBox) {
            control = window.findChild<QWidget*>(step.control);
            if (control == nullptr)
                return QStringLiteral("the window has no control %1").arg(step.control);
            // A control on a tab page that is not in front counts as hidden, so a script has to
            // turn to the page before it uses what is on it.
            if (!control->isEnabled() || !control->isVisibleTo(&window))
                return QStringLiteral("%1 is disabled or hidden").arg(step.control);
        }
        auto* button = qobject_cast<QAbstractButton*>(control);
        switch (step.action) {
        case Action::Fill:
            if (const QString fault = fillControl(*control, step.text); !fault.isEmpty())
                return step.control + QLatin1Char(' ') + fault;
            break;
        case Action::Check:
            if (button == nullptr || !button->isCheckable())
                return QStringLiteral("%1 is no check box or radio button").arg(step.control);
            // Clicked only when the state differs, so asking for the state a box already has runs
            // no click handler.
            if (button->isChecked() != step.on)
                button->click();
            // A radio button is cleared only by choosing another of its group.
            if (button->isChecked() != step.on)
                return QStringLiteral("%1 cannot be cleared by a click").arg(step.control);
            break;
        case Action::Press:
            if (button == nullptr)
                return QStringLiteral("%1 is no button").arg(step.control);
            // The handlers run before click() returns; a dialog they request from this interface
            // takes its answer from the queue in the middle of this step.
            button->click();
            break;
        case Action::Key: {
            // A key that the focused control ignores travels up to its parents, which is how
            // Return and Escape reach the dialog.
            QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
            QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &press);
            // The press may have closed the window, as Escape does; no release is sent then. The
            // focus is asked for again because the press may have moved it.
            if (window.isVisible()) {
                QKeyEvent release(QEvent::KeyRelease, step.key, Qt::NoModifier);
                QCoreApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window, &release);
            }
            break;
        }
        case Action::CloseBox:
            if (!hasCloseBox(window))
                return QStringLiteral("the window has no close box");
            // The window's close event decides: if it is refused, the window stays shown and the
            // next step is played on it.
            window.close();
            break;
        case Action::Click:
        case Action::DoubleClick: {
            const QPoint at = step.at.value_or(control->rect().center());
            // For a control 100 wide and 20 high the default point is 49, 9; the last column is
            // 99, so a click at x = 100 is refused.
            if (!control->rect().contains(at))
                return QStringLiteral("%1 has no point %2, %3").arg(step.control).arg(at.x()).arg(at.y());
            // A handler may delete the control during the click. The guarded pointer then turns
            // null, and neither the release nor the second press is sent.
            const QPointer<QWidget> target = control;
            // As the system sends a double-click: a click, then a second press reported as a
            // double-click, and its release.
            const int presses = step.action == Action::DoubleClick ? 2 : 1;
            for (int i = 0; i < presses && target && window.isVisible(); ++i) {
                mouse(*target, i == 0 ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, at);
                if (target && window.isVisible())
                    mouse(*target, QEvent::MouseButtonRelease, at);
            }
            break;
        }
        }
    }
    return {};
}

// Appends an answer at the end of the queue. Fields without a parameter here keep their defaults,
// which is why answerFile sets its filter on the last entry afterwards.
void ScriptedUi::queue(AnswerKind kind, MessageButton button, QStringList paths, bool confirmed, Color colour)
{
    Answer answer;
    answer.kind = kind;
    answer.button = button;
    answer.paths = std::move(paths);
    answer.confirmed = confirmed;
    answer.color = colour;
    mAnswers.push_back(std::move(answer));
}

void ScriptedUi::answerMessage(MessageButton button)
{
    queue(AnswerKind::Message, button, {}, false, {});
}

void ScriptedUi::answerFile(const QString& path, qsizetype filter)
{
    queue(AnswerKind::File, {}, { path }, false, {});
    mAnswers.back().filter = filter;
}

void ScriptedUi::answerFiles(const QStringList& paths)
{
    queue(AnswerKind::Files, {}, paths, false, {});
}

void ScriptedUi::answerFolder(const QString& path)
{
    queue(AnswerKind::Folder, {}, { path }, false, {});
}

void ScriptedUi::answerColor(bool confirmed, Color colour)
{
    queue(AnswerKind::Color, {}, {}, confirmed, colour);
}

// No tag is still an answer: it is taken from the queue and the menu counts as answered, though
// dismissed.
void ScriptedUi::answerMenu(std::optional<int64_t> tag)
{
    Answer answer;
    answer.kind = AnswerKind::Menu;
    answer.tag = tag;
    mAnswers.push_back(std::move(answer));
}

WindowScript& ScriptedUi::answerWindow(const QString& window)
{
    Answer answer;
    answer.kind = AnswerKind::Window;
    answer.paths = QStringList { window };
    mAnswers.push_back(std::move(answer));
    // The reference points into the deque, where adding or removing answers at the ends leaves
    // other entries in place. Steps can be added through it until this answer is taken.
    return mAnswers.back().script;
}

int64_t ScriptedUi::unansweredCount() const
{
    return std::count_if(mRequests.cbegin(), mRequests.cend(), [](const Request& r) { return !r.answered; });
}

// The result lives in mTaken and is overwritten by the next answer taken, so a caller that lets
// other code ask in between must copy what it needs first.
const ScriptedUi::Answer* ScriptedUi::answerFor(Request request, AnswerKind kind)
{
    // Only the front is looked at, never further back: with a file answer queued before a message
    // answer, a message box goes unanswered and both stay queued.
    request.answered = !mAnswers.empty() && mAnswers.front().kind == kind
        && (kind != AnswerKind::Window || mAnswers.front().paths.value(0) == request.window);
    mRequests.append(std::move(request));
    if (!mRequests.back().answered)
        return nullptr;
    mTaken = std::move(mAnswers.front());
    mAnswers.pop_front();
    return &mTaken;
}

// Two kinds are passed because they differ: the first is what gets recorded, the second is which
// answer fits. Opening and saving one file are recorded apart but both take a File answer.
const ScriptedUi::Answer* ScriptedUi::answerDialog(Kind kind, const QString& title, const QString& path,
    const QList<FileFilter>& filters, AnswerKind answerKind)
{
    Request request;
    request.kind = kind;
    request.title = title;
    request.path = path;
    request.filters = filters;
    return answerFor(std::move(request), answerKind);
}

MessageButton ScriptedUi::showMessage(const MessageDialog& dialog)
{
    Request request;
    request.kind = Kind::Message;
    request.message = dialog;
    const Answer* answer = answerFor(std::move(request), AnswerKind::Message);
    return answer ? answer->button : MessageButton::Action;
}

QString ScriptedUi::openFile(
    const QString& title, const QString& startFolder, const QList<FileFilter>& filters)
{
    const Answer* answer = answerDialog(Kind::OpenFile, title, startFolder, filters, AnswerKind::File);
    return answer ? answer->paths.value(0) : QString();
}

QStringList ScriptedUi::openFiles(
    const QString& title, const QString& startFolder, const QList<FileFilter>& filters)
{
    const Answer* answer = answerDialog(Kind::OpenFiles, title, startFolder, filters, AnswerKind::Files);
    return answer ? answer->paths : QStringList();
}

QString ScriptedUi::saveFile(
    const QString& title, const QString& suggestedPath, const QList<FileFilter>& filters, qsizetype* chosenFilter)
{
    const Answer* answer = answerDialog(Kind::SaveFile, title, suggestedPath, filters, AnswerKind::File);
    // Written even when no answer fits, so the caller's variable always holds an index after the
    // call.
    if (chosenFilter != nullptr)
        *chosenFilter = answer ? answer->filter : 0;
    return answer ? answer->paths.value(0) : QString();
}

QString ScriptedUi::selectFolder(const QString& title, const QString& startFolder)
{
    const Answer* answer = answerDialog(Kind::SelectFolder, title, startFolder, {}, AnswerKind::Folder);
    return answer ? answer->paths.value(0) : QString();
}

bool ScriptedUi::selectColor(Color& colour, const QString& prompt)
{
    Request request;
    request.kind = Kind::SelectColor;
    request.title = prompt;
    request.color = colour;
    const Answer* answer = answerFor(std::move(request), AnswerKind::Color);
    // A cancelled dialog leaves the caller's colour untouched, yet its request still counts as
    // answered.
    if (!answer || !answer->confirmed)
        return false;
    colour = answer->color;
    return true;
}

std::optional<int64_t> ScriptedUi::popUpMenu(const QList<MenuRow>& rows, std::optional<QPoint>)
{
    Request request;
    request.kind = Kind::Menu;
    request.rows = rows;
    const Answer* answer = answerFor(std::move(request), AnswerKind::Menu);
    if (answer == nullptr || !answer->tag)
        return std::nullopt;
    if (!offers(rows, *answer->tag)) {
        // The answer has already left the queue and the request was logged as answered; the record
        // is corrected here. Nothing can have asked in between, so it is still the last one.
        mRequests.back().answered = false;
        mRequests.back().fault = QStringLiteral("no enabled row carries the tag %1").arg(*answer->tag);
        return std::nullopt;
    }
    return answer->tag;
}

int ScriptedUi::runModal(QDialog& window)
{
    Request request;
    request.kind = Kind::Window;
    request.window = window.objectName();
    const Answer* answer = answerFor(std::move(request), AnswerKind::Window);
    // The window's handlers may ask more: this request keeps its place.
    const qsizetype asked = mRequests.size() - 1;
    // Copied, because a dialog opened by the window's handlers takes an answer of its own and
    // overwrites mTaken while this script is still playing.
    const WindowScript script = answer ? answer->script : WindowScript();

    // A window that hides itself without setting a result then gives Rejected, not a result left
    // from an earlier run.
    window.setResult(QDialog::Rejected);
    window.show();
    // The activation is sent by hand because no event loop runs here to deliver one from the
    // window system. The title is read after it, since showing or activating may change it.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activation);
    mRequests[asked].title = window.windowTitle();

    QString fault = answer ? script.playOn(window) : QStringLiteral("no script for this window");
    if (fault.isEmpty() && window.isVisible())
        fault = QStringLiteral("the script left the window shown");
    if (!fault.isEmpty()) {
        mRequests[asked].answered = false;
        mRequests[asked].fault = fault;
        // When the script went wrong after the window had closed, it keeps its own result: OK
        // pressed with a step left over can return Accepted although the request is marked
        // unanswered.
        if (window.isVisible())
            window.done(QDialog::Rejected);
    }
    return window.result();
}

void ScriptedUi::answerPageSetup(bool confirmed, std::optional<QPageLayout> layout)
{
    Answer answer;
    answer.kind = AnswerKind::PageSetup;
    answer.confirmed = confirmed;
    answer.layout = std::move(layout);
    mAnswers.push_back(std::move(answer));
}

void ScriptedUi::answerPrint(const QString& pdfPath, int fromPage, int toPage)
{
    Answer answer;
    answer.kind = AnswerKind::Print;
    answer.paths = QStringList { pdfPath };
    answer.fromPage = fromPage;
    answer.toPage = toPage;
    mAnswers.push_back(std::move(answer));
}

bool ScriptedUi::pageSetup(QPrinter& printer)
{
    Request request;
    request.kind = Kind::PageSetup;
    request.layout = printer.pageLayout();
    const Answer* answer = answerFor(std::move(request), AnswerKind::PageSetup);
    if (answer == nullptr || !answer->confirmed)
        return false;
    // Without a layout the printer keeps its own and the dialog counts as confirmed. A refused
    // layout turns the request, logged as answered, into an unanswered one.
    if (answer->layout && !printer.setPageLayout(*answer->layout)) {
        mRequests.back().answered = false;
        mRequests.back().fault = QStringLiteral("the printer refused the page layout");
        return false;
    }
    return true;
}

bool ScriptedUi::printDialog(QPrinter& printer)
{
    Request request;
    request.kind = Kind::Print;
    request.layout = printer.pageLayout();
    // The file a print to a file proposes: the document's name, in the current folder.
    request.title = QDir::current().filePath(printer.docName());
    const Answer* answer = answerFor(std::move(request), AnswerKind::Print);
    // An empty path cancels the dialog and leaves the printer unchanged, but the answer is used up
    // and the request stays answered.
    if (answer == nullptr || answer->paths.value(0).isEmpty())
        return false;
    mRequests.back().path = answer->paths.value(0);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer->paths.value(0));
    printer.setFromTo(answer->fromPage, answer->toPage);
    // Pages 2 to 3 select a page range; 0 and 0 select the whole document, the same pair that the
    // real dialog leaves when no range was chosen.
    printer.setPrintRange(answer->fromPage == 0 && answer->toPage == 0 ? QPrinter::AllPages : QPrinter::PageRange);
    return true;
}

void ScriptedUi::openUrl(const QUrl& address)
{
    Request request;
    request.kind = Kind::Url;
    // Marked as answered at once, as a link waits for no reply and must not raise
    // unansweredCount().
    request.answered = true;
    request.path = address.toString();
    mRequests.append(std::move(request));
}

ScopedUi::ScopedUi()
{
    auto scripted = std::make_unique<ScriptedUi>();
    // The plain pointer is taken before ownership passes to setUi, and stays good as long as this
    // interface is the installed one.
    mUi = scripted.get();
    mPrevious = setUi(std::move(scripted));
}

ScopedUi::~ScopedUi()
{
    // A null previous interface brings the built-in one back. The scripted one that setUi returns
    // is destroyed here, with its requests, so nested scopes must end in reverse order.
    setUi(std::move(mPrevious));
}

} // namespace vk
