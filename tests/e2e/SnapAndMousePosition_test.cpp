// The snap palette and the mouse-position window in the running program: Window > Snap and
// Window > Mouse position show and hide them, a click on a snap toggle changes what the pointer
// snaps to on the drawing, and the mouse-position window follows the pointer in the drawing's
// unit.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/SnapModes_TestSupport.h"
#include "palettes/snap/Attir_Palette.h"
#include "palettes/snap/Little_Attir_Palette.h"
#include "palettes/snap/WMousePosition.h"
#include "platform/graphics/Canvas.h"

#include <QRegularExpression>

namespace {

class SnapAndMousePosition : public vktest::RunningProgram {
protected:
    // The snap modes are the run's, not the program's: the next session finds them as they were.
    ~SnapAndMousePosition() override { snaps.restore(); }

    static bool snapShown()
    {
        return Module1::Palette_Attir->isVisible() || Module1::Palette_LittleAttir->isVisible();
    }
    static void toggle(Attir_Palette::Bascule b)
    {
        QTest::mouseClick(&Module1::Palette_Attir->Toggle(b), Qt::LeftButton, {}, QPoint(14, 12));
        settle();
    }
    static QString cursorShown()
    {
        const WMousePosition& r = *Module1::Palette_MousePosition;
        return r.xMP.text() + QLatin1Char(' ') + r.yMP.text();
    }
    road::User user;
    SavedSnapModes snaps;
};

TEST_F(SnapAndMousePosition, TheWindowMenuShowsThemAndTheyServeTheDrawing)
{
    const Vorkanda_MenuBar& m = *App().Menus;
    // A first start shows both, with their check marks.
    EXPECT_TRUE(m.WindowsAttirances->isChecked());
    EXPECT_TRUE(snapShown());
    EXPECT_TRUE(m.WindowsMouseposition->isChecked());
    EXPECT_TRUE(Module1::Palette_MousePosition->isVisible());

    for (const char* item : { "WindowsAttirances", "WindowsMouseposition" }) {
        user.menu(item);
        EXPECT_FALSE(Menu_Item(QString::fromLatin1(item))->isChecked()) << item;
    }
    EXPECT_FALSE(snapShown());
    EXPECT_FALSE(Module1::Palette_MousePosition->isVisible());
    for (const char* item : { "WindowsAttirances", "WindowsMouseposition" })
        user.menu(item);
    EXPECT_TRUE(Module1::Palette_Attir->isVisible()) << "the full palette comes back";
    EXPECT_TRUE(Module1::Palette_MousePosition->isVisible());
    EXPECT_TRUE(m.WindowsAttirances->isChecked());
    EXPECT_TRUE(m.WindowsMouseposition->isChecked());

    // No snapping at all: the pointer is where it is, and the window shows it there.
    for (const Attir_Palette::Bascule b :
        { Attir_Palette::Extr, Attir_Palette::Centre, Attir_Palette::Grill })
        toggle(b);
    EXPECT_FALSE(Module1::Fl_Attir_Extremite);
    EXPECT_FALSE(Module1::Fl_Attir_Grille);
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(100, 100), QPoint(300, 100));
    ASSERT_EQ(user.drawing().Dim_Liste, 1);
    user.hover(QPoint(100, 100));
    const QString atEnd = cursorShown();
    user.hover(QPoint(104, 103));
    const QString beside = cursorShown();
    EXPECT_NE(beside, atEnd);
    // The drawing's decimals, no more.
    const int64_t decimals = user.drawing().w_Data_Prefs->nb_virgule;
    const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d{%1} -?\\d+\\.\\d{%1}$").arg(decimals));
    EXPECT_TRUE(number.match(beside).hasMatch()) << beside.toStdString();

    // Vertex snapping on by its toggle: the same place now shows the line's end.
    toggle(Attir_Palette::Extr);
    EXPECT_TRUE(Module1::Fl_Attir_Extremite);
    user.hover(QPoint(104, 103));
    EXPECT_EQ(cursorShown(), atEnd);
}

} // namespace
