// The symbol library in the running program, on a library folder of the test's own: Window >
// Library shows the palette, copied objects become a symbol of a new library through "+", the
// library is chosen in the folder tree and its symbol dropped on the drawing's canvas, and the
// drawing is saved and opened again with the symbol's objects. A new user's first "+" makes the
// library folder the tree names and stores the symbol there, under the name typed, and the
// symbol's row drags into the drawing as its preview does.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "model/layers/Layer.h"
#include "palettes/library/Pallet_Library.h"
#include "palettes/library/VolumeBrowser.h"

#include <QCheckBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

class SymbolLibraryInTheProgram : public vktest::RunningProgram {
protected:
    Pallet_Library& palette() { return *Module1::Palette_Library; }
    road::User user;
    QTemporaryDir libraries;

    // Two segments in the drawing, copied.
    void twoSegmentsCopied()
    {
        WDessin& w = user.drawing();
        w.Add_Line(10, 10, 60, 10, 1, 7, false, false, false, 100);
        w.Add_Line(10, 20, 60, 20, 1, 7, false, false, false, 100);
        w.Ordonne_Liste();
        for (int64_t i = 1; i <= w.Dim_Liste; ++i)
            w.Selectionne_Objet(i, true);
        ASSERT_TRUE(choose("EditCopy"));
        ASSERT_EQ(Module1::Palette_Outils->Dim_Copie, 2);
    }
    // Keeps the data of the drags that the palette starts, as the drag object gives them up.
    class DragData : public QObject {
    public:
        explicit DragData(QObject& source)
            : mSource(source)
        {
            source.installEventFilter(this);
        }
        QMimeData data;
        bool seen = false;

    protected:
        bool eventFilter(QObject* object, QEvent* event) override
        {
            // Told while the child is still being made, before it is a drag.
            if (event->type() == QEvent::ChildAdded && object == &mSource) {
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            } else if (event->type() == QEvent::DeferredDelete) {
                if (auto* drag = qobject_cast<QDrag*>(object); drag && drag->mimeData()) {
                    seen = true;
                    for (const QString& format : drag->mimeData()->formats())
                        data.setData(format, drag->mimeData()->data(format));
                }
            }
            return false;
        }

    private:
        QObject& mSource;
    };
    // The drag that `gesture` starts, its data dropped on the canvas at `at`; false when it
    // starts none. (The offscreen platform gives a drag up at once: the data is taken as it goes.)
    bool dropOfTheDragOf(const std::function<void()>& gesture, QPoint at)
    {
        DragData drag(palette());
        gesture();
        settle();
        if (!drag.seen)
            return false;
        QWidget& canvas = *user.drawing().Canvas1;
        QDragEnterEvent enter(at, Qt::CopyAction, &drag.data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &drag.data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &drop);
        settle();
        return true;
    }
};

TEST_F(SymbolLibraryInTheProgram, ACopiedDrawingBecomesASymbolThatIsDroppedAndSaved)
{
    ASSERT_TRUE(Module1::Palette_Library);
    EXPECT_FALSE(palette().isVisible()) << "hidden at a first start";
    ASSERT_TRUE(choose("WindowsLibrary"));
    settle();
    EXPECT_TRUE(palette().isVisible());
    palette().ListBox1->initial_folder = vk::FileRef(libraries.path());
    palette().ListBox1->Open_FolderItem();

    WDessin& w = user.drawing();
    twoSegmentsCopied();
    if (HasFatalFailure())
        return;

    ui->answerWindow(QStringLiteral("DialogAddLibrary")).press(QStringLiteral("PushButton1"));
    ui->answerWindow(QStringLiteral("AskName"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("Kitchen"))
        .press(QStringLiteral("PushButton1"));
    ui->answerWindow(QStringLiteral("AskName"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("Sink"))
        .press(QStringLiteral("PushButton1"));
    QTest::mouseClick(palette().BevelButton2, Qt::LeftButton);
    settle();
    ASSERT_TRUE(QFile::exists(libraries.filePath(QStringLiteral("Kitchen.vrkd"))));

    // The library chosen in the tree; its symbol shown.
    VolumeBrowser& tree = *palette().ListBox1;
    tree.Row(0)->setExpanded(true);
    ASSERT_EQ(tree.RowCount(), 2);
    tree.SelectRow(1);
    settle();
    ASSERT_EQ(palette().ListBox2->count(), 1);
    EXPECT_EQ(palette().ListBox2->item(0)->text(), QStringLiteral("Sink"));
    palette().Vue_Dessin->repaint();

    // Dropped on the canvas.
    const int64_t before = w.Dim_Liste;
    QMimeData mime;
    mime.setData(WDessin::Mime_Symbole(), "0");
    QWidget& canvas = *w.Canvas1;
    const QPoint at(150, 150);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &drop);
    settle();
    ASSERT_EQ(w.Dim_Liste, before + 2);
    EXPECT_EQ(w.NbSelected, 2);

    QTemporaryDir folder;
    saveCloseAndReopen(folder.filePath(QStringLiteral("dropped.vrkd")));
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Module1::Dessin_Courant->Dim_Liste, before + 2);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// A new user: the library folder the tree names is not made yet. The first "+" makes it and
// stores the library there, with the symbol under the name typed into an empty prompt; no other
// file dialog opens. The symbol's row then drags into the drawing.
TEST_F(SymbolLibraryInTheProgram, TheFirstPlusMakesTheLibraryFolderAndTheSymbolsRowDrags)
{
    QTemporaryDir data;
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_DIRS", dirs); });
    ASSERT_TRUE(choose("WindowsLibrary"));
    settle();
    VolumeBrowser& tree = *palette().ListBox1;
    tree.Event_Opening();
    const QString folder = VolumeBrowser::Dossier_Utilisateur().NativePath();
    ASSERT_EQ(tree.initial_folder.NativePath(), folder);
    ASSERT_FALSE(QFileInfo::exists(folder));
    twoSegmentsCopied();
    if (HasFatalFailure())
        return;

    const auto plus = [&](const std::function<void(vk::WindowScript&)>& symbolName) {
        ui->answerWindow(QStringLiteral("DialogAddLibrary")).press(QStringLiteral("PushButton1"));
        ui->answerWindow(QStringLiteral("AskName"))
            .fill(QStringLiteral("TextField1"), QStringLiteral("Doors"))
            .press(QStringLiteral("PushButton1"));
        symbolName(ui->answerWindow(QStringLiteral("AskName")));
        QTest::mouseClick(palette().BevelButton2, Qt::LeftButton);
        settle();
    };
    // The symbol's prompt holds no name of its own: Return does nothing there, and Escape stores
    // nothing.
    const QString library = QDir(folder).filePath(QStringLiteral("Doors.vrkd"));
    plus([](vk::WindowScript& prompt) { prompt.key(Qt::Key_Return).key(Qt::Key_Escape); });
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "the folder is made";
    EXPECT_FALSE(QFile::exists(library)) << "no symbol under a name nobody typed";
    plus([](vk::WindowScript& prompt) {
        prompt.fill(QStringLiteral("TextField1"), QStringLiteral("Door")).press(QStringLiteral("PushButton1"));
    });
    ASSERT_TRUE(QFile::exists(library));
    for (const auto& request : ui->requests()) {
        EXPECT_NE(request.kind, vk::ScriptedUi::Kind::SaveFile) << "no file dialog";
        EXPECT_NE(request.kind, vk::ScriptedUi::Kind::Message) << request.message.Message.toStdString();
    }
    ASSERT_EQ(tree.RowCount(), 2);
    tree.SelectRow(1);
    settle();
    ASSERT_EQ(palette().ListBox2->count(), 1);
    EXPECT_EQ(palette().ListBox2->item(0)->text(), QStringLiteral("Door"));
    palette().Vue_Dessin->repaint();

    // The row pressed and moved a little further than a click: the symbol is dropped.
    WDessin& w = user.drawing();
    const int64_t before = w.Dim_Liste;
    // Through the window system, which then knows of the button held.
    QWidget& rows = *palette().ListBox2->viewport();
    QWindow* window = palette().windowHandle();
    const QPoint row
        = rows.mapTo(&palette(), palette().ListBox2->visualItemRect(palette().ListBox2->item(0)).center());
    const bool dragged = dropOfTheDragOf(
        [&] {
            QTest::mouseMove(window, row);
            QTest::mousePress(window, Qt::LeftButton, {}, row);
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(window, row + QPoint(10 * step, 0));
            QTest::mouseRelease(window, Qt::LeftButton, {}, row + QPoint(40, 0));
        },
        QPoint(150, 150));
    ASSERT_TRUE(dragged) << "the row started no drag";
    EXPECT_EQ(w.Dim_Liste, before + 2);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
