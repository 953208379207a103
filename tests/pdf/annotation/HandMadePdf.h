#pragma once

// Small PDF files written by hand for the annotation tests: pages of given sizes and rotations,
// each with a line of text in Helvetica and a black square, so that a test can find the page's
// text in a written file and its square in a rendered picture. Also the check every PDF the
// program writes must pass, qpdf's own.

#include "TestInChild.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace vktest {

struct HandPage {
    double width = 595;
    double height = 842;
    int rotate = 0;
    QByteArray text = "Hello";
    // The black square, in the page's default space (bottom-up): its lower-left corner and side.
    double squareX = 100;
    double squareY = 100;
    double squareSide = 50;
    // More entries of the page's dictionary, as text ("/Key value").
    QByteArray entries {};
};

inline QByteArray handMadePdf(const std::vector<HandPage>& pages)
{
    std::vector<QByteArray> objects;
    QByteArray kids;
    for (size_t i = 0; i < pages.size(); ++i)
        kids += QByteArray::number(static_cast<int>(4 + 2 * i)) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count "
        + QByteArray::number(static_cast<int>(pages.size())) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    for (size_t i = 0; i < pages.size(); ++i) {
        const HandPage& p = pages[i];
        QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(p.width) + " "
            + QByteArray::number(p.height) + "] /Resources << /Font << /F1 3 0 R >> >> /Contents "
            + QByteArray::number(static_cast<int>(5 + 2 * i)) + " 0 R";
        if (p.rotate != 0)
            page += " /Rotate " + QByteArray::number(p.rotate);
        if (!p.entries.isEmpty())
            page += " " + p.entries;
        objects.push_back(page + " >>");
        const QByteArray content = "BT /F1 24 Tf 72 " + QByteArray::number(p.height - 72) + " Td (" + p.text
            + ") Tj ET\n" + "0 0 0 rg " + QByteArray::number(p.squareX) + " " + QByteArray::number(p.squareY)
            + " " + QByteArray::number(p.squareSide) + " " + QByteArray::number(p.squareSide) + " re f\n";
        objects.push_back(
            "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream");
    }
    QByteArray file = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(file.size());
        file += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = file.size();
    file += "xref\n0 " + QByteArray::number(static_cast<int>(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    file += "trailer\n<< /Size " + QByteArray::number(static_cast<int>(objects.size() + 1))
        + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return file;
}

// The file followed by an update, as a program that saves by appending writes it: the objects
// `changed` (number and text) and a cross-reference table of their own that points back to the
// file's last.
inline QByteArray withUpdate(QByteArray file, const std::vector<std::pair<int, QByteArray>>& changed)
{
    const QByteArray previous = file.mid(file.lastIndexOf("startxref") + 9).trimmed().split('\n').value(0);
    const qsizetype sizeAt = file.lastIndexOf("/Size ") + 6;
    int size = file.mid(sizeAt, file.indexOf(' ', sizeAt) - sizeAt).toInt();
    QByteArray table = "xref\n";
    for (const auto& [number, text] : changed) {
        table += QByteArray::number(number) + " 1\n" + QByteArray::number(file.size()).rightJustified(10, '0')
            + " 00000 n \n";
        file += QByteArray::number(number) + " 0 obj\n" + text + "\nendobj\n";
        size = std::max(size, number + 1);
    }
    const QByteArray at = QByteArray::number(file.size());
    return file + table + "trailer\n<< /Size " + QByteArray::number(size) + " /Root 1 0 R /Prev " + previous
        + " >>\nstartxref\n" + at + "\n%%EOF\n";
}

// What qpdf --check says of the file; empty when it finds nothing wrong. It waits as long as qpdf
// runs, however busy the machine, within what is left of the test's time.
inline QString qpdfCheckFault(const QString& path)
{
    const ChildRun qpdf = runChild(QStringLiteral("qpdf"), { QStringLiteral("--check"), path });
    if (qpdf.passed())
        return QString();
    return QStringLiteral("qpdf %1\n%2").arg(QString::fromStdString(qpdf.verdict()), qpdf.output);
}

} // namespace vktest
