#include "platform/files/LineStreams.h"

#include "platform/base/Exceptions.h"
#include "platform/files/LineEnds.h"
#include "platform/files/WholeFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace vk {

namespace {

constexpr qint64 chunkSize = 1 << 18; // bytes read from the device at a time
constexpr qsizetype flushThreshold = 1 << 16; // bytes a writer holds back

} // namespace

LineReader::LineReader(QIODevice* device, QByteArrayView encoding)
    : mDevice(device)
    , mCodec(encoding)
{
}

LineReader::LineReader(const QByteArray& bytes, QByteArrayView encoding)
    : mCodec(encoding)
    , mBuffer(bytes)
    , mInputDone(true)
{
}

LineReader LineReader::openFile(const QString& path, QByteArrayView encoding)
{
    // A pipe would keep the reading waiting for a writer, a device give bytes without end: only
    // a file is read.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        throw IOException(QStringLiteral("Cannot open %1 for reading: it is no file").arg(path));
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Cannot open %1 for reading: %2").arg(path, file->errorString()));
    LineReader reader(file.get(), encoding);
    reader.mOwnedDevice = std::move(file);
    return reader;
}

namespace {

// How far into a text the end of its first line is looked for.
constexpr qsizetype kFirstLineLook = 64;

} // namespace

LineReader LineReader::foldingCrRuns(const QByteArray& bytes)
{
    if (EndsLinesWithCrsBeforeLf(QByteArrayView(bytes).first(std::min(bytes.size(), kFirstLineLook))))
        return LineReader(CollapseCrsBeforeLf(bytes));
    return LineReader(bytes);
}

LineReader LineReader::openFileFoldingCrRuns(const QString& path, const QString& name)
{
    // What is no file (a pipe would hold the look at its first line up) is refused by openFile.
    QFile input(path);
    if (!IsNotAFile(path) && input.open(QIODevice::ReadOnly)
        && EndsLinesWithCrsBeforeLf(input.read(kFirstLineLook)))
        return LineReader(CollapseCrsBeforeLf(ReadWholeFile(path, name)));
    return openFile(path);
}

LineReader::LineReader(LineReader&&) noexcept = default;
LineReader& LineReader::operator=(LineReader&&) noexcept = default;
LineReader::~LineReader() = default;

void LineReader::setEncoding(QByteArrayView encoding)
{
    mCodec = TextCodec(encoding);
}

qint64 AppendChunk(QIODevice& device, QByteArray& buffer, qsizetype& pos, qint64 chunk)
{
    if (pos > 0 && pos >= buffer.size() / 2) {
        buffer.remove(0, pos);
        pos = 0;
    }
    const qsizetype used = buffer.size();
    buffer.resize(used + chunk);
    const qint64 got = device.read(buffer.data() + used, chunk);
    buffer.resize(used + std::max<qint64>(got, 0));
    if (got < 0)
        throw IOException(QStringLiteral("Cannot read the file: %1").arg(device.errorString()));
    return got;
}

// Reads the next chunk of the device behind the unread bytes; false when the input is done.
bool LineReader::fill()
{
    if (mInputDone)
        return false;
    dropBlock(); // the bytes may move
    const qint64 got = AppendChunk(*mDevice, mBuffer, mPos, chunkSize);
    if (got == 0)
        mInputDone = true;
    return got > 0;
}

void LineReader::skipByteOrderMark()
{
    if (!mAtStart)
        return;
    mAtStart = false;
    while (mBuffer.size() - mPos < 3 && fill()) { }
    if (mCodec.isUtf8() && QByteArrayView(mBuffer).sliced(mPos).startsWith("\xEF\xBB\xBF"))
        mPos += 3;
}

QByteArrayView LineReader::nextLine()
{
    dropBlock();
    if (mAtStart)
        skipByteOrderMark();
    qsizetype scanned = 0; // bytes after mPos known to hold no line end
    for (;;) {
        const char* start = mBuffer.constData() + mPos;
        const qsizetype available = mBuffer.size() - mPos;
        const char* from = start + scanned;
        const size_t length = static_cast<size_t>(available - scanned);
        const char* end = detail::LineEnd(from, length);
        if (end) {
            const qsizetype lineLength = end - start;
            // A CR that ends the bytes read so far may be the first half of a CR LF.
            if (*end == '\r' && lineLength + 1 == available && !mInputDone) {
                scanned = lineLength;
                fill();
                continue;
            }
            const bool crlf = *end == '\r' && lineLength + 1 < available && end[1] == '\n';
            const QByteArrayView line(start, lineLength);
            mPos += lineLength + (crlf ? 2 : 1);
            return line;
        }
        scanned = available;
        if (!fill()) {
            const QByteArrayView line(start, available);
            mPos = mBuffer.size();
            return line;
        }
    }
}

QByteArrayView LineReader::lineFromNextBlock()
{
    if (mAtStart)
        return nextLine();
    const qsizetype start = mPos;
    if (qsizetype end = 0; mBlock.cutFromNextBlocks(mBuffer.constData(), mBuffer.size(), mPos, end))
        return QByteArrayView(mBuffer.constData() + start, end - start);
    return nextLine();
}

QString LineReader::ReadLine()
{
    return mCodec.decode(nextLine());
}

QByteArray LineReader::ReadLineBytes()
{
    return nextLine().toByteArray();
}

QString LineReader::ReadAll()
{
    skipByteOrderMark();
    while (fill()) { }
    const QString rest = mCodec.decode(QByteArrayView(mBuffer).sliced(mPos));
    mPos = mBuffer.size();
    dropBlock();
    return rest;
}

bool LineReader::endOfInput()
{
    if (mAtStart)
        skipByteOrderMark();
    while (mPos >= mBuffer.size()) {
        if (!fill())
            return true;
    }
    return false;
}

LineWriter::LineWriter(QIODevice* device, QByteArrayView encoding)
    : mDevice(device)
    , mCodec(encoding)
{
}

LineWriter LineWriter::createFile(const QString& path, QByteArrayView encoding)
{
    auto file = std::make_unique<QSaveFile>(path);
    OpenWhole(*file);
    LineWriter writer(file.get(), encoding);
    writer.mFile = std::move(file);
    return writer;
}

LineWriter LineWriter::inMemory()
{
    return LineWriter(nullptr);
}

LineWriter::LineWriter(LineWriter&& other) noexcept
    : mFile(std::move(other.mFile))
    , mDevice(std::exchange(other.mDevice, nullptr))
    , mCodec(std::move(other.mCodec))
    , mBuffer(std::move(other.mBuffer))
    , mFailure(std::move(other.mFailure))
    , mCommitted(other.mCommitted)
{
}

LineWriter::~LineWriter()
{
    // A QSaveFile destroyed without commit() throws its temporary file away.
    if (mFile || !mDevice || !mFailure.isEmpty())
        return;
    try {
        flush();
    } catch (const IOException&) {
        // Nothing can be reported from here; Commit() is the way to learn of a failure.
    }
}

void LineWriter::checkWritable()
{
    if (!mFailure.isEmpty())
        fail(mFailure);
    if (mCommitted && mFile)
        fail(QStringLiteral("The file is already complete"));
}

void LineWriter::Write(const QString& text)
{
    checkWritable();
    mCodec.appendEncoded(mBuffer, text);
    if (mBuffer.size() >= flushThreshold)
        flush();
}

void LineWriter::WriteUtf8(QByteArrayView bytes)
{
    checkWritable();
    if (mCodec.isUtf8() && mDevice != nullptr && bytes.size() >= flushThreshold) {
        // Many lines at once (the records a save kept) go out as they are, without a copy.
        flush();
        errno = 0;
        if (mDevice->write(bytes.data(), bytes.size()) != bytes.size())
            fail(CannotWrite(*mDevice));
        return;
    }
    if (mCodec.isUtf8()) {
        // Copied at the end of the buffer's room, kept from one flush to the next: a save sends
        // each record this way.
        const qsizetype used = mBuffer.size();
        mBuffer.resize(used + bytes.size());
        if (!bytes.isEmpty())
            std::memcpy(mBuffer.data() + used, bytes.data(), static_cast<size_t>(bytes.size()));
    } else
        mCodec.appendEncoded(mBuffer, QString::fromUtf8(bytes));
    if (mBuffer.size() >= flushThreshold)
        flush();
}

void LineWriter::WriteLine(const QString& text)
{
    Write(text);
    mBuffer += "\r\n";
}

void LineWriter::flush()
{
    // A writer in memory keeps its bytes.
    if (mBuffer.isEmpty() || mDevice == nullptr)
        return;
    errno = 0;
    const qint64 written = mDevice->write(mBuffer);
    if (written != mBuffer.size())
        fail(CannotWrite(*mDevice));
    // The buffer keeps its room for the next lines: a save fills it again and again.
    mBuffer.resize(0);
}

void LineWriter::fail(const QString& reason)
{
    mFailure = reason;
    mBuffer.clear();
    if (mFile) {
        // Its temporary file goes at once, with the room it takes on a disk that may be full.
        mFile->cancelWriting();
        mFile.reset();
        mDevice = nullptr;
    }
    throw IOException(reason);
}

void LineWriter::Commit()
{
    if (!mFailure.isEmpty())
        fail(mFailure);
    if (mCommitted && mFile)
        return;
    flush();
    if (mFile) {
        try {
            CommitWhole(*mFile);
        } catch (const IOException& e) {
            fail(e.Message());
        }
        mCommitted = true;
        return;
    }
    // A file device holds written bytes back, and a full disk refuses them only when they go out.
    auto* file = qobject_cast<QFileDevice*>(mDevice);
    errno = 0;
    if (file != nullptr && (!file->flush() || file->error() != QFileDevice::NoError))
        fail(CannotWrite(*file));
}

} // namespace vk
