#pragma once

// Small PDF files written byte by byte for the import tests: objects numbered in the order they
// are added, a cross-reference table with their true offsets, and a page tree of the pages added.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace vktest {

class PdfFile {
public:
    // Object 1 is the catalogue and 2 the page tree; the next object added is 3.
    PdfFile()
    {
        mObjects << QByteArray() << QByteArray();
    }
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
    void page(const QByteArray& content, const QByteArray& resources = QByteArray(),
        const QByteArray& mediaBox = "0 0 595 842", const QByteArray& extra = QByteArray())
    {
        const int contents = addStream("<< >>", content);
        mPages << add("<< /Type /Page /Parent 2 0 R /MediaBox [" + mediaBox + "] /Resources << " + resources
            + " >> /Contents " + QByteArray::number(contents) + " 0 R " + extra + " >>");
    }
    QByteArray bytes() const
    {
        QList<QByteArray> objects = mObjects;
        objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
        QByteArray kids;
        for (int page : mPages)
            kids += QByteArray::number(page) + " 0 R ";
        objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(mPages.size()) + " >>";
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
    bool save(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes()) >= 0;
    }

private:
    QList<QByteArray> mObjects;
    QList<int> mPages;
};

} // namespace vktest
