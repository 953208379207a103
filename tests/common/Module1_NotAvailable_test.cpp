// The message of a command that is not built yet: the command named as the user knows it.

#include "common/Module1_NotAvailable.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Gives back the text of the exception thrown, or a null string if the call returns normally, so a
// command that raised nothing fails against the sentences expected here. Other exception types
// pass through to the test runner.
QString refusal(const QString& name)
{
    try {
        Module1::Non_Disponible(name);
    } catch (const vk::NotAvailableException& e) {
        return e.Message();
    }
    return QString();
}

TEST(NotAvailable, NamesTheCommandWithoutTheEllipsisOfItsItem)
{
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        { "Print...", "Print is not available yet." },
        { "Save as > DXF file...", "Save as > DXF file is not available yet." },
        { "Layers/Pages\u2026", "Layers/Pages is not available yet." },
        { "Horizontal mirror", "Horizontal mirror is not available yet." },
        { "", "This command is not available yet." },
    };
    // The empty name arrives as an empty string, not a null one, and with no command chosen it
    // falls back to "This command".
    for (const auto& c : cases)
        EXPECT_EQ(refusal(QString::fromUtf8(c.name)).toStdString(), c.says) << c.name;
}

TEST(NotAvailable, WithoutANameItNamesTheInnermostChosenCommand)
{
    const Module1::Commande_Choisie menu(QStringLiteral("Edit > Preferences..."));
    {
        // Must be a named object in its own block: it counts as the innermost command until the
        // closing brace destroys it, after which the outer menu command is named again.
        const Module1::Commande_Choisie tool(QStringLiteral("Fillet"));
        EXPECT_EQ(refusal(QString()).toStdString(), "Fillet is not available yet.");
    }
    EXPECT_EQ(refusal(QString()).toStdString(), "Edit > Preferences is not available yet.");
}

} // namespace
