// The drawing-size, picture import, progress and about windows in the running program: the
// splash at start-up, Edit > Drawing size, File > Import a picture, the progress window of a
// file opened from the menu, and the About box; and the title a drawing window takes from its
// file.

#include "e2e/RunningProgram.h"

#include "common/settings/Data_Prefs.h"
#include "dialogs/base/Dialog_Window.h"
#include "dialogs/document/DDrawingSize.h"
#include "dialogs/document/DialImportPicture.h"
#include "dialogs/document/DialogRead.h"
#include "dialogs/document/WAbout.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/graphics/Picture.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

// What the program's windows showed as they came on screen: their names, and the texts of the
// about window.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || dynamic_cast<Dialog_Window*>(watched) == nullptr)
            return false;
        names << watched->objectName();
        if (auto* about = dynamic_cast<WAbout*>(watched)) {
            aboutTexts = QStringList { about->BevelButton3.text(), about->Label5.text(),
                about->BevelButton2.text(), about->BevelButton5.text() };
        }
        if (auto* size = dynamic_cast<DDrawingSize*>(watched))
            sizeTexts = QStringList { size->Label9.text(), size->Label3.text(), size->EditField1.text(),
                size->Label14.text() };
        return false;
    }

    QStringList names;
    QStringList aboutTexts;
    QStringList sizeTexts;
};

class DocumentWindows : public vktest::RunningProgram {
protected:
    QTemporaryDir documents;
    ShownWindows shown;
};

TEST_F(DocumentWindows, TheSplashHasClosedItselfWhenTheDrawingIsThere)
{
    EXPECT_FALSE(WAbout::Existe());
    ASSERT_TRUE(Module1::Dessin_Courant);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(DocumentWindows, TheDrawingSizeInPagesOutlivesASaveAndReopen)
{
    WDessin& w = *Module1::Dessin_Courant;
    w.w_Data_Prefs->unite = 1000;
    ui->answerWindow(QStringLiteral("DDrawingSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("*3"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("*2"))
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("EditDrawingsize"));
    EXPECT_EQ(ui->unansweredCount(), 0);
    const double pageW = w.PageW;
    const double pageH = w.PageH;
    EXPECT_EQ(w.Largeur_Dessin_initiale, static_cast<int64_t>(3 * pageW - 1));
    EXPECT_EQ(w.Hauteur_Dessin_initiale, static_cast<int64_t>(2 * pageH - 1));
    EXPECT_EQ(w.nb_pages_H, 3);
    EXPECT_EQ(shown.sizeTexts.value(1), "mm");
    EXPECT_EQ(
        shown.sizeTexts.value(3), DDrawingSize::PaperNote(w.w_Data_Prefs->echelle, QStringLiteral("mm")))
        << "the window says its lengths are on paper";
    EXPECT_EQ(
        shown.sizeTexts.value(0), DDrawingSize::Length_Text(pageW / Module1::Points_Par_Metre * 1000, 0));

    saveCloseAndReopen(documents.filePath(QStringLiteral("sized.vrkd")));
    WDessin& reopened = *Module1::Dessin_Courant;
    EXPECT_EQ(reopened.Largeur_Dessin_initiale, static_cast<int64_t>(3 * pageW - 1));
    EXPECT_EQ(reopened.Hauteur_Dessin_initiale, static_cast<int64_t>(2 * pageH - 1));
    // The progress window showed while the file was read, and went at the end.
    EXPECT_TRUE(shown.names.contains(QStringLiteral("DialogRead")));
    EXPECT_FALSE(DialogRead::Existe());

    // The window opens with the page counts; Cancel leaves the size.
    ui->answerWindow(QStringLiteral("DDrawingSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("100"))
        .key(Qt::Key_Escape);
    ASSERT_TRUE(choose("EditDrawingsize"));
    EXPECT_EQ(shown.sizeTexts.value(2), "*3");
    EXPECT_EQ(reopened.Largeur_Dessin_initiale, static_cast<int64_t>(3 * pageW - 1));
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Saved as "plan", the file becomes plan.vrkd, and the window and its Window-menu entry take that
// name, as they do when the file is opened again: the title read "plan-Layer0" after the save and
// "plan.vrkd-Layer0" after the reopen.
TEST_F(DocumentWindows, ADrawingSavedWithoutExtensionIsNamedAsItOpens)
{
    ui->answerFile(documents.filePath(QStringLiteral("plan")));
    ASSERT_TRUE(choose("SaveasVorkandafile"));
    const QPointer<WDessin> saved = Module1::Dessin_Courant.get();
    ASSERT_TRUE(saved && saved->MyFile.isValid());
    EXPECT_EQ(saved->MyFile.Name(), QStringLiteral("plan.vrkd"));
    const auto named = [](const WDessin& w) -> QString {
        const MWindows* entry = MWindows::Entree(w);
        return w.windowTitle() + QStringLiteral(" | ") + (entry ? entry->text() : QStringLiteral("no entry"));
    };
    EXPECT_EQ(named(*saved), QStringLiteral("plan.vrkd-Layer0 | plan.vrkd"));

    ASSERT_TRUE(choose("CNewPlan"));
    saved->close();
    settle();
    ASSERT_FALSE(saved);
    ui->answerFile(documents.filePath(QStringLiteral("plan.vrkd")));
    ASSERT_TRUE(choose("FileOpen"));
    ASSERT_TRUE(Module1::Dessin_Courant && Module1::Dessin_Courant->MyFile.isValid());
    EXPECT_EQ(named(*Module1::Dessin_Courant), QStringLiteral("plan.vrkd-Layer0 | plan.vrkd"));
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Return keeps the picture by reference, Escape stores it in the file: both read back so.
TEST_F(DocumentWindows, AnImportedPictureIsReferencedOrStoredAsTheUserAnswers)
{
    const QString photo = documents.filePath(QStringLiteral("photo.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(photo, "PNG"));
    for (const bool byReference : { true, false }) {
        SCOPED_TRACE(byReference);
        ASSERT_TRUE(choose("CNewPlan"));
        ui->answerFile(photo);
        ui->answerWindow(QStringLiteral("DialImportPicture"))
            .key(byReference ? Qt::Key_Return : Qt::Key_Escape);
        ASSERT_TRUE(choose("FileImportPicture"));
        EXPECT_EQ(ui->unansweredCount(), 0);
        ASSERT_EQ(Module1::Dessin_Courant->Dim_Liste, 1);

        saveCloseAndReopen(
            documents.filePath(byReference ? QStringLiteral("ref.vrkd") : QStringLiteral("in.vrkd")));
        const WDessin& w = *Module1::Dessin_Courant;
        ASSERT_EQ(w.Dim_Liste, 1);
        const auto* picture = dynamic_cast<const Objet_Picture*>(w.Liste_Objet(1).get());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Texte, byReference ? photo : QString());
        EXPECT_EQ(picture->LPointsX(0), 50);
        EXPECT_EQ(picture->LPointsY(0), 50);
        EXPECT_EQ(picture->LPointsX(1), 90);
        EXPECT_EQ(picture->LPointsY(1), 80);
        ASSERT_TRUE(picture->MPict);
        EXPECT_EQ(picture->MPict->Width(), 40);
    }
}

TEST_F(DocumentWindows, TheAboutBoxShowsTheVersionAndGoesOnAKey)
{
    ui->answerWindow(QStringLiteral("WAbout")).key(Qt::Key_Space);
    ASSERT_TRUE(choose("AppleAbout"));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->requests().last().title, "About Vorkanda...");
    EXPECT_EQ(shown.aboutTexts,
        (QStringList { "Version 5.51 - by the Vorkanda team", "For the latest version of Vorkanda",
            "Go to Vorkanda web page", "Go to the forum Vorkanda" }));
    EXPECT_FALSE(WAbout::Existe());
    EXPECT_EQ(dismissed, 0);
}

} // namespace
