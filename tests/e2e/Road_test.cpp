// A user's first sessions on the real program: start-up with a fresh per-user folder, drawing
// with the tools palette, changing attributes and typed values, undo and redo, copy and paste,
// zooming and scrolling with the wheel, saving, switching to another program and back, quitting,
// starting again on another screen and reopening the drawing from Open Recent.
//
// The program is started once per process, as a user starts it: each session runs in a child
// process of this test program, in the same per-user folder, and ends through the File menu's
// Quit inside the event loop, so that the preferences are written by the program's own closing.
// The first session runs on a small screen (1024 x 768), the second on a large one (2560 x 1440):
// the offscreen platform's screen, set by the parent. The sessions drive the program only
// through what a user touches; the checks read the model and where the windows lie.

#include "app/Vorkanda.h"
#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "app/preferences/Module1_OpenRecent.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/render/RulerCanvas.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/files/UserFolders.h"
#include "platform/ui/ScriptedUi.h"

#include "TestInChild.h"
#include "TestSupport.h"
#include "e2e/DrawingBytes.h"
#include "e2e/RoadUser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcessEnvironment>
#include <QScreen>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>


namespace {

using road::runSession;
using road::User;

// The per-user folder of the sessions; empty in the parent run, where the sessions are skipped.
QString sessionFolder()
{
    return qEnvironmentVariable("VK_ROAD_HOME");
}

// Points the per-user folders at the sessions' folder, as a user's login would.
void useSessionFolder(const QString& home)
{
    vktest::usePrivateHome(home);
    QDir().mkpath(home + "/Documents");
}

QString roadFile()
{
    return sessionFolder() + "/Documents/road.vrkd";
}

// Everything the file keeps of a drawing: its objects with their attributes, its layers and
// its settings (view included), as the writer puts them.
QByteArray records(WDessin& w)
{
    return vktest::drawingBytes(w);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a reopened drawing must have kept: the record of each object (a text without a character
// is not kept by design), the layers' names and the settings with the view.
QStringList kept(WDessin& w)
{
    QStringList list;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const auto* text = dynamic_cast<const Objet_String*>(w.Liste_Objet(i).get());
        if (text == nullptr || !text->Texte.trimmed().isEmpty())
            list << w.Liste_Objet(i)->Return_As_String();
    }
    for (const auto& layer : w.Tab_Layers)
        list << "layer " + layer->NameLayer;
    list << WDessinProbe::settings(w);
    return list;
}

// The kinds of the drawing's objects, in list order.
QStringList kinds(WDessin& w)
{
    QStringList list;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const Objet_Dessin* o = w.Liste_Objet(i).get();
        if (dynamic_cast<const Objet_Line*>(o))
            list << "line";
        else if (dynamic_cast<const Objet_Rect*>(o))
            list << "rect";
        else if (dynamic_cast<const Objet_Oval*>(o))
            list << "oval";
        else if (dynamic_cast<const Objet_Arc*>(o))
            list << "arc";
        else if (dynamic_cast<const Objet_Spline*>(o))
            list << "spline";
        else if (dynamic_cast<const Objet_Polygon*>(o))
            list << "polygon";
        else if (dynamic_cast<const Objet_String*>(o))
            list << "text";
        else
            list << "other";
    }
    return list;
}

// An object's points, "x,y" each, in drawing units.
std::string points(const Objet_Dessin& o)
{
    QStringList list;
    for (int64_t i = 0; i <= o.LPointsX.LastIndex(); ++i)
        list << QStringLiteral("%1,%2").arg(o.LPointsX(i)).arg(o.LPointsY(i));
    return list.join(u' ').toStdString();
}

// With VK_ROAD_SHOTS naming a folder (a run on a real display), a picture of the whole screen
// at this moment of the road.
void shot(const char* name)
{
    const QString folder = qEnvironmentVariable("VK_ROAD_SHOTS");
    if (folder.isEmpty())
        return;
    User::settle();
    QTest::qWait(300);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(folder + "/" + QString::fromLatin1(name) + ".png");
}

// ---------------------------------------------------------------------------------------
// The parent: two sessions in the same per-user folder, one after the other.
// ---------------------------------------------------------------------------------------

TEST(Road, DrawSaveQuitStartAgainAndReopen)
{
    if (!sessionFolder().isEmpty())
        GTEST_SKIP() << "inside a session";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::pair<const char*, QSize> sessions[]
        = { { "RoadSession.First", QSize(1024, 768) }, { "RoadSession.Second", QSize(2560, 1440) },
              { "RoadSession.ArrowKeysMoveThePastedCopy", QSize(1024, 768) } };
    for (const auto& [session, screen] : sessions) {
        QProcessEnvironment env;
        env.insert("VK_ROAD_HOME", home.path());
        env.insert("QT_QPA_PLATFORM", vktest::offscreenWithScreen(home.path(), screen));
        const vktest::ChildRun child = vktest::runChild(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_filter=") + QString::fromLatin1(session) }, env);
        const std::string out = child.output.toStdString();
        EXPECT_TRUE(child.passed()) << session << ": " << child.verdict() << "\n" << out;
        EXPECT_TRUE(child.output.contains("[  PASSED  ] 1 test")) << session << "\n" << out;
        if (!child.passed())
            return;
    }
}

// ---------------------------------------------------------------------------------------
// The sessions.
// ---------------------------------------------------------------------------------------

class RoadSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (sessionFolder().isEmpty())
            GTEST_SKIP() << "run by Road.DrawSaveQuitStartAgainAndReopen";
        useSessionFolder(sessionFolder());
        vk::setErrorReporter([this](const std::exception* e, const QString& tag) {
            reported << tag + ": " + (e ? QString::fromUtf8(e->what()) : QString());
        });
    }
    void TearDown() override { vk::setErrorReporter({}); }

    QStringList reported;
    User user;
};

// What the first session leaves for the second to find: the palettes' places and the chosen
// attributes, one "name value" a line.
QString expectedFile()
{
    return sessionFolder() + "/expected.txt";
}

QStringList remembered()
{
    const auto place = [](const QWidget& w) { return QStringLiteral("%1,%2").arg(w.x()).arg(w.y()); };
    return { "tools " + place(*Module1::Palette_Outils), "attributes " + place(*Module1::Palette_Attributs),
        "edit " + place(*Module1::Palette_Edit) };
}

double length(const Objet_Dessin& o)
{
    return std::hypot(o.LPointsX(1) - o.LPointsX(0), o.LPointsY(1) - o.LPointsY(0));
}

std::string joined(const QStringList& list)
{
    return list.join(' ').toStdString();
}

QRect onScreen(const QWidget& w)
{
    return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
}

// Everything of the program a user sees lies inside the screen's available area: the frame, the
// front drawing's window inside the frame's window area, its bars beside its canvas, and the
// shown palettes.
void expectInsideTheScreen(const char* when)
{
    SCOPED_TRACE(when);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QMainWindow& frame = *App().MDI_Frame;
    EXPECT_TRUE(area.contains(frame.frameGeometry()));
    const QRect windows = onScreen(*App().MDI_Area->viewport());
    EXPECT_TRUE(area.contains(windows));
    const WDessin& w = *Module1::Dessin_Courant;
    const QWidget* sub = w.parentWidget();
    ASSERT_NE(qobject_cast<const QMdiSubWindow*>(sub), nullptr);
    EXPECT_TRUE(windows.contains(onScreen(*sub)));
    const QRect canvas = onScreen(*w.Canvas1);
    for (const QWidget* bar : std::initializer_list<const QWidget*> { w.PopupMenuZoom, w.Canvas2, w.Canvas9,
             w.TextField1, w.ScrollBar1, w.ScrollBar2, w.PopupMenu1, w.Command_Label, w.Command_Input(8),
             w.data_Labels(8), w.topRuler, w.leftRuler }) {
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_TRUE(windows.contains(onScreen(*bar)));
        // The command bar gives its strip to the canvas while it is hidden.
        if (bar->isVisible()) {
            EXPECT_FALSE(onScreen(*bar).intersects(canvas));
        }
    }
    EXPECT_TRUE(windows.contains(canvas));
    for (const QWidget* palette : std::initializer_list<const QWidget*> { Module1::Palette_Outils.get(),
             Module1::Palette_Attributs.get(), Module1::Palette_Edit.get(), Module1::Palette_Text.get() }) {
        SCOPED_TRACE(palette->windowTitle().toStdString());
        if (palette->isVisible()) {
            EXPECT_TRUE(area.contains(Module1::Cadre_Fenetre(*palette)));
        }
        EXPECT_EQ(palette->parentWidget(), &frame);
    }
}

// Another program in front and back, twice: the palettes come back and no error shows.
void expectProgramSwitchKeepsThePalettes(const vk::ScriptedUi& ui, const QStringList& reported)
{
    const int64_t asked = ui.requests().size();
    for (int i = 0; i < 2; ++i)
        User::switchProgramAndBack();
    for (const QWidget* palette : std::initializer_list<const QWidget*> {
             Module1::Palette_Outils.get(), Module1::Palette_Attributs.get(), Module1::Palette_Edit.get() })
        EXPECT_TRUE(palette->isVisible()) << palette->windowTitle().toStdString();
    EXPECT_EQ(ui.requests().size(), asked) << "a box was shown";
    EXPECT_TRUE(reported.isEmpty()) << joined(reported);
}

TEST_F(RoadSession, First)
{
    vk::ScopedUi ui;
    const bool ended = runSession([&] {
        try {
            // A fresh start: a front drawing and the palettes.
            ASSERT_TRUE(Module1::Dessin_Courant);
            ASSERT_TRUE(Module1::Palette_Outils);
            ASSERT_TRUE(Module1::Palette_Attributs);
            ASSERT_TRUE(Module1::Palette_Edit);
            WDessin& w = user.drawing();
            EXPECT_EQ(w.Dim_Liste, 0);
            EXPECT_FALSE(QFile::exists(roadFile()));
            expectInsideTheScreen("first start");

            // Drawing with each tool of the tools palette.
            user.chooseTool(Tools_Palette::Outil_Ligne);
            user.drag(QPoint(100, 100), QPoint(300, 100));
            user.chooseTool(Tools_Palette::Outil_Rect);
            user.drag(QPoint(100, 150), QPoint(250, 250));
            user.chooseTool(Tools_Palette::Outil_Ovale);
            user.drag(QPoint(300, 150), QPoint(400, 230));
            user.chooseTool(Tools_Palette::Outil_Arc);
            // The arc: a drag sets its radius, a second one from its end turns that end.
            user.drag(QPoint(250, 480), QPoint(330, 480));
            user.drag(QPoint(330, 480), QPoint(250, 560));
            user.chooseTool(Tools_Palette::Outil_Polygone);
            user.drag(QPoint(100, 300), QPoint(200, 300));
            user.click(QPoint(200, 380));
            user.doubleClick(QPoint(100, 380));
            user.chooseTool(Tools_Palette::Outil_Spline);
            user.drag(QPoint(300, 300), QPoint(350, 300));
            user.click(QPoint(400, 350));
            user.doubleClick(QPoint(450, 300));
            user.chooseTool(Tools_Palette::Outil_Texte);
            user.click(QPoint(400, 420));
            // Typed into the in-place editor, which a press on empty space closes.
            ASSERT_TRUE(w.EditField1->isVisible());
            QTest::keyClicks(w.EditField1, QStringLiteral("Hello"));
            User::settle();
            user.chooseTool(Tools_Palette::Outil_Fleche);
            user.click(QPoint(450, 650));
            EXPECT_FALSE(w.EditField1->isVisible());
            ASSERT_EQ(joined(kinds(w)), "line rect oval arc polygon spline text");
            ASSERT_EQ(dynamic_cast<const Objet_String&>(*w.Liste_Objet(7)).Texte.toStdString(), "Hello");
            // Every clicked point is kept, on its grid point: the grid snap is on by default.
            const double step = w.w_Data_Prefs->pas_Grille;
            const auto onGrid = [&](std::initializer_list<QPoint> clicks) {
                QStringList list;
                for (const QPoint& p : clicks)
                    list << QStringLiteral("%1,%2")
                                .arg(std::round(p.x() / step) * step)
                                .arg(std::round(p.y() / step) * step);
                return list.join(u' ').toStdString();
            };
            ASSERT_EQ(w.deltax, 0);
            ASSERT_EQ(w.deltay, 0);
            ASSERT_EQ(w.Coef_Zoom, 1);
            EXPECT_EQ(points(*w.Liste_Objet(5)),
                onGrid({ { 100, 300 }, { 200, 300 }, { 200, 380 }, { 100, 380 } }));
            EXPECT_EQ(points(*w.Liste_Objet(6)),
                onGrid({ { 300, 300 }, { 350, 300 }, { 400, 350 }, { 450, 300 } }));
            shot("1-after-drawing");
            EXPECT_TRUE(w.Fl_Fichiermodifie);

            // The segment selected: colour, width and dash from the attributes palette, a new
            // length typed into the edit palette.
            user.click(QPoint(200, 100));
            ASSERT_EQ(w.NbSelected, 1);
            ASSERT_EQ(w.Liste_Selected(1), 1);
            Objet_Dessin& segment = *w.Liste_Objet(1);
            Attribut_Palette& attributes = *Module1::Palette_Attributs;
            QList<QByteArray> steps { records(w) };

            // Pop-up menus are answered through the user interface, as message boxes are: the
            // colour menu's fourth row, then the second dash pattern of the table.
            ui->answerMenu(3);
            QTest::mouseClick(&attributes.LineColor, Qt::LeftButton, {}, QPoint(8, 8));
            User::settle();
            EXPECT_EQ(segment.CLine, 3);
            steps << records(w);

            const double width = segment.Ep_Trait;
            QTest::keyClick(&attributes.PopupMenu1, Qt::Key_Down);
            User::settle();
            EXPECT_NE(segment.Ep_Trait, width);
            EXPECT_EQ(segment.Ep_Trait, attributes.LSize);
            steps << records(w);

            ui->answerMenu(1);
            QTest::mouseClick(&attributes.CDottedLine, Qt::LeftButton, {},
                QPoint(attributes.CDottedLine.width() / 2, attributes.CDottedLine.height() / 2));
            User::settle();
            EXPECT_TRUE(segment.isPointille);
            steps << records(w);

            const double before = length(segment);
            user.type(Module1::Palette_Edit->EditField7, QStringLiteral("*2"));
            EXPECT_NEAR(length(*w.Liste_Objet(1)), 2 * before, 1e-9);
            EXPECT_TRUE(w.Fl_Fichiermodifie);
            steps << records(w);
            shot("2-selection-and-palettes");
            for (int i = 1; i < steps.size(); ++i)
                EXPECT_NE(steps[i], steps[i - 1]) << "step " << i << " changed nothing";

            // Three undos and one redo, each back at the state of its step.
            for (int back = 3; back >= 1; --back) {
                user.menu("EditUndo");
                EXPECT_EQ(records(w), steps[back]) << "undo to step " << back;
            }
            user.menu("EditRedo");
            EXPECT_EQ(records(w), steps[2]) << "redo";

            // Everything selected with a rectangle, copied, pasted, the copy moved with the keys.
            user.click(QPoint(450, 650));
            EXPECT_EQ(w.NbSelected, 0);
            user.drag(QPoint(60, 60), QPoint(480, 620));
            EXPECT_EQ(w.NbSelected, 7);
            user.menu("EditCopy");
            user.menu("EditPaste");
            ASSERT_EQ(w.Dim_Liste, 14);
            EXPECT_EQ(w.NbSelected, 7);
            EXPECT_EQ(joined(kinds(w)),
                "line rect oval arc polygon spline text line rect oval arc polygon spline text");

            // Zoomed in with the wheel (Ctrl held), the drawing is wider than the canvas: Shift turns
            // the wheel sideways, and only sideways.
            user.hover(QPoint(300, 200));
            for (int i = 0; i < 25; ++i)
                user.wheel(QPoint(300, 200), QPoint(0, 1), Qt::ControlModifier);
            EXPECT_GT(w.Coef_Zoom, 1.5);
            ASSERT_GT(w.ScrollBar1->maximum(), w.ScrollBar1->value());
            const int across = w.ScrollBar1->value();
            const int down = w.ScrollBar2->value();
            user.wheel(QPoint(300, 200), QPoint(0, -1), Qt::ShiftModifier);
            EXPECT_GT(w.ScrollBar1->value(), across);
            EXPECT_EQ(w.ScrollBar2->value(), down);
            EXPECT_EQ(w.deltax, -w.ScrollBar1->value());

            // Saved as road.vrkd through the File menu, with its zoom and scroll place.
            Module1::Palette_Outils->move(40, 120);
            Module1::Palette_Attributs->move(700, 90);
            User::settle();
            ui->answerFile(roadFile());
            user.menu("SaveasVorkandafile");
            EXPECT_EQ(ui->pendingAnswerCount(), 0);
            EXPECT_FALSE(w.Fl_Fichiermodifie);
            EXPECT_EQ(fileBytes(roadFile()), records(w));
            QFile expected(expectedFile());
            EXPECT_TRUE(expected.open(QIODevice::WriteOnly));
            expected.write(remembered().join('\n').toUtf8());
            QFile keptFile(sessionFolder() + "/kept.txt");
            EXPECT_TRUE(keptFile.open(QIODevice::WriteOnly));
            keptFile.write(kept(w).join('\n').toUtf8());
            EXPECT_TRUE(reported.isEmpty()) << joined(reported);
            expectInsideTheScreen("after drawing");
            expectProgramSwitchKeepsThePalettes(ui.ui(), reported);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        // Quit: nothing to ask about a saved drawing.
        const int64_t asked = ui->requests().size();
        user.menu("FileQuit");
        EXPECT_EQ(ui->requests().size(), asked);
    });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(QFile::exists(vk::userDataFolder().Child(Preferences::Nom_Fichier).NativePath()));
    EXPECT_TRUE(reported.isEmpty()) << joined(reported);
}

TEST_F(RoadSession, Second)
{
    vk::ScopedUi ui;
    const bool ended = runSession([&] {
        try {
            // The preferences of the first session.
            const QString expected = QString::fromUtf8(fileBytes(expectedFile()));
            EXPECT_EQ(remembered().join('\n').toStdString(), expected.toStdString());
            QMenu& recent = *App().Menus->FileOpenR;
            ASSERT_FALSE(recent.actions().isEmpty());
            QAction* road = recent.actions().first();
            EXPECT_EQ(road->text().toStdString(), "road");

            // Opened from Open Recent: the same records as saved.
            road->trigger();
            User::settle();

            // Back at its saved zoom and scroll place, on a larger screen.
            WDessin& w = user.drawing();
            EXPECT_EQ(w.MyFile.NativePath(), roadFile());
            EXPECT_EQ(kept(w).join('\n').toStdString(),
                QString::fromUtf8(fileBytes(sessionFolder() + "/kept.txt")).toStdString());
            // The typed text came back with its characters.
            QStringList texts;
            for (int64_t i = 1; i <= w.Dim_Liste; ++i)
                if (const auto* text = dynamic_cast<const Objet_String*>(w.Liste_Objet(i).get()))
                    texts << text->Texte;
            EXPECT_EQ(texts.join(u',').toStdString(), "Hello,Hello");
            EXPECT_TRUE(reported.isEmpty()) << joined(reported);
            expectInsideTheScreen("reopened");
            shot("3-after-reopening");

            // A copy cut in the middle opens what could be read with a clear message; a later
            // save asks for a new name, and neither file is replaced.
            const QByteArray saved = fileBytes(roadFile());
            const QString damaged = sessionFolder() + "/Documents/damaged.vrkd";
            {
                QFile cut(damaged);
                ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
                cut.write(saved.left(saved.size() / 2));
            }
            const int64_t asked = ui->requests().size();
            ui->answerFile(damaged);
            user.menu("FileOpen");
            ASSERT_EQ(ui->requests().size(), asked + 2);
            const vk::ScriptedUi::Request& message = ui->requests().last();
            EXPECT_EQ(message.kind, vk::ScriptedUi::Kind::Message);
            EXPECT_EQ(
                message.message.Message.toStdString(), "The file ends early: some objects are missing.");
            WDessin& partial = user.drawing();
            EXPECT_NE(&partial, &w);
            EXPECT_LT(partial.Dim_Liste, w.Dim_Liste);
            user.menu("FileSave");
            EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::SaveFile);
            EXPECT_EQ(fileBytes(damaged), saved.left(saved.size() / 2));
            EXPECT_EQ(fileBytes(roadFile()), saved);
            EXPECT_TRUE(reported.isEmpty()) << joined(reported);
            // Closing the part read without saving it.
            ui->answerMessage(vk::MessageButton::Alternate);
            user.menu("FileClose");
            expectProgramSwitchKeepsThePalettes(ui.ui(), reported);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        user.menu("FileQuit");
    });
    EXPECT_TRUE(ended);
}

// The pasted copy moved with the arrow keys.
TEST_F(RoadSession, ArrowKeysMoveThePastedCopy)
{
    vk::ScopedUi ui;
    ui->answerMessage(vk::MessageButton::Alternate);
    const bool ended = runSession([&] {
        try {
            WDessin& w = user.drawing();
            user.chooseTool(Tools_Palette::Outil_Rect);
            user.drag(QPoint(100, 150), QPoint(250, 250));
            user.chooseTool(Tools_Palette::Outil_Fleche);
            user.drag(QPoint(60, 60), QPoint(480, 620));
            user.menu("EditCopy");
            user.menu("EditPaste");
            ASSERT_EQ(w.Dim_Liste, 2);
            const double pastedX = w.Liste_Objet(2)->Min_x;
            for (int i = 0; i < 3; ++i)
                user.key(Qt::Key_Right);
            EXPECT_GT(w.Liste_Objet(2)->Min_x, pastedX);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        user.menu("FileQuit");
    });
    EXPECT_TRUE(ended);
}

} // namespace
