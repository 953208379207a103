// The system's appearance follows the application palette: the dark-mode test reads the window
// background's lightness, the bevel colours the palette's shade roles.

#include "platform/ui/SystemAppearance.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// Puts an application palette in force for the life of the object.
class SystemPalette {
public:
    explicit SystemPalette(const QPalette& palette)
        : mSaved(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~SystemPalette() { QApplication::setPalette(mSaved); }
    SystemPalette(const SystemPalette&) = delete;
    SystemPalette& operator=(const SystemPalette&) = delete;

private:
    QPalette mSaved;
};

TEST(SystemAppearance, DarkModeIsAWindowBackgroundDarkerThanMidGrey)
{
    const struct {
        QColor window;
        bool dark;
    } cases[] = {
        { QColor(239, 239, 239), false },
        { QColor(255, 255, 255), false },
        { QColor(128, 128, 128), false }, // mid grey still reads as light
        { QColor(127, 127, 127), true },
        { QColor(30, 30, 30), true },
        { QColor(0, 0, 139), true }, // dark blue
        { QColor(255, 255, 0), false },
    };
    for (const auto& c : cases) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, c.window);
        const SystemPalette inForce(palette);
        EXPECT_EQ(vk::IsDarkMode(), c.dark) << c.window.name().toStdString();
    }
}

// The colours change with the theme, and come back opaque whatever the palette's alpha.
TEST(SystemAppearance, BevelColoursAreThePalettesShades)
{
    for (const int grey : { 40, 200 }) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Dark, QColor(grey, grey / 2, 10, 100));
        palette.setColor(QPalette::Light, QColor(10, grey, grey / 2));
        const SystemPalette inForce(palette);
        EXPECT_EQ(vk::DarkBevelColor(), vk::Color(grey, grey / 2, 10));
        EXPECT_EQ(vk::LightTingeColor(), vk::Color(10, grey, grey / 2));
    }
}

} // namespace
