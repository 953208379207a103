#pragma once

// The pages of an existing PDF, held in memory as they were read: the original bytes stay here
// untouched, libqpdf answers for the page boxes and rotation, and QtPdf draws pictures of the
// pages. What a page holds as drawing (its content) is not read here.
//
// Pages count from 0. Boxes are in PDF units (points, 72 per inch) in the page's default space:
// origin at the bottom left, y upwards, as the file gives them, before any rotation.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

namespace vk {

class PdfPages {
public:
    PdfPages();
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // Takes the bytes of a PDF file. False, with the reason in ErrorMessage and no pages, when
    // they are not a PDF that can be read.
    bool Load(const QByteArray& bytes);
    const QByteArray& Bytes() const { return mBytes; }
    QString ErrorMessage() const { return mErrorMessage; }

    int PageCount() const;
    // The page's media box, inherited from its parents when it has none of its own; an empty
    // rectangle for a page that is not there.
    QRectF MediaBox(int page) const;
    // The page's rotation, clockwise: 0, 90, 180 or 270.
    int Rotation(int page) const;
    // A picture of the page at that size in pixels, on white; a null picture when the page is not
    // there or cannot be drawn.
    QImage Render(int page, QSize pixels) const;

private:
    struct Readers;

    QByteArray mBytes;
    QString mErrorMessage;
    std::unique_ptr<Readers> mReaders;
};

} // namespace vk
