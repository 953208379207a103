// Starting and quitting the program again and again in one process: each quit takes away what its
// start made (windows, palettes, the menu bar and its event filters, timers, the lists the start
// fills), so that the next start finds the process as a new one is.

#include "e2e/ObjectsMade.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/Module1_Globals.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"

#include <QApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

using vktest::ProgramInProcess;

// The module lists that a start fills, with their lengths.
std::string listLengths()
{
    using namespace Module1;
    return QStringList { QStringLiteral("Liste_Fonts %1").arg(Liste_Fonts.Count()),
        QStringLiteral("Liste_Fonts_Menu %1").arg(Liste_Fonts_Menu.Count()),
        QStringLiteral("Tab_ComposedLines %1").arg(Tab_ComposedLines.Count()),
        QStringLiteral("Tab_Scripts %1").arg(Tab_Scripts.Count()),
        QStringLiteral("Tab_OpenRecent %1").arg(Tab_OpenRecent.Count()) }
        .join(QStringLiteral(", "))
        .toStdString();
}

std::string lines(const QStringList& list)
{
    return list.join(QLatin1Char('\n')).toStdString();
}

// Every object of the program, with its timers and the event filters it installed, goes with its
// quit, and so does the find and replace window left open: after the first quit only Qt's own
// objects made once for the process (its clipboard, plugins, caches) are left of what the start
// made, and no later start adds to them. The windows and the lists are as before the first start,
// and every start fills the lists as the first did.
TEST(StartAndQuit, TwentyRunsInOneProcessLeaveNothingOfTheProgramBehind)
{
    vktest::OwnUserFolder folder;
    vk::ScopedUi ui;
    road::User user;
    ErrorLog::Installe();
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    const std::string listsBefore = listLengths();
    vktest::ObjectsMade made;
    ASSERT_TRUE(made.listening()) << "QtCore tells of no object made";

    std::string listsAtFirstStart;
    QStringList leftByTheFirst;
    for (int run = 1; run <= 20; ++run) {
        // The splash's own time is left out: it is what a start waits, not what it makes.
        ProgramInProcess::start({}, 0);
        if (run == 1)
            listsAtFirstStart = listLengths();
        else
            EXPECT_EQ(listLengths(), listsAtFirstStart) << "start " << run;
        // A window that belongs to no drawing is left open: the quit closes it too.
        ASSERT_NO_THROW(user.menu("MTextFind"));
        ASSERT_TRUE(DialogFindReplace::Existe());
        ProgramInProcess::stop();
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore) << "quit " << run;
        EXPECT_EQ(listLengths(), listsBefore) << "quit " << run;
        if (run == 1)
            leftByTheFirst = made.alive();
    }
    vk::setErrorReporter({});

    EXPECT_EQ(lines(made.aliveOfOwnTypes()), "");
    EXPECT_EQ(lines(made.alive()), lines(leftByTheFirst));
}

} // namespace
