/*
 * Throws through both error guards and checks what gets out. VK_CATCH turns a vk exception into a
 * report and a return value but lets std::logic_error through, while vk::guardEvent stops even a
 * thrown int. Tests that install a reporter clear it last, because its lambda refers to their
 * locals.
 */
#include "platform/base/ErrorGuard.h"

#include <gtest/gtest.h>

namespace {

int failingRoutine(bool& reached)
{
    try {
        throw vk::OutOfBoundsException();
    }
    // The handler itself returns -1, so the assignment after it is skipped.
    VK_CATCH("Test:failingRoutine", -1)
    reached = true;
    return 0;
}

} // namespace

TEST(ErrorGuard, CatchReportsWithTagAndReturnsDefault)
{
    QString seenTag, seenKind;
    vk::setErrorReporter([&](const std::exception* e, const QString& tag) {
        seenTag = tag;
        seenKind = QString::fromLatin1(dynamic_cast<const vk::RuntimeException*>(e)->kindName());
    });
    bool reached = false;
    EXPECT_EQ(failingRoutine(reached), -1);
    EXPECT_FALSE(reached);
    EXPECT_EQ(seenTag, "Test:failingRoutine");
    EXPECT_EQ(seenKind, "OutOfBoundsException");
    vk::setErrorReporter({});
}

TEST(ErrorGuard, OtherExceptionsPassThroughTheHandler)
{
    auto routine = []() -> int {
        try {
            throw std::logic_error("not ours");
        }
        VK_CATCH("Test:routine", 0)
    };
    EXPECT_THROW(routine(), std::logic_error);
}

TEST(ErrorGuard, GuardEventStopsEverything)
{
    int reports = 0;
    vk::setErrorReporter([&](const std::exception*, const QString&) {
        ++reports;
        throw vk::NilObjectException(); // a failing reporter must not escape either
    });
    vk::guardEvent(QStringLiteral("Test:event"), [] { throw vk::IOException(); });
    // Not a std::exception, yet still reported, which brings the count to 2.
    vk::guardEvent(QStringLiteral("Test:event"), [] { throw 42; });
    EXPECT_EQ(reports, 2);
    vk::setErrorReporter({});
}
