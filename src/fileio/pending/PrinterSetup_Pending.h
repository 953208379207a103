#pragma once

// PENDING: the printer setup comes with printing and page setup (the printer's own page and
// margins from its settings text). Until then it keeps the settings text it is given and
// reports the default page of the user's locale: A4, or US Letter where the locale measures
// in inches, in drawing units (points).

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
