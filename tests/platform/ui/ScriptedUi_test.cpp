#include "platform/ui/ScriptedUi.h"

#include <gtest/gtest.h>

using vk::MessageButton;
using vk::ScriptedUi;

TEST(ScriptedUi, AnswersAQuestionAndRecordsIt)
{
    vk::ScopedUi scripted;
    scripted->answerMessage(MessageButton::Alternate);

    vk::MessageDialog question;
    question.Icon = vk::MessageIcon::Caution;
    question.Message = QStringLiteral("Untitled 1");
    question.Explanation = QStringLiteral("Before quitting, do you want to save?");
    question.ActionCaption = QStringLiteral("Save");
    question.AlternateCaption = QStringLiteral("Don't save");
    question.CancelCaption = QStringLiteral("Cancel");
    EXPECT_EQ(vk::ui().showMessage(question), MessageButton::Alternate);

    ASSERT_EQ(scripted->requests().size(), 1);
    const ScriptedUi::Request& asked = scripted->requests().first();
    EXPECT_EQ(asked.kind, ScriptedUi::Kind::Message);
    EXPECT_TRUE(asked.answered);
    EXPECT_EQ(asked.message.Icon, vk::MessageIcon::Caution);
    EXPECT_EQ(asked.message.Message, "Untitled 1");
    EXPECT_EQ(asked.message.Explanation, "Before quitting, do you want to save?");
    EXPECT_EQ(asked.message.ActionCaption, "Save");
    EXPECT_EQ(asked.message.AlternateCaption, "Don't save");
    EXPECT_EQ(asked.message.CancelCaption, "Cancel");
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_EQ(scripted->pendingAnswerCount(), 0);
}

TEST(ScriptedUi, DialogsTakeTheirAnswersInOrder)
{
    vk::ScopedUi scripted;
    const QList<vk::FileFilter> drawings { { QStringLiteral("Drawings"), { "vrkd", "mvrkd" } } };
    scripted->answerFile(QStringLiteral("/d/plan.vrkd"));
    scripted->answerFiles({ QStringLiteral("/d/a.vrkd"), QStringLiteral("/d/b.vrkd") });
    scripted->answerFile(QStringLiteral("/d/saved"));
    scripted->answerFolder(QStringLiteral("/d/lib"));
    scripted->answerColor(true, vk::Color(255, 0, 0));
    scripted->answerColor(false);

    EXPECT_EQ(vk::ui().openFile(QStringLiteral("Open"), QStringLiteral("/d"), drawings), "/d/plan.vrkd");
    EXPECT_EQ(vk::ui().openFiles(QStringLiteral("Open"), QStringLiteral("/d"), drawings),
        QStringList({ "/d/a.vrkd", "/d/b.vrkd" }));
    EXPECT_EQ(
        vk::ui().saveFile(QStringLiteral("Save"), QStringLiteral("/d/Untitled.vrkd"), drawings), "/d/saved");
    EXPECT_EQ(vk::ui().selectFolder(QStringLiteral("Library"), QStringLiteral("/d")), "/d/lib");
    vk::Color colour(1, 2, 3);
    EXPECT_TRUE(vk::ui().selectColor(colour, QStringLiteral("Line colour")));
    EXPECT_EQ(colour, vk::Color(255, 0, 0));
    EXPECT_FALSE(vk::ui().selectColor(colour, QStringLiteral("Fill colour")));
    EXPECT_EQ(colour, vk::Color(255, 0, 0)); // a cancelled dialog leaves the colour alone

    const auto& asked = scripted->requests();
    ASSERT_EQ(asked.size(), 6);
    EXPECT_EQ(asked[2].kind, ScriptedUi::Kind::SaveFile);
    EXPECT_EQ(asked[2].title, "Save");
    EXPECT_EQ(asked[2].path, "/d/Untitled.vrkd");
    ASSERT_EQ(asked[2].filters.size(), 1);
    EXPECT_EQ(asked[2].filters[0].Extensions, QStringList({ "vrkd", "mvrkd" }));
    EXPECT_EQ(asked[5].kind, ScriptedUi::Kind::SelectColor);
    EXPECT_EQ(asked[5].title, "Fill colour");
    EXPECT_EQ(asked[5].color, vk::Color(255, 0, 0));
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

TEST(ScriptedUi, UnscriptedRequestsAreDismissedAndCounted)
{
    vk::ScopedUi scripted;
    scripted->answerFile(QStringLiteral("/d/plan.vrkd"));

    vk::ui().msgBox(QStringLiteral("You can not read this file."));
    EXPECT_EQ(vk::ui().openFiles(QStringLiteral("Open"), {}, {}), QStringList()); // a file answer is no list
    EXPECT_EQ(scripted->unansweredCount(), 2);
    EXPECT_EQ(scripted->pendingAnswerCount(), 1);
    EXPECT_EQ(vk::ui().openFile(QStringLiteral("Open"), {}, {}), "/d/plan.vrkd");
    EXPECT_EQ(vk::ui().selectFolder(QStringLiteral("Library"), {}), QString());

    vk::MessageDialog question;
    question.CancelCaption = QStringLiteral("Cancel");
    EXPECT_EQ(vk::ui().showMessage(question), MessageButton::Action);
    EXPECT_EQ(scripted->unansweredCount(), 4);
    EXPECT_EQ(scripted->requests().first().message.Message, "You can not read this file.");
    EXPECT_EQ(scripted->requests().first().message.ActionCaption, "OK");

    vk::ui().beep();
    vk::ui().beep();
    EXPECT_EQ(scripted->beepCount(), 2);
}

TEST(ScriptedUi, ScopedUiPutsThePreviousInterfaceBack)
{
    vk::Ui* builtIn = &vk::ui();
    EXPECT_EQ(dynamic_cast<ScriptedUi*>(builtIn), nullptr);
    {
        vk::ScopedUi outer;
        EXPECT_EQ(&vk::ui(), &outer.ui());
        {
            vk::ScopedUi inner;
            EXPECT_EQ(&vk::ui(), &inner.ui());
        }
        EXPECT_EQ(&vk::ui(), &outer.ui());
    }
    EXPECT_EQ(&vk::ui(), builtIn);
}
