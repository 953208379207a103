#pragma once

// The unit of a DXF file is the group pair: a line holding the group code, then a line holding
// the value. Every reader of the import reads pairs the same way, through Read_DXF_Pair, into the
// current pair DXF_Code / DXF_Value that all readers share: a reader that returns leaves behind
// the pair at which it stopped and its caller goes on from there.
//
// Lines are kept as read (nothing trimmed) and converted where they are used: the code as an
// integer (blanks before the digits allowed, no number counts as 0), a name or keyword as the
// whole line compared without regard to letter case, a coordinate as a floating-point number
// with a decimal point. Past the end of the file every line reads empty, so a pair read there has
// code 0 and an empty value, and loops waiting for a code-0 pair stop.

#include "platform/files/LineStreams.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

class QIODevice;

namespace DXF_Module {

class DXF_Stream;

// One line of a group pair, as read from the file or as set by a reader. A line the stream has
// just read may refer to the stream's own bytes instead of holding a copy (see DXF_Stream::lend);
// a copy of a line, and a line a reader sets, always holds its bytes. Wherever the bytes are, the
// 16 bytes from the line's start can be read (see shortKey).
class DXF_Line {
public:
    DXF_Line() = default;
    DXF_Line(const DXF_Line& other) { setBytes(other.bytes()); }
    DXF_Line& operator=(const DXF_Line& other)
    {
        // A line of 1 to 16 bytes, the usual handle, name or number, goes over in one move of the
        // 16 bytes from its start, which can be read (see shortKey), into storage of at least 64.
        if (other.mSize - 1 < 16 && mCapacity >= 16) {
            std::memmove(mData.get(), other.mBytes, 16);
            mBytes = mData.get();
            mSize = other.mSize;
            return *this;
        }
        setBytes(other.bytes());
        return *this;
    }

    // The line's bytes, without the line end. The storage is kept from one line to the next.
    void setBytes(QByteArrayView bytes)
    {
        const size_t n = size_t(bytes.size());
        if (n > mCapacity)
            reserve(n);
        if (n != 0)
            std::memmove(mData.get(), bytes.data(), n);
        mBytes = mData.get();
        mSize = n;
    }
    // A text handed back by a reader (the entity dispatch stores the name returned by an entity
    // reader here).
    DXF_Line& operator=(const QString& text);

    QByteArrayView bytes() const { return QByteArrayView(mBytes, qsizetype(mSize)); }
    bool isEmpty() const { return mSize == 0; }
    // The line as text: UTF-8 when the bytes are valid UTF-8, otherwise the code page of the file
    // (DXF_Set_Code_Page), Windows-1252 unless the file declares another.
    QString text() const;
    // The same text, for the name an entity reader stops at: the names of the entities and of the
    // section and block ends are handed out as shared texts, so the usual case makes no new one.
    QString entityName() const;
    // The whole line compared with a keyword or name, letter case ignored, blanks kept:
    // "endsec" is "ENDSEC", "ENDSEC " is not.
    bool is(QLatin1StringView keyword) const
    {
        // A line of another length is not the keyword: the entity dispatch asks of every kind.
        return mSize == size_t(keyword.size()) && isKeyword(keyword);
    }
    bool is(const QString& name) const;
    // Whether the line is the bytes that a reader storing the text would give it, byte for byte:
    // the text's characters, each ASCII (the name of the next entity that an entity reader hands
    // back is usually the line itself, and need not be stored again).
    bool spells(const QString& text) const;
    // Of the shared texts that entityName hands out, there are fewer than kSharedCount, each
    // with its own index. The index of `text` when it is one of them and the line spells it; -1
    // otherwise (the line may still spell a text that is not shared).
    static constexpr int64_t kSharedCount = 32;
    int64_t spelledShared(const QString& text) const;
    // A line of 1 to 16 bytes as two words read from memory in order, its bytes first and zeros
    // after its end: short names are compared and hashed by it without a walk over their bytes.
    // False for an empty or a longer line.
    bool shortKey(uint64_t& low, uint64_t& high) const
    {
        if (mSize - 1 >= 16)
            return false;
        // The storage holds at least 64 bytes (see reserve), and the stream lends a line only
        // when 16 bytes from its start lie in its buffer: the 16 can be read whatever the line's
        // length, and those past its end are masked off.
        uint64_t words[2];
        std::memcpy(words, mBytes, sizeof words);
        static_assert(std::endian::native == std::endian::little);
        const auto ending = [](uint64_t word, size_t bytes) {
            return bytes >= 8 ? word : word & ((uint64_t(1) << (8 * bytes)) - 1);
        };
        low = ending(words[0], mSize);
        high = mSize > 8 ? ending(words[1], mSize - 8) : 0;
        return true;
    }
    // The same key with the small letters a to z made capitals, as `is` compares: a line is a
    // keyword of up to 16 bytes, letter case ignored, when this key is the keyword's own
    // (DXF_Short_Key) and the sizes agree.
    bool foldedKey(uint64_t& low, uint64_t& high) const
    {
        if (!shortKey(low, high))
            return false;
        low = capitals(low);
        high = capitals(high);
        return true;
    }
    size_t size() const { return mSize; }
    // The number at the start of the line, after blanks; 0 when there is none. A number beyond
    // the range of a double is an infinity: readers skip values that are not finite.
    double toDouble() const
    {
        // Sixteen bytes from a line's start can be read (see shortKey): the eight after the sign
        // of a line of 1 to 8 bytes can be read at once.
        if (double value = 0; mSize - 1 < 8 && shortNumber(mBytes, mSize, value))
            return value;
        return otherNumber();
    }
    // The whole number at the start of the line, after blanks; 0 when there is none; saturated
    // at the range of int64_t.
    int64_t toInt() const;

private:
    friend class DXF_Stream;

    // The usual short number line of an entity: at most eight bytes, all of them the number, digits
    // with "-" allowed before them and a decimal point among or after them ("12345", "-2.5", "0.0",
    // "12345.25"). Its digits and its power of ten are exact doubles, and their quotient the one
    // correctly rounded value, as any full reading of the text gives; false for any other line.
    // Longer numbers are for vk::LeadingDecimal, which reads eight bytes at a time.
    //
    // The line's `size` bytes (1 to 8) are read at once, the eight after the sign, if any, from
    // `bytes`, the storage being larger (the bytes after the line's are passed over): each byte
    // becomes its digit value in a lane of one word, a lane of another byte is marked, and the digits
    // are summed in three multiplications.
    static bool shortNumber(const char* bytes, size_t size, double& value)
    {
        static constexpr double powersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7 };
        constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
        const bool negative = bytes[0] == '-';
        if (negative) {
            ++bytes;
            --size;
        }
        if (size == 0)
            return false;
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        const uint64_t lanes = size >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * size)) - 1;
        // A digit's lane holds 0 to 9; any other byte's has its high bit set, or gets it when 0x76 is
        // added to its low seven bits (no carry leaves a lane).
        const uint64_t values = (word ^ (ones * '0')) & lanes;
        const uint64_t other = (values | ((values & ~highs) + ones * 0x76)) & highs & lanes;
        uint64_t digits = values;
        size_t count = size, decimals = 0;
        if (other != 0) {
            // One decimal point, after the first digit, and digits only besides.
            const size_t at = size_t(std::countr_zero(other)) / 8;
            if ((other & (other - 1)) != 0 || at == 0 || ((word >> (8 * at)) & 0xFF) != '.')
                return false;
            const uint64_t after = at < 7 ? values >> (8 * (at + 1)) << (8 * at) : 0;
            digits = (values & ((uint64_t(1) << (8 * at)) - 1)) | after;
            count = size - 1;
            decimals = size - 1 - at;
        }
        // The first digit is the most significant: the digits moved to the top lanes, zeros before
        // them, make an eight-digit number of the same value.
        uint64_t v = digits << (8 * (8 - count));
        v = v * 10 + (v >> 8);
        v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)))
                + (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32))))
            >> 32;
        value = static_cast<double>(v);
        if (decimals > 0)
            value /= powersOfTen[decimals];
        if (negative)
            value = -value;
        return true;
    }
    // The number of any other line, as toDouble gives it.
    double otherNumber() const;
    // Refers to bytes the stream holds (see DXF_Stream::lend).
    void refer(QByteArrayView bytes)
    {
        mBytes = bytes.data();
        mSize = size_t(bytes.size());
    }
    // Holds a copy of the bytes it refers to, before the stream moves or drops them.
    void own()
    {
        if (mBytes != mData.get())
            setBytes(bytes());
    }
    // setBytes, kept out of the stream's usual road.
    void copy(QByteArrayView bytes);
    // The word with each byte from 'a' to 'z' made its capital, every other byte kept: a byte's
    // low seven bits are compared with the two ends in its own lane (no carry leaves a lane), and
    // a byte of 0x80 or more is no letter.
    static uint64_t capitals(uint64_t word)
    {
        constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
        const uint64_t low7 = word & ~highs;
        const uint64_t fromA = low7 + ones * (0x80 - 'a');
        const uint64_t pastZ = low7 + ones * (0x80 - 'z' - 1);
        const uint64_t letters = fromA & ~pastZ & ~word & highs;
        return word ^ (letters >> 2);
    }
    // Room for at least n bytes; what the line held is not kept.
    void reserve(size_t n);
    // The bytes, of the keyword's length, are the keyword's, letter case ignored.
    bool isKeyword(QLatin1StringView keyword) const;

    std::unique_ptr<char[]> mData;
    const char* mBytes = nullptr; // mData, or the stream's bytes the line refers to
    size_t mSize = 0;
    size_t mCapacity = 0;
};

// The code line of a pair: its integer value is worked out once, when the line is read.
class DXF_CodeLine : public DXF_Line {
public:
    void setBytes(QByteArrayView bytes);
    DXF_CodeLine& operator=(const QString& text);
    int64_t toInt() const { return mCode; }

private:
    friend class DXF_Stream;

    int64_t mCode = 0;
};

// The input of a DXF file. A text file is read one line at a time; CR LF, LF and lone CR end a
// line (a run of CRs before an LF too, in a file whose first line ends so: see LineEnds.h), a
// UTF-8 byte-order mark and blank lines at the start are skipped. The file is read in large chunks into one
// buffer and cut into lines there: a line is never copied or decoded by the stream. The line ends
// of a block of 64 bytes are found at once, and the lines that end in it are cut from them one
// after the other without a search each; a line that ends elsewhere (near the end of the bytes
// read, or in a long line) is searched for byte by byte.
//
// A binary DXF file (it starts with "AutoCAD Binary DXF" CR LF SUB NUL) holds the same group
// pairs: each code a number of one byte (files before R13, 255 then two bytes for a code above
// 254) or of two bytes, each value in the form its code's range gives (a text ending in NUL, a
// double, an integer of 1, 2, 4 or 8 bytes, or a chunk of bytes after its length). Its pairs are
// read as the lines a text file would hold for them, so every reader after the pair is the same;
// a binary file cut short reads on as a text file does past its end.
class DXF_Stream {
public:
    explicit DXF_Stream(const QByteArray& bytes);
    // Opens the file; throws vk::IOException when it cannot be read.
    static DXF_Stream openFile(const QString& path);

    DXF_Stream(DXF_Stream&&) noexcept;
    DXF_Stream& operator=(DXF_Stream&&) noexcept;
    ~DXF_Stream();

    // The next line's bytes without its line end, valid until the next read; empty at the end.
    // Throws vk::IOException when the file cannot be read.
    QByteArrayView ReadLineView()
    {
        // The next line end is the lowest bit left of the line ends of the block looked at last.
        const qsizetype start = mPos;
        if (qsizetype end = 0; mBlock.cut(mPos, end)) [[likely]]
            return QByteArrayView(mBuffer.constData() + start, end - start);
        return lineFromNextBlock();
    }
    // The next line as text, decoded as DXF_Line::text does.
    QString ReadLine();
    // True once every line has been read.
    bool EndOfFile()
    {
        if (mAtStart)
            examineStart();
        return mPos >= mBuffer.size() && !refill();
    }
    // The size of the whole file in bytes (or of the bytes given).
    qint64 Size() const;
    // Whether the file is a binary DXF file.
    bool Binary()
    {
        if (mAtStart)
            examineStart();
        return mBinary;
    }
    // Reads the next pair of a binary file into the two lines, as a text file writes it: the code
    // in decimal digits, a number as the shortest text that reads back to it, a chunk of bytes in
    // hexadecimal digits. Past the end both lines are empty.
    void ReadBinaryPair(DXF_CodeLine& code, DXF_Line& value);

private:
    friend void Read_DXF_Pair(DXF_Stream& stream);

    DXF_Stream() = default;
    // Reads the next pair into the two lines: the next two lines of a text file, the next pair of
    // a binary one. The lines of a text file may refer to the stream's bytes until the next read;
    // they hold their own copy before the stream moves or drops those bytes, so they must outlive
    // the stream (Read_DXF_Pair gives it the current pair).
    void ReadPair(DXF_CodeLine& code, DXF_Line& value);
    // Reads the next chunk of the file behind the unread bytes; false when the input is done.
    bool refill();
    // At the first read: skips a byte-order mark and the blank lines before the first group, or
    // finds the mark of a binary file and the size of its codes.
    void examineStart();
    // Reads the rest of the file and makes each run of CRs before an LF one line end.
    void collapseCrsBeforeLf();
    // Whether n unread bytes are there, reading on as needed.
    bool ensure(qsizetype n);
    // The next line searched for byte by byte, from the next unread byte.
    QByteArrayView nextLine();
    // The next line when its end is not among the bytes read yet.
    QByteArrayView lineAcrossChunks();
    // The next line when the block looked at last holds no further line end, or ends on a CR.
    QByteArrayView lineFromNextBlock();
    void dropBlock() { mBlock.drop(); }
    // The line refers to the `length` bytes from `start` in the buffer, just read, when 16 bytes
    // from their start are there, and is given a copy otherwise; either way it holds its own copy
    // before the buffer changes. Only bytes the line's own storage could take are lent, so that
    // taking them back needs no memory and cannot fail.
    void lend(DXF_Line& line, qsizetype start, qsizetype length)
    {
        const QByteArrayView bytes(mBuffer.constData() + start, length);
        if (mBuffer.size() - start >= 16 && size_t(length) <= line.mCapacity) [[likely]]
            line.refer(bytes);
        else
            line.copy(bytes);
    }
    void lend(DXF_Line& line, QByteArrayView bytes)
    {
        lend(line, bytes.data() - mBuffer.constData(), bytes.size());
    }
    // Cuts the next pair from the line ends of the block looked at last and lends it to the two
    // lines, its code number not yet read; false, with nothing read, when the block does not hold
    // the ends of both or the two cannot be lent.
    bool cutPair(DXF_CodeLine& code, DXF_Line& value);
    // Reads the code line's number.
    static void readCode(DXF_CodeLine& code);
    // The pair when it is not cut from the block looked at last: at the start, in a binary file,
    // into other lines than the last pair's, or across blocks.
    void readPairOtherwise(DXF_CodeLine& code, DXF_Line& value);
    // The lines lent the buffer's bytes take a copy of them.
    void takeBackLent();

    std::unique_ptr<QIODevice> mFile;
    QByteArray mBuffer;
    qsizetype mPos = 0; // start of the unread part of mBuffer
    // The block of 64 bytes at or after mPos looked at last; none at the start and in a binary
    // file.
    vk::detail::LineEndBlock mBlock;
    // The lines of the last pair read, which may refer to the buffer's bytes.
    DXF_Line* mLent[2] = {};
    bool mInputDone = true;
    bool mAtStart = true;
    bool mBinary = false;
    bool mOneByteCodes = false; // a binary file written before R13
};

// The key DXF_Line::shortKey gives a line of these bytes (at most 16).
struct DXF_Short_Key {
    uint64_t low = 0, high = 0;
    size_t size = 0;
    constexpr DXF_Short_Key() = default;
    constexpr explicit DXF_Short_Key(std::string_view bytes)
        : size(bytes.size())
    {
        for (size_t i = 0; i < bytes.size() && i < 16; ++i)
            (i < 8 ? low : high) |= uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * (i % 8));
    }
};

// A table of names of 1 to 16 bytes, made when the program is built, in which a line's key is
// looked up among the names of its length only.
template <size_t N> class DXF_Short_Names {
public:
    // The N names at `names`.
    constexpr explicit DXF_Short_Names(const std::string_view* names)
    {
        for (size_t i = 0; i < N; ++i) {
            // Kept in order of length, those of one length in the order given.
            size_t at = i;
            for (; at > 0 && mKeys[at - 1].size > names[i].size(); --at) {
                mKeys[at] = mKeys[at - 1];
                mIndex[at] = mIndex[at - 1];
            }
            mKeys[at] = DXF_Short_Key(names[i]);
            mIndex[at] = i;
        }
        for (size_t length = 0, at = 0; length <= 17; ++length) {
            while (at < N && mKeys[at].size < length)
                ++at;
            mFrom[length] = at;
        }
    }
    // The index among the names given of the one with this key and size; -1 for none.
    int64_t find(uint64_t low, uint64_t high, size_t size) const
    {
        if (size == 0 || size > 16)
            return -1;
        for (size_t i = mFrom[size]; i < mFrom[size + 1]; ++i)
            if (mKeys[i].low == low && mKeys[i].high == high)
                return int64_t(mIndex[i]);
        return -1;
    }
    // The index of the name that is the line's bytes; -1 for none.
    int64_t find(const DXF_Line& line) const
    {
        uint64_t low, high;
        return line.shortKey(low, high) ? find(low, high, line.size()) : -1;
    }
    // The same with letter case ignored, as DXF_Line::is compares (the names in capitals).
    int64_t findFolded(const DXF_Line& line) const
    {
        uint64_t low, high;
        return line.foldedKey(low, high) ? find(low, high, line.size()) : -1;
    }

private:
    DXF_Short_Key mKeys[N] {};
    size_t mIndex[N] {};
    size_t mFrom[18] {};
};

// The current group pair.
extern DXF_CodeLine DXF_Code;
extern DXF_Line DXF_Value;

// Reads the next two lines of the stream into DXF_Code and DXF_Value (the next pair of a binary
// file). Both lines are always read, so the readers stay in step with the pairs of the file.
void Read_DXF_Pair(DXF_Stream& stream);

// The code page that the lines of the file being read are in where they are not UTF-8, by the
// name its header gives ($DWGCODEPAGE: "ANSI_1251", "DOS866" ...); files before 2007 write their
// texts and names in it. An empty or unknown name gives Windows-1252, as every file read starts.
void DXF_Set_Code_Page(const QString& dwgCodePage);

} // namespace DXF_Module
