#pragma once

// Telling the user that a file of theirs could not be written or read.

#include "platform/files/FileRef.h"

#include <QString>

namespace Module1 {

// Two beeps and the box that a file could not be written: the program's words that writing
// failed, and under them the system's reason (which names the file: a full disk, a name the file
// system refuses, a folder that cannot be written) and what became of the earlier file and of
// the work.
void Dit_Echec_Ecriture(const QString& reason, const QString& afterwards);
// The same box for a file that could not be read: `file` named in its first line, the reason and
// what became of the work under it.
void Dit_Echec_Lecture(const vk::FileRef& file, const QString& reason, const QString& afterwards);

// Why a file cannot be written before anything is tried: the file itself is read-only, or its
// folder is gone or cannot be written (its permissions, a disk mounted read-only).
QString Raison_Non_Inscriptible(const vk::FileRef& file);

} // namespace Module1
