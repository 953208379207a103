// The drawing window's frame, its opening as a new drawing, its Window-menu entry, and its life
// under shared references: a closed window stays as long as something holds it.

#include "drawing/window/WDessin_Lifecycle.h"

#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/render/RulerCanvas.h"
#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "platform/base/BlockPool.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Timer.h"
#include "platform/ui/ScriptedUi.h"

#include "ApplicationAsFound.h"
#include "support/ManualClock.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A fresh run: the application object with its menu bar, start-up's settings records and
// colours, no drawing made yet. The application is left as the test found it.
class WindowLifecycle : public vktest::ApplicationTest {
protected:
    WindowLifecycle()
    {
        Module1::Cree_Reglages_Par_Defaut();
        Module1::SetPalStandart();
        Module1::Dessin_Courant = nullptr;
        Module1::Nb_Dessins = 0;
        Module1::Nb_Fenetres_Dessin = 0;
        Module1::Fl_Quitting = false;
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reported.append(tag); });
        // The drawing windows' entries follow the Window menu's 18 fixed entries; those the
        // menu bar does not make yet are stood in for.
        QMenu* menu = app.Menus->MenuWindows;
        while (menu->actions().size() < MWindows::Premiere_Position)
            menu->addAction(QStringLiteral("fixed"));
    }
    ~WindowLifecycle() override
    {
        vk::setErrorReporter({});
        Module1::Fl_Library_Drawing = false;
        // The windows go while the application object is there.
        Module1::Dessin_Courant = nullptr;
        Module1::Dernier_Dessin = nullptr;
        Module1::Gbl_Data_Prefs = nullptr;
        Module1::Gbl_Data_Cote = nullptr;
        processDeferredDeletes();
    }

    QList<QAction*> windowMenu() const { return app.Menus->MenuWindows->actions(); }

    Vorkanda app;
    QStringList reported;
};

} // namespace

// Reads the window's private state for the tests (a friend of WDessin).
struct WDessinLifecycleProbe {
    static bool isLibrary(const WDessin& w) { return w.Is_WLibrary; }
    static int64_t undoLayers(const WDessin& w) { return w.Undo_Layers.Count(); }
};

TEST_F(WindowLifecycle, NewPlansAreNamedTitledAndListedInTheWindowMenu)
{
    const vk::Ref<WDessin> first = Module1::New_Dessin(true, true);
    const vk::Ref<WDessin> second = Module1::New_Dessin(true, true);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();

    EXPECT_EQ(first->WName, QStringLiteral("Untitled 1"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Untitled 1-Layer0"));
    EXPECT_EQ(second->WName, QStringLiteral("Untitled 2"));
    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, 2);

    const QList<QAction*> menu = windowMenu();
    ASSERT_GE(menu.size(), 20);
    auto* entry1 = dynamic_cast<MWindows*>(menu[18]);
    auto* entry2 = dynamic_cast<MWindows*>(menu[19]);
    ASSERT_TRUE(entry1 && entry2);
    EXPECT_TRUE(entry1->IsWindow(*first));
    EXPECT_TRUE(entry2->IsWindow(*second));
    EXPECT_EQ(entry2->text(), QStringLiteral("Untitled 2"));
    int checked = 0;
    for (QAction* action : menu)
        checked += action->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(entry2->isChecked());

    for (const vk::Ref<WDessin>& w : { first, second }) {
        ASSERT_EQ(w->Tab_Layers.Count(), 1);
        EXPECT_TRUE(w->Tab_Layers(0)->Fl_Actif);
        EXPECT_EQ(w->Tab_Layers(0)->Scale, w->w_Data_Prefs->echelle);
        EXPECT_EQ(WDessinLifecycleProbe::undoLayers(*w), 1);
        EXPECT_EQ(w->Layers_Layout.Count(), 0);
        EXPECT_EQ(w->Activ_Layout, -1);
        EXPECT_EQ(w->Dim_Liste, 0);
        EXPECT_FALSE(w->Fl_Fichiermodifie);
        EXPECT_FALSE(w->isWindowModified());
        EXPECT_EQ(w->Coef_Zoom, 1.0);
        EXPECT_TRUE(w->Fl_SelectWALayers);
        EXPECT_TRUE(w->Fl_AttirWALayers);
        EXPECT_FALSE(WDessinLifecycleProbe::isLibrary(*w));
        ASSERT_TRUE(w->TimerPeriodicSave);
        EXPECT_EQ(w->TimerPeriodicSave->RunMode(), vk::Timer::Multiple);
        EXPECT_EQ(w->TimerPeriodicSave->Period(), w->w_Data_Prefs->periodicSave_Time * 60000);
    }
}

// No bar lies over the canvas: the ruler bands above and beside it, the vertical scroll bar's
// strip right of it, the command bar while it shows, the bottom row and the horizontal scroll
// bar below it. The in-place text editors float over a text by design and are left out.
void expectCanvasUncovered(const WDessin& w)
{
    const QRect canvas = w.Canvas1->geometry();
    EXPECT_TRUE(w.rect().contains(canvas)) << "canvas " << canvas.x() << "," << canvas.y();
    EXPECT_GT(canvas.height(), 0);
    for (QWidget* control : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control == w.Canvas1 || control == w.EditField1 || control == w.EditField_NoStyled
            || control->isHidden())
            continue;
        EXPECT_FALSE(control->geometry().intersects(canvas)) << control->objectName().toStdString();
    }
    EXPECT_EQ(w.ScrollBar2->x(), canvas.right() + 1);
    EXPECT_EQ(w.ScrollBar2->x() + w.ScrollBar2->width(), w.width());
    EXPECT_EQ(w.ScrollBar1->y() + w.ScrollBar1->height(), w.height());
    const int rulers = w.w_Data_Prefs->fl_Rulers ? 16 : 0;
    EXPECT_EQ(canvas.topLeft(), QPoint(rulers, rulers));
    EXPECT_EQ(w.topRuler->height(), rulers);
    EXPECT_EQ(w.leftRuler->width(), rulers);
}

// A new window takes its bounds inside the frame's window area, as its frame there: those the
// preferences kept when they fit, moved or cut down when they do not, else the whole area less
// a pixel. At every size it then takes, with or without rulers, no bar covers its canvas.
TEST_F(WindowLifecycle, ANewWindowFitsTheFramesAreaAndNoBarCoversItsCanvas)
{
    struct Frame {
        int64_t left, top, width, height;
    };
    const Frame saved { Module1::Dessin_Left, Module1::Dessin_Top, Module1::Dessin_Width,
        Module1::Dessin_Height };
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    app.MDI_Area = &area;
    const QRect zone(QPoint(0, 0), area.viewport()->size());
    const struct {
        Frame kept;
        QRect expected;
    } cases[] = {
        { { 0, 0, 0, 0 }, zone.adjusted(1, 1, -1, -1) },
        { { 20, 30, 500, 400 }, QRect(20, 30, 500, 400) },
        { { 10, 10, 1600, 1200 }, zone },
        { { 900, 650, 400, 300 }, QRect(zone.right() - 399, zone.bottom() - 299, 400, 300) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kept.left << "," << c.kept.top << " " << c.kept.width);
        Module1::Dessin_Left = c.kept.left;
        Module1::Dessin_Top = c.kept.top;
        Module1::Dessin_Width = c.kept.width;
        Module1::Dessin_Height = c.kept.height;
        const vk::Ref<WDessin> w = Module1::New_Dessin(true, true);
        ASSERT_TRUE(w);
        QCoreApplication::processEvents();
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->geometry(), c.expected);
        for (const QSize size : { sub->size(), QSize(1, 1), QSize(700, 420), zone.size() }) {
            sub->resize(size);
            QCoreApplication::processEvents();
            for (const bool rulers : { true, false }) {
                for (const bool commandBar : { false, true }) {
                    SCOPED_TRACE(::testing::Message() << w->width() << "x" << w->height() << " rulers "
                                                      << rulers << " command bar " << commandBar);
                    w->w_Data_Prefs->fl_Rulers = rulers;
                    w->UpDate_Ruler();
                    w->update_command_line(commandBar);
                    expectCanvasUncovered(*w);
                }
                w->update_command_line(false);
            }
        }
        w->close();
    }
    app.MDI_Area = nullptr;
    Module1::Dessin_Left = saved.left;
    Module1::Dessin_Top = saved.top;
    Module1::Dessin_Width = saved.width;
    Module1::Dessin_Height = saved.height;
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// The symbol library palette builds its store as a hidden drawing window, through the same
// routine as every drawing window.
TEST_F(WindowLifecycle, ALibraryWindowIsNeitherFrontNorListedNorSavedPeriodically)
{
    const vk::Ref<WDessin> front = Module1::New_Dessin(false, true);
    const int64_t listed = Module1::Nb_Fenetres_Dessin;
    const qsizetype entries = windowMenu().size();

    const vk::Ref<WDessin> library
        = Module1::Ouvre_Fenetre_Dessin(Module1::Genre_Fenetre::Bibliotheque, true, true);
    ASSERT_TRUE(library);
    EXPECT_FALSE(Module1::Fl_Library_Drawing);
    EXPECT_FALSE(library->isVisible());

    EXPECT_TRUE(WDessinLifecycleProbe::isLibrary(*library));
    EXPECT_EQ(Module1::Dessin_Courant, front);
    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, listed);
    EXPECT_EQ(windowMenu().size(), entries);
    EXPECT_EQ(MWindows::Entree(*library), nullptr);
    ASSERT_TRUE(library->TimerPeriodicSave);
    EXPECT_EQ(library->TimerPeriodicSave->RunMode(), vk::Timer::Off);
    EXPECT_FALSE(library->TimerPeriodicSave->isActive());
    // It still gets the first layer that Init_Dessin renames.
    EXPECT_EQ(library->Tab_Layers.Count(), 1);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

TEST_F(WindowLifecycle, EachWindowChangesOnlyItsOwnSettings)
{
    const double step = Module1::Gbl_Data_Prefs->pas_Grille;
    const vk::Ref<WDessin> first = Module1::New_Dessin(false, true);
    const vk::Ref<WDessin> second = Module1::New_Dessin(false, true);

    first->w_Data_Prefs->pas_Grille = step + 7;

    EXPECT_EQ(second->w_Data_Prefs->pas_Grille, step);
    EXPECT_EQ(Module1::Gbl_Data_Prefs->pas_Grille, step);
    Module1::Gbl_Data_Prefs->pas_Grille = step + 3;
    EXPECT_EQ(second->w_Data_Prefs->pas_Grille, step);
}

TEST_F(WindowLifecycle, TheFrameKeepsItsSizeLimits)
{
    const vk::Ref<WDessin> window = Module1::New_Dessin(false, true);
    WDessin& w = *window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled 1-") + w.Tab_Layers(0)->NameLayer);
    EXPECT_TRUE(Module1::Zone_Dessins().contains(w.geometry()));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));

    // At least 320 wide, and as wide as the bottom row with the vertical scroll bar beside it.
    w.resize(100, 40);
    EXPECT_EQ(
        w.size(), QSize(std::max(320, w.TextField1->geometry().right() + 1 + w.ScrollBar2->width()), 150));
    EXPECT_LT(w.TextField1->geometry().right(), w.ScrollBar2->x());
    w.resize(40000, 40000);
    EXPECT_EQ(w.size(), QSize(32000, 32000));

    // In the frame's window area, the sub-window cannot squeeze it either.
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    const vk::Ref<WDessin> inFrame = Module1::New_Dessin(false, true);
    QMdiSubWindow* frame = area.addSubWindow(inFrame.get());
    frame->show();
    frame->resize(50, 50);
    EXPECT_GE(frame->widget()->width(), 320);
    EXPECT_GE(frame->widget()->height(), 150);
}

// The front drawing and the Window menu hold their windows; closing a window, also while the
// application quits and nothing lets go of it, must not delete the window under them.
TEST_F(WindowLifecycle, AClosedWindowLivesAsLongAsItIsHeld)
{
    QMdiArea area;
    area.show();
    vk::Ref<WDessin> window = Module1::New_Dessin(false, true);
    const vk::Ref<WDessin> other = Module1::New_Dessin(false, true);
    QMdiSubWindow* frame = area.addSubWindow(window.get());
    frame->show();
    QPointer<WDessin> alive(window.get());
    QPointer<QMdiSubWindow> frameAlive(frame);

    // Closing gives up the Window-menu entry, which held the window; the window stays while
    // something else holds it.
    frame->close();
    processDeferredDeletes();
    ASSERT_TRUE(alive);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->WName, QStringLiteral("Untitled 1"));
    EXPECT_EQ(MWindows::Entree(*window), nullptr);
    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, 1);

    window = nullptr;
    processDeferredDeletes();
    processDeferredDeletes();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(frameAlive);
}

// Once a closed window has gone and the program has been left alone a second and a half, the
// memory its objects took goes back to the system: the block pool's slabs they were carved from
// are unmapped, not kept for later drawings. Until then a drawing opened next takes them.
TEST_F(WindowLifecycle, AWindowGoneGivesBackTheMemoryOfItsObjects)
{
    vktest::ManualClock clock;
    vk::ScopedUi ui;
    const vk::Ref<WDessin> other = Module1::New_Dessin(false, true);
    vk::Ref<WDessin> window = Module1::New_Dessin(false, true);
    QPointer<WDessin> alive(window.get());
    const vk::BlockPool::Usage before = vk::BlockPool::usage();
    // Enough objects to need slabs of their own even where the tests before left free room in
    // the slabs the pool keeps.
    for (int i = 0; i < 200000; ++i) {
        auto line = vk::Ref<Objet_Line>::make();
        line->LPointsX = vk::Array<double> { double(i), double(i) + 10 };
        line->LPointsY = vk::Array<double> { 0, 5 };
        window->Liste_Objet.Append(line);
    }
    window->Dim_Liste = window->Liste_Objet.LastIndex();
    window->Fl_Fichiermodifie = false;
    const int64_t grown = vk::BlockPool::usage().slabBytes - before.slabBytes;
    ASSERT_GT(grown, int64_t(4) << 20) << "the objects took slabs of their own";

    window->close();
    window = nullptr;
    processDeferredDeletes();
    ASSERT_FALSE(alive);
    QCoreApplication::processEvents();
    EXPECT_GE(vk::BlockPool::usage().slabBytes, before.slabBytes + grown) << "the next event paid the return";
    clock.advance(1500);
    EXPECT_LT(vk::BlockPool::usage().slabBytes, before.slabBytes + grown / 4);
}

TEST_F(WindowLifecycle, RemovingAnEntryMovesTheNextWindowsUp)
{
    const vk::Ref<WDessin> first = Module1::New_Dessin(false, true);
    const vk::Ref<WDessin> second = Module1::New_Dessin(false, true);
    QPointer<MWindows> entry(MWindows::Entree(*first));

    MWindows::Retire(*first);
    processDeferredDeletes();

    EXPECT_FALSE(entry);
    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, 1);
    auto* moved = dynamic_cast<MWindows*>(windowMenu().value(18));
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->IsWindow(*second));
    // A third window goes after it.
    const vk::Ref<WDessin> third = Module1::New_Dessin(false, true);
    auto* next = dynamic_cast<MWindows*>(windowMenu().value(19));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsWindow(*third));
}

// A window that goes without its closing event (Qt deleted it with its parent) takes its entry
// with it: nothing in the menu can reach a window that is gone.
TEST_F(WindowLifecycle, TheEntryOfAWindowThatIsGoneGoesToo)
{
    auto* parent = new QWidget;
    // Held by the front drawing and by its Window-menu entry only.
    WDessin* window = Module1::New_Dessin(false, true).get();
    window->setParent(parent);
    ASSERT_NE(MWindows::Entree(*window), nullptr);
    const qsizetype entries = windowMenu().size();

    delete parent;
    processDeferredDeletes();

    EXPECT_EQ(windowMenu().size(), entries - 1);
    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, 0);
    for (QAction* action : windowMenu()) {
        if (auto* entry = dynamic_cast<MWindows*>(action)) {
            EXPECT_NE(entry->Fenetre(), nullptr);
        }
    }
}
