/*
 * Drives events and environment settings through the application object to check what happens to
 * exceptions that escape an event handler, and which display platform is chosen. The exception
 * tests install handlers that capture locals by reference, deliver QEvent::User to a throwing
 * receiver, and put empty handlers back before those locals die. The platform test changes
 * variables of the whole process, so it saves them first and restores them last.
 */
#include "platform/base/Application.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

// An object whose event handler fails. It has no handler of its own on purpose: the
// application's last-resort guard is what is tested.
class FailingReceiver : public QObject {
public:
    // Must be set before a QEvent::User arrives, since calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> fail;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            fail();
        return QObject::event(e);
    }
};

struct Reported {
    QString tag;
    QString kind; // empty when the exception was not a runtime exception
    // False when the reporter was handed a null pointer, as for the thrown int, which is no
    // std::exception.
    bool hadObject = false;
};

} // namespace

TEST(Application, TheTestsRunUnderTheProgramsApplicationObject)
{
    EXPECT_NE(dynamic_cast<vk::Application*>(QCoreApplication::instance()), nullptr);
}

TEST(Application, NotifySwallowsExceptionsFromEventHandlers)
{
    QList<Reported> reports;
    vk::setErrorReporter([&](const std::exception* e, const QString& tag) {
        // A null e is fine here: dynamic_cast of a null pointer yields null, and kind stays empty.
        const auto* runtime = dynamic_cast<const vk::RuntimeException*>(e);
        reports.append({ tag, runtime ? QString::fromLatin1(runtime->kindName()) : QString(), e != nullptr });
    });

    FailingReceiver receiver;
    const std::function<void()> failures[] = {
        [] { throw vk::NilObjectException(QStringLiteral("nil")); },
        [] { throw std::logic_error("not ours"); },
        [] { throw 42; },
    };
    for (const auto& failure : failures) {
        receiver.fail = failure;
        QEvent sent(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &sent));
    }
    // The same failure once more through the event queue, which owns the posted event, hence the
    // new; processEvents delivers it before the reporter is cleared.
    receiver.fail = failures[0];
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    vk::setErrorReporter({});

    // Three sent events and one posted make 4; the assertion stops the test before the indexing
    // below could run past the end.
    ASSERT_EQ(reports.size(), 4);
    for (const Reported& report : reports)
        EXPECT_EQ(report.tag, "Application:notify");
    EXPECT_EQ(reports[0].kind, "NilObjectException");
    EXPECT_TRUE(reports[1].hadObject);
    EXPECT_FALSE(reports[2].hadObject);
    EXPECT_EQ(reports[3].kind, "NilObjectException");
}

TEST(Application, EndExceptionAsksToQuitInsteadOfReporting)
{
    int reports = 0;
    int quitRequests = 0;
    vk::setErrorReporter([&](const std::exception*, const QString&) { ++reports; });
    vk::setQuitRequestHandler([&] { ++quitRequests; });
    FailingReceiver receiver;
    receiver.fail = [] { throw vk::EndException(); };
    QEvent sent(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &sent);
    vk::setQuitRequestHandler({});
    vk::setErrorReporter({});
    EXPECT_EQ(quitRequests, 1);
    EXPECT_EQ(reports, 0);
}

TEST(Application, ChoosesX11OnAWaylandSessionUnlessTheUserChose)
{
    const char* const names[] = { "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY" };
    // An optional keeps an unset variable apart from one set to empty, which qgetenv alone returns
    // alike.
    std::optional<QByteArray> saved[4];
    for (int i = 0; i < 4; ++i) {
        if (qEnvironmentVariableIsSet(names[i]))
            saved[i] = qgetenv(names[i]);
    }

    struct Case {
        const char* values[4]; // nullptr: unset
        // Empty when no platform is chosen and QT_QPA_PLATFORM must keep its value.
        const char* chosen;
    };
    const Case cases[] = {
        { { nullptr, "wayland", "wayland-0", ":0" }, "xcb" },
        { { nullptr, nullptr, "wayland-0", ":0" }, "xcb" },
        { { "wayland", "wayland", "wayland-0", ":0" }, "" }, // the user's choice stands
        { { nullptr, "wayland", "wayland-0", nullptr }, "" }, // no X display to go to
        { { nullptr, "x11", nullptr, ":0" }, "" },
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) {
            if (c.values[i])
                qputenv(names[i], c.values[i]);
            else
                qunsetenv(names[i]);
        }
        // Read after the case's values are in place and before choosePlatform, which may write the
        // variable: the first case goes from unset to "xcb", the third stays "wayland".
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        EXPECT_EQ(vk::Application::choosePlatform(), QByteArray(c.chosen));
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), *c.chosen ? QByteArray(c.chosen) : before);
    }

    for (int i = 0; i < 4; ++i) {
        if (saved[i])
            qputenv(names[i], *saved[i]);
        else
            qunsetenv(names[i]);
    }
}
