// Every window and palette stays in reach, under a title of its own. Each opens wholly inside the
// screen's free area, as it first opens and when it is asked to open at a place that reaches past the
// screen's corner; each stays above the frame that opened it (the window system keeps a window above the one
// it is transient for); and in each window Escape, and the close box (which a window manager may draw
// whatever the window asks), do what its Close or Cancel button does, but in the command line, whose
// Escape is the drawing's. On screens of 1024 x 768 and 1600 x 1000, each in a process of its own.

#include "TestInChild.h"
#include "app/Vorkanda.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "dialogs/styles/DialogFontSize.h"
#include "e2e/EveryWindow.h"
#include "e2e/RunningProgram.h"
#include "palettes/Palettes_Toutes.h"
#include "platform/ui/WindowHeight.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>

namespace {

// The program as main() starts it, in the test's own per-user folder.
class ProgramInReach : public vktest::RunningProgram {
public:
    void TestBody() override { }
};

void settleWindows()
{
    vktest::ProgramInProcess::settle();
    vktest::ProgramInProcess::settle();
}

std::string shownAt(const QRect& r)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The window on screen as it first opens, then opened again at a place whose frame reaches past
// the screen's lower right corner: both times wholly inside the free area, above the frame.
void expectInReach(QWidget& window, const std::function<void()>& show, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QWindow* frame = App().MDI_Frame->windowHandle();
    show();
    settleWindows();
    ASSERT_TRUE(window.isVisible());
    EXPECT_TRUE(free.contains(Module1::Cadre_Fenetre(window)))
        << "opens at " << shownAt(Module1::Cadre_Fenetre(window)) << " in " << shownAt(free);
    // Titled: for an empty title the window manager shows the program's name.
    EXPECT_FALSE(
        window.windowTitle().isEmpty() || window.windowTitle() == QGuiApplication::applicationDisplayName())
        << "titled \"" << window.windowTitle().toStdString() << "\"";
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->transientParent(), frame) << "not kept above the frame";
    window.hide();
    settleWindows();
    window.move(free.bottomRight() - QPoint(40, 30));
    show();
    settleWindows();
    EXPECT_TRUE(free.contains(Module1::Cadre_Fenetre(window)))
        << "asked to open in the corner, opens at " << shownAt(Module1::Cadre_Fenetre(window)) << " in "
        << shownAt(free);
}

QString caption(const QPushButton& button)
{
    return QString(button.text()).remove(u'&');
}

// The button that puts the window away: its Close button, else its Cancel button; null when it
// has neither.
QPushButton* endButton(const QWidget& window)
{
    for (const QString& wanted : { Translation::dc_Close(), Translation::dc_CancelButton() }) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->isVisible() && caption(*button) == wanted)
                return button;
        }
    }
    return nullptr;
}

// What the user sees of a window after a gesture: whether it is still on screen, and whether the
// program still holds it (hidden for its next use) or has let it go.
struct Outcome {
    bool shown = false;
    bool held = false;
    bool operator==(const Outcome&) const = default;
};

std::string told(const Outcome& o)
{
    return o.shown ? "left on screen" : o.held ? "hidden, kept" : "closed";
}

// Opens the window afresh, does the gesture on it and tells what came of it; the window is then
// closed, whatever the gesture left.
Outcome afterGesture(
    const std::function<Dialog_Window&()>& open, const std::function<void(Dialog_Window&)>& gesture)
{
    Dialog_Window& window = open();
    window.show();
    settleWindows();
    const QPointer<Dialog_Window> kept = &window;
    gesture(window);
    settleWindows();
    const Outcome outcome { kept && kept->isVisible(), !kept.isNull() };
    if (kept)
        kept->Close();
    settleWindows();
    return outcome;
}

class WindowsInReach : public ::testing::TestWithParam<QSize> { };

TEST_P(WindowsInReach, EveryWindowOpensOnScreenAboveTheFrameAndClosesAsItsButtonDoes)
{
    if (!vktest::inOwnProcessOnScreen(GetParam()))
        return;
    ProgramInReach program;
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), GetParam());
    vktest::expectEveryWindowListed();

    // The palettes stay as the walk shows them. Start-up folds the layers window as one the
    // pointer has left: shown again, it would fold at its timer's next tick, hiding itself or
    // bringing the compact window up while the walk looks at either.
    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
    for (const auto& [name, opener] : vktest::everyPalette()) {
        QWidget& palette = opener();
        const bool shown = palette.isVisible();
        expectInReach(
            palette, [&palette] { palette.show(); }, name);
        if (!shown)
            palette.hide();
        settleWindows();
    }
    for (const auto& [name, opener] : vktest::everyPlainWindow()) {
        QDialog& window = opener();
        expectInReach(
            window, [&window] { window.show(); }, name);
        window.hide();
        settleWindows();
    }

    for (const auto& [name, opener] : vktest::everyWindow()) {
        Dialog_Window& window = opener();
        expectInReach(
            window, [&window] { window.show(); }, name);
        const bool hasEndButton = endButton(window) != nullptr;
        const bool ownCloseBox = window.windowFlags().testFlag(Qt::WindowCloseButtonHint);
        window.Close();
        settleWindows();

        const std::string at = name.toStdString();
        const Outcome escaped = afterGesture(opener, [](Dialog_Window& w) {
            QTest::keyClick(w.focusWidget() != nullptr ? w.focusWidget() : &w, Qt::Key_Escape);
        });
        // The close box asks the window to close, as the window manager does.
        const Outcome closedBox = afterGesture(opener, [](Dialog_Window& w) { w.close(); });
        if (name == QLatin1String("Command_Line")) {
            // Escape in the command line's fields is the drawing's (it cancels the tool): the
            // window stays where it is.
            EXPECT_TRUE(escaped.shown) << at << ": Escape in its field put it away";
            EXPECT_FALSE(closedBox.shown) << at << ": its own close box leaves it on screen";
        } else if (hasEndButton) {
            const Outcome clicked = afterGesture(
                opener, [](Dialog_Window& w) { QTest::mouseClick(endButton(w), Qt::LeftButton); });
            EXPECT_FALSE(clicked.shown) << at << ": its button leaves it on screen";
            EXPECT_EQ(escaped, clicked)
                << at << ": after Escape " << told(escaped) << ", after its button " << told(clicked);
            EXPECT_EQ(closedBox, clicked) << at << ": after the close box " << told(closedBox)
                                          << ", after its button " << told(clicked);
        } else {
            // A window with no such button (a progress window, a question whose only answer is
            // OK, a tool window with a close box of its own): the close box does what Escape
            // does, and a close box it asks for closes it.
            EXPECT_EQ(closedBox, escaped)
                << at << ": after the close box " << told(closedBox) << ", after Escape " << told(escaped);
            if (ownCloseBox) {
                EXPECT_FALSE(closedBox.shown) << at << ": its own close box leaves it on screen";
            }
        }
    }
}

// A palette folded to its title bar is wide enough for the window manager to show its title whole:
// the title in the desktop's font, bold, beside the window menu, a shade button, minimise,
// maximise and close, each a square as tall as the bar. Opened out, it takes back its own width.
TEST_F(ProgramInReach, AFoldedPaletteIsWideEnoughForItsTitle)
{
    struct Folding {
        const char* name;
        QWidget* palette;
        std::function<void(int64_t height)> setHeight;
    };
    Attribut_Palette& attributes = *Module1::Palette_Attributs;
    Edit_Palette& edit = *Module1::Palette_Edit;
    const Folding foldings[] = {
        { "attributes", &attributes, [&attributes](int64_t h) { attributes.SetHeight(h); } },
        { "edit", &edit, [&edit](int64_t h) { edit.Height = h; } },
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const Folding& f : foldings) {
        SCOPED_TRACE(f.name);
        QWidget& palette = *f.palette;
        palette.show();
        settleWindows();
        const int own = palette.width();
        const int64_t open = vk::WindowHeight(palette);
        f.setHeight(0);
        settleWindows();
        ASSERT_EQ(vk::WindowHeight(palette), 0);
        const int bar = palette.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &palette);
        EXPECT_GE(palette.width(), QFontMetrics(bold).horizontalAdvance(palette.windowTitle()) + 5 * bar)
            << "\"" << palette.windowTitle().toStdString() << "\" in " << palette.width() << " px";
        f.setHeight(open);
        settleWindows();
        EXPECT_EQ(palette.width(), own);
    }
}

// A window opened from a modal window stays above the window it was opened from, not only above
// the frame: the size that the text size's "Other..." asks for in the preferences, each window in
// the program's own modal run (Qt's), as a user meets them.
TEST_F(ProgramInReach, AWindowOpenedFromAModalWindowStaysAboveIt)
{
    struct RealModalRun {
        std::unique_ptr<vk::Ui> scripted = vk::setUi(nullptr);
        ~RealModalRun() { vk::setUi(std::move(scripted)); }
    } realRun;
    const QWindow* preferences = nullptr;
    std::string above;
    vktest::whenShown<DialogFontSize>([&](DialogFontSize& size) {
        const QWindow* parent
            = size.windowHandle() != nullptr ? size.windowHandle()->transientParent() : nullptr;
        above = parent == nullptr                       ? "no window"
            : parent == preferences                     ? "the preferences"
            : parent == App().MDI_Frame->windowHandle() ? "the frame"
                                                        : parent->title().toStdString();
        QTest::keyClick(&size, Qt::Key_Escape);
    });
    vktest::whenShown<DialogPrefNew>([&](DialogPrefNew& prefs) {
        preferences = prefs.windowHandle();
        prefs.TabPanel2.setCurrentIndex(2);
        prefs.PopupMenu7.setCurrentIndex(prefs.PopupMenu7.count() - 1);
        QTest::keyClick(&prefs, Qt::Key_Escape);
    });
    QAction* item = App().Menus->Bar->Item(QStringLiteral("EditPref"));
    ASSERT_NE(item, nullptr);
    open(*item);
    item->trigger();
    settleWindows();
    ASSERT_NE(preferences, nullptr) << "the preferences did not open";
    EXPECT_EQ(above, "the preferences") << "the size was asked for above " << above;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowsInReach, ::testing::Values(QSize(1024, 768), QSize(1600, 1000)), [](const auto& info) {
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

} // namespace
