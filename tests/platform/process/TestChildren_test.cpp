// The child programs of a test share the test's own time: each is waited for no longer than what
// the test has left and is told that time, and one still running when it is up is stopped and
// said to be, so that the waits of a test's children never add up to more than its limit.

#include "TestInChild.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// The test's time as a parent gives it to its child, for the life of the object.
class GivenTime {
public:
    explicit GivenTime(const QByteArray& milliseconds)
        : mWas(qgetenv(Variable))
        , mHad(qEnvironmentVariableIsSet(Variable))
    {
        qputenv(Variable, milliseconds);
    }
    ~GivenTime()
    {
        if (mHad)
            qputenv(Variable, mWas);
        else
            qunsetenv(Variable);
    }
    GivenTime(const GivenTime&) = delete;
    GivenTime& operator=(const GivenTime&) = delete;

private:
    static constexpr const char* Variable = "VK_TEST_TIME_MS";
    QByteArray mWas;
    bool mHad;
};

TEST(TestChildren, EachChildRunsWithinWhatIsLeftOfItsTestsTime)
{
    // Eight seconds for the test: three for its children, once it keeps five to report.
    const GivenTime given("8000");
    QElapsedTimer clock;
    clock.start();

    const vktest::ChildRun told = vktest::runChild(
        QStringLiteral("/bin/sh"), { QStringLiteral("-c"), QStringLiteral("echo $VK_TEST_TIME_MS") });
    ASSERT_TRUE(told.passed()) << told.verdict() << "\n" << told.output.toStdString();
    EXPECT_EQ(told.verdict(), "");
    const qint64 share = told.output.trimmed().toLongLong();
    EXPECT_GT(share, 0) << told.output.toStdString();
    EXPECT_LE(share, 3000) << "the child is told the time its parent has left";

    // A child that would outlast the test is stopped when the test's time is up; the next one is
    // not started.
    const vktest::ChildRun slept = vktest::runChild(QStringLiteral("/bin/sleep"), { QStringLiteral("30") });
    EXPECT_TRUE(slept.started);
    EXPECT_FALSE(slept.finished);
    EXPECT_FALSE(slept.passed());
    EXPECT_EQ(slept.verdict().rfind("did not end within ", 0), 0u) << slept.verdict();
    EXPECT_LE(slept.allowedMs, 3000);
    const vktest::ChildRun late = vktest::runChild(QStringLiteral("/bin/sleep"), { QStringLiteral("30") });
    EXPECT_FALSE(late.started);
    EXPECT_EQ(late.verdict(), "not started: the test's time was up");
    EXPECT_LT(clock.elapsed(), 25000) << "the children were waited for longer than the test had";
}

// A program that cannot be started is told apart from one that ran out of time.
TEST(TestChildren, AProgramThatCannotStartSaysSo)
{
    const vktest::ChildRun missing = vktest::runChild(QStringLiteral("/nonexistent/program"), {});
    EXPECT_GT(missing.allowedMs, 0);
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.verdict(), "did not start");
}

} // namespace
