#pragma once

// PENDING (picture import, PDF pages and printing): a stand-in for the printer setup, until
// printing and page setup are built (the printer's own page and margins from its settings text).
// Until then it keeps the settings text it is given and reports the default page of the user's
// locale: A4, or US Letter where the locale measures in inches, in drawing units (points). The
// picture import, PDF pages and printing replace this header.

#include <QLocale>
#include <QPageSize>
#include <QString>

class PrinterSetup_Pending {
public:
    QString SetupString;

    double PageWidth() const { return Page().width(); }
    double PageHeight() const { return Page().height(); }

private:
    static QSizeF Page()
    {
        const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
        return QPageSize(letter ? QPageSize::Letter : QPageSize::A4).sizePoints();
    }
};
