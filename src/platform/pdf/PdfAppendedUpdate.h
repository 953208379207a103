#pragma once

// A PDF file changed by an update appended to it: the original's bytes as they are, then the
// objects that are new or changed, each under its number, and a cross-reference section of their
// own that points back to the original's (/Prev), of the original's kind (a table, or a stream
// where the original ends with one). A reader takes the newest version of each object, so the
// file reads as the changed document, and the original's objects are never held to be written
// again: the update costs what it adds, whatever the size of the original. An encrypted original
// takes the update under its own encryption: the strings and streams written are encrypted with
// its key, and the trailer names its encryption dictionary as it stands.

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>

#include "platform/pdf/PdfObjectEncryption.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QSaveFile;

namespace vk {

// The text of a direct value as a file holds it; each indirect object it names is written as
// `reference` gives it ("12 0 R").
std::string ObjectText(QPDFObjectHandle value, const std::function<std::string(QPDFObjectHandle)>& reference);

// The text of a reference to an object of the document being updated, as it stands in the file.
std::string OwnReference(QPDFObjectHandle object);

// The text of a dictionary, less the keys `left` (names with their "/"), followed by `more`
// (entries as text, "/Key value ..."), the objects it names written as `reference` gives them.
std::string DictionaryText(QPDFObjectHandle dictionary, const std::vector<std::string>& left, const std::string& more,
    const std::function<std::string(QPDFObjectHandle)>& reference);

// What NewNumber raises once the numbers of the format are spent.
class NumbersPastTheEnd : public std::runtime_error {
public:
    NumbersPastTheEnd()
        : std::runtime_error("The file's object numbers reach the highest a PDF file can have.")
    {
    }
};

class PdfAppendedUpdate {
public:
    // Whether the document read from `bytes` can take an appended update: read without a repair
    // or another warning, not encrypted or encrypted in a way the update can write
    // (PdfObjectEncryption::Known), its header at the very start, its catalog an object of its
    // own and its last cross-reference section where the file's end says.
    static bool Fits(QPDF& document, const QByteArray& bytes);

    // Starts the file `file` (open to be written whole) with the original's bytes. The document
    // is the one read from them and must fit (Fits). Raises IOException where the file refuses
    // bytes, here and in every call below.
    PdfAppendedUpdate(QPDF& document, const QByteArray& bytes, QSaveFile& file);
    PdfAppendedUpdate(const PdfAppendedUpdate&) = delete;
    PdfAppendedUpdate& operator=(const PdfAppendedUpdate&) = delete;

    // The number of a new object, not yet written. Raises NumbersPastTheEnd where it would pass
    // the highest number the format has (the original's objects may reach it): such an original
    // takes no update.
    int NewNumber();
    static std::string Reference(int number);

    // Writes the object of that number (a new one, or one of the original's, changed) with the
    // text of its value, or as a stream of that dictionary ("<< ... >>", without /Length) and data,
    // as the original's encryption has them; the strings and the data are given in the clear.
    void WriteObject(QPDFObjGen object, const std::string& text);
    void WriteStream(QPDFObjGen object, const std::string& dictionary, const std::string& data);

    // Whether the update has written an object of that number.
    bool Wrote(int number) const { return mOffsets.count(number) != 0; }

    // Ends the file with the cross-reference section of the objects written and the trailer:
    // the original's catalog, `info` as the information dictionary, and the original's file
    // identifier, its second half made anew.
    void Finish(QPDFObjGen info);

private:
    void PutObject(QPDFObjGen object, const std::string& text);
    void PutStream(QPDFObjGen object, const std::string& dictionary, const std::string& data);
    void Put(const std::string& bytes);
    void Send();

    QPDF& mDocument;
    QSaveFile& mFile;
    int64_t mOriginalEnd = 0;
    int64_t mWritten = 0; // bytes after the original's, sent or pending
    int64_t mPrevious = 0; // the original's last cross-reference section
    bool mStreamSection = false;
    int64_t mNextNumber = 1;
    std::map<int, std::pair<int, int64_t>> mOffsets; // number: generation and offset
    std::string mPending;
    QCryptographicHash mHash { QCryptographicHash::Md5 };
    std::unique_ptr<PdfObjectEncryption> mEncryption; // none for an original not encrypted
};

// The objects of another document that an update takes, each written once, as a new object of
// the update, with the objects it names: a font that many pages name comes in once.
class ForeignObjects {
public:
    explicit ForeignObjects(PdfAppendedUpdate& update)
        : mUpdate(update)
    {
    }

    // The reference to the copy of `object` (indirect, of the other document), which is written
    // by the next WritePending.
    std::string Reference(QPDFObjectHandle object);
    // The text of a direct value of the other document, the objects it names copied; of a
    // dictionary of it, as DictionaryText gives it.
    std::string Text(QPDFObjectHandle value);
    std::string DictionaryText(QPDFObjectHandle dictionary, const std::vector<std::string>& left, const std::string& more);
    // Writes the objects named since the last call (and those they name).
    void WritePending();

private:
    PdfAppendedUpdate& mUpdate;
    std::map<QPDFObjGen, int> mNumbers;
    std::vector<std::pair<QPDFObjectHandle, int>> mPending;
};

} // namespace vk
