// Shared main of the test programs: Qt's offscreen platform, a private home folder so that no
// test reads or writes the user's real folders, the fonts, locale and time zone of the set-up
// whatever else the machine holds, one application object for the run (the
// program's own, with its last-resort guard and keyboard-state filter), the free memory that
// scripts' bound is taken from, and the program that
// reads PDF pages before they are drawn, from this build (the test programs have no such
// program beside them); the script watchdog and that program's check within each test's own time.

#include "app/application/Vorkanda_PaletteMaking.h"
#include "platform/base/Application.h"
#include "platform/pdf/PdfPages.h"
#include "platform/script/ScriptEngine.h"

#include "TestInChild.h"
#include "TestSupport.h"

#include <QByteArrayList>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <limits>

extern char** environ;

// The tests run with AddressSanitizer but without its leak check: Qt keeps caches (fonts,
// plugins) alive until exit, and the leak checker's thread-stopping tracer crashes in processes
// that have loaded some of Qt's plugins, failing a test that passed. Set here rather than in the
// test environment so that running a test program by hand behaves the same.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {

// Gives the run, and every program it starts (the program itself, the converter, the PDF pages'
// reader, ezdxf), the surroundings of a Debian 12 machine that tools/install-deps.sh set up,
// whatever else the user's machine holds or how the user set it: the fonts of the set-up alone
// (tests/data/fontconfig/fonts.conf), the C locale in UTF-8, the time zone UTC, none of the user's
// variables for Qt (scale, font DPI, style, platform theme, plugins), its script engine, ezdxf,
// Python or fontconfig, no system-wide Qt settings, and the offscreen platform unless an offscreen
// one was asked for. A test program that a test starts keeps what its parent gave it, with what
// the test added (a screen, a scale factor).
void useSetUpSurroundings(const QString& home)
{
    const char* const given = "VK_TEST_SURROUNDINGS";
    if (qEnvironmentVariableIsSet(given))
        return;
    qputenv(given, "1");

    static const char* const prefixes[] = { "QT_", "QML_", "QV4_", "EZDXF_", "PYTHON", "FONTCONFIG_", "LC_" };
    QByteArrayList unset { "LANGUAGE" };
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray entryText(*entry);
        const QByteArray name = entryText.left(entryText.indexOf('='));
        for (const char* prefix : prefixes)
            if (name.startsWith(prefix) && name != "QT_QPA_PLATFORM")
                unset.append(name);
    }
    for (const QByteArray& name : unset)
        qunsetenv(name.constData());
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No system-wide Qt settings (/etc/xdg/QtProject.conf, qtlogging.ini); the shared data (the
    // MIME database) is the system's own, without the user's additions.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(home) + "/.config");
    qputenv("XDG_DATA_DIRS", "/usr/share");
    qputenv("FONTCONFIG_FILE", VK_TEST_DATA_DIR "/fontconfig/fonts.conf");
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    tzset();
}

// The program stops a script after 10 s and a PDF's check after a minute, counted on the clock:
// on a loaded machine a test's script of a few seconds took a minute, and was stopped. A test's
// script and check may take the test's own time (the limit that CTest gives each test, or in a
// child the time its parent gave it); a test of a stop sets the limit it needs.
class TestsOwnLimits : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        const qint64 left = std::max<qint64>(vktest::timeLeftMs(), 1000);
        vk::ScriptEngine::TimeLimitMs = left;
        vk::PdfPages::PicturesCheck.timeLimitMs = int(std::min<qint64>(left, std::numeric_limits<int>::max()));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    vktest::usePrivateHome(home.path());
    useSetUpSurroundings(home.path());
    QStandardPaths::setTestModeEnabled(true);

    vk::Application app(argc, argv);
    // Qt's raster engine hands the spans of each large fill to threads of the global pool. Beside
    // the other test programs of a run, waking them and the page faults of pictures written from
    // many processors cost more processor time than the fills themselves, for the same pixels: one
    // thread does them here.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    vk::PdfPages::PicturesCheck.program = QStringLiteral(VK_PDF_PAGES_PROGRAM);
    // A script's memory bound takes three quarters of what the system has free as the run begins:
    // on a busy machine a few hundred megabytes, which stopped the tests' own scripts. The tests
    // run with a machine's worth free; a test of that bound stands in the figure it needs.
    vk::ScriptEngine::FreeMemoryBytes = [] { return int64_t(16) << 30; };
    ::testing::InitGoogleTest(&argc, argv);
    vktest::countTestTimes();
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestsOwnLimits);
    const int result = RUN_ALL_TESTS();
    // Palettes that a test made through the start-up go before the application object.
    Module1::Libere_Palettes();
    return result;
}
