// The symbol library in the running program, on a library folder of the test's own: Window >
// Library shows the palette, copied objects become a symbol of a new library through "+", the
// library is chosen in the folder tree and its symbol dropped on the drawing's canvas, and the
// drawing is saved and opened again with the symbol's objects.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "model/layers/Layer.h"
#include "palettes/library/Pallet_Library.h"
#include "palettes/library/VolumeBrowser.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class SymbolLibraryInTheProgram : public vktest::RunningProgram {
protected:
    Pallet_Library& palette() { return *Module1::Palette_Library; }
    road::User user;
    QTemporaryDir libraries;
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

    // Two segments copied in the drawing.
    WDessin& w = user.drawing();
    w.Add_Line(10, 10, 60, 10, 1, 7, false, false, false, 100);
    w.Add_Line(10, 20, 60, 20, 1, 7, false, false, false, 100);
    w.Ordonne_Liste();
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        w.Selectionne_Objet(i, true);
    ASSERT_TRUE(choose("EditCopy"));
    ASSERT_EQ(Module1::Palette_Outils->Dim_Copie, 2);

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

} // namespace
