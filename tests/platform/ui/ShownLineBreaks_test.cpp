// Labels, buttons and help tags show the line breaks of their texts, whether the text breaks its
// lines with CR, CR LF or LF.

#include <QCheckBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QImage rendered(QWidget& widget)
{
    widget.adjustSize();
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    // The first paint converts the text, the next shows it at the new size.
    widget.adjustSize();
    image = QImage(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// Each kind of control, given the same text with CR, CR LF and LF breaks, looks the same.
TEST(ShownLineBreaks, LabelsAndButtonsShowEveryBreak)
{
    const struct {
        const char* what;
        std::function<std::unique_ptr<QWidget>(const QString&)> make;
        std::function<QString(QWidget&)> text;
    } controls[] = {
        { "label", [](const QString& t) { return std::make_unique<QLabel>(t); },
            [](QWidget& w) { return static_cast<QLabel&>(w).text(); } },
        { "push button", [](const QString& t) { return std::make_unique<QPushButton>(t); },
            [](QWidget& w) { return static_cast<QPushButton&>(w).text(); } },
        { "check box", [](const QString& t) { return std::make_unique<QCheckBox>(t); },
            [](QWidget& w) { return static_cast<QCheckBox&>(w).text(); } },
    };
    const QString lf = QStringLiteral("Line color.\nPress and hold the mouse button.");
    for (const auto& control : controls) {
        SCOPED_TRACE(control.what);
        const std::unique_ptr<QWidget> reference = control.make(lf);
        const QImage expected = rendered(*reference);
        for (const char* breakText : { "\r", "\r\n" }) {
            QString text = lf;
            text.replace(QLatin1Char('\n'), QString::fromLatin1(breakText));
            const std::unique_ptr<QWidget> widget = control.make(text);
            EXPECT_EQ(rendered(*widget), expected) << (breakText[1] ? "CR LF" : "CR");
            EXPECT_EQ(control.text(*widget), lf);
        }
    }
}

TEST(ShownLineBreaks, AHelpTagShowsItsBreaks)
{
    QWidget widget;
    widget.setToolTip(QStringLiteral("Arrow tool (Esc)\rTo select, move or modify objects.\r\nOr not."));
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(&widget, &help);
    EXPECT_EQ(widget.toolTip(), "Arrow tool (Esc)\nTo select, move or modify objects.\nOr not.");
}

// Rich text keeps its text: a break there is markup, and a CR is blank space.
TEST(ShownLineBreaks, RichTextIsLeftAlone)
{
    const QString rich = QStringLiteral("<b>Bold</b>\r<br>next");
    QLabel label(rich);
    rendered(label);
    EXPECT_EQ(label.text(), rich);
}

} // namespace
