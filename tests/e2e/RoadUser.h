#pragma once

// The user's hands on the real program, for the end-to-end sessions: mouse and keys on the real
// widgets, menu items by name, and the program started as main() starts it.

#include "app/Vorkanda.h"
#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"

#include "TestInChild.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace road {

// The user's hands: mouse and keys on the real widgets, menu items by name.
class User {
public:
    WDessin& drawing() const
    {
        WDessin* w = Module1::Dessin_Courant.get();
        if (w == nullptr)
            throw std::runtime_error("no front drawing");
        return *w;
    }
    QWidget& canvas() const { return *drawing().Canvas1; }

    void chooseTool(int64_t tool)
    {
        QTest::mouseClick(&Module1::Palette_Outils->Tools(tool), Qt::LeftButton, {}, QPoint(14, 12));
        settle();
    }

    // A double click on the tool's button: the palette asks for the tool's options a moment
    // later, and the tool is chosen.
    void doubleClickTool(int64_t tool)
    {
        QWidget& button = Module1::Palette_Outils->Tools(tool);
        const QPointF p(14, 12);
        for (const auto& [type, held] :
            { std::pair { QEvent::MouseButtonPress, Qt::LeftButton },
                { QEvent::MouseButtonRelease, Qt::NoButton }, { QEvent::MouseButtonDblClick, Qt::LeftButton },
                { QEvent::MouseButtonRelease, Qt::NoButton } }) {
            QMouseEvent e(type, p, button.mapToGlobal(p), Qt::LeftButton, held, {});
            QApplication::sendEvent(&button, &e);
        }
        waitForToolOptions();
    }

    void mouse(QEvent::Type type, QPoint p, Qt::MouseButtons held, Qt::KeyboardModifiers m = {})
    {
        QWidget& c = canvas();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), c.mapToGlobal(QPointF(p)), button, held, m);
        QApplication::sendEvent(&c, &e);
    }
    // The window system brings the drawing's window to the front under the pointer.
    void activate()
    {
        QWidget* top = canvas().window();
        if (QApplication::activeWindow() != top) {
            top->activateWindow();
            QApplication::setActiveWindow(top);
            settle();
        }
    }
    void hover(QPoint p)
    {
        activate();
        mouse(QEvent::MouseMove, p + QPoint(1, 1), Qt::NoButton);
        mouse(QEvent::MouseMove, p, Qt::NoButton);
    }
    // Press, move through the points with the button held, release at the last one.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = {})
    {
        pause();
        hover(from);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, m);
        mouse(QEvent::MouseMove, from + QPoint(1, 1), Qt::LeftButton, m);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, m);
        mouse(QEvent::MouseMove, to, Qt::LeftButton, m);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton, m);
        settle();
    }
    // A click that is not the second of a double click.
    void click(QPoint p)
    {
        pause();
        hover(p);
        quickClick(p);
    }
    void doubleClick(QPoint p)
    {
        click(p);
        // The second press follows the first at once, however long a busy machine took over it.
        Module1::Time_Last_Clic = vk::Ticks();
        quickClick(p);
    }
    void quickClick(QPoint p)
    {
        mouse(QEvent::MouseButtonPress, p, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
        settle();
    }
    // Turns the wheel by one notch over the canvas (positive: away from the user).
    void wheel(QPoint p, QPoint notch, Qt::KeyboardModifiers m = {})
    {
        QWidget& c = canvas();
        QWheelEvent e(QPointF(p), c.mapToGlobal(QPointF(p)), QPoint(), notch * 120, Qt::NoButton, m,
            Qt::NoScrollPhase, false);
        // As the window system delivers it: the canvas hands it on to its window.
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(&c, &e);
        settle();
    }
    // Switches to another program and back: the window system takes the focus away from the
    // program, tells it that it is inactive, then gives the frame the focus back and tells it that
    // it is active again.
    static void switchProgramAndBack()
    {
        QApplication::setActiveWindow(nullptr);
        for (const Qt::ApplicationState state : { Qt::ApplicationInactive, Qt::ApplicationActive }) {
            if (state == Qt::ApplicationActive)
                QApplication::setActiveWindow(App().MDI_Frame);
            QApplicationStateChangeEvent event(state);
            QCoreApplication::sendEvent(qApp, &event);
            Q_EMIT qApp->applicationStateChanged(state);
            settle();
        }
    }
    void key(int k, Qt::KeyboardModifiers m = {})
    {
        activate();
        QTest::keyClick(&canvas(), static_cast<Qt::Key>(k), m);
        settle();
    }
    void type(QWidget& field, const QString& text)
    {
        field.setFocus();
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Return);
        settle();
    }
    // Chooses the item of the bar's menus with this name: its menus open (which sets what is
    // enabled), then the item is chosen if it is enabled.
    void menu(const char* name)
    {
        QAction* item = Menu_Item(QString::fromLatin1(name));
        if (item == nullptr)
            throw std::runtime_error(std::string("no menu item ") + name);
        open(*item);
        if (!item->isEnabled())
            throw std::runtime_error(std::string("menu item not enabled: ") + name);
        item->trigger();
        settle();
    }
    // Opens the menus that hold the item, from the bar down.
    static void open(QAction& item)
    {
        for (QObject* holder : item.associatedObjects()) {
            auto* menu = qobject_cast<QMenu*>(holder);
            if (menu == nullptr)
                continue;
            if (QAction* parent = menu->menuAction(); parent && parent != &item)
                open(*parent);
            Q_EMIT menu->aboutToShow();
        }
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Waits until the tools palette's timer has asked for the chosen tool's options (a tenth of a
    // second after the choice, or much later on a busy machine), and for what followed.
    static void waitForToolOptions()
    {
        QTest::qWait(150);
        const bool asked
            = QTest::qWaitFor([] { return !Module1::Palette_Outils->Timer1().isActive(); }, 60000);
        EXPECT_TRUE(asked) << "the tools palette never asked for the tool's options";
        settle();
    }
    // The next press comes as after the user's pause, without waiting it out: the options that a
    // tool just chosen asks for a tenth of a second later have been asked, and the press is not
    // taken for the second of a double click (the last press on a drawing lies further back than
    // the drawing window's half a second).
    static void pause()
    {
        if (Module1::Palette_Outils && Module1::Palette_Outils->Timer1().isActive())
            waitForToolOptions();
        Module1::Time_Last_Clic = vk::Ticks() - 60;
    }
};

// Starts the program as main() does, with the files given on its command line, and runs the
// session inside its event loop; the session ends by choosing Quit in the File menu. Returns
// whether the event loop ended within what is left of the test's time.
inline bool runSession(const std::function<void()>& session, const QStringList& files = {})
{
    Run_StartUp();
    bool ended = false;
    QTimer::singleShot(0, &App(), [&] {
        vk::guardEvent(QStringLiteral("App1:Open"), [&files] { App().Start(files); });
        session();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    guard.start(int(std::max<qint64>(1, vktest::timeLeftMs())));
    ended = QApplication::exec() == 0;
    Release_App();
    return ended;
}

} // namespace road
