/*
 * Reads the argument list in three independent passes that share the same idea of an option and of
 * "--", and print nothing themselves: they return the text and exit code for the caller to act on.
 * InformationAsked has to come before UnknownOptionGiven, which knows only Qt's options and would
 * refuse --help. FilesAsked comes last, on arguments from which Qt's options and the program's
 * name are gone, since it would refuse the first and take the second for a file.
 */
#include "app/application/CommandLine.h"

#include "common/VorkandaVersion.h"

#include <algorithm>

namespace vk {

namespace {

const QString kEndOfOptions = QStringLiteral("--");

// A lone "-" is not an option and so counts as a file name. "--" does pass this test, which is why
// callers compare with kEndOfOptions first.
bool IsOption(const QString& argument)
{
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

QString Usage()
{
    return QStringLiteral(
        "Usage: vorkanda [options] [files…]\n"
        "Two-dimensional technical drawing. Opens each file given: drawings (.vrkd), models\n"
        "(.mvrkd), DXF and DWG files, and the other files that File > Open reads; with none, a\n"
        "new drawing.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Shows this text and exits.\n"
        "  -v, --version  Shows the program's version and exits.\n"
        "  --             Ends the options: what follows is a file, even when it begins with -.\n");
}

CommandLineAnswer Refusal(const QString& option)
{
    return { 2, QStringLiteral("vorkanda: unknown option “%1”.\nTry “vorkanda --help”.\n").arg(option) };
}

// Qt's own options, which the application object takes from the arguments (with one dash or two):
// those that take the next argument as their value, and those that stand alone.
const QStringList kQtOptionsWithValue = { QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("geometry"), QStringLiteral("qwindowtitle"), QStringLiteral("title"),
    QStringLiteral("qwindowicon"), QStringLiteral("icon"), QStringLiteral("display"), QStringLiteral("name"),
    QStringLiteral("session"), QStringLiteral("style"), QStringLiteral("stylesheet"),
    QStringLiteral("visual") };
const QStringList kQtOptionsAlone
    = { QStringLiteral("reverse"), QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync"),
          QStringLiteral("widgetcount"), QStringLiteral("testability") };
// Prefixes of options that carry their value in the same argument, as in "-style=fusion"; the next
// argument is then not consumed.
const QStringList kQtOptionsJoined
    = { QStringLiteral("style="), QStringLiteral("stylesheet="), QStringLiteral("qmljsdebugger=") };

} // namespace

std::optional<CommandLineAnswer> UnknownOptionGiven(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == kEndOfOptions)
            break;
        if (!IsOption(argument))
            continue;
        // One or two dashes are removed, so "-platform" and "--platform" both look up "platform".
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (kQtOptionsWithValue.contains(option)) {
            // Steps over the value, so that one beginning with a dash is not judged as an option,
            // and a "--" there does not end the scan. When the value is missing, the index passes
            // the end and the loop stops without a refusal.
            ++i;
            continue;
        }
        const bool joined = std::any_of(kQtOptionsJoined.cbegin(), kQtOptionsJoined.cend(),
            [&option](const QString& start) { return option.startsWith(start); });
        if (!joined && !kQtOptionsAlone.contains(option))
            return Refusal(argument);
    }
    return std::nullopt;
}

std::optional<CommandLineAnswer> InformationAsked(const QStringList& arguments)
{
    // The version is only noted while the scan goes on, whereas help returns at once: "-v -h"
    // therefore prints the usage text.
    bool version = false;
    for (const QString& argument : arguments) {
        if (argument == kEndOfOptions)
            break;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return CommandLineAnswer { 0, Usage() };
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            version = true;
    }
    // VK_VERSION_TEXT must be a macro for a string literal, because it is joined to its neighbours
    // at compile time.
    if (version)
        return CommandLineAnswer { 0, QStringLiteral("Vorkanda " VK_VERSION_TEXT "\n") };
    return std::nullopt;
}

CommandLineFiles FilesAsked(const QStringList& arguments)
{
    CommandLineFiles asked;
    bool options = true;
    for (const QString& argument : arguments) {
        // Only the first "--" is dropped. From "a.vrkd -- -b.vrkd --" come three files: "a.vrkd",
        // "-b.vrkd" and "--".
        if (options && argument == kEndOfOptions) {
            options = false;
            continue;
        }
        if (options && IsOption(argument)) {
            asked.refusal = Refusal(argument);
            // A refusal leaves no files, even those read before the bad option, so the caller gets
            // one outcome or the other.
            asked.files.clear();
            return asked;
        }
        asked.files.append(argument);
    }
    return asked;
}

} // namespace vk
