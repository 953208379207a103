#pragma once

// The output of every DXF writer: groups of two lines, the group code in decimal digits and then
// the value, each line ending in CR LF. Lines gather in a buffer that goes to the device in large
// blocks, so that writing a big drawing costs little more than formatting its numbers.
//
// Values reach the file as the header declares them: texts in code page 1252 ("ANSI_1252"), a
// character that code page lacks written as "\U+" and its four hexadecimal digits (two such
// escapes for a character beyond sixteen bits, one for each half of its pair), which DXF readers
// turn back into the character; numbers in the shortest form that reads back to the same
// double ("NaN" for not-a-number); handles in upper-case hexadecimal without leading zeros.
//
// A device that refuses bytes raises vk::IOException at the flush that meets it; what the device
// took before stays there. The buffer goes to the device only at Flush, or at Spill once it holds
// a large block, never from a write or the destructor: a writer stopped by an error never appends
// a half-written tail, and what was written since the last Spill can be taken back.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <cstring>

class QIODevice;

namespace DXF_Module {

class DXF_OutStream {
public:
    // Writes into the device, which the caller opened for writing and closes.
    explicit DXF_OutStream(QIODevice& device);
    // Gathers everything in memory: Bytes() holds what was written.
    DXF_OutStream();
    DXF_OutStream(const DXF_OutStream&) = delete;
    DXF_OutStream& operator=(const DXF_OutStream&) = delete;

    // One line, as bytes or as a text converted to the file's code page.
    void WriteLine(QByteArrayView line);
    void WriteLine(const QString& text);

    // A group: the code line, then the value line.
    void Group(int code, QByteArrayView value);
    void Group(int code, const char* value) { Group(code, QByteArrayView(value)); }
    void Group(int code, const QByteArray& value) { Group(code, QByteArrayView(value)); }
    void GroupText(int code, QStringView text);
    void GroupNumber(int code, double value);
    void GroupInt(int code, int64_t value);
    void GroupHandle(int code, int64_t handle);

    // Gives the buffered lines to the device (nothing for a stream in memory).
    void Flush();
    // Flushes when the buffer holds a large block. Writes never flush on their own, so that
    // what was written since the last Spill can be taken back (Mark, Rollback).
    void Spill()
    {
        if (mDevice != nullptr && mUsed >= Block)
            Flush();
    }
    // Where the stream stands, and back to there.
    qsizetype Mark() const { return mUsed; }
    void Rollback(qsizetype mark) { mUsed = std::min(mUsed, mark); }
    // The bytes of a stream in memory; for a stream on a device, what is still buffered.
    QByteArrayView Bytes() const { return QByteArrayView(mData, mUsed); }

private:
    void put(const char* bytes, qsizetype count)
    {
        if (mUsed + count > mBuffer.size()) [[unlikely]]
            grow(count);
        std::memcpy(mData + mUsed, bytes, static_cast<size_t>(count));
        mUsed += count;
    }
    void put(QByteArrayView bytes) { put(bytes.data(), bytes.size()); }
    void grow(qsizetype count);
    void code(int code);
    void end() { put("\r\n", 2); }

    static constexpr qsizetype Block = 1 << 20;
    QIODevice* mDevice = nullptr;
    QByteArray mBuffer; // its size is the room; mUsed bytes of it are written
    char* mData = nullptr;
    qsizetype mUsed = 0;
};

// A text in the file's code page, with "\U+XXXX" for the characters code page 1252 lacks; a
// character beyond the sixteen bits that form can name is written as the escapes of the two
// halves of its pair ("\U+D83D\U+DE00"), which readers that hold texts in sixteen-bit units join
// again, and half a pair alone as "?". Line breaks and other control characters are the caller's
// business.
QByteArray Encode_DXF_Text(QStringView text);
void Append_DXF_Text(QByteArray& out, QStringView text);

// The handle form: upper-case hexadecimal digits without leading zeros ("2A", "100").
QByteArray Handle_Text(int64_t handle);

} // namespace DXF_Module
