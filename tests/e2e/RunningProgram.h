#pragma once

// The program started in this process as main() starts it (splash, preferences, palettes, a first
// drawing window), for the first time in a per-user folder of its own, with the program's own
// error logger and a scripted vk::Ui, and the user's hands on its menu bar: a menu item is chosen
// after opening the menus that hold it, as a click does, and any window that the choice leaves
// open as modal is dismissed as a user would.

#include "app/Vorkanda.h"
#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "common/ErrorLog.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/ScriptedUi.h"
#include "support/GlobalsAsFound.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCursor>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace vktest {

// A new, empty per-user folder for the life of the object, as a new user's login gives; the one
// of the test program comes back afterwards.
class OwnUserFolder {
public:
    OwnUserFolder()
    {
        const QByteArray path = QFile::encodeName(mHome.path());
        for (const auto& [name, folder] :
            { std::pair { "HOME", QByteArray() }, { "XDG_DATA_HOME", QByteArray("/.local/share") },
                { "XDG_CONFIG_HOME", QByteArray("/.config") }, { "XDG_CACHE_HOME", QByteArray("/.cache") },
                { "XDG_DOCUMENTS_DIR", QByteArray("/Documents") } }) {
            mSaved.append({ name, qgetenv(name) });
            qputenv(name, path + folder);
        }
    }
    ~OwnUserFolder()
    {
        for (const auto& [name, value] : mSaved)
            qputenv(name, value);
    }
    OwnUserFolder(const OwnUserFolder&) = delete;
    OwnUserFolder& operator=(const OwnUserFolder&) = delete;

private:
    QTemporaryDir mHome;
    QList<std::pair<const char*, QByteArray>> mSaved;
};

// Starting and stopping the program in this process, as main() and the end of its event loop do.
struct ProgramInProcess {
    // Starts the program as main() does, with the files given as its arguments; the splash stays
    // for `splashMs` when given, else for as long as it does for the user.
    static void start(const QStringList& files = {}, std::optional<int> splashMs = std::nullopt)
    {
        handsOffTheKeys();
        pointerAtRest();
        Run_StartUp();
        if (splashMs)
            App().Duree_Splash = *splashMs;
        App().Start(files);
        settle();
    }
    // Ends the program where it is, as the end of its event loop does: its closing writes the
    // settings files that the next start reads, and its drawing windows go with its frame.
    static void stop()
    {
        App().Event_Closing();
        Release_App();
        settle();
    }

    // A new process knows of no key held down. Within this one, a key event of the run before
    // may have left a modifier in Qt's own keyboard state (the release of Alt that QTest sends
    // carries Alt, and the offscreen platform answers from what the events said), and a start
    // with Alt or Control held skips the preferences. A key with no modifier, pressed and let go
    // where no program listens, is what the window system would report of the user's hands.
    static void handsOffTheKeys()
    {
        QWidget somewhere;
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QKeyEvent key(type, Qt::Key_F35, Qt::NoModifier);
            QSpontaneKeyEvent::setSpontaneous(&key);
            qApp->notify(&somewhere, &key);
        }
    }

    // Nor does a new process find the pointer where a test of the run before left it, over the
    // place of one of that run's windows (the layers window, say, which a pointer over it opens
    // out): it starts in the screen's top-left corner, as at the start of the test program.
    static void pointerAtRest() { QCursor::setPos(QPoint(0, 0)); }

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The pointer comes over a window, near its top left corner, as the window system tells it.
    static void pointerOver(QWidget& window)
    {
        const QPoint inside(5, 5);
        QCursor::setPos(window.mapToGlobal(inside));
        QEnterEvent e(inside, inside, window.mapToGlobal(QPointF(inside)));
        QApplication::sendEvent(&window, &e);
        settle();
    }
};

class RunningProgram : public ::testing::Test, protected ProgramInProcess {
protected:
    RunningProgram()
        : RunningProgram(std::nullopt)
    {
    }
    // With the splash shown for `splashMs`: a test that walks the program's commands, and has no
    // use for the second and a half of the user's splash at each start, closes it at once.
    explicit RunningProgram(std::optional<int> splashMs)
    {
        ErrorLog::Installe();
        start({}, splashMs);
    }
    // The program's globals go back to what the test found, which a new process would have: a
    // restart within the test read the places kept in its preferences (the drawing windows' frame
    // among them), which a start in the next test's new per-user folder, finding no preferences,
    // would otherwise take for its own.
    ~RunningProgram() override
    {
        stop();
        asFound.putBack();
        vk::setErrorReporter({});
    }

    // Every drawing window, in the frame's order.
    static QList<WDessin*> drawings() { return App().Service.Fenetres_Dessin(); }

    // Opens the menus that hold the item, from the bar down: each brings its items up to date.
    static void open(const QAction& item)
    {
        for (QObject* holder : item.associatedObjects()) {
            auto* menu = qobject_cast<QMenu*>(holder);
            if (menu == nullptr)
                continue;
            if (const QAction* parent = menu->menuAction(); parent && parent != &item)
                open(*parent);
            Q_EMIT menu->aboutToShow();
        }
    }

    // Whether the item and every submenu on the way to it are enabled.
    static bool reachable(const QAction& item)
    {
        if (!item.isEnabled())
            return false;
        for (QObject* holder : item.associatedObjects()) {
            const auto* menu = qobject_cast<const QMenu*>(holder);
            if (menu != nullptr && menu->menuAction() != &item && !reachable(*menu->menuAction()))
                return false;
        }
        return true;
    }

    // Chooses the item when the opened menus offer it; false when they do not (it, or a submenu
    // that holds it, is disabled). A modal window the item opens is dismissed with Escape, and
    // counted.
    bool choose(QAction& item)
    {
        open(item);
        if (!reachable(item))
            return false;
        QTimer dismiss;
        QObject::connect(&dismiss, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++dismissed;
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        dismiss.start(10);
        item.trigger();
        dismiss.stop();
        settle();
        return true;
    }
    bool choose(const char* name)
    {
        QAction* item = App().Menus->Bar->Item(QString::fromLatin1(name));
        if (item == nullptr)
            throw std::runtime_error(std::string("no menu item ") + name);
        return choose(*item);
    }

    // Saves the front drawing as `file` from the menu, closes it behind a new drawing and opens
    // the file again from the menu, as a user does; the reopened drawing is then the front one.
    // That is checked by what it is, a window read from the file, never by its address: the new
    // window may well be made where the closed one was.
    void saveCloseAndReopen(const QString& file)
    {
        ui->answerFile(file);
        ASSERT_TRUE(choose("SaveasVorkandafile"));
        const QPointer<WDessin> saved = Module1::Dessin_Courant.get();
        ASSERT_TRUE(choose("CNewPlan"));
        const QPointer<WDessin> blank = Module1::Dessin_Courant.get();
        ASSERT_TRUE(blank && blank != saved) << "the new drawing is in front";
        saved->close();
        settle();
        ASSERT_FALSE(saved);
        ui->answerFile(file);
        ASSERT_TRUE(choose("FileOpen"));
        const WDessin* reopened = Module1::Dessin_Courant.get();
        ASSERT_TRUE(reopened != nullptr && reopened != blank.data()) << "the reopened drawing is in front";
        ASSERT_TRUE(reopened->MyFile.isValid());
        ASSERT_EQ(QFileInfo(reopened->MyFile.NativePath()).canonicalFilePath(),
            QFileInfo(file).canonicalFilePath());
    }

    GlobalsAsFound asFound; // taken before the first start
    OwnUserFolder folder;
    vk::ScopedUi ui;
    int dismissed = 0; // modal windows closed by choose()
};

// The program as an object of a test that starts, stops and starts it again itself.
class ProgramOfATest : public RunningProgram {
public:
    explicit ProgramOfATest(std::optional<int> splashMs = std::nullopt)
        : RunningProgram(splashMs)
    {
    }
    void TestBody() override { }
    using RunningProgram::choose;
    using RunningProgram::start;
    using RunningProgram::stop;
    using RunningProgram::ui;
};

} // namespace vktest
