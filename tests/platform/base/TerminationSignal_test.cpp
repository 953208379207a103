// The watcher of the requests to end the program takes the four signals for one road while it
// lives, and gives each of them back the handler it had before as it goes: the system's own (Ctrl+C
// ends the process again) or one of the program's.

#include "platform/base/TerminationSignal.h"

#include "platform/EventWait.h"

#include <gtest/gtest.h>

#include <csignal>
#include <iterator>

namespace {

using vk::TerminationSignal;

extern "C" void earlierHandler(int) { }

using Handler = void (*)(int);

Handler handlerOf(int signal)
{
    struct sigaction now { };
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

TEST(TerminationSignal, EachSignalTakesOneRoadWhileItLivesAndGetsItsHandlerBackAfter)
{
    struct sigaction found[std::size(TerminationSignal::kSignals)] {};
    for (size_t i = 0; i < std::size(TerminationSignal::kSignals); ++i)
        ::sigaction(TerminationSignal::kSignals[i], nullptr, &found[i]);
    const struct {
        const char* name;
        Handler earlier;
    } cases[] = { { "the system's own", SIG_DFL }, { "one of the program's", earlierHandler } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int signal : TerminationSignal::kSignals)
            std::signal(signal, c.earlier);
        {
            int asked = 0;
            const TerminationSignal watcher([&asked] { ++asked; });
            int seen = 0;
            for (const int signal : TerminationSignal::kSignals) {
                SCOPED_TRACE(signal);
                if (handlerOf(signal) == c.earlier) {
                    ADD_FAILURE() << "the signal kept its earlier handler";
                    continue; // raised, it would end the test program
                }
                EXPECT_EQ(handlerOf(signal), handlerOf(SIGTERM)) << "not the road of the others";
                ::raise(signal);
                EXPECT_TRUE(vktest::waitUntil([&] { return asked > seen; })) << "the request was not handed on";
                seen = asked;
            }
        }
        for (const int signal : TerminationSignal::kSignals)
            EXPECT_EQ(handlerOf(signal), c.earlier) << "signal " << signal;
    }
    for (size_t i = 0; i < std::size(TerminationSignal::kSignals); ++i)
        ::sigaction(TerminationSignal::kSignals[i], &found[i], nullptr);
}

} // namespace
