/*
 * Handles tooltips and painting on separate paths, and both test for a CR before writing anything
 * back. The converted text has none left, so the repaint that a new text causes finds nothing to
 * do and the conversion cannot repeat itself.
 */
#include "platform/ui/ShownLineBreaks.h"

#include "platform/text/Text.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QTextDocument>

namespace vk {

namespace {

bool breaksWithCR(const QString& text)
{
    return text.contains(u'\r');
}

void showLabel(QLabel& label)
{
    const QString text = label.text();
    if (!breaksWithCR(text))
        return;
    // Under AutoText the label picks the format by Qt::mightBeRichText, so the same test decides
    // here; labels set to RichText or MarkdownText keep their text.
    const bool plain = label.textFormat() == Qt::PlainText
        || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    if (plain)
        label.setText(DisplayLines(text));
}

} // namespace

void ShowLineBreaks(QObject* receiver, const QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (auto* widget = qobject_cast<QWidget*>(receiver); widget && breaksWithCR(widget->toolTip()))
            widget->setToolTip(DisplayLines(widget->toolTip()));
        return;
    }
    if (event->type() != QEvent::Paint)
        return;
    if (auto* label = qobject_cast<QLabel*>(receiver)) {
        showLabel(*label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(receiver)) {
        if (breaksWithCR(button->text()))
            button->setText(DisplayLines(button->text()));
    }
}

} // namespace vk
