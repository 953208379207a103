/*
 * Opens the message boxes and file dialogs behind vk::ui() and checks both what they show and what
 * the calls return. Those calls block until the dialog closes, so a test first arms whenShown,
 * whose timer then fires in the dialog's own event loop and acts on it. What the action reads goes
 * into locals captured by reference, checked once the call has returned. An action has to end with
 * the dialog closed, or the test never gets past the call.
 */
#include "platform/ErrorGuard.h"
#include "platform/Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Waits, while a modal dialog of type D runs, for that dialog to appear and acts on it.
template <class D> void whenShown(std::function<void(D&)> act)
{
    // The timer has no parent and outlives this function, freeing itself once it has found a
    // dialog. Until then it keeps polling, so an unused one would act on the next visible dialog
    // of type D.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        vk::guardEvent(QStringLiteral("Test:whenShown"), [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<D*>(widget);
                if (dialog && dialog->isVisible()) {
                    // Stopped before acting, so that no further tick can act twice if the action
                    // runs an event loop. The deletion is deferred because this lambda is still
                    // running from the timer's own signal.
                    poll->deleteLater();
                    poll->stop();
                    act(*dialog);
                    return;
                }
            }
        });
    });
    poll->start(10);
}

// Matches the whole caption and gives nullptr when no button has it; callers click the result
// directly, so their texts must equal those in saveQuestion.
QAbstractButton* buttonCalled(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The event is delivered before this returns, so a caller can look at its effect on the next line.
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
            // Comes last because it closes the box, after which there is nothing left to read.
            c.act(box);
        });
        EXPECT_EQ(vk::ui().showMessage(saveQuestion()), c.expected) << c.what;
        EXPECT_EQ(text, "Untitled <1>");
        EXPECT_EQ(informative, "Before quitting, do you want to save?");
        EXPECT_EQ(title, "Vorkanda");
        EXPECT_EQ(icon, QMessageBox::Warning);
        // The order of the buttons depends on the platform's layout, so only the set of captions
        // is compared.
        captions.sort();
        EXPECT_EQ(captions, QStringList({ "Cancel", "Don't save", "Save" }));
    }
}

TEST(QtUi, EscapeNeverChoosesTheAlternateAnswer)
{
    vk::MessageDialog question = saveQuestion();
    // Without a cancel caption Escape has no answer to stand for, so the box must stay open until
    // Save is clicked.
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

TEST(QtUi, FileDialogsUseTheFiltersAndAddNoExtension)
{
    QTemporaryDir folder;
    const QList<vk::FileFilter> filters { { QStringLiteral("Drawings"), { "vrkd", "mvrkd" } },
        { QStringLiteral("All files"), {} } };
    QStringList shownFilters;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        shownFilters = dialog.nameFilters();
        // Has no extension, although the suggested name and the first filter do: "plan" must come
        // back as "plan", not "plan.vrkd".
        dialog.selectFile(folder.filePath(QStringLiteral("plan")));
        // QFileDialog::accept is protected, hence the call by name.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(
        vk::ui().saveFile(QStringLiteral("Save"), folder.filePath(QStringLiteral("Untitled.vrkd")), filters),
        folder.filePath(QStringLiteral("plan")));
    EXPECT_EQ(shownFilters, QStringList({ "Drawings (*.vrkd *.mvrkd)", "All files (*)" }));

    whenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(vk::ui().openFile(QStringLiteral("Open"), folder.path(), filters), QString());
}
