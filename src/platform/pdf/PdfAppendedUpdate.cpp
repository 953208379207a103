/*
 * Writes a PDF's original bytes, then new or changed objects, then a cross-reference section that
 * links back to the original's. Everything added passes through Put, which counts it, so
 * mOriginalEnd + mWritten is the offset of the next byte; PutObject notes that offset per object
 * and Finish builds the section from these notes. The document has to pass Fits before the
 * constructor, and Finish comes last. ForeignObjects gives objects of another document new numbers
 * when they are first named and queues them, so its WritePending has to run before Finish.
 */
#include "platform/pdf/PdfAppendedUpdate.h"

#include "platform/files/WholeFiles.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDFXRefEntry.hh>

#include <QByteArrayView>
#include <QSaveFile>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

namespace vk {

namespace {

using Referencer = std::function<std::string(QPDFObjectHandle)>;

// The value's text; an indirect object within it is named by `reference`, but the value itself
// is written out when it is the object being written (`whole`).
void appendText(std::string& text, QPDFObjectHandle value, const Referencer& reference, bool whole)
{
    // Stopping at an indirect object also ends cycles, such as a page and its parent naming each
    // other. `whole` is set for the outermost value only, which would otherwise be written as a
    // reference to itself.
    if (!whole && value.isIndirect()) {
        text += reference(value);
    } else if (value.isArray()) {
        text += '[';
        for (const QPDFObjectHandle& item : value.aitems()) {
            text += ' ';
            appendText(text, item, reference, false);
        }
        text += " ]";
    } else if (value.isDictionary()) {
        text += DictionaryText(value, {}, std::string(), reference);
    } else {
        text += value.unparse();
    }
}

// The offset of the cross-reference section that the file's end names, and whether it is a
// stream; false where the end names none within the file.
bool lastSection(const QByteArray& bytes, int64_t& offset, bool& stream)
{
    // The keyword counts only within the last 1024 bytes; in a shorter file the bound is negative
    // and any position passes.
    static constexpr qsizetype kTail = 1024;
    const qsizetype at = bytes.lastIndexOf("startxref");
    if (at < 0 || at < bytes.size() - kTail)
        return false;
    qsizetype i = at + 9;
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i])))
        ++i;
    const qsizetype digits = i;
    offset = 0;
    // At most 18 digits are read, which an int64_t holds without overflow.
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && i - digits < 18)
        offset = offset * 10 + (bytes[i++] - '0');
    // The section has to start ahead of the keyword that names it, which also keeps the reads
    // below within the bytes.
    if (i == digits || offset >= at)
        return false;
    i = static_cast<qsizetype>(offset);
    while (i < at && std::isspace(static_cast<unsigned char>(bytes[i])))
        ++i;
    // A table opens with the word xref; anything else found there is taken for a stream object
    // ("12 0 obj").
    stream = !QByteArrayView(bytes).sliced(i).startsWith("xref");
    return true;
}

// The MD5 of what was hashed so far, as a PDF hex string of 32 digits.
std::string identifierHalf(QCryptographicHash& hash)
{
    return '<' + hash.result().toHex().toStdString() + '>';
}

} // namespace

std::string ObjectText(QPDFObjectHandle value, const Referencer& reference)
{
    std::string text;
    appendText(text, value, reference, false);
    return text;
}

std::string OwnReference(QPDFObjectHandle object)
{
    return object.unparse();
}

// With /A 1 and /B 2 in the dictionary, `left` holding "/B" and `more` "/C 3", the text is "<< /A
// 1 /C 3 >>". PutStream counts on it ending in ">>".
std::string DictionaryText(QPDFObjectHandle dictionary, const std::vector<std::string>& left, const std::string& more,
    const Referencer& reference)
{
    std::string text = "<<";
    for (auto& [key, value] : dictionary.ditems()) {
        // In PDF a null entry means the same as a missing one, so it is left out.
        if (value.isNull() || std::find(left.begin(), left.end(), key) != left.end())
            continue;
        text += ' ';
        // Going through a name object writes special characters of the key in their # form.
        text += QPDFObjectHandle::newName(key).unparse();
        text += ' ';
        appendText(text, value, reference, false);
    }
    if (!more.empty()) {
        text += ' ';
        text += more;
    }
    text += " >>";
    return text;
}

// Each condition backs a later step: offsets are counted from the first byte, so the header must
// be there; the constructor reads /Size as a number; Finish writes /Root as a reference and the
// section's offset as /Prev.
bool PdfAppendedUpdate::Fits(QPDF& document, const QByteArray& bytes)
{
    int64_t offset = 0;
    bool stream = false;
    QPDFObjectHandle trailer = document.getTrailer();
    return (!document.isEncrypted() || PdfObjectEncryption::Known(document)) && !document.anyWarnings()
        && bytes.startsWith("%PDF-")
        && trailer.getKey("/Root").isIndirect() && trailer.getKey("/Size").isInteger()
        && lastSection(bytes, offset, stream);
}

PdfAppendedUpdate::PdfAppendedUpdate(QPDF& document, const QByteArray& bytes, QSaveFile& file)
    : mDocument(document)
    , mFile(file)
    , mOriginalEnd(bytes.size())
{
    // The result is not looked at, as Fits has already found the section in the same bytes.
    lastSection(bytes, mPrevious, mStreamSection);
    if (document.isEncrypted())
        mEncryption = std::make_unique<PdfObjectEncryption>(document);
    // Takes the larger of /Size and one past the highest number in the table: /Size 10 with an
    // object 12 present starts at 13. A new object thus never takes over a number in use.
    mNextNumber = std::max<int64_t>(1, document.getTrailer().getKey("/Size").getIntValue());
    for (const auto& entry : document.getXRefTable())
        mNextNumber = std::max<int64_t>(mNextNumber, int64_t(entry.first.getObj()) + 1);
    // Bypasses Put, so the original is neither hashed nor counted in mWritten; mOriginalEnd stands
    // for it.
    WriteAll(mFile, QByteArrayView(bytes));
    // Keeps the first new object off the original's last line; through Put, so that the offsets
    // count the byte.
    if (!bytes.endsWith('\n') && !bytes.endsWith('\r'))
        Put("\n");
}

int PdfAppendedUpdate::NewNumber()
{
    // The trailer's /Size, one past the highest number, must be a number of the format too.
    if (mNextNumber >= std::numeric_limits<int>::max())
        throw NumbersPastTheEnd();
    return static_cast<int>(mNextNumber++);
}

std::string PdfAppendedUpdate::Reference(int number)
{
    return std::to_string(number) + " 0 R";
}

void PdfAppendedUpdate::WriteObject(QPDFObjGen object, const std::string& text)
{
    PutObject(object, mEncryption ? mEncryption->Strings(object, text) : text);
}

// PutStream is given the encrypted data, so /Length is its size and not that of the clear data.
void PdfAppendedUpdate::WriteStream(QPDFObjGen object, const std::string& dictionary, const std::string& data)
{
    if (!mEncryption)
        PutStream(object, dictionary, data);
    else
        PutStream(object, mEncryption->Strings(object, dictionary), mEncryption->StreamData(object, dictionary, data));
}

void PdfAppendedUpdate::PutObject(QPDFObjGen object, const std::string& text)
{
    // Noted before Put moves mWritten on. If a number is written twice, the later offset replaces
    // the earlier one.
    mOffsets[object.getObj()] = { object.getGen(), mOriginalEnd + mWritten };
    Put(std::to_string(object.getObj()) + ' ' + std::to_string(object.getGen()) + " obj\n" + text + "\nendobj\n");
}

// With 5 bytes of data "<< /A 1 >>" becomes "<< /A 1 /Length 5 >>". The last two characters are
// cut unseen, so the dictionary must end in ">>" with nothing after it.
void PdfAppendedUpdate::PutStream(QPDFObjGen object, const std::string& dictionary, const std::string& data)
{
    // The dictionary's closing ">>" goes after the data's length.
    PutObject(object,
        dictionary.substr(0, dictionary.size() - 2) + "/Length " + std::to_string(data.size()) + " >>\nstream\n" + data
            + "\nendstream");
}

void PdfAppendedUpdate::Finish(QPDFObjGen info)
{
    QPDFObjectHandle trailer = mDocument.getTrailer();
    // The file's identifier keeps its first half, which names the document (and which the key of
    // an encrypted one is made from), and takes a second made of what the update wrote.
    std::string identifier;
    QPDFObjectHandle original = trailer.getKey("/ID");
    // Taken before the section is put, so it covers the objects only. An original without a usable
    // identifier gets this value as both halves.
    const std::string second = identifierHalf(mHash);
    if (original.isArray() && original.getArrayNItems() == 2 && original.getArrayItem(0).isString())
        identifier = " /ID [" + original.getArrayItem(0).unparse() + ' ' + second + ']';
    else
        identifier = " /ID [" + second + ' ' + second + ']';
    std::string entries = " /Root " + OwnReference(trailer.getKey("/Root")) + " /Info "
        + std::to_string(info.getObj()) + ' ' + std::to_string(info.getGen()) + " R /Prev "
        + std::to_string(mPrevious) + identifier;
    // The encryption dictionary as the original has it: its own strings are never encrypted.
    if (mEncryption)
        entries += " /Encrypt " + ObjectText(trailer.getKey("/Encrypt"), OwnReference);

    if (mStreamSection) {
        // The section is an object itself and needs a number before /Size is written;
        // NumbersPastTheEnd can therefore still be raised here.
        const int number = NewNumber();
        const int64_t at = mOriginalEnd + mWritten;
        // Entered ahead of the loop, so that the stream lists itself; PutObject later notes the
        // same offset, as nothing is put in between.
        mOffsets[number] = { 0, at };
        // No listed offset is greater than `at`, so its width in bytes fits all: 70000 needs 3, as
        // 70000 >> 16 is 1 and 70000 >> 24 is 0.
        int width = 1;
        while (width < 8 && (at >> (8 * width)) != 0)
            ++width;
        std::string data;
        std::string index;
        for (auto run = mOffsets.begin(); run != mOffsets.end();) {
            auto end = run;
            int count = 0;
            // Gathers consecutive numbers into one run: objects 3, 4 and 7 give the index " 3 2 7
            // 1".
            while (end != mOffsets.end() && end->first == run->first + count) {
                // A row is type 1 (an object at an offset), the offset with its high byte first,
                // and two bytes of generation, matching the /W written below.
                data += '\x01';
                for (int b = width - 1; b >= 0; --b)
                    data += static_cast<char>((end->second.second >> (8 * b)) & 0xff);
                data += static_cast<char>((end->second.first >> 8) & 0xff);
                data += static_cast<char>(end->second.first & 0xff);
                ++end;
                ++count;
            }
            index += ' ' + std::to_string(run->first) + ' ' + std::to_string(count);
            run = end;
        }
        // A cross-reference stream is never encrypted.
        PutStream(QPDFObjGen(number, 0),
            "<< /Type /XRef /Size " + std::to_string(mNextNumber) + " /W [ 1 " + std::to_string(width)
                + " 2 ] /Index [" + index + " ]" + entries + " >>",
            data);
        Put("startxref\n" + std::to_string(at) + "\n%%EOF\n");
    } else {
        const int64_t at = mOriginalEnd + mWritten;
        std::string table = "xref\n";
        char entry[32];
        for (auto run = mOffsets.begin(); run != mOffsets.end();) {
            auto end = run;
            int count = 0;
            std::string rows;
            while (end != mOffsets.end() && end->first == run->first + count) {
                // The format wants rows of exactly 20 bytes, which the space before the line end
                // makes up.
                std::snprintf(entry, sizeof entry, "%010lld %05d n \n", static_cast<long long>(end->second.second),
                    end->second.first);
                rows += entry;
                ++end;
                ++count;
            }
            table += std::to_string(run->first) + ' ' + std::to_string(count) + '\n' + rows;
            run = end;
        }
        Put(table + "trailer\n<< /Size " + std::to_string(mNextNumber) + entries + " >>\nstartxref\n"
            + std::to_string(at) + "\n%%EOF\n");
    }
    // Put sends only once a piece is full, so the rest goes out here. The file is not committed
    // here.
    Send();
}

void PdfAppendedUpdate::Put(const std::string& bytes)
{
    static constexpr size_t kPiece = 256 * 1024;
    mHash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    mPending += bytes;
    // Pending bytes count as written, so offsets are right whether or not they have been sent.
    mWritten += static_cast<int64_t>(bytes.size());
    if (mPending.size() >= kPiece)
        Send();
}

void PdfAppendedUpdate::Send()
{
    WriteAll(mFile, QByteArrayView(mPending.data(), static_cast<qsizetype>(mPending.size())));
    mPending.clear();
}

std::string ForeignObjects::Reference(QPDFObjectHandle object)
{
    // Objects are told apart by number and generation alone, so one ForeignObjects can serve a
    // single source document.
    const auto [at, added] = mNumbers.try_emplace(object.getObjGen(), 0);
    if (added) {
        at->second = mUpdate.NewNumber();
        mPending.emplace_back(object, at->second);
    }
    return PdfAppendedUpdate::Reference(at->second);
}

std::string ForeignObjects::Text(QPDFObjectHandle value)
{
    return ObjectText(value, [this](QPDFObjectHandle object) { return Reference(object); });
}

std::string ForeignObjects::DictionaryText(
    QPDFObjectHandle dictionary, const std::vector<std::string>& left, const std::string& more)
{
    // The vk:: is needed, as the member of the same name hides the free function.
    return vk::DictionaryText(dictionary, left, more, [this](QPDFObjectHandle object) { return Reference(object); });
}

void ForeignObjects::WritePending()
{
    const Referencer reference = [this](QPDFObjectHandle object) { return Reference(object); };
    while (!mPending.empty()) {
        // Copied and removed before the object's text is made, since that calls Reference, which
        // may add to mPending. The loop ends because each object is queued only once.
        auto [object, number] = mPending.back();
        mPending.pop_back();
        if (object.isStream()) {
            // The data stays in its encoded form, so the /Filter entries copied with the
            // dictionary still hold; /Length is left out because PutStream adds it.
            const std::shared_ptr<Buffer> data = object.getRawStreamData();
            mUpdate.WriteStream(QPDFObjGen(number, 0),
                vk::DictionaryText(object.getDict(), { "/Length" }, std::string(), reference),
                std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
        } else {
            std::string text;
            appendText(text, object, reference, true);
            mUpdate.WriteObject(QPDFObjGen(number, 0), text);
        }
    }
}

} // namespace vk
