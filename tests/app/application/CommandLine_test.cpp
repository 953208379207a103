#include "app/application/CommandLine.h"

#include "app/Vorkanda.h"

#include <gtest/gtest.h>

namespace {

struct Asked {
    QStringList arguments;
    // What InformationAsked answers: -1 for nothing, else the exit code, with a text it holds.
    int information;
    const char* informationText;
    // What FilesAsked gives when no information was asked: the files, or a refusal's code.
    QStringList files;
    int refusal;
};

class CommandLineCases : public testing::TestWithParam<Asked> {};

TEST_P(CommandLineCases, AnswerAsALinuxProgramDoes)
{
    const Asked& c = GetParam();
    const auto information = vk::InformationAsked(c.arguments);
    if (c.information < 0) {
        EXPECT_FALSE(information);
        const vk::CommandLineFiles asked = vk::FilesAsked(c.arguments);
        EXPECT_EQ(asked.files, c.files);
        if (c.refusal == 0) {
            EXPECT_FALSE(asked.refusal);
        } else {
            ASSERT_TRUE(asked.refusal);
            EXPECT_EQ(asked.refusal->exitCode, c.refusal);
            EXPECT_TRUE(asked.refusal->text.contains(c.arguments.first())) << asked.refusal->text.toStdString();
        }
        return;
    }
    ASSERT_TRUE(information);
    EXPECT_EQ(information->exitCode, c.information);
    EXPECT_TRUE(information->text.contains(QString::fromUtf8(c.informationText)))
        << information->text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineCases,
    testing::Values(
        Asked { { "--help" }, 0, "Usage: vorkanda", {}, 0 },
        Asked { { "plan.vrkd", "-h" }, 0, "--version", {}, 0 },
        Asked { { "--version" }, 0, "Vorkanda 5.51", {}, 0 },
        Asked { { "-v", "--help" }, 0, "Usage:", {}, 0 },
        Asked { {}, -1, "", {}, 0 },
        Asked { { "plan.vrkd", "site.dxf" }, -1, "", { "plan.vrkd", "site.dxf" }, 0 },
        // After "--" an argument is a file, whatever it looks like.
        Asked { { "--", "--help", "-plan.vrkd" }, -1, "", { "--help", "-plan.vrkd" }, 0 },
        // Options end once: a second "--" is a file's name.
        Asked { { "--", "a.vrkd", "--" }, -1, "", { "a.vrkd", "--" }, 0 },
        Asked { { "-" }, -1, "", { "-" }, 0 },
        Asked { { "--frobnicate", "plan.vrkd" }, -1, "", {}, 2 }));

// Before the display is opened, an option is refused unless it is the program's or one that Qt
// takes for itself (with its value, which may look like an option or a file).
TEST(CommandLine, AnUnknownOptionIsFoundAmongQtsOwn)
{
    const struct {
        QStringList arguments;
        const char* refused;
    } cases[] = {
        { { "--bogus" }, "--bogus" },
        { { "plan.vrkd", "-x" }, "-x" },
        { { "-platform", "offscreen", "-style", "-fusion", "--reverse", "plan.vrkd" }, nullptr },
        { { "--platform", "offscreen", "-stylesheet=a.qss", "-qwindowgeometry", "800x600", "-frob" },
            "-frob" },
        { { "-style=fusion", "-reversed" }, "-reversed" },
        { { "--", "--bogus" }, nullptr },
        { { "-", "plan.vrkd" }, nullptr },
        { {}, nullptr },
    };
    for (const auto& c : cases) {
        const auto refusal = vk::UnknownOptionGiven(c.arguments);
        if (c.refused == nullptr) {
            EXPECT_FALSE(refusal) << c.arguments.join(u' ').toStdString();
            continue;
        }
        ASSERT_TRUE(refusal) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(refusal->exitCode, 2);
        EXPECT_EQ(refusal->text,
            QStringLiteral("vorkanda: unknown option “%1”.\nTry “vorkanda --help”.\n")
                .arg(QLatin1String(c.refused)));
    }
}

// The version the command line prints is the one the About window and the version check read.
TEST(CommandLine, TheVersionIsTheApplicationsOwn)
{
    const auto information = vk::InformationAsked({ QStringLiteral("--version") });
    ASSERT_TRUE(information);
    EXPECT_EQ(information->text.trimmed(), QStringLiteral("Vorkanda ") + Vorkanda::Version_Texte);
    EXPECT_EQ(Vorkanda::Version_Texte, QStringLiteral("5.51"));
}

} // namespace
