// An update appended to an encrypted PDF, read back by libqpdf as a reader decrypts the file.

#include "pdf/annotation/HandMadePdf.h"

#include "platform/files/WholeFiles.h"
#include "platform/pdf/PdfAppendedUpdate.h"

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string rawData(QPDFObjectHandle stream)
{
    const std::shared_ptr<Buffer> data = stream.getRawStreamData();
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

// Each string of an object, nested ones and those of a stream's dictionary too, and the data of
// each stream read as they were written, whatever the original's method, a stream whose
// dictionary names /Crypt elsewhere than among its filters too; so do the metadata of an original
// that leaves its metadata clear and a stream with a crypt filter of its own (an Identity one),
// which are written as they are given.
TEST(PdfAppendedUpdate, AnEncryptedOriginalsUpdateReadsAsItWasWritten)
{
    const struct {
        const char* what;
        std::function<void(QPDFWriter&)> encrypt;
    } cases[] = {
        { "RC4 of 128 bits",
            [](QPDFWriter& w) {
                w.setR3EncryptionParametersInsecure("", "owner", true, true, true, true, true, true, qpdf_r3p_full);
            } },
        { "AES of 128 bits, the metadata clear",
            [](QPDFWriter& w) {
                w.setR4EncryptionParametersInsecure(
                    "", "owner", true, true, true, true, true, true, qpdf_r3p_full, false, true);
            } },
        { "AES of 256 bits, the metadata clear",
            [](QPDFWriter& w) {
                w.setR6EncryptionParameters("", "owner", true, true, true, true, true, true, qpdf_r3p_full, false);
            } },
    };
    const QByteArray plain = vktest::handMadePdf({ {} });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPDF made;
        made.processMemoryFile("plain", plain.constData(), static_cast<size_t>(plain.size()));
        QPDFWriter writer(made);
        writer.setOutputMemory();
        c.encrypt(writer);
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        const QByteArray bytes(
            reinterpret_cast<const char*>(written->getBuffer()), static_cast<qsizetype>(written->getSize()));

        QPDF original;
        original.processMemoryFile("original", bytes.constData(), static_cast<size_t>(bytes.size()));
        ASSERT_TRUE(original.isEncrypted());
        ASSERT_TRUE(vk::PdfAppendedUpdate::Fits(original, bytes));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("out.pdf"));
        QSaveFile file(path);
        vk::OpenWhole(file);
        int note = 0;
        int content = 0;
        int metadata = 0;
        int own = 0;
        int named = 0;
        {
            vk::PdfAppendedUpdate update(original, bytes, file);
            note = update.NewNumber();
            content = update.NewNumber();
            metadata = update.NewNumber();
            own = update.NewNumber();
            named = update.NewNumber();
            update.WriteObject(QPDFObjGen(note, 0), "<< /Note (Some text) /Deep [ 1 << /Hex <00ff10> >> ] >>");
            update.WriteStream(QPDFObjGen(content, 0), "<< /VkNote (In a stream) >>", "0 0 m 10 10 l S\n");
            update.WriteStream(QPDFObjGen(metadata, 0), "<< /Type /Metadata /Subtype /XML >>", "<x:xmpmeta/>");
            update.WriteStream(QPDFObjGen(own, 0), "<< /Filter [ /Crypt ] /DecodeParms [ << /Name /Identity >> ] >>",
                "as given");
            update.WriteStream(QPDFObjGen(named, 0), "<< /Filter [ ] /VkKind << /Is /Crypt >> >>", "encrypted");
            update.Finish(QPDFObjGen(note, 0));
        }
        vk::CommitWhole(file);

        QPDF back;
        back.processFile(QFile::encodeName(path).constData());
        EXPECT_FALSE(back.anyWarnings());
        QPDFObjectHandle info = back.getTrailer().getKey("/Info");
        EXPECT_EQ(info.getObjGen(), QPDFObjGen(note, 0));
        EXPECT_EQ(info.getKey("/Note").getStringValue(), "Some text");
        EXPECT_EQ(info.getKey("/Deep").getArrayItem(1).getKey("/Hex").getStringValue(), std::string("\0\xff\x10", 3));
        QPDFObjectHandle stream = back.getObjectByID(content, 0);
        EXPECT_EQ(stream.getDict().getKey("/VkNote").getStringValue(), "In a stream");
        EXPECT_EQ(rawData(stream), "0 0 m 10 10 l S\n");
        EXPECT_EQ(rawData(back.getObjectByID(metadata, 0)), "<x:xmpmeta/>");
        EXPECT_EQ(rawData(back.getObjectByID(own, 0)), "as given");
        EXPECT_EQ(rawData(back.getObjectByID(named, 0)), "encrypted");
    }
}

} // namespace
