// Where the palettes and windows stand on screens of three sizes: at a first start the palettes
// stand beside the drawing, opened out none over another nor over the drawing window; windows
// open wholly inside the screen; and at the next start every palette is where the user left it.
// Each size runs in a process of its own, whose screen has that size.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "TestInChild.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "common/Module1_Windows.h"
#include "drawing/render/RulerCanvas.h"
#include "palettes/Palettes_Toutes.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"
#include "platform/files/UserFolders.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <optional>

namespace {

// The program started as main() starts it, in the test's own per-user folder.
using Program = vktest::ProgramOfATest;

struct Shown {
    const char* name;
    QAction* Vorkanda_MenuBar::*item;
    QWidget* palette;
    QWidget* twin; // the compact twin that stands at the same place, or nil
};

std::vector<Shown> palettes()
{
    using namespace Module1;
    using M = Vorkanda_MenuBar;
    return { { "tools", &M::WindowsTools, Palette_Outils.get(), nullptr },
        { "edit", &M::WindowsEdit, Palette_Edit.get(), nullptr },
        { "attributes", &M::WindowAttribut, Palette_Attributs.get(), nullptr },
        { "layers", &M::WindowsLayers, Palette_Layers.get(), Palette_LittleLayers.get() },
        { "text", &M::WindowsText, Palette_Text.get(), nullptr },
        { "snap", &M::WindowsAttirances, Palette_Attir.get(), Palette_LittleAttir.get() },
        { "scripts", &M::WindowScript, Palette_ScriptTools.get(), nullptr },
        { "mouse position", &M::WindowsMouseposition, Palette_MousePosition.get(), nullptr },
        { "composed lines", &M::WindowsComposedLines, Palette_ComposedLines.get(), nullptr } };
}

bool ticked(const Shown& s)
{
    return (App().Menus.get()->*s.item)->isChecked();
}

QRect onScreen(const QWidget& w)
{
    return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
}

// The pointer comes over a palette: a compact twin gives way to its full palette, a folded
// palette opens out, the tools palette widens.
void enter(QWidget& palette)
{
    vktest::ProgramInProcess::pointerOver(palette);
}

// A moment after the text tool is left, the text palette folds to its title bar, widened for its
// title.
void waitForTheTextPaletteToFold()
{
    const Text_Palette& text = *Module1::Palette_Text;
    if (!text.Expanded) {
        EXPECT_TRUE(QTest::qWaitFor([&text] { return !text.TimerMinimize.isActive(); }, 60000))
            << "the text palette never folded";
    }
    road::User::settle();
}

class PalettePlaces : public ::testing::TestWithParam<QSize> { };

TEST_P(PalettePlaces, BesideTheDrawingAtAFirstStartInsideTheScreenAndBackWhereLeft)
{
    if (!vktest::inOwnProcessOnScreen(GetParam()))
        return;
    QStringList reported;
    vk::setErrorReporter([&](const std::exception* e, const QString& tag) {
        reported << tag + ": " + (e ? QString::fromUtf8(e->what()) : QString());
    });
    road::User user;
    auto program = std::make_unique<Program>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), GetParam());

    // The frame below its menus is the free area; the drawing window stands in the frame.
    const QMainWindow& frame = *App().MDI_Frame;
    const QRect free(QPoint(screen.left(),
                         frame.menuWidget()->mapToGlobal(QPoint(0, 0)).y() + frame.menuWidget()->height()),
        screen.bottomRight());
    WDessin& w = user.drawing();
    const QRect window = onScreen(*w.parentWidget());
    const QRect canvas = onScreen(*w.Canvas1);
    // The drawing keeps at least half the screen's width; a palette that finds no room beside
    // it is not shown at a first start.
    EXPECT_GE(window.width(), screen.width() / 2);

    // Every palette the way the user opens it out: a text tool opens the text and attributes
    // palettes, a selection the edit palette, the pointer the others.
    std::map<QString, QRect> opened;
    // A palette with a full twin (the layers, the snap modes) in its compact form.
    std::map<QString, QRect> compact;
    const auto look = [&] {
        for (const Shown& s : palettes()) {
            for (QWidget* p : { s.palette, s.twin }) {
                if (p != nullptr && p->isVisible())
                    opened[QString::fromLatin1(s.name)] |= Module1::Cadre_Fenetre(*p);
            }
            if (s.twin != nullptr && s.twin->isVisible())
                compact[QString::fromLatin1(s.name)] |= Module1::Cadre_Fenetre(*s.twin);
        }
    };
    look();
    const QPoint middle(w.Canvas1->width() / 2, w.Canvas1->height() / 2);
    user.chooseTool(Tools_Palette::Outil_Rect);
    user.drag(middle, middle + QPoint(40, 30));
    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(middle + QPoint(40, 0));
    ASSERT_EQ(w.NbSelected, 1);
    look();
    // The text palette, left since the start, folds: folded too, it lies over none of the others.
    waitForTheTextPaletteToFold();
    look();
    user.chooseTool(Tools_Palette::Outil_Texte);
    look();
    for (const Shown& s : palettes()) {
        if (s.twin != nullptr && s.twin->isVisible())
            enter(*s.twin);
        if (s.palette->isVisible())
            enter(*s.palette);
        look();
    }

    QStringList hidden;
    for (const Shown& s : palettes()) {
        SCOPED_TRACE(s.name);
        const QString name = QString::fromLatin1(s.name);
        if (!ticked(s)) {
            hidden << name;
            EXPECT_FALSE(s.palette->isVisible());
            continue;
        }
        ASSERT_TRUE(opened.count(name)) << "not shown";
        const QRect r = opened[name];
        EXPECT_TRUE(free.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_FALSE(r.intersects(window)) << "over the drawing window";
        EXPECT_FALSE(r.intersects(canvas));
        for (const auto& [other, place] : opened) {
            if (other != name) {
                EXPECT_FALSE(r.intersects(place)) << "over the " << other.toStdString();
            }
        }
    }
    // On the larger screens every palette finds a place. On the smallest, the palettes come in
    // the order of what a drafter needs first, and those that find no room beside the drawing are
    // left to the Window menu, which shows them inside the screen, opened out over none of the
    // palettes shown (a full twin that the pointer's pass opens over its compact palette may lie
    // over them for that moment), when the screen has room for it.
    if (GetParam().width() >= 1600) {
        EXPECT_TRUE(hidden.isEmpty()) << hidden.join(", ").toStdString();
    }
    for (const char* needed : { "tools", "edit", "attributes", "layers" })
        EXPECT_FALSE(hidden.contains(QString::fromLatin1(needed))) << needed;
    const auto offTheOthers = [&](const QString& name, const QRect& r) {
        EXPECT_TRUE(screen.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        for (const auto& [other, place] : opened) {
            if (other != name) {
                EXPECT_FALSE(r.intersects(compact.count(other) ? compact.at(other) : place))
                    << "over the " << other.toStdString();
            }
        }
    };
    for (const Shown& s : palettes()) {
        const QString name = QString::fromLatin1(s.name);
        if (!hidden.contains(name))
            continue;
        SCOPED_TRACE(s.name);
        user.menu((App().Menus.get()->*s.item)->objectName().toLatin1().constData());
        EXPECT_TRUE(ticked(s));
        EXPECT_TRUE(s.palette->isVisible());
        enter(*s.palette);
        const QRect r = Module1::Cadre_Fenetre(*s.palette);
        offTheOthers(name, r);
        opened[name] = r;
    }
    // Those the Window menu showed, once the text tool is left and the text palette has folded.
    user.chooseTool(Tools_Palette::Outil_Fleche);
    waitForTheTextPaletteToFold();
    for (const Shown& s : palettes()) {
        const QString name = QString::fromLatin1(s.name);
        if (!hidden.contains(name))
            continue;
        SCOPED_TRACE(std::string(s.name) + " (the text tool left)");
        const QRect r = Module1::Cadre_Fenetre(*s.palette);
        offTheOthers(name, r);
        opened[name] |= r;
    }

    // The hatch and texture chooser opens below the attributes palette's swatch: wholly inside
    // the screen, also when the palette stands in the screen's lower right corner.
    Attribut_Palette& attributes = *Module1::Palette_Attributs;
    attributes.move(screen.bottomRight() - QPoint(attributes.frameGeometry().width(), 250));
    road::User::settle();
    QTest::mouseClick(&attributes.FondTexture, Qt::LeftButton, {}, QPoint(5, 5));
    road::User::settle();
    const QWidget& chooser = Pallet_Hatch_Texture::Instance();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_TRUE(screen.contains(Module1::Cadre_Fenetre(chooser)));
    Pallet_Hatch_Texture::Instance().hide();

    // The user drags every shown palette somewhere else; the next start shows each where it was
    // left.
    std::map<QString, QPoint> left;
    int step = 0;
    for (const Shown& s : palettes()) {
        QWidget* p = s.twin != nullptr && s.twin->isVisible() ? s.twin : s.palette;
        if (!p->isVisible())
            continue;
        const QPoint to = screen.topLeft() + QPoint(300 + 23 * step, 120 + 31 * step);
        ++step;
        p->move(to);
        road::User::settle();
        left[QString::fromLatin1(s.name)] = p->pos();
    }
    program->stop();
    program->start();
    for (const Shown& s : palettes()) {
        const QString name = QString::fromLatin1(s.name);
        if (!left.count(name))
            continue;
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(ticked(s));
        QWidget* p = s.twin != nullptr && s.twin->isVisible() ? s.twin : s.palette;
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->pos(), left[name]);
    }
    program.reset();
    EXPECT_TRUE(reported.isEmpty()) << reported.join('\n').toStdString();
    vk::setErrorReporter({});
}

// On a screen too small for every palette beside the drawing (800 x 600), the palettes left to the
// Window menu, shown from it one after another, open over none of the palettes on screen. (The
// composed-lines palette, shown last, finds no such room there and is left out.)
TEST(PalettePlacesOnASmallScreen, ThoseLeftToTheWindowMenuOpenOffEachOther)
{
    if (!vktest::inOwnProcessOnScreen(QSize(800, 600)))
        return;
    road::User user;
    auto program = std::make_unique<Program>();
    std::map<QString, QRect> atStart;
    const std::vector<Shown> all = palettes();
    std::vector<const Shown*> left;
    for (const Shown& s : all) {
        if (!ticked(s))
            left.push_back(&s);
        else if (s.palette != Module1::Palette_ComposedLines.get())
            atStart[QString::fromLatin1(s.name)] = Module1::Cadre_Fenetre(*s.palette);
    }
    ASSERT_GE(left.size(), 2u);
    std::map<QString, QRect> shown = atStart;
    for (const Shown* s : left) {
        SCOPED_TRACE(s->name);
        user.menu((App().Menus.get()->*s->item)->objectName().toLatin1().constData());
        ASSERT_TRUE(s->palette->isVisible());
        enter(*s->palette);
        if (s->palette == Module1::Palette_ComposedLines.get())
            continue;
        const QRect r = Module1::Cadre_Fenetre(*s->palette);
        for (const auto& [other, place] : shown) {
            EXPECT_FALSE(r.intersects(place)) << r.x() << "," << r.y() << " " << r.width() << "x"
                                              << r.height() << " over the " << other.toStdString();
        }
        shown[QString::fromLatin1(s->name)] = r;
    }
    EXPECT_GE(shown.size(), atStart.size() + 2) << "two palettes shown from the Window menu";
    program.reset();
}

// Palettes that their texts grow after a first start (the pointer's position with many digits, a
// long font name) stay inside the free area, off the palettes beside them and off the drawing
// window: they grow to the left where they would pass their neighbour, and the drawing window
// gives them the room where nothing else can.
TEST_P(PalettePlaces, APaletteItsTextsGrowStaysOnScreenOffTheOthersAndTheDrawing)
{
    if (!vktest::inOwnProcessOnScreen(GetParam()))
        return;
    road::User user;
    auto program = std::make_unique<Program>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WDessin& w = user.drawing();
    user.chooseTool(Tools_Palette::Outil_Texte);
    // On the smallest screen the Window menu shows the palettes that found no room at the start.
    for (const Shown& s : palettes()) {
        if (!ticked(s)
            && (s.palette == Module1::Palette_MousePosition.get()
                || s.palette == Module1::Palette_Text.get()))
            user.menu((App().Menus.get()->*s.item)->objectName().toLatin1().constData());
    }
    const auto frames = [] {
        std::map<QString, QRect> shown;
        for (const Shown& s : palettes()) {
            for (QWidget* p : { s.palette, s.twin }) {
                if (p != nullptr && p->isVisible())
                    shown[QString::fromLatin1(s.name)] = Module1::Cadre_Fenetre(*p);
            }
        }
        return shown;
    };
    const std::map<QString, QRect> before = frames();
    const QRect windowBefore = onScreen(*w.parentWidget());

    WMousePosition& position = *Module1::Palette_MousePosition;
    for (QLabel* value : { &position.xLC, &position.yLC, &position.xMP, &position.yMP, &position.value_dx,
             &position.value_dy, &position.value_L })
        value->setText(QStringLiteral("-1360000.0000"));
    position.value_A.setText(QStringLiteral("270.0000"));
    Text_Palette& text = *Module1::Palette_Text;
    QComboBox& fonts = text.PopupMenuFont;
    const QFontMetrics fm(fonts.font());
    int widest = 0;
    for (int row = 0; row < fonts.count(); ++row) {
        if (fm.horizontalAdvance(fonts.itemText(row)) > fm.horizontalAdvance(fonts.itemText(widest)))
            widest = row;
    }
    fonts.setCurrentIndex(widest);
    road::User::settle();
    road::User::settle();

    const std::map<QString, QRect> after = frames();
    const QRect window = onScreen(*w.parentWidget());
    EXPECT_GT(after.at("mouse position").width(), before.at("mouse position").width());
    for (const auto& [name, r] : after) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(screen.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // (A palette the Window menu showed where the start found no room may lie over it.)
        if (before.count(name) && !before.at(name).intersects(windowBefore)) {
            EXPECT_FALSE(r.intersects(window)) << "over the drawing window";
        }
        for (const auto& [other, place] : after) {
            if (other != name && before.count(name) && before.count(other)
                && !before.at(name).intersects(before.at(other))) {
                EXPECT_FALSE(r.intersects(place)) << "over the " << other.toStdString();
            }
        }
    }
    // The mouse-position window's close box stays within reach.
    const QLabel& angle = position.value_A;
    EXPECT_TRUE(screen.contains(QRect(angle.mapToGlobal(QPoint(0, 0)), angle.size())));
    program.reset();
}

// The composed-lines palette opens off the drawing and its rulers, and once styles have grown it,
// it opens out to its full height off them too: beside the drawing where the first start found
// it a place; on the smallest screen, which leaves it to the Window menu, below the compact layers
// palette, where the full layers window opens for a moment.
TEST_P(PalettePlaces, TheComposedLinesPaletteOpensAndOpensOutOffTheRulers)
{
    if (!vktest::inOwnProcessOnScreen(GetParam()))
        return;
    road::User user;
    auto program = std::make_unique<Program>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WDessin& w = user.drawing();
    Composed_Lines& palette = *Module1::Palette_ComposedLines;
    const bool beside = palette.isVisible();
    if (GetParam().width() >= 1600) {
        EXPECT_TRUE(beside);
    }
    if (!beside)
        user.menu("WindowsComposedLines");
    ASSERT_TRUE(palette.isVisible());
    const auto offTheDrawing = [&] {
        enter(palette);
        const QRect r = Module1::Cadre_Fenetre(palette);
        EXPECT_TRUE(screen.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        const std::vector<const QWidget*> parts { w.topRuler, w.leftRuler, w.Canvas1 };
        for (const QWidget* part : parts) {
            const QRect drawn = onScreen(*part);
            EXPECT_FALSE(r.intersects(drawn)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                                              << " over " << drawn.x() << "," << drawn.y() << " "
                                              << drawn.width() << "x" << drawn.height();
        }
        EXPECT_GT(w.Canvas1->width(), screen.width() / 3) << "the drawing keeps its room";
    };
    {
        SCOPED_TRACE("shown");
        offTheDrawing();
    }
    // Used: styles added until the palette is some 450 high.
    while (palette.maximumHeight() < 450) {
        Module1::Tab_ComposedLines.Append(Module1::Tab_ComposedLines(0));
        palette.Update();
    }
    road::User::settle();
    {
        SCOPED_TRACE("opened out");
        offTheDrawing();
        EXPECT_GE(palette.height(), 450);
    }
    // The pointer leaves and comes back before the palette folds (or before the fold its making
    // asked for, on a slow machine): the fold is called off, and the palette stays open under it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&palette, &leave);
    enter(palette);
    EXPECT_TRUE(QTest::qWaitFor([&palette] { return !palette.TimerMinimize.isActive(); }, 60000));
    road::User::settle();
    EXPECT_GE(palette.height(), 450) << "folded under the pointer";
    program.reset();
}

// In the test program's own process: runs the test once at each desktop scale, in turn, each in a
// process of its own on a screen of 1600 x 1000, with a folder they share. In such a child, the
// shared folder.
QString atScales(std::initializer_list<const char*> scales)
{
    const QString shared = qEnvironmentVariable("VK_SCALES_FOLDER");
    if (!shared.isEmpty())
        return shared;
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    for (const char* scale : scales) {
        SCOPED_TRACE(scale);
        QProcessEnvironment added;
        added.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        added.insert(QStringLiteral("VK_SCALES_FOLDER"), folder.path());
        vktest::inOwnProcessOnScreen(QSize(1600, 1000), added);
        if (::testing::Test::HasFailure())
            break;
    }
    return QString();
}

// Two starts at two scales, each in its own process, sharing a folder: the first leaves there
// its preferences file and where each shown palette stood, in the screen's pixels; the second
// starts from that file.
class StartsAtTwoScales {
public:
    explicit StartsAtTwoScales(const QString& shared)
        : mPrefs(shared + QStringLiteral("/prefs"))
        , mPlaces(shared + QStringLiteral("/places"))
    {
    }
    // At the first start (at `firstScale`) keeps the places and the preferences and gives
    // nothing; at the second, the places the first saw (restart).
    std::optional<std::map<QByteArray, QPoint>> placesKept(Program& program, double firstScale)
    {
        if (QGuiApplication::primaryScreen()->devicePixelRatio() == firstScale) {
            keep(program);
            return std::nullopt;
        }
        return restart(program);
    }

private:
    // The first start: keeps the places and the preferences.
    void keep(Program& program)
    {
        const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
        QFile seen(mPlaces);
        ASSERT_TRUE(seen.open(QIODevice::WriteOnly));
        for (const Shown& s : palettes()) {
            if (s.palette->isVisible())
                seen.write(QByteArray(s.name) + ' ' + QByteArray::number(std::lround(s.palette->x() * scale))
                    + ' ' + QByteArray::number(std::lround(s.palette->y() * scale)) + '\n');
        }
        seen.close();
        program.stop();
        ASSERT_TRUE(QFile::copy(prefsFile(), mPrefs)) << prefsFile().toStdString();
        program.start();
    }
    // The second start, from the kept preferences: the places the first saw, by palette, in the
    // program's pixels at this start's scale.
    std::map<QByteArray, QPoint> restart(Program& program)
    {
        const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
        program.stop();
        QFile::remove(prefsFile());
        EXPECT_TRUE(QFile::copy(mPrefs, prefsFile()));
        program.start();
        std::map<QByteArray, QPoint> places;
        QFile seen(mPlaces);
        EXPECT_TRUE(seen.open(QIODevice::ReadOnly));
        for (const QByteArray& line : seen.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 3)
                places[fields[0]] = QPoint(static_cast<int>(std::lround(fields[1].toInt() / scale)),
                    static_cast<int>(std::lround(fields[2].toInt() / scale)));
        }
        return places;
    }

    // (The program's per-user folder is its own, for as long as it runs.)
    static QString prefsFile() { return vk::userDataFolder().Child(Preferences::Nom_Fichier).NativePath(); }
    QString mPrefs;
    QString mPlaces;
};

// A drawing opened at the next start, with the palettes where the first start put them, grows to
// show its page only into what they leave it, as it does in the first session: it grew over the
// palettes of the right column, its title bar's buttons under the layers palette. (It may lie
// where the start's own drawing window lies, at the bounds the preferences kept.)
TEST_P(PalettePlaces, ADrawingOpenedAtTheNextStartStandsBesideThePalettes)
{
    if (!vktest::inOwnProcessOnScreen(GetParam()))
        return;
    auto program = std::make_unique<Program>();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("plan.vrkd"));
    program->ui->answerFile(file);
    ASSERT_TRUE(program->choose("SaveasVorkandafile"));
    ASSERT_TRUE(QFileInfo::exists(file));
    program->stop();
    program->start();
    ASSERT_TRUE(Module1::Dessin_Courant);
    const QRect kept = onScreen(*Module1::Dessin_Courant->parentWidget());

    program->ui->answerFile(file);
    ASSERT_TRUE(program->choose("FileOpen"));
    const WDessin* opened = Module1::Dessin_Courant.get();
    ASSERT_TRUE(opened != nullptr && opened->MyFile.isValid());
    const QRect window = onScreen(*opened->parentWidget());
    int shown = 0;
    for (const Shown& s : palettes()) {
        for (QWidget* p : { s.palette, s.twin }) {
            if (p == nullptr || !p->isVisible())
                continue;
            ++shown;
            SCOPED_TRACE(s.name);
            const QRect r = Module1::Cadre_Fenetre(*p);
            if (r.intersects(kept))
                continue;
            EXPECT_FALSE(r.intersects(window)) << "the drawing window " << window.x() << "," << window.y()
                                               << " " << window.width() << "x" << window.height() << " under "
                                               << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        }
    }
    EXPECT_GE(shown, 4);
    EXPECT_EQ(program->ui->pendingAnswerCount(), 0);
    EXPECT_EQ(program->ui->unansweredCount(), 0);
}

// The window system frames the program's frame once it is shown, and its title bar takes the top
// of what the frame had: the first drawing window, placed in the taller area before, passed the
// bottom of the screen with its bar of controls. Whenever the area shrinks, a drawing window that
// lay inside it comes back inside, its bar in sight; one that already passed its edges is left.
TEST_P(PalettePlaces, TheFirstDrawingStaysInsideTheAreaTheWindowSystemLeavesTheFrame)
{
    if (!vktest::inOwnProcessOnScreen(GetParam()))
        return;
    road::User user;
    auto program = std::make_unique<Program>();
    QMainWindow& frame = *App().MDI_Frame;
    const QMdiArea& area = *App().MDI_Area;
    WDessin& w = user.drawing();
    QMdiSubWindow& drawing = *qobject_cast<QMdiSubWindow*>(w.parentWidget());
    const auto inside = [&] { return QRect(QPoint(0, 0), area.viewport()->size()).contains(drawing.geometry()); };
    ASSERT_TRUE(inside());
    const int before = drawing.geometry().bottom();
    ASSERT_GT(before, area.viewport()->height() - 30) << "the drawing reaches the area's bottom";
    // A title bar of 19 pixels, as a desktop's window manager gives it.
    frame.setGeometry(frame.geometry().adjusted(0, 19, 0, 0));
    road::User::settle();
    EXPECT_TRUE(inside()) << drawing.geometry().bottom() << " below " << area.viewport()->height();
    const QWidget& bar = *w.Canvas1;
    EXPECT_LE(bar.mapTo(area.viewport(), QPoint(0, bar.height())).y(), area.viewport()->height());

    // Moved by the user half out of the area, it stays where it was put when the area shrinks.
    drawing.move(drawing.x(), area.viewport()->height() - 100);
    const QRect put = drawing.geometry();
    frame.setGeometry(frame.geometry().adjusted(0, 10, 0, 0));
    road::User::settle();
    EXPECT_EQ(drawing.geometry(), put);
}

// Palettes placed at a first start with the desktop at twice the scale (QT_SCALE_FACTOR=2, as
// on a hiDPI screen) come back at the next start at scale 1 where they stood on the screen, in
// its own pixels, rather than crowded into its upper left quarter.
TEST(PalettePlacesAtTwoScales, KeptAtOneScaleTheyStandWhereTheyStoodOnTheScreenAtAnother)
{
    const QString shared = atScales({ "2", "1" });
    if (shared.isEmpty())
        return;
    auto program = std::make_unique<Program>();
    const auto kept = StartsAtTwoScales(shared).placesKept(*program, 2);
    if (!kept)
        return;
    EXPECT_GE(kept->size(), 3u);
    for (const Shown& s : palettes()) {
        if (!kept->count(s.name))
            continue;
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(s.palette->isVisible());
        EXPECT_EQ(s.palette->pos(), kept->at(s.name));
    }
}

// Palettes that a first start at scale 1 put right below the frame's menus would lie over them at
// the next start at scale 2, whose menu bar is twice as tall on the screen: they come down below
// the menus, each in its own column.
TEST(PalettePlacesAtTwoScales, KeptBelowTheMenusAtOneScaleTheyStayBelowThemAtTwice)
{
    const QString shared = atScales({ "1", "2" });
    if (shared.isEmpty())
        return;
    auto program = std::make_unique<Program>();
    const auto kept = StartsAtTwoScales(shared).placesKept(*program, 1);
    if (!kept)
        return;
    EXPECT_GE(kept->size(), 3u);
    const QWidget& bar = *App().MDI_Frame->menuWidget();
    const QRect menus(bar.mapToGlobal(QPoint(0, 0)), bar.size());
    int underTheMenus = 0;
    for (const Shown& s : palettes()) {
        if (!kept->count(s.name))
            continue;
        SCOPED_TRACE(s.name);
        const QRect frame = Module1::Cadre_Fenetre(*s.palette);
        if (QRect(kept->at(s.name), frame.size()).intersects(menus))
            ++underTheMenus;
        EXPECT_TRUE(s.palette->isVisible());
        EXPECT_FALSE(frame.intersects(menus))
            << frame.x() << "," << frame.y() << " over the menus, " << menus.y() << " to " << menus.bottom();
        EXPECT_EQ(s.palette->x(), kept->at(s.name).x());
    }
    EXPECT_GE(underTheMenus, 1);
}

// At 1024 x 768 the mouse-position window finds no room beside the drawing at a first start and
// is left to the Window menu, which shows it over the drawing: over its canvas, never over the
// bars below it, whose buttons (Print, See pages, the zoom) it hid.
TEST(PalettePlacesOnASmallScreen, TheMousePositionShownFromTheMenuLeavesTheDrawingsButtonsFree)
{
    if (!vktest::inOwnProcessOnScreen(QSize(1024, 768)))
        return;
    road::User user;
    auto program = std::make_unique<Program>();
    ASSERT_FALSE(App().Menus->WindowsMouseposition->isChecked()) << "shown at start: nothing to try";
    user.menu("WindowsMouseposition");
    QWidget& palette = *Module1::Palette_MousePosition;
    ASSERT_TRUE(palette.isVisible());
    const WDessin& w = user.drawing();
    const QRect canvas = onScreen(*w.Canvas1);
    const QRect window = onScreen(w);
    const QRect bars(QPoint(window.left(), canvas.bottom() + 1), window.bottomRight());
    const QRect frame = Module1::Cadre_Fenetre(palette);
    EXPECT_FALSE(frame.intersects(bars))
        << frame.y() << " to " << frame.bottom() << ", the bars from " << bars.y();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(frame));
    program.reset();
}

// Two starts on two screens, each in its own process, with a folder they share: in the test
// program's own process, runs them in turn; in a child, the shared folder.
QString onTwoScreens(QSize first, QSize second)
{
    const QString shared = qEnvironmentVariable("VK_SCREENS_FOLDER");
    if (!shared.isEmpty())
        return shared;
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    for (const QSize screen : { first, second }) {
        QProcessEnvironment added;
        added.insert(QStringLiteral("VK_SCREENS_FOLDER"), folder.path());
        vktest::inOwnProcessOnScreen(screen, added);
        if (::testing::Test::HasFailure())
            break;
    }
    return QString();
}

// After a session at 1600 x 1000, a start on a smaller screen, 1024 x 768 or as wide but less
// tall, lays the palettes out as a first start there does, beside the drawing and off each other:
// the places kept for the larger screen put them over the drawing and over one another, or below
// the screen's bottom.
class PalettePlacesOnAnotherScreen : public ::testing::TestWithParam<QSize> { };

TEST_P(PalettePlacesOnAnotherScreen, KeptForALargerScreenTheyAreLaidOutAnewOnASmallerOne)
{
    const QString shared = onTwoScreens(QSize(1600, 1000), GetParam());
    if (shared.isEmpty())
        return;
    const QString kept = shared + QStringLiteral("/prefs");
    const auto prefsFile = [] { return vk::userDataFolder().Child(Preferences::Nom_Fichier).NativePath(); };
    road::User user;
    auto program = std::make_unique<Program>();
    program->stop();
    if (QGuiApplication::primaryScreen()->size() == QSize(1600, 1000)) {
        ASSERT_TRUE(QFile::copy(prefsFile(), kept)) << prefsFile().toStdString();
        program->start();
        return;
    }
    QFile::remove(prefsFile());
    ASSERT_TRUE(QFile::copy(kept, prefsFile()));
    program->start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect window = onScreen(*user.drawing().parentWidget());
    EXPECT_GE(window.width(), screen.width() / 2);
    std::map<QString, QRect> shown;
    for (const Shown& s : palettes()) {
        for (QWidget* p : { s.palette, s.twin }) {
            if (p != nullptr && p->isVisible())
                shown[QString::fromLatin1(s.name)] = Module1::Cadre_Fenetre(*p);
        }
    }
    EXPECT_GE(shown.size(), 4u);
    for (const auto& [name, r] : shown) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(screen.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_FALSE(r.intersects(window)) << "over the drawing window";
        for (const auto& [other, place] : shown) {
            if (other != name) {
                EXPECT_FALSE(r.intersects(place)) << "over the " << other.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PalettePlacesOnAnotherScreen,
    ::testing::Values(QSize(1024, 768), QSize(1600, 768)), [](const ::testing::TestParamInfo<QSize>& info) {
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

INSTANTIATE_TEST_SUITE_P(Screens, PalettePlaces,
    ::testing::Values(QSize(1024, 768), QSize(1600, 1000), QSize(2560, 1440)),
    [](const ::testing::TestParamInfo<QSize>& info) {
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

} // namespace
