// The snap palette: what its toggles and letter keys do with the snap flags and with the front
// drawing, the close box of the three small windows, the shared place, translucency and the
// collapse into the compact palette.

#include "palettes/SnapPalettesFixture.h"

#include "common/Module1_Windows.h"

#include <QEnterEvent>
#include <QTest>

namespace {

QList<bool> flags()
{
    QList<bool> all;
    for (int i = 0; i < Attir_Palette::Nb_Bascules; ++i)
        all << Attir_Palette::Flag(static_cast<Attir_Palette::Bascule>(i));
    return all;
}

void clickOn(QWidget& toggle)
{
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(14, 12));
}

class SnapPalette : public SnapPalettesTest {
protected:
    SnapPalette()
    {
        snap().show();
        QTest::qWait(1);
    }
    void sendLeave(QWidget& window)
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&window, &leave);
    }
    void sendEnter(QWidget& window)
    {
        const QPointF inside(5, 5);
        QEnterEvent enter(inside, inside, window.mapToGlobal(inside));
        QCoreApplication::sendEvent(&window, &enter);
    }
};

TEST_F(SnapPalette, EachLetterInEitherCaseTurnsItsOneModeAndTheCompactPaletteFollows)
{
    Module1::Dessin_Courant = nullptr;
    const struct {
        const char* keys;
        Attir_Palette::Bascule mode;
    } cases[]
        = { { "gG", Attir_Palette::Grill }, { "eE", Attir_Palette::Extr }, { "cC", Attir_Palette::Centre },
              { "iI", Attir_Palette::Inters }, { "pP", Attir_Palette::Perp }, { "tT", Attir_Palette::Tang } };
    for (const auto& c : cases) {
        for (const QChar key : QString::fromLatin1(c.keys)) {
            QList<bool> expected = flags();
            expected[c.mode] = !expected[c.mode];
            snap().KeyPressed(QString(key));
            EXPECT_EQ(flags(), expected) << key.toLatin1();
        }
    }
    // "i" from the initial values: intersections on, and their letter shows in the strip.
    EXPECT_FALSE(Module1::Fl_Attir_Intersection);
    EXPECT_FALSE(strip().Label(4).isVisibleTo(&strip()));
    snap().KeyPressed(QStringLiteral("i"));
    EXPECT_TRUE(Module1::Fl_Attir_Intersection);
    EXPECT_TRUE(strip().Label(4).isVisibleTo(&strip()));
    EXPECT_EQ(strip().Label(4).geometry(), QRect(48, 0, 14, 20));

    // Another key, or a key of two letters, switches nothing but still brings the strip up to
    // date with a flag that was set behind its back.
    Module1::Fl_Attir_Tangente = true;
    for (const char* key : { "x", "ii", "" }) {
        const QList<bool> before = flags();
        strip().Label(6).hide();
        snap().KeyPressed(QString::fromLatin1(key));
        EXPECT_EQ(flags(), before) << key;
        EXPECT_TRUE(strip().Label(6).isVisibleTo(&strip())) << key;
    }
}

// A click only switches the mode: the drawing's pending perpendicular stays, the strip stays. The
// key switching the mode off also drops what the drawing was holding.
TEST_F(SnapPalette, AClickNeverTouchesTheDrawingAKeyDropsItsPendingConstruction)
{
    Module1::Fl_Attir_Perpendiculaire = true;
    Module1::Fl_Attir_Tangente = true;
    strip().Update();
    w().Fl_Perpendiculaire = true;
    w().Ref_Perp_Abs = 5;
    w().Fl_Tangente = true;

    clickOn(snap().CPerp());
    clickOn(snap().CTang());
    EXPECT_FALSE(Module1::Fl_Attir_Perpendiculaire);
    EXPECT_FALSE(Module1::Fl_Attir_Tangente);
    EXPECT_TRUE(w().Fl_Perpendiculaire);
    EXPECT_EQ(w().Ref_Perp_Abs, 5);
    EXPECT_TRUE(w().Fl_Tangente);
    EXPECT_TRUE(strip().Label(5).isVisibleTo(&strip())) << "a click does not update the strip";

    // The keys turning the modes on leave the drawing as it is; turning them off clears it.
    snap().KeyPressed(QStringLiteral("p"));
    snap().KeyPressed(QStringLiteral("T"));
    EXPECT_TRUE(w().Fl_Perpendiculaire);
    EXPECT_TRUE(w().Fl_Tangente);
    snap().KeyPressed(QStringLiteral("P"));
    snap().KeyPressed(QStringLiteral("t"));
    EXPECT_FALSE(Module1::Fl_Attir_Perpendiculaire);
    EXPECT_FALSE(w().Fl_Perpendiculaire);
    EXPECT_EQ(w().Ref_Perp_Abs, 0);
    EXPECT_FALSE(w().Fl_Tangente);

    // With no drawing open the keys only switch their flags.
    Module1::Dessin_Courant = nullptr;
    snap().KeyPressed(QStringLiteral("p"));
    snap().KeyPressed(QStringLiteral("p"));
    EXPECT_FALSE(Module1::Fl_Attir_Perpendiculaire);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// The drawing's snapping follows a click on the vertex toggle: the line tool's pointer goes to
// the line's end while vertices snap, and stays where it is once the toggle is off.
TEST_F(SnapPalette, TheDrawingsSnappingFollowsAClickOnAToggle)
{
    SavedSnapModes::allOff();
    addLine(w(), 100, 100, 300, 100);
    tool(2, 256);
    const double dx = w().deltax;
    const double dy = w().deltay;
    const QPoint near(static_cast<int>(103 + dx), static_cast<int>(102 + dy));
    const auto hover = [&] {
        QTest::mouseMove(w().Canvas1, near + QPoint(1, 1));
        QTest::mouseMove(w().Canvas1, near);
    };
    hover();
    EXPECT_DOUBLE_EQ(Geometrie::X_Curseur - dx, 103);
    EXPECT_DOUBLE_EQ(Geometrie::Y_Curseur - dy, 102);

    clickOn(snap().CExtr());
    ASSERT_TRUE(Module1::Fl_Attir_Extremite);
    hover();
    EXPECT_DOUBLE_EQ(Geometrie::X_Curseur - dx, 100);
    EXPECT_DOUBLE_EQ(Geometrie::Y_Curseur - dy, 100);
}

// A letter typed in the palette: with a drawing open it goes to the drawing's keyboard handler;
// without one the palette switches its mode and offers the key to the tools palette.
TEST_F(SnapPalette, KeysTypedInThePaletteGoToTheDrawingOrTheShortcuts)
{
    const bool before = Module1::Fl_Attir_Extremite;
    QTest::keyClick(&snap(), Qt::Key_E);
    EXPECT_NE(Module1::Fl_Attir_Extremite, before) << "the drawing's handler hands the letter back, once";

    Module1::Dessin_Courant = nullptr;
    const int64_t beeps = ui->beepCount();
    QTest::keyClick(&snap(), Qt::Key_E);
    EXPECT_EQ(Module1::Fl_Attir_Extremite, before);
    QTest::keyClick(&snap(), Qt::Key_R);
    EXPECT_EQ(ui->beepCount(), beeps + 1) << "the tools palette had no drawing to choose a tool for";
}

// The close box of the three small windows hides the window and removes its check mark; a close
// request up to 30 ticks after one made by quitting lets the window close.
TEST_F(SnapPalette, TheCloseBoxHidesAndUnchecksExceptRightAfterAQuit)
{
    const struct {
        QWidget* window;
        QAction* item;
    } cases[] = { { &snap(), app.Menus->WindowsAttirances }, { &strip(), app.Menus->WindowsAttirances },
        { &readOut(), app.Menus->WindowsMouseposition } };
    for (const auto& c : cases) {
        const std::string name = c.window->objectName().toStdString();
        Module1::Quit_Ticks = vk::Ticks() - 1000;
        c.window->show();
        c.item->setChecked(true);
        EXPECT_FALSE(c.window->close()) << name;
        EXPECT_FALSE(c.window->isVisible()) << name;
        EXPECT_FALSE(c.item->isChecked()) << name;

        c.window->show();
        c.item->setChecked(true);
        Module1::Fl_Quitting = true;
        EXPECT_TRUE(c.window->close()) << name;
        Module1::Fl_Quitting = false;
        EXPECT_GE(Module1::Quit_Ticks, vk::Ticks() - 1) << name;
        c.window->show();
        EXPECT_TRUE(c.window->close()) << name << ": right after the quit's own request";
        EXPECT_TRUE(c.item->isChecked()) << name;
    }
}

// Both snap palettes keep one place: every deactivation stores the frame's place, a move only once
// start-up is done; a palette left off every screen comes back at (4, 57) when activated.
TEST_F(SnapPalette, BothSnapPalettesShareOneRememberedPlace)
{
    Module1::Fl_App_Ready = false;
    const int64_t left = Module1::Left_Attir_Palette;
    snap().move(200, 220);
    EXPECT_EQ(Module1::Left_Attir_Palette, left) << "start-up's own placing is not kept";
    snap().Event_Deactivated();
    EXPECT_EQ(Module1::Left_Attir_Palette, 200);
    EXPECT_EQ(Module1::Top_Attir_Palette, 220);

    Module1::Fl_App_Ready = true;
    strip().show();
    strip().move(150, 160);
    EXPECT_EQ(Module1::Left_Attir_Palette, 150);
    EXPECT_EQ(Module1::Top_Attir_Palette, 160);
    Little_Attir_Palette opened;
    EXPECT_EQ(opened.pos(), QPoint(150, 160)) << "a new snap palette opens there";

    snap().move(-5000, -5000);
    snap().Event_Activated();
    EXPECT_EQ(snap().pos(), QPoint(4, 57));
}

// With the item checked, the palette is opaque with the pointer inside it and translucent
// outside; with palettes retracting it collapses into the strip at the same inside corner, and
// the strip opens out into it again.
TEST_F(SnapPalette, LeavingMakesItTranslucentAndCollapsesIntoTheStripAndBack)
{
    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
    snap().move(300, 200);
    sendEnter(snap());
    EXPECT_DOUBLE_EQ(snap().windowOpacity(), 1.0);
    sendLeave(snap());
    EXPECT_NEAR(snap().windowOpacity(), 0.9, 0.01);
    EXPECT_TRUE(snap().isVisible()) << "no collapse without retracting palettes";

    Module1::Gbl_Data_Prefs->fl_auto_retractable = true;
    Module1::Fl_Attir_Intersection = true;
    sendEnter(snap());
    sendLeave(snap());
    QTest::qWait(1);
    EXPECT_FALSE(snap().isVisible());
    ASSERT_TRUE(strip().isVisible());
    EXPECT_EQ(strip().geometry().topLeft(), snap().geometry().topLeft());
    EXPECT_TRUE(strip().Label(4).isVisible()) << "the strip was brought up to date";

    strip().move(320, 240);
    const QPoint corner = strip().geometry().topLeft();
    sendEnter(strip());
    QTest::qWait(1);
    EXPECT_FALSE(strip().isVisible());
    ASSERT_TRUE(snap().isVisible());
    EXPECT_EQ(snap().geometry().topLeft(), corner);

    // Without the check mark, or while a file dialog is up, the pointer changes nothing.
    for (const bool checked : { false, true }) {
        app.Menus->WindowsAttirances->setChecked(checked);
        Module1::Fl_PaletteFocus = checked ? false : true;
        Module1::SetTransparency(snap(), 0.5F);
        sendEnter(snap());
        sendLeave(snap());
        EXPECT_NEAR(snap().windowOpacity(), 0.5, 0.01) << checked;
        EXPECT_TRUE(snap().isVisible()) << checked;
        strip().show();
        sendEnter(strip());
        EXPECT_TRUE(strip().isVisible()) << checked;
    }
    Module1::Fl_PaletteFocus = true;
}

} // namespace
