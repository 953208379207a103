#pragma once

// The daily log of saved files: one plain-text file per day, in the program's per-user folder,
// named "Saved Files " (localised) and the short date of the day with each "/" made "_". It
// lists the paths of the drawings saved that day, the latest first, each once (letter case
// ignored). The writer calls it after each save while Fl_LogSavedFiles is on; failures are
// shown or sounded here and never undo the save.

#include <QString>

namespace Module1 {

// The day's log file name for a date in the locale's short form.
QString Nom_Log_Saved_Files(const QString& shortDate);

void Update_Log_saved_Files(const QString& path);

} // namespace Module1
