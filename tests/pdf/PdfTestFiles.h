#pragma once

// Small PDF files written byte by byte for the import tests: objects numbered in the order they
// are added, a cross-reference table with their true offsets, and a page tree of the pages added;
// composite fonts over an embedded TrueType program, and their texts as glyph ids.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRawFont>
#include <QString>

namespace vktest {

class PdfFile {
public:
    // Object 1 is the catalogue and 2 the page tree; the next object added is 3.
    PdfFile() { mObjects << QByteArray() << QByteArray(); }
    // Adds an object and answers its number.
    int add(const QByteArray& body)
    {
        mObjects << body;
        return static_cast<int>(mObjects.size());
    }
    int addStream(const QByteArray& dictionary, const QByteArray& data)
    {
        QByteArray body = dictionary;
        body.chop(2); // the closing ">>"
        body += " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
        return add(body);
    }
    // A page of that content, with those resources (a dictionary's inside).
    // The content's stream dictionary may name its filter ("<< /Filter /FlateDecode >>").
    void page(const QByteArray& content, const QByteArray& resources = QByteArray(),
        const QByteArray& mediaBox = "0 0 595 842", const QByteArray& extra = QByteArray(),
        const QByteArray& contentDictionary = "<< >>")
    {
        const int contents = addStream(contentDictionary, content);
        addPage(QByteArray::number(contents) + " 0 R", resources, mediaBox, extra);
    }
    // A page whose content is several streams, one after the other, each of that dictionary.
    void pageOfStreams(const QList<QByteArray>& contents, const QByteArray& contentDictionary = "<< >>")
    {
        QByteArray streams;
        for (const QByteArray& content : contents)
            streams += QByteArray::number(addStream(contentDictionary, content)) + " 0 R ";
        addPage("[" + streams + "]", QByteArray(), "0 0 595 842", QByteArray());
    }
    QByteArray bytes() const
    {
        QList<QByteArray> objects = mObjects;
        objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
        QByteArray kids;
        for (int page : mPages)
            kids += QByteArray::number(page) + " 0 R ";
        objects[1]
            = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(mPages.size()) + " >>";
        QByteArray out = "%PDF-1.4\n";
        QList<qsizetype> offsets;
        for (int i = 0; i < objects.size(); ++i) {
            offsets << out.size();
            out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
        }
        const qsizetype xref = out.size();
        out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
        for (qsizetype offset : offsets)
            out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
            + QByteArray::number(xref) + "\n%%EOF\n";
        return out;
    }
    // A composite font as CAD programs write it: Type0 with the Identity-H encoding and no
    // ToUnicode map, over a CID font of TrueType glyphs whose font descriptor holds
    // `descriptorExtra` (the embedded program: "/FontFile2 7 0 R") and whose dictionary holds
    // `cidExtra` (a "/CIDToGIDMap"); its number.
    int addCidFont(const QByteArray& descriptorExtra, const QByteArray& cidExtra = QByteArray())
    {
        const int descriptor = add("<< /Type /FontDescriptor /FontName /ABCDEF+LiberationSans /Flags 32"
                                   " /FontBBox [-200 -300 1200 1000] /ItalicAngle 0 /Ascent 900 /Descent -200"
                                   " /CapHeight 700 /StemV 80 "
            + descriptorExtra + " >>");
        const int cid = add("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /ABCDEF+LiberationSans"
                            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                            " /FontDescriptor "
            + QByteArray::number(descriptor) + " 0 R /DW 500 " + cidExtra + " >>");
        return add("<< /Type /Font /Subtype /Type0 /BaseFont /ABCDEF+LiberationSans /Encoding /Identity-H"
                   " /DescendantFonts ["
            + QByteArray::number(cid) + " 0 R] >>");
    }
    bool save(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes()) >= 0;
    }

    // The data of a FlateDecode stream of that many zero bytes, written as deflate's fixed codes:
    // one literal zero, then copies of the longest match (258 bytes) at distance 1, 13 bits each,
    // so that hundreds of megabytes take a few hundred kilobytes, written without ever being
    // held.
    static QByteArray flateZeros(qint64 count)
    {
        QByteArray out("\x78\x01", 2);
        quint32 bits = 0;
        int used = 0;
        // Deflate packs its bits from the lowest; a code goes in from its highest bit.
        const auto code = [&](quint32 value, int length) {
            for (int i = length - 1; i >= 0; --i) {
                bits |= ((value >> i) & 1u) << used;
                if (++used == 8) {
                    out.append(static_cast<char>(bits));
                    bits = 0;
                    used = 0;
                }
            }
        };
        code(1, 1); // the last block
        code(2, 2); // of fixed codes: type 1, low bit first
        code(0x30, 8); // the literal 0
        qint64 left = count - 1;
        for (; left >= 258; left -= 258) {
            code(0xC5, 8); // length 258
            code(0, 5); // distance 1
        }
        for (; left > 0; --left)
            code(0x30, 8);
        code(0, 7); // end of block
        if (used > 0)
            code(0, 8 - used);
        const quint32 adler = (static_cast<quint32>(count % 65521) << 16) | 1u;
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(static_cast<char>(adler >> shift));
        return out;
    }

    // A font program installed with the program's packages (fonts-liberation).
    static QByteArray trueTypeProgram()
    {
        QFile file(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The glyph ids of the text in the program, as a PDF string of two bytes per glyph.
    static QByteArray glyphString(const QByteArray& program, const QString& text)
    {
        QByteArray hex = "<";
        for (quint32 glyph : QRawFont(program, 12).glyphIndexesForString(text))
            hex += QByteArray::number(glyph, 16).rightJustified(4, '0');
        return hex + ">";
    }

private:
    void addPage(const QByteArray& contents, const QByteArray& resources, const QByteArray& mediaBox,
        const QByteArray& extra)
    {
        mPages << add("<< /Type /Page /Parent 2 0 R /MediaBox [" + mediaBox + "] /Resources << " + resources
            + " >> /Contents " + contents + " " + extra + " >>");
    }

    QList<QByteArray> mObjects;
    QList<int> mPages;
};

} // namespace vktest
