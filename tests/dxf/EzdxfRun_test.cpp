#include "support/EzdxfReport.h"
#include "TestInChild.h"

#include <QScopeGuard>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// The tests read what an ezdxf script printed line by line: a warning on its error output is not
// one of those lines, and its text measures are the same on every machine, Matplotlib installed
// or not (Matplotlib's measures depend on the fonts it finds, and it warns of each it lacks).
TEST(EzdxfRun, GivesWhatTheScriptPrintedMeasuringWithoutMatplotlib)
{
    if (!vktest::ezdxfAvailable())
        GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
    EXPECT_EQ(vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n"
                                              "print('one')\n"
                                              "print('findfont: Font family not found.', file=sys.stderr)\n"
                                              "print(ezdxf.options.use_matplotlib, sys.argv[1])\n"),
                  { QStringLiteral("two") })
                  .toStdString(),
        "one\nFalse two\n");
    EXPECT_NONFATAL_FAILURE(vktest::ezdxfRun(QStringLiteral("import sys\n"
                                                            "print('no such entity', file=sys.stderr)\n"
                                                            "sys.exit(3)\n")),
        "no such entity");
}

// A script that never ends fails its test once the test's time is up, naming ezdxf, and the test
// goes on: ezdxf waited without end, and the test program was stopped whole.
TEST(EzdxfRun, AScriptThatNeverEndsFailsItsTestInTime)
{
    if (!vktest::ezdxfAvailable())
        GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
    // The test is given 7 s from here, of which it keeps 5 s to report: the script has 2 s, however
    // long the look for ezdxf took on a loaded machine.
    const QByteArray given = qgetenv("VK_TEST_TIME_MS");
    qputenv("VK_TEST_TIME_MS", QByteArray::number(vktest::testElapsedMs() + 7000));
    const auto restore = qScopeGuard([given] {
        if (given.isNull())
            qunsetenv("VK_TEST_TIME_MS");
        else
            qputenv("VK_TEST_TIME_MS", given);
    });
    EXPECT_NONFATAL_FAILURE(vktest::ezdxfRun(QStringLiteral("import time\nwhile True: time.sleep(0.05)\n")),
        "the ezdxf script did not end within");
}
