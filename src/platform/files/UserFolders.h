#pragma once

// The folders the program keeps its files in, per user and per run.

#include "platform/files/FileRef.h"

namespace vk {

// The per-user application-data folder of the platform (the parent of userDataFolder()).
FileRef applicationDataFolder();

// The program's own per-user folder "Vorkanda" inside the application-data folder, where the
// preferences, the logs and the recent-files list live. Created when missing.
FileRef userDataFolder();

// The per-user preferences folder of the platform (the settings folder of the desktop).
FileRef preferencesFolder();

// The user's documents folder.
FileRef documentsFolder();

// A folder private to this run for temporary files, made on first use and removed with
// everything in it when the program ends. Files are never put under fixed names in the shared
// temporary folder, where another user could have placed a file or link of that name first.
// Raises IOException when the folder cannot be made.
FileRef temporaryFolder();

// The folder that holds the program's executable.
FileRef applicationFolder();

// The helper program of that name (the converter, the PDF page reader) of a program installed
// in programFolder: beside it, as in the build folder, or where an installation puts helpers,
// ../libexec/vorkanda/. Never a relative name, which would resolve against whatever folder the
// program was started from. An invalid reference when neither holds a file of that name.
FileRef helperProgramIn(const FileRef& programFolder, const QString& name);

// helperProgramIn() for this program's own folder.
FileRef helperProgram(const QString& name);

} // namespace vk
