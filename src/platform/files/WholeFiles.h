#pragma once

// Files written whole: a new file is written beside its destination (QSaveFile) and takes the
// destination's place only once every byte of it is down on the disk; a file that cannot be
// written whole (a full disk, a folder without write access) leaves whatever stood at the
// destination as it was, and no part of the new file behind.
//
// Every failure raises IOException with a text that names the file and says why. The writers go
// through these, so that the checks that Qt's own commit() leaves out are made alike everywhere.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <cstddef>

class QSaveFile;

namespace vk {

// Why a device refused bytes, errno cleared before the call that failed: the system's reason (a
// full disk, a file system gone read-only) where Qt's own text would say only "Unknown error".
QString RefusalReason(const QIODevice& device);

// "Cannot write "file": reason" for a device that refused bytes, as RefusalReason tells it.
QString CannotWrite(const QIODevice& device);

// Whether something stands at the path (or where the links there lead) that is not a file but a
// folder, a named pipe or a device: reading it would wait without end or read no one's file, and a
// file written in its place would take it away.
bool IsNotAFile(const QString& path);
// The words for such an item: "\"name\" is not a file but a folder, a pipe or a device".
QString NotAFileWords(const QString& name);

// The whole content of the file at the path, for a reader that takes a file at once. Throws
// IOException naming the file by `name` (as the user knows it) where it cannot be read, and
// without waiting or reading anything where what stands there is not a file (IsNotAFile): a named
// pipe would hold the reader up until a writer came, a device would never end.
QByteArray ReadWholeFile(const QString& path, const QString& name);

// Opens the file to be written whole; throws IOException naming the file and saying why where it
// cannot be created, and before anything is written where what stands at the destination is not a
// file (IsNotAFile).
void OpenWhole(QSaveFile& file, QIODevice::OpenMode mode = QIODevice::WriteOnly);

// Writes all the bytes into the open file, going on after a write that stops short.
void WriteAll(QSaveFile& file, QByteArrayView bytes);

// The bytes written into the open file so far, sent out first and mapped for reading, so that a
// writer can read back what it wrote before the file takes its destination's place, without
// holding it in memory: LetGo gives back what the reading took so far, the bytes read from the
// file again where they are read next. Throws IOException naming the file where they cannot be
// sent or read. Valid until the file is written again.
class WrittenBytes {
public:
    explicit WrittenBytes(QSaveFile& file);
    ~WrittenBytes();
    WrittenBytes(const WrittenBytes&) = delete;
    WrittenBytes& operator=(const WrittenBytes&) = delete;

    const char* Data() const { return mData; }
    size_t Size() const { return mSize; }
    void LetGo() const;

private:
    const char* mData = nullptr;
    size_t mSize = 0;
};

// Empties the open file, to be written again from its start. Throws IOException naming the file
// and saying why where it cannot be emptied (the new file thrown away then).
void StartOver(QSaveFile& file);

// Sends out what the file still holds, checks that the disk took it, and puts the file in place
// of its destination. On failure the new file is thrown away at once (with the room it takes on
// a disk that may be full) and the destination keeps what it held.
void CommitWhole(QSaveFile& file);

// The bytes as the whole new content of the file at the path: created, written and committed.
void WriteWholeFile(const QString& path, QByteArrayView bytes);

} // namespace vk
