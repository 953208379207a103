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

#include <bit>
#include <cstdint>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class QIODevice;
class QSaveFile;

namespace vk {

// Reads up to `chunk` more bytes of the device onto the end of `buffer`, having first dropped the
// bytes before `pos` once they are the larger part (so each byte moves a bounded number of times;
// `pos` moves back with the rest). Returns the number of bytes read, 0 at the end of the input;
// throws IOException when the device fails.
qint64 AppendChunk(QIODevice& device, QByteArray& buffer, qsizetype& pos, qint64 chunk);

namespace detail {

// The first CR or LF of the `length` bytes at `from`; null when there is none. The lines of a
// drawing file are mostly a number or a few: one look at sixteen bytes at once finds the end of
// most, where a search for each of the two characters would pay its start-up on every line.
inline const char* LineEnd(const char* from, size_t length)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; i + 16 <= length; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const int ends
            = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        if (ends != 0)
            return from + i + __builtin_ctz(static_cast<unsigned>(ends));
    }
#endif
    for (; i < length; ++i) {
        if (from[i] == '\n' || from[i] == '\r')
            return from + i;
    }
    return nullptr;
}

// The CRs and LFs among the 64 bytes at `from`: bit i is set when byte i is one; the CRs alone
// go to `crs`.
inline uint64_t LineEndBits(const char* from, uint64_t& crs)
{
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    uint64_t ends = 0;
    crs = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * i));
        const __m128i isCr = _mm_cmpeq_epi8(bytes, cr);
        const auto bitsOf = [](__m128i mask) {
            return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(mask)));
        };
        ends |= bitsOf(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), isCr)) << (16 * i);
        crs |= bitsOf(isCr) << (16 * i);
    }
    return ends;
#else
    uint64_t ends = 0;
    crs = 0;
    for (int i = 0; i < 64; ++i) {
        ends |= static_cast<uint64_t>(from[i] == '\n' || from[i] == '\r') << i;
        crs |= static_cast<uint64_t>(from[i] == '\r') << i;
    }
    return ends;
#endif
}

// The line ends of a block of 64 bytes of a reader's buffer, all read, from which the lines that
// end in it are cut one after the other without a search each. The reader's next line starts at
// `pos`; the bytes from there to the block hold no line end. Whatever else moves the reader's
// position or its bytes drops the block.
struct LineEndBlock {
    qsizetype at = -1; // the block's first byte in the buffer; -1: none
    // The line ends at `pos` and after, bit i for byte at + i.
    uint64_t ends = 0;
    // Of the CRs among those line ends, the ones an LF follows in the block, and a CR that ends
    // the block (bit 63), whose LF would be in the next one.
    uint64_t pairs = 0;

    void drop()
    {
        at = -1;
        ends = 0;
    }
    // Looks at the block of the 64 bytes of `data` from `block` on.
    void lookAt(const char* data, qsizetype block)
    {
        uint64_t crs = 0;
        at = block;
        ends = LineEndBits(data + block, crs);
        pairs = (crs & ((ends & ~crs) >> 1)) | (crs & (uint64_t(1) << 63));
    }
    // The next line, from `pos` to its end `end`, `pos` moved past its line end, when the block
    // holds its end; false when it holds none, or a CR that ends the block comes first.
    bool cut(qsizetype& pos, qsizetype& end)
    {
        const uint64_t endBit = ends & (0 - ends);
        const uint64_t pair = pairs & endBit;
        if (ends == 0 || (pair >> 63) != 0)
            return false;
        end = at + std::countr_zero(ends);
        // The LF of a CR LF goes with its CR.
        ends ^= endBit | (pair << 1);
        pos = end + (pair != 0 ? 2 : 1);
        return true;
    }
    // The same from this block and the ones after it among the `size` bytes of `data`; false
    // when the line does not end in a block of 64 bytes there, or its CR ends the bytes, so that
    // it must be searched for otherwise. Inline: each reader calls it from the one place where its
    // usual road leaves the block.
    bool cutFromNextBlocks(const char* data, qsizetype size, qsizetype& pos, qsizetype& end)
    {
        for (;;) {
            if (cut(pos, end))
                return true;
            if (ends != 0) {
                // A CR that ends its block, or the bytes read.
                const qsizetype cr = at + std::countr_zero(ends);
                if (cr + 1 == size || at + 128 > size)
                    return false;
                end = cr;
                pos = cr + 1;
                lookAt(data, at + 64);
                if (data[cr + 1] == '\n') {
                    pos += 1;
                    ends &= ends - 1;
                }
                return true;
            }
            // The block after the one looked at last, or the one at the next unread byte.
            const qsizetype block = at < 0 ? pos : at + 64;
            if (block + 64 > size)
                return false;
            lookAt(data, block);
        }
    }
};

} // namespace detail

class LineReader {
public:
    // Reads from a device open for reading; the caller keeps it open while reading. A read that
    // gives no bytes ends the input (files, buffers, the output of a finished process).
    explicit LineReader(QIODevice* device, QByteArrayView encoding = "UTF-8");
    // Reads from bytes in memory.
    explicit LineReader(const QByteArray& bytes, QByteArrayView encoding = "UTF-8");
    // Opens the file; throws IOException when it cannot be opened for reading.
    static LineReader openFile(const QString& path, QByteArrayView encoding = "UTF-8");
    // The lines of a text that may have passed a conversion for another system that put a CR
    // before each LF, CR LF among them: its lines then end with a run of CRs and an LF, which
    // would read as empty lines between its lines. Such a text is told by the end of its first
    // line, and each such run is then one line end; any other text reads as the plain reader
    // reads it. The file is read whole only when it is such a text; `name` is the file's name in
    // the messages of a failure (see ReadWholeFile).
    static LineReader foldingCrRuns(const QByteArray& bytes);
    static LineReader openFileFoldingCrRuns(const QString& path, const QString& name);

    LineReader(LineReader&&) noexcept;
    LineReader& operator=(LineReader&&) noexcept;
    ~LineReader();

    // The next line without its line end; the empty text after the last line. Throws
    // IOException when the device fails.
    QString ReadLine();
    QByteArray ReadLineBytes();
    // The next line's bytes, neither decoded nor copied: valid until the next call on the
    // reader. A line that ends in a block of 64 bytes read whole is cut at once; the others (the
    // first line, the last ones of a chunk) go the whole way.
    QByteArrayView ReadLineView()
    {
        // The next line end is the lowest bit left of the line ends of the block looked at last:
        // the lines of a block are cut without a search each, and without waiting for the search
        // that found the line before.
        const qsizetype start = mPos;
        if (qsizetype end = 0; mBlock.cut(mPos, end)) [[likely]]
            return QByteArrayView(mBuffer.constData() + start, end - start);
        return lineFromNextBlock();
    }
    // Everything not read yet, decoded as one text with its line ends unchanged.
    QString ReadAll();
    // True once every line has been read. (Named so because EOF is a C library macro.)
    bool EndOfFile()
    {
        if (!mAtStart && mPos < mBuffer.size()) [[likely]]
            return false;
        return endOfInput();
    }

    // The encoding of the lines read from now on (see TextCodec for the names).
    void setEncoding(QByteArrayView encoding);
    // The encoding the lines are read in: ReadLine gives the decoding of ReadLineView's bytes.
    const TextCodec& Codec() const { return mCodec; }

private:
    QByteArrayView nextLine();
    // The next line when the block looked at last holds no further line end, or ends on a CR.
    QByteArrayView lineFromNextBlock();
    void dropBlock() { mBlock.drop(); }
    bool endOfInput();
    bool fill();
    void skipByteOrderMark();

    std::unique_ptr<QIODevice> mOwnedDevice;
    QIODevice* mDevice = nullptr;
    TextCodec mCodec;
    QByteArray mBuffer;
    qsizetype mPos = 0; // start of the unread part of mBuffer
    // The block of 64 bytes at or after mPos looked at last.
    detail::LineEndBlock mBlock;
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
    // Keeps everything written in memory, in UTF-8, for the caller to take (Bytes, TakeBytes).
    static LineWriter inMemory();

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

    // A writer in memory: the bytes written so far / all of them, leaving it empty.
    const QByteArray& Bytes() const { return mBuffer; }
    QByteArray TakeBytes() { return std::exchange(mBuffer, QByteArray()); }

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
