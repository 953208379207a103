// VRKDPdfPages, the program that reads a PDF's pages with QtPdf apart from Vorkanda:
//     VRKDPdfPages file.pdf [page]...
// loads the file as Vorkanda's page pictures load it, draws every page once, small, but the
// pages named (by their number, from 1: those Vorkanda leaves blank for their size), and writes
// the number of pages on its standard output. It exits with 0 when every page was drawn, 2 for
// wrong arguments and 3 when QtPdf cannot read the file, with the reason on its error output.
//
// QtPdf can loop for ever on a damaged file, inside one call that nothing can interrupt, and
// holds a lock of its own for every document of the process meanwhile. Vorkanda runs this
// program with a time limit before it gives the same bytes to QtPdf itself: a file that ends
// here ends there too, and a file that does not is stopped here with its process, never with a
// drawing window.

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QSet>
#include <QSizeF>

#include <algorithm>
#include <cstdio>

namespace {

// The longer side of the pictures drawn, in pixels: enough for QtPdf to go through the whole
// content of the page, small enough to cost little.
constexpr double PictureSide = 64;

int fail(const QByteArray& message)
{
    std::fprintf(stderr, "VRKDPdfPages: %s\n", message.constData());
    return 3;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool understood = arguments.size() >= 2;
    QSet<int> leftOut;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        bool number = false;
        leftOut.insert(arguments[i].toInt(&number));
        understood = understood && number;
    }
    if (!understood) {
        std::fprintf(stderr, "usage: VRKDPdfPages file.pdf [page]...\n");
        return 2;
    }
    QFile file(arguments[1]);
    if (!file.open(QIODevice::ReadOnly))
        return fail("the file cannot be read: " + file.errorString().toUtf8());
    QBuffer device;
    device.setData(file.readAll());
    device.open(QIODevice::ReadOnly);

    QPdfDocument document;
    document.load(&device);
    if (document.status() != QPdfDocument::Status::Ready)
        return fail("QtPdf cannot read the file (error " + QByteArray::number(int(document.error())) + ")");
    for (int page = 0; page < document.pageCount(); ++page) {
        if (leftOut.contains(page + 1))
            continue;
        const QSizeF points = document.pagePointSize(page);
        const double scale = PictureSide / std::max({ points.width(), points.height(), 1.0 });
        const QSize pixels(std::clamp(int(points.width() * scale), 1, int(PictureSide)),
            std::clamp(int(points.height() * scale), 1, int(PictureSide)));
        document.render(page, pixels);
    }
    std::printf("%d\n", document.pageCount());
    return 0;
}
