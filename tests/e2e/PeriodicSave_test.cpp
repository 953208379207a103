// The periodic save in the running program, on a clock the test moves on: the question comes
// when the gesture under way ends, after its release, never in the middle of a press, and once
// however many periods end meanwhile or while it is open; a drawing with a file of its own is
// asked only while it has changes that are not saved; and an import that waits on the user in its
// middle (a DXF import's message, a PDF import's prompt) holds the question until it is done. A
// modal window, and a pop-up list unfolded in it, hold the question until they close; a new
// interval typed in the preferences is the one counted from OK on, and the one they show again.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"
#include "pdf/PdfTestFiles.h"
#include "support/ManualClock.h"
#include "support/WhenShown.h"

#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "model/settings/Data_Cote.h"
#include "palettes/tools/Module1_ToolOptions.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/EventHold.h"
#include "platform/base/Timer.h"
#include "platform/graphics/Canvas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr int64_t period = 60000;
// The moment the user's hands rest before the question comes.
constexpr int64_t quiet = 2000;

// The scripted answers given as a message box gives them: from inside a modal loop, which handles
// the program's events while the box is open. `meanwhile`, once, is what else happens before the
// user answers (a period that passes, an operation of the program that ends); what it posted is
// handled before the answer too.
class AnswersInAModalLoop : public vk::ScriptedUi {
public:
    vk::MessageButton showMessage(const vk::MessageDialog& dialog) override
    {
        QEventLoop open;
        QTimer::singleShot(0, &open, [this, &open] {
            if (const std::function<void()> act = std::exchange(meanwhile, {}))
                act();
            QTimer::singleShot(0, &open, &QEventLoop::quit);
        });
        open.exec();
        return ScriptedUi::showMessage(dialog);
    }
    std::function<void()> meanwhile;
};

// For its life, the user interface `Answers` answers; the fixture's answers come back afterwards.
template <class Answers> class Installed {
public:
    Installed()
    {
        auto answers = std::make_unique<Answers>();
        mAnswers = answers.get();
        mFixtures = vk::setUi(std::move(answers));
    }
    ~Installed() { vk::setUi(std::move(mFixtures)); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    Answers* operator->() const { return mAnswers; }

private:
    Answers* mAnswers = nullptr;
    std::unique_ptr<vk::Ui> mFixtures;
};

using ModalAnswers = Installed<AnswersInAModalLoop>;

// For its life, the program's own message boxes answer, as the user meets them.
class BuiltInUi {
public:
    BuiltInUi()
        : mFixtures(vk::setUi(nullptr))
    {
    }
    ~BuiltInUi() { vk::setUi(std::move(mFixtures)); }
    BuiltInUi(const BuiltInUi&) = delete;
    BuiltInUi& operator=(const BuiltInUi&) = delete;

private:
    std::unique_ptr<vk::Ui> mFixtures;
};

// The scripted windows shown as the user meets them: modal while they are up. `meanwhile`, once,
// is what the user and the program do in the window before its script plays.
class ModalWindows : public vk::ScriptedUi {
public:
    int runModal(QDialog& window) override
    {
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        if (const std::function<void(QDialog&)> act = std::exchange(meanwhile, {}))
            act(window);
        const int result = ScriptedUi::runModal(window);
        window.setWindowModality(Qt::NonModal);
        return result;
    }
    std::function<void(QDialog&)> meanwhile;
};

class PeriodicSave : public vktest::RunningProgram {
protected:
    PeriodicSave()
    {
        front().w_Data_Prefs->fl_PeriodicSave = true;
        armed();
    }
    static WDessin& front() { return *Module1::Dessin_Courant; }
    static void toFront(WDessin& w)
    {
        App().MDI_Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w.parentWidget()));
        settle();
    }
    // The front drawing's timer, counting a period of one minute on the test's clock.
    void armed()
    {
        vk::Timer& timer = *front().TimerPeriodicSave;
        timer.setRunMode(vk::Timer::Multiple);
        timer.setPeriod(period);
        timer.Reset();
    }
    // A line in the drawing, which makes it modified.
    static void lineDrawn()
    {
        front().Add_Line(100, 100, 300, 100, 1, 7, false, false, false, 100);
        front().Ordonne_Liste();
        front().Empile_Undo();
    }
    // The questions asked of the user interface in place now.
    static int64_t questions()
    {
        int64_t n = 0;
        for (const auto& r : dynamic_cast<vk::ScriptedUi&>(vk::ui()).requests())
            n += r.kind == vk::ScriptedUi::Kind::Message
                && r.message.Explanation == Translation::dc_PeriodicSave();
        return n;
    }

    // A line drawn, and the drawing saved as `file` from the menu.
    void savedWithALine(const QString& file)
    {
        lineDrawn();
        ui->answerFile(file);
        EXPECT_TRUE(choose("SaveasVorkandafile"));
    }

    // The mouse through the window system, which also keeps the state of its buttons; points
    // in the drawing's own units at zoom 1.
    QPoint at(double x, double y) const
    {
        QWidget& canvas = *front().Canvas1;
        const QPoint p(static_cast<int>(x + front().deltax), static_cast<int>(y + front().deltay));
        return canvas.mapTo(canvas.window(), p);
    }
    static QWindow* window() { return front().Canvas1->window()->windowHandle(); }
    void press(QPoint p)
    {
        QApplication::setActiveWindow(front().Canvas1->window());
        QTest::mouseMove(window(), p);
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, p);
        settle();
    }
    void release(QPoint p)
    {
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, p);
        settle();
    }
    void drag(QPoint from, QPoint to)
    {
        QTest::qWait(600); // no double click with the press before
        press(from);
        QTest::mouseMove(window(), (from + to) / 2);
        QTest::mouseMove(window(), to);
        release(to);
    }

    vktest::ManualClock clock;
};

// A single dimension ends with the press that places it: the question that fell due while it
// was drawn waits for that press's release, and the dimension is placed where the user pressed.
TEST_F(PeriodicSave, TheQuestionDueDuringADimensionComesAfterTheReleaseOfThePressThatEndsIt)
{
    ModalAnswers answers;
    lineDrawn();
    Module1::Palette_Outils->DoSelectTools(Tools_Palette::Outil_Cote);
    const int64_t before = front().Dim_Liste;

    answers->answerMessage(vk::MessageButton::Cancel);
    drag(at(100, 100), at(300, 100));
    ASSERT_TRUE(front().Fl_CoteS) << "the dimension waits for its place";
    clock.advance(period);
    EXPECT_EQ(questions(), 0) << "no question while the dimension is drawn";

    QTest::qWait(600);
    press(at(200, 150));
    EXPECT_EQ(questions(), 0) << "no box under the pressed button";
    EXPECT_FALSE(front().Fl_CoteS);
    EXPECT_GT(front().Dim_Liste, before) << "the press placed the dimension";
    // Another period ends under the same press: still one question, once, even when the
    // program's deferred work runs while it is open (a long operation that checked for Escape,
    // holding the program's events back, ends meanwhile).
    clock.advance(period);
    EXPECT_EQ(questions(), 0) << "no box under the pressed button";
    answers->meanwhile = [] { const vk::EventHold operation; };
    release(at(200, 150));
    EXPECT_EQ(questions(), 0) << "not at once: the user's hand is still at work";
    clock.advance(quiet);
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(answers->unansweredCount(), 0);
}

// A press held when the period ends, on a drawing with nothing under way: the question waits
// for the release too.
TEST_F(PeriodicSave, AQuestionDueWhileAButtonIsHeldWaitsForItsRelease)
{
    lineDrawn();
    Module1::Palette_Outils->DoSelectTools(Tools_Palette::Outil_Rect);
    const int64_t before = front().Dim_Liste;
    ui->answerMessage(vk::MessageButton::Cancel);
    QTest::qWait(600);
    press(at(100, 200));
    QTest::mouseMove(window(), at(150, 250));
    clock.advance(period);
    EXPECT_EQ(questions(), 0);
    QTest::mouseMove(window(), at(200, 300));
    release(at(200, 300));
    EXPECT_EQ(front().Dim_Liste, before + 1) << "the rectangle is drawn";
    clock.advance(quiet);
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The open question stops the periodic timer: a period that passes before the user answers
// brings no second question over the first. The answer arms the timer again, and the next
// period asks again.
TEST_F(PeriodicSave, NoSecondQuestionComesWhileTheFirstIsOpen)
{
    ModalAnswers answers;
    lineDrawn();
    vk::Timer& timer = *front().TimerPeriodicSave;
    int whileOpen = -1;
    answers->answerMessage(vk::MessageButton::Cancel);
    answers->meanwhile = [&] {
        whileOpen = timer.RunMode();
        clock.advance(2 * period);
    };
    clock.advance(period + quiet);
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(whileOpen, vk::Timer::Off);
    EXPECT_EQ(timer.RunMode(), vk::Timer::Multiple);
    EXPECT_TRUE(timer.isActive());

    answers->answerMessage(vk::MessageButton::Cancel);
    clock.advance(timer.Period() + quiet);
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(answers->unansweredCount(), 0);
}

// Saved to its file, the drawing is asked nothing however many periods pass; changed, it is
// asked, "Save" writes the change to its file, and it is asked nothing more.
TEST_F(PeriodicSave, ADrawingWithItsOwnFileIsAskedOnlyWhileItHasUnsavedChanges)
{
    QTemporaryDir folder;
    savedWithALine(folder.filePath(QStringLiteral("own.vrkd")));
    ASSERT_FALSE(front().Fl_Fichiermodifie);
    armed();
    clock.advance(3 * period);
    EXPECT_EQ(questions(), 0);

    Module1::Palette_Outils->DoSelectTools(Tools_Palette::Outil_Ligne);
    drag(at(100, 200), at(300, 200));
    ASSERT_TRUE(front().Fl_Fichiermodifie);
    ui->answerMessage(vk::MessageButton::Action);
    clock.advance(period + quiet);
    EXPECT_EQ(questions(), 1);
    EXPECT_FALSE(front().Fl_Fichiermodifie);
    clock.advance(3 * period);
    EXPECT_EQ(questions(), 1);

    saveCloseAndReopen(folder.filePath(QStringLiteral("again.vrkd")));
    EXPECT_EQ(front().Dim_Liste, 2) << "the file holds the line drawn before the question";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Escape on the question, in the box the user meets, is Not Now: the box closes, nothing is
// saved, and the question comes again at the next period, as after Not Now.
TEST_F(PeriodicSave, EscapeOnTheQuestionIsNotNow)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("own.vrkd"));
    savedWithALine(file);
    const auto contents = [&file] {
        QFile saved(file);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    };
    const QByteArray saved = contents();
    ASSERT_FALSE(saved.isEmpty());
    lineDrawn();
    ASSERT_TRUE(front().Fl_Fichiermodifie);
    armed();

    QStringList captions;
    bool stayedAfterEscape = false;
    {
        const BuiltInUi boxes;
        vktest::whenShown<QMessageBox>([&](QMessageBox& box) {
            for (const QAbstractButton* button : box.buttons())
                captions << button->text();
            QTest::keyClick(&box, Qt::Key_Escape);
            stayedAfterEscape = box.isVisible();
            // Never left open, whatever the key did: closed as Not Now.
            if (stayedAfterEscape) {
                for (QAbstractButton* button : box.buttons()) {
                    if (button->text() == Translation::dc_NotNow()) {
                        button->click();
                        break;
                    }
                }
            }
        });
        clock.advance(period + quiet);
    }
    captions.sort();
    EXPECT_EQ(captions, (QStringList { QStringLiteral("Not Now"), QStringLiteral("Save") }));
    EXPECT_FALSE(stayedAfterEscape) << "Escape left the question up";
    EXPECT_TRUE(front().Fl_Fichiermodifie) << "Escape saved";
    EXPECT_EQ(contents(), saved);

    ui->answerMessage(vk::MessageButton::Cancel);
    clock.advance(front().TimerPeriodicSave->Period() + quiet);
    EXPECT_EQ(questions(), 1) << "asked again at the next period";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The dimension tool's settings open, their unit list unfolded: the period that ends meanwhile
// neither closes the list nor comes over the window. The unit picked in the list is kept, and the
// question comes once OK has closed the window.
TEST_F(PeriodicSave, TheQuestionWaitsForAnUnfoldedListAndTheModalWindowThatHoldsIt)
{
    lineDrawn();
    Installed<ModalWindows> windows;
    windows->answerWindow(QStringLiteral("DialogPrefCotes")).press(QStringLiteral("PushButton1"));
    windows->answerMessage(vk::MessageButton::Cancel);
    int64_t whileListOpen = -1;
    bool listStayed = false;
    int64_t whileWindowOpen = -1;
    windows->meanwhile = [&](QDialog& window) {
        auto& units = *window.findChild<QComboBox*>(QStringLiteral("PopupMenu1"));
        units.showPopup();
        settle();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list is unfolded";
        clock.advance(period);
        whileListOpen = questions();
        listStayed = units.view()->isVisible();
        units.view()->setCurrentIndex(units.model()->index(units.findText(QStringLiteral("millimeters")), 0));
        QTest::keyClick(units.view(), Qt::Key_Return);
        settle();
        whileWindowOpen = questions();
    };
    Module1::Palette_Outils->DoSelectTools(Tools_Palette::Outil_Cote);
    Module1::Do_Tool_Options();
    settle();
    EXPECT_EQ(whileListOpen, 0) << "no question over the unfolded list";
    EXPECT_TRUE(listStayed) << "the list stays unfolded";
    EXPECT_EQ(whileWindowOpen, 0) << "no question over the settings window";
    EXPECT_EQ(front().w_Data_Cote->Cote_Unite, 1000.0) << "the unit picked is kept";
    clock.advance(quiet);
    EXPECT_EQ(questions(), 1) << "asked once the window is closed";
    EXPECT_EQ(windows->unansweredCount(), 0);
}

// The drawing's own zoom list unfolded, outside any modal window: the period that ends meanwhile
// neither closes the list nor comes over it; the question comes once the list is folded again.
TEST_F(PeriodicSave, TheQuestionWaitsForAListUnfoldedInTheDrawingsOwnBar)
{
    lineDrawn();
    ui->answerMessage(vk::MessageButton::Cancel);
    QComboBox& zoom = *front().PopupMenuZoom;
    zoom.showPopup();
    settle();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list is unfolded";
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    clock.advance(period);
    settle();
    // The user's hands rest while the list is unfolded.
    clock.advance(quiet);
    settle();
    EXPECT_EQ(questions(), 0) << "no question over the unfolded list";
    EXPECT_TRUE(zoom.view()->isVisible()) << "the list stays unfolded";
    QTest::keyClick(zoom.view(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    clock.advance(quiet);
    EXPECT_EQ(questions(), 1) << "asked once the list is folded";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The pause the question waits for starts again when a window closes, not when a control
// inside a window is hidden (a palette that folds, a bar that changes its controls); and at each
// turn of the wheel, so that no question comes between two turns of a zoom.
TEST_F(PeriodicSave, AWindowClosedOrAWheelTurnStartsThePauseAgainAControlHiddenInsideOneDoesNot)
{
    lineDrawn();
    road::User user;
    QWidget& palette = *Module1::Palette_Outils;
    ASSERT_TRUE(palette.isVisible());
    for (int i = 0; i < 3; ++i)
        ui->answerMessage(vk::MessageButton::Cancel);

    clock.advance(period + quiet / 2);
    front().PopupMenuZoom->hide();
    settle();
    clock.advance(quiet / 2);
    EXPECT_EQ(questions(), 1) << "a control hidden is no act of the user's";
    front().PopupMenuZoom->show();
    armed();

    clock.advance(period + quiet / 2);
    palette.hide();
    settle();
    palette.show();
    settle();
    clock.advance(quiet / 2);
    EXPECT_EQ(questions(), 1) << "the pause starts again from the window closed";
    clock.advance(quiet / 2);
    EXPECT_EQ(questions(), 2);
    armed();

    const QPoint middle(front().Canvas1->width() / 2, front().Canvas1->height() / 2);
    clock.advance(period + quiet / 2);
    user.wheel(middle, QPoint(0, 1));
    clock.advance(quiet - 1);
    EXPECT_EQ(questions(), 2) << "the pause starts again from the wheel's turn";
    user.wheel(middle, QPoint(0, -1));
    clock.advance(quiet - 1);
    EXPECT_EQ(questions(), 2) << "nor does it come between two turns";
    clock.advance(1);
    EXPECT_EQ(questions(), 3);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// A period that ends while a window of the program is open: the question neither comes over it
// nor as it closes. The keys typed next go to their action (Ctrl+O, its file dialog), and the
// question comes once the user has paused for a moment, over the drawing it names.
TEST_F(PeriodicSave, TheKeysTypedAfterAWindowClosesGoToTheirActionAndTheQuestionWaitsForAPause)
{
    lineDrawn();
    road::User user;
    Installed<ModalWindows> windows;
    windows->answerWindow(QStringLiteral("DDrawingSize")).press(QStringLiteral("PushButton2"));
    int64_t whileOpen = -1;
    windows->meanwhile = [&](QDialog&) {
        clock.advance(period);
        whileOpen = questions();
    };
    ASSERT_TRUE(choose("EditDrawingsize"));
    EXPECT_EQ(whileOpen, 0) << "not over the window";
    EXPECT_EQ(questions(), 0) << "not as it closes";

    clock.advance(quiet / 2);
    windows->answerFile(QString());
    windows->answerMessage(vk::MessageButton::Cancel);
    user.key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_FALSE(windows->requests().isEmpty());
    EXPECT_EQ(windows->requests().last().kind, vk::ScriptedUi::Kind::OpenFile) << "Ctrl+O opened its dialog";
    EXPECT_EQ(questions(), 0);
    clock.advance(quiet - 1);
    EXPECT_EQ(questions(), 0) << "the moment counts from the last key";
    clock.advance(1);
    ASSERT_EQ(questions(), 1);
    EXPECT_EQ(windows->requests().last().message.About.data(), &front());
    EXPECT_EQ(windows->unansweredCount(), 0);
}

// A new interval typed in the preferences counts from OK: the question comes after the new
// period, not the old one, and the window shows the new interval when it opens again. A
// default interval given to a new drawing is the one its timer counts.
TEST_F(PeriodicSave, TheIntervalTypedInThePreferencesIsCountedFromOkAndShownAgain)
{
    road::User user;
    lineDrawn();
    ui->answerWindow(QStringLiteral("DialogPrefNew"))
        .fill(QStringLiteral("EditField9"), QStringLiteral("3"))
        .check(QStringLiteral("CheckBox_defaultPrefs"))
        .press(QStringLiteral("PushButton1"));
    user.menu("EditPref");
    ui->answerMessage(vk::MessageButton::Cancel);
    clock.advance(3 * 60000 - 1 + quiet);
    EXPECT_EQ(questions(), 0) << "the first period had already passed";
    // Asked once the user has paused after the new period; a window of the program that a
    // previous test left to close on a timer of the real clock may start the pause again once.
    clock.advance(1);
    if (questions() == 0)
        clock.advance(quiet);
    EXPECT_EQ(questions(), 1) << "asked after the new interval";

    EXPECT_EQ(DialogPrefNew::Instance().EditField9.text(), QStringLiteral("3")) << "the window opens with it";
    DialogPrefNew::Instance().Close();
    settle();

    ASSERT_TRUE(choose("CNewPlan"));
    lineDrawn();
    const QString fresh = front().WName;
    for (int i = 0; i < 2; ++i)
        ui->answerMessage(vk::MessageButton::Cancel);
    clock.advance(3 * 60000 - 1);
    clock.advance(1 + quiet);
    int64_t asked = 0;
    for (const auto& r : ui->requests())
        asked += r.kind == vk::ScriptedUi::Kind::Message
            && r.message.Message.contains(QStringLiteral("\u201C%1\u201D").arg(fresh));
    EXPECT_EQ(asked, 1) << "the new drawing counts the default interval";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace

// An import that stops on a message in its middle holds the periodic save while the message is
// up, as a fill's prompt does: the new window holds half a drawing then. The question that fell
// due meanwhile comes once the import is done, and once.
class PeriodicSaveDuringImports : public PeriodicSave {
protected:
    // Runs `command` with the message boxes answered in a modal loop, the first of them (the
    // import's own) open while a period ends; the questions asked before the user answered it.
    // `shown` gets the messages of the boxes, in order.
    QStringList shown;
    int64_t questionsWhileTheFirstMessageIsUp(
        const char* command, const std::function<void(vk::ScriptedUi&)>& answers)
    {
        lineDrawn();
        ModalAnswers modal;
        answers(*modal.operator->());
        int64_t asked = -1;
        modal->meanwhile = [&] {
            clock.advance(period);
            asked = questions();
        };
        WDessin& asked_about = front();
        EXPECT_TRUE(choose(command));
        settle();
        // The question waits for the drawing it names, behind the import's new window, to come
        // to the front, and for the user to quiet.
        clock.advance(quiet);
        EXPECT_EQ(questions(), 0) << "not over another drawing";
        toFront(asked_about);
        clock.advance(quiet);
        EXPECT_EQ(modal->unansweredCount(), 0);
        EXPECT_EQ(questions(), 1) << "asked once the import is done";
        for (const auto& request : modal->requests())
            if (request.kind == vk::ScriptedUi::Kind::Message)
                shown.append(request.message.Message);
        return asked;
    }
    QTemporaryDir documents;
};

// A DWG plan (read here through the stand-in converter, which gives the DXF text after its first
// line, a DWG drawing's version tag and the stand-in's demand) that names an external reference: the
// reference's file, which the converter cannot read, is converted in the middle of the import, which then
// says so.
TEST_F(PeriodicSaveDuringImports, TheDxfImportsMessageInItsMiddleHoldsThePeriodicSave)
{
    const auto written = [this](const char* name, const QByteArray& contents) {
        const QString path = documents.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    };
    written("ref.dwg", "fail the drawing is damaged\n");
    QByteArray dxf = "AC1015 say converted\n";
    for (const char* line : { "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "REF", "70", "4", "1",
             "ref.dwg", "0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0",
             "10", "0", "20", "0", "11", "10", "21", "10", "0", "ENDSEC", "0", "EOF" })
        dxf += QByteArray(line) + "\r\n";
    const QString plan = written("plan.dwg", dxf);
    const QString converter = App().Chemin_Convertisseur;
    App().Chemin_Convertisseur = QStringLiteral(VK_FAKE_CONVERTER);
    const int64_t asked = questionsWhileTheFirstMessageIsUp("FileOpen", [&](vk::ScriptedUi& answers) {
        answers.answerFile(plan);
        answers.answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
        answers.answerMessage(vk::MessageButton::Action); // "ref.dwg" could not be read
        answers.answerMessage(vk::MessageButton::Cancel); // the periodic save: not now
    });
    App().Chemin_Convertisseur = converter;
    EXPECT_EQ(asked, 0) << "no question while the import's message is up";
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("\"ref.dwg\" could not be read")))
        << shown[0].toStdString();
    EXPECT_EQ(Module1::Dernier_Dessin->Dim_Liste, 1) << "the plan's line, the reference left out";
}

// A PDF page that is damaged stops the extraction on its problem box, the pages before it in the
// new drawing.
TEST_F(PeriodicSaveDuringImports, ThePdfImportsPromptHoldsThePeriodicSave)
{
    vktest::PdfFile pdf;
    pdf.page("0 0 m 100 0 l S");
    pdf.page("0 0 m 10 0 l S \x01\x02 ]]>> <<< )( 12 0 m");
    const QString path = documents.filePath(QStringLiteral("damaged.pdf"));
    ASSERT_TRUE(pdf.save(path));
    const int64_t asked = questionsWhileTheFirstMessageIsUp("FileExtractDF", [&](vk::ScriptedUi& answers) {
        answers.answerFile(path);
        answers.answerMessage(vk::MessageButton::Action); // the page's problem: continue
        answers.answerMessage(vk::MessageButton::Action); // the summary
        answers.answerMessage(vk::MessageButton::Cancel); // the periodic save: not now
    });
    EXPECT_EQ(asked, 0) << "no question while the import's prompt is up";
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0], QStringLiteral("A warning occurred while processing your PDF code."));
    EXPECT_EQ(Module1::Dernier_Dessin->Tab_Layers.Count(), 2) << "both pages were read";
}
