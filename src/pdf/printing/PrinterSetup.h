#pragma once

// The printer setup of a drawing: the printer, the paper, its orientation and the margins, and
// the resolution asked for. A drawing keeps it as its setup string (MySetupString), a text of
// "key=value" lines that this class writes and reads back to the same setup:
//
//   printer=Office            the printer's name; empty or missing: the system's default
//   paper=A4                  a paper size by its name, or "W H" in points (72 per inch)
//   orientation=landscape     portrait (the default) or landscape
//   margins=18 18 18 18       left, top, right and bottom margins in points
//
// Lines it does not know are skipped, and what a text does not give keeps the default: the
// default printer, the paper of the user's locale (A4, or US Letter where it measures in
// inches), portrait, no margins.

#include <QPageLayout>
#include <QString>

#include <cstdint>

class QPrinter;

class PrinterSetup {
public:
    PrinterSetup();

    QString SetupString() const;
    // Takes the setup that a setup string gives, starting from the default one.
    void SetSetupString(const QString& text);

    // Printable width and height in dots at the resolution asked for, truncated to whole dots.
    int64_t Width() const;
    int64_t Height() const;
    // The paper in points, whatever the margins.
    double PageWidth() const;
    double PageHeight() const;
    // Dots per inch: 72 once asked for with SetMaxResolution(72), else the printer's best.
    int64_t HorizontalResolution() const;
    // 72 asks for 72 dots per inch, -1 for the printer's best.
    void SetMaxResolution(int64_t dotsPerInch) { mMaxResolution = dotsPerInch; }

    QString PrinterName() const { return mPrinterName; }
    QPageLayout Layout() const { return mLayout; }

    // Gives a printer this setup (its name first, then the page), and takes one back from it.
    void ApplyTo(QPrinter& printer) const;
    void TakeFrom(const QPrinter& printer);

    // The resolution of a printer at its best: what printing draws at.
    static constexpr int64_t BestResolution = 1200;

private:
    QString mPrinterName;
    QPageLayout mLayout;
    int64_t mMaxResolution = 72;
};
