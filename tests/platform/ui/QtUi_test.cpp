#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include "TestSupport.h"
#include "support/WhenShown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using vktest::whenShown;

QAbstractButton* buttonCalled(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void pressKey(QWidget& widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

vk::MessageDialog saveQuestion()
{
    vk::MessageDialog question;
    question.Icon = vk::MessageIcon::Caution;
    question.Title = QStringLiteral("Vorkanda");
    question.Message = QStringLiteral("Untitled <1>");
    question.Explanation = QStringLiteral("Before quitting, do you want to save?");
    question.ActionCaption = QStringLiteral("Save");
    question.AlternateCaption = QStringLiteral("Don't save");
    question.CancelCaption = QStringLiteral("Cancel");
    return question;
}

// The text and the explanation that a box of one button shows for these, closed with Return.
std::pair<QString, QString> textsShown(const QString& message, const QString& explanation)
{
    std::pair<QString, QString> shown;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        shown = { box.text(), box.informativeText() };
        pressKey(box, Qt::Key_Return);
    });
    vk::MessageDialog dialog;
    dialog.Message = message;
    dialog.Explanation = explanation;
    dialog.ActionCaption = QStringLiteral("OK");
    vk::ui().showMessage(dialog);
    return shown;
}

} // namespace

TEST(QtUi, MessageBoxShowsTheTextsAndTellsWhichButtonClosedIt)
{
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> act;
        vk::MessageButton expected;
    };
    const Case cases[] = {
        { "alternate button",
            [](QMessageBox& box) { buttonCalled(box, QStringLiteral("Don't save"))->click(); },
            vk::MessageButton::Alternate },
        { "cancel button", [](QMessageBox& box) { buttonCalled(box, QStringLiteral("Cancel"))->click(); },
            vk::MessageButton::Cancel },
        { "Escape", [](QMessageBox& box) { pressKey(box, Qt::Key_Escape); }, vk::MessageButton::Cancel },
        { "Return", [](QMessageBox& box) { pressKey(box, Qt::Key_Return); }, vk::MessageButton::Action },
    };
    for (const Case& c : cases) {
        QString text, informative, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList captions;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            informative = box.informativeText();
            title = box.windowTitle();
            icon = box.icon();
            for (QAbstractButton* button : box.buttons())
                captions.append(button->text());
            c.act(box);
        });
        EXPECT_EQ(vk::ui().showMessage(saveQuestion()), c.expected) << c.what;
        EXPECT_EQ(text, "Untitled <1>");
        EXPECT_EQ(informative, "Before quitting, do you want to save?");
        EXPECT_EQ(title, "Vorkanda");
        EXPECT_EQ(icon, QMessageBox::Warning);
        captions.sort();
        EXPECT_EQ(captions, QStringList({ "Cancel", "Don't save", "Save" }));
    }
}

// A box asked for with no title, the plain one too, carries the program's name as its title, so
// that the window system's list never shows it blank; a title given is kept. The plain box takes
// the icon it is asked for.
TEST(QtUi, EveryMessageBoxCarriesATitle)
{
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Drafting"));
    const auto named = qScopeGuard([&] { QGuiApplication::setApplicationDisplayName(before); });
    struct Case {
        const char* what;
        std::function<void()> show;
        QString title;
        QMessageBox::Icon icon;
    };
    const auto untitled = [](const QString& title) {
        vk::MessageDialog dialog;
        dialog.Title = title;
        dialog.Message = QStringLiteral("“plan.vrkd” cannot be opened.");
        vk::ui().showMessage(dialog);
    };
    const Case cases[] = {
        { "plain", [] { vk::ui().msgBox(QStringLiteral("Done.")); }, "Drafting", QMessageBox::Information },
        { "plain, caution",
            [] { vk::ui().msgBox(QStringLiteral("Error when writing log"), vk::MessageIcon::Caution); },
            "Drafting", QMessageBox::Warning },
        { "no title", [&] { untitled(QString()); }, "Drafting", QMessageBox::Information },
        { "blank title", [&] { untitled(QStringLiteral("  ")); }, "Drafting", QMessageBox::Information },
        { "a title of its own", [&] { untitled(QStringLiteral("Layers")); }, "Layers",
            QMessageBox::Information },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            title = box.windowTitle();
            icon = box.icon();
            pressKey(box, Qt::Key_Return);
        });
        c.show();
        EXPECT_EQ(title.toStdString(), c.title.toStdString());
        EXPECT_EQ(icon, c.icon);
    }
}

// Texts that break their lines with a lone CR (as some named texts do) show them as breaks.
TEST(QtUi, MessageBoxShowsEveryLineBreak)
{
    const auto [text, informative]
        = textsShown(QStringLiteral("You can not read this file.\rCheck the authorizations !"),
            QStringLiteral("one\r\ntwo\nthree"));
    EXPECT_EQ(text, "You can not read this file.\nCheck the authorizations !");
    EXPECT_EQ(informative, "one\ntwo\nthree");
}

// A box lays out its whole text before it shows: a text of millions of characters or of thousands
// of lines (a script's error, a name a file gives) is shown cut, so that the box comes at once and
// its buttons stay on the screen. Short texts are shown whole.
TEST(QtUi, AMessageBoxShowsTheBeginningOfAHugeText)
{
    QString lines;
    for (int i = 0; i < 5000; ++i)
        lines += QStringLiteral("line %1\n").arg(i);
    const QString ellipsis = QString(QChar(0x2026));
    const struct {
        const char* what;
        QString given, shown;
    } cases[] = {
        { "a short text", QStringLiteral("one\ntwo"), QStringLiteral("one\ntwo") },
        { "a hundred thousand characters", QString(100000, u'x'), QString(2999, u'x') + ellipsis },
        { "thousands of lines", lines,
            QStringList(lines.split(u'\n').mid(0, 40)).join(u'\n') + QStringLiteral("\n") + ellipsis },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [text, informative] = textsShown(c.given, c.given);
        EXPECT_EQ(text, c.shown);
        EXPECT_EQ(informative, c.shown);
    }
}

TEST(QtUi, EscapeNeverChoosesTheAlternateAnswer)
{
    vk::MessageDialog question = saveQuestion();
    question.CancelCaption.clear();
    bool stillOpenAfterEscape = false;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        pressKey(box, Qt::Key_Escape);
        stillOpenAfterEscape = box.isVisible();
        buttonCalled(box, QStringLiteral("Save"))->click();
    });
    EXPECT_EQ(vk::ui().showMessage(question), vk::MessageButton::Action);
    EXPECT_TRUE(stillOpenAfterEscape);

    // A plain message closes with Escape through its only button.
    whenShown<QMessageBox>([](QMessageBox& box) { pressKey(box, Qt::Key_Escape); });
    vk::ui().msgBox(QStringLiteral("Done."));
}

// The window a question stands on is deleted while the question is up (a drawing let go by
// another road): the box goes with it, unanswered, which cancels and is never "Don't save".
TEST(QtUi, AQuestionWhoseWindowIsDeletedWhileItIsUpCancels)
{
    for (const bool withCancel : { true, false }) {
        auto* window = new QWidget;
        window->show();
        QApplication::setActiveWindow(window);
        QWidget* parentSeen = nullptr;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            parentSeen = box.parentWidget();
            delete window;
        });
        vk::MessageDialog question = saveQuestion();
        if (!withCancel)
            question.CancelCaption.clear();
        EXPECT_EQ(vk::ui().showMessage(question),
            withCancel ? vk::MessageButton::Cancel : vk::MessageButton::Action)
            << withCancel;
        EXPECT_EQ(parentSeen, window);
    }
}

// A question about a window stands over that window, in front of its own window, whichever
// window the user last clicked (a palette at the screen's edge): a child of a frame, like a
// drawing in the frame's window area, has the box centred over it, and one at the screen's
// corner has the box whole inside the screen.
TEST(QtUi, AQuestionStandsOverTheWindowItAsksAbout)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget frame;
    frame.setGeometry(screen.left() + 40, screen.top() + 40, 700, 500);
    auto* drawing = new QWidget(&frame);
    drawing->setGeometry(300, 200, 380, 280);
    frame.show();
    QWidget palette(nullptr, Qt::Tool);
    palette.setGeometry(screen.right() - 150, screen.top(), 150, 60);
    palette.show();
    QApplication::setActiveWindow(&palette);
    struct Case {
        const char* what;
        QRect frame; // where the frame stands, on screen
    };
    const Case cases[] = { { "inside the screen", frame.geometry() },
        { "at its corner", QRect(screen.bottomRight() - QPoint(500, 400), QSize(700, 500)) } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame.setGeometry(c.frame);
        QApplication::processEvents();
        QRect shown;
        QWidget* parentSeen = nullptr;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            shown = box.frameGeometry();
            parentSeen = box.parentWidget();
            pressKey(box, Qt::Key_Escape);
        });
        vk::MessageDialog question = saveQuestion();
        question.About = drawing;
        vk::ui().showMessage(question);
        EXPECT_EQ(parentSeen, &frame);
        const QRect over(drawing->mapToGlobal(QPoint(0, 0)), drawing->size());
        EXPECT_TRUE(screen.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                            << shown.height();
        if (screen.contains(over)) {
            EXPECT_LE((shown.center() - over.center()).manhattanLength(), 2)
                << shown.center().x() << "," << shown.center().y() << " over " << over.center().x() << ","
                << over.center().y();
        } else {
            EXPECT_TRUE(shown.intersects(over));
        }
    }
}

TEST(QtUi, FileDialogsUseTheFiltersAndAddNoExtension)
{
    QTemporaryDir folder;
    const QList<vk::FileFilter> filters { { QStringLiteral("Drawings"), { "vrkd", "mvrkd" } },
        { QStringLiteral("All files"), {} } };
    QStringList shownFilters;
    // The suggested name has no extension, and the filter names one: the dialog adds none.
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        shownFilters = dialog.nameFilters();
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(vk::ui().saveFile(QStringLiteral("Save"), folder.filePath(QStringLiteral("plan")), filters),
        folder.filePath(QStringLiteral("plan")));
    EXPECT_EQ(shownFilters, QStringList({ "Drawings (*.vrkd *.mvrkd)", "All files (*)" }));

    // The type chosen in the window is told by its place in the filters.
    for (const qsizetype type : { 1, 0 }) {
        whenShown<QFileDialog>([&](QFileDialog& dialog) {
            dialog.selectNameFilter(shownFilters.at(type));
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        qsizetype chosen = -1;
        vk::ui().saveFile(QStringLiteral("Save"), folder.filePath(QStringLiteral("plan")), filters, &chosen);
        EXPECT_EQ(chosen, type);
    }

    whenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(vk::ui().openFile(QStringLiteral("Open"), folder.path(), filters), QString());
}

TEST(QtUi, PopUpMenuGivesTheTagOfTheRowChosenAndShowsPicturesAtTheirSize)
{
    QPixmap swatch(40, 12);
    swatch.fill(Qt::blue);
    vk::MenuRow dashed { QStringLiteral("Dashed"), 7 };
    dashed.Picture = swatch;
    const QList<vk::MenuRow> rows { { QStringLiteral("Continuous"), 3 }, vk::MenuRow::separator(), dashed };

    QSize shownPicture;
    whenShown<QMenu>([&](QMenu& menu) {
        QImage shown(menu.size(), QImage::Format_ARGB32);
        menu.render(&shown);
        shownPicture = vktest::pixelExtent(shown, [](const QColor& pixel) {
            return pixel == QColor(Qt::blue);
        }).size();
        pressKey(menu, Qt::Key_Down); // the first row
        pressKey(menu, Qt::Key_Down); // past the separator
        pressKey(menu, Qt::Key_Return);
    });
    EXPECT_EQ(vk::ui().popUpMenu(rows, QPoint(100, 100)), 7);
    EXPECT_EQ(shownPicture, QSize(40, 12));

    whenShown<QMenu>([](QMenu& menu) { pressKey(menu, Qt::Key_Escape); });
    EXPECT_EQ(vk::ui().popUpMenu(rows, QPoint(100, 100)), std::nullopt);
}
