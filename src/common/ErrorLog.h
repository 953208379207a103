#pragma once

// Where the program's unexpected failures end up. A handler that caught an exception hands it
// here with a tag naming the place ("Geometrie:Distance"); the logger adds a short report, with
// the exception's own message, to the file "ERRORLOG" in the per-user folder, shows the same
// report in a message box, and returns so that the caller can carry on with its default result.
// The log keeps every report (the older ones aside once it has grown large). Reports raised during one event
// are shown in one box (vk::ReportBatch).

#include <QString>

#include <exception>

namespace ErrorLog {

// The size past which the log is kept aside and a new one begins (bytes).
constexpr qint64 Taille_Max_Log = 1024 * 1024;

// The support address named in every report; a setting of the program.
extern QString Adresse_Support;

// Reports a caught exception. `caught` may be null (no exception object). An EndException is
// reported and then raised again, so that it still reaches the caller.
void Signale_Erreur(const std::exception* caught, const QString& tag);

// The kind text of an exception as the report names it ("NilObjectException",
// "typeMismatchException", "UnknownException" ...).
QString Kind_Text(const std::exception* caught);

// The exception's own message: the message of a program exception, what() of another one,
// empty without an exception.
QString Message_Text(const std::exception* caught);

// The texts of the log file and of the message box for one report; an empty message adds no
// line.
QString Texte_Fichier(const QString& kind, const QString& tag, const QString& message = QString());
QString Texte_Message(const QString& kind, const QString& tag, const QString& message = QString());

// Absolute path of the log file.
QString Chemin_Fichier();

// Makes Signale_Erreur the reporter of every VK_CATCH and guarded event.
void Installe();

} // namespace ErrorLog
