#include "platform/pdf/PdfStreamData.h"

#include "platform/pdf/PdfOperands.h"

#include <qpdf/Pipeline.hh>

#include <set>
#include <vector>

namespace vk {

namespace {

// Thrown by a sink to stop libqpdf's decoding; no std::exception, so that no handler of libqpdf
// or of ours takes it for a fault of the file on its way out.
struct StreamTooLarge { };

// Collects a stream's decoded bytes, or only counts them, up to a bound.
class BoundedSink : public Pipeline {
public:
    BoundedSink(std::string* out, long long used, long long room)
        : Pipeline("bounded", nullptr)
        , mOut(out)
        , mUsed(used)
        , mRoom(room)
    {
    }
    void write(unsigned char const* data, size_t length) override
    {
        if (static_cast<unsigned long long>(mUsed) + length > static_cast<unsigned long long>(mRoom))
            throw StreamTooLarge();
        mUsed += static_cast<long long>(length);
        if (mOut)
            mOut->append(reinterpret_cast<const char*>(data), length);
    }
    void finish() override { }
    long long used() const { return mUsed; }

private:
    std::string* mOut;
    long long mUsed;
    long long mRoom;
};

// Decodes one stream into the sink; false when it passed the bound.
bool pipeWithin(QPDFObjectHandle stream, BoundedSink& sink)
{
    try {
        stream.pipeStreamData(&sink, 0, qpdf_dl_generalized, true, false);
    } catch (const StreamTooLarge&) {
        return false;
    }
    return true;
}

// Walks what a page's resources reach, each object once.
class PageStreams {
public:
    PageStreams(int page, long long bound)
        : mPage(page)
        , mBound(bound)
    {
    }
    QString problem;

    void visit(QPDFObjectHandle o, int depth)
    {
        // A resource graph deeper or larger than any real one is hostile in itself; what lies
        // beyond is left to the drawing's own limits.
        if (!problem.isEmpty() || depth > 64 || ++mVisited > 100000)
            return;
        const QPDFObjGen id = o.getObjGen();
        if (id.isIndirect() && !mSeen.insert(id).second)
            return;
        if (o.isArray()) {
            for (int i = 0; i < o.getArrayNItems(); ++i)
                visit(o.getArrayItem(i), depth + 1);
            return;
        }
        if (o.isStream()) {
            stream(o);
            visit(o.getDict(), depth + 1);
            return;
        }
        if (!o.isDictionary())
            return;
        for (const std::string& key : o.getKeys()) {
            // The page tree and the document around it are no part of what the page draws.
            if (key != "/Parent" && key != "/P")
                visit(o.getKey(key), depth + 1);
        }
    }

private:
    int mPage;
    long long mBound;
    long long mVisited = 0;
    std::set<QPDFObjGen> mSeen;

    void stream(QPDFObjectHandle o)
    {
        QPDFObjectHandle dict = o.getDict();
        QPDFObjectHandle subtype = dict.getKey("/Subtype");
        if (subtype.isName() && subtype.getName() == "/Image") {
            double w = 0;
            double h = 0;
            if (FiniteNumber(dict.getKey("/Width"), w) && FiniteNumber(dict.getKey("/Height"), h)
                && w * h * 4 > static_cast<double>(mBound)) {
                problem = QStringLiteral("An image of page %1 is too large to be drawn.").arg(mPage);
                return;
            }
        }
        BoundedSink counter(nullptr, 0, mBound);
        try {
            if (!pipeWithin(o, counter))
                problem = QStringLiteral("A part of page %1 is too large to be drawn.").arg(mPage);
        } catch (const std::exception&) {
            // Data that cannot be decoded: the drawing leaves it out.
        }
    }
};

} // namespace

bool DecodeWithin(QPDFObjectHandle content, std::string& out, long long room)
{
    std::vector<QPDFObjectHandle> streams;
    if (content.isStream())
        streams.push_back(content);
    else if (content.isArray()) {
        for (int i = 0; i < content.getArrayNItems(); ++i) {
            if (content.getArrayItem(i).isStream())
                streams.push_back(content.getArrayItem(i));
        }
    }
    for (QPDFObjectHandle& stream : streams) {
        BoundedSink sink(&out, static_cast<long long>(out.size()), room);
        if (!pipeWithin(stream, sink))
            return false;
        out.push_back('\n');
    }
    return true;
}

QString PageTooLarge(QPDFObjectHandle page, QPDFObjectHandle resources, int pageNumber, long long bound)
{
    // The content streams are one content together, within the bound as a whole.
    QPDFObjectHandle contents = page.getKey("/Contents");
    std::vector<QPDFObjectHandle> streams;
    if (contents.isStream())
        streams.push_back(contents);
    else if (contents.isArray()) {
        for (int i = 0; i < contents.getArrayNItems() && i < 100000; ++i)
            streams.push_back(contents.getArrayItem(i));
    }
    long long used = 0;
    for (QPDFObjectHandle& stream : streams) {
        if (!stream.isStream())
            continue;
        BoundedSink counter(nullptr, used, bound);
        try {
            if (!pipeWithin(stream, counter))
                return QStringLiteral("The content of page %1 is too large to be drawn.").arg(pageNumber);
        } catch (const std::exception&) {
            // A stream that cannot be decoded: the drawing leaves it out.
        }
        used = counter.used();
    }
    PageStreams reached(pageNumber, bound);
    reached.visit(resources, 0);
    return reached.problem;
}

} // namespace vk
