#include "app/application/CommandLine.h"

#include "common/VorkandaVersion.h"

namespace vk {

namespace {

const QString kEndOfOptions = QStringLiteral("--");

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

} // namespace

std::optional<CommandLineAnswer> InformationAsked(const QStringList& arguments)
{
    bool version = false;
    for (const QString& argument : arguments) {
        if (argument == kEndOfOptions)
            break;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return CommandLineAnswer { 0, Usage() };
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            version = true;
    }
    if (version)
        return CommandLineAnswer { 0, QStringLiteral("Vorkanda " VK_VERSION_TEXT "\n") };
    return std::nullopt;
}

CommandLineFiles FilesAsked(const QStringList& arguments)
{
    CommandLineFiles asked;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == kEndOfOptions) {
            options = false;
            continue;
        }
        if (options && IsOption(argument)) {
            asked.refusal = CommandLineAnswer { 2,
                QStringLiteral("vorkanda: unknown option “%1”.\nTry “vorkanda --help”.\n").arg(argument) };
            asked.files.clear();
            return asked;
        }
        asked.files.append(argument);
    }
    return asked;
}

} // namespace vk
