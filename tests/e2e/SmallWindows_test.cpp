// The small windows in the running program, reached as a user reaches them: the origin marker
// dragged onto the drawing and the origin window answered; Views > Add the current view... typed
// into and confirmed; File > Open Recent > Number of files... typed into and confirmed; the
// scissors and pencil options from a double click on their tool buttons. What they set is what the
// saved drawing, the menus and the next start of the program find; the rulers show the new origin.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "app/menus/Menu_ItemClasses.h"
#include "app/preferences/TFile.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/options/Dialog_Name_View.h"
#include "dialogs/options/Dialog_NbFilesOpenR.h"
#include "drawing/render/RulerCanvas.h"
#include "drawing/render/View_stored.h"

#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class SmallWindows : public vktest::RunningProgram {
protected:
    ~SmallWindows() override
    {
        Module1::Fl_Scissor_Cut2 = true;
        Module1::Fl_Vectorize = false;
        Module1::Nb_Files_OpenRecent = 10;
    }

    // A press on the origin marker, a drag onto the drawing and the release there, in the
    // marker's own points.
    static void dragOrigin(WDessin& w, QPoint to)
    {
        QWidget& marker = *w.Originator;
        const auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(p), marker.mapToGlobal(QPointF(p)), button, held, {});
            QApplication::sendEvent(&marker, &e);
        };
        send(QEvent::MouseButtonPress, QPoint(4, 4), Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (QPoint(4, 4) + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        settle();
    }

    // A double click on a tool's button, and the moment the palette waits before the options.
    static void doubleClickTool(int64_t tool)
    {
        Module1::Palette_Outils->resize(Tools_Palette::Largeur_Large, Tools_Palette::Hauteur);
        Module1::Palette_Outils->show();
        QWidget& button = Module1::Palette_Outils->Tools(tool);
        const QPoint at(10, 10);
        const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(at), button.mapToGlobal(QPointF(at)), Qt::LeftButton, held, {});
            QApplication::sendEvent(&button, &e);
        };
        // As the window system delivers a double click: a click, then a second press reported
        // as a double click, and its release.
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        road::User::waitForToolOptions();
    }

    static QString preferencesLine(const QString& name)
    {
        QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/Vorkanda/") + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed()
                                              : QStringLiteral("none");
    }

    road::User user;
    QTemporaryDir documents;
};

} // namespace

TEST_F(SmallWindows, TheOriginMarkerMovesTheOriginThatTheFileAndTheRulersKeep)
{
    WDessin& w = user.drawing();
    w.w_Data_Prefs->unite = 100;
    w.w_Data_Prefs->echelle = 1;
    w.Coef_Zoom = 1;
    w.Fl_Fichiermodifie = false;
    ui->answerWindow(QStringLiteral("Dialog_Origin"))
        .fill(QStringLiteral("TextField_x"), QStringLiteral("10+2.5"))
        .fill(QStringLiteral("TextField_y"), QStringLiteral("2"))
        .press(QStringLiteral("PushButton1"));
    dragOrigin(w, QPoint(200, 150));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_DOUBLE_EQ(w.dx_origine, 354.3307086614173);
    EXPECT_DOUBLE_EQ(w.dy_origine, 2 * 28.346456692913385);
    EXPECT_FALSE(w.Fl_Fichiermodifie);
    // The top ruler's zero stands over the new origin, in picture pixels.
    const GraphicRuler& top = *w.topRuler->ruler;
    EXPECT_NEAR(
        top.origin, (w.dx_origine + w.deltax) * w.Coef_Zoom * static_cast<double>(w.hiDPI_scale), 1.0);

    // Cancelled: the origin stays where it is.
    ui->answerWindow(QStringLiteral("Dialog_Origin")).key(Qt::Key_Escape);
    dragOrigin(w, QPoint(300, 300));
    EXPECT_DOUBLE_EQ(w.dx_origine, 354.3307086614173);

    saveCloseAndReopen(documents.filePath(QStringLiteral("origin.vrkd")));
    EXPECT_DOUBLE_EQ(Module1::Dessin_Courant->dx_origine, 354.3307086614173);
    EXPECT_DOUBLE_EQ(Module1::Dessin_Courant->dy_origine, 2 * 28.346456692913385);
}

TEST_F(SmallWindows, AViewIsStoredUnderTheTypedNameAndListedWithItsKey)
{
    WDessin& w = user.drawing();
    w.Fl_Fichiermodifie = false;
    ASSERT_TRUE(choose("MViews_Add"));
    Dialog_Name_View& window = Dialog_Name_View::Instance();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.TextField1.text(), QStringLiteral("View 1"));
    EXPECT_EQ(window.TextField1.selectedText(), QStringLiteral("View 1"));
    QTest::keyClicks(&window.TextField1, QStringLiteral("Plan & coupe"));
    QTest::mouseClick(&window.PushButton1, Qt::LeftButton);
    settle();
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(w.Views_stored.Count(), 1);
    EXPECT_EQ(w.Views_stored(0)->name_view, QStringLiteral("Plan & coupe"));
    EXPECT_TRUE(w.Fl_Fichiermodifie);
    const QList<QAction*> items = w.MenuViews()->menu()->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));

    // Cancel, by Escape, stores nothing.
    ASSERT_TRUE(choose("MViews_Add"));
    Dialog_Name_View& again = Dialog_Name_View::Instance();
    EXPECT_EQ(again.TextField1.text(), QStringLiteral("View 2"));
    QTest::keyClick(&again.TextField1, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(Dialog_Name_View::Existe());
    EXPECT_EQ(w.Views_stored.Count(), 1);

    saveCloseAndReopen(documents.filePath(QStringLiteral("views.vrkd")));
    ASSERT_EQ(Module1::Dessin_Courant->Views_stored.Count(), 1);
    EXPECT_EQ(Module1::Dessin_Courant->Views_stored(0)->name_view, QStringLiteral("Plan & coupe"));
}

TEST_F(SmallWindows, TheNumberOfRecentFilesShortensTheListAndIsKept)
{
    // Three drawings saved and closed: Open Recent lists them, oldest first.
    for (const char* name : { "a.vrkd", "b.vrkd", "c.vrkd" }) {
        ui->answerFile(documents.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(choose("SaveasVorkandafile"));
        const QPointer<WDessin> saved = Module1::Dessin_Courant.get();
        ASSERT_TRUE(choose("CNewPlan"));
        saved->close();
        settle();
    }
    QMenu& recent = *App().Menus->FileOpenR;
    // A separator reads "-", followed by any text it would show.
    const auto shownNames = [&recent] {
        QStringList shown;
        for (const QAction* item : recent.actions())
            shown << (item->isSeparator() ? QStringLiteral("-") + item->text() : item->text());
        return shown;
    };
    ASSERT_GE(recent.actions().size(), 3 + 3);
    EXPECT_EQ(shownNames().mid(shownNames().size() - 6, 3), QStringList({ "a", "b", "c" }));
    auto* numberItem = dynamic_cast<MOpenRecent*>(recent.actions().last());
    ASSERT_NE(numberItem, nullptr);
    EXPECT_EQ(numberItem->text(), QStringLiteral("Number of files..."));
    ASSERT_TRUE(choose(*numberItem));
    Dialog_NbFilesOpenR& window = Dialog_NbFilesOpenR::Instance();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.TextField1.selectedText(), QStringLiteral("10"));
    QTest::keyClick(&window.TextField1, Qt::Key_Escape); // no way out but OK
    EXPECT_TRUE(window.isVisible());
    QTest::keyClicks(&window.TextField1, QStringLiteral("2.9"));
    QTest::keyClick(&window.TextField1, Qt::Key_Return);
    settle();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Module1::Nb_Files_OpenRecent, 2);
    EXPECT_EQ(shownNames(), QStringList({ "b", "c", "-", "Erase the menu", "Number of files..." }));

    stop();
    Module1::Nb_Files_OpenRecent = 10;
    EXPECT_EQ(preferencesLine(QStringLiteral("VorkandaOpenRecent")), "2");
    start();
    EXPECT_EQ(Module1::Nb_Files_OpenRecent, 2);
    EXPECT_EQ(App().Menus->FileOpenR->actions().size(), 2 + 3);
}

TEST_F(SmallWindows, ToolOptionsFromADoubleClickAreKeptInThePreferences)
{
    Module1::Fl_Scissor_Cut2 = true;
    Module1::Fl_Vectorize = false;
    ui->answerWindow(QStringLiteral("DialOptionToolScissor"))
        .check(QStringLiteral("CheckBox1"), false)
        .press(QStringLiteral("PushButton1"));
    doubleClickTool(Tools_Palette::Outil_Ciseaux);
    ui->answerWindow(QStringLiteral("DialogVectorize"))
        .check(QStringLiteral("CheckBox1"))
        .key(Qt::Key_Return);
    doubleClickTool(Tools_Palette::Outil_Crayon);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_FALSE(Module1::Fl_Scissor_Cut2);
    EXPECT_TRUE(Module1::Fl_Vectorize);

    stop();
    Module1::Fl_Scissor_Cut2 = true;
    Module1::Fl_Vectorize = false;
    start();
    EXPECT_FALSE(Module1::Fl_Scissor_Cut2);
    EXPECT_TRUE(Module1::Fl_Vectorize);
}
