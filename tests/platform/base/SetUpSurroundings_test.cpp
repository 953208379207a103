#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTimeZone>

#include <gtest/gtest.h>

// The tests measure and draw with the fonts of the set-up alone (DejaVu with its extra faces and
// Liberation), whatever other font packages the machine holds: a family the machine lacks, such
// as a DXF file's "txt", falls back to DejaVu Sans and not to another sans-serif font of the
// machine. They run in the C locale and in UTC, with Qt's defaults whatever the user set for Qt.
TEST(SetUpSurroundings, FontsLocaleTimeZoneAndQtAreThoseOfTheSetUp)
{
    // Beside the fonts' own families, the generic ones that Qt names after fontconfig's aliases.
    QStringList families = QFontDatabase::families();
    families.sort();
    EXPECT_EQ(families.join(QStringLiteral(", ")).toStdString(),
        "DejaVu Math TeX Gyre, DejaVu Sans, DejaVu Sans Condensed, DejaVu Sans Mono, DejaVu Serif, "
        "DejaVu Serif Condensed, Liberation Mono, Liberation Sans, Liberation Sans Narrow, Liberation Serif, "
        "Monospace, Sans Serif, Serif");
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Txt"))).family().toStdString(), "DejaVu Sans");

    EXPECT_EQ(QLocale::system().name().toStdString(), "C");
    EXPECT_EQ(QTimeZone::systemTimeZoneId().toStdString(), "UTC");

    EXPECT_EQ(QApplication::style()->name().toStdString(), "fusion");
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
}
