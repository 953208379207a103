#include "platform/ui/ScriptedUi.h"

#include <algorithm>

namespace vk {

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

void ScriptedUi::answerFile(const QString& path)
{
    queue(AnswerKind::File, {}, { path }, false, {});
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

int64_t ScriptedUi::unansweredCount() const
{
    return std::count_if(mRequests.cbegin(), mRequests.cend(), [](const Request& r) { return !r.answered; });
}

const ScriptedUi::Answer* ScriptedUi::answerFor(Request request, AnswerKind kind)
{
    request.answered = !mAnswers.empty() && mAnswers.front().kind == kind;
    mRequests.append(std::move(request));
    if (!mRequests.back().answered)
        return nullptr;
    mTaken = std::move(mAnswers.front());
    mAnswers.pop_front();
    return &mTaken;
}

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
    const QString& title, const QString& suggestedPath, const QList<FileFilter>& filters)
{
    const Answer* answer = answerDialog(Kind::SaveFile, title, suggestedPath, filters, AnswerKind::File);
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
    if (!answer || !answer->confirmed)
        return false;
    colour = answer->color;
    return true;
}

ScopedUi::ScopedUi()
{
    auto scripted = std::make_unique<ScriptedUi>();
    mUi = scripted.get();
    mPrevious = setUi(std::move(scripted));
}

ScopedUi::~ScopedUi()
{
    setUi(std::move(mPrevious));
}

} // namespace vk
