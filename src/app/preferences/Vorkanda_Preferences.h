#pragma once

// The preferences file "VorkandaPrefV5.00" in the program's own folder: one value or record per
// line, numbers with a point whatever the locale. Written at closing (Ecrit_Preferences) and
// whenever what it keeps has changed after the user's input (Vorkanda::Ecrit_Reglages_Changes),
// read once at start-up (Lit_Preferences); see the two source files for the line layout.

#include "platform/files/FileRef.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class Vorkanda;

// Runs the steps after the preferences file: font menu, palettes, unit checks.
void Apres_Preferences(Vorkanda& app);
// The unit checks of those steps: a scale or unit that no setting offers goes back to its default.
void Corrige_Reglages_Lus();
// Whether the settings file `file` can be written; when not (no settings folder, a folder or file
// that cannot be written), tells so once in the run (Vorkanda::Dit_Reglages_Non_Ecrits, `what`
// in the words the user reads).
bool Reglage_Inscriptible(Vorkanda& app, const QString& what, const vk::FileRef& file);

namespace Preferences {

inline const QString Nom_Fichier = QStringLiteral("VorkandaPrefV5.00");
inline const QString Nom_Ancien_Fichier = QStringLiteral("VorkandaPrefV4.90");
inline const QString Entete = QStringLiteral("VorkandaPref V5.10");

// The file to read: the current one in the program's folder, else the previous version there,
// then in the per-user preferences folder. Nil when none exists. Never creates a folder.
vk::FileRef Fichier_A_Lire();

// The number at the start of a text, point as decimal mark; 0 when there is none.
double NumOf(const QString& text);
// The same, truncated toward zero and kept within the 64-bit range (not a number gives 0).
int64_t IntOf(const QString& text);
// Field k (from 1) of the text cut at the separator; empty when there is no such field.
QString Champ(const QString& text, int64_t k, const QString& separator = QStringLiteral(" "));

// Whether the lines hold a whole file: every section up to the options that older files may
// lack, with counts that the remaining lines can hold, and each of those options' groups whole
// or missing. A damaged or cut-short file is not read.
bool Structure_Valide(const QStringList& lines);

} // namespace Preferences
