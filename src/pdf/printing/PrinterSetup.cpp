/*
 * Holds a printer name and a page layout, and carries them between a text of lines, a QPrinter and
 * plain page measures. SetSetupString rebuilds both from the text and TakeFrom reads them from a
 * printer; SetupString and ApplyTo hand them on. A paper that cannot be read leaves an invalid
 * layout, which measures 0 and which ApplyTo does not pass on. The resolution asked for stands
 * apart: it is not in the text and survives a new one.
 */
#include "pdf/printing/PrinterSetup.h"

#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include <cmath>

namespace {

QPageSize Papier_Local()
{
    // The British imperial system is a separate value in QLocale, so it gets A4.
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

// A paper by its name ("A4", "Letter") or by its size in points ("595 842"); an invalid size
// when the text is neither.
QPageSize Lit_Papier(const QString& text)
{
    const QStringList numbers = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (numbers.size() == 2) {
        bool okW = false;
        bool okH = false;
        const double w = numbers.at(0).toDouble(&okW);
        const double h = numbers.at(1).toDouble(&okH);
        if (okW && okH) {
            if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
                return QPageSize();
            // An exact match turns into the standard size, so "595 842" becomes A4 and is written
            // back by that name; "500 700" stays a custom size.
            return QPageSize(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::ExactMatch);
        }
    }
    for (int id = 0; id <= static_cast<int>(QPageSize::LastPageSize); ++id) {
        const auto pageId = static_cast<QPageSize::PageSizeId>(id);
        // Custom is a key without a size, so the word must not count as a paper.
        if (pageId != QPageSize::Custom && QPageSize::key(pageId).compare(text, Qt::CaseInsensitive) == 0)
            return QPageSize(pageId);
    }
    return QPageSize();
}

QString Ecrit_Papier(const QPageSize& size)
{
    if (size.id() != QPageSize::Custom)
        return size.key();
    const QSizeF points = size.definitionSize();
    return QString::number(points.width()) + QLatin1Char(' ') + QString::number(points.height());
}

} // namespace

PrinterSetup::PrinterSetup()
    : mLayout(Papier_Local(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point)
{
}

QString PrinterSetup::SetupString() const
{
    const QMarginsF m = mLayout.margins(QPageLayout::Point);
    QStringList lines;
    lines << QStringLiteral("printer=") + mPrinterName;
    lines << QStringLiteral("paper=") + Ecrit_Papier(mLayout.pageSize());
    lines << QStringLiteral("orientation=")
            + (mLayout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                               : QStringLiteral("portrait"));
    lines << QStringLiteral("margins=%1 %2 %3 %4")
                 .arg(QString::number(m.left()), QString::number(m.top()), QString::number(m.right()),
                     QString::number(m.bottom()));
    return lines.join(QLatin1Char('\n'));
}

void PrinterSetup::SetSetupString(const QString& text)
{
    // Each text starts again from the default setup: what it does not give is the default.
    const int64_t resolution = mMaxResolution;
    *this = PrinterSetup();
    // Without this, a best resolution asked for earlier would fall back to 72 with the reset.
    mMaxResolution = resolution;
    QPageSize paper = mLayout.pageSize();
    QPageLayout::Orientation orientation = mLayout.orientation();
    QMarginsF margins = mLayout.margins(QPageLayout::Point);
    bool paperGiven = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Only the first "=" separates, so "printer=A=B" gives the name "A=B".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("printer")) {
            mPrinterName = value;
        } else if (key == QLatin1String("paper")) {
            paper = Lit_Papier(value);
            paperGiven = true;
        } else if (key == QLatin1String("orientation")) {
            orientation
                = value == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
        } else if (key == QLatin1String("margins")) {
            // Unless there are four values the margins stay at the default; a negative or
            // unreadable one counts as 0, so "18 x -5 18" gives 18, 0, 0, 18.
            const QStringList n = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (n.size() == 4)
                margins = QMarginsF(std::max(0.0, n.at(0).toDouble()), std::max(0.0, n.at(1).toDouble()),
                    std::max(0.0, n.at(2).toDouble()), std::max(0.0, n.at(3).toDouble()));
        }
    }
    if (paperGiven && !paper.isValid()) {
        // A paper that is no size: the setup has no page, which its readers take as unusable.
        mLayout = QPageLayout();
        return;
    }
    mLayout = QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // Margins that leave no paper are not kept.
    if (!mLayout.setMargins(margins))
        mLayout.setMargins(QMarginsF(0, 0, 0, 0));
}

int64_t PrinterSetup::Width() const
{
    if (!mLayout.isValid())
        return 0;
    // A4 upright without margins is 595 points wide: 595 dots at 72 per inch, and 9916 at 1200
    // (9916.67 truncated).
    return static_cast<int64_t>(std::trunc(
        mLayout.paintRect(QPageLayout::Point).width() * static_cast<double>(HorizontalResolution()) / 72.0));
}

int64_t PrinterSetup::Height() const
{
    if (!mLayout.isValid())
        return 0;
    // The one resolution serves both directions, so dots are taken as square.
    return static_cast<int64_t>(std::trunc(
        mLayout.paintRect(QPageLayout::Point).height() * static_cast<double>(HorizontalResolution()) / 72.0));
}

double PrinterSetup::PageWidth() const
{
    // The full rectangle follows the orientation: A4 in landscape is 842 wide.
    return mLayout.isValid() ? mLayout.fullRect(QPageLayout::Point).width() : 0.0;
}

double PrinterSetup::PageHeight() const
{
    return mLayout.isValid() ? mLayout.fullRect(QPageLayout::Point).height() : 0.0;
}

int64_t PrinterSetup::HorizontalResolution() const
{
    // Zero counts as the best resolution too, like -1.
    return mMaxResolution > 0 ? mMaxResolution : BestResolution;
}

void PrinterSetup::ApplyTo(QPrinter& printer) const
{
    // A printer that is not there any more leaves the system's default.
    if (!mPrinterName.isEmpty() && !QPrinterInfo::printerInfo(mPrinterName).isNull())
        printer.setPrinterName(mPrinterName);
    // The printer then keeps its own page, though its name may already be set.
    if (!mLayout.isValid())
        return;
    if (!printer.setPageLayout(mLayout)) {
        // The printer cannot print that near the edge: its own smallest margins then.
        printer.setPageSize(mLayout.pageSize());
        printer.setPageOrientation(mLayout.orientation());
    }
}

void PrinterSetup::TakeFrom(const QPrinter& printer)
{
    // A job into a PDF file leaves the name held before.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        mPrinterName = printer.printerName();
    QPageLayout layout = printer.pageLayout();
    // Converts the margins as well: 25.4 mm becomes 72 points.
    layout.setUnits(QPageLayout::Point);
    mLayout = layout;
}
