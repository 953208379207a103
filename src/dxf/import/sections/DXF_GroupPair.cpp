#include "dxf/import/sections/DXF_GroupPair.h"

#include "platform/base/Exceptions.h"
#include "platform/files/LineEnds.h"
#include "platform/text/Encodings.h"
#include "platform/text/NumberScan.h"
#include "platform/text/Numbers.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

namespace DXF_Module {

DXF_CodeLine DXF_Code;
DXF_Line DXF_Value;

namespace {

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

// The bytes as one whole number after blanks, read digit by digit (see leadingInteger).
[[gnu::noinline]] int64_t leadingIntegerOfAnyLine(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && blank(bytes[i]))
        ++i;
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+'))
        negative = bytes[i++] == '-';
    // Up to 18 digits cannot leave the range: the usual group code needs no check.
    if (bytes.size() - i <= 18) {
        int64_t value = 0;
        for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i)
            value = value * 10 + (bytes[i] - '0');
        return negative ? -value : value;
    }
    constexpr int64_t limit = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
        const int digit = bytes[i] - '0';
        if (value > (limit - digit) / 10) {
            value = limit;
            while (i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '9')
                ++i;
            continue;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// The usual group code line, its number right-aligned in three places ("  0", " 10", "330"),
// read at once: the same number the loops of leadingIntegerOfAnyLine read. False for any other
// line.
inline bool threePlaceCode(QByteArrayView bytes, int64_t& code)
{
    if (bytes.size() != 3)
        return false;
    const unsigned units = static_cast<unsigned char>(bytes[2]) - unsigned('0');
    const unsigned tens = static_cast<unsigned char>(bytes[1]) - unsigned('0');
    const unsigned hundreds = static_cast<unsigned char>(bytes[0]) - unsigned('0');
    if (units > 9)
        return false;
    if (tens <= 9) {
        if (hundreds <= 9) {
            code = hundreds * 100 + tens * 10 + units;
            return true;
        }
        if (blank(bytes[0])) {
            code = tens * 10 + units;
            return true;
        }
    } else if (blank(bytes[1]) && blank(bytes[0])) {
        code = units;
        return true;
    }
    return false;
}

// The bytes as one whole number after blanks: digits only, with an optional sign.
inline int64_t leadingInteger(QByteArrayView bytes)
{
    int64_t code = 0;
    return threePlaceCode(bytes, code) ? code : leadingIntegerOfAnyLine(bytes);
}

bool sameIgnoringCase(QByteArrayView bytes, QLatin1StringView keyword)
{
    if (bytes.size() != keyword.size())
        return false;
    const char* const k = keyword.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        char a = bytes[i], b = k[i];
        // The usual line is the keyword as the code writes it, in capitals: folded only where
        // the bytes differ.
        if (a == b)
            continue;
        if (a >= 'a' && a <= 'z')
            a = char(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z')
            b = char(b - 'a' + 'A');
        if (a != b)
            return false;
    }
    return true;
}

// The code page of the file being read; none for Windows-1252, which has a table of its own.
std::optional<vk::TextCodec>& codePage()
{
    static std::optional<vk::TextCodec> codec;
    return codec;
}

// The encoding a $DWGCODEPAGE names, or an empty name for Windows-1252 and the names not known.
QByteArray encodingOf(const QString& dwgCodePage)
{
    const QString name = dwgCodePage.trimmed().toUpper();
    bool number = false;
    if (name.startsWith(QLatin1StringView("ANSI_"))) {
        const int page = name.mid(5).toInt(&number);
        if (!number || page == 1252)
            return {};
        if (page == 874 || (page >= 1250 && page <= 1258))
            return "windows-" + QByteArray::number(page);
        if (page == 932)
            return "Shift_JIS";
        if (page == 936)
            return "GBK";
        if (page == 949)
            return "windows-949";
        if (page == 950)
            return "Big5";
        return {};
    }
    if (name.startsWith(QLatin1StringView("DOS"))) {
        const int page = name.mid(3).toInt(&number);
        if (number && page == 932)
            return "Shift_JIS";
        if (number && page >= 437 && page <= 869)
            return "cp" + QByteArray::number(page);
    }
    return {};
}

QString decodeLine(QByteArrayView bytes)
{
    // ASCII has no byte with its high bit set: eight bytes are tested at once, then the rest.
    const char* const data = bytes.data();
    const size_t size = size_t(bytes.size());
    uint64_t highs = 0;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word;
        std::memcpy(&word, data + at, 8);
        highs |= word;
    }
    for (; at < size; ++at)
        highs |= static_cast<unsigned char>(data[at]);
    if ((highs & 0x8080808080808080ULL) == 0)
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return codePage() ? codePage()->decode(bytes) : vk::decodeWindows1252(bytes);
}

// The names readers stop at, as the files write them: the entities' and the section and block
// ends.
constexpr std::string_view Shared_Spelled[] = { "LINE", "ARC", "CIRCLE", "LWPOLYLINE", "TEXT", "INSERT",
    "POINT", "SOLID", "DIMENSION", "POLYLINE", "VERTEX", "SEQEND", "ELLIPSE", "ATTRIB", "MTEXT", "SPLINE",
    "LEADER", "HATCH", "ENDSEC", "ENDBLK", "EOF" };
constexpr DXF_Short_Names<std::size(Shared_Spelled)> Shared_Keys(Shared_Spelled);
static_assert(std::size(Shared_Spelled) <= size_t(DXF_Line::kSharedCount));
// Their keys in the same order.
constexpr auto Shared_Spelled_Keys = [] {
    std::array<DXF_Short_Key, std::size(Shared_Spelled)> keys {};
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = DXF_Short_Key(Shared_Spelled[i]);
    return keys;
}();

// The characters of the shared texts, made once from the same spellings as the keys; each text
// refers to characters of its own that live to the end of the program, so that a copy of it, one
// for every entity read, counts no holders.
constexpr size_t Longest_Shared = 16;
static_assert(
    std::ranges::all_of(Shared_Spelled, [](std::string_view name) { return name.size() <= Longest_Shared; }));
constexpr auto Shared_Characters = [] {
    std::array<std::array<char16_t, Longest_Shared>, std::size(Shared_Spelled)> made {};
    for (size_t i = 0; i < made.size(); ++i)
        for (size_t k = 0; k < Shared_Spelled[i].size(); ++k)
            made[i][k] = static_cast<unsigned char>(Shared_Spelled[i][k]);
    return made;
}();

// Made as the program loads: a text over characters it does not own allocates nothing, and the
// lookup of each entity's name then asks no guard of its first use.
const std::array<QString, std::size(Shared_Spelled)> kSharedNames = [] {
    std::array<QString, std::size(Shared_Spelled)> made;
    for (size_t i = 0; i < made.size(); ++i)
        made[i] = QString::fromRawData(
            reinterpret_cast<const QChar*>(Shared_Characters[i].data()), qsizetype(Shared_Spelled[i].size()));
    return made;
}();

// The shared text of the line's bytes, or null when they are none of the names.
const QString* sharedName(const DXF_Line& line)
{
    const int64_t found = Shared_Keys.find(line);
    return found < 0 ? nullptr : &kSharedNames[size_t(found)];
}

[[gnu::noinline]] QString decodedName(const DXF_Line& line)
{
    return line.text();
}

// The index among Shared_Spelled of the shared text whose characters these are; -1 for any other.
int64_t sharedIndexOf(const QString& text)
{
    const auto at = reinterpret_cast<uintptr_t>(text.constData());
    const auto first = reinterpret_cast<uintptr_t>(Shared_Characters.data());
    constexpr size_t stride = sizeof(Shared_Characters[0]);
    if (at < first || at >= first + sizeof(Shared_Characters) || (at - first) % stride != 0)
        return -1;
    return int64_t((at - first) / stride);
}

} // namespace

QString DXF_Line::entityName() const
{
    // The decoding of another name is called, not folded in here: the usual road, one for each
    // entity read, then saves nothing on the stack.
    if (const QString* shared = sharedName(*this)) [[likely]]
        return *shared;
    return decodedName(*this);
}

int64_t DXF_Line::spelledShared(const QString& text) const
{
    // A shared text spells its name, which these bytes are when the keys agree.
    const int64_t shared = sharedIndexOf(text);
    if (shared < 0 || mSize != size_t(text.size()))
        return -1;
    uint64_t low = 0, high = 0;
    const DXF_Short_Key& key = Shared_Spelled_Keys[size_t(shared)];
    return shortKey(low, high) && low == key.low && high == key.high ? shared : -1;
}

bool DXF_Line::spells(const QString& text) const
{
    if (mSize != size_t(text.size()))
        return false;
    if (sharedIndexOf(text) >= 0)
        return spelledShared(text) >= 0;
    // Each byte an ASCII character, that of the text at its place: bytes beyond ASCII are not
    // stored as their Latin-1 characters.
    const QChar* const characters = text.constData();
    for (size_t i = 0; i < mSize; ++i) {
        const auto byte = static_cast<unsigned char>(mBytes[i]);
        if (byte >= 0x80 || characters[i].unicode() != byte)
            return false;
    }
    return true;
}

void DXF_Line::reserve(size_t n)
{
    mCapacity = std::max<size_t>({ n, 2 * mCapacity, 64 });
    mData = std::make_unique<char[]>(mCapacity);
}

void DXF_Line::copy(QByteArrayView bytes)
{
    setBytes(bytes);
}

DXF_Line& DXF_Line::operator=(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    setBytes(utf8);
    return *this;
}

QString DXF_Line::text() const
{
    return decodeLine(bytes());
}

bool DXF_Line::isKeyword(QLatin1StringView keyword) const
{
    return sameIgnoringCase(bytes(), keyword);
}

bool DXF_Line::is(const QString& name) const
{
    return text().compare(name, Qt::CaseInsensitive) == 0;
}

double DXF_Line::otherNumber() const
{
    // A line that is a number and nothing else, as a longer coordinate or a bulge is, is read at
    // once, to the value that the reading below gives it.
    if (double value = 0; vk::NumberLine(bytes(), value))
        return value;
    const qsizetype from = vk::detail::skipBlanks(bytes(), 0);
    // The usual coordinate, a few digits and a decimal point, is read digit by digit as the
    // drawing file reads its numbers, to the same double; the scanner takes every other form.
    if (const auto number = vk::LeadingDecimal(bytes().sliced(from)))
        return number->value;
    return vk::detail::scanDecimal(bytes(), from, QLatin1Char('.')).value;
}

int64_t DXF_Line::toInt() const
{
    return leadingInteger(bytes());
}

void DXF_CodeLine::setBytes(QByteArrayView bytes)
{
    DXF_Line::setBytes(bytes);
    mCode = leadingInteger(bytes);
}

DXF_CodeLine& DXF_CodeLine::operator=(const QString& text)
{
    DXF_Line::operator=(text);
    mCode = leadingInteger(bytes());
    return *this;
}

namespace {

constexpr qint64 ChunkSize = 1 << 16; // bytes read from the file at a time

} // namespace

DXF_Stream::DXF_Stream(const QByteArray& bytes)
    : mBuffer(bytes)
{
}

DXF_Stream::DXF_Stream(DXF_Stream&& other) noexcept
{
    *this = std::move(other);
}

DXF_Stream& DXF_Stream::operator=(DXF_Stream&& other) noexcept
{
    if (this == &other)
        return *this;
    takeBackLent();
    mFile = std::move(other.mFile);
    mBuffer = std::move(other.mBuffer);
    mPos = other.mPos;
    mBlock = other.mBlock;
    std::copy(std::begin(other.mLent), std::end(other.mLent), std::begin(mLent));
    std::fill(std::begin(other.mLent), std::end(other.mLent), nullptr);
    mInputDone = other.mInputDone;
    mAtStart = other.mAtStart;
    mBinary = other.mBinary;
    mOneByteCodes = other.mOneByteCodes;
    return *this;
}

DXF_Stream::~DXF_Stream()
{
    takeBackLent();
}

void DXF_Stream::takeBackLent()
{
    // The lines stay known: the next line read may be lent to them again.
    for (DXF_Line* line : mLent)
        if (line != nullptr)
            line->own();
}

qint64 DXF_Stream::Size() const
{
    return mFile ? mFile->size() : mBuffer.size();
}

DXF_Stream DXF_Stream::openFile(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw vk::IOException(
            QStringLiteral("Cannot open %1 for reading: %2").arg(path, file->errorString()));
    DXF_Stream stream;
    stream.mFile = std::move(file);
    stream.mInputDone = false;
    return stream;
}

// The unread bytes move to the front of the buffer and the chunk is read behind them, into the
// storage the buffer already has: the memory of a file read is the buffer's, taken once and
// touched once, not fresh memory for every chunk. The buffer grows only for a line longer than
// what it holds, to twice its size.
bool DXF_Stream::refill()
{
    if (mInputDone)
        return false;
    takeBackLent();
    dropBlock();
    const qsizetype unread = mBuffer.size() - mPos;
    if (mBuffer.capacity() < unread + ChunkSize)
        mBuffer.reserve(std::max<qsizetype>(unread + ChunkSize, 2 * mBuffer.capacity()));
    char* const data = mBuffer.data();
    if (mPos > 0 && unread > 0)
        std::memmove(data, data + mPos, static_cast<size_t>(unread));
    mPos = 0;
    mBuffer.resize(unread + ChunkSize);
    const qint64 got = mFile->read(mBuffer.data() + unread, ChunkSize);
    mBuffer.resize(unread + std::max<qint64>(got, 0));
    if (got < 0)
        throw vk::IOException(QStringLiteral("Cannot read the file: %1").arg(mFile->errorString()));
    if (got == 0)
        mInputDone = true;
    return got > 0;
}

void DXF_Stream::examineStart()
{
    mAtStart = false;
    static constexpr QByteArrayView sentinel("AutoCAD Binary DXF\r\n\x1a\0", 22);
    ensure(sentinel.size() + 2);
    const QByteArrayView start = QByteArrayView(mBuffer).sliced(mPos);
    if (start.startsWith("\xEF\xBB\xBF")) {
        mPos += 3;
    } else if (start.startsWith(sentinel)) {
        mBinary = true;
        mPos += sentinel.size();
        // The first pair is (0, "SECTION"): a one-byte code 0 is followed by the "S" at once.
        mOneByteCodes = start.size() > sentinel.size() + 1 && start[sentinel.size() + 1] != 0;
        return;
    }
    // A file whose lines end in CRs before an LF is read whole with each run made one line end.
    if (vk::EndsLinesWithCrsBeforeLf(QByteArrayView(mBuffer).sliced(mPos)))
        collapseCrsBeforeLf();
    // The blank lines before the first group are no pair: the pairs start after them, as the
    // check of a file's kind finds them.
    if (const qsizetype filled = vk::FirstFilledLine(QByteArrayView(mBuffer).sliced(mPos)); filled > 0)
        mPos += filled;
}

void DXF_Stream::collapseCrsBeforeLf()
{
    while (refill()) { }
    mBuffer = vk::CollapseCrsBeforeLf(QByteArrayView(mBuffer).sliced(mPos));
    mPos = 0;
}

bool DXF_Stream::ensure(qsizetype n)
{
    while (mBuffer.size() - mPos < n)
        if (!refill())
            return false;
    return true;
}

namespace {

// How a binary file holds the value of a group code, by the code's range.
enum class BinaryValue { Text, Double, Int8, Int16, Int32, Int64, Chunk };

BinaryValue Binary_Value_Of(int64_t code)
{
    const auto in = [code](int64_t first, int64_t last) { return code >= first && code <= last; };
    if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059))
        return BinaryValue::Double;
    if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(1060, 1070))
        return BinaryValue::Int16;
    if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071)
        return BinaryValue::Int32;
    if (in(160, 169))
        return BinaryValue::Int64;
    if (in(290, 299))
        return BinaryValue::Int8;
    if (in(310, 319) || code == 1004)
        return BinaryValue::Chunk;
    return BinaryValue::Text;
}

template <class Int> Int Little_Endian(const char* bytes)
{
    std::make_unsigned_t<Int> value = 0;
    for (size_t i = sizeof(Int); i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<Int>(value);
}

} // namespace

void DXF_Stream::ReadBinaryPair(DXF_CodeLine& codeLine, DXF_Line& valueLine)
{
    dropBlock();
    const auto endOfData = [&] {
        mPos = mBuffer.size();
        codeLine.setBytes({});
        valueLine.setBytes({});
    };
    const qsizetype codeSize = mOneByteCodes ? 1 : 2;
    if (!ensure(codeSize))
        return endOfData();
    int64_t code = mOneByteCodes ? static_cast<unsigned char>(mBuffer[mPos])
                                 : Little_Endian<uint16_t>(mBuffer.constData() + mPos);
    mPos += codeSize;
    if (mOneByteCodes && code == 255) {
        if (!ensure(2))
            return endOfData();
        code = Little_Endian<uint16_t>(mBuffer.constData() + mPos);
        mPos += 2;
    }
    char text[32];
    const auto written = [&](std::to_chars_result r) { return QByteArrayView(text, r.ptr - text); };
    codeLine.setBytes(written(std::to_chars(text, text + sizeof text, code)));

    const auto number = [&]<class Int>(Int) {
        if (!ensure(sizeof(Int)))
            return endOfData();
        const Int v = Little_Endian<Int>(mBuffer.constData() + mPos);
        mPos += sizeof(Int);
        valueLine.setBytes(written(std::to_chars(text, text + sizeof text, int64_t(v))));
    };
    switch (Binary_Value_Of(code)) {
    case BinaryValue::Double: {
        if (!ensure(8))
            return endOfData();
        const double v = std::bit_cast<double>(Little_Endian<uint64_t>(mBuffer.constData() + mPos));
        mPos += 8;
        // The shortest text that reads back to the same double; one that is not a number reads
        // as an infinity, which the readers leave out as they do in a text file.
        valueLine.setBytes(std::isfinite(v) ? written(std::to_chars(text, text + sizeof text, v))
                : v < 0                     ? QByteArrayView("-1e999")
                                            : QByteArrayView("1e999"));
        return;
    }
    case BinaryValue::Int8:
        return number(int8_t());
    case BinaryValue::Int16:
        return number(int16_t());
    case BinaryValue::Int32:
        return number(int32_t());
    case BinaryValue::Int64:
        return number(int64_t());
    case BinaryValue::Chunk: {
        if (!ensure(1))
            return endOfData();
        const qsizetype length = static_cast<unsigned char>(mBuffer[mPos]);
        if (!ensure(1 + length))
            return endOfData();
        valueLine.setBytes(
            QByteArrayView(mBuffer.constData() + mPos + 1, length).toByteArray().toHex().toUpper());
        mPos += 1 + length;
        return;
    }
    case BinaryValue::Text:
        break;
    }
    // A text ends at its NUL; a text that runs to the end of the file is taken as it is.
    for (qsizetype scanned = 0;;) {
        const qsizetype nul = QByteArrayView(mBuffer).sliced(mPos + scanned).indexOf('\0');
        if (nul >= 0) {
            valueLine.setBytes(QByteArrayView(mBuffer.constData() + mPos, scanned + nul));
            mPos += scanned + nul + 1;
            return;
        }
        scanned = mBuffer.size() - mPos;
        if (!refill()) {
            valueLine.setBytes(QByteArrayView(mBuffer.constData() + mPos, scanned));
            mPos = mBuffer.size();
            return;
        }
    }
}

QByteArrayView DXF_Stream::nextLine()
{
    dropBlock();
    if (mAtStart)
        examineStart();
    const char* const begin = mBuffer.constData() + mPos;
    const char* const end = mBuffer.constData() + mBuffer.size();
    const char* const p = vk::detail::LineEnd(begin, size_t(end - begin));
    // A CR that ends the bytes read so far may be the first half of a CR LF.
    if (p == nullptr || (*p == '\r' && p + 1 == end && !mInputDone))
        return lineAcrossChunks();
    const qsizetype length = p - begin;
    mPos += length + (*p == '\r' && p + 1 < end && p[1] == '\n' ? 2 : 1);
    return QByteArrayView(begin, length);
}

QByteArrayView DXF_Stream::lineFromNextBlock()
{
    if (mAtStart || mBinary)
        return nextLine();
    const qsizetype start = mPos;
    if (qsizetype end = 0; mBlock.cutFromNextBlocks(mBuffer.constData(), mBuffer.size(), mPos, end))
        return QByteArrayView(mBuffer.constData() + start, end - start);
    return nextLine();
}

QByteArrayView DXF_Stream::lineAcrossChunks()
{
    qsizetype scanned = 0; // bytes after mPos known to hold no line end
    for (;;) {
        const char* start = mBuffer.constData() + mPos;
        const qsizetype available = mBuffer.size() - mPos;
        for (qsizetype i = scanned; i < available; ++i) {
            const char c = start[i];
            if (c != '\n' && c != '\r')
                continue;
            if (c == '\r' && i + 1 == available && !mInputDone)
                break;
            mPos += i + (c == '\r' && i + 1 < available && start[i + 1] == '\n' ? 2 : 1);
            return QByteArrayView(start, i);
        }
        // The bytes up to the last one hold no line end (a CR last may still be followed by LF).
        scanned = available > 0 && start[available - 1] == '\r' ? available - 1 : available;
        if (!refill()) {
            // The input is done: a CR that ends it ends the last line.
            const QByteArrayView line(mBuffer.constData() + mPos, scanned);
            mPos = mBuffer.size();
            return line;
        }
    }
}

QString DXF_Stream::ReadLine()
{
    return decodeLine(ReadLineView());
}

[[gnu::always_inline]] inline bool DXF_Stream::cutPair(DXF_CodeLine& code, DXF_Line& value)
{
    // The two lines are cut from a copy of the block, kept only when both can be lent.
    vk::detail::LineEndBlock block = mBlock;
    const qsizetype codeStart = mPos;
    qsizetype valueStart = 0, codeEnd = 0, valueEnd = 0, next = 0;
    if (!block.cut(valueStart, codeEnd) || !block.cut(next, valueEnd))
        return false;
    // Both lines can be lent (see lend), the code line's start coming first.
    if (mBuffer.size() - valueStart < 16 || size_t(codeEnd - codeStart) > code.mCapacity
        || size_t(valueEnd - valueStart) > value.mCapacity)
        return false;
    mBlock = block;
    mPos = next;
    const char* const data = mBuffer.constData();
    code.refer(QByteArrayView(data + codeStart, codeEnd - codeStart));
    value.refer(QByteArrayView(data + valueStart, valueEnd - valueStart));
    return true;
}

void DXF_Stream::readCode(DXF_CodeLine& code)
{
    code.mCode = leadingInteger(code.bytes());
}

void DXF_Stream::readPairOtherwise(DXF_CodeLine& code, DXF_Line& value)
{
    if (mAtStart)
        examineStart();
    if (mBinary)
        return ReadBinaryPair(code, value);
    // The lines are known to the stream before it reads on, so that a refill while the value
    // line is read gives the code line its own copy first.
    if (mLent[0] != &code || mLent[1] != &value) {
        takeBackLent();
        mLent[0] = &code;
        mLent[1] = &value;
        if (cutPair(code, value))
            return readCode(code);
    }
    // The 64 bytes from the pair's start hold the ends of both, unless its lines are long.
    if (mBuffer.size() - mPos >= 64) {
        mBlock.lookAt(mBuffer.constData(), mPos);
        if (cutPair(code, value))
            return readCode(code);
    }
    lend(code, ReadLineView());
    code.mCode = leadingInteger(code.bytes());
    lend(value, ReadLineView());
}

void DXF_Stream::ReadPair(DXF_CodeLine& code, DXF_Line& value)
{
    // Both lines end in the block looked at last, the usual case: the two are cut at once. No
    // block is looked at before the start is examined, nor in a binary file; the two lines are
    // made known to the stream together.
    if (mLent[1] != &value || !cutPair(code, value)) [[unlikely]]
        return readPairOtherwise(code, value);
    // Nothing is called on the usual road but for a code line of another form.
    if (!threePlaceCode(code.bytes(), code.mCode)) [[unlikely]]
        readCode(code);
}

void Read_DXF_Pair(DXF_Stream& stream)
{
    stream.ReadPair(DXF_Code, DXF_Value);
}

void DXF_Set_Code_Page(const QString& dwgCodePage)
{
    codePage().reset();
    const QByteArray encoding = encodingOf(dwgCodePage);
    if (encoding.isEmpty())
        return;
    try {
        codePage().emplace(encoding);
    } catch (const vk::UnsupportedFormatException&) {
        // A converter this machine lacks: the lines read as Windows-1252.
    }
}

} // namespace DXF_Module
