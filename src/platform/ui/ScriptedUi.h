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

#include "platform/ui/Ui.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <memory>

namespace vk {

class ScriptedUi : public Ui {
public:
    enum class Kind { Message, OpenFile, OpenFiles, SaveFile, SelectFolder, SelectColor };

    struct Request {
        Kind kind = Kind::Message;
        bool answered = false;
        // Message boxes: everything the box showed.
        MessageDialog message;
        // Dialogs: the title (the prompt of the colour dialog), the start folder or suggested
        // path, the filters and the colour shown first.
        QString title;
        QString path;
        QList<FileFilter> filters;
        Color color;
    };

    void answerMessage(MessageButton button);
    void answerFile(const QString& path);
    void answerFiles(const QStringList& paths);
    void answerFolder(const QString& path);
    void answerColor(bool confirmed, Color colour = {});

    const QList<Request>& requests() const { return mRequests; }
    int64_t unansweredCount() const;
    int64_t pendingAnswerCount() const { return static_cast<int64_t>(mAnswers.size()); }
    int64_t beepCount() const { return mBeeps; }

    MessageButton showMessage(const MessageDialog& dialog) override;
    QString openFile(
        const QString& title, const QString& startFolder, const QList<FileFilter>& filters) override;
    QStringList openFiles(
        const QString& title, const QString& startFolder, const QList<FileFilter>& filters) override;
    QString saveFile(
        const QString& title, const QString& suggestedPath, const QList<FileFilter>& filters) override;
    QString selectFolder(const QString& title, const QString& startFolder) override;
    bool selectColor(Color& colour, const QString& prompt) override;
    void beep() override { ++mBeeps; }

private:
    enum class AnswerKind { Message, File, Files, Folder, Color };
    struct Answer {
        AnswerKind kind = AnswerKind::Message;
        MessageButton button = MessageButton::Action;
        QStringList paths;
        bool confirmed = false;
        Color color;
    };

    // Records the request and takes the fitting answer from the front of the queue, if any.
    void queue(AnswerKind kind, MessageButton button, QStringList paths, bool confirmed, Color colour);
    // Records the request and takes the fitting answer from the front of the queue; null when
    // there is none.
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
