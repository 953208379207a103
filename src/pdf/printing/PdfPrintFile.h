#pragma once

// A print job that the print dialog sends into a file (a PDF file). The printer writes into a
// private temporary file beside the chosen one, in the same folder so that it moves into place
// without a copy. Place puts it there only when the printer ended the job without an error and
// the file is whole: it ends with PDF's end-of-file mark, and its cross-reference table stands
// where the file's last lines say, inside the file. Otherwise the temporary file goes, whatever
// stood at the chosen name stays as it was, and Place raises IOException naming the file (a full
// disk cuts the file short without the printer knowing). Before it goes there its texts are
// mapped to read back with the spaces they show (vk::MapTabsOfTextsAsSpaces), so that a text
// copied or searched in a PDF reader is the drawing's. A job dropped before Place (Drop, when the
// user stops it), or one that printed no page, leaves nothing behind; the temporary file of a
// print into the same target that was stopped with its program (killed) goes at the next print
// there: each print holds its own temporary file, so that another's that no print holds is known
// as left over.
//
// A job for a printer leaves the printer as it is; Place then only tells whether it finished.

#include <QString>

#include <memory>

class QPrinter;
class QTemporaryFile;

class PdfPrintFile {
public:
    // Turns the printer's output to the temporary file when it prints into a file; raises
    // IOException when the folder takes no file.
    explicit PdfPrintFile(QPrinter& printer);
    ~PdfPrintFile();
    PdfPrintFile(const PdfPrintFile&) = delete;
    PdfPrintFile& operator=(const PdfPrintFile&) = delete;

    // `finished` tells whether the printer ended the job without an error.
    void Place(bool finished);
    // Forgets the job the user stopped: nothing is written at the chosen name.
    void Drop();
    // Whether the job prints into a file.
    bool IntoFile() const { return !mTarget.isEmpty(); }

    // Whether the file at the path is a PDF file as a writer finishes it (see above).
    static bool IsWhole(const QString& path);

private:
    // Lets the temporary file go (see above).
    void Release();

    QPrinter& mPrinter;
    QString mTarget;
    std::unique_ptr<QTemporaryFile> mTemporary;
    int mHold = -1; // the descriptor that holds the temporary file
};
