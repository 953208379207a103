/*
 * Turns a signal into an ordinary event: the handler writes a byte, the notifier wakes in the
 * event loop, drains the pair and runs the action. The file-level gEnds links the plain C handler
 * to the object.
 */
#include "platform/base/TerminationSignal.h"

#include "platform/base/ErrorGuard.h"

#include <QSocketNotifier>
#include <QString>

#include <cerrno>
#include <iterator>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// The socket pair: the handler writes into [1], the notifier reads [0]. -1 while none is made.
int gEnds[2] = { -1, -1 };

extern "C" void Signal_Recu(int)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    // The write end never blocks: a full pair already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(gEnds[1], &byte, 1);
    errno = saved;
}

} // namespace

namespace vk {

TerminationSignal::TerminationSignal(std::function<void()> action)
    : mAction(std::move(action))
{
    // An instance made while another holds the pair stops here with mNotifier null, so its
    // destructor touches nothing.
    if (gEnds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gEnds) != 0)
        return;
    mNotifier = new QSocketNotifier(gEnds[0], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(gEnds[0], bytes, sizeof bytes) > 0) { }
        if (mAction)
            vk::guardEvent(QStringLiteral("TerminationSignal"), mAction);
    });
    struct sigaction handler { };
    handler.sa_handler = Signal_Recu;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &handler, &mPrevious[i]);
}

TerminationSignal::~TerminationSignal()
{
    if (mNotifier == nullptr)
        return;
    // Handlers go back before the ends close; otherwise Signal_Recu could write to a closed
    // descriptor.
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &mPrevious[i], nullptr);
    delete mNotifier;
    ::close(gEnds[0]);
    ::close(gEnds[1]);
    gEnds[0] = gEnds[1] = -1;
}

} // namespace vk
