#pragma once

// What the command line asks of the program, read as a Linux program reads it: the options
// --help and --version print their text and end the program at once (before any window or
// display is made), "--" ends the options, and every other argument is a file to open.

#include <QString>
#include <QStringList>

#include <optional>

namespace vk {

struct CommandLineAnswer {
    int exitCode = 0;
    // Printed on the standard output when exitCode is 0, on the error output otherwise.
    QString text;
};

// The answer to --help (-h) or --version (-v) anywhere before "--"; nothing when neither is
// given. Read before the application object exists, so that it needs no display.
std::optional<CommandLineAnswer> InformationAsked(const QStringList& arguments);

// The refusal of an option that is neither the program's nor one of those Qt takes for itself
// (-platform, -style and the like), with exit code 2; nothing when every option is known. Read
// before the application object exists, so that a wrong option is answered without a display.
std::optional<CommandLineAnswer> UnknownOptionGiven(const QStringList& arguments);

// The files to open, from the arguments left once Qt has taken its own options (-platform and
// the like); or the answer that refuses an unknown option, with exit code 2.
struct CommandLineFiles {
    QStringList files;
    std::optional<CommandLineAnswer> refusal;
};
CommandLineFiles FilesAsked(const QStringList& arguments);

} // namespace vk
