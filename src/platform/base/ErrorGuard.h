#pragma once

// Exception handlers in the platform's style.
//
//   try {
//       ...
//   }
//   VK_CATCH("Geometrie:Distance", 0.0)
//
// catches the runtime-exception family only, hands the caught exception to the program's
// error reporter (the error logger) with the tag, and returns the default given (nothing for
// a routine without a result). Anything else passes through unchanged, and so does whatever
// the reporter raises itself (it raises an EndException again after reporting it).
//
// No exception may cross Qt's event dispatch: every event override, slot and connected lambda
// runs its body through vk::guardEvent, and vk::Application::notify is the last resort.

#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace vk {

// Receives a caught exception (nullptr when there was no exception object, or the object is
// not a std::exception) and the tag naming where it was caught.
using ErrorReporter = std::function<void(const std::exception* caught, const QString& tag)>;

// Installs the reporter; an empty one restores the default, which only prints a warning.
void setErrorReporter(ErrorReporter reporter);

// Hands an exception to the installed reporter. May throw what the reporter throws.
void reportError(const std::exception* caught, const QString& tag);

// Same, for places that must not throw (event dispatch): anything the reporter raises is
// swallowed, an EndException asks the application to quit.
void reportErrorNoThrow(const std::exception* caught, const QString& tag) noexcept;

// What an EndException that reaches the event loop does: by default it asks the event loop
// to quit. The application object replaces this with its own shutdown path.
void setQuitRequestHandler(std::function<void()> handler);
void requestQuit() noexcept;

// While a batch is open, the texts of the error reports are gathered instead of shown one box at
// a time; the batch shows them in one box when it ends. One event (a paint, a command, a file
// read) is one batch, so a damaged drawing cannot open a box per object inside a paint. Batches
// nest: a report goes to the innermost one.
class ReportBatch {
public:
    ReportBatch();
    ~ReportBatch();
    ReportBatch(const ReportBatch&) = delete;
    ReportBatch& operator=(const ReportBatch&) = delete;

    // Adds a report's text to the innermost open batch; false when none is open, and the
    // caller then shows the text itself.
    static bool gather(const QString& text);
    // The text of one box for the reports of a batch: the report itself when there is one,
    // otherwise the count and the first report.
    static QString summary(const QStringList& texts);

private:
    QStringList mTexts;
    ReportBatch* mOuter = nullptr;
};

// Runs one event body; no exception escapes it.
template <class Body>
void guardEvent(const QString& tag, Body&& body) noexcept
{
    ReportBatch batch;
    try {
        body();
    } catch (const EndException&) {
        requestQuit();
    } catch (const std::exception& e) {
        reportErrorNoThrow(&e, tag);
    } catch (...) {
        reportErrorNoThrow(nullptr, tag);
    }
}

} // namespace vk

#define VK_CATCH(tag, ...)                                                              \
    catch (const ::vk::RuntimeException& vkCaught_)                                     \
    {                                                                                   \
        ::vk::reportError(&vkCaught_, QStringLiteral(tag));                             \
        return __VA_ARGS__;                                                             \
    }
