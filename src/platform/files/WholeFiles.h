#pragma once

// Files written whole: a new file is written beside its destination (QSaveFile) and takes the
// destination's place only once every byte of it is down on the disk; a file that cannot be
// written whole (a full disk, a folder without write access) leaves whatever stood at the
// destination as it was, and no part of the new file behind.
//
// Every failure raises IOException with a text that names the file and says why. The writers go
// through these, so that the checks that Qt's own commit() leaves out are made alike everywhere.

#include <QByteArrayView>
#include <QString>

class QSaveFile;

namespace vk {

// Writes all the bytes into the open file, going on after a write that stops short.
void WriteAll(QSaveFile& file, QByteArrayView bytes);

// Sends out what the file still holds, checks that the disk took it, and puts the file in place
// of its destination. On failure the new file is thrown away at once (with the room it takes on
// a disk that may be full) and the destination keeps what it held.
void CommitWhole(QSaveFile& file);

// The bytes as the whole new content of the file at the path: created, written and committed.
void WriteWholeFile(const QString& path, QByteArrayView bytes);

} // namespace vk
