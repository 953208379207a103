/*
 * Passes caught exceptions to the installed reporter, or prints a warning when that is empty, and
 * passes quit requests to a handler or else to Qt. Reporter, handler and innermost batch are
 * function-local statics, made on first use. Open batches form a stack linked through mOuter, so
 * they must end in the reverse order of their making.
 */
#include "platform/base/ErrorGuard.h"

#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDebug>

namespace vk {

namespace {

ErrorReporter& installedReporter()
{
    static ErrorReporter reporter;
    return reporter;
}

ReportBatch*& innermostBatch()
{
    static ReportBatch* batch = nullptr;
    return batch;
}

std::function<void()>& installedQuitHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void setErrorReporter(ErrorReporter reporter)
{
    installedReporter() = std::move(reporter);
}

void reportError(const std::exception* caught, const QString& tag)
{
    if (const ErrorReporter& reporter = installedReporter()) {
        reporter(caught, tag);
        return;
    }
    qWarning().noquote() << "Unhandled error in" << tag << ":" << (caught ? caught->what() : "unknown");
}

void reportErrorNoThrow(const std::exception* caught, const QString& tag) noexcept
{
    try {
        reportError(caught, tag);
    } catch (const EndException&) {
        // Caught ahead of the catch-all, which would only print a warning and lose the request to
        // end.
        requestQuit();
    } catch (...) {
        qWarning().noquote() << "The error report for" << tag << "failed";
    }
}

ReportBatch::ReportBatch()
    : mOuter(innermostBatch())
{
    innermostBatch() = this;
}

ReportBatch::~ReportBatch()
{
    // Unlinked before the box is shown: a report made while it is open goes to the outer batch,
    // not to this one.
    innermostBatch() = mOuter;
    if (mTexts.isEmpty())
        return;
    // An exception leaving a destructor would end the program, so a failed box falls back to a
    // warning with the texts.
    try {
        ui().msgBox(summary(mTexts), MessageIcon::Caution);
    } catch (...) {
        qWarning().noquote() << "The error reports could not be shown:" << mTexts.join(QLatin1Char('\n'));
    }
}

bool ReportBatch::gather(const QString& text)
{
    ReportBatch* batch = innermostBatch();
    if (batch == nullptr)
        return false;
    batch->mTexts.append(text);
    return true;
}

QString ReportBatch::summary(const QStringList& texts)
{
    if (texts.size() == 1)
        return texts.first();
    // The report goes in last, so a %1 or %2 inside its text stays as it is.
    return QStringLiteral("%1 errors occurred; the error log holds each of them. The first one:\n\n%2")
        .arg(texts.size())
        .arg(texts.first());
}

void setQuitRequestHandler(std::function<void()> handler)
{
    installedQuitHandler() = std::move(handler);
}

void requestQuit() noexcept
{
    try {
        if (const auto& handler = installedQuitHandler())
            handler();
        else if (QCoreApplication::instance())
            QCoreApplication::quit();
    } catch (...) {
        qWarning() << "The quit request failed";
    }
}

} // namespace vk
