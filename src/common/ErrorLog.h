#pragma once

// Where the program's unexpected failures end up. A handler that caught an exception hands it
// here with a tag naming the place ("Geometrie:Distance"); the logger writes a short report to
// the file "ERRORLOG" in the per-user folder, shows the same report in a message box, and
// returns so that the caller can carry on with its default result.

#include <QString>

#include <exception>

namespace ErrorLog {

// The support address named in every report; a setting of the program.
extern QString Adresse_Support;

// Reports a caught exception. `caught` may be null (no exception object). An EndException is
// reported and then raised again, so that it still reaches the caller.
void Signale_Erreur(const std::exception* caught, const QString& tag);

// The kind text of an exception as the report names it ("NilObjectException",
// "typeMismatchException", "UnknownException" ...).
QString Kind_Text(const std::exception* caught);

// The texts of the log file and of the message box for one report.
QString Texte_Fichier(const QString& kind, const QString& tag);
QString Texte_Message(const QString& kind, const QString& tag);

// Absolute path of the log file.
QString Chemin_Fichier();

// Makes Signale_Erreur the reporter of every VK_CATCH and guarded event.
void Installe();

} // namespace ErrorLog
