#pragma once

// The encryption of the objects that an update appended to an encrypted PDF writes: the
// original's own, under the key its password opened, so that a reader decrypts what was added
// as it decrypts the rest. Each string and each stream is encrypted with the key of the object
// it belongs to (its number and generation), by the original's method for strings or for streams
// (RC4, AES of 128 bits, AES of 256 bits; an Identity method encrypts nothing).

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>

#include <memory>
#include <string>

class QPDFCryptoImpl;

namespace vk {

class PdfObjectEncryption {
public:
    // Whether the objects of the document, as it was opened, can be written under its
    // encryption: it is encrypted by methods known here and names the file identifier its key
    // was made from. False for a document not encrypted.
    static bool Known(QPDF& document);

    // The encryption of a document that Known accepts.
    explicit PdfObjectEncryption(QPDF& document);
    ~PdfObjectEncryption();
    PdfObjectEncryption(const PdfObjectEncryption&) = delete;
    PdfObjectEncryption& operator=(const PdfObjectEncryption&) = delete;

    // The text of the value of `object` (a value as a file holds it, a stream's dictionary too)
    // with each of its strings encrypted, written in hexadecimal; the rest as it stands.
    std::string Strings(QPDFObjGen object, const std::string& text);

    // The data of the stream `object`, of that dictionary (as text), as the file must hold it:
    // encrypted, but, in an original with crypt filters (V 4 on), for a stream that names a crypt
    // filter of its own (whose data is given as that filter makes it) and for the metadata of an
    // original that leaves its metadata clear.
    std::string StreamData(QPDFObjGen object, const std::string& dictionary, const std::string& data);

private:
    std::string Encrypt(QPDFObjGen object, QPDF::encryption_method_e method, const std::string& data);

    std::string mKey;
    int mV = 0;
    int mR = 0;
    QPDF::encryption_method_e mStreams = QPDF::e_none;
    QPDF::encryption_method_e mStrings = QPDF::e_none;
    bool mMetadataClear = false;
    std::shared_ptr<QPDFCryptoImpl> mCrypto;
};

} // namespace vk
