#pragma once

// The recent-files list and its Open Recent submenu. The list (Module1::Tab_OpenRecent) has
// Nb_Files_OpenRecent slots, oldest entry first; the first empty slot ends it. It is kept in
// "VorkandaOpenRecent" in the program's own folder: the number of entries, then the path and
// the shown name of each entry, one per line.

#include "platform/files/FileRef.h"

#include <QString>

#include <cstdint>

namespace Module1 {

inline const QString Nom_OpenRecent = QStringLiteral("VorkandaOpenRecent");

// The list file to read: the one in the program's folder, else the one an earlier version kept
// in the per-user preferences folder. Not checked for existence.
vk::FileRef Fichier_OpenRecent();

// Loads the list at start-up (or the example drawings when no list file exists), then rebuilds
// the submenu.
void Charge_OpenRecent();
// Records the file of a drawing window that closes as the most recent entry; a file whose path
// holds a line end, which the list's lines cannot hold, is not recorded.
void Update_OpenRecent(const vk::FileRef& file);
// Rebuilds the submenu: the entries, oldest first ("None" when there is none), a separator,
// "Erase the menu" and the number-of-files item.
void ConstrucMenu_OpenRecent();
// "Erase the menu": deletes the list file of the program's own folder, empties the list and
// loads it again (which offers the example drawings).
void Efface_OpenRecent();
// A new number of files from the number-of-files window, kept within 0 to 50: a list of no more
// slots is resized to exactly that many (the menu as it is); a longer one drops its oldest
// entries while the submenu shows more items than the number (its files, or its "None" item),
// and the submenu is then rebuilt.
void Change_Nb_Files_OpenRecent(int64_t number);

} // namespace Module1
