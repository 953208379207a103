/*
 * Routes caught errors and quit requests to replaceable handlers kept in function-local statics,
 * falling back to a Qt warning or QCoreApplication::quit() while none is set. reportErrorNoThrow()
 * wraps reportError(), so a reporter that throws EndException ends up in requestQuit().
 */
#include "platform/ErrorGuard.h"

#include <QCoreApplication>
#include <QDebug>

namespace vk {

namespace {

ErrorReporter& installedReporter()
{
    // Built on first use, so a reporter can be set even during static initialization.
    static ErrorReporter reporter;
    return reporter;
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
        requestQuit();
    } catch (...) {
        qWarning().noquote() << "The error report for" << tag << "failed";
    }
}

void setQuitRequestHandler(std::function<void()> handler)
{
    installedQuitHandler() = std::move(handler);
}

void requestQuit() noexcept
{
    try {
        // With neither a handler nor an application object, the request does nothing.
        if (const auto& handler = installedQuitHandler())
            handler();
        else if (QCoreApplication::instance())
            QCoreApplication::quit();
    } catch (...) {
        qWarning() << "The quit request failed";
    }
}

} // namespace vk
