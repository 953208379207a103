#pragma once

// Text files read and written line by line, as the program's files are.
//
// LineReader accepts CR LF, LF and a lone CR as line ends ("a\r\nb" is two lines, "a\r\rb"
// three), so files from every system read the same. A line end closes a line: a text that ends
// with one has no further empty line, and an empty text has no line at all. Lines are cut on
// the bytes and decoded one by one, so the encoding can change between lines (old drawings
// name it in their first line) and ReadLineBytes gives a line undecoded. A UTF-8 byte-order
// mark at the start is skipped. Reading is linear in the size of the input.
//
// LineWriter ends every WriteLine with CR LF, whatever the system, so that files move between
// systems unchanged; WriteUtf8 takes lines encoded and ended by the caller. A failed write throws IOException
// at once or at Commit(), and nothing after a failure reports success. Written to a path, the new file
// replaces the old one only when Commit() succeeds: a failed or abandoned save leaves the old file as it was.

#include "platform/text/Encodings.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;
class QSaveFile;

namespace vk {

// Reads up to `chunk` more bytes of the device onto the end of `buffer`, having first dropped the
// bytes before `pos` once they are the larger part (so each byte moves a bounded number of times;
// `pos` moves back with the rest). Returns the number of bytes read, 0 at the end of the input;
// throws IOException when the device fails.
qint64 AppendChunk(QIODevice& device, QByteArray& buffer, qsizetype& pos, qint64 chunk);

class LineReader {
public:
    // Reads from a device open for reading; the caller keeps it open while reading. A read that
    // gives no bytes ends the input (files, buffers, the output of a finished process).
    explicit LineReader(QIODevice* device, QByteArrayView encoding = "UTF-8");
    // Reads from bytes in memory.
    explicit LineReader(const QByteArray& bytes, QByteArrayView encoding = "UTF-8");
    // Opens the file; throws IOException when it cannot be opened for reading.
    static LineReader openFile(const QString& path, QByteArrayView encoding = "UTF-8");

    LineReader(LineReader&&) noexcept;
    LineReader& operator=(LineReader&&) noexcept;
    ~LineReader();

    // The next line without its line end; the empty text after the last line. Throws
    // IOException when the device fails.
    QString ReadLine();
    QByteArray ReadLineBytes();
    // The next line's bytes, neither decoded nor copied: valid until the next call on the
    // reader.
    QByteArrayView ReadLineView();
    // Everything not read yet, decoded as one text with its line ends unchanged.
    QString ReadAll();
    // True once every line has been read. (Named so because EOF is a C library macro.)
    bool EndOfFile();

    // The encoding of the lines read from now on (see TextCodec for the names).
    void setEncoding(QByteArrayView encoding);

private:
    QByteArrayView nextLine();
    bool fill();
    void skipByteOrderMark();

    std::unique_ptr<QIODevice> mOwnedDevice;
    QIODevice* mDevice = nullptr;
    TextCodec mCodec;
    QByteArray mBuffer;
    qsizetype mPos = 0; // start of the unread part of mBuffer
    bool mInputDone = false;
    bool mAtStart = true;
};

class LineWriter {
public:
    // Writes to a device open for writing; the caller keeps it open while writing.
    explicit LineWriter(QIODevice* device, QByteArrayView encoding = "UTF-8");
    // Starts a new file at the path, to replace any file there at Commit(); throws IOException
    // when it cannot be created.
    static LineWriter createFile(const QString& path, QByteArrayView encoding = "UTF-8");

    LineWriter(LineWriter&&) noexcept;
    LineWriter& operator=(LineWriter&&) = delete;
    // Writes out what a device writer still holds (a failure there goes unreported: call
    // Commit to learn it); an uncommitted file is discarded and the old one stays.
    ~LineWriter();

    void Write(const QString& text);
    void WriteLine(const QString& text = QString());
    // Text already encoded in UTF-8, line ends included: it goes into the output as it is (in
    // another encoding, re-encoded).
    void WriteUtf8(QByteArrayView bytes);

    // Writes out everything written so far, down to the file system (a full disk fails here); a
    // file is then complete and takes the place of the old one, after which nothing more can be
    // written to it. Throws IOException on failure, and the old file stays.
    void Commit();

private:
    void checkWritable();
    void flush();
    [[noreturn]] void fail(const QString& reason);

    std::unique_ptr<QSaveFile> mFile;
    QIODevice* mDevice = nullptr;
    TextCodec mCodec;
    QByteArray mBuffer;
    QString mFailure; // why an earlier write failed; empty while all is well
    bool mCommitted = false;
};

} // namespace vk
