// Shared main of the test programs: Qt's offscreen platform, a private home folder so that no
// test reads or writes the user's real folders, one application object for the run (the
// program's own, with its last-resort guard and keyboard-state filter), and the program that
// reads PDF pages before they are drawn, from this build (the test programs have no such
// program beside them).

#include "app/application/Vorkanda_PaletteMaking.h"
#include "platform/base/Application.h"
#include "platform/pdf/PdfPages.h"

#include "TestSupport.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

// The tests run with AddressSanitizer but without its leak check: Qt keeps caches (fonts,
// plugins) alive until exit, and the leak checker's thread-stopping tracer crashes in processes
// that have loaded some of Qt's plugins, failing a test that passed. Set here rather than in the
// test environment so that running a test program by hand behaves the same.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    vktest::usePrivateHome(home.path());
    QStandardPaths::setTestModeEnabled(true);

    vk::Application app(argc, argv);
    // Qt's raster engine hands the spans of each large fill to threads of the global pool. Beside
    // the other test programs of a run, waking them and the page faults of pictures written from
    // many processors cost more processor time than the fills themselves, for the same pixels: one
    // thread does them here.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    vk::PdfPages::PicturesCheck.program = QStringLiteral(VK_PDF_PAGES_PROGRAM);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Palettes that a test made through the start-up go before the application object.
    Module1::Libere_Palettes();
    return result;
}
