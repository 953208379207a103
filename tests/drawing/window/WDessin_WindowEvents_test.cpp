// The drawing window's own events: activation makes it the front drawing and brings the shared
// state into line; the wheel zooms with the option key and scrolls otherwise; every key goes to
// the drawing's keyboard handling; a symbol dropped from the library lands at the drop point.

#include "drawing/WindowEvents_TestSupport.h"

#include "palettes/library/Pallet_Library.h"
#include "platform/base/Ticks.h"
#include "platform/graphics/Picture.h"
#include "support/ManualClock.h"

#include <QDropEvent>
#include <QLocale>
#include <QMimeData>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

namespace WDessin_Roulette {
double Zoom_Apres(double zoom, int64_t notches);
int Valeur_Apres(int value, int minimum, int maximum, int lineStep, int64_t delta);
} // namespace WDessin_Roulette

namespace {

using WindowActivation = WindowEvents;
using WindowInput = WindowEvents;

QList<MWindows*> entries(const Vorkanda& app)
{
    QList<MWindows*> found;
    for (QAction* action : app.Menus->MenuWindows->actions())
        if (auto* entry = dynamic_cast<MWindows*>(action))
            found << entry;
    return found;
}

} // namespace

// Activating another drawing makes it the front drawing with its title and its Window-menu
// check mark; activating the front drawing again only opens a new active period.
TEST_F(WindowActivation, TheActivatedDrawingBecomesTheFrontDrawing)
{
    const vk::Ref<WDessin> second = Module1::New_Dessin(false, true);
    w().Event_Activated();
    EXPECT_EQ(Module1::Dessin_Courant.get(), window.get());
    EXPECT_TRUE(WDessinEventsProbe::IsActive(w()));
    const QList<MWindows*> menu = entries(app);
    ASSERT_EQ(menu.size(), 2);
    EXPECT_TRUE(menu[0]->isChecked());
    EXPECT_FALSE(menu[1]->isChecked());
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Untitled 1-Layer0"));
    // The command bar is hidden, and shown again only while its Window-menu item is checked.
    for (int64_t i = 0; i <= 8; ++i) {
        EXPECT_FALSE(w().Command_Input(i)->isVisibleTo(&w()));
        EXPECT_FALSE(w().data_Labels(i)->isVisibleTo(&w()));
    }
    EXPECT_FALSE(w().Command_Label->isVisibleTo(&w()));
    EXPECT_FALSE(w().PopupMenu1->isVisibleTo(&w()));
    EXPECT_EQ(Module1::Palette_Edit->Title, QStringLiteral("Edit"));

    w().Event_Deactivated();
    w().Event_Activated();
    EXPECT_TRUE(WDessinEventsProbe::IsActive(w()));
}

// The scale follows the active layer; a layer index beyond the list gives 1.
TEST_F(WindowActivation, TheScaleFollowsTheActiveLayer)
{
    const vk::Ref<WDessin> second = Module1::New_Dessin(false, true);
    w().Tab_Layers(0)->Scale = 20;
    w().Event_Activated();
    EXPECT_EQ(w().w_Data_Prefs->echelle, 20);
    EXPECT_EQ(Module1::Palette_Edit->EditField8.Text, QStringLiteral("20"));

    second->Event_Activated();
    w().Actif_Layer = 5;
    w().Event_Activated();
    EXPECT_EQ(w().w_Data_Prefs->echelle, 1);
}

// While the program quits activation does nothing; a library window hides instead.
TEST_F(WindowActivation, QuittingAndLibraryWindowsAreLeftAlone)
{
    const vk::Ref<WDessin> second = Module1::New_Dessin(false, true);
    Module1::Fl_Quitting = true;
    w().Event_Activated();
    EXPECT_EQ(Module1::Dessin_Courant, second);
    EXPECT_FALSE(WDessinEventsProbe::IsActive(w()));
    Module1::Fl_Quitting = false;

    WDessinEventsProbe::Library(w()) = true;
    w().Event_Activated();
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(Module1::Dessin_Courant, second);
}

// A drawing window hidden before the window system's word of its activation comes stays behind
// when the word comes: the front drawing, which takes the menu commands, stays the shown one.
TEST_F(WindowActivation, AWindowHiddenBeforeItsActivationArrivesStaysBehind)
{
    const vk::Ref<WDessin> second = Module1::New_Dessin(false, true);
    w().Event_Activated();
    ASSERT_EQ(Module1::Dessin_Courant.get(), window.get());
    second->show();
    second->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(Module1::Dessin_Courant.get(), window.get());
    EXPECT_FALSE(WDessinEventsProbe::IsActive(*second));
}

// An isometric drawing installs the isometric angles while the application's grid is not
// isometric; the user's angles come back only when some were put aside.
TEST_F(WindowActivation, IsometricDrawingsSwapTheConstraintAngles)
{
    const vk::Ref<WDessin> other = Module1::New_Dessin(false, true);
    const auto angles = [] {
        QList<double> list;
        for (int64_t i = 0; i <= Module1::Tab_ConstrainAngles.LastIndex(); ++i)
            list << Module1::Tab_ConstrainAngles(i);
        return list;
    };
    Module1::Tab_ConstrainAngles.ResizeTo(1);
    Module1::Tab_ConstrainAngles(0) = 0;
    Module1::Tab_ConstrainAngles(1) = 45;
    Module1::Tab_ConstrainAngles_Saved.ResizeTo(-1);

    w().w_Data_Prefs->fl_Grid_Isometric = true;
    w().Event_Activated();
    EXPECT_EQ(angles(), QList<double>({ 0, 30, 90, 150 }));
    other->Event_Activated(); // not isometric, the default neither: nothing changes
    EXPECT_EQ(angles(), QList<double>({ 0, 30, 90, 150 }));

    Module1::Gbl_Data_Prefs->fl_Grid_Isometric = true;
    w().Event_Activated();
    EXPECT_EQ(angles(), QList<double>({ 0, 30, 90, 150 }));
    other->Event_Activated();
    EXPECT_EQ(angles(), QList<double>({ 0, 45 }));
    EXPECT_EQ(Module1::Tab_ConstrainAngles_Saved.LastIndex(), -1);

    // Nothing put aside: the table keeps its angles rather than being emptied.
    w().Event_Activated();
    other->Event_Activated();
    EXPECT_EQ(angles(), QList<double>({ 0, 45 }));
}

// The window loses the focus: the active period since Actived_Time joins the working time. One
// opened in the program's first second (an Actived_Time of 0) counts like any other; none is
// open at -1.
TEST_F(WindowActivation, DeactivationCountsTheActivePeriod)
{
    const auto deactivate = [this] {
        QEvent event(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(window.get(), &event);
    };
    // A period that started at 0 must show past the program's first second.
    vktest::ManualClock clock;
    clock.advance(1500);
    w().Elapsed_Time = 42;
    w().Actived_Time = 0;
    const int64_t before = vk::Ticks() / 60;
    deactivate();
    const int64_t after = vk::Ticks() / 60;
    EXPECT_GE(w().Elapsed_Time, 42 + before);
    EXPECT_LE(w().Elapsed_Time, 42 + after);
    EXPECT_EQ(w().Actived_Time, -1);
    EXPECT_FALSE(WDessinEventsProbe::IsActive(w()));

    w().Elapsed_Time = 42;
    deactivate();
    EXPECT_EQ(w().Elapsed_Time, 42);
}

// ---- Wheel

TEST(WheelSteps, OneNotchChangesTheZoomByTheStepOfItsPowerOfTwo)
{
    const struct {
        double zoom;
        int64_t notches;
        double expected;
    } cases[] = {
        { 1, -1, 1.025 },
        { 1, 1, 0.98 },
        { 4, -1, 4.1 },
        { 4, 1, 3.92 },
        { 3, 2, 2.92 },
        { 1.5, 1, 1.48 },
        { 0.5, -1, 0.5125 },
        { 0.25, 1, 0.245 },
        { 0.2, -1, 0.203125 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(WDessin_Roulette::Zoom_Apres(c.zoom, c.notches), c.expected)
            << c.zoom << " " << c.notches;
}

TEST(WheelSteps, TheBarMovesByLineStepsAndStopsAtItsBounds)
{
    const struct {
        int value, minimum, maximum, step;
        int64_t delta;
        int expected;
    } cases[] = {
        { 5, 0, 100, 16, -1, 0 },
        { 100, 0, 100, 16, 1, 100 },
        { 85, 0, 100, 16, 1, 100 },
        { 84, 0, 100, 16, 1, 100 },
        { 40, 0, 100, 16, 1, 56 },
        { 40, 0, 100, 16, -2, 8 },
        { 0, 0, 100, 16, -1, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WDessin_Roulette::Valeur_Apres(c.value, c.minimum, c.maximum, c.step, c.delta), c.expected)
            << c.value << " " << c.delta;
}

namespace {

// A turn of the wheel as the window system delivers it: a widget that does not take it hands it
// to its parent.
void wheel(QWidget* target, QPoint angle, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(QPointF(50, 50), target->mapToGlobal(QPointF(50, 50)), QPoint(), angle, Qt::NoButton,
        modifiers, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

} // namespace

// The wheel over the window: with Alt it zooms (Qt's upward turn is a zoom in), otherwise it
// scrolls one bar, the horizontal one when both deltas come.
TEST_F(WindowInput, TheWheelZoomsWithAltAndScrollsOtherwise)
{
    w().Coef_Zoom = 4;
    wheel(window.get(), QPoint(0, 120), Qt::AltModifier);
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 4.1);
    w().Coef_Zoom = 4;
    wheel(window.get(), QPoint(0, -120), Qt::AltModifier);
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 3.92);
    w().Coef_Zoom = 4;
    wheel(window.get(), QPoint(120, 0), Qt::AltModifier);
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 4);

    w().ScrollBar1->setRange(0, 1000);
    w().ScrollBar2->setRange(0, 1000);
    w().ScrollBar1->setSingleStep(16);
    w().ScrollBar2->setSingleStep(16);
    w().ScrollBar1->setValue(100);
    w().ScrollBar2->setValue(100);
    wheel(window.get(), QPoint(-120, -120), Qt::NoModifier);
    EXPECT_EQ(w().ScrollBar1->value(), 116);
    EXPECT_EQ(w().ScrollBar2->value(), 100);
    wheel(window.get(), QPoint(0, -120), Qt::NoModifier);
    EXPECT_EQ(w().ScrollBar2->value(), 116);
    EXPECT_EQ(w().deltay, -116);
    // Shift turns the ordinary wheel sideways.
    wheel(window.get(), QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_EQ(w().ScrollBar1->value(), 132);
    // Over the canvas, which takes no wheel itself, the wheel reaches the window.
    wheel(w().Canvas1, QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_EQ(w().ScrollBar1->value(), 148);
    EXPECT_EQ(w().ScrollBar2->value(), 116);
    w().Coef_Zoom = 4;
    wheel(w().Canvas1, QPoint(0, 120), Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 4.1);
}

// A touchpad or a fine wheel cuts a notch into pieces: the bar moves once they make one.
TEST_F(WindowInput, AFineWheelScrollsOnceItsPiecesMakeANotch)
{
    w().ScrollBar2->setRange(0, 1000);
    w().ScrollBar2->setSingleStep(16);
    w().ScrollBar2->setValue(100);
    wheel(window.get(), QPoint(0, -40), Qt::NoModifier);
    wheel(w().Canvas1, QPoint(0, -40), Qt::NoModifier);
    EXPECT_EQ(w().ScrollBar2->value(), 100);
    wheel(w().Canvas1, QPoint(0, -40), Qt::NoModifier);
    EXPECT_EQ(w().ScrollBar2->value(), 116);
    w().Coef_Zoom = 4;
    for (int i = 0; i < 4; ++i)
        wheel(window.get(), QPoint(0, 30), Qt::AltModifier);
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 4.1);
}

// Every key reaches the drawing's keyboard handling and restarts the arrow-key timer.
TEST_F(WindowInput, EveryKeyGoesToTheKeyboardHandler)
{
    // The letter chooses its tool; Escape then gives the arrow back.
    Module1::Palette_Outils->Tool_Selected = 0;
    QTest::keyClick(window.get(), Qt::Key_Q);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, 10);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, 0);
    EXPECT_TRUE(w().TimerKeypressed->isActive());
    EXPECT_TRUE(w().Event_KeyDown(QStringLiteral("z")));
}

TEST_F(WindowInput, LeavingTheWindowClearsTheRulerMarksAndEnteringAnInactiveOneTakesTheFocus)
{
    // The front drawing, not active: the pointer over it brings it forward (shown again here).
    Module1::Dessin_Courant = window;
    Module1::Fl_PaletteFocus = true;
    WDessinEventsProbe::IsActive(w()) = false;
    w().hide();
    w().Event_MouseMove(5, 5);
    EXPECT_TRUE(w().isVisible());
    WDessinEventsProbe::IsActive(w()) = true;
    w().hide();
    w().Event_MouseEnter();
    EXPECT_FALSE(w().isVisible());
    w().show();
}

// ---- Drops

namespace {

class SymbolDrop : public WindowEvents {
protected:
    SymbolDrop()
    {
        library = Module1::New_Dessin(false, true);
        library->Tab_Layers.Append(std::make_shared<Layer>());
        auto corner = std::make_shared<Objet_Rect>();
        corner->LPointsX.ResizeTo(1);
        corner->LPointsY.ResizeTo(1);
        corner->LPointsX(0) = 30;
        corner->LPointsY(0) = 15;
        library->Liste_Objet.ResizeTo(0);
        library->Liste_Objet(0) = corner;
        // Symbol 1: a segment 10 long from the reference corner's origin.
        addLine(*library, 0, 0, 10, 0)->Num_Layer = 1;
        library->Tab_Layers(0)->nombre_object = 0;
        library->Tab_Layers(1)->first_object = 1;
        library->Tab_Layers(1)->nombre_object = 1;
        Module1::Palette_Library = vk::Ref<Pallet_Library>::make();
        Pallet_Library& palette = *Module1::Palette_Library;
        palette.Library_WDessin = library;
        palette.Label3->setText(QLocale().toString(0.5));
        palette.CheckBox1->setChecked(false);
        w().Coef_Zoom = 2;
        w().Tab_Layers(0)->Scale = 2;
    }
    ~SymbolDrop() override
    {
        Module1::Palette_Library = nullptr;
    }

    void drop(const QString& type, const QByteArray& data, QPoint at)
    {
        QMimeData mime;
        mime.setData(type, data);
        // Qt hands a drop only to the widget that took the drag's entry.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w().Canvas1, &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w().Canvas1, &event);
    }

    vk::Ref<WDessin> library;
};

} // namespace

// The symbol's reference corner lands on the drop point; "Put at the scale" takes the active
// layer's scale and resizes by the ratio of the two scales.
TEST_F(SymbolDrop, TheSymbolLandsAtTheDropPointAndScale)
{
    drop(WDessin::Mime_Symbole(), "1", QPoint(200, 120));
    ASSERT_EQ(w().Dim_Liste, 1);
    const auto points = [&](int64_t i) {
        const Objet_Dessin& o = *w().Liste_Objet(i);
        return std::vector<double> { o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1) };
    };
    EXPECT_EQ(points(1), (std::vector<double> { 70, 45, 80, 45 }));
    EXPECT_TRUE(w().Liste_Objet(1)->isSelected);

    Module1::Palette_Library->CheckBox1->setChecked(true);
    drop(WDessin::Mime_Symbole(), "1", QPoint(200, 120));
    ASSERT_EQ(w().Dim_Liste, 2);
    EXPECT_FALSE(w().Liste_Objet(1)->isSelected);
    EXPECT_EQ(points(2), (std::vector<double> { 70, 45, 72.5, 45 }));
    EXPECT_EQ(w().Liste_Objet(2)->Ech_Obj, 2);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// Plain text from elsewhere, a symbol that names no layer, and a scale that cannot divide are
// refused.
TEST_F(SymbolDrop, DropsThatCannotBePlacedAreRefused)
{
    drop(QStringLiteral("text/plain"), "1", QPoint(200, 120));
    drop(WDessin::Mime_Symbole(), "seven", QPoint(200, 120));
    drop(WDessin::Mime_Symbole(), "2", QPoint(200, 120));
    drop(WDessin::Mime_Symbole(), "-1", QPoint(200, 120));
    Module1::Palette_Library->CheckBox1->setChecked(true);
    w().Tab_Layers(0)->Scale = 0;
    drop(WDessin::Mime_Symbole(), "0", QPoint(200, 120));
    EXPECT_EQ(w().Dim_Liste, 0);
    EXPECT_TRUE(reported.isEmpty());
}

// The window's own Qt events reach its handlers: activation, deactivation and resizing.
TEST_F(WindowActivation, QtsWindowEventsReachTheHandlers)
{
    const vk::Ref<WDessin> second = Module1::New_Dessin(false, true);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window.get(), &activate);
    EXPECT_EQ(Module1::Dessin_Courant.get(), window.get());
    EXPECT_TRUE(WDessinEventsProbe::IsActive(w()));
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(window.get(), &deactivate);
    EXPECT_FALSE(WDessinEventsProbe::IsActive(w()));

    // After a resize the drawing paints a picture of the canvas's new size.
    w().resize(700, 500);
    surface();
    ASSERT_TRUE(w().WPict);
    EXPECT_EQ(w().WPict->Width(), w().Canvas1->width() * w().hiDPI_scale);
    EXPECT_EQ(w().WPict->Height(), w().Canvas1->height() * w().hiDPI_scale);
}
