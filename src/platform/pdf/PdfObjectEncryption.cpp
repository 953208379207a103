#include "platform/pdf/PdfObjectEncryption.h"

#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDFCryptoImpl.hh>
#include <qpdf/QPDFCryptoProvider.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <QByteArray>
#include <QRandomGenerator>

#include <array>
#include <cstring>

namespace vk {

namespace {

bool knownMethod(QPDF::encryption_method_e method)
{
    return method == QPDF::e_none || method == QPDF::e_rc4 || method == QPDF::e_aes || method == QPDF::e_aesv3;
}

// What the document's encryption says; false for a document not encrypted. Before crypt filters
// (V below 4) strings and streams are all encrypted by RC4, where libqpdf gives no method.
bool encryption(QPDF& document, int& v, int& r, QPDF::encryption_method_e& streams, QPDF::encryption_method_e& strings)
{
    int p = 0;
    QPDF::encryption_method_e files = QPDF::e_none;
    if (!document.isEncrypted(r, p, v, streams, strings, files))
        return false;
    if (v < 4)
        streams = strings = QPDF::e_rc4;
    return true;
}

std::string hexString(const std::string& bytes)
{
    const QByteArray hex = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex();
    return '<' + hex.toStdString() + '>';
}

// What a stream's dictionary says of its encryption: whether it names a crypt filter of its
// own, and whether it is metadata. Read from its tokens, keys at the top level only.
struct StreamKind {
    bool ownCrypt = false;
    bool metadata = false;
};

// Calls `string` with each string token of the text (its first byte and its end) and tells of
// the stream kind the names say.
template <class String>
StreamKind eachString(const std::string& text, String string)
{
    StreamKind kind;
    auto input = std::make_shared<BufferInputSource>("update object", text);
    QPDFTokenizer tokenizer;
    tokenizer.allowEOF();
    int depth = 0;
    std::string previous; // the name just before, at the top level
    std::string arrayKey; // the key of the array open at the top level, if one is
    for (;;) {
        const QPDFTokenizer::Token token = tokenizer.readToken(input, "update object");
        const QPDFTokenizer::token_type_e type = token.getType();
        if (type == QPDFTokenizer::tt_eof)
            break;
        if (type == QPDFTokenizer::tt_string) {
            string(static_cast<size_t>(input->getLastOffset()), static_cast<size_t>(input->tell()), token.getValue());
        } else if (type == QPDFTokenizer::tt_name) {
            const std::string& name = token.getValue();
            if (depth == 1) {
                kind.metadata = kind.metadata || (previous == "/Type" && name == "/Metadata");
                kind.ownCrypt = kind.ownCrypt || (previous == "/Filter" && name == "/Crypt");
                previous = name;
                continue;
            }
            kind.ownCrypt = kind.ownCrypt || (depth == 2 && arrayKey == "/Filter" && name == "/Crypt");
        } else if (type == QPDFTokenizer::tt_dict_open || type == QPDFTokenizer::tt_array_open) {
            if (depth == 1)
                arrayKey = type == QPDFTokenizer::tt_array_open ? previous : std::string();
            ++depth;
        } else if (type == QPDFTokenizer::tt_dict_close || type == QPDFTokenizer::tt_array_close) {
            --depth;
        }
        previous.clear();
    }
    return kind;
}

std::string rc4(QPDFCryptoImpl& crypto, const std::string& key, const std::string& data)
{
    std::string out(data.size(), '\0');
    crypto.RC4_init(reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size()));
    crypto.RC4_process(reinterpret_cast<const unsigned char*>(data.data()), data.size(),
        reinterpret_cast<unsigned char*>(out.data()));
    crypto.RC4_finalize();
    return out;
}

// AES in CBC mode: a random initialisation vector, then the data padded to whole blocks, each
// pad byte the pad's length.
std::string aes(QPDFCryptoImpl& crypto, const std::string& key, const std::string& data)
{
    constexpr size_t kBlock = QPDFCryptoImpl::rijndael_buf_size;
    std::array<quint32, kBlock / 4> random {};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    std::array<unsigned char, kBlock> chain {};
    std::memcpy(chain.data(), random.data(), kBlock);
    const size_t pad = kBlock - data.size() % kBlock;
    std::string out(reinterpret_cast<const char*>(chain.data()), kBlock);
    out.resize(kBlock + data.size() + pad);
    crypto.rijndael_init(true, reinterpret_cast<const unsigned char*>(key.data()), key.size(), true, chain.data());
    std::array<unsigned char, kBlock> block {};
    for (size_t at = 0; at < data.size() + pad; at += kBlock) {
        for (size_t i = 0; i < kBlock; ++i)
            block[i] = at + i < data.size() ? static_cast<unsigned char>(data[at + i]) : static_cast<unsigned char>(pad);
        crypto.rijndael_process(block.data(), reinterpret_cast<unsigned char*>(out.data() + kBlock + at));
    }
    crypto.rijndael_finalize();
    return out;
}

} // namespace

bool PdfObjectEncryption::Known(QPDF& document)
{
    int v = 0;
    int r = 0;
    QPDF::encryption_method_e streams = QPDF::e_none;
    QPDF::encryption_method_e strings = QPDF::e_none;
    if (!encryption(document, v, r, streams, strings))
        return false;
    QPDFObjectHandle identifier = document.getTrailer().getKey("/ID");
    return knownMethod(streams) && knownMethod(strings) && !document.getEncryptionKey().empty()
        && identifier.isArray() && identifier.getArrayNItems() == 2 && identifier.getArrayItem(0).isString();
}

PdfObjectEncryption::PdfObjectEncryption(QPDF& document)
    : mKey(document.getEncryptionKey())
    , mCrypto(QPDFCryptoProvider::getImpl())
{
    encryption(document, mV, mR, mStreams, mStrings);
    QPDFObjectHandle encryptMetadata = document.getTrailer().getKey("/Encrypt").getKey("/EncryptMetadata");
    mMetadataClear = mV >= 4 && encryptMetadata.isBool() && !encryptMetadata.getBoolValue();
}

PdfObjectEncryption::~PdfObjectEncryption() = default;

std::string PdfObjectEncryption::Strings(QPDFObjGen object, const std::string& text)
{
    if (mStrings == QPDF::e_none)
        return text;
    std::string out;
    size_t copied = 0;
    eachString(text, [&](size_t start, size_t end, const std::string& value) {
        out.append(text, copied, start - copied);
        out += hexString(Encrypt(object, mStrings, value));
        copied = end;
    });
    out.append(text, copied, std::string::npos);
    return out;
}

std::string PdfObjectEncryption::StreamData(QPDFObjGen object, const std::string& dictionary, const std::string& data)
{
    const StreamKind kind = eachString(dictionary, [](size_t, size_t, const std::string&) { });
    // Crypt filters, and metadata left clear, came with V 4.
    if (mStreams == QPDF::e_none || (mV >= 4 && kind.ownCrypt) || (kind.metadata && mMetadataClear))
        return data;
    return Encrypt(object, mStreams, data);
}

std::string PdfObjectEncryption::Encrypt(QPDFObjGen object, QPDF::encryption_method_e method, const std::string& data)
{
    const bool useAes = method == QPDF::e_aes || method == QPDF::e_aesv3;
    const std::string key = QPDF::compute_data_key(mKey, object.getObj(), object.getGen(), useAes, mV, mR);
    return useAes ? aes(*mCrypto, key, data) : rc4(*mCrypto, key, data);
}

} // namespace vk
