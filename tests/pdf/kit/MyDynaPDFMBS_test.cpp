// The answers of a drawing's PDF document to the problems met reading a file.

#include "pdf/kit/MyDynaPDFMBS.h"

#include "ApplicationAsFound.h"
#include "platform/ui/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh pdf object, so an IgnoreWarnings set in one does not reach the next.
// Answers are queued on ui before the call that asks, and the requests it records are checked
// afterwards.
class PdfDocumentProblems : public vktest::ApplicationTest {
protected:
    vk::ScopedUi ui;
    MyDynaPDFMBS pdf;
};

TEST_F(PdfDocumentProblems, WarningsCanBeIgnoredErrorsCannotAndCancelStops)
{
    // The extra bit makes sure that a warning is recognised by its flag bit, not by the whole
    // value.
    const int64_t warning = MyDynaPDFMBS::WarningFlag | 0x10;
    ui->answerMessage(vk::MessageButton::Alternate);
    EXPECT_EQ(pdf.Error(7, QStringLiteral("bad xref"), warning), 0);
    // Stops the test here if no message was shown, since last() below needs one.
    ASSERT_EQ(ui->requests().size(), 1);
    const vk::MessageDialog& shown = ui->requests().last().message;
    EXPECT_EQ(shown.Message.toStdString(), "A warning occurred while processing your PDF code.");
    EXPECT_EQ(shown.Explanation.toStdString(), "7: bad xref");
    EXPECT_EQ(shown.ActionCaption.toStdString(), "Continue");
    EXPECT_EQ(shown.AlternateCaption.toStdString(), "Ignore warnings");
    EXPECT_TRUE(pdf.IgnoreWarnings);

    // Ignored from now on; an error still asks, with no third button, and Cancel stops.
    EXPECT_EQ(pdf.Error(8, QStringLiteral("again"), warning), 0);
    // Still one request: the second warning returned 0 without a dialog, so it needed no queued
    // answer.
    EXPECT_EQ(ui->requests().size(), 1);
    ui->answerMessage(vk::MessageButton::Cancel);
    EXPECT_EQ(pdf.Error(9, QStringLiteral("broken"), 0), -1);
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(ui->requests().last().message.Message.toStdString(), "An error occurred while processing your PDF code.");
    EXPECT_TRUE(ui->requests().last().message.AlternateCaption.isEmpty());
    ui->answerMessage(vk::MessageButton::Action);
    // Continue returns 0 for an error too; only Cancel gave -1.
    EXPECT_EQ(pdf.Error(10, QStringLiteral("broken"), 0), 0);
}

} // namespace
