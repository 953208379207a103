#include "platform/pdf/PdfMemoryWriter.h"

#include "platform/base/Exceptions.h"
#include "platform/files/WholeFiles.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>

#include <QByteArrayView>
#include <QSaveFile>

#include <memory>
#include <optional>
#include <string>

namespace vk {

namespace {

// The writer as both outputs set it: the streams as they are.
void Write(QPDFWriter& writer)
{
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
}

// What the writer makes, into the file, in pieces of some size rather than its many small ones.
// The writer ends its pipelines from destructors too, so a failure of the file is never raised
// here: it is kept, the bytes after it are dropped, and Failed tells it once the writer is done.
class FilePipeline : public Pipeline {
public:
    explicit FilePipeline(QSaveFile& file)
        : Pipeline("file", nullptr)
        , mFile(file)
    {
        mPending.reserve(kPiece);
    }

    void write(unsigned char const* data, size_t len) override
    {
        if (mFailure)
            return;
        mPending.append(reinterpret_cast<const char*>(data), len);
        if (mPending.size() >= kPiece)
            send();
    }
    void finish() override { send(); }
    const std::optional<IOException>& Failure() const { return mFailure; }

private:
    static constexpr size_t kPiece = 256 * 1024;

    void send()
    {
        if (mFailure)
            return;
        try {
            WriteAll(mFile, QByteArrayView(mPending.data(), static_cast<qsizetype>(mPending.size())));
        } catch (const IOException& e) {
            mFailure = e;
        }
        mPending.clear();
    }

    QSaveFile& mFile;
    std::string mPending;
    std::optional<IOException> mFailure;
};

} // namespace

QByteArray WritePdfToMemory(QPDF& document)
{
    QPDFWriter writer(document);
    writer.setOutputMemory();
    Write(writer);
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return QByteArray(
        reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
}

void WritePdfToFile(QPDF& document, QSaveFile& file)
{
    FilePipeline output(file);
    {
        QPDFWriter writer(document);
        writer.setOutputPipeline(&output);
        Write(writer);
    }
    if (output.Failure())
        throw *output.Failure();
}

} // namespace vk
