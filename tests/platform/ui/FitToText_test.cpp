// A window fitted to its texts: a label grows to every line of its text, and what stands below it
// moves down out of its way.

#include "platform/ui/FitToText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A label built a few pixels high, above a button, as a window drawn by hand for one font puts
// them: fitted, the label is as wide as its widest line and as tall as all its lines need (a line
// may lose a pixel or two of its font's own leading, never a letter), and the button stands
// below it.
TEST(FitToText, ALabelGrowsToEveryLineOfItsText)
{
    const struct {
        const char* text;
        int lines;
    } rows[] = { { "One line", 1 }, { "First line\nSecond line", 2 }, { "a\nb\nc\nd", 4 } };
    for (const auto& [text, lines] : rows) {
        SCOPED_TRACE(text);
        QWidget window;
        window.resize(300, 60);
        QLabel label(QString::fromLatin1(text), &window);
        label.setGeometry(10, 10, 40, 4);
        QPushButton button(QStringLiteral("OK"), &window);
        button.setGeometry(10, 20, 80, 30);
        vk::FitToText(window);

        const QFontMetrics fm(label.font());
        EXPECT_GE(label.contentsRect().height(), lines * (fm.ascent() + fm.descent() - 2));
        int widest = 0;
        for (const QString& line : label.text().split(u'\n'))
            widest = std::max(widest, fm.horizontalAdvance(line));
        EXPECT_GE(label.contentsRect().width(), widest);
        EXPECT_GT(button.y(), label.geometry().bottom()) << "the button stands below the label";
        EXPECT_GE(window.height(), button.geometry().bottom() + 1) << "the window holds the button";
    }
}

} // namespace
